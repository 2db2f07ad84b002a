// How a fight or a fall ends in the story. This is the battle's one way into
// the story (the story starts battles; a battle's end moves the story on
// through here), and the field's way home after a death in the swamp.
#pragma once

#include "core/ids.h"
#include "core/state.h"

// Writes the end of a battle against the named monster into the story
// objects it concerns (won: the heroine is still standing).
void StoryAfterBattle(const char* monsterName, bool won);
// Not a game over: the heroine wakes at home with 1 HP and half her gold
// after the long black wait, and the mother speaks: kMotherAfterDefeat or
// kMotherAfterSwampDeath.
void SendHeroineHome(MotherState motherState);
