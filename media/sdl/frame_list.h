// The frame's drawing kept as a list (frame_list.cpp). From a clear to the
// present, the kit's drawing operations are listed rather than done; at the
// present only what differs from the last frame's list is drawn, clipped to
// the rectangle those differences cover. The picture is kept between frames,
// so a window that did not change costs nothing, and a changed row costs
// the redraw of its own rectangle.
#pragma once

#include <SDL.h>

#include <cstdint>

// Starts a new list with a clear to black.
void ListClear();
void ListRect(const SDL_Rect& r, uint32_t colour, bool filled);
// A picture of w x h at x, y; handle and serial name it, texture draws it.
void ListImage(int x, int y, int w, int h, int handle, uint32_t serial, SDL_Texture* texture);
// Shift-JIS text (non-empty).
void ListText(int x, int y, const char* sjis, uint32_t colour, uint32_t edge);
// Draws what the list needs before the picture is presented, and keeps the
// list to compare the next frame with.
void ListPresent();
// Draws whatever is still listed now (a picture is about to go away).
void FlushList();
// The next frame is drawn in full (the kept picture is no longer known).
void ForgetLastFrame();
// Whether frames may reuse the kept picture and composed text at all.
void SetFrameReuse(bool on);
bool FrameReuse();
