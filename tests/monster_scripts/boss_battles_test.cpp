// Whole battles through the real frame loop: the bosses run their whole
// repertoire without a fault, a charge waits out the monster's sleep, and
// the heroine's double heals only when hurt and leaves her sprite alone.
#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_internal.h"
#include "tests/support/game_fixture.h"

namespace {

class WholeBattle : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SetDrawingEnabled(false);
        HoldKeys({kKeyZ});
        RunFrames(1);
        HoldKeys({});
        RunFrames(30);
    }
    void TearDown() override {
        SetDrawingEnabled(true);
        GameTest::TearDown();
    }

    // A heroine who outlasts any boss, guarding every turn.
    void Begin(int monsterId, int level) {
        Combatant& h = g.heroine;
        h.level = static_cast<i8>(level);
        h.maxHp = h.hp = 30000;
        h.maxMp = h.mp = 200;
        h.attack = 140;
        h.defence = 130;
        h.gold = 1000;
        g.messageSpeed = 20;
        StartBattle(monsterId);
        HoldKeys({kKeyV});
    }

    // Runs frames until the monster has chosen the action of its next turn
    // and returns it (-1 if the battle ended first). atHerTurn runs before
    // every frame of the heroine's phase (the menu closes in the frame it
    // opens, as the held key answers it at once).
    int NextMonsterTurn(const std::function<void()>& atHerTurn = {}) {
        for (int frame = 0; frame < 5000; ++frame) {
            if (g.sceneCode != kSceneBattle) return -1;
            if (atHerTurn && g.battlePhase == kPhaseHeroine) atHerTurn();
            RunFrames(1);
            CheckRecords();
            if (g.battlePhase == kPhaseMonster && g.battleClock == 1) return g.monsterActionCode;
        }
        ADD_FAILURE() << "no monster turn within 5000 frames";
        return -1;
    }

    // What must hold on every frame of any battle.
    void CheckRecords() {
        const Combatant& h = g.heroineInBattle;
        const Combatant& m = g.monster;
        ASSERT_GE(h.hp, 0);
        ASSERT_LE(h.hp, h.maxHp);
        ASSERT_GE(h.mp, 0);
        ASSERT_GE(h.gold, 0);
        ASSERT_GE(m.hp, 0);
        ASSERT_LE(m.hp, m.maxHp);
        ASSERT_GE(m.mp, 0);
        ASSERT_LE(m.mp, m.maxMp);
        for (const auto& line : g.messageLines) ASSERT_LT(std::strlen(line), size_t{kMessageLineBytes});
    }

    // Wins the battle: the monster drops to 0 while she attacks.
    void Finish() {
        HoldKeys({kKeyZ});
        for (int frame = 0; frame < 5000 && g.sceneCode == kSceneBattle; ++frame) {
            if (g.battlePhase == kPhaseHeroine) g.monster.hp = 0;
            RunFrames(1);
        }
        HoldKeys({});
        EXPECT_EQ(g.sceneCode, kSceneField);
    }
};

struct BossCase {
    int id;
    std::set<int> repertoire;  // the actions every long battle shows
};

class BossBattle : public WholeBattle, public ::testing::WithParamInterface<BossCase> {};

TEST_P(BossBattle, RunsItsWholeRepertoire) {
    const BossCase& c = GetParam();
    Begin(c.id, 30);
    const u8 attackBefore = g.heroine.attack;
    const u8 defenceBefore = g.heroine.defence;
    std::set<int> seen;
    int growths = 0;
    // Kept hurt, so that the healing spell stays worth casting.
    const auto hurt = [] { g.monster.hp = static_cast<i16>(g.monster.maxHp / 3); };
    for (int turn = 0; turn < 400; ++turn) {
        const int code = NextMonsterTurn(hurt);
        ASSERT_NE(code, -1);
        if (code == 42) ++growths;
        seen.insert(code);
        if (turn > 60 && std::includes(seen.begin(), seen.end(), c.repertoire.begin(),
                                       c.repertoire.end())) {
            break;
        }
    }
    for (int code : c.repertoire) EXPECT_TRUE(seen.count(code)) << "never used " << code;
    if (c.id == kGodMonster) {
        EXPECT_LE(growths, 5);
        EXPECT_LE(g.monster.level, 30);
    }
    Finish();
    if (c.id == kWitchMonster) {  // セクハーラ's losses do not outlive the battle
        EXPECT_EQ(g.heroine.attack, attackBefore);
        EXPECT_EQ(g.heroine.defence, defenceBefore);
    }
}

// Columns: monster id, actions seen (considered spells as cast).
INSTANTIATE_TEST_SUITE_P(Bosses, BossBattle,
                         ::testing::Values(BossCase{kWitchMonster, {19, 5, 8, 9, 45, 10}},  // 魔女へケティ
                                           BossCase{kFinalMonster, {19, 57, 36, 31, 52, 46, 51}},  // ポルポルポルダ
                                           BossCase{kGodMonster, {19, 16, 18, 32, 20, 42}}),  // 神様
                         [](const auto& info) { return "Monster" + std::to_string(info.param.id); });

TEST_F(WholeBattle, AChargedMonsterPutToSleepStrikesOnItsFirstWakingTurn) {
    Begin(kKamaitachi, 30);
    for (int k = 0; k < 6; ++k) MonsterAction(k) = 44;
    std::vector<int> codes;
    codes.push_back(NextMonsterTurn());
    bool slept = false;
    const auto sleepOnce = [&slept] {
        if (!slept) g.monster.effects[kEffSleep] = 2;
        slept = true;
    };
    for (int k = 0; k < 3; ++k) codes.push_back(NextMonsterTurn(sleepOnce));
    EXPECT_EQ(codes, (std::vector<int>{44, 3, 3, 32}));
    EXPECT_EQ(MonsterTrait(), 32);
    Finish();
}

TEST_F(WholeBattle, TheDoubleHealsOnlyAtHalfHpAndLeavesHerSpriteAlone) {
    int w0 = 0, h0 = 0;
    GetImageSize(g.media.heroineImage, &w0, &h0);
    const int imagesBefore = LiveImageCount();
    Begin(kDeathPicture, 1);  // against a level-1 heroine
    for (int k = 0; k < 6; ++k) MonsterAction(k) = 7;
    EXPECT_EQ(NextMonsterTurn(), 7);
    NextMonsterTurn();  // the first turn as her double
    ASSERT_EQ(g.monsterPicture, g.media.heroineImage);

    const int half = g.monster.maxHp / 2;
    std::set<int> above, atHalf;
    const auto keepAbove = [half] { g.monster.hp = static_cast<i16>(half + 1); };
    const auto keepAtHalf = [half] { g.monster.hp = static_cast<i16>(half); };
    for (int turn = 0; turn < 40; ++turn) above.insert(NextMonsterTurn(keepAbove));
    for (int turn = 0; turn < 40; ++turn) atHalf.insert(NextMonsterTurn(keepAtHalf));
    EXPECT_EQ(above, (std::set<int>{0}));
    EXPECT_EQ(atHalf, (std::set<int>{0, 11}));

    Finish();
    EXPECT_EQ(LiveImageCount(), imagesBefore);
    int w = 0, h = 0;
    GetImageSize(g.media.heroineImage, &w, &h);
    EXPECT_EQ(w, w0);
    EXPECT_EQ(h, h0);
    EXPECT_GT(w, 0);
}

}  // namespace
