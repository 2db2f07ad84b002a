// The scripted monster actions run step by step the way the monster's turn
// runs them: endings and jumps, the formulas of the edge cases, the double,
// growth and the merge.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

#include "battle/battle.h"
#include "battle/battle_internal.h"
#include "battle/monster_scripts.h"
#include "field/field.h"
#include "items/items.h"
#include "tests/support/game_fixture.h"

namespace {

// The expected line, formatted in full: a line the game had to cut would
// differ from it.
std::string Fmt(const char* format, const char* s, int n) {
    char buf[4 * kMessageLineBytes];
    // The arguments always go in as text first, then number, so a format given here needs its %s
    // before its %d.
    std::snprintf(buf, sizeof buf, format, s, n);
    return buf;
}
std::string Fmt(const char* format, const char* s) {
    char buf[4 * kMessageLineBytes];
    // A format without %s works here too, because snprintf ignores surplus arguments.
    // AFailedSpellCheckJumpsOrRunsOnAsEachScriptSays relies on this when it passes a fixed line
    // together with the monster's name.
    std::snprintf(buf, sizeof buf, format, s);
    return buf;
}

// Drives one monster script at a time, without the frame loop. A test calls Meet first, then
// changes the records it cares about, then calls Run and reads the lines and records left behind.
// Meet overwrites the monster and the heroine's battle copy, so anything set before it in those
// two is lost.
class ScriptedAction : public GameTest {
protected:
    // A battle against monster `id`, set up by hand so that each test sees
    // exactly the records it writes.
    void Meet(int id) {
        LoadMonster(id);
        // The scripts are tested on the battle copy. Remaking it here keeps one case's losses of
        // points, gold or effects out of the next.
        g.heroineInBattle = g.heroine;
        g.heroineInBattle.maxHp = g.heroineInBattle.hp = 500;
        g.heroineInBattle.maxMp = g.heroineInBattle.mp = 50;
        g.sceneCode = kSceneBattle;
        g.battlePhase = kPhaseMonster;
        g.uiMode = kModeBattleRunning;
        // Guarding is off unless a test sets the flag after Meet.
        g.guardFlag = 0;
        // Run derives its end mark from this speed: 999 - 20 gives clock 979.
        g.messageSpeed = 20;
    }

    // Runs the whole script as the monster's turn does, one frame per clock
    // value. Returns the step at which it ended, or -1 if it never did.
    int Run(int code) {
        const int s = g.messageSpeed;
        ClearMessageLines();
        int endStep = -1;
        // The clock itself is the loop variable, because ActionStep takes no argument and has to
        // find its step from the battle state. A script that moves the clock forward therefore
        // skips the values in between.
        for (g.battleClock = 0; g.battleClock < 1000; ++g.battleClock) {
            // Read before the script runs, since the script may move the clock and the step it was
            // in could no longer be told afterwards.
            const int step = ActionStep();
            DoScriptedMonsterAction(code);
            // An ending shows as the clock standing at 999 - s right after a step was handled. The
            // clock also passes 979 by plain counting when a script never ends, so the step must
            // be non-negative as well; otherwise an unused code would not give -1. The loop then
            // runs on to 999, so lines written after the ending would still be seen.
            if (step >= 0 && g.battleClock == 999 - s) endStep = step;
        }
        return endStep;
    }

    const char* Heroine() { return g.heroineInBattle.name; }
    // Points into the live record, so after a script that renames the monster this gives the new
    // name.
    const char* Monster() { return g.monster.name; }
};

// ---- Endings, jumps, and the codes nobody uses -----------------------------

struct EndCase {
    int monster;
    int code;
    int endStep;
    int lastLine;  // the last line the script writes
};

TEST_F(ScriptedAction, EveryScriptEndsAtItsStepAndWritesItsLines) {
    // Columns: monster, code, end step, last line written.
    const EndCase cases[] = {
        {15, 4, 3, 2},  {45, 5, 3, 2},  {24, 6, 3, 2},  {17, 7, 3, 1},  {41, 8, 2, 1},
        {51, 9, 5, 4},  {51, 10, 5, 4}, {19, 31, 2, 1}, {28, 32, 2, 1}, {34, 33, 3, 2},
        {10, 34, 3, 2}, {37, 35, 4, 3}, {52, 36, 5, 4}, {34, 38, 3, 2}, {9, 39, 2, 1},
        {7, 40, 2, 1},  {36, 42, 5, 4}, {11, 43, 5, 3}, {20, 44, 1, 0},
        {23, 45, 1, 0}, {52, 46, 2, 1}, {52, 51, 4, 3}, {52, 52, 3, 2}, {49, 54, 4, 3},
        {49, 55, 4, 3}, {49, 57, 4, 3},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.code);
        Meet(c.monster);
        g.heroineInBattle.resist[1] = 4;  // nothing thrown back
        g.heroineInBattle.resist[2] = 4;
        // Enough gold for the scripts that take some to have something to take.
        g.heroineInBattle.gold = 1000;
        EXPECT_EQ(Run(c.code), c.endStep);
        EXPECT_NE(Line(c.lastLine), "");
        // Run clears the lines before it starts, so text found beyond the last line must come from
        // this script.
        for (int k = c.lastLine + 1; k < kMessageLineCount; ++k) EXPECT_EQ(Line(k), "") << k;
    }
}

TEST_F(ScriptedAction, UnusedCodesDoNothing) {
    for (int code : {1, 37, 47, 48, 49, 50, 53, 56, 58, 99, 103, 200}) {
        SCOPED_TRACE(code);
        Meet(kFinalMonster);
        // Taken after Meet, so that the comparison covers Run alone. The whole state cannot be
        // compared, as Run itself moves the battle clock; the two fighters' records are compared
        // byte by byte instead.
        const GameState before = g;
        EXPECT_EQ(Run(code), -1);
        for (int k = 0; k < kMessageLineCount; ++k) EXPECT_EQ(Line(k), "");
        EXPECT_EQ(std::memcmp(&g.monster, &before.monster, sizeof g.monster), 0);
        EXPECT_EQ(std::memcmp(&g.heroineInBattle, &before.heroineInBattle, sizeof(Combatant)), 0);
    }
}

struct FailCase {
    int code;
    bool sealed;
    int mp;
    int endStep;
    // An empty string marks a case where the spell goes through; the test then checks the end step
    // alone.
    const char* line1;  // %s = the monster's name where it has one
};

TEST_F(ScriptedAction, AFailedSpellCheckJumpsOrRunsOnAsEachScriptSays) {
    // Columns: code, magic sealed, monster mp, end step, line 1.
    const FailCase cases[] = {
        {4, true, 99, 3, "しかし、%sの魔法は封じられている"},
        {4, false, 5, 3, "しかし、ＭＰが足りない！"},
        {5, false, 3, 3, "しかし、ＭＰが足りない！"},
        {6, true, 99, 3, "しかし、%sの魔法は封じられている"},
        {6, false, 0, 3, ""},  // no cost: only sealing stops it
        {7, true, 99, 3, "しかし、%sの魔法は封じられている"},
        {8, false, 6, 2, "しかし、ＭＰが足りない！"},
        {9, false, 7, 5, "しかし、ＭＰが足りない！"},
        {10, false, 11, 5, "しかし、ＭＰが足りない！"},
    };
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.code);
        // One monster serves for all the codes, as Run takes the code directly and does not look
        // at the monster's own action list.
        Meet(kWitchMonster);
        g.monster.effects[kEffMagicSealed] = c.sealed ? 5 : 0;
        g.monster.mp = static_cast<i16>(c.mp);
        const Combatant heroine = g.heroineInBattle;
        EXPECT_EQ(Run(c.code), c.endStep);
        if (c.line1[0] != '\0') {
            EXPECT_EQ(Line(1), Fmt(c.line1, Monster()));
            EXPECT_EQ(Line(2), "");
            EXPECT_EQ(g.monster.mp, c.mp);  // nothing paid
            EXPECT_EQ(g.heroineInBattle.hp, heroine.hp);
            EXPECT_EQ(g.heroineInBattle.mp, heroine.mp);
            EXPECT_EQ(g.heroineInBattle.attack, heroine.attack);
        }
    }
}

TEST_F(ScriptedAction, SealedMagicDoesNotStopTheWitchsOwnSpells) {
    for (int code : {9, 10}) {
        Meet(kWitchMonster);
        g.monster.effects[kEffMagicSealed] = 5;
        Run(code);
        // Payment is the proof that the spell was cast: 226 falls to 218 for code 9 and to 214 for
        // code 10. A refused spell would leave 226.
        EXPECT_EQ(g.monster.mp, 226 - (code == 9 ? 8 : 12)) << code;
    }
}

// ---- Drains ------------------------------------------------------------------

TEST_F(ScriptedAction, AGuardedDrainTakesAndHealsTheSameThird) {
    Meet(kVampireBook);
    g.monster.hp = 30;  // 30 % 9 + 25 = 28, a third is 9
    g.guardFlag = 1;
    Run(4);
    // The third is rounded down, 28 / 3 = 9, and the same 9 has to appear in her loss, in the
    // monster's gain and in both lines.
    EXPECT_EQ(g.heroineInBattle.hp, 500 - 9);
    EXPECT_EQ(g.monster.hp, 39);
    EXPECT_EQ(g.monster.mp, 24 - 6);
    EXPECT_EQ(Line(1), Fmt("%sは%dポイントのHPを吸い取られた", Heroine(), 9));
    EXPECT_EQ(Line(2), Fmt("%sのHPが%dポイント回復した", Monster(), 9));
}

TEST_F(ScriptedAction, DrainsNeverHealAboveTheMaximum) {
    Meet(kDevilKids);  // drain 4 and マホトール 6
    g.monster.hp = g.monster.maxHp;  // 77 % 9 + 25 = 30
    Run(4);
    EXPECT_EQ(g.monster.hp, g.monster.maxHp);
    // The line tells the amount drained, 30, although the monster was already full and gained
    // nothing.
    EXPECT_EQ(Line(2), Fmt("%sのHPが%dポイント回復した", Monster(), 30));

    Meet(kDevilKids);
    // Room for 2 of the 5 points, so the gain must stop at the maximum.
    g.monster.mp = g.monster.maxMp - 2;
    g.heroineInBattle.mp = 3;  // 77 % 4 + 4 = 5 taken, but she has 3
    Run(6);
    EXPECT_EQ(g.heroineInBattle.mp, 0);
    EXPECT_EQ(g.monster.mp, g.monster.maxMp);
    // Here too the line gives the rolled 5, not the 3 she really lost.
    EXPECT_EQ(Line(1), Fmt("%sは%dポイントのMPを吸い取られた", Heroine(), 5));
}

TEST_F(ScriptedAction, AGuardedSoulDrainShowsOneAmountTwice) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        Meet(kWitchMonster);
        SeedRandom(seed);
        g.guardFlag = 1;
        // Leaves room below the maximum of 350 for the largest gain expected, 39, so that the cap
        // cannot hide a difference between loss and gain.
        g.monster.hp = 300;
        Run(10);
        // Taken from her real loss, so the checks below tie both lines and the monster's gain to
        // one roll.
        const int d = 500 - g.heroineInBattle.hp;
        EXPECT_GE(d, 33);
        EXPECT_LE(d, 39);
        EXPECT_EQ(g.monster.hp, std::min(300 + d, 350));
        EXPECT_EQ(Line(3), Fmt("%sのHPが%d 吸い取られた", Heroine(), d));
        EXPECT_EQ(Line(4), Fmt("%sのHPが%d 回復した", Monster(), d));
    }
}

// ---- Blows -----------------------------------------------------------------

TEST_F(ScriptedAction, AMissedCrushingBlowSkipsItsFollowUpLine) {
    std::set<bool> seen;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Meet(kKingNasuBonbi);
        SeedRandom(seed);
        // The illusion lies on the attacker here and is what lets its blow miss.
        g.monster.effects[kEffIllusion] = 5;
        Run(33);
        // Meet gives her 500 points, so an unchanged 500 means that the blow did not land.
        const bool missed = g.heroineInBattle.hp == 500;
        seen.insert(missed);
        if (missed) {
            EXPECT_EQ(Line(1), Fmt("ミス。%sの攻撃は当たらない", Monster()));
            EXPECT_EQ(Line(2), "");
        } else {
            EXPECT_EQ(Line(1), "ポルポルな一撃！！");
            EXPECT_EQ(Line(2), Fmt("%sは%dポイントのダメージを受けた", Heroine(),
                                   500 - g.heroineInBattle.hp));
        }
    }
    // Without this the test could pass with every seed falling on the same side, leaving the other
    // branch unchecked.
    EXPECT_EQ(seen.size(), 2u) << "both branches ran";
}

struct QuickCase {
    int code;
    int hits;
};

TEST_F(ScriptedAction, QuickHitsAgainstAStrongDefenceStillDoOneEach) {
    for (QuickCase c : {QuickCase{34, 2}, QuickCase{35, 3}}) {
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            Meet(kMovingStatue);
            SeedRandom(seed);
            // 255 is the most an unsigned byte can hold, and the defence effect comes on top. Any
            // damage formula without a floor would come out at zero or below here.
            g.heroineInBattle.defence = 255;
            g.heroineInBattle.effects[kEffDefenceUp] = 5;
            Run(c.code);
            for (int k = 1; k <= c.hits; ++k) {
                EXPECT_EQ(Line(k), Fmt("%sは%dポイントのダメージを受けた", Heroine(), 1))
                    << c.code << " line " << k;
            }
            // Two hits leave 498 and three leave 497, which also shows that no further hit goes
            // without a line.
            EXPECT_EQ(g.heroineInBattle.hp, 500 - c.hits);
        }
    }
}

TEST_F(ScriptedAction, PorporDakkoIgnoresIllusionAndSleepAndMocksTheGuard) {
    Meet(kFinalMonster);
    g.monster.effects[kEffIllusion] = 9;
    g.heroineInBattle.effects[kEffSleep] = 4;
    g.guardFlag = 1;
    Run(51);
    EXPECT_EQ(Line(2), Fmt("%sは防御しているがあまり効果がない！", Heroine()));
    // The blow neither wakes her nor shortens her sleep.
    EXPECT_EQ(g.heroineInBattle.effects[kEffSleep], 4);
    const int d = 500 - g.heroineInBattle.hp;
    // A miss would give 0, so this bound also shows that the illusion on the monster had no say.
    EXPECT_GE(d, 31);  // roll of at least 1, plus 30 and more
    EXPECT_EQ(Line(3), Fmt("%sは%dポイントのダメージを受けた", Heroine(), d));
}

TEST_F(ScriptedAction, BreathIsFiercerFromLevel20AndTheSuitSoftensIt) {
    struct BreathCase { int level; bool suit; int low, high; };
    // Columns: monster level, suit equipped, least and most damage.
    const BreathCase cases[] = {
        {19, false, 30, 39}, {20, false, 50, 59}, {20, true, 35, 41}, {8, true, 21, 27},
    };
    for (const BreathCase& c : cases) {
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            Meet(kScorchingCicada);
            SeedRandom(seed);
            g.monster.level = static_cast<i8>(c.level);
            if (c.suit) {
                // Meet does not empty this slot, so the suit stays in the bag for later cases. The
                // equipment marks below sit in the battle copy, which Meet remakes.
                g.inventory[0] = CatalogueItem(kPinoSuit);
                g.heroineInBattle.tail[kTailWeaponEquipped] = 0;
                g.heroineInBattle.tail[kTailArmourEquipped] = 1;
            }
            Run(31);
            const int d = 500 - g.heroineInBattle.hp;
            EXPECT_GE(d, c.low) << c.level << c.suit;
            EXPECT_LE(d, c.high) << c.level << c.suit;
        }
    }
}

// ---- Gold --------------------------------------------------------------------

TEST_F(ScriptedAction, GoldNeverGoesBelowZeroAndTheThiefKeepsWhatHeTook) {
    Meet(kRascal);
    g.heroineInBattle.gold = 5;
    Run(39);
    EXPECT_EQ(g.heroineInBattle.gold, 0);
    // The thief starts with 8 and gains the 5 she had, so what he gains and what the line says are
    // both limited by her purse.
    EXPECT_EQ(g.monster.gold, 8 + 5);
    EXPECT_EQ(Line(1), Fmt("%sは%dゴールドを奪われた", Heroine(), 5));

    for (uint32_t seed = 1; seed <= 10; ++seed) {
        Meet(kKingNasuBonbi);
        SeedRandom(seed);
        // With nothing to take, any amount rolled would push her gold below zero if it were not
        // limited.
        g.heroineInBattle.gold = 0;
        Run(38);
        EXPECT_EQ(g.heroineInBattle.gold, 0);
    }
}

// ---- Status tricks -------------------------------------------------------------

TEST_F(ScriptedAction, TheWinkAndTheInkNeverGiveIllusionAtResistZero) {
    std::set<int> effectsGiven;
    for (int code : {41, 52}) {
        Meet(code == 41 ? 23 : 52);
        // Only the second entry, the one for illusion, is zero. The others stay at 4 so that the
        // remaining effects can still take hold.
        const i8 resist[5] = {4, 0, 4, 4, 4};
        std::memcpy(g.heroineInBattle.resist, resist, sizeof resist);
        const GameState met = g;  // each seed meets the monster afresh
        for (uint32_t seed = 1; seed <= 150; ++seed) {
            g = met;
            SeedRandom(seed);
            Run(code);
            ASSERT_EQ(g.heroineInBattle.effects[kEffIllusion], 0) << code << " seed " << seed;
            for (int e : {kEffDefenceDown, kEffMagicSealed, kEffSleep}) {
                // Packs script and effect into one number, 41 * 10 + e or 52 * 10 + e. Two scripts
                // with three effects each make the six entries expected below.
                if (g.heroineInBattle.effects[e] > 0) effectsGiven.insert(code * 10 + e);
            }
        }
    }
    EXPECT_EQ(effectsGiven.size(), 6u) << "every other effect of both still takes hold";
}

TEST_F(ScriptedAction, TheWinkWritesEachSuccessOnTheNextLine) {
    Meet(kKonakiJijii);
    const i8 always[5] = {4, 6, 6, 5, 5};  // every try succeeds
    std::memcpy(g.heroineInBattle.resist, always, sizeof always);
    // All four lines are written although the script ends at step 3, so here the lines do not keep
    // pace with the steps.
    EXPECT_EQ(Run(41), 3);
    EXPECT_EQ(Line(1), Fmt("%sの防御力が下がってしまった", Heroine()));
    EXPECT_EQ(Line(2), Fmt("%sは幻に包まれた", Heroine()));
    EXPECT_EQ(Line(3), Fmt("%sは魔法を封じられた", Heroine()));
    EXPECT_EQ(Line(4), Fmt("%sは眠ってしまった", Heroine()));
    for (int e : {kEffDefenceDown, kEffIllusion, kEffMagicSealed, kEffSleep}) {
        EXPECT_GE(g.heroineInBattle.effects[e], 3);
        EXPECT_LE(g.heroineInBattle.effects[e], 5);
    }

    Meet(kKonakiJijii);
    // The resistances are single bytes, so five bytes clear the whole array. Every try then fails
    // and one line about looking away takes the place of the four.
    std::memset(g.heroineInBattle.resist, 0, 5);
    Run(41);
    EXPECT_EQ(Line(1), Fmt("しかし%sは目を背けてスルーした", Heroine()));
}

struct SekuharaCase {
    int attack;
    int defence;
    bool attackBitten;
    bool defenceBitten;
};

TEST_F(ScriptedAction, SekuharaOnlyBitesAbove100) {
    // Columns: her attack, her defence, whether each one drops.
    const SekuharaCase cases[] = {
        {100, 100, false, false}, {101, 100, true, false}, {60, 150, false, true}, {200, 200, true, true},
    };
    for (const SekuharaCase& c : cases) {
        // Puts both values into one number for the failure message: 101 and 100 read as 101100.
        SCOPED_TRACE(c.attack * 1000 + c.defence);
        Meet(kWitchMonster);
        g.heroineInBattle.attack = static_cast<u8>(c.attack);
        g.heroineInBattle.defence = static_cast<u8>(c.defence);
        Run(9);
        const int a = c.attack - g.heroineInBattle.attack;
        const int d = c.defence - g.heroineInBattle.defence;
        EXPECT_EQ(Line(1), Fmt("卑猥な魔法が%sを襲う", Heroine()));
        EXPECT_EQ(Line(2), Fmt("%sの攻撃力が%d 下がってしまった", Heroine(), a));
        EXPECT_EQ(Line(3), Fmt("%sの防御力が%d下がってしまった", Heroine(), d));
        EXPECT_EQ(Line(4), Fmt("・・だが、%sはちょっと嬉しそうだ", Heroine()));
        // A value of 100 or less loses nothing, yet its line is still written, with a 0. Above 100
        // the loss is 5 to 8, so 101 may end below 100.
        if (c.attackBitten) EXPECT_TRUE(a >= 5 && a <= 8) << a; else EXPECT_EQ(a, 0);
        if (c.defenceBitten) EXPECT_TRUE(d >= 5 && d <= 8) << d; else EXPECT_EQ(d, 0);
    }
}

TEST_F(ScriptedAction, SpellAndHitStrikesEvenWhenTheSpellIsThrownBack) {
    Meet(kElephanDevil);
    g.heroineInBattle.resist[2] = 0;  // throws back マホトニン
    Run(54);
    EXPECT_EQ(Line(1), Fmt("しかし、%sは魔法をはじき返した", Heroine()));
    EXPECT_EQ(g.heroineInBattle.effects[kEffMagicSealed], 0);
    EXPECT_EQ(Line(2), Fmt("%sはさらに攻撃してきた", Monster()));
    // The spell is paid for even when it is thrown back: 64 - 2 = 62.
    EXPECT_EQ(g.monster.mp, 64 - 2);
    // The follow-up blow may hit or miss, so the test asks only for some result on this line.
    EXPECT_NE(Line(3), "");
}

// ---- Charges ---------------------------------------------------------------------

TEST_F(ScriptedAction, ChargesArmTheFollowUpInTheTrait) {
    // Columns: monster, code, trait afterwards.
    const int cases[][3] = {{20, 44, 132}, {23, 45, 105}, {51, 45, 110}, {52, 46, 151}};
    for (const auto& c : cases) {
        Meet(c[0]);
        Run(c[1]);
        EXPECT_EQ(MonsterTrait(), c[2]) << c[1];
    }
    // Run clears the lines each time, so these belong to the last case of the loop, code 46.
    EXPECT_EQ(Line(0), Fmt("%sの無数の触手が", Monster()));
    EXPECT_EQ(Line(1), Fmt("%sの周りを取り囲んできた", Heroine()));
}

// ---- Growth and the merge ------------------------------------------------------------

struct GrowthCase {
    int level;
    u8 actions[6];  // of 神様 after growing from `level`
};

TEST_F(ScriptedAction, GrowthChangesItsActionsAtLevels20And30) {
    // Columns: level before, actions afterwards (神様 starts 29 26 28 32 30 42).
    const GrowthCase cases[] = {
        {19, {29, 26, 28, 31, 31, 31}},
        {25, {29, 26, 28, 32, 30, 42}},
        {29, {29, 26, 28, 32, 30, 29}},
    };
    for (const GrowthCase& c : cases) {
        SCOPED_TRACE(c.level);
        Meet(kGodMonster);
        g.monster.level = static_cast<i8>(c.level);
        // Below the maximum of 850, to tell a rise by the same amount from a full healing. A
        // growth of 25 gives 825 of 875.
        g.monster.hp = 800;
        Run(42);
        EXPECT_EQ(g.monster.level, c.level + 1);
        EXPECT_EQ(g.monster.exp, 4920);
        for (int k = 0; k < 6; ++k) EXPECT_EQ(MonsterAction(k), c.actions[k]) << k;
        const int h = g.monster.maxHp - 850;
        EXPECT_TRUE(h >= 20 && h <= 29) << h;
        EXPECT_EQ(g.monster.hp, 800 + h);
        EXPECT_TRUE(g.monster.attack >= 165 && g.monster.attack <= 169);
        EXPECT_TRUE(g.monster.defence >= 165 && g.monster.defence <= 169);
        EXPECT_EQ(Line(2), Fmt("%sのＨＰが%d 上がった", Monster(), h));
    }
}

TEST_F(ScriptedAction, TheSlimesMergeIntoTheKing) {
    Meet(kEggplantSlime);
    g.monster.hp = 20;
    Run(43);
    EXPECT_STREQ(g.monster.name, "なすびキング");
    EXPECT_EQ(g.monster.level, 8);
    EXPECT_EQ(g.monster.maxHp, 90);
    // The king does not start with full points: 75 of 90.
    EXPECT_EQ(g.monster.hp, 75);
    EXPECT_EQ(g.monster.attack, 40);
    EXPECT_EQ(g.monster.defence, 34);
    const u8 actions[7] = {0, 0, 0, 0, 44, 44, 33};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(g.monster.tail[k], actions[k]) << k;
    EXPECT_EQ(g.monster.exp, 42);
    EXPECT_EQ(g.monster.gold, 46);
    EXPECT_EQ(g.monsterPictureX, 180);
    EXPECT_EQ(g.monsterPictureY, 85);
    EXPECT_GE(g.monsterPicture, 0);
    // The old name is spelled out because the record already holds the king's name when this line
    // is checked.
    EXPECT_EQ(Line(2), Fmt("%s達はどんどん合体していく・・・", "なすびスライム"));
    EXPECT_EQ(Line(3), "なんと、なすびキングに変身した！");
}

// ---- The heroine's double ---------------------------------------------------------------

struct DoubleCase {
    int level;
    u8 actions[6];
};

TEST_F(ScriptedAction, TheDoubleTakesHerSpellsByHerLevel) {
    // Columns: the heroine's level, the double's six actions.
    const DoubleCase cases[] = {
        {1, {21, 0, 0, 0, 0, 0}},       {2, {21, 22, 22, 0, 0, 0}},
        {4, {21, 22, 22, 23, 0, 0}},    {6, {21, 22, 24, 23, 0, 0}},
        {8, {21, 22, 24, 25, 0, 0}},    {10, {21, 22, 28, 25, 0, 0}},
        {11, {29, 22, 28, 25, 0, 0}},   {16, {29, 30, 28, 25, 0, 0}},
        {30, {29, 30, 28, 25, 0, 0}},
    };
    for (const DoubleCase& c : cases) {
        SCOPED_TRACE(c.level);
        Meet(kDeathPicture);
        g.heroineInBattle.level = static_cast<i8>(c.level);
        g.heroineInBattle.attack = 77;
        g.heroineInBattle.defence = 66;
        // Five different values, so that a copy in the wrong order would show.
        const i8 resist[5] = {1, 2, 3, 0, 4};
        std::memcpy(g.heroineInBattle.resist, resist, sizeof resist);
        Run(7);
        for (int k = 0; k < 6; ++k) EXPECT_EQ(MonsterAction(k), c.actions[k]) << k;
        EXPECT_STREQ(g.monster.name, "ころみんモドキ");
        EXPECT_EQ(g.monster.attack, 77);
        EXPECT_EQ(g.monster.defence, 66);
        EXPECT_EQ(std::memcmp(g.monster.resist, resist, sizeof resist), 0);
        EXPECT_EQ(g.monster.level, 7);  // level, points, trait and rewards stay
        EXPECT_EQ(g.monster.hp, 58);
        EXPECT_EQ(g.monster.mp, 25);
        EXPECT_EQ(MonsterTrait(), 99);
        EXPECT_EQ(g.monster.exp, 41);
        // The double uses the heroine's own image handle, not a copy. Whatever releases the
        // monster's picture after the battle must leave this one alone, or her sprite would be
        // lost.
        EXPECT_EQ(g.monsterPicture, g.media.heroineImage);
        EXPECT_EQ(g.monsterPictureX, 235);
        EXPECT_EQ(g.monsterPictureY, 200);
        EXPECT_EQ(Line(1), "なんとモンスターがころみんそっくりに変身した");
    }
}

}  // namespace
