// The benchmark's JSON record and the loop's zero-allocation rule: a short
// `porpor-tool bench --json` run must report every key, and no steady frame
// of any scene may touch the heap. Speed itself is never asserted here.
#include <gtest/gtest.h>

#include "support/run_command.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <map>
#include <string>

namespace {

std::string RunBench(const std::string& env = "", const std::string& dir = PORPOR_DATA_DIR) {
    const std::string cmd =
        env + std::string(PORPOR_TOOL) + " bench --json --frames 40 --warmup 40 --idle-seconds 0 --dir " + dir + " 2>/dev/null";
    CommandResult r = RunCommand(cmd);
    EXPECT_EQ(r.exitCode, 0);
    return r.out;
}

// The number after "key": in a flat JSON object, or NaN when absent.
double Number(const std::string& json, const std::string& key) {
    const size_t at = json.find("\"" + key + "\": ");
    if (at == std::string::npos) return std::strtod("nan", nullptr);
    return std::strtod(json.c_str() + at + key.size() + 4, nullptr);
}

TEST(BenchSmoke, JsonHasEveryFigureAndFramesDoNotAllocate) {
    const std::string json = RunBench();
    ASSERT_FALSE(json.empty());
    EXPECT_EQ(json.front(), '{');
    for (const char* key : {"floor_ms", "title_ms", "field_ms", "message_ms", "battle_ms", "field_ratio",
                            "battle_ratio", "allocs_per_frame", "peak_rss_mb", "startup_ms", "headless_fps", "autoplay_fps",
                            "idle_field_ratio_1x", "idle_title_ratio_2x", "jitter_p99_ms", "window_startup_ratio"}) {
        const double v = Number(json, key);
        EXPECT_FALSE(v != v) << key << " missing in " << json;
    }
    // The hook counts: start-up allocates, the steady frames must not.
    EXPECT_GT(Number(json, "setup_allocs"), 0) << json;
    EXPECT_EQ(Number(json, "allocs_per_frame"), 0) << json;
    EXPECT_GT(Number(json, "startup_ms"), 0) << json;
    EXPECT_GT(Number(json, "sim_battles"), 0) << "the replay should fight: " << json;
    EXPECT_GT(Number(json, "autoplay_frames"), 100000) << "the automated game plays to its end: " << json;
    // No window was asked for: its figures say so.
    EXPECT_EQ(Number(json, "idle_field_pct_1x"), -1) << json;
}

// Every file of a folder with its size and modification time.
std::map<std::string, std::string> Listing(const std::string& dir) {
    std::map<std::string, std::string> out;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            struct stat st {};
            if (e->d_name[0] == '.' || stat((dir + "/" + e->d_name).c_str(), &st) != 0) continue;
            out[e->d_name] = std::to_string(st.st_size) + "@" + std::to_string(st.st_mtim.tv_sec) + "." +
                             std::to_string(st.st_mtim.tv_nsec);
        }
        closedir(d);
    }
    return out;
}

// The played script saves; the data folder it read from stays as it was and
// the run's own save folder is gone afterwards. The data is the build's,
// linked into a folder of the test's own: other tests save into the build's.
TEST(BenchSmoke, LeavesTheDataFolderAsItWas) {
    char tmp[] = "/tmp/porpor-bench-test-XXXXXX";
    ASSERT_NE(mkdtemp(tmp), nullptr);
    const std::string root = tmp, data = PORPOR_DATA_DIR;
    ASSERT_EQ(RunCommand("mkdir '" + root + "/data' '" + root + "/tmp' '" + root + "/data/YAYO' && ln -s '" + data +
                         "/gazou' '" + data + "/oto' '" + root + "/data/' && for f in '" + data +
                         "'/YAYO/*; do [ \"${f##*/}\" = 55.poru ] || ln -s \"$f\" '" + root +
                         "/data/YAYO/' || exit 1; done && echo ok")
                  .out,
              "ok\n");
    const std::string saves = root + "/data/YAYO";
    const auto before = Listing(saves);
    ASSERT_FALSE(RunBench("TMPDIR=" + root + "/tmp ", root + "/data").empty());
    EXPECT_EQ(Listing(saves), before);
    EXPECT_TRUE(Listing(root + "/tmp").empty()) << "the throwaway save folder is removed";
    std::filesystem::remove_all(root);
}

}  // namespace
