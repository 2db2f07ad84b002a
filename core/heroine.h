// Helpers on the heroine's record that every part of the game shares: the
// heroine of a new game, the effect counters and resistances she starts with
// and returns to, the level curve and its growth, the stats that grow for
// good and how a raise of one is drawn, and the cap on her gold and experience.
#pragma once

#include "core/state.h"

// The heroine of a new game starts full at these maxima, with this strength.
// A loaded save's stats are bounded from them.
constexpr int kStartMaxHp = 45;
constexpr int kStartMaxMp = 12;
constexpr int kStartAttack = 20;
constexpr int kStartDefence = 20;

// The stats that only ever grow for good (levels, foods).
enum class GrowingStat : u8 { MaxHp, MaxMp, Attack, Defence };
// Adds amount to the stat of who, wrapping to the width of its field.
void AddToStat(Combatant& who, GrowingStat stat, int amount);

// A raise drawn as Rand() % spread + base: base .. base + spread - 1.
struct DrawnRaise {
    int base;
    int spread;
    // The largest raise a draw can give.
    constexpr int Most() const { return base + spread - 1; }
    // Takes one draw of the game's generator.
    int Draw() const;
};

// Sets all six effect counters of the heroine to 0.
void ClearEffects();
// Puts back the heroine's starting resistances {4, 3, 3, 2, 4}.
void ResetResist();

// Gold and experience never rise above this, whatever adds them.
constexpr int kGoldExpCap = 60000;
// The value capped at kGoldExpCap.
constexpr int CapGoldExp(int value) { return value > kGoldExpCap ? kGoldExpCap : value; }

// The highest level, and the total experience each level needs (index =
// level; levels 0 and 1 need nothing). Rewards raise the level by it, and a
// loaded save must have the experience its level needs.
constexpr int kMaxLevel = 30;
inline constexpr int kLevelExp[kMaxLevel + 1] = {
    0,     0,     10,    40,    100,   200,   330,   550,   900,   1400,  2000,
    3200,  4600,  6200,  8000,  10000, 12000, 14000, 16000, 18000, 20000,
    23000, 26500, 29500, 33000, 36500, 40000, 44000, 48000, 52000, 60000,
};

// What each level-up adds, drawn in this order by the growth phase; a loaded
// save's stats are bounded by the largest at every level.
struct LevelGrowth {
    DrawnRaise maxHp, maxMp, attack, defence;
};
inline constexpr LevelGrowth kLevelGrowth = {
    .maxHp = {.base = 4, .spread = 3},
    .maxMp = {.base = 4, .spread = 3},
    .attack = {.base = 2, .spread = 3},
    .defence = {.base = 2, .spread = 3},
};
