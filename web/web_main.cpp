// The game's entry point in a browser page: data from the packaged files,
// saves in the browser's storage, the frame loop driven by the browser. Two
// hooks for outside checks (never used by the game): the state dump and the
// replay language's set-up lines.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "lang/lang.h"
#include "media/media.h"
#include "media/web.h"
#include "save/save.h"
#include "shell/settings_file.h"
#include "shell/shell.h"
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
    if (!StartUp(static_cast<uint32_t>(std::time(nullptr)))) return -1;
    // A page hidden or frozen keeps the game's place between two frames.
    OnPageHidden([] { SuspendGame(); });
    RunBrowserLoop(RunFrame, ShutDown);
    return 0;
}
