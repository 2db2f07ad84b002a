// What the game says, through the replay's dump: `spoken` holds what was
// said since the previous dump. A page is said once when it appears, the
// marked option as it moves (cutting off what was being said), and with
// speech on or off the game itself runs exactly the same.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/json.h"
#include "support/replay.h"

namespace {

// A UTF-8 text as the dump writes it (the tests compile their literals as Shift-JIS).
std::string U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

struct Said {
    std::string text;
    bool interrupt;
};

std::vector<Said> Spoken(const Json& dump) {
    std::vector<Said> out;
    const Json* list = dump.Find("spoken");
    if (!list) throw std::runtime_error("no spoken field");
    for (const Json& u : list->items) out.push_back({u.At("text"), u.At("interrupt") == "true"});
    return out;
}

std::string Texts(const std::vector<Said>& said) {
    std::string all;
    for (const Said& s : said) all += s.text + "\n";
    return all;
}

bool Has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// The mother's first page: said when it appears, line by line (the first
// cutting off what went before), and not again while it stays.
TEST(SpeechReplay, APageIsSaidOnceWhenItAppears) {
    const CommandResult r = RunReplay(
        "seed 1\nspeech on\nkeys Z 1\nwait 40\nwarp 21 24 25\nstate -\nkeys Z 1\nwait 2\nstate -\nwait 60\nstate -\n",
        kStderrApart);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::vector<Json> dumps = ParseDumps(r.out);
    ASSERT_EQ(dumps.size(), 3u);
    const std::vector<Said> page = Spoken(dumps[1]);
    ASSERT_FALSE(page.empty());
    EXPECT_TRUE(page[0].interrupt);
    for (size_t i = 1; i < page.size(); ++i) EXPECT_FALSE(page[i].interrupt) << page[i].text;
    // Her lines as drawn, but the sing-song tilde left unsaid.
    bool tilde = false;
    for (const std::string& line : JsonList(dumps[1], "messageLines")) tilde = tilde || Has(line, U8(u8"～"));
    EXPECT_TRUE(tilde) << "the mother's page has the tilde to leave out";
    for (const Said& s : page) EXPECT_FALSE(Has(s.text, U8(u8"～"))) << s.text;
    EXPECT_TRUE(Spoken(dumps[2]).empty()) << Texts(Spoken(dumps[2]));
}

// The controller's mark on the title: each move says the option it lands
// on, cutting off the rest; the window itself was said once, when it opened.
TEST(SpeechReplay, TheMarkSaysItsOptionAndInterrupts) {
    const CommandResult r = RunReplay(
        "seed 1\nspeech on\nwait 2\nstate -\npad dpdown 1\nwait 5\nstate -\npad dpup 1\nwait 5\nstate -\n", kStderrApart);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::vector<Json> dumps = ParseDumps(r.out);
    ASSERT_EQ(dumps.size(), 3u);
    const std::string opened = Texts(Spoken(dumps[0]));
    // On a controller the rows are picked by the mark: they name no key.
    EXPECT_TRUE(Has(opened, "START")) << opened;
    const char* const options[] = {"LOAD", "START"};  // after the move down, then up
    for (size_t i = 0; i < 2; ++i) {
        const char* option = options[i];
        const std::vector<Said> moved = Spoken(dumps[i + 1]);
        ASSERT_EQ(moved.size(), 1u) << Texts(moved);
        EXPECT_EQ(moved[0].text, option);
        EXPECT_TRUE(moved[0].interrupt);
    }
}

// The around window by the controller alone: the right stick opens it and
// says its title, the marked (nearest) entry and the controller's buttons;
// the D-pad says the next; A walks her there, beside it.
TEST(SpeechReplay, TheAroundWindowByController) {
    const CommandResult r = RunReplay(
        "seed 1\nspeech on\nkeys Z 1\nwait 40\npad rightstick 1\nwait 20\nstate -\npad dpdown 1\nwait 3\nstate -\n"
        "pad a 1\nwait 250\nstate -\n",
        kStderrApart);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::vector<Json> dumps = ParseDumps(r.out);
    ASSERT_EQ(dumps.size(), 3u);
    const std::vector<Said> opened = Spoken(dumps[0]);
    ASSERT_GE(opened.size(), 3u) << Texts(opened);
    const size_t at = opened.size() - 3;
    EXPECT_EQ(opened[at].text, U8(u8"まわりにあるもの"));
    EXPECT_EQ(opened[at + 1].text, U8(u8"妹 北へ 8 歩")) << "the first entry, without its keyboard key";
    EXPECT_TRUE(Has(opened[at + 2].text, "A")) << opened[at + 2].text;
    const std::vector<Said> moved = Spoken(dumps[1]);
    ASSERT_EQ(moved.size(), 1u) << Texts(moved);
    EXPECT_EQ(moved[0].text, U8(u8"お母さん 北西へ 12 歩"));
    const std::vector<Json>& around = dumps[2].Find("around")->items;
    ASSERT_FALSE(around.empty());
    EXPECT_EQ(around[0].At("name"), U8(u8"お母さん"));
    EXPECT_EQ(around[0].At("steps"), "0") << "she walked to beside her mother";
}

// The keys that speak: where she is, her status (numbers as words), the
// last line again; and speech off says nothing more.
TEST(SpeechReplay, WhereStatusAndRepeatSayWhatTheyAsk) {
    const CommandResult r = RunReplay(
        "seed 1\nspeech on\nkeys Z 1\nwait 40\nstate -\nsay where\nsay status\nsay repeat\nstate -\n"
        "speech off\nsay where\nwait 30\nstate -\n",
        kStderrApart);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::vector<Json> dumps = ParseDumps(r.out);
    ASSERT_EQ(dumps.size(), 3u);
    const std::vector<Said> said = Spoken(dumps[1]);
    ASSERT_EQ(said.size(), 3u) << Texts(said);
    EXPECT_EQ(said[0].text, U8(u8"エルハの村"));
    EXPECT_EQ(said[1].text, U8(u8"ころみん レベル 1 HP 45 最大 45 MP 12 最大 12 0 ゴールド"));
    EXPECT_EQ(said[2].text, said[1].text);
    EXPECT_TRUE(said[2].interrupt);
    EXPECT_EQ(dumps[1].At("speech"), "true");
    const std::vector<Said> off = Spoken(dumps[2]);
    ASSERT_EQ(off.size(), 1u) << Texts(off);  // the last word before the voice goes
    EXPECT_EQ(dumps[2].At("speech"), "false");
}

// The map's sounds with speech on: something beside her once she stands
// next to it, a blocked step against it, a way out as she steps onto it
// (walked there from the around window); with speech off, none.
TEST(SpeechReplay, MapSoundsTellBesideBlockedAndWayOut) {
    const std::string steps =
        "keys Z 1\nwait 40\nwarp 21 24 26\nstate -\nkeys UP 1\nwait 20\nstate -\nkeys UP 1\nwait 20\nstate -\n"
        "say around\nwait 20\nstate -\n";
    // The around window's row of the way out, by the list it shows.
    const std::vector<Json> listed = ParseDumps(RunReplay("seed 1\nspeech on\n" + steps, kStderrApart).out);
    ASSERT_EQ(listed.size(), 4u);
    const char* const keys = "ZXCVBASDFGQW";
    std::string key;
    const std::vector<Json>& around = listed[3].Find("around")->items;
    for (size_t i = 0; i < around.size() && i < 12; ++i)
        if (around[i].At("kind") == "exit" && key.empty()) key = keys[i];
    ASSERT_FALSE(key.empty()) << "a way out is listed";
    const std::string walk = steps + "keys " + key + " 1\nwait 1000\nstate -\n";
    const CommandResult on = RunReplay("seed 1\nspeech on\n" + walk, kStderrApart);
    ASSERT_EQ(on.exitCode, 0) << on.out;
    const std::vector<Json> dumps = ParseDumps(on.out);
    ASSERT_EQ(dumps.size(), 5u);
    EXPECT_EQ(JsonList(dumps[1], "sounds"), std::vector<std::string>{"beside"});
    EXPECT_EQ(JsonList(dumps[2], "sounds"), std::vector<std::string>{"blocked"});
    EXPECT_EQ(dumps[4].At("currentMap"), "0") << "the walk left by the way out";
    const std::vector<std::string> walked = JsonList(dumps[4], "sounds");
    ASSERT_FALSE(walked.empty());
    EXPECT_EQ(walked.back(), "wayout");
    const CommandResult off = RunReplay("seed 1\n" + walk, kStderrApart);
    for (const Json& d : ParseDumps(off.out)) EXPECT_TRUE(JsonList(d, "sounds").empty());
}

// The spoken log read line by line: Page Up starts at the newest line and
// goes back one line a press, Page Down comes forward again.
TEST(SpeechReplay, TheLogIsReadLineByLine) {
    const CommandResult r = RunReplay(
        "seed 1\nspeech on\nkeys Z 1\nwait 40\nsay where\nsay status\nstate -\n"
        "keys PAGEUP 1\nwait 2\nkeys PAGEUP 1\nwait 2\nkeys PAGEDOWN 1\nwait 2\nstate -\n",
        kStderrApart);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::vector<Json> dumps = ParseDumps(r.out);
    ASSERT_EQ(dumps.size(), 2u);
    const std::vector<Said> said = Spoken(dumps[0]);
    ASSERT_GE(said.size(), 2u);
    const std::string status = said.back().text, where = said[said.size() - 2].text;
    const std::vector<Said> read = Spoken(dumps[1]);
    ASSERT_EQ(read.size(), 3u) << Texts(read);
    EXPECT_EQ(read[0].text, status);
    EXPECT_EQ(read[1].text, where);
    EXPECT_EQ(read[2].text, status);
    for (const Said& s : read) EXPECT_TRUE(s.interrupt);
}

// Speech changes nothing of the game: the golden walk through the shop and
// into a battle ends in the same dump with speech on, but for what is said
// and the map's sounds that come with it.
TEST(SpeechReplay, SpeechOnLeavesEveryOtherFieldAsItWas) {
    const std::string dir = std::string(PORPOR_SOURCE_DIR) + "/tests/e2e/";
    const std::string script = ReadFile(dir + "golden_replay.txt");
    const size_t seedEnd = script.find('\n', script.find("seed ")) + 1;
    const std::string spoken = script.substr(0, seedEnd) + "speech on\n" + script.substr(seedEnd);
    const std::vector<std::string> without = {"speech", "spoken", "sounds"};
    const std::vector<std::string> off = ReplayDumps(script, without);
    const std::vector<std::string> on = ReplayDumps(spoken, without);
    ASSERT_EQ(off.size(), 1u);
    EXPECT_EQ(on, off);
    const std::vector<Json> dumps = ParseDumps(RunReplay(spoken, kStderrApart).out);
    ASSERT_EQ(dumps.size(), 1u);
    const std::string all = Texts(Spoken(dumps[0]));
    // The shop's page, the battle's first line and its command window.
    EXPECT_TRUE(Has(all, U8(u8"いらっしゃいませ。"))) << all;
    EXPECT_TRUE(Has(all, U8(u8"ポルポルなすびが現れた"))) << all;
    EXPECT_TRUE(Has(all, U8(u8"Z:戦う、X:魔法、C:道具、V:身を守る、B:逃げる"))) << all;
    // Each battle line once.
    EXPECT_EQ(all.find(U8(u8"ころみんの攻撃")), all.rfind(U8(u8"ころみんの攻撃"))) << all;
}

// The settings window, with the game paused: its title, the marked row with
// its value and how to work it when it opens; then each move and each change.
TEST(SpeechReplay, TheSettingsWindowSaysItsRowsAndValues) {
    const CommandResult r = RunReplay(
        "seed 1\nspeech on\nkeys Z 1\nwait 40\nkeys F1 1\nwait 3\nstate -\nkeys DOWN 1\nwait 3\nstate -\n"
        "keys LEFT 1\nwait 3\nstate -\nwait 30\nstate -\n",
        kStderrApart);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::vector<Json> dumps = ParseDumps(r.out);
    ASSERT_EQ(dumps.size(), 4u);
    const std::vector<Said> opened = Spoken(dumps[0]);
    ASSERT_GE(opened.size(), 3u) << Texts(opened);
    const size_t at = opened.size() - 3;
    EXPECT_EQ(opened[at].text, U8(u8"設定"));
    EXPECT_EQ(opened[at + 1].text, U8(u8"音楽の音量 100"));
    for (const auto& [dump, text] : {std::pair{1, U8(u8"効果音の音量 100")}, std::pair{2, U8(u8"効果音の音量 90")}}) {
        const std::vector<Said> said = Spoken(dumps[dump]);
        ASSERT_EQ(said.size(), 1u) << Texts(said);
        EXPECT_EQ(said[0].text, text);
        EXPECT_TRUE(said[0].interrupt);
    }
    EXPECT_TRUE(Spoken(dumps[3]).empty()) << Texts(Spoken(dumps[3]));
}

// The ending: each rolling line said once as it rises into view (the
// decorative tildes left unsaid), then the results page line by line, once.
TEST(SpeechReplay, TheEndingRollAndTheResultsAreSaidOnce) {
    const CommandResult r = RunReplay(
        "seed 1\nspeech on\nkeys Z 1\nwait 40\nset sceneCode 9\nwait 100\nstate -\nwait 6200\nstate -\nwait 300\nstate -\n",
        kStderrApart);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::vector<Json> dumps = ParseDumps(r.out);
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(Spoken(dumps[0]).back().text, U8(u8"こうして、勇者ころみんは"));
    const std::string rest = Texts(Spoken(dumps[1]));
    for (const char8_t* line : {u8"ＴＨＥ ＥＮＤ\n", u8"スタッフ\n", u8"おしまい\n", u8"おちまい\n", u8"最終レベル ：1\n",
                                u8"（現在の状態をセーブしておきました）\n"})
        EXPECT_TRUE(Has(rest, U8(line))) << U8(line) << " in\n" << rest;
    EXPECT_EQ(rest.find(U8(u8"おちまい")), rest.rfind(U8(u8"おちまい"))) << rest;
    EXPECT_TRUE(Spoken(dumps[2]).empty()) << "a results page that stays is not said again";
}

// Every utterance of a replay, one line each: "! " before one that cuts
// off what was being said, two spaces before one that waits its turn.
std::string UtteranceLog(const std::string& out) {
    std::string log;
    for (const Json& d : ParseDumps(out))
        for (const Said& s : Spoken(d)) log += (s.interrupt ? "! " : "  ") + s.text + "\n";
    return log;
}

// The opening as the scripted blind player played it (tests/blind_player.py
// wrote speech_opening.txt): title, mother, chief, chests, the weapon and
// item shops, the world map, battles won, the castle. What it says, in
// Japanese and in English, is held in speech_opening.ja.txt and .en.txt.
// When a change of what is said is meant, remake them with
//   PORPOR_WRITE_GOLDEN=1 build/test_e2e --gtest_filter='SpeechReplay.TheOpening*'
TEST(SpeechReplay, TheOpeningSaysWhatTheGoldenLogsHold) {
    const std::string dir = std::string(PORPOR_SOURCE_DIR) + "/tests/e2e/";
    for (const char* lang : {"ja", "en"}) {
        const CommandResult r = RunReplayFile(dir + "speech_opening.txt", std::string("--lang ") + lang + " " + kStderrApart);
        ASSERT_EQ(r.exitCode, 0) << lang << "\n" << r.out;
        const std::string log = UtteranceLog(r.out);
        const std::string golden = dir + "speech_opening." + lang + ".txt";
        if (std::getenv("PORPOR_WRITE_GOLDEN")) std::ofstream(golden) << log;
        EXPECT_EQ(log, ReadFile(golden)) << "what the opening says in " << lang << " differs from " << golden;
        // The walk reached the castle, and nothing was left in Japanese in English.
        EXPECT_TRUE(Has(log, lang == std::string("ja") ? U8(u8"クイーフ城\n") : "Kuif Castle\n")) << log;
    }
}

}  // namespace
