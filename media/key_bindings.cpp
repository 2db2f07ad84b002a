// The bindings table, binding with swaps, and the translation of the
// physical keys and buttons into the game's, done each time the game reads
// them.
#include "media/key_bindings.h"

#include <cstring>

#include "media/key_map.h"
#include "media/media.h"


namespace {


KeyBindings current = DefaultBindings();
uint32_t serial = 0;
PadConfirm confirmSetting = PadConfirm::kA;

// With confirm on b the controller's a and b trade places.
int SwapConfirm(int button, PadConfirm confirm) {
    if (confirm != PadConfirm::kB) return button;
    if (button == kPadA) return kPadB;
    if (button == kPadB) return kPadA;
    return button;
}

bool IsGameKey(int code) {
    for (const BindActionRow& r : kBindActions)
        if (r.gameKey == code) return true;
    return false;
}

bool KeyTaken(const KeyBindings& b, int key) {
    for (int a = 0; a < kBindActionCount; ++a)
        if (b.key[a] == key) return true;
    return false;
}

bool ButtonTaken(const KeyBindings& b, int button) {
    for (int a = 0; a < kBindActionCount; ++a)
        if (b.button[a] == button) return true;
    return false;
}

}  // namespace

KeyBindings DefaultBindings() {
    KeyBindings b{};
    for (const BindActionRow& r : kBindActions) {
        b.key[r.action] = static_cast<uint8_t>(r.key);
        b.button[r.action] = static_cast<int8_t>(r.button);
    }
    return b;
}

bool SameBindings(const KeyBindings& a, const KeyBindings& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

const KeyBindings& CurrentBindings() { return current; }
void SetBindings(const KeyBindings& b) {
    current = b;
    ++serial;
}
uint32_t BindingsSerial() { return serial; }
void SetBindingConfirm(PadConfirm confirm) { confirmSetting = confirm; }
PadConfirm BindingConfirm() { return confirmSetting; }

int BindActionOfName(const char* name) {
    if (!name) return -1;
    for (const BindActionRow& r : kBindActions)
        if (std::strcmp(r.name, name) == 0) return r.action;
    return -1;
}

bool IsFixedKey(int key) { return key == kKeyEsc || key == kKeyF1; }
bool IsFixedButton(int button) { return button == kPadGuide; }

bool BindKey(KeyBindings* b, int action, int key) {
    if (action < 0 || action >= kBindActionCount || !KeyRowOfCode(key)) return false;
    // F1 always opens the settings; it may be the settings action's key, no other's.
    if (key == kKeyEsc || (key == kKeyF1 && action != kBindSettings)) return false;
    const int old = b->key[action];
    b->key[action] = static_cast<uint8_t>(key);
    for (int a = 0; a < kBindActionCount; ++a) {
        if (a == action || b->key[a] != key) continue;
        // F1 goes to no other action: the one it would reach takes its own
        // default if that is free, else no key until the player gives one.
        int given = old;
        if (IsFixedKey(given)) given = KeyTaken(*b, kBindActions[a].key) ? 0 : kBindActions[a].key;
        b->key[a] = static_cast<uint8_t>(given);
    }
    return true;
}

bool BindButton(KeyBindings* b, int action, int button) {
    if (action < 0 || action >= kBindListedCount || button < 0 || button >= kPadButtonCount) return false;
    if (button == kPadGuide && action != kBindSettings) return false;
    const int old = b->button[action];
    b->button[action] = static_cast<int8_t>(button);
    for (int a = 0; a < kBindActionCount; ++a) {
        if (a == action || b->button[a] != button) continue;
        int given = old;
        if (IsFixedButton(given)) given = ButtonTaken(*b, kBindActions[a].button) ? -1 : kBindActions[a].button;
        b->button[a] = static_cast<int8_t>(given);
    }
    return true;
}

int BoundButton(int action, PadConfirm confirm) {
    if (action < 0 || action >= kBindActionCount || current.button[action] < 0) return -1;
    return SwapConfirm(current.button[action], confirm);
}

int ActionOfGameKey(int gameKey) {
    for (const BindActionRow& r : kBindActions)
        if (r.gameKey == gameKey) return r.action;
    return -1;
}

int ActionOfBoundKey(int key) {
    if (key <= 0) return -1;
    for (int a = 0; a < kBindActionCount; ++a)
        if (current.key[a] == key) return a;
    return -1;
}

namespace {

// What each physical key presses in the game under the current bindings
// (0: nothing), made again when the bindings change.
uint8_t keyTarget[256];
uint32_t keyTargetSerial = ~0u;

void MakeKeyTargets() {
    // Keys no action holds pass as they are (nothing in the game reads
    // them, but a second Shift still sorts); a game key comes only from
    // the key bound to its action.
    for (int code = 1; code < 256; ++code) keyTarget[code] = IsGameKey(code) ? 0 : static_cast<uint8_t>(code);
    keyTarget[0] = 0;
    for (int a = 0; a < kBindActionCount; ++a) {
        const int key = current.key[a];
        if (!key) continue;
        keyTarget[key] = static_cast<uint8_t>(kBindActions[a].gameKey);
    }
    // Esc and F1 always reach the game (F1 is bound to nothing but the settings).
    keyTarget[kKeyEsc] = kKeyEsc;
    keyTarget[kKeyF1] = kKeyF1;
    keyTargetSerial = serial;
}

}  // namespace

void TranslateKeys(const uint8_t physical[256], uint8_t game[256]) {
    if (keyTargetSerial != serial) MakeKeyTargets();
    std::memset(game, 0, 256);
    for (int code = 1; code < 256; ++code)
        if (physical[code] && keyTarget[code]) game[keyTarget[code]] = 1;
}

uint32_t TranslatePadButtons(uint32_t physical) {
    if (!physical) return 0;
    uint32_t game = 0;
    uint32_t taken = 0;     // physical buttons some action holds
    uint32_t defaults = 0;  // the buttons the game reads for an action
    for (int a = 0; a < kBindActionCount; ++a) {
        const int layout = kBindActions[a].button;
        if (layout >= 0) defaults |= PadBit(static_cast<PadButton>(layout));
        const int button = BoundButton(a, confirmSetting);
        if (button < 0) continue;
        taken |= PadBit(static_cast<PadButton>(button));
        if (layout >= 0 && (physical & PadBit(static_cast<PadButton>(button))))
            game |= PadBit(static_cast<PadButton>(layout));
    }
    game |= physical & ~taken & ~defaults;
    if (physical & PadBit(kPadGuide)) game |= PadBit(kPadGuide);
    return game;
}
