// porpor-bare-window: the yardstick of the benchmark, the least an SDL
// program can do to show a picture at 60 frames per second. It opens a
// window with the game's renderer, presents one unchanged picture each frame
// and sleeps to the next 1/60 s with SDL_Delay, nothing else: no font, no
// images, no sound. `porpor-tool bench` runs it beside the game.
//   porpor-bare-window --first-frame          present once, print "presented", exit
//   porpor-bare-window --idle-seconds S [--idle-scale N] [--idle-warmup S]
//                                             run, then print its CPU time over the last S seconds
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

double CpuNowMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

double WallNowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    bool firstFrame = false;
    double seconds = 5, warmup = 1;
    int scale = 1;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--first-frame")) firstFrame = true;
        else if (!std::strcmp(argv[i], "--idle-seconds") && i + 1 < argc) seconds = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--idle-warmup") && i + 1 < argc) warmup = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--idle-scale") && i + 1 < argc) scale = std::atoi(argv[++i]);
        else {
            std::fprintf(stderr, "usage: porpor-bare-window [--first-frame] [--idle-seconds S] [--idle-warmup S] [--idle-scale N]\n");
            return 2;
        }
    }
    if (scale < 1 || scale > 4 || seconds <= 0 || warmup < 0) return 2;
    // The game's renderer: software, presenting straight to the window.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    setenv("XCOMPOSEFILE", "/dev/null", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "porpor-bare-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("porpor-bare-window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          640 * scale, 480 * scale, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_Texture* picture =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 640, 480) : nullptr;
    if (!picture) {
        std::fprintf(stderr, "porpor-bare-window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    // One picture, made once: bands of colour.
    static Uint32 pixels[640 * 480];
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) pixels[y * 640 + x] = 0xFF000000u | (x * 255 / 640) << 16 | (y * 255 / 480) << 8;
    SDL_UpdateTexture(picture, nullptr, pixels, 640 * 4);

    const double start = WallNowMs();
    double measureFrom = -1, cpuFrom = 0;
    int frames = 0;
    Uint32 next = SDL_GetTicks();
    for (bool running = true; running;) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) running = false;
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        if (firstFrame) {
            std::fputs("presented\n", stdout);
            std::fflush(stdout);
            _Exit(0);
        }
        const double now = WallNowMs();
        if (measureFrom < 0 && now - start >= warmup * 1000) {
            measureFrom = now;
            cpuFrom = CpuNowMs();
            frames = 0;
        }
        if (measureFrom >= 0 && now - measureFrom >= seconds * 1000) {
            std::printf("idle cpu_ms=%.3f wall_ms=%.3f frames=%d\n", CpuNowMs() - cpuFrom, now - measureFrom, frames);
            break;
        }
        ++frames;
        // The plain 60 Hz loop: sleep the rest of the frame in milliseconds.
        next += 16 + (frames % 3 != 0);  // 16, 17, 17: 50 ms per three frames
        const Uint32 ticks = SDL_GetTicks();
        if (static_cast<Sint32>(next - ticks) > 0) SDL_Delay(next - ticks);
        else next = ticks;
    }
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
