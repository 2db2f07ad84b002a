// Chests open once and keep closed for a full inventory (gold chests
// excepted); doors open with the best key held, graded.
#include "event_test_support.h"
#include "world/world.h"

namespace {

// Walks one chest through its three answers: refused for lack of room, opened, then empty. The
// last run happens with the inventory full again, since the key took the twelfth slot, yet the
// page says empty and not full. So a chest has to look at its opened state before it looks for
// room.
TEST_F(EventTest, ItemChestWaitsForRoomThenGivesItsItem) {
    FillInventory(kHealingBerry);
    const int closedPicture = g.objects[kThiefKeyChest].image;
    RunEvent(kThiefKeyChest);
    EXPECT_EQ(Line(0), "「持ち物がいっぱいで、これ以上持てんやよ」");
    EXPECT_EQ(ObjectState(kThiefKeyChest), 0);
    EXPECT_EQ(g.objects[kThiefKeyChest].image, closedPicture);
    EXPECT_FALSE(HasItem(kThiefKey));

    // The items behind slot 3 move up, so the free slot is the last one, index 11, and the key
    // must land there.
    RemoveSlot(3);
    RunEvent(kThiefKeyChest);
    EXPECT_EQ(Line(0), "「盗賊のカギ をゲットやよ～！」");
    EXPECT_EQ(g.inventory[11].id, kThiefKey);
    EXPECT_EQ(ObjectState(kThiefKeyChest), 1);
    EXPECT_EQ(g.objects[kThiefKeyChest].image, g.media.openedChest);
    EXPECT_EQ(g.uiMode, kModeMessage);

    RunEvent(kThiefKeyChest);
    EXPECT_EQ(Line(0), "「宝箱の中身は空っぽやよ」");
    EXPECT_EQ(g.inventory[11].id, kThiefKey);
}

TEST_F(EventTest, GoldChestOpensWithAFullInventory) {
    FillInventory(kHealingBerry);
    g.heroine.gold = 7;
    RunEvent(kSavingsChest);
    EXPECT_EQ(Line(0), "「ママのへそくり５０ゴールドをゲットやよ・・」");
    EXPECT_EQ(g.heroine.gold, 57);
    EXPECT_EQ(ObjectState(kSavingsChest), 1);
    EXPECT_EQ(g.objects[kSavingsChest].image, g.media.openedChest);
}

TEST_F(EventTest, GoldChestStopsAtSixtyThousand) {
    // 59000 + 1200 would be 60200; the purse is cut to 60000 and the surplus is lost.
    g.heroine.gold = 59000;
    RunEvent(88);  // a chest of 1200 gold
    EXPECT_EQ(g.heroine.gold, 60000);
}

TEST_F(EventTest, EveryChestGivesWhatItHoldsOnce) {
    // A few rows of each kind across the table.
    struct Case { int chest; int itemId; int gold; };
    const Case cases[] = {{50, 28, 0}, {57, 40, 0}, {70, 41, 0}, {94, 10, 0},
                          {99, 0, 170}, {77, 0, 250}, {92, 39, 0}};
    for (const Case& c : cases) {
        // The checks below count from an empty inventory and no gold, so a chest must not inherit
        // what the row before it gave.
        FreshGame();
        RunEvent(c.chest);
        EXPECT_EQ(g.inventory[0].id, c.itemId) << "chest " << c.chest;
        EXPECT_EQ(g.heroine.gold, c.gold) << "chest " << c.chest;
        RunEvent(c.chest);
        // A second gift would land in slot 1, or double the gold, for example 170 to 340.
        EXPECT_EQ(g.inventory[1].id, 0) << "chest " << c.chest;
        EXPECT_EQ(g.heroine.gold, c.gold) << "chest " << c.chest;
    }
}

TEST_F(EventTest, DoorsTakeTheBestKeyHeld) {
    // Door 100 takes the weakest key, 102 needs at least 38, and 107 refuses both 37 and 38. The
    // row {39, 37} puts the best key first and {37, 38} puts it last, so the choice must go by
    // grade and not by slot order.
    struct Case { int door; std::initializer_list<int> keys; const char* page; bool opens; };
    const Case cases[] = {
        {100, {}, "「カギがかかって開かないんやよ～」", false},
        {100, {37}, "ころみんは、盗賊のカギでとびらを開けた！", true},
        {100, {37, 38}, "ころみんは、魔法のカギでとびらを開けた！", true},
        {102, {37}, "「持っているカギでは開かないようやね・・」", false},
        {102, {38}, "ころみんは、魔法のカギでとびらを開けた！", true},
        {107, {37, 38}, "「持っているカギでは開かないようやね・・」", false},
        {108, {39}, "ころみんは、ゴイサのカギでとびらを開けた！", true},
        {101, {39, 37}, "ころみんは、ゴイサのカギでとびらを開けた！", true},
    };
    for (const Case& c : cases) {
        FreshGame();
        for (int key : c.keys) AddItem(key, kAddSilently);
        // Read before the event, because opening moves the door to kRemovedMap; a refused door
        // must still be on this map.
        const i8 map = g.objects[c.door].map;
        RunEvent(c.door);
        SCOPED_TRACE(testing::Message() << "door " << c.door);
        EXPECT_EQ(Line(0), c.page);
        EXPECT_EQ(g.uiMode, kModeMessage);
        EXPECT_EQ(ObjectState(c.door), c.opens ? 1 : 0);
        EXPECT_EQ(g.objects[c.door].map, c.opens ? kRemovedMap : map);
        for (int key : c.keys) EXPECT_TRUE(HasItem(key));  // keys are never used up
    }
}

}  // namespace
