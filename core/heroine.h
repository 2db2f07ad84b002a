// Helpers on the heroine's record that every part of the game shares: the
// effect counters and resistances she starts with and returns to, the level
// curve, and the cap on her gold and experience.
#pragma once

#include "core/state.h"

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
