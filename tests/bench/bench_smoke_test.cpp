// The benchmark's JSON record and the loop's zero-allocation rule: a short
// `porpor-tool bench --json` run must report every key, and no steady frame
// of any scene may touch the heap. Speed itself is never asserted here.
#include <gtest/gtest.h>

#include "support/run_command.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string RunBench() {
    const std::string cmd = std::string(PORPOR_TOOL) + " bench --json --frames 40 --warmup 40 --dir " +
                            PORPOR_DATA_DIR + " 2>/dev/null";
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
                            "battle_ratio", "allocs_per_frame", "peak_rss_mb", "startup_ms", "headless_fps"}) {
        const double v = Number(json, key);
        EXPECT_FALSE(v != v) << key << " missing in " << json;
    }
    // The hook counts: start-up allocates, the steady frames must not.
    EXPECT_GT(Number(json, "setup_allocs"), 0) << json;
    EXPECT_EQ(Number(json, "allocs_per_frame"), 0) << json;
    EXPECT_GT(Number(json, "startup_ms"), 0) << json;
    EXPECT_GT(Number(json, "sim_battles"), 0) << "the replay should fight: " << json;
}

}  // namespace
