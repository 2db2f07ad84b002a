// The save folder shared with other programs: a lock another process holds
// is waited on for a bounded time with frames still running, then the save
// fails visibly with the old save intact; a link in the save's place stays a
// link; only the game's own temporary files are ever cleaned away.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <cstdio>
#include <fstream>
#include <string>

#include "support/files.h"
#include "support/game_fixture.h"
#include "tests/events/event_test_support.h"

namespace {

constexpr int kOldGold = 100;
constexpr int kNewGold = 200;

// Another process holding the save folder's lock, for holdMs (or until the
// test ends).
class LockHolder {
public:
    LockHolder(const std::string& dir, int holdMs) {
        int ready[2];
        if (pipe(ready) != 0) return;
        std::fflush(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
            if (fd < 0 || flock(fd, LOCK_EX) != 0) _exit(1);
            if (write(ready[1], "x", 1) != 1) _exit(1);
            usleep(static_cast<useconds_t>(holdMs) * 1000);
            _exit(0);
        }
        close(ready[1]);
        char c;
        held_ = read(ready[0], &c, 1) == 1;
        close(ready[0]);
    }
    ~LockHolder() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    bool held() const { return held_; }

private:
    pid_t pid_ = -1;
    bool held_ = false;
};

double Seconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

int waitFrames = 0;
bool CountingFrame() {
    ++waitFrames;
    usleep(16000);
    return true;
}
bool QuittingFrame() {
    ++waitFrames;
    return false;
}

class SaveFolderTest : public EventTest {
protected:
    std::string dir;
    void SetUp() override {
        EventTest::SetUp();
        dir = GetSaveDir();
        mkdir(dir.c_str(), 0755);
        g.currentMap = kMapHomeVillage;
        g.heroine.gold = kOldGold;
        ASSERT_TRUE(SaveGame());
        oldSave = ReadFile(SavePath("55.poru"));
        g.heroine.gold = kNewGold;
        waitFrames = 0;
    }
    void TearDown() override {
        SetSaveWaitFrame(nullptr);
        EventTest::TearDown();
    }
    // Asks the mother to save, as the player does; the seconds it took.
    double SaveAtTheMother() {
        g.objects[kMother].eventState = kMotherOffersSave;
        RunEvent(kMother);
        const double start = Seconds();
        Answer('z');
        return Seconds() - start;
    }
    std::string oldSave;
};

TEST_F(SaveFolderTest, AHeldLockFailsTheSaveAfterABoundedWaitWithFramesRunning) {
    SetSaveWaitFrame(CountingFrame);
    LockHolder other(dir, 60 * 1000);
    ASSERT_TRUE(other.held());
    const double took = SaveAtTheMother();
    EXPECT_GE(took, 1.5);
    EXPECT_LE(took, 3.0);
    EXPECT_EQ(Line(0), "セーブに失敗しました・・。");
    EXPECT_GT(waitFrames, 30) << "the frames stopped while the save waited";
    EXPECT_EQ(ReadFile(SavePath("55.poru")), oldSave);
}

TEST_F(SaveFolderTest, QuittingWhileTheSaveWaitsEndsTheWaitAtOnce) {
    SetSaveWaitFrame(QuittingFrame);
    LockHolder other(dir, 60 * 1000);
    ASSERT_TRUE(other.held());
    EXPECT_LT(SaveAtTheMother(), 1.0);
    EXPECT_EQ(waitFrames, 1);
    EXPECT_EQ(Line(0), "セーブに失敗しました・・。");
    EXPECT_EQ(ReadFile(SavePath("55.poru")), oldSave);
}

TEST_F(SaveFolderTest, ALockLetGoDuringTheWaitLetsTheSaveThrough) {
    SetSaveWaitFrame(CountingFrame);
    LockHolder other(dir, 500);
    ASSERT_TRUE(other.held());
    SaveAtTheMother();
    EXPECT_EQ(Line(1), "セーブしといたやよ～");
    FreshGame();
    ASSERT_EQ(LoadGame(), 1);
    EXPECT_EQ(g.heroine.gold, kNewGold);
}

// Dotfile managers and sync folders keep 55.poru as a link: the save goes
// into the link's target and the link stays.
TEST_F(SaveFolderTest, ALinkedSaveStaysALink) {
    const std::string synced = saveRoot + "/sync/porpor.sav";
    mkdir((saveRoot + "/sync").c_str(), 0755);
    std::rename(SavePath("55.poru"), synced.c_str());
    ASSERT_EQ(symlink("../sync/porpor.sav", SavePath("55.poru")), 0);
    ASSERT_TRUE(SaveGame());
    struct stat st {};
    ASSERT_EQ(lstat(SavePath("55.poru"), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link was replaced by a file";
    EXPECT_NE(ReadFile(synced), oldSave);
    FreshGame();
    ASSERT_EQ(LoadGame(), 1);
    EXPECT_EQ(g.heroine.gold, kNewGold);
}

// Only what a killed save can have left is removed: kiroku- and six
// generated characters and .dat, nothing else of the player's.
TEST_F(SaveFolderTest, OnlyTheGamesOwnTemporaryFilesAreCleanedAway) {
    struct Case {
        const char* name;
        bool removed;
    } cases[] = {
        {"kiroku-a1B2c3.dat", true},  {"kiroku-notes.dat", false},   {"kiroku-.dat", false},
        {"kiroku-abcdefg.dat", false}, {"kiroku-ab.d_f.dat", false}, {"kiroku-abcdef.dat.bak", false},
        {"kiroku.dat", false},         {"hukugou.dat", false},
    };
    for (const Case& c : cases) std::ofstream(dir + "/" + c.name) << "the player's own";
    ASSERT_TRUE(SaveGame());
    for (const Case& c : cases) EXPECT_EQ(access((dir + "/" + c.name).c_str(), F_OK) != 0, c.removed) << c.name;
}

}  // namespace
