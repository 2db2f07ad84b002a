// One row per controller button: confirm, back, the two menus, status,
// configuration, sorting, and the D-pad as the arrows.
#include "media/pad_map.h"

#include "media/media.h"

const PadMapRow kPadMap[] = {
    {.standardIndex = 0, .name = "a", .dinput = kKeyZ},               // talk, examine, confirm
    {.standardIndex = 1, .name = "b", .dinput = kKeySpace},           // back, cancel
    {.standardIndex = 2, .name = "x", .dinput = kKeyX},               // magic
    {.standardIndex = 3, .name = "y", .dinput = kKeyC},               // items
    {.standardIndex = 4, .name = "leftshoulder", .dinput = kKeyLShift},   // sort the item list
    {.standardIndex = 5, .name = "rightshoulder", .dinput = kKeyRShift},  // sort the item list
    {.standardIndex = 8, .name = "back", .dinput = kKeyB},            // configuration
    {.standardIndex = 9, .name = "start", .dinput = kKeyV},           // status
    {.standardIndex = 12, .name = "dpup", .dinput = kKeyUp},
    {.standardIndex = 13, .name = "dpdown", .dinput = kKeyDown},
    {.standardIndex = 14, .name = "dpleft", .dinput = kKeyLeft},
    {.standardIndex = 15, .name = "dpright", .dinput = kKeyRight},
};
const int kPadMapSize = static_cast<int>(sizeof kPadMap / sizeof kPadMap[0]);
