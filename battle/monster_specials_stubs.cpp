// Placeholder for the special monster scripts until they are written.
#include "battle/monster_specials.h"

void DoSpecialMonsterAction(int) {}
