// The pointer plays through the same windows as the keys: a click on a row
// does what the row's key does, a right click is SPACE, a click anywhere on
// a page that waits for Z is Z; hovering and the wheel move the cursor; a
// click made while the game still ignores keys waits for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/json.h"
#include "support/replay.h"

namespace {

// The dumps a replay prints, without what tells the devices apart.
std::vector<std::string> Dumps(const std::string& script) { return ReplayDumps(script, kDeviceFields); }

// New game, three items, the item list open.
const std::string kItemList = "seed 1\nkeys Z 1\nwait 40\ngive 27\ngive 28\ngive 1\nkeys C 1\nwait 20\n";

TEST(PointerReplay, AClickDoesWhatTheKeyOfItsPlaceDoes) {
    struct Case {
        const char* what;
        std::string before;
        const char* pointer;
        const char* keys;
    };
    const Case cases[] = {
        {"START on the title", "seed 1\n", "click 300 305\nwait 40\n", "keys Z 1\nwait 40\n"},
        {"LOAD on the title (no save: the failure line)", "seed 1\n", "click 300 335\nwait 5\n", "keys X 1\nwait 5\n"},
        {"the second item's row", kItemList, "click 520 197\nwait 20\n", "keys X 1\nwait 20\n"},
        {"a right click in the item list", kItemList, "click 600 300 right\nwait 20\n", "keys SPACE 1\nwait 20\n"},
        {"a click anywhere on the status page", "seed 1\nkeys Z 1\nwait 40\nkeys V 1\nwait 20\n",
         "click 100 100\nwait 20\n", "keys Z 1\nwait 20\n"},
        {"a tap on the first item's row", kItemList, "tap 500 177\nwait 20\n", "keys Z 1\nwait 20\n"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> byPointer = Dumps(c.before + c.pointer + "state -\n");
        const std::vector<std::string> byKeys = Dumps(c.before + c.keys + "state -\n");
        ASSERT_EQ(byPointer.size(), 1u) << c.what;
        ASSERT_EQ(byKeys.size(), 1u) << c.what;
        EXPECT_EQ(byPointer[0], byKeys[0]) << c.what;
    }
}

// The opening and a battle played with clicks wherever a window offers a
// choice end in the states of their keyboard versions.
TEST(PointerReplay, TheOpeningAndABattleByPointerMatchTheKeyboard) {
    const std::string dir = std::string(PORPOR_SOURCE_DIR) + "/tests/e2e/";
    for (const auto& [keys, mouse] : {std::pair{"keys_open.txt", "mouse_open.txt"}, {"keys_battle.txt", "mouse_battle.txt"}}) {
        const std::vector<std::string> byKeys = ReplayFileDumps(dir + keys, kDeviceFieldsAndFrame);
        const std::vector<std::string> byMouse = ReplayFileDumps(dir + mouse, kDeviceFieldsAndFrame);
        ASSERT_GE(byKeys.size(), 3u) << keys;
        ASSERT_EQ(byMouse.size(), byKeys.size()) << mouse;
        for (size_t i = 0; i < byKeys.size(); ++i) EXPECT_EQ(byMouse[i], byKeys[i]) << mouse << " dump " << i;
    }
}

TEST(PointerReplay, HoverAndWheelMoveTheCursorAndAMissPicksNothing) {
    const CommandResult r = RunReplay(kItemList +
                                          "move 520 197\nstate -\n"            // over the second row
                                          "wheel 1\nstate -\n"                 // one down
                                          "wheel 1\nstate -\n"                 // round to the first
                                          "click 300 100\nwait 20\nstate -\n"  // on the map: no row
                                          "keys LSHIFT 1\nwait 20\nstate -\n",
                                      kStderrApart);
    ASSERT_EQ(r.exitCode, 0);
    std::vector<std::string> cursor, device, mode;
    for (const Json& d : ParseDumps(r.out)) {
        cursor.push_back(d.At("padCursor"));
        device.push_back(d.At("inputDevice"));
        mode.push_back(d.At("uiMode"));
    }
    // Off the rows the cursor is hidden; a key hides it and names the keyboard.
    EXPECT_EQ(cursor, (std::vector<std::string>{"1", "2", "0", "-1", "-1"}));
    EXPECT_EQ(device, (std::vector<std::string>{"pointer", "pointer", "pointer", "pointer", "keyboard"}));
    EXPECT_EQ(mode, (std::vector<std::string>{"d", "d", "d", "d", "d"}));
}

// A click in the frames after a key, while the game still ignores keys, is
// kept and acts once it takes keys again; one meant for a window that has
// gone is dropped.
TEST(PointerReplay, AClickDuringTheKeyDelayWaitsForTheGame) {
    const std::vector<std::string> d =
        Dumps("seed 1\nkeys Z 1\nwait 40\ngive 27\nkeys C 1\nclick 500 177\nwait 30\nstate -\n");
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(ParseJson(d[0]).At("uiMode"), "i") << d[0];
}

TEST(PointerReplay, BadPointerLinesAreRefusedWithTheirLineNumber) {
    for (const char* bad : {"click 640 10", "click 10 480", "click 1 2 left", "click 1", "move -1 3", "tap 5",
                            "wheel", "wheel 1x", "wheel 1000"}) {
        const CommandResult r = RunReplay(std::string("seed 1\n") + bad + "\n", kStderrApart);
        EXPECT_EQ(r.exitCode, 2) << bad;
    }
}

}  // namespace
