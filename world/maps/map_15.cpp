// Demon lord's castle, upper halls: the western rooms, the eastern corridors
// and a vault behind a locked door.
// One character per cell; the legend is in world/map_data.h.
#include "world/map_data.h"

// Holds a 35 by 29 grid as text, where H is wall, ; is dungeon floor and < and > are stairs, which
// are placed here without saying where they lead. The outer H ring must stay closed, because the
// tile table makes the dots beyond it walkable links. Dots and ring together leave seven cells
// outside the floors: counting from zero, a view of radius 7 from column 27 ends at column 34, the
// last. Walls also separate the south-eastern floors from the rest, so no walk within the map
// joins them.
extern const MapText kMapText15 = {
    35, 29,
    {
        "...................................",
        "...................................",
        "...................................",
        "...................................",
        "...................................",
        "...................................",
        "......HHHHHHHHHHHHHHHHHHHHHHH......",
        "......HH;;;;;;;HHHHHHHHHHHHHH......",
        "......HH;;;;;;;HHHHHHHHHH;;;H......",
        "......HHHHH>H;HHHHHHHHHHH;;;H......",
        "......HHHHH;H;HHHHHHH<HH>;;;H......",
        "......HHHHH;H;HHHH>;;;;;;;;;H......",
        "......HHH;;;;;;;;;;;HHHHHHHHH......",
        "......HHH;HHH;HHHHHHHHHHHHHHH......",
        "......H;;;;;H;HHHHH;;;;;;;;;H......",
        "......H;;;;;H;HHHHH;;;;H>H;;H......",
        "......H;;;;;H;HHHHHHH;HH;H;;H......",
        "......H;;;;;;;HHH;;;;;;;;;;;H......",
        "......H;;;;;HHHHH;HH<HHHH;;;H......",
        "......HHHHHHHHHHH;HHHHHHH;;;H......",
        "......HHHHHHH;;;;;;;;;;HH>;;H......",
        "......HHHHHHH;<;;;;;;;;HHH;;H......",
        "......HHHHHHHHHHHHHHHHHHHHHHH......",
        "...................................",
        "...................................",
        "...................................",
        "...................................",
        "...................................",
        "...................................",
    },
};
