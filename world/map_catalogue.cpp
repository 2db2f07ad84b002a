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

// The escape spell leads out through a map that exists. (A row's text and
// zone are addresses, which sanitizer builds do not treat as constants: the
// world tests check that every map loads and every dungeon has its zone.)
constexpr bool CatalogueIsWhole() {
    for (const MapInfo& m : kMapCatalogue)
        if (m.escape == kToWorld && (m.escapeVia < 0 || m.escapeVia >= kMapCount)) return false;
    return true;
}
static_assert(CatalogueIsWhole(), "an escape lacks its way out");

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
    // Row by row, as BuiltInTile reads one cell: past a short row's end
    // (or for a missing row) the cells are wall.
    for (int r = 0; r < info.text->height; ++r) {
        const char* row = info.text->rows[r];
        bool ended = !row;
        for (int c = 0; c < info.text->width; ++c) {
            ended = ended || !row[c];
            const int code = ended ? -1 : TileFromChar(row[c]);
            g.mapBuffer[r * kMapBufferSide + c] = static_cast<TileCode>(code < 0 ? kTileWall : code);
        }
    }
    if (info.viewRadius) g.viewRadius = info.viewRadius;
}
