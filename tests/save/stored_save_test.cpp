// A save whose lasting storage the platform reports later (a browser's
// IndexedDB): a refusal turns the "saved" page into the failed page, wherever
// the game can show it, and the next save tries again; storage that will not
// last is said on the title.
#include <gtest/gtest.h>

#include "core/ids.h"
#include "events/events.h"
#include "support/game_fixture.h"

namespace {

class StoredSaveTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        g.sceneCode = kSceneField;
        g.uiMode = kModeWalking;
        g.currentMap = kMapHomeVillage;
    }
    void TearDown() override {
        SetScriptedUserFiles(PersistState::kStored, false);
        GameTest::TearDown();
    }
    // The mother's save, handed to a storage that is still writing.
    void SaveWhileStoring() {
        SetScriptedUserFiles(PersistState::kPending, false);
        MotherSaves();
        ASSERT_EQ(Line(1), "セーブしといたやよ～");
    }
};

TEST_F(StoredSaveTest, ARefusedSaveShowsTheFailedPageAndTheNextSaveTriesAgain) {
    SaveWhileStoring();
    RunFrames(3);
    EXPECT_EQ(Line(1), "セーブしといたやよ～") << "nothing is said while the storage still writes";

    SetScriptedUserFiles(PersistState::kFailed, false);
    RunFrames(1);
    EXPECT_EQ(g.uiMode, kModeMessage);
    EXPECT_EQ(Line(0), "セーブに失敗しました・・。");
    EXPECT_EQ(Line(1), "") << "the failed page is the failed line alone, as on a failed write";

    // Said once: the page closes like any other and stays closed.
    g.uiMode = kModeWalking;
    RunFrames(3);
    EXPECT_EQ(g.uiMode, kModeWalking);

    // The next save tries again, and this time the storage takes it.
    SaveWhileStoring();
    SetScriptedUserFiles(PersistState::kStored, false);
    RunFrames(3);
    EXPECT_EQ(Line(0), "＜お母さん＞");
    EXPECT_EQ(Line(1), "セーブしといたやよ～");
}

TEST_F(StoredSaveTest, StoredAtOnceChangesNothing) {
    // The desktop: the save's own fsync made it lasting before the page.
    MotherSaves();
    RunFrames(3);
    EXPECT_EQ(g.uiMode, kModeMessage);
    EXPECT_EQ(Line(1), "セーブしといたやよ～");
}

TEST_F(StoredSaveTest, TheRefusalWaitsForAPageThatCanShowIt) {
    // Columns: where the game is when the refusal comes, and whether the
    // failed page shows there at once.
    struct Case {
        char scene;
        char mode;
        bool shownAtOnce;
    };
    const Case cases[] = {
        {kSceneField, kModeWalking, true},
        {kSceneField, kModeMessage, true},
        {kSceneField, kModeItemList, false},
        {kSceneField, kModeEventQuestion, false},
        {kSceneBlackWait, kModeWalking, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.scene) + c.mode);
        FreshGame();
        g.sceneCode = kSceneField;
        g.currentMap = kMapHomeVillage;
        SaveWhileStoring();
        g.sceneCode = c.scene;
        g.uiMode = c.mode;
        SetScriptedUserFiles(PersistState::kFailed, false);
        FollowStoredSave();
        EXPECT_EQ(Line(0) == "セーブに失敗しました・・。", c.shownAtOnce);
        if (c.shownAtOnce) continue;
        g.sceneCode = kSceneField;
        g.uiMode = kModeWalking;
        FollowStoredSave();
        EXPECT_EQ(Line(0), "セーブに失敗しました・・。") << "shown once the field walks again";
    }
}

TEST_F(StoredSaveTest, TheResultsPageSaysTheSaveFailedWhenTheStorageRefusesIt) {
    g.sceneCode = kSceneEnding;
    SetScriptedUserFiles(PersistState::kPending, false);
    ASSERT_TRUE(SaveGame());
    g.results.saveFailed = 0;
    FollowStoredSave();
    EXPECT_EQ(g.results.saveFailed, 0);
    SetScriptedUserFiles(PersistState::kFailed, false);
    FollowStoredSave();
    EXPECT_EQ(g.results.saveFailed, 1);
}

// Lit pixels of the title's band where storage that will not last is named.
int LitInTemporaryBand() {
    int lit = 0;
    for (int y = 366; y < 390; ++y)
        for (int x = 80; x < 560; ++x)
            if ((ScreenPixel(x, y) & 0xFFFFFF) != 0) ++lit;
    return lit;
}

TEST_F(StoredSaveTest, TheTitleSaysWhenSavesGoWithTheWindow) {
    g.sceneCode = kSceneTitle;
    RunFrames(1);
    EXPECT_EQ(LitInTemporaryBand(), 0);
    SetScriptedUserFiles(PersistState::kStored, true);
    RunFrames(1);
    EXPECT_GT(LitInTemporaryBand(), 200);
}

}  // namespace
