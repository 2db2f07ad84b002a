// Text from a glyph atlas, laid out and blended as the desktop's renderer
// does it: each face's line is one coverage picture (overlapping glyphs
// join by OR), shifted right or down when a glyph reaches past the line's
// start or top; the face is blended over the edge one pixel in, and the
// two over the screen one pixel up and left of (x, y). Blending is the
// desktop's: a channel becomes (source * a >> 8) + (screen * (255 - a) >> 8).
// A '~' is laid out as a space and the game's own tilde stamped into its
// cell, where and as the desktop stamps it.
#include "media/glyph_text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "media/tilde_glyph.h"

namespace {

// The composed lines of one text; wider text is cut (it is off screen).
constexpr int kLineW = 2048;
constexpr int kLineH = 64;
constexpr int kMaxChars = 1024;
uint8_t faceLine[kLineH][kLineW];
uint8_t edgeLine[kLineH][kLineW];
const AtlasGlyph* textGlyphs[kMaxChars];
// The places in textGlyphs of the text's tildes.
int tildeAt[kMaxChars];
int tildeCount = 0;

// Next codepoint of UTF-8 text (advances *p; 0 at the end).
uint32_t NextCodepoint(const unsigned char** p) {
    const unsigned char* s = *p;
    if (!*s) return 0;
    uint32_t c = *s++;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra) c &= 0x3F >> extra;
    for (; extra > 0 && (*s & 0xC0) == 0x80; --extra) c = (c << 6) | (*s++ & 0x3F);
    *p = s;
    return c;
}

// The text's glyphs (the atlas's lacking ones left out); returns the count.
int TextGlyphs(const GlyphAtlas& atlas, const char* utf8) {
    int n = 0;
    tildeCount = 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8);
    for (uint32_t cp = NextCodepoint(&p); cp && n < kMaxChars; cp = NextCodepoint(&p)) {
        const bool tilde = cp == '~';
        if (const AtlasGlyph* g = FindAtlasGlyph(atlas, tilde ? ' ' : cp)) {
            if (tilde) tildeAt[tildeCount++] = n;
            textGlyphs[n++] = g;
        }
    }
    return n;
}

// Where a face's line picture starts and how large it is.
struct LineBox {
    int shiftX, shiftY;  // the pen's start and the line's top inside the picture
    int w, h;
};

LineBox MeasureLine(const AtlasFaceMetrics& m, int outline, bool edge, int n) {
    int pen = 0, left = 0, top = 0, right = 0, bottom = 0;
    for (int i = 0; i < n; ++i) {
        const AtlasGlyphImage& g = edge ? textGlyphs[i]->edge : textGlyphs[i]->face;
        if (pen + g.minX < left) left = pen + g.minX;
        if (m.ascent - g.maxY < top) top = m.ascent - g.maxY;
        const int reach = pen + (g.maxX > g.advance ? g.maxX : g.advance);
        if (reach > right) right = reach;
        if (m.ascent - g.minY > bottom) bottom = m.ascent - g.minY;
        pen += g.advance;
    }
    LineBox box{-left, -top, 0, 0};
    box.w = box.shiftX + right;
    if (box.shiftX + pen + 2 * outline > box.w) box.w = box.shiftX + pen + 2 * outline;
    box.h = box.shiftY + bottom;
    if (m.height + 2 * outline > box.h) box.h = m.height + 2 * outline;
    if (box.w > kLineW) box.w = kLineW;
    if (box.h > kLineH) box.h = kLineH;
    return box;
}

void ComposeLine(const GlyphAtlas& atlas, bool edge, int n, const LineBox& box, uint8_t (*line)[kLineW]) {
    for (int y = 0; y < box.h; ++y) std::memset(line[y], 0, static_cast<size_t>(box.w));
    int pen = 0;
    for (int i = 0; i < n; ++i) {
        const AtlasGlyphImage& g = edge ? textGlyphs[i]->edge : textGlyphs[i]->face;
        const int left = box.shiftX + pen + g.offsetX, top = box.shiftY + g.offsetY;
        for (int y = 0; y < g.h; ++y) {
            const int ly = top + y;
            if (ly < 0 || ly >= box.h) continue;
            const uint8_t* src = atlas.coverage + static_cast<size_t>(g.atlasY + y) * atlas.width + g.atlasX;
            for (int x = 0; x < g.w; ++x) {
                const int lx = left + x;
                if (lx >= 0 && lx < box.w) line[ly][lx] |= src[x];
            }
        }
        pen += g.advance;
    }
}

// Stamps the tilde (or its edge, one pixel down and right as the edge face
// lies) into a composed line: each tilde centred in its space's cell, which
// starts where the text before it ends, its middle row kTildeRaise above
// the face's baseline; a pixel keeps the larger coverage.
void StampTildes(const GlyphAtlas& atlas, bool edge, const LineBox& box, uint8_t (*line)[kLineW]) {
    const AtlasGlyph* space = FindAtlasGlyph(atlas, ' ');
    if (!space) return;
    const int shift = edge ? 1 : 0;
    for (int t = 0; t < tildeCount; ++t) {
        const int before = tildeAt[t] ? MeasureLine(atlas.face, 0, false, tildeAt[t]).w : 0;
        const int left = before + shift + (space->face.advance - kTildeWidth) / 2;
        const int top = atlas.face.ascent + shift - kTildeRaise - kTildeHeight / 2;
        for (int ty = -1; ty <= kTildeHeight; ++ty)
            for (int tx = -1; tx <= kTildeWidth; ++tx) {
                const uint8_t cover = edge ? TildeEdgeCoverage(tx, ty) : TildeCoverage(tx, ty);
                const int px = left + tx, py = top + ty;
                if (!cover || px < 0 || py < 0 || px >= box.w || py >= box.h) continue;
                if (cover > line[py][px]) line[py][px] = cover;
            }
    }
}

inline uint32_t Mix(uint32_t s, uint32_t d, uint32_t a) { return ((s * a) >> 8) + ((d * (255 - a)) >> 8); }

// Colour c (0xRRGGBB) with coverage a over the ARGB pixel d.
inline uint32_t OverArgb(uint32_t c, uint32_t a, uint32_t d) {
    if (a == 0) return d;
    if (a == 255) return 0xFF000000u | c;
    return (Mix(255, d >> 24, a) << 24) | (Mix((c >> 16) & 0xFF, (d >> 16) & 0xFF, a) << 16) |
           (Mix((c >> 8) & 0xFF, (d >> 8) & 0xFF, a) << 8) | Mix(c & 0xFF, d & 0xFF, a);
}

}  // namespace

const AtlasGlyph* FindAtlasGlyph(const GlyphAtlas& atlas, uint32_t codepoint) {
    int lo = 0, hi = atlas.glyphCount - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const uint32_t c = atlas.glyphs[mid].codepoint;
        if (c == codepoint) return &atlas.glyphs[mid];
        if (c < codepoint) lo = mid + 1;
        else hi = mid - 1;
    }
    return nullptr;
}

bool AtlasImagesInside(const GlyphAtlas& atlas) {
    for (int i = 0; i < atlas.glyphCount; ++i)
        for (const AtlasGlyphImage* g : {&atlas.glyphs[i].face, &atlas.glyphs[i].edge})
            if (g->w < 0 || g->h < 0 || g->atlasX < 0 || g->atlasY < 0 || g->atlasX + g->w > atlas.width ||
                g->atlasY + g->h > atlas.height)
                return false;
    return true;
}

int AtlasTextWidth(const GlyphAtlas& atlas, const char* utf8) {
    if (!utf8 || !utf8[0]) return 0;
    const int n = TextGlyphs(atlas, utf8);
    return n ? MeasureLine(atlas.face, 0, false, n).w : 0;
}

namespace {

// The text's picture laid out and its two faces composed: the edge with the
// face over it, one pixel in; each pixel ARGB (its alpha the coverage).
// Calls put(lx, ly, pixel) for every pixel that inks anything.
template <typename Put>
void ComposeText(const GlyphAtlas& atlas, const char* utf8, uint32_t colour, uint32_t edgeColour, int* w, int* h,
                 Put put) {
    *w = *h = 0;
    if (!utf8 || !utf8[0]) return;
    const int n = TextGlyphs(atlas, utf8);
    if (n == 0) return;
    const LineBox face = MeasureLine(atlas.face, 0, false, n);
    const LineBox edge = MeasureLine(atlas.edge, atlas.outline, true, n);
    ComposeLine(atlas, false, n, face, faceLine);
    ComposeLine(atlas, true, n, edge, edgeLine);
    StampTildes(atlas, false, face, faceLine);
    StampTildes(atlas, true, edge, edgeLine);
    colour &= 0xFFFFFF;
    edgeColour &= 0xFFFFFF;
    *w = edge.w;
    *h = edge.h;
    for (int ly = 0; ly < edge.h; ++ly) {
        const int fy = ly - 1;
        for (int lx = 0; lx < edge.w; ++lx) {
            uint32_t p = (static_cast<uint32_t>(edgeLine[ly][lx]) << 24) | edgeColour;
            const int fx = lx - 1;
            if (fy >= 0 && fy < face.h && fx >= 0 && fx < face.w) p = OverArgb(colour, faceLine[fy][fx], p);
            if (p >> 24) put(lx, ly, p);
        }
    }
}

}  // namespace

bool ComposeAtlasText(const GlyphAtlas& atlas, const char* utf8, uint32_t colour, uint32_t edgeColour,
                      uint32_t* pixels, int capacityW, int capacityH, int* w, int* h) {
    int tw = 0, th = 0;
    ComposeText(atlas, utf8, colour, edgeColour, &tw, &th, [](int, int, uint32_t) {});
    *w = tw;
    *h = th;
    if (tw == 0 || th == 0 || tw > capacityW || th > capacityH) return false;
    for (int i = 0; i < tw * th; ++i) pixels[i] = 0;
    ComposeText(atlas, utf8, colour, edgeColour, &tw, &th,
                [&](int lx, int ly, uint32_t p) { pixels[static_cast<size_t>(ly) * tw + lx] = p; });
    return true;
}

void DrawAtlasText(const GlyphAtlas& atlas, const TextTarget& target, int x, int y, const char* utf8,
                   uint32_t colour, uint32_t edgeColour) {
    int w = 0, h = 0;
    // The composed picture over the screen, one pixel up and left of (x, y).
    ComposeText(atlas, utf8, colour, edgeColour, &w, &h, [&](int lx, int ly, uint32_t p) {
        const int sy = y - 1 + ly, sx = x - 1 + lx;
        if (sy < 0 || sy >= target.height || sx < 0 || sx >= target.width) return;
        uint32_t& d = target.pixels[static_cast<size_t>(sy) * target.width + sx];
        const uint32_t a = p >> 24;
        const uint32_t r = (p >> 16) & 0xFF, gch = (p >> 8) & 0xFF, b = p & 0xFF;
        const uint32_t keep =
            d & ~((0xFFu << target.redShift) | (0xFFu << target.greenShift) | (0xFFu << target.blueShift));
        if (a == 255) {
            d = keep | (r << target.redShift) | (gch << target.greenShift) | (b << target.blueShift);
            return;
        }
        d = keep | (Mix(r, (d >> target.redShift) & 0xFF, a) << target.redShift) |
            (Mix(gch, (d >> target.greenShift) & 0xFF, a) << target.greenShift) |
            (Mix(b, (d >> target.blueShift) & 0xFF, a) << target.blueShift);
    });
}

// ---- The table --------------------------------------------------------------------

namespace {

constexpr int kImageFields = 11;

bool ReadInts(const char** p, const char* end, long* out, int n) {
    for (int i = 0; i < n; ++i) {
        while (*p < end && (**p == ' ' || **p == '\t')) ++*p;
        if (*p >= end) return false;
        char* stop = nullptr;
        out[i] = std::strtol(*p, &stop, 10);
        if (stop == *p || out[i] < -32768 || out[i] > 32767) return false;
        *p = stop;
    }
    return true;
}

AtlasGlyphImage ImageFrom(const long* v) {
    auto s = [](long x) { return static_cast<int16_t>(x); };
    return AtlasGlyphImage{s(v[0]), s(v[1]), s(v[2]), s(v[3]), s(v[4]), s(v[5]), s(v[6]), s(v[7]), s(v[8]), s(v[9]),
                           s(v[10])};
}

int PrintImage(char* out, size_t size, const AtlasGlyphImage& g) {
    return std::snprintf(out, size, "  %d %d %d %d %d  %d %d %d %d  %d %d", g.minX, g.maxX, g.minY, g.maxY, g.advance,
                         g.atlasX, g.atlasY, g.w, g.h, g.offsetX, g.offsetY);
}

}  // namespace

bool ParseGlyphTable(const char* text, size_t len, GlyphAtlas* atlas, AtlasGlyph* glyphs, int capacity) {
    const char* p = text;
    const char* end = text + len;
    bool haveMetrics = false;
    int n = 0;
    while (p < end) {
        const char* eol = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        if (!eol) eol = end;
        const char* q = p;
        while (q < eol && (*q == ' ' || *q == '\t' || *q == '\r')) ++q;
        if (q < eol && *q != '#') {
            if (!haveMetrics) {
                long m[5];
                if (!ReadInts(&q, eol, m, 5)) return false;
                atlas->face = AtlasFaceMetrics{static_cast<int>(m[0]), static_cast<int>(m[1])};
                atlas->edge = AtlasFaceMetrics{static_cast<int>(m[2]), static_cast<int>(m[3])};
                atlas->outline = static_cast<int>(m[4]);
                haveMetrics = true;
            } else {
                if (eol - q < 3 || q[0] != 'U' || q[1] != '+' || n >= capacity) return false;
                char* stop = nullptr;
                const unsigned long cp = std::strtoul(q + 2, &stop, 16);
                if (stop == q + 2 || cp > 0x10FFFF || (n > 0 && cp <= glyphs[n - 1].codepoint)) return false;
                q = stop;
                long v[2 * kImageFields];
                if (!ReadInts(&q, eol, v, 2 * kImageFields)) return false;
                glyphs[n++] = AtlasGlyph{static_cast<uint32_t>(cp), ImageFrom(v), ImageFrom(v + kImageFields)};
            }
        }
        p = eol + 1;
    }
    atlas->glyphs = glyphs;
    atlas->glyphCount = n;
    return haveMetrics;
}

size_t WriteGlyphTable(const GlyphAtlas& atlas, char* out, size_t outSize) {
    size_t used = 0;
    auto put = [&](int wrote) {
        if (wrote > 0) used += static_cast<size_t>(wrote);
        if (used >= outSize) used = outSize ? outSize - 1 : 0;
    };
    put(std::snprintf(out + used, outSize - used,
                      "# The glyph atlas of the game's font: every character its texts can draw.\n"
                      "# First row: ascent height edge_ascent edge_height outline (pixels).\n"
                      "# Then one row per character, by rising codepoint, two pictures each (face, then edge):\n"
                      "#   min_x max_x min_y max_y advance  atlas_x atlas_y w h  offset_x offset_y\n"
                      "# (the renderer's box, y up from the baseline; the picture in the atlas; its top-left\n"
                      "# from the pen and the line's top).\n"
                      "%d %d %d %d %d\n",
                      atlas.face.ascent, atlas.face.height, atlas.edge.ascent, atlas.edge.height, atlas.outline));
    for (int i = 0; i < atlas.glyphCount; ++i) {
        const AtlasGlyph& g = atlas.glyphs[i];
        put(std::snprintf(out + used, outSize - used, "U+%04X", g.codepoint));
        put(PrintImage(out + used, outSize - used, g.face));
        put(PrintImage(out + used, outSize - used, g.edge));
        if (used + 1 < outSize) out[used++] = '\n';
        out[used] = '\0';
    }
    return used;
}
