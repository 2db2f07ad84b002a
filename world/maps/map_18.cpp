// Demon lord's castle, deep cellar: three unconnected passages between
// the cellar above and the rise to the witch's hall.
// One character per cell; the legend is in world/map_data.h.
#include "world/map_data.h"

// Lays out a 40 by 30 level as three floors walled off from one another, each with one < and one
// >. Counting from zero as (column, row), the pairs are (10, 8) with (15, 10), (13, 12) with (13,
// 15), and (11, 19) with (30, 13). An edit that opens a wall between two floors would let the
// heroine walk past a stair pair. The > at (30, 13) fills a passage one cell wide, and stairs are
// link tiles, so the hall to the north is reached on foot by column 32 instead.
extern const MapText kMapText18 = {
    40, 30,
    {
        "........................................",
        "........................................",
        "........................................",
        "........................................",
        "........................................",
        "........................................",
        "......HHHHHHHHHHHHHHHHHHHHHHHHHHHH......",
        "......HH;;;;;;;;;HHHHHHHHHHHHHHHHH......",
        "......HH;;<;H;;;;HHHHHHHHH;;;;;;;H......",
        "......HH;;;;;;;;;HHHHHHHHH;;;;;;;H......",
        "......HHHHHHHHH>HHHHHHHHHH;;;;;;;H......",
        "......HHHHHHHHHHHHHHHHHHHH;;;;;;;H......",
        "......HHHHHHH<HHHHHHHHHHHHHHHH;H;H......",
        "......HHHHHH;;;HHHHHHHHHHHHHHH>H;H......",
        "......HHHHHH;;;HHHHHHHHHHHHHHH;H;H......",
        "......HHHHHHH>HHHHHHHHHHHHHHHH;H;H......",
        "......HHHHHHHHHHH;;;;;;;HHHHHH;H;H......",
        "......HHHHHHHHHHH;;;;;;;HHHHHH;H;H......",
        "......HHHHHHHHHHH;;H;;;;HHHHHH;H;H......",
        "......HHHHH<;;;;;;;;;;;;;;;;;;;;;H......",
        "......HHHHHHHHHHH;;;;H;;HHH;HHHHHH......",
        "......HHHHHHHHHHH;;;;;;;H;;;;;;;HH......",
        "......HHHHHHHHHHH;;;;;;;;;;;;;;;HH......",
        "......HHHHHHHHHHHHHHHHHHHHHHHHHHHH......",
        "........................................",
        "........................................",
        "........................................",
        "........................................",
        "........................................",
        "........................................",
    },
};
