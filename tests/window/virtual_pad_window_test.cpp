// The real window with a controller plugged in through SDL's virtual
// joystick: `a` starts a new game, the D-pad walks, and unplugging it in the
// middle of a walk stops the walk and nothing else. Needs a display (CTest
// runs it under xvfb-run); without one it is skipped. Its own main keeps the
// kit's window backend.
#include <filesystem>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/state.h"
#include "media/media.h"
#include "media/media_dev.h"
#include "media/pad_map.h"
#include "media/user_folders.h"
#include "save/save.h"
#include "shell/settings_file.h"
#include "shell/settings_window.h"
#include "shell/shell.h"
#include "support/files.h"
#include "tools/setup_commands.h"

namespace {

// Removes a test's scratch folder; one that is already gone is fine.
void RemoveTree(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

// SDL's axis number of the right trigger (leftx, lefty, rightx, righty, lefttrigger, righttrigger).
constexpr int kSdlTriggerRightAxis = 5;

// Runs frames until the condition holds or the frame budget runs out.
template <typename Cond>
bool RunUntil(Cond cond, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (cond()) return true;
        if (!RunFrame()) return false;
    }
    return cond();
}

bool RunFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        if (!RunFrame()) return false;
    return true;
}

// One press of a controller button: held a few frames, then released.
bool Press(int button) {
    SetVirtualPadButton(button, true);
    const bool ok = RunFrames(4);
    SetVirtualPadButton(button, false);
    return ok && RunFrames(12);
}

TEST(VirtualPadWindow, StartsWalksAndSurvivesTheUnplug) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display (CTest runs this under xvfb-run)";
    char saves[] = "/tmp/porpor-pad-window-XXXXXX";
    ASSERT_NE(mkdtemp(saves), nullptr);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SetDataDir(PORPOR_DATA_DIR);
    SetSaveDir(saves);
    ASSERT_TRUE(StartUp(1));
    ASSERT_TRUE(RunFrames(10));
    ASSERT_EQ(g.sceneCode, kSceneTitle);

    ASSERT_TRUE(AttachVirtualPad()) << "SDL could not make a virtual controller";
    ASSERT_TRUE(RunFrames(5));  // the plug-in event reaches the game
    SetVirtualPadButton(kPadA, true);
    EXPECT_TRUE(RunUntil([] { return g.sceneCode == kSceneField; }, 120)) << "a starts a new game";
    SetVirtualPadButton(kPadA, false);
    ASSERT_TRUE(RunFrames(30));

    // Some way out of the start cell is open; the D-pad walks it.
    const int startX = g.heroineX, startY = g.heroineY;
    bool walked = false;
    for (int b : {kPadDpDown, kPadDpLeft, kPadDpRight, kPadDpUp}) {
        SetVirtualPadButton(b, true);
        walked = RunUntil([&] { return g.heroineX != startX || g.heroineY != startY; }, 60);
        if (walked) {
            // Unplugged in the middle of the walk, with the button still held.
            ASSERT_TRUE(RunFrames(20));
            DetachVirtualPad();
            break;
        }
        SetVirtualPadButton(b, false);
        ASSERT_TRUE(RunFrames(20));
    }
    ASSERT_TRUE(walked) << "the D-pad walks";

    ASSERT_TRUE(RunFrames(30)) << "the game runs on after the unplug";
    const int x = g.heroineX, y = g.heroineY;
    EXPECT_TRUE(RunFrames(60));
    EXPECT_EQ(g.heroineX, x) << "the unplugged controller's held button is released";
    EXPECT_EQ(g.heroineY, y);
    EXPECT_EQ(g.sceneCode, kSceneField);

    // Plugged in again: guide opens the settings window, the D-pad steps the
    // window scale (auto, 1x, 2x ...), the window's size follows and the
    // settings file is written.
    const std::string settings = std::string(saves) + "/settings.ini";
    SetSettingsPath(settings.c_str());
    ASSERT_TRUE(AttachVirtualPad());
    ASSERT_TRUE(RunFrames(5));
    ASSERT_TRUE(Press(kPadGuide));
    ASSERT_TRUE(Press(kPadDpDown));
    ASSERT_TRUE(Press(kPadDpDown));
    ASSERT_TRUE(Press(kPadDpRight));
    ASSERT_TRUE(RunFrames(10));
    int w = 0, h = 0;
    GetWindowSize(&w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    EXPECT_NE(ReadFile(settings).find("window_scale=1\n"), std::string::npos) << ReadFile(settings);
    ASSERT_TRUE(Press(kPadDpRight));
    ASSERT_TRUE(RunFrames(10));
    GetWindowSize(&w, &h);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 960);
    EXPECT_NE(ReadFile(settings).find("window_scale=2\n"), std::string::npos) << ReadFile(settings);
    ASSERT_TRUE(Press(kPadGuide));
    DetachVirtualPad();
    ShutDown();
    RemoveTree(saves);
}

// Runs setup lines of the replay language ("warp 0 76 37").
void RunSetupLines(std::initializer_list<const char*> lines) {
    for (const char* line : lines) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s", line);
        char* tok[6] = {};
        int n = 0;
        for (char* t = std::strtok(buf, " "); t && n < 6; t = std::strtok(nullptr, " ")) tok[n++] = t;
        ASSERT_TRUE(RunSetupLine(n, tok)) << line;
    }
}

// Cells walked west in 26 shown frames with the left of the D-pad held.
int CellsWalkedWest() {
    const int x = g.heroineX;
    SetVirtualPadButton(kPadDpLeft, true);
    RunFrames(26);
    SetVirtualPadButton(kPadDpLeft, false);
    RunFrames(20);
    return x - g.heroineX;
}

TEST(VirtualPadWindow, RightTriggerHeldWalksFourTimesAsFastReleasedAsBefore) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display (CTest runs this under xvfb-run)";
    char saves[] = "/tmp/porpor-pad-ff-XXXXXX";
    ASSERT_NE(mkdtemp(saves), nullptr);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SetDataDir(PORPOR_DATA_DIR);
    SetSaveDir(saves);
    ASSERT_TRUE(StartUp(1));
    ASSERT_TRUE(AttachVirtualPad()) << "SDL could not make a virtual controller";
    ASSERT_TRUE(RunFrames(5));
    // A long row of grass on the world map, no monsters.
    RunSetupLines({"warp 0 90 37", "set repelCounter 9999"});
    ASSERT_TRUE(RunUntil([] { return g.sceneCode == kSceneField; }, 400));
    ASSERT_TRUE(RunFrames(20));

    EXPECT_EQ(CellsWalkedWest(), 2) << "a step every 13 frames";
    SetVirtualPadAxis(kSdlTriggerRightAxis, 32767);
    ASSERT_TRUE(RunFrames(2));
    EXPECT_EQ(CellsWalkedWest(), 8) << "the right trigger held: four game frames a frame";
    // A virtual trigger rests at the bottom of the joystick's range.
    SetVirtualPadAxis(kSdlTriggerRightAxis, -32768);
    ASSERT_TRUE(RunFrames(2));
    EXPECT_EQ(CellsWalkedWest(), 2) << "released: the walk's own pace again";
    DetachVirtualPad();
    ShutDown();
    RemoveTree(saves);
}

// Moves the real mouse to a point of this game's window (window pixels), as a player's hand does.
bool MoveMouseInWindow(int x, int y) {
    const std::string command = "xdotool mousemove --window \"$(xdotool search --pid " + std::to_string(getpid()) +
                                " | head -n1)\" " + std::to_string(x) + " " + std::to_string(y) + " 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

// The window scale stepped from the controller while the mouse rests on the
// settings window: the window shrinks and grows under the mouse, which has
// not moved, so the mark stays on the window's size and the language is
// never touched.
TEST(VirtualPadWindow, AScaleChangeUnderTheRestingMouseKeepsTheMark) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display (CTest runs this under xvfb-run)";
    char saves[] = "/tmp/porpor-pad-scale-XXXXXX";
    ASSERT_NE(mkdtemp(saves), nullptr);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SetDataDir(PORPOR_DATA_DIR);
    SetSaveDir(saves);
    const std::string settings = std::string(saves) + "/settings.ini";
    SetSettingsPath(settings.c_str());
    ASSERT_TRUE(StartUp(1));
    ASSERT_TRUE(AttachVirtualPad());
    ASSERT_TRUE(RunFrames(5));
    ChangeSetting(kSettingWindowScale, 2);
    ASSERT_TRUE(RunFrames(10));
    int w = 0, h = 0;
    GetWindowSize(&w, &h);
    ASSERT_EQ(w, 1280);

    ASSERT_TRUE(Press(kPadGuide));
    ASSERT_TRUE(SettingsWindowOpen());
    // The mouse onto the window's size row, at twice the picture's size.
    ASSERT_TRUE(MoveMouseInWindow(2 * 300, 2 * (90 + 22 * kSettingWindowScale + 8))) << "xdotool moves the mouse";
    ASSERT_TRUE(RunUntil([] { return SettingsWindowRow() == kSettingWindowScale; }, 60)) << "the mouse marks the row";
    // 2x to 1x (the window shrinks under the mouse), then back to 2x (it grows again).
    for (const auto& [button, width] : {std::pair{kPadDpLeft, 640}, std::pair{kPadDpRight, 1280}}) {
        ASSERT_TRUE(Press(button));
        ASSERT_TRUE(RunFrames(30));
        GetWindowSize(&w, &h);
        EXPECT_EQ(w, width);
        EXPECT_EQ(SettingsWindowRow(), kSettingWindowScale) << "at width " << w;
    }
    EXPECT_EQ(CurrentSettings().windowScale, 2);
    EXPECT_EQ(CurrentSettings().lang, Language::kJapanese);
    ASSERT_TRUE(Press(kPadGuide));
    DetachVirtualPad();
    ShutDown();
    RemoveTree(saves);
}

// F12 in the real window: the picture is written, and for a few seconds a
// line at the foot of the screen says where it went.
TEST(VirtualPadWindow, F12SaysWhereThePictureWent) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display (CTest runs this under xvfb-run)";
    char saves[] = "/tmp/porpor-shot-note-XXXXXX";
    ASSERT_NE(mkdtemp(saves), nullptr);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SetDataDir(PORPOR_DATA_DIR);
    SetSaveDir(saves);
    SetScreenshotDir(saves);
    ASSERT_TRUE(StartUp(1));
    ASSERT_TRUE(RunFrames(10));
    const std::string key = "xdotool key --window \"$(xdotool search --pid " + std::to_string(getpid()) +
                            " | head -n1)\" F12 2>/dev/null";
    ASSERT_EQ(std::system(key.c_str()), 0) << "xdotool presses F12";
    const char* file = nullptr;
    uint32_t at = 0;
    ASSERT_TRUE(RunUntil([&] { return LastScreenshot(&file, &at); }, 120)) << "F12 took a picture";
    ASSERT_TRUE(RunFrames(2));
    EXPECT_NE(std::string(file).find(saves), std::string::npos) << file;
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
    // The line stands at the foot of the picture: not the title's black there.
    bool drawn = false;
    for (int x = 8; x < 300 && !drawn; ++x)
        for (int y = 460; y < 476 && !drawn; ++y) drawn = (ScreenPixel(x, y) & 0xFFFFFF) != 0;
    EXPECT_TRUE(drawn) << "the line that says where it went";
    ShutDown();
    RemoveTree(saves);
}

}  // namespace

// The window kit, not the headless one the other test folders start.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
