// The one keyboard map of every backend: each key a player may press, by its
// USB HID usage (which SDL's scancodes use), by the browser's
// KeyboardEvent.code name, by the DirectInput scan code the game reads, by
// its name in replays and the settings file (SDL's scancode name, upper
// case: "RETURN", "LSHIFT", "KP_8") and by the short label hints show.
#pragma once

struct KeyMapRow {
    int usb;            // USB HID usage id (= SDL_Scancode value)
    const char* web;    // KeyboardEvent.code
    int dinput;         // DirectInput scan code seen by the game
    const char* name;   // SDL's scancode name in upper case
    const char* label;  // as a hint names it (Shift-JIS: the arrows are arrows)
};

extern const KeyMapRow kKeyMap[];
extern const int kKeyMapSize;

// DirectInput code of a USB usage / a browser key name (0 when the game has no use).
int ScanCodeFromUsb(int usb);
int ScanCodeFromWebName(const char* code);
// The row of a DirectInput code / of a name; nullptr when there is none.
const KeyMapRow* KeyRowOfCode(int dinput);
const KeyMapRow* KeyRowOfName(const char* name);
