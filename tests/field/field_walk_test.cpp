// The walk to a pointed cell: the shortest way by the step rules (walls and
// objects block, a link is crossed only as the goal), steps at the arrows'
// pace, and its end at the goal, at a key, or where no way is left.
#include <string>
#include <vector>

#include "field/field.h"
#include "tests/field/field_arena.h"
#include "world/tiles.h"

namespace {

class FieldWalkTest : public FieldTest {
protected:
    int goalX = 0, goalY = 0;
    // Lays out a plan around the heroine: '@' her cell, '*' the goal, '#' a
    // wall, '%' the goal in a wall, 'T' a town entrance (a link), 'o' a map
    // object, anything else town floor (as is all around the plan).
    void Lay(const std::vector<std::string>& plan) {
        int ox = 0, oy = 0;
        for (size_t r = 0; r < plan.size(); ++r)
            for (size_t c = 0; c < plan[r].size(); ++c)
                if (plan[r][c] == '@') ox = static_cast<int>(c), oy = static_cast<int>(r);
        int objects = 0;
        for (size_t r = 0; r < plan.size(); ++r)
            for (size_t c = 0; c < plan[r].size(); ++c) {
                const int x = kX - ox + static_cast<int>(c), y = kY - oy + static_cast<int>(r);
                const char ch = plan[r][c];
                SetTile(x, y, ch == '#' || ch == '%' ? kTileWall : ch == 'T' ? TileFromChar('T') : 7);
                if (ch == 'o') PlaceObject(kObjectCount - 1 - objects++, x, y);
                if (ch == '*' || ch == '%') goalX = x, goalY = y;
            }
    }
    // Runs frames until the walk ends (or a limit); the steps it took.
    int WalkToGoal() {
        if (!StartWalk(goalX, goalY)) return -1;
        int steps = 0;
        for (int frame = 0; frame < 2000 && g.walk.active; ++frame) {
            const int x = g.heroineX, y = g.heroineY;
            RunFrames(1);
            if (x != g.heroineX || y != g.heroineY) ++steps;
        }
        return steps;
    }
};

TEST_F(FieldWalkTest, TakesTheShortestWayTheStepRulesAllow) {
    struct Case {
        const char* what;
        std::vector<std::string> plan;
        int steps;  // -1: no walk starts
    };
    const Case cases[] = {
        {"open floor", {"@,,,*"}, 4},
        {"diagonal", {"@,,", ",,,", ",,*"}, 4},
        {"round a wall", {",,,,,", "@,#,*", ",,,,,"}, 6},
        {"round an object", {",,,,,", "@,o,*", ",,,,,"}, 6},
        {"round a link, not through it", {",,,,,", "@,T,*", ",,,,,"}, 6},
        {"onto a link that is the goal", {"@,,#", "###"}, -2},
        {"a goal walled in", {",,###", "@,#*#", ",,###"}, -1},
        {"a goal in a wall", {"@,,,%"}, -1},
        {"the cell she stands on", {"@"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        std::vector<std::string> plan = c.plan;
        if (c.steps == -2) {
            // A link as the goal: she walks onto it and the link takes her away.
            plan = {"#####", "@,,T#", "#####"};
            Lay(plan);
            const int map = g.currentMap;
            goalX = kX + 3;
            goalY = kY;
            ASSERT_TRUE(StartWalk(goalX, goalY));
            for (int frame = 0; frame < 200 && g.walk.active; ++frame) RunFrames(1);
            EXPECT_FALSE(g.walk.active);
            EXPECT_TRUE(g.currentMap != map || g.sceneCode != kSceneField || (g.heroineX == goalX && g.heroineY == goalY));
            continue;
        }
        Lay(plan);
        if (plan.size() == 1 && plan[0] == "@") goalX = kX, goalY = kY;
        const int steps = WalkToGoal();
        EXPECT_EQ(steps, c.steps);
        if (c.steps >= 0) {
            EXPECT_EQ(g.heroineX, goalX);
            EXPECT_EQ(g.heroineY, goalY);
        } else {
            EXPECT_EQ(g.heroineX, kX);
            EXPECT_EQ(g.heroineY, kY);
        }
        EXPECT_FALSE(g.walk.active);
    }
}

TEST_F(FieldWalkTest, StepsAtTheArrowsPaceAndEndsAtAKey) {
    Lay({"@,,,,,,,,*"});
    ASSERT_TRUE(StartWalk(goalX, goalY));
    // A step, then twelve frames of the step delay, as with a held arrow.
    std::vector<int> stepFrames;
    for (int frame = 0; frame < 40; ++frame) {
        const int x = g.heroineX;
        RunFrames(1);
        if (g.heroineX != x) stepFrames.push_back(frame);
    }
    EXPECT_EQ(stepFrames, (std::vector<int>{0, 13, 26, 39}));
    // A key ends the walk; the key itself does what it does.
    const int y = g.heroineY;
    HoldKeys({kKeyDown});
    RunFrames(13);
    HoldKeys({});
    EXPECT_FALSE(g.walk.active);
    EXPECT_EQ(g.heroineY, y + 1);
    const int x = g.heroineX;
    RunFrames(60);
    EXPECT_EQ(g.heroineX, x) << "no step after the key";
}

TEST_F(FieldWalkTest, GoesRoundWhatComesInTheWayAndStopsWhenNothingIsLeft) {
    Lay({",,,,,,,,", "@,,,,,,*", ",,,,,,,,"});
    ASSERT_TRUE(StartWalk(goalX, goalY));
    RunFrames(1);  // one step along the row
    ASSERT_EQ(g.heroineX, kX + 1);
    // Something now stands on the row ahead: the way goes round it.
    PlaceObject(kObjectCount - 1, kX + 3, kY);
    for (int frame = 0; frame < 300 && g.walk.active; ++frame) RunFrames(1);
    EXPECT_EQ(g.heroineX, goalX);
    EXPECT_EQ(g.heroineY, goalY);

    // A goal walled in after the walk began: the walk ends where she is.
    SetUp();
    Lay({",,,,,,,", "@,,,,,*", ",,,,,,,"});
    ASSERT_TRUE(StartWalk(goalX, goalY));
    RunFrames(1);
    for (int dy = -1; dy <= 1; ++dy) SetTile(goalX - 1, goalY + dy, kTileWall);
    SetTile(goalX, goalY - 1, kTileWall);
    SetTile(goalX, goalY + 1, kTileWall);
    SetTile(goalX + 1, goalY, kTileWall);
    RunFrames(60);
    EXPECT_FALSE(g.walk.active);
    EXPECT_EQ(g.heroineX, kX + 1);
}

}  // namespace
