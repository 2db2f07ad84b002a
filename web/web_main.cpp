// The game's entry point in a browser page: data from the packaged files,
// saves in the browser's storage, the frame loop driven by the browser. Two
// hooks for outside checks (never used by the game): the state dump and the
// replay language's set-up lines.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "lang/lang.h"
#include "media/media.h"
#include "media/web/web.h"
#include "save/save.h"
#include "shell/settings_file.h"
#include "core/window_model.h"
#include "media/media_dev.h"
#include "shell/shell.h"
#include "shell/speech_screen.h"
#include "shell/suspend.h"
#include "tools/setup_commands.h"
#include "tools/state_dump.h"

extern "C" {

// The JSON of the replay tool's "state -" (valid until the next call).
EMSCRIPTEN_KEEPALIVE const char* porpor_state_json() {
    static char* text = nullptr;
    static size_t size = 0;
    std::free(text);
    text = nullptr;
    FILE* out = open_memstream(&text, &size);
    if (!out) return "{}";
    DumpStateJson(out);
    std::fclose(out);
    return text ? text : "{}";
}

// Runs one "set", "warp" or "give" line; 1 when it was done.
EMSCRIPTEN_KEEPALIVE int porpor_command(const char* line) {
    char buf[512];
    std::snprintf(buf, sizeof buf, "%s", line ? line : "");
    char* tok[6] = {};
    int n = 0;
    for (char* t = std::strtok(buf, " \t\r\n"); t && n < 6; t = std::strtok(nullptr, " \t\r\n")) tok[n++] = t;
    return RunSetupLine(n, tok) ? 1 : 0;
}

// The game's language ("ja", "en"), which the page's own texts follow.
EMSCRIPTEN_KEEPALIVE const char* porpor_language() { return LanguageCode(CurrentLanguage()); }

// The title's load checks of a save file (0: it would load; else a SaveCheck).
EMSCRIPTEN_KEEPALIVE int porpor_check_save(const char* path) {
    return static_cast<int>(CheckSaveFile(path ? path : ""));
}

// Takes a save file into the stored save when the title would load it (0),
// else changes nothing and says why (a SaveCheck).
EMSCRIPTEN_KEEPALIVE int porpor_import_save(const char* path) {
    return static_cast<int>(ImportSaveFile(path ? path : ""));
}

// Where the save folder's last write to the browser's storage stands:
// 0 stored, 1 under way, 2 refused.
EMSCRIPTEN_KEEPALIVE int porpor_files_state() { return static_cast<int>(UserFilesState()); }

// The page's speech control: speech on (1) or off (0), kept as the settings row keeps it.
EMSCRIPTEN_KEEPALIVE void porpor_speech(int on) { ChangeSetting(kSettingSpeech, on ? 1 : 0); }
EMSCRIPTEN_KEEPALIVE int porpor_speech_setting() { return CurrentSettings().speech; }

// The text panel's content (valid until the next call): the lines of the page
// on screen and the options of the window, each with its row's box on the
// picture, so that a tap on the panel's row is a tap on the picture's.
EMSCRIPTEN_KEEPALIVE const char* porpor_panel_json() {
    static std::string json;
    auto text = [](const char* sjis) {
        char utf8[512];
        SjisToUtf8(sjis, utf8, sizeof utf8);
        std::string out = "\"";
        for (const char* p = utf8; *p; ++p) {
            if (*p == '"' || *p == '\\') out += '\\';
            if (static_cast<unsigned char>(*p) >= 0x20) out += *p;
        }
        return out + "\"";
    };
    PadWindow w;
    CurrentPadWindow(&w);
    json = "{\"lines\":[";
    bool first = true;
    for (int k = 0; k < kMessageLineCount; ++k) {
        const char* line = ScreenPageLine(w, k);
        if (!line[0]) continue;
        json += (first ? "" : ",") + text(line);
        first = false;
    }
    json += "],\"options\":[";
    for (int i = 0; i < w.count; ++i) {
        const PadWindowShape& s = w.shape;
        char box[96];
        std::snprintf(box, sizeof box, ",\"x\":%d,\"y\":%d,\"w\":%d,\"h\":%d}", s.left,
                      s.top + w.choices[i].row * s.rowHeight - 3, s.right - s.left, s.rowHeight);
        json += std::string(i ? "," : "") + "{\"text\":" + text(ScreenOptionText(w, i)) + box;
    }
    json += "]}";
    return json.c_str();
}

}  // extern "C"

// The settings live beside the saves, in the browser's storage.
constexpr const char* kWebSettingsPath = "/porpor/settings.ini";

int main() {
    SetDataDir(kWebDataDir);
    SetSaveDir(kWebSaveDir);
    // The page's C locale is always English, whatever the visitor reads, so
    // the game's own language stands until the settings window changes it.
    SetSettingsPath(kWebSettingsPath);
    KeyBindings bindings;
    const Settings s = LoadSettingsFile(kWebSettingsPath, kDefaultSettings, &bindings);
    SetBindings(bindings);
    StoredSettings() = s;
    ApplySettings(s);
    AllowSpeechVoice(true);
    if (!StartUp(static_cast<uint32_t>(std::time(nullptr)))) return -1;
    // A page hidden or frozen keeps the game's place between two frames.
    OnPageHidden([] { SuspendGame(); });
    RunBrowserLoop(RunFrame, ShutDown);
    return 0;
}
