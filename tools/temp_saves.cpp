// Throwaway save folders for tool runs: a replay or autoplay without a save
// folder of its own saves into a fresh one under $TMPDIR (or /tmp), removed
// at the end, so a run never touches a player's save or the build's data folder.
#include <cstring>
#include <string>
#include <vector>

#include "media/os.h"
#include "save/save.h"
#include "tools/commands.h"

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
