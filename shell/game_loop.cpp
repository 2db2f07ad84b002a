// Start-up, the frame loop and the scene switch. Each pass of the loop is
// one frame: clear, run the current scene's handler, present.
#include <cstdio>

#include "battle/battle.h"
#include "core/play_clock.h"
#include "core/scene.h"
#include "field/field.h"
#include "lang/lang.h"
#include "media/media.h"
#include "shell/pictures.h"
#include "shell/shell.h"
#include "world/world.h"

namespace {

void FieldFrame() {
    DrawMapView();
    DrawStatusWindow();
    // The status page shows the running play clock.
    if (g.uiMode == kModeStatus) UpdatePlayClock();
    DrawFieldWindows();
    FieldInput();
}

}  // namespace

bool StartUp(uint32_t seed) {
    ResetGameState();
    ChangeWindowMode(1);
    SetWindowTitle(_("ポルポルクエスト"));
    if (InitMediaLibrary() == -1) return false;
    ResetGame(seed);
    SetFontSize(16);
    SetDrawTarget(-2);
    return true;
}

void ApplyLanguage(Language language) {
    SetLanguage(language);
    SetWindowTitle(_("ポルポルクエスト"));
    if (g.sceneCode == '0' && g.monsterPicture != -1) {
        DeleteImage(g.monsterPicture, 0);
        g.monsterPicture = LoadImage(LocalisedPicture(kLogoPicture));
    }
}

bool RunFrame() {
    if (ProcessMessage() != 0) return false;
    if (IsKeyDown(kKeyEsc)) return false;
    ClearScreen();
    switch (g.sceneCode) {
        case kSceneTitle: TitleScreen(); break;
        case kSceneField: FieldFrame(); break;
        case kSceneBattle: BattleFrame(); break;
        case kSceneBlackWait: TransitionStep(); break;
        case kSceneEnding: EndingRoll(); break;
        default: break;  // an unknown scene shows an empty frame
    }
    FlipScreen();
    return true;
}

void ShutDown() { EndMediaLibrary(); }
