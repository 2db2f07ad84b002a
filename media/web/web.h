// The browser's side of the media kit that only the web build's main uses:
// where the data and the saves live in the page's file system, and the loop
// that the browser drives once per animation frame.
#pragma once

// The packaged data (pictures, sounds, font) and the save folder, which
// lives in the browser's IndexedDB and is loaded before main runs.
constexpr const char* kWebDataDir = "/game";
constexpr const char* kWebSaveDir = "/porpor/YAYO";

// Hands the frame loop to the browser: each animation frame runs the game
// frames due at 60 per second (runFrame returns false when the game ends),
// then shows the last one. Returns at once; ended runs once at the end.
void RunBrowserLoop(bool (*runFrame)(), void (*ended)());

// What runs, between two frames, when the page is hidden, frozen or goes
// away (the page gets no more frames then): the game keeps its suspend record.
void OnPageHidden(void (*suspend)());
