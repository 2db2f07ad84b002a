// The battle flow through the real frame loop: the start, the pacing of the
// message lines, the end of a cycle, victory, defeat and leaving.
#include "tests/battle/battle_test_support.h"
#include "world/world.h"

namespace {

// Steps battles frame by frame and checks the message lines, phase, mode and scene after a known
// number of frames. Begin sets a battle up in the shared state g; a test then either presses a key
// and lets the turns run, or writes phase, clock and hit points straight into g to start at the
// moment it is about. LeaveBattle is called directly where only the way back to the field matters.
// Frame counts that depend on g.messageSpeed need it set first or are computed from it.
class BattleFlowTest : public BattleTest {
protected:
    // A sturdy monster and a sturdy heroine, so a cycle runs to its end.
    void BeginLongFight() {
        Begin(kPorporEggplant);
        // The hit points go in after Begin, into the battle's own records; 999 on both sides keeps
        // one round from killing either.
        g.monster.maxHp = g.monster.hp = 999;
        g.heroineInBattle.maxHp = g.heroineInBattle.hp = 999;
    }
    // Presses Z in the next frame (frame K of the pacing rules).
    void PressAttack() {
        // The key is down for one frame only, so a single press cannot also answer the next
        // command prompt.
        HoldKeys({kKeyZ});
        RunFrames(1);
        HoldKeys({});
    }
};

TEST_F(BattleFlowTest, StartShowsTheMonsterAndWaitsForACommand) {
    Begin(kPorporEggplant);
    EXPECT_EQ(g.sceneCode, kSceneBattle);
    EXPECT_EQ(Line(0), "ポルポルなすびが現れた");
    EXPECT_EQ(Line(1), "どうする？");
    EXPECT_EQ(g.uiMode, kModeBattleCommands);
    RunFrames(30);
    // Thirty frames leave the clock at 999: it stands while the commands are open and starts from
    // 0 with an action.
    EXPECT_EQ(g.battleClock, 999);
    EXPECT_EQ(g.battlePhase, kPhaseHeroine);
}

TEST_F(BattleFlowTest, AttackLinesFollowAtTheMessageSpeed) {
    g.messageSpeed = 50;
    BeginLongFight();
    PressAttack();  // frame K
    ASSERT_EQ(g.uiMode, kModeBattleRunning);
    EXPECT_EQ(g.battleClock, 0);

    // At 50 frames a step, step k of the attack falls in frame K + 1 + 50k: the first line in K +
    // 1, the second in K + 51.
    RunFrames(1);  // K + 1
    EXPECT_EQ(Line(0), "ころみんの攻撃");
    EXPECT_EQ(Line(1), "");
    RunFrames(49);  // K + 50
    EXPECT_EQ(Line(1), "");
    RunFrames(1);  // K + 51
    EXPECT_NE(Line(1), "");
    // Step 3 is frame K + 151; the phase changes one frame later, and the monster's first line
    // needs one more.
    RunFrames(100);  // K + 151
    EXPECT_EQ(g.battlePhase, kPhaseHeroine);
    RunFrames(1);  // K + 152
    EXPECT_EQ(g.battlePhase, kPhaseMonster);
    EXPECT_EQ(Line(0), "ころみんの攻撃");  // not cleared until the monster's step
    RunFrames(1);  // K + 153
    EXPECT_EQ(Line(0), "ポルポルなすびの攻撃");
}

TEST_F(BattleFlowTest, NextCommandTwoFramesAfterTheMonsterTurnWhenNothingExpires) {
    BeginLongFight();
    PressAttack();
    int frames = 0;
    // The bound turns a battle that never reaches the end of its cycle into a failed assertion
    // below instead of an endless loop.
    while (g.battlePhase != kPhaseEndOfCycle && frames < 2000) {
        RunFrames(1);
        ++frames;
    }
    ASSERT_EQ(g.battlePhase, kPhaseEndOfCycle);
    EXPECT_EQ(Line(0), "");  // the monster turn's last frame cleared its lines
    RunFrames(1);
    EXPECT_EQ(g.battlePhase, kPhaseEndOfCycle);
    EXPECT_EQ(Line(0), "");
    RunFrames(1);
    EXPECT_EQ(g.battlePhase, kPhaseHeroine);
    EXPECT_EQ(g.uiMode, kModeBattleCommands);
    EXPECT_EQ(Line(0), "どうする？");
}

TEST_F(BattleFlowTest, ThreeExpiriesOfTheHeroineStayThreeLinesLong) {
    g.messageSpeed = 50;
    BeginLongFight();
    // Phase, mode and clock 0 put the game at the end of a cycle without fighting the turns; a
    // remaining count of 1 makes the three effects run out right there.
    g.battlePhase = kPhaseEndOfCycle;
    g.uiMode = kModeBattleRunning;
    g.battleClock = 0;
    g.heroineInBattle.effects[kEffAttackUp] = 1;
    g.heroineInBattle.effects[kEffDefenceUp] = 1;
    g.heroineInBattle.effects[kEffSleep] = 1;
    int shown = 0;
    // 400 frames outlast the display, so the count covers all of it: three lines at 50 frames each
    // are 150.
    for (int i = 0; i < 400; ++i) {
        RunFrames(1);
        if (Line(0) == "ころみんからバイキューンの効果が消えた") {
            ++shown;
            EXPECT_EQ(Line(1), "ころみんからスクルタの効果が消えた");
            EXPECT_EQ(Line(2), "ころみんは眠りから醒めた");
        }
    }
    EXPECT_EQ(shown, 150);
}

TEST_F(BattleFlowTest, AHeroineAsleepAtTheEndOfACycleActsByHerself) {
    BeginLongFight();
    g.battlePhase = kPhaseEndOfCycle;
    g.uiMode = kModeBattleRunning;
    g.battleClock = 1000;
    // A count of 2 outlives this end of cycle, where 1 would run out, so she is still asleep when
    // her turn comes and no command is asked for.
    g.heroineInBattle.effects[kEffSleep] = 2;
    RunFrames(2);
    EXPECT_EQ(g.battlePhase, kPhaseHeroine);
    EXPECT_EQ(g.uiMode, kModeBattleRunning);
    EXPECT_EQ(Line(0), "ころみんは眠っている");
}

TEST_F(BattleFlowTest, VictoryWithoutLevelReturnsAtThreeSteps) {
    g.messageSpeed = 20;
    Begin(kPorporEggplant);
    // From 0 the 3 points of this monster reach no new level; a level gained would keep the battle
    // going into the growth phase.
    g.heroineInBattle.exp = 0;
    const i32 gold = g.heroineInBattle.gold;
    g.monster.hp = 0;
    g.battlePhase = kPhaseOver;
    g.battleClock = 0;
    g.repelCounter = 0;
    RunFrames(1);
    EXPECT_EQ(Line(0), "ポルポルなすびをやっつけた");
    RunFrames(20);
    EXPECT_EQ(Line(1), "3の経験値を獲得");
    EXPECT_EQ(Line(2), "3ゴールドを手に入れた");
    RunFrames(39);
    EXPECT_EQ(g.sceneCode, kSceneBattle);
    // The 1 + 20 + 39 frames before covered clocks 0 to 59; this one is clock 60, three steps of
    // 20.
    RunFrames(1);  // clock 3s
    EXPECT_EQ(g.sceneCode, kSceneField);
    EXPECT_EQ(g.uiMode, kModeWalking);
    EXPECT_EQ(g.heroine.exp, 3);
    EXPECT_EQ(g.heroine.gold, gold + 3);
    EXPECT_EQ(g.repelCounter, 500);
}

TEST_F(BattleFlowTest, VictoryOverABossShowsOnlyTheDefeatLine) {
    Begin(kWitchMonster);
    g.monster.hp = 0;
    g.battlePhase = kPhaseOver;
    g.battleClock = 0;
    for (int i = 0; i < 3 * g.messageSpeed; ++i) {
        RunFrames(1);
        EXPECT_EQ(Line(1), "");
    }
    RunFrames(1);
    EXPECT_EQ(g.sceneCode, kSceneField);
    EXPECT_EQ(g.objects[kWitch].eventState, kWitchBeaten);
}

TEST_F(BattleFlowTest, LevelUpGrowthRunsSevenStepsThenLeaves) {
    g.messageSpeed = 20;
    Begin(kPorporEggplant);
    g.heroineInBattle.level = 11;
    // The victory adds 3 points, and 4602 is enough for level 12.
    g.heroineInBattle.exp = 4599;
    const i16 maxHp = g.heroineInBattle.maxHp;
    g.monster.hp = 0;
    g.battlePhase = kPhaseOver;
    g.battleClock = 0;
    RunFrames(3 * 20 + 1);
    EXPECT_EQ(Line(3), "ころみんのレベルが１２に上がった");
    RunFrames(2 * 20 + 1);  // clock 5s turns to 'L'; the growth starts at its clock 1
    EXPECT_EQ(g.battlePhase, kPhaseGrowth);
    // The growth itself is random within 4 to 6, so only the text before the number is compared.
    EXPECT_EQ(Line(0).substr(0, 10), "最大ＨＰが");
    EXPECT_GE(g.heroineInBattle.maxHp, maxHp + 4);
    EXPECT_LE(g.heroineInBattle.maxHp, maxHp + 6);
    // The last frame was the growth's clock 1, so these 80 end at clock 81, one past the step at
    // 80 where a learnt spell would be named.
    RunFrames(4 * 20);  // past clock 4s: no spell at level 12
    EXPECT_EQ(Line(4), "");
    EXPECT_NE(Line(3), "");
    // 81 + 58 gives clock 139, the last one still in battle; 140 is seven steps of 20.
    RunFrames(3 * 20 - 2);
    EXPECT_EQ(g.sceneCode, kSceneBattle);
    RunFrames(1);  // clock 7s
    EXPECT_EQ(g.sceneCode, kSceneField);
    EXPECT_EQ(g.heroine.level, 12);
}

TEST_F(BattleFlowTest, DefeatSendsHerHomeWithHalfHerGold) {
    Begin(kPorporEggplant);
    g.heroineInBattle.hp = 0;
    // An odd sum shows the rounding: half of 101 comes out as 50.
    g.heroineInBattle.gold = 101;
    g.battlePhase = kPhaseOver;
    g.battleClock = 0;
    RunFrames(1);
    EXPECT_EQ(Line(0), "ころみんは氏んでしまった・・orz");
    // These frames end at clock 4s, one step later than a plain victory's 3s.
    RunFrames(4 * g.messageSpeed);
    EXPECT_EQ(g.sceneCode, kSceneBlackWait);
    EXPECT_EQ(g.transitionWait, 200);
    EXPECT_EQ(g.heroine.hp, 1);
    EXPECT_EQ(g.heroine.gold, 50);
    EXPECT_EQ(g.currentMap, kMapHomeVillage);
    EXPECT_EQ(g.heroineX, 24);
    EXPECT_EQ(g.heroineY, 25);
}

struct GraceCase {
    i16 before;
    i16 after;
};
TEST_F(BattleFlowTest, LeavingAddsGraceStepsByTheSignOfTheRepelCounter) {
    // Zero goes with the positive side: from 0 up the counter gains 500, below 0 it loses 800, so
    // -1 becomes -801 and keeps its sign.
    const GraceCase cases[] = {{0, 500}, {30, 530}, {-30, -830}, {-1, -801}};
    for (const GraceCase& c : cases) {
        Begin(kPorporEggplant);
        g.repelCounter = c.before;
        LeaveBattle();
        EXPECT_EQ(g.repelCounter, c.after) << c.before;
    }
}

TEST_F(BattleFlowTest, BattleRecordIsCopiedBackAndResetAfterTheBattle) {
    Begin(kPorporEggplant);
    // Susceptibility and effect are altered only to see them dropped on leaving, while the
    // experience must survive the copy back.
    g.heroineInBattle.resist[1] = 0;
    g.heroineInBattle.effects[kEffIllusion] = 4;
    g.heroineInBattle.exp = 77;
    LeaveBattle();
    const i8 startResist[5] = {4, 3, 3, 2, 4};
    EXPECT_EQ(0, std::memcmp(g.heroine.resist, startResist, 5));
    EXPECT_EQ(g.heroine.effects[kEffIllusion], 0);
    EXPECT_EQ(g.heroine.exp, 77);
    EXPECT_EQ(g.sceneCode, kSceneField);
}

TEST_F(BattleFlowTest, StoryOutcomesAreWrittenIntoTheObjects) {
    struct Case {
        int monster;
        bool won;
        int object;
        int state;
    };
    const Case cases[] = {
        {kWitchMonster, true, kWitch, kWitchBeaten},      {kWitchMonster, false, kWitch, kWitchWaiting},
        {kFinalMonster, true, kWitch, kWitchFinalBeaten}, {kFinalMonster, false, kWitch, kWitchWaiting},
        {kGodMonster, true, kGod, kGodBeaten},            {kGodMonster, false, kGod, kGodOffering},
    };
    for (const Case& c : cases) {
        // A value that is none of the expected outcomes' business, so the state checked below must
        // have been written by LeaveBattle.
        g.objects[c.object].eventState = 5;
        g.heroine.hp = g.heroine.maxHp;
        Begin(c.monster);
        // Only the heroine's hit points decide here: in the won cases the monster is left standing
        // and LeaveBattle still counts a victory.
        if (!c.won) g.heroineInBattle.hp = 0;
        LeaveBattle();
        EXPECT_EQ(g.objects[c.object].eventState, c.state) << c.monster << " won " << c.won;
        if (c.object == kWitch && !c.won) {
            EXPECT_EQ(g.objects[kWitch].map, kMapWitchHall);
        }
    }
}

TEST_F(BattleFlowTest, TraitFortyNineStartsWithoutMp) {
    Begin(kApprenticeDevil);
    // Only the current MP is emptied; the maximum keeps its value.
    EXPECT_EQ(g.monster.mp, 0);
    EXPECT_EQ(g.monster.maxMp, 32);
}

}  // namespace
