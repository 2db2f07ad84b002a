// Placeholders for event operations not written yet.
#include "events/events.h"

void RunEvent(int) {}
void DrawSellList() {}
void DrawDepositList() {}
void DrawWithdrawList() {}
void DepositItem(int) {}
void WithdrawItem(int) {}
