// The frame's drawing list (see frame_list.h). Two lists take turns: the one
// being written and the last frame's. Where they agree at their start and at
// their end, the kept picture already holds those operations; the operations
// in between, old and new, bound the rectangle to draw again. Inside it every
// operation of the new list that touches it is drawn again, in order, so the
// pixels are those a full redraw would give.
#include "media/sdl/frame_list.h"

#include <cstring>

#include "media/sdl/drawn_areas.h"
#include "media/sdl/media_internal.h"
#include "media/sdl/text_cache.h"

namespace {

enum class Op : uint8_t { kClear, kFill, kOutline, kImage, kText };

struct DrawOp {
    Op op;
    SDL_Rect at;          // every pixel the operation may touch
    SDL_Rect rect;        // rectangles: as asked for
    int x, y;             // text and pictures: where they were asked for
    uint32_t colour;
    uint32_t edge;
    int handle;           // pictures: handle and load serial name the picture
    uint32_t serial;
    SDL_Texture* texture;
    uint32_t textAt;      // text: offset of its bytes in the list's text store
    uint32_t textLength;
};

// A frame of the game lists a few hundred operations (the map's cells, the
// windows' rows); past these limits the frame is simply drawn in full.
constexpr int kMaxOps = 2048;
constexpr uint32_t kTextStore = 64 * 1024;

struct FrameList {
    DrawOp ops[kMaxOps];
    int count;
    char text[kTextStore];
    uint32_t textUsed;
};

FrameList lists[2];
FrameList* current = &lists[0];
FrameList* last = &lists[1];

bool listing = false;     // between a clear and the present
bool lastKnown = false;   // the kept picture is what `last` draws
bool reuse = true;

constexpr SDL_Rect kWholePicture{0, 0, kScreenW, kScreenH};

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

const char* TextOf(const FrameList& list, const DrawOp& d) { return list.text + d.textAt; }

bool Same(const FrameList& la, const DrawOp& a, const FrameList& lb, const DrawOp& b) {
    if (a.op != b.op || a.at.x != b.at.x || a.at.y != b.at.y || a.at.w != b.at.w || a.at.h != b.at.h) return false;
    switch (a.op) {
        case Op::kClear: return true;
        case Op::kFill:
        case Op::kOutline:
            return a.colour == b.colour && a.rect.x == b.rect.x && a.rect.y == b.rect.y && a.rect.w == b.rect.w &&
                   a.rect.h == b.rect.h;
        case Op::kImage: return a.handle == b.handle && a.serial == b.serial && a.x == b.x && a.y == b.y;
        case Op::kText:
            return a.x == b.x && a.y == b.y && a.colour == b.colour && a.edge == b.edge &&
                   a.textLength == b.textLength && std::memcmp(TextOf(la, a), TextOf(lb, b), a.textLength) == 0;
    }
    return false;
}

void SetDrawColour(uint32_t c) {
    SDL_SetRenderDrawColor(gMedia.renderer, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF, 255);
}

// Draws one operation; with a clip the clear is a fill, which the clip bounds.
void Run(const FrameList& list, const DrawOp& d, bool clipped) {
    SDL_Renderer* r = gMedia.renderer;
    switch (d.op) {
        case Op::kClear:
            SetDrawColour(0xFF000000u);
            if (clipped)
                SDL_RenderFillRect(r, &kWholePicture);
            else
                SDL_RenderClear(r);
            NoteClear();
            break;
        case Op::kFill:
            SetDrawColour(d.colour);
            SDL_RenderFillRect(r, &d.rect);
            NoteFill(d.rect, d.colour);
            break;
        case Op::kOutline:
            SetDrawColour(d.colour);
            SDL_RenderDrawRect(r, &d.rect);
            NoteOutline(d.rect);
            break;
        case Op::kImage: {
            const SDL_Rect dst{d.x, d.y, d.at.w, d.at.h};
            SDL_RenderCopy(r, d.texture, nullptr, &dst);
            NoteDrawn(dst);
            break;
        }
        case Op::kText: DrawCachedText(d.x, d.y, TextOf(list, d), d.colour, d.edge); break;
    }
}

// Draws the listed operations from `from` on, all of them.
void RunAll(int from) {
    for (int i = from; i < current->count; ++i) Run(*current, current->ops[i], false);
}

// Draws, inside box, every listed operation that touches it.
void RunInside(const SDL_Rect& box) {
    SDL_RenderSetClipRect(gMedia.renderer, &box);
    for (int i = 0; i < current->count; ++i) {
        const DrawOp& d = current->ops[i];
        if (Overlap(d.at, box)) Run(*current, d, true);
    }
    SDL_RenderSetClipRect(gMedia.renderer, nullptr);
}

// Past the lists' limits: what is listed is drawn now, the rest as it comes.
void StopListing() {
    if (!listing) return;
    RunAll(0);
    listing = false;
    lastKnown = false;
}

DrawOp* Append(Op op, const SDL_Rect& at) {
    if (current->count == kMaxOps) {
        StopListing();
        return nullptr;
    }
    DrawOp* d = &current->ops[current->count++];
    *d = DrawOp{};
    d->op = op;
    d->at = at;
    return d;
}

// The pictures persist between frames only in a target of the kit's own
// (the headless surface, the window backend's 640x480 texture).
bool PictureKept() { return reuse && (gMedia.headless || gMedia.target); }

}  // namespace

void ListClear() {
    current->count = 0;
    current->textUsed = 0;
    listing = true;
    Append(Op::kClear, kWholePicture);
}

void ListRect(const SDL_Rect& r, uint32_t colour, bool filled) {
    if (!listing) {
        SetDrawColour(colour);
        if (filled) {
            SDL_RenderFillRect(gMedia.renderer, &r);
            NoteFill(r, colour);
        } else {
            SDL_RenderDrawRect(gMedia.renderer, &r);
            NoteOutline(r);
        }
        lastKnown = false;
        return;
    }
    // Corners given the wrong way round are drawn as SDL draws them; where
    // that lands is not worth working out, so such a rectangle may touch
    // anything.
    const bool plain = r.w > 0 && r.h > 0;
    DrawOp* d = Append(filled ? Op::kFill : Op::kOutline, plain ? r : kWholePicture);
    if (!d) return ListRect(r, colour, filled);
    d->rect = r;
    d->colour = colour;
}

void ListImage(int x, int y, int w, int h, int handle, uint32_t serial, SDL_Texture* texture) {
    const SDL_Rect at{x, y, w, h};
    if (!listing) {
        SDL_RenderCopy(gMedia.renderer, texture, nullptr, &at);
        NoteDrawn(at);
        lastKnown = false;
        return;
    }
    DrawOp* d = Append(Op::kImage, at);
    if (!d) return ListImage(x, y, w, h, handle, serial, texture);
    d->x = x;
    d->y = y;
    d->handle = handle;
    d->serial = serial;
    d->texture = texture;
}

void ListText(int x, int y, const char* sjis, uint32_t colour, uint32_t edge) {
    const uint32_t length = static_cast<uint32_t>(std::strlen(sjis));
    if (listing && current->textUsed + length + 1 > kTextStore) StopListing();
    if (!listing) {
        DrawCachedText(x, y, sjis, colour, edge);
        lastKnown = false;
        return;
    }
    int w = 0, h = 0;
    // A text too long for the cache is taken to cover the whole picture.
    const SDL_Rect at = CachedTextSize(sjis, colour, edge, &w, &h) ? SDL_Rect{x - 1, y - 1, w, h} : kWholePicture;
    DrawOp* d = Append(Op::kText, at);
    if (!d) return ListText(x, y, sjis, colour, edge);
    d->x = x;
    d->y = y;
    d->colour = colour;
    d->edge = edge;
    d->textAt = current->textUsed;
    d->textLength = length;
    std::memcpy(current->text + current->textUsed, sjis, length + 1);
    current->textUsed += length + 1;
}

void ListPresent() {
    if (!listing) return;
    listing = false;
    const int n = current->count, m = last->count;
    if (!PictureKept() || !lastKnown) {
        RunAll(0);
    } else {
        int head = 0;
        while (head < n && head < m && Same(*current, current->ops[head], *last, last->ops[head])) ++head;
        int tail = 0;
        while (tail < n - head && tail < m - head &&
               Same(*current, current->ops[n - 1 - tail], *last, last->ops[m - 1 - tail]))
            ++tail;
        SDL_Rect box{0, 0, 0, 0};
        for (int i = head; i < n - tail; ++i) box = Union(box, current->ops[i].at);
        for (int i = head; i < m - tail; ++i) box = Union(box, last->ops[i].at);
        SDL_Rect onPicture{};
        if (box.w > 0 && box.h > 0 && SDL_IntersectRect(&box, &kWholePicture, &onPicture)) RunInside(onPicture);
    }
    lastKnown = true;
    FrameList* t = last;
    last = current;
    current = t;
}

void FlushList() {
    if (!listing) return;
    RunAll(0);
    // The rest of the frame is drawn as it comes; the next starts afresh.
    listing = false;
    lastKnown = false;
}

void ForgetLastFrame() { lastKnown = false; }

bool FrameReuse() { return reuse; }

void SetFrameReuse(bool on) {
    reuse = on;
    lastKnown = false;
}
