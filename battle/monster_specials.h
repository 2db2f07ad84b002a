// The special monster scripts (action codes 4..10 and 31..57), run by the
// monster's turn under the same step rules as every other action.
#pragma once

// Runs the step of special script `code` for the current BattleClock.
void DoSpecialMonsterAction(int code);
