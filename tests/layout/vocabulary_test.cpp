// Scenes, modes and battle phases have names (core/ids.h); code and tests
// set and compare them by those names, so that grep finds every use of a
// rule. A bare character is left only where a test feeds the game a code
// that names nothing.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/ids.h"
#include "layout/source_folders.h"

namespace {

const std::vector<std::string> kFolders = CodeAndTestFolders();

// The characters that name a scene, a mode or a phase.
std::string NamedCodes() {
    std::string codes;
    for (SceneCode s : kAllScenes) codes += static_cast<char>(s);
    for (UiMode m : kAllUiModes) codes += static_cast<char>(m);
    for (char p : {kPhaseHeroine, kPhaseMonster, kPhaseEndOfCycle, kPhaseOver, kPhaseGrowth}) codes += p;
    return codes;
}

// "g.uiMode = 'f'", "g.sceneCode != '2'", "EXPECT_EQ(g.battlePhase, 'P')":
// the character that the line gives a field its value by, or 0.
char BareCode(const std::string& line) {
    static const std::regex compared(R"(\b(uiMode|sceneCode|battlePhase)\s*(==|!=|=)\s*'(.)')");
    static const std::regex expected(R"((EXPECT|ASSERT)_(EQ|NE)\((g\.)?(uiMode|sceneCode|battlePhase),\s*'(.)'\))");
    std::smatch m;
    if (std::regex_search(line, m, compared)) return m.str(3)[0];
    if (std::regex_search(line, m, expected)) return m.str(5)[0];
    return 0;
}

TEST(Vocabulary, ScenesModesAndPhasesAreNamedWhereTheyAreSetOrCompared) {
    const std::string named = NamedCodes();
    std::vector<std::string> found;
    ForEachSourceLine(kFolders, [&](const std::string& file, int n, const std::string& line) {
        if (file == "tests/layout/vocabulary_test.cpp") return;
        const char c = BareCode(line);
        if (c && named.find(c) != std::string::npos) found.push_back(file + ":" + std::to_string(n));
    });
    std::string report;
    for (const std::string& f : found) report += f + ": a named code written as a bare character\n";
    EXPECT_TRUE(found.empty()) << report;
}

TEST(Vocabulary, BareCodesAreFoundAndUnknownOnesLeftAlone) {
    struct Case {
        const char* line;
        char code;
    };
    const Case cases[] = {
        {"    g.uiMode = 'f';", 'f'},
        {"    if (g.sceneCode != '2') return -1;", '2'},
        {"    EXPECT_EQ(g.battlePhase, 'P');", 'P'},
        {"    ASSERT_EQ(g.uiMode, 'i');", 'i'},
        {"    g.uiMode = kModeWalking;", 0},
        {"    EXPECT_EQ(g.sceneCode, kSceneField);", 0},
        {"    Answer('z');", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(BareCode(c.line), c.code) << c.line;
    // The codes a test may still write bare name nothing.
    const std::string named = NamedCodes();
    for (char unknown : {'3', '5', 'z'}) EXPECT_EQ(named.find(unknown), std::string::npos) << unknown;
}

}  // namespace
