// The storage, the food shop and the coin king.
#include "event_test_support.h"
#include "field/field.h"
#include "world/world.h"

namespace {

// Menu answer, then the list row with the list mode kept as the field input
// keeps it.
void StorageChoose(char menuKey, char rowKey) {
    // The storage shows its menu with the greeting, so the first answer is already the menu
    // letter: z deposits, x withdraws, c leaves. The list mode set by that answer is still on when
    // the row letter arrives.
    RunEvent(kStorage);
    Answer(menuKey);
    Answer(rowKey);
}

// Slots 0 to 10 are taken, so the deposit of 28 goes into slot 11, the last one, and 30 moves up
// in the inventory. The next attempt must then be refused without touching the inventory.
TEST_F(EventTest, TwelfthDepositFillsTheStorage) {
    for (int k = 0; k < 11; ++k) g.storage[k] = 27;
    GiveItems({28, 30});
    StorageChoose('z', 'z');
    EXPECT_EQ(Line(0), "では、マジカルベリーを");
    EXPECT_EQ(Line(1), "引き取らせて頂きますね。");
    EXPECT_EQ(g.storage[11], 28);
    EXPECT_EQ(g.inventory[0].id, kHolyWater);
    EXPECT_EQ(g.uiMode, kModeEventPage);
    EXPECT_EQ(ObjectState(kStorage), 0);

    Answer('z');  // greeting again
    EXPECT_EQ(Line(0), "＜預かり屋＞");
    Answer('z');
    EXPECT_EQ(Line(0), "おや、ころみんさんからは");
    EXPECT_EQ(Line(1), "これ以上、お預かりできないようです。");
    EXPECT_EQ(g.uiMode, kModeEventQuestion);  // the refusal keeps the menu's mode
    EXPECT_EQ(g.inventory[0].id, kHolyWater);
    Answer('z');
    EXPECT_EQ(Line(0), "＜預かり屋＞");
}

// A 0 marks an empty slot, and stored items must stand without gaps: 27, 28, 30 becomes 28, 30, 0
// once row 0 is handed back.
TEST_F(EventTest, WithdrawingRowZeroOfThreeClosesTheGap) {
    g.storage[0] = 27;
    g.storage[1] = 28;
    g.storage[2] = 30;
    StorageChoose('x', 'z');
    EXPECT_EQ(Line(0), "それでは、お返ししますね。");
    EXPECT_EQ(g.inventory[0].id, kHealingBerry);
    EXPECT_EQ(g.storage[0], 28);
    EXPECT_EQ(g.storage[1], 30);
    EXPECT_EQ(g.storage[2], 0);
    EXPECT_EQ(g.uiMode, kModeEventPage);
}

// Goes through the refusals in turn: nothing to deposit, nothing stored, no room to take an item
// back. A list opens only once an item is stored and a slot is free.
TEST_F(EventTest, StorageListModesAndRefusals) {
    RunEvent(kStorage);
    Answer('z');
    EXPECT_EQ(Line(0), "おや、ころみんさんは今");
    Answer('z');  // greeting
    Answer('x');
    EXPECT_EQ(Line(0), "おや、ころみんさんからは今");

    FillInventory(kHealingBerry);
    g.storage[0] = 28;
    RunEvent(kStorage);
    Answer('x');
    EXPECT_EQ(Line(0), "おや、ころみんさんは持ち物がいっぱいで");

    // Frees one slot, so the withdrawal that was just refused now reaches its list.
    RemoveSlot(0);
    RunEvent(kStorage);
    Answer('x');
    EXPECT_EQ(g.uiMode, kModeWithdrawList);
    g.uiMode = kModeMessage;  // SPACE in the list
    Answer('0');
    EXPECT_EQ(Line(0), "おや？お止めになりますか。");
    EXPECT_EQ(g.uiMode, kModeEventPage);
    // Cancelling the list does not end the visit: one key returns to the greeting with its menu,
    // and c leaves from there.
    Answer('z');
    Answer('c');
    EXPECT_EQ(Line(0), "それでは、またのおこしを。");
    EXPECT_EQ(g.uiMode, kModeMessage);
    EXPECT_EQ(ObjectState(kStorage), 0);
}

// The same rule as at the buy-back: as many rows from the top are locked as there are equipped
// flags set.
TEST_F(EventTest, EquippedRowsStayOutOfTheStorage) {
    struct Case { bool weapon; bool armour; int row; bool refused; };
    const Case cases[] = {{true, true, 0, true},   {true, true, 1, true}, {false, true, 0, true},
                          {false, true, 1, false}, {true, false, 1, false}};
    for (const Case& c : cases) {
        FreshGame();
        GiveItems({1, 11, 27});
        HeroineTailByte(kTailWeaponEquipped) = c.weapon;
        HeroineTailByte(kTailArmourEquipped) = c.armour;
        // Picks the letter by row: row 0 gives z, row 1 gives x.
        StorageChoose('z', "zx"[c.row]);
        SCOPED_TRACE(testing::Message() << c.weapon << c.armour << " row " << c.row);
        // The storage starts empty, so slot 0 is filled exactly when the deposit was accepted.
        EXPECT_EQ(g.storage[0] != 0, !c.refused);
        if (c.refused) {
            EXPECT_EQ(Line(0), "装備中のアイテムを預かることはできません");
        }
    }
}

TEST_F(EventTest, ChestAfterLeavingTheStorageShowsItsPage) {
    RunEvent(kStorage);
    Answer('c');
    EXPECT_EQ(g.uiMode, kModeMessage);
    // Closes the farewell window by hand, as no field input runs here. The chest must then show
    // its own page and set its own mode, with nothing carried over from the storage.
    g.uiMode = kModeWalking;
    RunEvent(kFirstChest);
    EXPECT_EQ(Line(0), "「マジカルベリー をゲットやよ～！」");
    EXPECT_EQ(g.uiMode, kModeMessage);
}

// Expects the food shop in state 0. After a meal it stays in its sold-out state, and these keys
// would no longer reach the menu.
void EatDish(char key) {
    RunEvent(kFoodShop);
    Answer('z');
    Answer(key);
}

TEST_F(EventTest, FoodShopSellsOutUntilALegendaryItemIsUsed) {
    g.heroine.gold = 1000;
    const int attack = g.heroine.attack;
    EatDish('x');
    EXPECT_EQ(Line(0), "ころみんは 力のソースカツ丼 を食べた");
    // The gain may be anything from 3 to 5, so it is measured first and the message is then
    // compared with the measured number.
    const int raise = g.heroine.attack - attack;
    EXPECT_GE(raise, 3);
    EXPECT_LE(raise, 5);
    EXPECT_EQ(Line(2), std::to_string(raise) + "ポイント上がった。");
    EXPECT_EQ(g.heroine.gold, 840);
    Answer('z');
    EXPECT_EQ(Line(0), "毎度ありがとうございました。");
    // State 4 outlasts the visit: talking again gives the sold-out page and leaves the state at 4
    // until the item below is used.
    EXPECT_EQ(ObjectState(kFoodShop), 4);

    RunEvent(kFoodShop);
    EXPECT_EQ(Line(1), "ソースカツ丼は現在売り切れ中です。");
    EXPECT_EQ(g.uiMode, kModeMessage);
    EXPECT_EQ(ObjectState(kFoodShop), 4);

    GiveItems({42});
    // The slot and the item id are set by hand because the item page, where they would be chosen,
    // is not run.
    g.selectedSlot = 0;
    g.selectedItemId = kDivaSoul;
    UseItem(kDivaSoul);
    RunEvent(kFoodShop);
    EXPECT_EQ(Line(0), "＜ソースカツ丼屋＞");
}

TEST_F(EventTest, FoodShopWithoutTheGoldShowsTheMenuAgain) {
    g.heroine.gold = 179;
    const int maxHp = g.heroine.maxHp;
    EatDish('z');
    EXPECT_EQ(Line(0), "残念ですがお金が足りません。");
    EXPECT_EQ(g.heroine.maxHp, maxHp);
    EXPECT_EQ(ObjectState(kFoodShop), 1);
    // The 179 gold would pay for the V dish at 120, but in state 1 the letter is not taken as an
    // order and just brings the menu back.
    Answer('v');  // the menu
    EXPECT_EQ(Line(3), "V : 魔力のソースカツ丼　　１２０Ｇ");
    Answer('0');
    EXPECT_EQ(Line(0), "それでは、またのおこしを。");
    EXPECT_EQ(ObjectState(kFoodShop), 0);
}

// Greeting, collection, menu, answer.
void TradeCoins(char key) {
    // The collection page appears even when she carries no coins, so the number of keys is the
    // same for every visit.
    RunEvent(kCoinKing);
    Answer('z');
    Answer('z');
    Answer(key);
}

// Taking a coin moves the later items up, so a scan that stepped on after each removal would miss
// a neighbour: without the coin in slot 0, the second coin stands in slot 0 itself. All three must
// be counted and the berry left in slot 0.
TEST_F(EventTest, CoinKingTakesCoinsStandingSideBySide) {
    GiveItems({40, 40, 27, 40});
    RunEvent(kCoinKing);
    Answer('z');
    EXPECT_EQ(g.keptCoins, 3);
    EXPECT_EQ(g.inventory[0].id, kHealingBerry);
    EXPECT_EQ(g.inventory[1].id, 0);
    Answer('z');
    EXPECT_EQ(Line(0), "(預けているコインの数：3枚）");
    Answer('x');
    EXPECT_EQ(Line(0), "では安全スリッパをやろう。");
    EXPECT_EQ(g.inventory[1].id, kSafetySlippers);
    EXPECT_EQ(g.keptCoins, 0);
    EXPECT_EQ(ObjectState(kCoinKing), 0);
}

// None of the three refusals may cost a coin. Each must also return the king to his greeting,
// since the next TradeCoins begins there without a fresh game.
TEST_F(EventTest, CoinKingRefusals) {
    g.keptCoins = 4;
    TradeCoins('c');
    EXPECT_EQ(Line(0), "残念じゃが、コインが足らんぞ。");
    EXPECT_EQ(g.keptCoins, 4);

    TradeCoins('0');
    EXPECT_EQ(Line(0), "コインを手に入れたら、");
    EXPECT_EQ(g.keptCoins, 4);

    FillInventory(kHealingBerry);
    TradeCoins('z');
    EXPECT_EQ(Line(0), "残念じゃが、持ち物がいっぱいのようじゃ。");
    EXPECT_EQ(g.keptCoins, 4);
}

}  // namespace

namespace {

// One key press through the real frame loop, then the input delay.
void Press(int key) {
    HoldKeys({key});
    RunFrames(1);
    // The key is released before the wait, so the following press counts as a new one.
    HoldKeys({});
    RunFrames(14);
}

// Here the real field input sets and clears the list modes, which the tests above do by hand. It
// confirms that the pages work with the modes a player's keys produce.
TEST_F(EventTest, StorageThroughTheKeyboardKeepsItsListModes) {
    HoldKeys({kKeyZ});
    RunFrames(1);  // leave the title
    HoldKeys({});
    LoadMap(kMapCastle, 19, 33);  // beside the storage keeper at (20,33)
    RunFrames(60);
    ASSERT_EQ(g.sceneCode, kSceneField);
    GiveItems({27, 28});

    Press(kKeyZ);
    EXPECT_EQ(Line(0), "＜預かり屋＞");
    Press(kKeyZ);
    EXPECT_EQ(g.uiMode, kModeDepositList);
    Press(kKeyX);  // row 1
    EXPECT_EQ(Line(0), "では、マジカルベリーを");
    EXPECT_EQ(g.storage[0], 28);
    EXPECT_EQ(g.uiMode, kModeEventPage);

    Press(kKeyZ);  // greeting
    Press(kKeyZ);
    Press(kKeySpace);  // out of the deposit list
    EXPECT_EQ(Line(0), "おや？お止めになりますか。");
    EXPECT_EQ(g.inventory[0].id, kHealingBerry);

    Press(kKeyZ);
    Press(kKeyX);
    EXPECT_EQ(g.uiMode, kModeWithdrawList);
    Press(kKeyX);  // no stored item in row 1: ignored
    EXPECT_EQ(g.uiMode, kModeWithdrawList);
    Press(kKeyZ);
    EXPECT_EQ(Line(0), "それでは、お返ししますね。");
    // The returned item goes behind the berry that was never deposited, into the first free slot.
    EXPECT_EQ(g.inventory[1].id, kMagicBerry);
    EXPECT_EQ(g.storage[0], 0);

    Press(kKeySpace);  // greeting
    Press(kKeyC);
    EXPECT_EQ(Line(0), "それでは、またのおこしを。");
    Press(kKeyZ);
    EXPECT_EQ(g.uiMode, kModeWalking);
}

}  // namespace
