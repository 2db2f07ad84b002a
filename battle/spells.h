// The heroine's spells, one row each: what the field's and the battle's
// spell lists show and their keys, what a cast costs and does (for her and
// for a monster casting the same spell), and the line at the level-up.
#pragma once

#include "battle/action_codes.h"

#include "core/state.h"

enum SpellId : int {
    kSpellHomii,      // ホミー: heals, field and battle
    kSpellGiira,      // ギーラ: fire
    kSpellNoreera,    // ノレーラ: warp to a reached town (field)
    kSpellMasusa,     // マスーサ: illusion
    kSpellRukanaa,    // ルカナー: defence down
    kSpellMahotonin,  // マホトニン: seals magic
    kSpellRireniito,  // リレニート: escape from a dungeon (field)
    kSpellSukuruta,   // スクルタ: the caster's defence up
    kSpellRarihore,   // ラリホレ: sleep
    kSpellBaikyuun,   // バイキューン: the caster's attack doubled
    kSpellBehomiin,   // ベホミーン: heals more, field and battle
    kSpellToropesu,   // トロペス: fewer encounters (field)
    kSpellBegiragan,  // ベギラガン: great fire
    kSpellCount,
};

// What the field's magic list does with a spell.
enum class FieldCast : u8 {
    kNone,    // not listed on the field
    kHeal,    // the heroine's hp up by the spell's amount
    kWarp,    // asks for a reached town, then goes there
    kEscape,  // asks, then leaves the dungeon for the world map
    kRepel,   // fewer random encounters for a while
};

// What a spell does in battle; "caster" and "target" swap when a monster
// casts the heroine's spell.
enum class SpellEffect : u8 {
    kNone,           // not a battle spell
    kHealCaster,     // the caster's hp up by the amount
    kHurtTarget,     // the target's hp down by the amount
    kTargetCounter,  // one of the target's effect counters set to the amount
    kCasterCounter,  // one of the caster's effect counters set to the amount
};

struct Spell {
    const char* name;
    int level;             // the heroine has the spell from this level on
    int mp;                // cost, on the field and in battle
    int battleCode;        // action code in battle (11..20, then 60..); 0 = field only
    FieldCast fieldCast;
    int family;            // resist index the target is tested on; -1 none
    SpellEffect effect;
    int counter;           // EffectIndex of a counter effect
    int base, spread;      // amount: rand() % spread + base
    int blink;             // MonsterBlink when the heroine's spell hurts the monster
    const char* battleLine;  // line 1 in battle: heal (caster, amount), counter
                             // (whose counter), the heroine's damage (monster, amount)
    const char* monsterLine;  // line 1 when a monster casts it: its heal (monster,
                              // amount) or whose counter; null where the effect
                              // writes its own line (damage) or monsters never cast it
    const char* fieldLine;   // line 2 of a heal or the repel on the field
};


// The rows, by SpellId; the table runs by level.
const Spell& SpellOf(SpellId id);
// The battle spell of an action code, or null.
const Spell* BattleSpell(int code);
// The spell at a position of the battle / field spell list, or null.
const Spell* BattleSpellAt(int position);
const Spell* FieldSpellAt(int position);
// The spell a level-up to this level brings, or null.
const Spell* SpellLearntAt(int level);
// Draws the spell's amount: rand() % spread + base.
int SpellAmount(const Spell& spell);
