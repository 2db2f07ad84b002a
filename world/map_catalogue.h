// The map catalogue: size, view radius and music rule of every map, and the
// link and object tables as data, shared by the game, the tools and tests.
#pragma once

#include "core/state.h"
#include "world/map_data.h"
#include "world/world.h"

// What loading a map does to the music.
enum class MapMusic : i8 {
    kUnchanged,         // keeps whatever plays
    kFieldFromStart,    // stops town and dungeon music; field music from its start
    kDungeonFromStart,  // stops field music; dungeon music from its start
    kDungeonKeep,       // stops field music; dungeon music if not playing
    kTownKeep,          // stops field music; town music if not playing
    kHomeTownKeep,      // stops dungeon and field music; town music if not playing
};

// What sort of place a map is. Rules ask the kind, never the map's id.
enum class MapKind : i8 {
    kWorld,    // the world map: encounter zones by cell
    kVillage,  // the home village
    kTown,     // a town
    kCastle,   // the king's castle and its prison
    kDungeon,  // caves, the tower and the demon lord's castle: one encounter zone per map
};

// What the escape spell does on a map.
enum class EscapeRule : i8 {
    kForbidden,   // "this spell cannot be used here"
    kSuppressed,  // cast, but a power smothers it (the witch's hall)
    kToWorld,     // asks, then leaves for the world map by escapeVia's way out
};

// Ten monster ids: one draw of a battle picks one of them.
struct EncounterTable {
    int monsters[10];
};

struct MapInfo {
    const MapText* text;
    MapKind kind;
    i8 viewRadius;  // 0 = unchanged
    MapMusic music;
    // A dungeon's monsters, the same on every cell (nullptr elsewhere; the
    // world map's zones go by cell). A dungeon without one fails the build.
    const EncounterTable* zone;
    bool warp;          // the warp spell works here
    EscapeRule escape;  // what the escape spell does here
    i8 escapeVia;       // kToWorld: the map whose link to the world map the spell follows
};

// One row per map, indexed by MapId.
extern const MapInfo kMapCatalogue[kMapCount];

// The world map cell where the escape spell leaves a map: the arrival of
// the first link of its escapeVia map that leads to the world map. False
// where the spell does not lead out.
bool EscapeExit(int mapId, i8* x, i8* y);

// Tile code of cell (x, y) of built-in map id (the text, not the buffer);
// 18 (wall) for a cell outside the map or a character outside the legend.
TileCode BuiltInTile(int mapId, int x, int y);

// ---- Warp towns ---------------------------------------------------------------

// The towns the warp spell reaches, in the order of its question (list
// positions 0, 1, 2 ...). A town with a bit is offered once that bit of the
// heroine's warpTowns is set, which entering it from the world map does.
// The warp arrives where the world map's entrance to the town does.
struct WarpTown {
    i8 map;
    i8 bit;            // warpTowns bit; -1 = always offered
    const char* line;  // its row in the question
};

constexpr int kWarpTownCount = 4;
extern const WarpTown kWarpTowns[kWarpTownCount];

// Whether the heroine may warp to the town.
bool WarpTownReached(const WarpTown& town);
// The warp town of a map, or nullptr.
const WarpTown* WarpTownOf(int mapId);
// The cell the warp to the town arrives at: the arrival of the world map's
// link into it. False for a town the world map does not lead into.
bool WarpArrival(const WarpTown& town, i8* x, i8* y);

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
