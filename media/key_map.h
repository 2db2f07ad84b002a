// The one keyboard map of every backend: each key a player may press, by its
// USB HID usage (which SDL's scancodes use), by the browser's
// KeyboardEvent.code name, and by the DirectInput scan code the game reads.
#pragma once

struct KeyMapRow {
    int usb;          // USB HID usage id (= SDL_Scancode value)
    const char* web;  // KeyboardEvent.code
    int dinput;       // DirectInput scan code seen by the game
};

extern const KeyMapRow kKeyMap[];
extern const int kKeyMapSize;

// DirectInput code of a USB usage / a browser key name (0 when the game has no use).
int ScanCodeFromUsb(int usb);
int ScanCodeFromWebName(const char* code);
