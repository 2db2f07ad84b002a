// The game played in English: replays whose dumps show English lines (the
// opening, a shop, a battle won with a level-up, a defeat), the results page
// and the title drawn without a Japanese text left, Japanese still the
// default, and every Japanese literal in the game's sources marked.
#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "support/json.h"
#include "support/languages.h"
#include "support/replay.h"
#include "support/run_command.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/settings.h"
#include "lang/lang.h"
#include "media/media.h"
#include "shell/settings_window.h"

namespace {

bool Has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// Every message line of every dump a replay printed, one per line, and the
// language of its last dump.
struct Shown {
    std::string lines;
    std::string language;
};
Shown ShownLines(const std::string& out) {
    Shown shown;
    for (const Json& d : ParseDumps(out)) {
        for (const std::string& line : JsonList(d, "messageLines")) shown.lines += "\n" + line + "\n";
        shown.language = d.At("language");
    }
    return shown;
}

// From the title into the village, next to the mother.
const char* const kOpening = "seed 2\nwait 5\nkeys Z 1\nwait 30\nwarp 21 24 25\nwait 20\nkeys Z 2\nwait 20\nstate -\n";
// A battle on the world map near the castle (seed 5 meets the Dented Pine).
const char* const kBattle =
    "seed 5\nwait 30\nkeys Z 1\nwait 40\nwarp 0 76 37\n%SETUP%wait 10\n"
    "keys LEFT 60\nkeys RIGHT 60\nkeys LEFT 60\nkeys RIGHT 60\nkeys LEFT 60\nkeys RIGHT 60\nkeys LEFT 60\n"
    "keys RIGHT 60\nwait 120\nstate -\n%ACT%";

std::string Battle(const std::string& setup, const std::string& act) {
    std::string s = kBattle;
    s.replace(s.find("%SETUP%"), 7, setup);
    s.replace(s.find("%ACT%"), 5, act);
    return s;
}

TEST(EnglishReplay, DumpsShowEnglishLines) {
    struct Case {
        const char* what;
        std::string script;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"opening", kOpening, {"<Mom>", "Off ya go then, take care, yayo~"}},
        {"shop",
         "set heroine.gold 500\nwarp 22 10 37\nwait 5\nkeys UP 2\nwait 30\nkeys Z 2\nwait 30\nkeys Z 2\nwait 30\nstate -\n",
         {"Z : Heal Strawberry    15G", "      [(SPACE): Buy Nothing]"}},
        {"battle with a level-up", Battle("set heroine.exp 9\nset heroine.attack 250\n", "keys Z 2\nwait 400\nstate -\n"),
         {"Dented Pine appears!", "What will you do?", "Dented Pine is defeated!",
          "Koromin gains 4 experience points.", "Koromin reaches level 2!"}},
        {"defeat", Battle("set heroine.hp 1\n", "keys V 2\nwait 300\nstate -\nkeys Z 2\nwait 800\nkeys Z 2\nwait 30\nstate -\n"),
         {"Koromin has fallen... orz", "Gettin' yourself KO'd, ya silly goose."}},
    };
    for (const Case& c : cases) {
        CommandResult r = RunReplay("lang en\n" + c.script);
        ASSERT_EQ(r.exitCode, 0) << c.what << "\n" << r.out;
        const Shown shown = ShownLines(r.out);
        EXPECT_EQ(shown.language, "en") << c.what;
        for (const std::string& line : c.lines)
            EXPECT_TRUE(Has(shown.lines, "\n" + line + "\n")) << c.what << ": " << line << "\n" << r.out;
    }
}

// Screens that once drew Japanese in English: the pawnshop's sell list, the
// katsu-bowl menu, and a save that fails at the mother and on the results
// page (a file stands where the save folder should be). Played with
// --lang en, a replay fails (exit 3) on any text left in Japanese.
TEST(EnglishReplay, SellListKatsuMenuAndAFailedSaveShowEnglishOnly) {
    char tmpl[] = "/tmp/porpor-lang-blocked-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string blocker = std::string(tmpl) + "/blocker";
    std::ofstream(blocker) << "x";
    struct Case {
        const char* what;
        std::string script;
        std::string args;
        std::vector<std::string> lines;
    };
    const std::string shop = "wait 5\nkeys UP 2\nwait 30\nkeys Z 2\nwait 30\nkeys Z 2\nwait 30\nstate -\n";
    const Case cases[] = {
        {"sell list", "give 2\ngive 27\nwarp 22 12 36\n" + shop, "", {}},
        {"katsu menu", "set heroine.gold 500\nwarp 22 21 37\n" + shop, "", {"Z : Life Katsu Bowl      180G"}},
        {"mother's save", "set objects.0.eventState 1\nwarp 21 24 25\nwait 20\nkeys Z 2\nwait 30\nkeys Z 2\nwait 30\nstate -\n",
         "--saves " + blocker + "/YAYO", {"The save failed..."}},
        {"results page", "keys Z 1\nwait 5\nset sceneCode 9\nwait 6010\nstate -\n", "--saves " + blocker + "/YAYO", {}},
    };
    for (const Case& c : cases) {
        const CommandResult r = RunReplay(c.script, "--lang en " + c.args);
        EXPECT_EQ(r.exitCode, 0) << c.what << " (3: Japanese drawn)\n" << r.out;
        const Shown shown = ShownLines(r.out);
        for (const std::string& line : c.lines)
            EXPECT_TRUE(Has(shown.lines, "\n" + line + "\n")) << c.what << ": " << line << "\n" << r.out;
        if (std::string(c.what) == "results page") {
            const std::vector<Json> d = ParseDumps(r.out);
            ASSERT_FALSE(d.empty()) << r.out;
            EXPECT_EQ(d.back().At("results.saveFailed"), "1") << r.out;
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(tmpl, ignored);
}

// The heroine's blow on the metal eggplant always deals 1, doubled by the
// attack-up effect: the count chooses the word's form.
TEST(EnglishReplay, DamageLinesTakeTheFormOfTheirCount) {
    struct Case {
        const char* setup;
        const char* line;
    };
    const Case cases[] = {
        {"", "Metal Eggplant takes 1 point of damage!"},
        {"set heroineInBattle.effects.0 3\n", "Metal Eggplant takes 2 points of damage!"},
    };
    for (const Case& c : cases) {
        CommandResult r = RunReplay(std::string("lang en\nseed 3\nwait 5\nkeys Z 1\nwait 30\nwarp 0 76 37\nbattle 18\n") +
                                    "wait 60\n" + c.setup + "keys Z 2\nwait 150\nstate -\n");
        ASSERT_EQ(r.exitCode, 0) << r.out;
        EXPECT_TRUE(Has(ShownLines(r.out).lines, std::string("\n") + c.line + "\n")) << c.line << "\n" << r.out;
    }
}

TEST(EnglishReplay, JapaneseStaysTheDefaultAndLangSwitchesBack) {
    CommandResult ja = RunReplay(kOpening);
    ASSERT_EQ(ja.exitCode, 0) << ja.out;
    EXPECT_EQ(ShownLines(ja.out).language, "ja");
    EXPECT_TRUE(Has(ShownLines(ja.out).lines, reinterpret_cast<const char*>(u8"\n＜お母さん＞\n"))) << ja.out;
    // Switched back before talking, the mother speaks Japanese again.
    CommandResult back = RunReplay(std::string("lang en\n") + "seed 2\nwait 5\nkeys Z 1\nwait 30\nlang ja\n" +
                                   "warp 21 24 25\nwait 20\nkeys Z 2\nwait 20\nstate -\n");
    ASSERT_EQ(back.exitCode, 0) << back.out;
    EXPECT_TRUE(Has(ShownLines(back.out).lines, reinterpret_cast<const char*>(u8"\n＜お母さん＞\n"))) << back.out;
    for (const std::string& bad : {"lang " + UnknownLanguageCode() + "\n", std::string("lang\n"),
                                   std::string("lang en ja\n"), std::string("lang EN\n")})
        EXPECT_EQ(RunReplay(bad).exitCode, 2) << bad;
}

TEST(EnglishGameArguments, UnknownLanguageIsRefusedBeforeAnyWindow) {
    const std::string unknown = UnknownLanguageCode();
    CommandResult r = RunCommand(std::string(PORPOR_GAME) + " --lang " + unknown + " 2>&1");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(Has(r.out, "--lang ja|en")) << r.out;
    EXPECT_TRUE(Has(r.out, unknown)) << "the refused value is named\n" << r.out;
}

class EnglishScreens : public GameTest {
protected:
    void TearDown() override {
        SetTextAudit(false);
        SetLanguage(Language::kJapanese);
        GameTest::TearDown();
    }

    // Runs n more frames of the audit the test started: no Japanese may
    // have been drawn in English; then the same screen in Japanese must
    // count, so the audit is known to see it.
    static void ExpectOnlyEnglishDrawn(int n) {
        RunFrames(n);
        EXPECT_EQ(UntranslatedDraws(), 0u) << UntranslatedDrawSample(0);
        SetLanguage(Language::kJapanese);
        SetTextAudit(true);
        RunFrames(2);
        EXPECT_GT(UntranslatedDraws(), 0u);
        SetLanguage(Language::kEnglish);
    }
};

// The chest line's tilde is a wave at the height of the lower-case letters,
// not the Japanese font's raised bar: its pixels lie well below the top of
// the capital I of the same line, above the baseline, left half higher than
// right half.
TEST_F(EnglishScreens, TheTildeIsDrawnAsAWave) {
    SetLanguage(Language::kEnglish);
    const std::string line = _("「カギがかかって開かないんやよ～」");
    ASSERT_EQ(line, "\"It's locked tight, yayo~\"");
    const size_t at = line.find('~');
    const int x0 = 100, y0 = 100;
    const int left = x0 + TextWidth(line.substr(0, at).c_str());
    const int right = x0 + TextWidth(line.substr(0, at + 1).c_str());
    ASSERT_GT(right, left);
    ClearScreen();
    DrawText(x0, y0, line.c_str(), kWhite, 0);
    FlipScreen();
    auto lit = [](int x, int y) { return ((ScreenPixel(x, y) >> 16) & 0xFF) > 128; };
    // The capital I: the first lit column after the quote.
    const int iLeft = x0 + TextWidth("\"");
    int capTop = -1, baseline = -1;
    for (int y = y0 - 2; y < y0 + 24; ++y)
        for (int x = iLeft; x < iLeft + 8; ++x)
            if (lit(x, y)) {
                if (capTop < 0) capTop = y;
                baseline = y;
            }
    ASSERT_GE(capTop, 0) << "the I is drawn";
    int top = 1000, bottom = -1, leftRowSum = 0, leftCount = 0, rightRowSum = 0, rightCount = 0;
    for (int y = y0 - 2; y < y0 + 24; ++y)
        for (int x = left; x < right; ++x) {
            if (!lit(x, y)) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            if (x < (left + right) / 2) leftRowSum += y, ++leftCount;
            else rightRowSum += y, ++rightCount;
        }
    ASSERT_GE(bottom, 0) << "the tilde is drawn";
    EXPECT_GE(top, capTop + 4) << "raised like a bar (cap top " << capTop << ")";
    EXPECT_LE(bottom, baseline - 2) << "down at the baseline";
    EXPECT_LE(bottom - top, 4) << "a wave is flat";
    ASSERT_GT(leftCount, 0);
    ASSERT_GT(rightCount, 0);
    EXPECT_LT(leftRowSum * rightCount, rightRowSum * leftCount) << "its left half rises, its right half falls";
}

TEST_F(EnglishScreens, TitleAndResultsDrawNoJapanese) {
    SetLanguage(Language::kEnglish);
    ResetGame(1);  // start-up in English loads the English logo
    SetTextAudit(true);
    RunFrames(3);
    g.sceneCode = kSceneEnding;  // the ending roll, then the results page
    for (int i = 0; i < 7000 && !g.results.computed; ++i) RunFrame();
    ASSERT_TRUE(g.results.computed);
    ExpectOnlyEnglishDrawn(5);
}

TEST_F(EnglishScreens, TheSettingsWindowDrawsNoJapanese) {
    SetLanguage(Language::kEnglish);
    ResetGame(1);
    HoldKeys({kKeyZ});
    RunFrames(2);
    HoldKeys({});
    RunFrames(40);
    // Its rows in English, and the language row naming English itself.
    CurrentSettings().lang = Language::kEnglish;
    HoldKeys({kKeyF1});
    RunFrames(2);
    HoldKeys({});
    ASSERT_TRUE(SettingsWindowOpen());
    SetTextAudit(true);
    ExpectOnlyEnglishDrawn(3);
    HoldKeys({kKeyF1});
    RunFrames(2);
    HoldKeys({});
    RunFrames(2);
}

TEST_F(EnglishScreens, SwitchingOnTheTitleSwapsTheLogo) {
    // The English logo is its own picture, so its pixels differ.
    RunFrames(1);
    uint32_t japanese[8];
    for (int i = 0; i < 8; ++i) japanese[i] = ScreenPixel(200 + 20 * i, 130);
    ApplyLanguage(Language::kEnglish);
    RunFrames(1);
    int differ = 0;
    for (int i = 0; i < 8; ++i) differ += ScreenPixel(200 + 20 * i, 130) != japanese[i];
    EXPECT_GT(differ, 0);
    EXPECT_EQ(LiveImageCount() > 0, true);
}

// Every Japanese literal in the game's sources carries _(), N_(), NP_() or
// TrPlural(), so the catalogue can hold it.
TEST(EnglishCatalogue, EveryJapaneseLiteralIsMarked) {
    namespace fs = std::filesystem;
    const std::regex literal("\"(?:[^\"\\\\\\n]|\\\\.)*\"");
    int unmarked = 0;
    for (const char* dir : {"core", "shell", "world", "field", "items", "events", "battle", "save", "media"}) {
        for (const auto& f : fs::recursive_directory_iterator(fs::path(PORPOR_SOURCE_DIR) / dir)) {
            if (f.path().extension() != ".cpp" && f.path().extension() != ".h") continue;
            std::ifstream in(f.path());
            std::string line;
            int n = 0;
            bool continuesMarked = false;  // the line before ended a marked literal of a concatenation
            while (std::getline(in, line)) {
                ++n;
                std::string code = line.substr(0, line.find("//"));
                const size_t first = code.find_first_not_of(" \t");
                const bool startsWithLiteral = first != std::string::npos && code[first] == '"';
                const bool carried = continuesMarked && startsWithLiteral;
                bool lineMarked = carried;
                for (std::sregex_iterator m(code.begin(), code.end(), literal), end; m != end; ++m) {
                    bool japanese = false;
                    for (unsigned char ch : m->str()) japanese |= ch >= 0x80;
                    const size_t at = static_cast<size_t>(m->position());
                    const bool marked = (at >= 2 && code.compare(at - 2, 2, "_(") == 0) ||
                                        (at >= 9 && code.compare(at - 9, 9, "TrPlural(") == 0) ||
                                        (carried && at == first);
                    lineMarked = lineMarked || marked;
                    if (!japanese || marked) continue;
                    ADD_FAILURE() << f.path().string() << ":" << n << ": " << m->str();
                    ++unmarked;
                }
                const size_t last = code.find_last_not_of(" \t");
                continuesMarked = lineMarked && last != std::string::npos && code[last] == '"';
            }
        }
    }
    EXPECT_EQ(unmarked, 0);
}

}  // namespace
