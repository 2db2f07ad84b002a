// The keyboard map shared by the desktop window and the browser page: one
// row per key, so a key added here works on both, can be bound to a game
// action and has a name in replays and the settings file.
#include "media/key_map.h"

#include <cstring>

// F11 is missing on purpose: it switches fullscreen in the window backend.
const KeyMapRow kKeyMap[] = {
    // usb  web name          DirectInput name         label in hints
    {0x29, "Escape",         0x01, "ESCAPE",       "ESC"},
    {0x1E, "Digit1",         0x02, "1",            "1"},
    {0x1F, "Digit2",         0x03, "2",            "2"},
    {0x20, "Digit3",         0x04, "3",            "3"},
    {0x21, "Digit4",         0x05, "4",            "4"},
    {0x22, "Digit5",         0x06, "5",            "5"},
    {0x23, "Digit6",         0x07, "6",            "6"},
    {0x24, "Digit7",         0x08, "7",            "7"},
    {0x25, "Digit8",         0x09, "8",            "8"},
    {0x26, "Digit9",         0x0A, "9",            "9"},
    {0x27, "Digit0",         0x0B, "0",            "0"},
    {0x2D, "Minus",          0x0C, "MINUS",        "-"},
    {0x2E, "Equal",          0x0D, "EQUALS",       "="},
    {0x2A, "Backspace",      0x0E, "BACKSPACE",    "BS"},
    {0x2B, "Tab",            0x0F, "TAB",          "TAB"},
    {0x14, "KeyQ",           0x10, "Q",            "Q"},
    {0x1A, "KeyW",           0x11, "W",            "W"},
    {0x08, "KeyE",           0x12, "E",            "E"},
    {0x15, "KeyR",           0x13, "R",            "R"},
    {0x17, "KeyT",           0x14, "T",            "T"},
    {0x1C, "KeyY",           0x15, "Y",            "Y"},
    {0x18, "KeyU",           0x16, "U",            "U"},
    {0x0C, "KeyI",           0x17, "I",            "I"},
    {0x12, "KeyO",           0x18, "O",            "O"},
    {0x13, "KeyP",           0x19, "P",            "P"},
    {0x2F, "BracketLeft",    0x1A, "LEFTBRACKET",  "["},
    {0x30, "BracketRight",   0x1B, "RIGHTBRACKET", "]"},
    {0x28, "Enter",          0x1C, "RETURN",       "ENTER"},
    {0xE0, "ControlLeft",    0x1D, "LCTRL",        "CTRL"},
    {0x04, "KeyA",           0x1E, "A",            "A"},
    {0x16, "KeyS",           0x1F, "S",            "S"},
    {0x07, "KeyD",           0x20, "D",            "D"},
    {0x09, "KeyF",           0x21, "F",            "F"},
    {0x0A, "KeyG",           0x22, "G",            "G"},
    {0x0B, "KeyH",           0x23, "H",            "H"},
    {0x0D, "KeyJ",           0x24, "J",            "J"},
    {0x0E, "KeyK",           0x25, "K",            "K"},
    {0x0F, "KeyL",           0x26, "L",            "L"},
    {0x33, "Semicolon",      0x27, "SEMICOLON",    ";"},
    {0x34, "Quote",          0x28, "APOSTROPHE",   "'"},
    {0x35, "Backquote",      0x29, "GRAVE",        "`"},
    {0xE1, "ShiftLeft",      0x2A, "LSHIFT",       "SHIFT"},
    {0x31, "Backslash",      0x2B, "BACKSLASH",    "\\"},
    {0x1D, "KeyZ",           0x2C, "Z",            "Z"},
    {0x1B, "KeyX",           0x2D, "X",            "X"},
    {0x06, "KeyC",           0x2E, "C",            "C"},
    {0x19, "KeyV",           0x2F, "V",            "V"},
    {0x05, "KeyB",           0x30, "B",            "B"},
    {0x11, "KeyN",           0x31, "N",            "N"},
    {0x10, "KeyM",           0x32, "M",            "M"},
    {0x36, "Comma",          0x33, "COMMA",        ","},
    {0x37, "Period",         0x34, "PERIOD",       "."},
    {0x38, "Slash",          0x35, "SLASH",        "/"},
    {0xE5, "ShiftRight",     0x36, "RSHIFT",       "RSHIFT"},
    {0x55, "NumpadMultiply", 0x37, "KP_MULTIPLY",  "KP*"},
    {0xE2, "AltLeft",        0x38, "LALT",         "ALT"},
    {0x2C, "Space",          0x39, "SPACE",        "SPACE"},
    {0x39, "CapsLock",       0x3A, "CAPSLOCK",     "CAPS"},
    {0x3A, "F1",             0x3B, "F1",           "F1"},
    {0x3B, "F2",             0x3C, "F2",           "F2"},
    {0x3C, "F3",             0x3D, "F3",           "F3"},
    {0x3D, "F4",             0x3E, "F4",           "F4"},
    {0x3E, "F5",             0x3F, "F5",           "F5"},
    {0x3F, "F6",             0x40, "F6",           "F6"},
    {0x40, "F7",             0x41, "F7",           "F7"},
    {0x41, "F8",             0x42, "F8",           "F8"},
    {0x42, "F9",             0x43, "F9",           "F9"},
    {0x43, "F10",            0x44, "F10",          "F10"},
    {0x53, "NumLock",        0x45, "NUMLOCKCLEAR", "NUMLK"},
    {0x47, "ScrollLock",     0x46, "SCROLLLOCK",   "SCRLK"},
    {0x5F, "Numpad7",        0x47, "KP_7",         "KP7"},
    {0x60, "Numpad8",        0x48, "KP_8",         "KP8"},
    {0x61, "Numpad9",        0x49, "KP_9",         "KP9"},
    {0x56, "NumpadSubtract", 0x4A, "KP_MINUS",     "KP-"},
    {0x5C, "Numpad4",        0x4B, "KP_4",         "KP4"},
    {0x5D, "Numpad5",        0x4C, "KP_5",         "KP5"},
    {0x5E, "Numpad6",        0x4D, "KP_6",         "KP6"},
    {0x57, "NumpadAdd",      0x4E, "KP_PLUS",      "KP+"},
    {0x59, "Numpad1",        0x4F, "KP_1",         "KP1"},
    {0x5A, "Numpad2",        0x50, "KP_2",         "KP2"},
    {0x5B, "Numpad3",        0x51, "KP_3",         "KP3"},
    {0x62, "Numpad0",        0x52, "KP_0",         "KP0"},
    {0x63, "NumpadDecimal",  0x53, "KP_PERIOD",    "KP."},
    {0x45, "F12",            0x58, "F12",          "F12"},
    {0x58, "NumpadEnter",    0x9C, "KP_ENTER",     "KPENT"},
    {0xE4, "ControlRight",   0x9D, "RCTRL",        "RCTRL"},
    {0x54, "NumpadDivide",   0xB5, "KP_DIVIDE",    "KP/"},
    {0x46, "PrintScreen",    0xB7, "PRINTSCREEN",  "PRTSC"},
    {0xE6, "AltRight",       0xB8, "RALT",         "RALT"},
    {0x48, "Pause",          0xC5, "PAUSE",        "PAUSE"},
    {0x4A, "Home",           0xC7, "HOME",         "HOME"},
    {0x52, "ArrowUp",        0xC8, "UP",           "\x81\xaa"},
    {0x4B, "PageUp",         0xC9, "PAGEUP",       "PGUP"},
    {0x50, "ArrowLeft",      0xCB, "LEFT",         "\x81\xa9"},
    {0x4F, "ArrowRight",     0xCD, "RIGHT",        "\x81\xa8"},
    {0x4D, "End",            0xCF, "END",          "END"},
    {0x51, "ArrowDown",      0xD0, "DOWN",         "\x81\xab"},
    {0x4E, "PageDown",       0xD1, "PAGEDOWN",     "PGDN"},
    {0x49, "Insert",         0xD2, "INSERT",       "INS"},
    {0x4C, "Delete",         0xD3, "DELETE",       "DEL"},
};
// The header declares kKeyMap without a length, so sizeof works on it here and nowhere else; other
// files need this constant to walk the table. It is worked out from the initialiser, so adding or
// removing a row needs no second edit.
const int kKeyMapSize = static_cast<int>(sizeof kKeyMap / sizeof kKeyMap[0]);

// Scans the rows from the top and returns the first match. Each USB usage stands in one row, so
// row order does not affect the answer. Usage 0x1D (KeyZ) gives 0x2C, which is kKeyZ; usage 0x44
// (F11) has no row and gives 0.
int ScanCodeFromUsb(int usb) {
    // A plain scan of about a hundred rows. The table is sorted by DirectInput code, not by usage,
    // so a binary search on usb would miss rows.
    for (const KeyMapRow& r : kKeyMap)
        if (r.usb == usb) return r.dinput;
    // No row has DirectInput code 0, so 0 can mean "no such key" without hiding a real one.
    // KeyBindings uses 0 for "none" in the same way.
    return 0;
}

// Like ScanCodeFromUsb, but matched on the browser's name. The comparison is exact and minds the
// case: "KeyZ" gives 0x2C, while "keyz" and the typed letter "z" give 0.
int ScanCodeFromWebName(const char* code) {
    // strcmp must not be given a null pointer, so a null name is answered here as an unknown key.
    if (!code) return 0;
    // The web names differ from row to row, so the first match is the sole one. A new row needs a
    // name of its own, or the later of the two could not be reached.
    for (const KeyMapRow& r : kKeyMap)
        if (std::strcmp(r.web, code) == 0) return r.dinput;
    // An empty name ends up here too, since no row has an empty web name.
    return 0;
}

// Goes from the game's code back to the whole row, for callers that want its name or label. Code
// 0x1C gives the row named "RETURN" with the label "ENTER". The pointer leads into the constant
// table: it stays valid for the whole run and is not to be freed.
const KeyMapRow* KeyRowOfCode(int dinput) {
    // The reference matters: &r has to be the address of the table's own row. With a copy as loop
    // variable the returned pointer would dangle.
    for (const KeyMapRow& r : kKeyMap)
        if (r.dinput == dinput) return &r;
    // Code 0, the "none" of a binding, comes out here as well, so a caller must test the result
    // before reading a name or label from it.
    return nullptr;
}

// Looks up the name column, not the label: "RETURN" and "LSHIFT" are found, while the labels
// "ENTER" and "SHIFT" are not. Names are stored in upper case and compared exactly, so "Return"
// gives nullptr. As replays and the settings file hold these names, renaming a row leaves keys
// already written there without a match.
const KeyMapRow* KeyRowOfName(const char* name) {
    // Same guard as in ScanCodeFromWebName: a null name counts as not found.
    if (!name) return nullptr;
    // Again by reference, since the address of the table row is returned.
    for (const KeyMapRow& r : kKeyMap)
        if (std::strcmp(r.name, name) == 0) return &r;
    // Names may come from a file, so an unknown one is an ordinary result, told by nullptr, with
    // no message.
    return nullptr;
}
