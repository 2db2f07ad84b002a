// The settings, one row per setting: its name and values in the settings
// file, its label and values in the settings window, and the byte of the
// Settings record it lives in. The file's reader and writer and the window
// read these rows; a new setting is one row here (and its field and texts).
#pragma once

#include <cstddef>

#include "core/settings.h"

// The settings in the order of the rows (and of the window).
enum SettingId : int {
    kSettingMusicVolume,
    kSettingSoundVolume,
    kSettingWindowScale,
    kSettingFullscreen,
    kSettingLanguage,
    kSettingConfirm,
    kSettingFastForwardSpeed,
    kSettingFastForwardMode,
    kSettingSpeech,
    kSettingSpeechRate,
    kSettingMapSounds,
    kSettingCount,
};

// A value the file may hold, the int the game keeps for it, and how the
// window shows it (a catalogue text; nullptr: the number by the row's format).
struct NamedValue {
    const char* text;
    int value;
    const char* shown = nullptr;
};

// Where a row's values come from.
enum class SettingValues : unsigned char {
    kNamed,      // the names, in the window's order
    kSteps,      // numbers from min to max in steps
    kLanguages,  // the language table (codes in the file, own names in the window)
};

struct SettingRow {
    SettingId id;
    const char* key;           // the name in the file
    const char* label;         // the window's label (a catalogue text)
    size_t field;              // the offset of its byte in Settings
    SettingValues kind;
    NamedValue names[6];       // kNamed
    int min, max, step;        // the values' bounds (kSteps: and their steps)
    const char* shownFormat;   // a number as the window shows it ("%3d", "%d倍"); nullptr: the names' texts
    bool stopsAtEnds;          // the window's arrows stop at the ends (volumes), else go round
    const char* (*shownBy)(int value) = nullptr;  // the window's text made from elsewhere (nullptr: names, format)
};

extern const SettingRow kSettingRows[kSettingCount];

// A setting's value as an int (the window steps through these).
int GetSetting(const Settings& s, SettingId id);
// Sets it, held to the row's bounds.
void SetSetting(Settings* s, SettingId id, int value);
// The values the window steps through, in order: how many, and the i-th.
// A language is offered once its catalogue is there.
int SettingValueCount(SettingId id);
int SettingValueAt(SettingId id, int i);
// A value as the window shows it, in the current language.
const char* SettingShownText(SettingId id, int value, char* buf, int size);
