// The play clock: the time carried over from the save plus this session's,
// counted with the kit's millisecond tick.
#pragma once

#include "core/state.h"

// From 100 hours of play on, the clock stands still.
constexpr u32 kPlayClockLimit = 360000000u;

// A play time as the status window and the results page show it.
struct PlayTimeParts {
    int hours, minutes, seconds;
};
constexpr PlayTimeParts SplitPlayTime(u32 ms) {
    return {static_cast<int>(ms / 3600000u), static_cast<int>((ms / 60000u) % 60), static_cast<int>((ms / 1000u) % 60)};
}

// Milliseconds played up to now, without the 100-hour stop.
u32 PlayTimeNow();
// Brings playTimeTotal up to date, unless it has reached the 100-hour stop.
void UpdatePlayClock();
