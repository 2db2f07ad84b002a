// Shift-JIS (CP932) <-> UTF-8 in the browser, whose C library knows only
// plain Shift_JIS, and on Windows, which has no iconv: two tables generated at build time from Python's cp932
// codec (cmake/cp932_table.py), searched by halves. Same results as the
// desktop's iconv: an unknown byte or character becomes '?', and the output
// is always NUL-terminated.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "media/media.h"
#include "media/media_dev.h"
#include "media/private_letters.h"

namespace {

#include "cp932_table.inc"

// The value for key in a table sorted by its first column, or 0.
template <size_t N>
uint32_t Lookup(const uint32_t (&table)[N][2], uint32_t key) {
    const uint32_t(*end)[2] = table + N;
    const uint32_t(*it)[2] =
        std::lower_bound(table, end, key, [](const uint32_t(&row)[2], uint32_t k) { return row[0] < k; });
    return it != end && (*it)[0] == key ? (*it)[1] : 0;
}

bool IsLeadByte(unsigned b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Appends a codepoint as UTF-8 if it fits (keeping room for the NUL).
bool PutUtf8(uint32_t cp, char*& out, size_t& left) {
    char buf[4];
    size_t n;
    if (cp < 0x80) {
        buf[0] = static_cast<char>(cp);
        n = 1;
    } else if (cp < 0x800) {
        buf[0] = static_cast<char>(0xC0 | (cp >> 6));
        buf[1] = static_cast<char>(0x80 | (cp & 0x3F));
        n = 2;
    } else {
        buf[0] = static_cast<char>(0xE0 | (cp >> 12));
        buf[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        buf[2] = static_cast<char>(0x80 | (cp & 0x3F));
        n = 3;
    }
    if (n > left) return false;
    for (size_t i = 0; i < n; ++i) *out++ = buf[i];
    left -= n;
    return true;
}

}  // namespace

void SjisToUtf8(const char* sjis, char* out, size_t outSize) {
    if (outSize == 0) return;
    size_t left = outSize - 1;
    char* const start = out;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(sjis);
    while (*p) {
        uint32_t cp = 0;
        size_t used = 1;
        if (*p < 0x80) {
            cp = *p;
        } else if (IsLeadByte(*p) && p[1]) {
            cp = Lookup(kCp932Decode, (static_cast<uint32_t>(p[0]) << 8) | p[1]);
            if (cp) used = 2;
        } else {
            cp = Lookup(kCp932Decode, *p);
        }
        if (!PutUtf8(cp ? cp : '?', out, left)) break;
        p += used;
    }
    *out = '\0';
    PrivateLettersToLatin(start);
}

bool Utf8ToSjis(const char* utf8, char* out, size_t outSize) {
    bool ok = true;
    if (outSize == 0) return false;
    size_t left = outSize - 1;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p) {
        uint32_t cp = *p++;
        int extra = cp >= 0xF0 ? 3 : cp >= 0xE0 ? 2 : cp >= 0xC0 ? 1 : 0;
        if (extra) cp &= 0x3Fu >> extra;
        for (; extra > 0 && (*p & 0xC0) == 0x80; --extra) cp = (cp << 6) | (*p++ & 0x3F);
        uint32_t code = cp < 0x80 ? cp : Lookup(kCp932Encode, cp);
        if (!code || extra > 0) {
            ok = false;
            code = '?';
        }
        const size_t n = code > 0xFF ? 2 : 1;
        if (n > left) {
            ok = false;
            break;
        }
        if (n == 2) *out++ = static_cast<char>(code >> 8);
        *out++ = static_cast<char>(code & 0xFF);
        left -= n;
    }
    *out = '\0';
    return ok;
}
