// The spell table: one row per spell, ordered by the level that brings it,
// which is also the order of both spell lists. Every list, key, cast and
// level-up line of the game reads its facts here.
#include "battle/spells.h"

#include "core/random.h"
#include "lang/lang.h"

namespace {

// Rows must also stand in SpellId order, because SpellOf uses the id as an index. A battleCode of
// 0 keeps a spell out of the battle lookups, and FieldCast::kNone keeps it off the field list.
// Field-only rows carry spread 1 rather than 0, so SpellAmount never divides by zero and yields 0
// for them. The family values 0 to 4 fit the five starting resistances set by ResetResist; both
// fire spells share family 0.
constexpr Spell kSpells[kSpellCount] = {
    {.name = N_("ホミー"), .level = 1, .mp = 4, .battleCode = 11, .fieldCast = FieldCast::kHeal, .family = -1,
     .effect = SpellEffect::kHealCaster, .counter = 0, .base = 35, .spread = 5, .blink = 0,
     .battleLine = NP_("%sのＨＰが%d 回復した"), .monsterLine = NP_("%sのＨＰが%d 回復した"),
     .fieldLine = N_("ころみんのHPが回復した")},
    {.name = N_("ギーラ"), .level = 2, .mp = 2, .battleCode = 12, .fieldCast = FieldCast::kNone, .family = 0,
     .effect = SpellEffect::kHurtTarget, .counter = 0, .base = 20, .spread = 5, .blink = 20,
     .battleLine = NP_("%sに%dポイントのダメージを与えた"), .monsterLine = nullptr, .fieldLine = nullptr},
    {.name = N_("ノレーラ"), .level = 3, .mp = 5, .battleCode = 0, .fieldCast = FieldCast::kWarp, .family = -1,
     .effect = SpellEffect::kNone, .counter = 0, .base = 0, .spread = 1, .blink = 0,
     .battleLine = nullptr, .monsterLine = nullptr, .fieldLine = nullptr},
    {.name = N_("マスーサ"), .level = 4, .mp = 2, .battleCode = 13, .fieldCast = FieldCast::kNone, .family = 1,
     .effect = SpellEffect::kTargetCounter, .counter = kEffIllusion, .base = 6, .spread = 3, .blink = 0,
     .battleLine = N_("%sは幻に包まれた"), .monsterLine = N_("%sは幻に包まれた"), .fieldLine = nullptr},
    {.name = N_("ルカナー"), .level = 5, .mp = 3, .battleCode = 14, .fieldCast = FieldCast::kNone, .family = 4,
     .effect = SpellEffect::kTargetCounter, .counter = kEffDefenceDown, .base = 8, .spread = 3, .blink = 0,
     .battleLine = N_("%sは防御力が下がった"), .monsterLine = N_("%sの防御力が下がった"), .fieldLine = nullptr},
    {.name = N_("マホトニン"), .level = 6, .mp = 2, .battleCode = 15, .fieldCast = FieldCast::kNone, .family = 2,
     .effect = SpellEffect::kTargetCounter, .counter = kEffMagicSealed, .base = 6, .spread = 3, .blink = 0,
     .battleLine = N_("%sは魔法が使えなくなった"), .monsterLine = N_("%sは魔法が使えなくなった"), .fieldLine = nullptr},
    {.name = N_("リレニート"), .level = 7, .mp = 5, .battleCode = 0, .fieldCast = FieldCast::kEscape, .family = -1,
     .effect = SpellEffect::kNone, .counter = 0, .base = 0, .spread = 1, .blink = 0,
     .battleLine = nullptr, .monsterLine = nullptr, .fieldLine = nullptr},
    {.name = N_("スクルタ"), .level = 8, .mp = 3, .battleCode = 16, .fieldCast = FieldCast::kNone, .family = -1,
     .effect = SpellEffect::kCasterCounter, .counter = kEffDefenceUp, .base = 8, .spread = 3, .blink = 0,
     .battleLine = N_("%sの防御力が上がった"), .monsterLine = N_("%sの防御力が上がった"), .fieldLine = nullptr},
    {.name = N_("ラリホレ"), .level = 9, .mp = 2, .battleCode = 17, .fieldCast = FieldCast::kNone, .family = 3,
     .effect = SpellEffect::kTargetCounter, .counter = kEffSleep, .base = 3, .spread = 4, .blink = 0,
     .battleLine = N_("%sは深い眠りに落ちた"), .monsterLine = N_("%sは深い眠りに落ちた"), .fieldLine = nullptr},
    {.name = N_("バイキューン"), .level = 10, .mp = 4, .battleCode = 18, .fieldCast = FieldCast::kNone, .family = -1,
     .effect = SpellEffect::kCasterCounter, .counter = kEffAttackUp, .base = 6, .spread = 3, .blink = 0,
     .battleLine = N_("%sの攻撃力が倍になった"), .monsterLine = N_("%sの攻撃力が倍になった"), .fieldLine = nullptr},
    {.name = N_("ベホミーン"), .level = 11, .mp = 7, .battleCode = 19, .fieldCast = FieldCast::kHeal, .family = -1,
     .effect = SpellEffect::kHealCaster, .counter = 0, .base = 85, .spread = 10, .blink = 0,
     .battleLine = NP_("%sのＨＰが%d 回復した"), .monsterLine = NP_("%sのＨＰが%d 回復した"),
     .fieldLine = N_("ころみんのHPが大幅に回復した")},
    {.name = N_("トロペス"), .level = 13, .mp = 12, .battleCode = 0, .fieldCast = FieldCast::kRepel, .family = -1,
     .effect = SpellEffect::kNone, .counter = 0, .base = 0, .spread = 1, .blink = 0,
     .battleLine = nullptr, .monsterLine = nullptr, .fieldLine = N_("しばらくの間モンスターの出現率が低くなった")},
    {.name = N_("ベギラガン"), .level = 16, .mp = 8, .battleCode = 20, .fieldCast = FieldCast::kNone, .family = 0,
     .effect = SpellEffect::kHurtTarget, .counter = 0, .base = 90, .spread = 20, .blink = 60,
     .battleLine = NP_("%sに%dのダメージを与えた"), .monsterLine = nullptr, .fieldLine = nullptr},
};

// The lists take the spells in table order, and the battle codes run with
// the battle list: 11..20 for the first ten, then on from the later spells'
// first code.
constexpr bool BattleCodesRunInOrder() {
    // The code the next battle spell must carry; it moves on only when a row has one.
    int next = kFirstSpellCode;
    int level = 0;
    for (const Spell& s : kSpells) {
        // Levels must rise strictly from at least 1, though gaps such as 11 to 13 are fine. Two
        // spells on one level would hide the second from SpellLearntAt, which stops at the first
        // match.
        if (s.level <= level) return false;
        level = s.level;
        // Field-only spells use up no code, but their level has already been checked above.
        if (s.battleCode == 0) continue;
        if (s.battleCode != next++) return false;
        // Once the first block of codes is used up, the expected code jumps to the start of the
        // later block instead of running on to 21.
        if (next == kLastSpellCode + 1) next = kFirstLaterSpellCode;
    }
    // A table that stops before the first block is full fails here. The present one ends exactly
    // at kFirstLaterSpellCode, with no later spells; the second half admits later spells up to and
    // including the last code of their block.
    return next == kFirstLaterSpellCode || (next > kFirstLaterSpellCode && next <= kLastLaterSpellCode + 1);
}
// Checked at compile time, so a misplaced row or a wrong code stops the build instead of shifting
// the lists.
static_assert(BattleCodesRunInOrder(),
              "spells run by level; battle codes 11..20, then the later spells' codes, in list order");

}  // namespace

// The index is not checked: id must be below kSpellCount, which is itself no valid spell.
const Spell& SpellOf(SpellId id) { return kSpells[id]; }

// Code 0 gives null, not the first field-only row, because rows with battleCode 0 are passed over.
// Callers must handle null for codes that belong to no spell.
const Spell* BattleSpell(int code) {
    for (const Spell& s : kSpells)
        if (s.battleCode != 0 && s.battleCode == code) return &s;
    return nullptr;
}

// The position counts battle spells alone, since && lets it drop only on rows that pass the first
// test. Position 2 falls to 1 at ホミー and 0 at ギーラ, skips ノレーラ and returns マスーサ. The heroine's
// level is not looked at, so a spell she has yet to learn is returned too.
const Spell* BattleSpellAt(int position) {
    if (position < 0) return nullptr;
    for (const Spell& s : kSpells)
        if (s.battleCode != 0 && position-- == 0) return &s;
    return nullptr;
}

// Counts like BattleSpellAt but over the field spells, so the same position can mean another
// spell: position 1 is ノレーラ here and ギーラ in battle. Past the last field spell the result is null.
const Spell* FieldSpellAt(int position) {
    if (position < 0) return nullptr;
    for (const Spell& s : kSpells)
        if (s.fieldCast != FieldCast::kNone && position-- == 0) return &s;
    return nullptr;
}

// Matches the exact level, not every spell known by then: 13 gives トロペス, while 12 gives null.
const Spell* SpellLearntAt(int level) {
    for (const Spell& s : kSpells)
        if (s.level == level) return &s;
    return nullptr;
}

// Needs a spread of at least 1. ギーラ, with base 20 and spread 5, gives 20 to 24. Each call draws
// afresh, so a caller that both applies and prints the amount must keep the one result.
int SpellAmount(const Spell& spell) { return Rand() % spell.spread + spell.base; }
