// The countdown of the six status effects at the end of every battle cycle:
// the heroine's half (guard off, countdown, the healing stone) and the
// monster's half, each announcing the effects that run out.
#include "battle/battle.h"
#include "battle/battle_internal.h"
#include "core/random.h"
#include "items/items.h"
#include "lang/lang.h"

namespace {

// Visiting order of the counters and the message when one runs out.
struct ExpiryRow {
    int effect;
    const char* message;
};
constexpr ExpiryRow kExpiryOrder[] = {
    {kEffAttackUp, N_("%sからバイキューンの効果が消えた")},
    {kEffDefenceUp, N_("%sからスクルタの効果が消えた")},
    {kEffDefenceDown, N_("%sからルカナーの効果が消えた")},
    {kEffIllusion, N_("%sは幻状態から抜け出した")},
    {kEffMagicSealed, N_("%sは魔法が使えるようになった")},
    {kEffSleep, N_("%sは眠りから醒めた")},
};


// Counts one side down; returns the number of lines written.
int CountDown(Combatant& c) {
    int n = 0;
    for (const ExpiryRow& row : kExpiryOrder) {
        i8& counter = c.effects[row.effect];
        if (counter <= 0) continue;
        --counter;
        if (counter == 0) SetLineFormat(n++, _(row.message), _(c.name));
    }
    return n;
}

}  // namespace

void CountDownEffects() {
    const int s = MessageSpeedFrames();
    if (g.battleClock == 0) {
        g.guardFlag = 0;
        const int n = CountDown(g.heroineInBattle);
        if (HasItem(kHealingStone)) {
            Combatant& h = g.heroineInBattle;
            int hp = h.hp + Rand() % 4 + 3;
            if (hp > h.maxHp) hp = h.maxHp;
            h.hp = static_cast<i16>(hp);
        }
        g.battleClock = static_cast<i16>(500 - s * n);
    } else if (g.battleClock == 500) {
        const int n = CountDown(g.monster);
        g.battleClock = static_cast<i16>(999 - s * n);
    }
}
