// Shared set-up of the field tests: play started from the title, the heroine
// on an open floor of town tiles far from every map object.
#pragma once

#include <cstring>

#include "tests/support/game_fixture.h"
#include "world/world.h"

class FieldTest : public GameTest {
public:
    static constexpr int kX = 60, kY = 60;

protected:
    void SetUp() override {
        GameTest::SetUp();
        HoldKeys({kKeyZ});
        RunFrames(1);  // the title starts play
        HoldKeys({});
        std::memset(g.mapBuffer, 7, sizeof g.mapBuffer);  // town floor everywhere
        g.heroineX = kX;
        g.heroineY = kY;
        g.inputDelay = 0;
        g.uiMode = kModeWalking;
    }
    void SetTile(int x, int y, TileCode t) { g.mapBuffer[y * kMapBufferSide + x] = t; }
    // Stands map object n of the current map on cell (x, y).
    void PlaceObject(int n, int x, int y) {
        g.objects[n].map = g.currentMap;
        g.objects[n].x = static_cast<i8>(x);
        g.objects[n].y = static_cast<i8>(y);
    }
};
