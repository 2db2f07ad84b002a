// Helpers shared by the battle's own files and the special monster scripts:
// the step rules of an action (step number, ending, jumping), message lines,
// and the pieces every monster script is built from (spell check,
// resistance roll, direct damage, physical hit, hit sound).
#pragma once

#include "battle/action_codes.h"
#include "core/message_lines.h"
#include "core/state.h"

struct Spell;

// A monster sleep counter of this much or more means it lies turned over.
constexpr int kTurnedOverSleep = 10;
// trait values with a rule of their own
constexpr int kTraitHigherPicture = 47;
constexpr int kTraitParries = 48;
constexpr int kTraitNoMpAtStart = 49;
constexpr int kTraitHitForOne = 50;
// A trait of this much or more forces the next action (trait - 100).
constexpr int kForcedActionBase = 100;
// なすびキング has no catalogue row: the slimes merge into him, and this is
// the picture the merge puts up.
inline constexpr char kMergedKingPicture[] = "YAYO/12.poru";

// ---- Step rules ----------------------------------------------------------

// s: frames between two message lines.
int MessageSpeedFrames();
// The step that runs at the current BattleClock (clock = k * s, k = 0..5),
// or -1 when the clock is between steps.
int ActionStep();
// Ends the action: the phase ends s frames later (clock = 999 - s).
void EndAction();
// Jumps to step k: the steps in between are passed over.
void JumpToStep(int k);

// ---- Names in the message lines ------------------------------------------

const char* HeroineName();
const char* MonsterName();

// ---- Records -------------------------------------------------------------

inline u8& MonsterAction(int k) { return g.monster.tail[kTailActions + k]; }
inline u8& MonsterTrait() { return g.monster.tail[kTailTrait]; }
// Effect counter of a fighter is on while above 0.
inline bool EffectOn(const Combatant& c, int effect) { return c.effects[effect] > 0; }

// Lowers the heroine's hp by d, not below 0.
void HurtHeroine(int d);
// Raises the monster's hp by amount, not above maxHp.
void HealMonster(int amount);
// Damage that a script computes itself is divided by 3 while she guards.
int GuardDivided(int d);
void PlayMonsterHitSound();
void PlayHeroineHitSound();

// ---- Monster script pieces -----------------------------------------------

// The spell check of a monster spell, line 1: sealed magic, then mp against
// cost (cost 0 = the sealed test only). True when the spell goes on (mp paid).
bool MonsterSpellCheck(int cost);
// Resistance roll of the heroine for family k on the given line. Families
// 1, 2, 3 with throwBack first test resist 0 ("はじき返した"). True when it
// takes hold.
bool HeroineResists(int family, int line, bool throwBack);
// Direct damage d on the heroine (guard divides by 3), sound and line.
void DirectDamage(int d, int line);
// The two miss tests of a physical hit (illusion, then item 16); a miss
// writes its line and returns true.
bool MonsterMisses(int line);
// Lands a hit of d on the heroine: sleep shortening, hp, sound, line.
void LandMonsterHit(int d, int line);
// A whole physical hit: miss tests, then d = damage(r) with r =
// RollDamage(monster, heroine), then LandMonsterHit. damage may be null
// (d = r). True when it hit.
bool MonsterPhysicalHit(int line, int (*damage)(int r));
// Step 1 of a monster's cast of one of the heroine's spells (check and
// effect on line 1).
void MonsterSpellEffect(const Spell& spell);
// Line 0 of a cast: "<caster>は<spell>の魔法を唱えた".
void SayCast(const char* caster, const Spell& spell);

// ---- Heroine side ----------------------------------------------------------

// One weapon hit of the heroine on the line. share: taken off the roll
// (twice while attack is doubled); withTests: miss and parry tests;
// receivedWording: "…は%dポイントのダメージを受けた" instead of "…に…与えた".
void HeroineWeaponHit(int line, int share, bool withTests, bool receivedWording);
