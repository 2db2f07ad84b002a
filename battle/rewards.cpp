// What a victory brings: experience and gold (capped at 60000), the level
// test (one level per victory at most) and the growth messages of phase 'L'.
#include "battle/battle.h"
#include "battle/battle_internal.h"
#include "core/random.h"
#include "lang/lang.h"

namespace {

constexpr i32 kRewardCap = 60000;
constexpr int kMaxLevel = 30;

// Total experience needed for each level (index = level; 0 and 1 unused).
constexpr i32 kLevelExp[kMaxLevel + 1] = {
    0,     0,     10,    40,    100,   200,   330,   550,   900,   1400,  2000,
    3200,  4600,  6200,  8000,  10000, 12000, 14000, 16000, 18000, 20000,
    23000, 26500, 29500, 33000, 36500, 40000, 44000, 48000, 52000, 60000,
};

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

// The spell a new level brings (nullptr: none).
const char* SpellLearnt(int level) {
    switch (level) {
        case 2: return _("ギーラの呪文を覚えた");
        case 3: return _("ノレーラの呪文を覚えた");
        case 4: return _("マスーサの呪文を覚えた");
        case 5: return _("ルカナーの呪文を覚えた");
        case 6: return _("マホトニンの呪文を覚えた");
        case 7: return _("リレニートの呪文を覚えた");
        case 8: return _("スクルタの呪文を覚えた");
        case 9: return _("ラリホレの呪文を覚えた");
        case 10: return _("バイキューンの呪文を覚えた");
        case 11: return _("ベホミーンの呪文を覚えた");
        case 13: return _("トロペスの呪文を覚えた");
        case 16: return _("ベギラガンの呪文を覚えた");
        default: return nullptr;
    }
}

i32 Capped(i32 value) { return value > kRewardCap ? kRewardCap : value; }

}  // namespace

void GiveRewards() {
    Combatant& h = g.heroineInBattle;
    h.exp = Capped(h.exp + g.monster.exp);
    h.gold = Capped(h.gold + g.monster.gold);
    SetLineFormat(1, _("%dの経験値を獲得"), g.monster.exp);
    SetLineFormat(2, _("%dゴールドを手に入れた"), g.monster.gold);
}

bool CheckLevelUp() {
    Combatant& h = g.heroineInBattle;
    const int next = h.level + 1;
    if (next < 2 || next > kMaxLevel || h.exp < kLevelExp[next]) return false;
    h.level = static_cast<i8>(next);
    SetLineFormat(3, _(kLevelUpLines[next]), _(h.name));
    return true;
}

void GrowthMessages() {
    Combatant& h = g.heroineInBattle;
    const int s = MessageSpeedFrames();
    const int clock = g.battleClock;
    if (clock == 1) {
        const int n = Rand() % 3 + 4;
        h.maxHp = static_cast<i16>(h.maxHp + n);
        SetLineFormat(0, _("最大ＨＰが%d上がった"), n);
    }
    if (clock == s) {
        const int n = Rand() % 3 + 4;
        h.maxMp = static_cast<i16>(h.maxMp + n);
        SetLineFormat(1, _("最大ＭＰが%d上がった"), n);
    }
    if (clock == 2 * s) {
        const int n = Rand() % 3 + 2;
        h.attack = static_cast<u8>(h.attack + n);
        SetLineFormat(2, _("ちからが%d上がった"), n);
    }
    if (clock == 3 * s) {
        const int n = Rand() % 3 + 2;
        h.defence = static_cast<u8>(h.defence + n);
        SetLineFormat(3, _("まもりが%d上がった"), n);
    }
    if (clock == 4 * s) {
        if (const char* spell = SpellLearnt(h.level)) SetLineFormat(4, "%s", spell);
    }
    if (clock == 7 * s) {
        LeaveBattle();
        return;
    }
    ++g.battleClock;
}
