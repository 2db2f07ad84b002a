// The game on the null backend: starts up, runs the title for a few seconds
// of frames and shuts down. Fails when the game did not draw its title
// (pictures and texts) through the backend, or stopped early.
#include <cstdio>

#include "shell/shell.h"

extern long gNullFrames, gNullImages, gNullTexts, gNullLoaded;

int main() {
    if (!StartUp(1)) {
        std::fprintf(stderr, "null backend: the game did not start\n");
        return 1;
    }
    constexpr int kFrames = 180;
    for (int i = 0; i < kFrames; ++i) {
        if (!RunFrame()) {
            std::fprintf(stderr, "null backend: the game stopped after %d frames\n", i);
            return 1;
        }
    }
    ShutDown();
    std::printf("null backend: %ld frames, %ld pictures loaded, %ld drawn, %ld texts\n", gNullFrames,
                gNullLoaded, gNullImages, gNullTexts);
    if (gNullFrames < kFrames || gNullLoaded == 0 || gNullImages == 0 || gNullTexts == 0) {
        std::fprintf(stderr, "null backend: the title drew nothing through the backend\n");
        return 1;
    }
    return 0;
}
