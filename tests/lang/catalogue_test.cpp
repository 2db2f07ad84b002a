// The message catalogue: lookup in both languages, the index finding every
// entry, the language names and the locale rule.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "lang/lang.h"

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

TEST_F(LanguageTest, LanguageNames) {
    struct Case {
        const char* name;
        bool ok;
        Language language;
    };
    const Case cases[] = {
        {"ja", true, Language::kJapanese},       {"en", true, Language::kEnglish},
        {"ja_JP.UTF-8", true, Language::kJapanese}, {"en_GB", true, Language::kEnglish},
        {"en-US", true, Language::kEnglish},     {"eng", false, Language::kJapanese},
        {"fr", false, Language::kJapanese},      {"", false, Language::kJapanese},
        {nullptr, false, Language::kJapanese},
    };
    for (const Case& c : cases) {
        Language got = Language::kJapanese;
        EXPECT_EQ(ParseLanguage(c.name, &got), c.ok) << (c.name ? c.name : "null");
        if (c.ok) EXPECT_EQ(got, c.language) << c.name;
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
