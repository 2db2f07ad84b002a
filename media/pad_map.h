// The controller layout: each button of a standard gamepad (the browser's
// "standard" mapping, the same buttons SDL names) and the key it stands for.
#pragma once

struct PadMapRow {
    int standardIndex;   // button index in the standard gamepad layout
    const char* name;    // SDL's button name
    int dinput;          // DirectInput scan code the button holds down
};

extern const PadMapRow kPadMap[];
extern const int kPadMapSize;
