// The accented Latin letters a translation carries through the game's
// Shift-JIS texts: CP932 has none, so the catalogue build writes each as the
// user-defined-area character at the same offset (U+E000 + k stands for
// U+00A0 + k, k = 0..0xDF: é, ñ, ü, ß, œ ...). Every backend turns them
// back into the letters when it converts a text to UTF-8.
#pragma once

#include <cstdint>

inline constexpr uint32_t kPrivateLettersFirst = 0xE000;
inline constexpr uint32_t kPrivateLettersLast = 0xE0DF;
inline constexpr uint32_t kCarriedLatinFirst = 0xA0;

// Rewrites, in place, each carried letter of a UTF-8 text as the real one
// (three bytes become two, so the text only shrinks).
inline void PrivateLettersToLatin(char* utf8) {
    unsigned char* r = reinterpret_cast<unsigned char*>(utf8);
    unsigned char* w = r;
    while (*r) {
        if (r[0] == 0xEE && (r[1] & 0xC0) == 0x80 && (r[2] & 0xC0) == 0x80) {
            const uint32_t cp = ((r[0] & 0x0Fu) << 12) | ((r[1] & 0x3Fu) << 6) | (r[2] & 0x3Fu);
            if (cp >= kPrivateLettersFirst && cp <= kPrivateLettersLast) {
                const uint32_t letter = cp - kPrivateLettersFirst + kCarriedLatinFirst;
                *w++ = static_cast<unsigned char>(0xC0 | (letter >> 6));
                *w++ = static_cast<unsigned char>(0x80 | (letter & 0x3F));
                r += 3;
                continue;
            }
        }
        *w++ = *r++;
    }
    *w = '\0';
}
