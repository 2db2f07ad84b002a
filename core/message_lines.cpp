// The message lines' one writer. A Shift-JIS character is never cut in half:
// a line that would end on a lead byte ends one byte earlier.
#include "core/message_lines.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// True for the first byte of a two-byte Shift-JIS character.
bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

}  // namespace

void ClearMessageLines() {
    for (auto& line : g.messageLines) line[0] = '\0';
}

void SetLine(int k, const char* text) {
    if (k < 0 || k >= kMessageLineCount) return;
    char* line = g.messageLines[k];
    int n = 0;
    while (text[n] != '\0') {
        int width = IsLeadByte(static_cast<unsigned char>(text[n])) && text[n + 1] != '\0' ? 2 : 1;
        if (n + width > kMessageLineBytes - 1) break;
        n += width;
    }
    std::memmove(line, text, n);
    line[n] = '\0';
}

void SetLineFormat(int k, const char* format, ...) {
    char buffer[128];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    SetLine(k, buffer);
}

void SetPage(std::initializer_list<const char*> lines) {
    int k = 0;
    for (const char* text : lines) SetLine(k++, text);
}
