// Shops, inns and the buy-back driven page by page through RunEvent.
#include "core/list_keys.h"
#include "event_test_support.h"

namespace {

// Greeting, then the menu, then the key.
void BuyAt(int shop, char key) {
    // RunEvent and each Answer turn one page, so the shop must stand at its greeting (state 0) for
    // the key to be read as a choice. Gold and inventory have to be set beforehand.
    RunEvent(shop);
    Answer('z');
    Answer(key);
}

// Pins the lower edge of the price check together with the next test: 40 gold against a price of
// 40 buys and leaves 0.
TEST_F(EventTest, BuyingWithExactlyThePriceLeavesNoGold) {
    g.heroine.gold = 40;
    BuyAt(kVillageWeaponShop, 'z');
    EXPECT_EQ(g.inventory[0].id, kHarisen);
    EXPECT_EQ(g.heroine.gold, 0);
    EXPECT_EQ(Line(0), "ありがとうございます。");
    EXPECT_EQ(g.uiMode, kModeEventPage);
    EXPECT_EQ(ObjectState(kVillageWeaponShop), 1);  // next key shows the menu again
    // This z is not a second order. In state 1 a key brings the menu back, even with no gold left.
    Answer('z');
    EXPECT_EQ(Line(0), "Z : ハリセン　　　　４０Ｇ");
    EXPECT_EQ(Line(4), "　　　【(SPACE)：買わない】");
}

TEST_F(EventTest, OneGoldShortBuysNothing) {
    g.heroine.gold = 39;
    BuyAt(kVillageWeaponShop, 'z');
    EXPECT_EQ(g.inventory[0].id, 0);
    EXPECT_EQ(g.heroine.gold, 39);
    EXPECT_EQ(Line(0), "残念ですがお金が足りません。");
}

// The inventory is checked before the menu is shown, so the 1000 gold plays no part. The state
// returns to 0, and the next talk begins with the greeting.
TEST_F(EventTest, FullInventoryRefusesTheMenu) {
    FillInventory(kHealingBerry);
    g.heroine.gold = 1000;
    RunEvent(kVillageWeaponShop);
    Answer('z');
    EXPECT_EQ(Line(0), "おや、ころみんさんは持ち物がいっぱいで");
    EXPECT_EQ(g.uiMode, kModeMessage);
    EXPECT_EQ(ObjectState(kVillageWeaponShop), 0);
    EXPECT_EQ(g.heroine.gold, 1000);
}

// The village item shop's key one past its last row buys nothing.
TEST_F(EventTest, AKeyPastTheLastRowTurnsAway) {
    // The row count is looked up, so the test follows a change of stock. If the shop were not
    // listed, rows would stay 0 and the first assertion would stop the test; the second keeps
    // ListLetterAt within the list keys.
    int rows = 0;
    for (int i = 0; i < ShopCount(); ++i)
        if (ShopEventAt(i) == kItemShop) rows = ShopRowCount(i);
    ASSERT_GT(rows, 0);
    ASSERT_LT(rows, kListKeyCount);
    g.heroine.gold = 1000;
    BuyAt(kItemShop, ListLetterAt(rows));
    EXPECT_EQ(Line(0), "それでは、またのおこしを。");
    EXPECT_EQ(g.uiMode, kModeMessage);
    EXPECT_EQ(g.inventory[0].id, 0);
    EXPECT_EQ(Line(3), "");
}

// Running a town's item shop makes kItemShop the current event, and the page state is kept there.
// Answer relies on this, as it runs g.currentEvent. Leaving one shop must reset the shared state,
// or the next town's shop would open in the middle of a visit.
TEST_F(EventTest, ItemShopsOfAllTownsShareOneState) {
    RunEvent(kCastleItemShop);
    EXPECT_EQ(g.currentEvent, kItemShop);
    EXPECT_EQ(ObjectState(kItemShop), 1);
    EXPECT_EQ(ObjectState(kCastleItemShop), 0);
    Answer('z');
    Answer('0');  // leaves the shop
    RunEvent(kTownItemShop);
    EXPECT_EQ(Line(0), "＜道具屋＞");
    EXPECT_EQ(Line(2), "ここは道具の店です。");
}

// The coin is an exception to the half-price rule: 5000 would give 2500, but the buy-back pays
// 250.
TEST_F(EventTest, SmallCoinCostsFiveThousandAndSellsForTwoHundredFifty) {
    g.heroine.gold = 5000;
    BuyAt(kRareItemShop, 'v');
    EXPECT_EQ(g.inventory[0].id, kSmallCoin);
    EXPECT_EQ(g.heroine.gold, 0);

    RunEvent(kLakeTownBuyBack);
    EXPECT_EQ(g.currentEvent, kBuyBack);
    Answer('z');
    EXPECT_EQ(g.uiMode, kModeSellList);
    // Answer bypasses the field input, so the list mode has to be ended by hand before the row
    // letter reaches the event.
    g.uiMode = kModeMessage;
    Answer('z');
    EXPECT_EQ(g.heroine.gold, 250);
    EXPECT_EQ(g.inventory[0].id, 0);
    EXPECT_EQ(Line(0), "では、ちいさなコインを250Ｇで");
    EXPECT_EQ(Line(1), "引き取らせて頂きますね。");
    EXPECT_EQ(g.uiMode, kModeEventPage);
    EXPECT_EQ(ObjectState(kBuyBack), 0);
}

// Sells row `row` through the buy-back's pages.
void SellRow(int row) {
    // Needs at least one item in the inventory: with none, the second page is a refusal and no
    // list opens.
    RunEvent(kBuyBack);
    Answer('z');
    g.uiMode = kModeMessage;
    Answer(ListLetterAt(row));
}

TEST_F(EventTest, SaleValuesAreHalfTheCataloguePriceRoundedDown) {
    struct Case { int id; int value; };
    const Case cases[] = {{22, 25}, {27, 7}, {33, 1}, {8, 500}};
    for (const Case& c : cases) {
        FreshGame();
        GiveItems({c.id});
        // Starting from 100 shows that the value is added to the gold and does not replace it:
        // item 22 must end at 125, item 27 at 107.
        g.heroine.gold = 100;
        SellRow(0);
        EXPECT_EQ(g.heroine.gold, 100 + c.value) << "item " << c.id;
        EXPECT_EQ(g.inventory[0].id, 0);
    }
}

// The sale line for row 1 has a space before the item's name, which row 0's line lacks. Selling 28
// from 27, 28, 30 leaves 27, 30 and an empty slot 2.
TEST_F(EventTest, SecondRowUsesItsOwnFormatAndTheRestMovesUp) {
    GiveItems({27, 28, 30});
    SellRow(1);
    EXPECT_EQ(Line(0), "では、 マジカルベリーを12Ｇで");
    EXPECT_EQ(g.inventory[0].id, kHealingBerry);
    EXPECT_EQ(g.inventory[1].id, kHolyWater);
    EXPECT_EQ(g.inventory[2].id, 0);
}

// 59990 + 1000 would be 60990; the gold stops at 60000 and the rest is lost, yet the item is still
// taken. All slots hold the same item, so the emptied last slot is what shows that one has gone.
TEST_F(EventTest, SalesStopAtSixtyThousandForEveryRow) {
    for (int row = 0; row < kInventorySize; ++row) {
        FreshGame();
        FillInventory(kAngelBikini);  // worth 1000
        g.heroine.gold = 59990;
        SellRow(row);
        EXPECT_EQ(g.heroine.gold, 60000) << "row " << row;
        EXPECT_EQ(g.inventory[11].id, 0) << "row " << row;
    }
}

TEST_F(EventTest, PricelessItemsAreNotBought) {
    GiveItems({41});
    SellRow(0);
    EXPECT_EQ(Line(0), "残念ですが、そのアイテムは買い取れません");
    EXPECT_EQ(g.inventory[0].id, kRokkaMic);
}

// Equipped things occupy the first rows, and the check goes by the number of flags set, not by
// what a slot holds. Two flags lock rows 0 and 1; either flag alone locks just row 0, so item 1 is
// refused there even when only the armour flag is set.
TEST_F(EventTest, EquippedRowsAreRefused) {
    struct Case { bool weapon; bool armour; int row; bool refused; };
    const Case cases[] = {
        {true, true, 0, true},  {true, true, 1, true},   {true, true, 2, false},
        {false, true, 0, true}, {false, true, 1, false}, {true, false, 0, true},
        {true, false, 1, false},
    };
    for (const Case& c : cases) {
        FreshGame();
        GiveItems({1, 11, 27});
        HeroineTailByte(kTailWeaponEquipped) = c.weapon;
        HeroineTailByte(kTailArmourEquipped) = c.armour;
        SellRow(c.row);
        SCOPED_TRACE(testing::Message() << c.weapon << c.armour << " row " << c.row);
        if (c.refused) {
            EXPECT_EQ(Line(0), "装備中のアイテムは買い取れません");
            EXPECT_EQ(g.heroine.gold, 0);
            // Later items move up after a sale, so slot 2 of the three tells for any row whether
            // something was sold.
            EXPECT_EQ(g.inventory[2].id, kHealingBerry);
        } else {
            EXPECT_GT(g.heroine.gold, 0);
            EXPECT_EQ(g.inventory[2].id, 0);
        }
        EXPECT_EQ(g.uiMode, kModeEventPage);
    }
}

TEST_F(EventTest, BuyBackWithEmptyInventoryAndCancel) {
    RunEvent(kTownBuyBack);
    Answer('z');
    EXPECT_EQ(Line(0), "おや、ころみんさんは今");
    EXPECT_EQ(ObjectState(kBuyBack), 0);

    // One item is needed to get past the empty-inventory refusal and reach the list, where '0'
    // cancels.
    GiveItems({27});
    RunEvent(kTownBuyBack);
    Answer('z');
    g.uiMode = kModeMessage;
    Answer('0');
    EXPECT_EQ(Line(0), "おや？お止めになりますか。");
    EXPECT_EQ(Line(1), "");
    EXPECT_EQ(Line(3), "またのお越しを。");
    EXPECT_EQ(g.uiMode, kModeMessage);
    EXPECT_EQ(g.inventory[0].id, kHealingBerry);
}

TEST_F(EventTest, InnNightPassesInTheBlackWait) {
    g.heroine.gold = 20;
    g.heroine.hp = 1;
    g.heroine.mp = 0;
    RunEvent(kTownInn);
    EXPECT_EQ(Line(1), "宿屋にようこそ。");
    Answer('z');
    EXPECT_EQ(Line(1), "Z:はい");
    Answer('z');
    EXPECT_EQ(Line(0), "ありがとうございます。");
    // Agreeing does not take the gold yet. The next key takes it, restores hp and mp and starts
    // the black wait, all in one step.
    EXPECT_EQ(g.heroine.gold, 20);
    Answer('z');
    EXPECT_EQ(g.sceneCode, kSceneBlackWait);
    EXPECT_EQ(g.transitionWait, 100);
    EXPECT_EQ(g.heroine.gold, 0);
    EXPECT_EQ(g.heroine.hp, g.heroine.maxHp);
    EXPECT_EQ(g.heroine.mp, g.heroine.maxMp);
    EXPECT_EQ(Line(0), "おはようございます。");
    EXPECT_EQ(ObjectState(kDearInn), 0);
    // The morning message is written before the wait begins, so after 100 frames the field returns
    // with its window already open.
    RunFrames(100);
    EXPECT_EQ(g.sceneCode, kSceneField);
    EXPECT_EQ(g.uiMode, kModeMessage);
}

// The gold is checked when she says yes. The refusal resets the inn and leaves the scene
// unchanged, so no night passes.
TEST_F(EventTest, InnTurnsAwayAHeroineWithoutTheGold) {
    g.heroine.gold = 9;
    RunEvent(kCheapInn);
    Answer('z');
    Answer('z');
    EXPECT_EQ(Line(0), "残念ですがお金が足りません");
    EXPECT_EQ(Line(1), "それでは、またのおこしを。");
    EXPECT_EQ(g.heroine.gold, 9);
    EXPECT_EQ(ObjectState(kCheapInn), 0);
    EXPECT_EQ(g.sceneCode, kSceneField);
}

}  // namespace
