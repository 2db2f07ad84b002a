// The message catalogue: lookup in both languages, the index finding every
// entry, the language names and the locale rule.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "lang/lang.h"
#include "support/languages.h"
#include "support/run_command.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

namespace {

// Restores the language and the locale variables a test changes.
class LanguageTest : public ::testing::Test {
protected:
    void TearDown() override {
        SetLanguage(Language::kJapanese);
        for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(v);
    }
};

TEST_F(LanguageTest, JapaneseIsTheDefaultAndShowsTextsAsWritten) {
    EXPECT_EQ(CurrentLanguage(), Language::kJapanese);
    const char* text = "%sが現れた";
    EXPECT_EQ(_(text), text);
}

TEST_F(LanguageTest, EnglishLooksUpFormatsAndNames) {
    SetLanguage(Language::kEnglish);
    EXPECT_STREQ(_("%sが現れた"), "%s appears!");
    EXPECT_STREQ(_("ころみん"), "Koromin");
    EXPECT_STREQ(_("ハリセン"), "Paper Fan");
    // A name copied into a record is found by its bytes, not its address.
    char copied[17];
    std::strcpy(copied, "ポルポルなすび");
    EXPECT_STREQ(_(copied), "Porpor Eggplant");
}

TEST_F(LanguageTest, TextsOutsideTheCatalogueStayAsTheyAre) {
    SetLanguage(Language::kEnglish);
    for (const char* text : {"", "HP:%3d/%3d", "まだ訳されていない文", "Z : START"}) EXPECT_EQ(_(text), text);
    EXPECT_EQ(_(nullptr), nullptr);
    EXPECT_EQ(CatalogueLookup(Language::kJapanese, "ころみん"), nullptr);
}

TEST_F(LanguageTest, TheIndexFindsEveryEntry) {
    const int n = CatalogueSize(Language::kEnglish);
    ASSERT_GT(n, 700);
    for (int i = 0; i < n; ++i) {
        const CatalogueEntry& e = CatalogueAt(Language::kEnglish, i);
        // A copy, so that the lookup cannot succeed by pointer identity.
        std::string key = e.source;
        EXPECT_EQ(CatalogueLookup(Language::kEnglish, key.c_str()), e.translation) << i;
    }
}

TEST_F(LanguageTest, CountedTextsTakeTheFormOfTheirCount) {
    struct Case {
        const char* japanese;
        long n;
        const char* english;
    };
    const Case cases[] = {
        {"%sに%dポイントのダメージを与えた", 1, "%s takes %d point of damage!"},
        {"%sに%dポイントのダメージを与えた", 2, "%s takes %d points of damage!"},
        {"%sに%dポイントのダメージを与えた", 0, "%s takes %d points of damage!"},
        {"%sは%dポイントのダメージを受けた", 1, "%s takes %d point of damage!"},
        {"%sは%dポイントのダメージを受けた", 250, "%s takes %d points of damage!"},
        {"%dの経験値を獲得", 1, "Koromin gains %d experience point."},
        {"%dの経験値を獲得", 480, "Koromin gains %d experience points."},
        {"%dポイント上がった。", 1, "goes up by %d point!"},
        {"%dポイント上がった。", 11, "goes up by %d points!"},
    };
    for (const Case& c : cases) {
        SetLanguage(Language::kEnglish);
        EXPECT_STREQ(TrPlural(c.japanese, c.n), c.english) << c.n;
        // An uncounted lookup of the same text gets its first form, as gettext gives.
        EXPECT_STREQ(_(c.japanese), TrPlural(c.japanese, 1));
        // Japanese has one form for every count.
        SetLanguage(Language::kJapanese);
        EXPECT_EQ(TrPlural(c.japanese, c.n), c.japanese);
    }
    SetLanguage(Language::kEnglish);
    EXPECT_STREQ(TrPlural("まだ訳されていない%d個", 3), "まだ訳されていない%d個");
    EXPECT_EQ(TrPlural(nullptr, 3), nullptr);
}

// Every counted entry holds one form per plural of the language, each with
// the same conversions as the Japanese.
TEST_F(LanguageTest, CountedEntriesHoldEveryForm) {
    int counted = 0;
    for (int i = 0; i < CatalogueSize(Language::kEnglish); ++i) {
        const CatalogueEntry& e = CatalogueAt(Language::kEnglish, i);
        if (e.forms == 1) continue;
        ++counted;
        ASSERT_EQ(e.forms, 2) << e.translation;
        EXPECT_EQ(CatalogueForm(e, 0), e.translation);
        const char* plural = CatalogueForm(e, 1);
        EXPECT_NE(plural, e.translation);
        EXPECT_STRNE(plural, "") << e.translation;
        EXPECT_EQ(CatalogueForm(e, 5), plural) << "asked past the last form, the last one";
        EXPECT_NE(std::strstr(plural, "%d"), nullptr) << plural;
    }
    EXPECT_GT(counted, 20);
    EXPECT_EQ(PluralFormFor(Language::kEnglish, 1), 0);
    EXPECT_EQ(PluralFormFor(Language::kEnglish, 2), 1);
    EXPECT_EQ(PluralFormFor(Language::kJapanese, 2), 0);
}

// The generator: every form of a counted message in order, the language's
// rule as code, and nothing but a rule over n let through into the build.
TEST(CatalogueGenerator, WritesFormsAndRuleAndRefusesAForeignRule) {
    // A folder of its own: two test runs on one machine must not share the fixture.
    std::string folder = ::testing::TempDir() + "porpor-po-XXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const std::string po = folder + "/fixture.po", inc = folder + "/fixture.inc";
    auto run = [&](const std::string& rule) {
        std::ofstream(po) << "msgid \"\"\nmsgstr \"\"\n\"Plural-Forms: " << rule << "\\n\"\n\n"
                          << "#, c-format\nmsgid \"%d thing\"\nmsgid_plural \"%d things\"\n"
                          << "msgstr[0] \"%d rzecz\"\nmsgstr[1] \"%d rzeczy\"\nmsgstr[2] \"%d rzeczy\"\n\n"
                          << "msgid \"yes\"\nmsgstr \"Tak\"\n";
        std::remove(inc.c_str());
        CommandResult r = RunCommand("python3 " PORPOR_SOURCE_DIR "/lang/po_to_table.py " + po + " " + inc + " 2>&1");
        std::ifstream in(inc);
        std::stringstream text;
        text << in.rdbuf();
        return std::make_pair(r, text.str());
    };
    auto [good, table] =
        run("nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);");
    ASSERT_EQ(good.exitCode, 0) << good.out;
    EXPECT_NE(table.find("kPluralForms = 3"), std::string::npos) << table;
    EXPECT_NE(table.find("(n==1 ? 0 : n%10>=2"), std::string::npos) << table;
    EXPECT_NE(table.find("\"%d rzecz\" \"\\0\" \"%d rzeczy\" \"\\0\" \"%d rzeczy\", 3}"), std::string::npos) << table;
    EXPECT_NE(table.find("{\"yes\", \"Tak\"}"), std::string::npos) << table;
    for (const char* foreign : {"nplurals=2; plural=system(0);", "nplurals=2; plural=n; } int x() { return 0;"}) {
        auto [bad, out] = run(foreign);
        EXPECT_NE(bad.exitCode, 0) << foreign << "\n" << out;
    }
    std::remove(po.c_str());
    std::remove(inc.c_str());
    rmdir(folder.c_str());
}

TEST_F(LanguageTest, LanguageNames) {
    struct Case {
        const char* name;
        bool ok;
        Language language;
    };
    const std::string unknown = UnknownLanguageCode();
    const Case cases[] = {
        {"ja", true, Language::kJapanese},       {"en", true, Language::kEnglish},
        {"ja_JP.UTF-8", true, Language::kJapanese}, {"en_GB", true, Language::kEnglish},
        {"en-US", true, Language::kEnglish},     {"eng", false, Language::kJapanese},
        {unknown.c_str(), false, Language::kJapanese}, {"", false, Language::kJapanese},
        {nullptr, false, Language::kJapanese},
    };
    for (const Case& c : cases) {
        Language got = Language::kJapanese;
        EXPECT_EQ(ParseLanguage(c.name, &got), c.ok) << (c.name ? c.name : "null");
        if (c.ok) {
            EXPECT_EQ(got, c.language) << c.name;
        }
    }
    EXPECT_STREQ(LanguageCode(Language::kEnglish), "en");
    EXPECT_STREQ(LanguageCode(Language::kJapanese), "ja");
}

TEST_F(LanguageTest, TheLocaleDecidesWhenNothingElseDoes) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        Language expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, Language::kJapanese},          // no locale: the game's own language
        {nullptr, nullptr, "C", Language::kJapanese},
        {nullptr, nullptr, "POSIX", Language::kJapanese},
        {nullptr, nullptr, "C.UTF-8", Language::kJapanese},
        {nullptr, nullptr, "ja_JP.UTF-8", Language::kJapanese},
        {nullptr, nullptr, "en_US.UTF-8", Language::kEnglish},
        {nullptr, nullptr, "de_DE.UTF-8", Language::kEnglish},     // any other language gets English
        {nullptr, "ja_JP.UTF-8", "en_US.UTF-8", Language::kJapanese},  // LC_MESSAGES before LANG
        {"fr_FR.UTF-8", "ja_JP.UTF-8", nullptr, Language::kEnglish},   // LC_ALL before both
        {"", nullptr, "ja_JP.UTF-8", Language::kJapanese},         // an empty variable does not count
    };
    for (const Case& c : cases) {
        const char* values[3] = {c.lcAll, c.lcMessages, c.lang};
        const char* names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
        for (int i = 0; i < 3; ++i) {
            if (values[i])
                setenv(names[i], values[i], 1);
            else
                unsetenv(names[i]);
        }
        EXPECT_EQ(LanguageFromLocale(), c.expected)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
    }
}

}  // namespace

namespace {

// Every row of the language table: its code names it, its own name shows,
// and a language with a catalogue finds its texts through it.
TEST_F(LanguageTest, EveryLanguageOfTheTableIsNamedByItsCode) {
    ASSERT_GE(LanguageCount(), 2);
    for (int i = 0; i < LanguageCount(); ++i) {
        const Language language = static_cast<Language>(i);
        Language parsed = Language::kJapanese;
        EXPECT_TRUE(ParseLanguage(LanguageCode(language), &parsed)) << LanguageCode(language);
        EXPECT_EQ(parsed, language) << LanguageCode(language);
        EXPECT_GT(std::strlen(LanguageName(language)), 0u) << LanguageCode(language);
        if (i == 0) continue;
        ASSERT_GT(CatalogueSize(language), 0) << LanguageCode(language);
        const CatalogueEntry& e = CatalogueAt(language, 0);
        EXPECT_STREQ(CatalogueLookup(language, e.source), e.translation) << LanguageCode(language);
    }
}

TEST_F(LanguageTest, LetteredPicturesComeFromTheLanguagesFolder) {
    const struct {
        Language language;
        const char* path;
        const char* shown;
    } cases[] = {
        {Language::kJapanese, "gazou/logo.bmp", "gazou/logo.bmp"},
        {Language::kEnglish, "gazou/logo.bmp", "gazou/en/logo.bmp"},
        {Language::kEnglish, "YAYO/35.poru", "YAYO/en/35.poru"},
        {Language::kEnglish, "YAYO/01.poru", "YAYO/01.poru"},
    };
    for (const auto& c : cases) {
        SetLanguage(c.language);
        EXPECT_STREQ(LocalisedPicture(c.path), c.shown) << c.path;
    }
}

}  // namespace
