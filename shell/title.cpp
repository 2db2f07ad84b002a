// The title screen: the logo, Z for the new game that start-up prepared,
// X to load the saved game.
#include <cstdio>

#include "core/scene.h"
#include "core/key_hints.h"
#include "core/pad_cursor.h"
#include "lang/lang.h"
#include "media/media.h"
#include "save/save.h"
#include "shell/shell.h"

void TitleScreen() {
    DrawImage(90, 50, g.monsterPicture, 1);
    PadWindow options;
    TitlePadWindow(&options);
    DrawPadWindowOptions(options);
    // The title is silent: nothing behind it starts music, and this keeps it so.
    StopSound(g.media.townMusic);
    DrawPadCursor();
    TitleKeys();
    if (g.loadFailed) DrawText(150, 250, _("セーブデータに異常あるで、ロードでけんやよ～"), kWhite, 0);
    // A browser's private window keeps no save past its session: the player
    // learns it before the first save, not after closing the window.
    if (UserFilesAreTemporary()) DrawText(100, 370, _("（このウィンドウを閉じると、セーブは消えてしまうやよ～）"), kWhite, 0);
}

// START and LOAD: their drawing, the controller cursor and the pointer.
void TitlePadWindow(PadWindow* w) {
    BeginPadWindow(w, kSceneTitle << 16, kTitleShape, kKeySpace);
    AddPadChoice(w, kKeyZ, 0, "Z : START");
    AddPadChoice(w, kKeyX, 1, "X : LOAD");
    AddPadHint(w, 190, 410,
               DeviceText(_("（Ｚキーを押せばゲームスタート）"), _("（START で %s ボタンを押せばゲームスタート）"),
                          _("（START をクリックすればゲームスタート）"), kKeyZ));
    AddPadHint(w, 190, 440,
               DeviceText(_("（前回データをロードする時はＸキー）"), _("（前回データをロードする時は LOAD で %s ボタン）"),
                          _("（前回データをロードする時は LOAD をクリック）"), kKeyZ));
}

namespace {

// Leaves the title for the village: the logo goes, the village music starts,
// and a failure of an earlier load is forgotten.
void EnterPlay() {
    SetScene(kSceneField);
    DeleteImage(g.monsterPicture, 0);
    g.monsterPicture = -1;
    PlaySound(g.media.townMusic, 3, 1);
    g.loadFailed = 0;
}

}  // namespace

void TitleKeys() {
    ReadControls(g.keySnapshot);
    if (g.keySnapshot[kKeyZ]) {
        g.playClock.playStartTick = GetTickMs(0);
        g.inputDelay = 14;
        EnterPlay();
    } else if (g.keySnapshot[kKeyX]) {
        g.inputDelay = 14;
        if (LoadGame() != 0) {
            // A good save after a rejected one: the loaded game is entered,
            // not reset by the failure below.
            EnterPlay();
        } else {
            g.loadFailed = 1;
            // Earlier versions decoded the save into this file; none is left behind.
            std::remove(SavePath("hukugou.dat"));
        }
    }
    // After a failed load every title frame starts the new game afresh,
    // so Z never enters what the failed load may have touched.
    if (g.loadFailed) NewGame();
}
