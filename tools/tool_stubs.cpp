// Commands of porpor-tool that are not written yet.
#include <cstdio>

#include "tools/commands.h"

namespace {
int NotYet(const char* name) {
    std::fprintf(stderr, "porpor-tool %s: not available in this build\n", name);
    return 1;
}
}  // namespace

int ToolMapDump(int, char**) { return NotYet("map-dump"); }
int ToolMapPng(int, char**) { return NotYet("map-png"); }
int ToolSheet(int, char**) { return NotYet("sheet"); }
int ToolSaveDecode(int, char**) { return NotYet("save-decode"); }
int ToolSaveEncode(int, char**) { return NotYet("save-encode"); }
int ToolBench(int, char**) { return NotYet("bench"); }
int ToolAutoplay(int, char**) { return NotYet("autoplay"); }
