// The battle's action codes, named in one place: what the heroine and the
// monster do on a turn is one code, stored in a byte of the state and in the
// monsters' action lists. The ranges below must not overlap; the checks at
// the end stop the build when a new spell or action would make them.
#pragma once

// ---- The heroine ---------------------------------------------------------

constexpr int kHeroineAttack = 0;
constexpr int kHeroineGuard = 1;
constexpr int kHeroineFlee = 2;
constexpr int kHeroineAsleep = 3;
// The battle spells, in the order of the battle list: both sides cast them.
// The first ten take 11..20; spells after them take codes from
// kFirstLaterSpellCode on, where neither side has an action of its own.
constexpr int kFirstSpellCode = 11;
constexpr int kLastSpellCode = 20;
constexpr int kFirstLaterSpellCode = 60;
constexpr int kLastLaterSpellCode = 69;
// The weapon specials an attack with the right weapon may turn into.
constexpr int kSpearFlip = 101;       // ヘラクレスの矛: the monster turned over
constexpr int kDartSureKill = 102;    // 奇跡のダーツ: a vital hit
constexpr int kCriticalBlow = 103;    // ザンバソード with ボルドアーマ
constexpr int kSwordDance = 104;      // サファイアの剣: four hits
constexpr int kTripleStrike = 105;    // サファイアの剣: three hits
constexpr int kDoubleStrike = 106;    // サファイアの剣: two hits
// An item use is stored as kItemUseBase + the item id (ids 1..43 fit a byte).
constexpr int kItemUseBase = 200;
// The dart's sure kill misses monsters of this level or more, and no one
// flees a battle with them.
constexpr int kDartLevelLimit = 23;

// ---- The monster ---------------------------------------------------------

constexpr int kMonsterAttack = 0;
constexpr int kMonsterRunsAway = 2;
constexpr int kMonsterAsleep = 3;
// Scripted actions of the special monsters (battle/monster_scripts.cpp).
constexpr int kFirstScriptedAction = 4;
constexpr int kLastScriptedAction = 10;
// A considered spell: cast when worth it, else an attack (spell code + offset).
constexpr int kConsideredSpellOffset = 10;
constexpr int kFirstConsideredSpell = kFirstSpellCode + kConsideredSpellOffset;
constexpr int kLastConsideredSpell = kLastSpellCode + kConsideredSpellOffset;
constexpr int kFirstLaterConsideredSpell = kFirstLaterSpellCode + kConsideredSpellOffset;
constexpr int kLastLaterConsideredSpell = kLastLaterSpellCode + kConsideredSpellOffset;
// More scripted actions.
constexpr int kFirstLateScriptedAction = 31;
constexpr int kLastLateScriptedAction = 57;
// Forced by the heroine's equipment or the monster's state.
constexpr int kMonsterCharmed = 101;
constexpr int kMonsterTurnedOver = 102;

// True for the codes run by the special monsters' scripts.
constexpr bool IsScriptedAction(int code) {
    return (code >= kFirstScriptedAction && code <= kLastScriptedAction) ||
           (code >= kFirstLateScriptedAction && code <= kLastLateScriptedAction);
}

static_assert(kLastScriptedAction < kFirstSpellCode, "scripted actions run into the spells");
static_assert(kLastSpellCode < kFirstConsideredSpell, "the spells run into the considered spells");
static_assert(kLastConsideredSpell < kFirstLateScriptedAction, "the considered spells run into the scripted actions");
static_assert(kLastLateScriptedAction < kFirstLaterSpellCode, "scripted actions run into the later spells");
static_assert(kLastLaterSpellCode < kFirstLaterConsideredSpell, "the later spells run into their considered codes");
static_assert(kLastLaterConsideredSpell < kMonsterCharmed, "the later considered spells run into the forced actions");
static_assert(kLastLaterSpellCode < kSpearFlip, "the later spells run into the weapon specials");
static_assert(kDoubleStrike < kItemUseBase, "the weapon specials run into the item uses");
