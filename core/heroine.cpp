// The heroine-record helpers: a new game, the end of a battle and a load all
// bring her effects and resistances back to these starting values.
#include "core/heroine.h"

#include <cstring>

void ClearEffects() { std::memset(g.heroine.effects, 0, sizeof g.heroine.effects); }

void ResetResist() {
    static constexpr i8 kStartResist[5] = {4, 3, 3, 2, 4};
    std::memcpy(g.heroine.resist, kStartResist, sizeof kStartResist);
}
