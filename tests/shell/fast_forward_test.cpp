// Fast-forward in the real frame loop: the held key or the right trigger
// runs the chosen number of game frames per shown frame, the toggle mode
// keeps it on from one press to the next, only the last frame is drawn, the
// mark shows while it is on, and the clock keeps the time shown.
#include <gtest/gtest.h>

#include "core/settings.h"
#include "media/pad_map.h"
#include "shell/fast_forward.h"
#include "support/game_fixture.h"

namespace {

class FastForwardTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        saved = CurrentSettings();
    }
    void TearDown() override {
        CurrentSettings() = saved;
        SetScriptedPad(0);
        GameTest::TearDown();
    }
    // Game frames run by one shown frame.
    uint64_t OneShownFrame() {
        const uint64_t before = PresentedFrames();
        RunFrame();
        return PresentedFrames() - before;
    }
    Settings saved;
};

TEST_F(FastForwardTest, HeldKeyOrTriggerRunsTheChosenSpeedAndReleasedIsNormalAtOnce) {
    for (int speed : {2, 3, 4, 6, 8}) {
        SCOPED_TRACE(speed);
        CurrentSettings().fastForwardSpeed = static_cast<u8>(speed);
        HoldKeys({kKeyTab});
        EXPECT_EQ(OneShownFrame(), static_cast<uint64_t>(speed));
        EXPECT_EQ(FastForwardSpeed(), speed);
        HoldKeys({});
        EXPECT_EQ(OneShownFrame(), 1u) << "released: normal speed in the very next frame";
        SetScriptedPad(PadBit(kPadRightTrigger));
        EXPECT_EQ(OneShownFrame(), static_cast<uint64_t>(speed)) << "the controller's right trigger";
        SetScriptedPad(PadBit(kPadLeftTrigger));
        EXPECT_EQ(OneShownFrame(), 1u) << "the left trigger is not fast-forward";
        SetScriptedPad(0);
        EXPECT_EQ(OneShownFrame(), 1u);
    }
}

TEST_F(FastForwardTest, ToggleModeStaysOnFromOnePressToTheNext) {
    CurrentSettings().fastForwardMode = FastForwardMode::kToggle;
    CurrentSettings().fastForwardSpeed = 3;
    // Columns: keys held in this shown frame, game frames it runs.
    const struct {
        bool tab;
        uint64_t frames;
    } steps[] = {
        {false, 1}, {true, 3}, {true, 3}, {false, 3}, {false, 3},  // pressed: on, and on after release
        {true, 1}, {false, 1}, {false, 1},                          // pressed again: off
        {true, 3}, {false, 3},
    };
    int i = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(i++);
        if (s.tab) HoldKeys({kKeyTab});
        else HoldKeys({});
        EXPECT_EQ(OneShownFrame(), s.frames);
    }
}

TEST_F(FastForwardTest, TheShownFrameCarriesTheMarkWhileFast) {
    HoldKeys({kKeyZ});
    RunFrames(1);
    HoldKeys({});
    RunFrames(30);  // the village
    ASSERT_EQ(g.sceneCode, kSceneField);
    // The mark's white frame at its corner, its black inside, its first arrow.
    const int spots[][2] = {{6, 6}, {9, 9}, {13, 18}};
    const uint32_t normal[] = {ScreenPixel(6, 6), ScreenPixel(9, 9), ScreenPixel(13, 18)};
    HoldKeys({kKeyTab});
    RunFrames(1);
    EXPECT_EQ(ScreenPixel(spots[0][0], spots[0][1]), kWhite);
    EXPECT_EQ(ScreenPixel(spots[1][0], spots[1][1]), kBlack);
    EXPECT_EQ(ScreenPixel(spots[2][0], spots[2][1]), kWhite);
    HoldKeys({});
    RunFrames(1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ScreenPixel(spots[i][0], spots[i][1]), normal[i]) << "no mark at normal speed";
}

TEST_F(FastForwardTest, ThePlayClockCountsTheTimeShownNotTheGameFrames) {
    const uint32_t start = GetTickMs(0);
    const uint64_t frames = PresentedFrames();
    HoldKeys({kKeyTab});
    RunFrames(60);
    EXPECT_EQ(PresentedFrames() - frames, 240u);
    EXPECT_EQ(GetTickMs(0) - start, 1000u) << "a second shown is a second of play";
}

TEST_F(FastForwardTest, TheSettingsWindowPausesTheGameWhateverTheSpeed) {
    HoldKeys({kKeyF1});
    RunFrames(1);
    HoldKeys({kKeyTab});
    EXPECT_EQ(OneShownFrame(), 1u) << "the window is open: one paused frame";
    EXPECT_EQ(g.sceneCode, kSceneTitle);
    HoldKeys({kKeyF1});
    RunFrames(1);
    HoldKeys({});
    RunFrames(2);
    HoldKeys({kKeyTab});
    EXPECT_EQ(OneShownFrame(), 4u);
}

}  // namespace
