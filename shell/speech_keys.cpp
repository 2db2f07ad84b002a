// The keys that ask the game to speak, anywhere: speech on or off, where
// she is, her status, the last line again and the spoken log; and turning
// the voice on and off with the speech switch.
#include <cstdio>
#include <cstdlib>

#include "core/settings.h"
#include "core/speech.h"
#include "field/field.h"
#include "lang/lang.h"
#include "media/key_bindings.h"
#include "media/media.h"
#include "media/pad_map.h"
#include "shell/settings_file.h"
#include "shell/shell.h"
#include "shell/speech_screen.h"
#include "world/map_catalogue.h"

namespace {

// The speaking actions, each with what its key does.
struct SpeechKey {
    int key;
    void (*run)();
};

bool voiceAllowed = false;  // the game opens the voice; a replay or a test stays silent
u8 followedSetting = 0;     // the speech setting the switch last followed

// The key that turns speech on and off anywhere; the setting follows, so
// the choice is kept like one made in the settings window.
void ToggleSpeech() {
    const bool on = !SpeechOn();
    TurnSpeech(on, true);
    followedSetting = on ? 1 : 0;
    if (CurrentSettings().speech != followedSetting) ChangeSetting(kSettingSpeech, followedSetting);
}
void WhereKey() { SayWhere(true); }
void StatusKey() { SayStatus(true); }
void LogOlder() { ReadSpeechLog(-1); }
void LogNewer() { ReadSpeechLog(1); }

constexpr SpeechKey kSpeechKeys[] = {
    {kKeyF2, ToggleSpeech}, {kKeyL, WhereKey},       {kKeyH, StatusKey},
    {kKeyR, RepeatLastUtterance}, {kKeyPageUp, LogOlder}, {kKeyPageDown, LogNewer},
};

bool held[sizeof kSpeechKeys / sizeof kSpeechKeys[0]];

bool voiceWanted = false;  // the voice is open

}  // namespace

void SayWhere(bool interrupt) {
    if (!SpeechOn() || g.currentMap < 0 || g.currentMap >= kMapCount) return;
    const char* here = _(kMapCatalogue[g.currentMap].name);
    if (kMapCatalogue[g.currentMap].kind != MapKind::kWorld) {
        Say(here, interrupt);
        return;
    }
    // On the world map: the nearest place a step leads into.
    int best = -1, bestDistance = 0;
    for (int i = 0; i < kLinkRuleCount; ++i) {
        const LinkRule& r = kLinkRules[i];
        if (r.map != g.currentMap || r.kind != LinkKind::kCell) continue;
        const int d = std::abs(r.x - g.heroineX) + std::abs(r.y - g.heroineY);
        if (best < 0 || d < bestDistance) best = i, bestDistance = d;
    }
    if (best < 0) {
        Say(here, interrupt);
        return;
    }
    const LinkRule& r = kLinkRules[best];
    if (bestDistance == 0) {
        SayFormat(interrupt, _("%s　%sの入口"), here, _(kMapCatalogue[r.target].name));
        return;
    }
    SayFormat(interrupt, TrPlural("%s　%sは%sに %d マス", bestDistance), here, _(kMapCatalogue[r.target].name),
              _(DirectionName(r.x - g.heroineX, r.y - g.heroineY)), bestDistance);
}

void SayStatus(bool interrupt) {
    const Combatant& h = g.sceneCode == kSceneBattle ? g.heroineInBattle : g.heroine;
    SayFormat(interrupt, _("%s　レベル %d　HP %d　最大 %d　MP %d　最大 %d　%d ゴールド"), _(h.name), h.level, h.hp,
              h.maxHp, h.mp, h.maxMp, h.gold);
}

void TurnSpeech(bool on, bool withVoice) {
    if (on == SpeechOn()) return;
    if (!on) {
        // The last word is said before the voice goes.
        Say(_("音声オフ"), true);
        SetSpeechOn(false);
        if (voiceWanted) CloseSpeechOutput();
        voiceWanted = false;
        return;
    }
    voiceWanted = withVoice && voiceAllowed;
    if (voiceWanted) {
        char why[256];
        if (OpenSpeechOutput(why, sizeof why)) {
            SetSpeechLanguage(LanguageCode(CurrentLanguage()));
        } else {
            // Said once a run: the game plays on without a voice.
            static bool reasonSaid = false;
            if (!reasonSaid) std::fprintf(stderr, "porpor: no speech: %s\n", why);
            reasonSaid = true;
            voiceWanted = false;
        }
    }
    SetSpeechOn(true);
    ForgetSpokenScreen();
    Say(_("音声オン"), true);
}

void SpeechLanguageChanged() {
    if (voiceWanted) SetSpeechLanguage(LanguageCode(CurrentLanguage()));
}

void AllowSpeechVoice(bool on) { voiceAllowed = on; }

void SpeechKeysFrame() {
    // The settings window's row, --speech and a running screen reader set the setting.
    if (CurrentSettings().speech != followedSetting) {
        followedSetting = CurrentSettings().speech;
        TurnSpeech(followedSetting != 0, true);
    }
    u8 keys[256];
    ReadKeyboard(keys);
    PadToKeys(ReadPadButtons(), PadConfirm::kA, keys);
    for (size_t i = 0; i < sizeof kSpeechKeys / sizeof kSpeechKeys[0]; ++i) {
        const bool down = keys[kSpeechKeys[i].key] != 0;
        if (down && !held[i]) kSpeechKeys[i].run();
        held[i] = down;
    }
}
