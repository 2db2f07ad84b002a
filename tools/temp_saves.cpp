// Where tool runs find the game's data and where they save: beside the
// executable in a build, the installed data for an installed tool (never
// saved into); a replay or autoplay without a save folder of its own saves
// into a fresh one under $TMPDIR (or /tmp), removed at the end, so a run
// never touches a player's save or the game's data folder.
#include <dirent.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "media/user_folders.h"
#include "tools/commands.h"

#ifndef PORPOR_INSTALL_DATA_REL
#define PORPOR_INSTALL_DATA_REL ""
#endif
#ifndef PORPOR_INSTALL_DATA_FULL
#define PORPOR_INSTALL_DATA_FULL ""
#endif

namespace {

// The folder of the running executable ("." when it cannot be told).
std::string ExecutableFolder(const char* argv0) {
    char exe[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string path = n > 0 ? std::string(exe, static_cast<size_t>(n)) : std::string(argv0 ? argv0 : ".");
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// The same folder by its real path, "" when it is not there.
std::string RealFolder(const std::string& path) {
    char real[PATH_MAX];
    return realpath(path.c_str(), real) ? std::string(real) : std::string();
}

}  // namespace

void FindToolData(const char* argv0, char* out, size_t outSize) {
    const std::string exe = ExecutableFolder(argv0);
    if (!FindDataDir(exe.c_str(), PORPOR_INSTALL_DATA_REL, out, outSize)) std::snprintf(out, outSize, "%s", exe.c_str());
}

bool IsInstalledData(const char* dir) {
    const std::string real = RealFolder(dir);
    if (real.empty()) return false;
    // Where an installed tool beside this one finds it, and where this build installs it.
    const std::string rel = PORPOR_INSTALL_DATA_REL;
    const std::string exe = ExecutableFolder(nullptr);
    if (!rel.empty() && real != RealFolder(exe) &&
        real == RealFolder(rel[0] == '/' ? rel : exe + "/" + rel))
        return true;
    return PORPOR_INSTALL_DATA_FULL[0] && real == RealFolder(PORPOR_INSTALL_DATA_FULL);
}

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
