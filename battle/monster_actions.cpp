// The monster's side of a battle: the pieces every monster script is built
// from (spell check, resistance roll, direct damage, physical hit) and
// DoMonsterAction with the plain scripts, the spells 11..20 and the
// considered spells 21..30. The special scripts live in monster_scripts.
#include "battle/battle.h"
#include "battle/battle_internal.h"
#include "battle/monster_scripts.h"
#include "battle/spells.h"
#include "core/random.h"
#include "items/items.h"
#include "lang/lang.h"

namespace {

constexpr int kMissMail = 16;  // armour that makes a hit miss one time in five

Combatant& H() { return g.heroineInBattle; }
Combatant& M() { return g.monster; }

// Whether a considered spell (21..30) is cast; otherwise the monster attacks.
// Worth it: a heal when hurt to half, a counter that is not yet running, any
// damage.
bool WorthCasting(const Spell& spell) {
    if (EffectOn(M(), kEffMagicSealed) || M().mp < spell.mp) return false;
    switch (spell.effect) {
        case SpellEffect::kHealCaster: return M().hp <= M().maxHp / 2;
        case SpellEffect::kTargetCounter: return H().effects[spell.counter] <= 0;
        case SpellEffect::kCasterCounter: return M().effects[spell.counter] <= 0;
        default: return true;
    }
}

// The heroine throws back the status spells of these families when her
// resistance to them is 0.
bool ThrowsBack(int family) { return family >= 1 && family <= 3; }

}  // namespace

bool MonsterSpellCheck(int cost) {
    if (EffectOn(M(), kEffMagicSealed)) {
        SetLineFormat(1, _("しかし、%sの魔法は封じられている"), MonsterName());
        return false;
    }
    if (M().mp < cost) {
        SetLine(1, _("しかし、ＭＰが足りない！"));
        return false;
    }
    M().mp = static_cast<i16>(M().mp - cost);
    return true;
}

bool HeroineResists(int family, int line, bool throwBack) {
    if (throwBack && H().resist[family] == 0) {
        SetLineFormat(line, _("しかし、%sは魔法をはじき返した"), HeroineName());
        return false;
    }
    if (Rand() % 4 < H().resist[family]) return true;
    SetLineFormat(line, _("しかし、%sにはきかなかった"), HeroineName());
    return false;
}

void DirectDamage(int d, int line) {
    d = GuardDivided(d);
    HurtHeroine(d);
    PlayMonsterHitSound();
    SetLineFormat(line, TrPlural("%sは%dポイントのダメージを受けた", d), HeroineName(), d);
}

bool MonsterMisses(int line) {
    if (EffectOn(M(), kEffIllusion) && Rand() % 4 != 0) {
        SetLineFormat(line, _("ミス。%sの攻撃は当たらない"), MonsterName());
        return true;
    }
    if (IsEquipped(kMissMail) && Rand() % 5 == 0) {
        SetLine(line, _("ミス。ミススルメイルの効果で攻撃が外れた"));
        return true;
    }
    return false;
}

void LandMonsterHit(int d, int line) {
    // A hit never wakes her completely.
    if (H().effects[kEffSleep] >= 2) --H().effects[kEffSleep];
    HurtHeroine(d);
    PlayMonsterHitSound();
    SetLineFormat(line, TrPlural("%sは%dポイントのダメージを受けた", d), HeroineName(), d);
}

bool MonsterPhysicalHit(int line, int (*damage)(int r)) {
    if (MonsterMisses(line)) return false;
    const int r = RollDamage(M(), H());
    LandMonsterHit(damage ? damage(r) : r, line);
    return true;
}

void MonsterSpellEffect(const Spell& spell) {
    if (!MonsterSpellCheck(spell.mp)) return;
    if (spell.family >= 0 && !HeroineResists(spell.family, 1, ThrowsBack(spell.family))) return;
    const int amount = SpellAmount(spell);
    switch (spell.effect) {
        case SpellEffect::kHealCaster:
            HealMonster(amount);
            SetLineFormat(1, TrPlural(spell.monsterLine, amount), MonsterName(), amount);
            break;
        case SpellEffect::kHurtTarget: DirectDamage(amount, 1); break;
        case SpellEffect::kTargetCounter:
            H().effects[spell.counter] = static_cast<i8>(amount);
            SetLineFormat(1, _(spell.monsterLine), HeroineName());
            break;
        case SpellEffect::kCasterCounter:
            M().effects[spell.counter] = static_cast<i8>(amount);
            SetLineFormat(1, _(spell.monsterLine), MonsterName());
            break;
        case SpellEffect::kNone: break;
    }
}

void DoMonsterAction(int code) {
    const int step = ActionStep();
    if (step < 0) return;
    if (const Spell* considered = BattleSpell(code - kConsideredSpellOffset)) {
        // Decided when the turn starts; the later steps run the decision.
        if (step != 0) return;
        const int chosen = WorthCasting(*considered) ? considered->battleCode : kMonsterAttack;
        g.monsterActionCode = static_cast<u8>(chosen);
        DoMonsterAction(chosen);
        return;
    }
    if (const Spell* spell = BattleSpell(code)) {
        if (step == 0) SayCast(MonsterName(), *spell);
        if (step == 1) MonsterSpellEffect(*spell);
        if (step == 2) EndAction();
        return;
    }
    switch (code) {
        case kMonsterAttack:
            if (step == 0) SetLineFormat(0, _("%sの攻撃"), MonsterName());
            if (step == 1) MonsterPhysicalHit(1, nullptr);
            if (step == 2) EndAction();
            return;
        case kMonsterRunsAway:
            if (step == 0) SetLineFormat(0, _("%sは逃げ出した"), MonsterName());
            if (step == 1) LeaveBattle();
            if (step == 2) EndAction();
            return;
        case kMonsterAsleep:
            if (step == 0) SetLineFormat(0, _("%sは眠っている・・"), MonsterName());
            if (step == 1) EndAction();
            return;
        case kMonsterCharmed:
            if (step == 0) SetLineFormat(0, _("%sは水着のころみんに見とれている"), MonsterName());
            if (step == 2) EndAction();
            return;
        case kMonsterTurnedOver:
            if (step == 0) {
                SetLineFormat(0, _("%sはひっくり返って動けない"), MonsterName());
                M().effects[kEffSleep] = static_cast<i8>(M().effects[kEffSleep] - kTurnedOverSleep);
            }
            if (step == 1) EndAction();
            return;
        default:
            if (IsScriptedAction(code)) DoScriptedMonsterAction(code);
            return;
    }
}
