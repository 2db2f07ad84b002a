// The field spells: MP tests, forbidden places and the two-step questions
// of the warp and the escape.
#include "field/field.h"
#include "tests/field/field_arena.h"

namespace {

using FieldSpellTest = FieldTest;

const char* const kNoMp = "しかし、MPが足りない・・（´・ω・`）";
const char* const kForbidden = "この魔法はここでは使えない。";

// The spell functions are called directly here, so key handling and input delay play no part. Heal
// costs 4 MP, 12 down to 8, and is charged even when there is nothing to heal.
TEST_F(FieldSpellTest, HealCostsItsMpEvenAtFullHp) {
    g.heroine.hp = g.heroine.maxHp;
    g.heroine.mp = 12;
    CastHeal();
    EXPECT_EQ(g.heroine.mp, 8);
    EXPECT_EQ(g.heroine.hp, g.heroine.maxHp);
    EXPECT_EQ(Line(0), "ころみんはホミーの魔法を唱えた");
    EXPECT_EQ(Line(2), "ころみんのHPが回復した");
    EXPECT_EQ(g.uiMode, kModeMessage);
}

// The costs are 4, 7 and 12. A refused cast must leave the MP untouched and still show its message
// page.
TEST_F(FieldSpellTest, TooLittleMpForEachSpell) {
    // Spell, the MP just below its cost.
    const struct {
        void (*cast)();
        int mp;
    } cases[] = {{CastHeal, 3}, {CastBigHeal, 6}, {CastRepel, 11}};
    for (const auto& c : cases) {
        g.heroine.mp = static_cast<i16>(c.mp);
        g.uiMode = kModeSpellList;
        c.cast();
        EXPECT_EQ(Line(0), kNoMp);
        EXPECT_EQ(g.heroine.mp, c.mp);
        EXPECT_EQ(g.uiMode, kModeMessage);
    }
}

TEST_F(FieldSpellTest, BigHealAndRepel) {
    // A high maximum keeps the cap out of the result. The heal is 85 to 94 points, so 10 HP must
    // end between 95 and 104.
    g.heroine.maxHp = 300;
    g.heroine.hp = 10;
    g.heroine.mp = 30;
    CastBigHeal();
    EXPECT_GE(g.heroine.hp, 95);
    EXPECT_LE(g.heroine.hp, 104);
    EXPECT_EQ(g.heroine.mp, 23);
    g.repelCounter = 57;  // holy water in force: the spell replaces it
    CastRepel();
    // Negative counts belong to the spell and positive ones to holy water. The old 57 is
    // overwritten, not added to, which would give -3.
    EXPECT_EQ(g.repelCounter, -60);
    EXPECT_EQ(g.heroine.mp, 11);
}

// CastWarp works in two steps told apart by uiMode: from the spell list it only asks, and in the
// question mode it acts on choiceKey. MP is charged in the second step.
TEST_F(FieldSpellTest, WarpQuestionListsOnlyReachedTowns) {
    g.currentMap = kMapWorld;
    g.uiMode = kModeSpellList;
    CastWarp();
    EXPECT_EQ(g.uiMode, kModeWarpQuestion);
    EXPECT_EQ(Line(0), "どこに移動しますか？");
    EXPECT_EQ(Line(1), "　　Z:エルハの村");
    for (int k = 2; k <= 4; ++k) EXPECT_EQ(Line(k), "");
    EXPECT_EQ(Line(5), "     　　　【(SPACE)：やめる】");
    EXPECT_EQ(g.heroine.mp, 12);  // nothing spent for asking

    // 5 is 1 + 4: bit 1 adds the X town and bit 4 the V town. Bit 2 is unset, so the line for C
    // stays empty instead of the later entry moving up.
    HeroineTailByte(kTailWarpTowns) = 5;
    ClearMessageLines();
    g.uiMode = kModeSpellList;
    CastWarp();
    EXPECT_EQ(Line(2), "　　X:クイーフ城");
    EXPECT_EQ(Line(3), "");
    EXPECT_EQ(Line(4), "　　V:シーガータウン");
}

// A warp costs 5 MP. The MP test comes before the answer is looked at, so even '0', which
// otherwise cancels, ends in the refusal.
TEST_F(FieldSpellTest, WarpWithThreeMpFailsOnAnyAnswer) {
    for (char answer : {'z', 'x', '0'}) {
        g.currentMap = kMapHomeVillage;
        g.heroine.mp = 3;
        g.uiMode = kModeWarpQuestion;
        g.choiceKey = answer;
        CastWarp();
        EXPECT_EQ(Line(0), kNoMp);
        EXPECT_EQ(g.uiMode, kModeMessage);
        EXPECT_EQ(g.currentMap, kMapHomeVillage);
    }
}

TEST_F(FieldSpellTest, WarpDestinations) {
    // Answer, map, x, y, MP left.
    const struct {
        char answer;
        int map, x, y, mp;
    } cases[] = {
        {'z', 21, 8, 17, 7}, {'x', 22, 15, 39, 7}, {'c', 24, 26, 27, 7}, {'v', 25, 22, 8, 7}, {'0', 0, 60, 60, 12},
    };
    for (const auto& c : cases) {
        // The previous case may have warped her away, so each one starts again from the same world
        // cell. The '0' row relies on this, as it expects her still at (60, 60).
        LoadMap(kMapWorld, 60, 60);
        g.sceneCode = kSceneField;
        g.heroine.mp = 12;
        g.uiMode = kModeWarpQuestion;
        g.choiceKey = c.answer;
        CastWarp();
        EXPECT_EQ(g.currentMap, c.map);
        EXPECT_EQ(g.heroineX, c.x);
        EXPECT_EQ(g.heroineY, c.y);
        EXPECT_EQ(g.heroine.mp, c.mp);
        EXPECT_EQ(g.uiMode, kModeWalking);
    }
}

// The refusal comes in the first step, so the question is never shown.
TEST_F(FieldSpellTest, WarpIsRefusedInDungeons) {
    g.currentMap = kMapWitchHall;
    g.uiMode = kModeSpellList;
    CastWarp();
    EXPECT_EQ(Line(0), kForbidden);
    EXPECT_EQ(g.uiMode, kModeMessage);
}

// Maps 21 and 25 are also warp destinations. Map 20 refuses with a text of its own, but like the
// others it takes no MP.
TEST_F(FieldSpellTest, EscapeRefusedOrBlocked) {
    // Map, line 0, line 1.
    const struct {
        int map;
        const char* line0;
        const char* line1;
    } cases[] = {
        {0, kForbidden, ""},
        {21, kForbidden, ""},
        {25, kForbidden, ""},
        {20, "ころみんはリレニートの魔法を使おうとした。", "しかし、ポルポルな力でかき消されてしまった。"},
    };
    for (const auto& c : cases) {
        g.currentMap = static_cast<i8>(c.map);
        g.heroine.mp = 12;
        g.uiMode = kModeSpellList;
        CastEscape();
        EXPECT_EQ(Line(0), c.line0);
        EXPECT_EQ(Line(1), c.line1);
        EXPECT_EQ(g.heroine.mp, 12);
        EXPECT_EQ(g.uiMode, kModeMessage);
    }
}

// Dungeon maps share an exit by group: 3, 5 and 10 all lead to (11, 96), while 11 already belongs
// to the next group.
TEST_F(FieldSpellTest, EscapeFromEachDungeonGroup) {
    // Dungeon map, world cell it leads to.
    const struct {
        int map, x, y;
    } cases[] = {{1, 114, 78}, {2, 105, 8}, {3, 11, 96}, {5, 11, 96}, {10, 11, 96},
                 {11, 88, 104}, {13, 88, 104}, {14, 21, 12}, {19, 21, 12}};
    for (const auto& c : cases) {
        g.currentMap = static_cast<i8>(c.map);
        g.sceneCode = kSceneField;
        g.heroine.mp = 12;
        g.uiMode = kModeSpellList;
        ClearMessageLines();
        CastEscape();
        // The second call acts as the answer only in this mode, so the case cannot go on without
        // it.
        ASSERT_EQ(g.uiMode, kModeEscapeQuestion);
        EXPECT_EQ(Line(0), "リレニートの魔法で地上に脱出しますか？");
        EXPECT_EQ(g.heroine.mp, 12);
        // Stands in for the key handler, which stores the pressed letter here. The yes then costs
        // 5 MP, 12 down to 7.
        g.choiceKey = 'z';
        CastEscape();
        EXPECT_EQ(g.currentMap, kMapWorld);
        EXPECT_EQ(g.heroineX, c.x);
        EXPECT_EQ(g.heroineY, c.y);
        EXPECT_EQ(g.heroine.mp, 7);
        EXPECT_EQ(g.uiMode, kModeWalking);
    }
}

TEST_F(FieldSpellTest, EscapeAnsweredNoOrWithoutMp) {
    g.currentMap = kMapTowerSecondFloor;
    g.heroine.mp = 12;
    g.uiMode = kModeEscapeQuestion;
    g.choiceKey = 'x';
    CastEscape();
    EXPECT_EQ(g.currentMap, kMapTowerSecondFloor);
    EXPECT_EQ(g.heroine.mp, 12);
    EXPECT_EQ(g.uiMode, kModeWalking);

    // One MP short of the cost, the escape is refused straight from the list, before any question.
    g.heroine.mp = 4;
    g.uiMode = kModeSpellList;
    CastEscape();
    EXPECT_EQ(Line(0), kNoMp);
    EXPECT_EQ(g.uiMode, kModeMessage);
}

TEST_F(FieldSpellTest, EscapeThroughTheKeys) {
    LoadMap(kMapTowerSecondFloor, 10, 10);
    RunFrames(40);
    // 7 is the lowest level at which C casts from the list.
    g.heroine.level = 7;
    g.inputDelay = 0;
    g.uiMode = kModeWalking;
    HoldKeys({kKeyX});  // magic list
    // The first frame opens the list and the other fourteen use up its delay. One frame more with
    // X held would cast the spell on X.
    RunFrames(15);
    HoldKeys({kKeyC});  // リレニート
    RunFrames(15);
    ASSERT_EQ(g.uiMode, kModeEscapeQuestion);
    HoldKeys({kKeyZ});
    RunFrames(1);
    EXPECT_EQ(g.currentMap, kMapWorld);
    EXPECT_EQ(g.heroineX, 11);
    EXPECT_EQ(g.heroineY, 96);
}

}  // namespace
