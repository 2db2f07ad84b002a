// The game shell: start-up, the frame loop and its scenes, resources and a
// new game, the title screen and the ending.
#pragma once

#include <cstdint>

#include "core/state.h"
#include "lang/lang.h"

// Start-up: window, random seed, resources, new game. False when the media
// kit cannot be initialised.
bool StartUp(uint32_t seed);
// One pass of the frame loop; false when the window was closed or Esc held.
bool RunFrame();
void ShutDown();

// Once a frame: a save the platform's storage refused after all (a browser's
// IndexedDB) says so where it can: the results page says the save failed;
// on the field the mother's "saved" page, or the field right after it,
// becomes the failed page. The next save tries again.
void FollowStoredSave();

// Scene handlers.
void TitleScreen();
// The title as the last frame drew it, without running it (behind the
// settings window), and the lines it draws after its keys.
void DrawTitleBehind();
void DrawTitleTexts();
void TitleKeys();
struct PadWindow;
void TitlePadWindow(PadWindow* w);
// The options of the window on screen now (the current scene and mode):
// what the cursor, the pointer and the dump's windowOptions see.
void CurrentPadWindow(PadWindow* w);
// Its marked option: the settings window's row while it is open, else the
// cursor's (-1 while none is shown).
int CurrentMark();
void EndingRoll();
void ResultsScreen();

// The ending's parts: the rolling lines drawn and moved half a pixel up;
// the first results frame unlocks the post-ending events, saves and computes
// the results; every results frame draws them.
void DrawEndingLines();
void ScrollEnding();
void RecordResults();
void DrawResults();
// The ending's rolling lines (catalogue keys, in their order) and the
// results page's lines as drawn, in the current language.
int EndingLineCount();
const char* EndingLine(int k);
constexpr int kResultsLines = 10;
constexpr int kResultsLineBytes = 96;
int ResultsPageLines(char lines[kResultsLines][kResultsLineBytes]);

// Back to what start-up leaves before the first frame: every loaded picture
// and sound freed, the state reset, the generator seeded, the resources
// loaded afresh and a new game set up. The game, the tests and the tools
// all start a game through this.
void ResetGame(uint32_t seed);

// Switches the language at once: later texts, the window caption and, on
// the title, the logo (it carries lettering). Never touches the save.
void ApplyLanguage(Language language);

// Resources and a new game.
void LoadResources();
void NewGame();

// The ending's results, computed from the counters (also used by tests).
void ComputeResults(Results* out);
