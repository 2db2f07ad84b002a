// RunEvent: which handler runs which map object's event, and the page
// protocol every handler shares (clear the lines, default to a last page,
// shared handlers keeping their state in the first object of their group).
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/heroine.h"
#include "core/pad_cursor.h"
#include "events/event_pages.h"
#include "events/events.h"

namespace {

constexpr int kOwnState = -1;

// The events 0..108 by ranges. `stateOwner` is the object whose eventState
// and number a shared handler uses; kOwnState means the event's own object.
struct EventGroup {
    int first;
    int last;
    void (*run)(int);
    int stateOwner;
};

constexpr EventGroup kEventGroups[] = {
    {.first = 0, .last = 0, .run = RunMother, .stateOwner = kOwnState},
    {.first = 1, .last = 1, .run = RunSister, .stateOwner = kOwnState},
    {.first = 2, .last = 2, .run = RunChief, .stateOwner = kOwnState},
    {.first = 3, .last = 3, .run = RunShop, .stateOwner = kOwnState},
    {.first = 4, .last = 4, .run = RunShop, .stateOwner = kItemShop},
    {.first = 5, .last = 5, .run = RunInn, .stateOwner = kCheapInn},
    {.first = 6, .last = 9, .run = RunTalk, .stateOwner = kOwnState},
    {.first = 10, .last = 10, .run = RunKing, .stateOwner = kOwnState},
    {.first = 11, .last = 14, .run = RunLady, .stateOwner = kOwnState},
    {.first = 15, .last = 16, .run = RunTalk, .stateOwner = kOwnState},
    {.first = 17, .last = 18, .run = RunShop, .stateOwner = kOwnState},
    {.first = 19, .last = 19, .run = RunShop, .stateOwner = kItemShop},
    {.first = 20, .last = 20, .run = RunBuyBack, .stateOwner = kBuyBack},
    {.first = 21, .last = 21, .run = RunInn, .stateOwner = kDearInn},
    {.first = 22, .last = 22, .run = RunStorage, .stateOwner = kOwnState},
    {.first = 23, .last = 23, .run = RunFoodShop, .stateOwner = kOwnState},
    {.first = 24, .last = 28, .run = RunTalk, .stateOwner = kOwnState},
    {.first = 29, .last = 29, .run = RunThief, .stateOwner = kOwnState},
    {.first = 30, .last = 30, .run = RunCoinKing, .stateOwner = kOwnState},
    {.first = 31, .last = 31, .run = RunShop, .stateOwner = kOwnState},
    {.first = 32, .last = 32, .run = RunShop, .stateOwner = kItemShop},
    {.first = 33, .last = 33, .run = RunBuyBack, .stateOwner = kBuyBack},
    {.first = 34, .last = 34, .run = RunInn, .stateOwner = kDearInn},
    {.first = 35, .last = 38, .run = RunTalk, .stateOwner = kOwnState},
    {.first = 39, .last = 39, .run = RunInn, .stateOwner = kCheapInn},
    {.first = 40, .last = 40, .run = RunShop, .stateOwner = kOwnState},
    {.first = 41, .last = 41, .run = RunBuyBack, .stateOwner = kBuyBack},
    {.first = 42, .last = 44, .run = RunTalk, .stateOwner = kOwnState},
    {.first = 45, .last = 45, .run = RunSingingTest, .stateOwner = kOwnState},
    {.first = 46, .last = 46, .run = RunWitch, .stateOwner = kOwnState},
    {.first = 47, .last = 47, .run = RunGod, .stateOwner = kOwnState},
    {.first = 48, .last = 48, .run = RunCape, .stateOwner = kOwnState},
    {.first = 49, .last = 49, .run = RunHiddenSpot, .stateOwner = kOwnState},
    {.first = 50, .last = 99, .run = RunChest, .stateOwner = kOwnState},
    {.first = 100, .last = 108, .run = RunDoor, .stateOwner = kOwnState},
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

