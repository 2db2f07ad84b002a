// What a victory brings: experience and gold (capped at kGoldExpCap), the level
// test (one level per victory at most) and the growth messages of phase 'L'
// (the growth itself is kLevelGrowth's).
#include "battle/battle.h"
#include "battle/battle_internal.h"
#include "battle/spells.h"
#include "core/heroine.h"
#include "lang/lang.h"

namespace {

// The level-up line, one format per level, in full-width digits.
constexpr const char* kLevelUpLines[kMaxLevel + 1] = {
    nullptr, nullptr,
    N_("%sのレベルが２に上がった"), N_("%sのレベルが３に上がった"), N_("%sのレベルが４に上がった"),
    N_("%sのレベルが５に上がった"), N_("%sのレベルが６に上がった"), N_("%sのレベルが７に上がった"),
    N_("%sのレベルが８に上がった"), N_("%sのレベルが９に上がった"), N_("%sのレベルが１０に上がった"),
    N_("%sのレベルが１１に上がった"), N_("%sのレベルが１２に上がった"), N_("%sのレベルが１３に上がった"),
    N_("%sのレベルが１４に上がった"), N_("%sのレベルが１５に上がった"), N_("%sのレベルが１６に上がった"),
    N_("%sのレベルが１７に上がった"), N_("%sのレベルが１８に上がった"), N_("%sのレベルが１９に上がった"),
    N_("%sのレベルが２０に上がった"), N_("%sのレベルが２１に上がった"), N_("%sのレベルが２２に上がった"),
    N_("%sのレベルが２３に上がった"), N_("%sのレベルが２４に上がった"), N_("%sのレベルが２５に上がった"),
    N_("%sのレベルが２６に上がった"), N_("%sのレベルが２７に上がった"), N_("%sのレベルが２８に上がった"),
    N_("%sのレベルが２９に上がった"), N_("%sのレベルが３０に上がった"),
};

}  // namespace

void GiveRewards() {
    Combatant& h = g.heroineInBattle;
    h.exp = CapGoldExp(h.exp + g.monster.exp);
    h.gold = CapGoldExp(h.gold + g.monster.gold);
    SetLineFormat(1, TrPlural("%dの経験値を獲得", g.monster.exp), g.monster.exp);
    SetLineFormat(2, TrPlural("%dゴールドを手に入れた", g.monster.gold), g.monster.gold);
}

// Tests just the next level: 50 experience at level 1 gives level 2, although level 3 needs only
// 40, and a further level waits for another call. The stats stay unchanged until GrowthMessages.
bool CheckLevelUp() {
    Combatant& h = g.heroineInBattle;
    const int next = h.level + 1;
    // The range test comes first because at level 30 next is 31, past the end of kLevelExp and
    // kLevelUpLines.
    if (next < 2 || next > kMaxLevel || h.exp < kLevelExp[next]) return false;
    h.level = static_cast<i8>(next);
    SetLineFormat(3, _(kLevelUpLines[next]), _(h.name));
    return true;
}

// Steps fire on exact clock values and the clock rises by one per call, so a skipped value would
// lose its raise. With s = 30, HP comes at 1, MP at 30, attack at 60, defence at 90, the spell at
// 120 and the exit at 210.
void GrowthMessages() {
    Combatant& h = g.heroineInBattle;
    const int s = MessageSpeedFrames();
    const int clock = g.battleClock;
    if (clock == 1) {
        const int n = kLevelGrowth.maxHp.Draw();
        h.maxHp = static_cast<i16>(h.maxHp + n);
        SetLineFormat(0, TrPlural("最大ＨＰが%d上がった", n), n);
    }
    if (clock == s) {
        const int n = kLevelGrowth.maxMp.Draw();
        h.maxMp = static_cast<i16>(h.maxMp + n);
        SetLineFormat(1, TrPlural("最大ＭＰが%d上がった", n), n);
    }
    if (clock == 2 * s) {
        const int n = kLevelGrowth.attack.Draw();
        h.attack = static_cast<u8>(h.attack + n);
        SetLineFormat(2, TrPlural("ちからが%d上がった", n), n);
    }
    if (clock == 3 * s) {
        const int n = kLevelGrowth.defence.Draw();
        h.defence = static_cast<u8>(h.defence + n);
        SetLineFormat(3, TrPlural("まもりが%d上がった", n), n);
    }
    if (clock == 4 * s) {
        if (const Spell* spell = SpellLearntAt(h.level)) SetLineFormat(4, _("%sの呪文を覚えた"), _(spell->name));
    }
    if (clock == 7 * s) {
        // Returning skips the increment below, so battleClock keeps the value it has after
        // LeaveBattle.
        LeaveBattle();
        return;
    }
    ++g.battleClock;
}
