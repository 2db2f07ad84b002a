// The step rules shared by every battle action (which step runs at the
// current clock, ending and jumping) and the small record operations both
// sides use.
#include "battle/battle_internal.h"
#include "battle/spells.h"
#include "lang/lang.h"
#include "media/media.h"

int MessageSpeedFrames() { return g.messageSpeed; }

int ActionStep() {
    const int s = MessageSpeedFrames();
    for (int k = 0; k <= 5; ++k) {
        if (g.battleClock == k * s) return k;
    }
    return -1;
}

void EndAction() { g.battleClock = static_cast<i16>(999 - MessageSpeedFrames()); }

void JumpToStep(int k) { g.battleClock = static_cast<i16>((k - 1) * MessageSpeedFrames() + 1); }

const char* HeroineName() { return _(g.heroineInBattle.name); }

void SayCast(const char* caster, const Spell& spell) { SetLineFormat(0, _("%sは%sの魔法を唱えた"), caster, _(spell.name)); }
const char* MonsterName() { return _(g.monster.name); }

void HurtHeroine(int d) {
    int hp = g.heroineInBattle.hp - d;
    g.heroineInBattle.hp = static_cast<i16>(hp < 0 ? 0 : hp);
}

void HealMonster(int amount) {
    int hp = g.monster.hp + amount;
    if (hp > g.monster.maxHp) hp = g.monster.maxHp;
    g.monster.hp = static_cast<i16>(hp);
}

int GuardDivided(int d) { return g.guardFlag ? d / 3 : d; }

void PlayMonsterHitSound() { PlaySound(g.media.monsterHitSound, 1, 1); }
void PlayHeroineHitSound() { PlaySound(g.media.heroineHitSound, 1, 1); }
