// Pictures without a transparent pixel are copied rather than blended; the
// copy must draw exactly what the blend drew: every pixel of an opaque
// picture, and nothing where a keyed picture is magenta.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "media/media.h"
#include "media/media_dev.h"

namespace {

// Writes a 24-bit BMP of w x h pixels (0xRRGGBB each, top row first).
std::string WriteBmp(const char* name, int w, int h, const std::vector<uint32_t>& px) {
    const std::string path = "/tmp/porpor_pic_" + std::to_string(getpid()) + "_" + name + ".bmp";
    const int rowBytes = (w * 3 + 3) & ~3;
    const uint32_t size = 54 + rowBytes * h;
    std::vector<uint8_t> b(size, 0);
    auto put32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, size);
    put32(10, 54);
    put32(14, 40);
    put32(18, w);
    put32(22, h);
    b[26] = 1;
    b[28] = 24;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t c = px[y * w + x];
            uint8_t* p = &b[54 + (h - 1 - y) * rowBytes + x * 3];
            p[0] = c & 0xFF;
            p[1] = (c >> 8) & 0xFF;
            p[2] = (c >> 16) & 0xFF;
        }
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
    return path;
}

uint32_t DrawnOverRed(int handle, int x, int y) {
    ClearScreen();
    DrawRect(0, 0, 64, 64, kRed, 1);
    DrawImage(16, 16, handle, 1);
    FlipScreen();
    return ScreenPixel(16 + x, 16 + y) & 0xFFFFFFu;
}

TEST(PictureCopy, OpaqueAndKeyedPicturesDrawAsBefore) {
    // A 4x4 blue picture, and the same with a magenta hole at (1, 2).
    std::vector<uint32_t> blue(16, 0x0000FF);
    std::vector<uint32_t> keyed = blue;
    keyed[2 * 4 + 1] = 0xFF00FF;
    const std::string opaquePath = WriteBmp("opaque", 4, 4, blue);
    const std::string keyedPath = WriteBmp("keyed", 4, 4, keyed);
    const int opaque = LoadImage(opaquePath.c_str());
    const int holed = LoadImage(keyedPath.c_str());
    ASSERT_GT(opaque, 0);
    ASSERT_GT(holed, 0);

    // Picture, pixel, colour expected over red.
    struct Case {
        int handle;
        int x, y;
        uint32_t colour;
    };
    const Case cases[] = {
        {opaque, 0, 0, 0x0000FF}, {opaque, 1, 2, 0x0000FF}, {opaque, 3, 3, 0x0000FF},
        {holed, 0, 0, 0x0000FF},  {holed, 1, 2, 0xFF0000},  {holed, 2, 2, 0x0000FF},
        {opaque, 4, 4, 0xFF0000},  // just outside the picture
    };
    for (const Case& c : cases)
        EXPECT_EQ(DrawnOverRed(c.handle, c.x, c.y), c.colour) << "handle " << c.handle << " at " << c.x << "," << c.y;

    DeleteImage(opaque, 0);
    DeleteImage(holed, 0);
    std::remove(opaquePath.c_str());
    std::remove(keyedPath.c_str());
}

}  // namespace
