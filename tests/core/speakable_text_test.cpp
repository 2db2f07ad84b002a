// What a drawn text becomes when it is said: the decorative brackets and the
// gauge-like tildes go, runs of spaces fold into one, a run of dots is one
// pause, a price says its unit as a word; the rest stays as drawn.
#include <string>

#include "core/speech.h"
#include "lang/lang.h"
#include "support/game_fixture.h"

namespace {

using SpeakableTextTest = GameTest;

std::string Speakable(const char* sjis) {
    char out[kUtteranceBytes];
    SpeakableText(sjis, out, sizeof out);
    return out;
}

TEST_F(SpeakableTextTest, DecorationGoesAndTheWordsStay) {
    const struct {
        const char* drawn;
        const char* said;
    } cases[] = {
        {"＜＜コマンド＞＞", "コマンド"},
        {"【(SPACE)：やめる】", "(SPACE)：やめる"},
        {"<武器> （＋4）", "武器 （＋4）"},
        {"ほんとうにありがとうやよ～！", "ほんとうにありがとうやよ！"},
        {"Thanks, yayo~", "Thanks, yayo"},
        {"　　　　ＴＨＥ　ＥＮＤ　　", "ＴＨＥ ＥＮＤ"},
        {"・・・まさか・", "…まさか・"},
        {"Z : ハリセン　　　　４０Ｇ", "Z : ハリセン ４０ゴールド"},
        {"余りゴールド：60G!", "余りゴールド：60ゴールド!"},
        {"3Go 1ＧＯ Ｇ", "3Go 1ＧＯ Ｇ"},  // a word after a number is no price
        {"～　～", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Speakable(c.drawn), c.said) << c.drawn;
}

TEST_F(SpeakableTextTest, AnEnglishPriceSaysGold) {
    SetLanguage(Language::kEnglish);
    EXPECT_EQ(Speakable("Z : Paper Fan  40G"), "Z : Paper Fan 40 gold");
    SetLanguage(Language::kJapanese);
}

// A text longer than an utterance is cut, never in the middle of a character.
TEST_F(SpeakableTextTest, ALongTextIsCutOnACharacterBoundary) {
    std::string longText;
    for (int i = 0; i < kUtteranceBytes; ++i) longText += "あ";
    const std::string said = Speakable(longText.c_str());
    EXPECT_LT(said.size(), size_t(kUtteranceBytes));
    EXPECT_EQ(said.size() % 2, 0u);
}

}  // namespace
