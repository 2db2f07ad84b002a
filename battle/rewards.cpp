// What a victory brings: experience and gold (capped at 60000), the level
// test (one level per victory at most) and the growth messages of phase 'L'.
#include "battle/battle.h"
#include "battle/battle_internal.h"
#include "battle/spells.h"
#include "core/heroine.h"
#include "core/random.h"

namespace {

// The level-up line, one format per level, in full-width digits.
constexpr const char* kLevelUpLines[kMaxLevel + 1] = {
    nullptr, nullptr,
    "%sのレベルが２に上がった", "%sのレベルが３に上がった", "%sのレベルが４に上がった",
    "%sのレベルが５に上がった", "%sのレベルが６に上がった", "%sのレベルが７に上がった",
    "%sのレベルが８に上がった", "%sのレベルが９に上がった", "%sのレベルが１０に上がった",
    "%sのレベルが１１に上がった", "%sのレベルが１２に上がった", "%sのレベルが１３に上がった",
    "%sのレベルが１４に上がった", "%sのレベルが１５に上がった", "%sのレベルが１６に上がった",
    "%sのレベルが１７に上がった", "%sのレベルが１８に上がった", "%sのレベルが１９に上がった",
    "%sのレベルが２０に上がった", "%sのレベルが２１に上がった", "%sのレベルが２２に上がった",
    "%sのレベルが２３に上がった", "%sのレベルが２４に上がった", "%sのレベルが２５に上がった",
    "%sのレベルが２６に上がった", "%sのレベルが２７に上がった", "%sのレベルが２８に上がった",
    "%sのレベルが２９に上がった", "%sのレベルが３０に上がった",
};

}  // namespace

void GiveRewards() {
    Combatant& h = g.heroineInBattle;
    h.exp = CapGoldExp(h.exp + g.monster.exp);
    h.gold = CapGoldExp(h.gold + g.monster.gold);
    SetLineFormat(1, "%dの経験値を獲得", g.monster.exp);
    SetLineFormat(2, "%dゴールドを手に入れた", g.monster.gold);
}

bool CheckLevelUp() {
    Combatant& h = g.heroineInBattle;
    const int next = h.level + 1;
    if (next < 2 || next > kMaxLevel || h.exp < kLevelExp[next]) return false;
    h.level = static_cast<i8>(next);
    SetLineFormat(3, kLevelUpLines[next], h.name);
    return true;
}

void GrowthMessages() {
    Combatant& h = g.heroineInBattle;
    const int s = MessageSpeedFrames();
    const int clock = g.battleClock;
    if (clock == 1) {
        const int n = Rand() % 3 + 4;
        h.maxHp = static_cast<i16>(h.maxHp + n);
        SetLineFormat(0, "最大ＨＰが%d上がった", n);
    }
    if (clock == s) {
        const int n = Rand() % 3 + 4;
        h.maxMp = static_cast<i16>(h.maxMp + n);
        SetLineFormat(1, "最大ＭＰが%d上がった", n);
    }
    if (clock == 2 * s) {
        const int n = Rand() % 3 + 2;
        h.attack = static_cast<u8>(h.attack + n);
        SetLineFormat(2, "ちからが%d上がった", n);
    }
    if (clock == 3 * s) {
        const int n = Rand() % 3 + 2;
        h.defence = static_cast<u8>(h.defence + n);
        SetLineFormat(3, "まもりが%d上がった", n);
    }
    if (clock == 4 * s) {
        if (const Spell* spell = SpellLearntAt(h.level)) SetLineFormat(4, "%sの呪文を覚えた", spell->name);
    }
    if (clock == 7 * s) {
        LeaveBattle();
        return;
    }
    ++g.battleClock;
}
