// The monster's side: how its action is chosen, the plain scripts, its
// spells and the considered spells, and the heroine's guard.
#include <cstdio>

#include "battle/spells.h"
#include "lang/lang.h"
#include "tests/battle/battle_test_support.h"

namespace {

// Tests the monster's turn in two ways. RunMonsterTurn, or a single frame at clock 0, goes through
// the frame loop and covers the choice of the action and the end of the turn; DoMonsterAction
// after AtStep runs one step of a chosen action and covers its lines, costs and effects. Since the
// lines are cleared when the turn ends, RunMonsterTurn keeps a copy in lastLines_ for the checks
// that follow. Random results are fixed by ForceDraws right before the action, or by values that
// leave the roll no choice.
class MonsterTest : public BattleTest {
protected:
    // Runs the monster turn from its first frame until the turn is over.
    void RunMonsterTurn() {
        g.battlePhase = kPhaseMonster;
        g.uiMode = kModeBattleRunning;
        g.battleClock = 0;
        // Ends when the phase passes on or the battle is left; the frame limit stops a turn that
        // would not end.
        for (int i = 0; i < 1100 && g.battlePhase == kPhaseMonster && g.sceneCode == kSceneBattle; ++i) {
            RunFrames(1);
            // Copied only while the phase is still the monster's, because the frame that ends the
            // turn has already cleared the lines.
            if (g.battlePhase == kPhaseMonster) lastLines_ = Snapshot();
        }
    }
    // The lines as they stood in the turn's last frame.
    std::vector<std::string> Snapshot() const {
        std::vector<std::string> lines;
        for (int k = 0; k < kMessageLineCount; ++k) lines.push_back(Line(k));
        return lines;
    }
    std::vector<std::string> lastLines_;
};

TEST_F(MonsterTest, ChoiceOfTheAction) {
    struct Case {
        const char* what;
        i8 sleep;
        u8 trait;
        int expected;
        u8 traitAfter;
    };
    // Sleep is looked at before the trait: 12 means turned over, 2 merely asleep. An awake monster
    // with trait 132 is forced to action 132 - 100 = 32, and its trait drops to 32, so the action
    // is forced once. While it sleeps the 132 stays and waits.
    const Case cases[] = {
        {"turned over", 12, 99, kMonsterTurnedOver, 99},
        {"asleep", 2, 99, kMonsterAsleep, 99},
        {"a forced action waits while asleep", 2, 132, kMonsterAsleep, 132},
        {"forced action", 0, 132, 32, 32},
        {"own list", 0, 99, 0, 99},
    };
    for (const Case& c : cases) {
        Begin(kPorporEggplant);
        g.heroineInBattle.maxHp = g.heroineInBattle.hp = 999;
        g.monster.effects[kEffSleep] = c.sleep;
        MonsterTrait() = c.trait;
        g.battlePhase = kPhaseMonster;
        g.uiMode = kModeBattleRunning;
        g.battleClock = 0;
        // One frame at clock 0 is enough, as the action is chosen at the start of the turn.
        RunFrames(1);
        EXPECT_EQ(g.monsterActionCode, c.expected) << c.what;
        EXPECT_EQ(MonsterTrait(), c.traitAfter) << c.what;
        LeaveBattle();
    }
}

TEST_F(MonsterTest, TurnedOverLosesTenAndSleepsOn) {
    Begin(kPorporEggplant);
    g.monster.effects[kEffSleep] = 13;
    RunMonsterTurn();
    // Read from the copy, since the live lines are empty once the turn is over.
    EXPECT_EQ(lastLines_[0], "ポルポルなすびはひっくり返って動けない");
    // 13 - 10 = 3: it is back on its feet but has ordinary sleep left for the next turns.
    EXPECT_EQ(g.monster.effects[kEffSleep], 3);
    EXPECT_EQ(g.battlePhase, kPhaseEndOfCycle);
}

TEST_F(MonsterTest, IllusionMakesItsAttackMissThreeTimesInFour) {
    Begin(kPorporEggplant);
    g.monster.effects[kEffIllusion] = 3;
    int misses = 0;
    // Goes through the four remainders one by one, so exactly three misses are due; which
    // remainder hits is left open.
    for (int draw = 0; draw < 4; ++draw) {
        ForceDraws({{4, draw}});
        AtStep(1);
        DoMonsterAction(kMonsterAttack);
        if (Line(1) == "ミス。ポルポルなすびの攻撃は当たらない") ++misses;
    }
    EXPECT_EQ(misses, 3);
}

TEST_F(MonsterTest, AHitOnASleepingHeroineNeverWakesHer) {
    Begin(kPorporEggplant);
    g.heroineInBattle.maxHp = g.heroineInBattle.hp = 999;
    // Each pair is the sleep before and after a hit: one is taken off, but 1 is the floor, so the
    // sleep does not end through a blow.
    const i8 cases[][2] = {{1, 1}, {2, 1}, {5, 4}};
    for (const auto& c : cases) {
        g.heroineInBattle.effects[kEffSleep] = c[0];
        AtStep(1);
        DoMonsterAction(kMonsterAttack);
        EXPECT_EQ(g.heroineInBattle.effects[kEffSleep], c[1]);
    }
}

TEST_F(MonsterTest, GuardDividesItsHitsForTheRestOfTheCycle) {
    Begin(kPorporEggplant);
    g.heroineInBattle.maxHp = g.heroineInBattle.hp = 999;
    g.heroineInBattle.defence = 0;
    g.monster.attack = 100;
    // Set by hand in place of her guard action, so the monster's hit can be tested alone.
    g.guardFlag = 1;
    ForceDraws({{15, 3}});  // 100 x 0.63f = 62.99.. -> 62, a third while guarding
    AtStep(1);
    DoMonsterAction(kMonsterAttack);
    // With her defence at 0 nothing is subtracted: 62 / 3 = 20, the fraction dropped.
    EXPECT_EQ(Line(1), "ころみんは20ポイントのダメージを受けた");
}

TEST_F(MonsterTest, StatusSpellsAgainstTheHeroine) {
    struct Case {
        const char* what;
        int code;
        int family;
        i8 resist;
        int draw;  // rand() % 4 of the roll, -1 none
        const char* line1;
    };
    // A spell takes hold when the draw is below the resistance value: 1 against 2 works, 2 against
    // 2 does not. At 0 the spell is thrown back without a roll, except for code 14, which has no
    // such answer and simply fails, as no draw is below 0.
    const Case cases[] = {
        {"thrown back", 13, 1, 0, -1, "しかし、ころみんは魔法をはじき返した"},
        {"not taken", 13, 1, 2, 2, "しかし、ころみんにはきかなかった"},
        {"illusion", 13, 1, 3, 0, "ころみんは幻に包まれた"},
        {"sleep", 17, 3, 2, 1, "ころみんは深い眠りに落ちた"},
        {"defence down has no throw-back", 14, 4, 0, 0, "しかし、ころみんにはきかなかった"},
    };
    for (const Case& c : cases) {
        Begin(kCursedDoll);
        g.monster.mp = 20;
        // The family is the index of the one susceptibility that this spell is rolled against.
        g.heroineInBattle.resist[c.family] = c.resist;
        if (c.draw >= 0) ForceDraws({{4, c.draw}});
        AtStep(1);
        DoMonsterAction(c.code);
        EXPECT_EQ(Line(1), c.line1) << c.what;
        // The cost is due whether or not the spell takes hold: 3 for code 14, leaving 17, and 2
        // for the others, leaving 18.
        EXPECT_EQ(g.monster.mp, 20 - (c.code == 14 ? 3 : 2)) << c.what;
        LeaveBattle();
    }
}

// Every spell a monster can cast, cast successfully: the cast line and the
// effect line as players read them, in Japanese and through the English
// catalogue (a wrong source line would show as the wrong English sentence).
TEST_F(MonsterTest, EveryMonsterSpellSaysItsOwnLines) {
    struct Case {
        int code;
        const char* cast;    // line 0, with the monster's name
        const char* effect;  // line 1 format
        // Tells which name, and whether a measured amount, goes into the effect format.
        enum { kMonsterAmount, kHeroineDamage, kHeroine, kMonster } args;
    };
    const Case cases[] = {
        {11, "%sはホミーの魔法を唱えた", "%sのＨＰが%d 回復した", Case::kMonsterAmount},
        {12, "%sはギーラの魔法を唱えた", "%sは%dポイントのダメージを受けた", Case::kHeroineDamage},
        {13, "%sはマスーサの魔法を唱えた", "%sは幻に包まれた", Case::kHeroine},
        {14, "%sはルカナーの魔法を唱えた", "%sの防御力が下がった", Case::kHeroine},
        {15, "%sはマホトニンの魔法を唱えた", "%sは魔法が使えなくなった", Case::kHeroine},
        {16, "%sはスクルタの魔法を唱えた", "%sの防御力が上がった", Case::kMonster},
        {17, "%sはラリホレの魔法を唱えた", "%sは深い眠りに落ちた", Case::kHeroine},
        {18, "%sはバイキューンの魔法を唱えた", "%sの攻撃力が倍になった", Case::kMonster},
        {19, "%sはベホミーンの魔法を唱えた", "%sのＨＰが%d 回復した", Case::kMonsterAmount},
        {20, "%sはベギラガンの魔法を唱えた", "%sは%dポイントのダメージを受けた", Case::kHeroineDamage},
    };
    for (Language language : {Language::kJapanese, Language::kEnglish}) {
        SetLanguage(language);
        for (const Case& c : cases) {
            Begin(kCursedDoll);
            g.monster.maxHp = 999;
            // At 1 hp of 999 there is room for the whole healing, so the rise in hp equals the
            // amount in the line.
            g.monster.hp = 1;
            g.monster.mp = 50;
            // Starting from a known 999 lets the damage be read back as the difference.
            g.heroineInBattle.hp = 999;
            // The roll is a remainder of 4, at most 3, and so falls below 4 each time.
            for (i8& r : g.heroineInBattle.resist) r = 4;  // every roll takes
            // Step 0 writes the cast line and step 1 carries out the spell and writes the effect
            // line, so both are run before the lines are compared.
            AtStep(0);
            DoMonsterAction(c.code);
            AtStep(1);
            DoMonsterAction(c.code);
            const int healed = g.monster.hp - 1;
            const int damage = 999 - g.heroineInBattle.hp;
            char want[2][128];
            // The Japanese cast lines are one format per spell; the English
            // one is built from the spell's name.
            if (language == Language::kJapanese)
                std::snprintf(want[0], sizeof want[0], c.cast, MonsterName());
            else
                std::snprintf(want[0], sizeof want[0], Translate("%sは%sの魔法を唱えた"), MonsterName(),
                              Translate(BattleSpell(c.code)->name));
            switch (c.args) {
                case Case::kMonsterAmount:
                    // The amount is passed twice: once to choose the wording for that number and
                    // once to be printed.
                    std::snprintf(want[1], sizeof want[1], TrPlural(c.effect, healed), MonsterName(), healed);
                    break;
                case Case::kHeroineDamage:
                    std::snprintf(want[1], sizeof want[1], TrPlural(c.effect, damage), HeroineName(), damage);
                    break;
                case Case::kHeroine:
                    std::snprintf(want[1], sizeof want[1], Translate(c.effect), HeroineName());
                    break;
                case Case::kMonster:
                    std::snprintf(want[1], sizeof want[1], Translate(c.effect), MonsterName());
                    break;
            }
            EXPECT_EQ(Line(0), want[0]) << c.code << " in " << LanguageCode(language);
            EXPECT_EQ(Line(1), want[1]) << c.code << " in " << LanguageCode(language);
            if (language == Language::kEnglish) {
                // The comparisons above build the expected text with the same catalogue, so they
                // would also pass on an untranslated entry; this check catches one that comes back
                // as its Japanese source.
                EXPECT_NE(std::string(Translate(c.effect)), c.effect) << c.code << " has an English line";
            }
            LeaveBattle();
        }
    }
    // The language is a global setting and other tests compare Japanese lines, so it is put back.
    SetLanguage(Language::kJapanese);
}

TEST_F(MonsterTest, SealedMagicKeepsTheMonstersMp) {
    Begin(kCursedDoll);
    g.monster.mp = 4;
    g.monster.effects[kEffMagicSealed] = 2;
    AtStep(1);
    DoMonsterAction(12);
    EXPECT_EQ(Line(1), "しかし、呪いの人形の魔法は封じられている");
    // The seal is looked at before the cost is taken, so the 4 mp remain.
    EXPECT_EQ(g.monster.mp, 4);
}

TEST_F(MonsterTest, ConsideredSpells) {
    struct Case {
        const char* what;
        int code;
        i16 hp;  // of maxHp 100
        i16 mp;
        i8 sealed;
        int becomes;
    };
    // Codes 21 to 30 stand for spells 11 to 20 under a condition: when it is met the code drops by
    // 10, otherwise it becomes 0. Healing needs hp at half or less, so 50 of 100 passes and 51
    // does not. The big heal needs 7 mp, and a seal rules the spell out whatever the mp.
    const Case cases[] = {
        {"heal at half", 21, 50, 10, 0, 11},
        {"no heal above half", 21, 51, 10, 0, 0},
        {"big heal without mp", 29, 10, 6, 0, 0},
        {"big heal", 29, 10, 7, 0, 19},
        {"sealed", 22, 100, 10, 2, 0},
        {"fire", 30, 100, 8, 0, 20},
    };
    for (const Case& c : cases) {
        Begin(kPorporEggplant);
        g.monster.maxHp = 100;
        g.monster.hp = c.hp;
        g.monster.mp = c.mp;
        g.monster.effects[kEffMagicSealed] = c.sealed;
        // The step replaces this code with its decision, so it must hold the considered spell
        // first, as it would after the choice of the action.
        g.monsterActionCode = static_cast<u8>(c.code);
        AtStep(0);
        DoMonsterAction(c.code);
        EXPECT_EQ(g.monsterActionCode, c.becomes) << c.what;
        LeaveBattle();
    }
}

TEST_F(MonsterTest, ARunawayEndsTheBattleWithoutRewards) {
    Begin(kRascal);
    const i32 exp = g.heroine.exp;
    AtStep(0);
    DoMonsterAction(2);
    EXPECT_EQ(Line(0), "ふとどき小僧は逃げ出した");
    // Step 0 merely announces the flight; the battle is left at step 1.
    AtStep(1);
    DoMonsterAction(2);
    EXPECT_EQ(g.sceneCode, kSceneField);
    // Her lasting record is compared after the return to the field, where a reward would have
    // shown.
    EXPECT_EQ(g.heroine.exp, exp);
}

}  // namespace
