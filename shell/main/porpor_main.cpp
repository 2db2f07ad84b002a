// The game's entry point: read the command line and the settings, find the
// data, choose the save and screenshot folders of the user, run the frame
// loop until the window is closed or Esc is held.
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <initializer_list>

#include "lang/lang.h"
#include "media/media.h"
#include "media/user_folders.h"
#include "save/save.h"
#include "shell/settings_file.h"
#include "shell/shell.h"

// Where an install puts the data, relative to the executable's folder (set
// by cmake/install.cmake from GNUInstallDirs).
#ifndef PORPOR_INSTALL_DATA_REL
#define PORPOR_INSTALL_DATA_REL "../share/porpor-quest"
#endif

namespace {

bool IsAbsolute(const char* path) { return path && path[0] == '/'; }

// The data folder: beside the executable in a build, share/porpor-quest in
// an install, else the working directory. True when it is an install's.
bool ChooseDataDir() {
    char exe[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return false;
    exe[n] = '\0';
    char* slash = std::strrchr(exe, '/');
    if (!slash) return false;
    *slash = '\0';
    char dir[PATH_MAX];
    if (!FindDataDir(exe, PORPOR_INSTALL_DATA_REL, dir, sizeof dir)) return false;
    SetDataDir(dir);
    return std::strcmp(dir, exe) != 0;
}

// Saves live in the user's data folder (created on the first save); F12's
// pictures in the user's pictures folder, else beside the saves. With no
// home at all, a build keeps its saves beside its data, and an installed
// game saves nowhere: its data folder belongs to the system.
void ChooseUserDirs(bool installed) {
    UserEnv env = ReadUserEnv();
    char dir[PATH_MAX];
    if (ChooseSaveDir(env, dir, sizeof dir)) {
        SetSaveDir(dir);
    } else if (IsAbsolute(env.home) || IsAbsolute(env.xdgDataHome)) {
        std::fputs("porpor: セーブの場所のパスが長すぎます。セーブはできません\n", stderr);
        SetNoSaveDir();
    } else if (installed) {
        std::fputs("porpor: ホームフォルダがありません (HOME も XDG_DATA_HOME もありません)。セーブはできません\n", stderr);
        SetNoSaveDir();
    }
    ChooseScreenshotDir(env, GetSaveDir(), dir, sizeof dir);
    SetScreenshotDir(dir);
}

// What the command line asks for this run; -1 = as the settings file says.
struct CommandLine {
    int fullscreen = -1;
    int scale = -1;
    int lang = -1;
    bool help = false;
    bool version = false;
};

void Usage(FILE* out) {
    std::fputs(
        "使い方: porpor [オプション]\n"
        "  --fullscreen    フルスクリーンで遊ぶ\n"
        "  --windowed      ウィンドウで遊ぶ\n"
        "  --scale N       ウィンドウの倍率 (auto, 1, 2, 3, 4)\n"
        "  --lang en|ja    言語 (ja: 日本語, en: English; 既定はロケール)\n"
        "  --version       版を表示して終わる\n"
        "  --help          この説明を表示して終わる\n"
        "オプションはその回だけ設定より優先します。設定は\n"
        "$XDG_CONFIG_HOME/porpor-quest/settings.ini (ふつうは ~/.config/porpor-quest/) にあります。\n",
        out);
}

// False on an option the game does not know or a value it cannot use.
bool ParseCommandLine(int argc, char** argv, CommandLine* cl) {
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        // "--scale 2" and "--scale=2" alike.
        const char* value = nullptr;
        auto takes = [&](const char* name) {
            const size_t n = std::strlen(name);
            if (std::strncmp(a, name, n) != 0) return false;
            if (a[n] == '=') value = a + n + 1;
            else if (a[n] == '\0' && i + 1 < argc) value = argv[++i];
            else if (a[n] != '\0') return false;
            return true;
        };
        if (!std::strcmp(a, "--help") || !std::strcmp(a, "-h")) cl->help = true;
        else if (!std::strcmp(a, "--version")) cl->version = true;
        else if (!std::strcmp(a, "--fullscreen")) cl->fullscreen = 1;
        else if (!std::strcmp(a, "--windowed")) cl->fullscreen = 0;
        else if (takes("--scale")) {
            int v;
            if (!value || !ParseSettingValue(kSettingWindowScale, value, &v)) return false;
            cl->scale = v;
        } else if (takes("--lang")) {
            Language language;
            if (!value || !ParseLanguage(value, &language)) return false;
            cl->lang = static_cast<int>(language);
        } else {
            return false;
        }
    }
    return true;
}

// The settings of this run: the file's, then the command line's.
void ChooseSettings(const CommandLine& cl) {
    char path[PATH_MAX];
    // With no language in the file, the locale's.
    Settings defaults = kDefaultSettings;
    defaults.lang = LanguageFromLocale();
    Settings s = defaults;
    const UserEnv env = ReadUserEnv();
    if (ChooseSettingsPath(env, path, sizeof path)) {
        SetSettingsPath(path);
        s = LoadSettingsFile(path, defaults);
    } else if (IsAbsolute(env.home) || IsAbsolute(env.xdgConfigHome)) {
        std::fputs("porpor: 設定ファイルのパスが長すぎます。設定は保存されません\n", stderr);
    }
    StoredSettings() = s;
    if (cl.fullscreen >= 0) s.fullscreen = static_cast<u8>(cl.fullscreen);
    if (cl.scale >= 0) s.windowScale = static_cast<i8>(cl.scale);
    if (cl.lang >= 0) s.lang = static_cast<Language>(cl.lang);
    ApplySettings(s);
}

// SDL would fall back to an invisible window; say so instead.
bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* v = std::getenv(name);
        if (v && *v) return true;
    }
    return false;
}

constexpr const char* kNoDisplay = "porpor: ウィンドウを開くディスプレイがありません (DISPLAY も WAYLAND_DISPLAY もありません)\n";

}  // namespace

int main(int argc, char** argv) {
    CommandLine cl;
    if (!ParseCommandLine(argc, argv, &cl)) {
        Usage(stderr);
        return 2;
    }
    if (cl.help) {
        Usage(stdout);
        return 0;
    }
    if (cl.version) {
        std::printf("porpor (ポルポルクエスト) %s\n", PORPOR_VERSION);
        return 0;
    }
    if (!HasDisplay()) {
        std::fputs(kNoDisplay, stderr);
        return 1;
    }
    ChooseUserDirs(ChooseDataDir());
    ChooseSettings(cl);
    if (!StartUp(static_cast<uint32_t>(std::time(nullptr)))) {
        if (!MediaHadNoDisplay()) return -1;
        std::fputs(kNoDisplay, stderr);
        return 1;
    }
    while (RunFrame()) {
    }
    ShutDown();
    return 0;
}
