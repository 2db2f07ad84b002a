// Whole playthroughs suspended and resumed: the automated player stops at
// points spread over the game and at the first showings of every scene,
// mode and battle phase; each time a new launch resumes the record from the
// title and the next 600 frames (state dumps and pictures) must be those of
// the run that went on. The run itself ends as an uninterrupted one does.
#include <gtest/gtest.h>

#include <string>

#include "support/run_command.h"

namespace {

bool Has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

int Field(const std::string& s, const std::string& key) {
    const size_t at = s.find("\"" + key + "\": ");
    return at == std::string::npos ? -1 : std::atoi(s.c_str() + at + key.size() + 4);
}

class SuspendPlaythrough : public ::testing::TestWithParam<int> {};

// What every playthrough passes through: each scene, every battle phase,
// messages and event pages, questions and shops, the lists, the storage,
// the black wait, the ending roll and the results page.
const char* const kKinds[] = {"1f", "1h", "1q", "1s", "1d", "1m", "1i", "11",  "2AP", "2MP", "2DP",
                              "20P", "20T", "20Z", "20E", "20L", "8f", "8h", "9f", "9fR"};

}  // namespace

TEST_P(SuspendPlaythrough, EveryResumeGivesTheFramesThatWouldHaveFollowed) {
    const std::string seed = std::to_string(GetParam());
    const CommandResult plain = RunCommand(std::string(PORPOR_TOOL) + " autoplay --json --seed " + seed +
                                           " --dir " + PORPOR_DATA_DIR + " 2>/dev/null");
    const CommandResult r = RunCommand(std::string(PORPOR_TOOL) + " autoplay --json --seed " + seed + " --dir " +
                                       PORPOR_DATA_DIR + " --suspend-every 30000 2>&1");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(Field(r.out, "suspendMismatches"), 0) << r.out;
    EXPECT_GE(Field(r.out, "suspendChecks"), 70) << r.out;
    for (const char* kind : kKinds) EXPECT_TRUE(Has(r.out, std::string("\"") + kind + "\"")) << kind << "\n" << r.out;
    // The checks leave the game as they found it: the run is the plain one.
    for (const char* key : {"frames", "playTimeMs", "battles", "score", "level", "gold"})
        EXPECT_EQ(Field(r.out, key), Field(plain.out, key)) << key;
}

// Three seeds make well over 200 points between them.
INSTANTIATE_TEST_SUITE_P(Seeds, SuspendPlaythrough, ::testing::Values(1, 2, 4));
