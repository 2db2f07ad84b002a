// The media kit's keyboard: SDL's scancodes of the game's keys map to the
// DirectInput codes the game reads. The kit's own tests may see SDL.
#include <gtest/gtest.h>

#include <SDL_scancode.h>

#include "media/media_dev.h"

TEST(KeyMapping, GameKeysMapToTheirScanCodes) {
    struct Case {
        int sdl;
        int code;
    } cases[] = {
        {SDL_SCANCODE_Z, 0x2C},     {SDL_SCANCODE_X, 0x2D},      {SDL_SCANCODE_C, 0x2E},    {SDL_SCANCODE_V, 0x2F},
        {SDL_SCANCODE_B, 0x30},     {SDL_SCANCODE_A, 0x1E},      {SDL_SCANCODE_S, 0x1F},    {SDL_SCANCODE_D, 0x20},
        {SDL_SCANCODE_F, 0x21},     {SDL_SCANCODE_G, 0x22},      {SDL_SCANCODE_Q, 0x10},    {SDL_SCANCODE_W, 0x11},
        {SDL_SCANCODE_LSHIFT, 0x2A}, {SDL_SCANCODE_RSHIFT, 0x36}, {SDL_SCANCODE_SPACE, 0x39}, {SDL_SCANCODE_UP, 0xC8},
        {SDL_SCANCODE_LEFT, 0xCB},  {SDL_SCANCODE_RIGHT, 0xCD},  {SDL_SCANCODE_DOWN, 0xD0}, {SDL_SCANCODE_ESCAPE, 0x01},
        {SDL_SCANCODE_F12, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ScanCodeFromSdl(c.sdl), c.code) << "SDL scancode " << c.sdl;
}
