// The frame's record of drawn rectangles (see drawn_areas.h). A window's
// rows sit on the fill of their window or on the cleared picture; looking
// back from a row, the first rectangle that touches it decides.
#include "media/sdl/drawn_areas.h"

namespace {

enum class Kind : uint8_t { kFill, kOutline, kDrawn };

struct Area {
    SDL_Rect r;
    uint32_t colour;
    Kind kind;
};

// More than a frame of the game draws (the map's cells, the windows'
// rows); past it the frame answers "not plain" until the next clear.
constexpr int kMaxAreas = 1024;
Area areas[kMaxAreas];
int count = 0;
bool cleared = false;    // the frame started with a clear to black
bool overflow = false;

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The outline's four edges, as the renderer draws them.
bool TouchesOutline(const SDL_Rect& o, const SDL_Rect& r) {
    const SDL_Rect edges[4] = {
        {o.x, o.y, o.w, 1}, {o.x, o.y + o.h - 1, o.w, 1}, {o.x, o.y, 1, o.h}, {o.x + o.w - 1, o.y, 1, o.h}};
    for (const SDL_Rect& e : edges)
        if (Overlap(e, r)) return true;
    return false;
}

void Add(const SDL_Rect& r, uint32_t colour, Kind kind) {
    if (count == kMaxAreas) {
        overflow = true;
        return;
    }
    areas[count++] = Area{r, colour, kind};
}

// Corners the wrong way round: SDL draws something, somewhere about them.
constexpr SDL_Rect kAnywhere{-4096, -4096, 8192, 8192};

}  // namespace

void NoteClear() {
    count = 0;
    cleared = true;
    overflow = false;
}

void NoteUnknown() {
    count = 0;
    cleared = false;
    overflow = false;
}

void NoteFill(const SDL_Rect& r, uint32_t colour) {
    if (r.w > 0 && r.h > 0)
        Add(r, 0xFF000000u | (colour & 0xFFFFFFu), Kind::kFill);
    else
        Add(kAnywhere, 0, Kind::kDrawn);
}

void NoteOutline(const SDL_Rect& r) {
    if (r.w > 0 && r.h > 0)
        Add(r, 0, Kind::kOutline);
    else
        Add(kAnywhere, 0, Kind::kDrawn);
}

void NoteDrawn(const SDL_Rect& r) { Add(r, 0, Kind::kDrawn); }

bool PlainColourUnder(const SDL_Rect& r, uint32_t* colour) {
    if (overflow || r.w <= 0 || r.h <= 0) return false;
    for (int i = count - 1; i >= 0; --i) {
        const Area& a = areas[i];
        if (a.kind == Kind::kOutline) {
            if (TouchesOutline(a.r, r)) return false;
            continue;
        }
        if (!Overlap(a.r, r)) continue;
        if (a.kind != Kind::kFill || !Contains(a.r, r)) return false;
        *colour = a.colour;
        return true;
    }
    if (!cleared) return false;
    *colour = 0xFF000000u;
    return true;
}
