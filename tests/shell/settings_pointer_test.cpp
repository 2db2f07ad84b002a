// The settings window takes the pointer by the rule of every window: the
// mark is what a click picks. F1 opens it on its first row whatever lies
// under the resting pointer, the keys move the mark, and a click that
// follows without a move acts on the row the mark is on.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/settings.h"
#include "media/media_dev.h"
#include "shell/settings_file.h"
#include "shell/settings_window.h"
#include "support/game_fixture.h"

namespace {

// The middle of a main-page row's left half (its value steps down there).
constexpr int kRowX = 300;
int RowY(int row) { return 90 + 22 * row + 8; }

class SettingsPointerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SetSettingsPath("");
        HoldKeys({kKeyZ});
        RunFrames(2);
        HoldKeys({});
        RunFrames(40);  // the field
    }
    void TearDown() override {
        if (SettingsWindowOpen()) Press(kKeyF1);
        ApplySettings(kDefaultSettings);
        StoredSettings() = kDefaultSettings;
        GameTest::TearDown();
    }
    void Press(int key) {
        HoldKeys({key});
        RunFrames(2);
        HoldKeys({});
        RunFrames(2);
    }
    // One frame with the pointer doing this; afterwards it rests there.
    void Pointer(int x, int y, bool moved, bool click) {
        PointerInput p;
        p.x = x;
        p.y = y;
        p.moved = moved;
        p.click = click;
        SetScriptedPointer(p);
        RunFrames(1);
        p.moved = p.click = false;
        SetScriptedPointer(p);
        RunFrames(1);
    }
};

TEST_F(SettingsPointerTest, AClickWithoutAMoveActsOnTheMarkedRow) {
    const int fullscreenRow = kSettingFullscreen;
    Pointer(kRowX, RowY(fullscreenRow), true, false);  // over the map, where the window will be
    Press(kKeyF1);
    ASSERT_TRUE(SettingsWindowOpen());
    EXPECT_EQ(SettingsWindowRow(), 0) << "opened by a key, the mark starts on the first row";
    const Settings before = CurrentSettings();
    Pointer(kRowX, RowY(fullscreenRow), false, true);
    EXPECT_EQ(CurrentSettings().musicVolume, before.musicVolume - 10) << "the marked row stepped";
    EXPECT_EQ(CurrentSettings().fullscreen, before.fullscreen) << "the row under the pointer did not";

    // The keys move the mark down to the confirm button; the click, with no
    // move, steps that row, not the one under the pointer.
    for (int i = 0; i < kSettingConfirm; ++i) Press(kKeyDown);
    ASSERT_EQ(SettingsWindowRow(), kSettingConfirm);
    Pointer(kRowX, RowY(fullscreenRow), false, true);
    EXPECT_EQ(SettingsWindowRow(), kSettingConfirm);
    EXPECT_NE(CurrentSettings().confirm, before.confirm) << "the marked row stepped";
    EXPECT_EQ(CurrentSettings().fullscreen, before.fullscreen);
    EXPECT_EQ(CurrentSettings().lang, before.lang);

    // A move over a row marks it, and the click there acts on it.
    Pointer(kRowX, RowY(kSettingSoundVolume), true, false);
    EXPECT_EQ(SettingsWindowRow(), kSettingSoundVolume);
    Pointer(kRowX, RowY(kSettingSoundVolume), false, true);
    EXPECT_EQ(CurrentSettings().soundVolume, before.soundVolume - 10);
}

// The picture in a box of the screen.
std::vector<uint32_t> Region(int left, int top, int right, int bottom) {
    std::vector<uint32_t> pixels;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) pixels.push_back(ScreenPixel(x, y));
    return pixels;
}

// Behind the window the scene is drawn again each frame, in the state of
// now: back from the controls page no picture of that page is left (its
// box is wider than the settings page's), and a language chosen in the
// window shows in the status window behind it at once.
TEST_F(SettingsPointerTest, TheSceneBehindTheWindowIsDrawnInTheStateOfNow) {
    RunFrames(2);
    // Left of the settings page, inside the controls page's box; and the status window's name line.
    const std::vector<uint32_t> leftStrip = Region(30, 20, 100, 460);
    const std::vector<uint32_t> statusName = Region(540, 20, 636, 40);
    Press(kKeyF1);
    Press(kKeyZ);
    ASSERT_TRUE(SettingsControlsPageOpen());
    EXPECT_NE(Region(30, 20, 100, 460), leftStrip) << "the controls page covers the strip";
    Press(kKeySpace);
    ASSERT_TRUE(SettingsWindowOpen());
    ASSERT_FALSE(SettingsControlsPageOpen());
    EXPECT_EQ(Region(30, 20, 100, 460), leftStrip) << "the field behind, not the controls page";
    for (int i = 0; i < kSettingLanguage; ++i) Press(kKeyDown);
    ASSERT_EQ(SettingsWindowRow(), kSettingLanguage);
    Press(kKeyRight);
    ASSERT_EQ(CurrentLanguage(), Language::kEnglish);
    EXPECT_NE(Region(540, 20, 636, 40), statusName) << "the status window behind speaks English";
    Press(kKeyLeft);
    EXPECT_EQ(Region(540, 20, 636, 40), statusName);
}

}  // namespace
