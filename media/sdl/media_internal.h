// Shared internals of the two media backends: both draw through one SDL
// renderer (a window renderer or a software renderer on an offscreen surface)
// into a 640x480 target, so drawing, images and text are written once.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>
#include <cstdint>

#include "media/media.h"

// SDL_ttf's face, held here on the desktops that draw with it (text_face_ttf.cpp).
typedef struct _TTF_Font TTF_Font;

constexpr int kScreenW = 640;
constexpr int kScreenH = 480;

struct MediaCore {
    bool headless = false;
    bool initialised = false;
    bool windowed = true;
    bool drawing = true;             // drawing does anything: userDrawing and the frame is shown
    bool userDrawing = true;         // SetDrawingEnabled
    bool shown = true;               // SetFrameShown
    bool fastSounds = false;         // SetFastSounds
    bool paced = true;
    bool keepScriptedKeys = false;   // KeepScriptedKeys
    bool audioOpen = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;   // window backend: the 640x480 picture
    SDL_Surface* surface = nullptr;  // headless backend: the offscreen picture
    TTF_Font* font = nullptr;
    TTF_Font* edgeFont = nullptr;    // the same face with a one-pixel outline
    uint8_t liveKeys[256] = {};      // the physical keys; call LiveKeysChanged after writing them
    bool closed = false;
    bool playerClosed = false;       // the player closed the window (no suspend record then)
    uint8_t suspendCall = 0;         // SuspendCall since the game last asked
    uint64_t frames = 0;             // game frames, shown or not
    uint64_t shownFrames = 0;        // frames presented: the headless clock's time
    uint64_t nextPresentNs = 0;
    uint32_t padButtons = 0;         // held controller buttons (PadButtons)
    uint8_t lastDevice = 0;          // InputDevice
    PointerInput pointer;            // gathered since the previous frame
    int pointerTravel = 0;           // pixels the mouse moved since a key or button was pressed
    int mouseScreenX = -1;           // the mouse's place on the desktop at its last event
    int mouseScreenY = -1;
    int windowX = 0;                 // the window's place on the desktop, as its events told it
    int windowY = 0;
    int fingersDown = 0;             // fingers on a touch screen now
    int fingersInTouch = 0;          // the most fingers down since the first of this touch
    int fingerTravel = 0;            // how far they moved (a long drag is no tap)
    int musicVolume = 100;           // percent
    int soundVolume = 100;
    int windowScale = 0;             // 0 = auto
    bool fullscreen = false;
    bool noDisplay = false;
    char title[256] = "";
    char dataDir[PATH_MAX] = "";
};

extern MediaCore gMedia;

// Backend hooks.
bool SdlBackendInit();
void SdlBackendEnd();
int SdlBackendProcessMessage();
void SdlBackendPresent();
uint32_t SdlBackendTicks();
void SdlBackendApplyWindow();
void SdlBackendWindowSize(int* w, int* h);

bool HeadlessBackendInit();
void HeadlessBackendEnd();
void HeadlessBackendPresent();

// Core helpers used by both backends.
// The game's keys are translated from liveKeys once after each change (or
// a change of the bindings), not at every IsKeyDown.
void LiveKeysChanged();
void CoreReleaseAll();
// A text as UTF-8 for the font, each '~' blanked to a space (the game draws
// its own tilde there: media/tilde_glyph.h); the left pixels of the first
// maxTildes of them into tildeX. Returns how many there are.
int FontText(const char* sjis, char* utf8, size_t size, int* tildeX, int maxTildes);
// Volume 0..128 of SDL_mixer for a volume in percent.
int MixVolume(int percent);
// The full path of a data file; false (the problem named) when it does not
// fit a path the system can open.
bool ResolvePath(const char* path, char* out, size_t outSize);

// Data files the game cannot use (data_problems.cpp): one line on standard
// error per file and process. OpenDataFile opens a usable regular file for
// SDL (its size in *size), or gives null after naming the problem; a small
// file comes already read into memory, a long tune streams from the file.
void ReportDataProblem(const char* path, const char* why);
SDL_RWops* OpenDataFile(const char* path, long* size);
