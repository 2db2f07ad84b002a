// The controller cursor's record, its movement and the translation of the
// controller's buttons into the keys the scenes read.
#include "core/pad_cursor.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/key_hints.h"
#include "core/list_keys.h"
#include "core/message_lines.h"
#include "media/media.h"

PadCursor gPad;

namespace {

PadWindow offered;  // the choices of the event question on screen

// Windows and the cursor are plain records cleared to zero bytes, as the
// state reset clears the game (a choice's default colour is for choices
// added, not for the empty slots).
void ClearRecord(void* record, size_t size) { std::memset(record, 0, size); }

// A text into a fixed field, cut to fit: a plain copy, as this runs for
// every option and hint of every frame.
template <size_t N>
void CopyText(char (&field)[N], const char* text) {
    size_t n = 0;
    if (text)
        while (n + 1 < N && text[n]) ++n;
    if (n) std::memcpy(field, text, n);
    field[n] = '\0';
}

}  // namespace

void ResetPadCursor() {
    ClearRecord(&gPad, sizeof gPad);
    ClearRecord(&offered, sizeof offered);
}

void BeginPadWindow(PadWindow* w, i32 id, const PadWindowShape& shape, int backKey) {
    ClearRecord(w, sizeof *w);
    w->id = id;
    w->shape = shape;
    w->backKey = static_cast<i16>(backKey);
}

void AddPadChoice(PadWindow* w, int key, int row, const char* text, u32 colour) {
    if (w->count >= kMaxPadOptions) return;
    PadChoice& c = w->choices[w->count++];
    c.key = static_cast<i16>(key);
    c.row = static_cast<i16>(row);
    c.colour = colour;
    // The row fits between its text's start and the window's right edge.
    const int width = w->shape.right - w->shape.textX;
    const char* shown = text && text[0] ? FitListRow(text, key, width, w->shortcuts != 0) : text;
    CopyText(c.text, shown);
}

void AddPadHint(PadWindow* w, int x, int y, const char* text) {
    if (w->hintCount >= kMaxPadHints) return;
    PadHint& h = w->hints[w->hintCount++];
    h.x = static_cast<i16>(x);
    h.y = static_cast<i16>(y);
    CopyText(h.text, text);
}

void AddPadChoiceFormat(PadWindow* w, int key, int row, u32 colour, const char* format, ...) {
    char text[kOptionTextBytes];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    AddPadChoice(w, key, row, text, colour);
}

void DrawPadWindowOptions(const PadWindow& w) {
    for (int i = 0; i < w.count; ++i) {
        const PadChoice& c = w.choices[i];
        if (c.text[0]) DrawText(w.shape.textX, w.shape.top + c.row * w.shape.rowHeight, c.text, c.colour, 0);
    }
    DrawPadHints(w);
}

void DrawPadHints(const PadWindow& w) {
    for (int i = 0; i < w.hintCount; ++i) DrawText(w.hints[i].x, w.hints[i].y, w.hints[i].text, kWhite, 0);
}

const char* MessageLineAsDrawn(const PadWindow& w, int line) {
    if (line < 0 || line >= kMessageLineCount) return "";
    const char* text = KeyHint(g.messageLines[line], kKeySpace);
    if (w.shape.top != kMessageWindowShape.top) return text;
    for (int i = 0; i < w.count; ++i)
        if (w.choices[i].row == line && !w.choices[i].text[0]) return ListKeyHint(text, w.choices[i].key);
    return text;
}

int HeldChoice(const PadWindow& w, const u8* keys) {
    for (int i = 0; i < w.count; ++i)
        if (keys[w.choices[i].key]) return i;
    return -1;
}

int ChoicePosition(const PadChoice& c) { return ListPositionOfKey(c.key); }

const char* PadChoiceText(const PadWindow& w, int i) {
    if (i < 0 || i >= w.count) return "";
    const PadChoice& c = w.choices[i];
    return c.text[0] ? c.text : MessageLineAsDrawn(w, c.row);
}

void Ask(std::initializer_list<const char*> question, std::initializer_list<AskAnswer> answers, int backKey) {
    SetPage(question);
    BeginPadWindow(&offered, 0, kMessageWindowShape, backKey);
    int line = static_cast<int>(question.size());
    for (const AskAnswer& a : answers) {
        SetLine(line, a.line);
        AddPadChoice(&offered, a.key, line++);
    }
}

bool AnswerIs(int key) {
    const int position = ListPositionOfKey(key);
    return g.choiceKey == (position >= 0 ? ListLetterAt(position) : '0');
}

void OfferChoices(std::initializer_list<PadChoice> choices, int backKey) {
    BeginPadWindow(&offered, 0, kMessageWindowShape, backKey);
    for (const PadChoice& c : choices) AddPadChoice(&offered, c.key, c.row);
}

void AddOfferedChoice(int key, int row) { AddPadChoice(&offered, key, row); }

PadWindow& OfferedChoicesRecord() { return offered; }

void ClearOfferedChoices() { ClearRecord(&offered, sizeof offered); }

void OfferedChoicesWindow(PadWindow* w, i32 id) {
    *w = offered;
    w->id = id;
}

int PadOptionAt(const PadWindow& w, int x, int y) {
    const PadWindowShape& s = w.shape;
    if (x < s.left || x >= s.right) return -1;
    for (int i = 0; i < w.count; ++i) {
        const int top = s.top + w.choices[i].row * s.rowHeight - 3;
        if (y >= top && y < top + s.rowHeight) return i;
    }
    return -1;
}

namespace {

// The controller's directions: a held one moves once, then repeats.
void MoveWithPad(const PadWindow& w) {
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

// The pointer. One rule: a click picks the marked row. The mark follows
// the pointer when it moves, and goes under it when a window opens beneath
// a resting pointer that is the device in use (a window opened by a key or
// a button starts on its first row); the wheel and the
// controller move it away from the pointer, and a click on the rows that
// follows without a move picks the row they marked; while no mark is shown
// a click picks the row under it. A click off the rows is the window's
// click key (none, or Z on a page); a right click is the back key.
void FollowPointer(const PadWindow& w, bool opened, bool markShown) {
    const PointerInput p = ReadPointer();
    const int hit = PadOptionAt(w, p.x, p.y);
    const bool pointerInUse = LastInputDevice() == InputDevice::kPointer;
    if (p.moved) {
        gPad.wheeled = 0;
        markShown = false;
    }
    if (hit >= 0 && (p.moved || (opened && pointerInUse) || (p.click && !markShown))) gPad.index = static_cast<i8>(hit);
    if (p.wheel && w.count > 0) {
        gPad.index = static_cast<i8>(((gPad.index + p.wheel) % w.count + w.count) % w.count);
        gPad.wheeled = 1;
    }
    if (pointerInUse) gPad.visible = w.count > 0 && (gPad.wheeled || hit >= 0 || (markShown && !p.moved));
    if (p.click) {
        if (hit >= 0) gPad.pendingKey = w.choices[gPad.index].key;
        else gPad.pendingKey = static_cast<i16>(w.clickKey);
    }
    if (p.rightClick) gPad.pendingKey = w.backKey;
}

}  // namespace

void UpdatePadCursor(const PadWindow& w) {
    // Another window starts on its first option (or the row under a resting
    // pointer); the same window keeps the option (a list that got shorter
    // keeps it on its last row). A click meant for the window that went is
    // dropped.
    const bool opened = gPad.window.id != w.id;
    const bool markShown = !opened && gPad.visible && w.count > 0;
    if (opened) {
        gPad.index = 0;
        gPad.pendingKey = 0;
        gPad.wheeled = 0;
    }
    if (gPad.index >= w.count) gPad.index = static_cast<i8>(w.count > 0 ? w.count - 1 : 0);
    gPad.window = w;
    gPad.visible = LastInputDevice() == InputDevice::kPad && w.count > 0 && !w.pointerOnly;
    FollowPointer(w, opened, markShown);
    MoveWithPad(w);
}

int PadCursorIndex() { return gPad.visible ? gPad.index : -1; }

void ReadControls(u8* snapshot) {
    ReadKeyboard(snapshot);
    if (gPad.pendingKey && g.inputDelay == 0) {
        snapshot[gPad.pendingKey] = 1;
        gPad.pendingKey = 0;
    }
    u32 held = ReadPadButtons();
    if (!held) return;
    // The kit hands over the buttons as bound: confirm is always `a`, back `b`.
    const PadConfirm confirm = PadConfirm::kA;
    if (gPad.visible && gPad.window.count > 0 && !gPad.window.pointerOnly && LastInputDevice() == InputDevice::kPad) {
        held &= ~kPadDirections;
        const u32 confirmBit = PadBit(PadConfirmButton(confirm));
        const u32 backBit = PadBit(PadBackButton(confirm));
        if (held & confirmBit) snapshot[gPad.window.choices[gPad.index].key] = 1;
        if (held & backBit) snapshot[gPad.window.backKey] = 1;
        held &= ~(confirmBit | backBit);
        // In a list the cursor picks: the other buttons' keys would pick
        // rows unseen (back the fifth, start the fourth...).
        if (!gPad.window.shortcuts) held &= ~(PadBit(kPadX) | PadBit(kPadY) | PadBit(kPadStart) | PadBit(kPadBack));
    }
    PadToKeys(held, confirm, snapshot);
}

void DrawPadCursor() {
    if (!gPad.visible) return;
    const PadWindowShape& s = gPad.window.shape;
    const int y = s.top + gPad.window.choices[gPad.index].row * s.rowHeight - 3;
    DrawRect(s.left, y, s.right, y + s.rowHeight, kYellow, 0);
}
