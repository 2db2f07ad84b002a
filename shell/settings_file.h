// The settings file: $XDG_CONFIG_HOME/porpor-quest/settings.ini, key=value
// lines read at start and written whenever the player changes a setting.
// Nothing about it ever stops the game: a bad line or value costs only
// itself, an unreadable file gives all defaults, each with a warning.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "core/settings.h"
#include "shell/setting_rows.h"
#include "media/key_bindings.h"

struct UserEnv;

// The value as the file writes it ("auto", "70", "true", "ja", "a").
const char* SettingValueText(SettingId id, int value);
// Reads a value as the file writes it; false when it is not one.
bool ParseSettingValue(SettingId id, const char* text, int* value);
// The key in the file.
const char* SettingKey(SettingId id);

// $XDG_CONFIG_HOME/porpor-quest/settings.ini, else ~/.config/porpor-quest/
// settings.ini; false when neither variable is an absolute path.
bool ChooseSettingsPath(const UserEnv& env, char* out, size_t outSize);

// One key=value line of the file and the [section] it sits under.
struct SettingsEntry {
    const char* section;  // "" above the first section header
    const char* key;
    const char* value;    // spaces and a trailing " ; comment" taken off
    int line;             // for warnings
};
// Reads the text of a settings file: blank lines and # or ; comments are
// skipped, [name] starts a section, each key=value line reaches onEntry. A
// line that is none of these is skipped with one warning naming it. False
// (with one warning) when the text is no text at all.
bool ParseSettingsText(const char* path, std::string_view text,
                       const std::function<void(const SettingsEntry&)>& onEntry);
// "porpor: PATH: line N: message" on standard error, for a value a reader
// of the file does not take.
void WarnSettingsLine(const char* path, int line, const char* format, ...) __attribute__((format(printf, 3, 4)));

// Reads the file over `defaults`: a missing file gives the defaults quietly;
// one that cannot be read (not a regular file, too large) the defaults with
// one warning; a bad line or value costs only itself, with a warning. The
// [controls] section gives `bindings` (the defaults where it says nothing):
// a value that is no key or button, or one that two actions would share,
// leaves that action its default, and one warning names them all.
Settings LoadSettingsFile(const char* path, const Settings& defaults, KeyBindings* bindings = nullptr);
// The whole file as it is written: the settings, then [controls].
std::string SettingsFileText(const Settings& s, const KeyBindings& b = CurrentBindings());
// Writes the whole file as saves are written (a temporary file of its own,
// synced and renamed over the old one, a link in its place kept); false
// with a warning on failure.
bool WriteSettingsFile(const char* path, const Settings& s, const KeyBindings& b = CurrentBindings());

// The file the game keeps its settings in ("" = none: tools and tests).
void SetSettingsPath(const char* path);
const char* SettingsPath();
// True when this run's changes do not reach the file (it was refused at the
// start, or the last write failed): the settings window says so.
bool SettingsNotKept();
// The settings as the file holds them (the command line changes only the
// settings in force, not these).
Settings& StoredSettings();
// The player changed one setting: in force at once, and into the file.
void ChangeSetting(SettingId id, int value);
// The player bound a key or a button, or restored the defaults: in force
// at once, and into the file.
void ChangeBindings(const KeyBindings& b);
