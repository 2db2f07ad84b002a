// The one place that names a game key to the player. Every hint on screen
// asks here, so that it speaks of the device in use: the keyboard's key, the
// controller's button (confirm and back by the setting), or for the pointer
// the click that does the same.
#pragma once

#include <initializer_list>

#include "media/media.h"

// The device the hints speak of: the one the player used last.
InputDevice HintDevice();

// The name of a game key (a scan code) as the player presses it on the
// device in use, as bound: "Z", "SPACE" (or "ENTER" once confirm is bound
// to it) on the keyboard; "A", "START" on a controller (a list key, which
// the cursor stands for, keeps its letter); the right click for SPACE with
// the pointer. Shift-JIS, in the current language.
const char* KeyHintName(int key);

// A hint written for the keyboard with the default keys ("Z:話すor調べる",
// "(SPACE:戻る)", "Ｚキー") with the name of its key replaced by
// KeyHintName(key); the text as it is while that is the written name. The
// result lives until eight more hints have been made.
const char* KeyHint(const char* keyboardText, int key);

// A list row's text (as ListKeyHint) made to fit `width` pixels: where the
// key bound in its place has a long name ("ENTER:" before an item), the
// name is shortened ("ENT"), and if even that does not fit the text is cut
// with "..". A row with its written key stays exactly as written.
// `buttons`: a row the controller's buttons pick, named as KeyHint names it.
const char* FitListRow(const char* text, int key, int width, bool buttons = false);

// The same for a list row or an answer ("Z:ホミー", "Z : はい"): the
// controller's cursor picks those, so on a controller the text stays.
const char* ListKeyHint(const char* text, int key);

// One of three texts by the device in use: the keyboard's (its key named as
// bound, as KeyHint does), the controller's
// (with %s standing for the name of `key`) and the pointer's.
const char* DeviceText(const char* keyboardText, const char* padFormat, const char* pointerText, int key);

// A controller button (PadButton) as printed on it: "A", "START", "LB".
const char* ButtonLabel(int button);
// A key (scan code) as the hints and the controls page name it: "Z",
// "ENTER", the arrows as arrows ("Up" in English); "-" for none.
const char* KeyLabel(int key);
// Keys named together, by their actions (kBindLeft, kBindRight): as written
// ("←→") while each is its default key or a controller is in use, else the
// bound keys' names joined ("A・D", "A/D" in English).
const char* BoundKeysHint(const char* written, std::initializer_list<int> actions);
// The walking keys' hint: as written ("↑・←・↓・→") while the arrows walk,
// else the four keys bound to up, left, down and right.
const char* MoveHint(const char* written);
