// The game's one random generator: a 32-bit linear congruential state.
#pragma once

#include <cstdint>

void SeedRandom(uint32_t seed);
// One draw: a number from 0 to 32767.
int Rand();
// The raw generator state (tests and tools).
uint32_t RandomState();
void SetRandomState(uint32_t state);
