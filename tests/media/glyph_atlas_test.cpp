// The glyph atlas that the browser draws its text from, baked by porpor-tool
// from the game's sources and catalogues, gives the desktop kit's text to the
// pixel: every catalogue text in both languages, in several colours, over a
// striped background, drawn by the kit and from the atlas, differs in no
// pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "lang/lang.h"
#include "media/glyph_text.h"
#include "media/media.h"
#include "media/media_dev.h"
#include "support/run_command.h"

namespace {

constexpr int kW = 640, kH = 480;
constexpr int kLineStep = 19;
constexpr int kLinesPerScreen = (kH - 4) / kLineStep;

std::string atlasDir;
GlyphAtlas atlas{};
bool baked = false;

// Bakes the atlas as the browser build does: from the game's sources and catalogues.
void BakeOnce() {
    if (!atlasDir.empty()) return;
    char tmpl[] = "/tmp/porpor-test-atlas-XXXXXX";
    atlasDir = mkdtemp(tmpl) ? tmpl : "/tmp";
    const std::string src = PORPOR_SOURCE_DIR;
    std::string folders;
    for (const char* f : {"core", "shell", "world", "field", "items", "events", "battle", "save", "lang"})
        folders += " '" + src + "/" + f + "'";
    CommandResult r = RunCommand(std::string(PORPOR_TOOL) + " glyph-atlas '" + atlasDir + "/glyphs.png' '" + atlasDir +
                                 "/glyphs.txt' $(find" + folders + " -name '*.cpp' -o -name '*.h') '" + src +
                                 "'/po/*.po 2>&1");
    baked = r.exitCode == 0 &&
            LoadGlyphAtlas((atlasDir + "/glyphs.png").c_str(), (atlasDir + "/glyphs.txt").c_str(), &atlas);
    if (!baked) std::fprintf(stderr, "glyph-atlas: %s\n", r.out.c_str());
}

// Stripes of colour under the text, so blending over more than black is held too.
void PaintBackground() {
    ClearScreen();
    const uint32_t stripes[] = {0x000000, 0x2040C0, 0xFFFFFF, 0x808080, 0xC03020, 0x10A050};
    for (int i = 0; i < 24; ++i) DrawRect(i * 27, 0, i * 27 + 27, kH, stripes[i % 6], 1);
}

struct Colours {
    uint32_t face, edge;
};

// Draws the texts (Shift-JIS) down the screen with the kit, and from the
// atlas over a copy of the same background; returns the pixels that differ
// and names the first.
int CompareScreen(const std::vector<const char*>& texts, Colours c, int x, std::string* first) {
    static std::vector<uint32_t> kit(kW * kH), drawn(kW * kH);
    // A frame is drawn when it is shown: the background alone, then the
    // background with the kit's text.
    PaintBackground();
    FlipScreen();
    if (!ReadScreen(drawn.data())) return -1;
    const TextTarget target{drawn.data(), kW, kH, 16, 8, 0};
    PaintBackground();
    for (size_t i = 0; i < texts.size(); ++i) {
        const int y = 2 + static_cast<int>(i) * kLineStep;
        DrawText(x, y, texts[i], c.face, c.edge);
        char utf8[4096];
        SjisToUtf8(texts[i], utf8, sizeof utf8);
        DrawAtlasText(atlas, target, x, y, utf8, c.face, c.edge);
    }
    FlipScreen();
    if (!ReadScreen(kit.data())) return -1;
    int diff = 0;
    for (int p = 0; p < kW * kH; ++p) {
        if ((kit[p] & 0xFFFFFF) == (drawn[p] & 0xFFFFFF)) continue;
        if (diff++ == 0) {
            size_t line = static_cast<size_t>(std::max(0, (p / kW - 2) / kLineStep));
            if (line >= texts.size()) line = texts.size() - 1;
            char utf8[4096];
            SjisToUtf8(texts[line], utf8, sizeof utf8);
            std::string where = "(";
            where.append(std::to_string(p % kW)).append(",").append(std::to_string(p / kW));
            where.append(") near \"").append(utf8).append("\"");
            *first = where;
        }
    }
    return diff;
}

// Every line of every catalogue text, Japanese and English.
std::vector<std::string> CatalogueLines() {
    std::vector<std::string> lines;
    for (int i = 0; i < CatalogueSize(Language::kEnglish); ++i) {
        const CatalogueEntry& e = CatalogueAt(Language::kEnglish, i);
        for (const char* text : {e.source, e.translation}) {
            std::string s = text;
            for (size_t start = 0; start <= s.size();) {
                size_t end = s.find('\n', start);
                if (end == std::string::npos) end = s.size();
                if (end > start) lines.push_back(s.substr(start, end - start));
                start = end + 1;
            }
        }
    }
    return lines;
}

}  // namespace

TEST(GlyphAtlas, DrawsEveryCatalogueTextAsTheKitDoes) {
    BakeOnce();
    ASSERT_TRUE(baked);
    const std::vector<std::string> lines = CatalogueLines();
    ASSERT_GT(lines.size(), 500u);
    // Texts that start at the screen's edges and numbers as the game formats them.
    std::vector<std::string> extra = {"HP 123/456  MP 7/89  G 1234567", "Lv.99  EXP 9999999", "gjpqy|[]{}()_~^`@"};
    const Colours colours[] = {{0xFFFFFF, 0x000000}, {0xFFFF00, 0x0000FF}, {0x000000, 0xFFFFFF}, {0x40C080, 0x802040}};
    int screens = 0;
    for (size_t start = 0; start < lines.size() + extra.size(); start += kLinesPerScreen, ++screens) {
        std::vector<const char*> texts;
        for (size_t i = start; i < start + kLinesPerScreen && i < lines.size() + extra.size(); ++i)
            texts.push_back(i < lines.size() ? lines[i].c_str() : extra[i - lines.size()].c_str());
        const Colours c = colours[screens % 4];
        const int x = screens % 5 == 4 ? -3 : 1 + screens % 7;
        std::string first;
        const int diff = CompareScreen(texts, c, x, &first);
        EXPECT_EQ(diff, 0) << "screen " << screens << " (text from " << start << "): first at " << first;
    }
}

TEST(GlyphAtlas, MeasuresTextAsTheKitDoes) {
    BakeOnce();
    ASSERT_TRUE(baked);
    for (const std::string& line : CatalogueLines()) {
        char utf8[4096];
        SjisToUtf8(line.c_str(), utf8, sizeof utf8);
        ASSERT_EQ(AtlasTextWidth(atlas, utf8), TextWidth(line.c_str())) << utf8;
    }
}

TEST(GlyphAtlas, TableRefusesDamage) {
    AtlasGlyph glyphs[4];
    GlyphAtlas a{};
    const std::string good = "15 16 17 16 1\nU+0041  0 8 1 12 8  0 0 7 11  0 4  0 10 1 14 8  8 0 9 13  0 3\n";
    EXPECT_TRUE(ParseGlyphTable(good.data(), good.size(), &a, glyphs, 4));
    EXPECT_EQ(a.glyphCount, 1);
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"no measures row", "# only a comment\n"},
        {"short row", "15 16 17 16 1\nU+0041  0 8 1 12 8\n"},
        {"not a codepoint", "15 16 17 16 1\nA  0 8 1 12 8  0 0 7 11  0 4  0 10 1 14 8  8 0 9 13  0 3\n"},
        {"rows out of order", good + "U+0040  0 8 1 12 8  0 0 7 11  0 4  0 10 1 14 8  8 0 9 13  0 3\n"},
        {"number too large", "15 16 17 16 1\nU+0041  0 8 1 12 8  99999 0 7 11  0 4  0 10 1 14 8  8 0 9 13  0 3\n"},
    };
    for (const Case& c : cases) EXPECT_FALSE(ParseGlyphTable(c.text.data(), c.text.size(), &a, glyphs, 4)) << c.what;
    // A picture outside the atlas is refused before any drawing reads it.
    ASSERT_TRUE(ParseGlyphTable(good.data(), good.size(), &a, glyphs, 4));
    a.width = 16;
    a.height = 16;
    EXPECT_FALSE(AtlasImagesInside(a)) << "the edge picture reaches x 17";
    a.width = 17;
    EXPECT_TRUE(AtlasImagesInside(a));
}
