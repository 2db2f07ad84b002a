// Setting a battle up and its keys: the equipment bonuses and the
// susceptibility items, their removal afterwards, and the command, spell
// and item keys.
#include "tests/battle/battle_test_support.h"
#include "items/items.h"

namespace {

// Checks what StartBattle adds to the fighters' records, what LeaveBattle takes away again, and
// how held keys turn into modes and action codes. The equipment tests fill the inventory before
// Begin, because the bonuses are worked out as the battle starts, and compare g.heroineInBattle
// during the fight with g.heroine after it. The key table calls BattleInput directly, one call per
// case, while the input delay is tested through whole frames.
class BattleSetupTest : public BattleTest {
protected:
    // A weapon and the yellow robe equipped; the ribbon and the bracelet carried.
    void Equip() {
        g.inventory[0] = CatalogueItem(kHarisen);
        g.inventory[1] = CatalogueItem(kYellowRobe);
        g.inventory[2] = CatalogueItem(kKnightRibbon);
        g.inventory[3] = CatalogueItem(kGadoraBracelet);
        g.heroine.tail[kTailWeaponEquipped] = 1;
        g.heroine.tail[kTailArmourEquipped] = 1;
    }
};

TEST_F(BattleSetupTest, BonusesAndSusceptibilitiesComeAndGo) {
    Equip();
    // Taken before the battle starts, as the values that leaving has to restore.
    const u8 attack = g.heroine.attack, defence = g.heroine.defence;
    Begin(kPorporEggplant);
    // Attack and defence each gain 10 beyond the bonus of the equipped piece itself.
    EXPECT_EQ(g.heroineInBattle.attack, attack + CatalogueItem(kHarisen).attackBonus + 10);
    EXPECT_EQ(g.heroineInBattle.defence, defence + CatalogueItem(kYellowRobe).defenceBonus + 10);
    // Her usual values are 4 3 3 2 4; the items lower them for the length of the battle only.
    const i8 inBattle[5] = {2, 0, 0, 0, 1};
    EXPECT_EQ(0, std::memcmp(g.heroineInBattle.resist, inBattle, 5));
    LeaveBattle();
    EXPECT_EQ(g.heroine.attack, attack);
    EXPECT_EQ(g.heroine.defence, defence);
    const i8 after[5] = {4, 3, 3, 2, 4};
    EXPECT_EQ(0, std::memcmp(g.heroine.resist, after, 5));
}

TEST_F(BattleSetupTest, TheCrownRaisesOnlyTheMonstersOpenSusceptibilities) {
    g.inventory[0] = CatalogueItem(kMirteCrown);
    Begin(kMetalEggplant);  // resist 0 3 3 1 0
    // Entries above 0 rise by 2, so 3 becomes 5 and 1 becomes 3, while a 0 stays 0.
    const i8 expected[5] = {0, 5, 5, 3, 0};
    EXPECT_EQ(0, std::memcmp(g.monster.resist, expected, 5));
}

TEST_F(BattleSetupTest, TheWitchsLossesComeBackButNoBonusIsTakenOff) {
    Equip();
    const u8 attack = g.heroine.attack, defence = g.heroine.defence;
    Begin(kWitchMonster);
    // Stands for attack and defence lowered during the fight. Leaving must give back the values
    // from before it; taking the bonuses off those as well would end too low.
    g.heroineInBattle.attack = 3;
    g.heroineInBattle.defence = 4;
    LeaveBattle();
    EXPECT_EQ(g.heroine.attack, attack);
    EXPECT_EQ(g.heroine.defence, defence);
}

struct KeyCase {
    const char* what;
    char mode;
    int level;
    std::vector<int> keys;
    char modeAfter;
    int action;  // -1: no action started
};

TEST_F(BattleSetupTest, BattleKeys) {
    const KeyCase cases[] = {
        {"attack", 'A', 1, {kKeyZ}, '0', kHeroineAttack},
        {"spell list", 'A', 1, {kKeyX}, 'M', -1},
        {"item list", 'A', 1, {kKeyC}, 'D', -1},
        {"guard", 'A', 1, {kKeyV}, '0', kHeroineGuard},
        {"flee", 'A', 1, {kKeyB}, '0', kHeroineFlee},
        {"first key wins", 'A', 1, {kKeyV, kKeyZ}, '0', kHeroineAttack},
        {"space stays", 'A', 1, {kKeySpace}, 'A', -1},
        {"unlearnt spell", 'M', 1, {kKeyX}, 'M', -1},
        {"unlearnt passed over", 'M', 3, {kKeyC, kKeyX}, '0', 12},
        {"last spell", 'M', 16, {kKeyG}, '0', 20},
        {"spell list back", 'M', 1, {kKeySpace}, 'A', -1},
        {"empty slot", 'D', 1, {kKeyC}, 'D', -1},
        {"slot X", 'D', 1, {kKeyX}, '0', kItemUseBase + 28},
        {"item list back", 'D', 1, {kKeySpace}, 'A', -1},
    };
    for (const KeyCase& c : cases) {
        Begin(kPorporEggplant);
        g.inventory[0] = CatalogueItem(kHealingBerry);
        g.inventory[1] = CatalogueItem(kMagicBerry);
        g.heroineInBattle.level = static_cast<i8>(c.level);
        g.uiMode = c.mode;
        // No case expects 99, so finding it afterwards shows that no action was started.
        g.heroineActionCode = 99;
        uint8_t keys[256] = {};
        // The keys of a case are held together, which lets the table show which one wins and that
        // an unlearnt spell's key does not block a learnt one.
        for (int k : c.keys) keys[k] = 1;
        SetScriptedKeys(keys);
        BattleInput();
        HoldKeys({});
        EXPECT_EQ(g.uiMode, c.modeAfter) << c.what;
        EXPECT_EQ(g.heroineActionCode, c.action < 0 ? 99 : c.action) << c.what;
        // A key that did something starts a pause of 14 before the next is read.
        if (c.modeAfter != c.mode || c.action >= 0) {
            EXPECT_EQ(g.inputDelay, 14) << c.what;
        }
        // X picks the second slot, index 1, where the magic berry was put; the action code is
        // kItemUseBase plus 28.
        if (c.action == kItemUseBase + 28) {
            EXPECT_EQ(g.selectedSlot, 1);
        }
        // Clears the pause and any open list, so nothing of this case carries into the next.
        g.inputDelay = 0;
        g.uiMode = kModeBattleRunning;
        LeaveBattle();
    }
}

TEST_F(BattleSetupTest, KeysWaitForTheInputDelay) {
    Begin(kPorporEggplant);
    g.inputDelay = 2;
    HoldKeys({kKeyZ});
    // The key is held throughout: a delay of 2 swallows two frames and the third one acts on it.
    RunFrames(2);
    EXPECT_EQ(g.uiMode, kModeBattleCommands);
    RunFrames(1);
    EXPECT_EQ(g.uiMode, kModeBattleRunning);
}

}  // namespace
