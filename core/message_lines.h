// The six message lines every field and battle message is written into. One
// writer and one truncation rule for them all: nothing wraps or scrolls.
#pragma once

#include <initializer_list>

#include "core/state.h"

// Writes the empty string into all six message lines.
void ClearMessageLines();
// Writes text into message line k (cut at 49 bytes, never mid-character);
// a line number outside 0..5 writes nothing.
void SetLine(int k, const char* text);
// printf into message line k, with the same cut.
void SetLineFormat(int k, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Fills lines 0, 1, 2 ... in order; "" leaves a line empty.
void SetPage(std::initializer_list<const char*> lines);
