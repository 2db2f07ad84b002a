// The untranslated-text guard of every backend: while a language other than
// the game's own is played, each text handed to the drawing that still holds
// a double-byte (Japanese) character is counted and the first few kept, so
// that a screen left untranslated shows in a test, a replay's dump or the
// automated player's report.
#include <cstring>

#include "media/media_dev.h"
#include "media/text_audit.h"

namespace {

struct TextAudit {
    bool on = false;
    uint64_t count = 0;
    int samples = 0;
    char sample[kTextAuditSamples][256] = {};
};
TextAudit textAudit;

}  // namespace

void AuditDrawnText(const char* sjis) {
    if (!textAudit.on || !sjis) return;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(sjis);
    // ASCII and a translation's carried accented letters (pairs of the
    // user-defined area, lead bytes 0xF0..0xF9) are not Japanese.
    while (*p) {
        if (*p < 0x80) ++p;
        else if (*p >= 0xF0 && *p <= 0xF9 && p[1]) p += 2;
        else break;
    }
    if (!*p) return;
    ++textAudit.count;
    if (textAudit.samples == kTextAuditSamples) return;
    char utf8[256];
    SjisToUtf8(sjis, utf8, sizeof utf8);
    for (int i = 0; i < textAudit.samples; ++i)
        if (std::strcmp(textAudit.sample[i], utf8) == 0) return;
    std::memcpy(textAudit.sample[textAudit.samples++], utf8, sizeof utf8);
}

void GuardUntranslatedTexts(bool on) { textAudit.on = on; }

bool TextAuditOn() { return textAudit.on; }

void SetTextAudit(bool on) { textAudit = TextAudit{.on = on}; }

uint64_t UntranslatedDraws() { return textAudit.count; }

const char* UntranslatedDrawSample(int i) {
    return i >= 0 && i < textAudit.samples ? textAudit.sample[i] : "";
}
