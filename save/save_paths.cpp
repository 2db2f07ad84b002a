// Where the saved game and its temporary files live.
#include <string>

#include "media/media.h"
#include "save/save.h"

namespace {
std::string saveDir;
bool noSaveDir = false;
}  // namespace

void SetSaveDir(const char* dir) {
    saveDir = dir ? dir : "";
    noSaveDir = false;
}

void SetNoSaveDir() {
    saveDir.clear();
    noSaveDir = true;
}

const char* GetSaveDir() {
    if (noSaveDir) return "";
    if (!saveDir.empty()) return saveDir.c_str();
    static std::string fallback;
    const char* data = GetDataDir();
    fallback = std::string(data) + (data[0] ? "/" : "") + "YAYO";
    return fallback.c_str();
}

const char* SavePath(const char* fileName) {
    // A few rotating strings so that two paths can be used together.
    static std::string paths[4];
    static int next = 0;
    std::string& out = paths[next];
    next = (next + 1) % 4;
    // With no save folder, no path: nothing is read or written anywhere.
    out = noSaveDir ? std::string() : std::string(GetSaveDir()) + "/" + fileName;
    return out.c_str();
}
