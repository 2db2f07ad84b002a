// Demon lord's castle, top rooms: the key chest, a sealed treasure room,
// and a passage joining two halls below.
// One character per cell; the legend is in world/map_data.h.
#include "world/map_data.h"

extern const MapText kMapText16 = {
    31, 29,
    {
        "...............................",
        "...............................",
        "...............................",
        "...............................",
        "...............................",
        "...............................",
        "......HHHHHHHHHHHHHHHHHHH......",
        "......HHHHHHH;;;;;;;HHHHH......",
        "......HHHHHHH;;;;;;;HHHHH......",
        "......HHHHHHH;;;;;;;HHHHH......",
        "......HHHHHHHHHH;HHHH>HHH......",
        "......HHHHHHHH;;;HHHH;HHH......",
        "......HHHHH;;;;HHHHHH;;;H......",
        "......HHHHHH;H;HHHHHH;;;H......",
        "......HHHHHH;H;;;;;HH;H;H......",
        "......HHH;;;;H;H;;;HH;;;H......",
        "......HHH;;;;H;H;;;HH;;;H......",
        "......HHH;;;;;;H;H;HH;HHH......",
        "......HHH;;;;H;H;;;H>;HHH......",
        "......HHH;;;;H;;;;;HHHHHH......",
        "......HHHHHHHH;H;;;HHHHHH......",
        "......HHHHHHHH>HHHHHHHHHH......",
        "......HHHHHHHHHHHHHHHHHHH......",
        "...............................",
        "...............................",
        "...............................",
        "...............................",
        "...............................",
        "...............................",
    },
};
