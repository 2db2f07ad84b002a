// The language the game speaks and the message catalogue behind it. Texts
// are written in Japanese (Shift-JIS) and marked with _() where they are
// used or N_() where a table only names them; _() looks the Japanese text up
// in the chosen language's catalogue, a table generated from po/<lang>.po.
#pragma once

#include <cstdint>

// A language is a row of the language table (lang/lang.cpp): its code, its
// own name, the locales that choose it, its catalogue and its pictures. The
// names below are the rows the code speaks of; a language added to the
// table needs no name of its own.
enum class Language : int8_t {
    kJapanese = 0,  // the game's own language: texts as written
    kEnglish = 1,   // po/en.po
};

// How many languages the table holds; Language values run 0..count-1.
int LanguageCount();
// Whether a language has text to show: the game's own, or a non-empty catalogue.
bool LanguageOffered(Language language);

Language CurrentLanguage();
// Takes effect from the next text looked up or drawn.
void SetLanguage(Language language);
// A language's code ("ja", "en") and the locale spellings of it ("ja_JP.UTF-8",
// "en_GB", "en-US" ...); false for anything else.
bool ParseLanguage(const char* name, Language* out);
// "ja", "en", ...: the code of the settings file, --lang, replays and dumps.
const char* LanguageCode(Language language);
// The language's own name as the settings window shows it (Shift-JIS).
const char* LanguageName(Language language);
// What the environment's locale asks for (LC_ALL, LC_MESSAGES, LANG in that
// order): the game's own language for a C/POSIX locale or none, the language
// whose locale prefix it starts with, else English.
Language LanguageFromLocale();

// The text in the current language: the catalogue's entry for this Japanese
// text, or the text itself (Japanese, or a text the catalogue lacks).
// Constant time, allocates nothing.
const char* Translate(const char* sjis);
// A text that holds a count: the form the current language uses for n of
// it ("1 point" / "2 points"), chosen by the catalogue's plural rule.
// Japanese has one form, so there it is the text itself. Mark such texts
// with TrPlural("…", n) where used, or NP_("…") in a table.
const char* TrPlural(const char* sjis, long n);
// The same lookup in a given language's catalogue (nullptr when missing).
const char* CatalogueLookup(Language language, const char* sjis);

// The picture to load for a picture path: the current language's variant for
// pictures that carry lettering, else the path itself.
const char* LocalisedPicture(const char* path);

// The catalogue as a list, for tests and tools.
struct CatalogueEntry {
    const char* source;       // Japanese, Shift-JIS
    const char* translation;  // the language's text; for a counted text its
                              // forms, one after another, each ended by NUL
    int forms = 1;            // how many forms translation holds
};
// Form `form` of an entry (the last one it has when asked past it).
const char* CatalogueForm(const CatalogueEntry& entry, int form);
// Which form the language uses for a count of n.
int PluralFormFor(Language language, long n);
int CatalogueSize(Language language);
const CatalogueEntry& CatalogueAt(Language language, int index);

// Marks a text and translates it where it is used.
#define _(text) Translate(text)
// Marks a text in a table; the code that shows it calls _() on the value.
#define N_(text) text
// Marks a counted text in a table; the code shows it with TrPlural(value, n).
#define NP_(text) text
