// The game's one random generator. Every "rand() % n" of the rules is one
// fresh draw taken modulo n, so the order of draws is part of the rules.
#include "core/random.h"

namespace {
uint32_t state = 1;
}

void SeedRandom(uint32_t seed) {
    state = seed;
    Rand();  // the first draw is discarded
}

int Rand() {
    state = state * 22695477u + 1u;
    return static_cast<int>((state >> 16) & 0x7FFF);
}

uint32_t RandomState() { return state; }
void SetRandomState(uint32_t s) { state = s; }
