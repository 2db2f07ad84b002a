// The sound effects started since the tools last took them, by the name of
// their file: one record for every backend, so a dump of the desktop game
// and of the browser's lists the same sounds.

#include <cstdio>
#include <cstring>

#include "media/media_dev.h"
#include "media/started_sounds.h"

namespace {

constexpr int kMaxStartedSounds = 64;
char startedSounds[kMaxStartedSounds][kSoundNameBytes];
int startedSoundCount = 0;

}  // namespace

void SoundNameOf(const char* path, char* name) {
    const char* base = std::strrchr(path, '/');
    std::snprintf(name, kSoundNameBytes, "%s", base ? base + 1 : path);
    if (char* dot = std::strrchr(name, '.')) *dot = '\0';
}

void NoteStartedSound(const char* name) {
    if (startedSoundCount < kMaxStartedSounds) std::memcpy(startedSounds[startedSoundCount++], name, kSoundNameBytes);
}

int StartedSoundCount() { return startedSoundCount; }
const char* StartedSoundName(int i) { return i >= 0 && i < startedSoundCount ? startedSounds[i] : ""; }
void ClearStartedSounds() { startedSoundCount = 0; }
