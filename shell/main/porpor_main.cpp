// The game's entry point: find the data, choose the save and screenshot
// folders of the user, run the frame loop until the window is closed or Esc
// is held.
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "lang/lang.h"
#include "media/media.h"
#include "media/user_folders.h"
#include "save/save.h"
#include "shell/shell.h"

// Where an install puts the data, relative to the executable's folder (set
// by cmake/install.cmake from GNUInstallDirs).
#ifndef PORPOR_INSTALL_DATA_REL
#define PORPOR_INSTALL_DATA_REL "../share/porpor-quest"
#endif

namespace {

// The data folder: beside the executable in a build, share/porpor-quest in
// an install, else the working directory.
void ChooseDataDir() {
    char exe[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return;
    exe[n] = '\0';
    char* slash = std::strrchr(exe, '/');
    if (!slash) return;
    *slash = '\0';
    char dir[PATH_MAX];
    if (FindDataDir(exe, PORPOR_INSTALL_DATA_REL, dir, sizeof dir)) SetDataDir(dir);
}

// Saves live in the user's data folder (created on the first save); F12's
// pictures in the user's pictures folder, else beside the saves.
void ChooseUserDirs() {
    UserEnv env = ReadUserEnv();
    char dir[PATH_MAX];
    if (ChooseSaveDir(env, dir, sizeof dir)) SetSaveDir(dir);  // else YAYO in the data folder
    ChooseScreenshotDir(env, GetSaveDir(), dir, sizeof dir);
    SetScreenshotDir(dir);
}

// The language: --lang en|ja, else the locale.
bool ChooseLanguage(int argc, char** argv) {
    Language language = LanguageFromLocale();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--lang") == 0 && i + 1 < argc && ParseLanguage(argv[i + 1], &language)) {
            ++i;
        } else {
            std::fprintf(stderr, "usage: porpor [--version] [--lang en|ja]\n");
            return false;
        }
    }
    SetLanguage(language);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("porpor (ポルポルクエスト) %s\n", PORPOR_VERSION);
        return 0;
    }
    if (!ChooseLanguage(argc, argv)) return 2;
    ChooseDataDir();
    ChooseUserDirs();
    if (!StartUp(static_cast<uint32_t>(std::time(nullptr)))) return -1;
    while (RunFrame()) {
    }
    ShutDown();
    return 0;
}
