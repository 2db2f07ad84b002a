// Helpers on the heroine's record that every part of the game shares: the
// effect counters and resistances she starts with and returns to.
#pragma once

#include "core/state.h"

// Sets all six effect counters of the heroine to 0.
void ClearEffects();
// Puts back the heroine's starting resistances {4, 3, 3, 2, 4}.
void ResetResist();
