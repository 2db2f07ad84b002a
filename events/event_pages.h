// What the event handlers share: writing a page into the message lines, the
// two inventory tests, capped gold, the story objects'
// indices, and the handlers the dispatch table points at.
#pragma once

#include "core/message_lines.h"
#include "core/state.h"

// Map objects the events refer to by number.
constexpr int kMother = 0;
constexpr int kSister = 1;
constexpr int kChief = 2;
constexpr int kItemShop = 4;
constexpr int kCheapInn = 5;
constexpr int kKing = 10;
constexpr int kFirstLady = 11;
constexpr int kLastLady = 14;
constexpr int kCapeLady = 13;
constexpr int kBuyBack = 20;
constexpr int kDearInn = 21;
constexpr int kStorage = 22;
constexpr int kFoodShop = 23;
constexpr int kCoinKing = 30;
constexpr int kSingingTest = 45;
constexpr int kWitch = 46;
constexpr int kGod = 47;
constexpr int kCape = 48;
constexpr int kHiddenSpot = 49;

constexpr int kSmallCoin = 40;
constexpr int kWitchMap = 20;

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
