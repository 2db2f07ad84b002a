// Key and button names for the hints: the keyboard's keys and the
// controller's buttons as the player bound them, and the replacement of a
// key's name in a hint.
#include "core/key_hints.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/list_keys.h"
#include "core/settings.h"
#include "lang/lang.h"
#include "media/key_bindings.h"
#include "media/key_map.h"
#include "media/pad_map.h"

namespace {

// The keyboard's name of each game key, as the hints have always written it.
struct KeyboardName {
    int key;
    const char* name;
};
constexpr KeyboardName kKeyboardNames[] = {
    {kKeySpace, "SPACE"}, {kKeyLShift, "SHIFT"}, {kKeyRShift, "SHIFT"}, {kKeyF1, "F1"}, {kKeyEsc, "Esc"},
    {kKeyTab, "TAB"},     {kKeyF12, "F12"},
};

// The controller's buttons as printed on them; the d-pad's by its arrows
// (a catalogue text: "D-pad Up" in English), never the keyboard's words.
constexpr const char* kButtonNames[kPadButtonCount] = {
    "A",         "B",         "X",         "Y",         "BACK", "GUIDE", "START", "L3", "R3",
    "LB",        "RB",        N_("十字↑"), N_("十字↓"), N_("十字←"), N_("十字→"), "LT",   "RT",
};
const char* ButtonName(int button) {
    const bool dpad = button == kPadDpUp || button == kPadDpDown || button == kPadDpLeft || button == kPadDpRight;
    return dpad ? _(kButtonNames[button]) : kButtonNames[button];
}

// The list keys' letters as texts, in list order.
constexpr const char* kListLetters[kListKeyCount] = {"Z", "X", "C", "V", "B", "A", "S", "D", "F", "G", "Q", "W"};
constexpr bool ListLettersMatch() {
    for (int p = 0; p < kListKeyCount; ++p)
        if (kListLetters[p][0] != ListLabelAt(p)) return false;
    return true;
}
static_assert(ListLettersMatch(), "one letter per list key, in list order");

// The arrows as a hint names them: arrows in Japanese, words in English.
struct ArrowName {
    int key;
    const char* name;
};
constexpr ArrowName kArrowNames[] = {
    {kKeyUp, N_("↑")}, {kKeyDown, N_("↓")}, {kKeyLeft, N_("←")}, {kKeyRight, N_("→")},
};

// The name the texts are written with: the game key's default key.
const char* DefaultNameOf(int key) {
    const int position = ListPositionOfKey(key);
    if (position >= 0) return kListLetters[position];
    for (const KeyboardName& k : kKeyboardNames)
        if (k.key == key) return k.name;
    for (const ArrowName& a : kArrowNames)
        if (a.key == key) return _(a.name);
    return "";
}

// The name of the key the player bound to the game key's action: the
// written name while it is the default key, so that texts stay as written.
const char* BoundNameOf(int key) {
    const int action = ActionOfGameKey(key);
    if (action < 0) return DefaultNameOf(key);
    const int bound = CurrentBindings().key[action];
    if (bound == kBindActions[action].key) return DefaultNameOf(key);
    return KeyLabel(bound);
}

// The button that stands for a key with the confirm setting, or -1.
int ButtonOf(int key) {
    const PadConfirm confirm = CurrentSettings().confirm;
    // The controller quits through the settings window's last row: its
    // button stands for Esc.
    const int action = key == kKeyEsc ? kBindSettings : ActionOfGameKey(key);
    if (action >= 0) return BoundButton(action, confirm);
    // Buttons no action holds keep the layout's keys (the right shoulder sorts too).
    for (const PadButtonRow& r : kPadLayout)
        if (r.key == key && r.button != kPadA && r.button != kPadB) return r.button;
    return -1;
}

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
bool IsWordByte(unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Where the keyboard name stands in a Shift-JIS text as a word of its own
// (not inside a longer word, nor in the second byte of a double-byte
// character), or nullptr; *length is its length in bytes. A one-letter
// name is found in its full-width form too ("Ｚキー").
const char* FindName(const char* text, const char* name, size_t* length) {
    const size_t n = std::strlen(name);
    if (n == 0) return nullptr;
    const bool letter = n == 1 && name[0] >= 'A' && name[0] <= 'Z';
    bool wordBefore = false;
    for (const char* p = text; *p;) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (IsLeadByte(c) && p[1]) {
            if (letter && c == 0x82 && static_cast<unsigned char>(p[1]) == 0x60 + (name[0] - 'A')) {
                *length = 2;
                return p;
            }
            p += 2;
            wordBefore = false;
            continue;
        }
        if (!wordBefore && std::strncmp(p, name, n) == 0 && !IsWordByte(static_cast<unsigned char>(p[n]))) {
            *length = n;
            return p;
        }
        wordBefore = IsWordByte(c);
        ++p;
    }
    return nullptr;
}

// A row's text without the key that picks it: "Z:ホミー" is "ホミー" and
// "　　Z : はい" is "　　はい" (the indent stays, the name and the colon go,
// half- or full-width), for the controller, whose cursor picks rows. A text
// that does not open with the name is left as it is.
bool IsSpaceAt(const char* p, size_t* length) {
    if (*p == ' ') return *length = 1, true;
    if (static_cast<unsigned char>(p[0]) == 0x81 && static_cast<unsigned char>(p[1]) == 0x40) return *length = 2, true;
    return false;
}
bool IsColonAt(const char* p, size_t* length) {
    if (*p == ':') return *length = 1, true;
    if (static_cast<unsigned char>(p[0]) == 0x81 && static_cast<unsigned char>(p[1]) == 0x46) return *length = 2, true;
    return false;
}
const char* SkipSpaces(const char* p) {
    for (size_t n = 0; IsSpaceAt(p, &n);) p += n;
    return p;
}
// Where the text after "name:" starts, or nullptr when the text does not open with it.
const char* AfterKeyName(const char* text, const char* name) {
    const size_t n = std::strlen(name);
    const char* p = SkipSpaces(text);
    if (n == 0 || std::strncmp(p, name, n) != 0) return nullptr;
    p = SkipSpaces(p + n);
    size_t colon = 0;
    if (!IsColonAt(p, &colon)) return nullptr;
    return SkipSpaces(p + colon);
}

constexpr int kHintBuffers = 8;
constexpr int kHintBytes = 256;

char* NextBuffer() {
    static char buffers[kHintBuffers][kHintBytes];
    static int next = 0;
    char* b = buffers[next];
    next = (next + 1) % kHintBuffers;
    return b;
}

}  // namespace

InputDevice HintDevice() { return LastInputDevice(); }

const char* KeyHintName(int key) {
    switch (HintDevice()) {
        case InputDevice::kPad: {
            const int button = ButtonOf(key);
            return button >= 0 ? ButtonName(button) : DefaultNameOf(key);
        }
        case InputDevice::kPointer:
            if (key == kKeySpace) return _("右クリック");
            return BoundNameOf(key);
        case InputDevice::kKeyboard: break;
    }
    return BoundNameOf(key);
}

const char* KeyHint(const char* keyboardText, int key) {
    const char* written = DefaultNameOf(key);
    const char* name = KeyHintName(key);
    if (std::strcmp(written, name) == 0) return keyboardText;
    size_t length = 0;
    const char* at = FindName(keyboardText, written, &length);
    if (!at) return keyboardText;
    char* out = NextBuffer();
    std::snprintf(out, kHintBytes, "%.*s%s%s", static_cast<int>(at - keyboardText), keyboardText, name, at + length);
    return out;
}

const char* FitListRow(const char* text, int key, int width, bool buttons) {
    const char* shown = buttons ? KeyHint(text, key) : ListKeyHint(text, key);
    if (shown == text || TextWidth(shown) <= width) return shown;
    // The bound key's name in at most three letters.
    const char* written = DefaultNameOf(key);
    size_t length = 0;
    const char* at = FindName(text, written, &length);
    char* out = NextBuffer();
    if (at) {
        char name[8];
        std::snprintf(name, sizeof name, "%.3s", KeyHintName(key));
        std::snprintf(out, kHintBytes, "%.*s%s%s", static_cast<int>(at - text), text, name, at + length);
    } else {
        std::snprintf(out, kHintBytes, "%s", shown);
    }
    // Still too wide: cut whole characters off the end, then "..".
    size_t n = std::strlen(out);
    while (n > 0 && TextWidth(out) > width) {
        size_t cut = 0;  // the start of the last character
        for (size_t i = 0; i < n;) {
            cut = i;
            i += IsLeadByte(static_cast<unsigned char>(out[i])) && out[i + 1] ? 2 : 1;
        }
        n = cut;
        std::snprintf(out + n, kHintBytes - n, "..");
        if (n == 0) break;
    }
    return out;
}

const char* ListKeyHint(const char* text, int key) {
    if (HintDevice() != InputDevice::kPad) return KeyHint(text, key);
    const char* rest = AfterKeyName(text, DefaultNameOf(key));
    if (!rest) return text;
    const char* indentEnd = SkipSpaces(text);
    char* out = NextBuffer();
    std::snprintf(out, kHintBytes, "%.*s%s", static_cast<int>(indentEnd - text), text, rest);
    return out;
}

const char* DeviceText(const char* keyboardText, const char* padFormat, const char* pointerText, int key) {
    switch (HintDevice()) {
        case InputDevice::kPad: {
            char* out = NextBuffer();
            std::snprintf(out, kHintBytes, padFormat, KeyHintName(key));
            return out;
        }
        case InputDevice::kPointer: return pointerText;
        case InputDevice::kKeyboard: break;
    }
    return KeyHint(keyboardText, key);
}

const char* ButtonLabel(int button) { return button >= 0 && button < kPadButtonCount ? ButtonName(button) : "-"; }

const char* KeyLabel(int key) {
    for (const ArrowName& a : kArrowNames)
        if (a.key == key) return _(a.name);
    const KeyMapRow* row = key ? KeyRowOfCode(key) : nullptr;
    return row ? row->label : "-";
}

const char* BoundKeysHint(const char* written, std::initializer_list<int> actions) {
    if (HintDevice() == InputDevice::kPad) return written;
    const KeyBindings& b = CurrentBindings();
    bool moved = false;
    for (int a : actions) moved = moved || b.key[a] != kBindActions[a].key;
    if (!moved) return written;
    char* out = NextBuffer();
    out[0] = '\0';
    // Between two keys' names: "・" in Japanese, "/" in English.
    const char* between = _("・");
    size_t used = 0;
    for (int a : actions) {
        const int n = std::snprintf(out + used, kHintBytes - used, "%s%s", used ? between : "", KeyLabel(b.key[a]));
        if (n < 0 || used + static_cast<size_t>(n) >= static_cast<size_t>(kHintBytes)) break;
        used += static_cast<size_t>(n);
    }
    return out;
}

const char* MoveHint(const char* written) {
    // The controller walks with its d-pad or its left stick.
    if (HintDevice() == InputDevice::kPad) return _("十字キー");
    return BoundKeysHint(written, {kBindUp, kBindLeft, kBindDown, kBindRight});
}
