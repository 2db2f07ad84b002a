// The controller layout: which game key each controller button stands for,
// the button names (SDL's game-controller names), and how a stick becomes
// the four directions. Every backend (window, headless, web) maps through here.
#pragma once

#include <cstdint>

#include "media/media.h"

// Buttons in SDL's game-controller order, so a backend can use SDL's index.
enum PadButton : int {
    kPadA = 0,
    kPadB,
    kPadX,
    kPadY,
    kPadBack,
    kPadGuide,
    kPadStart,
    kPadLeftStick,
    kPadRightStick,
    kPadLeftShoulder,
    kPadRightShoulder,
    kPadDpUp,
    kPadDpDown,
    kPadDpLeft,
    kPadDpRight,
    // SDL's buttons end here. The triggers are axes in SDL; a trigger
    // pressed past a third of its travel counts as a held button.
    kPadLeftTrigger,
    kPadRightTrigger,
    kPadButtonCount,
};
// The buttons that SDL numbers as buttons (the rest are read from axes).
constexpr int kPadSdlButtonCount = kPadLeftTrigger;

// A set of held buttons, one bit per PadButton.
using PadButtons = uint32_t;
constexpr PadButtons PadBit(PadButton b) { return PadButtons{1} << b; }
constexpr PadButtons kPadDirections = PadBit(kPadDpUp) | PadBit(kPadDpDown) | PadBit(kPadDpLeft) | PadBit(kPadDpRight);

// Which button confirms: `a` by default, `b` for controllers that put
// confirm on the right. The other one of the two is back.
enum class PadConfirm : uint8_t { kA = 0, kB = 1 };

struct PadButtonRow {
    PadButton button;
    const char* name;  // SDL's name, as in the controller database
    int key;           // the DirectInput scan code it stands for; 0 = none
};

// The default layout, one row per button. Columns: button, SDL name, the
// key it stands for. `a` and `b` are confirm and back with the default
// setting (PadToKeys swaps them for PadConfirm::kB).
inline constexpr PadButtonRow kPadLayout[kPadButtonCount] = {
    {kPadA, "a", kKeyZ},                               // talk, examine, confirm, next page
    {kPadB, "b", kKeySpace},                           // back, cancel
    {kPadX, "x", kKeyX},                               // magic
    {kPadY, "y", kKeyC},                               // items
    {kPadBack, "back", kKeyB},                         // configuration
    {kPadGuide, "guide", 0},                           // the settings window, not a game key
    {kPadStart, "start", kKeyV},                       // status
    {kPadLeftStick, "leftstick", kKeyR},               // says the last line again
    {kPadRightStick, "rightstick", kKeyE},             // what is around her
    {kPadLeftShoulder, "leftshoulder", kKeyLShift},    // sort the item list
    {kPadRightShoulder, "rightshoulder", kKeyRShift},  // sort the item list
    {kPadDpUp, "dpup", kKeyUp},
    {kPadDpDown, "dpdown", kKeyDown},
    {kPadDpLeft, "dpleft", kKeyLeft},
    {kPadDpRight, "dpright", kKeyRight},
    {kPadLeftTrigger, "lefttrigger", kKeyL},           // where she is
    {kPadRightTrigger, "righttrigger", kKeyTab},       // fast-forward while held
};

constexpr bool PadLayoutInOrder() {
    for (int i = 0; i < kPadButtonCount; ++i)
        if (kPadLayout[i].button != i) return false;
    return true;
}
static_assert(PadLayoutInOrder(), "kPadLayout has one row per button, in PadButton order");

// The button of an SDL name ("a", "dpup", "leftshoulder"...); -1 if unknown.
int PadButtonFromName(const char* name);
// The button that confirms and the one that goes back, by the setting.
PadButton PadConfirmButton(PadConfirm confirm);
PadButton PadBackButton(PadConfirm confirm);
// Sets, in a 256-byte key snapshot, the keys the held buttons stand for
// (confirm and back follow the setting); other bytes are left as they are.
void PadToKeys(PadButtons held, PadConfirm confirm, uint8_t keys[256]);
// A stick position (-32768..32767 per axis) as direction buttons: the
// stronger axis wins, and nothing inside the dead zone.
PadButtons StickDirections(int x, int y);
// The trigger buttons held, from the two trigger axes (0..32767).
PadButtons TriggerButtons(int left, int right);
