// The current language, its choice from names and the locale, and the
// constant-time catalogue lookup over the tables generated from po/*.po.
#include "lang/lang.h"

#include <cstdlib>
#include <cstring>

#include "lang/catalogue_index.h"
#include "media/media.h"

namespace {

Language gLanguage = Language::kJapanese;

namespace english {
#include "catalogue_en.inc"
}  // namespace english
constexpr const auto& kEnglishEntries = english::kEntries;
constexpr int kEnglishCount = sizeof english::kEntries / sizeof english::kEntries[0];
constexpr auto kEnglishIndex = BuildCatalogueIndex<kEnglishCount>(english::kEntries);

// Pictures with lettering and their English variants (baked from the same
// drawings by assets/art).
constexpr struct {
    const char* path;
    const char* english;
} kLetteredPictures[] = {
    {"gazou/logo.bmp", "gazou/en/logo.bmp"},
    {"YAYO/27.poru", "YAYO/en/27.poru"},
    {"YAYO/35.poru", "YAYO/en/35.poru"},
};

bool StartsWith(const char* s, const char* prefix) { return std::strncmp(s, prefix, std::strlen(prefix)) == 0; }

}  // namespace

Language CurrentLanguage() { return gLanguage; }

void SetLanguage(Language language) {
    gLanguage = language;
    // Japanese text on the screen of another language is a text left untranslated.
    GuardUntranslatedTexts(language != Language::kJapanese);
}

bool ParseLanguage(const char* name, Language* out) {
    if (!name) return false;
    // "ja", "ja_JP", "ja_JP.UTF-8", "ja-JP": the language part decides.
    auto is = [name](const char* code) {
        size_t n = std::strlen(code);
        return std::strncmp(name, code, n) == 0 && (name[n] == '\0' || name[n] == '_' || name[n] == '-' ||
                                                   name[n] == '.' || name[n] == '@');
    };
    if (is("ja")) {
        *out = Language::kJapanese;
        return true;
    }
    if (is("en")) {
        *out = Language::kEnglish;
        return true;
    }
    return false;
}

const char* LanguageCode(Language language) { return language == Language::kEnglish ? "en" : "ja"; }

Language LanguageFromLocale() {
    const char* locale = nullptr;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (v && *v) {
            locale = v;
            break;
        }
    }
    if (!locale || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0 || StartsWith(locale, "C.") ||
        StartsWith(locale, "ja"))
        return Language::kJapanese;
    return Language::kEnglish;
}

const char* CatalogueLookup(Language language, const char* sjis) {
    if (language != Language::kEnglish || !sjis) return nullptr;
    return LookupCatalogue(kEnglishEntries, kEnglishIndex, sjis);
}

const char* Translate(const char* sjis) {
    if (gLanguage == Language::kJapanese || !sjis || !sjis[0]) return sjis;
    const char* t = CatalogueLookup(gLanguage, sjis);
    return t ? t : sjis;
}

const char* CatalogueForm(const CatalogueEntry& entry, int form) {
    const char* t = entry.translation;
    for (int i = 0; i < form && i + 1 < entry.forms; ++i) t += std::strlen(t) + 1;
    return t;
}

int PluralFormFor(Language language, long n) {
    if (language != Language::kEnglish) return 0;
    // gettext's rules take the count without its sign.
    const unsigned long count = n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
    return english::PluralForm(count);
}

const char* TrPlural(const char* sjis, long n) {
    if (gLanguage == Language::kJapanese || !sjis || !sjis[0]) return sjis;
    const CatalogueEntry* e = LookupCatalogueEntry(kEnglishEntries, kEnglishIndex, sjis);
    return e ? CatalogueForm(*e, PluralFormFor(gLanguage, n)) : sjis;
}

const char* LocalisedPicture(const char* path) {
    if (gLanguage == Language::kJapanese || !path) return path;
    for (const auto& p : kLetteredPictures)
        if (std::strcmp(p.path, path) == 0) return p.english;
    return path;
}

int CatalogueSize(Language language) { return language == Language::kEnglish ? kEnglishCount : 0; }

const CatalogueEntry& CatalogueAt(Language language, int index) {
    (void)language;
    return kEnglishEntries[index];
}
