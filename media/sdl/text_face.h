// The face the kit's text is drawn with, behind the text cache: on Linux the
// system's font through fontconfig and SDL_ttf (text_face_ttf.cpp); where no
// such font can be counted on (Windows), the glyph atlas baked at build time
// by that same renderer (text_face_atlas.cpp), which gives the same pixels.
#pragma once

#include <SDL.h>

#include <cstdint>

// Opens the face once the kit starts; false only when the kit cannot go on
// (a missing face is not that: text then draws nothing).
bool OpenTextFace();
void CloseTextFace();
// A text's picture with its one-pixel edge, ready to blend: ARGB, alpha the
// coverage, the edge's top-left one pixel up and left of the text's place.
// Null for an empty text or when there is no face.
SDL_Surface* RenderTextPicture(const char* sjis, uint32_t colour, uint32_t edge);
// The width of a text's face (without the edge), 0 when it draws nothing.
int TextFaceWidth(const char* sjis);
