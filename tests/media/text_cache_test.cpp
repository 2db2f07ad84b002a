// The text cache gives back the pictures of texts not drawn for a while
// (a long game draws thousands of lines once) and keeps those on screen;
// a text that comes back is made again, pixel for pixel the same.
#include <gtest/gtest.h>

#include <vector>

#include "media/media.h"
#include "media/media_dev.h"

namespace {

constexpr int kPixels = 640 * 480;

// One frame: a line drawn every frame, and now and then a second one.
void Frame(bool withSecondLine) {
    ClearScreen();
    DrawText(20, 20, "Drawn in every frame", kWhite, 0);
    if (withSecondLine) DrawText(20, 60, "Drawn once, then again after a while", kYellow, 0);
    FlipScreen();
}

TEST(TextCache, ALineUnseenForSecondsIsLetGoAndComesBackTheSame) {
    SetDrawingEnabled(true);
    SetFramePacing(false);
    std::vector<uint32_t> before(kPixels), after(kPixels);
    Frame(true);
    ASSERT_TRUE(ReadScreen(before.data()));
    int entries = 0;
    long bytes = 0;
    TextCacheUse(&entries, &bytes);
    ASSERT_GE(entries, 2);

    // Twenty seconds of frames without the second line.
    for (int i = 0; i < 1200; ++i) Frame(false);
    int left = 0;
    long leftBytes = 0;
    TextCacheUse(&left, &leftBytes);
    EXPECT_LT(left, entries) << "the unseen line keeps its picture";
    EXPECT_LT(leftBytes, bytes);
    EXPECT_GE(left, 1) << "the line on screen lost its picture";

    Frame(true);
    ASSERT_TRUE(ReadScreen(after.data()));
    int differ = 0;
    for (int i = 0; i < kPixels; ++i) differ += before[i] != after[i];
    EXPECT_EQ(differ, 0) << "the line made again differs";
}

}  // namespace
