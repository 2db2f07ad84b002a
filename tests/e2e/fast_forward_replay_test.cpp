// Fast-forward changes the pace, never the rules: a script played with
// `ff 4` ends in the same state as the same script with every count four
// times longer, across a walk on the world map, a battle won and the walk
// after it; only `fastForward` tells them apart. Tab held in a script walks
// four steps where one is walked without it.
#include <gtest/gtest.h>

#include "support/json.h"
#include "support/replay.h"

#include <string>
#include <vector>

namespace {

// One line of a script; `count` is in shown frames (0: a line without one).
struct Line {
    const char* text;
    int count;
};

// The walk and the battle: the seed meets a monster on the third leg; the
// heroine is made strong enough to win it in three blows.
constexpr Line kWalkAndBattle[] = {
    {"seed 3", 0},        {"keys Z", 1},          {"wait", 10},           {"set messageSpeed 20", 0},
    {"set heroine.level 20", 0}, {"set heroine.attack 200", 0}, {"warp 0 76 37", 0},
    {"keys LEFT", 25},    {"keys UP", 25},        {"keys RIGHT", 25},     {"keys DOWN", 25},
    {"keys LEFT", 25},    {"keys RIGHT", 25},     {"wait", 10},           {"state -", 0},
    {"keys Z", 1},        {"wait", 60},           {"state -", 0},
    {"keys Z", 1},        {"wait", 60},           {"keys Z", 1},          {"wait", 30},
    {"keys RIGHT", 30},   {"keys UP", 30},        {"state -", 0},
};

std::string Script(const std::string& first, int scale) {
    std::string s = first;
    for (const Line& l : kWalkAndBattle) {
        s += l.text;
        if (l.count) s.append(" ").append(std::to_string(l.count * scale));
        s += "\n";
    }
    return s;
}

TEST(FastForwardReplay, SameStateAsTheSameGameFramesAtNormalSpeed) {
    const CommandResult fast = RunReplay(Script("ff 4\n", 1));
    const CommandResult normal = RunReplay(Script("", 4));
    ASSERT_EQ(fast.exitCode, 0) << fast.out;
    ASSERT_EQ(normal.exitCode, 0) << normal.out;
    const std::vector<Json> f = ParseDumps(fast.out);
    const std::vector<Json> n = ParseDumps(normal.out);
    ASSERT_EQ(f.size(), 3u) << fast.out;
    ASSERT_EQ(n.size(), 3u) << normal.out;
    // The route: a battle met on the world map, won, and walked on from.
    EXPECT_EQ(n[0].At("sceneCode"), "2");
    EXPECT_EQ(n[1].At("sceneCode"), "1");
    EXPECT_GT(n[1].Int("heroine.exp"), 0);
    EXPECT_EQ(n[2].Int("currentMap"), 0);
    EXPECT_NE(n[2].Int("heroineX"), n[1].Int("heroineX"));
    for (size_t i = 0; i < f.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f[i].Int("fastForward"), 4);
        EXPECT_EQ(n[i].Int("fastForward"), 1);
        std::string report;
        for (const std::string& d : DiffJson(n[i], f[i]))
            if (d.rfind("fastForward:", 0) != 0) report += "  " + d + "\n";
        EXPECT_EQ(report, "") << "the fast dump differs:\n" << report;
    }
}

TEST(FastForwardReplay, TabHeldWalksFourStepsWhereOneIsWalkedWithoutIt) {
    // A clear row of grass west of the castle town's gate, no encounters.
    const CommandResult r = RunReplay(
        "keys Z 1\nwait 10\nwarp 0 76 37\nset repelCounter 9999\n"
        "keys LEFT 13\nstate -\nkeys TAB+LEFT 13\nstate -\nkeys LEFT 13\nstate -\n");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::vector<Json> d = ParseDumps(r.out);
    ASSERT_EQ(d.size(), 3u) << r.out;
    EXPECT_EQ(d[0].Int("heroineX"), 75) << "one step in 13 frames";
    EXPECT_EQ(d[0].Int("fastForward"), 1);
    EXPECT_EQ(d[1].Int("heroineX"), 71) << "four steps in 13 shown frames with Tab held";
    EXPECT_EQ(d[1].Int("fastForward"), 4);
    EXPECT_EQ(d[2].Int("heroineX"), 70) << "released: one step again";
    EXPECT_EQ(d[2].Int("fastForward"), 1);
}

}  // namespace
