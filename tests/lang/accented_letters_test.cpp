// Letters beyond Shift-JIS: a test catalogue in a Latin language with
// accents (tests/lang/fixtures/accents.po, built like the shipped ones) keeps
// its letters through the game's Shift-JIS texts and draws them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lang/catalogue_index.h"
#include "lang/lang.h"
#include "media/media.h"
#include "media/media_dev.h"

namespace {

namespace accents {
#include "catalogue_accents.inc"
}  // namespace accents
constexpr const auto& kAccents = accents::kEntries;
constexpr int kAccentCount = sizeof kAccents / sizeof kAccents[0];
constexpr auto kAccentIndex = BuildCatalogueIndex<kAccentCount>(kAccents);

const char* Accented(const char* sjis) { return LookupCatalogue(kAccents, kAccentIndex, sjis); }

std::string Utf8Of(const char* sjis) {
    char out[512];
    SjisToUtf8(sjis, out, sizeof out);
    return out;
}

// The source text and the translation as it must reach the screen (UTF-8,
// written with u8 so that the Shift-JIS build keeps the bytes).
struct Case {
    const char* source;
    const char8_t* shown;
};
const Case kCases[] = {
    {"はい", u8"Oui, très bien"},
    {"いいえ", u8"Non, à bientôt"},
    {"宿屋にようこそ", u8"Bienvenue à l'hôtel : ça coûte 10 pièces"},
    {"%sが現れた", u8"%s apparaît : Œdipe, Ærø, Łódź, Größe, señor, naïve, déjà vu"},
    {"装備する", u8"Équiper ×2 (90°)"},
};

TEST(AccentedLetters, TheCatalogueCarriesEveryLetterToTheScreenText) {
    for (const Case& c : kCases) {
        const char* t = Accented(c.source);
        ASSERT_NE(t, nullptr) << c.source;
        EXPECT_EQ(Utf8Of(t), reinterpret_cast<const char*>(c.shown)) << c.source;
    }
}

TEST(AccentedLetters, CarriedLettersAreNotCountedAsUntranslatedJapanese) {
    ClearScreen();
    SetTextAudit(true);
    DrawText(10, 10, Accented("はい"), kWhite, 0);
    EXPECT_EQ(UntranslatedDraws(), 0u);
    DrawText(10, 40, "はい", kWhite, 0);
    EXPECT_EQ(UntranslatedDraws(), 1u);
    SetTextAudit(false);
}

// The pixels of a text drawn alone at the top left, as a string to compare.
std::string Drawn(const char* sjis) {
    ClearScreen();
    DrawText(4, 4, sjis, kWhite, 0);
    FlipScreen();
    std::string pixels;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x) pixels += (ScreenPixel(x, y) & 0xFFFFFF) != 0 ? '#' : '.';
    return pixels;
}

TEST(AccentedLetters, EachLetterDrawsAsItselfNotAsItsBaseLetterOrAMark) {
    // A word with the letter, the same word with its base letter: the accent
    // must show, and the letter must not come out as '?'.
    struct Letter {
        const char* source;  // the catalogue text whose translation holds it
        const char* withBase;
        const char* withMark;
    };
    const Letter letters[] = {
        {"はい", "Oui, tres bien", "Oui, tr?s bien"},
        {"いいえ", "Non, a bientot", "Non, ? bient?t"},
    };
    for (const Letter& l : letters) {
        const std::string accented = Drawn(Accented(l.source));
        EXPECT_NE(accented.find('#'), std::string::npos) << l.source;
        EXPECT_TRUE(accented != Drawn(l.withBase)) << l.source << ": the accents do not show";
        EXPECT_TRUE(accented != Drawn(l.withMark)) << l.source << ": the letters come out as '?'";
    }
    // A picture to look at.
    ClearScreen();
    int y = 10;
    for (const CatalogueEntry& e : kAccents) {
        DrawText(10, y, e.translation, kWhite, 0);
        y += 24;
    }
    FlipScreen();
    EXPECT_TRUE(SaveScreenshotPng(PORPOR_BUILD_DIR "/accented_letters.png"));
}

}  // namespace
