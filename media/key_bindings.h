// The player's bindings: which key and which controller button stands for
// each action of the game. The kit reads the physical keys and buttons and
// hands the game the keys and buttons of its actions, so no rule ever knows
// that a binding changed. Esc, F1 and the controller's guide button are
// fixed: they cannot be bound away, so no binding locks the player out.
#pragma once

#include <cstdint>

#include "media/pad_map.h"

// Every action that can be bound, in the order the controls page lists
// them; the list rows 6 to 12 (A S D F G Q W) come last and are not listed:
// they move only when a key they hold is bound to another action.
enum BindAction : int {
    kBindUp,
    kBindDown,
    kBindLeft,
    kBindRight,
    kBindConfirm,      // Z: talk, examine, the first row of a list
    kBindMagic,        // X
    kBindItems,        // C
    kBindStatus,       // V
    kBindConfig,       // B
    kBindBack,         // SPACE
    kBindSort,         // Shift: sorts the item list
    kBindFastForward,  // Tab
    kBindSettings,     // F1 opens the settings window too, whatever this is
    kBindScreenshot,   // F12
    kBindList6,        // A
    kBindList7,        // S
    kBindList8,        // D
    kBindList9,        // F
    kBindList10,       // G
    kBindList11,       // Q
    kBindList12,       // W
    // Speaking (not on the controls page; bound in the settings file).
    kBindSpeech,       // F2: speech on or off, anywhere
    kBindAround,       // E: what is around her
    kBindWhere,        // L: where she is
    kBindStatusSpeak,  // H: her level, HP, MP and gold
    kBindRepeat,       // R: the last line again
    kBindLogOlder,     // PageUp: the spoken log, one line older
    kBindLogNewer,     // PageDown: one line newer
    kBindActionCount,
};
// The actions the controls page shows.
constexpr int kBindListedCount = kBindList6;

// Columns: the action, its name in the settings file and in replays, the
// game's key it presses, its default key, its default button (-1: none).
struct BindActionRow {
    BindAction action;
    const char* name;
    int gameKey;
    int key;
    int button;
};
// clang-format off
inline constexpr BindActionRow kBindActions[kBindActionCount] = {
    // action            name            game key     key          button
    {kBindUp,          "up",           kKeyUp,      kKeyUp,      kPadDpUp},
    {kBindDown,        "down",         kKeyDown,    kKeyDown,    kPadDpDown},
    {kBindLeft,        "left",         kKeyLeft,    kKeyLeft,    kPadDpLeft},
    {kBindRight,       "right",        kKeyRight,   kKeyRight,   kPadDpRight},
    {kBindConfirm,     "confirm",      kKeyZ,       kKeyZ,       kPadA},
    {kBindMagic,       "magic",        kKeyX,       kKeyX,       kPadX},
    {kBindItems,       "items",        kKeyC,       kKeyC,       kPadY},
    {kBindStatus,      "status",       kKeyV,       kKeyV,       kPadStart},
    {kBindConfig,      "config",       kKeyB,       kKeyB,       kPadBack},
    {kBindBack,        "back",         kKeySpace,   kKeySpace,   kPadB},
    {kBindSort,        "sort",         kKeyLShift,  kKeyLShift,  kPadLeftShoulder},
    {kBindFastForward, "fast_forward", kKeyTab,     kKeyTab,     kPadRightTrigger},
    {kBindSettings,    "settings",     kKeyF1,      kKeyF1,      kPadGuide},
    {kBindScreenshot,  "screenshot",   kKeyF12,     kKeyF12,     -1},
    {kBindList6,       "list6",        kKeyA,       kKeyA,       -1},
    {kBindList7,       "list7",        kKeyS,       kKeyS,       -1},
    {kBindList8,       "list8",        kKeyD,       kKeyD,       -1},
    {kBindList9,       "list9",        kKeyF,       kKeyF,       -1},
    {kBindList10,      "list10",       kKeyG,       kKeyG,       -1},
    {kBindList11,      "list11",       kKeyQ,       kKeyQ,       -1},
    {kBindList12,      "list12",       kKeyW,       kKeyW,       -1},
    {kBindSpeech,      "speech",       kKeyF2,      kKeyF2,      -1},
    {kBindAround,      "around",       kKeyE,       kKeyE,       kPadRightStick},
    {kBindWhere,       "where",        kKeyL,       kKeyL,       kPadLeftTrigger},
    {kBindStatusSpeak, "status_speak", kKeyH,       kKeyH,       -1},
    {kBindRepeat,      "repeat",       kKeyR,       kKeyR,       kPadLeftStick},
    {kBindLogOlder,    "log_older",    kKeyPageUp,  kKeyPageUp,  -1},
    {kBindLogNewer,    "log_newer",    kKeyPageDown, kKeyPageDown, -1},
};
// clang-format on

constexpr bool ActionsInOrder() {
    for (int i = 0; i < kBindActionCount; ++i)
        if (kBindActions[i].action != i) return false;
    return true;
}
static_assert(ActionsInOrder(), "kBindActions has one row per action, in BindAction order");

// Keys are DirectInput scan codes of the key map (0: none); buttons are
// PadButton values (-1: none). Buttons are kept as for the confirm setting
// `a`; with `b` the kit swaps a and b when it reads the controller.
struct KeyBindings {
    uint8_t key[kBindActionCount];
    int8_t button[kBindActionCount];
};

KeyBindings DefaultBindings();
bool SameBindings(const KeyBindings& a, const KeyBindings& b);

// The bindings in force in the kit, and the confirm setting it reads the
// controller with.
const KeyBindings& CurrentBindings();
void SetBindings(const KeyBindings& b);
// Changes whenever SetBindings is called: a translation made with the
// bindings of an older serial is out of date.
uint32_t BindingsSerial();
void SetBindingConfirm(PadConfirm confirm);
PadConfirm BindingConfirm();

// The action of a name ("confirm", "fast_forward"), or -1.
int BindActionOfName(const char* name);
// Keys and buttons no action may take: Esc, F1 (but for the settings
// action), the guide button.
bool IsFixedKey(int key);
bool IsFixedButton(int button);

// Binds an action to a key or a button. An action that held it already
// takes the old key or button of this one: the two swap. False, and no
// change, for a fixed key or button or one the kit does not know.
bool BindKey(KeyBindings* b, int action, int key);
bool BindButton(KeyBindings* b, int action, int button);

// The button an action is pressed with on the controller with this confirm
// setting (-1: none).
int BoundButton(int action, PadConfirm confirm);
// The action that presses a game key (kKeyZ: confirm), or -1.
int ActionOfGameKey(int gameKey);
// The action a physical key is bound to now, or -1 (a key no action holds).
int ActionOfBoundKey(int key);

// The kit's side: the game's key snapshot from the physical keys, and the
// game's buttons (the default layout's) from the physical buttons.
void TranslateKeys(const uint8_t physical[256], uint8_t game[256]);
uint32_t TranslatePadButtons(uint32_t physical);
