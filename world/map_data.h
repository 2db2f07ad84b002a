// The built-in maps as text art: one character per cell, rows from north to
// south. The legend below is shared by every map.
#pragma once

#include "core/state.h"

//  char  code  tile
//  '.'    0    black filler (link back out in some maps)
//  'T'    1    town entrance          'K'  2  castle entrance
//  'C'    3    cave entrance          'R'  4  tower entrance
//  '<'    5    stairs up              '>'  6  stairs down
//  ','    7    town floor (yuka1)     ';'  8  dungeon floor (yuka3)
//  ':'    9    dungeon floor (yuka2)  's' 10  sand
//  'g'   11    grassland              'f' 12  forest
//  'm'   13    mountain               '=' 14  bridge
//  'p'   15    poison swamp           'M' 16  high mountain
//  '~'   17    water                  '#' 18  wall (kabe2)
//  'H'   19    wall (kabe1)
constexpr char kTileLegend[20] = {'.', 'T', 'K', 'C', 'R', '<', '>', ',', ';', ':',
                                  's', 'g', 'f', 'm', '=', 'p', 'M', '~', '#', 'H'};

// Tile code of a legend character, or -1 for a character outside the legend.
constexpr int TileFromChar(char c) {
    for (int i = 0; i < 20; ++i)
        if (kTileLegend[i] == c) return i;
    return -1;
}

struct MapText {
    int width;
    int height;
    const char* rows[128];
};

extern const MapText kMapText00, kMapText01, kMapText02, kMapText03, kMapText04, kMapText05, kMapText06,
    kMapText07, kMapText08, kMapText09, kMapText10, kMapText11, kMapText12, kMapText13, kMapText14, kMapText15,
    kMapText16, kMapText17, kMapText18, kMapText19, kMapText20, kMapText21, kMapText22, kMapText23, kMapText24,
    kMapText25;
