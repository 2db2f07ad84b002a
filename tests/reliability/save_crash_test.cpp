// Saves that survive the process dying: a child process saves and is killed
// at every byte of the write, at every injected step and at random moments;
// afterwards a save must load, the old game or the new one, never neither.
// A save into a read-only or vanished folder fails with its page.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "save/save_record.h"
#include "support/files.h"
#include "events/events.h"
#include "support/run_command.h"
#include "support/system_calls.h"
#include "support/game_fixture.h"

namespace {

constexpr int kOldGold = 100;
constexpr int kNewGold = 200;

// Forks a child that runs body and then leaves with _exit(0) without any of
// the parent's clean-up; returns the child's wait status.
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

class SaveCrashTest : public GameTest {
protected:
    std::string dir;
    void SetUp() override {
        GameTest::SetUp();
        dir = GetSaveDir();
        mkdir(dir.c_str(), 0755);
        chmod(saveRoot.c_str(), 0755);  // the unprivileged child must reach it
        SetSaveFaultStep(SaveStep::None);
        g.heroine.gold = kOldGold;
        SaveGame();
        ASSERT_EQ(access(SavePath("55.poru"), F_OK), 0);
    }
    void TearDown() override {
        chmod(dir.c_str(), 0755);
        SetSaveFaultStep(SaveStep::None);
        GameTest::TearDown();
    }
    // The gold of the game that loads now, or -1 when none loads.
    int LoadedGold() {
        FreshGame();
        return LoadGame() == 1 ? g.heroine.gold : -1;
    }
    // The length of the record a save of the new game writes.
    size_t NewRecordLength() {
        int gold = g.heroine.gold;
        g.heroine.gold = kNewGold;
        char plain[kMaxRecordBytes];
        size_t n = WritePlainRecord(plain, sizeof plain);
        g.heroine.gold = gold;
        return n;
    }
};

}  // namespace

TEST_F(SaveCrashTest, KilledAtEveryByteOfTheWriteTheOldGameLoads) {
    // A file-size limit kills the child (SIGXFSZ) when its write reaches byte n.
    const size_t len = NewRecordLength();
    ASSERT_GT(len, 100u);
    for (size_t n = 0; n <= len; ++n) {
        int status = InChild([n] {
            rlimit limit{n, n};
            setrlimit(RLIMIT_FSIZE, &limit);
            g.heroine.gold = kNewGold;
            SaveGame();
        });
        if (n < len) {
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "byte " << n << " status " << status;
            ASSERT_EQ(LoadedGold(), kOldGold) << "killed at byte " << n;
        } else {
            ASSERT_TRUE(WIFEXITED(status)) << status;
            ASSERT_EQ(LoadedGold(), kNewGold) << "the whole record written";
        }
    }
}

TEST_F(SaveCrashTest, ExitingAtEachInjectedStepKeepsTheOldGame) {
    struct Case {
        SaveStep step;
        int gold;  // what loads afterwards
    } cases[] = {
        {SaveStep::Create, kOldGold}, {SaveStep::Write, kOldGold}, {SaveStep::Flush, kOldGold},
        {SaveStep::Rename, kOldGold}, {SaveStep::None, kNewGold},
    };
    for (const Case& c : cases) {
        int status = InChild([&c] {
            SetSaveFaultStep(c.step);
            g.heroine.gold = kNewGold;
            SaveGame();  // the child dies right after the failing step
        });
        ASSERT_TRUE(WIFEXITED(status)) << static_cast<int>(c.step);
        EXPECT_EQ(LoadedGold(), c.gold) << "step " << static_cast<int>(c.step);
        g.heroine.gold = kOldGold;
        SaveGame();
    }
}

TEST_F(SaveCrashTest, KilledAtRandomMomentsASaveAlwaysLoads) {
    // The child saves gold 1000, 1001, ... without end until SIGKILL comes.
    std::mt19937 dice(12345);
    for (int round = 0; round < 25; ++round) {
        std::fflush(nullptr);
        pid_t pid = fork();
        if (pid == 0) {
            for (int i = 0;; ++i) {
                g.heroine.gold = 1000 + i % 50000;
                SaveGame();
            }
        }
        usleep(200 + dice() % 3000);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        int gold = LoadedGold();
        EXPECT_TRUE(gold == kOldGold || gold >= 1000) << "round " << round << ": gold " << gold;
    }
}

TEST_F(SaveCrashTest, ReadOnlyOrVanishedFolderShowsTheFailPageAndKeepsTheOldSave) {
    struct Case {
        const char* what;
        void (*breakFolder)(const std::string& dir);
        void (*mendFolder)(const std::string& dir);
    } cases[] = {
        {"read-only folder", [](const std::string& d) { chmod(d.c_str(), 0555); },
         [](const std::string& d) { chmod(d.c_str(), 0755); }},
        // The folder goes (an unplugged drive); a file in its place stops the
        // game from making a new one.
        {"vanished folder",
         [](const std::string& d) {
             rename(d.c_str(), (d + ".gone").c_str());
             std::fclose(std::fopen(d.c_str(), "w"));
         },
         [](const std::string& d) {
             unlink(d.c_str());
             rename((d + ".gone").c_str(), d.c_str());
         }},
    };
    for (const Case& c : cases) {
        c.breakFolder(dir);
        int status = InChild([] {
            // root ignores permissions: save as an ordinary user.
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
            g.currentMap = kMapHomeVillage;
            g.heroine.gold = kNewGold;
            for (auto& line : g.messageLines) line[0] = '\0';
            MotherSaves();
            bool page = g.uiMode == kModeMessage && Line(0) == "セーブに失敗しました・・。" && Line(1).empty();
            _exit(page ? 0 : 1);
        });
        c.mendFolder(dir);
        ASSERT_TRUE(WIFEXITED(status)) << c.what;
        EXPECT_EQ(WEXITSTATUS(status), 0) << c.what << ": the fail page shows";
        EXPECT_EQ(LoadedGold(), kOldGold) << c.what << ": the old save is as it was";
    }
}

TEST_F(SaveCrashTest, EverySeedOfTheFuzzCorpusIsASaveThatLoads) {
    // The fuzzer starts from these; they must stay real saves of this game.
    const std::string corpus = std::string(PORPOR_SOURCE_DIR) + "/fuzz/corpus/";
    for (const char* name : {"new_game.poru", "mid_game.poru", "full_bags.poru", "post_ending.poru"}) {
        std::string cmd = "cp '" + corpus + name + "' '" + SavePath("55.poru") + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << name;
        FreshGame();
        EXPECT_EQ(LoadGame(), 1) << name;
    }
}

TEST_F(SaveCrashTest, TwoGamesSavingAtOnceNeverPublishAMixedRecord) {
    // Two processes save into one folder again and again while this one
    // reads 55.poru: every sample must load as one whole game.
    constexpr int kSaves = 150;
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        std::fflush(nullptr);
        writers[w] = fork();
        if (writers[w] == 0) {
            // Different records: the gold and the length differ between the two.
            for (int i = 0; i < kSaves; ++i) {
                g.heroine.gold = (w == 0 ? 1000 : 30000) + i;
                g.heroine.exp = w == 0 ? 0 : 9;
                SaveGame();
            }
            _exit(0);
        }
    }
    int samples = 0, bad = 0, running = 2;
    while (running > 0) {
        ++samples;
        if (LoadGame() != 1) ++bad;
        for (pid_t& pid : writers) {
            int status = 0;
            if (pid > 0 && waitpid(pid, &status, WNOHANG) == pid) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                pid = 0;
                --running;
            }
        }
    }
    EXPECT_EQ(bad, 0) << "of " << samples << " samples";
    EXPECT_GT(samples, 50) << "the readers sampled while the writers saved";
    const int gold = LoadedGold();
    EXPECT_TRUE(gold == 1000 + kSaves - 1 || gold == 30000 + kSaves - 1) << gold;
    EXPECT_EQ(std::system(("test \"$(ls '" + dir + "')\" = 55.poru").c_str()), 0) << "only the save is left";
}

TEST_F(SaveCrashTest, AnExportOverAnOlderOneLeavesTheOldOrTheNewAtEveryStepAndByte) {
    // The older export holds the old game; the stored save is then the new one.
    const std::string carried = saveRoot + "/carried.poru";
    ASSERT_EQ(ExportSaveFile(carried.c_str()), SaveCheck::kAccepted);
    g.heroine.gold = kNewGold;
    ASSERT_EQ(SaveGame(), kSaved);
    const std::string oldExport = ReadFile(carried), newExport = ReadFile(SavePath("55.poru"));
    ASSERT_NE(oldExport, newExport);
    auto exportIs = [&](const std::string& what) {
        const std::string now = ReadFile(carried);
        EXPECT_TRUE(now == oldExport || now == newExport) << what << ": " << now.size() << " bytes, neither export";
        return now == newExport ? kNewGold : kOldGold;
    };
    auto restoreOld = [&] {
        FILE* f = std::fopen(carried.c_str(), "wb");
        std::fwrite(oldExport.data(), 1, oldExport.size(), f);
        std::fclose(f);
    };
    // A failure at each step: the child leaves right after it.
    for (SaveStep step : {SaveStep::Create, SaveStep::Write, SaveStep::Flush, SaveStep::Rename, SaveStep::None}) {
        const int status = InChild([step, &carried] {
            SetSaveFaultStep(step);
            _exit(ExportSaveFile(carried.c_str()) == SaveCheck::kAccepted ? 0 : 1);
        });
        ASSERT_TRUE(WIFEXITED(status));
        const bool failed = step != SaveStep::None;
        EXPECT_EQ(WEXITSTATUS(status), failed ? 1 : 0) << "step " << static_cast<int>(step) << " reported truthfully";
        EXPECT_EQ(exportIs("step " + std::to_string(static_cast<int>(step))), failed ? kOldGold : kNewGold);
        restoreOld();
    }
    EXPECT_EQ(std::system(("test \"$(ls '" + saveRoot + "')\" = \"$(printf 'YAYO\\ncarried.poru')\"").c_str()), 0)
        << "no temporary file of a failed export is left";
    // Killed at every byte of the write, as a full disk or a crash would stop it.
    for (size_t n = 0; n < newExport.size(); ++n) {
        const int status = InChild([n, &carried] {
            rlimit limit{n, n};
            setrlimit(RLIMIT_FSIZE, &limit);
            ExportSaveFile(carried.c_str());
        });
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "byte " << n << " status " << status;
        ASSERT_EQ(exportIs("killed at byte " + std::to_string(n)), kOldGold);
    }
}

// The real game writes an export under strace, which kills it, or makes the
// call fail, at one system call of the write after the other: from the
// temporary file it creates beside the export to the rename over it. The
// export is then the old one or the new one, and the game's word is true:
// success only with the new one there, failure only with the old.
TEST_F(SaveCrashTest, KilledOrFailingAtEachSystemCallOfAnExportTheOldOrTheNewIsThere) {
    if (RunCommand("command -v strace >/dev/null").exitCode != 0) GTEST_SKIP() << "no strace";
    // In a process namespace of its own the game's calls come in the same
    // order every run (the screen reader's search reads every process there is).
    const std::string alone = "unshare --pid --fork --mount-proc ";
    if (RunCommand(alone + "true 2>/dev/null").exitCode != 0) GTEST_SKIP() << "no process namespace (needs root)";
    const std::string carried = saveRoot + "/carried.poru";
    ASSERT_EQ(ExportSaveFile(carried.c_str()), SaveCheck::kAccepted);
    const std::string oldExport = ReadFile(carried);
    // The real game's home, whose stored save is the new game.
    const std::string home = saveRoot + "/home";
    g.heroine.gold = kNewGold;
    SetSaveDir((home + "/data/porpor-quest/YAYO").c_str());
    ASSERT_EQ(SaveGame(), kSaved);
    const std::string newExport = ReadFile(SavePath("55.poru"));
    SetSaveDir(dir.c_str());
    ASSERT_NE(oldExport, newExport);
    auto restoreOld = [&] {
        FILE* f = std::fopen(carried.c_str(), "wb");
        std::fwrite(oldExport.data(), 1, oldExport.size(), f);
        std::fclose(f);
    };
    const std::string game = "env HOME='" + home + "' XDG_DATA_HOME='" + home + "/data' XDG_CONFIG_HOME='" + home +
                             "/config' " + PORPOR_GAME + " --export-save '" + carried + "' >/dev/null 2>&1";
    auto TempsLeft = [&] { return RunCommand("ls -A '" + saveRoot + "' | grep porpor-export-").out; };
    const std::string log = saveRoot + "/trace.txt";
    ASSERT_EQ(RunCommand(alone + "strace -f -qq -o '" + log + "' " + game).exitCode, 0);
    ASSERT_EQ(ReadFile(carried), newExport);
    std::vector<std::string> lines;
    const std::vector<std::string> calls = TracedCalls(log, &lines);
    size_t first = calls.size(), last = calls.size();
    for (size_t i = 0; i < calls.size(); ++i) {
        if (first == calls.size() && lines[i].find(saveRoot + "/porpor-export-") != std::string::npos &&
            lines[i].find("O_CREAT") != std::string::npos)
            first = i;
        if (first < calls.size() && calls[i].rfind("rename", 0) == 0 && lines[i].find(carried) != std::string::npos) {
            last = i;
            break;
        }
    }
    ASSERT_LT(last, calls.size()) << "the export's write was not found in the trace";
    ASSERT_GE(last - first, 4u);
    for (size_t i = first; i <= last; ++i) {
        int nth = 0;
        for (size_t k = 0; k <= i; ++k) nth += calls[k] == calls[i];
        for (const bool kill : {true, false}) {
            restoreOld();
            const std::string how = kill ? "signal=KILL" : "error=EIO";
            const std::string at = calls[i] + " #" + std::to_string(nth) + " " + how;
            const std::string temps = TempsLeft();
            const CommandResult r = RunCommand(alone + "strace -f -qq -o /dev/null -e inject=" + calls[i] + ":" + how +
                                               ":when=" + std::to_string(nth) + " " + game);
            const std::string now = ReadFile(carried);
            EXPECT_TRUE(now == oldExport || now == newExport) << at << ": " << now.size() << " bytes, neither export";
            if (kill) {
                EXPECT_NE(r.exitCode, 0) << at << ": the game was not killed there";
            } else {
                EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 1) << at << ": exit " << r.exitCode;
                EXPECT_EQ(now, r.exitCode == 0 ? newExport : oldExport) << at << ": the game's word is not true";
                EXPECT_EQ(TempsLeft(), temps) << at << ": a failed export left its temporary file";
            }
        }
    }
}
