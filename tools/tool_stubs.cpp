// Commands of porpor-tool that are not written yet.
#include <cstdio>

#include "tools/commands.h"

namespace {
int NotYet(const char* name) {
    std::fprintf(stderr, "porpor-tool %s: not available in this build\n", name);
    return 1;
}
}  // namespace

int ToolBench(int, char**) { return NotYet("bench"); }
int ToolAutoplay(int, char**) { return NotYet("autoplay"); }
