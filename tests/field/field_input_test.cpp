// The field keys through the real frame loop: step and key timing, the
// arrow order, blocking, and which keys each mode passes on.
#include "field/field.h"
#include "items/items.h"
#include "tests/field/field_arena.h"

namespace {

using FieldInputTest = FieldTest;

// A step leaves inputDelay at 12 and the held key acts again on the 13th frame after it, so frame
// 12 still expects kX + 1 and frame 13 expects kX + 2.
TEST_F(FieldInputTest, HeldArrowStepsOnceEveryThirteenFrames) {
    HoldKeys({kKeyRight});
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames(1);
        // Steps in frames 0, 13, 26, 39.
        EXPECT_EQ(g.heroineX, kX + frame / 13 + 1) << "frame " << frame;
    }
}

TEST_F(FieldInputTest, HeldCommandKeyActsOnceEveryFifteenFrames) {
    HoldKeys({kKeyZ});  // examine with nobody around: only the delay shows
    for (int frame = 0; frame < 46; ++frame) {
        RunFrames(1);
        // The delay reads 14 only at the end of a frame in which the key acted. Comparing the two
        // conditions checks the silent frames as well as frames 0, 15, 30 and 45.
        EXPECT_EQ(g.inputDelay == 14, frame % 15 == 0) << "frame " << frame;
    }
    EXPECT_EQ(g.uiMode, kModeWalking);
}

TEST_F(FieldInputTest, OnlyTheFirstHeldArrowIsTried) {
    struct Case {
        bool wallAbove;
        int x, y;
    };
    const Case cases[] = {
        {false, kX, kY - 1},  // up and right: up only
        {true, kX, kY},       // up blocked: right is not tried
    };
    for (const Case& c : cases) {
        // Starting afresh lays the floor again and clears the position and delay, so neither a
        // step nor a wall carries over into the next case.
        SetUp();
        if (c.wallAbove) SetTile(kX, kY - 1, 18);
        HoldKeys({kKeyUp, kKeyRight});
        RunFrames(1);
        EXPECT_EQ(g.heroineX, c.x);
        EXPECT_EQ(g.heroineY, c.y);
        // A blocked arrow costs no delay, so the keys are read again on the very next frame.
        EXPECT_EQ(g.inputDelay, c.wallAbove ? 0 : 12);
    }
}

TEST_F(FieldInputTest, ArrowOrderIsUpDownLeftRight) {
    // Left is named first here, yet down wins: the order of the list given to HoldKeys does not
    // matter.
    HoldKeys({kKeyLeft, kKeyDown});
    RunFrames(1);
    EXPECT_EQ(g.heroineX, kX);
    EXPECT_EQ(g.heroineY, kY + 1);
}

TEST_F(FieldInputTest, AnObjectBlocksTheStepAndEveryKeyOfTheFrame) {
    PlaceObject(kSister, kX, kY - 1);
    HoldKeys({kKeyUp, kKeyZ});
    // Three frames show that Z stays swallowed for as long as the arrow pushes against the object.
    // A delay of 0 rules out both a step (12) and a command (14).
    RunFrames(3);
    EXPECT_EQ(g.heroineY, kY);
    EXPECT_EQ(g.inputDelay, 0);
    EXPECT_EQ(g.uiMode, kModeWalking);
    // Once the arrow is released, Z talks to the object.
    HoldKeys({kKeyZ});
    RunFrames(1);
    EXPECT_EQ(g.inputDelay, 14);
}

TEST_F(FieldInputTest, ExamineTriesDownBeforeRight) {
    PlaceObject(kChief, kX + 1, kY);  // to the right
    PlaceObject(kSister, kX, kY + 1);  // below
    // No object has the number -1, so the sister's number below must come from this key press.
    g.currentEvent = -1;
    HoldKeys({kKeyZ});
    RunFrames(1);
    EXPECT_EQ(g.currentEvent, kSister);
}

// Unlike an object in the way, a wall only cancels the step, and the same frame goes on to the
// command keys.
TEST_F(FieldInputTest, AWallDoesNotStopTheCommandKeys) {
    SetTile(kX - 1, kY, 19);
    HoldKeys({kKeyLeft, kKeyV});
    RunFrames(1);
    EXPECT_EQ(g.heroineX, kX);
    EXPECT_EQ(g.uiMode, kModeStatus);
    EXPECT_EQ(g.inputDelay, 14);
}

TEST_F(FieldInputTest, StepThenMagicListInTheSameFrame) {
    HoldKeys({kKeyDown, kKeyX});
    RunFrames(1);
    EXPECT_EQ(g.heroineY, kY + 1);
    EXPECT_EQ(g.uiMode, kModeSpellList);
    // The command's 14 replaces the 12 that the step had just set.
    EXPECT_EQ(g.inputDelay, 14);
}

// The whole buffer is floor, so no tile stops these steps, only the limit itself. By the index y *
// side + x, column -1 would otherwise read the end of the row above.
TEST_F(FieldInputTest, TheEdgeOfTheMapBufferBlocks) {
    const struct {
        int x, y, key;
    } cases[] = {{127, 60, kKeyRight}, {0, 60, kKeyLeft}, {60, 0, kKeyUp}, {60, 127, kKeyDown}};
    for (const auto& c : cases) {
        g.heroineX = static_cast<i8>(c.x);
        g.heroineY = static_cast<i8>(c.y);
        g.inputDelay = 0;
        HoldKeys({c.key});
        RunFrames(1);
        EXPECT_EQ(g.heroineX, c.x);
        EXPECT_EQ(g.heroineY, c.y);
        EXPECT_EQ(g.inputDelay, 0);
    }
}

TEST_F(FieldInputTest, SpaceOnTheItemPageReturnsToWalkingWithoutDelay) {
    AddItem(kHealingBerry, kAddSilently);
    HoldKeys({kKeyC});
    // C is still held when the delay runs out, but in the list it picks slot 2, which is empty. It
    // is ignored and the delay stays 0, so Z acts on the next frame.
    RunFrames(1 + 15);  // item list, then its delay
    HoldKeys({kKeyZ});
    RunFrames(1);
    ASSERT_EQ(g.uiMode, kModeItemPage);
    // Exactly 14 frames use up the delay left by Z. One more would let the held Z act on the item
    // page before Space is pressed.
    RunFrames(14);
    HoldKeys({kKeySpace});
    RunFrames(1);
    EXPECT_EQ(g.uiMode, kModeWalking);
    EXPECT_EQ(g.inputDelay, 0);
}

TEST_F(FieldInputTest, EventPagesTakeOnlyTheLetterKeysAndSpace) {
    for (int key : {kKeyUp, kKeyDown, kKeyLeft, kKeyRight, kKeyA, kKeyLShift}) {
        g.uiMode = kModeEventPage;
        g.inputDelay = 0;
        HoldKeys({key});
        RunFrames(1);
        EXPECT_EQ(g.uiMode, kModeEventPage);
        EXPECT_EQ(g.inputDelay, 0);
        EXPECT_EQ(g.heroineY, kY);
    }
}

TEST_F(FieldInputTest, MessagePageClosesOnlyWithZOrSpace) {
    const struct {
        int key;
        // 'h' is the message mode itself, so those rows expect the page to stay open.
        char mode;
    } cases[] = {{kKeyDown, 'h'}, {kKeyX, 'h'}, {kKeyZ, 'f'}, {kKeySpace, 'f'}};
    for (const auto& c : cases) {
        g.uiMode = kModeMessage;
        g.inputDelay = 0;
        HoldKeys({c.key});
        RunFrames(1);
        EXPECT_EQ(g.uiMode, c.mode);
    }
}

TEST_F(FieldInputTest, ConfigKeysSetTheSpeedAndClose) {
    const struct {
        int key;
        int speed;
    } cases[] = {{kKeyZ, 20}, {kKeyX, 35}, {kKeyC, 50}, {kKeyV, 65}, {kKeyB, 80}};
    for (const auto& c : cases) {
        // Each key closes the window, so it has to be opened again for the next case.
        g.uiMode = kModeConfig;
        g.inputDelay = 0;
        HoldKeys({c.key});
        RunFrames(1);
        EXPECT_EQ(g.messageSpeed, c.speed);
        EXPECT_EQ(g.uiMode, kModeWalking);
    }
}

TEST_F(FieldInputTest, SpellKeysFollowTheLevel) {
    // Level, key, whether the key casts (the mode leaves the list).
    const struct {
        int level;
        int key;
        bool casts;
    } cases[] = {
        {2, kKeyZ, true},  {2, kKeyX, false}, {3, kKeyX, true},   {6, kKeyC, false}, {7, kKeyC, true},
        {10, kKeyV, false}, {11, kKeyV, true}, {12, kKeyB, false}, {13, kKeyB, true},
    };
    for (const auto& c : cases) {
        g.heroine.level = static_cast<i8>(c.level);
        g.currentMap = kMapTowerSecondFloor;  // a dungeon: the escape question is allowed
        // Refilled for each case, so that a refusal comes from the level and not from spent MP.
        g.heroine.mp = 50;
        g.uiMode = kModeSpellList;
        g.inputDelay = 0;
        HoldKeys({c.key});
        RunFrames(1);
        // The spells lead to different modes, so leaving the list is the common sign of a cast.
        EXPECT_EQ(g.uiMode != kModeSpellList, c.casts) << "level " << c.level << " key " << c.key;
        EXPECT_EQ(g.inputDelay, c.casts ? 14 : 0);
    }
}

// The question offers the towns reached when it is asked; C answers only
// once Garz is one of them.
TEST_F(FieldInputTest, WarpKeysOnlyForReachedTowns) {
    g.currentMap = kMapHomeVillage;
    g.uiMode = kModeWalking;
    CastWarp();
    ASSERT_EQ(g.uiMode, kModeWarpQuestion);
    HoldKeys({kKeyC});
    RunFrames(1);
    EXPECT_EQ(g.uiMode, kModeWarpQuestion);
    EXPECT_EQ(g.inputDelay, 0);
    HeroineTailByte(kTailWarpTowns) = 2;
    g.uiMode = kModeWalking;
    // Asked again because the answers on offer were fixed by the first question. C is still held
    // and the delay is 0, so one frame is enough to answer.
    CastWarp();
    RunFrames(1);
    EXPECT_EQ(g.choiceKey, 'c');
    EXPECT_EQ(g.currentMap, kMapTown);
}

TEST_F(FieldInputTest, ItemListSkipsEmptySlotsAndSorts) {
    AddItem(kHolyWater, kAddSilently);
    AddItem(kHealingBerry, kAddSilently);
    g.uiMode = kModeItemList;
    HoldKeys({kKeyC});  // slot 2 is empty: ignored
    RunFrames(1);
    EXPECT_EQ(g.uiMode, kModeItemList);
    EXPECT_EQ(g.inputDelay, 0);
    HoldKeys({kKeyRShift});
    RunFrames(1);
    // Sorting is by ascending id: the berry (27) moves ahead of the holy water (30), though it was
    // added second.
    EXPECT_EQ(g.inventory[0].id, kHealingBerry);
    EXPECT_EQ(g.uiMode, kModeItemList);
    EXPECT_EQ(g.inputDelay, 14);
}

}  // namespace
