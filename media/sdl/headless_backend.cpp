// The headless backend: the same drawing into an offscreen 640x480 surface
// through SDL's software renderer, keys set by a script, a virtual clock
// counted in presented frames, and no audio device.
#include "media/media.h"
#include "media/media_dev.h"
#include "media/sdl/media_internal.h"

bool HeadlessBackendInit() {
    gMedia.surface = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!gMedia.surface) return false;
    gMedia.renderer = SDL_CreateSoftwareRenderer(gMedia.surface);
    if (!gMedia.renderer) {
        SDL_FreeSurface(gMedia.surface);
        gMedia.surface = nullptr;
        return false;
    }
    gMedia.audioOpen = false;
    return true;
}

void HeadlessBackendEnd() {
    if (gMedia.renderer) SDL_DestroyRenderer(gMedia.renderer);
    if (gMedia.surface) SDL_FreeSurface(gMedia.surface);
    gMedia.renderer = nullptr;
    gMedia.surface = nullptr;
}

void HeadlessBackendPresent() {
    if (gMedia.drawing) SDL_RenderPresent(gMedia.renderer);
}
