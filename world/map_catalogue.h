// The map catalogue: size, view radius and music rule of every map, and the
// link and object tables as data, shared by the game, the tools and tests.
#pragma once

#include "core/state.h"
#include "lang/lang.h"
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
    // world map's zones go by cell). A dungeon without one fails the world tests.
    const EncounterTable* zone;
    bool warp;          // the warp spell works here
    EscapeRule escape;  // what the escape spell does here
    i8 escapeVia;       // kToWorld: the map whose link to the world map the spell follows
    const char* name;   // the place's name, as speech tells where she is
};

// ---- The catalogue: one row per map, indexed by MapId ----------------------

// A new map is its text (world/maps/map_NN.cpp, declared here), its row,
// and its links; the map count follows the rows.
extern const MapText kMapText00, kMapText01, kMapText02, kMapText03, kMapText04, kMapText05, kMapText06,
    kMapText07, kMapText08, kMapText09, kMapText10, kMapText11, kMapText12, kMapText13, kMapText14, kMapText15,
    kMapText16, kMapText17, kMapText18, kMapText19, kMapText20, kMapText21, kMapText22, kMapText23, kMapText24,
    kMapText25;

namespace map_rows {

using enum MapMusic;
using enum MapKind;
using enum EscapeRule;

// The dungeons' monsters, one table per zone; neighbouring floors share one.
// clang-format off
inline constexpr EncounterTable kEastCaveZone      = {{ 6,  8,  8,  9,  9, 10, 10, 11, 11, 11}};
inline constexpr EncounterTable kDarkCaveZone      = {{14, 14, 14, 15, 15, 16, 16, 17, 17, 18}};
inline constexpr EncounterTable kTowerLowZone      = {{18, 22, 22, 22, 24, 24, 24, 26, 27, 28}};
inline constexpr EncounterTable kTowerMiddleZone   = {{26, 26, 26, 27, 27, 27, 28, 28, 28, 29}};
inline constexpr EncounterTable kTowerTopZone      = {{26, 27, 28, 29, 29, 29, 29, 29, 29, 29}};
inline constexpr EncounterTable kSwampCaveZone1    = {{31, 32, 32, 33, 33, 33, 34, 34, 35, 36}};
inline constexpr EncounterTable kSwampCaveZone2    = {{33, 34, 34, 34, 35, 35, 36, 36, 36, 37}};
inline constexpr EncounterTable kSwampCaveZone3    = {{34, 35, 35, 35, 36, 36, 36, 37, 37, 37}};
inline constexpr EncounterTable kCastleGateZone    = {{41, 41, 42, 43, 44, 45, 46, 46, 47, 47}};
inline constexpr EncounterTable kCastleHallZone    = {{41, 44, 44, 45, 46, 46, 46, 47, 47, 47}};
inline constexpr EncounterTable kCastleUpperZone   = {{46, 46, 46, 46, 46, 47, 47, 47, 47, 47}};
inline constexpr EncounterTable kCastleWingZone    = {{42, 43, 44, 44, 45, 45, 48, 48, 49, 49}};
inline constexpr EncounterTable kCastleInnerZone   = {{48, 48, 48, 48, 48, 49, 49, 49, 49, 50}};
// clang-format on

// clang-format off
inline constexpr MapInfo kRows[] = {
    // text         kind      radius  music              zone                warp   escape       escape via    name
    {&kMapText00, kWorld,   7, kFieldFromStart,   nullptr,            true,  kForbidden,  -1, N_("世界地図")},                   //  0 world map
    {&kMapText01, kDungeon, 5, kDungeonFromStart, &kEastCaveZone,     false, kToWorld,    kMapEastCave, N_("東の洞窟")},         //  1 cave east of the castle
    {&kMapText02, kDungeon, 1, kDungeonFromStart, &kDarkCaveZone,     false, kToWorld,    kMapDarkCave, N_("暗闇の洞窟")},         //  2 dark cave
    {&kMapText03, kDungeon, 0, kDungeonKeep,      &kTowerLowZone,     false, kToWorld,    kMapTowerGround, N_("西の塔　１階")},      //  3 tower, ground floor
    {&kMapText04, kDungeon, 0, kUnchanged,        &kTowerLowZone,     false, kToWorld,    kMapTowerGround, N_("西の塔　２階")},      //  4 tower
    {&kMapText05, kDungeon, 0, kUnchanged,        &kTowerLowZone,     false, kToWorld,    kMapTowerGround, N_("西の塔　３階")},      //  5 tower
    {&kMapText06, kDungeon, 0, kUnchanged,        &kTowerMiddleZone,  false, kToWorld,    kMapTowerGround, N_("西の塔　４階")},      //  6 tower
    {&kMapText07, kDungeon, 0, kUnchanged,        &kTowerMiddleZone,  false, kToWorld,    kMapTowerGround, N_("西の塔　５階")},      //  7 tower
    {&kMapText08, kDungeon, 0, kUnchanged,        &kTowerMiddleZone,  false, kToWorld,    kMapTowerGround, N_("西の塔　６階")},      //  8 tower
    {&kMapText09, kDungeon, 0, kUnchanged,        &kTowerTopZone,     false, kToWorld,    kMapTowerGround, N_("西の塔　７階")},      //  9 tower
    {&kMapText10, kDungeon, 0, kUnchanged,        &kTowerTopZone,     false, kToWorld,    kMapTowerGround, N_("西の塔　神の間")},      // 10 tower, the god's floor
    {&kMapText11, kDungeon, 5, kDungeonKeep,      &kSwampCaveZone1,   false, kToWorld,    kMapSwampCaveFirst, N_("沼地の洞窟　その１")},   // 11 swamp cave, first part
    {&kMapText12, kDungeon, 5, kUnchanged,        &kSwampCaveZone2,   false, kToWorld,    kMapSwampCaveFirst, N_("沼地の洞窟　その２")},   // 12 swamp cave, second part
    {&kMapText13, kDungeon, 5, kDungeonKeep,      &kSwampCaveZone3,   false, kToWorld,    kMapSwampCaveFirst, N_("沼地の洞窟　その３")},   // 13 swamp cave, third part
    {&kMapText14, kDungeon, 7, kDungeonKeep,      &kCastleGateZone,   false, kToWorld,    kMapDemonCastle, N_("魔王の城　入口")},      // 14 demon lord's castle, entrance
    {&kMapText15, kDungeon, 0, kUnchanged,        &kCastleHallZone,   false, kToWorld,    kMapDemonCastle, N_("魔王の城")},      // 15 demon lord's castle
    {&kMapText16, kDungeon, 0, kUnchanged,        &kCastleUpperZone,  false, kToWorld,    kMapDemonCastle, N_("魔王の城")},      // 16
    {&kMapText17, kDungeon, 5, kUnchanged,        &kCastleWingZone,   false, kToWorld,    kMapDemonCastle, N_("魔王の城")},      // 17
    {&kMapText18, kDungeon, 5, kUnchanged,        &kCastleWingZone,   false, kToWorld,    kMapDemonCastle, N_("魔王の城")},      // 18
    {&kMapText19, kDungeon, 5, kUnchanged,        &kCastleInnerZone,  false, kToWorld,    kMapDemonCastle, N_("魔王の城")},      // 19
    {&kMapText20, kDungeon, 7, kUnchanged,        &kCastleInnerZone,  false, kSuppressed, -1, N_("魔女の間")},                   // 20 the witch's hall
    {&kMapText21, kVillage, 7, kHomeTownKeep,     nullptr,            true,  kForbidden,  -1, N_("エルハの村")},                   // 21 home village
    {&kMapText22, kCastle,  0, kTownKeep,         nullptr,            true,  kForbidden,  -1, N_("クイーフ城")},                   // 22 castle
    {&kMapText23, kCastle,  0, kUnchanged,        nullptr,            true,  kForbidden,  -1, N_("クイーフ城の牢屋")},                   // 23 castle prison
    {&kMapText24, kTown,    0, kTownKeep,         nullptr,            true,  kForbidden,  -1, N_("ガルツの町")},                   // 24 town
    {&kMapText25, kTown,    0, kTownKeep,         nullptr,            true,  kForbidden,  -1, N_("シーガータウン")},                   // 25 lake town
};
// clang-format on

}  // namespace map_rows

inline constexpr const auto& kMapCatalogue = map_rows::kRows;
constexpr int kMapCount = static_cast<int>(sizeof kMapCatalogue / sizeof kMapCatalogue[0]);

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

// What an object is to the player, as the around list names it; most are
// what their picture shows.
enum class ObjectRole : i8 {
    kByPicture,  // people by their picture, chests, doors; unseen spots are left out
    kPerson,
    kShop,
    kInn,
    kSpot,       // a place on the map to examine (the cape)
};

struct ObjectPlace {
    i8 map;
    i8 x, y;
    ObjectPicture picture;
    const char* name = nullptr;  // nullptr: the picture's name ("女の人", "宝箱")
    ObjectRole role = ObjectRole::kByPicture;
};

extern const ObjectPlace kObjectPlaces[kObjectCount];

// Picture handle of an object picture from the loaded media.
int ObjectPictureHandle(ObjectPicture picture);
