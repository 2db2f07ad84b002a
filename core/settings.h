// The player's preferences: volumes, window, language, the controller's
// confirm button and the fast-forward. One record the whole game reads; the shell loads it from
// the settings file, the command line and the settings window change it.
#pragma once

#include "core/state.h"
#include "lang/lang.h"
#include "media/pad_map.h"

// How the fast-forward key works: held down, or pressed once to start and
// once more to stop.
enum class FastForwardMode : u8 { kHold = 0, kToggle = 1 };

struct Settings {
    i8 musicVolume;       // percent, 0..100 in steps of 10
    i8 soundVolume;       // percent, 0..100 in steps of 10
    i8 windowScale;       // 0 = auto, 1..4
    u8 fullscreen;        // 0 or 1
    Language lang;
    PadConfirm confirm;   // which controller button confirms
    u8 fastForwardSpeed;  // game frames per shown frame while fast: 2, 3, 4, 6 or 8
    FastForwardMode fastForwardMode;
};
static_assert(sizeof(Settings) == 8, "Settings is an 8-byte record");

constexpr Settings kDefaultSettings = {
    .musicVolume = 100,
    .soundVolume = 100,
    .windowScale = 0,
    .fullscreen = 0,
    .lang = Language::kJapanese,
    .confirm = PadConfirm::kA,
    .fastForwardSpeed = 4,
    .fastForwardMode = FastForwardMode::kHold,
};

// The settings in force for this run.
Settings& CurrentSettings();
// Puts the settings in force: volumes, window scale and fullscreen to the
// media kit, the language to the text catalogue (CurrentLanguage()).
void ApplySettings(const Settings& s);
