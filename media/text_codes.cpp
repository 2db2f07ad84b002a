// Shift-JIS <-> UTF-8 for every backend: the game holds its texts in
// Shift-JIS, the platforms (SDL_ttf, the browser, JSON dumps) speak UTF-8.
#include <iconv.h>

#include <cstdio>
#include <cstring>

#include "media/media.h"
#include "media/media_dev.h"
#include "media/private_letters.h"

namespace {
void Convert(const char* from, const char* to, const char* in, char* out, size_t outSize, bool* ok) {
    *ok = true;
    if (outSize == 0) return;
    static iconv_t cdCache[2] = {reinterpret_cast<iconv_t>(-1), reinterpret_cast<iconv_t>(-1)};
    int which = std::strcmp(from, "CP932") == 0 ? 0 : 1;
    if (cdCache[which] == reinterpret_cast<iconv_t>(-1)) cdCache[which] = iconv_open(to, from);
    iconv_t cd = cdCache[which];
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        std::snprintf(out, outSize, "%s", in);
        *ok = false;
        return;
    }
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in);
    size_t srcLeft = std::strlen(in);
    char* dst = out;
    size_t dstLeft = outSize - 1;
    while (srcLeft > 0) {
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        if (r != static_cast<size_t>(-1)) break;
        *ok = false;
        if (dstLeft == 0) break;
        // Skip a byte that has no mapping and show it as '?'.
        *dst++ = '?';
        --dstLeft;
        ++src;
        --srcLeft;
    }
    *dst = '\0';
}
}  // namespace

void SjisToUtf8(const char* sjis, char* out, size_t outSize) {
    bool ok;
    Convert("CP932", "UTF-8", sjis, out, outSize, &ok);
    if (outSize) PrivateLettersToLatin(out);
}

bool Utf8ToSjis(const char* utf8, char* out, size_t outSize) {
    bool ok;
    Convert("UTF-8", "CP932", utf8, out, outSize, &ok);
    return ok;
}
