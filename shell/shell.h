// The game shell: start-up, the frame loop and its scenes, resources and a
// new game, the title screen and the ending.
#pragma once

#include <cstdint>

#include "shell/state.h"

// Start-up: window, random seed, resources, new game. False when the media
// kit cannot be initialised.
bool StartUp(uint32_t seed);
// One pass of the frame loop; false when the window was closed or Esc held.
bool RunFrame();
void ShutDown();

// Scene handlers.
void TitleScreen();
void TitleKeys();
void TransitionStep();
void EndingRoll();
void ResultsScreen();

// Resources and a new game.
void LoadResources();
void NewGame();
void ClearEffects();
void ResetResist();

// The ending's results, computed from the counters (also used by tests).
void ComputeResults(Results* out);
