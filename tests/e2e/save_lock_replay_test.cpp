// A save at the mother while another program (here the flock command) holds
// the save folder's lock, played through the real frame loop by the replay
// tool: the save fails within 3 s with its line, the frames go on while it
// waits, and the old save is left as it was.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "support/files.h"
#include "support/json.h"
#include "support/replay.h"

namespace {

// The dump's texts are UTF-8, this file's narrow literals Shift-JIS.
std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

double Seconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The replay up to the mother's question, and the answer Z (yes).
std::string SaveScript(const std::string& work, const char* name) {
    return "seed 1\nkeys Z 1\nwait 40\nset objects.0.eventState 1\nwarp 21 24 25\nkeys Z 1\nwait 30\n"
           "state " + work + "/asked.json\nkeys Z 1\nwait 30\nstate " + work + "/" + name + "\n";
}

// A replay whose saves go into the work folder.
CommandResult Replay(const std::string& work, const std::string& script) {
    return RunReplay(script, "--saves " + work + "/saves");
}

TEST(SaveLockReplay, AHeldFolderLockFailsTheSaveWithinThreeSecondsAndKeepsTheOldSave) {
    char tmpl[] = "/tmp/porpor-save-lock-XXXXXX";
    const std::string work = mkdtemp(tmpl);
    // A first save, unhindered.
    CommandResult first = Replay(work, SaveScript(work, "saved.json"));
    ASSERT_EQ(first.exitCode, 0) << first.out;
    const Json saved = ParseJson(ReadFile(work + "/saved.json"));
    ASSERT_EQ(saved.At("messageLines.1"), Utf8(u8"セーブしといたやよ～"));
    const std::string oldSave = ReadFile(work + "/saves/55.poru");
    ASSERT_FALSE(oldSave.empty());

    // Another program takes the folder's lock and keeps it.
    std::fflush(nullptr);
    const pid_t holder = fork();
    if (holder == 0) {
        setpgid(0, 0);  // flock and its sleep end together
        execlp("flock", "flock", (work + "/saves").c_str(), "sleep", "60", static_cast<char*>(nullptr));
        _exit(127);
    }
    usleep(300 * 1000);  // flock has taken the lock
    const double start = Seconds();
    CommandResult asked = Replay(work, SaveScript(work, "failed.json"));
    const double took = Seconds() - start;
    kill(-holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    ASSERT_EQ(asked.exitCode, 0) << asked.out;

    const Json failed = ParseJson(ReadFile(work + "/failed.json"));
    EXPECT_EQ(failed.At("messageLines.0"), Utf8(u8"セーブに失敗しました・・。"));
    EXPECT_LT(took, 3.0 + 1.5) << "the replay with its start-up, the wait included";
    EXPECT_GE(took, 2.0) << "the lock was not waited on";
    // Frames went on while the save waited.
    EXPECT_GT(failed.Int("frame"), saved.Int("frame") + 30);
    EXPECT_EQ(ReadFile(work + "/saves/55.poru"), oldSave);
    std::error_code ignored;
    std::filesystem::remove_all(work, ignored);
}

}  // namespace
