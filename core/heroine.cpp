// The heroine-record helpers: a new game, the end of a battle and a load all
// bring her effects and resistances back to these starting values; raises of
// the stats that grow for good.
#include "core/heroine.h"

#include <cstring>

#include "core/random.h"

void ClearEffects() { std::memset(g.heroine.effects, 0, sizeof g.heroine.effects); }

void ResetResist() {
    static constexpr i8 kStartResist[5] = {4, 3, 3, 2, 4};
    std::memcpy(g.heroine.resist, kStartResist, sizeof kStartResist);
}

void AddToStat(Combatant& who, GrowingStat stat, int amount) {
    switch (stat) {
        case GrowingStat::MaxHp: who.maxHp = static_cast<i16>(who.maxHp + amount); break;
        case GrowingStat::MaxMp: who.maxMp = static_cast<i16>(who.maxMp + amount); break;
        case GrowingStat::Attack: who.attack = static_cast<u8>(who.attack + amount); break;
        case GrowingStat::Defence: who.defence = static_cast<u8>(who.defence + amount); break;
    }
}

int DrawnRaise::Draw() const { return Rand() % spread + base; }
