// Where tool runs find the game's data and where they save: beside the
// executable in a build, the installed data for an installed tool (never
// saved into); a replay or autoplay without a save folder of its own saves
// into a fresh one under $TMPDIR (or /tmp), removed at the end, so a run
// never touches a player's save or the game's data folder.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "media/os.h"
#include "media/safe_file.h"
#include "media/user_folders.h"
#include "save/save.h"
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
    std::string exe;
    if (!OsExecutablePath(&exe)) exe = argv0 ? argv0 : ".";
    return exe.find('/') == std::string::npos ? "." : ParentFolder(exe);
}

// True when the two paths name one existing folder.
bool SameFolder(const std::string& a, const std::string& b) {
    const OsFileInfo x = OsLookAt(a.c_str()), y = OsLookAt(b.c_str());
    return x.kind == OsKind::kFolder && y.kind == OsKind::kFolder && x.volume == y.volume && x.id == y.id;
}

}  // namespace

void FindToolData(const char* argv0, char* out, size_t outSize) {
    const std::string exe = ExecutableFolder(argv0);
    if (!FindDataDir(exe.c_str(), PORPOR_INSTALL_DATA_REL, out, outSize)) std::snprintf(out, outSize, "%s", exe.c_str());
}

bool IsInstalledData(const char* dir) {
    // Where an installed tool beside this one finds it, and where this build installs it.
    const std::string rel = PORPOR_INSTALL_DATA_REL;
    const std::string exe = ExecutableFolder(nullptr);
    if (!rel.empty() && !SameFolder(dir, exe) &&
        SameFolder(dir, OsIsAbsolutePath(rel.c_str()) ? rel : exe + "/" + rel))
        return true;
    return PORPOR_INSTALL_DATA_FULL[0] && SameFolder(dir, PORPOR_INSTALL_DATA_FULL);
}

bool MakeTempSaveDir(char* out, size_t outSize, const char* tool) {
    std::string dir;
    if (!OsMakeTempFolder((std::string("porpor-") + tool).c_str(), &dir) || dir.size() >= outSize) return false;
    std::memcpy(out, dir.c_str(), dir.size() + 1);
    return true;
}

void RemoveTempSaveDir(const char* dir) {
    // The game writes only plain files into it; the folder's mark is let go first.
    ReleaseSaveFolder();
    std::vector<std::string> names;
    if (OsListFolder(dir, &names))
        for (const std::string& name : names) OsRemoveFile((std::string(dir) + "/" + name).c_str());
    OsRemoveFolder(dir);
}
