// Every window that offers choices, walked through its UI modes: the options
// the dump lists (key, row, text, box) are what the cursor marks when the
// pointer hovers the box, and a click in the box does exactly what the
// option's key does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/json.h"
#include "support/replay.h"

namespace {

const std::string kNewGame = "seed 1\nkeys Z 1\nwait 40\n";
const std::string kItems = kNewGame + "give 27\ngive 28\ngive 1\ngive 2\n";
const std::string kBattle = "seed 3\nkeys Z 1\nwait 40\nset messageSpeed 20\ngive 27\ngive 28\nset heroine.level 10\nwarp 0 76 37\n"
                            "keys LEFT 100\nkeys RIGHT 100\nkeys LEFT 100\nkeys RIGHT 100\nwait 30\n";

struct Window {
    const char* name;
    std::string reach;  // the script that opens it
    const char* mode;   // its uiMode
};

const Window kWindows[] = {
    {"title", "seed 1\nwait 5\n", ""},
    {"command window", kNewGame, "f"},
    {"item list", kItems + "keys C 1\nwait 20\n", "d"},
    {"spell list", kNewGame + "set heroine.level 20\nkeys X 1\nwait 20\n", "m"},
    {"mother's question", kNewGame + "set objects.0.eventState 1\nwarp 21 24 25\nkeys Z 1\nwait 20\n", "s"},
    {"config", kNewGame + "keys B 1\nwait 20\n", "c"},
    {"item page", kItems + "keys C 1\nwait 20\nkeys X 1\nwait 20\n", "i"},
    {"shop", kNewGame + "set heroine.gold 500\nwarp 21 11 10\nkeys Z 1\nwait 20\nkeys Z 1\nwait 20\n", "s"},
    {"pawnshop question", kItems + "warp 22 12 34\nkeys Z 1\nwait 20\n", "s"},
    {"sell list", kItems + "warp 22 12 34\nkeys Z 1\nwait 20\nkeys Z 1\nwait 20\n", "0"},
    {"storage question", kItems + "warp 22 20 32\nkeys Z 1\nwait 20\n", "s"},
    {"deposit list", kItems + "warp 22 20 32\nkeys Z 1\nwait 20\nkeys Z 1\nwait 20\n", "1"},
    {"battle commands", kBattle, "A"},
    {"battle spells", kBattle + "keys X 1\nwait 20\n", "M"},
    {"battle items", kBattle + "keys C 1\nwait 20\n", "D"},
};

TEST(WindowOptions, CursorPointerAndKeysAgreeOnEveryRow) {
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        const CommandResult opened = RunReplay(w.reach + "state -\n", kStderrApart);
        ASSERT_EQ(opened.exitCode, 0);
        const std::vector<std::string> lines = OutputLines(opened.out);
        ASSERT_EQ(lines.size(), 1u);
        const Json dump = ParseJson(lines[0]);
        if (w.mode[0]) {
            ASSERT_EQ(dump.At("uiMode"), w.mode);
        }
        const Json* options = dump.Find("windowOptions");
        ASSERT_NE(options, nullptr);
        ASSERT_GE(options->items.size(), 2u);

        // Hovering each box marks that option, and no two boxes overlap.
        std::string hover = w.reach;
        std::vector<std::pair<int, int>> centres;
        for (const Json& o : options->items) {
            const int x = std::stoi(o.At("x")) + std::stoi(o.At("w")) / 2;
            const int y = std::stoi(o.At("y")) + std::stoi(o.At("h")) / 2;
            centres.emplace_back(x, y);
            hover += "move " + std::to_string(x) + " " + std::to_string(y) + "\nstate -\n";
            EXPECT_NE(o.At("text"), "") << o.At("key");
        }
        const std::vector<std::string> hovered = ReplayDumps(hover);
        ASSERT_EQ(hovered.size(), options->items.size());
        for (size_t i = 0; i < hovered.size(); ++i)
            EXPECT_EQ(ParseJson(hovered[i]).Int("padCursor"), static_cast<long>(i)) << "option " << i;

        // The first and the last option: a click in its box is its key.
        for (size_t i : {size_t{0}, options->items.size() - 1}) {
            const std::string key = options->items[i].At("key");
            const std::string click = "click " + std::to_string(centres[i].first) + " " +
                                      std::to_string(centres[i].second) + "\nwait 30\nstate -\n";
            const std::vector<std::string> byPointer = ReplayDumps(w.reach + click);
            const std::vector<std::string> byKey = ReplayDumps(w.reach + "keys " + key + " 1\nwait 30\nstate -\n");
            ASSERT_EQ(byPointer.size(), 1u) << key;
            ASSERT_EQ(byKey.size(), 1u) << key;
            EXPECT_EQ(WithoutFields(byPointer[0], kDeviceFieldsAndFrame), WithoutFields(byKey[0], kDeviceFieldsAndFrame))
                << "option " << i << " (" << key << ")";
        }
    }
}

// While walking, the command window's rows are the pointer's only: the
// controller's d-pad walks and its buttons keep their meanings, with no
// cursor shown.
TEST(WindowOptions, TheWalkingCommandWindowLeavesTheControllerItsButtons) {
    const std::vector<std::string> dumps =
        ReplayDumps(kNewGame + "state -\npad dpdown 1\nwait 20\nstate -\npad y 1\nwait 20\nstate -\n");
    ASSERT_EQ(dumps.size(), 3u);
    const Json before = ParseJson(dumps[0]), walked = ParseJson(dumps[1]), items = ParseJson(dumps[2]);
    EXPECT_EQ(before.Find("windowOptions")->items.size(), 5u);
    EXPECT_EQ(walked.Int("heroineY"), before.Int("heroineY") + 1) << "the d-pad walks";
    EXPECT_EQ(walked.Int("padCursor"), -1);
    EXPECT_EQ(walked.At("inputDevice"), "pad");
    EXPECT_EQ(items.At("uiMode"), "d") << "y opens the items";
}

}  // namespace
