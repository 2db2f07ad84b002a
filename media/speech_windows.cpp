// The voice on Windows: none yet (the speech backend is speech-dispatcher's
// on Linux and the page's in the browser). The game says so once and plays
// on; every call is a no-op.
#include <cstdio>

#include "media/media.h"

bool OpenSpeechOutput(char* why, size_t whySize) {
    if (why && whySize) std::snprintf(why, whySize, "the Windows edition has no voice yet");
    return false;
}
void CloseSpeechOutput() {}
void SpeakUtterance(const char*, bool) {}
void SetSpeechLanguage(const char*) {}
void SetSpeechRate(int) {}
bool ScreenReaderRunning() { return false; }
void SetPageVoice(bool) {}
