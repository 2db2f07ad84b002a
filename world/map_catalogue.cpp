// The map catalogue (size, view radius, music of every map) and LoadMap,
// which copies a built-in map into the MapBuffer and places the heroine.
#include "world/map_catalogue.h"

#include "core/scene.h"
#include "media/media.h"
#include "world/world.h"

using enum MapMusic;

const MapInfo kMapCatalogue[26] = {
    // text         radius  music
    {&kMapText00, 7, kFieldFromStart},    //  0 world map
    {&kMapText01, 5, kDungeonFromStart},  //  1 cave east of the castle
    {&kMapText02, 1, kDungeonFromStart},  //  2 dark cave
    {&kMapText03, 0, kDungeonKeep},       //  3 tower, ground floor
    {&kMapText04, 0, kUnchanged},         //  4 tower
    {&kMapText05, 0, kUnchanged},         //  5 tower
    {&kMapText06, 0, kUnchanged},         //  6 tower
    {&kMapText07, 0, kUnchanged},         //  7 tower
    {&kMapText08, 0, kUnchanged},         //  8 tower
    {&kMapText09, 0, kUnchanged},         //  9 tower
    {&kMapText10, 0, kUnchanged},         // 10 tower, the god's floor
    {&kMapText11, 5, kDungeonKeep},       // 11 swamp cave, first part
    {&kMapText12, 5, kUnchanged},         // 12 swamp cave, second part
    {&kMapText13, 5, kDungeonKeep},       // 13 swamp cave, third part
    {&kMapText14, 7, kDungeonKeep},       // 14 demon lord's castle, entrance
    {&kMapText15, 0, kUnchanged},         // 15 demon lord's castle
    {&kMapText16, 0, kUnchanged},         // 16
    {&kMapText17, 5, kUnchanged},         // 17
    {&kMapText18, 5, kUnchanged},         // 18
    {&kMapText19, 5, kUnchanged},         // 19
    {&kMapText20, 7, kUnchanged},         // 20 the witch's hall
    {&kMapText21, 7, kHomeTownKeep},      // 21 home village
    {&kMapText22, 0, kTownKeep},          // 22 castle
    {&kMapText23, 0, kUnchanged},         // 23 castle prison
    {&kMapText24, 0, kTownKeep},          // 24 town
    {&kMapText25, 0, kTownKeep},          // 25 lake town
};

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
