// What the screen says: once per game frame, after the scene ran, the texts
// that appeared on it become utterances, from the same catalogue texts that
// are drawn. A field page when it appears, a window when it opens (its
// title, its options or the marked one, and how to work it), the marked
// option as it moves, battle lines as they come, the title, the ending's
// lines as they rise into view and the results page. Only reads the game:
// the rules run the same whether anything is said or not.
#include "shell/speech_screen.h"

#include <cstdio>
#include <cstring>

#include "core/key_hints.h"
#include "core/window_model.h"
#include "core/speech.h"
#include "lang/lang.h"
#include "media/media.h"
#include "shell/settings_window.h"
#include "shell/shell.h"

namespace {

// What was said for the screen, so that nothing is said twice for one
// appearance.
struct Heard {
    i32 windowId;    // the window whose opening was said; -1 = none
    i8 mark;         // the marked option said last; -1 = none
    bool pageShown;  // a field page was on screen in the last frame
    char page[kMessageLineCount][kMessageLineBytes];
    char battle[kMessageLineCount][kMessageLineBytes];
    char scene;
    i8 map;           // the map whose name was said on arrival
    int endingLine;   // the next ending line to say
    bool results;     // the results page was said
};

Heard heard;

// Each window's title as drawn, by scene and mode.
struct WindowTitle {
    SceneCode scene;
    UiMode mode;
    const char* title;
};
constexpr WindowTitle kWindowTitles[] = {
    {kSceneField, kModeSpellList, N_("＜魔法＞")},
    {kSceneField, kModeItemList, N_("＜道具＞")},
    {kSceneField, kModeConfig, N_("＜戦闘メッセージ")},
    {kSceneField, kModeDepositList, N_("どの道具を預かりましょうか？")},
    {kSceneField, kModeWithdrawList, N_("どの道具を引き出しまょうか？")},
    {kSceneField, kModeAround, N_("まわりにあるもの")},
    {kSceneBattle, kModeBattleCommands, N_("＜＜コマンド＞＞")},
    {kSceneBattle, kModeBattleSpells, N_("＜魔法＞")},
    {kSceneBattle, kModeBattleItems, N_("＜道具＞")},
};

// The second drawn line of a title set on two lines.
const char* TitleTail(const WindowTitle& t) {
    return t.scene == kSceneField && t.mode == kModeConfig ? _("　　のスピード＞") : "";
}

bool FieldPageMode(char mode) {
    switch (mode) {
        case kModeMessage:
        case kModeItemPage:
        case kModeWarpQuestion:
        case kModeEventPage:
        case kModeEscapeQuestion:
        case kModeEventQuestion: return true;
        default: return false;
    }
}

// A message line as the field's message window draws it.
const char* DrawnLine(const PadWindow& w, int k) { return MessageLineAsDrawn(w, k); }

// An option's text as drawn: its own, or its line of the message window.
const char* OptionText(const PadWindow& w, int i) { return PadChoiceText(w, i); }

// How to work a window with the device in use.
void SayHint(const PadWindow& w) {
    switch (HintDevice()) {
        case InputDevice::kPad:
            SayFormat(false, _("上下で選び、%s ボタンで決定、%s ボタンで戻る"), KeyHintName(kKeyZ),
                      KeyHintName(w.backKey));
            break;
        case InputDevice::kPointer: Say(_("クリックで選び、右クリックで戻る"), false); break;
        case InputDevice::kKeyboard: SayFormat(false, _("行の頭のキーで選び、%s で戻る"), KeyHintName(w.backKey)); break;
    }
}

// The marked option: the cursor's while it is shown.
int MarkOf(const PadWindow& w) {
    // With the controller in hand a window that just opened shows its cursor
    // from its next frame: its mark is the first row already.
    const bool padCursor = LastInputDevice() == InputDevice::kPad;
    if (w.count == 0 || w.pointerOnly || (PadCursorIndex() < 0 && !padCursor)) return -1;
    if (w.id != gPad.window.id) return 0;
    return gPad.index < w.count ? gPad.index : w.count - 1;
}

// The options of a window just opened: the marked one, or all of them
// (each is chosen by its key) while no cursor is shown.
void SayOptions(const PadWindow& w, int mark) {
    if (mark >= 0) {
        Say(OptionText(w, mark), false);
        return;
    }
    char all[kUtteranceBytes] = "";
    for (int i = 0; i < w.count; ++i) {
        const size_t n = std::strlen(all);
        std::snprintf(all + n, sizeof all - n, "%s%s", i ? _("、") : "", OptionText(w, i));
    }
    Say(all, false);
}

// A list window (the side windows, the storage lists, the battle's): its
// title and options once when it opens, the mark as it moves.
void FollowWindow(const PadWindow& w) {
    const WindowTitle* title = nullptr;
    for (const WindowTitle& t : kWindowTitles)
        if (t.scene == g.sceneCode && t.mode == g.uiMode) title = &t;
    const bool list = title || (g.sceneCode == kSceneField && g.uiMode == kModeSellList);
    const int mark = MarkOf(w);
    if (list && w.count == 0 && g.uiMode == kModeAround && w.id != heard.windowId) {
        heard.windowId = w.id;
        Say(_("まわりにあるもの"), true);
        Say(_("近くには何もない"), false);
        return;
    }
    if (!list || w.count == 0) {
        if (list && g.uiMode == kModeAround) return;
        heard.windowId = -1;
        heard.mark = -1;
        return;
    }
    if (w.id != heard.windowId) {
        heard.windowId = w.id;
        heard.mark = static_cast<i8>(mark);
        if (title) {
            char text[kUtteranceBytes];
            std::snprintf(text, sizeof text, "%s%s", _(title->title), TitleTail(*title));
            Say(text, true);
        } else {
            Say(KeyHint(_("【(SPACE)：やめる】"), kKeySpace), true);
        }
        SayOptions(w, mark);
        SayHint(w);
        return;
    }
    if (mark >= 0 && mark != heard.mark) Say(OptionText(w, mark), true);
    heard.mark = static_cast<i8>(mark);
}

// A field page: its lines when it appears or changes, and the marked
// answer of a question as it moves.
void FollowFieldPage(const PadWindow& w) {
    if (!FieldPageMode(g.uiMode)) {
        heard.pageShown = false;
        return;
    }
    bool same = heard.pageShown;
    for (int k = 0; k < kMessageLineCount && same; ++k) same = !std::strcmp(heard.page[k], g.messageLines[k]);
    const int mark = MarkOf(w);
    if (!same) {
        bool first = true;
        for (int k = 0; k < kMessageLineCount; ++k) {
            std::memcpy(heard.page[k], g.messageLines[k], kMessageLineBytes);
            if (!g.messageLines[k][0]) continue;
            char text[kUtteranceBytes];
            SpeakableText(DrawnLine(w, k), text, sizeof text);
            if (!text[0]) continue;
            Say(text, first);
            first = false;
        }
        heard.pageShown = true;
        heard.mark = static_cast<i8>(mark);
        if (w.count > 0 && mark >= 0) {
            Say(OptionText(w, mark), false);
            SayHint(w);
        }
        return;
    }
    if (mark >= 0 && mark != heard.mark) Say(OptionText(w, mark), true);
    heard.mark = static_cast<i8>(mark);
}

// Battle lines as they come, at the message pace: each line once, when its
// text appears.
void FollowBattleLines() {
    for (int k = 0; k < kMessageLineCount; ++k) {
        if (!std::strcmp(heard.battle[k], g.messageLines[k])) continue;
        std::memcpy(heard.battle[k], g.messageLines[k], kMessageLineBytes);
        Say(g.messageLines[k], false);
    }
}

void FollowTitle(const PadWindow& w) {
    if (heard.windowId == w.id && MarkOf(w) == heard.mark) return;
    const int mark = MarkOf(w);
    if (heard.windowId == w.id) {
        if (mark >= 0) Say(OptionText(w, mark), true);
        heard.mark = static_cast<i8>(mark);
        return;
    }
    heard.windowId = w.id;
    heard.mark = static_cast<i8>(mark);
    Say(_("ポルポルクエスト"), true);
    SayOptions(w, mark);
    Say(DeviceText(_("（Ｚキーを押せばゲームスタート）"), _("（START で %s ボタンを押せばゲームスタート）"),
                   _("（START をクリックすればゲームスタート）"), kKeyZ),
        false);
    Say(DeviceText(_("（前回データをロードする時はＸキー）"), _("（前回データをロードする時は LOAD で %s ボタン）"),
                   _("（前回データをロードする時は LOAD をクリック）"), kKeyZ),
        false);
}

void FollowEnding() {
    if (!g.endingStarted) return;
    while (heard.endingLine < EndingLineCount() && g.endingY[heard.endingLine] < 480) {
        Say(_(EndingLine(heard.endingLine)), false);
        ++heard.endingLine;
    }
    if (g.results.computed && !heard.results) {
        heard.results = true;
        char lines[kResultsLines][kResultsLineBytes];
        const int n = ResultsPageLines(lines);
        for (int i = 0; i < n; ++i) Say(lines[i], false);
    }
}

}  // namespace

const char* ScreenOptionText(const PadWindow& w, int i) { return i >= 0 && i < w.count ? OptionText(w, i) : ""; }

const char* ScreenPageLine(const PadWindow& w, int k) {
    if (k < 0 || k >= kMessageLineCount) return "";
    const bool page = (g.sceneCode == kSceneField && FieldPageMode(g.uiMode)) || g.sceneCode == kSceneBattle;
    return page ? DrawnLine(w, k) : "";
}

void SpeakSettingsWindow() {
    static struct {
        bool open;
        i32 id;
        int mark;
        char text[kUtteranceBytes];
    } heardSettings;
    if (!SpeechOn() || !SettingsWindowOpen()) {
        heardSettings.open = false;
        return;
    }
    PadWindow w;
    SettingsPadWindow(&w);
    const int mark = SettingsMarkedOption();
    if (mark < 0 || mark >= w.count) return;
    char text[kUtteranceBytes];
    const char* value = SettingsMarkedValue();
    std::snprintf(text, sizeof text, "%s%s%s", w.choices[mark].text, value[0] ? "\x81\x40" : "", value);
    if (!heardSettings.open || heardSettings.id != w.id) {
        Say(SettingsPageTitle(), true);
        Say(text, false);
        Say(DeviceText(_("上下で選び、左右で変える、F1 で閉じる"), _("上下で選び、左右で変える、%s ボタンで閉じる"),
                       _("クリックで選んで変える、右クリックで閉じる"), kKeySpace),
            false);
    } else if (mark != heardSettings.mark || std::strcmp(text, heardSettings.text)) {
        Say(text, true);
    }
    heardSettings.open = true;
    heardSettings.id = w.id;
    heardSettings.mark = mark;
    std::snprintf(heardSettings.text, sizeof heardSettings.text, "%s", text);
}

void ForgetSpokenScreen() {
    std::memset(&heard, 0, sizeof heard);
    heard.windowId = -1;
    heard.mark = -1;
    heard.map = -1;
}

void SpeakScreen() {
    if (!SpeechOn()) return;
    PadWindow w;
    CurrentPadWindow(&w);
    if (g.sceneCode != heard.scene) {
        // Another scene: what the last one showed is gone.
        const char before = heard.scene;
        heard.scene = g.sceneCode;
        heard.windowId = -1;
        heard.mark = -1;
        heard.pageShown = false;
        if (g.sceneCode == kSceneBattle || before == kSceneBattle) std::memset(heard.battle, 0, sizeof heard.battle);
    }
    switch (g.sceneCode) {
        case kSceneTitle: FollowTitle(w); break;
        case kSceneField:
            if (g.uiMode == kModeStatus && heard.windowId != w.id) {
                heard.windowId = w.id;
                SayStatus(true);
            }
            FollowFieldPage(w);
            if (!FieldPageMode(g.uiMode) && g.uiMode != kModeStatus) FollowWindow(w);
            if (g.uiMode == kModeWalking && g.currentMap != heard.map) {
                // A new place: its name, as the where key says it.
                heard.map = g.currentMap;
                SayWhere(false);
            }
            break;
        case kSceneBattle:
            FollowBattleLines();
            FollowWindow(w);
            break;
        case kSceneEnding: FollowEnding(); break;
        default: break;
    }
}
