// A language code the game does not know, found in its language table: the
// tests of a refused language ask for it, so that a language added to the
// table never turns them into tests of an accepted one.
#pragma once

#include <string>

#include "lang/lang.h"

// The first two-letter code ("aa", "ab", ...) that ParseLanguage refuses.
inline std::string UnknownLanguageCode() {
    for (char a = 'a'; a <= 'z'; ++a) {
        for (char b = 'a'; b <= 'z'; ++b) {
            const char code[] = {a, b, '\0'};
            Language known;
            if (!ParseLanguage(code, &known)) return code;
        }
    }
    return "";
}
