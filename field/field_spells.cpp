// The five spells cast from the field's magic list: two heals, the repel
// spell, the warp to a reached town and the escape from a dungeon. Warp and
// escape ask first and take their second step with the answer in choiceKey.
#include <cstdio>
#include <cstring>

#include "battle/spells.h"
#include "core/pad_cursor.h"
#include "core/random.h"
#include "field/field.h"
#include "lang/lang.h"
#include "world/world.h"

namespace {

// Starts a new one-line message page.
void Say(const char* text) {
    g.uiMode = kModeMessage;
    ClearMessageLines();
    SetLine(0, text);
}

void SayNoMp() { Say(_("しかし、MPが足りない・・（´・ω・`）")); }
void SayForbidden() { Say(_("この魔法はここでは使えない。")); }

// Warp destinations: answer letter, map, cell.
struct WarpTarget {
    char key;
    i8 map, x, y;
};
constexpr WarpTarget kWarpTargets[] = {
    {'z', 21, 8, 17},   // the home village
    {'x', 22, 15, 39},  // the castle
    {'c', 24, 26, 27},
    {'v', 25, 22, 8},
};

// Where the escape spell leaves each group of dungeon maps on the world map.
struct EscapeExit {
    int firstMap, lastMap;
    i8 x, y;
};
constexpr EscapeExit kEscapeExits[] = {
    {1, 1, 114, 78}, {2, 2, 105, 8}, {3, 10, 11, 96}, {11, 13, 88, 104}, {14, 19, 21, 12},
};

// Line 0 of a cast on the field.
void SayCast(const Spell& spell) {
    SetLineFormat(0, _("ころみんは%sの魔法を唱えた"), _(spell.name));
    if (spell.fieldLine) SetLine(2, _(spell.fieldLine));
}

void HealOnField(const Spell& spell) {
    g.uiMode = kModeMessage;
    Combatant& h = g.heroine;
    if (h.mp < spell.mp) return SayNoMp();
    SayCast(spell);
    h.mp = static_cast<i16>(h.mp - spell.mp);
    const int hp = h.hp + SpellAmount(spell);
    h.hp = static_cast<i16>(hp > h.maxHp ? h.maxHp : hp);
}

}  // namespace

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
    g.repelCounter = -60;
}

void CastWarp() {
    if (g.currentMap >= kFirstDungeonMap && g.currentMap <= kLastDungeonMap) return SayForbidden();
    const u8 towns = HeroineTailByte(kTailWarpTowns);
    if (g.uiMode != kModeWarpQuestion) {
        SetLine(0, _("どこに移動しますか？"));
        SetLine(1, _("　　Z:エルハの村"));
        if (towns & 1) SetLine(2, _("　　X:クイーフ城"));
        if (towns & 2) SetLine(3, _("　　C:ガルツの町"));
        if (towns & 4) SetLine(4, _("　　V:シーガータウン"));
        SetLine(5, _("     　　　【(SPACE)：やめる】"));
        OfferChoices({{kKeyZ, 1}}, kKeySpace);
        if (towns & 1) AddOfferedChoice(kKeyX, 2);
        if (towns & 2) AddOfferedChoice(kKeyC, 3);
        if (towns & 4) AddOfferedChoice(kKeyV, 4);
        AddOfferedChoice(kKeySpace, 5);
        g.uiMode = kModeWarpQuestion;
        return;
    }
    const int cost = SpellOf(kSpellNoreera).mp;
    if (g.heroine.mp < cost) return SayNoMp();
    for (const WarpTarget& t : kWarpTargets)
        if (g.choiceKey == t.key) {
            g.heroine.mp = static_cast<i16>(g.heroine.mp - cost);
            LoadMap(t.map, t.x, t.y);
        }
    g.uiMode = kModeWalking;
}

void CastEscape() {
    const int map = g.currentMap;
    if (map == kMapWorld || map >= kMapHomeVillage) return SayForbidden();
    if (map == kMapWitchHall) {
        Say(_("ころみんはリレニートの魔法を使おうとした。"));
        SetLine(1, _("しかし、ポルポルな力でかき消されてしまった。"));
        return;
    }
    const int cost = SpellOf(kSpellRireniito).mp;
    if (g.uiMode == kModeEscapeQuestion) {
        if (g.choiceKey == 'z') {
            g.heroine.mp = static_cast<i16>(g.heroine.mp - cost);
            for (const EscapeExit& e : kEscapeExits)
                if (map >= e.firstMap && map <= e.lastMap) LoadMap(kMapWorld, e.x, e.y);
        }
        g.uiMode = kModeWalking;
        return;
    }
    if (g.heroine.mp < cost) return SayNoMp();
    SetLine(0, _("リレニートの魔法で地上に脱出しますか？"));
    SetLine(1, _("　　Z : はい"));
    SetLine(2, _("　　X : いいえ"));
    OfferChoices({{kKeyZ, 1}, {kKeyX, 2}}, kKeyX);
    g.uiMode = kModeEscapeQuestion;
}
