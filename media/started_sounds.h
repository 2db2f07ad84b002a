// Shared by the backends: the names of the sound effects started since the
// tools last took them (StartedSoundName in media_dev.h reads them).
#pragma once

constexpr int kSoundNameBytes = 16;

// A sound's name: its file's name without folder and extension ("hitP").
void SoundNameOf(const char* path, char* name);
// Notes that the sound of that name was started (the first 64 are kept).
void NoteStartedSound(const char* name);
