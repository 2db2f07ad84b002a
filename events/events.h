// Events: dispatch of the map objects' events and their page protocol, town
// services, chests and doors, the story, storage, food shop and coin king.
#pragma once

#include "core/state.h"

// Runs one page of event n (0..108).
void RunEvent(int n);
void DrawSellList();
// True when one of the shops has the item in its stock.
bool AnyShopSells(int itemId);
void DrawDepositList();
void DrawWithdrawList();
void DepositItem(int slot);
void WithdrawItem(int row);
