// The effects of a step: the repel countdown with its grace hundreds and
// expiry messages, the swamp and death on the field, the bridge rule.
#include "core/random.h"
#include "field/field.h"
#include "items/items.h"
#include "tests/field/field_arena.h"

namespace {

using TerrainTest = FieldTest;

constexpr TileCode kGrass = 11, kSwamp = 15, kBridge = 14, kFloor = 7;

// Steps the heroine onto a cell of tile t and runs its effects; reports
// whether the encounter roll drew from the generator.
bool StepOn(TileCode t) {
    g.mapBuffer[FieldTest::kY * kMapBufferSide + FieldTest::kX] = t;
    const uint32_t before = RandomState();
    StepEffects();
    return RandomState() != before;
}

TEST_F(TerrainTest, RepelCounterTable) {
    // Tile, counter before, after, expiry line, whether the roll runs.
    const struct {
        TileCode tile;
        int before, after;
        const char* line0;
        bool rolls;
    } cases[] = {
        {kGrass, 0, 0, "", true},
        {kGrass, 50, 49, "", true},
        {kGrass, 1, 0, "聖水(100%)の効果がきれたようだ", false},
        {kGrass, 500, 400, "", false},
        {kGrass, 100, 0, "", false},
        {kGrass, 599, 499, "", false},
        {kGrass, -60, -59, "", true},
        {kGrass, -1, 0, "トロペスの効果がきれたようだ", false},
        {kGrass, -860, -760, "", false},
        {kGrass, -100, 0, "", false},
        {kSwamp, 1, 0, "聖水(100%)の効果がきれたようだ", true},
        {kSwamp, 500, 400, "", true},
        {kSwamp, -1, 0, "トロペスの効果がきれたようだ", true},
        {kFloor, 500, 400, "", false},
        {kBridge, 500, 500, "", true},
    };
    g.inventory[0] = CatalogueItem(kSafetySlippers);  // the swamp does no harm
    for (const auto& c : cases) {
        ClearMessageLines();
        g.uiMode = kModeWalking;
        g.currentMap = kMapHomeVillage;  // no zone: the roll draws but starts nothing
        g.sceneCode = kSceneField;
        g.heroineX = kX;
        g.heroineY = kY;
        g.repelCounter = static_cast<i16>(c.before);
        const bool rolled = StepOn(c.tile);
        SCOPED_TRACE(testing::Message() << "tile " << int(c.tile) << " counter " << c.before);
        EXPECT_EQ(g.repelCounter, c.after);
        EXPECT_EQ(Line(0), c.line0);
        EXPECT_EQ(rolled, c.rolls);
        if (*c.line0) {
            EXPECT_EQ(g.uiMode, kModeMessage);
        }
    }
}

TEST_F(TerrainTest, AfterABattleFiveQuietStepsOnGrass) {
    g.repelCounter = 500;
    for (int step = 0; step < 5; ++step) EXPECT_FALSE(StepOn(kGrass)) << step;
    EXPECT_EQ(g.repelCounter, 0);
    EXPECT_TRUE(StepOn(kGrass));
}

TEST_F(TerrainTest, SwampHurtsUnlessTheSlippersAreCarried) {
    g.heroine.hp = 30;
    StepOn(kSwamp);
    EXPECT_EQ(g.heroine.hp, 25);
    AddItem(kHarisen, kAddSilently);
    AddItem(kSafetySlippers, kAddSilently);  // carried in slot 1, not equipped
    StepOn(kSwamp);
    EXPECT_EQ(g.heroine.hp, 25);
}

TEST_F(TerrainTest, DeathInTheSwampAtFiveHp) {
    g.currentMap = kMapWorld;
    g.heroine.hp = 5;
    g.heroine.gold = 777;
    AddItem(kHealingBerry, kAddSilently);
    g.heroine.tail[kTailDeathCount] = 0;
    StepOn(kSwamp);
    EXPECT_EQ(g.heroine.hp, 1);
    EXPECT_EQ(g.heroine.gold, 388);
    EXPECT_EQ(g.currentMap, kMapHomeVillage);
    EXPECT_EQ(g.heroineX, 24);
    EXPECT_EQ(g.heroineY, 25);
    EXPECT_EQ(g.sceneCode, kSceneBlackWait);
    EXPECT_EQ(g.transitionWait, 200);
    EXPECT_EQ(g.inventory[0].id, kHealingBerry);  // everything else is kept
    // 200 black frames, then the home village with the mother's page.
    HoldKeys({});
    RunFrames(199);
    EXPECT_EQ(g.sceneCode, kSceneBlackWait);
    RunFrames(1);
    EXPECT_EQ(g.sceneCode, kSceneField);
    EXPECT_EQ(Line(2), "よりにもよって毒の沼地で");
    EXPECT_EQ(g.heroine.tail[kTailDeathCount], 1);
}

TEST_F(TerrainTest, BridgeRunsTheWitchEventOnlyWhileSheIsGone) {
    // Witch's map, her eventState, whether the roll runs instead.
    const struct {
        int map, state;
        bool rolls;
    } cases[] = {
        {kRemovedMap, kWitchGone, false},
        {kRemovedMap, kWitchFinalBeaten, true},
        {kMapWitchHall, kWitchWaiting, true},
    };
    for (const auto& c : cases) {
        g.objects[kWitch].map = static_cast<i8>(c.map);
        g.objects[kWitch].eventState = static_cast<i8>(c.state);
        g.repelCounter = 0;
        g.currentMap = kMapHomeVillage;
        g.uiMode = kModeWalking;
        EXPECT_EQ(StepOn(kBridge), c.rolls) << c.map << "/" << c.state;
        EXPECT_EQ(g.uiMode, c.rolls ? kModeWalking : kModeEventPage);
    }
}

}  // namespace
