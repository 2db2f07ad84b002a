// The pictures loaded once at start-up, one row each in loading order: the
// title logo, the map tiles (from the tile table), then the people, chests
// and doors. Resources, `porpor-tool sheet` and the art test read this list.
#pragma once

#include "core/state.h"
#include "world/tiles.h"

// Shown on the title screen (held in the monster picture slot until play).
constexpr const char* kLogoPicture = "gazou/logo.bmp";

struct Picture {
    const char* path;
    int MediaHandles::*handle;  // where the handle is kept
    bool keyed;                 // stands on a magenta-keyed background (else covers its cell)
};

inline constexpr Picture kPictures[] = {
    {"gazou/koro.bmp", &MediaHandles::heroineImage, true},
    {"gazou/ousama.bmp", &MediaHandles::king, true},
    {"gazou/syounin.bmp", &MediaHandles::merchant, true},
    {"gazou/otoko.bmp", &MediaHandles::man, true},
    {"gazou/onnna.bmp", &MediaHandles::woman, true},
    {"gazou/roujin.bmp", &MediaHandles::oldMan, true},
    {"gazou/onnnanoko.bmp", &MediaHandles::girl, true},
    {"gazou/heisi.bmp", &MediaHandles::soldier, true},
    {"YAYO/54.poru", &MediaHandles::witch, true},
    {"gazou/takara.bmp", &MediaHandles::closedChest, true},
    {"gazou/kara.bmp", &MediaHandles::openedChest, true},
    {"gazou/tobira1.bmp", &MediaHandles::door1, false},
    {"gazou/tobira2.bmp", &MediaHandles::door2, false},
    {"YAYO/53.poru", &MediaHandles::specialDoor, false},
};
