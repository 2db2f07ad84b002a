// The encounter zones: which ten monsters live where. The world map's zones
// go by cell, every dungeon map is one zone. The roll itself is the field's.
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

// Dungeon maps 1..20: one zone each, whatever the cell (index = MapId).
constexpr int kMapZones[21][10] = {
    /*  0 */ {},  // the world map uses kWorldZones
    /*  1 */ { 6,  8,  8,  9,  9, 10, 10, 11, 11, 11},
    /*  2 */ {14, 14, 14, 15, 15, 16, 16, 17, 17, 18},
    /*  3 */ {18, 22, 22, 22, 24, 24, 24, 26, 27, 28},
    /*  4 */ {18, 22, 22, 22, 24, 24, 24, 26, 27, 28},
    /*  5 */ {18, 22, 22, 22, 24, 24, 24, 26, 27, 28},
    /*  6 */ {26, 26, 26, 27, 27, 27, 28, 28, 28, 29},
    /*  7 */ {26, 26, 26, 27, 27, 27, 28, 28, 28, 29},
    /*  8 */ {26, 26, 26, 27, 27, 27, 28, 28, 28, 29},
    /*  9 */ {26, 27, 28, 29, 29, 29, 29, 29, 29, 29},
    /* 10 */ {26, 27, 28, 29, 29, 29, 29, 29, 29, 29},
    /* 11 */ {31, 32, 32, 33, 33, 33, 34, 34, 35, 36},
    /* 12 */ {33, 34, 34, 34, 35, 35, 36, 36, 36, 37},
    /* 13 */ {34, 35, 35, 35, 36, 36, 36, 37, 37, 37},
    /* 14 */ {41, 41, 42, 43, 44, 45, 46, 46, 47, 47},
    /* 15 */ {41, 44, 44, 45, 46, 46, 46, 47, 47, 47},
    /* 16 */ {46, 46, 46, 46, 46, 47, 47, 47, 47, 47},
    /* 17 */ {42, 43, 44, 44, 45, 45, 48, 48, 49, 49},
    /* 18 */ {42, 43, 44, 44, 45, 45, 48, 48, 49, 49},
    /* 19 */ {48, 48, 48, 48, 48, 49, 49, 49, 49, 50},
    /* 20 */ {48, 48, 48, 48, 48, 49, 49, 49, 49, 50},
};
// clang-format on

}  // namespace

const int* EncounterZone(int mapId, int x, int y) {
    if (mapId == 0) {
        for (const WorldZone& zone : kWorldZones) {
            if (x >= zone.x1 && x <= zone.x2 && y >= zone.y1 && y <= zone.y2) {
                return zone.monsters[0] == kNoBattle ? nullptr : zone.monsters;
            }
        }
        return nullptr;
    }
    if (mapId < 1 || mapId > kLastDungeonMap) return nullptr;
    return kMapZones[mapId];
}
