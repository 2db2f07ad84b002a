// The fast-forward key, the speed it gives and the mark shown while it is on.
#include "shell/fast_forward.h"

#include "core/settings.h"
#include "media/media.h"
#include "media/pad_map.h"

namespace {

int speed = 1;         // in force for the current shown frame
int forced = 0;        // a replay's `ff N` (0 = the key decides)
bool toggledOn = false;
bool wasHeld = false;

bool FastForwardHeld() {
    uint8_t keys[256];
    ReadKeyboard(keys);
    return keys[kKeyTab] || (ReadPadButtons() & PadBit(kPadRightTrigger));
}

// A filled triangle pointing right, `h` pixels high, drawn as rows.
void DrawRightTriangle(int x, int y, int h, uint32_t colour) {
    for (int i = 0; i < h; ++i) {
        const int reach = i <= h / 2 ? i : h - 1 - i;
        DrawRect(x, y + i, x + reach + 1, y + i + 1, colour, 1);
    }
}

// A small cross, drawn as two diagonals of 2-pixel dots.
void DrawCross(int x, int y, int size, uint32_t colour) {
    for (int i = 0; i < size; ++i) {
        DrawRect(x + i, y + i, x + i + 2, y + i + 2, colour, 1);
        DrawRect(x + size - 1 - i, y + i, x + size + 1 - i, y + i + 2, colour, 1);
    }
}

}  // namespace

int UpdateFastForward() {
    const bool held = FastForwardHeld();
    const bool pressed = held && !wasHeld;
    wasHeld = held;
    const Settings& s = CurrentSettings();
    if (pressed && s.fastForwardMode == FastForwardMode::kToggle) toggledOn = !toggledOn;
    const bool on = s.fastForwardMode == FastForwardMode::kToggle ? toggledOn : held;
    speed = forced > 1 ? forced : on ? s.fastForwardSpeed : 1;
    if (speed < 1) speed = 1;
    SetFastSounds(speed > 1);
    return speed;
}

int FastForwardSpeed() { return speed; }

void ForceFastForward(int n) {
    forced = n > 1 ? n : 0;
    if (forced) speed = forced;
}

void ResetFastForward() {
    speed = 1;
    forced = 0;
    toggledOn = false;
    wasHeld = false;
    SetFastSounds(false);
}

FastForwardKey FastForwardKeyState() { return {toggledOn, wasHeld}; }

void SetFastForwardKeyState(const FastForwardKey& key) {
    toggledOn = key.toggledOn;
    wasHeld = key.wasHeld;
}

void DrawFastForwardMark(int n) {
    constexpr int kX = 6, kY = 6;
    DrawRect(kX, kY, kX + 64, kY + 24, kWhite, 1);
    DrawRect(kX + 2, kY + 2, kX + 62, kY + 22, kBlack, 1);
    DrawRightTriangle(kX + 7, kY + 5, 15, kWhite);
    DrawRightTriangle(kX + 17, kY + 5, 15, kWhite);
    DrawCross(kX + 29, kY + 9, 7, kWhite);
    DrawTextFormat(kX + 41, kY + 4, kWhite, "%d", n);
}
