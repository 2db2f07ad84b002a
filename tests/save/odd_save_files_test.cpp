// The real process meets save paths that are not regular files: a FIFO, a
// symlink to one, a folder. The title's X must refuse them as a rejected
// load at once, never hang.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/json.h"
#include "support/replay.h"
#include "support/run_command.h"

namespace {

bool Has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

}  // namespace

TEST(OddSaveFiles, AreRefusedAsARejectedLoadWithoutHanging) {
    struct Case {
        const char* what;
        void (*make)(const std::string& saves);
    } cases[] = {
        {"FIFO", [](const std::string& s) { mkfifo((s + "/55.poru").c_str(), 0644); }},
        {"symlink to a FIFO",
         [](const std::string& s) {
             mkfifo((s + "/pipe").c_str(), 0644);
             ASSERT_EQ(symlink((s + "/pipe").c_str(), (s + "/55.poru").c_str()), 0);
         }},
        {"folder", [](const std::string& s) { mkdir((s + "/55.poru").c_str(), 0755); }},
    };
    for (const Case& c : cases) {
        char tmpl[] = "/tmp/porpor-test-odd-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        const std::string saves = tmpl;
        c.make(saves);
        // X on the title, then the window's close (Esc) must still be heard.
        CommandResult r = ReplayInBothLanguages("keys X 3\nstate -\nkeys ESC 1\n", "--saves " + saves, "timeout 20 ");
        EXPECT_EQ(r.exitCode, 0) << c.what << " (124: the load hung)\n" << r.out;
        const std::vector<Json> d = ParseDumps(r.out);
        ASSERT_EQ(d.size(), 1u) << c.what << "\n" << r.out;
        EXPECT_EQ(d[0].At("sceneCode"), "0") << c.what << ": still on the title\n" << r.out;
        EXPECT_EQ(d[0].Int("loadFailed"), 1) << c.what << ": refused as a rejected load\n" << r.out;
        EXPECT_TRUE(Has(r.out, "ended at frame")) << c.what << ": Esc ends the game\n" << r.out;
        std::error_code ignored;
        std::filesystem::remove_all(saves, ignored);
    }
}
