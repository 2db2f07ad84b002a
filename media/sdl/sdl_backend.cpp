// The SDL window backend: a resizable window that shows the 640x480 picture
// scaled by whole numbers with black bars, a 60 fps present pace, the
// keyboard mapped to DirectInput scan codes, hot-plugged game controllers,
// and audio through SDL_mixer (without an audio device sounds stay silent).
#include <SDL_image.h>

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "media/media.h"
#include "media/key_bindings.h"
#include "media/key_map.h"
#include "media/media_dev.h"
#include "media/sdl/media_internal.h"
#include "media/os.h"
#include "media/safe_file.h"
#include "media/pad_map.h"
#include "media/user_folders.h"

namespace {

constexpr uint64_t kFrameNs = 1000000000ull / 60;

// The shared key map is keyed by USB usage ids, which SDL's scancodes are.
static_assert(SDL_SCANCODE_A == 0x04 && SDL_SCANCODE_Z == 0x1D && SDL_SCANCODE_ESCAPE == 0x29 &&
              SDL_SCANCODE_UP == 0x52 && SDL_SCANCODE_LSHIFT == 0xE1 && SDL_SCANCODE_KP_8 == 0x60);

// The pace keeps its deadlines on the system's monotonic clock and sleeps
// until each one (media/os.h): the wait costs no processor time. SDL's own
// counter may run on another clock, and SDL_Delay counts whole milliseconds.
uint64_t NowNs() { return OsNowNs(); }
void SleepUntilNs(uint64_t deadline) { OsSleepUntilNs(deadline); }

static_assert(int{kPadA} == int{SDL_CONTROLLER_BUTTON_A} && int{kPadGuide} == int{SDL_CONTROLLER_BUTTON_GUIDE} &&
                  int{kPadDpRight} == int{SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
              "PadButton follows SDL's game-controller button order");

void ToggleFullscreen() { SetFullscreen(!gMedia.fullscreen); }

// The scale the window opens with: the setting, or 2x when the desktop has
// room for it.
int StartScale() {
    if (gMedia.windowScale > 0) return gMedia.windowScale;
    SDL_DisplayMode dm;
    if (SDL_GetDesktopDisplayMode(0, &dm) == 0 && dm.w >= kScreenW * 2 + 64 && dm.h >= kScreenH * 2 + 96) return 2;
    return 1;
}

// ---- Controllers -------------------------------------------------------------

constexpr int kMaxPads = 8;
SDL_GameController* pads[kMaxPads];
SDL_Joystick* virtualPad = nullptr;
int virtualPadIndex = -1;

// Controllers are optional: without the subsystem the keyboard plays.
// Looking through the input devices costs about 2 ms, so it waits until the
// first frame is on screen: the next frame's events announce and open the
// controllers plugged in already, before that frame reads them.
bool padsStarted = false;
bool firstFrameShown = false;

void StartPads() {
    if (padsStarted) return;
    padsStarted = true;
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void OpenPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (SDL_GameController* p : pads)
        if (p && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) == id) return;
    for (SDL_GameController*& p : pads)
        if (!p) {
            p = SDL_GameControllerOpen(deviceIndex);
            return;
        }
}

// Unplugging closes the controller; its buttons simply stop being held.
void ClosePad(SDL_JoystickID id) {
    for (SDL_GameController*& p : pads)
        if (p && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) == id) {
            SDL_GameControllerClose(p);
            p = nullptr;
        }
}

void CloseAllPads() {
    for (SDL_GameController*& p : pads)
        if (p) SDL_GameControllerClose(p);
    for (SDL_GameController*& p : pads) p = nullptr;
    DetachVirtualPad();
}

uint32_t PollPadButtons() {
    uint32_t held = 0;
    for (SDL_GameController* p : pads) {
        if (!p) continue;
        for (int b = 0; b < kPadSdlButtonCount; ++b)
            if (SDL_GameControllerGetButton(p, static_cast<SDL_GameControllerButton>(b))) held |= PadBit(PadButton(b));
        held |= StickDirections(SDL_GameControllerGetAxis(p, SDL_CONTROLLER_AXIS_LEFTX),
                                SDL_GameControllerGetAxis(p, SDL_CONTROLLER_AXIS_LEFTY));
        held |= TriggerButtons(SDL_GameControllerGetAxis(p, SDL_CONTROLLER_AXIS_TRIGGERLEFT),
                               SDL_GameControllerGetAxis(p, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
    }
    return held;
}

// SDL falls back to an invisible offscreen driver when there is no display;
// the game then ran unseen for ever. Only a driver asked for by name may be
// one without a screen.
bool HasScreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    if (std::getenv("SDL_VIDEODRIVER")) return true;
    return std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

// F12: the current picture as a PNG into the screenshot folder (the user's
// pictures folder, or the save folder; chosen by the game's main).
// The last screenshot, for the line the game shows: the file in Shift-JIS.
char shotFile[512];
uint32_t shotAtMs = 0;
bool shotTaken = false;

void NoteScreenshot(const std::string& shown, bool written) {
    shotTaken = true;
    shotAtMs = SDL_GetTicks();
    shotFile[0] = '\0';
    if (written && !Utf8ToSjis(shown.c_str(), shotFile, sizeof shotFile)) {
        // A folder name the game's text cannot spell: the file's own name is ASCII.
        const size_t slash = shown.rfind('/');
        std::snprintf(shotFile, sizeof shotFile, "%s", shown.c_str() + (slash == std::string::npos ? 0 : slash + 1));
    }
}

void SaveUserScreenshot() {
    const char* dir = GetScreenshotDir();
    if (dir[0] && !MakeFolderPath(dir)) {
        std::fprintf(stderr, "screenshot: cannot create %s\n", NameForTerminal(dir).c_str());
        NoteScreenshot("", false);
        return;
    }
    std::time_t t = std::time(nullptr);
    std::tm tmv{};
    if (const std::tm* local = std::localtime(&t)) tmv = *local;
    char stamp[64];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tmv);
    const std::string path = std::string(dir) + (dir[0] ? "/" : "") + "porpor-" + stamp + "-" +
                             std::to_string(static_cast<unsigned long long>(gMedia.frames)) + ".png";
    char why[300];
    const std::string shown = NameForTerminal(path.c_str());
    const bool written = SaveScreenshotPng(path.c_str(), why, sizeof why);
    if (written) std::fprintf(stderr, "screenshot: %s\n", shown.c_str());
    else std::fprintf(stderr, "screenshot: cannot write %s (%s)\n", shown.c_str(), why);
    NoteScreenshot(shown, written);
}

// Where the 640x480 picture stands in the renderer's output: scaled by
// whole numbers and centred, or squeezed into an output smaller than it.
SDL_Rect PictureRect(int ow, int oh) {
    int scale = std::min(ow / kScreenW, oh / kScreenH);
    if (scale < 1) scale = 1;
    SDL_Rect dst{(ow - kScreenW * scale) / 2, (oh - kScreenH * scale) / 2, kScreenW * scale, kScreenH * scale};
    if (ow < kScreenW || oh < kScreenH) dst = SDL_Rect{0, 0, ow, oh};
    return dst;
}

// A point of the window (in the window's own units, fx and fy as fractions
// of its size) on the picture; false when it falls on the black bars.
bool WindowToPicture(float fx, float fy, int* x, int* y) {
    int ow = kScreenW, oh = kScreenH;
    if (gMedia.renderer) SDL_GetRendererOutputSize(gMedia.renderer, &ow, &oh);
    const SDL_Rect dst = PictureRect(ow, oh);
    const float px = fx * ow, py = fy * oh;
    if (px < dst.x || py < dst.y || px >= dst.x + dst.w || py >= dst.y + dst.h) return false;
    *x = static_cast<int>((px - dst.x) * kScreenW / dst.w);
    *y = static_cast<int>((py - dst.y) * kScreenH / dst.h);
    return true;
}

bool MouseToPicture(int mx, int my, int* x, int* y) {
    int w = kScreenW, h = kScreenH;
    SDL_GetWindowSize(gMedia.window, &w, &h);
    if (w <= 0 || h <= 0) return false;
    return WindowToPicture(static_cast<float>(mx) / w, static_cast<float>(my) / h, x, y);
}

// The mouse becomes the device in use once it has travelled this far
// (window units): a nudged desk or the window opening under it is no choice.
constexpr int kPointerSwitchTravel = 12;
// Fingers that moved further than this are a drag, not a tap.
constexpr int kTapTravel = 24;

void UsePointer() { gMedia.lastDevice = static_cast<uint8_t>(InputDevice::kPointer); }

// A key or a button: the mouse must travel afresh before it is the device again.
void UseDevice(InputDevice device) {
    gMedia.lastDevice = static_cast<uint8_t>(device);
    gMedia.pointerTravel = 0;
}

void PointerAt(int x, int y) {
    if (x != gMedia.pointer.x || y != gMedia.pointer.y) gMedia.pointer.moved = true;
    gMedia.pointer.x = x;
    gMedia.pointer.y = y;
}

// The mouse moved on the screen since its last event. A window that was
// resized, scaled or moved under a resting mouse sends motion too (its
// place in the window changed), but that is no move of the player's: the
// mouse's place on the desktop (the window's place, as its events told it,
// plus the place in the window) tells the two apart.
bool MouseMovedOnScreen(int mx, int my) {
    const int gx = gMedia.windowX + mx, gy = gMedia.windowY + my;
    const bool moved = gx != gMedia.mouseScreenX || gy != gMedia.mouseScreenY;
    gMedia.mouseScreenX = gx;
    gMedia.mouseScreenY = gy;
    return moved;
}

// The window was resized or moved: the resting mouse now stands over
// another point of the picture, and has not moved.
void FollowWindowUnderMouse() {
    if (gMedia.pointer.x < 0 || gMedia.mouseScreenX < 0) return;
    int x = 0, y = 0;
    if (MouseToPicture(gMedia.mouseScreenX - gMedia.windowX, gMedia.mouseScreenY - gMedia.windowY, &x, &y))
        gMedia.pointer.x = x, gMedia.pointer.y = y;
}

// The mouse at a place of the window: a move when it moved on the screen,
// else only the picture's point beneath it changes.
void MouseAt(int mx, int my) {
    int x = 0, y = 0;
    if (!MouseToPicture(mx, my, &x, &y)) return;
    if (MouseMovedOnScreen(mx, my)) {
        PointerAt(x, y);
    } else {
        gMedia.pointer.x = x;
        gMedia.pointer.y = y;
    }
}

// Mouse and touch events into the pointer of the coming frame. SDL also
// turns touches into mouse events; those are left out, the fingers speak.
void PointerEvent(const SDL_Event& e) {
    int x = 0, y = 0;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            if (!MouseMovedOnScreen(e.motion.x, e.motion.y) && gMedia.pointer.x >= 0) {
                // The window changed under a resting mouse: no travel, no move.
                if (MouseToPicture(e.motion.x, e.motion.y, &x, &y)) gMedia.pointer.x = x, gMedia.pointer.y = y;
                return;
            }
            gMedia.pointerTravel += std::abs(e.motion.xrel) + std::abs(e.motion.yrel);
            if (gMedia.pointerTravel >= kPointerSwitchTravel) UsePointer();
            if (MouseToPicture(e.motion.x, e.motion.y, &x, &y)) PointerAt(x, y);
            return;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || !MouseToPicture(e.button.x, e.button.y, &x, &y)) return;
            UsePointer();
            MouseAt(e.button.x, e.button.y);
            if (e.button.button == SDL_BUTTON_LEFT) gMedia.pointer.click = true;
            if (e.button.button == SDL_BUTTON_RIGHT) gMedia.pointer.rightClick = true;
            return;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0) return;
            UsePointer();
            gMedia.pointer.wheel += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? e.wheel.y : -e.wheel.y;
            return;
        case SDL_FINGERDOWN:
            if (gMedia.fingersDown++ == 0) {
                gMedia.fingersInTouch = 0;
                gMedia.fingerTravel = 0;
            }
            gMedia.fingersInTouch = std::max(gMedia.fingersInTouch, gMedia.fingersDown);
            if (gMedia.fingersDown == 1 && WindowToPicture(e.tfinger.x, e.tfinger.y, &x, &y)) PointerAt(x, y);
            UsePointer();
            return;
        case SDL_FINGERMOTION: {
            int w = kScreenW, h = kScreenH;
            SDL_GetWindowSize(gMedia.window, &w, &h);
            gMedia.fingerTravel += static_cast<int>(std::abs(e.tfinger.dx) * w + std::abs(e.tfinger.dy) * h);
            if (gMedia.fingersInTouch == 1 && WindowToPicture(e.tfinger.x, e.tfinger.y, &x, &y)) PointerAt(x, y);
            return;
        }
        case SDL_FINGERUP:
            if (gMedia.fingersDown > 0) --gMedia.fingersDown;
            // The touch ends with its last finger: one finger taps, two go back.
            if (gMedia.fingersDown > 0 || gMedia.fingerTravel > kTapTravel) return;
            if (gMedia.fingersInTouch >= 2) {
                gMedia.pointer.rightClick = true;
            } else if (WindowToPicture(e.tfinger.x, e.tfinger.y, &x, &y)) {
                PointerAt(x, y);
                gMedia.pointer.click = true;
            }
            return;
        default: return;
    }
}

}  // namespace

int ScanCodeFromSdl(int sdlScancode) { return ScanCodeFromUsb(sdlScancode); }

bool LastScreenshot(const char** file, uint32_t* atMs) {
    if (!shotTaken) return false;
    *file = shotFile;
    *atMs = shotAtMs;
    return true;
}

bool SdlBackendInit() {
    // A 640x480 picture needs no GPU: SDL's software renderer presenting
    // straight to the window starts in milliseconds, where creating a GL
    // context costs hundreds (far more on a software GL). The environment
    // variables SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION override.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The game reads keys, never typed text: skip parsing the X compose
    // table for the input method (half the start-up instructions on X11).
    SDL_setenv("XCOMPOSEFILE", "/dev/null", 0);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        gMedia.noDisplay = true;
        return false;
    }
    if (!HasScreen()) {
        gMedia.noDisplay = true;
        SDL_Quit();
        return false;
    }
    padsStarted = false;
    firstFrameShown = false;
    const int scale = StartScale();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (gMedia.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    gMedia.window = SDL_CreateWindow(gMedia.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenW * scale,
                                     kScreenH * scale, flags);
    if (!gMedia.window) {
        SDL_Quit();
        return false;
    }
    // No minimum size: a window manager may shrink the frame below 640x480
    // whatever the window asks (evilwm does, keeping the window itself at the
    // minimum, so the picture was cut off by the frame). Given the size the
    // frame really has, every present lays the whole picture out in it.
    SDL_GetWindowPosition(gMedia.window, &gMedia.windowX, &gMedia.windowY);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    gMedia.renderer = SDL_CreateRenderer(gMedia.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!gMedia.renderer) gMedia.renderer = SDL_CreateRenderer(gMedia.window, -1, SDL_RENDERER_SOFTWARE);
    if (!gMedia.renderer) {
        SDL_DestroyWindow(gMedia.window);
        SDL_Quit();
        return false;
    }
    gMedia.target = SDL_CreateTexture(gMedia.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kScreenW,
                                      kScreenH);
    if (gMedia.target) SDL_SetRenderTarget(gMedia.renderer, gMedia.target);
    // Sound is optional: with no device the game plays silently.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        Mix_Init(MIX_INIT_MP3);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
            Mix_AllocateChannels(16);
            gMedia.audioOpen = true;
        }
    }
    gMedia.nextPresentNs = NowNs() + kFrameNs;
    return true;
}

void SdlBackendEnd() {
    if (gMedia.audioOpen) {
        Mix_CloseAudio();
        Mix_Quit();
        gMedia.audioOpen = false;
    }
    CloseAllPads();
    if (gMedia.target) SDL_DestroyTexture(gMedia.target);
    if (gMedia.renderer) SDL_DestroyRenderer(gMedia.renderer);
    if (gMedia.window) SDL_DestroyWindow(gMedia.window);
    gMedia.target = nullptr;
    gMedia.renderer = nullptr;
    gMedia.window = nullptr;
    SDL_Quit();
}

int SdlBackendProcessMessage() {
    SDL_Event e;
    // Clicks, taps, the wheel and movement count for one frame; the place stays.
    gMedia.pointer.moved = gMedia.pointer.click = gMedia.pointer.rightClick = false;
    gMedia.pointer.wheel = 0;
    if (firstFrameShown) StartPads();
    while (SDL_PollEvent(&e)) {
        PointerEvent(e);
        // A quit with no window closed first is the system's: SIGTERM (SDL
        // turns it into a quit), the session ending. The game keeps a
        // suspend record then; the player's own close ends it as always.
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) gMedia.playerClosed = true;
        if (e.type == SDL_QUIT || e.type == SDL_APP_TERMINATING) {
            if (!gMedia.playerClosed || e.type == SDL_APP_TERMINATING)
                gMedia.suspendCall = static_cast<uint8_t>(SuspendCall::kStopping);
            gMedia.closed = true;
        }
        if ((e.type == SDL_APP_WILLENTERBACKGROUND) && gMedia.suspendCall == 0)
            gMedia.suspendCall = static_cast<uint8_t>(SuspendCall::kHidden);
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_MOVED) {
            gMedia.windowX = e.window.data1;
            gMedia.windowY = e.window.data2;
        }
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_MOVED))
            FollowWindowUnderMouse();
        if (e.type == SDL_CONTROLLERDEVICEADDED) OpenPad(e.cdevice.which);
        if (e.type == SDL_CONTROLLERDEVICEREMOVED) ClosePad(e.cdevice.which);
        if (e.type == SDL_CONTROLLERBUTTONDOWN) {
            UseDevice(InputDevice::kPad);
            // A button the player gave the screenshot takes one too.
            if (e.cbutton.button == BoundButton(kBindScreenshot, BindingConfirm())) SaveUserScreenshot();
        }
        if (e.type == SDL_CONTROLLERAXISMOTION && (e.caxis.value > 16000 || e.caxis.value < -16000))
            UseDevice(InputDevice::kPad);
        if (e.type == SDL_KEYDOWN && !e.key.repeat) {
            UseDevice(InputDevice::kKeyboard);
            SDL_Scancode sc = e.key.keysym.scancode;
            if (sc == SDL_SCANCODE_F11 || (sc == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT)))
                ToggleFullscreen();
            const int code = ScanCodeFromUsb(sc);
            if (code && code == CurrentBindings().key[kBindScreenshot]) SaveUserScreenshot();
        }
    }
    gMedia.padButtons = PollPadButtons();
    if (gMedia.keepScriptedKeys) return gMedia.closed ? -1 : 0;
    int n = 0;
    const Uint8* state = SDL_GetKeyboardState(&n);
    std::memset(gMedia.liveKeys, 0, sizeof gMedia.liveKeys);
    for (int i = 0; i < kKeyMapSize; ++i)
        if (kKeyMap[i].usb < n && state[kKeyMap[i].usb]) gMedia.liveKeys[kKeyMap[i].dinput] = 1;
    // Alt+Enter toggles fullscreen; it must not reach the game as a key.
    if (state[SDL_SCANCODE_LALT] || state[SDL_SCANCODE_RALT]) gMedia.liveKeys[0x1C] = 0;
    LiveKeysChanged();
    return gMedia.closed ? -1 : 0;
}

// Puts the window in the mode and size of the settings: fullscreen on the
// desktop, or a window of the chosen scale centred again.
void SdlBackendApplyWindow() {
    if (!gMedia.window) return;
    const bool full = SDL_GetWindowFlags(gMedia.window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (gMedia.fullscreen != full) SDL_SetWindowFullscreen(gMedia.window, gMedia.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (gMedia.fullscreen) return;
    const int scale = StartScale();
    SDL_SetWindowSize(gMedia.window, kScreenW * scale, kScreenH * scale);
    SDL_SetWindowPosition(gMedia.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void SdlBackendWindowSize(int* w, int* h) {
    if (gMedia.window) SDL_GetWindowSize(gMedia.window, w, h);
}

bool AttachVirtualPad() {
    if (gMedia.headless || !gMedia.initialised || virtualPad) return virtualPad != nullptr;
    StartPads();
    virtualPadIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                kPadSdlButtonCount, 0);
    if (virtualPadIndex < 0) {
        std::fprintf(stderr, "porpor: no virtual controller: %s\n", SDL_GetError());
        return false;
    }
    virtualPad = SDL_JoystickOpen(virtualPadIndex);
    if (!virtualPad) {
        SDL_JoystickDetachVirtual(virtualPadIndex);
        virtualPadIndex = -1;
        return false;
    }
    return true;
}

void SetVirtualPadButton(int padButton, bool down) {
    if (virtualPad) SDL_JoystickSetVirtualButton(virtualPad, padButton, down ? 1 : 0);
}

void SetVirtualPadAxis(int axis, int value) {
    if (virtualPad) SDL_JoystickSetVirtualAxis(virtualPad, axis, static_cast<Sint16>(value));
}

void DetachVirtualPad() {
    if (!virtualPad) return;
    SDL_JoystickClose(virtualPad);
    SDL_JoystickDetachVirtual(virtualPadIndex);
    virtualPad = nullptr;
    virtualPadIndex = -1;
}

void SdlBackendPresent() {
    SDL_Renderer* r = gMedia.renderer;
    if (gMedia.target) {
        SDL_SetRenderTarget(r, nullptr);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        int ow = kScreenW, oh = kScreenH;
        SDL_GetRendererOutputSize(r, &ow, &oh);
        const SDL_Rect dst = PictureRect(ow, oh);
        SDL_RenderCopy(r, gMedia.target, nullptr, &dst);
        SDL_RenderPresent(r);
        SDL_SetRenderTarget(r, gMedia.target);
    } else {
        SDL_RenderPresent(r);
    }
    firstFrameShown = true;
    if (!gMedia.paced) return;
    // Pace at 60 frames per second whatever the display refresh: sleep to
    // the next deadline, then aim at the one after it.
    const uint64_t now = NowNs();
    if (now < gMedia.nextPresentNs) {
        SleepUntilNs(std::min(gMedia.nextPresentNs, now + kFrameNs));
        gMedia.nextPresentNs += kFrameNs;
    } else {
        // Fell behind (a slow frame or a suspended window): start a new pace.
        gMedia.nextPresentNs = now + kFrameNs;
    }
}

uint32_t SdlBackendTicks() { return SDL_GetTicks(); }
