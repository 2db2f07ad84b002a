// The settings keys and their values in the file, reading with inih and
// writing through a temp file and a rename, and the change of one setting.
#include "shell/settings_file.h"

#include <ini.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "media/media.h"
#include "media/user_folders.h"

namespace {

// A value the file may hold and the int the game keeps for it.
struct NamedValue {
    const char* text;
    int value;
};

// Columns: key in the file, the values it may take as text (empty: a number
// from min to max in steps).
struct SettingRow {
    SettingId id;
    const char* key;
    NamedValue names[6];
    int min, max, step;
};

constexpr SettingRow kSettingRows[kSettingCount] = {
    {.id = kSettingMusicVolume, .key = "music_volume", .names = {}, .min = 0, .max = 100, .step = 10},
    {.id = kSettingSoundVolume, .key = "sound_volume", .names = {}, .min = 0, .max = 100, .step = 10},
    {.id = kSettingWindowScale, .key = "window_scale",
     .names = {{"auto", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}}, .min = 0, .max = 4, .step = 1},
    {.id = kSettingFullscreen, .key = "fullscreen", .names = {{"false", 0}, {"true", 1}}, .min = 0, .max = 1, .step = 1},
    {.id = kSettingLanguage, .key = "lang", .names = {{"ja", 0}, {"en", 1}}, .min = 0, .max = 1, .step = 1},
    {.id = kSettingConfirm, .key = "confirm_button", .names = {{"a", 0}, {"b", 1}}, .min = 0, .max = 1, .step = 1},
};

char settingsPath[1024] = "";
Settings stored = kDefaultSettings;

// "porpor: PATH: message" on standard error. This file is compiled as
// UTF-8 (not the game's Shift-JIS), as the terminal and the file system are.
void Warn(const char* path, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Warn(const char* path, const char* format, ...) {
    char message[600];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(message, sizeof message, format, ap);
    va_end(ap);
    std::fprintf(stderr, "porpor: %s: %s\n", path, message);
}

// A value from the file as plain printable ASCII, for a warning line.
void Printable(const char* in, char* out, size_t outSize) {
    size_t n = 0;
    for (; *in && n + 1 < outSize; ++in) out[n++] = (*in >= 0x20 && *in < 0x7F) ? *in : '?';
    out[n] = '\0';
}

struct LoadContext {
    Settings settings;
    const Settings* defaults;
    const char* path;
};

int OnIniValue(void* user, const char* section, const char* name, const char* value) {
    auto* ctx = static_cast<LoadContext*>(user);
    if (section[0]) return 1;  // every key lives before the first section
    for (const SettingRow& row : kSettingRows) {
        if (std::strcmp(row.key, name) != 0) continue;
        int v = 0;
        if (ParseSettingValue(row.id, value, &v)) {
            SetSetting(&ctx->settings, row.id, v);
        } else {
            const int d = GetSetting(*ctx->defaults, row.id);
            SetSetting(&ctx->settings, row.id, d);
            char shown[41];
            Printable(value, shown, sizeof shown);
            Warn(ctx->path, "%s: \"%s\" is not a value it takes; using %s", row.key, shown, SettingValueText(row.id, d));
        }
        return 1;
    }
    return 1;  // unknown keys are ignored
}

}  // namespace

int GetSetting(const Settings& s, SettingId id) {
    switch (id) {
        case kSettingMusicVolume: return s.musicVolume;
        case kSettingSoundVolume: return s.soundVolume;
        case kSettingWindowScale: return s.windowScale;
        case kSettingFullscreen: return s.fullscreen;
        case kSettingLanguage: return static_cast<int>(s.lang);
        case kSettingConfirm: return static_cast<int>(s.confirm);
        default: return 0;
    }
}

void SetSetting(Settings* s, SettingId id, int value) {
    if (id < 0 || id >= kSettingCount) return;
    const SettingRow& row = kSettingRows[id];
    if (value < row.min) value = row.min;
    if (value > row.max) value = row.max;
    switch (id) {
        case kSettingMusicVolume: s->musicVolume = static_cast<i8>(value); break;
        case kSettingSoundVolume: s->soundVolume = static_cast<i8>(value); break;
        case kSettingWindowScale: s->windowScale = static_cast<i8>(value); break;
        case kSettingFullscreen: s->fullscreen = static_cast<u8>(value); break;
        case kSettingLanguage: s->lang = static_cast<Language>(value); break;
        case kSettingConfirm: s->confirm = static_cast<PadConfirm>(value); break;
        default: break;
    }
}

const char* SettingKey(SettingId id) { return id >= 0 && id < kSettingCount ? kSettingRows[id].key : ""; }

const char* SettingValueText(SettingId id, int value) {
    if (id < 0 || id >= kSettingCount) return "";
    const SettingRow& row = kSettingRows[id];
    for (const NamedValue& n : row.names)
        if (n.text && n.value == value) return n.text;
    static char number[16];
    std::snprintf(number, sizeof number, "%d", value);
    return number;
}

bool ParseSettingValue(SettingId id, const char* text, int* value) {
    if (id < 0 || id >= kSettingCount || !text) return false;
    const SettingRow& row = kSettingRows[id];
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
    if (env.xdgConfigHome && env.xdgConfigHome[0] == '/')
        n = std::snprintf(out, outSize, "%s/porpor-quest/settings.ini", env.xdgConfigHome);
    else if (env.home && env.home[0] == '/')
        n = std::snprintf(out, outSize, "%s/.config/porpor-quest/settings.ini", env.home);
    else
        return false;
    return n > 0 && static_cast<size_t>(n) < outSize;
}

Settings LoadSettingsFile(const char* path, const Settings& defaults) {
    LoadContext ctx{defaults, &defaults, path};
    FILE* f = std::fopen(path, "r");
    if (!f) {
        if (errno != ENOENT) Warn(path, "cannot read it (%s); using the default settings", std::strerror(errno));
        return defaults;
    }
    const int rc = ini_parse_file(f, OnIniValue, &ctx);
    std::fclose(f);
    if (rc != 0) {
        Warn(path, "damaged at line %d; using the default settings", rc);
        return defaults;
    }
    return ctx.settings;
}

bool WriteSettingsFile(const char* path, const Settings& s) {
    char dir[1024];
    std::snprintf(dir, sizeof dir, "%s", path);
    if (char* slash = std::strrchr(dir, '/')) {
        *slash = '\0';
        if (dir[0] && !MakeFolderPath(dir)) {
            Warn(dir, "cannot create the folder; the settings are not saved");
            return false;
        }
    }
    char temp[1100];
    std::snprintf(temp, sizeof temp, "%s.tmp", path);
    FILE* f = std::fopen(temp, "w");
    if (!f) {
        Warn(temp, "cannot write (%s); the settings are not saved", std::strerror(errno));
        return false;
    }
    bool ok = std::fprintf(f, "# Porpor Quest settings\n") > 0;
    for (const SettingRow& row : kSettingRows)
        ok = ok && std::fprintf(f, "%s=%s\n", row.key, SettingValueText(row.id, GetSetting(s, row.id))) > 0;
    ok = (std::fflush(f) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok || std::rename(temp, path) != 0) {
        Warn(path, "cannot write; the settings are not saved");
        std::remove(temp);
        return false;
    }
    return true;
}

void SetSettingsPath(const char* path) { std::snprintf(settingsPath, sizeof settingsPath, "%s", path ? path : ""); }
const char* SettingsPath() { return settingsPath; }
Settings& StoredSettings() { return stored; }

void ChangeSetting(SettingId id, int value) {
    Settings now = CurrentSettings();
    SetSetting(&now, id, value);
    ApplySettings(now);
    SetSetting(&stored, id, GetSetting(now, id));
    if (settingsPath[0]) WriteSettingsFile(settingsPath, stored);
}
