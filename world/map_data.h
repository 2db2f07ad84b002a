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

extern const MapText kMapText00, kMapText01, kMapText02, kMapText03, kMapText04, kMapText05, kMapText06,
    kMapText07, kMapText08, kMapText09, kMapText10, kMapText11, kMapText12, kMapText13, kMapText14, kMapText15,
    kMapText16, kMapText17, kMapText18, kMapText19, kMapText20, kMapText21, kMapText22, kMapText23, kMapText24,
    kMapText25;
