// A reader of key=value files with [sections] and ; or # comments, for the
// browser build, where libinih cannot be linked (see ini.h).
#include "ini.h"

#include <cctype>
#include <cstring>

namespace {

// Works in place: it ends the text early with NULs and returns a pointer into the same buffer, so
// nothing is allocated.
char* Trim(char* s) {
    while (*s && std::isspace(static_cast<unsigned char>(*s))) ++s;
    char* end = s + std::strlen(s);
    while (end > s && std::isspace(static_cast<unsigned char>(end[-1]))) *--end = '\0';
    return s;
}

}  // namespace

int ini_parse_file(FILE* file, ini_handler handler, void* user) {
    char line[512];
    char section[64] = "";
    int lineNo = 0;
    int firstError = 0;
    while (std::fgets(line, sizeof line, file)) {
        ++lineNo;
        const size_t len = std::strlen(line);
        // A line of 510 characters and its newline just fits; 511 or more without one are refused,
        // even at the end of the file.
        if (len == sizeof line - 1 && line[len - 1] != '\n') {
            // Too long for a settings line: skip the rest of it.
            int c;
            while ((c = std::fgetc(file)) != EOF && c != '\n') {
            }
            if (!firstError) firstError = lineNo;
            continue;
        }
        char* s = Trim(line);
        // A UTF-8 byte order mark would otherwise become part of the first name or hide a
        // section's bracket.
        if (lineNo == 1 && static_cast<unsigned char>(s[0]) == 0xEF && static_cast<unsigned char>(s[1]) == 0xBB &&
            static_cast<unsigned char>(s[2]) == 0xBF)
            s = Trim(s + 3);
        if (!*s || *s == ';' || *s == '#') continue;
        if (*s == '[') {
            char* close = std::strchr(s, ']');
            if (!close) {
                if (!firstError) firstError = lineNo;
                continue;
            }
            *close = '\0';
            std::snprintf(section, sizeof section, "%s", Trim(s + 1));
            continue;
        }
        // The first separator wins: "a:b=c" gives the name "a" and the value "b=c".
        char* eq = std::strpbrk(s, "=:");
        if (!eq) {
            if (!firstError) firstError = lineNo;
            continue;
        }
        *eq = '\0';
        char* value = eq + 1;
        // Only a semicolon after a space starts a comment here, so "a;b" stays whole.
        if (char* comment = std::strstr(value, " ;")) *comment = '\0';
        // The strings lie in buffers that later lines overwrite, so a handler must copy what it
        // keeps.
        if (!handler(user, section, Trim(s), Trim(value)) && !firstError) firstError = lineNo;
    }
    return firstError;
}
