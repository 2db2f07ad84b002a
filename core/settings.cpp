// The one record of the settings in force, and how they reach the media kit.
#include "core/settings.h"

#include "core/speech.h"
#include "media/key_bindings.h"
#include "media/media.h"

namespace {
Settings current = kDefaultSettings;
bool applied = false;
}  // namespace

Settings& CurrentSettings() { return current; }

// The window is resized only when its own settings change, so a volume step
// does not move a window the player has placed or resized.
void ApplySettings(const Settings& s) {
    const Settings old = current;
    current = s;
    SetLanguage(s.lang);
    SetBindingConfirm(s.confirm);
    SetMusicVolume(s.musicVolume);
    SetSoundVolume(s.soundVolume);
    if (IsFullscreen() != (s.fullscreen != 0)) SetFullscreen(s.fullscreen != 0);
    if (!applied || old.windowScale != s.windowScale) SetWindowScale(s.windowScale);
    SetSpeechRate(s.speechRate);
    applied = true;
}

bool MapSoundsOn() {
    return current.mapSounds == MapSounds::kOn || (current.mapSounds == MapSounds::kWithSpeech && SpeechOn());
}
