// Letters beyond Shift-JIS: a test catalogue in a Latin language with
// accents (tests/lang/fixtures/accents.po, built like the shipped ones) keeps
// its letters through the game's Shift-JIS texts and draws them, on the
// desktop and along the browser's text path (its own text codes and a glyph
// atlas baked as the browser build bakes it).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "lang/catalogue_index.h"
#include "lang/lang.h"
#include "media/glyph_text.h"
#include "media/media.h"
#include "media/media_dev.h"
#include "support/run_command.h"
#include "tools/png_writer.h"

// The browser's media/web/web_text_codes.cpp (tests/lang/browser_text_codes.cpp).
void BrowserSjisToUtf8(const char* sjis, char* out, size_t outSize);

namespace {

namespace accents {
#include "catalogue_accents.inc"
}  // namespace accents
constexpr const auto& kAccents = accents::kEntries;
constexpr int kAccentCount = sizeof kAccents / sizeof kAccents[0];
constexpr auto kAccentIndex = BuildCatalogueIndex<kAccentCount>(kAccents);

const char* Accented(const char* sjis) { return LookupCatalogue(kAccents, kAccentIndex, sjis); }

// A backend's conversion of the game's Shift-JIS texts to the UTF-8 it draws.
using TextCodes = void (*)(const char* sjis, char* out, size_t outSize);
struct Backend {
    const char* name;
    TextCodes codes;
};
const Backend kBackends[] = {{"desktop", SjisToUtf8}, {"browser", BrowserSjisToUtf8}};

std::string Utf8Of(const char* sjis, TextCodes codes = SjisToUtf8) {
    char out[512];
    codes(sjis, out, sizeof out);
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
    // CP932 writes these three signs but reads them back full-width: they
    // travel as the accented letters do.
    {"ゴールド", u8"Prix : 5 £ ou 500 ¢ (¬ à vendre)"},
};

TEST(AccentedLetters, TheCatalogueCarriesEveryLetterToTheScreenText) {
    for (const Backend& b : kBackends)
        for (const Case& c : kCases) {
            const char* t = Accented(c.source);
            ASSERT_NE(t, nullptr) << c.source;
            EXPECT_EQ(Utf8Of(t, b.codes), reinterpret_cast<const char*>(c.shown)) << b.name << ": " << c.source;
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

// ---- The browser's text path ---------------------------------------------------------

// The glyph atlas baked as the browser build bakes it, by porpor-tool
// glyph-atlas from the game's sources and catalogues, here with the test
// catalogue among the catalogues (the shipped atlas has only po/*.po's).
bool BakeBrowserAtlas(GlyphAtlas* atlas) {
    char tmpl[] = "/tmp/porpor-accents-atlas-XXXXXX";
    if (!mkdtemp(tmpl)) return false;
    const std::string dir = tmpl, src = PORPOR_SOURCE_DIR;
    std::string folders;
    for (const char* f : {"core", "shell", "world", "field", "items", "events", "battle", "save", "lang"})
        folders += " '" + src + "/" + f + "'";
    const CommandResult r = RunCommand(std::string(PORPOR_TOOL) + " glyph-atlas '" + dir + "/glyphs.png' '" + dir +
                                       "/glyphs.txt' $(find" + folders + " -name '*.cpp' -o -name '*.h') '" + src +
                                       "'/po/*.po '" + src + "/tests/lang/fixtures/accents.po' 2>&1");
    const bool ok = r.exitCode == 0 &&
                    LoadGlyphAtlas((dir + "/glyphs.png").c_str(), (dir + "/glyphs.txt").c_str(), atlas);
    if (!ok) std::fprintf(stderr, "glyph-atlas: %s\n", r.out.c_str());
    std::filesystem::remove_all(dir);
    return ok;
}

// The codepoints of UTF-8 text.
std::u32string Codepoints(const std::string& utf8) {
    std::u32string out;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        char32_t cp = extra ? c & (0x3F >> extra) : c;
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
        out += cp;
        i += 1 + extra;
    }
    return out;
}

// A glyph's face picture in the atlas, with its place, as a string to compare.
std::string FacePicture(const GlyphAtlas& atlas, const AtlasGlyph& g) {
    const AtlasGlyphImage& f = g.face;
    std::string out = std::to_string(f.offsetX) + "," + std::to_string(f.offsetY) + " " + std::to_string(f.w) + "x" +
                      std::to_string(f.h) + ":";
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x)
            out += atlas.coverage[static_cast<size_t>(f.atlasY + y) * atlas.width + f.atlasX + x] > 127 ? '#' : '.';
    return out;
}

constexpr int kW = 640, kH = 480;

// Swaps red and blue: the kit's 0xAARRGGBB and the browser canvas's byte
// order (red lowest) are each other's mirror.
uint32_t SwapRedBlue(uint32_t p) { return (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu); }

TEST(AccentedLetters, TheBrowserDrawsEachLetterAsTheDesktopDoes) {
    GlyphAtlas atlas{};
    ASSERT_TRUE(BakeBrowserAtlas(&atlas));

    // Each letter, as the browser's text codes bring it out of the catalogue,
    // has its own picture in the atlas: inked, as wide as the plain letter of
    // its shape (not a box or a full-width sign), and not that letter.
    std::string shown;
    for (const CatalogueEntry& e : kAccents) shown += Utf8Of(e.translation, BrowserSjisToUtf8);
    const std::u32string browserText = Codepoints(shown);
    struct Letter {
        char32_t letter;
        char32_t plain;
    };
    const Letter letters[] = {
        {U'é', U'e'}, {U'è', U'e'}, {U'É', U'E'}, {U'à', U'a'}, {U'ô', U'o'}, {U'û', U'u'}, {U'ç', U'c'},
        {U'Œ', U'O'}, {U'Æ', U'A'}, {U'ø', U'o'}, {U'Ł', U'L'}, {U'ó', U'o'}, {U'ź', U'z'}, {U'ö', U'o'},
        {U'ß', U'B'}, {U'ñ', U'n'}, {U'ï', U'i'},
    };
    for (const Letter& l : letters) {
        char name[16];
        std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(l.letter));
        EXPECT_NE(browserText.find(l.letter), std::u32string::npos) << name << ": lost by the browser's text codes";
        const AtlasGlyph* g = FindAtlasGlyph(atlas, l.letter);
        const AtlasGlyph* plain = FindAtlasGlyph(atlas, l.plain);
        ASSERT_TRUE(g && plain) << name << ": not in the atlas";
        EXPECT_GT(g->face.w * g->face.h, 0) << name << ": blank";
        EXPECT_EQ(g->face.advance, plain->face.advance) << name << ": not a letter's width";
        EXPECT_NE(FacePicture(atlas, *g), FacePicture(atlas, *plain)) << name << ": drawn as its plain letter";
    }

    // Every line of the catalogue drawn as the browser's canvas draws text
    // (its text codes, then the atlas, in the canvas's byte order) over a
    // window colour is the desktop kit's drawing to the pixel.
    static std::vector<uint32_t> kit(kW * kH), canvas(kW * kH);
    const uint32_t window = 0xFF2040C0u;
    ClearScreen();
    DrawRect(0, 0, kW, kH, window, 1);
    FlipScreen();
    ASSERT_TRUE(ReadScreen(canvas.data()));
    for (uint32_t& p : canvas) p = SwapRedBlue(p);
    const TextTarget target{canvas.data(), kW, kH, 0, 8, 16};
    ClearScreen();
    DrawRect(0, 0, kW, kH, window, 1);
    int y = 8;
    for (const CatalogueEntry& e : kAccents) {
        DrawText(10, y, e.translation, kWhite, kBlack);
        char utf8[4096];
        BrowserSjisToUtf8(e.translation, utf8, sizeof utf8);
        DrawAtlasText(atlas, target, 10, y, utf8, kWhite, kBlack);
        y += 24;
    }
    FlipScreen();
    ASSERT_TRUE(ReadScreen(kit.data()));
    for (uint32_t& p : canvas) p = SwapRedBlue(p);
    int differ = 0, firstX = -1, firstY = -1;
    for (int p = 0; p < kW * kH; ++p)
        if ((kit[p] & 0xFFFFFF) != (canvas[p] & 0xFFFFFF) && differ++ == 0) {
            firstX = p % kW;
            firstY = p / kW;
        }
    EXPECT_EQ(differ, 0) << "first at (" << firstX << "," << firstY << ")";
    EXPECT_TRUE(WritePng(PORPOR_BUILD_DIR "/accented_letters_browser.png", kW, kH, canvas.data()));
}

}  // namespace
