// The random-input run in CI: a few seeds of seeded random keys through the
// real frame loop with every invariant checked each frame; and the checker
// itself catches each kind of broken state.
#include <gtest/gtest.h>

#include <cstring>

#include "support/game_fixture.h"
#include "tools/soak.h"
#include "world/world.h"

namespace {

// Judges long seeded play and, separately, the checker that such play relies on. The seeded test
// passes its parameter to RunSoak and reads the returned SoakResult; the other breaks the global
// state g by hand and expects BrokenInvariant to object. A clean soak means little unless that
// second test passes too.
class SoakRun : public GameTest, public ::testing::WithParamInterface<uint32_t> {};

}  // namespace

// 4 seeds x 250000 frames: a million frames on every CI run.
TEST_P(SoakRun, InvariantsHoldEveryFrame) {
    SoakResult r = RunSoak(GetParam(), 250000);
    EXPECT_TRUE(r.ok) << "seed " << GetParam() << " frame " << r.frames << ": " << r.what
                      << "\nreplay: porpor-soak --seed " << GetParam() << " --frames " << r.frames;
    // A run stuck in one place could keep every invariant without testing much, so battles and a
    // second map are required as well.
    EXPECT_GT(r.battles, 0) << "the run reaches battles";
    EXPECT_GT(r.mapsSeen, 1) << "the run leaves the home village";
    SetDrawingEnabled(true);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakRun, ::testing::Values(1u, 2u, 3u, 4u));

TEST_F(GameTest, InvariantCheckerCatchesEachBrokenState) {
    HoldKeys({kKeyZ});
    RunFrames(1);
    HoldKeys({});
    RunFrames(40);
    ASSERT_EQ(g.sceneCode, kSceneField);
    ASSERT_EQ(BrokenInvariant(), nullptr);
    // Copied only after the checker returned null, so whatever it reports later comes from the
    // case's own change.
    GameState good = g;
    struct Case {
        const char* what;
        // Lambdas without captures convert to plain function pointers; they reach the state
        // through the global g.
        void (*breakIt)();
    } cases[] = {
        {"gap in the inventory", [] { g.inventory[0].id = 0; g.inventory[1].id = kCatScouter; }},
        {"weapon flag without a weapon", [] { g.heroine.tail[kTailWeaponEquipped] = 1; g.inventory[0].id = kCatScouter; }},
        {"armour flag on a weapon", [] {
             g.heroine.tail[kTailArmourEquipped] = 1;
             g.inventory[0].id = kCopperSword;
         }},
        {"hp above maxHp", [] { g.heroine.hp = static_cast<i16>(g.heroine.maxHp + 1); }},
        {"mp above maxMp", [] { g.heroine.mp = static_cast<i16>(g.heroine.maxMp + 1); }},
        {"gold above 60000", [] { g.heroine.gold = 60001; }},
        {"negative exp", [] { g.heroine.exp = -1; }},
        {"unknown scene", [] { g.sceneCode = '5'; }},
        {"unknown mode", [] { g.uiMode = 'z'; }},
        {"heroine on a wall", [] { g.mapBuffer[g.heroineY * kMapBufferSide + g.heroineX] = 16; }},
        {"two objects on one cell", [] {
             g.objects[kSister].map = g.objects[kMother].map;
             g.objects[kSister].x = g.objects[kMother].x;
             g.objects[kSister].y = g.objects[kMother].y;
         }},
        {"unterminated message line", [] { std::memset(g.messageLines[3], 'a', kMessageLineBytes); }},
    };
    for (const Case& c : cases) {
        // Restoring first keeps one case's damage from making the next case pass.
        g = good;
        c.breakIt();
        // Any non-null result passes; which invariant was reported is not compared.
        EXPECT_NE(BrokenInvariant(), nullptr) << c.what;
    }
    g = good;
}
