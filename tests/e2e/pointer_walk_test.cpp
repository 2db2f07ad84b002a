// A click on a map cell walks the heroine there with real steps: the walk
// ends in the state the same steps walked with the arrows end in (the same
// delays, the same encounters by seed, the same person talking, the same
// link followed), and a key or another click ends it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/json.h"
#include "support/replay.h"

namespace {

// The state dumps a replay prints, without the cursor and the device.
std::vector<std::string> Dumps(const std::string& script) { return ReplayDumps(script, {"padCursor", "inputDevice"}); }

// The picture's point at the centre of the map cell dx, dy cells from her.
std::string Cell(int dx, int dy) {
    return std::to_string((7 + dx) * 32 + 16) + " " + std::to_string((7 + dy) * 32 + 16);
}

TEST(PointerWalk, AClickWalksAsTheArrowsWould) {
    // Each case: where play starts, the click, and the arrows that take the
    // same steps (held as long as the walk presses them: a step, then twelve
    // frames of delay). Both run the same number of frames, then rest.
    struct Case {
        const char* what;
        std::string start;
        std::string click;
        std::string keys;
        int frames;  // frames from the click, or from the first arrow, on
        const char* scene;  // where it ends: "1" the field, "2" a battle
        const char* mode;
        int map;
    };
    const std::string home = "seed 3\nkeys Z 1\nwait 40\n";
    const Case cases[] = {
        {"from home out of the door and down the village: twelve steps", home, Cell(-2, -6),
         "keys UP 13\nkeys RIGHT 26\nkeys UP 26\nkeys LEFT 52\nkeys UP 27\n", 144, "1", "f", 21},
        {"to the weapon shop keeper: four steps, then he talks", "seed 3\nwarp 21 11 14\n", Cell(0, -5),
         "keys UP 52\nkeys Z 1\n", 53, "1", "q", 21},
        {"onto the village's edge: the link leads out", "seed 3\nwarp 21 12 16\n", Cell(-5, 0),
         "keys LEFT 53\n", 53, "1", "f", 0},
        {"right on the world map: a monster on the fourth step ends the walk", "seed 15\nwarp 0 76 37\n",
         Cell(7, 0), "keys RIGHT 79\n", 79, "2", "A", 0},
        {"seven cells left on the world map", "seed 9\nwarp 0 76 37\n", Cell(-7, 0), "keys LEFT 79\n", 79, "1",
         "f", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string rest = "wait 60\nstate -\n";
        const auto pointer = Dumps(c.start + "click " + c.click + "\nwait " + std::to_string(c.frames - 1) + "\n" + rest);
        const auto keys = Dumps(c.start + c.keys + rest);
        ASSERT_EQ(pointer.size(), 1u);
        ASSERT_EQ(keys.size(), 1u);
        EXPECT_EQ(pointer[0], keys[0]);
        const Json end = ParseJson(pointer[0]);
        EXPECT_EQ(end.At("sceneCode"), c.scene);
        EXPECT_EQ(end.At("uiMode"), c.mode);
        EXPECT_EQ(end.Int("currentMap"), c.map);
    }
}

}  // namespace
