// The browser backend's drawing: a software 640x480 picture with pictures
// decoded by stb_image, rectangles, and Shift-JIS text rasterised by
// stb_truetype from the game's font with a one-pixel edge, glyphs cached.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "media/media.h"
#include "media/media_dev.h"
#include "media/web_internal.h"
#include "media/text_audit.h"
#include "media/tilde_glyph.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_BMP
#define STBI_NO_STDIO_WRITE
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

WebCanvas gCanvas;

namespace {

// Colour 0xAARRGGBB as the canvas's byte order, always opaque.
uint32_t Pix(uint32_t argb) {
    return 0xFF000000u | ((argb & 0xFFu) << 16) | (argb & 0xFF00u) | ((argb >> 16) & 0xFFu);
}

// Blends colour c (canvas order) over *dst with coverage a (0..255).
inline void Blend(uint32_t* dst, uint32_t c, unsigned a) {
    if (a == 0) return;
    if (a >= 255) {
        *dst = c;
        return;
    }
    const uint32_t d = *dst;
    const unsigned inv = 255 - a;
    unsigned r = ((c & 0xFF) * a + (d & 0xFF) * inv + 127) / 255;
    unsigned gch = (((c >> 8) & 0xFF) * a + ((d >> 8) & 0xFF) * inv + 127) / 255;
    unsigned b = (((c >> 16) & 0xFF) * a + ((d >> 16) & 0xFF) * inv + 127) / 255;
    *dst = 0xFF000000u | (b << 16) | (gch << 8) | r;
}

// ---- Pictures ------------------------------------------------------------

constexpr int kMaxImages = 512;

struct ImageSlot {
    uint32_t* pixels;  // canvas order; alpha 0 = not drawn
    int w, h;
    bool opaque;
    bool used;
};
ImageSlot images[kMaxImages];
int liveImages = 0;

// Handles start at 1, as on the desktop: the start value 0 of a record
// never names a picture.
ImageSlot* ImageFor(int handle) {
    if (handle < 1 || handle > kMaxImages) return nullptr;
    ImageSlot* s = &images[handle - 1];
    return s->used ? s : nullptr;
}

// ---- Font and glyphs ---------------------------------------------------------

constexpr int kFontPx = 16;
stbtt_fontinfo font;
unsigned char* fontData = nullptr;
float fontScale = 0;
int fontAscent = 0;  // pixels from the top of a text line to its baseline

struct Glyph {
    uint32_t codepoint;
    int x0, y0;          // top-left of the glyph's picture from the pen on the baseline
    int w, h;            // glyph picture (the edge picture is w+2 by h+2)
    int advance;         // pixels to the next pen position
    uint32_t fg, edge;   // offsets of the two coverage pictures in the pool
    bool used;
};
constexpr int kGlyphSlots = 8192;  // a power of two, for the probe mask
constexpr size_t kGlyphPoolBytes = 6u << 20;
Glyph glyphs[kGlyphSlots];
unsigned char* glyphPool = nullptr;
size_t glyphPoolUsed = 0;

void ClearGlyphs() {
    std::memset(glyphs, 0, sizeof glyphs);
    glyphPoolUsed = 0;
}

// The glyph of a codepoint, rasterised on first use (nullptr: no font).
const Glyph* GlyphFor(uint32_t cp) {
    if (!fontData) return nullptr;
    uint32_t i = (cp * 2654435761u) & (kGlyphSlots - 1);
    for (int probe = 0; probe < kGlyphSlots; ++probe, i = (i + 1) & (kGlyphSlots - 1)) {
        Glyph& gl = glyphs[i];
        if (gl.used && gl.codepoint == cp) return &gl;
        if (gl.used) continue;
        int adv = 0, lsb = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetCodepointHMetrics(&font, static_cast<int>(cp), &adv, &lsb);
        stbtt_GetCodepointBitmapBox(&font, static_cast<int>(cp), fontScale, fontScale, &x0, &y0, &x1, &y1);
        int w = x1 > x0 ? x1 - x0 : 0, h = y1 > y0 ? y1 - y0 : 0;
        size_t need = static_cast<size_t>(w) * h + static_cast<size_t>(w + 2) * (h + 2);
        if (glyphPoolUsed + need > kGlyphPoolBytes || probe > kGlyphSlots / 2) {
            // A full cache starts over; the game's texts need far less.
            ClearGlyphs();
            return GlyphFor(cp);
        }
        gl = Glyph{cp, x0, y0, w, h, static_cast<int>(adv * fontScale + 0.5f),
                   static_cast<uint32_t>(glyphPoolUsed), static_cast<uint32_t>(glyphPoolUsed + w * h), true};
        unsigned char* fg = glyphPool + gl.fg;
        unsigned char* edge = glyphPool + gl.edge;
        if (w > 0 && h > 0) stbtt_MakeCodepointBitmap(&font, fg, w, h, w, fontScale, fontScale, static_cast<int>(cp));
        // The edge: the glyph grown by one pixel all round (full weight
        // beside a stroke, a little less on the diagonals, as a round pen).
        const int ew = w + 2, eh = h + 2;
        for (int y = 0; y < eh; ++y) {
            for (int x = 0; x < ew; ++x) {
                unsigned best = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        int sx = x - 1 + dx, sy = y - 1 + dy;
                        if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                        unsigned v = fg[sy * w + sx];
                        if (dx && dy) v = v * 3 / 4;
                        if (v > best) best = v;
                    }
                }
                edge[y * ew + x] = static_cast<unsigned char>(best);
            }
        }
        glyphPoolUsed += need;
        return &gl;
    }
    return nullptr;
}

// Draws a coverage picture in one colour, clipped to the screen.
void DrawCoverage(int left, int top, const unsigned char* cov, int w, int h, uint32_t colour) {
    for (int y = 0; y < h; ++y) {
        int sy = top + y;
        if (sy < 0 || sy >= kWebScreenH) continue;
        uint32_t* row = gCanvas.pixels + sy * kWebScreenW;
        for (int x = 0; x < w; ++x) {
            int sx = left + x;
            if (sx < 0 || sx >= kWebScreenW) continue;
            Blend(row + sx, colour, cov[y * w + x]);
        }
    }
}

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

}  // namespace

// ---- Set-up ------------------------------------------------------------------

bool WebCanvasOpenFont() {
    if (!glyphPool) glyphPool = static_cast<unsigned char*>(std::malloc(kGlyphPoolBytes));
    char path[1024];
    WebResolvePath("font/ipag.ttf", path, sizeof path);
    FILE* f = std::fopen(path, "rb");
#ifdef PORPOR_SYSTEM_FONT
    if (!f) f = std::fopen(PORPOR_SYSTEM_FONT, "rb");
#endif
    if (!f || !glyphPool) {
        if (f) std::fclose(f);
        return false;
    }
    std::fseek(f, 0, SEEK_END);
    long n = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    fontData = n > 0 ? static_cast<unsigned char*>(std::malloc(static_cast<size_t>(n))) : nullptr;
    bool ok = fontData && std::fread(fontData, 1, static_cast<size_t>(n), f) == static_cast<size_t>(n) &&
              stbtt_InitFont(&font, fontData, stbtt_GetFontOffsetForIndex(fontData, 0));
    std::fclose(f);
    if (!ok) {
        std::free(fontData);
        fontData = nullptr;
        return false;
    }
    // 16 px to the em, as the desktop's 16-point face at 72 dpi.
    fontScale = stbtt_ScaleForMappingEmToPixels(&font, kFontPx);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);
    fontAscent = static_cast<int>(ascent * fontScale + 0.999f);
    ClearGlyphs();
    return true;
}

void WebCanvasRelease() {
    DeleteAllImages(0);
    ClearGlyphs();
    std::free(fontData);
    fontData = nullptr;
}

// ---- Drawing -------------------------------------------------------------------

void SetDrawTarget(int) {}
void SetFontSize(int) {}
void SetDrawingEnabled(bool enabled) { gCanvas.drawing = enabled; }

void ClearScreen() {
    if (!gCanvas.drawing) return;
    for (uint32_t& p : gCanvas.pixels) p = 0xFF000000u;
}

int LoadImage(const char* path) {
    char full[1024];
    WebResolvePath(path, full, sizeof full);
    int w = 0, h = 0, channels = 0;
    unsigned char* rgba = stbi_load(full, &w, &h, &channels, 4);
    if (!rgba) return -1;
    // Pictures without an alpha channel use magenta as the transparent
    // colour; a picture with no transparent pixel is copied, not blended.
    const bool hasAlpha = channels == 2 || channels == 4;
    bool opaque = true;
    uint32_t* px = reinterpret_cast<uint32_t*>(rgba);
    for (int i = 0; i < w * h; ++i) {
        uint32_t p = px[i];
        if (hasAlpha) {
            if ((p >> 24) != 0xFF) opaque = false;
        } else if ((p & 0xFFFFFFu) == 0xFF00FFu) {  // R=FF G=00 B=FF in canvas order
            px[i] = 0;
            opaque = false;
        } else {
            px[i] = p | 0xFF000000u;
        }
    }
    for (int i = 0; i < kMaxImages; ++i) {
        if (!images[i].used) {
            images[i] = ImageSlot{px, w, h, opaque, true};
            ++liveImages;
            return i + 1;
        }
    }
    stbi_image_free(rgba);
    return -1;
}

void DrawImage(int x, int y, int handle, int) {
    if (!gCanvas.drawing) return;
    const ImageSlot* s = ImageFor(handle);
    if (!s) return;
    const int x0 = x < 0 ? -x : 0, x1 = x + s->w > kWebScreenW ? kWebScreenW - x : s->w;
    if (x0 >= x1) return;
    for (int row = 0; row < s->h; ++row) {
        const int sy = y + row;
        if (sy < 0 || sy >= kWebScreenH) continue;
        const uint32_t* src = s->pixels + row * s->w;
        uint32_t* dst = gCanvas.pixels + sy * kWebScreenW + x;
        if (s->opaque) {
            std::memcpy(dst + x0, src + x0, static_cast<size_t>(x1 - x0) * 4);
            continue;
        }
        for (int col = x0; col < x1; ++col) Blend(dst + col, src[col] | 0xFF000000u, src[col] >> 24);
    }
}

void GetImageSize(int handle, int* w, int* h) {
    const ImageSlot* s = ImageFor(handle);
    *w = s ? s->w : 0;
    *h = s ? s->h : 0;
}

void DeleteImage(int handle, int) {
    ImageSlot* s = ImageFor(handle);
    if (!s) return;
    stbi_image_free(s->pixels);
    *s = ImageSlot{};
    --liveImages;
}

void DeleteAllImages(int) {
    for (int i = 0; i < kMaxImages; ++i) DeleteImage(i + 1, 0);
}

int LiveImageCount() { return liveImages; }

// The same pixels as the desktop renderer: x1..x2-1 by y1..y2-1.
void DrawRect(int x1, int y1, int x2, int y2, uint32_t colour, int filled) {
    if (!gCanvas.drawing) return;
    const uint32_t c = Pix(colour);
    auto span = [&](int y, int from, int to) {
        if (y < 0 || y >= kWebScreenH) return;
        if (from < 0) from = 0;
        if (to > kWebScreenW) to = kWebScreenW;
        for (int x = from; x < to; ++x) gCanvas.pixels[y * kWebScreenW + x] = c;
    };
    if (x2 <= x1 || y2 <= y1) return;
    if (filled) {
        for (int y = y1; y < y2; ++y) span(y, x1, x2);
        return;
    }
    span(y1, x1, x2);
    span(y2 - 1, x1, x2);
    for (int y = y1 + 1; y < y2 - 1; ++y) {
        span(y, x1, x1 + 1);
        span(y, x2 - 1, x2);
    }
}

void DrawText(int x, int y, const char* sjisText, uint32_t colour, uint32_t edgeColour) {
    AuditDrawnText(sjisText);
    if (!gCanvas.drawing || !sjisText || !sjisText[0] || !fontData) return;
    char utf8[4096];
    SjisToUtf8(sjisText, utf8, sizeof utf8);
    const uint32_t fgc = Pix(colour), edc = Pix(edgeColour);
    const int baseline = y + fontAscent;
    // Edges first for the whole line, so that no edge covers a neighbour.
    for (int pass = 0; pass < 2; ++pass) {
        int pen = x;
        const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8);
        for (uint32_t cp = NextCodepoint(&p); cp; cp = NextCodepoint(&p)) {
            if (cp == '~') {
                // The font's '~' is a raised bar: the game's own tilde in a space's cell.
                const Glyph* space = GlyphFor(' ');
                if (!space) return;
                const int left = pen + (space->advance - kTildeWidth) / 2;
                const int top = baseline - kTildeRaise - kTildeHeight / 2;
                if (pass == 0)
                    DrawCoverage(left - 1, top - 1, kTildeRows.edge, kTildeWidth + 2, kTildeHeight + 2, edc);
                else
                    DrawCoverage(left, top, kTildeRows.mask, kTildeWidth, kTildeHeight, fgc);
                pen += space->advance;
                continue;
            }
            const Glyph* gl = GlyphFor(cp);
            if (!gl) return;
            if (gl->w > 0) {
                if (pass == 0)
                    DrawCoverage(pen + gl->x0 - 1, baseline + gl->y0 - 1, glyphPool + gl->edge, gl->w + 2,
                                 gl->h + 2, edc);
                else
                    DrawCoverage(pen + gl->x0, baseline + gl->y0, glyphPool + gl->fg, gl->w, gl->h, fgc);
            }
            pen += gl->advance;
        }
    }
}

void DrawTextFormat(int x, int y, uint32_t colour, const char* format, ...) {
    if (!gCanvas.drawing && !TextAuditOn()) return;
    char buf[1024];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    DrawText(x, y, buf, colour, 0);
}

// ---- Looking at the picture ----------------------------------------------------------

bool SaveScreenshotPng(const char* path) {
    return stbi_write_png(path, kWebScreenW, kWebScreenH, 4, gCanvas.pixels, kWebScreenW * 4) != 0;
}

uint32_t ScreenPixel(int x, int y) {
    if (x < 0 || y < 0 || x >= kWebScreenW || y >= kWebScreenH) return 0;
    uint32_t p = gCanvas.pixels[y * kWebScreenW + x];
    return (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
}
