// The title screen: the logo, Z for the new game that start-up prepared,
// X to load the saved game, and C to resume a suspended game while one is
// stored (Z and X then ask first whether to throw it away).
#include <cstdio>
#include <cstring>

#include "core/scene.h"
#include "core/key_hints.h"
#include "core/window_model.h"
#include "lang/lang.h"
#include "media/media.h"
#include "save/save.h"
#include "shell/shell.h"
#include "shell/suspend.h"

void TitleScreen() {
    LookForSuspendRecord();
    DrawImage(90, 50, g.monsterPicture, 1);
    PadWindow options;
    TitlePadWindow(&options);
    DrawPadWindowOptions(options);
    // The title is silent: nothing behind it starts music, and this keeps it so.
    StopSound(g.media.townMusic);
    DrawPadCursor();
    TitleKeys();
    DrawTitleTexts();
}

void DrawTitleBehind() {
    DrawImage(90, 50, g.monsterPicture, 1);
    PadWindow options;
    TitlePadWindow(&options);
    DrawPadWindowOptions(options);
    DrawPadCursor();
    DrawTitleTexts();
}

void DrawTitleTexts() {
    if (g.loadFailed && !g.suspendQuestion) DrawText(150, 250, _("セーブデータに異常あるで、ロードでけんやよ～"), kWhite, 0);
    if (g.suspendRefused && !g.loadFailed && !g.suspendQuestion) DrawText(150, 250, _("中断したデータがこわれていて、再開でけんやよ～"), kWhite, 0);
    if (g.suspendQuestion) {
        DrawText(150, 252, _("中断したところから再開できるデータがあるやよ～"), kWhite, 0);
        DrawText(150, 274,
                 g.suspendQuestion == kKeyZ ? _("それを消して、はじめから遊ぶ？") : _("それを消して、前回データをロードする？"),
                 kWhite, 0);
    }
    // A browser's private window keeps no save past its session: the player
    // learns it before the first save, not after closing the window.
    if (UserFilesAreTemporary()) DrawText(100, 370, _("（このウィンドウを閉じると、セーブは消えてしまうやよ～）"), kWhite, 0);
}

namespace {

// The lines under the title's choices: how to start and how to load, for the device in use.
void AddTitleHints(PadWindow* w) {
    AddPadHint(w, 190, 410,
               DeviceText(_("（Ｚキーを押せばゲームスタート）"), _("（START で %s ボタンを押せばゲームスタート）"),
                          _("（START をクリックすればゲームスタート）"), kKeyZ));
    AddPadHint(w, 190, 440,
               DeviceText(_("（前回データをロードする時はＸキー）"), _("（前回データをロードする時は LOAD で %s ボタン）"),
                          _("（前回データをロードする時は LOAD をクリック）"), kKeyZ));
}

}  // namespace

// START and LOAD (and RESUME while a suspended game waits), or the yes and
// no of the question whether to throw it away: their drawing, the
// controller cursor and the pointer.
void TitlePadWindow(PadWindow* w) {
    if (g.suspendQuestion) {
        BeginPadWindow(w, (kSceneTitle << 16) | 2, kTitleQuestionShape, kKeyX);
        AddPadChoice(w, kKeyZ, 0, _("Z : はい"));
        AddPadChoice(w, kKeyX, 1, _("X : いいえ"));
        AddTitleHints(w);
        return;
    }
    BeginPadWindow(w, (kSceneTitle << 16) | (g.suspendOffered ? 1 : 0), g.suspendOffered ? kTitleResumeShape : kTitleShape,
                   kKeySpace);
    AddPadChoice(w, kKeyZ, 0, "Z : START");
    AddPadChoice(w, kKeyX, 1, "X : LOAD");
    if (g.suspendOffered) AddPadChoice(w, kKeyC, 2, _("C : 中断したところから再開"));
    AddTitleHints(w);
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

namespace {

// The question whether to throw the suspended game away: its keys count
// once they were all up (the Z or X that asked is still held), Z throws the
// record away and goes on with the choice, X, SPACE or back keeps it.
// True while the question stays open.
bool AnswerSuspendQuestion() {
    const u8* k = g.keySnapshot;
    if (!g.suspendArmed) {
        g.suspendArmed = !k[kKeyZ] && !k[kKeyX] && !k[kKeySpace];
        return true;
    }
    if (k[kKeyX] || k[kKeySpace]) {
        g.suspendQuestion = 0;
        return true;
    }
    if (!k[kKeyZ]) return true;
    // Yes: the choice asked about goes on as if no record were there; the
    // record goes once the choice holds (a save that fails to load keeps it).
    std::memset(g.keySnapshot, 0, sizeof g.keySnapshot);
    g.keySnapshot[g.suspendQuestion] = 1;
    g.suspendQuestion = 0;
    return false;
}

}  // namespace

void TitleKeys() {
    ReadControls(g.keySnapshot);
    bool choose = true;      // Z and X do what they do
    bool throwAway = false;  // and the suspended game goes once the choice holds
    if (g.suspendQuestion) {
        choose = throwAway = !AnswerSuspendQuestion();
    } else if (g.suspendOffered && (g.keySnapshot[kKeyZ] || g.keySnapshot[kKeyX])) {
        g.suspendQuestion = g.keySnapshot[kKeyZ] ? kKeyZ : kKeyX;
        g.suspendArmed = 0;
        choose = false;
    } else if (g.suspendOffered && g.keySnapshot[kKeyC]) {
        if (ResumeSuspendedGame()) return;
        choose = false;
    }
    if (choose && g.keySnapshot[kKeyZ]) {
        if (throwAway) DropSuspendRecord();
        g.playClock.playStartTick = GetTickMs(0);
        g.inputDelay = 14;
        EnterPlay();
    } else if (choose && g.keySnapshot[kKeyX]) {
        g.inputDelay = 14;
        if (LoadGame() != 0) {
            // A good save after a rejected one: the loaded game is entered,
            // not reset by the failure below.
            if (throwAway) DropSuspendRecord();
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
