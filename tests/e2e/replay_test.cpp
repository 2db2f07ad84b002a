// End to end: the developer tool replays a key script through the real
// frame loop headless and dumps the state; the script language's errors.
#include <gtest/gtest.h>

#include "lang/lang.h"
#include "support/files.h"
#include "support/json.h"
#include "support/replay.h"
#include "support/run_command.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ToolRun = CommandResult;

// Runs porpor-tool replay with a script, and again in English.
ToolRun Replay(const std::string& script) { return ReplayInBothLanguages(script); }

bool Has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

}  // namespace

TEST(Replay, ZFromTheTitleEntersTheVillageField) {
    ToolRun r = Replay("seed 7\nwait 3\nstate -\nkeys Z 1\nwait 20\nstate -\n");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::vector<Json> d = ParseDumps(r.out);
    ASSERT_EQ(d.size(), 2u) << r.out;
    EXPECT_EQ(d[0].At("sceneCode"), "0");
    EXPECT_EQ(d[1].Int("frame"), 24);
    EXPECT_EQ(d[1].At("sceneCode"), "1");
    EXPECT_EQ(d[1].Int("currentMap"), 21);
    EXPECT_EQ(d[1].Int("heroineX"), 28);
    EXPECT_EQ(d[1].Int("heroineY"), 29);
    // Tests are compiled to Shift-JIS; the dump is UTF-8, so compare UTF-8 bytes.
    EXPECT_EQ(d[1].At("heroine.name"), reinterpret_cast<const char*>(u8"ころみん")) << "texts are dumped as UTF-8";
}

TEST(Replay, SetWarpAndGiveChangeTheState) {
    ToolRun r = Replay("set heroine.gold 5000\nset objects.46.eventState 9\nset messageSpeed 20\ngive 27\n"
                   "warp 0 76 37\nstate -\n");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::vector<Json> d = ParseDumps(r.out);
    ASSERT_EQ(d.size(), 1u) << r.out;
    EXPECT_EQ(d[0].Int("heroine.gold"), 5000);
    EXPECT_EQ(d[0].Int("messageSpeed"), 20);
    EXPECT_EQ(d[0].Int("currentMap"), 0);
    EXPECT_EQ(d[0].Int("heroineX"), 76);
    EXPECT_EQ(d[0].Int("heroineY"), 37);
    EXPECT_EQ(d[0].At("sceneCode"), "1");
    EXPECT_EQ(d[0].Int("inventory.0"), 27);
}

TEST(Replay, EscEndsTheGameAndReportsTheFrame) {
    ToolRun r = Replay("wait 5\nkeys ESC 3\nwait 100\n");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(Has(r.out, "ended at frame 5")) << r.out;
}

TEST(Replay, BadLinesExitWithTwoAndTheLineNumber) {
    const char* bad[] = {
        "wait 1\nfly 3\n",          // unknown command
        "wait 1\nkeys Z+NOKEY 3\n", // unknown key
        "wait 1\nseed 3\n",         // seed after the first frame
        "wait 1\nset nosuch 1\n",   // unknown path
        "wait 1\nwait -4\n",        // bad count
        "wait 1\nkeys Return 3\n",  // key names are upper case
        "wait 1\nff 0\n",           // fast-forward from 1 (off) up
        "wait 1\nff 17\n",
        "wait 1\nff 4 2\n",
    };
    for (const char* script : bad) {
        ToolRun r = Replay(script);
        EXPECT_EQ(r.exitCode, 2) << script;
        EXPECT_TRUE(Has(r.out, "line 2")) << script << r.out;
    }
}

TEST(Replay, ShotWritesAPngOfTheTitle) {
    // Named by process: test runs side by side on one machine keep their own.
    std::string png = ::testing::TempDir() + "title_shot-" + std::to_string(getpid()) + ".png";
    std::remove(png.c_str());
    ToolRun r = Replay("wait 2\nshot " + png + "\n");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    std::ifstream in(png, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    std::remove(png.c_str());
}

// Walking pace through the tool, in the mother's house of the home village
// (an exact map): a held arrow steps once every 13 frames; up and right
// together move up only.
TEST(Replay, HeldArrowStepsEvery13FramesAndUpWinsOverRight) {
    ToolRun r = Replay("warp 21 28 29\nkeys LEFT 14\nstate -\nwait 13\nkeys UP+RIGHT 1\nstate -\n");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::vector<Json> d = ParseDumps(r.out);
    ASSERT_EQ(d.size(), 2u) << r.out;
    EXPECT_EQ(d[0].Int("heroineX"), 26) << "two steps in 14 frames";
    EXPECT_EQ(d[0].Int("heroineY"), 29);
    EXPECT_EQ(d[1].Int("heroineX"), 26) << "up, not right";
    EXPECT_EQ(d[1].Int("heroineY"), 28);
}

TEST(Replay, WithoutDirSavesIntoAThrowawayFolderAndLeavesNothing) {
    // The results page saves; a replay without --dir must not write into
    // the data folder beside the executable, nor leave its own folder
    // behind. The tool runs from a copy beside data of its own, so other
    // tests saving into the build's folder cannot disturb the check.
    char tmpl[] = "/tmp/porpor-test-nodir-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string root = tmpl;
    const std::string data = PORPOR_DATA_DIR;
    ASSERT_EQ(RunCommand("cp '" + std::string(PORPOR_TOOL) + "' '" + root + "/' && ln -s '" + data + "/gazou' '" +
                         data + "/oto' '" + root + "/' && mkdir '" + root + "/YAYO' && for f in '" + data +
                         "'/YAYO/*; do [ \"${f##*/}\" = 55.poru ] || ln -s \"$f\" '" + root +
                         "/YAYO/' || exit 1; done && echo ok")
                  .out,
              "ok\n");
    // A temporary folder of the test's own: other tests running at the same
    // time make and remove throwaway folders under /tmp.
    ASSERT_EQ(RunCommand("mkdir '" + root + "/tmp' && echo ok").out, "ok\n");
    const std::string listTemps = "ls -A '" + root + "/tmp'";
    ToolRun r = RunCommand("TMPDIR='" + root + "/tmp' " + root + "/porpor-tool replay - 2>&1 <<'EOF'\nkeys Z 1\nwait 5\nset sceneCode 9\nwait 6010\n"
                                  "state -\nEOF\n");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    const std::vector<Json> d = ParseDumps(r.out);
    ASSERT_EQ(d.size(), 1u) << r.out;
    EXPECT_EQ(d[0].At("results.saveFailed"), "0") << "the results page saved\n" << r.out;
    EXPECT_NE(access((root + "/YAYO/55.poru").c_str(), F_OK), 0) << "the data folder got a save";
    EXPECT_EQ(RunCommand(listTemps).out, "") << "the throwaway save folder was left behind";
    RunCommand("rm -rf '" + root + "'");
}

// A monster's ルカナー on the heroine names her defence as hers ("の"), not
// as the line of her own ルカナー on a monster ("は"); English through the
// catalogue's entry for that line.
TEST(Replay, AMonstersDefenceDownSpellNamesTheHeroinesDefence) {
    const std::string battle =
        "seed 3\nkeys Z 1\nwait 40\nset messageSpeed 20\nwarp 0 76 37\n"
        "keys LEFT 100\nkeys RIGHT 100\nkeys LEFT 100\nkeys RIGHT 100\nwait 30\n"
        "set monster.tail.0 14\nset monster.tail.1 14\nset monster.tail.2 14\nset monster.tail.3 14\n"
        "set monster.tail.4 14\nset monster.tail.5 14\nset monster.mp 50\n"
        "set heroineInBattle.resist.4 4\nset heroineInBattle.hp 200\nkeys V 1\nwait 75\nstate -\n";
    char english[64];
    std::snprintf(english, sizeof english, CatalogueLookup(Language::kEnglish, "%sの防御力が下がった"),
                  CatalogueLookup(Language::kEnglish, "ころみん"));
    struct Case {
        const char* lang;
        std::string line1;
    };
    const Case cases[] = {
        {"ja", reinterpret_cast<const char*>(u8"ころみんの防御力が下がった")},
        {"en", english},
    };
    for (const Case& c : cases) {
        ToolRun r = Replay(std::string("lang ") + c.lang + "\n" + battle);
        ASSERT_EQ(r.exitCode, 0) << r.out;
        const std::vector<Json> d = ParseDumps(r.out);
        ASSERT_EQ(d.size(), 1u) << r.out;
        EXPECT_EQ(d[0].At("sceneCode"), "2") << c.lang;
        EXPECT_GT(d[0].Int("heroineInBattle.effects.4"), 0) << c.lang;
        EXPECT_EQ(d[0].At("messageLines.1"), c.line1) << c.lang;
    }
}

// The usage the tool prints is the command table itself: every command it
// names runs (a bad line of it is refused for its words, not as unknown),
// and the README's table of script lines has a row for each of them.
TEST(Replay, UsageListsEveryCommandAndTheReadmeDescribesThem) {
    const CommandResult help = RunCommand(std::string(PORPOR_TOOL) + " replay --help");
    ASSERT_EQ(help.exitCode, 0) << help.out;
    std::vector<std::string> commands;
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("  ", 0) == 0) commands.push_back(line.substr(2, line.find(' ', 2) - 2));
    ASSERT_GE(commands.size(), 17u) << help.out;
    const std::string readme = ReadFile(std::string(PORPOR_SOURCE_DIR) + "/README.md");
    for (const std::string& c : commands) {
        EXPECT_TRUE(Has(readme, "| `" + c)) << c << " has no row in the README's table of script lines";
        const CommandResult r = RunReplay(c + " 1 2 3 4 5\n");
        EXPECT_EQ(r.exitCode, 2) << c;
        EXPECT_FALSE(Has(r.out, "unknown command")) << c << ": " << r.out;
    }
}
