// Suspend records that survive the process dying while one is written: a
// child process suspends and is killed at every injected step, at bytes of
// the write and at random moments; afterwards the stored record is the old
// one or the new one, whole, never neither, and the save beside it is as it
// was. With strace at hand the game is also killed with SIGKILL at each
// system call of a suspend write of the real tool.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "save/suspend_file.h"
#include "shell/suspend.h"
#include "shell/suspend_record.h"
#include "support/files.h"
#include "support/game_fixture.h"
#include "support/system_calls.h"
#include "support/run_command.h"
#include "world/world.h"

namespace {

constexpr int kOldGold = 100;
constexpr int kNewGold = 200;

template <typename Body>
int InChild(Body body) {
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        body();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// The gold of the stored record when it is whole and would resume; -1 when
// none is stored, -2 when one is stored that would be refused.
int StoredGold() {
    std::string text, why;
    const SuspendFileRead read = ReadSuspendFile(&text, &why);
    if (read == SuspendFileRead::kMissing) return -1;
    if (read != SuspendFileRead::kRead || !ParseSuspendRecord(text, &why)) return -2;
    const size_t at = text.find("\nheroine.gold ");
    return at == std::string::npos ? -2 : std::atoi(text.c_str() + at + 14);
}

class SuspendCrashTest : public GameTest {
protected:
    std::string dir, save;
    void SetUp() override {
        GameTest::SetUp();
        dir = GetSaveDir();
        std::filesystem::create_directories(dir);
        SetSuspendFaultStep(SaveStep::None);
        // A game in play, its save beside the record to come.
        LoadMap(kMapCastle, 10, 10);
        g.sceneCode = kSceneField;
        g.heroine.gold = kOldGold;
        ASSERT_TRUE(SaveGame());
        save = ReadFile(SavePath("55.poru"));
        ASSERT_TRUE(SuspendGame());
        ASSERT_EQ(StoredGold(), kOldGold);
    }
    void TearDown() override {
        SetSuspendFaultStep(SaveStep::None);
        GameTest::TearDown();
    }
    void ExpectSaveUntouched(const std::string& when) {
        EXPECT_EQ(ReadFile(SavePath("55.poru")), save) << when << ": 55.poru changed";
    }
    // Only the save and the record are left: no temporary file stays behind
    // once the next write has cleaned up.
    void ExpectNoLitter() {
        ASSERT_TRUE(SuspendGame());
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"55.poru", "suspend.poru"}));
    }
};

}  // namespace

TEST_F(SuspendCrashTest, DyingAtEachInjectedStepKeepsTheOldRecord) {
    const struct {
        SaveStep step;
        int gold;
    } cases[] = {
        {SaveStep::Create, kOldGold}, {SaveStep::Write, kOldGold}, {SaveStep::Flush, kOldGold},
        {SaveStep::Rename, kOldGold}, {SaveStep::None, kNewGold},
    };
    for (const auto& c : cases) {
        const int status = InChild([&c] {
            SetSuspendFaultStep(c.step);
            g.heroine.gold = kNewGold;
            SuspendGame();  // the child leaves right after the failing step
        });
        ASSERT_TRUE(WIFEXITED(status)) << static_cast<int>(c.step);
        EXPECT_EQ(StoredGold(), c.gold) << "step " << static_cast<int>(c.step);
        ExpectSaveUntouched("step " + std::to_string(static_cast<int>(c.step)));
        g.heroine.gold = kOldGold;
        ASSERT_TRUE(SuspendGame());
    }
    ExpectNoLitter();
}

TEST_F(SuspendCrashTest, KilledAtBytesOfTheWriteTheOldRecordStays) {
    // A file-size limit kills the child (SIGXFSZ) when its write reaches byte n.
    g.heroine.gold = kNewGold;
    const size_t len = WriteSuspendRecord().size();
    g.heroine.gold = kOldGold;
    ASSERT_GT(len, 10000u);
    std::vector<size_t> at = {0, 1, 2, 4095, 4096, 4097, len / 2, len - 2, len - 1};
    for (size_t n = 7; n < len; n += len / 61) at.push_back(n);
    for (size_t n : at) {
        const int status = InChild([n] {
            rlimit limit{n, n};
            setrlimit(RLIMIT_FSIZE, &limit);
            g.heroine.gold = kNewGold;
            SuspendGame();
        });
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "byte " << n << " status " << status;
        ASSERT_EQ(StoredGold(), kOldGold) << "killed at byte " << n;
    }
    ExpectSaveUntouched("after the kills");
    ExpectNoLitter();
}

TEST_F(SuspendCrashTest, KilledAtRandomMomentsAWholeRecordIsStored) {
    std::mt19937 dice(4321);
    for (int round = 0; round < 20; ++round) {
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            for (int i = 0;; ++i) {
                g.heroine.gold = 1000 + i % 50000;
                SuspendGame();
            }
        }
        usleep(300 + dice() % 5000);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        const int gold = StoredGold();
        EXPECT_TRUE(gold == kOldGold || gold >= 1000) << "round " << round << ": gold " << gold;
    }
    ExpectSaveUntouched("after the kills");
}

// The real tool suspends under strace, which kills it with SIGKILL at one
// system call of the write after the other: every call the write makes,
// from its temporary file to the rename over the record, is a moment of
// death once.
TEST_F(SuspendCrashTest, KilledAtEachSystemCallOfASuspendWrite) {
    if (RunCommand("command -v strace >/dev/null").exitCode != 0) GTEST_SKIP() << "no strace";
    const std::string script = saveRoot + "/suspend.txt";
    std::ofstream(script) << "seed 3\nwarp 22 10 10\nset heroine.gold " << kNewGold << "\nwait 2\nsuspend\n";
    const std::string tool = std::string(PORPOR_TOOL) + " replay " + script + " --dir " + PORPOR_DATA_DIR +
                             " --saves " + dir;
    const std::string log = saveRoot + "/trace.txt";
    ASSERT_EQ(RunCommand("strace -f -qq -o " + log + " " + tool + " >/dev/null 2>&1").exitCode, 0);
    ASSERT_EQ(StoredGold(), kNewGold);
    std::vector<std::string> lines;
    const std::vector<std::string> calls = TracedCalls(log, &lines);
    // The write: from the lock file or temporary file it opens in the save
    // folder to the rename that publishes the record.
    size_t first = calls.size(), last = calls.size();
    for (size_t i = 0; i < calls.size(); ++i) {
        if (first == calls.size() && calls[i] == "openat" && lines[i].find(dir + "/") != std::string::npos &&
            lines[i].find("O_CREAT") != std::string::npos)
            first = i;
        if (first < calls.size() && calls[i].rfind("rename", 0) == 0 && lines[i].find("suspend.poru") != std::string::npos) {
            last = i;
            break;
        }
    }
    ASSERT_LT(last, calls.size()) << "the write was not found in the trace";
    ASSERT_GE(last - first, 4u);
    for (size_t i = first; i <= last; ++i) {
        int nth = 0;
        for (size_t k = 0; k <= i; ++k) nth += calls[k] == calls[i];
        g.heroine.gold = kOldGold;
        ASSERT_TRUE(SuspendGame());
        const CommandResult r = RunCommand("strace -f -qq -o /dev/null -e inject=" + calls[i] + ":signal=KILL:when=" +
                                           std::to_string(nth) + " " + tool + " >/dev/null 2>&1");
        EXPECT_NE(r.exitCode, 0) << calls[i] << " #" << nth << ": the tool was not killed there";
        const int gold = StoredGold();
        EXPECT_TRUE(gold == kOldGold || gold == kNewGold) << calls[i] << " #" << nth << ": gold " << gold;
        ExpectSaveUntouched(calls[i]);
    }
    ExpectNoLitter();
}
