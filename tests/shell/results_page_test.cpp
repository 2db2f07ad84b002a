// The results page after the ending roll, through the real frame loop: its
// bottom line says the game was saved only when the save succeeded, and
// shows the save's failure words otherwise.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "support/game_fixture.h"

namespace {

// A hash of the pixels of the results page's bottom line.
uint64_t BottomLine() {
    uint64_t h = 1469598103934665603ull;
    for (int y = 448; y < 470; ++y)
        for (int x = 220; x < 640; ++x) h = (h ^ ScreenPixel(x, y)) * 1099511628211ull;
    return h;
}

// Plays the ending roll into the results page; returns its bottom line.
uint64_t RollToTheResults() {
    g.sceneCode = kSceneEnding;
    SetDrawingEnabled(false);
    for (int i = 0; i < 6001 && !g.results.computed; ++i) RunFrame();
    SetDrawingEnabled(true);
    RunFrame();
    return BottomLine();
}

// The bottom line as it looks with only this text on it.
uint64_t LineAlone(const char* text) {
    ClearScreen();
    DrawText(230, 450, text, kBlue, 0);
    FlipScreen();
    return BottomLine();
}

using ResultsPageTest = GameTest;

}  // namespace

TEST_F(ResultsPageTest, SaysSavedOnlyWhenTheSaveSucceeded) {
    const uint64_t saved = RollToTheResults();
    ASSERT_TRUE(g.results.computed);
    EXPECT_EQ(g.results.saveFailed, 0);
    struct stat st {};
    EXPECT_EQ(stat(SavePath("55.poru"), &st), 0) << "the results page saved";

    // A file where the save folder should be: the save cannot be made.
    FreshGame();
    const std::string blocker = saveRoot + "/blocker";
    std::ofstream(blocker) << "x";
    SetSaveDir((blocker + "/YAYO").c_str());
    const uint64_t failed = RollToTheResults();
    ASSERT_TRUE(g.results.computed);
    EXPECT_EQ(g.results.saveFailed, 1);
    EXPECT_EQ(saved, LineAlone("（現在の状態をセーブしておきました）"));
    // The save's own failure words, as the mother's failed save shows them.
    EXPECT_EQ(failed, LineAlone("セーブに失敗しました・・。"));
}
