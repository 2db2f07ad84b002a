// The media kit: window, drawing, text, images, sound, keyboard and the
// millisecond tick. This header is the wall between the game and SDL: nothing
// else in the game sees the platform. Two backends implement it: the SDL
// window, and a headless one (offscreen surface, scripted keys, a virtual
// clock of frame * 1000 / 60 ms, no audio device) for tests and tools, whose
// hooks are in media/media_dev.h. media/platform.h lists, a sentence each,
// the functions every backend (the browser's too) owes.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- Where the data is (before InitMediaLibrary) ---------------------------

// Folder that relative picture and sound paths are read from ("" = cwd).
void SetDataDir(const char* dir);
const char* GetDataDir();

// ---- Kit operations --------------------------------------------------------

int ChangeWindowMode(int windowed);
void SetWindowTitle(const char* sjisText);
// 0 on success, -1 on failure.
int InitMediaLibrary();
void EndMediaLibrary();
// Non-zero once the window has been closed.
int ProcessMessage();
// Live state of one DirectInput scan code (1 = Esc).
int IsKeyDown(int scanCode);
// Fills 256 bytes, one per DirectInput scan code, non-zero while held: the
// game keys of the actions whose bound keys are held (media/key_bindings.h).
void ReadKeyboard(uint8_t* buffer);
// The keys as they are on the keyboard, bindings aside (for binding them).
void ReadPhysicalKeys(uint8_t* buffer);
uint32_t GetTickMs(int unused);

void SetDrawTarget(int target);
void ClearScreen();
void FlipScreen();
// Whether what is drawn now reaches the picture: false while drawing is off
// (fast simulation) and in the frames fast-forward does not show. The kit
// ignores such drawing anyway; a long loop of drawing may skip itself.
bool PicturesDrawn();
// Whether the texts handed to DrawText now are looked at: drawn, or counted
// by the untranslated-text guard. Texts made only to be drawn may be skipped.
bool TextsRead();

// Image handle, or -1 when the file is missing or unreadable (drawing -1
// draws nothing). Paths may use '\\' or '/'.
int LoadImage(const char* path);
// transparent: 1 = the transparent colour (magenta 0xFF00FF, or the alpha
// channel of a picture that has one) is not drawn.
void DrawImage(int x, int y, int handle, int transparent);
void GetImageSize(int handle, int* w, int* h);
void DeleteImage(int handle, int unused);
void DeleteAllImages(int unused);

// Colours are 0xAARRGGBB.
void DrawRect(int x1, int y1, int x2, int y2, uint32_t colour, int filled);
// Shift-JIS text with a one-pixel edge in edgeColour.
// A game text (Shift-JIS) as UTF-8 for the terminal, always NUL-terminated:
// the game's texts leave it only through the kit.
void TextForTerminal(const char* sjis, char* out, size_t outSize);
// The untranslated-text guard (see media_dev.h): on while the game speaks
// a language other than its own. Keeps the count.
void GuardUntranslatedTexts(bool on);
void DrawText(int x, int y, const char* sjisText, uint32_t colour, uint32_t edgeColour);
void DrawTextFormat(int x, int y, uint32_t colour, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void SetFontSize(int size);
// The last picture the player took with the screenshot key or button: where
// it went (the file in the game's text, Shift-JIS; "" when it could not be
// written) and the tick it was taken at; false before the first.
bool LastScreenshot(const char** file, uint32_t* atMs);
// The width in pixels a text takes when drawn (the windows fit their rows by it).
int TextWidth(const char* sjisText);

// Sound handle, or -1. Loading never fails loudly: a missing file plays nothing.
int LoadSound(const char* path, int buffers);
// mode 3: loops (music); 1: plays once in the background (effect).
void PlaySound(int handle, int mode, int fromStart);
void StopSound(int handle);
int IsSoundPlaying(int handle);
void DeleteAllSounds(int unused);
// The looping sound now playing (its handle, -1 for none) and how far into
// it it has played, in ms (0 where the platform cannot tell): what a
// suspended game keeps of its music.
int PlayingLoop();
uint32_t LoopPositionMs();
// PlaySound(handle, 3, 1), then on to ms into the tune where the platform can.
void PlayLoopFrom(int handle, uint32_t ms);

// Makes one file just written in the save folder durable where the
// platform keeps it apart from the file system (the browser's IndexedDB);
// nothing to do on the desktop, where the write's own fsync does it. Only
// that file is stored: what other files the folder holds is left alone.
void PersistUserFile(const char* path);
// The same for a file just removed from the save folder: where the platform
// keeps it apart, its kept copy goes too (only the copy this game itself
// read or wrote). Nothing to do on the desktop.
void ForgetUserFile(const char* path);
// How the files handed to PersistUserFile fared: stored (at once on the
// desktop), still being written, or refused by the platform (a full quota,
// site data blocked, or another tab of the game stored the file since this
// one read it). A later PersistUserFile tries the file again.
enum class PersistState : uint8_t { kStored, kPending, kFailed };
PersistState UserFilesState();
// True when the save folder will not outlive this session (a browser's
// private window, or storage the browser refuses): the saves go with it.
bool UserFilesAreTemporary();

// ---- Being put away ------------------------------------------------------

// What the platform asked since the last call (read once a frame, after
// ProcessMessage): that the game keep a suspend record because it may not
// come back (the page was hidden or frozen, the app went into the
// background), or because the system is stopping it (SIGTERM, the session
// ending, the app terminating; ProcessMessage then reports the game closed).
// A window the player closes asks for nothing: closing ends the game.
enum class SuspendCall : uint8_t { kNone, kHidden, kStopping };
SuspendCall TakeSuspendCall();

// ---- Controllers, volumes and the window ----------------------------------

// The buttons held on all connected controllers together, one bit per
// PadButton (media/pad_map.h); the left stick counts as the D-pad. These
// are the default layout's buttons of the actions held, confirm always `a`
// and back `b`: the bindings and the confirm setting are applied.
uint32_t ReadPadButtons();
// The buttons as they are on the controller, bindings aside.
uint32_t ReadPhysicalPadButtons();
// The device the player touched last: a key on the keyboard, a controller,
// or the pointer (a mouse, or a finger on a touch screen). Only input
// switches it: a click, a tap, the wheel, or the mouse moved a little way.
enum class InputDevice : uint8_t { kKeyboard, kPad, kPointer };
InputDevice LastInputDevice();

// The pointer over the 640x480 picture, as gathered since the previous
// frame. Coordinates are the picture's whatever the window's size.
struct PointerInput {
    int x = -1, y = -1;       // where it is (-1, -1 before it was ever over the picture)
    bool moved = false;       // it moved since the previous frame
    bool click = false;       // a left click or a tap, at (x, y)
    bool rightClick = false;  // a right click, or a tap with two fingers
    int wheel = 0;            // wheel steps: positive toward the player (down a list)
};
PointerInput ReadPointer();
// Volumes in percent, 0..100, applied at once to what is playing.
void SetMusicVolume(int percent);
void SetSoundVolume(int percent);
// The window's scale: 0 = auto (2x on a desktop large enough), 1..4.
// Before InitMediaLibrary it sets the starting size.
void SetWindowScale(int scale);
// Desktop fullscreen on or off (also toggled by F11 and Alt+Enter).
void SetFullscreen(bool on);
bool IsFullscreen();
// The window's size in screen pixels (640x480 headless).
void GetWindowSize(int* w, int* h);
// True when the last InitMediaLibrary failed because there is no display
// (no X11 or Wayland) to open a window on.
bool MediaHadNoDisplay();

// ---- Speech -----------------------------------------------------------------

// The voice the game's utterances go to: speech-dispatcher on the desktop
// (loaded at run time, so the game runs without it), the page's live region
// and optionally the browser's own voice; headless, none. Every call returns
// at once: a slow voice never holds a frame.
// Opens the voice; false, with a one-line reason in `why` (UTF-8), when
// there is none.
bool OpenSpeechOutput(char* why, size_t whySize);
void CloseSpeechOutput();
// Hands one utterance (Shift-JIS) to the voice; an interrupting one first
// stops what is being said.
void SpeakUtterance(const char* sjis, bool interrupt);
// The voice's language by the game's code ("ja", "en") and its rate, -100
// (slowest) to 100.
void SetSpeechLanguage(const char* code);
void SetSpeechRate(int rate);
// True when the desktop's own screen reader (Orca) is running.
bool ScreenReaderRunning();
// Browser: whether the page also speaks with its own voice (Web Speech).
void SetPageVoice(bool on);

// ---- Fast-forward ----------------------------------------------------------

// Whether the coming game frame is shown. A frame that is not shown draws
// nothing, and its FlipScreen presents nothing and waits for no pace; it
// still counts as a frame. The clock (GetTickMs) keeps real time either way.
void SetFrameShown(bool shown);
// While the game runs fast: an effect asked for while it still plays is
// skipped instead of being started over itself. Music is never touched.
void SetFastSounds(bool on);

// ---- Colours the game uses -------------------------------------------------

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kYellow = 0xFFFFFF00u;
constexpr uint32_t kBlue = 0xFF0000FFu;
constexpr uint32_t kMagenta = 0xFFFF00FFu;
constexpr uint32_t kRed = 0xFFFF0000u;

// ---- Scan codes ------------------------------------------------------------

enum ScanCode : int {
    kKeyEsc = 0x01,
    kKeyTab = 0x0F,
    kKeyQ = 0x10, kKeyW = 0x11, kKeyE = 0x12, kKeyR = 0x13,
    kKeyReturn = 0x1C,
    kKeyA = 0x1E, kKeyS = 0x1F, kKeyD = 0x20, kKeyF = 0x21, kKeyG = 0x22, kKeyH = 0x23, kKeyL = 0x26,
    kKeyLShift = 0x2A,
    kKeyZ = 0x2C, kKeyX = 0x2D, kKeyC = 0x2E, kKeyV = 0x2F, kKeyB = 0x30,
    kKeyRShift = 0x36,
    kKeySpace = 0x39,
    kKeyF1 = 0x3B, kKeyF2 = 0x3C,
    kKeyF12 = 0x58, kKeyPageUp = 0xC9, kKeyPageDown = 0xD1,
    kKeyUp = 0xC8, kKeyLeft = 0xCB, kKeyRight = 0xCD, kKeyDown = 0xD0,
};
