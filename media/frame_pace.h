// The fixed 60 steps per second of a display that calls back at its own
// rate (a browser's animation frames at 60, 120 or 144 Hz, or throttled):
// real time is accumulated and paid out in whole game frames.
#pragma once

struct FramePace {
    double lastMs = -1;   // time of the previous callback (-1 before the first)
    double carryMs = 0;   // accumulated time not yet paid out as frames
};

constexpr double kFrameMs = 1000.0 / 60.0;
// At most this many game frames per callback: a tab that was hidden (or a
// long stall) resumes at once instead of racing through the lost time.
constexpr int kMaxCatchUpFrames = 4;

// The number of game frames to run for a callback at nowMs.
int FramesDue(FramePace& pace, double nowMs);
