// The map catalogue: size, view radius and music rule of every map, and the
// link and object tables as data, shared by the game, the tools and tests.
#pragma once

#include "core/state.h"
#include "world/map_data.h"

// What loading a map does to the music.
enum class MapMusic : i8 {
    kUnchanged,         // keeps whatever plays
    kFieldFromStart,    // stops town and dungeon music; field music from its start
    kDungeonFromStart,  // stops field music; dungeon music from its start
    kDungeonKeep,       // stops field music; dungeon music if not playing
    kTownKeep,          // stops field music; town music if not playing
    kHomeTownKeep,      // stops dungeon and field music; town music if not playing
};

struct MapInfo {
    const MapText* text;
    i8 viewRadius;  // 0 = unchanged
    MapMusic music;
};

extern const MapInfo kMapCatalogue[26];

// Tile code of cell (x, y) of built-in map id (the text, not the buffer);
// 18 (wall) for a cell outside the map or a character outside the legend.
TileCode BuiltInTile(int mapId, int x, int y);

// ---- Links --------------------------------------------------------------------

enum class LinkKind : i8 {
    kCell,    // the heroine's cell is (x, y)
    kEdge,    // x <= west or x >= east or y <= north or y >= south
    kEnding,  // cell (x, y) once the final monster is beaten: the ending
};

struct LinkRule {
    i8 map;
    LinkKind kind;
    i8 x, y;                        // kCell, kEnding
    int west, east, north, south;   // kEdge; -1 / 999 = no bound on that side
    i8 target, targetX, targetY;    // map to load and its arrival cell
    i8 warpBit;                     // warpTowns bit set on the way in; -1 none
};

extern const LinkRule kLinkRules[];
extern const int kLinkRuleCount;

// Index of the first rule of map whose condition holds at (x, y) in the
// current game state (the ending rule reads the witch), or -1.
int FindLinkRule(int map, int x, int y);

// ---- Objects -------------------------------------------------------------------

enum class ObjectPicture : i8 {
    kKing, kMerchant, kMan, kWoman, kOldMan, kGirl, kSoldier, kWitch,
    kWater, kClosedChest, kDoor1, kDoor2, kSpecialDoor,
};

struct ObjectPlace {
    i8 map;
    i8 x, y;
    ObjectPicture picture;
};

extern const ObjectPlace kObjectPlaces[kObjectCount];

// Picture handle of an object picture from the loaded media.
int ObjectPictureHandle(ObjectPicture picture);
