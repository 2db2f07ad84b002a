// The fifty treasure chests (events 50..99) and the nine locked doors
// (100..108): opening a chest (what each holds is world/chest_contents.h),
// which key grade each door needs, and how opening changes the object.
#include "events/event_pages.h"
#include "items/items.h"
#include "lang/lang.h"
#include "world/chest_contents.h"
#include "world/world.h"

namespace {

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
    const ChestContents& chest = kChestContents[n - kFirstChest];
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
    AddItem(chest.itemId, kAddFound);
    MarkOpened(n);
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
