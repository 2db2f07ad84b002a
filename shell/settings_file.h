// The settings file: $XDG_CONFIG_HOME/porpor-quest/settings.ini, key=value
// lines read at start and written whenever the player changes a setting.
// Nothing about it ever stops the game: a bad value falls back to its
// default, a damaged or unreadable file to all defaults, each with a warning.
#pragma once

#include <cstddef>

#include "core/settings.h"

struct UserEnv;

// The settings keys, one row per setting: the name in the file and how its
// value is written and read. The settings window shows them in this order.
enum SettingId : int {
    kSettingMusicVolume,
    kSettingSoundVolume,
    kSettingWindowScale,
    kSettingFullscreen,
    kSettingLanguage,
    kSettingConfirm,
    kSettingCount,
};

// A setting's value as an int (the window steps through these).
int GetSetting(const Settings& s, SettingId id);
void SetSetting(Settings* s, SettingId id, int value);
// The value as the file writes it ("auto", "70", "true", "ja", "a").
const char* SettingValueText(SettingId id, int value);
// Reads a value as the file writes it; false when it is not one.
bool ParseSettingValue(SettingId id, const char* text, int* value);
// The key in the file.
const char* SettingKey(SettingId id);

// $XDG_CONFIG_HOME/porpor-quest/settings.ini, else ~/.config/porpor-quest/
// settings.ini; false when neither variable is an absolute path.
bool ChooseSettingsPath(const UserEnv& env, char* out, size_t outSize);

// Reads the file over `defaults`. A missing file gives the defaults quietly.
Settings LoadSettingsFile(const char* path, const Settings& defaults);
// Writes the whole record (temp file, then rename); false on failure.
bool WriteSettingsFile(const char* path, const Settings& s);

// The file the game keeps its settings in ("" = none: tools and tests).
void SetSettingsPath(const char* path);
const char* SettingsPath();
// The settings as the file holds them (the command line changes only the
// settings in force, not these).
Settings& StoredSettings();
// The player changed one setting: in force at once, and into the file.
void ChangeSetting(SettingId id, int value);
