// The field windows on the screen: the yellow equipped entries of the item
// list, and the play clock that stops at 100 hours.
#include "core/play_clock.h"
#include "field/field.h"
#include "items/items.h"
#include "media/media.h"
#include "media/media_dev.h"
#include "tests/field/field_arena.h"

namespace {

using FieldWindowTest = FieldTest;

// Whether any pixel of item-list row k is drawn in the colour.
bool RowHasColour(int k, uint32_t colour) {
    for (int y = 170 + 20 * k; y < 188 + 20 * k; ++y)
        for (int x = 490; x < 636; ++x)
            if (ScreenPixel(x, y) == colour) return true;
    return false;
}

TEST_F(FieldWindowTest, ExactlyTheEquippedEntriesAreYellow) {
    // Weapon and armour flags, which of rows 0..2 are yellow.
    const struct {
        int weapon, armour;
        bool yellow[3];
    } cases[] = {{0, 0, {false, false, false}}, {1, 0, {true, false, false}},
                 {0, 1, {true, false, false}},  {1, 1, {true, true, false}}};
    AddItem(kHarisen, kAddSilently);
    AddItem(kCheapTShirt, kAddSilently);
    AddItem(kHealingBerry, kAddSilently);
    for (const auto& c : cases) {
        HeroineTailByte(kTailWeaponEquipped) = static_cast<u8>(c.weapon);
        HeroineTailByte(kTailArmourEquipped) = static_cast<u8>(c.armour);
        g.uiMode = kModeItemList;
        g.inputDelay = 5;
        RunFrames(1);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(RowHasColour(k, kYellow), c.yellow[k]) << c.weapon << c.armour << " row " << k;
            EXPECT_TRUE(RowHasColour(k, kWhite) || c.yellow[k]) << "row " << k << " is drawn";
        }
    }
}

TEST_F(FieldWindowTest, PlayClockStopsAtOneHundredHours) {
    g.uiMode = kModeStatus;
    g.playClock.playStartTick = GetTickMs(0);
    g.playClock.playTimeCarried = 3723000;  // 1:02:03
    UpdatePlayClock();
    EXPECT_GE(g.playClock.playTimeTotal, 3723000u);
    EXPECT_LT(g.playClock.playTimeTotal, 3724000u);

    g.playClock.playTimeTotal = 360000000u;
    g.playClock.playTimeCarried = 400000000u;
    UpdatePlayClock();
    EXPECT_EQ(g.playClock.playTimeTotal, 360000000u);
}

}  // namespace
