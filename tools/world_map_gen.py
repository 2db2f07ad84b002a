#!/usr/bin/env python3
"""Generates world/maps/map_00.cpp, the 128 x 128 world map, as text art.

The land is drawn from hand-made outlines (coasts, ranges, the desert, the
swamps) whose edges are bent by seeded noise, so every run gives the same
map. The regions follow the encounter zones: the witch's island in the
north-west, the gentle north-centre around the village, the castle lands,
the river on row 64, the desert and Garuz, the western tower lands, the
southern swamps with the lake town, the mountains of the north-east and the
east, the wasteland of the south-east. The zones, the entrances and the cells
their ways back arrive at are read from the game's own tables
(world/encounters.cpp, world/map_links.cpp, world/map_catalogue.h). Run it
and commit the .cpp it writes; the text art is the source the game builds
from, and a test holds that the two agree.
"""
import heapq
import math
import os
import re
import sys
from collections import deque

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
W = H = 128
grid = [['~'] * W for _ in range(H)]
WALK = set('gfmsp=,TKCR')


def get(x, y):
    return grid[y][x] if 0 <= x < W and 0 <= y < H else '~'


def put(x, y, c):
    if 0 <= x < W and 0 <= y < H:
        grid[y][x] = c


# ---- Seeded noise ----------------------------------------------------------------

def _hash(ix, iy, seed):
    h = (ix * 374761393 + iy * 668265263 + seed * 2147483647) & 0xffffffff
    h = ((h ^ (h >> 13)) * 1274126177) & 0xffffffff
    return ((h ^ (h >> 16)) & 0xffff) / 65535.0


def vnoise(x, y, seed, scale):
    fx, fy = x / scale, y / scale
    ix, iy = math.floor(fx), math.floor(fy)
    tx, ty = fx - ix, fy - iy
    tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
    a, b = _hash(ix, iy, seed), _hash(ix + 1, iy, seed)
    c, d = _hash(ix, iy + 1, seed), _hash(ix + 1, iy + 1, seed)
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty


def fbm(x, y, seed, scale=16.0, octaves=3):
    """Smooth noise in 0..1 with finer detail on top."""
    total, amp, norm = 0.0, 1.0, 0.0
    for o in range(octaves):
        total += amp * vnoise(x, y, seed + o * 101, scale / (2 ** o))
        norm += amp
        amp *= 0.5
    return total / norm


def warp(x, y, seed, amp, scale=14.0):
    return (x + amp * (2 * fbm(x, y, seed, scale) - 1),
            y + amp * (2 * fbm(x, y, seed + 50, scale) - 1))


# ---- Shapes ----------------------------------------------------------------------

def inside(px, py, poly):
    hit = False
    n = len(poly)
    for i in range(n):
        (ax, ay), (bx, by) = poly[i], poly[(i + 1) % n]
        if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
            hit = not hit
    return hit


def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = 0 if dx == dy == 0 else max(0, min(1, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def line_dist(px, py, pts):
    return min(seg_dist(px, py, *a, *b) for a, b in zip(pts, pts[1:]))


def fill_poly(poly, c, seed, amp, only=None, scale=14.0):
    for y in range(H):
        for x in range(W):
            wx, wy = warp(x, y, seed, amp, scale)
            if inside(wx, wy, poly) and (only is None or grid[y][x] in only):
                grid[y][x] = c


def ellipse(cx, cy, rx, ry, c, seed, rough=0.3, only=None):
    for y in range(int(cy - ry - 4), int(cy + ry + 5)):
        for x in range(int(cx - rx - 4), int(cx + rx + 5)):
            d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
            if d < 1 + rough * (2 * fbm(x, y, seed, 5.0) - 1) and (only is None or get(x, y) in only):
                put(x, y, c)


def ridge(pts, core, foot, seed, only=frozenset("gfmsp")):
    """A mountain range along a line: high peaks in the middle, foothills
    round them, both edges broken up by noise."""
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    for y in range(max(0, min(ys) - core - foot - 4), min(H, max(ys) + core + foot + 5)):
        for x in range(max(0, min(xs) - core - foot - 4), min(W, max(xs) + core + foot + 5)):
            if only is not None and grid[y][x] not in only:
                continue
            wx, wy = warp(x, y, seed, 2.2, 8.0)
            d = line_dist(wx, wy, pts)
            n = fbm(x, y, seed + 9, 4.0)
            if d < core * (0.7 + 0.6 * n):
                grid[y][x] = 'M'
            elif d < (core + foot) * (0.6 + 0.7 * n) and grid[y][x] != 'M':
                grid[y][x] = 'm'


def scatter_noise(region, c, seed, threshold, scale=9.0, only=None):
    """Paints c where the noise rises above the region's threshold."""
    for y in range(H):
        for x in range(W):
            t = region(x, y)
            if t is None or (only is not None and grid[y][x] not in only):
                continue
            if fbm(x, y, seed, scale) > t:
                grid[y][x] = c


def water_line(pts, c='~'):
    """A river: cells joined edge to edge along the points."""
    for (ax, ay), (bx, by) in zip(pts, pts[1:]):
        n = max(abs(bx - ax), abs(by - ay), 1)
        px, py = ax, ay
        for i in range(n + 1):
            x = round(ax + (bx - ax) * i / n)
            y = round(ay + (by - ay) * i / n)
            put(x, py, c)
            put(x, y, c)
            px, py = x, y


# ---- Land masses -------------------------------------------------------------------

MAIN = [(47, 13), (51, 10), (57, 11), (62, 9), (67, 12), (70, 16), (74, 15), (77, 11), (82, 10),
        (88, 9), (94, 11), (99, 9), (104, 8), (110, 9), (115, 11), (118, 16), (117, 22), (113, 27),
        (116, 31), (118, 38), (113, 43), (108, 46), (109, 50), (115, 52), (118, 58), (117, 64),
        (119, 70), (116, 76), (118, 84), (115, 89), (118, 94), (118, 102), (115, 108), (116, 113),
        (111, 117), (104, 118), (98, 116), (93, 119), (87, 120), (80, 119), (74, 121), (66, 119),
        (58, 120), (50, 118), (44, 119), (40, 115), (36, 111), (33, 116), (27, 119), (20, 118),
        (15, 115), (11, 110), (12, 104), (9, 98), (10, 92), (14, 88), (11, 84), (9, 78), (12, 72),
        (10, 66), (9, 60), (13, 55), (12, 50), (17, 48), (23, 49), (28, 47), (33, 48), (37, 46),
        (41, 47), (44, 45), (47, 42), (50, 40), (47, 37), (50, 34), (53, 31), (50, 28), (50, 24),
        (53, 21), (51, 18), (47, 15)]
ISLAND = [(11, 11), (16, 9), (21, 8), (27, 9), (32, 11), (35, 15), (33, 19), (35, 22), (37, 24),
          (37, 28), (34, 30), (32, 34), (27, 37), (21, 36), (16, 37), (12, 33), (9, 28), (11, 24),
          (9, 19), (10, 15)]
fill_poly(MAIN, 'g', 1, 8.0, scale=13.0)
fill_poly(ISLAND, 'g', 2, 5.0, scale=9.0)
# Fine raggedness on every coast.
for y in range(H):
    for x in range(W):
        n = fbm(x, y, 3, 3.0, 2)
        land = [get(x + dx, y + dy) != '~' for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))]
        if grid[y][x] == 'g' and sum(land) < 4 and n > 0.72:
            grid[y][x] = '*'
        elif grid[y][x] == '~' and sum(land) >= 2 and n < 0.25:
            grid[y][x] = '+'
for y in range(H):
    for x in range(W):
        grid[y][x] = {'*': '~', '+': 'g'}.get(grid[y][x], grid[y][x])

# Offshore isles that nobody can reach.
for (cx, cy, rx, ry, s) in [(57, 3 + 5, 2.2, 1.2, 3), (112, 122 - 3, 2, 1.2, 4), (27, 41, 2.5, 1.5, 5)]:
    ellipse(cx, cy, rx, ry, 'g', s, 0.3)
# Keep the world closed: 8 cells of sea all round.
for y in range(H):
    for x in range(W):
        if x < 8 or y < 8 or x > 119 or y > 120:
            grid[y][x] = '~'

# ---- Regions -------------------------------------------------------------------------

def _read_world_zones():
    """The world map's zones as the game has them (world/encounters.cpp):
    (x1, x2, y1, y2, label), tested in order; the quiet row has no label."""
    text = open(os.path.join(ROOT, 'world', 'encounters.cpp'), encoding='utf-8').read()
    rows = re.findall(r'\{\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+),\s*\{[^}]*\}\},\s*//\s*(W\d+)?', text)
    assert rows, 'no world zones in world/encounters.cpp'
    return [(int(a), int(b), int(c), int(d), label or None) for a, b, c, d, label in rows]


WORLD_ZONES = _read_world_zones()


def zone(x, y):
    for x1, x2, y1, y2, label in WORLD_ZONES:
        if x1 <= x <= x2 and y1 <= y <= y2:
            # The quiet row is the river's; its banks look like the land south of it.
            return label or zone(x, y + 1)
    return None


# Forest density by region (noise threshold: lower means more forest).
FOREST = {'W1': 0.46, 'W2': 0.50, 'W3': 0.50, 'W4': 0.58, 'W5': 0.52, 'W6': 0.48, 'W7': 2,
          'W8': 0.45, 'W9': 0.58, 'W10': 0.55, 'W11': 2, 'W12': 0.56, 'W13': 0.47, 'W14': 2}
HILLS = {'W1': 0.80, 'W2': 0.84, 'W3': 0.80, 'W4': 0.95, 'W5': 0.88, 'W6': 0.83, 'W7': 2,
         'W8': 0.78, 'W9': 2, 'W10': 2, 'W11': 2, 'W12': 0.70, 'W13': 0.82, 'W14': 0.75}
LAND = set('gfmsp')
for y in range(H):
    for x in range(W):
        if grid[y][x] != 'g':
            continue
        z = zone(x, y)
        if fbm(x, y, 11, 9.0, 4) > FOREST[z]:
            grid[y][x] = 'f'
        # Hills follow the creases of a ridged noise, so they come in chains.
        r = 1 - abs(2 * fbm(x, y, 12, 14.0, 3) - 1)
        if r > HILLS[z] + 0.2 * fbm(x, y, 13, 3.0):
            grid[y][x] = 'm'

# Lone groves dotting the open grassland.
for y in range(H):
    for x in range(W):
        if grid[y][x] == 'g' and zone(x, y) in ('W4', 'W5', 'W3', 'W6') and fbm(x, y, 14, 2.5, 2) > 0.74:
            grid[y][x] = 'f'

# The desert: Garuz in its heart, the sand thinning out into the grass.
DESERT = [(37, 85), (44, 84), (52, 86), (60, 85), (66, 88), (67, 95), (63, 99), (57, 102),
          (48, 100), (40, 102), (34, 100), (32, 93), (34, 88)]
for y in range(76, 112):
    for x in range(26, 76):
        if get(x, y) not in LAND:
            continue
        wx, wy = warp(x, y, 21, 3.0, 9.0)
        if inside(wx, wy, DESERT):
            grid[y][x] = 's'
        else:
            # Sparse sand just outside the outline, fading with distance.
            d = min(line_dist(wx, wy, DESERT + DESERT[:1]), 9)
            if fbm(x, y, 22, 3.0) > 0.38 + d * 0.09:
                grid[y][x] = 's'
# Rocky dunes and an oasis.
for (cx, cy, rx, ry, s) in [(55, 90, 2.0, 1.3, 23), (58, 97, 1.6, 2.2, 24), (39, 99, 1.5, 1.2, 25)]:
    ellipse(cx, cy, rx, ry, 'm', s, 0.4, only=set('s'))
ellipse(50, 97, 2.2, 1.4, '~', 26, 0.2)
ellipse(50, 97, 3.6, 2.6, 'g', 27, 0.3, only=set('s'))
for (x, y) in [(47, 96), (53, 98), (48, 99), (52, 95)]:
    put(x, y, 'f')

# The southern swamps: pools of poison among grass islands and rushes.
SWAMP = [(43, 107), (50, 105), (56, 107), (62, 104), (72, 103), (80, 100), (86, 101), (88, 104),
         (87, 111), (82, 110), (78, 118), (66, 118), (54, 119), (46, 116), (42, 112)]
for y in range(96, 122):
    for x in range(36, 92):
        if get(x, y) not in LAND:
            continue
        wx, wy = warp(x, y, 31, 4.0, 9.0)
        if inside(wx, wy, SWAMP):
            n = fbm(x, y, 32, 5.0, 3)
            isle = fbm(x, y, 35, 2.5, 2) > 0.68
            grid[y][x] = 'p' if n > 0.48 and not isle else ('f' if fbm(x, y, 33, 4.0) > 0.6 else 'g')
        elif fbm(x, y, 34, 4.0) > 0.62 and line_dist(wx, wy, SWAMP + SWAMP[:1]) < 3:
            grid[y][x] = 'p'

# The south-east wasteland: dust, rocks and crags.
for y in range(96, 122):
    for x in range(88, 122):
        if get(x, y) in LAND and zone(x, y) == 'W14':
            n = fbm(x, y, 41, 7.0)
            grid[y][x] = 's' if n > 0.5 else ('m' if fbm(x, y, 42, 4.0) > 0.6 else 'g')

# ---- Mountain ranges ------------------------------------------------------------------

# Between the west and the centre, open only at the desert.
ridge([(41, 45), (38, 49), (36, 55), (38, 60), (40, 64), (39, 70), (36, 75), (37, 80), (40, 84), (38, 87)], 2, 3, 51)
ridge([(36, 55), (31, 58)], 1, 2, 64)
ridge([(39, 70), (44, 73)], 1, 2, 65)
# The east: between the eastern woods and the wasteland, and round the swamps.
ridge([(86, 96), (90, 99), (95, 97), (99, 94), (104, 97), (108, 98), (113, 100), (117, 97), (121, 99)], 1, 2, 52)
ridge([(90, 99), (94, 102), (95, 106), (92, 110), (93, 114)], 1, 2, 53)
# The north-east peaks round the dark cave, and their spurs.
ridge([(97, 11), (104, 10), (111, 12), (114, 20), (109, 27)], 2, 3, 54)
ridge([(92, 18), (99, 22), (103, 30)], 1, 2, 55)
# The witch's mountains round her castle.
ridge([(14, 14), (18, 10), (24, 10), (28, 14)], 2, 2, 56, only=LAND)
ridge([(13, 24), (16, 29), (22, 30)], 1, 2, 57, only=LAND)
# Hills of the north and of the south.
ridge([(50, 13), (56, 16), (62, 14)], 1, 2, 58)
ridge([(60, 72), (66, 75), (70, 70)], 1, 2, 59)
ridge([(78, 88), (81, 93), (76, 98)], 1, 2, 60)
ridge([(17, 70), (22, 76), (20, 84)], 1, 2, 61)
ridge([(96, 80), (102, 86), (106, 92)], 1, 2, 62)
ridge([(100, 40), (106, 46)], 1, 2, 63)

# Poison swamps on the witch's island.
scatter_noise(lambda x, y: 0.6 if zone(x, y) == 'W1' and y > 16 else None, 'p', 71, None, 5.0, only=set('gf'))

# ---- Water ---------------------------------------------------------------------------

# Lakes.
ellipse(65, 29, 3.5, 2.2, '~', 81, 0.3)
ellipse(104, 56, 4.5, 2.8, '~', 82, 0.3)
ellipse(24, 64, 3.5, 3.0, '~', 83, 0.3)
ellipse(57, 78, 2.5, 1.6, '~', 84, 0.3)
ellipse(108, 110, 2.5, 1.6, '~', 85, 0.3)
# The great lake of the south, the lake town on its east shore.
ellipse(75, 111, 8.0, 4.0, '~', 86, 0.25)
ellipse(71, 114, 5.0, 2.6, '~', 87, 0.25)
ellipse(80, 113, 3.5, 2.0, '~', 89, 0.25)
water_line([(70, 115), (69, 118), (70, 124)])
# The river: from a spring in the western range along row 64 to the east sea,
# and the stream from the village lake that joins it.
water_line([(40, 64), (90, 64), (93, 66), (96, 69), (100, 70), (104, 68), (107, 70), (110, 73),
            (114, 72), (117, 74), (123, 75)])
water_line([(93, 67), (97, 70), (101, 69), (105, 69), (108, 72), (113, 73), (118, 75)])
for x in range(42, 90):
    if abs(x - 52) > 1 and abs(x - 80) > 1:
        n = fbm(x, 64, 111, 5.0)
        if n > 0.62:
            put(x, 63, '~')
        elif n < 0.36:
            put(x, 65, '~')
water_line([(104, 58), (103, 61), (104, 64)])
water_line([(57, 77), (58, 73), (56, 69), (57, 64)])
water_line([(24, 67), (21, 71), (17, 73), (12, 75), (5, 75)])
# The hidden spot's pond in the north and its outflow to the sea.
ellipse(84, 14, 2.6, 1.6, '~', 88, 0.2)
water_line([(84, 13), (83, 10), (84, 6)])

# Beaches along the open coasts.
for y in range(8, 121):
    for x in range(8, 120):
        if grid[y][x] in 'gf' and zone(x, y) in ('W2', 'W13', 'W6', 'W12', 'W5', 'W3', 'W10'):
            near = sum(get(x + dx, y + dy) == '~' for dx in (-1, 0, 1) for dy in (-1, 0, 1))
            sea = get(x - 3, y) == '~' and get(x + 3, y) == '~'
            if near >= 2 and not sea and fbm(x, y, 91, 6.0) > 0.55 and not (40 <= x <= 110 and 20 <= y <= 70):
                grid[y][x] = 's'

# ---- Places --------------------------------------------------------------------------

def clearing(cx, cy, r, c='g', keep=set('~')):
    for y in range(cy - r, cy + r + 1):
        for x in range(cx - r, cx + r + 1):
            if abs(x - cx) + abs(y - cy) <= r and get(x, y) not in keep:
                put(x, y, c)


# Quiet clearings round the village and the castle.
clearing(76, 37, 3)
clearing(50, 50, 3)
clearing(44, 93, 2, 's')

# The cape: a tapering ridge of high mountains reaching west into the sea, a
# narrow winding pass along its spine to the tip at (41,26).
for x in range(38, 62):
    for y in range(14, 38):
        if x < 41:
            put(x, y, '~')
            continue
        core = min(0.6 + 0.5 * (x - 41), 4.2 - 0.55 * (x - 49)) + 3.0 * (fbm(x, y, 101, 4.0) - 0.45)
        foot = core + 1.5 + 2.5 * fbm(x, y, 102, 3.0)
        dy = abs(y - 26 + 0.5) - 0.5
        if dy <= core:
            put(x, y, 'M')
        elif dy <= foot and (x < 47 or get(x, y) != '~'):
            put(x, y, 'm' if fbm(x, y, 103, 3.0) > 0.3 else 'f')
        elif x <= 44:
            put(x, y, '~')
CAPE_PASS = [(41, 26), (44, 26), (44, 25), (47, 25), (47, 26), (50, 26), (50, 27), (53, 27),
             (53, 26), (58, 26)]
water_line(CAPE_PASS, 'g')
put(41, 27, '~')
put(40, 27, '~')
put(42, 27, 'M')
put(41, 25, 'M')
put(41, 28, '~')
# The island's shore opposite the tip.
put(37, 26, 'g')
put(36, 26, 'g')
put(37, 25, 'g')

# River crossings on row 64.
for x in (52, 80):
    put(x, 63, 'g')
    put(x, 64, '=')
    put(x, 65, 'g')
for (x, y) in [(105, 63), (105, 64), (105, 65)]:
    pass

# Swamp cave: ringed by high mountains, swamps all round.
for (x, y) in [(88, 103), (89, 103), (90, 103), (90, 104), (88, 105), (89, 105), (90, 105), (89, 102), (91, 104)]:
    put(x, y, 'M')
put(89, 104, 'C')
put(88, 104, 'p')
put(87, 104, 'g')
# Its exit in the wasteland.
for (x, y) in [(108, 101), (110, 101), (108, 100), (109, 100), (110, 100)]:
    put(x, y, 'M')
put(109, 101, 'C')
put(109, 102, 's')
put(109, 103, 's')

def _read_entrances():
    """The world map's entrances, from the link table (world/map_links.cpp),
    each drawn with its place's tile: towns and the village 'T', castles 'K',
    caves 'C', and the two that look like neither; and the cells where the
    ways back out arrive."""
    links = open(os.path.join(ROOT, 'world', 'map_links.cpp'), encoding='utf-8').read()
    catalogue = open(os.path.join(ROOT, 'world', 'map_catalogue.h'), encoding='utf-8').read()
    kinds = {int(m): k for m, k in re.findall(r'\{&kMapText(\d+),\s*k(\w+),', catalogue)}
    tile = {'Village': 'T', 'Town': 'T', 'Castle': 'K', 'Dungeon': 'C'}
    own_tile = {3: 'R', 14: 'K'}  # the tower; the demon lord's castle
    found = {}
    for x, y, target in re.findall(r'Cell\(0, (\d+), (\d+), (\d+), \d+, \d+\)', links):
        found[(int(x), int(y))] = own_tile.get(int(target), tile[kinds[int(target)]])
    back = [(int(tx), int(ty)) for tx, ty in
            re.findall(r'(?:Cell|Edge)\((?:[1-9]|\d\d)(?:, -?\w+){2,4}, 0, (\d+), (\d+)\)', links)]
    assert found, 'no world map entrances in world/map_links.cpp'
    return found, back


entrances, arrivals = _read_entrances()
# Each entrance stands with its back to peaks and its door towards the arrival.
for (x, y) in [(104, 7), (106, 7), (105, 6), (104, 6), (106, 6)]:
    put(x, y, 'M')
put(105, 9, 'g'); put(105, 10, 'g')
for (x, y) in [(113, 79), (115, 79), (114, 80), (113, 80), (115, 80)]:
    put(x, y, 'M')
for (x, y) in [(10, 95), (12, 95), (11, 94), (10, 94), (12, 94)]:
    put(x, y, 'M')
for (x, y) in [(20, 11), (22, 11), (21, 10), (20, 10), (22, 10)]:
    put(x, y, 'M')
put(21, 13, 'g'); put(21, 14, 'g')
put(85, 119, 'g'); put(87, 119, 'g'); put(86, 120, '~'); put(85, 120, '~'); put(87, 120, '~')
for (x, y) in arrivals:
    if get(x, y) not in 'gfmsp':
        put(x, y, 'g')
for (x, y), c in entrances.items():
    put(x, y, c)

# The hidden spot: (84,16) on the pond, its only shore (84,17).
put(84, 16, '~'); put(83, 16, '~'); put(85, 16, '~'); put(84, 15, '~')
put(84, 17, 'g')


# ---- Roads: grass lanes through woods and over passes -----------------------------------

COST = {'g': 1, 's': 1.3, 'f': 2.5, 'm': 3, 'p': 4, 'M': 14, '=': 1}


def road(a, b, keep_sea=True):
    """Cheapest four-way way from a to b; forests on it become lanes and
    high peaks on it become passes."""
    dist = {a: 0}
    prev = {}
    q = [(0, a)]
    while q:
        d, (x, y) = heapq.heappop(q)
        if (x, y) == b:
            break
        if d > dist[(x, y)]:
            continue
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            nx, ny = x + dx, y + dy
            if not (9 <= nx <= 118 and 9 <= ny <= 119) and (nx, ny) != b:
                continue
            c = get(nx, ny)
            if (nx, ny) != b and c not in COST:
                continue
            if ny == 64 and 38 <= nx <= 89 and c != '=':
                continue
            nd = d + COST.get(c, 1)
            if nd < dist.get((nx, ny), 1e9):
                dist[(nx, ny)] = nd
                prev[(nx, ny)] = (x, y)
                heapq.heappush(q, (nd, (nx, ny)))
    assert b in dist, ('no road', a, b)
    p = b
    while p != a:
        c = get(*p)
        if c == 'f':
            put(*p, 'g')
        elif c == 'M':
            put(*p, 'm')
        p = prev[p]


road((76, 37), (50, 50))
road((76, 37), (58, 26))
road((76, 37), (84, 17))
road((76, 37), (105, 8))
road((50, 50), (52, 63))
road((52, 65), (44, 93))
road((76, 37), (80, 63))
road((80, 65), (114, 78))
road((44, 93), (11, 96))
road((44, 93), (88, 104))
road((88, 104), (86, 118))
road((109, 102), (86, 118))
road((21, 12), (37, 26))

# The border river: the eastern lands grow dangerous from column 90, and a
# river from the northern sea to the great river on row 64 says so. Drawn
# after the roads so that they meet it at its three bridges.
for y in range(10, 64):
    put(90, y, '~')
for y in (15, 37, 50):
    put(90, y, '=')


# ---- Write the source ----------------------------------------------------------------

rows = [''.join(r) for r in grid]
out = sys.argv[1] if len(sys.argv) > 1 else 'world/maps/map_00.cpp'
with open(out, 'w') as f:
    f.write('// The world map: the witch\'s island in the north-west, the village and the\n')
    f.write('// castle in the centre, the river, the desert, the western tower lands,\n')
    f.write('// the southern swamps with the lake town, the mountains of the east\n')
    f.write('// beyond the border river on column 90.\n')
    f.write('// Legend in world/map_data.h; generated by tools/world_map_gen.py.\n')
    f.write('#include "world/map_data.h"\n\n')
    f.write('extern const MapText kMapText00 = {\n    128, 128,\n    {\n')
    for r in rows:
        f.write('        "%s",\n' % r)
    f.write('    },\n};\n')


# ---- Checks ----------------------------------------------------------------------------

def reach(start, song):
    seen = {start}
    q = deque([start])
    while q:
        x, y = q.popleft()
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            p = (x + dx, y + dy)
            c = 's' if song and p[1] == 26 and 38 <= p[0] <= 40 else get(*p)
            if p in seen or c not in WALK or p in ((41, 27), (84, 16)):
                continue
            seen.add(p)
            if c not in 'TKCR':
                q.append(p)
    return seen


main = reach((76, 37), False)
for p in arrivals + list(entrances):
    if p not in ((21, 12), (21, 11)):
        assert p in main, ('unreachable', p)
assert (37, 26) not in main and (21, 11) not in main
assert (21, 11) in reach((76, 37), True)
for (x, y) in main:
    assert 8 <= x <= 119 and 8 <= y <= 120 or (x, y) in entrances, ('too near the edge', x, y)
for x in range(38, 90):
    assert get(x, 64) in '=~M', ('row 64', x)
for y in range(10, 64):
    assert get(90, y) in '=~', ('border river', y)
assert [get(*p) in WALK for p in [(40, 27), (42, 27), (41, 28)]] == [False] * 3
assert [get(*p) in WALK for p in [(83, 16), (85, 16), (84, 15)]] == [False] * 3

