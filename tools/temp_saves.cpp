// Throwaway save folders for tool runs: a replay or autoplay without a save
// folder of its own saves into a fresh one under $TMPDIR (or /tmp), removed
// at the end, so a run never touches a player's save or the build's data folder.
#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "tools/commands.h"

bool MakeTempSaveDir(char* out, size_t outSize, const char* tool) {
    const char* base = std::getenv("TMPDIR");
    if (!base || base[0] != '/') base = "/tmp";
    const int n = std::snprintf(out, outSize, "%s/porpor-%s-XXXXXX", base, tool);
    return n > 0 && static_cast<size_t>(n) < outSize && mkdtemp(out) != nullptr;
}

void RemoveTempSaveDir(const char* dir) {
    // The game writes only plain files into it.
    if (DIR* d = opendir(dir)) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.' || (e->d_name[1] && (e->d_name[1] != '.' || e->d_name[2])))
                unlinkat(dirfd(d), e->d_name, 0);
        closedir(d);
    }
    rmdir(dir);
}
