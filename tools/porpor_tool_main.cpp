// porpor-tool: replays, state dumps, screenshots, map pictures, save
// decoding, benchmarks and the automated player, over the game library.
#include <cstdio>
#include <cstring>

#include "tools/commands.h"

namespace {

struct Command {
    const char* name;
    int (*run)(int, char**);
    const char* usage;
};

constexpr Command kCommands[] = {
    {"replay", ToolReplay, "replay SCRIPT|- [--dir DIR] [--saves DIR] [--lang ja|en]"},
    {"map-dump", ToolMapDump, "map-dump ID"},
    {"map-png", ToolMapPng, "map-png ID OUT.png [SCALE]"},
    {"sheet", ToolSheet, "sheet OUT.png [--dir DIR]"},
    {"save-decode", ToolSaveDecode, "save-decode FILE"},
    {"save-encode", ToolSaveEncode, "save-encode PLAINFILE OUT"},
    {"bench", ToolBench, "bench [--json] [--sdl] [--dir DIR]"},
    {"autoplay", ToolAutoplay, "autoplay [--seed N] [--dir DIR] [--json] [--shots DIR]"},
};

void Usage(FILE* out) {
    std::fprintf(out, "usage: porpor-tool COMMAND ... | --version | --help\n");
    for (const Command& c : kCommands) std::fprintf(out, "  porpor-tool %s\n", c.usage);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        Usage(stderr);
        return 2;
    }
    // Asked for, the usage is the answer: standard output and success.
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        Usage(stdout);
        return 0;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("porpor-tool (ポルポルクエスト) %s\n", PORPOR_VERSION);
        return 0;
    }
    for (const Command& c : kCommands)
        if (std::strcmp(argv[1], c.name) == 0) return c.run(argc, argv);
    std::fprintf(stderr, "porpor-tool: unknown command %s\n", argv[1]);
    Usage(stderr);
    return 2;
}
