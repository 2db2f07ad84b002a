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

// When the sounds that tell the map (a blocked step, a way out, something
// beside her) play: with speech, always, or never.
enum class MapSounds : u8 { kOff = 0, kOn = 1, kWithSpeech = 2 };

struct Settings {
    i8 musicVolume;       // percent, 0..100 in steps of 10
    i8 soundVolume;       // percent, 0..100 in steps of 10
    i8 windowScale;       // 0 = auto, 1..4
    u8 fullscreen;        // 0 or 1
    Language lang;
    PadConfirm confirm;   // which controller button confirms
    u8 fastForwardSpeed;  // game frames per shown frame while fast: 2, 3, 4, 6 or 8
    FastForwardMode fastForwardMode;
    u8 speech;            // 0 or 1: the game says what the screen shows
    i8 speechRate;        // the voice's rate, -100..100 in steps of 20
    MapSounds mapSounds;  // the sounds that tell the map
};
static_assert(sizeof(Settings) == 11, "Settings is an 11-byte record");

constexpr Settings kDefaultSettings = {
    .musicVolume = 100,
    .soundVolume = 100,
    .windowScale = 0,
    .fullscreen = 0,
    .lang = Language::kJapanese,
    .confirm = PadConfirm::kA,
    .fastForwardSpeed = 4,
    .fastForwardMode = FastForwardMode::kHold,
    .speech = 0,
    .speechRate = 0,
    .mapSounds = MapSounds::kWithSpeech,
};

// The settings in force for this run.
Settings& CurrentSettings();
// Puts the settings in force: volumes, window scale and fullscreen to the
// media kit, the language to the text catalogue (CurrentLanguage()).
void ApplySettings(const Settings& s);
// Whether the map's sounds play now: by the setting, and with speech.
bool MapSoundsOn();
