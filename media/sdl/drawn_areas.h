// What the current frame has drawn so far, as rectangles in drawing order,
// so the kit can tell whether a rectangle still holds one plain colour: the
// black of the clear, or a filled rectangle that nothing has touched since.
// Text drawn on a plain colour is then copied from a picture composed once
// on that colour instead of being blended again every frame.
#pragma once

#include <SDL.h>

#include <cstdint>

// The picture was cleared to black: everything is plain again.
void NoteClear();
// A new frame begins on what the last one left: nothing is known.
void NoteUnknown();
// A filled rectangle of an opaque colour (0xAARRGGBB, alpha ignored).
void NoteFill(const SDL_Rect& r, uint32_t colour);
// A rectangle's one-pixel outline.
void NoteOutline(const SDL_Rect& r);
// Anything else drawn inside r (pictures, text).
void NoteDrawn(const SDL_Rect& r);
// True, with the colour (0xFF000000 | RGB), when every pixel of r is still
// the one colour it was filled or cleared with.
bool PlainColourUnder(const SDL_Rect& r, uint32_t* colour);
