// The play clock: the time carried over from the save plus this session's,
// counted with the kit's millisecond tick.
#pragma once

#include "core/state.h"

// From 100 hours of play on, the clock stands still.
constexpr u32 kPlayClockLimit = 360000000u;

// Milliseconds played up to now, without the 100-hour stop.
u32 PlayTimeNow();
// Brings playTimeTotal up to date, unless it has reached the 100-hour stop.
void UpdatePlayClock();
