// The kit's cache of text pictures (text_cache.cpp), behind DrawText.
#pragma once

#include <cstdint>

// Draws Shift-JIS text from the cache (rendering it on a miss).
void DrawCachedText(int x, int y, const char* sjisText, uint32_t colour, uint32_t edgeColour);
// The size of a text's picture (0 x 0 when it draws nothing); false for a
// text too long to be cached, whose size is not worked out in advance.
bool CachedTextSize(const char* sjisText, uint32_t colour, uint32_t edgeColour, int* w, int* h);
// Frees every cached text picture.
void ClearTextCache();
// One frame has passed: the least recently drawn texts go first, and texts
// unseen for seconds are let go.
void AgeTextCache();
