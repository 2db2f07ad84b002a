// The heroine's actions: the damage roll, her weapon hit (miss, parry, sleep),
// the flight, spells, the prayer beads and the weapon specials.
#include "tests/battle/battle_test_support.h"
#include "items/items.h"

namespace {

// Tests the damage roll and single heroine actions without the frame loop. AtStep sets the clock
// to a multiple of the message speed and DoHeroineAction then does the work of that step, so an
// action whose result builds up over several steps is walked through from step 0. ForceDraws fixes
// the next random remainders and must stand right before the code that draws them. Comparing
// RandomState with StateAfterDraws shows how many draws an action made. In the loops that start a
// new battle for each case, the old one is left first.
struct RollCase {
    const char* what;
    int attack, defence, r;
    i8 attackerEffects[6];
    i8 defenderEffects[6];
    u8 guard;
    int expected;
};

TEST_F(BattleTest, RollDamageTable) {
    // The rows fit this reckoning: attack x (0.60 + r / 100), cut to a whole number, less two
    // fifths of the defence, then doubled or divided by three, and at least 1. With attack 100,
    // defence 25 and r 3 that is 62 - 10 = 52; doubled it is 104, guarded 52 / 3 = 17. Defence 40
    // counts as 30 when down and 50 when up, taking 12 or 20 off 60.
    const RollCase cases[] = {
        // attack 100 x 0.63f is just below 63: 52, not 53
        {"float factor", 100, 25, 3, {}, {}, 0, 52},
        {"guarding divides by three", 100, 25, 3, {}, {}, 1, 17},
        {"attack doubled", 100, 25, 3, {1}, {}, 0, 104},
        {"weak attacker still 1", 10, 200, 14, {}, {}, 0, 1},
        {"doubled and guarded, still 1", 10, 200, 14, {1}, {}, 1, 1},
        {"defence down counts 0.75", 100, 40, 0, {}, {0, 0, 0, 0, 3}, 0, 48},
        {"defence up counts 1.25", 100, 40, 0, {}, {0, 0, 0, 0, 0, 3}, 0, 40},
        {"both", 100, 40, 14, {}, {0, 0, 0, 0, 3, 3}, 0, 59},
        {"bytes read unsigned", 250, 250, 14, {}, {}, 0, 85},
    };
    for (const RollCase& c : cases) {
        // Both fighters start zeroed, so nothing but the values of the case enters the roll.
        Combatant a{}, d{};
        a.attack = static_cast<u8>(c.attack);
        d.defence = static_cast<u8>(c.defence);
        std::memcpy(a.effects, c.attackerEffects, 6);
        std::memcpy(d.effects, c.defenderEffects, 6);
        g.guardFlag = c.guard;
        ForceDraws({{15, c.r}});
        EXPECT_EQ(RollDamage(a, d), c.expected) << c.what;
    }
    // The guard flag is global and belongs to neither fighter, so it is cleared for whatever runs
    // next.
    g.guardFlag = 0;
}

TEST_F(BattleTest, TraitFiftyTakesOneOrTwoFromWeaponsButNotTheCriticalBlow) {
    Begin(kMetalEggplant);
    g.heroineInBattle.attack = 200;
    // No draw is forced, because the result is 1 whatever the roll gives, even with an attack of
    // 200.
    EXPECT_EQ(RollDamage(g.heroineInBattle, g.monster), 1);
    g.heroineInBattle.effects[kEffAttackUp] = 2;
    EXPECT_EQ(RollDamage(g.heroineInBattle, g.monster), 2);
    g.heroineInBattle.effects[kEffAttackUp] = 0;
    // Enough hp for the whole critical blow to be subtracted and measured.
    g.monster.maxHp = g.monster.hp = 999;
    ForceDraws({{20, 0}});
    AtStep(2);
    DoHeroineAction(103);
    // The same attack of 200 that does 1 as a weapon hit takes 190 here.
    EXPECT_EQ(g.monster.hp, 999 - 190);
    EXPECT_EQ(g.monsterBlink, 50);
}

TEST_F(BattleTest, AParryingMonsterNeverParriesAsleepButTheDrawIsMade) {
    Begin(kMuayThaiMan);  // trait 48
    g.monster.maxHp = g.monster.hp = 999;
    struct Case {
        i8 sleep;
        bool parried;
        i8 sleepAfter;
    };
    // A hit takes one from the sleep but stops at 1, so 5 becomes 4 and 1 stays 1.
    const Case cases[] = {{0, true, 0}, {1, false, 1}, {5, false, 4}};
    for (const Case& c : cases) {
        g.monster.effects[kEffSleep] = c.sleep;
        // Remainder 0 is the parrying draw and is the same in each case, so the sleep alone makes
        // the difference.
        ForceDraws({{4, 0}});
        const uint32_t before = RandomState();
        const i16 hp = g.monster.hp;
        AtStep(1);
        DoHeroineAction(kHeroineAttack);
        EXPECT_EQ(Line(1) == "しかし、ムエタイマンは攻撃を受け流した", c.parried) << int(c.sleep);
        EXPECT_EQ(g.monster.hp < hp, !c.parried);
        EXPECT_EQ(g.monster.effects[kEffSleep], c.sleepAfter);
        // A parry ends the action after one draw. A sleeping monster uses two, the parry draw that
        // cannot succeed and the damage roll, so the random sequence depends on keeping the first.
        EXPECT_EQ(RandomState(), StateAfterDraws(before, c.parried ? 1 : 2));
    }
}

TEST_F(BattleTest, IllusionMakesHerMissThreeTimesInFour) {
    Begin(kPorporEggplant);
    g.heroineInBattle.effects[kEffIllusion] = 3;
    int misses = 0;
    // Each remainder of the draw is forced once, which makes the count exact instead of a matter
    // of chance.
    for (int draw = 0; draw < 4; ++draw) {
        g.monster.hp = g.monster.maxHp;
        ForceDraws({{4, draw}});
        AtStep(1);
        DoHeroineAction(kHeroineAttack);
        if (Line(1) == "ミス。ころみんの攻撃は当たらない") ++misses;
    }
    EXPECT_EQ(misses, 3);
}

struct FleeCase {
    const char* what;
    int heroineLevel, monsterLevel;
    i8 monsterSleep;
    int draw;  // rand() % 20, -1 when none is made
    u8 escapesBefore;
    bool leaves;
    u8 escapesAfter;
};

TEST_F(BattleTest, FlightTable) {
    // At equal levels the draw must reach 10, while a lead of ten levels lets even 0 succeed. A
    // monster of level 23 bars the flight before its sleep is looked at. Escaping from a sleeping
    // monster succeeds but does not raise the counter.
    const FleeCase cases[] = {
        {"level 23 bars it", 30, 23, 0, -1, 0, false, 0},
        {"level 23 bars it even asleep", 30, 23, 5, -1, 0, false, 0},
        {"asleep: away, not counted", 1, 10, 1, -1, 0, true, 0},
        {"equal levels, draw 9 fails", 5, 5, 0, 9, 0, false, 0},
        {"equal levels, draw 10 works", 5, 5, 0, 10, 3, true, 4},
        {"ten above, draw 0 works", 15, 5, 0, 0, 0, true, 1},
        {"counter stops at 99", 15, 5, 0, 0, 99, true, 99},
    };
    for (const FleeCase& c : cases) {
        Begin(kPorporEggplant);
        g.heroineInBattle.level = static_cast<i8>(c.heroineLevel);
        g.heroineInBattle.tail[kTailEscapeCount] = c.escapesBefore;
        g.monster.level = static_cast<i8>(c.monsterLevel);
        g.monster.effects[kEffSleep] = c.monsterSleep;
        if (c.draw >= 0) ForceDraws({{20, c.draw}});
        const uint32_t before = RandomState();
        AtStep(1);
        DoHeroineAction(kHeroineFlee);
        EXPECT_EQ(g.sceneCode == kSceneField, c.leaves) << c.what;
        // Barred flights and those from a sleeping monster are settled without touching the
        // generator.
        EXPECT_EQ(RandomState(), StateAfterDraws(before, c.draw >= 0 ? 1 : 0)) << c.what;
        if (c.leaves) {
            EXPECT_EQ(g.heroine.tail[kTailEscapeCount], c.escapesAfter) << c.what;
        } else {
            EXPECT_NE(Line(1), "") << c.what;
            // A failed flight leaves the battle running, so it is closed here before the next case
            // begins.
            LeaveBattle();
        }
    }
}

TEST_F(BattleTest, PrayerBeadsBreakOnDrawsTwelveToFifteen) {
    // Covers all twelve remainders: the mp gained is 12 plus the draw, and the same draw decides
    // whether the beads break.
    for (int n = 12; n <= 23; ++n) {
        // Room for the largest gain of 23, so the amount is not cut; set before Begin so that the
        // battle record takes it over.
        g.heroine.maxMp = 200;
        Begin(kPorporEggplant);
        PutItem(0, kGrannyBeads, "ばぁばの数珠");
        PutItem(1, kHealingBerry, "癒しのイチゴ");
        g.selectedSlot = 0;
        g.heroineInBattle.mp = 0;
        ForceDraws({{12, n - 12}});
        for (int step = 0; step <= 3; ++step) {
            AtStep(step);
            DoHeroineAction(kItemUseBase + 34);
        }
        const bool broke = n <= 15;
        EXPECT_EQ(g.heroineInBattle.mp, n);
        EXPECT_EQ(Line(2) == "なんと、ばぁばの数珠は壊れてしまった・・", broke) << n;
        // When the beads break, the berry with id 27 moves up from slot 1 into their place;
        // otherwise id 34 stays.
        EXPECT_EQ(g.inventory[0].id, broke ? 27 : 34) << n;
        // The action itself moves the clock on from step 3 to one message step short of 999.
        EXPECT_EQ(g.battleClock, 999 - g.messageSpeed);
        LeaveBattle();
    }
}

TEST_F(BattleTest, SpellFailuresKeepOrSpendTheMp) {
    struct Case {
        const char* what;
        int code;
        i16 mp;
        i8 sealed;
        i8 monsterResist0;
        int draw;  // rand() % 4 for the resistance, -1 none
        const char* line1;
        i16 mpAfter;
    };
    // A seal or a lack of mp stops the spell before it is paid for, while a spell thrown back or
    // resisted still costs its 2 mp (10 to 8). A resistance of 2 with draw 2 fails because the
    // draw must be below it.
    const Case cases[] = {
        {"sealed", 12, 10, 3, 4, -1, "しかし、ころみんの魔法は封じられている", 10},
        {"too little mp", 20, 7, 0, 4, -1, "しかし、ＭＰが足りない！", 7},
        {"thrown back", 12, 10, 0, 0, -1, "しかし、ポルポルなすびは魔法をはじき返した", 8},
        {"resisted", 12, 10, 0, 2, 2, "しかし、ポルポルなすびにはきかなかった", 8},
    };
    for (const Case& c : cases) {
        Begin(kPorporEggplant);
        g.heroineInBattle.level = 16;
        g.heroineInBattle.mp = c.mp;
        g.heroineInBattle.effects[kEffMagicSealed] = c.sealed;
        g.monster.resist[0] = c.monsterResist0;
        if (c.draw >= 0) ForceDraws({{4, c.draw}});
        AtStep(1);
        DoHeroineAction(c.code);
        EXPECT_EQ(Line(1), c.line1) << c.what;
        EXPECT_EQ(g.heroineInBattle.mp, c.mpAfter) << c.what;
        EXPECT_EQ(g.monster.hp, g.monster.maxHp) << c.what;
        LeaveBattle();
    }
}

TEST_F(BattleTest, HealingReportsTheAmountDrawnEvenWhenCapped) {
    Begin(kPorporEggplant);
    // With one point missing she gains only 1, yet the line must report the 39 that were drawn.
    g.heroineInBattle.hp = static_cast<i16>(g.heroineInBattle.maxHp - 1);
    ForceDraws({{5, 4}});
    AtStep(1);
    DoHeroineAction(11);
    EXPECT_EQ(Line(1), "ころみんのＨＰが39 回復した");
    EXPECT_EQ(g.heroineInBattle.hp, g.heroineInBattle.maxHp);
}

TEST_F(BattleTest, TripleStrikeTakesItsShareTwiceWhileAttackIsDoubled) {
    Begin(kPorporEggplant);
    g.monster.maxHp = g.monster.hp = 999;
    // Without defence the roll is the bare attack share, which keeps the sum simple.
    g.monster.defence = 0;
    g.heroineInBattle.attack = 110;
    g.heroineInBattle.effects[kEffAttackUp] = 3;
    // 110 x 0.60f = 66 -> doubled 132; share 110 / 11 = 10 twice
    ForceDraws({{15, 0}});
    AtStep(1);
    DoHeroineAction(105);
    // The doubled 132 less the share of 10 twice: 132 - 20 = 112.
    EXPECT_EQ(Line(1), "ポルポルなすびは112ポイントのダメージを受けた");
    EXPECT_EQ(g.monsterBlink, 30);
}

TEST_F(BattleTest, TheFlipTurnsTheMonsterOverOnTopOfItsSleep) {
    Begin(kPorporEggplant);
    g.monster.maxHp = g.monster.hp = 999;
    g.monster.effects[kEffSleep] = 3;
    // The steps run in order because two of them change the sleep: the hit takes 3 down to 2, then
    // the flip adds 10 and makes 12.
    for (int step = 0; step <= 4; ++step) {
        AtStep(step);
        DoHeroineAction(101);
    }
    EXPECT_EQ(Line(1), "一発！ウラガエシ！");
    EXPECT_EQ(Line(3), "ポルポルなすびをひっくり返した！");
    EXPECT_EQ(g.monster.effects[kEffSleep], 2 + 10);  // the hit took one first
}

}  // namespace
