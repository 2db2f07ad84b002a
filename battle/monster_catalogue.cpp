// The monster catalogue: every monster's record as program data, one row per
// monster; LoadMonster, which turns an id into the battle's Monster record
// and loads its picture; and the walk over every monster picture.
#include <cstring>

#include "battle/battle.h"
#include "battle/battle_internal.h"
#include "lang/lang.h"
#include "media/media.h"

namespace {

// Holds the fixed stat table that battles start from, and the lookups that read it. A row's
// position is its monster id, and a null name marks an unused id that every lookup treats as
// absent. LoadMonster copies one row into g.monster and battle scripts then change that copy, so
// each fight starts again from the constant row. A second numbering, the picture index, skips
// unused ids and ends with the merged king; MonsterPictureCount, MonsterPictureAt and LoadMonster
// must agree on it.
struct MonsterRow {
    // Stored as N_ marks it, with no translation at this point. The five bytes of resist and six
    // of actions are copied as raw blocks by LoadMonster, so changing their size or order here
    // means changing the Combatant side too.
    const char* name;     // nullptr: no monster has this id
    const char* picture;  // relative to the working directory
    // Must be at least 1 in a named row: BoringJoke (action 40) divides by it in Rand() % level,
    // and MonsterLevel uses 0 to say that there is no monster. It also selects the fiercer Breath
    // from 20 upwards and decides when Growth rewrites the actions.
    i8 level;
    i16 hp;               // starting maxHp and hp
    // Also the ceiling for refills: MahoTooru caps what it drains at maxMp, so a monster with 0
    // here can never gain any during the battle.
    i16 mp;               // starting maxMp and mp
    // Attack and defence are single bytes, so 255 is the ceiling; a larger constant in a row is a
    // narrowing error and does not compile. The highest value in use is the defence of 250 in rows
    // 18 and 50.
    u8 attack;
    u8 defence;
    // The index is the spell family, the same order HeroineResists uses for the heroine.
    // BecomeDouble copies her values straight over these, so both sides share one scale, where a
    // higher number means more susceptible. In her roll, Rand() % 4 < resist, 4 always lets the
    // spell through, 0 never does and 1 does so one time in four.
    i8 resist[5];         // damage spells, illusion, seal, sleep, defence down
    // Only starting values: Growth adds 20 to the battle copy's exp per level, and StealGold adds
    // the stolen sum to its gold.
    i32 exp;              // rewards when beaten
    i32 gold;
    // Repeating a code raises its odds: {0, 0, 0, 0, 13, 13} gives 13 two times in six. Position
    // matters as well, because Growth overwrites fixed entries. Monster 36 starts at level 15 with
    // 42 in entries 3 to 5; on reaching level 20 all three become 31, which ends its growth.
    // Monster 0 starts at 25, past that step, and has its single 42 in entry 5, the one replaced
    // at level 30.
    u8 actions[6];        // drawn one in six per turn
    // A row with action 44, 45 or 46 needs a real follow-up code here, since ArmFollowUp turns
    // this value into the next forced action. Monster 20, for example, pairs the charge 44 with
    // 32, the vacuum wave, and monster 52 pairs 46 with 51.
    u8 trait;             // 47 higher picture, 48 parries, 49 no mp, 50 hit for 1; else follow-up code
};

// One more than the highest id, unused ids included. Raise it together with the table: too many
// rows fail to compile, but too few leave zeroed rows at the end, whose null names make them count
// as unused ids without any warning.
constexpr int kMonsterCount = 53;

// clang-format off
constexpr MonsterRow kMonsters[kMonsterCount] = {
    /*  0 */ {.name = N_("神様"), .picture = "YAYO/56.poru", .level = 25, .hp = 850, .mp = 500, .attack = 155, .defence = 155, .resist = {0, 0, 0, 0, 2}, .exp = 4900, .gold = 5000, .actions = {29, 26, 28, 32, 30, 42}, .trait = 48},
    /*  1 */ {.name = N_("ポルポルなすび"), .picture = "YAYO/01.poru", .level = 1, .hp = 15, .mp = 0, .attack = 22, .defence = 22, .resist = {4, 4, 4, 4, 4}, .exp = 3, .gold = 3, .actions = {0, 0, 0, 0, 0, 0}, .trait = 99},
    /*  2 */ {.name = N_("べこべこパイン"), .picture = "YAYO/02.poru", .level = 1, .hp = 18, .mp = 0, .attack = 23, .defence = 24, .resist = {4, 4, 4, 4, 4}, .exp = 4, .gold = 4, .actions = {0, 0, 0, 0, 0, 0}, .trait = 99},
    /*  3 */ {.name = N_("おばけモンブラン"), .picture = "YAYO/03.poru", .level = 2, .hp = 23, .mp = 0, .attack = 27, .defence = 25, .resist = {4, 4, 4, 4, 4}, .exp = 5, .gold = 7, .actions = {0, 0, 0, 0, 0, 0}, .trait = 99},
    /*  4 */ {.name = N_("奇妙なちょうちょ"), .picture = "YAYO/04.poru", .level = 2, .hp = 26, .mp = 6, .attack = 28, .defence = 26, .resist = {4, 4, 4, 4, 4}, .exp = 6, .gold = 9, .actions = {0, 0, 0, 0, 13, 13}, .trait = 47},
    /*  5 */ {.name = N_("あぶない絵画"), .picture = "YAYO/05.poru", .level = 2, .hp = 32, .mp = 8, .attack = 30, .defence = 29, .resist = {4, 4, 4, 4, 4}, .exp = 8, .gold = 13, .actions = {0, 0, 0, 0, 0, 11}, .trait = 99},
    /*  6 */ {.name = N_("呪いの人形"), .picture = "YAYO/06.poru", .level = 4, .hp = 29, .mp = 4, .attack = 27, .defence = 28, .resist = {2, 4, 4, 4, 4}, .exp = 13, .gold = 9, .actions = {0, 0, 0, 12, 12, 12}, .trait = 99},
    /*  7 */ {.name = N_("マドキャベツ"), .picture = "YAYO/07.poru", .level = 4, .hp = 33, .mp = 0, .attack = 31, .defence = 30, .resist = {4, 4, 4, 4, 4}, .exp = 11, .gold = 14, .actions = {0, 0, 0, 40, 40, 40}, .trait = 99},
    /*  8 */ {.name = N_("ぬけがらフライ"), .picture = "YAYO/08.poru", .level = 5, .hp = 42, .mp = 6, .attack = 35, .defence = 34, .resist = {4, 4, 4, 4, 4}, .exp = 16, .gold = 13, .actions = {0, 0, 0, 25, 25, 25}, .trait = 47},
    /*  9 */ {.name = N_("ふとどき小僧"), .picture = "YAYO/09.poru", .level = 6, .hp = 34, .mp = 0, .attack = 34, .defence = 32, .resist = {4, 4, 4, 4, 4}, .exp = 20, .gold = 8, .actions = {0, 0, 0, 39, 39, 2}, .trait = 99},
    /* 10 */ {.name = N_("ムエタイマン"), .picture = "YAYO/10.poru", .level = 6, .hp = 41, .mp = 0, .attack = 37, .defence = 35, .resist = {4, 4, 4, 4, 4}, .exp = 22, .gold = 19, .actions = {0, 0, 0, 0, 34, 34}, .trait = 48},
    /* 11 */ {.name = N_("なすびスライム"), .picture = "YAYO/11.poru", .level = 5, .hp = 35, .mp = 0, .attack = 36, .defence = 34, .resist = {4, 4, 4, 4, 4}, .exp = 14, .gold = 14, .actions = {0, 0, 0, 43, 43, 43}, .trait = 99},
    /* 12 */ {.name = nullptr},
    /* 13 */ {.name = N_("パイナップロード"), .picture = "YAYO/13.poru", .level = 6, .hp = 44, .mp = 12, .attack = 38, .defence = 42, .resist = {3, 4, 4, 4, 4}, .exp = 18, .gold = 27, .actions = {0, 0, 0, 14, 14, 33}, .trait = 99},
    /* 14 */ {.name = N_("エビさんアーマー"), .picture = "YAYO/14.poru", .level = 8, .hp = 60, .mp = 0, .attack = 57, .defence = 61, .resist = {3, 4, 4, 4, 4}, .exp = 51, .gold = 40, .actions = {0, 0, 0, 0, 0, 0}, .trait = 99},
    /* 15 */ {.name = N_("バンパイアブック"), .picture = "YAYO/15.poru", .level = 7, .hp = 47, .mp = 24, .attack = 45, .defence = 44, .resist = {3, 3, 4, 2, 4}, .exp = 38, .gold = 35, .actions = {0, 0, 0, 4, 4, 4}, .trait = 99},
    /* 16 */ {.name = N_("マロンデビル"), .picture = "YAYO/16.poru", .level = 7, .hp = 49, .mp = 8, .attack = 44, .defence = 43, .resist = {4, 3, 4, 3, 4}, .exp = 34, .gold = 37, .actions = {0, 0, 0, 0, 17, 17}, .trait = 99},
    /* 17 */ {.name = N_("デスピクチャ"), .picture = "YAYO/17.poru", .level = 7, .hp = 58, .mp = 25, .attack = 42, .defence = 46, .resist = {3, 4, 3, 1, 4}, .exp = 41, .gold = 45, .actions = {0, 0, 0, 7, 7, 7}, .trait = 99},
    /* 18 */ {.name = N_("メタルなすび"), .picture = "YAYO/18.poru", .level = 9, .hp = 4, .mp = 20, .attack = 38, .defence = 250, .resist = {0, 3, 3, 1, 0}, .exp = 480, .gold = 12, .actions = {0, 12, 33, 2, 2, 2}, .trait = 50},
    /* 19 */ {.name = N_("灼熱のセミ"), .picture = "YAYO/19.poru", .level = 8, .hp = 43, .mp = 0, .attack = 47, .defence = 47, .resist = {2, 4, 4, 4, 4}, .exp = 49, .gold = 34, .actions = {0, 0, 0, 0, 31, 31}, .trait = 47},
    /* 20 */ {.name = N_("かまいたち"), .picture = "YAYO/20.poru", .level = 8, .hp = 61, .mp = 0, .attack = 57, .defence = 59, .resist = {3, 4, 4, 4, 4}, .exp = 53, .gold = 38, .actions = {0, 0, 0, 44, 44, 44}, .trait = 32},
    /* 21 */ {.name = N_("山賊バギー"), .picture = "YAYO/21.poru", .level = 9, .hp = 72, .mp = 0, .attack = 66, .defence = 53, .resist = {4, 4, 4, 4, 4}, .exp = 55, .gold = 46, .actions = {0, 0, 0, 0, 0, 0}, .trait = 99},
    /* 22 */ {.name = N_("メイジバタフライ"), .picture = "YAYO/22.poru", .level = 9, .hp = 63, .mp = 22, .attack = 56, .defence = 54, .resist = {1, 3, 4, 1, 4}, .exp = 59, .gold = 47, .actions = {0, 17, 12, 12, 13, 15}, .trait = 47},
    /* 23 */ {.name = N_("こなきじじい"), .picture = "YAYO/23.poru", .level = 10, .hp = 69, .mp = 20, .attack = 59, .defence = 70, .resist = {4, 2, 3, 4, 3}, .exp = 67, .gold = 39, .actions = {0, 0, 41, 41, 41, 45}, .trait = 5},
    /* 24 */ {.name = N_("デビルキッズ"), .picture = "YAYO/24.poru", .level = 10, .hp = 77, .mp = 18, .attack = 65, .defence = 62, .resist = {4, 2, 3, 4, 4}, .exp = 69, .gold = 44, .actions = {0, 0, 4, 6, 39, 2}, .trait = 99},
    /* 25 */ {.name = N_("ゴールドマンモス"), .picture = "YAYO/25.poru", .level = 12, .hp = 86, .mp = 32, .attack = 70, .defence = 78, .resist = {0, 4, 4, 0, 2}, .exp = 88, .gold = 200, .actions = {0, 34, 34, 57, 57, 57}, .trait = 99},
    /* 26 */ {.name = N_("スターゼミラ"), .picture = "YAYO/26.poru", .level = 11, .hp = 71, .mp = 34, .attack = 68, .defence = 70, .resist = {3, 4, 4, 2, 3}, .exp = 79, .gold = 65, .actions = {0, 31, 22, 22, 29, 29}, .trait = 47},
    /* 27 */ {.name = N_("虐待マガジン"), .picture = "YAYO/27.poru", .level = 11, .hp = 75, .mp = 14, .attack = 73, .defence = 68, .resist = {4, 4, 4, 2, 2}, .exp = 75, .gold = 68, .actions = {0, 34, 34, 34, 24, 24}, .trait = 99},
    /* 28 */ {.name = N_("台風女"), .picture = "YAYO/28.poru", .level = 12, .hp = 79, .mp = 0, .attack = 72, .defence = 75, .resist = {1, 4, 4, 1, 2}, .exp = 84, .gold = 61, .actions = {0, 0, 0, 0, 0, 32}, .trait = 99},
    /* 29 */ {.name = N_("ホワイトタイガー"), .picture = "YAYO/29.poru", .level = 13, .hp = 98, .mp = 24, .attack = 82, .defence = 81, .resist = {2, 1, 2, 1, 2}, .exp = 108, .gold = 86, .actions = {0, 0, 21, 26, 26, 28}, .trait = 99},
    /* 30 */ {.name = N_("ブラッドキャベツ"), .picture = "YAYO/30.poru", .level = 11, .hp = 76, .mp = 4, .attack = 69, .defence = 60, .resist = {4, 4, 4, 4, 4}, .exp = 63, .gold = 64, .actions = {0, 0, 17, 17, 40, 40}, .trait = 99},
    /* 31 */ {.name = N_("えびえびソンビ"), .picture = "YAYO/31.poru", .level = 13, .hp = 105, .mp = 9, .attack = 87, .defence = 72, .resist = {4, 4, 4, 4, 4}, .exp = 103, .gold = 69, .actions = {0, 0, 0, 0, 14, 14}, .trait = 99},
    /* 32 */ {.name = N_("ワニワニゲーター"), .picture = "YAYO/32.poru", .level = 14, .hp = 94, .mp = 0, .attack = 91, .defence = 88, .resist = {4, 3, 4, 2, 4}, .exp = 123, .gold = 58, .actions = {0, 0, 0, 0, 0, 31}, .trait = 99},
    /* 33 */ {.name = N_("じごくのなすび"), .picture = "YAYO/33.poru", .level = 14, .hp = 90, .mp = 48, .attack = 78, .defence = 78, .resist = {4, 3, 2, 2, 2}, .exp = 96, .gold = 92, .actions = {0, 33, 33, 31, 7, 7}, .trait = 99},
    /* 34 */ {.name = N_("キングなすボンビ"), .picture = "YAYO/34.poru", .level = 15, .hp = 124, .mp = 0, .attack = 84, .defence = 80, .resist = {4, 4, 4, 2, 3}, .exp = 155, .gold = 5, .actions = {33, 33, 38, 38, 38, 38}, .trait = 99},
    /* 35 */ {.name = N_("夜の狼。"), .picture = "YAYO/35.poru", .level = 15, .hp = 95, .mp = 20, .attack = 87, .defence = 84, .resist = {4, 0, 4, 0, 2}, .exp = 116, .gold = 90, .actions = {0, 0, 23, 23, 27, 27}, .trait = 99},
    /* 36 */ {.name = N_("ダンカオン"), .picture = "YAYO/36.poru", .level = 15, .hp = 98, .mp = 0, .attack = 85, .defence = 81, .resist = {2, 2, 4, 1, 4}, .exp = 125, .gold = 75, .actions = {0, 0, 31, 42, 42, 42}, .trait = 99},
    /* 37 */ {.name = N_("うごく石象"), .picture = "YAYO/37.poru", .level = 16, .hp = 108, .mp = 0, .attack = 96, .defence = 98, .resist = {0, 0, 0, 0, 0}, .exp = 148, .gold = 126, .actions = {0, 0, 0, 34, 34, 35}, .trait = 99},
    /* 38 */ {.name = N_("ヘルキッカー"), .picture = "YAYO/38.poru", .level = 15, .hp = 88, .mp = 0, .attack = 90, .defence = 84, .resist = {4, 4, 4, 1, 2}, .exp = 109, .gold = 94, .actions = {0, 0, 34, 34, 35, 35}, .trait = 48},
    /* 39 */ {.name = N_("死の追跡者"), .picture = "YAYO/39.poru", .level = 16, .hp = 98, .mp = 20, .attack = 98, .defence = 91, .resist = {4, 4, 4, 3, 3}, .exp = 120, .gold = 99, .actions = {0, 0, 0, 28, 28, 28}, .trait = 99},
    /* 40 */ {.name = N_("見習い悪魔"), .picture = "YAYO/40.poru", .level = 17, .hp = 96, .mp = 32, .attack = 93, .defence = 85, .resist = {1, 1, 1, 1, 1}, .exp = 134, .gold = 87, .actions = {21, 22, 6, 6, 20, 20}, .trait = 49},
    /* 41 */ {.name = N_("ダークノア"), .picture = "YAYO/41.poru", .level = 18, .hp = 112, .mp = 36, .attack = 108, .defence = 103, .resist = {2, 4, 2, 1, 3}, .exp = 170, .gold = 121, .actions = {0, 0, 0, 8, 8, 8}, .trait = 99},
    /* 42 */ {.name = N_("サーベルロブスタ"), .picture = "YAYO/42.poru", .level = 18, .hp = 121, .mp = 0, .attack = 123, .defence = 136, .resist = {2, 2, 4, 1, 4}, .exp = 189, .gold = 114, .actions = {0, 0, 0, 0, 0, 0}, .trait = 99},
    /* 43 */ {.name = N_("キースゲーター"), .picture = "YAYO/43.poru", .level = 18, .hp = 142, .mp = 0, .attack = 121, .defence = 117, .resist = {4, 3, 4, 2, 3}, .exp = 193, .gold = 105, .actions = {0, 0, 0, 31, 31, 31}, .trait = 99},
    /* 44 */ {.name = N_("高熱ダンカオン"), .picture = "YAYO/44.poru", .level = 18, .hp = 160, .mp = 0, .attack = 112, .defence = 108, .resist = {1, 2, 4, 1, 3}, .exp = 210, .gold = 108, .actions = {0, 0, 31, 31, 42, 42}, .trait = 99},
    /* 45 */ {.name = N_("ダイマドー"), .picture = "YAYO/45.poru", .level = 19, .hp = 143, .mp = 80, .attack = 110, .defence = 109, .resist = {0, 0, 0, 0, 0}, .exp = 224, .gold = 156, .actions = {29, 31, 4, 5, 45, 45}, .trait = 20},
    /* 46 */ {.name = N_("風の騎士"), .picture = "YAYO/46.poru", .level = 20, .hp = 130, .mp = 48, .attack = 120, .defence = 120, .resist = {2, 1, 4, 0, 3}, .exp = 255, .gold = 210, .actions = {0, 0, 34, 24, 26, 34}, .trait = 48},
    /* 47 */ {.name = N_("炎の騎士"), .picture = "YAYO/47.poru", .level = 20, .hp = 130, .mp = 48, .attack = 120, .defence = 120, .resist = {2, 1, 4, 0, 3}, .exp = 255, .gold = 210, .actions = {0, 0, 28, 24, 26, 28}, .trait = 48},
    /* 48 */ {.name = N_("ダースゲーター"), .picture = "YAYO/48.poru", .level = 21, .hp = 185, .mp = 0, .attack = 135, .defence = 132, .resist = {3, 2, 4, 1, 3}, .exp = 280, .gold = 148, .actions = {0, 0, 0, 0, 31, 31}, .trait = 99},
    /* 49 */ {.name = N_("エレファンデビル"), .picture = "YAYO/49.poru", .level = 22, .hp = 230, .mp = 64, .attack = 124, .defence = 123, .resist = {4, 2, 2, 2, 1}, .exp = 320, .gold = 245, .actions = {0, 57, 55, 54, 41, 32}, .trait = 99},
    /* 50 */ {.name = N_("メタなすキング"), .picture = "YAYO/50.poru", .level = 20, .hp = 8, .mp = 0, .attack = 100, .defence = 250, .resist = {0, 0, 0, 0, 0}, .exp = 1800, .gold = 130, .actions = {0, 33, 33, 33, 2, 2}, .trait = 99},
    /* 51 */ {.name = N_("魔女へケティ"), .picture = "YAYO/51.poru", .level = 23, .hp = 350, .mp = 226, .attack = 125, .defence = 125, .resist = {0, 0, 0, 0, 0}, .exp = 0, .gold = 0, .actions = {29, 5, 8, 9, 45, 45}, .trait = 10},
    /* 52 */ {.name = N_("ポルポルポルダ"), .picture = "YAYO/52.poru", .level = 25, .hp = 888, .mp = 88, .attack = 150, .defence = 150, .resist = {2, 2, 4, 1, 4}, .exp = 0, .gold = 0, .actions = {29, 57, 36, 31, 52, 46}, .trait = 51},
};
// clang-format on

}  // namespace

// Returns nullptr both for an id outside the table and for an unused one such as 12, so callers
// can use it as the test for whether a monster exists. The text is the stored one, not looked up
// in the current language.
const char* MonsterName(int monsterId) {
    if (monsterId < 0 || monsterId >= kMonsterCount) return nullptr;
    return kMonsters[monsterId].name;
}

int MonsterLevel(int monsterId) {
    // MonsterName does the range check too, so the table is not indexed with a bad id on the next
    // line.
    if (MonsterName(monsterId) == nullptr) return 0;
    return kMonsters[monsterId].level;
}

// Counts named rows rather than ids: 52 of the 53 rows have a name, and the merged king makes 53.
// That this equals kMonsterCount is a coincidence of having exactly one unused id.
// BecomeNasubiKing takes the count minus 1 as the king's index, so the king has to stay last.
int MonsterPictureCount() {
    int n = 1;  // the merged king
    for (const MonsterRow& row : kMonsters) n += row.name != nullptr;
    return n;
}

// Takes a picture index, not a monster id; the two part after the unused id 12. The path comes
// back as stored, without the LocalisedPicture step that LoadMonster applies. An index outside the
// range gives a null path.
MonsterPicture MonsterPictureAt(int index) {
    for (const MonsterRow& row : kMonsters) {
        if (row.name == nullptr) continue;
        // Index counts down once per named row and matches when it reaches 0. Starting from 12,
        // rows 0 to 11 use up the count, row 12 is skipped above without counting, and row 13 is
        // returned.
        if (index-- == 0) return {row.picture, row.trait == kTraitHigherPicture};
    }
    // Once the loop has run out, index has dropped by the 52 named rows, so only a starting value
    // of 52 leaves 0 here. 53 leaves 1, and a negative start never meets 0; both fall through to
    // the null result.
    if (index == 0) return {kMergedKingPicture, false};
    return {nullptr, false};
}

// Sets up a fresh opponent at full hp and mp. An unknown or unused id returns before anything is
// written, so the previous monster and its picture stay in place and the caller gets no signal.
void LoadMonster(int monsterId) {
    if (monsterId < 0 || monsterId >= kMonsterCount || kMonsters[monsterId].name == nullptr) return;
    const MonsterRow& row = kMonsters[monsterId];
    Combatant& m = g.monster;
    // Clears what the row does not supply, above all the effect counters, so that sleep or a seal
    // from an earlier battle cannot carry over. It has to come before the copies below.
    std::memset(&m, 0, sizeof m);
    // Copies at most one byte less than the field holds; the last byte stays 0 from the memset, so
    // even a name that is cut short is terminated.
    std::strncpy(m.name, row.name, sizeof m.name - 1);
    // Replaces the handle without deleting the old one, so that must already have been released.
    // Code that swaps the picture in mid-battle, such as BecomeDouble, calls DeleteImage first.
    g.monsterPicture = LoadImage(LocalisedPicture(row.picture));
    g.monsterPictureIndex = 0;
    // Counts the named rows before this one, which gives the index under which MonsterPictureAt
    // finds the same picture: monster 11 gets 11, monster 13 gets 12 and monster 52 gets 51.
    // BecomeDouble later sets -1, as her sprite is not in this list.
    for (int id = 0; id < monsterId; ++id) g.monsterPictureIndex += kMonsters[id].name != nullptr;
    m.level = row.level;
    m.maxHp = m.hp = row.hp;
    m.maxMp = m.mp = row.mp;
    m.attack = row.attack;
    m.defence = row.defence;
    // The length comes from the destination, so Combatant's resist must not be longer than the
    // five bytes of the row.
    std::memcpy(m.resist, row.resist, sizeof m.resist);
    m.exp = row.exp;
    m.gold = row.gold;
    // Actions and trait have no named fields in Combatant; they sit in its tail bytes at fixed
    // offsets. The six actions need six consecutive bytes from kTailActions that do not overlap
    // kTailTrait.
    std::memcpy(m.tail + kTailActions, row.actions, sizeof row.actions);
    m.tail[kTailTrait] = row.trait;
}
