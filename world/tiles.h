// The tile table: one row per tile code with its map-text character, its
// picture and what a step does there. The map text, the loaded pictures,
// walking, the step effects and the tools all read these rows.
#pragma once

#include "core/state.h"

struct Tile {
    char legend;          // the character in the maps' text art
    const char* picture;  // loaded into TileImages[code]
    bool walkable;        // the heroine may step onto it
    bool link;            // a step follows the map's link rules
    bool countsRepel;     // a step counts the repel effect down
    int encounterRate;    // chance in 100 that a step rolls for a battle; 0 none
};

constexpr int kTileCount = 20;

// Tile codes with rules of their own.
constexpr TileCode kTileSand = 10;      // the sea parted by the song
constexpr TileCode kTileBridge = 14;   // may bring the witch's final monster
constexpr TileCode kTileSwamp = 15;    // hurts; the repel count does not spare it
constexpr TileCode kTileWater = 17;
constexpr TileCode kTileWall = 18;     // also what an unknown map character becomes

// Note the floor pictures: 7 yuka1, 8 yuka3, 9 yuka2.
inline constexpr Tile kTiles[kTileCount] = {
    // legend  picture                    walk   link   repel  rate
    {'.', "gazou/kuro.bmp",               true,  true,  false, 0},   //  0 black filler (links out in some maps)
    {'T', "gazou/mati.bmp",               true,  true,  false, 0},   //  1 town entrance
    {'K', "gazou/siro.bmp",               true,  true,  false, 0},   //  2 castle entrance
    {'C', "gazou/doukutu.bmp",            true,  true,  false, 0},   //  3 cave entrance
    {'R', "gazou/tou.bmp",                true,  true,  false, 0},   //  4 tower entrance
    {'<', "gazou/kaidan_ue.bmp",          true,  true,  false, 0},   //  5 stairs up
    {'>', "gazou/kaidan_sita.bmp",        true,  true,  false, 0},   //  6 stairs down
    {',', "gazou/yuka1.bmp",              true,  false, true,  0},   //  7 town floor
    {';', "gazou/yuka3.bmp",              true,  false, true,  4},   //  8 dungeon floor
    {':', "gazou/yuka2.bmp",              true,  false, true,  4},   //  9 dungeon floor
    {'s', "gazou/suna.bmp",               true,  false, true,  4},   // 10 sand
    {'g', "gazou/sougen.bmp",             true,  false, true,  3},   // 11 grassland
    {'f', "gazou/hayasi.bmp",             true,  false, true,  6},   // 12 forest
    {'m', "gazou/yama.bmp",               true,  false, true,  10},  // 13 mountain
    {'=', "gazou/hasi.bmp",               true,  false, false, 5},   // 14 bridge
    {'p', "gazou/numa.bmp",               true,  false, true,  5},   // 15 poison swamp
    {'M', "gazou/takaiyama.bmp",          false, false, false, 0},   // 16 high mountain
    {'~', "gazou/mizu.bmp",               false, false, false, 0},   // 17 water
    {'#', "gazou/kabe2.bmp",              false, false, false, 0},   // 18 wall
    {'H', "gazou/kabe1.bmp",              false, false, false, 0},   // 19 wall
};

// The row of a tile code; codes outside the table get a blocked, inert row.
inline const Tile& TileOf(int code) {
    static constexpr Tile kOutside = {'\0', nullptr, false, false, false, 0};
    return code >= 0 && code < kTileCount ? kTiles[code] : kOutside;
}

// Tile code of a legend character, or -1 for a character outside the legend.
constexpr int TileFromChar(char c) {
    for (int i = 0; i < kTileCount; ++i)
        if (kTiles[i].legend == c) return i;
    return -1;
}
