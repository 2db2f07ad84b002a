"""The twenty 32x32 map tiles, in TileCode order (0 black .. 19 wall).

Every tile is opaque and repeats without seams: texture stays inside the cell
or is laid out on a period that divides 32.
"""
from svgkit import svg, rect, ell, circ, path, line, poly, group, INK

GRASS = "#7ccf52"
GRASS_DARK = "#5aa83a"
GRASS_LIGHT = "#a5e26f"


def grass_ground():
    """Grassland with a few tufts; shared by the world-map entrances."""
    tufts = ""
    for x, y in [(5, 7), (21, 4), (13, 17), (27, 22), (6, 27), (19, 29)]:
        tufts += line(f"M{x - 2},{y + 1} L{x - 1},{y - 2} M{x},{y + 1} L{x + 1},{y - 3} M{x + 2},{y + 1} L{x + 3},{y - 1}",
                      GRASS_DARK, 1)
    return rect(0, 0, 32, 32, GRASS) + tufts


def kuro():
    return rect(0, 0, 32, 32, "#000000")


def mati():
    b = rect(0, 0, 32, 32, GRASS) + rect(0, 24, 32, 8, "#e9cf9a")
    for x, y, roof in [(2, 12, "#e8454a"), (17, 6, "#3f7fe0"), (15, 17, "#f08a24")]:
        b += rect(x + 1, y + 5, 12, 8, "#fff2d8", INK, 1)
        b += poly([(x - 1, y + 6), (x + 7, y), (x + 15, y + 6)], roof, INK, 1)
        b += rect(x + 6, y + 9, 3, 4, "#8a5a2b", None)
        b += rect(x + 2.5, y + 7, 2.5, 2.5, "#8fd3ff", None)
    return b


def siro():
    b = grass_ground()
    b += rect(5, 14, 22, 16, "#d9dde6", INK, 1)
    for x in range(5, 27, 4):
        b += rect(x, 11, 2.5, 3.5, "#d9dde6", INK, 0.8)
    b += rect(2, 9, 7, 21, "#c3c8d4", INK, 1) + rect(23, 9, 7, 21, "#c3c8d4", INK, 1)
    b += poly([(1, 10), (5.5, 2), (10, 10)], "#3f6fe0", INK, 1) + poly([(22, 10), (26.5, 2), (31, 10)], "#3f6fe0", INK, 1)
    b += rect(13, 6, 6, 9, "#c3c8d4", INK, 1) + poly([(12, 7), (16, 0.5), (20, 7)], "#e8454a", INK, 1)
    b += path("M12,30 L12,23 Q16,18 20,23 L20,30Z", "#6b3f1d", INK, 1)
    b += rect(4, 14, 2, 3, "#2b3a5a", None) + rect(26, 14, 2, 3, "#2b3a5a", None)
    return b


def doukutu():
    b = grass_ground()
    b += path("M1,31 L3,17 L9,8 L16,4 L24,8 L30,17 L31,31Z", "#9a7350", INK, 1)
    b += path("M6,16 L10,10 M22,10 L26,15 M15,8 L18,9", "none", "#6e4f33", 1)
    b += path("M8,31 L8,24 Q16,11 24,24 L24,31Z", "#120a08", INK, 1)
    b += poly([(11, 19), (13, 19), (12, 22)], "#d8c8a8", None) + poly([(19, 19), (21, 19), (20, 22)], "#d8c8a8", None)
    return b


def tou():
    b = grass_ground()
    b += ell(16, 30, 10, 2, "#4a8a30", None)
    b += path("M10,30 L11,8 L21,8 L22,30Z", "#d2c3a5", INK, 1)
    for y in (13, 18, 23):
        b += line(f"M10.5,{y} L21.5,{y}", "#9c8a6a", 0.8)
    b += poly([(9, 9), (16, 0.5), (23, 9)], "#8a3fb8", INK, 1)
    b += rect(14.5, 11, 3, 3.5, "#2a2438", None) + rect(14.5, 17, 3, 3.5, "#2a2438", None)
    b += path("M13,30 L13,25 Q16,22 19,25 L19,30Z", "#4a2a14", INK, 0.8)
    return b


STONE = "#b8b2a6"


def kaidan_ue():
    b = rect(0, 0, 32, 32, "#8d877c")
    # steps climbing to the top of the cell: the higher, the lighter and narrower
    for i, c in enumerate(["#a39c8f", "#b4ad9f", "#c5beb0", "#d6d0c2", "#e8e2d4"]):
        y = 27 - i * 5.5
        inset = i * 1.5
        b += rect(3 + inset, y, 26 - 2 * inset, 5, c, INK, 1)
    b += poly([(16, 1.5), (10.5, 7.5), (21.5, 7.5)], "#ffe14a", INK, 1)
    return b


def kaidan_sita():
    b = rect(0, 0, 32, 32, "#8d877c")
    b += rect(3, 3, 26, 26, "#0c0a10", INK, 1)
    # steps going down into the dark: the lower, the darker
    for i, c in enumerate(["#d6d0c2", "#a9a294", "#7c7669", "#524d45"]):
        y = 4 + i * 5
        b += rect(4 + i, y, 24 - 2 * i, 4.5, c, None)
    b += poly([(16, 30.5), (10.5, 24.5), (21.5, 24.5)], "#7fd0ff", INK, 1)
    return b


def yuka1():
    """Town paving: warm sandstone slabs."""
    b = rect(0, 0, 32, 32, "#e2c896")
    for y in (0, 16):
        b += line(f"M0,{y + 0.5} L32,{y + 0.5}", "#c4a872", 1)
    b += line("M8.5,0 L8.5,16 M24.5,0 L24.5,16 M0.5,16 L0.5,32 M16.5,16 L16.5,32", "#c4a872", 1)
    for x, y in [(4, 6), (19, 10), (11, 24), (27, 27)]:
        b += circ(x, y, 0.8, "#cdb27c", None)
    return b


def yuka3():
    """Dungeon floor: grey cobbles."""
    b = rect(0, 0, 32, 32, "#6f6b66")
    for x, y, rx, ry in [(8, 8, 6.5, 6), (24, 8, 6.5, 6), (16, 24, 6.5, 6), (0, 24, 6.5, 6), (32, 24, 6.5, 6)]:
        b += ell(x, y, rx, ry, "#9a958d", "#55514c", 1)
        b += ell(x - 2, y - 2, 2.5, 1.5, "#aea99f", None)
    return b


def yuka2():
    """Dungeon floor: dark violet flagstones."""
    b = rect(0, 0, 32, 32, "#3d3350")
    for x, y in [(0, 0), (16, 16)]:
        b += rect(x + 1, y + 1, 14, 14, "#54476d", None)
    for x, y in [(16, 0), (0, 16)]:
        b += rect(x + 1, y + 1, 14, 14, "#4a3e60", None)
    b += line("M4,5 L8,9 L7,12 M21,22 L25,20", "#2e2640", 1)
    return b


def suna():
    b = rect(0, 0, 32, 32, "#f2dc98")
    for x, y in [(4, 5), (13, 9), (24, 4), (28, 14), (8, 18), (19, 21), (3, 28), (14, 29), (26, 26)]:
        b += circ(x, y, 0.9, "#d3b56a", None)
    b += path("M2,14 Q6,12 10,14 M18,29 Q22,27 26,29 M20,12 Q23,10 26,12", "none", "#e0c47a", 1)
    return b


def sougen():
    return grass_ground() + circ(10, 12, 1.2, "#fff7a8", None) + circ(25, 14, 1.2, "#ffffff", None)


def hayasi():
    b = rect(0, 0, 32, 32, GRASS_DARK)
    # the trees on the side edges are halves that meet their neighbour's
    for cx, cy in [(9, 9), (24, 9), (16, 24), (0, 25), (32, 25)]:
        b += rect(cx - 1.5, cy + 4, 3, 4, "#7a4a22", None)
        b += circ(cx, cy, 6.5, "#2f8a36", INK, 1)
        b += circ(cx - 2, cy - 2, 2.5, "#4fb24a", None)
    return b


def yama():
    b = grass_ground()
    b += path("M1,29 L13,6 L20,16 L23,12 L31,29Z", "#9c7a4a", INK, 1)
    b += path("M13,6 L10,14 L14,12 L16,16 L20,16Z", "#c9a46a", None)
    b += line("M6,25 L9,22 M22,24 L25,20", "#6e5232", 1)
    return b


def hasi():
    b = rect(0, 0, 32, 32, "#b07a3e")
    for y in range(0, 32, 8):
        b += rect(0, y + 0.5, 32, 7, "#c98f4c", None)
        b += line(f"M0,{y + 7.5} L32,{y + 7.5}", "#7a4e22", 1)
        b += circ(4, y + 4, 0.9, "#5a3a1a", None) + circ(28, y + 4, 0.9, "#5a3a1a", None)
    b += line("M14,2 L18,3 M8,18 L13,19 M20,26 L25,27", "#a06d34", 1)
    return b


def numa():
    """Poison swamp: purple sludge with bubbles."""
    b = rect(0, 0, 32, 32, "#7a3f95")
    b += path("M0,8 Q8,4 16,8 T32,8 M0,24 Q8,20 16,24 T32,24", "none", "#9b5bb8", 2)
    for x, y, r in [(7, 15, 2.5), (22, 13, 1.6), (26, 29, 2.2), (12, 28, 1.3), (18, 4, 1.5)]:
        b += circ(x, y, r, "#c58ae0", "#4e1f63", 0.8) + circ(x - r * 0.3, y - r * 0.3, r * 0.3, "#f0d8ff", None)
    return b


def takaiyama():
    b = grass_ground()
    b += path("M0,31 L11,3 L17,13 L21,7 L32,31Z", "#7d8190", INK, 1)
    b += path("M11,3 L7.5,12 L10,11 L12,13 L14,9 L17,13 L16,8Z", "#ffffff", None)
    b += path("M21,7 L19,11 L21,10 L23,12Z", "#ffffff", None)
    b += line("M5,26 L9,20 M13,24 L15,20 M24,26 L26,21", "#5b5e6a", 1)
    return b


def mizu():
    b = rect(0, 0, 32, 32, "#3f8fe4")
    for x, y in [(12, 3), (28, 17), (2, 14)]:
        b += ell(x, y, 4, 1.5, "#5aa6f0", None)
    for x, y in [(3, 6), (19, 12), (9, 22), (24, 27)]:
        b += path(f"M{x},{y} Q{x + 2.5},{y - 3} {x + 5},{y} Q{x + 7.5},{y - 3} {x + 10},{y}", "none", "#d7f0ff", 1.5)
    return b


def kabe2():
    """Dungeon wall: big grey-blue stone blocks."""
    b = rect(0, 0, 32, 32, "#3e4452")
    for y, off in [(0, 0), (11, 8), (22, 0)]:
        for x in range(-16, 32, 16):
            b += rect(x + off + 1, y + 1, 14, 9, "#7f8899", None)
            b += rect(x + off + 2, y + 2, 12, 2, "#9aa3b3", None)
    return b


def kabe1():
    """Town wall: warm red brick."""
    b = rect(0, 0, 32, 32, "#e8d6b8")
    for row in range(4):
        y = row * 8
        off = 0 if row % 2 == 0 else 8
        for x in range(-16, 32, 16):
            b += rect(x + off + 0.5, y + 0.5, 15, 7, "#c0563c", None)
            b += rect(x + off + 1.5, y + 1.5, 13, 1.5, "#d8765a", None)
    return b


# File name and drawing, in TileCode order.
TILES = [
    ("kuro", kuro), ("mati", mati), ("siro", siro), ("doukutu", doukutu), ("tou", tou),
    ("kaidan_ue", kaidan_ue), ("kaidan_sita", kaidan_sita),
    ("yuka1", yuka1), ("yuka3", yuka3), ("yuka2", yuka2),
    ("suna", suna), ("sougen", sougen), ("hayasi", hayasi), ("yama", yama), ("hasi", hasi),
    ("numa", numa), ("takaiyama", takaiyama), ("mizu", mizu), ("kabe2", kabe2), ("kabe1", kabe1),
]


def pictures():
    return [(f"gazou/{name}.bmp", "tile", svg(32, 32, draw())) for name, draw in TILES]
