// The settings window: volumes, window scale, fullscreen, language, the
// controller's confirm button and the fast-forward, changed with the arrows or the D-pad and put
// in force (and into the settings file) at once. No game frame runs while it
// is open: the last frame stays behind it.
#include "shell/settings_window.h"

#include <cstdio>

#include "core/state.h"
#include "lang/lang.h"
#include "media/media.h"
#include "media/pad_map.h"
#include "shell/settings_file.h"
#include "shell/shell.h"

namespace {

// Columns: the setting, its label.
struct WindowRow {
    SettingId id;
    const char* label;
};
constexpr WindowRow kRows[] = {
    {kSettingMusicVolume, N_("音楽の音量")},
    {kSettingSoundVolume, N_("効果音の音量")},
    {kSettingWindowScale, N_("画面の大きさ")},
    {kSettingFullscreen, N_("フルスクリーン")},
    {kSettingLanguage, N_("言語")},
    {kSettingConfirm, N_("決定ボタン")},
    {kSettingFastForwardSpeed, N_("早送りの速さ")},
    {kSettingFastForwardMode, N_("早送りのしかた")},
};
constexpr int kRowCount = sizeof kRows / sizeof kRows[0];

// The box and its rows.
constexpr int kLeft = 100, kTop = 60, kRight = 540, kBottom = 420;
constexpr int kLabelX = 130, kValueX = 380, kFirstRowY = 110, kRowStep = 30;

// The fast-forward speeds offered, in game frames per shown frame.
constexpr int kFastForwardSpeeds[] = {2, 3, 4, 6, 8};

// A held direction acts once, then again after a pause, then steadily.
constexpr int kFirstRepeat = 18;
constexpr int kNextRepeat = 6;

enum Input : unsigned {
    kInUp = 1, kInDown = 2, kInLeft = 4, kInRight = 8,
    kInToggle = 16,  // F1 or guide: opens and closes
    kInClose = 32,   // SPACE or the controller's back button
};

bool shown = false;  // not "open": the browser's C library declares open() in every file
u32 pausedAt = 0;  // the tick when the window opened: the pause is not play time
bool waitRelease = false;  // closed: the game resumes once the keys are up
int row = 0;
unsigned lastHeld = 0;
int repeat = 0;

unsigned HeldInputs() {
    uint8_t keys[256];
    ReadKeyboard(keys);
    const uint32_t pad = ReadPadButtons();
    const PadConfirm confirm = CurrentSettings().confirm;
    unsigned in = 0;
    if (keys[kKeyUp] || (pad & PadBit(kPadDpUp))) in |= kInUp;
    if (keys[kKeyDown] || (pad & PadBit(kPadDpDown))) in |= kInDown;
    if (keys[kKeyLeft] || (pad & PadBit(kPadDpLeft))) in |= kInLeft;
    if (keys[kKeyRight] || (pad & PadBit(kPadDpRight))) in |= kInRight;
    if (keys[kKeyF1] || (pad & PadBit(kPadGuide))) in |= kInToggle;
    if (keys[kKeySpace] || (pad & PadBit(PadBackButton(confirm)))) in |= kInClose;
    return in;
}

// The values a row steps through, in order.
int ValueCount(SettingId id) {
    switch (id) {
        case kSettingMusicVolume:
        case kSettingSoundVolume: return 11;
        case kSettingWindowScale: return 5;
        // English is offered once its catalogue is there.
        case kSettingLanguage: return CatalogueSize(Language::kEnglish) > 0 ? 2 : 1;
        case kSettingFastForwardSpeed: return sizeof kFastForwardSpeeds / sizeof kFastForwardSpeeds[0];
        default: return 2;
    }
}
int ValueAt(SettingId id, int i) {
    switch (id) {
        case kSettingMusicVolume:
        case kSettingSoundVolume: return i * 10;
        case kSettingFastForwardSpeed: return kFastForwardSpeeds[i];
        default: return i;
    }
}

void Step(int direction) {
    const SettingId id = kRows[row].id;
    const int n = ValueCount(id);
    const int current = GetSetting(CurrentSettings(), id);
    int i = 0;
    while (i < n && ValueAt(id, i) != current) ++i;
    if (i == n) i = 0;
    // Volumes stop at their ends; the other rows go round.
    int next = i + direction;
    if (id == kSettingMusicVolume || id == kSettingSoundVolume) {
        if (next < 0 || next >= n) return;
    } else {
        next = (next + n) % n;
    }
    if (ValueAt(id, next) == current) return;
    ChangeSetting(id, ValueAt(id, next));
    // The caption and the title's lettered logo follow the language.
    if (id == kSettingLanguage) ApplyLanguage(CurrentLanguage());
}

const char* ValueText(SettingId id, int value, char* buf, int size) {
    switch (id) {
        case kSettingMusicVolume:
        case kSettingSoundVolume: std::snprintf(buf, size, "%3d", value); return buf;
        case kSettingWindowScale:
            if (value == 0) return _("自動");
            std::snprintf(buf, size, _("%d倍"), value);
            return buf;
        case kSettingFullscreen: return value ? _("オン") : _("オフ");
        // Each language by its own name.
        // ("日本語" in Shift-JIS: never translated, so not in the catalogue.)
        case kSettingLanguage:
            return value == static_cast<int>(Language::kEnglish) ? "English" : "\x93\xfa\x96\x7b\x8c\xea";
        case kSettingConfirm: return value ? "b" : "a";
        case kSettingFastForwardSpeed: std::snprintf(buf, size, _("%d倍"), value); return buf;
        case kSettingFastForwardMode: return value ? _("切り替え") : _("押している間");
        default: return "";
    }
}

void DrawSettingsWindow() {
    DrawRect(kLeft, kTop, kRight, kBottom, kWhite, 1);
    DrawRect(kLeft + 5, kTop + 5, kRight - 5, kBottom - 5, kBlack, 1);
    DrawText(kLabelX, kTop + 15, _("＜設定＞"), kWhite, 0);
    char buf[32];
    for (int i = 0; i < kRowCount; ++i) {
        const int y = kFirstRowY + kRowStep * i;
        DrawText(kLabelX, y, _(kRows[i].label), kWhite, 0);
        const int value = GetSetting(CurrentSettings(), kRows[i].id);
        DrawText(kValueX + 24, y, ValueText(kRows[i].id, value, buf, sizeof buf), kWhite, 0);
        if (i == row) {
            DrawText(kValueX, y, "<", kYellow, 0);
            DrawText(kValueX + 110, y, ">", kYellow, 0);
            DrawRect(kLabelX - 10, y - 4, kRight - 15, y + 22, kYellow, 0);
        }
    }
    DrawText(kLabelX, kBottom - 40, _("←→:変える"), kWhite, 0);
    DrawText(kValueX - 40, kBottom - 40, _("F1・SPACE:閉じる"), kWhite, 0);
}

}  // namespace

bool SettingsWindowOpen() { return shown; }
int SettingsWindowRow() { return row; }

bool SettingsWindowFrame() {
    const unsigned held = HeldInputs();
    const unsigned pressed = held & ~lastHeld;
    lastHeld = held;
    if (waitRelease) {
        waitRelease = (held & (kInToggle | kInClose)) != 0;
        // The play clock skips the time the game stood still.
        if (!waitRelease) g.playClock.playStartTick += GetTickMs(0) - pausedAt;
        return waitRelease;
    }
    if (!shown) {
        if (!(pressed & kInToggle)) return false;
        shown = true;
        pausedAt = GetTickMs(0);
        row = 0;
        repeat = kFirstRepeat;
        DrawSettingsWindow();
        return true;
    }
    if (pressed & (kInToggle | kInClose)) {
        shown = false;
        waitRelease = true;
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
    if (act & kInUp) row = (row + kRowCount - 1) % kRowCount;
    else if (act & kInDown) row = (row + 1) % kRowCount;
    else if (act & kInLeft) Step(-1);
    else if (act & kInRight) Step(1);
    DrawSettingsWindow();
    return true;
}
