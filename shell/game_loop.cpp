// Start-up, the frame loop and the scene switch. Each pass of the loop is
// one frame: clear, run the current scene's handler, present.
#include <cstdio>

#include "battle/battle.h"
#include "field/field.h"
#include "media/media.h"
#include "shell/random.h"
#include "shell/shell.h"
#include "world/world.h"

namespace {

void FieldFrame() {
    DrawMapView();
    DrawStatusWindow();
    DrawFieldWindows();
    FieldInput();
}

}  // namespace

bool StartUp(uint32_t seed) {
    ResetGameState();
    ChangeWindowMode(1);
    SetWindowTitle("ポルポルクエスト");
    if (InitMediaLibrary() == -1) return false;
    SeedRandom(seed);
    LoadResources();
    NewGame();
    SetFontSize(16);
    SetDrawTarget(-2);
    return true;
}

bool RunFrame() {
    if (ProcessMessage() != 0) return false;
    if (IsKeyDown(kKeyEsc)) return false;
    ClearScreen();
    switch (g.sceneCode) {
        case '0': TitleScreen(); break;
        case '1': FieldFrame(); break;
        case '2': BattleFrame(); break;
        case '8': TransitionStep(); break;
        case '9': EndingRoll(); break;
        default: break;  // an unknown scene shows an empty frame
    }
    FlipScreen();
    return true;
}

void ShutDown() { EndMediaLibrary(); }

void TransitionStep() {
    g.sceneCode = '8';
    --g.transitionWait;
    if (g.transitionWait == 0) g.sceneCode = '1';
}
