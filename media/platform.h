// The platform contract: every function a media backend owes the game, with
// a sentence each. A backend is the SDL window (media/sdl/: sdl_backend.cpp
// with media_core.cpp), the headless one (media/sdl/headless_backend.cpp, on
// the same drawing core), the browser (media/web/); a new one implements the
// functions of part 1 below (the tools and tests ask more: media/media_dev.h)
// and links with the game library and the shared files of part 3.
// tests/platform builds a null backend from this header alone, runs the
// game's title on it and links the game's program with it: a function the
// game comes to need that is not here fails that build, and a function the
// null backend defines must be declared here.
//
// The declarations repeat those of media/media.h (where each is explained
// at length and which the game includes); the types they use are media.h's.
#pragma once

#include <cstddef>
#include <cstdint>

#include "media/media.h"
#include "media/os.h"

// ---- Part 1: the media backend ---------------------------------------------
// Pictures are 640x480; a handle is an int, -1 for none (drawing or playing
// -1 does nothing). Texts handed to the backend are the game's Shift-JIS.

// Start and end.
void SetDataDir(const char* dir);            // The folder relative data paths are read from, before InitMediaLibrary.
const char* GetDataDir();                    // That folder ("" for the working folder).
int InitMediaLibrary();                      // Opens window, audio and font: 0, or -1 when it cannot.
void EndMediaLibrary();                      // Frees everything InitMediaLibrary and the game made.
bool MediaHadNoDisplay();                    // The last InitMediaLibrary failed for want of a display.
int ProcessMessage();                        // Takes the platform's events of this frame; non-zero once the window is closed.
SuspendCall TakeSuspendCall();               // Whether the platform asked for a suspend record since the last call.

// The window.
int ChangeWindowMode(int windowed);          // Windowed (1) or not, before start-up; 0.
void SetWindowTitle(const char* sjisText);   // The window's caption.
void SetWindowScale(int scale);              // 0 = auto, 1..4 times the picture; before start-up the first size.
void SetFullscreen(bool on);                 // Desktop fullscreen on or off.
bool IsFullscreen();                         // Whether it is on now.
void GetWindowSize(int* w, int* h);          // The window in screen pixels (640x480 without one).

// The frame and the clock.
uint32_t GetTickMs(int unused);              // Milliseconds since start-up (headless: frames * 1000 / 60).
void SetDrawTarget(int target);              // Which picture is drawn to (the game uses the back one only).
void ClearScreen();                          // Fills the picture black.
void FlipScreen();                           // Presents the frame and waits for the 60 fps pace.
void SetFrameShown(bool shown);              // Whether the coming frame is drawn and presented (fast-forward).
bool PicturesDrawn();                        // Whether drawing now reaches the picture.
bool TextsRead();                            // Whether texts handed to DrawText now are drawn or counted.

// Images.
int LoadImage(const char* path);             // A picture file (a '\\' or '/' path) as a handle, or -1.
void DrawImage(int x, int y, int handle, int transparent);  // Draws it; transparent 1 leaves magenta and alpha out.
void GetImageSize(int handle, int* w, int* h);              // Its size in pixels (0x0 for -1).
void DeleteImage(int handle, int unused);    // Frees one handle.
void DeleteAllImages(int unused);            // Frees every handle.
void DrawRect(int x1, int y1, int x2, int y2, uint32_t colour, int filled);  // A box, 0xAARRGGBB, outline or filled.

// Text.
void DrawText(int x, int y, const char* sjisText, uint32_t colour, uint32_t edgeColour);  // A line with a one-pixel edge.
void DrawTextFormat(int x, int y, uint32_t colour, const char* format, ...)  // printf, then DrawText with a black edge.
    __attribute__((format(printf, 4, 5)));
void SetFontSize(int size);                  // The size of the texts drawn from now on.
int TextWidth(const char* sjisText);         // Pixels the text takes when drawn (0 before start-up).
void TextForTerminal(const char* sjis, char* out, size_t outSize);  // The text as UTF-8, always NUL-terminated.
void GuardUntranslatedTexts(bool on);        // Counts drawn texts still in Japanese while another language plays.
bool LastScreenshot(const char** file, uint32_t* atMs);  // The player's last F12 picture: where it went and when.
// (TextForTerminal and GuardUntranslatedTexts are terminal_text.cpp's and
// text_audit.cpp's in the SDL and browser builds, on their text codes.)

// Sound.
int LoadSound(const char* path, int buffers);            // A sound file as a handle, or -1; never loud about failing.
void PlaySound(int handle, int mode, int fromStart);     // Mode 3 loops (music), 1 plays once (an effect).
void StopSound(int handle);                  // Stops it.
int IsSoundPlaying(int handle);              // Non-zero while it plays.
void DeleteAllSounds(int unused);            // Frees every sound handle.
int PlayingLoop();                           // The looping sound now playing, or -1.
uint32_t LoopPositionMs();                   // How far into it, in ms (0 where the platform cannot tell).
void PlayLoopFrom(int handle, uint32_t ms);  // Loops it from ms into the tune where the platform can.
void SetMusicVolume(int percent);            // 0..100, at once to what plays.
void SetSoundVolume(int percent);            // 0..100 for the effects.
void SetFastSounds(bool on);                 // While running fast an effect still playing is not restarted.

// Input, raw: what is held and what happened, bindings applied by the shared
// key and pad tables (part 3), never the game's rules.
int IsKeyDown(int scanCode);                 // A game key (DirectInput code, 1 = Esc) held now.
void ReadKeyboard(uint8_t* buffer);          // 256 bytes, the game keys of the held actions.
void ReadPhysicalKeys(uint8_t* buffer);      // 256 bytes, the keys as they are, bindings aside.
uint32_t ReadPadButtons();                   // Held controller buttons (PadButton bits), bindings applied.
uint32_t ReadPhysicalPadButtons();           // The buttons as they are.
PointerInput ReadPointer();                  // The pointer over the picture, gathered since the previous frame.
InputDevice LastInputDevice();               // The device the player touched last.

// The save folder's storage (the browser keeps it apart from the files).
void PersistUserFile(const char* path);      // Makes a file just written durable; nothing to do on a desktop.
void ForgetUserFile(const char* path);       // Drops the kept copy of a file just removed.
PersistState UserFilesState();               // Stored, pending or refused, for the files handed over.
bool UserFilesAreTemporary();                // The saves will not outlive this session.

// Speech: every call returns at once.
bool OpenSpeechOutput(char* why, size_t whySize);    // Opens the voice; false with a UTF-8 reason when none.
void CloseSpeechOutput();                    // Closes it.
void SpeakUtterance(const char* sjis, bool interrupt);  // Says one utterance; interrupting stops the last.
void SetSpeechLanguage(const char* code);    // "ja", "en", ...
void SetSpeechRate(int rate);                // -100 (slowest) to 100.
bool ScreenReaderRunning();                  // The desktop's own screen reader is running.
void SetPageVoice(bool on);                  // The browser's own voice too (elsewhere nothing).

// ---- Part 2: the operating system ------------------------------------------
// Files, the folder lock, user folders, the program's path, temporary
// folders, clocks: every declaration of media/os.h, each with its sentence
// there. One file per system implements all of it: os_posix.cpp (Linux and
// the browser's POSIX layer), os_windows.cpp. A backend does not; it links
// its system's file.

// ---- Part 3: shared, written once above the backends -----------------------
// Not owed by a backend, linked as they are by each, in media/ beside this
// header (a backend's own files are in its folder): key_map.cpp and
// key_bindings.cpp (scan codes, the action table, the bindings), pad_map.cpp
// (controller buttons and their actions), safe_file.cpp and user_folders.cpp
// (the game's file rules and folders, on part 2).
