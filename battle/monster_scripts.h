// The scripted monster actions (action codes 4..10 and 31..57), run by the
// monster's turn under the same step rules as every other action.
#pragma once

// Runs the step of the monster script `code` for the current BattleClock.
void DoScriptedMonsterAction(int code);
