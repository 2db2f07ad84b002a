// The automated player's battle tactics: heal when the next blows could
// kill, strengthen herself against the big monsters, flee from fights that
// are lost, and otherwise attack.
#include <algorithm>
#include <cmath>

#include "core/list_keys.h"
#include "media/media.h"
#include "tools/autoplay.h"

namespace {


int SlotOf(int id) {
    for (int k = 0; k < kInventorySize; ++k)
        if (g.inventory[k].id == id) return k;
    return -1;
}

// Expected damage of one plain hit by a on d (the game's roll, middle factor).
double Blow(const Combatant& a, const Combatant& d, bool onMonster) {
    if (onMonster && d.tail[kTailTrait] == 50) return a.effects[kEffAttackUp] > 0 ? 2 : 1;
    double def = d.defence * 0.4;
    if (d.effects[kEffDefenceDown] > 0) def *= 0.75;
    if (d.effects[kEffDefenceUp] > 0) def *= 1.25;
    double n = a.attack * 0.67 - def;
    if (a.effects[kEffAttackUp] > 0) n *= 2;
    return std::max(1.0, n);
}

void UseSlot(int slot) {
    Press(kKeyC);
    Press(ListKeyAt(slot));
}

void Cast(SpellId id) {
    Press(kKeyX);
    Press(BattleSpellKey(id));
}

// The most the god can take off her in his next turn: a plain blow at the
// top of the roll (doubled while his attack is), a vacuum wave, or a
// ベギラガン unless her resistance throws it off for good.
int GodWorstBlow(const Combatant& h, const Combatant& m) {
    double def = h.defence * 0.4;
    if (h.effects[kEffDefenceUp] > 0) def *= 1.25;
    if (h.effects[kEffDefenceDown] > 0) def *= 0.75;
    double blow = std::max(1.0, m.attack * 0.74 - def);
    if (m.effects[kEffAttackUp] > 0) blow *= 2;
    double worst = std::max(blow, 49.0);
    if (h.resist[0] > 0) worst = std::max(worst, 109.0);
    return static_cast<int>(worst) + 1;
}

// Against the god: keep his guard down and her attack doubled, heal before a
// blow could fell her, and otherwise strike. He throws back sleep and damage
// spells; スクルタ costs more turns than it saves while he keeps growing.
void GodStep(const Combatant& h, const Combatant& m) {
    const int strawberry = SlotOf(kHealingBerry), elixir = SlotOf(kElixirBerry);
    const int worst = std::min(GodWorstBlow(h, m), h.maxHp * 4 / 5);
    Log("god L%d hp%d/%d atk%d def%d eff[%d %d %d %d %d %d] | her hp%d mp%d eff[%d %d %d %d %d %d] worst %d",
        m.level, m.hp, m.maxHp, m.attack, m.defence, m.effects[0], m.effects[1], m.effects[2], m.effects[3],
        m.effects[4], m.effects[5], h.hp, h.mp, h.effects[0], h.effects[1], h.effects[2], h.effects[3],
        h.effects[4], h.effects[5], worst);
    const bool sealed = h.effects[kEffMagicSealed] > 0;
    const bool canHealSpell = !sealed && h.mp >= Mp(kSpellBehomiin);
    if (h.hp <= worst) {
        const int missing = h.maxHp - h.hp;
        if (canHealSpell && (missing <= 100 || (strawberry < 0 && elixir < 0)) && h.hp + 85 > worst)
            return Cast(kSpellBehomiin);
        if (strawberry >= 0) return UseSlot(strawberry);
        if (elixir >= 0) return UseSlot(elixir);
        if (canHealSpell) return Cast(kSpellBehomiin);
    }
    // Out of MP for the buffs and heals: an elixir refills both.
    if ((h.mp < Mp(kSpellBaikyuun) + Mp(kSpellBehomiin) || sealed) && elixir >= 0 && h.hp * 2 < h.maxHp)
        return UseSlot(elixir);
    if (!sealed && h.mp >= Mp(kSpellRukanaa) + Mp(kSpellBehomiin) && m.resist[4] > 0 && m.effects[kEffDefenceDown] <= 0)
        return Cast(kSpellRukanaa);
    if (!sealed && h.mp >= Mp(kSpellBaikyuun) + Mp(kSpellBehomiin) && h.effects[kEffAttackUp] <= 0)
        return Cast(kSpellBaikyuun);
    Press(kKeyZ);
}

// Top of her plain blow roll against her, with the guard's third.
double TopBlow(const Combatant& a, const Combatant& d, bool guard) {
    double def = d.defence * 0.4;
    if (d.effects[kEffDefenceUp] > 0) def *= 1.25;
    if (d.effects[kEffDefenceDown] > 0) def *= 0.75;
    double blow = std::max(1.0, std::floor(a.attack * 0.74 - def));
    if (a.effects[kEffAttackUp] > 0) blow *= 2;
    if (guard) blow = std::floor(blow / 3);
    return std::max(1.0, blow);
}

// Least she takes off a monster with one plain hit (bottom of the roll).
double LeastHit(const Combatant& h, const Combatant& m) {
    double def = m.defence * 0.4;
    if (m.effects[kEffDefenceDown] > 0) def *= 0.75;
    if (m.effects[kEffDefenceUp] > 0) def *= 1.25;
    double n = std::max(1.0, std::floor(h.attack * 0.6 - def));
    if (h.effects[kEffAttackUp] > 0) n *= 2;
    return n;
}

// Heals with the cheapest thing that lifts her above worst: the spell when
// it is enough, else a strawberry, else an elixir. False when nothing can.
bool HealAbove(const Combatant& h, int worst) {
    const int strawberry = SlotOf(kHealingBerry), elixir = SlotOf(kElixirBerry);
    const bool canSpell = h.effects[kEffMagicSealed] <= 0 && h.mp >= Mp(kSpellBehomiin) && Knows(kSpellBehomiin, h.level);
    if (canSpell && (h.hp + 85 > worst || (strawberry < 0 && elixir < 0)) && h.maxHp - h.hp >= 60) {
        Cast(kSpellBehomiin);
        return true;
    }
    if (strawberry >= 0) {
        UseSlot(strawberry);
        return true;
    }
    if (elixir >= 0) {
        UseSlot(elixir);
        return true;
    }
    if (canSpell) {
        Cast(kSpellBehomiin);
        return true;
    }
    return false;
}

// The witch throws off every spell of hers, so only the spells on herself
// count. Her blows: a plain hit, ギラギーラ (two bolts of at most 24),
// グラビーガ (half of what is left, never fatal) and, after meditating,
// ソウルドレイン (up to 119, a third of it against a guard, which also
// starves her of the heal it brings).
void WitchStep(const Combatant& h, const Combatant& m) {
    const bool drainNext = m.tail[kTailTrait] >= 100;
    Log("witch hp%d/%d mp%d trait%d | her hp%d/%d mp%d atk%d def%d eff[%d %d %d %d %d %d]", m.hp, m.maxHp, m.mp,
        m.tail[kTailTrait], h.hp, h.maxHp, h.mp, h.attack, h.defence, h.effects[0], h.effects[1], h.effects[2],
        h.effects[3], h.effects[4], h.effects[5]);
    const bool killNow = m.hp <= LeastHit(h, m);
    if (drainNext && !killNow) {
        if (h.hp > 40 + 1) return Press(kKeyV);  // guard
        if (HealAbove(h, 41)) return;
        return Press(kKeyV);
    }
    const int worst = static_cast<int>(std::max(TopBlow(m, h, false), drainNext ? 119.0 : 48.0)) + 1;
    if (h.hp <= worst && !killNow && HealAbove(h, worst)) return;
    const bool sealed = h.effects[kEffMagicSealed] > 0;
    // Keep MP for a heal when the bag is empty.
    const int keep = SlotOf(kHealingBerry) < 0 && SlotOf(kElixirBerry) < 0 ? Mp(kSpellBehomiin) : 0;
    if (!sealed && !killNow && h.mp >= Mp(kSpellBaikyuun) + keep && h.effects[kEffAttackUp] <= 0)
        return Cast(kSpellBaikyuun);
    if ((h.mp < 8 || sealed) && SlotOf(kElixirBerry) >= 0 && h.hp * 2 < h.maxHp) return UseSlot(SlotOf(kElixirBerry));
    Press(kKeyZ);
}

// ポルポルポルダ: magic seal always takes (no ベホミーン, no ギーラ),
// ルカナー always takes, マスーサ half the time (its many blows then mostly
// miss), sleep seldom. Its worst turn is the four tentacles, the fierce
// breath, or, once it has surrounded her, ポルポルダッコ (a hit plus 37).
void FinalStep(const Combatant& h, const Combatant& m) {
    const bool hugNext = m.tail[kTailTrait] >= 100;
    Log("final hp%d/%d mp%d trait%d eff[%d %d %d %d %d %d] | her hp%d/%d mp%d atk%d def%d eff[%d %d %d %d %d %d]",
        m.hp, m.maxHp, m.mp, m.tail[kTailTrait], m.effects[0], m.effects[1], m.effects[2], m.effects[3],
        m.effects[4], m.effects[5], h.hp, h.maxHp, h.mp, h.attack, h.defence, h.effects[0], h.effects[1],
        h.effects[2], h.effects[3], h.effects[4], h.effects[5]);
    // Four tentacles all at the top of their rolls are rare: plan for most of
    // that, and for much less while illusion makes them miss.
    const double r = TopBlow(m, h, false);
    double tentacles = 0;
    for (int k : {32, 34, 36, 38}) tentacles += std::max(1.0, r - k) + 11;
    tentacles *= m.effects[kEffIllusion] > 0 ? 0.5 : 0.8;
    double worst = std::max({59.0, r, tentacles, 24 + std::max(1.0, r - 10), 34.0});
    if (hugNext) worst = std::max(worst, r + 37);
    const int need = static_cast<int>(std::min(worst + 1, h.maxHp * 0.7));
    const bool killNow = m.hp <= LeastHit(h, m);
    if (h.hp <= need && !killNow) {
        // Against the hug a guard takes two thirds of the blow off.
        if (hugNext && h.hp > TopBlow(m, h, true) + 38) return Press(kKeyV);
        if (HealAbove(h, need)) return;
    }
    const bool sealed = h.effects[kEffMagicSealed] > 0;
    const int keep = SlotOf(kHealingBerry) < 0 && SlotOf(kElixirBerry) < 0 ? Mp(kSpellBehomiin) : 0;
    if (!sealed && !killNow) {
        // The seal matters once it is low enough to heal itself.
        if (m.effects[kEffMagicSealed] <= 0 && m.mp >= Mp(kSpellBehomiin) && m.hp <= m.maxHp / 2 + 120 &&
            h.mp >= Mp(kSpellMahotonin) + keep)
            return Cast(kSpellMahotonin);
        if (m.effects[kEffDefenceDown] <= 0 && h.mp >= Mp(kSpellRukanaa) + keep) return Cast(kSpellRukanaa);
        if (h.effects[kEffAttackUp] <= 0 && h.mp >= Mp(kSpellBaikyuun) + keep) return Cast(kSpellBaikyuun);
        if (m.effects[kEffIllusion] <= 0 && h.mp >= Mp(kSpellMasusa) + keep + 10) return Cast(kSpellMasusa);
    }
    if ((h.mp < 10 || sealed) && SlotOf(kElixirBerry) >= 0 && h.hp * 2 < h.maxHp) return UseSlot(SlotOf(kElixirBerry));
    Press(kKeyZ);
}

}  // namespace

void BattleStep() {
    if (g.sceneCode != kSceneBattle) return;
    if (g.inputDelay > 0 || g.uiMode == kModeSellList) {
        Frame();
        return;
    }
    if (g.uiMode == kModeBattleSpells || g.uiMode == kModeBattleItems) {
        Press(kKeySpace);
        return;
    }
    if (g.uiMode != kModeBattleCommands) {
        Frame();
        return;
    }
    const Combatant& h = g.heroineInBattle;
    const Combatant& m = g.monster;
    const bool boss = m.level >= 23;
    const double toMonster = Blow(h, m, true);
    const double toHer = Blow(m, h, false) * 1.3 + 2;
    const int turnsToKill = static_cast<int>(std::ceil(m.hp / toMonster));
    const int turnsToDie = static_cast<int>(std::ceil(h.hp / toHer));
    const int strawberry = SlotOf(kHealingBerry), elixir = SlotOf(kElixirBerry);
    // On the island only the warp leads home: keep its MP.
    const int reserve = OnTheIsland() && !boss ? Mp(kSpellNoreera) : 0;
    if (Fighting(kGodMonster)) return GodStep(h, m);
    if (Fighting(kWitchMonster)) return WitchStep(h, m);
    if (Fighting(kFinalMonster)) return FinalStep(h, m);

    // A charged or meditating monster strikes hard next: a guard takes two
    // thirds of a spell or a wave off.
    if (m.tail[kTailTrait] >= 100 && m.effects[kEffSleep] <= 0 && m.hp > toMonster) {
        const int code = m.tail[kTailTrait] - 100;
        const double big = code == 20 ? 110 : code == 10 ? 120 : code == 32 ? 50 : code == 5 ? 49 : 0;
        if (big > 0 && h.hp <= big + 2 && h.hp > big / 3 + 2) return Press(kKeyV);
    }
    // Heal when the next two blows could kill.
    if (h.hp <= toHer * 2 + 1 || h.hp * 10 < h.maxHp * 3) {
        if (turnsToKill > 1 || h.hp <= toHer) {
            if (elixir >= 0 && (h.mp < Mp(kSpellBehomiin) || strawberry < 0)) return UseSlot(elixir);
            if (strawberry >= 0) return UseSlot(strawberry);
            if (Knows(kSpellBehomiin, h.level) && h.mp >= Mp(kSpellBehomiin) + reserve) return Cast(kSpellBehomiin);
            if (h.mp >= Mp(kSpellHomii) + reserve && toHer < 40) return Cast(kSpellHomii);
            if (elixir >= 0) return UseSlot(elixir);
            if (!boss) {
                ++gAuto.fleeAttempts;
                return Press(kKeyB);
            }
        }
    }
    // A fight that cannot be won: run.
    if (!boss && turnsToKill > turnsToDie * 2 + 2 && m.tail[kTailTrait] != 50) {
        ++gAuto.fleeAttempts;
        return Press(kKeyB);
    }
    // Tough monsters that take ベギラガン well: it beats her blade.
    const double spellDamage = 99.0 * std::min<int>(m.resist[0], 4) / 4;
    if (Knows(kSpellBegiragan, h.level) && turnsToKill >= 3 && spellDamage > toMonster * 1.2 &&
        h.mp >= Mp(kSpellBegiragan) + Mp(kSpellBehomiin) + reserve &&
        h.effects[kEffMagicSealed] <= 0 && m.tail[kTailTrait] != 50)
        return Cast(kSpellBegiragan);
    // Long fights: double the attack, lower the monster's guard.
    const bool longFight = boss || turnsToKill >= 5;
    if (longFight && Knows(kSpellBaikyuun, h.level) && h.mp >= Mp(kSpellBaikyuun) + Mp(kSpellBehomiin) &&
        h.effects[kEffAttackUp] == 0 && m.tail[kTailTrait] != 50)
        return Cast(kSpellBaikyuun);
    if (boss && Knows(kSpellRukanaa, h.level) && h.mp >= Mp(kSpellRukanaa) + 2 * Mp(kSpellBehomiin) && m.resist[4] >= 2 &&
        m.effects[kEffDefenceDown] == 0)
        return Cast(kSpellRukanaa);
    if (boss && Knows(kSpellSukuruta, h.level) && h.mp >= Mp(kSpellSukuruta) + 2 * Mp(kSpellBehomiin) &&
        h.effects[kEffDefenceUp] == 0)
        return Cast(kSpellSukuruta);
    Press(kKeyZ);
}
