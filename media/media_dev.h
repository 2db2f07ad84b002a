// The media kit's developer and test hooks: the headless backend, scripted
// keys, reading the screen back, text conversion and audits, pacing and
// counters. Tools, tests and the thin mains use them; the game's rules never.
#pragma once

#include <cstddef>
#include <cstdint>

#include "media/media.h"

// Runs the kit without a window or audio device from now on (before
// InitMediaLibrary).
void UseHeadlessBackend();
bool IsHeadless();

// Maps an SDL scancode to the DirectInput code (0 when the game has no use).
int ScanCodeFromSdl(int sdlScancode);
// Headless: the keys held from the next ReadKeyboard/IsKeyDown on.
void SetScriptedKeys(const uint8_t* keys256);
// Headless: the controller buttons held from the next frame on (PadButtons).
void SetScriptedPad(uint32_t buttons);
// Headless: the pointer of the next frames; its click, right click, wheel
// and movement count for one frame, its position stays.
void SetScriptedPointer(const PointerInput& pointer);
// Window backend: a virtual controller that tests plug in, press and unplug.
// Attach returns false when SDL cannot make one.
bool AttachVirtualPad();
void SetVirtualPadButton(int padButton, bool down);
// An axis of the virtual controller in SDL's order (leftx, lefty, rightx,
// righty, lefttrigger, righttrigger), -32768..32767.
void SetVirtualPadAxis(int axis, int value);
void DetachVirtualPad();
// Tests: how the save folder's storage answers UserFilesState and
// UserFilesAreTemporary, as a browser's storage may (the desktop's default:
// stored, lasting).
void SetScriptedUserFiles(PersistState state, bool temporary);
// Headless: whether drawing is done at all (skip it for fast simulation).
void SetDrawingEnabled(bool enabled);
// Number of game frames since InitMediaLibrary: the frames presented and,
// under fast-forward, those run without being shown.
uint64_t PresentedFrames();
// Saves the last presented frame as a 640x480 PNG, written whole or not at
// all (a regular file through a temporary, a FIFO or pipe as a stream, no
// device); false on failure, with the reason in why (whySize bytes) when given.
bool SaveScreenshotPng(const char* path, char* why = nullptr, size_t whySize = 0);
// Reads one pixel (0xAARRGGBB) of the last presented frame.
uint32_t ScreenPixel(int x, int y);
// Converts Shift-JIS to UTF-8 into out (always NUL-terminated).
void SjisToUtf8(const char* sjis, char* out, size_t outSize);
// Converts UTF-8 to Shift-JIS into out (always NUL-terminated); false if a
// character has no Shift-JIS form or the result does not fit.
bool Utf8ToSjis(const char* utf8, char* out, size_t outSize);
// Text audit: counts the texts drawn (or, with drawing off, handed to the
// text operations) that still hold a double-byte character, i.e. texts the
// current language left untranslated. The language layer keeps it on while
// a language other than Japanese is played (GuardUntranslatedTexts), the
// count running from start-up; turning it on here also resets it.
void SetTextAudit(bool on);
uint64_t UntranslatedDraws();
// The first kTextAuditSamples distinct such texts, UTF-8; "" past the last.
constexpr int kTextAuditSamples = 8;
const char* UntranslatedDrawSample(int i);
// Width in pixels of a Shift-JIS text at the game's font (0 before start-up).
int TextWidth(const char* sjisText);
// Presents without waiting for the 60 fps pace (benchmarks).
void SetFramePacing(bool paced);
// Window backend: the keys set by SetScriptedKeys stay held instead of being
// replaced by the keyboard's each frame (a random-key run of the real window).
void KeepScriptedKeys(bool on);
// The text cache: how many text pictures it holds and their pixels' bytes.
void TextCacheUse(int* entries, long* pixelBytes);
// Number of live image handles (tests of load/free balance).
int LiveImageCount();
// Name of the SDL renderer in use ("" before start-up; benchmarks).
const char* RendererName();
// Reads the last presented frame, 640x480 pixels 0xAARRGGBB row by row.
bool ReadScreen(uint32_t* pixels);
// Whether the kit may keep what the last frame drew and copy text composed
// once on a plain colour (on by default). Off, every frame is drawn in full;
// the pixels are the same either way, which tests compare.
void SetPictureReuse(bool on);
// The glyph atlas (media/glyph_text.h) of the given characters, drawn by the
// kit's own face and edge (after InitMediaLibrary): an 8-bit coverage PNG and
// its table. False when there is no font or a file cannot be written.
struct GlyphAtlas;
bool BakeGlyphAtlas(const uint32_t* codepoints, int count, const char* pngPath, const char* tablePath);
// Reads a baked atlas back (storage kept until the next call).
bool LoadGlyphAtlas(const char* pngPath, const char* tablePath, GlyphAtlas* atlas);

// The sound effects started since ClearStartedSounds (the first 64), each
// by its file's name ("hitP"); music is not counted.
int StartedSoundCount();
const char* StartedSoundName(int i);
void ClearStartedSounds();
