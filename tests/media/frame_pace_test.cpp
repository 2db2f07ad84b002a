// The browser's pace: 60 game frames per second from display callbacks at
// any rate, and no race through the time a hidden tab lost.
#include <gtest/gtest.h>

#include "media/frame_pace.h"

namespace {

// Game frames run over `seconds` of callbacks every 1000/hz ms.
int FramesOver(FramePace& pace, double& now, double hz, double seconds) {
    int frames = 0;
    const int calls = static_cast<int>(hz * seconds + 0.5);
    for (int i = 0; i < calls; ++i) {
        now += 1000.0 / hz;
        frames += FramesDue(pace, now);
    }
    return frames;
}

TEST(FramePace, SixtyFramesASecondAtEveryRefreshRate) {
    for (double hz : {30.0, 59.94, 60.0, 75.0, 120.0, 144.0, 165.0, 240.0}) {
        FramePace pace;
        double now = 1000;
        ASSERT_EQ(FramesDue(pace, now), 1) << "the first callback shows a frame";
        int frames = FramesOver(pace, now, hz, 10.0);
        EXPECT_NEAR(frames, 600, 1) << hz << " Hz";
    }
}

TEST(FramePace, AJitteryDisplayAtSixtyHertzRunsOneFramePerCallback) {
    FramePace pace;
    double now = 0;
    FramesDue(pace, now);
    const double jitter[] = {16.2, 17.1, 16.5, 16.9, 16.4, 17.0};
    int ones = 0;
    for (int i = 0; i < 600; ++i) {
        now += jitter[i % 6];
        ones += FramesDue(pace, now) == 1;
    }
    EXPECT_GE(ones, 598);
}

TEST(FramePace, AHiddenTabResumesWithoutRacing) {
    FramePace pace;
    double now = 0;
    FramesDue(pace, now);
    now += 10000;  // ten seconds without a callback
    EXPECT_EQ(FramesDue(pace, now), kMaxCatchUpFrames);
    // The lost time is gone: the next second runs at the plain pace.
    EXPECT_NEAR(FramesOver(pace, now, 120, 1.0), 60, 1);
}

TEST(FramePace, AClockThatStepsBackRunsNoFrame) {
    FramePace pace;
    FramesDue(pace, 500);
    EXPECT_EQ(FramesDue(pace, 100), 0);
    EXPECT_EQ(FramesDue(pace, 100 + kFrameMs), 1);
}

}  // namespace
