// Demon lord's castle, first cellar: the stairs from above are cut off
// from the deeper stairs by a sealed door.
// One character per cell; the legend is in world/map_data.h.
#include "world/map_data.h"

// Lays out a 37 by 29 level in which the walls alone do not part the stairs. Counting from zero, a
// walk from the < at column 25, row 8 can go down to row 15, west to column 17, up to row 9 and
// west to the > at column 10. The text has no door character, so whatever closes that way must
// come from elsewhere, as a map object can, being one of the blocks StepInto distinguishes. Only
// the > at column 13, row 13 is walled in, with two floor cells beside it.
extern const MapText kMapText17 = {
    37, 29,
    {
        ".....................................",
        ".....................................",
        ".....................................",
        ".....................................",
        ".....................................",
        ".....................................",
        "......HHHHHHHHHHHHHHHHHHHHHHHHH......",
        "......HHHHHHHHHHHHHH;;;;HHHHHHH......",
        "......HHHHHHHHHHHHHH;;;;H<HHHHH......",
        "......HHHH>;;;;;;;HH;;;;H;HHHHH......",
        "......HHH;;;HHHHH;;;;;;;H;;;;HH......",
        "......HHH;HHHHHHH;HH;;;;H;;;;HH......",
        "......HHH;HHHHHHH;HHHHH;H;;;;HH......",
        "......HHH;H;;>HHH;HHHHH;H;;;;HH......",
        "......HHH;HHHHHHH;HHHHH;H;HHHHH......",
        "......H;;;HHHHHHH;;;;;;;;;;;<HH......",
        "......H;;;HHHHHHH;HHHHH;HHHHHHH......",
        "......H;;;;;;;;;;;H;;;;;HHHHHHH......",
        "......H;;;HH;HHHH;H;H;;;HHHHHHH......",
        "......H;;;HH;HHHH;;;;;;;HHHHHHH......",
        "......HHHHH>;;;;;;H;;;H;HHHHHHH......",
        "......HHHHHHHHHHHHH;;;;;HHHHHHH......",
        "......HHHHHHHHHHHHHHHHHHHHHHHHH......",
        ".....................................",
        ".....................................",
        ".....................................",
        ".....................................",
        ".....................................",
        ".....................................",
    },
};
