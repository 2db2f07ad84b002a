// The commands of porpor-tool that only the Linux build has: the benchmarks
// (a counting heap, process timing) and the glyph atlas baker (the Linux
// kit's text renderer draws the atlas every edition uses).
#include <cstdio>

#include "tools/commands.h"

int ToolBench(int, char**) {
    std::fprintf(stderr, "porpor-tool: bench runs in the Linux build only\n");
    return 2;
}

int ToolGlyphAtlas(int, char**) {
    std::fprintf(stderr, "porpor-tool: glyph-atlas runs in the Linux build only (the atlas comes with the data)\n");
    return 2;
}
