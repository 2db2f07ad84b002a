// The inventory's invariants: equipment at the front, the reorderings of
// equip and unequip, sorting, discard refusals and the two queries.
#include <vector>

#include "field/field.h"
#include "items/items.h"
#include "tests/support/game_fixture.h"

namespace {

class InventoryTest : public GameTest {
protected:
    void Fill(std::vector<int> ids, int weapon = 0, int armour = 0) {
        for (auto& slot : g.inventory) slot = CatalogueItem(0);
        for (int id : ids) AddItem(id, kAddSilently);
        HeroineTailByte(kTailWeaponEquipped) = static_cast<u8>(weapon);
        HeroineTailByte(kTailArmourEquipped) = static_cast<u8>(armour);
    }
    static std::vector<int> Ids() {
        std::vector<int> ids;
        for (const auto& slot : g.inventory)
            if (slot.id) ids.push_back(slot.id);
        return ids;
    }
    static int Flags() { return HeroineTailByte(kTailWeaponEquipped) * 10 + HeroineTailByte(kTailArmourEquipped); }
};

TEST_F(InventoryTest, EquipAndUnequipReorderTheList) {
    // Start list, equipped flags (weapon, armour), operation on slot,
    // resulting list and flags as weapon*10 + armour.
    const struct {
        std::vector<int> start;
        int weapon, armour;
        bool equip;
        int slot;
        std::vector<int> result;
        int flags;
    } cases[] = {
        // New weapon from slot 5 with both equipped: new, armour, old, 2..4, 6..
        {{1, 11, 27, 28, 29, 3, 30}, 1, 1, true, 5, {3, 11, 1, 27, 28, 29, 30}, 11},
        // Armour with nothing equipped goes to slot 0...
        {{27, 1, 12}, 0, 0, true, 2, {12, 27, 1}, 1},
        // ...then a weapon goes in front of it.
        {{12, 27, 1}, 0, 1, true, 2, {1, 12, 27}, 11},
        // A new armour with a weapon equipped goes to slot 1, the old after it.
        {{1, 11, 27, 12}, 1, 1, true, 3, {1, 12, 11, 27}, 11},
        // Unequipping the weapon leaves the armour in slot 0, the weapon last.
        {{1, 11, 27, 28}, 1, 1, false, 0, {11, 27, 28, 1}, 1},
        // Unequipping the armour behind the weapon.
        {{1, 11, 27}, 1, 1, false, 1, {1, 27, 11}, 10},
        // Unequipping the lone armour.
        {{11, 27}, 0, 1, false, 0, {27, 11}, 0},
    };
    for (const auto& c : cases) {
        Fill(c.start, c.weapon, c.armour);
        g.selectedSlot = static_cast<i8>(c.slot);
        g.selectedItemId = g.inventory[c.slot].id;
        if (c.equip) Equip(c.slot);
        else Unequip(c.slot);
        EXPECT_EQ(Ids(), c.result);
        EXPECT_EQ(Flags(), c.flags);
        EXPECT_EQ(g.uiMode, kModeMessage);
    }
}

TEST_F(InventoryTest, EquipAndUnequipMessages) {
    Fill({1});
    Equip(0);
    EXPECT_EQ(Line(0), "ころみんはハリセンを装備した");
    Unequip(0);
    EXPECT_EQ(Line(0), "ころみんはハリセンの装備をはずした");
}

TEST_F(InventoryTest, SortLeavesTheEquipmentAlone) {
    const struct {
        std::vector<int> start;
        int weapon, armour;
        std::vector<int> result;
    } cases[] = {
        {{30, 27, 30, 5}, 0, 0, {5, 27, 30, 30}},
        {{9, 19, 30, 2, 27, 12}, 1, 1, {9, 19, 2, 12, 27, 30}},
        {{19, 30, 2}, 0, 1, {19, 2, 30}},
    };
    for (const auto& c : cases) {
        Fill(c.start, c.weapon, c.armour);
        SortInventory();
        EXPECT_EQ(Ids(), c.result);
        EXPECT_EQ(g.inventory[c.result.size()].id, 0);
    }
}

TEST_F(InventoryTest, DiscardRefusesPricelessAndEquippedItems) {
    // List, flags, slot, line 0, list afterwards.
    const struct {
        std::vector<int> start;
        int weapon, armour, slot;
        const char* line;
        std::vector<int> result;
    } cases[] = {
        {{10, 30}, 0, 0, 0, "サファイアの剣は捨てたくないんやよ～", {10, 30}},
        {{27, 41}, 0, 0, 1, "ロッカのマイクは捨てたくないんやよ～", {27, 41}},
        {{1, 30}, 1, 0, 0, "装備中の武器は捨てられないやよ", {1, 30}},
        {{11, 30}, 0, 1, 0, "装備中の防具は捨てられないやよ", {11, 30}},
        {{1, 11, 30}, 1, 1, 1, "装備中の防具は捨てられないやよ", {1, 11, 30}},
        {{1, 30, 27}, 0, 0, 0, "ハリセンを捨てたやよ", {30, 27}},
        {{27, 30, 28, 29}, 0, 0, 1, "聖水(100%)を捨てたやよ", {27, 28, 29}},
    };
    for (const auto& c : cases) {
        Fill(c.start, c.weapon, c.armour);
        ClearMessageLines();
        DiscardItem(c.slot);
        EXPECT_EQ(Line(0), c.line);
        EXPECT_EQ(Ids(), c.result);
    }
}

TEST_F(InventoryTest, RemoveSlotClosesTheGapAndEmptiesTheLast) {
    Fill({27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38});
    RemoveSlot(0);
    EXPECT_EQ(g.inventory[0].id, kMagicBerry);
    EXPECT_EQ(g.inventory[10].id, kMagicKey);
    EXPECT_EQ(g.inventory[11].id, 0);
    EXPECT_STREQ(g.inventory[11].name, "---");
    EXPECT_EQ(g.inventory[11].price, 0);
}

TEST_F(InventoryTest, AddItemModes) {
    Fill({});
    g.heroine.gold = 100;
    AddItem(kHealingBerry, kAddBought);
    EXPECT_EQ(g.heroine.gold, 85);
    EXPECT_EQ(Line(0), "ありがとうございます。");
    EXPECT_EQ(Line(1), "他にもまだ買いますか？");
    AddItem(kHolyWater, kAddFound);
    EXPECT_EQ(g.uiMode, kModeMessage);
    EXPECT_EQ(Line(0), "「聖水(100%) をゲットやよ～！」");
    AddItem(kMagicBerry, 'x');  // unknown mode: nothing
    EXPECT_EQ(Ids(), (std::vector<int>{27, 30}));
    // A full list takes nothing more; a purchase is paid all the same.
    Fill({27, 27, 27, 27, 27, 27, 27, 27, 27, 27, 27, 27});
    AddItem(kHarisen, kAddBought);
    EXPECT_EQ(g.heroine.gold, 45);
    EXPECT_EQ(Ids().size(), 12u);
    EXPECT_FALSE(HasItem(kHarisen));
}

TEST_F(InventoryTest, IsEquippedReadsTheBattleCopy) {
    // Slots, battle flags, id, answer.
    const struct {
        std::vector<int> slots;
        int weapon, armour, id;
        bool equipped;
    } cases[] = {
        {{kCopperSword, kPracticeJersey}, 1, 1, kCopperSword, true},
        {{kCopperSword, kPracticeJersey}, 1, 1, kPracticeJersey, true},
        {{kCopperSword, kPracticeJersey}, 0, 1, kPracticeJersey, false},
        {{kPracticeJersey, kCopperSword}, 0, 1, kPracticeJersey, true},
        {{kCopperSword, kPracticeJersey}, 0, 0, kCopperSword, false},
        {{kCopperSword, kPracticeJersey}, 1, 0, kPracticeJersey, false},
        {{kGadoraBracelet, kHarisen}, 1, 1, kGadoraBracelet, false},
        {{kSafetySlippers}, 0, 0, kSafetySlippers, false},
    };
    for (const auto& c : cases) {
        Fill(c.slots);
        g.heroineInBattle.tail[kTailWeaponEquipped] = static_cast<u8>(c.weapon);
        g.heroineInBattle.tail[kTailArmourEquipped] = static_cast<u8>(c.armour);
        EXPECT_EQ(IsEquipped(c.id), c.equipped) << c.id;
    }
    // The field flags do not count.
    Fill({kCopperSword}, 1, 0);
    g.heroineInBattle.tail[kTailWeaponEquipped] = 0;
    EXPECT_FALSE(IsEquipped(kCopperSword));
    EXPECT_TRUE(HasItem(kCopperSword));
}

}  // namespace
