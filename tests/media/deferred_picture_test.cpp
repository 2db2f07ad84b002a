// A picture loaded while drawing is off (fast simulation, the automated
// player) is decoded only when a frame first draws it: its size is known at
// once, and drawn it gives the pixels of a picture loaded with drawing on.
#include <gtest/gtest.h>

#include <vector>

#include "media/media.h"
#include "media/media_dev.h"

namespace {

constexpr int kPixels = 640 * 480;
// Two monster pictures (PNG, with transparent pixels).
constexpr const char* kPictures[] = {"YAYO/01.poru", "YAYO/03.poru"};

std::vector<uint32_t> Drawn(int handle) {
    std::vector<uint32_t> pixels(kPixels);
    ClearScreen();
    DrawRect(0, 0, 640, 480, 0xFF3060A0u, 1);
    DrawImage(40, 30, handle, 1);
    FlipScreen();
    EXPECT_TRUE(ReadScreen(pixels.data()));
    return pixels;
}

TEST(DeferredPicture, KnowsItsSizeAtOnceAndDrawsAsALoadedOne) {
    for (const char* path : kPictures) {
        SCOPED_TRACE(path);
        SetDrawingEnabled(true);
        const int loaded = LoadImage(path);
        ASSERT_GT(loaded, 0);
        SetDrawingEnabled(false);
        const int deferred = LoadImage(path);
        ASSERT_GT(deferred, 0);
        int w = 0, h = 0, dw = 0, dh = 0;
        GetImageSize(loaded, &w, &h);
        GetImageSize(deferred, &dw, &dh);
        EXPECT_GT(w, 0);
        EXPECT_EQ(dw, w);
        EXPECT_EQ(dh, h);
        SetDrawingEnabled(true);
        const std::vector<uint32_t> a = Drawn(deferred), b = Drawn(loaded);
        int differ = 0;
        for (int i = 0; i < kPixels; ++i) differ += a[i] != b[i];
        EXPECT_EQ(differ, 0);
        DeleteImage(deferred, 0);
        DeleteImage(loaded, 0);
    }
}

TEST(DeferredPicture, AFileThatIsNoPictureStillFailsAtLoad) {
    SetDrawingEnabled(false);
    EXPECT_EQ(LoadImage("YAYO/no-such-picture.png"), -1);
    SetDrawingEnabled(true);
}

}  // namespace
