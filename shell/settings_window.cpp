// The settings window: volumes, window scale, fullscreen, language, the
// controller's confirm button and the fast-forward, changed with the arrows,
// the D-pad or the pointer and put in force (and into the settings file) at
// once; and its controls page, where each action takes the next key or
// button pressed. No game frame runs while it is open: the last frame stays
// behind it. F1 (or the guide button) held for three seconds anywhere puts
// the controls back to their defaults.
#include "shell/settings_window.h"

#include <cstdio>

#include "core/key_hints.h"
#include "core/pad_cursor.h"
#include "core/state.h"
#include "lang/lang.h"
#include "media/key_bindings.h"
#include "media/key_map.h"
#include "media/media.h"
#include "media/pad_map.h"
#include "shell/settings_file.h"
#include "shell/shell.h"
#include "shell/suspend.h"

namespace {

// The window's rows: each setting by its row (shell/setting_rows.h), then
// the rows that choose rather than step a value: suspending the game, and
// ending it (the way out of a controller, which has no Esc). The confirm
// key on a setting opens the controls page.
constexpr SettingId kSuspendRow = kSettingCount;
constexpr SettingId kQuitRow = static_cast<SettingId>(kSettingCount + 1);
struct ActionRow {
    SettingId id;
    const char* label;
};
constexpr ActionRow kActionRows[] = {
    {kSuspendRow, N_("中断して終わる")},
    {kQuitRow, N_("ゲームを終わる")},
};
constexpr int kRowCount = kSettingCount + static_cast<int>(sizeof kActionRows / sizeof kActionRows[0]);
SettingId RowSetting(int i) { return i < kSettingCount ? kSettingRows[i].id : kActionRows[i - kSettingCount].id; }
const char* RowLabel(int i) { return i < kSettingCount ? kSettingRows[i].label : kActionRows[i - kSettingCount].label; }
constexpr bool IsActionRow(SettingId id) { return id >= kSettingCount; }

// The controls page's rows: each listed action by its label, then the
// row that restores the defaults.
constexpr const char* kActionLabels[kBindListedCount] = {
    N_("上"),         N_("下"),     N_("左"),         N_("右"),       N_("決定・話す・調べる"),
    N_("魔法"),       N_("道具"),   N_("強さを見る"), N_("コンフィグ"), N_("戻る"),
    N_("並び替え"),   N_("早送り"), N_("設定"),       N_("スクリーンショット"),
};
constexpr int kRestoreRow = kBindListedCount;
constexpr int kControlRowCount = kBindListedCount + 1;

// The main page's box and rows.
constexpr int kLeft = 100, kTop = 40, kRight = 540, kBottom = 460;
constexpr int kLabelX = 130, kValueX = 380, kFirstRowY = 90, kRowStep = 22;
// The question whether to end the game, over the middle of the window: its
// box, its two answers' rows.
constexpr int kAskLeft = 140, kAskTop = 150, kAskRight = 500, kAskBottom = 330;
constexpr int kAnswerX = 260, kFirstAnswerY = 230, kAnswerStep = 30;
constexpr int kAnswerYes = 0, kAnswerNo = 1;
// The line that opens the controls page (a click on it does too).
constexpr int kControlsHintY = kBottom - 66;
// The controls page's box, columns and rows.
constexpr int kPageLeft = 30, kPageTop = 16, kPageRight = 610, kPageBottom = 466;
constexpr int kActionX = 60, kKeyX = 300, kButtonX = 450, kFirstControlY = 78, kControlStep = 22;

// F1 or the guide button held this long restores the controls' defaults.
constexpr u32 kRestoreHoldMs = 3000;
// How long the page says that they were restored.
constexpr u32 kNoticeMs = 2500;

enum Input : unsigned {
    kInUp = 1, kInDown = 2, kInLeft = 4, kInRight = 8,
    kInToggle = 16,   // F1 or guide: opens and closes
    kInClose = 32,    // the back key or button: closes, or leaves the controls page
    kInConfirm = 64,  // the confirm key or button: opens the controls page, binds a row
};

enum class Page : u8 { kSettings, kControls, kQuitQuestion };

bool shown = false;  // not "open": the browser's C library declares open() in every file
u32 pausedAt = 0;  // the tick when the window opened: the pause is not play time
bool waitRelease = false;  // closed: the game resumes once the keys are up
Page page = Page::kSettings;
int row = 0;
int controlRow = 0;
int answer = kAnswerNo;   // the marked answer of the question whether to end the game
bool quitChosen = false;  // the player answered yes: the game ends
bool waitingForInput = false;  // a controls row waits for its new key or button
uint8_t lastPhysical[256] = {};
uint32_t lastPhysicalButtons = 0;
unsigned lastHeld = 0;
int repeat = 0;
u32 fixedHeldSince = 0;  // when F1 or guide went down; 0 while up
bool restoredThisHold = false;
u32 noticeUntil = 0;
u32 suspendFailedUntil = 0;  // the suspend row could not write its record: the page says so

unsigned HeldInputs() {
    uint8_t keys[256];
    ReadKeyboard(keys);
    // The kit hands over the buttons as bound: confirm is `a`, back `b`.
    const uint32_t pad = ReadPadButtons();
    unsigned in = 0;
    if (keys[kKeyUp] || (pad & PadBit(kPadDpUp))) in |= kInUp;
    if (keys[kKeyDown] || (pad & PadBit(kPadDpDown))) in |= kInDown;
    if (keys[kKeyLeft] || (pad & PadBit(kPadDpLeft))) in |= kInLeft;
    if (keys[kKeyRight] || (pad & PadBit(kPadDpRight))) in |= kInRight;
    if (keys[kKeyF1] || (pad & PadBit(kPadGuide))) in |= kInToggle;
    if (keys[kKeySpace] || (pad & PadBit(kPadB))) in |= kInClose;
    if (keys[kKeyZ] || (pad & PadBit(kPadA))) in |= kInConfirm;
    return in;
}

void Step(int direction) {
    const SettingId id = RowSetting(row);
    if (IsActionRow(id)) return;
    const int n = SettingValueCount(id);
    const int current = GetSetting(CurrentSettings(), id);
    int i = 0;
    while (i < n && SettingValueAt(id, i) != current) ++i;
    if (i == n) i = 0;
    int next = i + direction;
    if (kSettingRows[id].stopsAtEnds) {
        if (next < 0 || next >= n) return;
    } else {
        next = (next + n) % n;
    }
    if (SettingValueAt(id, next) == current) return;
    ChangeSetting(id, SettingValueAt(id, next));
    // The caption and the title's lettered logo follow the language.
    if (id == kSettingLanguage) ApplyLanguage(CurrentLanguage());
}

void RestoreDefaultControls() {
    ChangeBindings(DefaultBindings());
    waitingForInput = false;
    noticeUntil = GetTickMs(0) + kNoticeMs;
}

void PageWindow(PadWindow* w, Page which);

void DrawSettingsPage() {
    DrawRect(kLeft, kTop, kRight, kBottom, kWhite, 1);
    DrawRect(kLeft + 5, kTop + 5, kRight - 5, kBottom - 5, kBlack, 1);
    DrawText(kLabelX, kTop + 15, _("＜設定＞"), kWhite, 0);
    // The reason is on standard error; the player at least learns the fact.
    if (SettingsNotKept()) DrawText(kValueX - 80, kTop + 15, _("（変えても保存されません）"), kYellow, 0);
    char buf[32];
    for (int i = 0; i < kRowCount; ++i) {
        const int y = kFirstRowY + kRowStep * i;
        DrawText(kLabelX, y, _(RowLabel(i)), kWhite, 0);
        if (i == row) DrawRect(kLabelX - 10, y - 4, kRight - 15, y + 22, kYellow, 0);
        if (IsActionRow(RowSetting(i))) continue;
        const int value = GetSetting(CurrentSettings(), RowSetting(i));
        DrawText(kValueX + 24, y, SettingShownText(RowSetting(i), value, buf, sizeof buf), kWhite, 0);
        if (i == row) {
            DrawText(kValueX, y, "<", kYellow, 0);
            DrawText(kValueX + 110, y, ">", kYellow, 0);
        }
    }
    if (GetTickMs(0) < suspendFailedUntil) DrawText(kLabelX + 90, kTop + 15, _("中断のデータを書けなかったやよ～"), kYellow, 0);
    PadWindow w;
    PageWindow(&w, Page::kSettings);
    DrawPadHints(w);
}

// The question over the settings page: end the game? Nothing is saved on the way out.
void DrawQuitQuestion() {
    DrawRect(kAskLeft, kAskTop, kAskRight, kAskBottom, kWhite, 1);
    DrawRect(kAskLeft + 5, kAskTop + 5, kAskRight - 5, kAskBottom - 5, kBlack, 1);
    DrawText(kAskLeft + 25, kAskTop + 20, _("ゲームを終わりますか？"), kWhite, 0);
    DrawText(kAskLeft + 25, kAskTop + 45, _("（セーブしていない冒険は消えます）"), kWhite, 0);
    const char* answers[] = {_("はい"), _("いいえ")};
    for (int i = 0; i < 2; ++i) {
        const int y = kFirstAnswerY + kAnswerStep * i;
        DrawText(kAnswerX, y, answers[i], kWhite, 0);
        if (i == answer) DrawRect(kAnswerX - 20, y - 4, kAnswerX + 100, y + 22, kYellow, 0);
    }
    PadWindow w;
    PageWindow(&w, Page::kQuitQuestion);
    DrawPadHints(w);
}

void DrawControlsPage() {
    DrawRect(kPageLeft, kPageTop, kPageRight, kPageBottom, kWhite, 1);
    DrawRect(kPageLeft + 5, kPageTop + 5, kPageRight - 5, kPageBottom - 5, kBlack, 1);
    DrawText(kActionX, kPageTop + 14, _("＜キーとボタンの設定＞"), kWhite, 0);
    DrawText(kKeyX, kPageTop + 38, _("キーボード"), kWhite, 0);
    DrawText(kButtonX, kPageTop + 38, _("コントローラー"), kWhite, 0);
    const KeyBindings& b = CurrentBindings();
    const PadConfirm confirm = CurrentSettings().confirm;
    for (int i = 0; i < kControlRowCount; ++i) {
        const int y = kFirstControlY + kControlStep * i;
        const bool chosen = i == controlRow;
        const u32 colour = chosen && waitingForInput ? kYellow : kWhite;
        if (i == kRestoreRow) {
            DrawText(kActionX, y + 4, _("初期設定に戻す"), kWhite, 0);
        } else {
            DrawText(kActionX, y, _(kActionLabels[i]), colour, 0);
            DrawText(kKeyX, y, chosen && waitingForInput ? "?" : KeyLabel(b.key[i]), colour, 0);
            const int button = BoundButton(i, confirm);
            DrawText(kButtonX, y, chosen && waitingForInput ? "?" : button >= 0 ? ButtonLabel(button) : "-", colour, 0);
        }
        if (chosen) {
            const int top = y - 3 + (i == kRestoreRow ? 4 : 0);  // the last row stands a little apart
            DrawRect(kActionX - 10, top, kPageRight - 20, top + kControlStep, kYellow, 0);
        }
    }
    const int hintY = kPageBottom - 30;
    if (GetTickMs(0) < noticeUntil) {
        DrawText(kActionX, hintY, _("キーとボタンを初期設定に戻しました"), kYellow, 0);
    } else if (waitingForInput) {
        DrawText(kActionX, hintY, KeyHint(_("新しいキーかボタンを押してね（F1:やめる）"), kKeyF1), kYellow, 0);
    } else {
        PadWindow w;
        PageWindow(&w, Page::kControls);
        DrawPadHints(w);
    }
}

void DrawSettingsWindow() {
    if (page == Page::kControls) {
        DrawControlsPage();
        return;
    }
    DrawSettingsPage();
    if (page == Page::kQuitQuestion) DrawQuitQuestion();
}

// The first key pressed (not held from before) that a row may take, or 0.
int NewlyPressedKey(const uint8_t physical[256]) {
    for (int code = 1; code < 256; ++code)
        if (physical[code] && !lastPhysical[code] && KeyRowOfCode(code) && !IsFixedKey(code)) return code;
    return 0;
}

int NewlyPressedButton(uint32_t physical) {
    const uint32_t pressed = physical & ~lastPhysicalButtons;
    for (int button = 0; button < kPadButtonCount; ++button)
        if ((pressed & PadBit(static_cast<PadButton>(button))) && !IsFixedButton(button)) return button;
    return -1;
}

// The new binding in force. The key just pressed may now stand for
// confirm or back: nothing counts as pressed until every key is up.
void Bound(const KeyBindings& b) {
    ChangeBindings(b);
    waitingForInput = false;
    lastHeld = ~0u;
}

// A controls row waiting for its key: the next key or button pressed is
// its new one (one another action held swaps over); F1 or guide gives up.
void TakeNewBinding(const uint8_t physical[256], uint32_t physicalButtons, unsigned pressed) {
    if (pressed & kInToggle) {
        waitingForInput = false;
        return;
    }
    KeyBindings b = CurrentBindings();
    const int key = NewlyPressedKey(physical);
    if (key && BindKey(&b, controlRow, key)) {
        Bound(b);
        return;
    }
    const int button = NewlyPressedButton(physicalButtons);
    if (button < 0) return;
    // Stored as for confirm on `a`: with `b` the two trade places.
    int stored = button;
    if (CurrentSettings().confirm == PadConfirm::kB && (button == kPadA || button == kPadB))
        stored = button == kPadA ? kPadB : kPadA;
    if (BindButton(&b, controlRow, stored)) Bound(b);
}

// The main page's row under a point of the picture, or -1.
// Where each page's rows stand, as every window's: the box the mark frames
// and a click hits.
constexpr PadWindowShape kSettingsShape = {kLabelX - 10, kRight - 15, kFirstRowY, kRowStep, kLabelX};
constexpr PadWindowShape kAnswerShape = {kAnswerX - 20, kAnswerX + 100, kFirstAnswerY, kAnswerStep, kAnswerX};
constexpr PadWindowShape kControlsShape = {kActionX - 10, kPageRight - 20, kFirstControlY, kControlStep, kActionX};

// A page's options: one per row, each by its label, picked by the mark
// (the confirm key and a click act on the marked row).
void PageWindow(PadWindow* w, Page which) {
    const i32 id = (static_cast<i32>('S') << 24) | (static_cast<i32>(which) << 8);
    BeginPadWindow(w, id, kSettingsShape, kKeySpace);
    switch (which) {
        case Page::kSettings: {
            for (int i = 0; i < kRowCount; ++i) AddPadChoice(w, 0, i, _(RowLabel(i)));  // picked by the mark, not by a key
            AddPadHint(w, kLabelX, kControlsHintY, KeyHint(_("Z:キーとボタンの設定"), kKeyZ));
            char change[96];
            const char* sideways =
                HintDevice() == InputDevice::kPad ? _("十字キー←→") : BoundKeysHint(_("←→"), {kBindLeft, kBindRight});
            std::snprintf(change, sizeof change, _("%s:変える"), sideways);
            AddPadHint(w, kLabelX, kBottom - 40, change);
            AddPadHint(w, kValueX - 40, kBottom - 40, KeyHint(KeyHint(_("F1・SPACE:閉じる"), kKeySpace), kKeyF1));
            break;
        }
        case Page::kQuitQuestion:
            BeginPadWindow(w, id, kAnswerShape, kKeySpace);
            AddPadChoice(w, 0, kAnswerYes, _("はい"));
            AddPadChoice(w, 0, kAnswerNo, _("いいえ"));
            {
                char hint[128];
                std::snprintf(hint, sizeof hint, "%s  %s", KeyHint(_("Z:決める"), kKeyZ), KeyHint(_("SPACE:やめる"), kKeySpace));
                AddPadHint(w, kAskLeft + 25, kAskBottom - 30, hint);
            }
            break;
        case Page::kControls:
            BeginPadWindow(w, id, kControlsShape, kKeySpace);
            for (int i = 0; i < kControlRowCount; ++i)
                AddPadChoice(w, 0, i, i == kRestoreRow ? _("初期設定に戻す") : _(kActionLabels[i]));
            {
                char hint[160];
                std::snprintf(hint, sizeof hint, "%s  %s  %s", KeyHint(_("Z:変える"), kKeyZ),
                              KeyHint(_("SPACE:戻る"), kKeySpace), KeyHint(_("F1長押し:初期設定"), kKeyF1));
                AddPadHint(w, kActionX, kPageBottom - 30, hint);
            }
            break;
    }
}

int RowAt(Page which, int x, int y) {
    PadWindow w;
    PageWindow(&w, which);
    return PadOptionAt(w, x, y);
}
int SettingsRowAt(int x, int y) { return RowAt(Page::kSettings, x, y); }
int AnswerAt(int x, int y) { return RowAt(Page::kQuitQuestion, x, y); }
int ControlRowAt(int x, int y) { return RowAt(Page::kControls, x, y); }

// The controls page opens with its mark on the row under a resting pointer
// in use, else on the first.
void OpenControlsPage() {
    page = Page::kControls;
    const PointerInput p = ReadPointer();
    const bool pointerInUse = LastInputDevice() == InputDevice::kPointer;
    controlRow = pointerInUse && ControlRowAt(p.x, p.y) >= 0 ? ControlRowAt(p.x, p.y) : 0;
}

// The pointer on the window, by the rule of every window: moving it over a
// row marks the row, and a click on the rows acts on the marked row (steps its value
// by the side of the arrow it hits, opens the controls, waits for a row's
// key, restores); a click that follows a key's move without a move of the
// pointer acts on the row the keys marked. A right click goes back.
unsigned PointerInputs() {
    const PointerInput p = ReadPointer();
    if (!p.moved && !p.click && !p.rightClick) return 0;
    if (p.rightClick) return waitingForInput ? unsigned{kInToggle} : unsigned{kInClose};
    if (page == Page::kQuitQuestion) {
        const int hit = AnswerAt(p.x, p.y);
        if (p.moved && hit >= 0) answer = hit;
        return p.click && hit >= 0 ? unsigned{kInConfirm} : 0u;
    }
    if (page == Page::kSettings) {
        if (p.click && p.x >= kLabelX && p.x < kRight - 15 && p.y >= kControlsHintY - 4 && p.y < kControlsHintY + 20)
            return kInConfirm;
        const int hit = SettingsRowAt(p.x, p.y);
        if (p.moved && hit >= 0) row = hit;
        if (!p.click || hit < 0) return 0;
        // A row without a value (ending the game) is chosen, not stepped.
        if (IsActionRow(RowSetting(row))) return kInConfirm;
        return p.x < kValueX + 60 ? unsigned{kInLeft} : unsigned{kInRight};
    }
    const int hit = ControlRowAt(p.x, p.y);
    const bool inside = hit >= 0;
    if (waitingForInput) return p.click && !inside ? unsigned{kInToggle} : 0u;
    if (p.moved && inside) controlRow = hit;
    if (!p.click || !inside) return 0;
    return kInConfirm;
}

// F1 or guide held three seconds, whether the window is open or not.
void FollowRestoreHold(const uint8_t physical[256], uint32_t physicalButtons) {
    const bool held = physical[kKeyF1] || (physicalButtons & PadBit(kPadGuide));
    if (!held) {
        fixedHeldSince = 0;
        restoredThisHold = false;
        return;
    }
    const u32 now = GetTickMs(0);
    if (!fixedHeldSince) fixedHeldSince = now ? now : 1;
    if (restoredThisHold || now - fixedHeldSince < kRestoreHoldMs) return;
    restoredThisHold = true;
    RestoreDefaultControls();
    // The controls page shows what happened, wherever the hold began.
    if (!shown) {
        shown = true;
        if (!waitRelease) pausedAt = now;
        waitRelease = false;
    }
    page = Page::kControls;
    controlRow = 0;
}

void NoteInputs(const uint8_t physical[256], uint32_t physicalButtons) {
    for (int i = 0; i < 256; ++i) lastPhysical[i] = physical[i];
    lastPhysicalButtons = physicalButtons;
}

void ControlsFrame(unsigned pressed, unsigned act, const uint8_t physical[256], uint32_t physicalButtons) {
    if (waitingForInput) {
        TakeNewBinding(physical, physicalButtons, pressed);
        return;
    }
    if (pressed & kInClose) {
        page = Page::kSettings;
        return;
    }
    if (act & kInUp) controlRow = (controlRow + kControlRowCount - 1) % kControlRowCount;
    else if (act & kInDown) controlRow = (controlRow + 1) % kControlRowCount;
    else if (pressed & kInConfirm) {
        if (controlRow == kRestoreRow) RestoreDefaultControls();
        else waitingForInput = true;
    }
}

}  // namespace

bool SettingsWindowOpen() { return shown; }

void SettingsPadWindow(PadWindow* w) { PageWindow(w, page); }

int SettingsMarkedOption() {
    switch (page) {
        case Page::kSettings: return row;
        case Page::kQuitQuestion: return answer;
        case Page::kControls: return controlRow;
    }
    return 0;
}
bool SettingsWindowQuitChosen() { return quitChosen; }
u32 SettingsPauseMs() { return shown || waitRelease ? GetTickMs(0) - pausedAt : 0; }
int SettingsWindowRow() { return row; }

const char* SettingsPageTitle() {
    switch (page) {
        case Page::kSettings: return _("＜設定＞");
        case Page::kQuitQuestion: return _("ゲームを終わりますか？");
        case Page::kControls: return _("＜キーとボタンの設定＞");
    }
    return "";
}

const char* SettingsMarkedValue() {
    static char buf[96];
    switch (page) {
        case Page::kSettings:
            if (IsActionRow(RowSetting(row))) return "";
            return SettingShownText(RowSetting(row), GetSetting(CurrentSettings(), RowSetting(row)), buf, sizeof buf);
        case Page::kControls:
            if (controlRow == kRestoreRow) return "";
            std::snprintf(buf, sizeof buf, "%s", KeyLabel(CurrentBindings().key[controlRow]));
            return buf;
        case Page::kQuitQuestion: return "";
    }
    return "";
}
bool SettingsControlsPageOpen() { return shown && page == Page::kControls; }

bool SettingsWindowFrame() {
    uint8_t physical[256];
    ReadPhysicalKeys(physical);
    const uint32_t physicalButtons = ReadPhysicalPadButtons();
    FollowRestoreHold(physical, physicalButtons);
    const unsigned held = HeldInputs();
    unsigned pressed = held & ~lastHeld;
    lastHeld = held;
    if (waitRelease) {
        NoteInputs(physical, physicalButtons);
        waitRelease = (held & (kInToggle | kInClose)) != 0;
        // The play clock skips the time the game stood still.
        if (!waitRelease) g.playClock.playStartTick += GetTickMs(0) - pausedAt;
        return waitRelease;
    }
    if (!shown) {
        NoteInputs(physical, physicalButtons);
        if (!(pressed & kInToggle)) return false;
        shown = true;
        pausedAt = GetTickMs(0);
        page = Page::kSettings;
        quitChosen = false;
        // Opened under a resting pointer in use, the mark starts on the row beneath it.
        const PointerInput p = ReadPointer();
        const bool pointerInUse = LastInputDevice() == InputDevice::kPointer;
        row = pointerInUse && SettingsRowAt(p.x, p.y) >= 0 ? SettingsRowAt(p.x, p.y) : 0;
        waitingForInput = false;
        repeat = kFirstRepeat;
        return true;
    }
    pressed |= PointerInputs();
    // Waiting for a key, F1 gives up waiting rather than closing.
    if (!waitingForInput && (pressed & kInToggle)) {
        shown = false;
        waitRelease = true;
        NoteInputs(physical, physicalButtons);
        return true;
    }
    unsigned act = pressed & (kInUp | kInDown | kInLeft | kInRight);
    if (act) {
        repeat = kFirstRepeat;
    } else if (held & (kInUp | kInDown | kInLeft | kInRight)) {
        if (--repeat <= 0) {
            act = held & (kInUp | kInDown | kInLeft | kInRight);
            repeat = kNextRepeat;
        }
    }
    if (page == Page::kControls) {
        ControlsFrame(pressed, act, physical, physicalButtons);
    } else if (page == Page::kQuitQuestion) {
        if (act & (kInUp | kInDown)) answer = 1 - answer;
        else if (pressed & kInClose) page = Page::kSettings;
        else if (pressed & kInConfirm) {
            if (answer == kAnswerYes) quitChosen = true;
            page = Page::kSettings;
        }
    } else if (pressed & kInClose) {
        shown = false;
        waitRelease = true;
    } else if (act & kInUp) {
        row = (row + kRowCount - 1) % kRowCount;
    } else if (act & kInDown) {
        row = (row + 1) % kRowCount;
    } else if (pressed & kInConfirm) {
        if (RowSetting(row) == kSuspendRow) {
            // The game keeps its place and ends; on the title there is no
            // game to keep (a record already stored stays as it is).
            if (SuspendGame() || g.sceneCode == kSceneTitle) quitChosen = true;
            else suspendFailedUntil = GetTickMs(0) + kNoticeMs;
        } else if (RowSetting(row) == kQuitRow) {
            // The safe answer is marked first, unless the pointer rests on the other.
            page = Page::kQuitQuestion;
            const PointerInput p = ReadPointer();
            answer = LastInputDevice() == InputDevice::kPointer && AnswerAt(p.x, p.y) >= 0 ? AnswerAt(p.x, p.y) : kAnswerNo;
        } else {
            OpenControlsPage();
        }
    } else if (act & kInLeft) {
        Step(-1);
    } else if (act & kInRight) {
        Step(1);
    }
    NoteInputs(physical, physicalButtons);
    return true;
}

void DrawOpenSettingsWindow() {
    if (shown) DrawSettingsWindow();
}
