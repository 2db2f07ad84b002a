// Start-up, the frame loop and the scene switch. Each pass of the loop is
// one frame: clear, run the current scene's handler, present.
#include <cstdio>
#include <cstring>

#include "battle/battle.h"
#include "core/window_model.h"
#include "core/message_lines.h"
#include "core/play_clock.h"
#include "core/scene.h"
#include "events/events.h"
#include "field/field.h"
#include "lang/lang.h"
#include "media/media.h"
#include "save/save.h"
#include "shell/fast_forward.h"
#include "shell/pictures.h"
#include "shell/settings_file.h"
#include "shell/settings_window.h"
#include "shell/shell.h"
#include "shell/speech_screen.h"
#include "shell/suspend.h"
#include "world/world.h"

namespace {

// The scene as its last frame drew it, drawn again without running it: the
// picture behind the settings window, in the state and the language of now.
// The ending draws only as it runs: its last picture stays.
bool CanDrawBehind() { return g.sceneCode != kSceneEnding; }
void DrawSceneBehind() {
    switch (g.sceneCode) {
        case kSceneTitle: DrawTitleBehind(); break;
        case kSceneField:
            DrawMapView();
            DrawStatusWindow();
            DrawFieldWindows();
            DrawPadCursor();
            break;
        case kSceneBattle:
            DrawBattleStatus();
            DrawBattleCommands();
            DrawMessageWindowBackground();
            DrawMessageLines();
            DrawPadCursor();
            DrawMonster();
            DrawScouter();
            break;
        default: break;  // the black wait: black
    }
}

// How long the line that says where a screenshot went stays on screen.
constexpr u32 kScreenshotNoteMs = 3000;

// The line that says where the last screenshot went, for a few seconds
// after it, at the foot of the picture (over whatever is there).
void DrawScreenshotNote() {
    const char* file = nullptr;
    u32 at = 0;
    if (!LastScreenshot(&file, &at) || GetTickMs(0) - at >= kScreenshotNoteMs) return;
    char line[600];
    if (file[0]) std::snprintf(line, sizeof line, _("スクリーンショット：%s"), file);
    else std::snprintf(line, sizeof line, "%s", _("スクリーンショットを保存できませんでした"));
    // A folder too long for the line: the file's own name is what matters.
    if (file[0] && TextWidth(line) > 620) {
        const char* slash = std::strrchr(file, '/');
        std::snprintf(line, sizeof line, _("スクリーンショット：%s"), slash ? slash + 1 : file);
    }
    DrawRect(0, 456, 640, 480, kBlack, 1);
    DrawText(8, 460, line, kWhite, 0);
}

void FieldFrame() {
    DrawMapView();
    DrawStatusWindow();
    // The status page shows the running play clock.
    if (g.uiMode == kModeStatus) UpdatePlayClock();
    DrawFieldWindows();
    DrawPadCursor();
    FieldInput();
}

// A save the platform's storage refused, whose words wait for a page that
// can show them.
bool refusalToShow = false;

}  // namespace

void FollowStoredSave() {
    if (TakeStoredSaveRefusal()) refusalToShow = true;
    if (!refusalToShow) return;
    if (g.sceneCode == kSceneEnding) {
        g.results.saveFailed = 1;
        refusalToShow = false;
    } else if (g.sceneCode == kSceneField && (g.uiMode == kModeWalking || g.uiMode == kModeMessage)) {
        ClearMessageLines();
        ShowSaveFailedPage();
        refusalToShow = false;
    }
}

void CurrentPadWindow(PadWindow* w) {
    // The settings window stands over every scene while it is open.
    if (SettingsWindowOpen()) return SettingsPadWindow(w);
    switch (g.sceneCode) {
        case kSceneTitle: TitlePadWindow(w); break;
        case kSceneField: FieldPadWindow(w); break;
        case kSceneBattle: BattlePadWindow(w); break;
        default: BeginPadWindow(w, g.sceneCode << 16, kSideWindowShape, kKeySpace); break;
    }
}

int CurrentMark() { return SettingsWindowOpen() ? SettingsMarkedOption() : PadCursorIndex(); }

namespace {

// F11 and Alt+Enter switch fullscreen inside the media kit; the setting
// follows, so the choice is kept like one made in the settings window.
void FollowFullscreenKey() {
    if (IsFullscreen() != (CurrentSettings().fullscreen != 0)) ChangeSetting(kSettingFullscreen, IsFullscreen());
}

// Set when the player ends the game while a save waits for its lock.
bool quitWhileSaving = false;

// A frame while a save waits for another program's lock on the save folder:
// the last frame stays on screen, the window answers, and Esc or closing
// the window still ends the game (the save then fails).
bool SaveWaitFrame() {
    if (ProcessMessage() != 0 || IsKeyDown(kKeyEsc)) {
        quitWhileSaving = true;
        return false;
    }
    FlipScreen();
    return true;
}

// One game frame: the scene's handler between a clear and a present. Under
// fast-forward only the last game frame of a shown frame is drawn.
void GameFrame(bool shown, int speed) {
    SetFrameShown(shown);
    FollowStoredSave();
    // Every window builder starts from a cleared record: a static one saves
    // clearing 1.7 KB once more each frame.
    static PadWindow padWindow;
    CurrentPadWindow(&padWindow);
    UpdatePadCursor(padWindow);
    ClearScreen();
    switch (g.sceneCode) {
        case kSceneTitle: TitleScreen(); break;
        case kSceneField: FieldFrame(); break;
        case kSceneBattle: BattleFrame(); break;
        case kSceneBlackWait: TransitionStep(); break;
        case kSceneEnding: EndingRoll(); break;
        default: break;  // an unknown scene shows an empty frame
    }
    SpeakScreen();
    if (shown && speed > 1) DrawFastForwardMark(speed);
    DrawScreenshotNote();
    FlipScreen();
    SetFrameShown(true);
}

}  // namespace

bool StartUp(uint32_t seed) {
    quitWhileSaving = false;
    ResetSuspend();
    SetSaveWaitFrame(SaveWaitFrame);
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
    SpeechLanguageChanged();
    SetWindowTitle(_("ポルポルクエスト"));
    if (g.sceneCode == kSceneTitle && g.monsterPicture != -1) {
        DeleteImage(g.monsterPicture, 0);
        g.monsterPicture = LoadImage(LocalisedPicture(kLogoPicture));
    }
}

bool RunFrame() {
    if (quitWhileSaving) return false;
    const bool closed = ProcessMessage() != 0;
    // The platform may put the game away for good: it keeps its place first.
    if (TakeSuspendCall() != SuspendCall::kNone) SuspendGame();
    if (closed || IsKeyDown(kKeyEsc)) return false;
    FollowFullscreenKey();
    if (ResumeHoldFrame()) {
        FlipScreen();
        return true;
    }
    SpeechKeysFrame();
    const bool paused = SettingsWindowFrame();
    SpeakSettingsWindow();
    if (SettingsWindowQuitChosen()) return false;
    if (paused) {
        // Paused: no scene runs; it is drawn again behind the window, so
        // that what the window changed (the language, the keys) shows there.
        if (CanDrawBehind()) {
            ClearScreen();
            DrawSceneBehind();
        }
        DrawOpenSettingsWindow();
        DrawScreenshotNote();
        FlipScreen();
        return true;
    }
    const int speed = UpdateFastForward();
    for (int i = 1; i <= speed && !quitWhileSaving; ++i) GameFrame(i == speed, speed);
    AfterGameFrame();
    return true;
}

void ShutDown() { EndMediaLibrary(); }
