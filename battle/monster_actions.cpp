// The monster's side of a battle: the pieces every monster script is built
// from (spell check, resistance roll, direct damage, physical hit) and
// DoMonsterAction with the plain scripts, the spells 11..20 and the
// considered spells 21..30. The special scripts live in monster_scripts.
#include "battle/battle.h"
#include "battle/battle_internal.h"
#include "battle/monster_scripts.h"
#include "core/random.h"
#include "items/items.h"
#include "lang/lang.h"

namespace {

// The spells a monster casts, by code 11..20.
struct MonsterSpellRow {
    int code;
    const char* castLine;  // line 0, with the monster's name
    int mp;
};
constexpr MonsterSpellRow kMonsterSpells[] = {
    {11, N_("%sはホミーの魔法を唱えた"), 4},
    {12, N_("%sはギーラの魔法を唱えた"), 2},
    {13, N_("%sはマスーサの魔法を唱えた"), 2},
    {14, N_("%sはルカナーの魔法を唱えた"), 3},
    {15, N_("%sはマホトニンの魔法を唱えた"), 2},
    {16, N_("%sはスクルタの魔法を唱えた"), 3},
    {17, N_("%sはラリホレの魔法を唱えた"), 2},
    {18, N_("%sはバイキューンの魔法を唱えた"), 4},
    {19, N_("%sはベホミーンの魔法を唱えた"), 7},
    {20, N_("%sはベギラガンの魔法を唱えた"), 8},
};

constexpr int kMissMail = 16;  // armour that makes a hit miss one time in five

Combatant& H() { return g.heroineInBattle; }
Combatant& M() { return g.monster; }

const MonsterSpellRow& SpellOf(int code) { return kMonsterSpells[code - 11]; }

// Whether a considered spell (21..30) is cast; otherwise the monster attacks.
bool WorthCasting(int considered) {
    const int spell = considered - 10;
    if (EffectOn(M(), kEffMagicSealed) || M().mp < SpellOf(spell).mp) return false;
    switch (considered) {
        case 21:
        case 29: return M().hp <= M().maxHp / 2;
        case 23: return H().effects[kEffIllusion] <= 0;
        case 24: return H().effects[kEffDefenceDown] <= 0;
        case 25: return H().effects[kEffMagicSealed] <= 0;
        case 26: return M().effects[kEffDefenceUp] <= 0;
        case 27: return H().effects[kEffSleep] <= 0;
        case 28: return M().effects[kEffAttackUp] <= 0;
        default: return true;  // 22, 30
    }
}

void HealStep(int amount) {
    HealMonster(amount);
    SetLineFormat(1, _("%sのＨＰが%d 回復した"), MonsterName(), amount);
}

}  // namespace

bool MonsterSpellCheck(int cost) {
    if (EffectOn(M(), kEffMagicSealed)) {
        SetLineFormat(1, _("しかし、%sの魔法は封じられている"), MonsterName());
        return false;
    }
    if (M().mp < cost) {
        SetLineFormat(1, _("しかし、ＭＰが足りない！"));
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
    SetLineFormat(line, _("%sは%dポイントのダメージを受けた"), HeroineName(), d);
}

bool MonsterMisses(int line) {
    if (EffectOn(M(), kEffIllusion) && Rand() % 4 != 0) {
        SetLineFormat(line, _("ミス。%sの攻撃は当たらない"), MonsterName());
        return true;
    }
    if (IsEquipped(kMissMail) && Rand() % 5 == 0) {
        SetLineFormat(line, _("ミス。ミススルメイルの効果で攻撃が外れた"));
        return true;
    }
    return false;
}

void LandMonsterHit(int d, int line) {
    // A hit never wakes her completely.
    if (H().effects[kEffSleep] >= 2) --H().effects[kEffSleep];
    HurtHeroine(d);
    PlayMonsterHitSound();
    SetLineFormat(line, _("%sは%dポイントのダメージを受けた"), HeroineName(), d);
}

bool MonsterPhysicalHit(int line, int (*damage)(int r)) {
    if (MonsterMisses(line)) return false;
    const int r = RollDamage(M(), H());
    LandMonsterHit(damage ? damage(r) : r, line);
    return true;
}

void MonsterSpellEffect(int spellCode) {
    if (!MonsterSpellCheck(SpellOf(spellCode).mp)) return;
    switch (spellCode) {
        case 11: HealStep(Rand() % 5 + 35); break;
        case 12:
            if (HeroineResists(0, 1, false)) DirectDamage(Rand() % 5 + 20, 1);
            break;
        case 13:
            if (HeroineResists(1, 1, true)) {
                H().effects[kEffIllusion] = static_cast<i8>(Rand() % 3 + 6);
                SetLineFormat(1, _("%sは幻に包まれた"), HeroineName());
            }
            break;
        case 14:
            if (HeroineResists(4, 1, false)) {
                H().effects[kEffDefenceDown] = static_cast<i8>(Rand() % 3 + 8);
                SetLineFormat(1, _("%sの防御力が下がった"), HeroineName());
            }
            break;
        case 15:
            if (HeroineResists(2, 1, true)) {
                H().effects[kEffMagicSealed] = static_cast<i8>(Rand() % 3 + 6);
                SetLineFormat(1, _("%sは魔法が使えなくなった"), HeroineName());
            }
            break;
        case 16:
            M().effects[kEffDefenceUp] = static_cast<i8>(Rand() % 3 + 8);
            SetLineFormat(1, _("%sの防御力が上がった"), MonsterName());
            break;
        case 17:
            if (HeroineResists(3, 1, true)) {
                H().effects[kEffSleep] = static_cast<i8>(Rand() % 4 + 3);
                SetLineFormat(1, _("%sは深い眠りに落ちた"), HeroineName());
            }
            break;
        case 18:
            M().effects[kEffAttackUp] = static_cast<i8>(Rand() % 3 + 6);
            SetLineFormat(1, _("%sの攻撃力が倍になった"), MonsterName());
            break;
        case 19: HealStep(Rand() % 10 + 85); break;
        case 20:
            if (HeroineResists(0, 1, false)) DirectDamage(Rand() % 20 + 90, 1);
            break;
        default: break;
    }
}

void DoMonsterAction(int code) {
    const int step = ActionStep();
    if (step < 0) return;
    if (code >= 21 && code <= 30) {
        // Decided when the turn starts; the later steps run the decision.
        if (step != 0) return;
        const int chosen = WorthCasting(code) ? code - 10 : kMonsterAttack;
        g.monsterActionCode = static_cast<u8>(chosen);
        DoMonsterAction(chosen);
        return;
    }
    if (code >= 11 && code <= 20) {
        if (step == 0) SetLineFormat(0, _(SpellOf(code).castLine), MonsterName());
        if (step == 1) MonsterSpellEffect(code);
        if (step == 2) EndAction();
        return;
    }
    switch (code) {
        case kMonsterAttack:
            if (step == 0) SetLineFormat(0, _("%sの攻撃"), MonsterName());
            if (step == 1) MonsterPhysicalHit(1, nullptr);
            if (step == 2) EndAction();
            return;
        case 2:  // runs away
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
            if ((code >= 4 && code <= 10) || (code >= 31 && code <= 57)) DoScriptedMonsterAction(code);
            return;
    }
}
