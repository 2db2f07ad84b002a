// Bound keys in replays: `bind` changes the keys the opening is played with
// (the old keys stop working), the dump lists the bindings, and a script
// cannot bind the keys kept for the game.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/replay.h"
#include "support/run_command.h"

namespace {

bool Has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// The dumps a replay printed, without the frame number, the bindings and the
// window's options (whose hints name the keys as bound).
std::vector<std::string> Dumps(const CommandResult& r) { return OutputLines(r.out, {"frame", "bindings", "windowOptions"}); }

TEST(BoundKeys, TheOpeningPlaysWithEnterAndKAsWithZAndSpace) {
    std::ifstream in(std::string(PORPOR_SOURCE_DIR) + "/tests/e2e/keys_open.txt");
    const std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string bound = std::regex_replace(original, std::regex("keys Z "), "keys RETURN ");
    bound = std::regex_replace(bound, std::regex("keys SPACE "), "keys K ");
    bound = std::regex_replace(bound, std::regex("seed 1\n"), "seed 1\nbind confirm RETURN\nbind back K\n");
    ASSERT_NE(bound, original);
    const CommandResult keys = ReplayInBothLanguages(original, kStderrApart);
    const CommandResult rebound = ReplayInBothLanguages(bound, kStderrApart);
    ASSERT_EQ(keys.exitCode, 0) << keys.out;
    ASSERT_EQ(rebound.exitCode, 0) << rebound.out;
    const std::vector<std::string> want = Dumps(keys), got = Dumps(rebound);
    ASSERT_EQ(want.size(), 3u);
    EXPECT_EQ(got, want);
    EXPECT_TRUE(Has(rebound.out, "\"bindings\":{\"up\":\"UP\",\"down\":\"DOWN\",\"left\":\"LEFT\",\"right\":\"RIGHT\","
                                 "\"confirm\":\"RETURN\",")) << rebound.out;
    EXPECT_TRUE(Has(rebound.out, "\"back\":\"K\"")) << rebound.out;
    EXPECT_TRUE(Has(keys.out, "\"confirm\":\"Z\"")) << keys.out;
    // The command window's first row names the key that chooses it.
    EXPECT_TRUE(Has(rebound.out, reinterpret_cast<const char*>(u8"\"text\":\"ENTER:話すor調べる\""))) << rebound.out;
    EXPECT_TRUE(Has(keys.out, reinterpret_cast<const char*>(u8"\"text\":\"Z:話すor調べる\""))) << keys.out;
}

TEST(BoundKeys, TheOldKeyStopsAndButtonsBindToo) {
    // Z no longer starts the game once confirm is on Enter; the controller's
    // x confirms once pad_confirm is x.
    const CommandResult r = ReplayInBothLanguages(
        "bind confirm RETURN\nkeys Z 1\nwait 40\nstate -\nkeys RETURN 1\nwait 40\nstate -\n"
        "bind pad_confirm x\nbind pad_magic a\nstate -\n", kStderrApart);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::vector<std::string> d = Dumps(r);
    ASSERT_EQ(d.size(), 3u) << r.out;
    EXPECT_FALSE(Has(d[0], "\"sceneCode\":\"1\"")) << d[0];
    EXPECT_TRUE(Has(d[1], "\"sceneCode\":\"1\"")) << d[1];
    EXPECT_TRUE(Has(r.out, "\"pad_confirm\":\"x\",\"pad_magic\":\"a\"")) << r.out;
}

// The controls page of the settings window, by keyboard and controller:
// a row takes the next key or button pressed, one held elsewhere swaps, and
// the key just bound (now confirm) does not start another wait.
TEST(BoundKeys, TheControlsPageBindsTheNextKeyOrButton) {
    const std::string down = "keys DOWN 1\nwait 1\n";
    const CommandResult r = ReplayInBothLanguages(
        "keys Z 1\nwait 40\nkeys F1 1\nwait 2\nkeys Z 1\nwait 2\n" + down + down + down + down +
            "keys Z 1\nwait 2\nkeys SPACE 3\nwait 2\n"   // confirm takes SPACE, back takes Z
            + down + "keys SPACE 1\nwait 2\nkeys M 1\nwait 2\n"  // magic on M
            + down + "pad a 1\nwait 2\npad leftshoulder 1\nwait 2\n"  // items on the left shoulder
            "keys Z 1\nwait 2\nkeys Z 1\nwait 2\nkeys M 1\nwait 20\nstate -\n",
        "2>&1");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    for (const char* bound : {"\"confirm\":\"SPACE\"", "\"magic\":\"M\"", "\"back\":\"Z\"",
                              "\"pad_items\":\"leftshoulder\"", "\"pad_sort\":\"y\"", "\"pad_confirm\":\"a\""})
        EXPECT_TRUE(Has(r.out, bound)) << bound << " in " << r.out;
    // The window closed with Z (back), and M opened the magic list on the field.
    EXPECT_TRUE(Has(r.out, "\"sceneCode\":\"1\",\"uiMode\":\"m\"")) << r.out;
}

// The pointer too: a click on the settings' keys-and-buttons line opens the
// page, a click on a row waits for its key, a right click goes back.
TEST(BoundKeys, TheControlsPageByPointer) {
    const CommandResult r = ReplayInBothLanguages(
        "keys Z 1\nwait 40\nkeys F1 1\nwait 2\nclick 200 398\nwait 2\nclick 100 190\nwait 2\nkeys N 1\nwait 2\n"
        "click 100 190 right\nwait 2\nclick 100 190 right\nwait 2\nkeys N 1\nwait 20\nstate -\n",
        "2>&1");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(Has(r.out, "\"magic\":\"N\",\"items\":\"C\"")) << r.out;
    EXPECT_TRUE(Has(r.out, "\"sceneCode\":\"1\",\"uiMode\":\"m\"")) << "N opened the magic list: " << r.out;
}

// The game itself reads [controls] at start: a damaged section costs one
// line on standard error, whatever is wrong in it.
TEST(BoundKeys, TheGameWarnsOnceAboutADamagedControlsSection) {
    char tmpl[] = "/tmp/porpor-test-controls-XXXXXX";
    const std::string root = mkdtemp(tmpl) ? tmpl : "";
    ASSERT_FALSE(root.empty());
    std::filesystem::create_directories(root + "/porpor-quest");
    std::ofstream(root + "/porpor-quest/settings.ini")
        << "music_volume=50\n[controls]\nconfirm=??\nback=X\nup=F1\npad_confirm=guide\nmagic=\xff\xfe\n";
    const CommandResult r = RunCommand("env XDG_CONFIG_HOME='" + root + "' " + PORPOR_GAME + " --help 2>&1 >/dev/null");
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
    int warnings = 0;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) warnings += Has(line, "porpor:");
    EXPECT_EQ(warnings, 1) << r.out;
    EXPECT_TRUE(Has(r.out, "[controls]") && Has(r.out, "confirm=??") && Has(r.out, "back=X")) << r.out;
}

TEST(BoundKeys, AScriptCannotBindTheKeysKeptForTheGame) {
    for (const char* line : {"bind confirm ESC", "bind magic F1", "bind pad_back guide", "bind jump Z",
                             "bind confirm NOSUCHKEY", "bind confirm"}) {
        const CommandResult r = RunReplay(std::string(line) + "\n");
        EXPECT_EQ(r.exitCode, 2) << line << ": " << r.out;
        EXPECT_TRUE(Has(r.out, "bad script line 1")) << line << ": " << r.out;
    }
}

}  // namespace
