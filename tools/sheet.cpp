// `porpor-tool sheet OUT.png [--dir DIR]`: a contact sheet of every picture
// the game loads, at 1:1 with its file name, on mid-grey so that
// transparency shows. Pages of the screen are drawn one below the other.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

#include "battle/battle.h"
#include "media/media.h"
#include "media/media_dev.h"
#include "shell/pictures.h"
#include "shell/shell.h"
#include "tools/commands.h"
#include "tools/png_writer.h"

namespace {

constexpr int kPageW = 640;
constexpr int kPageH = 480;
constexpr int kGap = 8;
constexpr int kLabelH = 18;
constexpr uint32_t kGrey = 0xFF808080u;

struct Entry {
    char path[32];
    int handle;
    int w, h;
    int page, x, y;
};

// Every picture the game loads: the start-up pictures, then the monsters'
// (the catalogue's and the merged king's) in file-name order.
std::vector<Entry> Pictures() {
    std::vector<Entry> list;
    auto add = [&list](const char* path) {
        Entry e{};
        std::snprintf(e.path, sizeof e.path, "%s", path);
        list.push_back(e);
    };
    for (const Tile& tile : kTiles) add(tile.picture);
    for (const Picture& picture : kPictures) add(picture.path);
    add(kLogoPicture);
    const size_t firstMonster = list.size();
    for (int i = 0; i < MonsterPictureCount(); ++i) add(MonsterPictureAt(i).path);
    std::sort(list.begin() + static_cast<std::ptrdiff_t>(firstMonster), list.end(),
              [](const Entry& a, const Entry& b) { return std::strcmp(a.path, b.path) < 0; });
    return list;
}

// Shelf packing: left to right, a new shelf when the row is full, a new page
// when the page is full.
int Layout(std::vector<Entry>& list) {
    int page = 0, x = kGap, y = kGap, shelf = 0;
    for (Entry& e : list) {
        int w = e.w > 0 ? e.w : 32, h = (e.h > 0 ? e.h : 32) + kLabelH;
        int cellW = w > 110 ? w : 110;
        if (x + cellW > kPageW - kGap) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        if (y + h > kPageH - kGap) {
            ++page;
            x = kGap;
            y = kGap;
            shelf = 0;
        }
        e.page = page;
        e.x = x;
        e.y = y;
        x += cellW + kGap;
        if (h > shelf) shelf = h;
    }
    return page + 1;
}

}  // namespace

int ToolSheet(int argc, char** argv) {
    const char* out = nullptr;
    const char* dir = nullptr;
    for (int i = 2; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--dir") && i + 1 < argc) dir = argv[++i];
        else if (!out) out = argv[i];
        else out = nullptr, i = argc;
    }
    if (!out) {
        std::fprintf(stderr, "usage: porpor-tool sheet OUT.png [--dir DIR]\n");
        return 2;
    }
    if (!StartHeadlessGame(dir, 1, argv[0])) {
        std::fprintf(stderr, "sheet: the media kit could not start\n");
        return 1;
    }
    std::vector<Entry> list = Pictures();
    int missing = 0;
    for (Entry& e : list) {
        e.handle = LoadImage(e.path);
        GetImageSize(e.handle, &e.w, &e.h);
        if (e.handle < 0) ++missing;
    }
    int pages = Layout(list);
    std::vector<uint32_t> pixels(static_cast<size_t>(kPageW) * kPageH * pages);
    for (int page = 0; page < pages; ++page) {
        ClearScreen();
        DrawRect(0, 0, kPageW, kPageH, kGrey, 1);
        for (const Entry& e : list) {
            if (e.page != page) continue;
            if (e.handle >= 0)
                DrawImage(e.x, e.y, e.handle, 1);
            else
                DrawRect(e.x, e.y, e.x + 32, e.y + 32, kRed, 0);
            const char* name = std::strchr(e.path, '/') + 1;
            DrawText(e.x, e.y + (e.h > 0 ? e.h : 32) + 1, name, kWhite, 0);
        }
        FlipScreen();
        for (int y = 0; y < kPageH; ++y)
            for (int x = 0; x < kPageW; ++x)
                pixels[(static_cast<size_t>(page) * kPageH + y) * kPageW + x] = ScreenPixel(x, y);
    }
    bool ok = WritePng(out, kPageW, kPageH * pages, pixels.data());
    ShutDown();
    if (!ok) {
        std::fprintf(stderr, "sheet: cannot write %s\n", out);
        return 1;
    }
    std::printf("%zu pictures on %d pages, %d missing\n", list.size(), pages, missing);
    return missing ? 1 : 0;
}
