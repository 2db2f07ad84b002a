// Where the saved game and its temporary files live.
#include <string>

#include "media/media.h"
#include "save/save.h"

namespace {
std::string saveDir;
}

void SetSaveDir(const char* dir) { saveDir = dir ? dir : ""; }

const char* GetSaveDir() {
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
    out = std::string(GetSaveDir()) + "/" + fileName;
    return out.c_str();
}
