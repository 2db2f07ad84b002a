// The glyph atlas made with the desktop's own text renderer: each character
// drawn alone by the kit's face and its edged twin, cut to its inked box and
// packed into one coverage picture (an 8-bit PNG) beside its table. Read
// back here too, for the tests that hold the atlas's text against the kit's.
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "media/glyph_text.h"
#include "media/media_dev.h"
#include "media/sdl/media_internal.h"

namespace {

// Packer wraps its shelves at this width, and the same number is the row stride of the coverage
// buffer in Blit and BakeGlyphAtlas, so all of them have to change together.
constexpr int kAtlasWidth = 1024;

// A glyph between cutting and packing. The coverage is w * h bytes, row after row without padding,
// and empty when nothing was inked; the atlas position in the image stays zero until Packer sets
// it.
struct Cut {
    std::vector<uint8_t> coverage;
    AtlasGlyphImage image;
};

// One glyph of a face, drawn alone and cut to the pixels it inks.
Cut CutGlyph(TTF_Font* font, uint32_t cp) {
    // Zeroed first, so the early returns below give a glyph of width 0 that still has its metrics.
    Cut cut{};
    AtlasGlyphImage& g = cut.image;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(font, cp, &minX, &maxX, &minY, &maxY, &advance);
    g.minX = static_cast<int16_t>(minX);
    g.maxX = static_cast<int16_t>(maxX);
    g.minY = static_cast<int16_t>(minY);
    g.maxY = static_cast<int16_t>(maxY);
    g.advance = static_cast<int16_t>(advance);
    SDL_Surface* s = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255});
    if (!s) return cut;
    // The alpha lambda needs this format: alpha in the top byte of each 32-bit pixel. The pitch
    // counts bytes, so it is added before the cast.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!argb) return cut;
    auto alpha = [&](int x, int y) {
        return static_cast<uint8_t>(
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch)[x] >> 24);
    };
    // The box starts inside out; x1 stays -1 when no pixel has any alpha, as for a space, which
    // then keeps its advance but no picture.
    int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x)
            if (alpha(x, y)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 >= 0) {
        // The glyph's own picture has the pen where its box starts (or at 0)
        // and the line's top where its box's top is (or at 0).
        const int penX = minX < 0 ? -minX : 0;
        // With an ascent of 20 and maxY of 23 the glyph rises 3 pixels above the line, so lineTop
        // is 3 and ink starting in row 0 gets offsetY -3. penX does the same sideways: minX -2
        // gives penX 2.
        const int lineTop = TTF_FontAscent(font) - maxY < 0 ? maxY - TTF_FontAscent(font) : 0;
        g.w = static_cast<int16_t>(x1 - x0 + 1);
        g.h = static_cast<int16_t>(y1 - y0 + 1);
        g.offsetX = static_cast<int16_t>(x0 - penX);
        g.offsetY = static_cast<int16_t>(y0 - lineTop);
        cut.coverage.resize(static_cast<size_t>(g.w) * g.h);
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x) cut.coverage[static_cast<size_t>(y) * g.w + x] = alpha(x0 + x, y0 + y);
    }
    SDL_FreeSurface(argb);
    return cut;
}

// Shelves of glyph pictures, one pixel apart, left to right.
struct Packer {
    int x = 0, y = 0, shelf = 0;
    // Gives the glyph its place and moves on. At x 1000 a glyph 30 wide would end at 1030, past
    // 1024, so it opens a new shelf; if the first shelf was 24 high, that one starts at y 25. A
    // glyph without ink takes no room.
    void Place(AtlasGlyphImage* g) {
        if (g->w == 0) return;
        if (x + g->w > kAtlasWidth) {
            x = 0;
            y += shelf + 1;
            shelf = 0;
        }
        g->atlasX = static_cast<int16_t>(x);
        g->atlasY = static_cast<int16_t>(y);
        x += g->w + 1;
        shelf = std::max(shelf, static_cast<int>(g->h));
    }
};

// The glyph must have been placed already. One without ink has height 0, so its empty coverage is
// never indexed.
void Blit(std::vector<uint8_t>& atlas, const Cut& c) {
    const AtlasGlyphImage& g = c.image;
    for (int y = 0; y < g.h; ++y)
        std::memcpy(&atlas[static_cast<size_t>(g.atlasY + y) * kAtlasWidth + g.atlasX], &c.coverage[static_cast<size_t>(y) * g.w],
                    static_cast<size_t>(g.w));
}

// The atlas read back (LoadGlyphAtlas).
std::vector<AtlasGlyph> loadedGlyphs;
// The loaded atlas points into this buffer rather than owning a copy, so another load invalidates
// the coverage of an atlas loaded before.
std::vector<uint8_t> loadedCoverage;

}  // namespace

// The picture is saved before the table is opened, so a failed picture leaves the table file
// untouched.
bool BakeGlyphAtlas(const uint32_t* codepoints, int count, const char* pngPath, const char* tablePath) {
    if (!gMedia.font || !gMedia.edgeFont) return false;
    std::vector<uint32_t> cps(codepoints, codepoints + count);
    // Sorting lets unique drop repeated characters and puts the table in ascending order: B, A, B
    // becomes A, B.
    std::sort(cps.begin(), cps.end());
    cps.erase(std::unique(cps.begin(), cps.end()), cps.end());
    std::vector<Cut> faces, edges;
    std::vector<AtlasGlyph> glyphs;
    Packer packer;
    for (uint32_t cp : cps) {
        faces.push_back(CutGlyph(gMedia.font, cp));
        edges.push_back(CutGlyph(gMedia.edgeFont, cp));
        // Both are placed before the images are copied into glyphs, otherwise the table would lack
        // their atlas positions.
        packer.Place(&faces.back().image);
        packer.Place(&edges.back().image);
        glyphs.push_back(AtlasGlyph{cp, faces.back().image, edges.back().image});
    }
    // The last shelf's top plus its tallest glyph; the extra row keeps the height at 1 or more
    // even when nothing was inked.
    const int height = packer.y + packer.shelf + 1;
    std::vector<uint8_t> coverage(static_cast<size_t>(kAtlasWidth) * height, 0);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        Blit(coverage, faces[i]);
        Blit(coverage, edges[i]);
    }
    // An 8-bit picture whose palette is the grey ramp: the byte is the coverage.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kAtlasWidth, height, 8, SDL_PIXELFORMAT_INDEX8);
    if (!s) return false;
    SDL_Color grey[256];
    for (int i = 0; i < 256; ++i) grey[i] = SDL_Color{static_cast<Uint8>(i), static_cast<Uint8>(i), static_cast<Uint8>(i), 255};
    SDL_SetPaletteColors(s->format->palette, grey, 0, 256);
    // Row by row, because the surface's pitch may be wider than the atlas.
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, &coverage[static_cast<size_t>(y) * kAtlasWidth],
                    kAtlasWidth);
    const bool pictureOk = IMG_SavePNG(s, pngPath) == 0;
    SDL_FreeSurface(s);
    if (!pictureOk) return false;

    GlyphAtlas atlas{};
    atlas.face = AtlasFaceMetrics{TTF_FontAscent(gMedia.font), TTF_FontHeight(gMedia.font)};
    atlas.edge = AtlasFaceMetrics{TTF_FontAscent(gMedia.edgeFont), TTF_FontHeight(gMedia.edgeFont)};
    atlas.outline = TTF_GetFontOutline(gMedia.edgeFont);
    atlas.glyphs = glyphs.data();
    atlas.glyphCount = static_cast<int>(glyphs.size());
    std::vector<char> table(512 + glyphs.size() * 160);
    const size_t len = WriteGlyphTable(atlas, table.data(), table.size());
    FILE* f = std::fopen(tablePath, "wb");
    if (!f) return false;
    const bool written = std::fwrite(table.data(), 1, len, f) == len;
    // Closed even after a short write, and a failure to flush at the close counts as a failed
    // bake.
    return (std::fclose(f) == 0) && written;
}

bool LoadGlyphAtlas(const char* pngPath, const char* tablePath, GlyphAtlas* atlas) {
    FILE* f = std::fopen(tablePath, "rb");
    if (!f) return false;
    std::vector<char> text;
    char buf[65536];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.insert(text.end(), buf, buf + n);
    std::fclose(f);
    // One slot for each 40 bytes of table, plus one so that an empty file still has a slot: 4000
    // bytes give 101. The parser is told the number of slots.
    loadedGlyphs.assign(text.size() / 40 + 1, AtlasGlyph{});
    if (!ParseGlyphTable(text.data(), text.size(), atlas, loadedGlyphs.data(), static_cast<int>(loadedGlyphs.size())))
        return false;
    SDL_Surface* s = IMG_Load(pngPath);
    if (!s) return false;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!argb) return false;
    loadedCoverage.resize(static_cast<size_t>(argb->w) * argb->h);
    // The bake's palette is opaque grey, so alpha would read 255 everywhere; the low byte, blue,
    // holds the coverage.
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x)
            loadedCoverage[static_cast<size_t>(y) * argb->w + x] = static_cast<uint8_t>(
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch)[x] & 0xFF);
    atlas->coverage = loadedCoverage.data();
    atlas->width = argb->w;
    atlas->height = argb->h;
    SDL_FreeSurface(argb);
    return true;
}
