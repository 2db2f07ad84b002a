// The game's own tilde. The Japanese font draws U+007E as a raised bar (its
// JIS heritage) and has no narrow wave of its own, so a text's '~' is drawn
// from this coverage mask, in the text's colour and with its edge, by both
// backends. Japanese texts write the full-width wave and never meet it.
#pragma once

#include <cstdint>

// A wave 7 pixels wide and 3 high, for the 16-pixel game font: centred in a
// half-width cell, its middle row kTildeRaise pixels above the baseline.
constexpr int kTildeWidth = 7;
constexpr int kTildeHeight = 3;
constexpr int kTildeRaise = 5;
constexpr uint8_t kTildeMask[kTildeHeight][kTildeWidth] = {
    {60, 220, 255, 110, 0, 0, 0},
    {200, 90, 30, 210, 120, 40, 210},
    {0, 0, 0, 110, 255, 220, 60},
};

// Coverage of the mask at (x, y), 0 outside it.
constexpr uint8_t TildeCoverage(int x, int y) {
    return x >= 0 && y >= 0 && x < kTildeWidth && y < kTildeHeight ? kTildeMask[y][x] : 0;
}

// Coverage of the mask grown by one pixel every way, for the text's edge.
constexpr uint8_t TildeEdgeCoverage(int x, int y) {
    uint8_t c = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const uint8_t v = TildeCoverage(x + dx, y + dy);
            if (v > c) c = v;
        }
    return c;
}

// The mask and its edge as rows of bytes, for backends that blend coverage
// buffers: kTildeEdgeRows is (kTildeWidth + 2) x (kTildeHeight + 2) and sits
// one pixel up and left of the mask.
struct TildeRows {
    uint8_t mask[kTildeWidth * kTildeHeight];
    uint8_t edge[(kTildeWidth + 2) * (kTildeHeight + 2)];
};
constexpr TildeRows kTildeRows = [] {
    TildeRows r{};
    for (int y = 0; y < kTildeHeight; ++y)
        for (int x = 0; x < kTildeWidth; ++x) r.mask[y * kTildeWidth + x] = TildeCoverage(x, y);
    for (int y = 0; y < kTildeHeight + 2; ++y)
        for (int x = 0; x < kTildeWidth + 2; ++x) r.edge[y * (kTildeWidth + 2) + x] = TildeEdgeCoverage(x - 1, y - 1);
    return r;
}();
