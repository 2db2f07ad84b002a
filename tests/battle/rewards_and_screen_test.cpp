// Rewards and levels, the effect countdown, the monster's blink on screen
// and the encounter zones.
#include <cstdio>

#include "tests/battle/battle_test_support.h"
#include "field/field.h"
#include "media/media.h"
#include "media/media_dev.h"
#include "world/world.h"

namespace {

// Drives the battle and encounter routines directly: each test fills the shared state g, calls one
// routine, then reads back g, the message lines, a pixel on the screen or the random generator.
// The fixture's Begin has to come first where a monster, its picture or its rewards matter, since
// the tests then overwrite single fields of the battle it set up. Drawing is checked only after
// RunFrames, and encounters by forcing the draws and comparing the generator's state, so a draw
// too many or too few fails as well.
TEST_F(BattleTest, OneLevelPerVictoryHoweverMuchExperience) {
    Begin(kMetalEggplant);  // 480 experience
    g.heroineInBattle.level = 1;
    g.heroineInBattle.exp = 0;
    int levels[6];
    for (int& level : levels) {
        // The check reads the experience just handed out, so the order matters. The first 480 is
        // far past the 10 that level 1 needs, yet each call may raise the level by one only.
        GiveRewards();
        CheckLevelUp();
        level = g.heroineInBattle.level;
    }
    const int want[] = {2, 3, 4, 5, 6, 7};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(levels[k], want[k]) << k;
}

TEST_F(BattleTest, LevelTestEdges) {
    struct Case {
        int level;
        i32 exp;
        bool raised;
    };
    // Thresholds are inclusive: at level 1, 9 points are too few and 10 suffice; at level 11 the
    // edge is 4600. Level 30 is the top, so even the full 60000 no longer raises it.
    const Case cases[] = {{1, 9, false}, {1, 10, true}, {11, 4599, false}, {11, 4600, true},
                          {29, 60000, true}, {30, 60000, false}};
    for (const Case& c : cases) {
        g.heroineInBattle.level = static_cast<i8>(c.level);
        g.heroineInBattle.exp = c.exp;
        EXPECT_EQ(CheckLevelUp(), c.raised) << c.level << " " << c.exp;
        EXPECT_EQ(g.heroineInBattle.level, c.raised ? c.level + 1 : c.level);
    }
}

TEST_F(BattleTest, RewardsAreCappedButTheLinesSayTheFullAmount) {
    Begin(kMetaNasuKing);  // 1800 experience, 130 gold
    g.heroineInBattle.exp = 59990;
    g.heroineInBattle.gold = 59999;
    // 59990 + 1800 and 59999 + 130 both pass the cap of 60000; the lines must still name 1800 and
    // 130, not the 10 and 1 that were really added.
    GiveRewards();
    EXPECT_EQ(g.heroineInBattle.exp, 60000);
    EXPECT_EQ(g.heroineInBattle.gold, 60000);
    EXPECT_EQ(Line(1), "1800の経験値を獲得");
    EXPECT_EQ(Line(2), "130ゴールドを手に入れた");
}

TEST_F(BattleTest, CountdownAnnouncesOnlyWhatRunsOutInItsOrder) {
    Begin(kPorporEggplant);
    g.messageSpeed = 20;
    g.guardFlag = 1;
    // The 1s run out in this call and get a line; the illusion's 2 only drops to 1 and stays
    // silent. The lines follow their own order, not the array's: the lowered defence (index 4) is
    // announced before the sleep (index 3).
    const i8 start[6] = {1, 2, 0, 1, 1, 0};  // doubled, illusion, -, sleep, def down, -
    std::memcpy(g.heroineInBattle.effects, start, 6);
    g.battleClock = 0;
    CountDownEffects();
    EXPECT_EQ(g.guardFlag, 0);
    EXPECT_EQ(Line(0), "ころみんからバイキューンの効果が消えた");
    EXPECT_EQ(Line(1), "ころみんからルカナーの効果が消えた");
    EXPECT_EQ(Line(2), "ころみんは眠りから醒めた");
    EXPECT_EQ(Line(3), "");
    EXPECT_EQ(g.heroineInBattle.effects[kEffIllusion], 1);
    // Each of the three lines takes one messageSpeed off 500, which leaves 440. The second call
    // below announces nothing, so its clock lands on 999 with nothing taken off.
    EXPECT_EQ(g.battleClock, 500 - 3 * 20);

    g.monster.effects[kEffSleep] = 11;  // turned over: wakes only when it reaches 0
    g.battleClock = 500;
    CountDownEffects();
    EXPECT_EQ(g.monster.effects[kEffSleep], 10);
    EXPECT_EQ(g.battleClock, 999);
}

TEST_F(BattleTest, HealingStoneFillsUpToMaxAtTheEndOfACycle) {
    Begin(kPorporEggplant);
    PutItem(0, kHealingStone, "マイナイオン石");
    // One point below the maximum, so a heal of more than 1 has to stop at maxHp.
    g.heroineInBattle.hp = static_cast<i16>(g.heroineInBattle.maxHp - 1);
    g.battleClock = 0;
    CountDownEffects();
    EXPECT_EQ(g.heroineInBattle.hp, g.heroineInBattle.maxHp);
}

// A solid 8 x 8 red picture for the blink test.
int RedSquare() {
    // The process id keeps test processes running side by side from writing the same file.
    const std::string path = ::testing::TempDir() + "/red_square-" + std::to_string(getpid()) + ".bmp";
    FILE* f = std::fopen(path.c_str(), "wb");
    // BMP rows are padded to a multiple of 4 bytes; 8 * 3 = 24 already is one, so no padding is
    // written and size is 54 + 192 = 246.
    const int w = 8, h = 8, row = w * 3, size = 54 + row * h;
    unsigned char header[54] = {'B', 'M'};
    // BMP numbers are little-endian: 246 is stored as F6 00 00 00.
    auto put32 = [&](int at, int v) {
        for (int i = 0; i < 4; ++i) header[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    put32(2, size);
    put32(10, 54);
    put32(14, 40);
    put32(18, w);
    put32(22, h);
    header[26] = 1;
    header[28] = 24;
    std::fwrite(header, 1, 54, f);
    for (int i = 0; i < w * h; ++i) {
        const unsigned char bgr[3] = {0, 0, 255};
        std::fwrite(bgr, 1, 3, f);
    }
    // Closing flushes the buffered bytes, so it has to come before LoadImage opens the file.
    std::fclose(f);
    return LoadImage(path.c_str());
}

TEST_F(BattleTest, BlinkOfFifteenShowsThePictureInElevenOfFifteenFrames) {
    Begin(kPorporEggplant);
    // Frees the picture the battle loaded before its handle is overwritten.
    DeleteImage(g.monsterPicture, 0);
    g.monsterPicture = RedSquare();
    g.monsterPictureX = 100;
    g.monsterPictureY = 100;
    RunFrames(1);
    // Stops here if the square isn't visible at rest, as the count below would then mean nothing.
    ASSERT_EQ(ScreenPixel(103, 103), kRed);
    g.monsterBlink = 15;
    int drawn = 0;
    std::vector<int> hiddenAt;
    for (int i = 0; i < 15; ++i) {
        RunFrames(1);
        // The counter is read after the frame has lowered it, so the loop sees 14 down to 0. The
        // picture is missing where that value divides by 4: 12, 8, 4 and 0, which leaves 11 frames
        // drawn.
        if (ScreenPixel(103, 103) == kRed) ++drawn;
        else hiddenAt.push_back(g.monsterBlink);
    }
    EXPECT_EQ(drawn, 11);
    EXPECT_EQ(hiddenAt, (std::vector<int>{12, 8, 4, 0}));
}

TEST_F(BattleTest, ScouterAndItemListDrawOnlyWhatTheInventoryHolds) {
    Begin(kPorporEggplant);
    RunFrames(1);
    EXPECT_NE(ScreenPixel(3, 10), kWhite);  // no scouter window
    PutItem(0, kCatScouter, "黒猫スカウター");
    g.uiMode = kModeBattleRunning;
    RunFrames(1);
    EXPECT_EQ(ScreenPixel(3, 10), kWhite);
}

struct ZoneCase {
    int map, x, y;
    int first;  // first monster of the zone's list, 0 = no zone
};

TEST(EncounterZones, EdgesOfTheZones) {
    // At x = 50 the rows 63, 64 and 65 give 1, none and 3: the quiet row is one tile high. It
    // spans x = 50 to 89 here, while 37 and 90 on the same row belong to zones.
    const ZoneCase cases[] = {
        {0, 50, 63, 1},   // W5
        {0, 50, 64, 0},   // the quiet row
        {0, 89, 64, 0},
        {0, 37, 64, 20},  // W2, left of the quiet row
        {0, 90, 64, 6},   // W13
        {0, 50, 65, 3},   // W6
        {0, 83, 111, 30}, // W11
        {0, 83, 112, 38}, // W9
        {0, 82, 120, 30}, // W11
        {0, 41, 104, 20}, // W10
        {0, 0, 0, 41},    // W1
        {0, 127, 127, 36},// W14
        {1, 0, 0, 6},
        {5, 3, 3, 18},
        {20, 9, 9, 48},
        {21, 5, 5, 0},
        {25, 5, 5, 0},
    };
    for (const ZoneCase& c : cases) {
        const int* zone = EncounterZone(c.map, c.x, c.y);
        // EncounterZone returns null where there is no zone, which is compared as 0.
        EXPECT_EQ(zone ? zone[0] : 0, c.first) << c.map << " (" << c.x << "," << c.y << ")";
    }
}

// A positive repel stands for holy water, a negative one for the repel spell. Each pair in draws
// is the bound of a draw and the value forced for it; drawsMade is how many may be used up.
struct EncounterCase {
    const char* what;
    i16 repel;
    int rate;
    std::vector<std::pair<int, int>> draws;
    int drawsMade;
    bool battle;
};

TEST_F(BattleTest, EncounterDrawsOnlyAsFarAsItGets) {
    const EncounterCase cases[] = {
        {"holy water turns it away", 30, 100, {{2, 1}}, 1, false},
        {"holy water lets it through", 30, 100, {{2, 0}, {100, 99}, {10, 0}}, 3, true},
        {"repel spell turns it away", -30, 100, {{3, 2}}, 1, false},
        {"repel spell lets it through", -30, 100, {{3, 0}, {100, 0}, {10, 0}}, 3, true},
        {"rate 0 still draws", 0, 0, {{100, 0}}, 1, false},
        {"rate is a strict bound", 0, 4, {{100, 4}}, 1, false},
        {"below the rate", 0, 4, {{100, 3}, {10, 0}}, 2, true},
    };
    for (const EncounterCase& c : cases) {
        // A row that ends in a battle changes the scene, so scene and map are set anew for each
        // row.
        g.sceneCode = kSceneField;
        g.currentMap = kMapEastCave;
        g.repelCounter = c.repel;
        ForceDraws(c.draws);
        // Taken after ForceDraws, because the forced state is the one the draws are counted from.
        const uint32_t before = RandomState();
        TryEncounter(c.rate);
        EXPECT_EQ(g.sceneCode == kSceneBattle, c.battle) << c.what;
        EXPECT_EQ(RandomState(), StateAfterDraws(before, c.drawsMade)) << c.what;
        if (c.battle) {
            EXPECT_STREQ(g.monster.name, "呪いの人形") << c.what;
            LeaveBattle();
        }
    }
}

TEST_F(BattleTest, NoZoneMeansNoBattleAfterTheChanceDraws) {
    g.sceneCode = kSceneField;
    g.currentMap = kMapHomeVillage;
    g.repelCounter = 0;
    const uint32_t before = RandomState();
    // With no repel active only the chance is drawn; without a zone there is no further draw to
    // pick a monster.
    TryEncounter(100);
    EXPECT_EQ(g.sceneCode, kSceneField);
    EXPECT_EQ(RandomState(), StateAfterDraws(before, 1));
}

}  // namespace
