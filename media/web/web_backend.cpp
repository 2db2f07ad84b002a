// The browser backend of the media kit: the canvas the picture is shown on,
// keys and gamepads from the page, WebAudio sound, the clock and the paced
// loop, and the save folder kept in IndexedDB. The page's half of each
// operation is in media/web/web_backend.js.
#include <emscripten.h>

#include <cstdio>
#include <cstring>

#include "media/frame_pace.h"
#include "media/started_sounds.h"
#include "media/key_bindings.h"
#include "media/key_map.h"
#include "media/media.h"
#include "media/media_dev.h"
#include "media/pad_map.h"
#include "media/web/web.h"
#include "media/web/web_internal.h"

// The page's half (media/web/web_backend.js).
extern "C" {
void porpor_web_init();
void porpor_web_present(const void* rgba, int w, int h);
void porpor_web_set_title(const char* utf8);
int porpor_web_poll_pad();
void porpor_web_sound_load(int handle, const char* path);
void porpor_web_sound_play(int handle, int loop);
void porpor_web_sound_stop(int handle);
int porpor_web_sound_playing(int handle);
void porpor_web_sound_free_all();
void porpor_web_persist_file(const char* path);
void porpor_web_forget_file(const char* path);
int porpor_web_files_state();
int porpor_web_files_temporary();
void porpor_web_set_volume(int music, int percent);
void porpor_web_set_fullscreen(int on);
int porpor_web_is_fullscreen();
void porpor_web_set_scale(int scale);
void porpor_web_ended();
}

namespace {

struct WebMedia {
    bool initialised = false;
    uint8_t keyboard[256] = {};  // held keys from the page's key events
    uint8_t live[256] = {};      // keyboard and gamepad together
    uint64_t frames = 0;
    double startMs = 0;
    char title[256] = "";
    char dataDir[1024] = "";
    FramePace pace;
    bool (*runFrame)() = nullptr;
    void (*ended)() = nullptr;
    void (*suspendNow)() = nullptr;  // writes the suspend record between frames
};
WebMedia web;

constexpr int kMaxSounds = 64;
struct SoundSlot {
    bool used;
    char name[kSoundNameBytes];  // the file's name without folder and extension ("hitP")
};
SoundSlot sounds[kMaxSounds];
int currentLoop = -1;  // the looping sound, known here also before audio may start
bool fastSounds = false;  // SetFastSounds

bool SoundUsed(int handle) { return handle >= 1 && handle <= kMaxSounds && sounds[handle - 1].used; }

// The browser's standard gamepad layout (button index) -> our buttons.
constexpr PadButton kStandardButtons[17] = {
    kPadA, kPadB, kPadX, kPadY, kPadLeftShoulder, kPadRightShoulder, kPadLeftTrigger, kPadRightTrigger,
    kPadBack, kPadStart, kPadLeftStick, kPadRightStick, kPadDpUp, kPadDpDown, kPadDpLeft, kPadDpRight, kPadGuide,
};
// In the page's pad mask: the on-screen pad has just been shown.
constexpr int kTouchPadShown = 1 << 20;
PadButtons padHeld = 0;     // the game's buttons, bindings applied
PadButtons padPhysical = 0; // as on the controller
InputDevice lastDevice = InputDevice::kKeyboard;
PointerInput pointer;  // gathered from the page since the previous frame

void MergeInput() {
    TranslateKeys(web.keyboard, web.live);
    const int standard = porpor_web_poll_pad();
    // The page's on-screen pad was just shown (a touch screen, from the
    // first frame; a touch after keys): its buttons are the device in use,
    // so the hints name them (A, B, START, LB...) before any is pressed.
    if (standard & kTouchPadShown) lastDevice = InputDevice::kPad;
    padPhysical = 0;
    for (int i = 0; i < 17; ++i)
        if ((standard & (1 << i)) && kStandardButtons[i] != kPadButtonCount) padPhysical |= PadBit(kStandardButtons[i]);
    if (padPhysical) lastDevice = InputDevice::kPad;
    padHeld = TranslatePadButtons(padPhysical);
    PadToKeys(padHeld, PadConfirm::kA, web.live);
}

// The picture last handed to the page. A frame whose picture is the same
// presents nothing: the browser then uploads, composites and repaints
// nothing, and a still screen costs next to no power.
uint32_t shownPixels[kWebScreenW * kWebScreenH];
bool shownOnce = false;

// True when a picture was presented.
bool Present() {
    if (!WebCanvasFinishFrame() && shownOnce) return false;
    if (shownOnce && std::memcmp(shownPixels, gCanvas.pixels, sizeof shownPixels) == 0) return false;
    std::memcpy(shownPixels, gCanvas.pixels, sizeof shownPixels);
    shownOnce = true;
    porpor_web_present(gCanvas.pixels, kWebScreenW, kWebScreenH);
    return true;
}

// While the picture stands still the loop runs on a plain timer, not the
// display's animation frames: the browser then makes no frames of its own
// (an animation frame costs the page a composited frame even when nothing
// changed). The game frames keep their 60 a second from the clock either
// way; the first changed picture goes back to the display's pace.
constexpr int kStillFramesBeforeTimer = 30;
constexpr int kTimerMs = 16;
int stillFrames = 0;
bool onTimer = false;

void FollowStillness(bool presented, int frames) {
    if (presented) {
        stillFrames = 0;
        if (onTimer) emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
        onTimer = false;
        return;
    }
    stillFrames += frames;
    if (!onTimer && stillFrames >= kStillFramesBeforeTimer) {
        emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, kTimerMs);
        onTimer = true;
    }
}

void OneAnimationFrame() {
    const int due = FramesDue(web.pace, emscripten_get_now());
    for (int i = 0; i < due; ++i) {
        MergeInput();
        const bool running = web.runFrame();
        // Clicks, taps, the wheel and movement count for one frame; the place stays.
        pointer.moved = pointer.click = pointer.rightClick = false;
        pointer.wheel = 0;
        if (!running) {
            emscripten_cancel_main_loop();
            Present();
            if (web.ended) web.ended();
            porpor_web_ended();
            return;
        }
    }
    if (due > 0) FollowStillness(Present(), due);
}

}  // namespace

// The page takes no screenshots of its own (the browser does).
bool LastScreenshot(const char**, uint32_t*) { return false; }

// ---- Called by the page ------------------------------------------------------------

extern "C" {

// A key went down or up (KeyboardEvent.code); true when the game takes it
// from the browser. Only keys bound to an action (and F1, the settings) are
// taken: F5 still reloads, F12 opens the developer tools, and so on. The
// game still sees every key, so that the controls page can bind any of them.
EMSCRIPTEN_KEEPALIVE int porpor_web_key(const char* code, int down) {
    int sc = ScanCodeFromWebName(code);
    // A page has no program to end (closing the tab does that), and Esc is
    // the player's way out of fullscreen: it stays the browser's.
    if (sc == 0 || sc == kKeyEsc) return 0;
    web.keyboard[sc] = down ? 1 : 0;
    if (down) lastDevice = InputDevice::kKeyboard;
    const int action = ActionOfBoundKey(sc);
    // A page's picture is the browser's to save (the game's file would stay
    // inside the page): the screenshot key is left to the browser.
    return sc == kKeyF1 || (action >= 0 && action != kBindScreenshot) ? 1 : 0;
}

// The pointer on the canvas, in picture coordinates: kind 0 moved there
// (mouse only: a finger's move chooses no device), 1 a click or tap there,
// 2 a right click or a two-finger tap, 3 a finger moved there; 8 added
// when the mouse rests where it was (the page moved under it: no move);
// 16 added for a finger. A finger on a touch screen keeps the on-screen
// pad the device whose buttons the hints name, and a tap always picks
// what lies under it.
EMSCRIPTEN_KEEPALIVE void porpor_web_pointer(int x, int y, int kind) {
    if (x < 0 || y < 0 || x >= kWebScreenW || y >= kWebScreenH) return;
    const bool finger = (kind & 16) != 0;
    kind &= 15;
    if (finger) {
        pointer.x = x;
        pointer.y = y;
        if (kind == 1) pointer.click = pointer.moved = true;
        if (kind == 2) pointer.rightClick = true;
        if (kind == 1 || kind == 2) lastDevice = InputDevice::kPad;
        return;
    }
    const bool resting = kind >= 8;
    kind &= 7;
    if (!resting && (x != pointer.x || y != pointer.y)) pointer.moved = true;
    if (resting && kind == 0) {
        pointer.x = x;
        pointer.y = y;
        return;
    }
    pointer.x = x;
    pointer.y = y;
    if (kind == 1) pointer.click = true;
    if (kind == 2) pointer.rightClick = true;
    if (kind != 3) lastDevice = InputDevice::kPointer;
}

// Wheel steps, positive toward the player.
EMSCRIPTEN_KEEPALIVE void porpor_web_wheel(int steps) {
    if (steps == 0) return;
    pointer.wheel += steps;
    lastDevice = InputDevice::kPointer;
}

// The page lost the keyboard: no key stays held.
EMSCRIPTEN_KEEPALIVE void porpor_web_release_keys() { std::memset(web.keyboard, 0, sizeof web.keyboard); }

EMSCRIPTEN_KEEPALIVE double porpor_web_frames() { return static_cast<double>(web.frames); }

// Another tab of the game took over: this one runs no more frames and
// plays no more sound (the page says why and offers to take it back).
EMSCRIPTEN_KEEPALIVE void porpor_web_stop() {
    emscripten_cancel_main_loop();
    DeleteAllSounds(0);
}

}  // extern "C"

// ---- Set-up -------------------------------------------------------------------------

void UseHeadlessBackend() {}
bool IsHeadless() { return false; }

void SetDataDir(const char* dir) { std::snprintf(web.dataDir, sizeof web.dataDir, "%s", dir ? dir : ""); }
const char* GetDataDir() { return web.dataDir; }

void WebResolvePath(const char* path, char* out, unsigned long outSize) {
    char local[1024];
    std::snprintf(local, sizeof local, "%s", path);
    for (char* p = local; *p; ++p)
        if (*p == '\\') *p = '/';
    if (web.dataDir[0] && local[0] != '/')
        std::snprintf(out, outSize, "%s/%s", web.dataDir, local);
    else
        std::snprintf(out, outSize, "%s", local);
}

int ChangeWindowMode(int) { return 0; }

void SetWindowTitle(const char* sjisText) {
    SjisToUtf8(sjisText, web.title, sizeof web.title);
    porpor_web_set_title(web.title);
}

int InitMediaLibrary() {
    if (web.initialised) return 0;
    porpor_web_init();
    WebCanvasOpenFont();
    web.initialised = true;
    web.frames = 0;
    web.startMs = emscripten_get_now();
    std::memset(web.keyboard, 0, sizeof web.keyboard);
    std::memset(web.live, 0, sizeof web.live);
    return 0;
}

void EndMediaLibrary() {
    if (!web.initialised) return;
    DeleteAllSounds(0);
    WebCanvasRelease();
    web.initialised = false;
}

// A page is closed by the browser, never by the game: nothing to report.
int ProcessMessage() { return 0; }

int IsKeyDown(int scanCode) {
    if (scanCode < 0 || scanCode > 255) return 0;
    return web.live[scanCode] ? 1 : 0;
}

void ReadKeyboard(uint8_t* buffer) { std::memcpy(buffer, web.live, 256); }
void ReadPhysicalKeys(uint8_t* buffer) { std::memcpy(buffer, web.keyboard, 256); }
void SetScriptedKeys(const uint8_t* keys256) { std::memcpy(web.keyboard, keys256, 256); }
int ScanCodeFromSdl(int sdlScancode) { return ScanCodeFromUsb(sdlScancode); }

uint32_t GetTickMs(int) { return static_cast<uint32_t>(static_cast<uint64_t>(emscripten_get_now() - web.startMs)); }

void FlipScreen() { ++web.frames; }
// A frame not shown draws nothing; the page shows the canvas after the last.
void SetFrameShown(bool shown) { SetDrawingEnabled(shown); }
uint64_t PresentedFrames() { return web.frames; }
// The browser sets the pace (RunBrowserLoop); there is nothing to switch.
void SetFramePacing(bool) {}
const char* RendererName() { return "canvas"; }

void RunBrowserLoop(bool (*runFrame)(), void (*ended)()) {
    web.runFrame = runFrame;
    web.ended = ended;
    web.pace = FramePace{};
    // 0 fps: called on every animation frame of the display, whatever its rate.
    emscripten_set_main_loop(OneAnimationFrame, 0, 0);
}

// ---- Sounds: decoded and played by the page's WebAudio -------------------------------

int LoadSound(const char* path, int) {
    char full[1024];
    WebResolvePath(path, full, sizeof full);
    // The songs are not in the data package: the page fetches each from
    // beside itself when it first plays (porpor_web_sound_load).
    for (int i = 0; i < kMaxSounds; ++i) {
        if (sounds[i].used) continue;
        sounds[i].used = true;
        SoundNameOf(path, sounds[i].name);
        porpor_web_sound_load(i + 1, full);
        return i + 1;
    }
    return -1;
}

void SetFastSounds(bool on) { fastSounds = on; }

void PlaySound(int handle, int mode, int) {
    if (!SoundUsed(handle)) return;
    if (mode == 3) {
        currentLoop = handle;
    } else {
        NoteStartedSound(sounds[handle - 1].name);
        // Fast, the same blow lands again before the last one has rung out.
        if (fastSounds && porpor_web_sound_playing(handle)) return;
    }
    porpor_web_sound_play(handle, mode == 3 ? 1 : 0);
}

void StopSound(int handle) {
    if (!SoundUsed(handle)) return;
    if (currentLoop == handle) currentLoop = -1;
    porpor_web_sound_stop(handle);
}

int IsSoundPlaying(int handle) {
    if (!SoundUsed(handle)) return 0;
    if (currentLoop == handle) return 1;
    return porpor_web_sound_playing(handle);
}

int PlayingLoop() { return currentLoop; }
// The page's WebAudio loops are started over: their place is not asked.
uint32_t LoopPositionMs() { return 0; }
void PlayLoopFrom(int handle, uint32_t) { PlaySound(handle, 3, 1); }

void DeleteAllSounds(int) {
    porpor_web_sound_free_all();
    for (SoundSlot& s : sounds) s = SoundSlot{};
    currentLoop = -1;
}

// ---- Controllers, volumes and the window ---------------------------------------------------

uint32_t ReadPadButtons() { return padHeld; }
uint32_t ReadPhysicalPadButtons() { return padPhysical; }
InputDevice LastInputDevice() { return lastDevice; }
PointerInput ReadPointer() { return pointer; }
void SetScriptedPointer(const PointerInput& p) { pointer = p; }
// Volumes are the gains of the page's WebAudio, the scale the canvas's size
// on the page, fullscreen the page's own (the Fullscreen API).
void SetMusicVolume(int percent) { porpor_web_set_volume(1, percent); }
void SetSoundVolume(int percent) { porpor_web_set_volume(0, percent); }
void SetWindowScale(int scale) { porpor_web_set_scale(scale); }
void SetFullscreen(bool on) { porpor_web_set_fullscreen(on ? 1 : 0); }
// Wanted and not refused: a browser enters fullscreen only at the player's
// next key or touch, and leaving it (Esc) turns the setting off.
bool IsFullscreen() { return porpor_web_is_fullscreen() != 0; }
void GetWindowSize(int* w, int* h) {
    *w = kWebScreenW;
    *h = kWebScreenH;
}
bool MediaHadNoDisplay() { return false; }

namespace {
SuspendCall suspendCall = SuspendCall::kNone;  // asked by the page, taken by the next frame
}  // namespace

SuspendCall TakeSuspendCall() {
    const SuspendCall call = suspendCall;
    suspendCall = SuspendCall::kNone;
    return call;
}

// The page was hidden, frozen or is going away: the game keeps its suspend
// record at once, between two frames, since a hidden page may get no more.
void OnPageHidden(void (*suspend)()) { web.suspendNow = suspend; }

extern "C" EMSCRIPTEN_KEEPALIVE void porpor_web_page_hidden() {
    suspendCall = SuspendCall::kHidden;
    if (web.suspendNow) web.suspendNow();
}

// ---- Saves ------------------------------------------------------------------------------

void PersistUserFile(const char* path) { porpor_web_persist_file(path); }
void ForgetUserFile(const char* path) { porpor_web_forget_file(path); }

PersistState UserFilesState() {
    switch (porpor_web_files_state()) {
        case 1: return PersistState::kPending;
        case 2: return PersistState::kFailed;
        default: return PersistState::kStored;
    }
}

bool UserFilesAreTemporary() { return porpor_web_files_temporary() != 0; }
