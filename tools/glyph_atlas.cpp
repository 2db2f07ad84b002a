// porpor-tool glyph-atlas: the browser's text, made by the desktop's text
// renderer. Every character of the given texts (the game's sources and
// catalogues), as the game's Shift-JIS round trip gives it back, plus the
// printable ASCII, drawn into a coverage picture and its table.
#include <cstdio>
#include <cstring>
#include <vector>

#include "media/media.h"
#include "media/media_dev.h"
#include "tools/commands.h"

namespace {

// Next codepoint of UTF-8 text (advances *p; 0 at the end).
uint32_t NextCodepoint(const unsigned char** p, const unsigned char* end) {
    const unsigned char* s = *p;
    if (s >= end) return 0;
    uint32_t c = *s++;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra) c &= 0x3F >> extra;
    for (; extra > 0 && s < end && (*s & 0xC0) == 0x80; --extra) c = (c << 6) | (*s++ & 0x3F);
    *p = s;
    return c;
}

int EncodeUtf8(uint32_t c, char* out) {
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<char>(0xC0 | (c >> 6));
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (c >> 12));
        out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (c >> 18));
    out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

bool Drawable(uint32_t c) { return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && !(c >= 0xD800 && c < 0xE000); }

void AddText(const unsigned char* p, const unsigned char* end, std::vector<uint32_t>* out) {
    while (uint32_t c = NextCodepoint(&p, end))
        if (Drawable(c)) out->push_back(c);
}

}  // namespace

int ToolGlyphAtlas(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: porpor-tool glyph-atlas OUT.png OUT.txt [TEXT_FILE...]\n");
        return 2;
    }
    std::vector<uint32_t> cps;
    for (uint32_t c = 0x20; c < 0x7F; ++c) cps.push_back(c);
    for (int i = 4; i < argc; ++i) {
        FILE* f = std::fopen(argv[i], "rb");
        if (!f) {
            std::fprintf(stderr, "glyph-atlas: cannot read %s\n", argv[i]);
            return 1;
        }
        std::vector<unsigned char> text;
        unsigned char buf[65536];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.insert(text.end(), buf, buf + n);
        std::fclose(f);
        AddText(text.data(), text.data() + text.size(), &cps);
    }
    // What the game draws is the Shift-JIS text turned back into UTF-8.
    const size_t sources = cps.size();
    for (size_t i = 0; i < sources; ++i) {
        if (cps[i] < 0x80) continue;
        char utf8[8] = {}, sjis[8] = {}, back[16] = {};
        EncodeUtf8(cps[i], utf8);
        if (!Utf8ToSjis(utf8, sjis, sizeof sjis)) continue;
        SjisToUtf8(sjis, back, sizeof back);
        const unsigned char* p = reinterpret_cast<const unsigned char*>(back);
        AddText(p, p + std::strlen(back), &cps);
    }
    UseHeadlessBackend();
    if (InitMediaLibrary() != 0) {
        std::fprintf(stderr, "glyph-atlas: the media kit did not start\n");
        return 1;
    }
    const bool ok = BakeGlyphAtlas(cps.data(), static_cast<int>(cps.size()), argv[2], argv[3]);
    EndMediaLibrary();
    if (!ok) {
        std::fprintf(stderr, "glyph-atlas: no font, or %s / %s could not be written\n", argv[2], argv[3]);
        return 1;
    }
    return 0;
}
