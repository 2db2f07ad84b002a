// Battle: flow and screen, monster catalogue, the actions of both sides,
// status effects, rewards and levels.
#pragma once

#include "core/state.h"

void StartBattle(int monsterId);
void BattleFrame();
void RunBattlePhase();
void BattleInput();
struct PadWindow;
// The options of the battle window of the current UiMode, for the controller cursor.
void BattlePadWindow(PadWindow* w);
void LeaveBattle();
void LoadMonster(int monsterId);
// A monster's name (the catalogue's Japanese, as the battle keeps it) and
// level; nullptr and 0 for an id no monster has.
const char* MonsterName(int monsterId);
int MonsterLevel(int monsterId);
// Every picture a battle can show for a monster, for the checks of the art
// and the contact sheet: each catalogue monster's in id order, then the
// merged king's. Index 0 .. MonsterPictureCount() - 1; allocates nothing.
struct MonsterPicture {
    const char* path;  // as the catalogue names it (LocalisedPicture gives the variant loaded)
    bool higher;       // drawn 50 px above the others' feet (the catalogue's higher-picture trait)
};
int MonsterPictureCount();
MonsterPicture MonsterPictureAt(int index);
void DoHeroineAction(int code);
void DoMonsterAction(int code);
int RollDamage(const Combatant& attacker, const Combatant& defender);
void CountDownEffects();
bool CheckLevelUp();

// The battle screen, drawn every battle frame.
void DrawBattleStatus();
void DrawBattleCommands();
void DrawMessageWindowBackground();
void DrawMessageLines();
void DrawMonster();
// One frame of the monster's blink after a hit, counted while it is shown.
void CountDownBlink();
void DrawScouter();

// Rewards of a victory (lines 1 and 2) and the level-up growth phase 'L'.
void GiveRewards();
void GrowthMessages();
