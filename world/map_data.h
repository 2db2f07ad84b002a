// The built-in maps as text art: one character per cell, rows from north to
// south. The legend (one character per tile code) is the tile table's.
#pragma once

#include "core/state.h"
#include "world/tiles.h"

struct MapText {
    int width;
    int height;
    const char* rows[128];
};
