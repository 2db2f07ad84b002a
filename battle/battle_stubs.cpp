// Placeholders for battle operations not written yet.
#include "battle/battle.h"

void StartBattle(int) {}
void BattleFrame() {}
void RunBattlePhase() {}
void BattleInput() {}
void LeaveBattle() {}
void LoadMonster(int) {}
void DoHeroineAction(int) {}
void DoMonsterAction(int) {}
// Answers 1, the least the full damage roll can return, so code that uses the result still gets a
// positive hit.
int RollDamage(const Combatant&, const Combatant&) { return 1; }
void CountDownEffects() {}
bool CheckLevelUp() { return false; }
