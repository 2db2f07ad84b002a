// `porpor-tool map-dump ID` prints a built-in map as tile codes;
// `porpor-tool map-png ID OUT.png [SCALE] [--dir DIR]` draws it whole,
// with its objects, using the game's tile pictures.
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <vector>

#include "media/media.h"
#include "media/media_dev.h"
#include "tools/commands.h"
#include "tools/png_writer.h"
#include "world/map_catalogue.h"
#include "world/world.h"

namespace {

// Two commands work on the built-in maps: one prints tile codes as text, the other renders a
// picture. Both put the ID through the same check before it indexes kMapCatalogue. The picture
// needs the game started first, because tile images and objects come from the global g. Each page
// of the map is drawn to the screen, flipped, then read back pixel by pixel into one buffer, and
// the PNG is written from that buffer once the media library has ended.
constexpr int kCell = 32;
constexpr int kScreenCols = 20;  // 640 / 32
constexpr int kScreenRows = 15;  // 480 / 32

bool ParseMapId(const char* s, int* id) {
    if (!s) return false;
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    // The whole word must be a number: "12x" leaves end on the x and "" leaves it at the start, so
    // both fail. The range is checked on the long, before narrowing, and *id is untouched on
    // failure.
    if (end == s || *end || v < 0 || v >= kMapCount) return false;
    *id = static_cast<int>(v);
    return true;
}

}  // namespace

int ToolMapDump(int argc, char** argv) {
    int id;
    if (argc < 3 || !ParseMapId(argv[2], &id)) {
        std::fprintf(stderr, "usage: porpor-tool map-dump ID   (ID 0..25)\n");
        return 2;
    }
    const MapText& t = *kMapCatalogue[id].text;
    std::printf("%d %d\n", t.width, t.height);
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x)
            std::printf("%d%c", BuiltInTile(id, x, y), x + 1 < t.width ? ' ' : '\n');
    return 0;
}

int ToolMapPng(int argc, char** argv) {
    int id = -1;
    const char* out = nullptr;
    const char* dir = nullptr;
    int scale = kCell;
    int positional = 0;
    bool ok = true;
    for (int i = 2; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--dir") && i + 1 < argc) {
            dir = argv[++i];
        } else if (positional == 0) {
            // Once ok is false it stays false, so a later good argument cannot hide an earlier bad
            // one.
            ok = ok && ParseMapId(argv[i], &id);
            ++positional;
        } else if (positional == 1) {
            out = argv[i];
            ++positional;
        } else if (positional == 2) {
            scale = std::atoi(argv[i]);
            // atoi gives 0 for a word that is no number, which the lower bound refuses.
            ok = ok && scale >= 1 && scale <= kCell;
            ++positional;
        } else {
            ok = false;
        }
    }
    if (!ok || positional < 2) {
        std::fprintf(stderr, "usage: porpor-tool map-png ID OUT.png [SCALE 1..32] [--dir DATADIR]\n");
        return 2;
    }
    if (!StartHeadlessGame(dir, 1, argv[0])) {
        std::fprintf(stderr, "map-png: the media kit could not start\n");
        return 1;
    }
    SetFramePacing(false);
    const MapText& t = *kMapCatalogue[id].text;
    const int outW = t.width * scale;
    const int outH = t.height * scale;
    std::vector<uint32_t> pixels(static_cast<size_t>(outW) * outH, 0xFF000000u);

    // The screen holds 20 x 15 cells: draw the map a screenful at a time and
    // sample each screen into the picture.
    for (int by = 0; by < t.height; by += kScreenRows)
        for (int bx = 0; bx < t.width; bx += kScreenCols) {
            ClearScreen();
            for (int r = 0; r < kScreenRows && by + r < t.height; ++r)
                for (int c = 0; c < kScreenCols && bx + c < t.width; ++c)
                    DrawImage(c * kCell, r * kCell, g.media.tileImages[BuiltInTile(id, bx + c, by + r)], 1);
            for (const MapObject& o : g.objects) {
                if (o.map != id || o.x < bx || o.y < by || o.x >= bx + kScreenCols || o.y >= by + kScreenRows)
                    continue;
                DrawImage((o.x - bx) * kCell, (o.y - by) * kCell, o.image, 1);
            }
            FlipScreen();
            int x0 = bx * scale, y0 = by * scale;
            // The last page may reach past the map. With 50 columns at scale 8, the page at column
            // 40 covers x 320 to 480, but the picture ends at 400.
            int x1 = std::min(outW, (bx + kScreenCols) * scale);
            int y1 = std::min(outH, (by + kScreenRows) * scale);
            for (int py = y0; py < y1; ++py)
                for (int px = x0; px < x1; ++px) {
                    // Nearest-pixel sampling within the page: at scale 8, output pixel 3 reads
                    // screen pixel 12, and at scale 32 the copy is one to one.
                    int sx = (px - x0) * kCell / scale;
                    int sy = (py - y0) * kCell / scale;
                    pixels[static_cast<size_t>(py) * outW + px] = ScreenPixel(sx, sy);
                }
        }
    EndMediaLibrary();
    if (!WritePng(out, outW, outH, pixels.data())) {
        std::fprintf(stderr, "map-png: cannot write %s\n", out);
        return 1;
    }
    return 0;
}
