// Events: dispatch of the map objects' events and their page protocol, town
// services, chests and doors, the story, storage, food shop and coin king.
#pragma once

#include "core/state.h"

// Runs one page of event n (0..108).
void RunEvent(int n);
// The mother's save: counted among the village's saves, written, and her
// "saved" page or the failed page.
void MotherSaves();
// The page of a failed save: its line over the page on screen. Shown by the
// mother's save, and later when the platform's storage refuses a save.
void ShowSaveFailedPage();
// The words of a failed save (the failed page and the results page).
extern const char kSaveFailedLine[];
// The frames and hints of the sell, deposit and withdraw lists; their rows
// are the options of the field window.
void DrawSellList();
// The doors' locks, for tools and checks that walk the maps.
// The weakest key grade that opens door n (kFirstDoor..kLastDoor): 1 盗賊の
// カギ, 2 魔法のカギ, 3 ゴイサのカギ; a stronger key opens every weaker door.
int DoorKeyGrade(int door);
// The grade of a key item; 0 for every item that is no key.
int KeyItemGrade(int itemId);
// The shops that sell, in table order: the event of shop i (-1 past the
// end) and the rows of its menu.
int ShopCount();
int ShopEventAt(int i);
int ShopRowCount(int i);
// True when one of the shops has the item in its stock.
bool AnyShopSells(int itemId);
void DrawDepositList();
void DrawWithdrawList();
void DepositItem(int slot);
void WithdrawItem(int row);
