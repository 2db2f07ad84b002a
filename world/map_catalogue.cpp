// The map catalogue (kind, view radius, music, encounter zone and what the
// warp and escape spells do, one row per map) and LoadMap, which copies a
// built-in map into the MapBuffer and places the heroine.
#include "world/map_catalogue.h"

#include "core/heroine.h"
#include "core/scene.h"
#include "lang/lang.h"
#include "media/media.h"
#include "world/world.h"

using enum MapMusic;
using enum MapKind;
using enum EscapeRule;

namespace {

// The dungeons' monsters, one table per zone; neighbouring floors share one.
// clang-format off
constexpr EncounterTable kEastCaveZone      = {{ 6,  8,  8,  9,  9, 10, 10, 11, 11, 11}};
constexpr EncounterTable kDarkCaveZone      = {{14, 14, 14, 15, 15, 16, 16, 17, 17, 18}};
constexpr EncounterTable kTowerLowZone      = {{18, 22, 22, 22, 24, 24, 24, 26, 27, 28}};
constexpr EncounterTable kTowerMiddleZone   = {{26, 26, 26, 27, 27, 27, 28, 28, 28, 29}};
constexpr EncounterTable kTowerTopZone      = {{26, 27, 28, 29, 29, 29, 29, 29, 29, 29}};
constexpr EncounterTable kSwampCaveZone1    = {{31, 32, 32, 33, 33, 33, 34, 34, 35, 36}};
constexpr EncounterTable kSwampCaveZone2    = {{33, 34, 34, 34, 35, 35, 36, 36, 36, 37}};
constexpr EncounterTable kSwampCaveZone3    = {{34, 35, 35, 35, 36, 36, 36, 37, 37, 37}};
constexpr EncounterTable kCastleGateZone    = {{41, 41, 42, 43, 44, 45, 46, 46, 47, 47}};
constexpr EncounterTable kCastleHallZone    = {{41, 44, 44, 45, 46, 46, 46, 47, 47, 47}};
constexpr EncounterTable kCastleUpperZone   = {{46, 46, 46, 46, 46, 47, 47, 47, 47, 47}};
constexpr EncounterTable kCastleWingZone    = {{42, 43, 44, 44, 45, 45, 48, 48, 49, 49}};
constexpr EncounterTable kCastleInnerZone   = {{48, 48, 48, 48, 48, 49, 49, 49, 49, 50}};
// clang-format on

}  // namespace

// clang-format off
constexpr MapInfo kMapCatalogue[kMapCount] = {
    // text         kind      radius  music              zone                warp   escape       escape via
    {&kMapText00, kWorld,   7, kFieldFromStart,   nullptr,            true,  kForbidden,  -1},                   //  0 world map
    {&kMapText01, kDungeon, 5, kDungeonFromStart, &kEastCaveZone,     false, kToWorld,    kMapEastCave},         //  1 cave east of the castle
    {&kMapText02, kDungeon, 1, kDungeonFromStart, &kDarkCaveZone,     false, kToWorld,    kMapDarkCave},         //  2 dark cave
    {&kMapText03, kDungeon, 0, kDungeonKeep,      &kTowerLowZone,     false, kToWorld,    kMapTowerGround},      //  3 tower, ground floor
    {&kMapText04, kDungeon, 0, kUnchanged,        &kTowerLowZone,     false, kToWorld,    kMapTowerGround},      //  4 tower
    {&kMapText05, kDungeon, 0, kUnchanged,        &kTowerLowZone,     false, kToWorld,    kMapTowerGround},      //  5 tower
    {&kMapText06, kDungeon, 0, kUnchanged,        &kTowerMiddleZone,  false, kToWorld,    kMapTowerGround},      //  6 tower
    {&kMapText07, kDungeon, 0, kUnchanged,        &kTowerMiddleZone,  false, kToWorld,    kMapTowerGround},      //  7 tower
    {&kMapText08, kDungeon, 0, kUnchanged,        &kTowerMiddleZone,  false, kToWorld,    kMapTowerGround},      //  8 tower
    {&kMapText09, kDungeon, 0, kUnchanged,        &kTowerTopZone,     false, kToWorld,    kMapTowerGround},      //  9 tower
    {&kMapText10, kDungeon, 0, kUnchanged,        &kTowerTopZone,     false, kToWorld,    kMapTowerGround},      // 10 tower, the god's floor
    {&kMapText11, kDungeon, 5, kDungeonKeep,      &kSwampCaveZone1,   false, kToWorld,    kMapSwampCaveFirst},   // 11 swamp cave, first part
    {&kMapText12, kDungeon, 5, kUnchanged,        &kSwampCaveZone2,   false, kToWorld,    kMapSwampCaveFirst},   // 12 swamp cave, second part
    {&kMapText13, kDungeon, 5, kDungeonKeep,      &kSwampCaveZone3,   false, kToWorld,    kMapSwampCaveFirst},   // 13 swamp cave, third part
    {&kMapText14, kDungeon, 7, kDungeonKeep,      &kCastleGateZone,   false, kToWorld,    kMapDemonCastle},      // 14 demon lord's castle, entrance
    {&kMapText15, kDungeon, 0, kUnchanged,        &kCastleHallZone,   false, kToWorld,    kMapDemonCastle},      // 15 demon lord's castle
    {&kMapText16, kDungeon, 0, kUnchanged,        &kCastleUpperZone,  false, kToWorld,    kMapDemonCastle},      // 16
    {&kMapText17, kDungeon, 5, kUnchanged,        &kCastleWingZone,   false, kToWorld,    kMapDemonCastle},      // 17
    {&kMapText18, kDungeon, 5, kUnchanged,        &kCastleWingZone,   false, kToWorld,    kMapDemonCastle},      // 18
    {&kMapText19, kDungeon, 5, kUnchanged,        &kCastleInnerZone,  false, kToWorld,    kMapDemonCastle},      // 19
    {&kMapText20, kDungeon, 7, kUnchanged,        &kCastleInnerZone,  false, kSuppressed, -1},                   // 20 the witch's hall
    {&kMapText21, kVillage, 7, kHomeTownKeep,     nullptr,            true,  kForbidden,  -1},                   // 21 home village
    {&kMapText22, kCastle,  0, kTownKeep,         nullptr,            true,  kForbidden,  -1},                   // 22 castle
    {&kMapText23, kCastle,  0, kUnchanged,        nullptr,            true,  kForbidden,  -1},                   // 23 castle prison
    {&kMapText24, kTown,    0, kTownKeep,         nullptr,            true,  kForbidden,  -1},                   // 24 town
    {&kMapText25, kTown,    0, kTownKeep,         nullptr,            true,  kForbidden,  -1},                   // 25 lake town
};
// clang-format on

namespace {

// Every dungeon has its monsters; the escape spell leads out through a map
// that exists. (A row's text is an address, which sanitizer builds do not
// treat as a constant, so the map tests check that every map loads.)
constexpr bool CatalogueIsWhole() {
    for (const MapInfo& m : kMapCatalogue) {
        if (m.kind == kDungeon && !m.zone) return false;
        if (m.escape == kToWorld && (m.escapeVia < 0 || m.escapeVia >= kMapCount)) return false;
    }
    return true;
}
static_assert(CatalogueIsWhole(), "a dungeon lacks its encounter zone, or an escape its way out");

}  // namespace

const WarpTown kWarpTowns[kWarpTownCount] = {
    // map             bit  question row
    {kMapHomeVillage,  -1,  N_("　　Z:エルハの村")},
    {kMapCastle,        0,  N_("　　X:クイーフ城")},
    {kMapTown,          1,  N_("　　C:ガルツの町")},
    {kMapLakeTown,      2,  N_("　　V:シーガータウン")},
};

bool WarpTownReached(const WarpTown& town) {
    return town.bit < 0 || (HeroineTailByte(kTailWarpTowns) & (1 << town.bit)) != 0;
}

const WarpTown* WarpTownOf(int mapId) {
    for (const WarpTown& t : kWarpTowns)
        if (t.map == mapId) return &t;
    return nullptr;
}

bool WarpArrival(const WarpTown& town, i8* x, i8* y) {
    for (int i = 0; i < kLinkRuleCount; ++i) {
        const LinkRule& r = kLinkRules[i];
        if (r.map == kMapWorld && r.target == town.map && r.kind == LinkKind::kCell) {
            *x = r.targetX;
            *y = r.targetY;
            return true;
        }
    }
    return false;
}

bool EscapeExit(int mapId, i8* x, i8* y) {
    if (mapId < 0 || mapId >= kMapCount || kMapCatalogue[mapId].escape != kToWorld) return false;
    const int via = kMapCatalogue[mapId].escapeVia;
    for (int i = 0; i < kLinkRuleCount; ++i) {
        const LinkRule& r = kLinkRules[i];
        if (r.map == via && r.target == kMapWorld && r.kind != LinkKind::kEnding) {
            *x = r.targetX;
            *y = r.targetY;
            return true;
        }
    }
    return false;
}

TileCode BuiltInTile(int mapId, int x, int y) {
    if (mapId < 0 || mapId >= kMapCount) return 18;
    const MapText& t = *kMapCatalogue[mapId].text;
    if (x < 0 || y < 0 || x >= t.width || y >= t.height || !t.rows[y]) return 18;
    for (int i = 0; i <= x; ++i)
        if (!t.rows[y][i]) return 18;  // short row
    int code = TileFromChar(t.rows[y][x]);
    return static_cast<TileCode>(code < 0 ? kTileWall : code);
}

namespace {

void PlayIfSilent(int handle) {
    if (!IsSoundPlaying(handle)) PlaySound(handle, 3, 1);
}

void SwitchMusic(MapMusic music) {
    const MediaHandles& m = g.media;
    switch (music) {
        case kUnchanged: break;
        case kFieldFromStart:
            StopSound(m.townMusic);
            StopSound(m.dungeonMusic);
            PlaySound(m.fieldMusic, 3, 1);
            break;
        case kDungeonFromStart:
            StopSound(m.fieldMusic);
            PlaySound(m.dungeonMusic, 3, 1);
            break;
        case kDungeonKeep:
            StopSound(m.fieldMusic);
            PlayIfSilent(m.dungeonMusic);
            break;
        case kTownKeep:
            StopSound(m.fieldMusic);
            PlayIfSilent(m.townMusic);
            break;
        case kHomeTownKeep:
            StopSound(m.dungeonMusic);
            StopSound(m.fieldMusic);
            PlayIfSilent(m.townMusic);
            break;
    }
}

}  // namespace

void LoadMap(i8 mapId, i8 x, i8 y) {
    LoadMapSilently(mapId, x, y);
    if (mapId >= 0 && mapId < kMapCount) SwitchMusic(kMapCatalogue[mapId].music);
}

void LoadMapSilently(i8 mapId, i8 x, i8 y) {
    // The black wait starts with this frame.
    StartBlackWait(30);
    TransitionStep();
    g.currentMap = mapId;
    g.heroineX = x;
    g.heroineY = y;
    if (mapId < 0 || mapId >= kMapCount) return;
    const MapInfo& info = kMapCatalogue[mapId];
    // Only the map's own rectangle is written: the rest of the buffer keeps
    // older cells, which the map's walls keep out of reach and out of view.
    for (int r = 0; r < info.text->height; ++r)
        for (int c = 0; c < info.text->width; ++c)
            g.mapBuffer[r * kMapBufferSide + c] = BuiltInTile(mapId, c, r);
    if (info.viewRadius) g.viewRadius = info.viewRadius;
}
