// The controller plays the game alone: replays of the opening (new game,
// talk, a shop purchase, the item list and page, equip, a yes/no question)
// and of a battle (command window, a spell, an item) made with `pad` end in
// the same states as the keyboard versions, the cursor aside.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/settings_file.h"
#include "support/json.h"
#include "support/replay.h"

namespace {

// The state dumps a replay prints, without the frame number, the cursor and the device
// (the controller takes a few frames more to move its cursor); played in English too.
std::vector<std::string> Dumps(const std::string& script) {
    const std::string path = std::string(PORPOR_SOURCE_DIR) + "/tests/e2e/" + script;
    ExpectCleanEnglishReplay(path, 0);
    return ReplayFileDumps(path, kDeviceFieldsAndFrame);
}

bool Has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// The keyboard script's dumps, after checking that the controller script
// printed the same `count` dumps.
std::vector<std::string> KeyboardDumpsThePadMatches(const std::string& keysScript, const std::string& padScript,
                                                    size_t count) {
    const std::vector<std::string> keys = Dumps(keysScript);
    const std::vector<std::string> pad = Dumps(padScript);
    EXPECT_EQ(keys.size(), count);
    EXPECT_EQ(pad.size(), keys.size());
    for (size_t i = 0; i < keys.size() && i < pad.size(); ++i) EXPECT_EQ(pad[i], keys[i]) << "dump " << i;
    return keys;
}

TEST(PadReplay, TheOpeningByControllerMatchesTheKeyboard) {
    const std::vector<std::string> keys = KeyboardDumpsThePadMatches("keys_open.txt", "pad_open.txt", 3);
    ASSERT_EQ(keys.size(), 3u);
    // The play itself: the bamboo sword bought (80 of 150 gold), then equipped.
    EXPECT_TRUE(Has(keys[0], "\"inventory\":[27,2,0,")) << keys[0];
    EXPECT_TRUE(Has(keys[1], "\"inventory\":[2,27,0,")) << keys[1];
    EXPECT_TRUE(Has(keys[1], "\"gold\":70,\"tail\":[1,0,")) << keys[1];
    EXPECT_TRUE(Has(keys[2], "\"uiMode\":\"f\"")) << keys[2];
}

TEST(PadReplay, ABattleByControllerMatchesTheKeyboard) {
    const std::vector<std::string> keys = KeyboardDumpsThePadMatches("keys_battle.txt", "pad_battle.txt", 4);
    ASSERT_EQ(keys.size(), 4u);
    // Fight, the heal spell (11), the strawberry (an item use of id 27).
    EXPECT_TRUE(Has(keys[0], "\"sceneCode\":\"2\",\"uiMode\":\"A\"")) << keys[0];
    EXPECT_TRUE(Has(keys[1], "\"heroineActionCode\":0,")) << keys[1];
    EXPECT_TRUE(Has(keys[2], "\"heroineActionCode\":11,")) << keys[2];
    EXPECT_TRUE(Has(keys[3], "\"inventory\":[0,")) << keys[3];
}

// The cursor shows once the controller is used, starts on a new window's
// first option, and goes when a key is pressed on the keyboard.
TEST(PadReplay, TheCursorFollowsTheLastDevice) {
    const CommandResult r = RunReplay(
        "pad a 1\nwait 40\ngive 27\ngive 28\nstate -\n"
        "pad y 1\nwait 3\nstate -\npad dpdown 1\nwait 2\nstate -\n"
        "pad dpup 1\nwait 2\npad dpup 1\nwait 2\nstate -\n"
        "keys LSHIFT 1\nstate -\n",
        kStderrApart);
    ASSERT_EQ(r.exitCode, 0);
    std::vector<std::string> cursor;
    for (const Json& d : ParseDumps(r.out)) cursor.push_back(d.At("padCursor"));
    // walking offers no options; the item list's first row; down; up twice
    // wraps round to the last row; the keyboard hides it.
    EXPECT_EQ(cursor, (std::vector<std::string>{"-1", "0", "1", "1", "-1"}));
}

// In a list the cursor picks: x, y, start and back pick no hidden row (back
// sold the fifth item in the pawnshop, y bought the third in a shop, x cast
// the second spell), wherever the cursor stands.
TEST(PadReplay, TheOtherButtonsPickNothingInAList) {
    const std::string newGame = "seed 1\npad a 1\nwait 40\ngive 27\ngive 28\ngive 1\ngive 2\ngive 3\n";
    struct Case {
        const char* what;
        std::string reach;  // the script up to the open list, the cursor on its second row
        const char* mode;
    };
    const Case cases[] = {
        {"the pawnshop's sell list", newGame + "warp 22 12 34\npad a 1\nwait 20\npad a 1\nwait 20\n", "0"},
        {"a shop's wares", "seed 1\npad a 1\nwait 40\nset heroine.gold 500\nwarp 21 11 10\npad a 1\nwait 20\npad a 1\nwait 20\n",
         "s"},
        {"the battle's spell list",
         "seed 3\npad a 1\nwait 40\nwarp 0 76 37\npad dpleft 100\npad dpright 100\npad dpleft 100\n"
         "pad dpright 100\nwait 30\nset heroine.level 10\nset heroineInBattle.level 10\npad dpdown 1\nwait 5\npad a 1\nwait 20\n",
         "M"},
    };
    for (const Case& c : cases) {
        const CommandResult r = RunReplay(c.reach +
                                              "pad dpdown 1\nwait 5\nstate -\n"
                                              "pad x 1\nwait 20\npad y 1\nwait 20\npad start 1\nwait 20\npad back 1\nwait 20\n"
                                              "state -\n",
                                          kStderrApart);
        ASSERT_EQ(r.exitCode, 0) << c.what;
        const std::vector<std::string> dumps = OutputLines(r.out, {"frame", "battleClock", "playTimeTotal"});
        ASSERT_EQ(dumps.size(), 2u) << c.what;
        EXPECT_TRUE(Has(dumps[0], std::string("\"uiMode\":\"") + c.mode + "\"")) << c.what << ": " << dumps[0];
        EXPECT_TRUE(Has(dumps[0], "\"padCursor\":1")) << c.what << ": " << dumps[0];
        EXPECT_EQ(dumps[1], dumps[0]) << c.what;
    }
}

}  // namespace

namespace {

// F1 over the field: while the settings window is open, no frame of the
// game runs, whatever keys are held; Esc still ends the game. Walking and
// talking keys held together go once round all the window's rows (each
// press moves the mark up one), so the mark is back on the first row
// whatever their number (the window lists them); there RIGHT, held,
// changes the music volume, which is no part of the game's state. Only the
// window on screen differs: the settings window's rows and mark.
TEST(SettingsWindow, PausesTheGameAndEscStillEnds) {
    const std::vector<std::string> open = ReplayDumps("keys Z 1\nwait 40\nkeys F1 1\nstate -\n");
    ASSERT_EQ(open.size(), 1u);
    const size_t rows = ParseJson(open[0]).Find("windowOptions")->items.size();
    ASSERT_GT(rows, static_cast<size_t>(kSettingCount));
    std::string script = "keys Z 1\nwait 40\nkeys LEFT 1\nstate -\nkeys F1 1\n";
    for (size_t row = 0; row < rows; ++row) script += "keys UP+Z+LEFT 5\nwait 1\n";
    for (int row = 0; row < kSettingMusicVolume; ++row) script += "keys DOWN 1\nwait 1\n";
    script += "keys RIGHT 3\nstate -\nkeys ESC 1\nwait 5\n";
    const CommandResult r = RunReplay(script, kStderrApart);
    ASSERT_EQ(r.exitCode, 0);
    const std::vector<std::string> dumps = OutputLines(r.out, {"frame", "padCursor", "windowOptions", "windowHints"});
    ASSERT_EQ(dumps.size(), 3u) << r.out;
    EXPECT_EQ(dumps[1], dumps[0]);
    EXPECT_TRUE(Has(dumps[2], "ended at frame")) << dumps[2];
}

// Ten seconds in the settings window are not play time: the status page
// shown after it counts only the frames the game ran.
TEST(SettingsWindow, TheTimeItStaysOpenIsNotPlayTime) {
    auto playTimeAfter = [](const char* pause) {
        const CommandResult r = RunReplay(std::string("keys Z 1\nwait 40\n") + pause + "keys V 1\nwait 5\nstate -\n",
                                          kStderrApart);
        EXPECT_EQ(r.exitCode, 0) << r.out;
        const std::vector<Json> d = ParseDumps(r.out);
        EXPECT_EQ(d.size(), 1u) << r.out;
        return d.empty() ? -1L : d[0].Int("playTimeTotal");
    };
    const long without = playTimeAfter("wait 20\n");
    const long with = playTimeAfter("keys F1 1\nwait 600\nkeys F1 1\nwait 20\n");
    ASSERT_GT(without, 0);
    // The pause itself adds nothing; the frames around the key presses a little.
    EXPECT_LT(with - without, 500) << "without a pause " << without << " ms, with a 10 s pause " << with << " ms";
}

}  // namespace
