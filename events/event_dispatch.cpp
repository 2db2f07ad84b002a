// RunEvent: which handler runs which map object's event, and the page
// protocol every handler shares (clear the lines, default to a last page,
// shared handlers keeping their state in the first object of their group).
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/heroine.h"
#include "core/window_model.h"
#include "events/event_pages.h"
#include "events/events.h"

namespace {

constexpr int kOwnState = -1;

// The events 0..kLastDoor by ranges, in order; only the people who just talk
// go by number ranges, everyone else by name. `stateOwner` is the object
// whose eventState and number a shared handler uses; kOwnState means the
// event's own object.
struct EventGroup {
    int first;
    int last;
    void (*run)(int);
    int stateOwner;
};

constexpr EventGroup kEventGroups[] = {
    {.first = kMother, .last = kMother, .run = RunMother, .stateOwner = kOwnState},
    {.first = kSister, .last = kSister, .run = RunSister, .stateOwner = kOwnState},
    {.first = kChief, .last = kChief, .run = RunChief, .stateOwner = kOwnState},
    {.first = kVillageWeaponShop, .last = kVillageWeaponShop, .run = RunShop, .stateOwner = kOwnState},
    {.first = kItemShop, .last = kItemShop, .run = RunShop, .stateOwner = kItemShop},
    {.first = kCheapInn, .last = kCheapInn, .run = RunInn, .stateOwner = kCheapInn},
    {.first = 6, .last = 9, .run = RunTalk, .stateOwner = kOwnState},
    {.first = kKing, .last = kKing, .run = RunKing, .stateOwner = kOwnState},
    {.first = kFirstLady, .last = kLastLady, .run = RunLady, .stateOwner = kOwnState},
    {.first = 15, .last = 16, .run = RunTalk, .stateOwner = kOwnState},
    {.first = kCastleWeaponShop, .last = kCastleArmourShop, .run = RunShop, .stateOwner = kOwnState},
    {.first = kCastleItemShop, .last = kCastleItemShop, .run = RunShop, .stateOwner = kItemShop},
    {.first = kBuyBack, .last = kBuyBack, .run = RunBuyBack, .stateOwner = kBuyBack},
    {.first = kDearInn, .last = kDearInn, .run = RunInn, .stateOwner = kDearInn},
    {.first = kStorage, .last = kStorage, .run = RunStorage, .stateOwner = kOwnState},
    {.first = kFoodShop, .last = kFoodShop, .run = RunFoodShop, .stateOwner = kOwnState},
    {.first = 24, .last = 28, .run = RunTalk, .stateOwner = kOwnState},
    {.first = kThief, .last = kThief, .run = RunThief, .stateOwner = kOwnState},
    {.first = kCoinKing, .last = kCoinKing, .run = RunCoinKing, .stateOwner = kOwnState},
    {.first = kTownWeaponShop, .last = kTownWeaponShop, .run = RunShop, .stateOwner = kOwnState},
    {.first = kTownItemShop, .last = kTownItemShop, .run = RunShop, .stateOwner = kItemShop},
    {.first = kTownBuyBack, .last = kTownBuyBack, .run = RunBuyBack, .stateOwner = kBuyBack},
    {.first = kTownInn, .last = kTownInn, .run = RunInn, .stateOwner = kDearInn},
    {.first = 35, .last = 38, .run = RunTalk, .stateOwner = kOwnState},
    {.first = kLakeTownInn, .last = kLakeTownInn, .run = RunInn, .stateOwner = kCheapInn},
    {.first = kRareItemShop, .last = kRareItemShop, .run = RunShop, .stateOwner = kOwnState},
    {.first = kLakeTownBuyBack, .last = kLakeTownBuyBack, .run = RunBuyBack, .stateOwner = kBuyBack},
    {.first = 42, .last = 44, .run = RunTalk, .stateOwner = kOwnState},
    {.first = kSingingTest, .last = kSingingTest, .run = RunSingingTest, .stateOwner = kOwnState},
    {.first = kWitch, .last = kWitch, .run = RunWitch, .stateOwner = kOwnState},
    {.first = kGod, .last = kGod, .run = RunGod, .stateOwner = kOwnState},
    {.first = kCape, .last = kCape, .run = RunCape, .stateOwner = kOwnState},
    {.first = kHiddenSpot, .last = kHiddenSpot, .run = RunHiddenSpot, .stateOwner = kOwnState},
    {.first = kFirstChest, .last = kLastChest, .run = RunChest, .stateOwner = kOwnState},
    {.first = kFirstDoor, .last = kLastDoor, .run = RunDoor, .stateOwner = kOwnState},
};

}  // namespace

void RunEvent(int n) {
    ClearOfferedChoices();  // a question page offers its own
    ClearMessageLines();
    // The storage reads the list mode the field input left it in.
    if (!(n == kStorage && g.currentEvent == kStorage)) g.uiMode = kModeMessage;
    for (const EventGroup& group : kEventGroups) {
        if (n < group.first || n > group.last) continue;
        int owner = group.stateOwner == kOwnState ? n : group.stateOwner;
        g.currentEvent = static_cast<i8>(owner);
        group.run(owner);
        return;
    }
}

void AddGold(int amount) { g.heroine.gold = CapGoldExp(g.heroine.gold + amount); }

bool InventoryFull() { return g.inventory[kInventorySize - 1].id != 0; }
bool InventoryEmpty() { return g.inventory[0].id == 0; }

