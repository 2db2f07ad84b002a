// porpor-tool: replays, state dumps, screenshots, map pictures, save
// decoding, benchmarks and the automated player, over the game library.
#include <cstdio>
#include <cstring>

#include "media/os.h"
#include "tools/commands.h"

namespace {

struct Command {
    // Compared whole and case-sensitively with argv[1], so "map" doesn't select map-dump.
    const char* name;
    // Gets main's argc and argv unshifted, so a command's own arguments start at argv[2]; the
    // result becomes the process exit code.
    int (*run)(int, char**);
    // Written without the program name, which Usage puts in front.
    const char* usage;
};

// Both the dispatch in main and the help text walk this table, so one row makes a command runnable
// and listed, in this order.
constexpr Command kCommands[] = {
    {"replay", ToolReplay, "replay SCRIPT|- [--dir DIR] [--saves DIR] [--settings FILE] [--lang ja|en]"},
    {"map-dump", ToolMapDump, "map-dump ID"},
    {"map-png", ToolMapPng, "map-png ID OUT.png [SCALE] [--dir DIR]"},
    {"sheet", ToolSheet, "sheet OUT.png [--dir DIR]"},
    {"save-decode", ToolSaveDecode, "save-decode FILE"},
    {"save-encode", ToolSaveEncode, "save-encode PLAINFILE OUT"},
    {"bench", ToolBench, "bench [--json] [--sdl] [--dir DIR] [--frames N] [--warmup N] [--idle-seconds S] [--first-frame]"},
    {"autoplay", ToolAutoplay,
     "autoplay [--seed N] [--dir DIR] [--saves DIR] [--lang ja|en] [--json] [--verbose] [--shots DIR] [--max-frames N] [--suspend-every N]"},
    {"glyph-atlas", ToolGlyphAtlas, "glyph-atlas OUT.png OUT.txt [TEXT_FILE...]"},
    {"hold-lock", ToolHoldLock, "hold-lock DIR SECONDS"},
};

// The caller picks the stream: stdout when help was asked for, stderr when the command line was
// wrong.
void Usage(FILE* out) {
    std::fprintf(out, "usage: porpor-tool COMMAND ... | --help | --version\n");
    for (const Command& c : kCommands) std::fprintf(out, "  porpor-tool %s\n", c.usage);
    std::fprintf(out,
                 "--dir DIR: the game's data (default: beside porpor-tool); --saves DIR: the save folder;\n"
                 "--lang: the language played (default ja); bench --idle-seconds S: each idle window run (0: none);\n"
                 "bench --first-frame, --idle-child title|field, --idle-scale N: the benchmark's own child runs.\n"
                 "More in man 1 porpor-tool.\n");
}

}  // namespace

int main(int argc, char** argv) {
    // Dumps and pictures printed are byte for byte the ones written to files.
    OsBinaryStandardStreams();
    // Must come before the comparisons below, which read argv[1].
    if (argc < 2) {
        Usage(stderr);
        return 2;
    }
    // Only the first argument is looked at here: "replay --help" goes on to ToolReplay, which
    // prints the script language instead.
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        Usage(stdout);
        return 0;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("porpor-tool (ポルポルクエスト) %s\n", PORPOR_VERSION);
        return 0;
    }
    // For "porpor-tool replay a.txt --dir d", ToolReplay gets argc 5 with a.txt at argv[2].
    for (const Command& c : kCommands)
        if (std::strcmp(argv[1], c.name) == 0) return c.run(argc, argv);
    std::fprintf(stderr, "porpor-tool: unknown command %s\n", argv[1]);
    Usage(stderr);
    return 2;
}
