// The browser backend's drawing: a software 640x480 picture with pictures
// decoded by stb_image, rectangles, and Shift-JIS text drawn from the glyph
// atlas that the desktop's text renderer made at build time, so the text is
// the desktop's to the pixel.
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "media/glyph_text.h"
#include "media/media.h"
#include "media/media_dev.h"
#include "media/web/web_internal.h"
#include "media/text_audit.h"
#include "media/tilde_glyph.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_BMP
#define STBI_NO_STDIO_WRITE
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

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
    uint32_t serial;  // which picture the slot holds (a reused slot holds another)
    // A picture the page brings after the title (loader.js): its file,
    // read into the slot once it is there; until then it draws nothing.
    char later[96];
};
ImageSlot images[kMaxImages];
uint32_t nextSerial = 1;  // serials of the pictures slots take
int liveImages = 0;

// Reads a picture file into a slot; false when it is missing or no picture.
bool DecodeImage(const char* full, ImageSlot* slot) {
    int w = 0, h = 0, channels = 0;
    unsigned char* rgba = stbi_load(full, &w, &h, &channels, 4);
    if (!rgba) return false;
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
    *slot = ImageSlot{px, w, h, opaque, true, slot->serial, {}};
    return true;
}

// Handles start at 1, as on the desktop: the start value 0 of a record
// never names a picture.
ImageSlot* ImageFor(int handle) {
    if (handle < 1 || handle > kMaxImages) return nullptr;
    ImageSlot* s = &images[handle - 1];
    if (!s->used) return nullptr;
    if (!s->pixels && s->later[0] && access(s->later, F_OK) == 0) {
        char full[sizeof s->later];
        std::memcpy(full, s->later, sizeof full);
        if (!DecodeImage(full, s)) s->later[0] = '\0';  // there, but no picture: stays empty
        else s->serial = nextSerial++;  // another picture than the empty one listed before
    }
    return s;
}

// ---- Text: the glyph atlas baked by the desktop's renderer ------------------------

constexpr int kMaxAtlasGlyphs = 8192;
AtlasGlyph atlasGlyphs[kMaxAtlasGlyphs];
GlyphAtlas atlas{};
unsigned char* atlasCoverage = nullptr;
bool atlasReady = false;

// The canvas keeps R in the low byte.
constexpr TextTarget kCanvasTarget{gCanvas.pixels, kWebScreenW, kWebScreenH, 0, 8, 16};

}  // namespace

// ---- Set-up ------------------------------------------------------------------

bool WebCanvasOpenFont() {
    if (atlasReady) return true;
    char png[1024], table[1024];
    WebResolvePath("font/glyphs.png", png, sizeof png);
    WebResolvePath("font/glyphs.txt", table, sizeof table);
    FILE* f = std::fopen(table, "rb");
    if (!f) return false;
    std::fseek(f, 0, SEEK_END);
    const long n = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    char* text = n > 0 ? static_cast<char*>(std::malloc(static_cast<size_t>(n))) : nullptr;
    bool ok = text && std::fread(text, 1, static_cast<size_t>(n), f) == static_cast<size_t>(n) &&
              ParseGlyphTable(text, static_cast<size_t>(n), &atlas, atlasGlyphs, kMaxAtlasGlyphs);
    std::fclose(f);
    std::free(text);
    int w = 0, h = 0, channels = 0;
    // The atlas's bytes are grey levels: one coverage byte per pixel.
    if (ok) atlasCoverage = stbi_load(png, &w, &h, &channels, 1);
    atlas.coverage = atlasCoverage;
    atlas.width = w;
    atlas.height = h;
    atlasReady = ok && atlasCoverage && AtlasImagesInside(atlas);
    if (!atlasReady) {
        stbi_image_free(atlasCoverage);
        atlasCoverage = nullptr;
    }
    return atlasReady;
}

void WebCanvasRelease() {
    DeleteAllImages(0);
    stbi_image_free(atlasCoverage);
    atlasCoverage = nullptr;
    atlasReady = false;
}

// ---- The frame's drawing, listed ------------------------------------------------

namespace {

// From a clear to the end of the frame the drawing operations are listed,
// not done. A frame whose list is the last shown frame's draws nothing at
// all (a still screen costs next to nothing); any other is drawn whole from
// its list. A picture about to go away first draws what is listed.

enum OpKind : uint32_t { kOpClear, kOpImage, kOpRect, kOpText };

// Only 32-bit fields, so that two lists compare as plain bytes.
struct DrawOp {
    uint32_t kind;
    int32_t x, y, x2, y2;
    uint32_t handle, serial;  // a picture: its slot and which picture the slot held
    uint32_t colour, edge, filled;
    uint32_t textAt, textLen;  // a text's bytes in the list's pool
};

constexpr int kMaxOps = 4096;
constexpr uint32_t kTextPool = 64 * 1024;

struct DrawList {
    DrawOp ops[kMaxOps];
    int count;
    char text[kTextPool];
    uint32_t textUsed;
};
DrawList drawLists[2];
int building = 0;          // the list of the frame being drawn; the other is the last shown
bool shownKnown = false;   // the last shown list alone made the picture
bool drawnOutside = false; // drawn from a list since the last shown picture (a flush)
DrawList& Building() { return drawLists[building]; }

void RasterClear() {
    for (uint32_t& p : gCanvas.pixels) p = 0xFF000000u;
}

void RasterImage(int x, int y, const ImageSlot* s) {
    if (!s || !s->pixels) return;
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

// The same pixels as the desktop renderer: x1..x2-1 by y1..y2-1.
void RasterRect(int x1, int y1, int x2, int y2, uint32_t c, bool filled) {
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

void RasterText(int x, int y, const char* sjis, uint32_t colour, uint32_t edge) {
    char utf8[4096];
    SjisToUtf8(sjis, utf8, sizeof utf8);
    DrawAtlasText(atlas, kCanvasTarget, x, y, utf8, colour, edge);
}

// Draws a list into the picture.
void Raster(const DrawList& list) {
    for (int i = 0; i < list.count; ++i) {
        const DrawOp& op = list.ops[i];
        switch (op.kind) {
            case kOpClear: RasterClear(); break;
            case kOpImage: {
                const ImageSlot* s = &images[op.handle - 1];
                if (s->used && s->serial == op.serial) RasterImage(op.x, op.y, s);
                break;
            }
            case kOpRect: RasterRect(op.x, op.y, op.x2, op.y2, op.colour, op.filled != 0); break;
            case kOpText: {
                char text[1024];
                const uint32_t n = op.textLen < sizeof text ? op.textLen : sizeof text - 1;
                std::memcpy(text, list.text + op.textAt, n);
                text[n] = '\0';
                RasterText(op.x, op.y, text, op.colour, op.edge);
                break;
            }
        }
    }
}

// Draws what is listed so far (the list is full, or a picture in it goes away).
void FlushDrawing() {
    DrawList& list = Building();
    if (list.count == 0) return;
    Raster(list);
    list.count = 0;
    list.textUsed = 0;
    drawnOutside = true;
}

DrawOp* NewOp(uint32_t kind, uint32_t textLen = 0) {
    if (Building().count >= kMaxOps || Building().textUsed + textLen > kTextPool) FlushDrawing();
    DrawList& list = Building();
    DrawOp* op = &list.ops[list.count++];
    std::memset(op, 0, sizeof *op);
    op->kind = kind;
    return op;
}

}  // namespace

// Ends the frame's drawing; true when the picture changed since the last
// shown frame (it is then drawn), false when it is the same.
bool WebCanvasFinishFrame() {
    DrawList& now = drawLists[building];
    DrawList& shown = drawLists[1 - building];
    const bool whole = now.count > 0 && now.ops[0].kind == kOpClear;
    const bool same = !drawnOutside && shownKnown && whole && now.count == shown.count &&
                      now.textUsed == shown.textUsed &&
                      std::memcmp(now.ops, shown.ops, sizeof(DrawOp) * static_cast<size_t>(now.count)) == 0 &&
                      std::memcmp(now.text, shown.text, now.textUsed) == 0;
    if (same || (now.count == 0 && !drawnOutside)) {
        now.count = 0;
        now.textUsed = 0;
        return false;
    }
    Raster(now);
    shownKnown = whole && !drawnOutside;
    drawnOutside = false;
    building = 1 - building;
    drawLists[building].count = 0;
    drawLists[building].textUsed = 0;
    return true;
}

// ---- Drawing -------------------------------------------------------------------

void SetDrawTarget(int) {}
void SetFontSize(int) {}
void SetDrawingEnabled(bool enabled) { gCanvas.drawing = enabled; }
bool PicturesDrawn() { return gCanvas.drawing; }
bool TextsRead() { return gCanvas.drawing || TextAuditOn(); }

void ClearScreen() {
    if (!gCanvas.drawing) return;
    // What was listed before the clear can never show.
    Building().count = 0;
    Building().textUsed = 0;
    NewOp(kOpClear);
}

int LoadImage(const char* path) {
    char full[1024];
    WebResolvePath(path, full, sizeof full);
    int free = -1;
    for (int i = 0; i < kMaxImages && free < 0; ++i)
        if (!images[i].used) free = i;
    if (free < 0) return -1;
    ImageSlot& slot = images[free];
    if (!DecodeImage(full, &slot)) {
        // Not in the package: a picture that arrives after the title.
        if (access(full, F_OK) == 0 || std::strlen(full) >= sizeof slot.later) return -1;
        slot = ImageSlot{};
        slot.used = true;
        std::memcpy(slot.later, full, std::strlen(full) + 1);
    }
    slot.serial = nextSerial++;
    ++liveImages;
    return free + 1;
}

void DrawImage(int x, int y, int handle, int) {
    if (!gCanvas.drawing) return;
    const ImageSlot* s = ImageFor(handle);
    if (!s || !s->pixels) return;
    DrawOp* op = NewOp(kOpImage);
    op->x = x;
    op->y = y;
    op->handle = static_cast<uint32_t>(handle);
    op->serial = s->serial;
}

void GetImageSize(int handle, int* w, int* h) {
    const ImageSlot* s = ImageFor(handle);
    *w = s ? s->w : 0;
    *h = s ? s->h : 0;
}

void DeleteImage(int handle, int) {
    ImageSlot* s = ImageFor(handle);
    if (!s) return;
    // Drawn earlier in this frame, it still shows in it.
    FlushDrawing();
    stbi_image_free(s->pixels);
    *s = ImageSlot{};
    --liveImages;
}

void DeleteAllImages(int) {
    for (int i = 0; i < kMaxImages; ++i) DeleteImage(i + 1, 0);
}

int LiveImageCount() { return liveImages; }

void DrawRect(int x1, int y1, int x2, int y2, uint32_t colour, int filled) {
    if (!gCanvas.drawing || x2 <= x1 || y2 <= y1) return;
    DrawOp* op = NewOp(kOpRect);
    op->x = x1;
    op->y = y1;
    op->x2 = x2;
    op->y2 = y2;
    op->colour = Pix(colour);
    op->filled = filled ? 1 : 0;
}

void DrawText(int x, int y, const char* sjisText, uint32_t colour, uint32_t edgeColour) {
    AuditDrawnText(sjisText);
    if (!gCanvas.drawing || !sjisText || !sjisText[0] || !atlasReady) return;
    const size_t n = std::strlen(sjisText);
    const uint32_t len = n < 1023 ? static_cast<uint32_t>(n) : 1023;
    DrawOp* op = NewOp(kOpText, len);
    DrawList& list = Building();
    op->x = x;
    op->y = y;
    op->colour = colour;
    op->edge = edgeColour;
    op->textAt = list.textUsed;
    op->textLen = len;
    std::memcpy(list.text + list.textUsed, sjisText, len);
    list.textUsed += len;
}

int TextWidth(const char* sjisText) {
    if (!sjisText || !sjisText[0] || !atlasReady) return 0;
    char utf8[4096];
    SjisToUtf8(sjisText, utf8, sizeof utf8);
    return AtlasTextWidth(atlas, utf8);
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

bool SaveScreenshotPng(const char* path, char* why, size_t whySize) {
    const bool ok = stbi_write_png(path, kWebScreenW, kWebScreenH, 4, gCanvas.pixels, kWebScreenW * 4) != 0;
    if (!ok && why && whySize) std::snprintf(why, whySize, "cannot write the picture");
    return ok;
}

uint32_t ScreenPixel(int x, int y) {
    if (x < 0 || y < 0 || x >= kWebScreenW || y >= kWebScreenH) return 0;
    uint32_t p = gCanvas.pixels[y * kWebScreenW + x];
    return (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
}
