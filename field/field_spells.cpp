// The five spells cast from the field's magic list: two heals, the repel
// spell, the warp to a reached town and the escape from a dungeon. Warp and
// escape ask first and take their second step with the answer in choiceKey.
#include <cstdio>
#include <cstring>

#include "battle/spells.h"
#include "core/list_keys.h"
#include "core/window_model.h"
#include "core/random.h"
#include "field/field.h"
#include "lang/lang.h"
#include "world/map_catalogue.h"
#include "world/world.h"

namespace {

// Starts a new one-line message page.
void Say(const char* text) {
    // All lines are cleared first because SetLine writes only one, and the rest of the previous
    // page would show under the new message.
    g.uiMode = kModeMessage;
    ClearMessageLines();
    SetLine(0, text);
}

void SayNoMp() { Say(_("しかし、MPが足りない・・（´・ω・`）")); }
void SayForbidden() { Say(_("この魔法はここでは使えない。")); }

// Line 0 of a cast on the field.
void SayCast(const Spell& spell) {
    SetLineFormat(0, _("ころみんは%sの魔法を唱えた"), _(spell.name));
    if (spell.fieldLine) SetLine(2, _(spell.fieldLine));
}

void HealOnField(const Spell& spell) {
    g.uiMode = kModeMessage;
    Combatant& h = g.heroine;
    // The MP test comes before any change, so a refused cast costs nothing and heals nothing.
    if (h.mp < spell.mp) return SayNoMp();
    SayCast(spell);
    h.mp = static_cast<i16>(h.mp - spell.mp);
    // The sum is held in an int and capped before it is narrowed to i16: 90 HP of 100 healed by 30
    // gives 120, stored as 100.
    const int hp = h.hp + SpellAmount(spell);
    h.hp = static_cast<i16>(hp > h.maxHp ? h.maxHp : hp);
}

}  // namespace

// Only the heals use the spell passed in; the other casts look up their own record.
void CastFieldSpell(const Spell& spell) {
    switch (spell.fieldCast) {
        case FieldCast::kHeal: HealOnField(spell); break;
        case FieldCast::kWarp: CastWarp(); break;
        case FieldCast::kEscape: CastEscape(); break;
        case FieldCast::kRepel: CastRepel(); break;
        case FieldCast::kNone: break;
    }
}

void CastHeal() { HealOnField(SpellOf(kSpellHomii)); }

void CastBigHeal() { HealOnField(SpellOf(kSpellBehomiin)); }

void CastRepel() {
    const Spell& spell = SpellOf(kSpellToropesu);
    g.uiMode = kModeMessage;
    Combatant& h = g.heroine;
    if (h.mp < spell.mp) return SayNoMp();
    SayCast(spell);
    h.mp = static_cast<i16>(h.mp - spell.mp);
    // A negative count is this spell's and climbs by one per counted step, so it lasts 60 of them;
    // meanwhile TryEncounter goes on only one time in three. Assigning it restarts a running count
    // and replaces the holy water's positive one.
    g.repelCounter = -60;
}

void CastWarp() {
    if (!kMapCatalogue[g.currentMap].warp) return SayForbidden();
    if (g.uiMode != kModeWarpQuestion) {
        SetLine(0, _("どこに移動しますか？"));
        OfferChoices({}, kKeySpace);
        for (int k = 0; k < kWarpTownCount; ++k) {
            if (!WarpTownReached(kWarpTowns[k])) continue;
            SetLine(k + 1, _(kWarpTowns[k].line));
            AddOfferedChoice(ListKeyAt(k), k + 1);
        }
        SetLine(5, _("     　　　【(SPACE)：やめる】"));
        AddOfferedChoice(kKeySpace, 5);
        g.uiMode = kModeWarpQuestion;
        return;
    }
    const int cost = SpellOf(kSpellNoreera).mp;
    if (g.heroine.mp < cost) return SayNoMp();
    for (int k = 0; k < kWarpTownCount; ++k)
        if (g.choiceKey == ListLetterAt(k)) {
            const WarpTown& t = kWarpTowns[k];
            i8 x, y;
            // MP is taken only once an arrival cell is found, so a failed lookup costs nothing and
            // ends in walking mode.
            if (!WarpArrival(t, &x, &y)) break;
            g.heroine.mp = static_cast<i16>(g.heroine.mp - cost);
            LoadMap(t.map, x, y);
        }
    g.uiMode = kModeWalking;
}

void CastEscape() {
    const int map = g.currentMap;
    const EscapeRule rule = kMapCatalogue[map].escape;
    if (rule == EscapeRule::kForbidden) return SayForbidden();
    if (rule == EscapeRule::kSuppressed) {
        Say(_("ころみんはリレニートの魔法を使おうとした。"));
        SetLine(1, _("しかし、ポルポルな力でかき消されてしまった。"));
        return;
    }
    const int cost = SpellOf(kSpellRireniito).mp;
    if (g.uiMode == kModeEscapeQuestion) {
        if (AnswerIs(kKeyZ)) {
            g.heroine.mp = static_cast<i16>(g.heroine.mp - cost);
            i8 x, y;
            if (EscapeExit(map, &x, &y)) LoadMap(kMapWorld, x, y);
        }
        g.uiMode = kModeWalking;
        return;
    }
    // Tested before asking, so the answer step above subtracts the cost without a second test.
    if (g.heroine.mp < cost) return SayNoMp();
    Ask({_("リレニートの魔法で地上に脱出しますか？")}, {{kKeyZ, _("　　Z : はい")}, {kKeyX, _("　　X : いいえ")}}, kKeyX);
    g.uiMode = kModeEscapeQuestion;
}
