// Text drawn from a glyph atlas: every character the game can show, drawn
// once at build time by the desktop's text renderer (the face and its
// one-pixel edge) into a picture plus a table. Laying those glyphs out and
// blending them here gives the desktop's text pixel for pixel, where no
// font renderer of its own is at hand (the browser). No SDL in here.
#pragma once

#include <cstddef>
#include <cstdint>

// One picture of a glyph: where it lies in the atlas, where it lies from the
// pen and the top of the line, and the box the renderer measures it by.
struct AtlasGlyphImage {
    int16_t minX, maxX, minY, maxY;  // the renderer's box (y up from the baseline)
    int16_t advance;                 // pixels to the next pen position
    int16_t atlasX, atlasY, w, h;    // the coverage picture in the atlas
    int16_t offsetX, offsetY;        // its top-left from the pen and the line's top
};

// A character's two pictures: the face and the edge (the face grown by
// the outline).
struct AtlasGlyph {
    uint32_t codepoint;
    AtlasGlyphImage face, edge;
};

// The two faces' line measures.
struct AtlasFaceMetrics {
    int ascent;  // pixels from the line's top to the baseline
    int height;  // the face's line height
};

struct GlyphAtlas {
    AtlasFaceMetrics face, edge;
    int outline;                  // the edge's width in pixels
    const AtlasGlyph* glyphs;     // sorted by codepoint
    int glyphCount;
    const uint8_t* coverage;      // the atlas: one coverage byte per pixel
    int width, height;
};

// The atlas's table as text: a first row "ascent height edge_ascent
// edge_height outline", then one row per character (the column names are
// in the table's own header comment). Parses into glyphs (sorted by the
// caller's order; rows must come by rising codepoint); false on any fault.
bool ParseGlyphTable(const char* text, size_t len, GlyphAtlas* atlas, AtlasGlyph* glyphs, int capacity);
// Writes the table of an atlas (the same text ParseGlyphTable reads).
size_t WriteGlyphTable(const GlyphAtlas& atlas, char* out, size_t outSize);

// True when every glyph's picture lies inside the atlas's picture.
bool AtlasImagesInside(const GlyphAtlas& atlas);

// The glyph of a codepoint (nullptr when the atlas lacks it).
const AtlasGlyph* FindAtlasGlyph(const GlyphAtlas& atlas, uint32_t codepoint);

// Draws UTF-8 text with its edge onto a 32-bit picture, as the desktop
// draws it at (x, y): colours 0xRRGGBB, the picture's channel order given
// by the shifts of red, green and blue (its fourth byte is kept).
// Characters the atlas lacks are skipped. Allocates nothing.
struct TextTarget {
    uint32_t* pixels;
    int width, height;
    int redShift, greenShift, blueShift;
};
void DrawAtlasText(const GlyphAtlas& atlas, const TextTarget& target, int x, int y, const char* utf8,
                   uint32_t colour, uint32_t edgeColour);
// The composed picture of a text as the desktop's renderer makes it before
// blending it: ARGB pixels, alpha the coverage, w x h (written to *w, *h) in
// rows of w. False when the text draws nothing or exceeds the capacity.
bool ComposeAtlasText(const GlyphAtlas& atlas, const char* utf8, uint32_t colour, uint32_t edgeColour,
                      uint32_t* pixels, int capacityW, int capacityH, int* w, int* h);
// The width of the face's picture of a text, as the desktop measures it.
int AtlasTextWidth(const GlyphAtlas& atlas, const char* utf8);
