// The links between maps: one rule per line, grouped by map and tested in
// order, and FollowMapLink, which applies the first rule that matches.
#include "core/scene.h"
#include "world/map_catalogue.h"
#include "world/world.h"

namespace {

constexpr int kNone = -1;
constexpr int kFar = 999;

// A single cell leading to (tx, ty) of the target map.
constexpr LinkRule Cell(i8 map, i8 x, i8 y, i8 target, i8 tx, i8 ty) {
    return {map, LinkKind::kCell, x, y, kNone, kFar, kNone, kFar, target, tx, ty};
}
// A cell leading to the same cell of the target map (stairs).
constexpr LinkRule Same(i8 map, i8 x, i8 y, i8 target) { return Cell(map, x, y, target, x, y); }
// Every cell with x <= west, x >= east, y <= north or y >= south.
constexpr LinkRule Edge(i8 map, int west, int east, int north, int south, i8 target, i8 tx, i8 ty) {
    return {map, LinkKind::kEdge, 0, 0, west, east, north, south, target, tx, ty};
}

}  // namespace

const LinkRule kLinkRules[] = {
    // World map entrances           map  cell       target arrival
    Cell(0, 76, 36, 21, 8, 17),
    Cell(0, 50, 49, 22, 15, 39),
    Cell(0, 114, 79, 1, 51, 8),
    Cell(0, 105, 7, 2, 20, 20),
    Cell(0, 44, 92, 24, 26, 27),
    Cell(0, 11, 95, 3, 27, 17),
    Cell(0, 89, 104, 11, 8, 15),
    Cell(0, 109, 101, 13, 39, 33),
    Cell(0, 86, 119, 25, 22, 8),
    Cell(0, 21, 11, 14, 19, 31),
    // Caves                         map  west east north south  target arrival
    Edge(1, kNone, kFar, 7, kFar, 0, 114, 78),
    Cell(2, 20, 20, 0, 105, 8),
    // The tower, floor by floor
    Edge(3, kNone, 28, kNone, kFar, 0, 11, 96),
    Same(3, 9, 9, 4), Same(3, 9, 26, 4),
    Same(4, 9, 9, 3), Same(4, 9, 26, 3),
    Same(4, 10, 18, 5), Same(4, 16, 19, 5),
    Same(5, 10, 18, 4), Same(5, 16, 19, 4),
    Same(5, 9, 9, 6), Same(5, 19, 26, 6), Same(5, 26, 9, 6),
    Same(6, 9, 9, 5), Same(6, 19, 26, 5), Same(6, 26, 9, 5),
    Same(6, 19, 12, 7), Same(6, 16, 16, 7), Same(6, 23, 19, 7), Same(6, 26, 26, 7),
    Same(7, 19, 12, 6), Same(7, 16, 16, 6), Same(7, 23, 19, 6), Same(7, 26, 26, 6),
    Same(7, 10, 10, 8), Same(7, 19, 19, 8), Same(7, 18, 26, 8), Same(7, 23, 23, 8),
    Same(8, 10, 10, 7), Same(8, 19, 19, 7), Same(8, 18, 26, 7), Same(8, 23, 23, 7),
    Same(8, 9, 26, 9),
    Same(9, 9, 26, 8),
    Same(9, 18, 18, 10),
    Same(10, 18, 18, 9),
    // The cave in the southern swamps
    Edge(11, 7, kFar, kNone, kFar, 0, 88, 104),
    Cell(11, 37, 11, 12, 19, 10), Cell(11, 26, 21, 12, 9, 21), Cell(11, 32, 35, 12, 10, 32),
    Cell(12, 19, 10, 11, 37, 11), Cell(12, 9, 21, 11, 26, 21), Cell(12, 10, 32, 11, 32, 35),
    Cell(12, 38, 12, 13, 8, 11), Cell(12, 37, 20, 13, 7, 22),
    Cell(13, 8, 11, 12, 38, 12), Cell(13, 7, 22, 12, 37, 20),
    Cell(13, 39, 33, 0, 109, 102),
    // The demon lord's castle
    Edge(14, 7, 32, 7, 32, 0, 21, 12),
    Cell(14, 30, 25, 15, 25, 20), Cell(14, 11, 14, 15, 11, 9), Cell(14, 21, 15, 15, 18, 11),
    Cell(14, 28, 18, 15, 24, 15), Cell(14, 29, 14, 15, 24, 10),
    Cell(14, 30, 21, 17, 28, 15), Cell(14, 27, 11, 17, 25, 8),
    Cell(15, 25, 20, 14, 30, 25), Cell(15, 11, 9, 14, 11, 14), Cell(15, 18, 11, 14, 21, 15),
    Cell(15, 24, 15, 14, 28, 18), Cell(15, 24, 10, 14, 29, 14),
    Same(15, 14, 21, 16), Same(15, 20, 18, 16), Same(15, 21, 10, 16),
    Same(16, 14, 21, 15), Same(16, 20, 18, 15), Same(16, 21, 10, 15),
    Cell(17, 28, 15, 14, 30, 21), Cell(17, 25, 8, 14, 27, 11),
    Cell(17, 10, 9, 18, 10, 8), Cell(17, 11, 20, 18, 11, 19), Cell(17, 13, 13, 18, 13, 12),
    Cell(18, 10, 8, 17, 10, 9), Cell(18, 11, 19, 17, 11, 20), Cell(18, 13, 12, 17, 13, 13),
    Cell(18, 15, 10, 19, 15, 7), Cell(18, 13, 15, 19, 13, 12), Cell(18, 30, 13, 19, 31, 9),
    Cell(19, 15, 7, 18, 15, 10), Cell(19, 13, 12, 18, 13, 15), Cell(19, 31, 9, 18, 30, 13),
    Cell(19, 21, 18, 20, 11, 26),
    {20, LinkKind::kEnding, 11, 26, kNone, kFar, kNone, kFar, 0, 0, 0},
    Cell(20, 11, 26, 19, 21, 18),
    // Towns: their black filler leads back out
    Edge(21, 7, 32, 7, 32, 0, 76, 37),
    Edge(22, 7, 24, kNone, 40, 0, 50, 50),
    Cell(22, 21, 11, 23, 22, 9),
    Cell(23, 22, 9, 22, 21, 11),
    Edge(24, 7, 40, 7, 28, 0, 44, 93),
    Edge(25, 7, 40, 7, kFar, 0, 86, 118),
};
const int kLinkRuleCount = sizeof kLinkRules / sizeof kLinkRules[0];

int FindLinkRule(int map, int x, int y) {
    for (int i = 0; i < kLinkRuleCount; ++i) {
        const LinkRule& r = kLinkRules[i];
        if (r.map != map) continue;
        bool match = false;
        switch (r.kind) {
            case LinkKind::kCell: match = x == r.x && y == r.y; break;
            case LinkKind::kEdge: match = x <= r.west || x >= r.east || y <= r.north || y >= r.south; break;
            case LinkKind::kEnding:
                match = x == r.x && y == r.y && g.objects[kWitch].eventState == kWitchFinalBeaten;
                break;
        }
        if (match) return i;
    }
    return -1;
}

void FollowMapLink() {
    int i = FindLinkRule(g.currentMap, g.heroineX, g.heroineY);
    if (i < 0) return;
    const LinkRule& r = kLinkRules[i];
    if (r.kind == LinkKind::kEnding) {
        // The witch goes back to her hall so a new round can find her there.
        g.objects[kWitch].eventState = kWitchWaiting;
        g.objects[kWitch].map = kMapWitchHall;
        SetScene(kSceneEnding);
        return;
    }
    // A town entered from the world map can be warped to from then on.
    const WarpTown* town = WarpTownOf(r.target);
    if (r.map == kMapWorld && town && town->bit >= 0) HeroineTailByte(kTailWarpTowns) |= static_cast<u8>(1 << town->bit);
    LoadMap(r.target, r.targetX, r.targetY);
}
