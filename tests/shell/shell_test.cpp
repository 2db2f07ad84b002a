// The shell: the random generator, the title flow, the transition wait, Esc
// from every scene and the ending's score.
#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "world/world.h"

// Runs the same recurrence beside the generator, so a change to the constants, the shift or the
// number of discarded draws shows at the first unequal draw. The arithmetic is unsigned 32-bit and
// relies on wrapping.
TEST(Random, FirstDrawsForAKnownSeed) {
    // state = state * 22695477 + 1; yields (state >> 16) & 0x7FFF; one draw discarded.
    SeedRandom(1);
    uint32_t s = 1u * 22695477u + 1u;  // the discarded draw
    for (int i = 0; i < 5; ++i) {
        s = s * 22695477u + 1u;
        EXPECT_EQ(Rand(), static_cast<int>((s >> 16) & 0x7FFF)) << "draw " << i;
    }
    SeedRandom(12345);
    // Seed 12345 steps to 1002789326, whose draw of 15301 is thrown away; the next state has upper
    // half 57764, and masking that to 15 bits leaves 24996.
    EXPECT_EQ(Rand(), 24996);  // hand-computed: 12345 -> discard -> this
}

using TitleTest = GameTest;

// No frame runs here: these are the values the fixture's new game leaves, which later tests
// compare against, such as the start at 28, 29 after a failed load.
TEST_F(TitleTest, NewGameWaitsAtTheTitleInTheVillage) {
    EXPECT_EQ(g.sceneCode, kSceneTitle);
    EXPECT_EQ(g.currentMap, kMapHomeVillage);
    EXPECT_EQ(g.heroineX, 28);
    EXPECT_EQ(g.heroineY, 29);
    const Combatant& h = g.heroine;
    EXPECT_EQ(h.level, 1);
    EXPECT_EQ(h.hp, 45);
    EXPECT_EQ(h.maxHp, 45);
    EXPECT_EQ(h.mp, 12);
    EXPECT_EQ(h.attack, 20);
    EXPECT_EQ(h.defence, 20);
    const i8 resist[5] = {4, 3, 3, 2, 4};
    EXPECT_EQ(0, std::memcmp(h.resist, resist, 5));
    for (const auto& slot : g.inventory) EXPECT_EQ(slot.id, 0);
    for (i8 s : g.storage) EXPECT_EQ(s, 0);
}

TEST_F(TitleTest, ZHeldBeforeTheFirstFrameStartsPlayAtOnce) {
    HoldKeys({kKeyZ});
    RunFrames(1);
    EXPECT_EQ(g.sceneCode, kSceneField);
    EXPECT_EQ(g.inputDelay, 14);
    EXPECT_EQ(g.loadFailed, 0);
    // A negative handle also passes, so this check does not need the music to have loaded.
    EXPECT_TRUE(IsSoundPlaying(g.media.townMusic) || g.media.townMusic < 0);
}

TEST_F(TitleTest, XWithoutASaveShowsTheMessageThenZStartsANewGame) {
    HoldKeys({kKeyX});
    RunFrames(3);  // held X retries the load every frame
    EXPECT_EQ(g.sceneCode, kSceneTitle);
    EXPECT_EQ(g.loadFailed, 1);
    HoldKeys({});
    RunFrames(2);
    EXPECT_EQ(g.loadFailed, 1) << "the message stays";
    HoldKeys({kKeyZ});
    RunFrames(1);
    EXPECT_EQ(g.sceneCode, kSceneField);
    EXPECT_EQ(g.loadFailed, 0);
    // The failed load must not have moved the heroine from the new game's start.
    EXPECT_EQ(g.heroineX, 28);
    EXPECT_EQ(g.heroineY, 29);
}

TEST_F(TitleTest, ZWinsWhenBothAreHeld) {
    HoldKeys({kKeyZ, kKeyX});
    RunFrames(1);
    EXPECT_EQ(g.sceneCode, kSceneField);
    EXPECT_EQ(g.loadFailed, 0);
}

TEST_F(TitleTest, TitleIsSilent) {
    RunFrames(2);
    EXPECT_FALSE(IsSoundPlaying(g.media.townMusic));
}

using TransitionTest = GameTest;

TEST_F(TransitionTest, MapChangeShowsOldMapThen29BlackFramesThenTheNewMap) {
    HoldKeys({kKeyZ});
    RunFrames(1);
    HoldKeys({});
    // A map change made during a field frame: the frame ends, then 29 black frames.
    LoadMap(kMapWorld, 76, 37);
    EXPECT_EQ(g.sceneCode, kSceneBlackWait);
    EXPECT_EQ(g.transitionWait, 29);
    int black = 0;
    // The bound of 100 ends the loop if the wait never finishes, so the test fails on the count
    // instead of hanging.
    while (g.sceneCode == kSceneBlackWait && black < 100) {
        RunFrame();
        ++black;
    }
    EXPECT_EQ(black, 29);
    EXPECT_EQ(g.sceneCode, kSceneField);
}

// 200 is above 127, so it also shows that the counter works as an unsigned byte; 1 checks the
// shortest wait for a frame too many or too few.
TEST_F(TransitionTest, ACallerSettingNGetsExactlyNBlackFrames) {
    for (int n : {1, 100, 200}) {
        g.sceneCode = kSceneBlackWait;
        g.transitionWait = static_cast<u8>(n);
        int frames = 0;
        while (g.sceneCode == kSceneBlackWait && frames < 300) {
            RunFrame();
            ++frames;
        }
        EXPECT_EQ(frames, n);
    }
}

using EscTest = GameTest;

TEST_F(EscTest, EscEndsTheLoopFromEveryScene) {
    // Every scene, and a code that names none.
    std::vector<char> scenes(std::begin(kAllScenes), std::end(kAllScenes));
    scenes.push_back('3');
    for (char scene : scenes) {
        g.sceneCode = scene;
        // With 50 frames left, the black wait cannot simply run out in this frame, so Esc is
        // tested while it is still waiting.
        g.transitionWait = 50;
        HoldKeys({kKeyEsc});
        EXPECT_FALSE(RunFrame()) << "scene " << scene;
        HoldKeys({});
    }
}

TEST_F(EscTest, UnknownSceneShowsABlackScreenAndWaits) {
    g.sceneCode = '3';
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(RunFrame());
    EXPECT_EQ(g.sceneCode, '3');
    // The mask drops the top byte, so only the colour is compared.
    EXPECT_EQ(ScreenPixel(320, 240) & 0xFFFFFF, 0u);
}

// The results page's score, from the counters and the play time.
TEST(Results, ScoreExamples) {
    struct Case {
        u32 seconds;
        int escapes, deaths, saves, chests, level, gold;
        int score;
        char grade;
        int hours;
    } cases[] = {
        {12000, 0, 0, 3, 50, 25, 5000, 6985, 'B', 3},
        {5400, 0, 0, 0, 50, 20, 60000, 9450, 'S', 1},
        {72000, 10, 5, 20, 20, 30, 100, 914, 'E', 20},
        {61u * 3600u, 0, 0, 0, 0, 30, 0, 914, 'E', 61},
    };
    for (const Case& c : cases) {
        ResetGameState();
        // The clock counts milliseconds; even 61 hours, 219600000, fits in 32 bits.
        g.playClock.playTimeTotal = c.seconds * 1000u;
        g.heroine.tail[kTailEscapeCount] = static_cast<u8>(c.escapes);
        g.heroine.tail[kTailDeathCount] = static_cast<u8>(c.deaths);
        g.heroine.tail[kTailSaveCount] = static_cast<u8>(c.saves);
        // The counted chests are the objects from index 50 on; 50 of them fill 50 to 99 and give a
        // rate of 100, 20 give 40.
        for (int k = 0; k < c.chests; ++k) g.objects[50 + k].eventState = 1;
        g.heroine.level = static_cast<i8>(c.level);
        g.heroine.gold = c.gold;
        Results r{};
        ComputeResults(&r);
        EXPECT_EQ(r.score, c.score) << c.seconds;
        EXPECT_EQ(r.grade, c.grade) << c.seconds;
        // Hours are rounded down, so 5400 seconds is 1, and they do not stop at 60.
        EXPECT_EQ(r.hours, c.hours);
        EXPECT_EQ(r.chestRate, c.chests * 2);
    }
}

using EndingTest = GameTest;

TEST_F(EndingTest, RollReachesTheResultsAfter6000FramesAndSavesOnce) {
    g.sceneCode = kSceneEnding;
    RunFrames(6000);
    // The results are still not computed after exactly 6000 frames; the next one computes them.
    EXPECT_EQ(g.results.computed, 0);
    RunFrames(1);
    EXPECT_EQ(g.results.computed, 1);
    EXPECT_EQ(g.objects[kGod].eventState, kGodOffering);
    EXPECT_EQ(g.objects[kHiddenSpot].eventState, kSpotAfterEnding);
    // Read after the results frame, so the comparison below catches a second save made while the
    // page stays up.
    u8 saves = g.heroine.tail[kTailSaveCount];
    RunFrames(3);
    EXPECT_EQ(g.heroine.tail[kTailSaveCount], saves);
    EXPECT_EQ(g.sceneCode, kSceneEnding);
}
