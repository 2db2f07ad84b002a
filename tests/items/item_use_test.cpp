// The item page's lines and using items on the field: draws in their order,
// what is used up, the towel's night, the flute and the legendary items.
#include <utility>
#include <vector>

#include "core/random.h"
#include "field/field.h"
#include "items/items.h"
#include "tests/support/game_fixture.h"
#include "world/world.h"

namespace {

// Drives the item page and item use through the global game state g, then compares message lines,
// heroine points, inventory, scene and mode. Most of the work goes through Use(), which empties
// the bag, adds one item and applies it at once. Where chance decides the outcome, a test first
// sets the points, then calls Peek() for the coming draws, then Use(), and works out the expected
// text from those draws. That order matters: any draw taken between Peek() and Use() would shift
// the prediction.
class ItemUseTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Z is held for a single frame and then released, so later RunFrames() calls do not see it
        // as still pressed.
        HoldKeys({kKeyZ});
        RunFrames(1);  // play starts in the home village
        HoldKeys({});
    }
    // Puts the item alone in slot 0 and uses it as the item page does.
    void Use(int id) {
        // Catalogue entry 0 is the empty slot. With every slot emptied first, the added item lands
        // in slot 0, which selectedSlot names below, and HasItem() afterwards tells only of this
        // use.
        for (auto& slot : g.inventory) slot = CatalogueItem(0);
        AddItem(id, kAddSilently);
        g.selectedItemId = static_cast<i8>(id);
        g.selectedSlot = 0;
        ClearMessageLines();
        UseItem(id);
    }
    // The draws the next n calls of Rand() will give, without using them up.
    static std::vector<int> Peek(int n) {
        // Rand() advances the shared state, so it is saved here and put back after the draws; the
        // code under test then receives the same numbers.
        const uint32_t state = RandomState();
        std::vector<int> draws;
        for (int i = 0; i < n; ++i) draws.push_back(Rand());
        SetRandomState(state);
        return draws;
    }
};

TEST_F(ItemUseTest, ItemPageLines) {
    // Slot contents, equipped flags, slot opened, the six lines.
    const struct {
        std::vector<int> slots;
        // The flags say only that something is equipped; the place in the bag says which. With {1,
        // 2} and weapon 1, slot 0 offers removal and slot 1 offers equipping. Armour follows the
        // weapon: slot 1 in {1, 11}, but slot 0 in {11} when no weapon is worn.
        int weapon, armour, slot;
        // A null entry is not compared, whereas "" demands that the line be blank.
        const char* lines[6];
    } cases[] = {
        {{30}, 0, 0, 0,
         {"聖水(100%)　【消耗品】", "敵の出現率が下がる", "（使うとなくなってしまう）", "　　　Z ： 使う",
          "　　　X ： 捨てる", "     　　　　　【(SPACE)：キャンセル】"}},
        {{1, 2}, 1, 0, 1, {"竹刀　【武器】", "", "", "　　　Z ： 装備する", "　　　X ： 捨てる", nullptr}},
        {{1, 2}, 1, 0, 0, {"ハリセン　【武器】", "", "", "　　　Z ： はずす", nullptr, nullptr}},
        {{1, 11}, 1, 1, 1, {"適当Ｔシャツ　【防具】", "", "", "　　　Z ： はずす", nullptr, nullptr}},
        {{11}, 0, 1, 0, {nullptr, nullptr, nullptr, "　　　Z ： はずす", nullptr, nullptr}},
        {{42}, 0, 0, 0,
         {"歌姫の魂　【伝説のアイテム】", "", "（これをつかうと歌唱力がアップするらしい）", "　　　Z ： 使う",
          nullptr, nullptr}},
        {{22}, 0, 0, 0,
         {"安全スリッパ　【アクセサリー】", "毒の沼地でダメージを受けない", "（もっているだけで効果がある）",
          "　　　Z ： 使う", nullptr, nullptr}},
        {{39}, 0, 0, 0, {"ゴイサのカギ　【だいじなもの】", "どんな扉でも開けることができる", "", nullptr, nullptr, nullptr}},
    };
    for (const auto& c : cases) {
        for (auto& s : g.inventory) s = CatalogueItem(0);
        for (int id : c.slots) AddItem(id, kAddSilently);
        HeroineTailByte(kTailWeaponEquipped) = static_cast<u8>(c.weapon);
        HeroineTailByte(kTailArmourEquipped) = static_cast<u8>(c.armour);
        // Filled with a marker so that a line expected to be "" must really have been cleared by
        // OpenItemPage().
        for (int k = 0; k < 6; ++k) std::strcpy(g.messageLines[k], "old");
        OpenItemPage(c.slot);
        EXPECT_EQ(g.uiMode, kModeItemPage);
        EXPECT_EQ(g.selectedSlot, c.slot);
        EXPECT_EQ(g.selectedItemId, c.slots[c.slot]);
        for (int k = 0; k < 6; ++k)
            if (c.lines[k]) {
                EXPECT_EQ(Line(k), c.lines[k]) << "line " << k;
            }
    }
}

TEST_F(ItemUseTest, CatalogueBoundsAndNames) {
    EXPECT_STREQ(ItemName(0), "---");
    EXPECT_STREQ(ItemName(kItemCatalogueSize), "---");
    EXPECT_STREQ(ItemName(-1), "---");
    for (int id = 0; id < kItemCatalogueSize; ++id) EXPECT_EQ(CatalogueItem(id).id, id);
    const ItemRecord& bracelet = CatalogueItem(kGadoraBracelet);
    EXPECT_EQ(bracelet.attackBonus, 10);
    EXPECT_EQ(bracelet.defenceBonus, 10);
    int priceless = 0;
    // Adds 1 for each item whose price is 0; counting starts at 1 to leave out the empty entry.
    for (int id = 1; id < kItemCatalogueSize; ++id) priceless += CatalogueItem(id).price == 0;
    EXPECT_EQ(priceless, 6);
}

TEST_F(ItemUseTest, BeadsReportTheDrawnAmountAndBreakOneTimeInFive) {
    int breaks = 0;
    for (int i = 0; i < 200; ++i) {
        g.heroine.maxMp = 40;
        g.heroine.mp = 35;  // 5 missing
        const std::vector<int> draws = Peek(2);
        // The amount runs from 12 to 23, always more than the 5 missing. A draw of 30 gives 30 %
        // 12 + 12 = 18: the message says 18 while mp stops at 40.
        const int amount = draws[0] % 12 + 12;
        Use(kGrannyBeads);
        char expected[50];
        std::snprintf(expected, sizeof expected, "ころみんのＭＰが%d回復した", amount);
        EXPECT_EQ(Line(2), expected);
        EXPECT_EQ(g.heroine.mp, 40);
        const bool broke = draws[1] % 5 == 0;
        EXPECT_EQ(HasItem(kGrannyBeads), !broke);
        EXPECT_EQ(Line(4), broke ? "なんと、ばぁばの数珠は壊れてしまった・・" : "");
        breaks += broke;
    }
    // One break in five over 200 uses averages 40; the wide limits catch a run of draws that
    // hardly ever or far too often breaks the beads.
    EXPECT_GT(breaks, 20);
    EXPECT_LT(breaks, 60);
}

TEST_F(ItemUseTest, TorchLightsUntilTheNextMapLoad) {
    LoadMap(kMapDarkCave, 10, 10);  // the dark cave
    ASSERT_EQ(g.viewRadius, 1);
    Use(kHolyTorch);
    EXPECT_EQ(g.viewRadius, 7);
    EXPECT_TRUE(HasItem(kHolyTorch));
    EXPECT_EQ(Line(2), "ころみんの周りが明るく照らされた");
    // A second torch must leave the radius at 7 rather than add to it.
    Use(kHolyTorch);
    EXPECT_EQ(g.viewRadius, 7);
    LoadMap(kMapDarkCave, 10, 10);
    EXPECT_EQ(g.viewRadius, 1);
}

TEST_F(ItemUseTest, RedTowelOnlyOnTheWorldMap) {
    g.heroine.hp = 3;
    Use(kRedTowel);  // in the village
    EXPECT_EQ(Line(0), "ここでは使えないようだ");
    EXPECT_TRUE(HasItem(kRedTowel));
    EXPECT_EQ(g.heroine.hp, 3);

    LoadMap(kMapWorld, 60, 60);
    // Lets the map's opening frames pass, so that the towel is used from the field scene asserted
    // next.
    RunFrames(40);
    ASSERT_EQ(g.sceneCode, kSceneField);
    // hp is still 3 from the village attempt, so both points start low and a full restore shows.
    g.heroine.mp = 0;
    const bool wears = Peek(1)[0] % 4 == 0;
    Use(kRedTowel);
    EXPECT_EQ(g.heroine.hp, g.heroine.maxHp);
    EXPECT_EQ(g.heroine.mp, g.heroine.maxMp);
    EXPECT_EQ(Line(0), "「赤いタオルのおかげでぐっすり眠れたんやよ～」");
    EXPECT_EQ(HasItem(kRedTowel), !wears);
    EXPECT_EQ(g.sceneCode, kSceneBlackWait);
    // Pins the length of the night: the black scene still holds after 99 frames and gives way on
    // the 100th.
    RunFrames(99);
    EXPECT_EQ(g.sceneCode, kSceneBlackWait);
    RunFrames(1);
    EXPECT_EQ(g.sceneCode, kSceneField);
    EXPECT_EQ(g.uiMode, kModeMessage);
}

TEST_F(ItemUseTest, FluteInATownEndsTheHolyWater) {
    g.repelCounter = 57;
    Use(kBremenFlute);
    EXPECT_EQ(g.repelCounter, 0);
    EXPECT_EQ(Line(0), "ここでは効果がないようだ・・");
    EXPECT_EQ(g.sceneCode, kSceneField);
    EXPECT_TRUE(HasItem(kBremenFlute));
}

TEST_F(ItemUseTest, FluteOnTheWorldMapCallsAMonster) {
    LoadMap(kMapWorld, 60, 30);  // grassland zone
    RunFrames(40);
    // The flute must bring on a battle even with plenty of repel left, and within UseItem()
    // itself, as no frame runs before the check.
    g.repelCounter = 500;
    Use(kBremenFlute);
    EXPECT_EQ(g.sceneCode, kSceneBattle);
}

TEST_F(ItemUseTest, AccessoriesExplainThemselvesAndStay) {
    for (int id = 1; id < kItemCatalogueSize; ++id) {
        if (KindOf(id) != ItemKind::kAccessory) continue;
        Use(id);
        EXPECT_EQ(g.uiMode, kModeMessage);
        EXPECT_EQ(Line(0), "このアイテムは装備しなくても");
        EXPECT_EQ(Line(1), "持っているだけで効果がある。");
        EXPECT_TRUE(HasItem(id));
    }
}

TEST_F(ItemUseTest, ConsumablesAreUsedUpEvenAtFullPoints) {
    // Id, maxHp and maxMp rise (from draws), line 0.
    for (int id : {27, 28, 29, 30, 31, 32}) {
        // Refilled on each pass because an earlier item may have raised a maximum.
        g.heroine.hp = g.heroine.maxHp;
        g.heroine.mp = g.heroine.maxMp;
        Use(id);
        EXPECT_FALSE(HasItem(id)) << id;
        EXPECT_LE(g.heroine.mp, g.heroine.maxMp);
    }
    // Left by item 30, the holy water; the items used after it must not disturb the counter.
    EXPECT_EQ(g.repelCounter, 99);
    // Chocolate: maxHp + 4..6 and the line says by how much; hp unchanged.
    g.heroine.maxHp = 100;
    // Kept below the maximum so that any healing would be noticed.
    g.heroine.hp = 50;
    const int a = Peek(1)[0] % 3 + 4;
    Use(kGutsChocolate);
    EXPECT_EQ(g.heroine.maxHp, 100 + a);
    EXPECT_EQ(g.heroine.hp, 50);
    char expected[50];
    std::snprintf(expected, sizeof expected, "ころみんの最大ＨＰが%dあがった", a);
    EXPECT_EQ(Line(2), expected);
}

TEST_F(ItemUseTest, LegendaryItemsRaiseTheRankAndReopenTheFoodShop) {
    // Nothing is reset between the three, so each rank is reached from the one before.
    for (const auto& [id, rank] : {std::pair{kRokkaMic, 1}, {kDivaSoul, 2}, {kZukaJewel, 3}}) {
        // Set again for each item, so every one of them has to reopen the shop itself.
        g.objects[kFoodShop].eventState = 4;  // sold out
        const std::vector<int> draws = Peek(4);
        Use(id);
        EXPECT_EQ(HeroineTailByte(kTailSingingRank), rank);
        EXPECT_FALSE(HasItem(id));
        EXPECT_EQ(g.objects[kFoodShop].eventState, 0);
        EXPECT_EQ(Line(0), "ころみんの歌唱レベルがアップした！");
        char expected[50];
        std::snprintf(expected, sizeof expected, "ころみんの声量が %dあがった", draws[0] % 5 + 5);
        EXPECT_EQ(Line(1), expected);
        std::snprintf(expected, sizeof expected, "ころみんのリズム感が %dあがった", draws[2] % 5 + 5);
        EXPECT_EQ(Line(3), expected);
    }
    // rfind() from position 0 tests only the start of the line, here of the last item's message;
    // its amount is not checked.
    EXPECT_EQ(Line(4).rfind("ころみんの華が ", 0), 0u);
}

TEST_F(ItemUseTest, KeysDoNothing) {
    Use(kThiefKey);
    EXPECT_EQ(Line(0), "ころみんは盗賊のカギを使った");
    EXPECT_EQ(Line(2), "しかし、何もおこらなかった・・。");
    EXPECT_TRUE(HasItem(kThiefKey));
}

}  // namespace
