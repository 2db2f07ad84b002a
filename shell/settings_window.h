// The settings window: F1 (or the controller's guide button) over any scene,
// with the game paused while it is open; F1 or guide held three seconds
// restores the default keys and buttons.
#pragma once

#include "core/state.h"

// Once per frame, before the scene: opens or closes the window and, while
// it is open, reads its keys and draws it over the frozen last frame. True
// while the game is paused (the scene must not run in this frame).
bool SettingsWindowFrame();
// Draws the window over the frame, while it is open.
void DrawOpenSettingsWindow();
bool SettingsWindowOpen();
// The options of the page on screen (settings, the question whether to end
// the game, or the controls), one per row, and the one marked.
struct PadWindow;
void SettingsPadWindow(PadWindow* w);
int SettingsMarkedOption();
// The player chose to end the game in the window's last row (the
// controller's way out: it has no Esc).
bool SettingsWindowQuitChosen();
// The window is open on its controls page.
bool SettingsControlsPageOpen();
// The page's title as drawn, and the value of the marked row ("100",
// "オン", a key's name; "" for a row without one), for speech.
const char* SettingsPageTitle();
const char* SettingsMarkedValue();
// The row under the window's cursor (tests and tools).
int SettingsWindowRow();
// How long the window has been open, in ms (0 while it is closed): time
// that is no play time.
u32 SettingsPauseMs();
