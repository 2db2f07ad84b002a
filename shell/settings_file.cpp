// The settings keys and their values in the file, the file's reading (a bad
// line costs only itself) and its writing (whole, as saves are written), and
// the change of one setting.
#include "shell/settings_file.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "media/key_bindings.h"
#include "media/key_map.h"
#include "media/media.h"
#include "media/pad_map.h"
#include "media/safe_file.h"
#include "media/user_folders.h"

namespace {

std::string settingsPath;
Settings stored = kDefaultSettings;
// Why the last write failed: the same reason (a link to /dev/null is how a
// person stops a program keeping settings) is said once, not at every change.
std::string failureSaid;
// A file this run could not read whole is the player's to mend, never the
// game's to write over with defaults: its path and why it was refused.
std::string refusedPath, refusedWhy;

// A settings file is a few hundred bytes; anything past this is not one.
constexpr size_t kMaxSettingsBytes = 64 * 1024;
// Bad lines named one by one before the rest are counted in one line.
constexpr int kMaxNamedBadLines = 10;
// How long a change waits for another game writing its settings.
constexpr int kSettingsLockWaitMs = 300;
// Each write's own temporary file, beside the file: settings-XXXXXX.tmp.
constexpr const char* kTempPrefix = "settings-";
constexpr const char* kTempSuffix = ".tmp";

// "porpor: PATH: message" on standard error. This file is compiled as
// UTF-8 (not the game's Shift-JIS), as the terminal and the file system are.
void Warn(const char* path, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Warn(const char* path, const char* format, ...) {
    char message[600];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(message, sizeof message, format, ap);
    va_end(ap);
    std::fprintf(stderr, "porpor: %s: %s\n", NameForTerminal(path).c_str(), message);
}

// Text from the file as plain printable ASCII, cut to a readable length, for
// a warning line.
std::string Printable(std::string_view in) {
    constexpr size_t kShown = 40;
    std::string out;
    for (size_t i = 0; i < in.size() && i < kShown; ++i) out += (in[i] >= 0x20 && in[i] < 0x7F) ? in[i] : '?';
    if (in.size() > kShown) out += "...";
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Text a person could have written: no control bytes but tabs and line ends.
bool IsText(std::string_view text) {
    for (char c : text)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F) return false;
    return true;
}

// A section name: letters, digits, '_' and '-'.
bool IsName(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return true;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// One line of the file as the reader takes it; the writer changes an
// entry's value in place by its offsets and keeps every other byte.
struct SettingsLine {
    enum Kind { kBlank, kComment, kSection, kEntry, kBad } kind;
    std::string_view name;          // a section's name or an entry's key
    size_t valueStart, valueEnd;    // an entry's value in the raw line, without
                                    // spaces or a trailing " ; comment"
    const char* problem;            // what a bad line is
};

SettingsLine ReadSettingsLine(std::string_view raw) {
    const std::string_view line = Trim(raw);
    if (line.empty()) return {SettingsLine::kBlank, {}, 0, 0, nullptr};
    if (line[0] == '#' || line[0] == ';') return {SettingsLine::kComment, {}, 0, 0, nullptr};
    if (line[0] == '[') {
        const std::string_view name = Trim(line.substr(1, line.size() - 1 - (line.back() == ']')));
        if (line.back() == ']' && IsName(name)) return {SettingsLine::kSection, name, 0, 0, nullptr};
        return {SettingsLine::kBad, {}, 0, 0, "not a [section] header"};
    }
    const size_t eq = raw.find('=');
    if (eq == std::string_view::npos || Trim(raw.substr(0, eq)).empty())
        return {SettingsLine::kBad, {}, 0, 0, "not a key=value line"};
    size_t start = eq + 1, end = raw.size();
    while (start < end && (raw[start] == ' ' || raw[start] == '\t')) ++start;
    // A comment after the value, set off by a space: "70  ; quieter".
    for (size_t i = eq + 2; i < raw.size(); ++i)
        if ((raw[i] == ';' || raw[i] == '#') && (raw[i - 1] == ' ' || raw[i - 1] == '\t')) {
            end = i;
            break;
        }
    while (end > start && (raw[end - 1] == ' ' || raw[end - 1] == '\t' || raw[end - 1] == '\r')) --end;
    return {SettingsLine::kEntry, Trim(raw.substr(0, eq)), start, end, nullptr};
}

// A volume written off its steps or out of range goes to the nearest step.
bool NearestStep(const SettingRow& row, const char* text, int* value) {
    if (row.names[0].text || row.id == kSettingLanguage) return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end || errno) return false;
    const long clamped = v < row.min ? row.min : v > row.max ? row.max : v;
    *value = static_cast<int>(row.min + (clamped - row.min + row.step / 2) / row.step * row.step);
    if (*value > row.max) *value -= row.step;
    return true;
}

// One key of the top of the file (before any section) into the settings.
void ReadTopKey(const SettingsEntry& e, const Settings& defaults, Settings* settings, const char* path) {
    for (const SettingRow& row : kSettingRows) {
        if (std::strcmp(row.key, e.key) != 0) continue;
        int v = 0;
        if (ParseSettingValue(row.id, e.value, &v)) {
            SetSetting(settings, row.id, v);
        } else if (NearestStep(row, e.value, &v)) {
            SetSetting(settings, row.id, v);
            Warn(path, "line %d: %s: %s is not a step of %d from %d to %d; using %d", e.line, row.key,
                 Printable(e.value).c_str(), row.step, row.min, row.max, v);
        } else {
            const int d = GetSetting(defaults, row.id);
            SetSetting(settings, row.id, d);
            Warn(path, "line %d: %s: \"%s\" is not a value it takes; using %s", e.line, row.key,
                 Printable(e.value).c_str(), SettingValueText(row.id, d));
        }
        return;
    }
    // Unknown keys are ignored: a newer game's settings must not upset this one.
}

// ---- [controls]: the key and the button of each action ------------------------

// The value of a key in the file: the key map's name ("Z", "RETURN"), or
// "none"; 0 for none, -1 when it is no key.
int KeyOfValue(const char* value) {
    if (!std::strcmp(value, "none") || !value[0]) return 0;
    const KeyMapRow* row = KeyRowOfName(value);
    return row ? row->dinput : -1;
}
const char* KeyValueText(int key) {
    const KeyMapRow* row = key ? KeyRowOfCode(key) : nullptr;
    return row ? row->name : "none";
}
// A button by SDL's name ("a", "dpup"), or "none" (-1); -2 when it is no button.
int ButtonOfValue(const char* value) {
    if (!std::strcmp(value, "none") || !value[0]) return -1;
    const int b = PadButtonFromName(value);
    return b >= 0 ? b : -2;
}
const char* ButtonValueText(int button) { return button >= 0 ? kPadLayout[button].name : "none"; }

// What the file asked of the controls, before its clashes are settled.
struct ControlsReading {
    KeyBindings b = DefaultBindings();
    int keyLine[kBindActionCount] = {};     // the line that set a key, 0: the default
    int buttonLine[kBindActionCount] = {};
    std::string problems;                   // "line 3: confirm=?? is no key", joined
    int problemCount = 0;

    void Problem(int line, const std::string& what) {
        ++problemCount;
        if (problemCount <= 6) problems += (problems.empty() ? "" : "; ") + ("line " + std::to_string(line) + ": " + what);
    }

    void Read(const SettingsEntry& e) {
        const bool pad = !std::strncmp(e.key, "pad_", 4);
        const int action = BindActionOfName(pad ? e.key + 4 : e.key);
        // Unknown names are a newer game's, as at the top of the file.
        if (action < 0 || (pad && action >= kBindListedCount)) return;
        const std::string shown = std::string(e.key) + "=" + Printable(e.value);
        if (pad) {
            const int button = ButtonOfValue(e.value);
            if (button == -2 || (IsFixedButton(button) && action != kBindSettings))
                return Problem(e.line, shown + (button == -2 ? " is no controller button" : " is the settings' own button"));
            b.button[action] = static_cast<int8_t>(button);
            buttonLine[action] = e.line;
        } else {
            const int key = KeyOfValue(e.value);
            if (key < 0 || key == kKeyEsc || (key == kKeyF1 && action != kBindSettings))
                return Problem(e.line, shown + (key < 0 ? " is no key" : " is kept for the game itself"));
            b.key[action] = static_cast<uint8_t>(key);
            keyLine[action] = e.line;
        }
    }

    // Two actions on one key or button: the one the file moved off its
    // default goes back to it, until no two share one (the defaults share none).
    void SettleClashes() {
        for (bool changed = true; changed;) {
            changed = false;
            for (int a = 0; a < kBindActionCount; ++a)
                for (int o = 0; o < kBindActionCount; ++o) {
                    if (o == a) continue;
                    if (b.key[a] && b.key[a] == b.key[o] && keyLine[a] && b.key[a] != kBindActions[a].key) {
                        Problem(keyLine[a], std::string(kBindActions[a].name) + "=" + KeyValueText(b.key[a]) +
                                                " is " + kBindActions[o].name + "'s key too");
                        b.key[a] = static_cast<uint8_t>(kBindActions[a].key);
                        keyLine[a] = 0;
                        changed = true;
                    }
                    if (b.button[a] >= 0 && b.button[a] == b.button[o] && buttonLine[a] &&
                        b.button[a] != kBindActions[a].button) {
                        Problem(buttonLine[a], std::string("pad_") + kBindActions[a].name + "=" +
                                                   ButtonValueText(b.button[a]) + " is " + kBindActions[o].name +
                                                   "'s button too");
                        b.button[a] = static_cast<int8_t>(kBindActions[a].button);
                        buttonLine[a] = 0;
                        changed = true;
                    }
                }
        }
    }
};

}  // namespace

const char* SettingKey(SettingId id) { return id >= 0 && id < kSettingCount ? kSettingRows[id].key : ""; }

const char* SettingValueText(SettingId id, int value) {
    if (id < 0 || id >= kSettingCount) return "";
    const SettingRow& row = kSettingRows[id];
    if (id == kSettingLanguage) return LanguageCode(static_cast<Language>(value));
    for (const NamedValue& n : row.names)
        if (n.text && n.value == value) return n.text;
    static char number[16];
    std::snprintf(number, sizeof number, "%d", value);
    return number;
}

bool ParseSettingValue(SettingId id, const char* text, int* value) {
    if (id < 0 || id >= kSettingCount || !text) return false;
    const SettingRow& row = kSettingRows[id];
    if (id == kSettingLanguage) {
        // Exactly a code of the table: "en", not "en_GB".
        Language language;
        if (!ParseLanguage(text, &language) || std::strcmp(text, LanguageCode(language)) != 0) return false;
        *value = static_cast<int>(language);
        return true;
    }
    if (row.names[0].text) {
        for (const NamedValue& n : row.names)
            if (n.text && std::strcmp(n.text, text) == 0) {
                *value = n.value;
                return true;
            }
        return false;
    }
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end || errno || v < row.min || v > row.max || (v - row.min) % row.step != 0) return false;
    *value = static_cast<int>(v);
    return true;
}

bool ChooseSettingsPath(const UserEnv& env, char* out, size_t outSize) {
    int n;
    if (env.appData && env.appData[0])
        n = std::snprintf(out, outSize, "%s/%s/settings.ini", env.appData, kWindowsDataFolder);
    else if (env.xdgConfigHome && env.xdgConfigHome[0] == '/')
        n = std::snprintf(out, outSize, "%s/porpor-quest/settings.ini", env.xdgConfigHome);
    else if (env.home && env.home[0] == '/')
        n = std::snprintf(out, outSize, "%s/.config/porpor-quest/settings.ini", env.home);
    else
        return false;
    return n > 0 && static_cast<size_t>(n) < outSize;
}

void WarnSettingsLine(const char* path, int line, const char* format, ...) {
    char message[500];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(message, sizeof message, format, ap);
    va_end(ap);
    Warn(path, "line %d: %s", line, message);
}

bool ParseSettingsText(const char* path, std::string_view text,
                       const std::function<void(const SettingsEntry&)>& onEntry) {
    // A file with control bytes is no text at all (a picture saved by
    // mistake, a damaged disk block): refused whole, not line by line.
    if (!IsText(text)) {
        Warn(path, "not a text file; using the default settings");
        return false;
    }
    if (text.substr(0, 3) == kByteOrderMark) text.remove_prefix(3);
    std::string section, key, value;
    int badLines = 0;
    int lineNo = 0;
    while (!text.empty()) {
        const size_t eol = text.find('\n');
        const std::string_view raw = text.substr(0, eol);
        text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
        ++lineNo;
        const SettingsLine line = ReadSettingsLine(raw);
        if (line.kind == SettingsLine::kSection) {
            section = line.name;
        } else if (line.kind == SettingsLine::kEntry) {
            key = line.name;
            value = raw.substr(line.valueStart, line.valueEnd - line.valueStart);
            onEntry(SettingsEntry{section.c_str(), key.c_str(), value.c_str(), lineNo});
        } else if (line.kind == SettingsLine::kBad && ++badLines <= kMaxNamedBadLines) {
            WarnSettingsLine(path, lineNo, "\"%s\" is %s; skipped", Printable(Trim(raw)).c_str(), line.problem);
        }
    }
    if (badLines > kMaxNamedBadLines)
        Warn(path, "%d more lines that are not settings; skipped", badLines - kMaxNamedBadLines);
    return true;
}

Settings LoadSettingsFile(const char* path, const Settings& defaults, KeyBindings* bindings) {
    if (bindings) *bindings = DefaultBindings();
    std::string text, why;
    if (!ReadRegularFile(path, kMaxSettingsBytes, &text, &why)) {
        if (!why.empty()) {
            Warn(path, "cannot read it (%s); using the default settings", why.c_str());
            refusedPath = path;
            refusedWhy = why;
        }
        return defaults;
    }
    Settings settings = defaults;
    ControlsReading controls;
    const bool read = ParseSettingsText(path, text, [&](const SettingsEntry& e) {
        // The top of the file holds the settings, [controls] the bindings;
        // other sections belong to others.
        if (!e.section[0]) ReadTopKey(e, defaults, &settings, path);
        else if (!std::strcmp(e.section, "controls")) controls.Read(e);
    });
    if (!read) {
        refusedPath = path;
        refusedWhy = "not a text file";
        return defaults;
    }
    if (refusedPath == path) refusedPath.clear();  // mended since
    controls.SettleClashes();
    // However damaged the section, one line says what it cost.
    if (controls.problemCount > 0)
        Warn(path, "[controls]: %s%s; %s", controls.problems.c_str(),
             controls.problemCount > 6 ? ("; and " + std::to_string(controls.problemCount - 6) + " more").c_str() : "",
             controls.problemCount == 1 ? "that action keeps its default" : "those actions keep their defaults");
    if (bindings) *bindings = controls.b;
    return settings;
}

std::string SettingsFileText(const Settings& s, const KeyBindings& b) {
    std::string text = "# Porpor Quest settings\n";
    for (const SettingRow& row : kSettingRows)
        text += std::string(row.key) + "=" + SettingValueText(row.id, GetSetting(s, row.id)) + "\n";
    // Keys by the key map's names, buttons by SDL's (as for confirm_button=a).
    text += "\n[controls]\n";
    for (const BindActionRow& r : kBindActions) text += std::string(r.name) + "=" + KeyValueText(b.key[r.action]) + "\n";
    for (int a = 0; a < kBindListedCount; ++a)
        text += std::string("pad_") + kBindActions[a].name + "=" + ButtonValueText(b.button[a]) + "\n";
    return text;
}

namespace {

// The value the game writes for a key of a section, when the key is one of
// its own; other keys belong to others (a newer game, another tool).
bool OwnValue(std::string_view section, std::string_view key, const Settings& s, const KeyBindings& b,
              std::string* value) {
    const std::string name(key);
    if (section.empty()) {
        for (const SettingRow& row : kSettingRows)
            if (name == row.key) {
                *value = SettingValueText(row.id, GetSetting(s, row.id));
                return true;
            }
        return false;
    }
    if (section != "controls") return false;
    const bool pad = name.rfind("pad_", 0) == 0;
    const int action = BindActionOfName(pad ? name.c_str() + 4 : name.c_str());
    if (action < 0 || (pad && action >= kBindListedCount)) return false;
    *value = pad ? ButtonValueText(b.button[action]) : KeyValueText(b.key[action]);
    return true;
}

// The player's file with the game's own values put in: every other line
// (comments, unknown keys, other sections, lines it does not take) stays
// as it was, where it was; the game's keys the file lacks join the top of
// the file or its [controls] section.
std::string MergeSettingsText(std::string_view old, const Settings& s, const KeyBindings& b) {
    if (Trim(old).find_first_not_of("\r\n") == std::string_view::npos) return SettingsFileText(s, b);
    std::string out;
    if (old.substr(0, 3) == kByteOrderMark) {
        out += kByteOrderMark;
        old.remove_prefix(3);
    }
    const char* cr = old.find("\r\n") != std::string_view::npos ? "\r" : "";
    std::vector<std::string> lines;
    while (!old.empty()) {
        const size_t eol = old.find('\n');
        lines.emplace_back(old.substr(0, eol));
        old.remove_prefix(eol == std::string_view::npos ? old.size() : eol + 1);
    }
    // Which of the game's keys the file has; where the missing ones go (after
    // the last line of the top, and of the last [controls] section).
    std::string section;
    std::vector<std::string> seenTop, seenControls;
    size_t topEnd = 0, controlsEnd = 0;
    bool inTop = true, hasControls = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const SettingsLine line = ReadSettingsLine(lines[i]);
        if (line.kind == SettingsLine::kSection) {
            section = line.name;
            inTop = false;
            if (section == "controls") {
                hasControls = true;
                controlsEnd = i + 1;
            }
            continue;
        }
        if (line.kind == SettingsLine::kBlank) continue;
        if (inTop) topEnd = i + 1;
        if (section == "controls") controlsEnd = i + 1;
        std::string value;
        if (line.kind != SettingsLine::kEntry || !OwnValue(section, line.name, s, b, &value)) continue;
        (section.empty() ? seenTop : seenControls).emplace_back(line.name);
        lines[i] = lines[i].substr(0, line.valueStart) + value + lines[i].substr(line.valueEnd);
    }
    auto seen = [](const std::vector<std::string>& keys, const std::string& key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    std::vector<std::string> topAdds, controlAdds;
    for (const SettingRow& row : kSettingRows)
        if (!seen(seenTop, row.key))
            topAdds.push_back(std::string(row.key) + "=" + SettingValueText(row.id, GetSetting(s, row.id)) + cr);
    for (const BindActionRow& r : kBindActions)
        if (!seen(seenControls, r.name)) controlAdds.push_back(std::string(r.name) + "=" + KeyValueText(b.key[r.action]) + cr);
    for (int a = 0; a < kBindListedCount; ++a)
        if (const std::string key = std::string("pad_") + kBindActions[a].name; !seen(seenControls, key))
            controlAdds.push_back(key + "=" + ButtonValueText(b.button[a]) + cr);
    if (!controlAdds.empty()) {
        if (!hasControls) {
            lines.push_back(cr);
            lines.push_back(std::string("[controls]") + cr);
            controlsEnd = lines.size();
        }
        lines.insert(lines.begin() + static_cast<long>(controlsEnd), controlAdds.begin(), controlAdds.end());
    }
    lines.insert(lines.begin() + static_cast<long>(topEnd), topAdds.begin(), topAdds.end());
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

// Says once a run that changes are in force but will not reach the file.
void SayNotKept(const char* path, const std::string& why) {
    if (failureSaid == why) return;
    failureSaid = why;
    Warn(path, "settings changed in this run will not be kept (the file could not be read: %s)", why.c_str());
}

}  // namespace

bool WriteSettingsFile(const char* path, const Settings& s, const KeyBindings& b) {
    // A file the game refused is never written over; one that turned bad
    // since the start is not either.
    if (refusedPath == path) {
        SayNotKept(path, refusedWhy);
        return false;
    }
    std::string old, why;
    if (!ReadRegularFile(path, kMaxSettingsBytes, &old, &why) && !why.empty()) {
        SayNotKept(path, why);
        return false;
    }
    if (!IsText(old)) {
        SayNotKept(path, "not a text file");
        return false;
    }
    const std::string text = MergeSettingsText(old, s, b);
    const ReplaceFile how{.path = path,
                          .tempPrefix = kTempPrefix,
                          .tempSuffix = kTempSuffix,
                          .lockWaitMs = kSettingsLockWaitMs,
                          .writeWhenBusy = true,
                          .waitFrame = nullptr,
                          .faultStep = ReplaceStep::None,
                          .gameFolder = true,
                          .keep = nullptr};
    const ReplaceResult result = ReplaceFileContents(how, text.data(), text.size(), &why);
    if (result == ReplaceResult::kReplaced) {
        failureSaid.clear();
        return true;
    }
    if (why != failureSaid) Warn(path, "%s; the settings are not saved", why.c_str());
    failureSaid = why;
    return false;
}

void SetSettingsPath(const char* path) {
    settingsPath = path ? path : "";
    failureSaid.clear();
}
const char* SettingsPath() { return settingsPath.c_str(); }
bool SettingsNotKept() { return !settingsPath.empty() && (refusedPath == settingsPath || !failureSaid.empty()); }
Settings& StoredSettings() { return stored; }

void ChangeSetting(SettingId id, int value) {
    Settings now = CurrentSettings();
    SetSetting(&now, id, value);
    ApplySettings(now);
    SetSetting(&stored, id, GetSetting(now, id));
    // In a browser the file reaches lasting storage only when synced.
    if (!settingsPath.empty() && WriteSettingsFile(settingsPath.c_str(), stored))
        PersistUserFile(settingsPath.c_str());
}

void ChangeBindings(const KeyBindings& b) {
    SetBindings(b);
    if (!settingsPath.empty() && WriteSettingsFile(settingsPath.c_str(), stored))
        PersistUserFile(settingsPath.c_str());
}
