// The controller's cursor: windows that offer keys (lists, menus, questions,
// the battle commands) describe their options as (key, row); once a
// controller has been used, a cursor marks one option and the confirm button
// presses that option's key. A key on the keyboard hides the cursor again.
#pragma once

#include <initializer_list>

#include "core/state.h"
#include "media/pad_map.h"

constexpr int kMaxPadOptions = 16;

// A held direction moves the mark once, then again after this many frames,
// then every kNextRepeat frames: in every window.
constexpr u8 kFirstRepeat = 18;
constexpr u8 kNextRepeat = 6;
constexpr int kOptionTextBytes = 96;

// One option: the key it stands for, the text row it is written on, and its
// text as drawn (Shift-JIS; empty when the row is a line of the message
// window, which holds the text itself).
struct PadChoice {
    i16 key;  // DirectInput scan code
    i16 row;  // 0 = the window's first row
    u32 colour = 0xFFFFFFFFu;
    char text[kOptionTextBytes] = {};
};

// Where a window's rows stand on the screen: row r's text is written at
// (textX, top + r * rowHeight), and its box, which the cursor frames and a
// click hits, is (left, top + r * rowHeight - 3) to (right, that + rowHeight).
struct PadWindowShape {
    i16 left;
    i16 right;
    i16 top;
    i16 rowHeight;
    i16 textX;
};

// The windows the cursor knows, by their shape.
inline constexpr PadWindowShape kSideWindowShape = {487, 634, 170, 20, 490};    // field and battle lists
inline constexpr PadWindowShape kMessageWindowShape = {44, 437, 290, 30, 50};  // question pages
inline constexpr PadWindowShape kListWindowShape = {44, 437, 200, 20, 50};     // sell, deposit, withdraw
inline constexpr PadWindowShape kTitleShape = {268, 372, 300, 30, 280};        // START / LOAD
inline constexpr PadWindowShape kTitleResumeShape = {268, 560, 300, 30, 280};  // START / LOAD / RESUME
inline constexpr PadWindowShape kTitleQuestionShape = {268, 420, 300, 30, 280};  // yes / no

constexpr int kMaxPadHints = 3;

// A line of the window that tells how to work it ("(SPACE:戻る)",
// "↑・←・↓・→"), as drawn for the device in use, and where it is drawn.
struct PadHint {
    i16 x;
    i16 y;
    char text[kOptionTextBytes];
};

// The window of the current frame as the cursor sees it.
struct PadWindow {
    i32 id;        // changes when another window opens: the cursor starts on the first option
    PadWindowShape shape;
    i16 backKey;   // the key the back button and a right click press (SPACE, or X for a no)
    i16 count;
    PadChoice choices[kMaxPadOptions];
    i16 clickKey;  // the key a click off the rows presses (Z on a page that waits for it), 0 = none
    u8 shortcuts;  // 1: the controller's x, y, start and back keep their keys (the battle commands)
    u8 pointerOnly;  // 1: rows only the pointer picks; the controller's directions and buttons keep
                     // their meanings and no cursor shows for it (the command window while walking)
    i16 hintCount;
    PadHint hints[kMaxPadHints];
};

struct PadCursor {
    PadWindow window;
    i8 index;          // the option under the cursor
    u8 visible;        // a controller or the pointer was used last and the window has options
    u8 repeat;         // frames until a held direction moves again
    u8 wheeled;        // the pointer's wheel moved the cursor since the pointer last moved
    u32 lastButtons;   // buttons held in the previous frame
    i16 pendingKey;    // the key a click chose, pressed once the scene takes keys again
    i16 unused;
};
static_assert(sizeof(PadChoice) == 104, "PadChoice is a 104-byte record");

extern PadCursor gPad;

void ResetPadCursor();

// Building a window: start it, then add its options in screen order. A
// row's text is written for the keyboard with the default keys ("Z:ホミー")
// and kept as the device in use shows it (on a controller, whose cursor
// picks rows, "ホミー"; in a window whose rows the controller's buttons
// pick, `shortcuts` set before the rows, its button: "A:戦う"), cut to fit
// the window when a key bound in its place has a long name.
void BeginPadWindow(PadWindow* w, i32 id, const PadWindowShape& shape, int backKey);
void AddPadChoice(PadWindow* w, int key, int row, const char* text = "", u32 colour = 0xFFFFFFFFu);
// The same with a printf text.
void AddPadChoiceFormat(PadWindow* w, int key, int row, u32 colour, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
// A hint line of the window, already named for the device in use (KeyHint).
void AddPadHint(PadWindow* w, int x, int y, const char* text);
// Draws the options that carry their text, each on its row, and the hints.
void DrawPadWindowOptions(const PadWindow& w);
// Draws the hints alone (a window that draws its rows in columns of its own).
void DrawPadHints(const PadWindow& w);
// The first option of a window (in its order) whose key is held in a key
// snapshot, or -1: the option a scene's key handler runs.
int HeldChoice(const PadWindow& w, const u8* keys);
// The list position an option's key stands for (Z 0, X 1 ...), or -1 (SPACE).
int ChoicePosition(const PadChoice& c);

// Option i's text as the screen shows it: its own, or (a question's answer)
// its line of the message window as that window draws it.
const char* PadChoiceText(const PadWindow& w, int i);
// A line of the message window as drawn: SPACE named for the device in use,
// and an answer's key as its option shows it.
const char* MessageLineAsDrawn(const PadWindow& w, int line);

// One answer of a question: the key that gives it and its line as the
// keyboard reads it ("　　Z : はい").
struct AskAnswer {
    i16 key;
    const char* line;
};
// An event's question in one call: its lines from line 0 on (as SetPage),
// then each answer's line below them, each answer an option of the page on
// its line; backKey answers the back button and a right click (SPACE, or X
// for a no). The event reads the answer with AnswerIs.
void Ask(std::initializer_list<const char*> question, std::initializer_list<AskAnswer> answers, int backKey);
// The answer the field input passed on (choiceKey) is this option's key.
bool AnswerIs(int key);

// The options an event question offers, written by the event that asks it
// (its page text is the event's); cleared whenever an event runs.
void OfferChoices(std::initializer_list<PadChoice> choices, int backKey);
// One more choice for the question being offered (choices that depend on the state).
void AddOfferedChoice(int key, int row);
void ClearOfferedChoices();
// The offered choices as a window (empty when none are offered).
void OfferedChoicesWindow(PadWindow* w, i32 id);
// The offered choices' own record, which a suspended game keeps.
PadWindow& OfferedChoicesRecord();

// Once per frame, before the scene runs: takes the current window, shows or
// hides the cursor and moves it with the controller's directions, the
// pointer and its wheel; a click picks the option under the pointer (its
// key is pressed in the next ReadControls with no input delay pending), a
// right click is the window's back key.
void UpdatePadCursor(const PadWindow& w);
// The option index under the cursor, -1 while it is hidden.
int PadCursorIndex();
// The option of a window whose row holds the point (x, y) of the picture, or -1.
int PadOptionAt(const PadWindow& w, int x, int y);
// The key snapshot of the frame: the keyboard, then the controller by its
// layout; over a window with a cursor the directions are the cursor's and
// the confirm button presses the key of the option under the cursor.
void ReadControls(u8* snapshot);
// Draws the cursor's frame around its option, if it is shown.
void DrawPadCursor();
