// The utterance queue, the spoken log and the rule that makes a drawn text
// speakable. A fixed ring: saying allocates nothing.
#include "core/speech.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "lang/lang.h"
#include "media/media.h"

namespace {

struct SpeechState {
    bool on;
    uint64_t said;  // number of the last utterance
    Utterance ring[kUtteranceRing];
    char log[kSpeechLogLines][kUtteranceBytes];
    int logCount;  // lines in the log
    int logHead;   // where the next line goes
    int logRead;   // lines back from the newest that ReadSpeechLog read last; -1 = none
};

SpeechState speech = {.logRead = -1};

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Two-byte characters that only decorate: ＜＞ 《》 【】 ［］ 〈〉 and the
// wave dash / full-width tilde, drawn as a gauge or a sing-song ending.
bool Decorative(unsigned char a, unsigned char b) {
    if (a != 0x81) return false;
    switch (b) {
        case 0x60:              // ～
        case 0x6D: case 0x6E:   // ［］
        case 0x71: case 0x72:   // 〈〉
        case 0x73: case 0x74:   // 《》
        case 0x79: case 0x7A:   // 【】
        case 0x83: case 0x84:   // ＜＞
            return true;
        default: return false;
    }
}

bool IsDigitAt(const unsigned char* p) {
    return (*p >= '0' && *p <= '9') || (p[0] == 0x82 && p[1] >= 0x4F && p[1] <= 0x58);  // 0-9, ０-９
}

// "Ｇ" or "G" standing for gold: right after a number, not the start of a word.
int GoldSignAt(const unsigned char* p) {
    int width = 0;
    if (p[0] == 0x82 && p[1] == 0x66) width = 2;  // Ｇ
    else if (p[0] == 'G') width = 1;
    if (!width) return 0;
    const unsigned char* next = p + width;
    const bool letter = (*next >= 'A' && *next <= 'Z') || (*next >= 'a' && *next <= 'z') ||
                        (next[0] == 0x82 && next[1] >= 0x60 && next[1] <= 0x9A);
    return letter ? 0 : width;
}

void Queue(const char* text, bool interrupt) {
    Utterance& u = speech.ring[++speech.said % kUtteranceRing];
    std::snprintf(u.text, sizeof u.text, "%s", text);
    u.interrupt = interrupt ? 1 : 0;
    SpeakUtterance(u.text, interrupt);
}

void Log(const char* text) {
    std::snprintf(speech.log[speech.logHead], kUtteranceBytes, "%s", text);
    speech.logHead = (speech.logHead + 1) % kSpeechLogLines;
    if (speech.logCount < kSpeechLogLines) ++speech.logCount;
    speech.logRead = -1;
}

}  // namespace

void SetSpeechOn(bool on) { speech.on = on; }
bool SpeechOn() { return speech.on; }

void ResetSpeech() {
    const bool on = speech.on;
    std::memset(&speech, 0, sizeof speech);
    speech.on = on;
    speech.logRead = -1;
}

void SpeakableText(const char* sjis, char* out, int outSize) {
    int n = 0;
    bool space = false;  // a space waits to be written before the next character
    auto put = [&](const char* p, int width) {
        if (space && n > 0 && n + 1 < outSize) out[n++] = ' ';
        space = false;
        if (n + width >= outSize) return;
        std::memcpy(out + n, p, width);
        n += width;
    };
    bool afterDigit = false;  // the last character written was a digit
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(sjis); *p;) {
        // A price says its unit as a word: "４０Ｇ" is forty gold.
        if (afterDigit) {
            if (const int width = GoldSignAt(p)) {
                const char* gold = _("ゴールド");
                if (*gold == ' ') space = true, ++gold;
                put(gold, static_cast<int>(std::strlen(gold)));
                p += width;
                afterDigit = false;
                continue;
            }
        }
        afterDigit = IsDigitAt(p);
        if (IsLeadByte(p[0]) && p[1]) {
            if (p[0] == 0x81 && p[1] == 0x40) {
                space = true;  // a full-width space lays out, it says nothing
            } else if (p[0] == 0x81 && p[1] == 0x45 && p[2] == 0x81 && p[3] == 0x45) {
                // A run of middle dots is a pause: one ellipsis.
                while (p[0] == 0x81 && p[1] == 0x45) p += 2;
                put("\x81\x63", 2);
                continue;
            } else if (!Decorative(p[0], p[1])) {
                put(reinterpret_cast<const char*>(p), 2);
            }
            p += 2;
            continue;
        }
        if (*p == ' ' || *p == '\t' || *p == '\n') space = true;
        else if (*p != '~' && *p != '<' && *p != '>' && *p != '[' && *p != ']') put(reinterpret_cast<const char*>(p), 1);
        ++p;
    }
    out[n < outSize ? n : outSize - 1] = '\0';
}

void Say(const char* sjis, bool interrupt) {
    if (!speech.on || !sjis) return;
    char text[kUtteranceBytes];
    SpeakableText(sjis, text, sizeof text);
    if (!text[0]) return;
    Queue(text, interrupt);
    Log(text);
}

void SayFormat(bool interrupt, const char* format, ...) {
    if (!speech.on) return;
    char text[kUtteranceBytes];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    Say(text, interrupt);
}

uint64_t LastUtteranceNumber() { return speech.said; }

const Utterance* UtteranceNumber(uint64_t n) {
    if (n == 0 || n > speech.said || speech.said - n >= kUtteranceRing) return nullptr;
    return &speech.ring[n % kUtteranceRing];
}

int SpeechLogCount() { return speech.logCount; }

const char* SpeechLogLine(int i) {
    if (i < 0 || i >= speech.logCount) return "";
    const int oldest = (speech.logHead - speech.logCount + kSpeechLogLines) % kSpeechLogLines;
    return speech.log[(oldest + i) % kSpeechLogLines];
}

void RepeatLastUtterance() {
    if (!speech.on || speech.logCount == 0) return;
    Queue(SpeechLogLine(speech.logCount - 1), true);
}

void ReadSpeechLog(int step) {
    if (!speech.on || speech.logCount == 0) return;
    int back = speech.logRead < 0 ? 0 : speech.logRead - step;
    if (back < 0) back = 0;
    if (back > speech.logCount - 1) back = speech.logCount - 1;
    speech.logRead = back;
    Queue(SpeechLogLine(speech.logCount - 1 - back), true);
}
