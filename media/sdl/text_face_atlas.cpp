// The kit's text face where no system font can be counted on (Windows, whose
// Japanese fonts are missing on many machines): the glyph atlas baked at
// build time by the Linux kit's own renderer (font/glyphs.png and its table
// in the data folder), composed into the same text pictures, so the letters
// are the Linux build's to the pixel.
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "media/glyph_text.h"
#include "media/media.h"
#include "media/media_dev.h"
#include "media/sdl/media_internal.h"
#include "media/safe_file.h"
#include "media/sdl/text_face.h"

namespace {

constexpr int kMaxGlyphs = 8192;
constexpr size_t kMaxTableBytes = 4 * 1024 * 1024;
// The widest text the game draws fits many times over.
constexpr int kPictureW = 2048;
constexpr int kPictureH = 64;

AtlasGlyph glyphs[kMaxGlyphs];
GlyphAtlas atlas{};
uint8_t* coverage = nullptr;
bool ready = false;
uint32_t picture[kPictureW * kPictureH];

}  // namespace

bool OpenTextFace() {
    if (ready) return true;
    char png[PATH_MAX + 32], table[PATH_MAX + 32];
    if (!ResolvePath("font/glyphs.png", png, sizeof png) || !ResolvePath("font/glyphs.txt", table, sizeof table))
        return true;
    std::string text, why;
    if (!ReadRegularFile(table, kMaxTableBytes, &text, &why) ||
        !ParseGlyphTable(text.data(), text.size(), &atlas, glyphs, kMaxGlyphs)) {
        ReportDataProblem(table, why.empty() ? "not a glyph table" : why.c_str());
        return true;  // text draws nothing, the game plays on
    }
    SDL_Surface* loaded = IMG_Load(png);
    SDL_Surface* argb = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!argb) {
        ReportDataProblem(png, SDL_GetError());
        return true;
    }
    // The atlas is grey levels: any one channel is the coverage.
    coverage = new uint8_t[static_cast<size_t>(argb->w) * argb->h];
    for (int y = 0; y < argb->h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) coverage[static_cast<size_t>(y) * argb->w + x] = row[x] & 0xFF;
    }
    atlas.coverage = coverage;
    atlas.width = argb->w;
    atlas.height = argb->h;
    SDL_FreeSurface(argb);
    ready = AtlasImagesInside(atlas);
    if (!ready) ReportDataProblem(png, "smaller than its table says");
    return true;
}

void CloseTextFace() {
    delete[] coverage;
    coverage = nullptr;
    ready = false;
}

SDL_Surface* RenderTextPicture(const char* sjis, uint32_t colour, uint32_t edge) {
    if (!ready || !sjis || !sjis[0]) return nullptr;
    char utf8[4096];
    SjisToUtf8(sjis, utf8, sizeof utf8);
    int w = 0, h = 0;
    if (!ComposeAtlasText(atlas, utf8, colour, edge, picture, kPictureW, kPictureH, &w, &h)) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < h; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, picture + static_cast<size_t>(y) * w,
                    static_cast<size_t>(w) * 4);
    return s;
}

int TextFaceWidth(const char* sjis) {
    if (!ready || !sjis || !sjis[0]) return 0;
    char utf8[4096];
    SjisToUtf8(sjis, utf8, sizeof utf8);
    return AtlasTextWidth(atlas, utf8);
}
