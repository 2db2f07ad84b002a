// The long random-input run: seeded random keys through the real frame loop,
// headless and without drawing, with the invariants the game relies on
// checked after every frame.
#pragma once

#include <cstdint>

// The first broken invariant of the current state, or nullptr when all hold.
// The text lives in a static buffer until the next call.
const char* BrokenInvariant();

struct SoakResult {
    bool ok;
    uint64_t frames;   // frames run (the failing frame when !ok)
    char what[200];    // the broken invariant when !ok
    int battles;       // battles started
    int mapsSeen;      // distinct maps the heroine stood on
    uint64_t battleFrames;  // frames spent in battle
    char modesSeen[32];     // the uiMode values the run went through
};

// How a run shows itself: drawn or not, paced at 60 fps or as fast as it
// goes, and a call every so many frames (to watch its memory).
struct SoakOptions {
    bool draw = false;
    bool paced = false;
    uint64_t sampleEvery = 0;
    void (*sample)(uint64_t frame) = nullptr;
};

// Runs `frames` frames from a new process state with seed; the game must
// already have its media kit started (headless, or a window whose scripted
// keys are kept). Saves go to the current save folder.
SoakResult RunSoak(uint32_t seed, uint64_t frames, const SoakOptions& options = {});

// `porpor-soak [--seed N] [--frames N] [--runs N] [--dir DATA]` (data from
// DATA, default the working directory; --runs shares the frames among seeds): exit 0 when every
// invariant held, 1 with the seed and frame of the first violation.
// `--window` runs it in the real window, drawn, and prints the memory after
// each minute of play (`--minutes M`: M x 3600 frames; `--real-time` paces
// them at 60 fps, as a player sees them).
int ToolSoak(int argc, char** argv);
