// The controller cursor's record, its movement and the translation of the
// controller's buttons into the keys the scenes read.
#include "core/pad_cursor.h"

#include <cstring>
#include <initializer_list>

#include "core/settings.h"
#include "media/media.h"

PadCursor gPad;

namespace {

// A held direction moves once, then again after a pause, then steadily.
constexpr u8 kFirstRepeat = 18;
constexpr u8 kNextRepeat = 6;

PadWindow offered;  // the choices of the event question on screen

}  // namespace

void ResetPadCursor() {
    std::memset(&gPad, 0, sizeof gPad);
    std::memset(&offered, 0, sizeof offered);
}

void BeginPadWindow(PadWindow* w, i32 id, const PadWindowShape& shape, int backKey) {
    std::memset(w, 0, sizeof *w);
    w->id = id;
    w->shape = shape;
    w->backKey = static_cast<i16>(backKey);
}

void AddPadChoice(PadWindow* w, int key, int row) {
    if (w->count >= kMaxPadOptions) return;
    w->choices[w->count++] = PadChoice{static_cast<i16>(key), static_cast<i16>(row)};
}

void OfferChoices(std::initializer_list<PadChoice> choices, int backKey) {
    BeginPadWindow(&offered, 0, kMessageWindowShape, backKey);
    for (const PadChoice& c : choices) AddPadChoice(&offered, c.key, c.row);
}

void AddOfferedChoice(int key, int row) { AddPadChoice(&offered, key, row); }

void ClearOfferedChoices() { std::memset(&offered, 0, sizeof offered); }

void OfferedChoicesWindow(PadWindow* w, i32 id) {
    *w = offered;
    w->id = id;
}

void UpdatePadCursor(const PadWindow& w) {
    // Another window starts on its first option; the same window keeps the
    // option (a list that got shorter keeps it on its last row).
    if (gPad.window.id != w.id) gPad.index = 0;
    if (gPad.index >= w.count) gPad.index = static_cast<i8>(w.count > 0 ? w.count - 1 : 0);
    gPad.window = w;
    gPad.visible = LastInputDevice() == InputDevice::kPad && w.count > 0;

    const u32 held = ReadPadButtons();
    const u32 pressed = held & ~gPad.lastButtons;
    gPad.lastButtons = held;
    if (!gPad.visible) return;
    int step = 0;
    const u32 up = PadBit(kPadDpUp), down = PadBit(kPadDpDown);
    if (pressed & (up | down)) {
        step = (pressed & up) ? -1 : 1;
        gPad.repeat = kFirstRepeat;
    } else if (held & (up | down)) {
        if (gPad.repeat > 0) --gPad.repeat;
        if (gPad.repeat == 0) {
            step = (held & up) ? -1 : 1;
            gPad.repeat = kNextRepeat;
        }
    }
    if (step) gPad.index = static_cast<i8>((gPad.index + step + w.count) % w.count);
}

int PadCursorIndex() { return gPad.visible ? gPad.index : -1; }

void ReadControls(u8* snapshot) {
    ReadKeyboard(snapshot);
    u32 held = ReadPadButtons();
    if (!held) return;
    const PadConfirm confirm = CurrentSettings().confirm;
    if (gPad.visible && gPad.window.count > 0) {
        held &= ~kPadDirections;
        const u32 confirmBit = PadBit(PadConfirmButton(confirm));
        const u32 backBit = PadBit(PadBackButton(confirm));
        if (held & confirmBit) snapshot[gPad.window.choices[gPad.index].key] = 1;
        if (held & backBit) snapshot[gPad.window.backKey] = 1;
        held &= ~(confirmBit | backBit);
    }
    PadToKeys(held, confirm, snapshot);
}

void DrawPadCursor() {
    if (!gPad.visible) return;
    const PadWindowShape& s = gPad.window.shape;
    const int y = s.top + gPad.window.choices[gPad.index].row * s.rowHeight - 3;
    DrawRect(s.left, y, s.right, y + s.rowHeight, kYellow, 0);
}
