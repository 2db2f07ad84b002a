// The kit's text face on Linux: the system's font, found through fontconfig
// (IPA Gothic, else any font that covers Japanese), drawn by SDL_ttf with a
// one-pixel outline twin for the edge; the game's own tilde stamped in.
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

#include "media/font_lookup.h"
#include "media/media.h"
#include "media/media_dev.h"
#include "media/sdl/media_internal.h"
#include "media/sdl/text_face.h"
#include "media/tilde_glyph.h"

namespace {

// The font is looked up once per process, so the one line about a fallback
// (or a missing font) is written once however often the kit starts.
const GameFont& GameFontOnce() {
    static GameFont font{};
    static bool looked = false;
    if (!looked) {
        looked = true;
        if (!FindGameFont(&font))
            std::fprintf(stderr, "font: no installed font covers Japanese (install fonts-ipafont-gothic); text is not drawn\n");
        else if (font.fallback)
            std::fprintf(stderr, "font: IPA Gothic not found, using %s (%s)\n", font.family, font.path);
    }
    return font;
}

}  // namespace

bool OpenTextFace() {
    if (TTF_Init() != 0) return false;
    const GameFont& found = GameFontOnce();
    if (!found.path[0]) return true;  // text draws nothing, the game plays on
    gMedia.font = TTF_OpenFontIndex(found.path, 16, found.index);
    if (!gMedia.font) ReportDataProblem(found.path, TTF_GetError());
    gMedia.edgeFont = TTF_OpenFontIndex(found.path, 16, found.index);
    if (gMedia.edgeFont) TTF_SetFontOutline(gMedia.edgeFont, 1);
    return true;
}

void CloseTextFace() {
    if (gMedia.font) TTF_CloseFont(gMedia.font);
    if (gMedia.edgeFont) TTF_CloseFont(gMedia.edgeFont);
    gMedia.font = gMedia.edgeFont = nullptr;
    TTF_Quit();
}

int FontText(const char* sjis, char* utf8, size_t size, int* tildeX, int maxTildes) {
    SjisToUtf8(sjis, utf8, size);
    int tildes = 0;
    for (char* p = utf8; *p; ++p) {
        if (*p != '~') continue;
        if (tildes < maxTildes) {
            *p = '\0';
            int w = 0, h = 0;
            TTF_SizeUTF8(gMedia.font, utf8, &w, &h);
            tildeX[tildes] = w;
        }
        ++tildes;
        *p = ' ';
    }
    return tildes;
}


namespace {

SDL_Color ToSdl(uint32_t c) {
    return SDL_Color{static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c), 255};
}

// Blends the game's tilde (or its edge) into a surface of blended text, its
// cell's left at x and the font's baseline at y.
void StampTilde(SDL_Surface* s, int x, int y, uint32_t colour, bool edge) {
    int advance = 0;
    if (TTF_GlyphMetrics(gMedia.font, ' ', nullptr, nullptr, nullptr, nullptr, &advance) != 0) return;
    const int left = x + (advance - kTildeWidth) / 2, top = y - kTildeRaise - kTildeHeight / 2;
    if (SDL_LockSurface(s) != 0) return;
    for (int ty = -1; ty <= kTildeHeight; ++ty)
        for (int tx = -1; tx <= kTildeWidth; ++tx) {
            const uint8_t cover = edge ? TildeEdgeCoverage(tx, ty) : TildeCoverage(tx, ty);
            const int px = left + tx, py = top + ty;
            if (!cover || px < 0 || py < 0 || px >= s->w || py >= s->h) continue;
            Uint32* pixel = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + py * s->pitch) + px;
            Uint8 r, g, b, a;
            SDL_GetRGBA(*pixel, s->format, &r, &g, &b, &a);
            if (cover > a)
                *pixel = SDL_MapRGBA(s->format, static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
                                     static_cast<Uint8>(colour), cover);
        }
    SDL_UnlockSurface(s);
}

}  // namespace

SDL_Surface* RenderTextPicture(const char* sjis, uint32_t colour, uint32_t edge) {
    if (!gMedia.font || !sjis[0]) return nullptr;
    char utf8[4096];
    int tildeX[64];
    const int tildes = std::min(FontText(sjis, utf8, sizeof utf8, tildeX, 64), 64);
    SDL_Surface* fg = TTF_RenderUTF8_Blended(gMedia.font, utf8, ToSdl(colour));
    if (!fg) return nullptr;
    const int baseline = TTF_FontAscent(gMedia.font);
    for (int i = 0; i < tildes; ++i) StampTilde(fg, tildeX[i], baseline, colour, false);
    SDL_Surface* out = nullptr;
    if (gMedia.edgeFont) {
        SDL_Surface* bg = TTF_RenderUTF8_Blended(gMedia.edgeFont, utf8, ToSdl(edge));
        // The outline font's picture sits one pixel up and left of the text's.
        if (bg)
            for (int i = 0; i < tildes; ++i) StampTilde(bg, tildeX[i] + 1, baseline + 1, edge, true);
        if (bg) {
            SDL_Rect at{1, 1, fg->w, fg->h};
            SDL_SetSurfaceBlendMode(fg, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(fg, nullptr, bg, &at);
            out = bg;
        }
    }
    if (out) {
        SDL_FreeSurface(fg);
    } else {
        out = fg;
    }
    return out;
}


int TextFaceWidth(const char* sjisText) {
    if (!gMedia.font || !sjisText || !sjisText[0]) return 0;
    char utf8[4096];
    int tildeX[1];
    FontText(sjisText, utf8, sizeof utf8, tildeX, 0);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(gMedia.font, utf8, &w, &h) != 0) return 0;
    return w;
}
