// Key and button names for the hints: the keyboard's names, the controller's
// buttons from its layout, and the replacement of a key's name in a hint.
#include "core/key_hints.h"

#include <cstdio>
#include <cstring>

#include "core/list_keys.h"
#include "core/settings.h"
#include "lang/lang.h"
#include "media/pad_map.h"

namespace {

// The keyboard's name of each game key, as the hints have always written it.
struct KeyboardName {
    int key;
    const char* name;
};
constexpr KeyboardName kKeyboardNames[] = {
    {kKeySpace, "SPACE"}, {kKeyLShift, "SHIFT"}, {kKeyRShift, "SHIFT"}, {kKeyF1, "F1"}, {kKeyEsc, "Esc"},
};

// The controller's buttons as printed on them.
constexpr const char* kButtonNames[kPadButtonCount] = {
    "A", "B", "X", "Y", "BACK", "GUIDE", "START", "L3", "R3", "LB", "RB", "UP", "DOWN", "LEFT", "RIGHT",
};

// The list keys' letters as texts, in list order.
constexpr const char* kListLetters[kListKeyCount] = {"Z", "X", "C", "V", "B", "A", "S", "D", "F", "G", "Q", "W"};
constexpr bool ListLettersMatch() {
    for (int p = 0; p < kListKeyCount; ++p)
        if (kListLetters[p][0] != ListLabelAt(p)) return false;
    return true;
}
static_assert(ListLettersMatch(), "one letter per list key, in list order");

const char* KeyboardNameOf(int key) {
    const int position = ListPositionOfKey(key);
    if (position >= 0) return kListLetters[position];
    for (const KeyboardName& k : kKeyboardNames)
        if (k.key == key) return k.name;
    return "";
}

// The button that stands for a key with the confirm setting, or -1.
int ButtonOf(int key) {
    const PadConfirm confirm = CurrentSettings().confirm;
    if (key == kPadLayout[kPadA].key) return PadConfirmButton(confirm);
    if (key == kPadLayout[kPadB].key) return PadBackButton(confirm);
    if (key == kKeyF1) return kPadGuide;
    for (const PadButtonRow& r : kPadLayout)
        if (r.key == key && r.button != kPadA && r.button != kPadB) return r.button;
    return -1;
}

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
bool IsWordByte(unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Where the keyboard name stands in a Shift-JIS text as a word of its own
// (not inside a longer word, nor in the second byte of a double-byte
// character), or nullptr.
const char* FindName(const char* text, const char* name) {
    const size_t n = std::strlen(name);
    if (n == 0) return nullptr;
    bool wordBefore = false;
    for (const char* p = text; *p;) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (IsLeadByte(c) && p[1]) {
            p += 2;
            wordBefore = false;
            continue;
        }
        if (!wordBefore && std::strncmp(p, name, n) == 0 && !IsWordByte(static_cast<unsigned char>(p[n]))) return p;
        wordBefore = IsWordByte(c);
        ++p;
    }
    return nullptr;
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
            return button >= 0 ? kButtonNames[button] : KeyboardNameOf(key);
        }
        case InputDevice::kPointer:
            if (key == kKeySpace) return _("右クリック");
            return KeyboardNameOf(key);
        case InputDevice::kKeyboard: break;
    }
    return KeyboardNameOf(key);
}

const char* KeyHint(const char* keyboardText, int key) {
    if (HintDevice() == InputDevice::kKeyboard) return keyboardText;
    const char* at = FindName(keyboardText, KeyboardNameOf(key));
    if (!at) return keyboardText;
    char* out = NextBuffer();
    std::snprintf(out, kHintBytes, "%.*s%s%s", static_cast<int>(at - keyboardText), keyboardText, KeyHintName(key),
                  at + std::strlen(KeyboardNameOf(key)));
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
    return keyboardText;
}
