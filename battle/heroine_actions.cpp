// The heroine's side of a battle: the damage roll both sides use, her weapon
// hit, and DoHeroineAction with its step scripts (attack, guard, flight,
// sleep, the ten spells, items and the weapon specials).
#include "battle/battle.h"
#include "battle/battle_internal.h"
#include "battle/spells.h"
#include "core/random.h"
#include "items/items.h"
#include "lang/lang.h"
#include "media/media.h"

namespace {

// Items that work in battle.
// The beads break when their draw is this much or less.
constexpr int kBeadsBreakAtMost = 15;


// Both shorthands give the battle records, not g.heroine: what is changed here reaches the lasting
// record only when LeaveBattle copies it back.
Combatant& H() { return g.heroineInBattle; }
Combatant& M() { return g.monster; }

void HealHeroine(int amount) {
    int hp = H().hp + amount;
    if (hp > H().maxHp) hp = H().maxHp;
    H().hp = static_cast<i16>(hp);
}

// The floor at 0 matters beyond the display: HeroineTurn, BattleOver and the drawing all test for
// hp == 0 to know the monster is beaten.
void HurtMonster(int n) {
    int hp = M().hp - n;
    M().hp = static_cast<i16>(hp < 0 ? 0 : hp);
}

// Takes one off a sleep counter but leaves a 1 alone, so a hit by itself does not wake the
// monster. On a turned-over monster a counter of 10 drops to 9, which is ordinary sleep.
void ShortenMonsterSleep() {
    if (M().effects[kEffSleep] >= 2) --M().effects[kEffSleep];
}

void CastSpell(const Spell& spell) {
    if (EffectOn(H(), kEffMagicSealed)) {
        SetLineFormat(1, _("しかし、%sの魔法は封じられている"), HeroineName());
        return;
    }
    if (H().mp < spell.mp) {
        SetLine(1, _("しかし、ＭＰが足りない！"));
        return;
    }
    // Paid ahead of the resistance test, so a spell that is thrown back or has no effect still
    // costs its mp.
    H().mp = static_cast<i16>(H().mp - spell.mp);
    if (spell.family >= 0) {
        // Here resist is the chance out of 4 that the spell takes hold: 1 works one time in four,
        // 3 three times in four, 4 or more each time, and 0 throws it back without a draw. A
        // negative family skips the test.
        const int chance = M().resist[spell.family];
        if (chance == 0) {
            SetLineFormat(1, _("しかし、%sは魔法をはじき返した"), MonsterName());
            return;
        }
        if (Rand() % 4 >= chance) {
            SetLineFormat(1, _("しかし、%sにはきかなかった"), MonsterName());
            return;
        }
    }
    // Fetched once, so the number applied and the number in the message are the same.
    const int amount = SpellAmount(spell);
    switch (spell.effect) {
        case SpellEffect::kHealCaster:
            HealHeroine(amount);
            SetLineFormat(1, TrPlural(spell.battleLine, amount), HeroineName(), amount);
            break;
        case SpellEffect::kHurtTarget:
            HurtMonster(amount);
            PlayHeroineHitSound();
            g.monsterBlink = static_cast<i8>(spell.blink);
            SetLineFormat(1, TrPlural(spell.battleLine, amount), MonsterName(), amount);
            break;
        case SpellEffect::kTargetCounter:
            // The counter is set, not added to: a second cast restarts the effect instead of
            // stacking it.
            M().effects[spell.counter] = static_cast<i8>(amount);
            SetLineFormat(1, _(spell.battleLine), MonsterName());
            break;
        case SpellEffect::kCasterCounter:
            H().effects[spell.counter] = static_cast<i8>(amount);
            SetLineFormat(1, _(spell.battleLine), HeroineName());
            break;
        case SpellEffect::kNone: break;
    }
}

void Flee() {
    // Tested before sleep, so a monster of this level holds her even while it sleeps.
    if (M().level >= kDartLevelLimit) {
        SetLineFormat(1, _("しかし%sは逃げられない！"), HeroineName());
        return;
    }
    if (EffectOn(M(), kEffSleep)) {
        LeaveBattle();
        return;
    }
    // With r in 0..19, equal levels fail for 0..9 and succeed for 10..19, an even chance. Five
    // levels above the monster only 0..4 fail; ten above, flight cannot fail, and ten below, it
    // cannot succeed.
    const int r = Rand() % 20;
    if (r + H().level - M().level - 10 < 0) {
        SetLine(1, _("しかし回り込まれてしまった"));
        return;
    }
    // Counted on the battle copy before LeaveBattle, which copies that record into g.heroine;
    // raised afterwards, the count would be lost. Flight from a sleeping monster returned above
    // and is not counted.
    u8& escapes = H().tail[kTailEscapeCount];
    if (escapes < 99) ++escapes;
    LeaveBattle();
}

void CriticalBlow() {
    ShortenMonsterSleep();
    const bool doubled = EffectOn(H(), kEffAttackUp);
    // Goes around RollDamage, so defence, the guard and the hit-for-one trait play no part. Attack
    // 40 gives 30..49, or 60..98 when doubled.
    int n = Rand() % 20 + H().attack - 10;
    if (doubled) n *= 2;
    HurtMonster(n);
    PlayHeroineHitSound();
    g.monsterBlink = static_cast<i8>(doubled ? 100 : 50);
    SetLineFormat(2, TrPlural("%sに%dポイントのダメージを与えた", n), MonsterName(), n);
}

// Weapon specials: steps 1..(last - 1) are hits with a share taken off.
void MultiHit(int step, int lastStep, int share) {
    // Each hit makes its own miss test, parry test and roll, and writes the line numbered like its
    // step.
    if (step >= 1 && step < lastStep) HeroineWeaponHit(step, share, true, true);
    if (step == lastStep) EndAction();
}

// An item in battle, by the effect column of its catalogue row: the
// restoring ones and the beads work, anything else has no effect here.
void UseItemStep(int id, int step) {
    const ItemUse& use = ItemUseOf(id);
    switch (use.effect) {
        case ItemEffect::kFillHp:
        case ItemEffect::kRaiseMp:
        case ItemEffect::kFillHpMp:
            if (step == 0) SetLineFormat(0, _(use.battleUsed), HeroineName());
            if (step == 1) {
                ApplyRestore(use, H());
                // Later steps still know the item after its slot is gone, because the id is part
                // of the stored action code.
                RemoveSlot(g.selectedSlot);
                SetLineFormat(1, _(use.battleDone), HeroineName());
            }
            if (step == 2) EndAction();
            return;
        case ItemEffect::kBeads:
            if (step == 0) SetLineFormat(0, _(use.battleUsed), HeroineName());
            if (step == 1) {
                const int n = use.amount.Draw();
                // Kept in the state because step 2 runs in a later frame and decides from this
                // draw whether the beads break.
                g.beadsAmount = static_cast<u8>(n);
                // The beads fill up to the heroine's own maximum.
                int mp = H().mp + n;
                if (mp > g.heroine.maxMp) mp = g.heroine.maxMp;
                H().mp = static_cast<i16>(mp);
                // Shows the draw itself: at 95 of 100 mp a draw of 20 reads 20 though only 5 fit.
                SetLineFormat(1, TrPlural(use.battleDone, n), n);
            }
            // A draw of 15 breaks the beads, 16 leaves them in the inventory for another use.
            if (step == 2 && g.beadsAmount <= kBeadsBreakAtMost) {
                SetLine(2, _(use.breakLine));
                RemoveSlot(g.selectedSlot);
            }
            if (step == 3) EndAction();
            return;
        // The item stays in its slot, but the turn is used up.
        default:
            if (step == 0) SetLineFormat(0, _("%sは道具を使おうとした"), HeroineName());
            if (step == 1) SetLine(1, _("しかし、その道具は戦闘中に使っても効果がない"));
            if (step == 2) EndAction();
            return;
    }
}

}  // namespace

// Attack counts for 60 to 74 percent and defence for 40 percent. Attack 50 against defence 20
// gives 30 - 8 = 22 at the lowest draw and 37 - 8 = 29 at the highest. With defence down the 8
// becomes 6, with defence up 10.
int RollDamage(const Combatant& attacker, const Combatant& defender) {
    const int r = Rand() % 15;
    const float factor = static_cast<float>((60 + r) / 100.0);
    int base;
    // The monster is recognised by address, since the heroine's tail bytes hold other things. A
    // copy of the monster passed as defender would lose this trait.
    if (&defender == &g.monster && defender.tail[kTailTrait] == kTraitHitForOne) {
        base = 1;
    } else {
        const double down = defender.effects[kEffDefenceDown] > 0 ? 0.75 : 1.0;
        const double up = defender.effects[kEffDefenceUp] > 0 ? 1.25 : 1.0;
        const double value = static_cast<double>(attacker.attack) * static_cast<double>(factor) -
                             static_cast<double>(defender.defence) * 0.4 * down * up;
        base = static_cast<int>(value);
    }
    // Doubling follows the trait rule, so a hit-for-one monster takes 2 from a doubled attack.
    if (attacker.effects[kEffAttackUp] > 0) base *= 2;
    if (g.guardFlag == 1) base /= 3;
    // The floor comes last because the guard's division can turn 1 or 2 into 0.
    return base < 1 ? 1 : base;
}

void HeroineWeaponHit(int line, int share, bool withTests, bool receivedWording) {
    if (withTests) {
        // The draw is made only under illusion, and three in four attacks then miss. A miss or a
        // parry returns before the monster's sleep is shortened.
        if (EffectOn(H(), kEffIllusion) && Rand() % 4 != 0) {
            SetLineFormat(line, _("ミス。%sの攻撃は当たらない"), HeroineName());
            return;
        }
        if (MonsterTrait() == kTraitParries) {
            // The draw is made even when a sleeping monster cannot parry.
            if (Rand() % 4 == 0 && M().effects[kEffSleep] == 0) {
                SetLineFormat(line, _("しかし、%sは攻撃を受け流した"), MonsterName());
                return;
            }
        }
    }
    const bool doubled = EffectOn(H(), kEffAttackUp);
    int n = RollDamage(H(), M());
    if (share > 0) {
        // The roll was already doubled, so the share is doubled with it. The result can fall below
        // RollDamage's own minimum, hence the second floor.
        n -= doubled ? 2 * share : share;
        if (n < 1) n = 1;
    }
    ShortenMonsterSleep();
    HurtMonster(n);
    PlayHeroineHitSound();
    g.monsterBlink = static_cast<i8>(doubled ? 30 : 15);
    if (receivedWording) {
        SetLineFormat(line, TrPlural("%sは%dポイントのダメージを受けた", n), MonsterName(), n);
    } else {
        SetLineFormat(line, TrPlural("%sに%dポイントのダメージを与えた", n), MonsterName(), n);
    }
}

// Called by HeroineTurn at clock 0 and at each multiple of the message speed, so every step runs
// in its own frame, and anything a later step needs must be in the state. Each script has to reach
// EndAction, or leave the battle, to finish the turn.
void DoHeroineAction(int code) {
    const int step = ActionStep();
    if (step < 0) return;
    // Item codes are split off first: 205 is item 5.
    if (code >= kItemUseBase) {
        UseItemStep(code - kItemUseBase, step);
        return;
    }
    if (const Spell* spell = BattleSpell(code)) {
        if (step == 0) SayCast(HeroineName(), *spell);
        if (step == 1) CastSpell(*spell);
        if (step == 2) EndAction();
        return;
    }
    switch (code) {
        case kHeroineAttack:
            if (step == 0) SetLineFormat(0, _("%sの攻撃"), HeroineName());
            if (step == 1) HeroineWeaponHit(1, 0, true, false);
            if (step == 2) EndAction();
            break;
        case kHeroineGuard:
            if (step == 0) {
                // Raised on her own turn so that RollDamage and GuardDivided find it during the
                // monster's turn that follows.
                g.guardFlag = 1;
                SetLineFormat(0, _("%sは身を守っている"), HeroineName());
            }
            if (step == 1) EndAction();
            break;
        case kHeroineFlee:
            if (step == 0) SetLineFormat(0, _("%sは逃げ出した"), HeroineName());
            // Success leaves the battle here, so step 2 serves only a failed flight.
            if (step == 1) Flee();
            if (step == 2) EndAction();
            break;
        case kHeroineAsleep:
            if (step == 0) SetLineFormat(0, _("%sは眠っている"), HeroineName());
            if (step == 1) EndAction();
            break;
        case kSpearFlip:
            if (step == 0) SetLineFormat(0, _("%sの攻撃"), HeroineName());
            if (step == 1) SetLine(1, _("一発！ウラガエシ！"));
            // No miss or parry tests: once this special is drawn, the hit lands.
            if (step == 2) HeroineWeaponHit(2, 0, false, false);
            if (step == 3) {
                SetLineFormat(3, _("%sをひっくり返した！"), MonsterName());
                // Added after the hit, whose sleep shortening would otherwise take 10 down to 9,
                // below the turned-over threshold. A counter of 3 goes to 2 with the hit, then to
                // 12.
                M().effects[kEffSleep] = static_cast<i8>(M().effects[kEffSleep] + kTurnedOverSleep);
            }
            if (step == 4) EndAction();
            break;
        case kDartSureKill:
            if (step == 0) SetLineFormat(0, _("%sの攻撃"), HeroineName());
            if (step == 1) {
                PlayHeroineHitSound();
                g.monsterBlink = 10;
                // HeroineTurn sees hp 0 when the phase ends and goes to the battle's end. The
                // level limit is tested in AttackCode, not here.
                M().hp = 0;
                SetLineFormat(1, _("奇跡のダーツが%sの急所に命中した！"), MonsterName());
            }
            if (step == 2) EndAction();
            break;
        case kCriticalBlow:
            if (step == 0) SetLineFormat(0, _("%sの攻撃"), HeroineName());
            if (step == 1) SetLine(1, _("大火の会心!!!"));
            if (step == 2) CriticalBlow();
            if (step == 3) EndAction();
            break;
        case kSwordDance:
            if (step == 0) SetLineFormat(0, _("%sは華麗につるぎの舞を踊った"), HeroineName());
            // Four hits on steps 1..4, ending on 5, the last step ActionStep can report; a further
            // hit would leave no step for EndAction. Attack 60 takes 6 off each roll.
            MultiHit(step, 5, H().attack / 10);
            break;
        case kTripleStrike:
            if (step == 0) SetLineFormat(0, _("%sの連続攻撃"), HeroineName());
            MultiHit(step, 4, H().attack / 11);
            break;
        case kDoubleStrike:
            if (step == 0) SetLineFormat(0, _("%sの連続攻撃"), HeroineName());
            MultiHit(step, 3, H().attack / 13);
            break;
        default: break;
    }
}
