// The spells through every path that uses them: the keys of both spell
// lists, the level-up lines, the heroine's and a monster's casts, and the
// heroine's double. Each test compares paths with each other, so a fact
// restated in one place and not the others shows up here.
#include <set>
#include <string>

#include "battle/spells.h"
#include "core/heroine.h"
#include "core/list_keys.h"
#include "field/field.h"
#include "tests/battle/battle_test_support.h"

namespace {

const std::string kHeroine = "ころみん";

class SpellPathsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Begin(kPorporEggplant);
        g.monster.mp = 99;
        g.monster.maxMp = 99;
    }

    // The action code that list position p of the battle spell list starts
    // at the heroine's level, or -1 when the key does nothing.
    static int BattleKeyCode(int level, int p) {
        g.heroineInBattle.level = static_cast<i8>(level);
        g.uiMode = kModeBattleSpells;
        g.inputDelay = 0;
        g.heroineActionCode = 0;
        HoldKeys({ListKeyAt(p)});
        BattleInput();
        HoldKeys({});
        return g.uiMode == kModeBattleRunning ? g.heroineActionCode : -1;
    }

    // Whether list position p of the field's magic list casts anything at
    // the heroine's level (in a dungeon, where every spell answers).
    static bool FieldKeyWorks(int level, int p) {
        const char scene = g.sceneCode;
        g.sceneCode = kSceneField;
        g.currentMap = kMapTowerGround + 2;
        g.heroine.level = static_cast<i8>(level);
        g.heroine.mp = 99;
        g.uiMode = kModeSpellList;
        g.inputDelay = 0;
        HoldKeys({ListKeyAt(p)});
        FieldInput();
        HoldKeys({});
        const bool worked = g.uiMode != kModeSpellList;
        g.sceneCode = scene;
        return worked;
    }

    // The spell name in a cast line "<caster>は<name>の魔法を唱えた".
    static std::string CastName(const std::string& line, const std::string& caster) {
        const std::string head = caster + "は", tail = "の魔法を唱えた";
        if (line.rfind(head, 0) != 0 || line.size() < head.size() + tail.size() ||
            line.compare(line.size() - tail.size(), tail.size(), tail) != 0)
            return "";
        return line.substr(head.size(), line.size() - head.size() - tail.size());
    }

    // The heroine's cast of a battle code: the spell's name from line 0.
    static std::string HeroineCastName(int code) {
        ClearMessageLines();
        AtStep(0);
        DoHeroineAction(code);
        return CastName(Line(0), kHeroine);
    }
};

TEST_F(SpellPathsTest, EachLearntLineAnnouncesTheSpellWhoseKeyOpensAtThatLevel) {
    for (int level = 2; level <= kMaxLevel; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        std::set<int> newBattleCodes;
        int newFieldKeys = 0;
        for (int p = 0; p < kListKeyCount; ++p) {
            const int before = BattleKeyCode(level - 1, p), now = BattleKeyCode(level, p);
            EXPECT_TRUE(before == -1 || before == now) << "a battle key changed its spell, position " << p;
            if (before == -1 && now != -1) newBattleCodes.insert(now);
            if (!FieldKeyWorks(level - 1, p) && FieldKeyWorks(level, p)) ++newFieldKeys;
        }

        // The level-up to this level and its fifth growth line.
        g.heroineInBattle.level = static_cast<i8>(level - 1);
        g.heroineInBattle.exp = kGoldExpCap;
        ClearMessageLines();
        ASSERT_TRUE(CheckLevelUp());
        g.battleClock = static_cast<i16>(4 * g.messageSpeed);
        GrowthMessages();
        const std::string learnt = Line(4);

        EXPECT_LE(newBattleCodes.size(), 1u);
        EXPECT_LE(newFieldKeys, 1);
        EXPECT_EQ(learnt.empty(), newBattleCodes.empty() && newFieldKeys == 0) << learnt;
        if (!newBattleCodes.empty()) {
            g.heroineInBattle.level = static_cast<i8>(level);
            const std::string name = HeroineCastName(*newBattleCodes.begin());
            ASSERT_FALSE(name.empty()) << Line(0);
            EXPECT_EQ(learnt, name + "の呪文を覚えた");
        }
    }
}

TEST_F(SpellPathsTest, AMonsterCastsEachSpellAsTheHeroineDoesAtTheSameCost) {
    int spells = 0;
    for (int p = 0; p < kListKeyCount; ++p) {
        const int code = BattleKeyCode(kMaxLevel, p);
        if (code < 0) continue;
        ++spells;
        SCOPED_TRACE(testing::Message() << "code " << code);
        // The casts before may have sealed either side's magic.
        std::memset(g.heroineInBattle.effects, 0, sizeof g.heroineInBattle.effects);
        std::memset(g.monster.effects, 0, sizeof g.monster.effects);
        g.heroineInBattle.mp = 50;
        const std::string name = HeroineCastName(code);
        AtStep(1);
        DoHeroineAction(code);
        const int heroineCost = 50 - g.heroineInBattle.mp;

        std::memset(g.monster.effects, 0, sizeof g.monster.effects);
        g.monster.mp = 50;
        ClearMessageLines();
        AtStep(0);
        DoMonsterAction(code);
        EXPECT_EQ(CastName(Line(0), g.monster.name), name);
        AtStep(1);
        DoMonsterAction(code);
        EXPECT_GT(heroineCost, 0);
        EXPECT_EQ(50 - g.monster.mp, heroineCost);
    }
    // Every battle spell of the table is in the list at the top level.
    int battleSpells = 0;
    for (int id = 0; id < kSpellCount; ++id) battleSpells += SpellOf(static_cast<SpellId>(id)).battleCode != 0;
    EXPECT_EQ(spells, battleSpells);
}

TEST_F(SpellPathsTest, TheDoubleOnlyConsidersSpellsTheHeroineHas) {
    constexpr int kBecomeDouble = 7;
    for (int level = 1; level <= kMaxLevel; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        std::set<int> hers;
        for (int p = 0; p < kListKeyCount; ++p)
            if (const int code = BattleKeyCode(level, p); code >= 0) hers.insert(code);
        g.heroineInBattle.level = static_cast<i8>(level);
        g.monster.effects[kEffMagicSealed] = 0;
        AtStep(1);
        DoMonsterAction(kBecomeDouble);
        int considered = 0;
        for (int k = 0; k < 6; ++k) {
            const int code = MonsterAction(k);
            if (code == kMonsterAttack) continue;
            ++considered;
            EXPECT_TRUE(hers.count(code - 10)) << "entry " << k << " considers " << code;
        }
        EXPECT_GE(considered, 1);
    }
}

}  // namespace
