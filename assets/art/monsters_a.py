"""Monster pictures 01 to 26 (with 12, the eggplant king that merging
eggplants become). Families share one drawing with colour and feature
parameters: the eggplants, pineapples, cabbages, butterflies, cicadas,
paintings and shrimps. Pictures stand on their bottom edge.
"""
from svgkit import (svg, rect, ell, circ, path, line, poly, group, mirror, shape, lingrad, radgrad,
                    eye, eyes, angry_brows, sad_brows, slit_eyes, smile, open_mouth, fang_mouth,
                    teeth_grin, blush, shine, sparkle, star, flame, crown, INK, WHITE)

SW = 4

# ---- eggplants ---------------------------------------------------------------

EGG_BODY = ("M0,-1 Q0.55,-1 0.62,-0.4 Q1,0.15 0.92,0.6 Q0.78,1 0,1 Q-0.78,1 -0.92,0.6 "
            "Q-1,0.15 -0.62,-0.4 Q-0.55,-1 0,-1Z")
EGG_CALYX = ("M-0.62,-0.5 Q-0.4,-1.12 0,-1.04 Q0.4,-1.12 0.62,-0.5 L0.36,-0.68 L0.2,-0.42 L0,-0.66 "
             "L-0.2,-0.42 L-0.36,-0.68Z")


def eggplant(cx, cy, rx, ry, fill, calyx="#4caf50", gloss=True):
    b = path(shape(EGG_BODY, cx, cy, rx, ry), fill, INK, SW)
    if gloss:
        b += shine(cx - rx * 0.45, cy - ry * 0.05, rx * 0.12, ry * 0.3, rot=10)
    b += path(shape(EGG_CALYX, cx, cy, rx, ry), calyx, INK, SW * 0.85)
    b += line(shape("M0,-1.04 L0.12,-1.3", cx, cy, rx, ry), "#3d7a35", SW * 1.5)
    return b


def stubby_feet(cx, by, gap, fill="#5a2a80"):
    return ell(cx - gap, by - 7, 14, 8, fill, INK, SW) + ell(cx + gap, by - 7, 14, 8, fill, INK, SW)


def poru_nasubi():
    w, h = 150, 170
    b = stubby_feet(75, 168, 26)
    b += line("M22,100 Q8,92 10,78", INK, SW) + line("M128,100 Q142,92 140,78", INK, SW)
    b += eggplant(75, 92, 60, 70, "#8a3fc0")
    b += eyes(75, 100, 18, 12) + open_mouth(75, 126, 12, 7) + blush(75, 122, 34)
    return svg(w, h, b)


def nasubi_slime():
    w, h = 170, 140
    b = path("M85,20 Q120,40 140,80 Q168,112 150,130 Q130,140 85,138 Q40,140 20,130 Q2,112 30,80 Q50,40 85,20Z",
             "#9b54d8", INK, SW)
    b += path("M30,110 Q24,128 34,131 Q40,128 36,112Z", "#9b54d8", None)
    b += shine(55, 70, 8, 18, rot=25) + circ(122, 96, 4, "#ffffff", None, extra='opacity="0.6"')
    b += path(shape(EGG_CALYX, 85, 46, 40, 30), "#4caf50", INK, 3.5)
    b += line("M85,15 L92,4", "#3d7a35", 6)
    b += eyes(85, 92, 20, 11, look=(0.3, 0.2)) + smile(85, 114, 12) + blush(85, 108, 38)
    return svg(w, h, b)


def nasubi_king():
    """Drawn at a fixed place (180, 85), so it is 120 x 175 to stand like the others."""
    w, h = 120, 175
    b = path("M22,70 Q4,120 12,172 L108,172 Q116,120 98,70Z", "#d8323e", INK, SW)
    b += path("M14,168 Q60,176 106,168 L108,172 L12,172Z", "#ffffff", None)
    b += eggplant(60, 108, 46, 60, "#7a30b0")
    b += crown(60, 52, 26, 30)
    b += line("M104,170 L110,80", "#8a5a2b", 5) + circ(110, 76, 8, "#ffd23a", INK, 3)
    b += eyes(60, 112, 14, 10) + angry_brows(60, 112, 14, 10, 3.5) + fang_mouth(60, 136, 13, 7)
    return svg(w, h, b)


METAL = [(0, "#ffffff"), (0.35, "#c8d0dc"), (0.7, "#8a94a6"), (1, "#dfe6f0")]


def metal_nasubi():
    w, h = 140, 160
    defs = lingrad("metal", METAL, 0, 0, 1, 1)
    b = stubby_feet(70, 158, 24, "#8a94a6")
    b += eggplant(70, 86, 54, 64, "url(#metal)", "#b8c0cc", gloss=False)
    b += shine(46, 78, 6, 22, rot=10) + sparkle(112, 50, 11) + sparkle(26, 122, 8) + sparkle(100, 140, 6)
    b += eyes(70, 96, 16, 10, look=(0.6, 0)) + line("M58,120 Q70,126 84,116", INK, 3.5)
    return svg(w, h, b, defs)


# ---- 02 / 13 pineapples -----------------------------------------------------

def pineapple(cx, cy, rx, ry, fill, dents):
    b = ""
    for i, (lx, lh, rot) in enumerate([(-0.35, 0.9, -35), (0, 1.15, 0), (0.35, 0.9, 35), (-0.18, 1.0, -15), (0.18, 1.0, 15)]):
        x0, y0 = cx + lx * rx, cy - ry * 0.85
        b += path(f"M{x0 - 10},{y0} Q{x0},{y0 - ry * lh * 1.2} {x0 + 10},{y0}Z", "#3fae4a" if i % 2 else "#2f8a36",
                  INK, 3, extra=f'transform="rotate({rot} {x0} {y0})"')
    b += ell(cx, cy, rx, ry, fill, INK, SW)
    clip = f'<clipPath id="pc"><ellipse cx="{cx}" cy="{cy}" rx="{rx - 2}" ry="{ry - 2}"/></clipPath>'
    grid = ""
    for k in range(-6, 7):
        grid += line(f"M{cx + k * 22 - ry},{cy - ry} L{cx + k * 22 + ry},{cy + ry}", "#c07a1a", 2.5)
        grid += line(f"M{cx + k * 22 + ry},{cy - ry} L{cx + k * 22 - ry},{cy + ry}", "#c07a1a", 2.5)
    b += clip + group(grid, extra='clip-path="url(#pc)"')
    for dx, dy, r in dents:
        b += ell(cx + dx, cy + dy, r, r * 0.7, "#b0661a", INK, 2, extra='opacity="0.85"')
        b += path(f"M{cx + dx - r * 0.8},{cy + dy} Q{cx + dx},{cy + dy - r} {cx + dx + r * 0.8},{cy + dy}", "none", "#7a4410", 2)
    return b


def beko_pine():
    w, h = 150, 190
    b = pineapple(75, 118, 56, 66, "#f5c542", [(-30, 24, 12), (28, -20, 10), (18, 44, 9)])
    b += ell(55, 108, 12, 10, WHITE, INK, 3) + circ(57, 111, 5, INK, None)
    b += ell(96, 104, 9, 11, WHITE, INK, 3) + circ(95, 108, 4, INK, None)
    b += sad_brows(76, 106, 20, 10) + line("M60,146 Q68,138 76,146 Q84,154 92,144", INK, 3.5)
    b += path("M112,88 Q118,96 112,100 Q106,96 112,88Z", "#7fd0ff", INK, 2)
    return svg(w, h, b)


def pine_lord():
    w, h = 200, 230
    b = path("M40,90 Q12,170 22,228 L178,228 Q188,170 160,90Z", "#5a2a90", INK, SW)
    b += path("M40,90 Q30,150 34,224 L46,224 Q44,150 52,96Z", "#ffd23a", None)
    b += pineapple(100, 146, 58, 70, "#f5b82e", [])
    b += crown(100, 92, 28, 28)
    b += eyes(100, 140, 20, 11) + angry_brows(100, 140, 20, 11)
    b += path("M70,168 Q86,160 100,168 Q114,160 130,168 Q114,176 100,172 Q86,176 70,168Z", "#5a3a1a", INK, 2)  # moustache
    b += line("M170,226 L174,128", "#8a5a2b", 6) + path("M162,132 L174,88 L186,132Z", "#dfe4ee", INK, 3)
    return svg(w, h, b)


# ---- 03 / 16 chestnut sweets ------------------------------------------------

def ghost_montblanc():
    w, h = 170, 200
    # ghostly tail instead of a cake base
    b = path("M40,110 L130,110 Q140,150 128,170 Q118,186 108,176 Q98,198 84,184 Q72,198 62,180 Q46,190 44,168 Q32,150 40,110Z",
             "#f0e6ff", INK, SW, extra='opacity="0.92"')
    b += path("M34,116 Q85,132 136,116 L128,100 L42,100Z", "#fff7e8", INK, 3)   # cake rim
    for i, y in enumerate([100, 80, 62, 46]):
        r = 52 - i * 11
        b += path(f"M{85 - r},{y} Q{85 - r - 8},{y - 16} {85 - r + 6},{y - 18} Q{85},{y - 30} {85 + r - 6},{y - 18} "
                  f"Q{85 + r + 8},{y - 16} {85 + r},{y}Z", "#d9a45a" if i % 2 else "#c98f44", INK, 3)
    b += path("M85,10 Q104,18 100,34 Q85,42 70,34 Q66,18 85,10Z", "#8a4a1e", INK, 3) + shine(78, 20, 3, 6)
    b += eyes(85, 146, 18, 12, look=(0, 0.4)) + open_mouth(85, 164, 8, 6, tongue=False)
    b += path("M30,60 Q20,50 26,40 M140,60 Q150,50 144,40", "none", "#b8a8ff", 3)
    return svg(w, h, b)


def marron_devil():
    w, h = 170, 200
    b = line("M130,160 Q166,150 160,110", INK, 5) + poly([(152, 112), (160, 94), (168, 114)], "#2b1d2e", INK, 3)
    b += ell(58, 190, 16, 8, "#4a2a14", INK, SW) + ell(112, 190, 16, 8, "#4a2a14", INK, SW)
    b += path("M85,30 Q150,70 146,130 Q140,186 85,186 Q30,186 24,130 Q20,70 85,30Z", "#8a4a1e", INK, SW)
    b += path("M32,140 Q85,160 138,140 Q136,180 85,182 Q34,180 32,140Z", "#e8c890", None)
    b += shine(56, 80, 8, 20, rot=20)
    b += path("M60,50 Q48,22 54,10 Q64,30 74,42Z", "#e8e2d4", INK, 3) + path("M110,50 Q122,22 116,10 Q106,30 96,42Z", "#e8e2d4", INK, 3)
    b += slit_eyes(85, 100, 22, 14, "#ffe14a") + fang_mouth(85, 128, 22, 10, 2)
    b += line("M20,160 L20,60", "#3a3a3a", 5) + path("M8,66 L8,48 L14,58 L20,42 L26,58 L32,48 L32,66Z", "#9aa3b3", INK, 3)
    b += circ(20, 118, 8, "#8a4a1e", INK, 3)
    return svg(w, h, b)


# ---- 04 / 22 butterflies (float: trait 47) ------------------------------------

def butterfly(w, h, upper, lower, spot, body_c, hat=None):
    cx, cy = w / 2, h * 0.55
    wing = (path(f"M{cx - 6},{cy - 10} Q{cx - w * 0.5},{cy - h * 0.6} {cx - w * 0.46},{cy - h * 0.15} Q{cx - w * 0.42},{cy + 4} {cx - 6},{cy}Z", upper, INK, SW) +
            path(f"M{cx - 6},{cy + 2} Q{cx - w * 0.42},{cy + h * 0.1} {cx - w * 0.3},{cy + h * 0.38} Q{cx - w * 0.12},{cy + h * 0.42} {cx - 6},{cy + 10}Z", lower, INK, SW) +
            circ(cx - w * 0.28, cy - h * 0.18, h * 0.09, spot, INK, 3) + circ(cx - w * 0.28, cy - h * 0.18, h * 0.04, INK, None) +
            circ(cx - w * 0.2, cy + h * 0.22, h * 0.05, WHITE, INK, 2))
    b = wing + mirror(wing, cx)
    b += ell(cx, cy + 12, 9, 34, body_c, INK, SW)
    b += circ(cx, cy - 28, 18, body_c, INK, SW)
    b += line(f"M{cx - 6},{cy - 44} Q{cx - 14},{cy - 66} {cx - 24},{cy - 66}", INK, 3) + circ(cx - 25, cy - 66, 4, spot, INK, 2)
    b += line(f"M{cx + 6},{cy - 44} Q{cx + 14},{cy - 66} {cx + 24},{cy - 66}", INK, 3) + circ(cx + 25, cy - 66, 4, spot, INK, 2)
    b += eyes(cx, cy - 28, 8, 7)
    if hat:
        b += ell(cx, cy - 44, 24, 6, hat, INK, 3) + path(f"M{cx - 15},{cy - 45} L{cx + 6},{cy - 90} L{cx + 15},{cy - 45}Z", hat, INK, 3)
        b += star(cx + 2, cy - 60, 7, "#ffe14a", INK, 1.5)
    return b


def odd_butterfly():
    b = butterfly(220, 160, "#ff7ac8", "#7fe8ff", "#ffe14a", "#5a3a8a")
    b += path("M56,62 Q70,50 80,66 M150,58 Q160,72 172,60", "none", "#5a3a8a", 3)
    b += line("M104,92 Q110,98 116,92", INK, 3)
    return svg(220, 160, b)


def mage_butterfly():
    b = butterfly(240, 180, "#6a4ad8", "#c04ad8", "#7fe8ff", "#2a1f4a", hat="#3a2a8a")
    b += sparkle(30, 30, 10, "#ffe14a") + sparkle(212, 150, 8, "#ffe14a") + sparkle(214, 30, 6, "#7fe8ff")
    b += line("M110,112 Q120,106 130,112", INK, 3)
    return svg(240, 180, b)


# ---- 05 / 17 paintings ----------------------------------------------------------

def painting(w, h, frame, canvas, inner):
    b = rect(6, 6, w - 12, h - 12, frame, INK, SW, rx=6)
    b += rect(20, 20, w - 40, h - 40, canvas, INK, 3)
    for x, y in [(6, 6), (w - 6, 6), (6, h - 6), (w - 6, h - 6)]:
        b += circ(x, y, 9, frame, INK, 3) + circ(x, y, 3.5, "#fff2a8", None)
    return b + inner


def danger_painting():
    w, h = 170, 200
    inner = ell(85, 180, 50, 12, "#7ec850", None) + path("M32,60 Q85,20 138,60 L138,180 L32,180Z", "#9ad4ff", None)
    inner += path("M50,180 Q50,90 85,80 Q120,90 120,180Z", "#f2b8a0", INK, 3)       # a portrait
    inner += path("M50,110 Q46,70 85,66 Q124,70 120,110 Q110,84 85,86 Q60,84 50,110Z", "#3a2a1a", INK, 3)
    inner += eye(70, 112, 9, look=(0.8, 0.2)) + eye(100, 112, 9, look=(0.8, 0.2))
    inner += teeth_grin(85, 134, 18, 12)
    b = painting(w, h, "#d8a030", "#9ad4ff", inner)
    b += path("M150,120 Q168,118 166,134 L150,134Z", "#f2b8a0", INK, 3)            # a hand reaching out
    b += path("M20,150 Q4,150 6,166 L20,166Z", "#f2b8a0", INK, 3)
    return svg(w, h, b)


def death_picture():
    w, h = 180, 220
    inner = path("M30,30 L150,30 L150,190 L30,190Z", "#3a1f4a", None)
    inner += circ(90, 100, 38, "#e8e2d4", INK, 3) + rect(72, 126, 36, 22, "#e8e2d4", INK, 3)
    inner += ell(76, 98, 10, 12, "#120a18", None) + ell(104, 98, 10, 12, "#120a18", None)
    inner += circ(76, 100, 3.5, "#ff3a3a", None) + circ(104, 100, 3.5, "#ff3a3a", None)
    inner += poly([(90, 110), (85, 120), (95, 120)], "#120a18", None)
    inner += line("M80,128 L80,146 M90,128 L90,146 M100,128 L100,146", INK, 2)
    inner += line("M40,176 Q60,160 80,176 Q100,192 140,170", "#8a3fc0", 3)
    b = painting(w, h, "#5a4a5a", "#3a1f4a", inner)
    b += path("M6,200 Q12,214 8,220 M172,190 Q168,206 174,218", "none", "#8a0f1e", 4)   # dripping frame
    return svg(w, h, b)


# ---- 06 cursed doll ----------------------------------------------------------------

def cursed_doll():
    w, h = 130, 200
    b = path("M26,110 L104,110 L118,196 L12,196Z", "#b8283a", INK, SW)                   # kimono
    b += path("M48,110 L65,150 L82,110", "none", WHITE, 4) + rect(20, 150, 90, 14, "#f2c230", INK, 3)
    for x, y in [(40, 180), (90, 178), (64, 132)]:
        b += circ(x, y, 5, "#f5e0a0", None)
    b += path("M22,40 Q18,120 28,140 L40,120 L40,60Z", "#120a10", INK, 3) + path("M108,40 Q112,120 102,140 L90,120 L90,60Z", "#120a10", INK, 3)
    b += circ(65, 66, 42, "#fbf0e8", INK, SW)
    b += path("M23,66 Q22,20 65,20 Q108,20 107,66 L100,52 L30,52Z", "#120a10", INK, 3)  # straight fringe
    b += ell(50, 70, 7, 8, "#120a10", None) + ell(80, 70, 7, 8, "#120a10", None)
    b += circ(50, 70, 2.5, "#ff2a2a", None) + circ(80, 70, 2.5, "#ff2a2a", None)
    b += line("M58,92 L72,92", INK, 2.5) + line("M60,89 L60,95 M65,89 L65,95 M70,89 L70,95", INK, 1.5)  # sewn mouth
    b += path("M44,80 L40,100 M86,80 L88,96", "none", "#8a0f1e", 2.5)                   # tears
    b += line("M98,34 L112,18 L104,40", "#c0c0c0", 2) + circ(112, 18, 3, "#e8344e", None)  # a pin
    return svg(w, h, b)


# ---- 07 / 30 cabbages ---------------------------------------------------------------

def cabbage(w, h, outer, inner_c, vein, face):
    cx, cy = w / 2, h * 0.56
    b = ""
    for dx, rot in [(-0.2, -20), (0.2, 20), (-0.1, -8), (0.1, 8)]:
        x0 = cx + dx * w
        b += path(f"M{x0 - 26},{cy + 10} Q{x0 - 34},{cy - h * 0.45} {x0},{cy - h * 0.5} Q{x0 + 34},{cy - h * 0.45} {x0 + 26},{cy + 10}Z",
                  outer, INK, SW, extra=f'transform="rotate({rot} {x0} {cy})"')
    b += circ(cx, cy, w * 0.38, inner_c, INK, SW)
    b += path(f"M{cx - w * 0.32},{cy - 10} Q{cx - w * 0.1},{cy - w * 0.3} {cx + w * 0.05},{cy - w * 0.34} "
              f"M{cx + w * 0.3},{cy - 14} Q{cx + w * 0.2},{cy - w * 0.28} {cx - w * 0.02},{cy - w * 0.36}", "none", vein, 3)
    b += path(f"M{cx - w * 0.38},{cy + 10} Q{cx - w * 0.45},{cy + h * 0.42} {cx},{cy + h * 0.42} Q{cx + w * 0.45},{cy + h * 0.42} {cx + w * 0.38},{cy + 10} "
              f"Q{cx},{cy + h * 0.2} {cx - w * 0.38},{cy + 10}Z", outer, INK, SW)
    return b + face(cx, cy)


def mad_cabbage():
    def face(cx, cy):
        return (eye(cx - 20, cy - 2, 13, look=(0.6, -0.4)) + eye(cx + 22, cy + 2, 9, look=(-0.6, 0.5)) +
                angry_brows(cx, cy, 21, 10) + teeth_grin(cx, cy + 24, 22, 12))
    return svg(180, 170, cabbage(180, 170, "#7ec850", "#c8ec9a", "#5aa83a", face))


def blood_cabbage():
    def face(cx, cy):
        return (slit_eyes(cx, cy, 22, 14, "#ffe14a") + angry_brows(cx, cy, 22, 12) + fang_mouth(cx, cy + 26, 26, 12, 3) +
                path(f"M{cx + 18},{cy + 38} Q{cx + 22},{cy + 52} {cx + 16},{cy + 56}", "none", "#ff2a4a", 4))
    b = cabbage(200, 190, "#8a1f4a", "#d84a78", "#5a0f2e", face)
    b += path("M40,150 Q36,172 44,176 Q50,170 46,152Z", "#d8203a", INK, 2)
    return svg(200, 190, b)


# ---- 08 / 19 / 26 insects (float: trait 47) -------------------------------------------

def husk_fly():
    w, h = 200, 170
    wing = path("M96,70 Q40,10 14,40 Q4,70 90,84Z", "#e8f4ff", INK, 3, extra='opacity="0.8"') + line("M90,76 Q50,44 24,46", "#a8c0d8", 2)
    b = wing + mirror(wing, 100)
    b += ell(100, 110, 26, 46, "#c8a870", INK, SW, extra='opacity="0.9"')
    for y in (92, 108, 124, 140):
        b += line(f"M78,{y} Q100,{y + 6} 122,{y}", "#8a6a3a", 2.5)
    b += path("M88,98 L96,120 L86,130", "none", INK, 3)                                      # the split where it molted
    for s in (-1, 1):
        b += line(f"M{100 + s * 22},{120} L{100 + s * 44},{136} L{100 + s * 40},{160}", INK, 3)
        b += line(f"M{100 + s * 20},{104} L{100 + s * 48},{110} L{100 + s * 54},{130}", INK, 3)
    b += circ(100, 62, 22, "#d8b880", INK, SW, extra='opacity="0.95"')
    b += ell(86, 58, 11, 13, "#e8f4ff", INK, 3) + ell(114, 58, 11, 13, "#e8f4ff", INK, 3)   # hollow eyes
    b += line("M94,74 Q100,78 106,74", INK, 2.5)
    return svg(w, h, b)


def cicada(w, h, body_c, wing_c, vein, extra):
    cx = w / 2
    wing = (path(f"M{cx - 8},60 Q{cx - w * 0.5},40 {cx - w * 0.44},{h * 0.75} Q{cx - w * 0.2},{h * 0.8} {cx - 6},80Z", wing_c, INK, SW,
                 extra='opacity="0.85"') +
            line(f"M{cx - 10},66 Q{cx - w * 0.3},70 {cx - w * 0.4},{h * 0.7} M{cx - 10},72 Q{cx - w * 0.2},{h * 0.6} {cx - w * 0.24},{h * 0.76}", vein, 2))
    b = wing + mirror(wing, cx)
    b += ell(cx, h * 0.55, 30, h * 0.32, body_c, INK, SW)
    for k in range(4):
        y = h * 0.55 + k * 12 - 6
        b += line(f"M{cx - 24},{y} Q{cx},{y + 7} {cx + 24},{y}", INK, 2.5)
    b += ell(cx, 48, 40, 24, body_c, INK, SW)
    b += circ(cx - 30, 44, 12, "#ff4a2a", INK, 3) + circ(cx + 30, 44, 12, "#ff4a2a", INK, 3)
    b += circ(cx - 32, 40, 4, "#ffffff", None) + circ(cx + 28, 40, 4, "#ffffff", None)
    b += angry_brows(cx, 48, 30, 10, 3.5) + line(f"M{cx - 10},60 Q{cx},54 {cx + 10},60", INK, 3)
    return b + extra


def scorching_cicada():
    w, h = 220, 180
    extra = flame(30, 176, 16, 50) + flame(190, 176, 16, 46) + flame(110, 30, 10, 30)
    extra += path("M6,100 Q16,90 6,80 M214,100 Q204,90 214,80", "none", "#ff6a1a", 3)
    return svg(w, h, cicada(w, h, "#c8401a", "#ffb070", "#d86a2a", extra))


def star_cicada():
    w, h = 230, 190
    extra = star(26, 30, 14, "#ffe14a") + star(204, 40, 18, "#ffe14a") + star(200, 160, 10, "#7fe8ff") + star(30, 150, 12, "#ff9ad8")
    extra += star(115, 110, 14, "#ffe14a") + sparkle(150, 20, 8)
    return svg(w, h, cicada(w, h, "#2a4ab8", "#b8d8ff", "#6a8ad8", extra))


# ---- 09 / 10 / 21 / 23 / 24 people and imps ----------------------------------------------

def head(cx, cy, r, skin="#ffd9b8"):
    return circ(cx, cy, r, skin, INK, SW)


def naughty_kid():
    w, h = 140, 200
    b = rect(44, 150, 18, 40, "#3f6fe0", INK, SW) + rect(78, 150, 18, 40, "#3f6fe0", INK, SW)
    b += ell(52, 194, 14, 6, "#e8454a", INK, 3) + ell(88, 194, 14, 6, "#e8454a", INK, 3)
    b += path("M38,100 L102,100 L106,156 L34,156Z", "#ffcf3a", INK, SW)
    b += line("M38,116 L102,116 M36,134 L104,134", "#e8454a", 5)
    b += line("M100,108 L122,80", INK, SW) + path("M116,60 L122,80 L132,62", "none", "#8a5a2b", 5)    # slingshot
    b += line("M40,108 L22,130", INK, SW) + circ(20, 134, 7, "#ffd9b8", INK, 3)
    b += head(70, 62, 40)
    b += path("M30,56 Q30,18 70,20 Q110,18 110,56 Q100,40 86,44 L80,30 L72,44 L60,30 L54,44 Q40,40 30,56Z", "#5a3a1a", INK, 3)
    b += path("M40,30 Q70,10 100,30 L104,38 L36,38Z", "#e8454a", INK, 3) + path("M100,36 L126,40 L100,42Z", "#e8454a", INK, 3)  # cap
    b += line("M48,60 L60,64 M92,60 L80,64", INK, 3.5) + circ(56, 70, 4, INK, None) + circ(84, 70, 4, INK, None)
    b += path("M56,84 Q70,92 84,84 Z", "#7a1f2e", INK, 2.5) + path("M66,88 Q70,102 76,88Z", "#ff7f8f", INK, 2)     # tongue out
    b += rect(96, 70, 8, 6, "#ffffff", INK, 1.5)                                                          # a plaster
    return svg(w, h, b)


def muaythai_man():
    w, h = 180, 230
    b = rect(62, 150, 22, 70, "#d8a070", INK, SW) + rect(96, 150, 22, 70, "#d8a070", INK, SW)
    b += path("M56,140 L124,140 L128,172 L52,172Z", "#e8454a", INK, SW) + line("M56,152 L124,152", WHITE, 4)
    b += path("M58,70 Q90,60 122,70 L126,144 L54,144Z", "#d8a070", INK, SW)
    b += line("M76,96 Q90,104 104,96 M80,118 L100,118", "#a06a3a", 2.5)
    b += path("M60,76 L28,100 L24,72", "none", INK, 14) + path("M60,76 L28,100 L24,72", "none", "#d8a070", 8)
    b += path("M120,76 L150,60 L160,34", "none", INK, 14) + path("M120,76 L150,60 L160,34", "none", "#d8a070", 8)
    b += circ(24, 62, 16, "#2a5ad8", INK, SW) + circ(160, 26, 16, "#2a5ad8", INK, SW)
    b += line("M30,90 L40,86", "#e8454a", 4)                                               # arm band
    b += head(90, 40, 28, "#d8a070")
    b += path("M62,30 Q90,14 118,30", "none", "#ffffff", 7) + path("M62,30 Q90,14 118,30", "none", "#e8454a", 3)  # mongkol
    b += line("M116,30 L132,44", "#e8454a", 3)
    b += angry_brows(90, 40, 11, 6, 3.5) + circ(79, 42, 3.5, INK, None) + circ(101, 42, 3.5, INK, None)
    b += line("M80,56 L100,56", INK, 3.5)
    return svg(w, h, b)


def bandit_buggy():
    w, h = 240, 200
    b = path("M20,150 L40,112 L190,112 L220,150 L220,172 L20,172Z", "#d86a2a", INK, SW)           # the buggy
    b += rect(60, 120, 100, 14, "#8a4a1e", INK, 3) + line("M190,112 L206,80", INK, 5) + circ(208, 76, 7, "#dfe4ee", INK, 3)
    for x in (58, 182):
        b += circ(x, 172, 24, "#2b2b2b", INK, SW) + circ(x, 172, 9, "#b8b8b8", INK, 3)
    b += path("M84,112 L86,70 L144,70 L146,112Z", "#5a4632", INK, SW)
    b += head(115, 50, 28)
    b += path("M86,44 Q88,18 115,18 Q142,18 144,44 Q115,34 86,44Z", "#e8344e", INK, 3) + circ(84, 40, 5, "#f2f2f2", None)
    b += circ(88, 34, 2.5, "#f2f2f2", None) + circ(128, 24, 2.5, "#f2f2f2", None)
    b += rect(120, 40, 14, 12, INK, None, rx=4) + line("M92,38 L146,46", INK, 2)              # eye patch
    b += circ(104, 48, 3.5, INK, None) + line("M96,40 L110,44", INK, 3)
    b += path("M92,58 Q115,90 138,58 Q126,66 115,64 Q104,66 92,58Z", "#2b1d14", INK, 2.5)     # beard
    b += teeth_grin(115, 60, 9, 6)
    b += line("M146,84 L176,58", "#8a5a2b", 6) + path("M170,40 Q196,40 192,70 L176,58Z", "#c8ced8", INK, 3)  # axe
    return svg(w, h, b)


def konaki_jiji():
    w, h = 160, 200
    b = path("M30,100 Q20,190 40,196 L120,196 Q140,190 130,100Z", "#e8d8a0", INK, SW)          # straw raincoat
    for x in range(38, 126, 10):
        b += line(f"M{x},110 L{x - 2},192", "#b89a50", 2)
    b += path("M40,104 Q80,150 120,104 Q80,118 40,104Z", "#ffffff", INK, 3)                     # baby bib
    b += path("M56,120 Q80,140 104,120 L104,160 Q80,170 56,160Z", "#ff9ad8", INK, 3) + circ(80, 142, 6, "#ffffff", None)
    b += head(80, 64, 40, "#f2c8a0")
    b += path("M40,70 Q38,40 52,36 M120,70 Q122,40 108,36", "none", "#e8e8e8", 6)
    b += line("M58,64 Q64,58 70,64 M90,64 Q96,58 102,64", INK, 3)
    b += path("M58,72 Q56,90 52,100 M102,72 Q104,90 108,100", "none", "#7fd0ff", 4)             # crying
    b += open_mouth(80, 88, 12, 7, tongue=False)
    b += line("M64,46 Q80,40 96,46 M60,54 Q80,48 100,54", "#c89a70", 2)
    return svg(w, h, b)


def devil_kids():
    w, h = 210, 170
    b = ""
    for cx, c, s in [(60, "#d8323e", 0.85), (150, "#5a3ad8", 0.85), (105, "#e8602a", 1.0)]:
        k = s
        by = 168
        b += line(f"M{cx + 20 * k},{by - 30 * k} Q{cx + 50 * k},{by - 40 * k} {cx + 44 * k},{by - 70 * k}", INK, 4)
        b += poly([(cx + 38 * k, by - 68 * k), (cx + 44 * k, by - 82 * k), (cx + 52 * k, by - 66 * k)], INK, INK, 2)
        b += path(f"M{cx - 30 * k},{by - 70 * k} L{cx - 56 * k},{by - 100 * k} L{cx - 40 * k},{by - 62 * k}Z", "#2b1d2e", INK, 3)
        b += path(f"M{cx + 30 * k},{by - 70 * k} L{cx + 56 * k},{by - 100 * k} L{cx + 40 * k},{by - 62 * k}Z", "#2b1d2e", INK, 3)
        b += ell(cx, by - 40 * k, 30 * k, 38 * k, c, INK, SW)
        b += poly([(cx - 22 * k, by - 64 * k), (cx - 16 * k, by - 92 * k), (cx - 8 * k, by - 70 * k)], "#f2f2e0", INK, 3)
        b += poly([(cx + 22 * k, by - 64 * k), (cx + 16 * k, by - 92 * k), (cx + 8 * k, by - 70 * k)], "#f2f2e0", INK, 3)
        b += eyes(cx, by - 48 * k, 11 * k, 8 * k) + fang_mouth(cx, by - 28 * k, 12 * k, 6 * k, 2)
    return svg(w, h, b)


# ---- 14 shrimp in armour ---------------------------------------------------------------

def shrimp(w, h, shell, belly, armour=None, zombie=False):
    """A shrimp standing on its tail fan, feelers up, facing the heroine."""
    cx = w / 2
    b = path(f"M{cx - 40},{h - 6} L{cx - 10},{h - 40} L{cx + 10},{h - 40} L{cx + 40},{h - 6} L{cx},{h - 20}Z", shell, INK, SW)
    for i in range(5):
        y = h - 46 - i * 26
        r = 34 + i * 3
        b += ell(cx + (i % 2) * 4, y, r, 18, shell, INK, SW)
        b += path(f"M{cx - r + 8},{y + 6} Q{cx},{y + 16} {cx + r - 8},{y + 6}", "none", belly, 3)
    hy = h - 46 - 5 * 26
    b += line(f"M{cx - 10},{hy} Q{cx - 60},{hy - 60} {cx - 90},{hy - 30}", shell, 4) + line(f"M{cx + 10},{hy} Q{cx + 60},{hy - 60} {cx + 90},{hy - 20}", shell, 4)
    b += ell(cx, hy + 8, 40, 30, shell, INK, SW)
    for s in (-1, 1):
        b += line(f"M{cx + s * 30},{hy + 60} L{cx + s * 60},{hy + 80} L{cx + s * 66},{hy + 104}", INK, 4)
    if zombie:
        b += eye(cx - 14, hy + 6, 11, look=(-0.6, 0.5), fill="#e8f0c8") + circ(cx + 16, hy + 6, 9, "#e8f0c8", INK, 3)
        b += line(f"M{cx + 10},{hy + 0} L{cx + 22},{hy + 12} M{cx + 22},{hy} L{cx + 10},{hy + 12}", INK, 3)
        b += path(f"M{cx - 16},{hy + 24} Q{cx},{hy + 18} {cx + 16},{hy + 26}", "none", INK, 3)
        b += rect(cx - 40, h - 110, 80, 12, "#f2f2e0", INK, 2, extra=f'transform="rotate(-12 {cx} {h - 104})"')
    else:
        b += eyes(cx, hy + 4, 14, 10) + smile(cx, hy + 22, 10)
    if armour:
        b += path(f"M{cx - 44},{hy + 4} Q{cx},{hy - 60} {cx + 44},{hy + 4} L{cx + 40},{hy - 6} L{cx - 40},{hy - 6}Z", armour, INK, SW)
        b += line(f"M{cx},{hy - 40} L{cx},{hy - 60}", INK, 3) + path(f"M{cx},{hy - 60} Q{cx + 20},{hy - 80} {cx + 30},{hy - 56}", "#e8344e", INK, 3)
        b += path(f"M{cx - 44},{h - 120} L{cx + 48},{h - 120} L{cx + 44},{h - 60} L{cx - 40},{h - 60}Z", armour, INK, SW)
        b += circ(cx + 2, h - 92, 10, "#ffd23a", INK, 3)
        b += line(f"M{cx + 44},{h - 100} L{cx + 84},{h - 160}", "#dfe4ee", 6) + line(f"M{cx + 40},{h - 96} L{cx + 52},{h - 108}", "#8a5a2b", 8)
        b += path(f"M{cx - 80},{h - 130} Q{cx - 50},{h - 140} {cx - 46},{h - 100} Q{cx - 50},{h - 60} {cx - 80},{h - 70}Z", armour, INK, SW)
    return b


def shrimp_armour():
    return svg(220, 240, shrimp(220, 240, "#ff7a5a", "#ffd0b8", armour="#9aa3b3"))


# ---- 15 vampire book / 20 sickle weasel / 25 gold mammoth -----------------------------------

def vampire_book():
    w, h = 230, 170
    wing = path("M70,70 Q30,20 6,40 Q20,50 14,62 Q30,60 30,76 Q46,70 52,90Z", "#3a2458", INK, SW)
    b = wing + mirror(wing, 115)
    b += path("M40,70 L115,80 L190,70 L194,150 L115,160 L36,150Z", "#8a0f2e", INK, SW)
    b += path("M46,74 L112,84 L112,150 L44,142Z", "#f8f0dc", INK, 3) + path("M184,74 L118,84 L118,150 L186,142Z", "#f8f0dc", INK, 3)
    for y in (98, 110, 122):
        b += line(f"M56,{y} L96,{y + 3}", "#a8a090", 2) + line(f"M174,{y} L134,{y + 3}", "#a8a090", 2)
    b += slit_eyes(115, 62, 30, 14, "#ff3a3a")
    b += path("M70,130 Q115,170 160,130 Q115,150 70,130Z", "#3a0f1e", INK, 3)
    b += poly([(92, 136), (100, 136), (96, 152)], WHITE, INK, 2) + poly([(130, 136), (138, 136), (134, 152)], WHITE, INK, 2)
    b += path("M112,160 L112,168 L118,164Z", "#d8203a", INK, 1.5)                    # bookmark ribbon
    return svg(w, h, b)


def sickle_weasel():
    w, h = 230, 180
    b = path("M20,60 Q60,20 110,40 M30,140 Q70,170 140,150 M150,20 Q200,10 220,50", "none", "#a8e8ff", 5)
    b += path("M160,140 Q220,150 210,90 Q200,120 170,120Z", "#c8a070", INK, SW)           # tail
    b += path("M70,150 Q60,90 110,70 Q160,60 170,110 Q170,160 120,166 Q80,170 70,150Z", "#d8b080", INK, SW)
    b += path("M90,150 Q110,120 140,150", "#f8ecd8", INK, 3)
    b += circ(96, 70, 34, "#d8b080", INK, SW)
    b += poly([(70, 46), (66, 24), (86, 40)], "#d8b080", INK, 3) + poly([(122, 46), (126, 24), (106, 40)], "#d8b080", INK, 3)
    b += slit_eyes(96, 68, 14, 9, "#ffe14a") + path("M88,86 Q96,92 104,86", "none", INK, 3)
    b += circ(96, 80, 3, INK, None)
    for sx, rot in [(44, -30), (170, 30)]:
        b += line(f"M{96 + (sx - 96) * 0.5},{110} L{sx},{100}", INK, 5)
        b += path(f"M{sx},{100} Q{sx - 30},{60} {sx},{30} Q{sx - 12},{66} {sx + 8},{98}Z", "#e8eef8", INK, 3,
                  extra=f'transform="rotate({rot} {sx} {100})"')
    return svg(w, h, b)


def elephant(w, h, skin, dark, tusk, extra_back="", extra_front="", face=None):
    """A front-facing elephant: big ears, trunk curling up; shared by the mammoth,
    the stone statue and the elephant devil."""
    cx = w / 2
    b = extra_back
    b += ell(cx - w * 0.3, h * 0.42, w * 0.18, h * 0.25, dark, INK, SW) + ell(cx + w * 0.3, h * 0.42, w * 0.18, h * 0.25, dark, INK, SW)
    b += ell(cx, h * 0.72, w * 0.36, h * 0.26, skin, INK, SW)
    for x in (-0.26, -0.09, 0.09, 0.26):
        b += rect(cx + x * w - 14, h * 0.8, 28, h * 0.18, skin, INK, SW, rx=8)
    b += circ(cx, h * 0.38, h * 0.22, skin, INK, SW)
    b += path(f"M{cx - w * 0.12},{h * 0.6} Q{cx - w * 0.2},{h * 0.72} {cx - w * 0.2},{h * 0.64}", tusk, INK, 3)
    b += path(f"M{cx + w * 0.12},{h * 0.6} Q{cx + w * 0.2},{h * 0.72} {cx + w * 0.2},{h * 0.64}", tusk, INK, 3)
    b += path(f"M{cx - 14},{h * 0.46} Q{cx - 16},{h * 0.76} {cx + 6},{h * 0.8} Q{cx + 30},{h * 0.78} {cx + 26},{h * 0.66} "
              f"Q{cx + 14},{h * 0.7} {cx + 14},{h * 0.46}Z", skin, INK, SW)
    b += face(cx, h * 0.34) if face else eyes(cx, h * 0.34, 20, 9)
    return b + extra_front


def gold_mammoth():
    w, h = 260, 220
    defs = lingrad("gold", [(0, "#fff2a0"), (0.5, "#f2c230"), (1, "#c88a10")], 0, 0, 1, 1)
    cx = w / 2
    # the mammoth's own: long curled tusks and a shaggy tuft
    tusks = ""
    for s in (-1, 1):
        tusks += path(f"M{cx + s * 26},{h * 0.6} Q{cx + s * 40},{h * 0.92} {cx + s * 92},{h * 0.7} "
                      f"Q{cx + s * 96},{h * 0.6} {cx + s * 84},{h * 0.56} Q{cx + s * 74},{h * 0.8} {cx + s * 40},{h * 0.6}Z",
                      "#fffaf0", INK, 3.5)
    tuft = "".join(path(f"M{cx + dx},{h * 0.18} Q{cx + dx * 1.6},{h * 0.02} {cx + dx * 2.4},{h * 0.06}", "none", INK, 4)
                   for dx in (-12, -4, 4, 12))
    front = tusks + tuft + sparkle(40, 30, 12) + sparkle(220, 40, 10) + sparkle(130, 206, 8) + shine(108, 62, 6, 14)
    face = lambda cx, cy: eyes(cx, cy, 20, 9) + angry_brows(cx, cy, 20, 9, 3.5)
    return svg(w, h, elephant(w, h, "url(#gold)", "#d8a020", "#fffaf0", extra_front=front, face=face), defs)


def pictures():
    table = [
        ("01", poru_nasubi), ("02", beko_pine), ("03", ghost_montblanc), ("04", odd_butterfly),
        ("05", danger_painting), ("06", cursed_doll), ("07", mad_cabbage), ("08", husk_fly),
        ("09", naughty_kid), ("10", muaythai_man), ("11", nasubi_slime), ("12", nasubi_king),
        ("13", pine_lord), ("14", shrimp_armour), ("15", vampire_book), ("16", marron_devil),
        ("17", death_picture), ("18", metal_nasubi), ("19", scorching_cicada), ("20", sickle_weasel),
        ("21", bandit_buggy), ("22", mage_butterfly), ("23", konaki_jiji), ("24", devil_kids),
        ("25", gold_mammoth), ("26", star_cicada),
    ]
    return [(f"YAYO/{num}.poru", "png", draw()) for num, draw in table]
