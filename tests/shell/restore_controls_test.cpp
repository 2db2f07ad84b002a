// The hints on screen follow the bindings, and F1 held three seconds
// anywhere restores the defaults: the command window is then drawn exactly
// as with the default keys. A shorter hold restores nothing.
#include <gtest/gtest.h>

#include <vector>

#include "media/key_bindings.h"
#include "media/key_map.h"
#include "shell/settings_window.h"
#include "support/game_fixture.h"

namespace {

// The command window's rows from "Z:話すor調べる" to "B:コンフィグ".
constexpr int kLeft = 487, kRight = 634, kTop = 166, kBottom = 270;
// The row of the confirm key's hint, and the magic row below it.
constexpr int kConfirmRowTop = 166, kMagicRowTop = 188, kRowHeight = 20;

std::vector<uint32_t> Region(int top, int bottom) {
    std::vector<uint32_t> pixels;
    for (int y = top; y < bottom; ++y)
        for (int x = kLeft; x < kRight; ++x) pixels.push_back(ScreenPixel(x, y));
    return pixels;
}

class RestoreControlsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SetBindings(DefaultBindings());
        HoldKeys({kKeyZ});
        RunFrames(2);
        HoldKeys({});
        RunFrames(40);  // the field, walking, with the command window
    }
    void TearDown() override {
        SetBindings(DefaultBindings());
        GameTest::TearDown();
    }
    void Press(int key) {
        HoldKeys({key});
        RunFrames(2);
        HoldKeys({});
        RunFrames(2);
    }
};

TEST_F(RestoreControlsTest, HintsFollowTheBindingAndF1HeldThreeSecondsBringsBackTheDefaults) {
    ASSERT_EQ(g.sceneCode, kSceneField);
    const std::vector<uint32_t> defaults = Region(kTop, kBottom);
    KeyBindings b = DefaultBindings();
    ASSERT_TRUE(BindKey(&b, kBindConfirm, KeyRowOfName("RETURN")->dinput));
    SetBindings(b);
    RunFrames(2);
    EXPECT_NE(Region(kConfirmRowTop, kConfirmRowTop + kRowHeight),
              std::vector<uint32_t>(defaults.begin(), defaults.begin() + kRowHeight * (kRight - kLeft)))
        << "the confirm row names Enter";
    EXPECT_EQ(Region(kMagicRowTop, kBottom),
              std::vector<uint32_t>(defaults.begin() + (kMagicRowTop - kTop) * (kRight - kLeft), defaults.end()))
        << "the other rows are as they were";

    // Two seconds restore nothing; the window opened by F1 closes with it.
    HoldKeys({kKeyF1});
    RunFrames(120);
    EXPECT_TRUE(SettingsWindowOpen());
    EXPECT_FALSE(SameBindings(CurrentBindings(), DefaultBindings()));
    HoldKeys({});
    RunFrames(2);
    Press(kKeyF1);
    ASSERT_FALSE(SettingsWindowOpen());

    // Three seconds, from the field: the defaults, shown on the controls page.
    HoldKeys({kKeyF1});
    RunFrames(185);
    EXPECT_TRUE(SameBindings(CurrentBindings(), DefaultBindings()));
    EXPECT_TRUE(SettingsControlsPageOpen());
    HoldKeys({});
    RunFrames(2);
    Press(kKeyF1);
    ASSERT_FALSE(SettingsWindowOpen());
    RunFrames(5);
    EXPECT_EQ(g.sceneCode, kSceneField);
    EXPECT_EQ(Region(kTop, kBottom), defaults) << "the command window exactly as with the default keys";
}

// The hold works when it starts in the open window too (F1 closes it at
// once): the window opens again on the controls page to say so.
TEST_F(RestoreControlsTest, TheHoldWorksWhileTheWindowIsOpenToo) {
    KeyBindings b = DefaultBindings();
    ASSERT_TRUE(BindKey(&b, kBindBack, KeyRowOfName("K")->dinput));
    ASSERT_TRUE(BindKey(&b, kBindUp, KeyRowOfName("J")->dinput));
    SetBindings(b);
    Press(kKeyF1);
    ASSERT_TRUE(SettingsWindowOpen());
    HoldKeys({kKeyF1});  // closes the window at once, then keeps being held
    RunFrames(185);
    EXPECT_TRUE(SameBindings(CurrentBindings(), DefaultBindings()));
    EXPECT_TRUE(SettingsWindowOpen()) << "reopened to say so";
    HoldKeys({});
    RunFrames(2);
    Press(kKeySpace);  // back is SPACE again: leaves the controls page
    EXPECT_TRUE(SettingsWindowOpen());
    EXPECT_FALSE(SettingsControlsPageOpen());
    Press(kKeySpace);
    EXPECT_FALSE(SettingsWindowOpen());
}

}  // namespace
