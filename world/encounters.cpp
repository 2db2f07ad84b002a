// The encounter zones: which ten monsters live where. The world map's zones
// go by cell; a dungeon's one zone is a column of its catalogue row. The
// roll itself is the field's.
#include "world/map_catalogue.h"
#include "world/world.h"

namespace {

// A world-map zone: a rectangle of cells and its ten monsters. The rows are
// tested top to bottom; the first that holds the cell wins.
struct WorldZone {
    int x1, x2;  // columns, inclusive
    int y1, y2;  // rows, inclusive
    int monsters[10];
};

// Marks a rectangle where no battle happens (it still stops the search).
constexpr int kNoBattle = -1;

// clang-format off
constexpr WorldZone kWorldZones[] = {
    // x1  x2   y1   y2   ten monster ids
    {  0,  37,   0,  39, {41, 41, 42, 42, 42, 43, 43, 43, 44, 45}},  // W1
    {  0,  37,  40, 127, {20, 22, 22, 23, 23, 23, 24, 25, 25, 25}},  // W2
    { 38,  89,   0,  20, { 2,  3,  4,  4,  5,  5,  6,  6,  7,  7}},  // W3
    { 38,  89,  21,  41, { 1,  1,  1,  1,  1,  1,  2,  2,  2,  2}},  // W4
    { 38,  89,  42,  63, { 1,  2,  3,  3,  3,  4,  4,  4,  5,  5}},  // W5
    { 38,  89,  64,  64, {kNoBattle}},                                // the quiet row
    { 38,  89,  65,  85, { 3,  4,  4,  5,  5,  6,  6,  6,  7,  8}},  // W6
    { 38,  65,  86, 103, {19, 19, 19, 19, 20, 20, 20, 21, 21, 21}},  // W7
    { 66,  89,  86, 103, { 6,  6,  6,  8,  8,  8,  9,  9, 10, 10}},  // W8
    { 83,  89, 112, 127, {38, 38, 38, 38, 39, 39, 39, 39, 40, 40}},  // W9
    { 38,  41, 104, 127, {20, 20, 20, 21, 21, 22, 22, 22, 23, 24}},  // W10
    { 42,  89, 104, 127, {30, 30, 30, 31, 31, 31, 32, 32, 32, 32}},  // W11
    { 90, 127,   0,  32, { 6,  8,  8, 13, 13, 13, 13, 13, 14, 14}},  // W12
    { 90, 127,  33,  99, { 6,  6,  6,  7,  7,  7,  7,  8,  9, 10}},  // W13
    { 90, 127, 100, 127, {36, 37, 37, 38, 38, 39, 39, 40, 40, 40}},  // W14
};

// clang-format on

}  // namespace

const int* EncounterZone(int mapId, int x, int y) {
    if (mapId < 0 || mapId >= kMapCount) return nullptr;
    const MapInfo& map = kMapCatalogue[mapId];
    if (map.kind == MapKind::kWorld) {
        for (const WorldZone& zone : kWorldZones) {
            if (x >= zone.x1 && x <= zone.x2 && y >= zone.y1 && y <= zone.y2) {
                return zone.monsters[0] == kNoBattle ? nullptr : zone.monsters;
            }
        }
        return nullptr;
    }
    return map.zone ? map.zone->monsters : nullptr;
}
