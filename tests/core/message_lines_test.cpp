// The message lines' one writer: every line is cut at 49 bytes, never in the
// middle of a Shift-JIS character, and a bad line number writes nothing.
#include <string>

#include "core/message_lines.h"
#include "support/game_fixture.h"

namespace {

using MessageLinesTest = GameTest;

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST_F(MessageLinesTest, LinesAreCutAt49BytesOnACharacterBoundary) {
    const std::string a = "あ";  // two bytes in Shift-JIS
    ASSERT_EQ(a.size(), 2u);
    struct Case {
        std::string text;
        std::string kept;
    } cases[] = {
        {"short", "short"},
        {std::string(60, 'x'), std::string(49, 'x')},
        {std::string("a") + Repeat(a, 24), std::string("a") + Repeat(a, 24)},    // exactly 49 bytes
        {std::string("ab") + Repeat(a, 24), std::string("ab") + Repeat(a, 23)},  // the last character would straddle byte 49
        {Repeat(a, 30), Repeat(a, 24)},
    };
    for (const Case& c : cases) {
        SetLine(2, c.text.c_str());
        EXPECT_EQ(Line(2), c.kept) << c.text.size() << " bytes";
        SetLineFormat(3, "%s", c.text.c_str());
        EXPECT_EQ(Line(3), c.kept) << c.text.size() << " bytes, formatted";
    }
}

TEST_F(MessageLinesTest, PagesFillLinesInOrderAndBadLineNumbersWriteNothing) {
    SetPage({"one", "", "three"});
    EXPECT_EQ(Line(0), "one");
    EXPECT_EQ(Line(1), "");
    EXPECT_EQ(Line(2), "three");
    SetLine(-1, "x");
    SetLine(kMessageLineCount, "x");
    SetLineFormat(kMessageLineCount, "%d", 7);
    for (int k = 3; k < kMessageLineCount; ++k) EXPECT_EQ(Line(k), "");
    ClearMessageLines();
    for (int k = 0; k < kMessageLineCount; ++k) EXPECT_EQ(Line(k), "");
}

}  // namespace
