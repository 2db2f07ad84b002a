// Accumulated time paid out in whole 1/60 s frames (see frame_pace.h).
#include "media/frame_pace.h"

int FramesDue(FramePace& pace, double nowMs) {
    if (pace.lastMs < 0) {
        // The first callback shows the first frame at once.
        pace.lastMs = nowMs;
        pace.carryMs = 0;
        return 1;
    }
    double elapsed = nowMs - pace.lastMs;
    pace.lastMs = nowMs;
    if (elapsed < 0) elapsed = 0;  // a clock that stepped back
    pace.carryMs += elapsed;
    // Half a millisecond of slack: a 60 Hz display whose callbacks arrive a
    // hair early must still get one frame per callback, not skip one.
    int due = static_cast<int>((pace.carryMs + 0.5) / kFrameMs);
    if (due > kMaxCatchUpFrames) {
        // Lost time is dropped, not made up later.
        pace.carryMs = 0;
        return kMaxCatchUpFrames;
    }
    pace.carryMs -= due * kFrameMs;
    if (pace.carryMs < -0.5) pace.carryMs = -0.5;
    return due;
}
