// The language table (one row per language: code, own name, locales,
// catalogue, lettered pictures), the current language, its choice from names
// and the locale, and the constant-time catalogue lookup over the tables
// generated from po/*.po.
#include "lang/lang.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "lang/catalogue_index.h"
#include "media/media.h"
#include "media/os.h"

namespace {

Language gLanguage = Language::kJapanese;

// The catalogues, generated from po/<code>.po at build time: each its
// plural rule and its entries.
namespace english {
#include "catalogue_en.inc"
}  // namespace english

// The lookup over one catalogue, its hash index built at compile time.
template <const auto& Entries>
const CatalogueEntry* LookUpIn(const char* key) {
    static constexpr auto kIndex = BuildCatalogueIndex(Entries);
    return LookupCatalogueEntry(Entries, kIndex, key);
}

struct LanguageRow {
    const char* code;            // settings file, --lang, replays, dumps; also its locale prefix
    const char* name;            // its own name in the settings window
    const char* otherLocale;     // one more locale prefix that chooses it, or nullptr
    bool letteredPictures;       // its lettered pictures are baked (gazou/<code>/, YAYO/<code>/)
    const CatalogueEntry* entries;
    int count;
    const CatalogueEntry* (*lookUp)(const char* key);
    int (*pluralForm)(unsigned long n);  // which form a count takes
};

template <const auto& Entries>
constexpr LanguageRow WithCatalogue(LanguageRow row, int (*pluralForm)(unsigned long)) {
    row.entries = Entries;
    row.count = static_cast<int>(sizeof Entries / sizeof Entries[0]);
    row.lookUp = LookUpIn<Entries>;
    row.pluralForm = pluralForm;
    return row;
}

// One row per language, in Language order. Japanese is the texts as
// written; every other language is its catalogue.
const LanguageRow kLanguages[] = {
    {.code = "ja", .name = "日本語", .otherLocale = nullptr, .letteredPictures = false},
    WithCatalogue<english::kEntries>({.code = "en", .name = "English", .otherLocale = nullptr, .letteredPictures = true},
                                     english::PluralForm),
};
constexpr int kLanguageCount = sizeof kLanguages / sizeof kLanguages[0];

// The language of a locale that names none of the table's.
constexpr Language kOtherLocalesLanguage = Language::kEnglish;

// Pictures with lettering; a language with its own lettered pictures has
// them at the same path with its code as a folder before the file name.
constexpr const char* kLetteredPictures[] = {"gazou/logo.bmp", "YAYO/27.poru", "YAYO/35.poru"};

const LanguageRow& Row(Language language) {
    const int i = static_cast<int>(language);
    return kLanguages[i >= 0 && i < kLanguageCount ? i : 0];
}

bool StartsWith(const char* s, const char* prefix) { return std::strncmp(s, prefix, std::strlen(prefix)) == 0; }

// "ja", "ja_JP", "ja_JP.UTF-8", "ja-JP": the language part decides.
bool NamesCode(const char* name, const char* code) {
    const size_t n = std::strlen(code);
    return std::strncmp(name, code, n) == 0 &&
           (name[n] == '\0' || name[n] == '_' || name[n] == '-' || name[n] == '.' || name[n] == '@');
}

}  // namespace

int LanguageCount() { return kLanguageCount; }

bool LanguageOffered(Language language) {
    const int i = static_cast<int>(language);
    return i == 0 || (i > 0 && i < kLanguageCount && kLanguages[i].count > 0);
}

Language CurrentLanguage() { return gLanguage; }

void SetLanguage(Language language) {
    gLanguage = language;
    // Japanese text on the screen of another language is a text left untranslated.
    GuardUntranslatedTexts(language != Language::kJapanese);
}

bool ParseLanguage(const char* name, Language* out) {
    if (!name) return false;
    for (int i = 0; i < kLanguageCount; ++i)
        if (NamesCode(name, kLanguages[i].code)) {
            *out = static_cast<Language>(i);
            return true;
        }
    return false;
}

const char* LanguageCode(Language language) { return Row(language).code; }

const char* LanguageName(Language language) { return Row(language).name; }

Language LanguageFromLocale() {
    const char* locale = nullptr;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (v && *v) {
            locale = v;
            break;
        }
    }
    // No locale variable (Windows): the system's own language setting.
    static std::string system;
    if (!locale && OsUserLocale(&system)) locale = system.c_str();
    if (!locale || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0 || StartsWith(locale, "C."))
        return Language::kJapanese;
    for (int i = 0; i < kLanguageCount; ++i) {
        const LanguageRow& row = kLanguages[i];
        if (StartsWith(locale, row.code) || (row.otherLocale && StartsWith(locale, row.otherLocale)))
            return static_cast<Language>(i);
    }
    return kOtherLocalesLanguage;
}

const char* CatalogueLookup(Language language, const char* sjis) {
    const LanguageRow& row = Row(language);
    if (!row.lookUp || !sjis) return nullptr;
    // A counted text's first form, as gettext gives it.
    const CatalogueEntry* e = row.lookUp(sjis);
    return e ? e->translation : nullptr;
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
    const LanguageRow& row = Row(language);
    if (!row.pluralForm) return 0;
    // gettext's rules take the count without its sign.
    const unsigned long count = n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
    return row.pluralForm(count);
}

const char* TrPlural(const char* sjis, long n) {
    const LanguageRow& row = Row(gLanguage);
    if (!row.lookUp || !sjis || !sjis[0]) return sjis;
    const CatalogueEntry* e = row.lookUp(sjis);
    return e ? CatalogueForm(*e, PluralFormFor(gLanguage, n)) : sjis;
}

const char* LocalisedPicture(const char* path) {
    const LanguageRow& row = Row(gLanguage);
    if (!row.letteredPictures || !path) return path;
    // One path per lettered picture, made when first asked for.
    static char variants[kLanguageCount][std::size(kLetteredPictures)][64];
    for (size_t k = 0; k < std::size(kLetteredPictures); ++k) {
        if (std::strcmp(kLetteredPictures[k], path) != 0) continue;
        char* out = variants[static_cast<int>(gLanguage)][k];
        if (!out[0]) {
            const char* slash = std::strrchr(path, '/');
            std::snprintf(out, sizeof variants[0][0], "%.*s/%s%s", static_cast<int>(slash - path), path, row.code,
                          slash);
        }
        return out;
    }
    return path;
}

int CatalogueSize(Language language) { return Row(language).count; }

const CatalogueEntry& CatalogueAt(Language language, int index) { return Row(language).entries[index]; }
