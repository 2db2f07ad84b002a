// Where the saved game and its temporary files live.
#include <cstdio>

#include "media/media.h"
#include "save/save.h"

namespace {
char saveDir[1024] = "";
}

void SetSaveDir(const char* dir) { std::snprintf(saveDir, sizeof saveDir, "%s", dir ? dir : ""); }

const char* GetSaveDir() {
    if (saveDir[0]) return saveDir;
    static char fallback[1100];
    const char* data = GetDataDir();
    std::snprintf(fallback, sizeof fallback, "%s%sYAYO", data, data[0] ? "/" : "");
    return fallback;
}

const char* SavePath(const char* fileName) {
    // A few rotating buffers so that two paths can be used together.
    static char buffers[4][1200];
    static int next = 0;
    char* out = buffers[next];
    next = (next + 1) % 4;
    std::snprintf(out, sizeof buffers[0], "%s/%s", GetSaveDir(), fileName);
    return out;
}
