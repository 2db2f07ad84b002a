// The player's preferences: volumes, window, language and the controller's
// confirm button. One record the whole game reads; the shell loads it from
// the settings file, the command line and the settings window change it.
#pragma once

#include "core/state.h"
#include "lang/lang.h"
#include "media/pad_map.h"

struct Settings {
    i8 musicVolume;       // percent, 0..100 in steps of 10
    i8 soundVolume;       // percent, 0..100 in steps of 10
    i8 windowScale;       // 0 = auto, 1..4
    u8 fullscreen;        // 0 or 1
    Language lang;
    PadConfirm confirm;   // which controller button confirms
};
static_assert(sizeof(Settings) == 6, "Settings is a 6-byte record");

constexpr Settings kDefaultSettings = {
    .musicVolume = 100,
    .soundVolume = 100,
    .windowScale = 0,
    .fullscreen = 0,
    .lang = Language::kJapanese,
    .confirm = PadConfirm::kA,
};

// The settings in force for this run.
Settings& CurrentSettings();
// Puts the settings in force: volumes, window scale and fullscreen to the
// media kit, the language to the text catalogue (CurrentLanguage()).
void ApplySettings(const Settings& s);
