// Drawn text: every text is rendered once with its edge into a picture kept
// in a cache keyed by its bytes and colours. Text drawn where the picture
// still holds one plain colour (a window's fill, the cleared picture) is
// copied from a second picture composed once on that colour: a copy costs a
// fraction of blending the letters again, and the pixels are the same.
#include <algorithm>
#include <cstring>

#include "media/sdl/drawn_areas.h"
#include "media/sdl/frame_list.h"
#include "media/media.h"
#include "media/media_dev.h"
#include "media/sdl/media_internal.h"
#include "media/sdl/text_face.h"

namespace {

constexpr int kTextCacheSize = 1024;
// A text not drawn for this many shown frames (10 s) gives its pictures back:
// a long game draws thousands of texts once (each page, each damage number),
// and kept to the end of the table they only grew the heap. What is on
// screen is drawn every frame and stays; a text that comes back is made
// again, pixel for pixel the same.
constexpr uint64_t kTextKeepFrames = 600;
// How often the table is swept for such texts.
constexpr uint64_t kSweepFrames = 60;
constexpr int kTextKeyBytes = 128;
constexpr int kProbe = 8;
// The ground of a text picture that is blended wherever it is drawn.
constexpr uint32_t kNoGround = 0;

struct TextEntry {
    uint64_t hash;
    uint32_t colour, edge;
    uint32_t ground;  // the plain colour it was composed on, or kNoGround
    char text[kTextKeyBytes];
    SDL_Texture* texture;
    int w, h;
    uint64_t lastUse;
    bool used;
};
TextEntry textCache[kTextCacheSize];
uint64_t textUseClock = 0;
int textEntries = 0;  // slots in use: a run that draws nothing never sweeps

uint64_t HashText(const char* s, uint32_t colour, uint32_t edge, uint32_t ground) {
    uint64_t h = 1469598103934665603ull;
    for (; *s; ++s) h = (h ^ static_cast<uint8_t>(*s)) * 1099511628211ull;
    h = (h ^ colour) * 1099511628211ull;
    h = (h ^ edge) * 1099511628211ull;
    h = (h ^ ground) * 1099511628211ull;
    return h;
}

// Renders text with its edge into one texture (nullptr for empty text).
SDL_Texture* RenderText(const char* sjis, uint32_t colour, uint32_t edge, int* w, int* h) {
    SDL_Surface* out = RenderTextPicture(sjis, colour, edge);
    if (!out) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(gMedia.renderer, out);
    *w = out->w;
    *h = out->h;
    SDL_FreeSurface(out);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// The blended text drawn by the renderer itself onto a picture of the
// plain colour, so the blend is the very one the screen would have done.
SDL_Texture* ComposeOnGround(SDL_Texture* text, int w, int h, uint32_t ground) {
    SDL_Renderer* r = gMedia.renderer;
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return nullptr;
    // Switching targets drops the clip of a partial redraw: put it back after.
    SDL_Texture* screen = SDL_GetRenderTarget(r);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(r);
    if (clipped) SDL_RenderGetClipRect(r, &clip);
    if (SDL_SetRenderTarget(r, t) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_SetRenderDrawColor(r, (ground >> 16) & 0xFF, (ground >> 8) & 0xFF, ground & 0xFF, 255);
    SDL_RenderClear(r);
    SDL_Rect at{0, 0, w, h};
    SDL_RenderCopy(r, text, nullptr, &at);
    SDL_SetRenderTarget(r, screen);
    if (clipped) SDL_RenderSetClipRect(r, &clip);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    return t;
}

// The entry for this key, or nullptr with *victim set to the slot to reuse.
TextEntry* Find(uint64_t hash, const char* sjis, uint32_t colour, uint32_t edge, uint32_t ground, TextEntry** victim) {
    const int base = static_cast<int>(hash % kTextCacheSize);
    *victim = nullptr;
    for (int i = 0; i < kProbe; ++i) {
        TextEntry& e = textCache[(base + i) % kTextCacheSize];
        if (e.used && e.hash == hash && e.colour == colour && e.edge == edge && e.ground == ground &&
            std::strcmp(e.text, sjis) == 0)
            return &e;
        if (!*victim || !e.used || ((*victim)->used && e.lastUse < (*victim)->lastUse)) *victim = &e;
    }
    return nullptr;
}

void Store(TextEntry* slot, uint64_t hash, const char* sjis, size_t len, uint32_t colour, uint32_t edge,
           uint32_t ground, SDL_Texture* texture, int w, int h) {
    if (slot->texture) SDL_DestroyTexture(slot->texture);
    if (!slot->used) ++textEntries;
    *slot = TextEntry{};
    slot->hash = hash;
    slot->colour = colour;
    slot->edge = edge;
    slot->ground = ground;
    std::memcpy(slot->text, sjis, len + 1);
    slot->texture = texture;
    slot->w = w;
    slot->h = h;
    slot->used = true;
}

// Composed copies are exact only where the renderer blends in software, as
// it does on the screen; a GPU blends as cheaply as it copies.
bool CopiesComposedText() {
    if (!FrameReuse()) return false;
    static SDL_Renderer* known = nullptr;
    static bool software = false;
    if (known != gMedia.renderer) {
        known = gMedia.renderer;
        SDL_RendererInfo info{};
        software = SDL_GetRendererInfo(known, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    }
    return software;
}

void Put(SDL_Texture* t, const SDL_Rect& at) {
    SDL_RenderCopy(gMedia.renderer, t, nullptr, &at);
    NoteDrawn(at);
}

}  // namespace

namespace {

// The blended picture of a text short enough for the cache (rendered on a miss).
TextEntry* BlendedText(const char* sjisText, size_t len, uint32_t colour, uint32_t edgeColour) {
    const uint64_t hash = HashText(sjisText, colour, edgeColour, kNoGround);
    TextEntry* victim = nullptr;
    TextEntry* text = Find(hash, sjisText, colour, edgeColour, kNoGround, &victim);
    if (!text) {
        int w = 0, h = 0;
        SDL_Texture* t = RenderText(sjisText, colour, edgeColour, &w, &h);
        Store(victim, hash, sjisText, len, colour, edgeColour, kNoGround, t, w, h);
        text = victim;
    }
    text->lastUse = textUseClock;
    return text;
}

}  // namespace

bool CachedTextSize(const char* sjisText, uint32_t colour, uint32_t edgeColour, int* w, int* h) {
    const size_t len = std::strlen(sjisText);
    if (len >= kTextKeyBytes) return false;
    const TextEntry* text = BlendedText(sjisText, len, colour, edgeColour);
    *w = text->texture ? text->w : 0;
    *h = text->texture ? text->h : 0;
    return true;
}

void DrawCachedText(int x, int y, const char* sjisText, uint32_t colour, uint32_t edgeColour) {
    const size_t len = std::strlen(sjisText);
    if (len >= kTextKeyBytes) {
        // Rare long texts are rendered each time rather than cached.
        int w = 0, h = 0;
        SDL_Texture* t = RenderText(sjisText, colour, edgeColour, &w, &h);
        if (!t) return;
        Put(t, SDL_Rect{x - 1, y - 1, w, h});
        SDL_DestroyTexture(t);
        return;
    }
    TextEntry* text = BlendedText(sjisText, len, colour, edgeColour);
    if (!text->texture) return;
    const SDL_Rect at{x - 1, y - 1, text->w, text->h};
    uint32_t ground = 0;
    if (!CopiesComposedText() || !PlainColourUnder(at, &ground)) return Put(text->texture, at);

    const uint64_t groundHash = HashText(sjisText, colour, edgeColour, ground);
    TextEntry* victim = nullptr;
    TextEntry* composed = Find(groundHash, sjisText, colour, edgeColour, ground, &victim);
    if (!composed) {
        SDL_Texture* t = ComposeOnGround(text->texture, text->w, text->h, ground);
        if (!t) return Put(text->texture, at);
        // The blended entry may be the slot reused: its picture is no longer needed.
        const int w = text->w, h = text->h;
        Store(victim, groundHash, sjisText, len, colour, edgeColour, ground, t, w, h);
        composed = victim;
    }
    composed->lastUse = textUseClock;
    Put(composed->texture, at);
}

void ClearTextCache() {
    for (TextEntry& e : textCache) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        e = TextEntry{};
    }
    textEntries = 0;
}

void AgeTextCache() {
    ++textUseClock;
    if (textUseClock % kSweepFrames != 0 || textEntries == 0) return;
    for (TextEntry& e : textCache) {
        if (!e.used || textUseClock - e.lastUse <= kTextKeepFrames) continue;
        if (e.texture) SDL_DestroyTexture(e.texture);
        e = TextEntry{};
        --textEntries;
    }
}

void TextCacheUse(int* entries, long* pixelBytes) {
    *entries = 0;
    *pixelBytes = 0;
    for (const TextEntry& e : textCache) {
        if (!e.used || !e.texture) continue;
        ++*entries;
        *pixelBytes += 4L * e.w * e.h;
    }
}
