#!/usr/bin/env python3
"""Generates world/maps/map_00.cpp, the 128 x 128 world map, as text art.

The regions follow the encounter zones: the witch's island in the north-west,
the gentle north-centre around the village, the castle lands, the river on
row 64, the desert and Garuz, the western tower lands, the southern swamps
with the lake town, the mountainous north-east and east, the wasteland of
the south-east. Run it and commit the .cpp it writes; the text art is the
source the game builds from.
"""
import math
import random
import sys

W = H = 128
rnd = random.Random(64)
grid = [['~'] * W for _ in range(H)]


def get(x, y):
    return grid[y][x]


def put(x, y, c):
    if 0 <= x < W and 0 <= y < H:
        grid[y][x] = c


def wave(v, seed, amp=2.5):
    """A smooth wobble for coasts and ranges."""
    r = random.Random(seed)
    p1, p2, p3 = r.random() * 6.3, r.random() * 6.3, r.random() * 6.3
    return amp * (0.6 * math.sin(v * 0.23 + p1) + 0.3 * math.sin(v * 0.57 + p2) + 0.2 * math.sin(v * 1.3 + p3))


def rect(x0, y0, x1, y1, c, only=None):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if 0 <= x < W and 0 <= y < H and (only is None or grid[y][x] in only):
                grid[y][x] = c


def blob(cx, cy, rx, ry, c, only=None, seed=0, rough=0.25):
    r = random.Random(seed * 7919 + cx * 31 + cy)
    ph = [r.random() * 6.3 for _ in range(3)]
    for y in range(int(cy - ry - 3), int(cy + ry + 4)):
        for x in range(int(cx - rx - 3), int(cx + rx + 4)):
            if not (0 <= x < W and 0 <= y < H):
                continue
            dx, dy = (x - cx) / rx, (y - cy) / ry
            a = math.atan2(dy, dx)
            k = 1 + rough * (0.6 * math.sin(3 * a + ph[0]) + 0.4 * math.sin(5 * a + ph[1]) + 0.3 * math.sin(7 * a + ph[2]))
            if dx * dx + dy * dy <= k * k and (only is None or grid[y][x] in only):
                grid[y][x] = c


def scatter(x0, y0, x1, y1, c, count, rmin, rmax, only, seed):
    r = random.Random(seed)
    for i in range(count):
        cx, cy = r.randint(x0, x1), r.randint(y0, y1)
        blob(cx, cy, r.uniform(rmin, rmax), r.uniform(rmin, rmax), c, only, seed * 100 + i)


def path(points, c='g', only=None, width=0):
    """A road: runs between the points that step along one axis at a time,
    so that the heroine (who walks in four directions) can follow it."""
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        n = max(abs(bx - ax), abs(by - ay))
        px, py = ax, ay
        for i in range(n + 1):
            x = round(ax + (bx - ax) * i / n) if n else ax
            y = round(ay + (by - ay) * i / n) if n else ay
            for (qx, qy) in ((x, py), (x, y)):
                for dx in range(-width, width + 1):
                    for dy in range(-width, width + 1):
                        if only is None or get(qx + dx, qy + dy) in only:
                            put(qx + dx, qy + dy, c)
            px, py = x, y


LAND = set('gfmsp')

# ---- Land masses -----------------------------------------------------------

# The main land: the centre and the east.
for y in range(8, 121):
    west = 46 + round(wave(y, 1)) if y < 46 else 41
    east = 117 + round(wave(y, 2, 3.5))
    north = 10 + round(wave(0, 3))
    for x in range(west, min(east, 120) + 1):
        if y >= 11 + round(wave(x, 4, 3.5)) and y <= 117 + round(wave(x, 5, 3.5)):
            grid[y][x] = 'g'
# The west: the tower lands, joined to the centre only through the desert.
for y in range(46, 121):
    west = 11 + round(wave(y, 6, 3.5))
    for x in range(west, 41):
        if y >= 49 + round(wave(x, 7, 3)) and y <= 117 + round(wave(x, 8, 3.5)):
            grid[y][x] = 'g'
# The witch's island.
blob(23, 21, 13, 12, 'g', seed=9, rough=0.18)
rect(33, 24, 37, 28, 'g')

# Land round the places that stand near the coast.
for (cx, cy, rx, ry) in [(105, 12, 8, 5), (14, 95, 6, 7), (87, 115, 6, 5), (109, 105, 7, 5), (21, 13, 6, 4)]:
    blob(cx, cy, rx, ry, 'g', seed=cx + cy, rough=0.15)

# Keep the world closed: 7 cells of sea all round (the corners too).
for y in range(H):
    for x in range(W):
        if x < 8 or y < 8 or x > 119 or y > 120:
            grid[y][x] = '~'

# The sea between the island and the main land.
rect(38, 0, 40, 45, '~')
rect(0, 35, 40, 45, '~')
rect(34, 29, 37, 34, '~')
rect(34, 18, 37, 23, '~')

# ---- Terrain by region ---------------------------------------------------------

# W1 the island: dark forests, mountains, poison swamps.
scatter(10, 9, 35, 33, 'f', 9, 2, 5, LAND, 11)
scatter(10, 9, 35, 33, 'm', 6, 1.5, 3.5, LAND, 12)
scatter(12, 16, 32, 32, 'p', 4, 1.5, 3, LAND, 13)
# W3 the north: hills and woods.
scatter(44, 9, 89, 20, 'f', 10, 2, 5, LAND, 21)
scatter(44, 9, 89, 19, 'm', 6, 1.5, 3, LAND, 22)
# W4 around the village: open grassland, a few woods.
scatter(48, 22, 89, 41, 'f', 6, 1.5, 3.5, LAND, 31)
# W5 the castle lands.
scatter(42, 43, 89, 62, 'f', 8, 2, 4.5, LAND, 41)
scatter(60, 44, 88, 62, 'm', 3, 1.5, 2.5, LAND, 42)
# W6 south of the river.
scatter(42, 66, 89, 84, 'f', 10, 2, 5, LAND, 51)
scatter(42, 66, 89, 84, 'm', 5, 1.5, 3, LAND, 52)
# W7 the desert, W8 the rough woods east of it.
rect(38, 86, 65, 103, 's', LAND)
blob(52, 94, 15, 9, 's', LAND, seed=61)
scatter(40, 87, 64, 102, 'm', 3, 1, 2, set('s'), 62)
scatter(66, 86, 89, 103, 'f', 10, 2, 4, LAND, 71)
scatter(66, 86, 89, 103, 'm', 6, 1.5, 3, LAND, 72)
# W2 the west: forests and mountains around the tower.
scatter(10, 48, 36, 118, 'f', 18, 2, 5, LAND, 81)
scatter(10, 48, 36, 118, 'm', 10, 1.5, 3.5, LAND, 82)
# W11 the southern swamps.
rect(42, 104, 89, 120, 'p', LAND)
scatter(44, 105, 80, 119, 'g', 9, 1.5, 3, set('p'), 91)
scatter(44, 105, 80, 119, 'f', 6, 1.5, 3, set('p'), 92)
# W12 the north-east: mountains.
scatter(90, 9, 119, 32, 'm', 12, 2, 4, LAND, 101)
scatter(90, 9, 119, 32, 'f', 6, 1.5, 3, LAND, 102)
# W13 the east.
scatter(90, 33, 119, 95, 'f', 14, 2, 5, LAND, 111)
scatter(90, 33, 119, 95, 'm', 8, 1.5, 3.5, LAND, 112)
# W14 the south-east wasteland.
scatter(90, 100, 119, 120, 's', 6, 2, 4, LAND, 121)
scatter(90, 100, 119, 120, 'm', 8, 1.5, 3, LAND, 122)

# ---- Ranges that part the regions --------------------------------------------

# Between the west and the centre, open only at the desert.
for y in range(46, 86):
    for x in range(37 + round(wave(y, 131, 1.2)), 42 + round(wave(y, 132, 1.2))):
        put(x, y, 'M')
# Between the east and the south-east wasteland.
for x in range(88, 120):
    for y in range(96 + round(wave(x, 141, 1)), 100 + round(wave(x, 142, 1))):
        put(x, y, 'M')
# Between the swamps and the wasteland.
for y in range(96, 121):
    for x in range(90 + round(wave(y, 151, 1)), 93 + round(wave(y, 152, 1))):
        put(x, y, 'M')
# Around the island's castle.
blob(21, 11, 5, 3, 'M', LAND, seed=161, rough=0.1)
# The north-east peaks round the dark cave.
blob(105, 9, 6, 3, 'M', LAND, seed=171, rough=0.1)

# ---- Water ---------------------------------------------------------------------

# The river on row 64, from the western range to the eastern hills.
rect(41, 64, 92, 64, '~')
rect(89, 63, 94, 65, '~')
blob(95, 64, 3, 3, '~', seed=181, rough=0.1)
# Lakes.
blob(66, 28, 4, 2.5, '~', LAND, seed=191)
blob(105, 55, 5, 3, '~', LAND, seed=192)
blob(22, 70, 5, 4, '~', LAND, seed=193)
blob(56, 76, 3, 2, '~', LAND, seed=194)
# The hidden spot's pond in the north.
rect(82, 14, 86, 16, '~')
put(81, 15, '~')
put(87, 15, '~')
# The great lake of the south, the lake town on its east shore.
blob(74, 114, 9, 5, '~', seed=201, rough=0.12)
rect(70, 113, 84, 117, '~')

# ---- Roads (grass through woods and hills) -------------------------------------

ROUGH = set('fmps')
path([(76, 37), (76, 42), (60, 42), (50, 50)], only=ROUGH)            # village to castle
path([(76, 37), (76, 30), (60, 26), (47, 26)], only=ROUGH)            # village to the cape
path([(76, 30), (84, 20), (84, 17)], only=ROUGH)                      # to the pond
path([(76, 37), (92, 30), (100, 18), (105, 8)], only=set('fmpM'))    # to the dark cave
path([(50, 50), (70, 52), (95, 52), (110, 66), (114, 78)], only=set('fmM'))  # to the east cave
path([(50, 50), (52, 63), (52, 65), (50, 80), (48, 86)], only=ROUGH)  # south to the desert
path([(76, 37), (80, 63), (80, 65), (76, 84)], only=ROUGH)
path([(48, 86), (44, 91)], only=set('fm'))
path([(44, 93), (37, 96), (20, 96), (11, 96)], only=set('fmM'))      # west to the tower
path([(44, 93), (60, 100), (75, 106), (86, 104), (88, 104)], only=set('fm'))  # to the swamp cave
path([(109, 102), (100, 110), (88, 118), (86, 118)], only=set('fmsM'))  # wasteland to the lake town

# ---- Places ----------------------------------------------------------------------

# The cape: a spit between high mountains, its tip at (41,26).
rect(41, 22, 49, 30, 'M')
rect(38, 22, 40, 30, '~')
rect(41, 27, 41, 30, '~')
rect(41, 22, 41, 25, '~')
rect(41, 26, 49, 26, 'g')
put(50, 26, 'g')
put(51, 26, 'g')
put(41, 27, '~')
put(37, 26, 'g')
put(36, 26, 'g')

# River crossings on row 64.
for x in (52, 80):
    put(x, 63, 'g')
    put(x, 64, '=')
    put(x, 65, 'g')

# Swamp cave: ringed by high mountains, swamps all round.
rect(87, 101, 92, 107, 'M')
put(89, 104, 'C')
put(88, 104, 'p')
rect(82, 100, 87, 108, 'p', set('gfmsM'))
put(87, 104, 'p')
# Its exit in the wasteland.
rect(107, 99, 111, 101, 'M')
put(109, 101, 'C')
put(109, 102, 's')

entrances = {
    (76, 36): 'T', (50, 49): 'K', (114, 79): 'C', (105, 7): 'C', (44, 92): 'T',
    (11, 95): 'R', (89, 104): 'C', (109, 101): 'C', (86, 119): 'T', (21, 11): 'K',
}
arrivals = [(76, 37), (50, 50), (114, 78), (105, 8), (44, 93), (11, 96), (88, 104), (109, 102), (86, 118), (21, 12)]
for (x, y) in arrivals:
    if get(x, y) not in 'gfmsp':
        put(x, y, 'g')
# Each entrance stands in a small clearing with a way in from its arrival side.
put(104, 7, 'M'); put(106, 7, 'M'); rect(100, 0, 110, 6, '~')
put(104, 8, 'M'); put(106, 8, 'M'); put(105, 9, 'g'); put(105, 10, 'g')
put(113, 79, 'M'); put(115, 79, 'M'); put(114, 80, 'M')
put(10, 95, 'M'); put(12, 95, 'M'); put(11, 94, 'M')
put(20, 11, 'M'); put(22, 11, 'M'); put(21, 10, 'M'); put(21, 13, 'g'); put(21, 14, 'g')
path([(21, 14), (28, 20), (37, 26)], only=set('fmpM'))
put(85, 119, 'g'); put(87, 119, 'g'); put(86, 120, '~')
rect(84, 111, 89, 117, 'g', set('pfmsM'))
for (x, y), c in entrances.items():
    put(x, y, c)

# The hidden spot: (84,16) on the pond, its shore (84,17).
put(84, 16, '~')
put(84, 17, 'g')

# ---- Write the source ------------------------------------------------------------

rows = [''.join(r) for r in grid]
for r in rows:
    assert len(r) == W
out = sys.argv[1] if len(sys.argv) > 1 else 'world/maps/map_00.cpp'
with open(out, 'w') as f:
    f.write('// The world map: the witch\'s island in the north-west, the village and the\n')
    f.write('// castle in the centre, the river, the desert, the western tower lands,\n')
    f.write('// the southern swamps with the lake town, the mountains of the east.\n')
    f.write('// Legend in world/map_data.h; generated by tools/world_map_gen.py.\n')
    f.write('#include "world/map_data.h"\n\n')
    f.write('extern const MapText kMapText00 = {\n    128, 128,\n    {\n')
    for r in rows:
        f.write('        "%s",\n' % r)
    f.write('    },\n};\n')
