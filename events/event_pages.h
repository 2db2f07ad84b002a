// What the event handlers share: the two inventory tests, capped gold, and
// the handlers the dispatch table points at.
#pragma once

#include "core/message_lines.h"
#include "core/state.h"


// Adds gold to the heroine, capped at kGoldExpCap.
void AddGold(int amount);
// Full: slot 11 holds an item. Empty: slot 0 holds none.
bool InventoryFull();
bool InventoryEmpty();
// The state byte of an object.
inline i8& StateOf(int object) { return g.objects[object].eventState; }

// Handlers. Each takes the number of the object that keeps its state.
void RunTalk(int n);
void RunShop(int n);
void RunInn(int n);
void RunBuyBack(int n);
void RunChest(int n);
void RunDoor(int n);
void RunStorage(int n);
void RunFoodShop(int n);
void RunCoinKing(int n);
void RunMother(int n);
void RunSister(int n);
void RunChief(int n);
void RunKing(int n);
void RunLady(int n);
void RunThief(int n);
void RunSingingTest(int n);
void RunWitch(int n);
void RunGod(int n);
void RunCape(int n);
void RunHiddenSpot(int n);
