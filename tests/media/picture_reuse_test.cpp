// Drawing only what changed since the last frame, and copying text composed
// once on a plain colour, must give every frame exactly the pixels of a full
// redraw. Each case draws a run of frames twice, with the reuse on and off,
// and compares every pixel of every frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/state.h"
#include "lang/lang.h"
#include "media/media.h"
#include "media/media_dev.h"
#include "shell/shell.h"
#include "support/game_fixture.h"
#include "tools/setup_commands.h"

namespace {

constexpr int kPixels = 640 * 480;

// A small picture file: w x h pixels of one colour, with a magenta corner.
std::string WritePicture(const char* name, int w, int h, uint32_t rgb) {
    const std::string path = "/tmp/porpor_reuse_" + std::to_string(getpid()) + "_" + name + ".bmp";
    const int rowBytes = (w * 3 + 3) & ~3;
    std::vector<uint8_t> b(54 + rowBytes * h, 0);
    auto put32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, static_cast<uint32_t>(b.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, w);
    put32(22, h);
    b[26] = 1;
    b[28] = 24;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t c = x < 3 && y < 3 ? 0xFF00FF : rgb;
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

// Every frame's picture, in order.
using Pictures = std::vector<std::vector<uint32_t>>;

void Keep(Pictures* out) {
    std::vector<uint32_t> px(kPixels);
    ASSERT_TRUE(ReadScreen(px.data()));
    out->push_back(std::move(px));
}

// The first frame and pixel where two runs differ, or "".
std::string FirstDifference(const Pictures& reused, const Pictures& full) {
    if (reused.size() != full.size()) return "frame counts differ";
    for (size_t f = 0; f < full.size(); ++f)
        for (int i = 0; i < kPixels; ++i)
            if (reused[f][i] != full[f][i]) {
                char buf[128];
                std::snprintf(buf, sizeof buf, "frame %zu, pixel (%d, %d): %08x reused, %08x drawn in full", f,
                              i % 640, i / 640, reused[f][i], full[f][i]);
                return buf;
            }
    return "";
}

// ---- The kit's operations, frame by frame ------------------------------------

struct KitFrames {
    int blue = -1, red = -1;
    std::string bluePath, redPath;
    bool reload = false;  // swap the blue slot's picture before the next frame
};

// One frame each; the comments say what the reuse must notice.
const std::vector<std::function<void(KitFrames&)>>& KitScript() {
    static const char* kLong =
        "\x82\xa0\x82\xa2\x82\xa4\x82\xa6\x82\xa8\x82\xa0\x82\xa2\x82\xa4\x82\xa6\x82\xa8\x82\xa0\x82\xa2\x82\xa4"
        "\x82\xa6\x82\xa8\x82\xa0\x82\xa2\x82\xa4\x82\xa6\x82\xa8 long text past the cache's key length, drawn "
        "afresh every frame ................................................";
    auto window = [](uint32_t ground, const char* line, int lineY) {
        DrawRect(35, 275, 445, 475, kWhite, 1);
        DrawRect(40, 280, 440, 470, ground, 1);
        DrawText(50, 290, "\x82\xa0\x82\xa2\x82\xa4 first row", kWhite, 0);
        DrawText(50, lineY, line, kWhite, 0);
    };
    static const std::vector<std::function<void(KitFrames&)>> frames = {
        // a window with two rows, then the same again: nothing to redraw
        [=](KitFrames&) { window(kBlack, "second row", 320); },
        [=](KitFrames&) { window(kBlack, "second row", 320); },
        // one row's letter changes, its width not; it grows a letter; it moves down
        [=](KitFrames&) { window(kBlack, "second row", 321); },
        [=](KitFrames&) { window(kBlack, "second rok", 321); },
        [=](KitFrames&) { window(kBlack, "second row!", 320); },
        [=](KitFrames&) { window(kBlack, "second row!", 350); },
        // the ground changes colour under unchanged rows
        [=](KitFrames&) { window(kBlue, "second row!", 350); },
        // a picture appears over the window, then over the first row's text
        [=](KitFrames& k) { window(kBlue, "second row!", 350); DrawImage(60, 300, k.blue, 1); },
        [=](KitFrames& k) { window(kBlue, "second row!", 350); DrawImage(45, 285, k.blue, 1); },
        // text on a picture, on an outline, at the picture's edge, in colour
        [=](KitFrames& k) {
            DrawImage(0, 0, k.blue, 1);
            DrawText(2, 2, "on a picture", kYellow, kRed);
            DrawRect(100, 100, 300, 140, kWhite, 0);
            DrawText(102, 98, "across an outline", kWhite, 0);
            DrawText(120, 115, "inside an outline", kWhite, 0);
            DrawText(0, 470, "bottom edge", kWhite, 0);
            DrawText(630, 200, "right edge", kMagenta, 0);
        },
        [=](KitFrames& k) {
            DrawImage(0, 0, k.blue, 1);
            DrawText(2, 2, "on a picture", kYellow, kRed);
            DrawRect(100, 100, 300, 140, kWhite, 0);
            DrawText(102, 98, "across an outline", kWhite, 0);
            DrawText(120, 115, "inside an outline!", kWhite, 0);
            DrawText(0, 470, "bottom edge", kWhite, 0);
            DrawText(630, 200, "right edge", kMagenta, 0);
        },
        // corners the wrong way round, a long text, an empty text
        [=](KitFrames&) {
            DrawRect(300, 300, 200, 250, kRed, 1);
            DrawRect(300, 300, 200, 250, kYellow, 0);
            DrawText(10, 200, kLong, kWhite, 0);
            DrawText(10, 240, "", kWhite, 0);
        },
        [=](KitFrames&) {
            DrawRect(300, 300, 200, 251, kRed, 1);
            DrawRect(300, 300, 200, 250, kYellow, 0);
            DrawText(10, 200, kLong, kWhite, 0);
        },
        // a picture replaced in the same slot, during a frame and between two
        [=](KitFrames& k) {
            DrawImage(200, 200, k.blue, 1);
            DeleteImage(k.blue, 0);
            k.blue = LoadImage(k.redPath.c_str());
        },
        [=](KitFrames& k) { DrawImage(200, 200, k.blue, 1); },
        [=](KitFrames& k) {
            DrawImage(200, 200, k.blue, 1);
            k.reload = true;
        },
        [=](KitFrames& k) { DrawImage(200, 200, k.blue, 1); },
        // the same frame twice, then one drawn off the picture
        [=](KitFrames& k) { DrawImage(200, 200, k.blue, 1); },
        [=](KitFrames& k) { DrawImage(-10, 470, k.blue, 1); DrawText(-30, -5, "off the top", kWhite, 0); },
    };
    return frames;
}

// Runs the script, each frame after a clear; twice a frame is drawn over
// the last picture without one, as the paused settings window does.
Pictures RunKitScript(bool reuse) {
    SetPictureReuse(reuse);
    KitFrames k;
    k.bluePath = WritePicture("blue", 40, 30, 0x0000FF);
    k.redPath = WritePicture("red", 40, 30, 0xFF0000);
    k.blue = LoadImage(k.bluePath.c_str());
    k.red = LoadImage(k.redPath.c_str());
    Pictures out;
    int n = 0;
    for (const auto& frame : KitScript()) {
        if (k.reload) {
            DeleteImage(k.blue, 0);
            k.blue = LoadImage(k.bluePath.c_str());
            k.reload = false;
        }
        ClearScreen();
        frame(k);
        FlipScreen();
        Keep(&out);
        // Twice a frame drawn over the last one without a clear.
        if (++n == 4 || n == 9) {
            DrawRect(150, 150, 350, 250, kWhite, 1);
            DrawText(160, 160, "over the last frame", kBlack, kWhite);
            FlipScreen();
            Keep(&out);
        }
    }
    DeleteImage(k.blue, 0);
    DeleteImage(k.red, 0);
    std::remove(k.bluePath.c_str());
    std::remove(k.redPath.c_str());
    SetPictureReuse(true);
    return out;
}

TEST(PictureReuse, KitOperationsDrawAsAFullRedraw) {
    const Pictures full = RunKitScript(false);
    const Pictures reused = RunKitScript(true);
    EXPECT_EQ(FirstDifference(reused, full), "");
}

// ---- The game, played ---------------------------------------------------------

class PictureReuseGame : public GameTest {};

// A replay-like line: "keys K N", "wait N", "lang en|ja", or a set-up
// line (warp, set, give).
void Play(const char* line, std::vector<uint64_t>* out) {
    static const struct {
        const char* name;
        int code;
    } kKeys[] = {{"Z", kKeyZ},         {"X", kKeyX},       {"C", kKeyC},       {"V", kKeyV},
                 {"B", kKeyB},         {"SPACE", kKeySpace}, {"UP", kKeyUp},   {"DOWN", kKeyDown},
                 {"LEFT", kKeyLeft},   {"RIGHT", kKeyRight}, {"F1", kKeyF1}, {"A", kKeyA}};
    char buf[128];
    std::snprintf(buf, sizeof buf, "%s", line);
    char* tok[4] = {};
    int n = 0;
    for (char* t = std::strtok(buf, " "); t && n < 4; t = std::strtok(nullptr, " ")) tok[n++] = t;
    uint8_t keys[256] = {};
    long frames = 0;
    if (!std::strcmp(tok[0], "keys")) {
        for (const auto& k : kKeys)
            if (!std::strcmp(tok[1], k.name)) keys[k.code] = 1;
        frames = std::atol(tok[2]);
    } else if (!std::strcmp(tok[0], "wait")) {
        frames = std::atol(tok[1]);
    } else if (!std::strcmp(tok[0], "lang")) {
        ApplyLanguage(!std::strcmp(tok[1], "en") ? Language::kEnglish : Language::kJapanese);
        return;
    } else {
        ASSERT_TRUE(RunSetupLine(n, tok)) << line;
        return;
    }
    SetScriptedKeys(keys);
    static std::vector<uint32_t> px(kPixels);
    for (long i = 0; i < frames; ++i) {
        RunFrame();
        ASSERT_TRUE(ReadScreen(px.data()));
        uint64_t h = 1469598103934665603ull;
        for (uint32_t p : px) h = (h ^ p) * 1099511628211ull;
        out->push_back(h);
    }
    uint8_t none[256] = {};
    SetScriptedKeys(none);
}

// Title, village, the windows of the field command list, a shop, the
// settings window over a paused frame, the world map and a battle with its
// messages and blinking monster, then the same in English.
constexpr const char* kGameScript[] = {
    "wait 20", "keys Z 1", "wait 40", "set heroine.gold 150",
    "keys UP 13", "keys RIGHT 26", "keys UP 26", "keys LEFT 52", "keys UP 130", "keys LEFT 52", "keys UP 13",
    "keys LEFT 130", "keys UP 13", "keys LEFT 13", "keys UP 52",
    "keys Z 1", "wait 14", "keys Z 1", "wait 14", "keys Z 1", "wait 14", "keys Z 1", "wait 14", "keys X 1",
    "wait 14", "keys Z 1", "wait 14", "keys SPACE 1", "wait 14", "keys Z 1", "wait 14",
    "keys X 1", "wait 6", "keys SPACE 1", "wait 6", "keys C 1", "wait 6", "keys SPACE 1", "wait 6",
    "keys V 1", "wait 6", "keys SPACE 1", "wait 6", "keys B 1", "wait 6", "keys A 1", "wait 6",
    "keys F1 1", "wait 6", "keys DOWN 1", "wait 4", "keys F1 1", "wait 6",
    "warp 0 76 37", "wait 10", "give 21",
    "keys LEFT 60", "keys RIGHT 60", "keys LEFT 60", "keys RIGHT 60", "keys LEFT 60", "keys RIGHT 60",
    "wait 120", "keys Z 2", "wait 100", "keys Z 1", "wait 60", "keys Z 1", "wait 60",
    "lang en", "wait 10", "keys C 1", "wait 6", "keys SPACE 1", "wait 6", "keys Z 1", "wait 60",
};

// A fingerprint of every frame's picture.
std::vector<uint64_t> PlayGame(bool reuse) {
    SetPictureReuse(reuse);
    FreshGame(11);
    std::vector<uint64_t> out;
    for (const char* line : kGameScript) Play(line, &out);
    SetPictureReuse(true);
    return out;
}

TEST_F(PictureReuseGame, EveryFrameOfAPlayDrawsAsAFullRedraw) {
    const std::vector<uint64_t> full = PlayGame(false);
    const std::vector<uint64_t> reused = PlayGame(true);
    ASSERT_GT(full.size(), 1000u);
    ASSERT_EQ(reused.size(), full.size());
    size_t firstDifferent = full.size();
    for (size_t i = 0; i < full.size() && firstDifferent == full.size(); ++i)
        if (reused[i] != full[i]) firstDifferent = i;
    EXPECT_EQ(firstDifferent, full.size()) << "frame " << firstDifferent << " of " << full.size() << " differs";
}

}  // namespace
