// The game's entry point: find the data, run the frame loop until the
// window is closed or Esc is held.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/stat.h>

#include "media/media.h"
#include "save/save.h"
#include "shell/shell.h"

namespace {

bool IsDir(const char* path) {
    struct stat st {};
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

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
    char probe[PATH_MAX + 64];
    std::snprintf(probe, sizeof probe, "%s/gazou", exe);
    if (IsDir(probe)) {
        SetDataDir(exe);
        return;
    }
    std::snprintf(probe, sizeof probe, "%s/../share/porpor-quest/gazou", exe);
    if (IsDir(probe)) {
        std::snprintf(probe, sizeof probe, "%s/../share/porpor-quest", exe);
        SetDataDir(probe);
    }
}

// Saves live in the user's data folder, created on the first save.
void ChooseSaveDir() {
    char dir[PATH_MAX];
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (xdg && xdg[0] == '/')
        std::snprintf(dir, sizeof dir, "%s/porpor-quest/YAYO", xdg);
    else if (home && home[0] == '/')
        std::snprintf(dir, sizeof dir, "%s/.local/share/porpor-quest/YAYO", home);
    else
        return;  // keep YAYO in the data folder
    SetSaveDir(dir);
}

}  // namespace

int main() {
    ChooseDataDir();
    ChooseSaveDir();
    if (!StartUp(static_cast<uint32_t>(std::time(nullptr)))) return -1;
    while (RunFrame()) {
    }
    ShutDown();
    return 0;
}
