// A media backend that does nothing, written from media/platform.h alone:
// no window, no sound, no input, a clock of frame * 1000 / 60 ms. It counts
// what the game asked of it, so that the program running the game on it can
// tell the title really drew.
#include <cstdarg>

#include "media/platform.h"

long gNullFrames = 0;   // FlipScreen calls
long gNullImages = 0;   // DrawImage calls with a real handle
long gNullTexts = 0;    // DrawText and DrawTextFormat calls
long gNullLoaded = 0;   // LoadImage calls

namespace {
const char* dataDir = "";
bool fullscreen = false;
}  // namespace

void SetDataDir(const char* dir) { dataDir = dir ? dir : ""; }
const char* GetDataDir() { return dataDir; }
int InitMediaLibrary() { return 0; }
void EndMediaLibrary() {}
bool MediaHadNoDisplay() { return false; }
int ProcessMessage() { return 0; }
SuspendCall TakeSuspendCall() { return SuspendCall::kNone; }

int ChangeWindowMode(int) { return 0; }
void SetWindowTitle(const char*) {}
void SetWindowScale(int) {}
void SetFullscreen(bool on) { fullscreen = on; }
bool IsFullscreen() { return fullscreen; }
void GetWindowSize(int* w, int* h) {
    *w = 640;
    *h = 480;
}

uint32_t GetTickMs(int) { return static_cast<uint32_t>(gNullFrames * 1000 / 60); }
void SetDrawTarget(int) {}
void ClearScreen() {}
void FlipScreen() { ++gNullFrames; }
void SetFrameShown(bool) {}
bool PicturesDrawn() { return true; }
bool TextsRead() { return true; }

// Every picture is a 32x32 handle of its own: the game sees files that load.
int LoadImage(const char* path) { return path && *path ? static_cast<int>(++gNullLoaded) : -1; }
void DrawImage(int, int, int handle, int) {
    if (handle >= 0) ++gNullImages;
}
void GetImageSize(int handle, int* w, int* h) {
    *w = handle >= 0 ? 32 : 0;
    *h = handle >= 0 ? 32 : 0;
}
void DeleteImage(int, int) {}
void DeleteAllImages(int) {}
void DrawRect(int, int, int, int, uint32_t, int) {}

void DrawText(int, int, const char*, uint32_t, uint32_t) { ++gNullTexts; }
void DrawTextFormat(int, int, uint32_t, const char*, ...) { ++gNullTexts; }
void SetFontSize(int) {}
int TextWidth(const char* sjisText) {
    int n = 0;
    while (sjisText && sjisText[n]) ++n;
    return n * 8;
}
// Without a conversion table: ASCII as it is, each other byte a '?'.
void TextForTerminal(const char* sjis, char* out, size_t outSize) {
    if (outSize == 0) return;
    size_t i = 0;
    for (; sjis && sjis[i] && i + 1 < outSize; ++i) out[i] = (sjis[i] & 0x80) ? '?' : sjis[i];
    out[i] = '\0';
}
void GuardUntranslatedTexts(bool) {}
bool LastScreenshot(const char**, uint32_t*) { return false; }

int LoadSound(const char*, int) { return -1; }
void PlaySound(int, int, int) {}
void StopSound(int) {}
int IsSoundPlaying(int) { return 0; }
void DeleteAllSounds(int) {}
int PlayingLoop() { return -1; }
uint32_t LoopPositionMs() { return 0; }
void PlayLoopFrom(int, uint32_t) {}
void SetMusicVolume(int) {}
void SetSoundVolume(int) {}
void SetFastSounds(bool) {}

int IsKeyDown(int) { return 0; }
void ReadKeyboard(uint8_t* buffer) {
    for (int i = 0; i < 256; ++i) buffer[i] = 0;
}
void ReadPhysicalKeys(uint8_t* buffer) { ReadKeyboard(buffer); }
uint32_t ReadPadButtons() { return 0; }
uint32_t ReadPhysicalPadButtons() { return 0; }
PointerInput ReadPointer() { return PointerInput{}; }
InputDevice LastInputDevice() { return InputDevice::kKeyboard; }

void PersistUserFile(const char*) {}
void ForgetUserFile(const char*) {}
PersistState UserFilesState() { return PersistState::kStored; }
bool UserFilesAreTemporary() { return false; }

bool OpenSpeechOutput(char* why, size_t whySize) {
    TextForTerminal("no voice", why, whySize);
    return false;
}
void CloseSpeechOutput() {}
void SpeakUtterance(const char*, bool) {}
void SetSpeechLanguage(const char*) {}
void SetSpeechRate(int) {}
bool ScreenReaderRunning() { return false; }
void SetPageVoice(bool) {}
