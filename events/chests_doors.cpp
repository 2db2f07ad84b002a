// The fifty treasure chests (events 50..99) and the nine locked doors
// (100..108): what each chest holds, which key grade each door needs, and
// how opening changes the object.
#include "events/event_pages.h"
#include "items/items.h"
#include "lang/lang.h"
#include "world/world.h"

namespace {

// A chest holds an item (itemId) or gold (gold with its own page).
struct Chest {
    int itemId;
    int gold;
    const char* goldPage;
};

// Chests 50..99 in order.
constexpr Chest kChests[] = {
    /* 50 */ {.itemId = 28},
    /* 51 */ {.gold = 100, .goldPage = N_("「１００ゴールドをゲットしたやよ！」")},
    /* 52 */ {.gold = 50, .goldPage = N_("「ママのへそくり５０ゴールドをゲットやよ・・」")},
    /* 53 */ {.itemId = 34},
    /* 54 */ {.itemId = 33},
    /* 55 */ {.itemId = 32},
    /* 56 */ {.itemId = 30},
    /* 57 */ {.itemId = 40},
    /* 58 */ {.itemId = 35},
    /* 59 */ {.itemId = 9},
    /* 60 */ {.itemId = 19},
    /* 61 */ {.itemId = 27},
    /* 62 */ {.itemId = 31},
    /* 63 */ {.gold = 120, .goldPage = N_("「１２０ゴールドをゲットしたやよ！」")},
    /* 64 */ {.itemId = 37},
    /* 65 */ {.itemId = 28},
    /* 66 */ {.itemId = 12},
    /* 67 */ {.itemId = 36},
    /* 68 */ {.itemId = 3},
    /* 69 */ {.itemId = 40},
    /* 70 */ {.itemId = 41},
    /* 71 */ {.itemId = 40},
    /* 72 */ {.itemId = 15},
    /* 73 */ {.itemId = 40},
    /* 74 */ {.itemId = 18},
    /* 75 */ {.itemId = 31},
    /* 76 */ {.itemId = 28},
    /* 77 */ {.gold = 250, .goldPage = N_("「２５０ゴールドをゲットしたやよ！」")},
    /* 78 */ {.itemId = 40},
    /* 79 */ {.itemId = 42},
    /* 80 */ {.itemId = 40},
    /* 81 */ {.itemId = 8},
    /* 82 */ {.gold = 480, .goldPage = N_("「４８０ゴールドをゲットしたやよ！」")},
    /* 83 */ {.itemId = 32},
    /* 84 */ {.itemId = 40},
    /* 85 */ {.itemId = 27},
    /* 86 */ {.itemId = 43},
    /* 87 */ {.itemId = 38},
    /* 88 */ {.gold = 1200, .goldPage = N_("「１２００ゴールドをゲットしたやよ！」")},
    /* 89 */ {.itemId = 29},
    /* 90 */ {.itemId = 32},
    /* 91 */ {.itemId = 31},
    /* 92 */ {.itemId = 39},
    /* 93 */ {.itemId = 20},
    /* 94 */ {.itemId = 10},
    /* 95 */ {.gold = 550, .goldPage = N_("「５５０ゴールドをゲットしたやよ！」")},
    /* 96 */ {.itemId = 40},
    /* 97 */ {.itemId = 29},
    /* 98 */ {.itemId = 30},
    /* 99 */ {.gold = 170, .goldPage = N_("「１７０ゴールドをゲットしたやよ！」")},
};
static_assert(sizeof kChests / sizeof kChests[0] == 50, "one row per chest 50..99");

// The weakest key grade that opens each door 100..108.
constexpr int kDoorGrades[] = {
    /* 100 */ 1,
    /* 101 */ 1,
    /* 102 */ 2,
    /* 103 */ 1,
    /* 104 */ 2,
    /* 105 */ 2,
    /* 106 */ 2,
    /* 107 */ 3,
    /* 108 */ 3,
};
static_assert(sizeof kDoorGrades / sizeof kDoorGrades[0] == 9, "one row per door 100..108");

// grade, key item, the page when it opens the door
struct DoorKey {
    int grade;
    int itemId;
    const char* openPage;
};

// Strongest first: the best key held is the one named.
constexpr DoorKey kDoorKeys[] = {
    {.grade = 3, .itemId = kGoisaKey, .openPage = N_("ころみんは、ゴイサのカギでとびらを開けた！")},
    {.grade = 2, .itemId = kMagicKey, .openPage = N_("ころみんは、魔法のカギでとびらを開けた！")},
    {.grade = 1, .itemId = kThiefKey, .openPage = N_("ころみんは、盗賊のカギでとびらを開けた！")},
};

void MarkOpened(int n) {
    g.objects[n].image = g.media.openedChest;
    StateOf(n) = kOpened;
}

}  // namespace

void RunChest(int n) {
    const Chest& chest = kChests[n - kFirstChest];
    if (StateOf(n) != 0) {
        SetLine(0, _("「宝箱の中身は空っぽやよ」"));
        return;
    }
    if (chest.itemId == 0) {
        SetLine(0, _(chest.goldPage));
        AddGold(chest.gold);
        MarkOpened(n);
        return;
    }
    if (InventoryFull()) {
        SetLine(0, _("「持ち物がいっぱいで、これ以上持てんやよ」"));
        return;
    }
    AddItem(chest.itemId, 'b');
    MarkOpened(n);
}

int ChestItem(int chest) {
    if (chest < kFirstChest || chest > kLastChest) return 0;
    return kChests[chest - kFirstChest].itemId;
}

int DoorKeyGrade(int door) {
    if (door < kFirstDoor || door > kLastDoor) return 0;
    return kDoorGrades[door - kFirstDoor];
}

int KeyItemGrade(int itemId) {
    for (const DoorKey& key : kDoorKeys)
        if (key.itemId == itemId) return key.grade;
    return 0;
}

void RunDoor(int n) {
    int needed = DoorKeyGrade(n);
    for (const DoorKey& key : kDoorKeys) {
        if (!HasItem(key.itemId)) continue;
        if (key.grade < needed) {
            SetLine(0, _("「持っているカギでは開かないようやね・・」"));
            return;
        }
        SetLine(0, _(key.openPage));
        g.objects[n].map = kRemovedMap;
        StateOf(n) = kOpened;
        return;
    }
    SetLine(0, _("「カギがかかって開かないんやよ～」"));
}
