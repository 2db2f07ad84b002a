// Suspending and resuming through the replay tool, as a player puts the game
// away and starts it again: the frames after a resume are the frames that
// would have followed, the record is gone once resumed, a damaged record is
// refused on the title, Z and X ask before throwing a record away, and the
// save is never touched by a suspend.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/json.h"
#include "support/replay.h"

namespace {

namespace fs = std::filesystem;

// A save folder of the test's own.
class SuspendReplay : public ::testing::Test {
public:
    std::string saves;
    void SetUp() override {
        char tmpl[] = "/tmp/porpor-suspend-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        saves = tmpl;
    }
    void TearDown() override { fs::remove_all(saves); }

    CommandResult Run(const std::string& script) { return RunReplay(script, "--saves " + saves + " " + kStderrApart); }
    std::string Record() const { return saves + "/suspend.poru"; }
    bool RecordStored() const { return fs::exists(Record()); }
};

// The dumps of n frames, one per frame.
std::string DumpFrames(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "wait 1\nstate -\n";
    return s;
}

// Where two dumps part, with a little of each around it.
std::string FirstDifference(const std::string& a, const std::string& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const size_t from = i > 80 ? i - 80 : 0;
    return "  " + a.substr(from, 160) + "\n  " + b.substr(from, 160);
}

// What a resumed run may differ in: the process's frame count, and the
// record that the uninterrupted run still holds.
const std::vector<std::string> kLaunchFields = {"frame", "suspendRecord"};

// The title frames before C that put the resumed game's first frame on the
// same phase of the headless clock (three frames make 50 ms) as the frame
// after the suspend: the same inputs, the clock included.
int TitleWait(long suspendedFrame) {
    // Resumed: title frames w, C's frame, the release frame, then the game.
    int w = 1;
    while ((w + 3 - (suspendedFrame + 1)) % 3 != 0) ++w;
    return w;
}

// The frame count where a script stops.
long FrameAt(SuspendReplay& t, const std::string& prefix) {
    const CommandResult r = t.Run(prefix + "state -\n");
    const std::vector<Json> d = ParseDumps(r.out);
    return d.empty() ? -1 : d.back().Int("frame");
}

// The points to suspend at, each a script that plays up to it.
struct Point {
    const char* what;
    std::string prefix;
};
const Point kPoints[] = {
    {"walking the village", "seed 7\nwait 3\nkeys Z 1\nwait 20\nkeys DOWN 20\nkeys RIGHT 7\n"},
    {"the black wait", "seed 7\nwarp 21 28 29\nset transitionWait 40\nset sceneCode 8\nwait 5\n"},
    {"the mother's question", "seed 3\nkeys Z 1\nwait 40\nset objects.0.eventState 1\nwarp 21 24 25\nkeys Z 1\nwait 30\n"},
    {"a battle's running phase", "seed 11\nwarp 0 76 37\nbattle 1\nwait 30\nkeys Z 1\nwait 9\n"},
    {"a battle's command menu", "seed 12\nwarp 0 76 37\nbattle 6\nwait 45\n"},
    {"the item list in the field", "seed 9\nwarp 21 28 29\ngive 27\ngive 30\nwait 20\nkeys C 1\nwait 3\n"},
    {"the ending roll", "seed 2\nwarp 20 10 10\nset sceneCode 9\nwait 200\n"},
};

}  // namespace

// At each point: the uninterrupted run's next 90 frames against the run that
// suspends there, starts again and resumes from the title; their dumps must
// be equal frame by frame, and the picture of the last frame too.
TEST_F(SuspendReplay, TheFramesAfterAResumeAreTheFramesThatWouldHaveFollowed) {
    for (const Point& p : kPoints) {
        SCOPED_TRACE(p.what);
        fs::remove_all(saves);
        fs::create_directories(saves);
        const long suspended = FrameAt(*this, p.prefix);
        ASSERT_GT(suspended, 0);
        const std::string shotA = saves + "/a.png", shotB = saves + "/b.png";
        // Z now and then moves pages, menus and battles on in both runs alike.
        const std::string after = DumpFrames(30) + "keys Z 1\nstate -\n" + DumpFrames(30) + "keys SPACE 1\n" +
                                  DumpFrames(29);
        const CommandResult a = Run(p.prefix + "suspend\n" + after + "shot " + shotA + "\n");
        ASSERT_EQ(a.exitCode, 0);
        ASSERT_TRUE(RecordStored());
        fs::remove(Record());
        const CommandResult b = Run(p.prefix + "suspend\nrestart\nwait " + std::to_string(TitleWait(suspended)) +
                                    "\nkeys C 1\nwait 1\n" + after + "shot " + shotB + "\n");
        ASSERT_EQ(b.exitCode, 0);
        const std::vector<std::string> da = OutputLines(a.out, kLaunchFields);
        const std::vector<std::string> db = OutputLines(b.out, kLaunchFields);
        ASSERT_EQ(da.size(), 90u);
        ASSERT_EQ(da.size(), db.size());
        for (size_t i = 0; i < da.size(); ++i)
            ASSERT_TRUE(da[i] == db[i]) << "frame " << i + 1 << " after the resume:\n" << FirstDifference(da[i], db[i]);
        EXPECT_EQ(ReadFile(shotA), ReadFile(shotB)) << "the last picture";
        EXPECT_FALSE(RecordStored()) << "a resumed record is gone";
    }
}

// The record goes once the resumed game has run a frame; the next launch
// offers nothing and Z starts a new game at once.
TEST_F(SuspendReplay, AResumedRecordIsGoneAndASecondStartDoesNotResume) {
    const CommandResult r =
        Run("seed 4\nwarp 24 20 20\nwait 5\nsuspend\nrestart\nwait 2\nstate -\nkeys C 1\nstate -\nwait 1\nwait 1\n"
            "state -\nrestart\nwait 2\nkeys C 1\nwait 2\nstate -\nkeys Z 1\nwait 20\nstate -\n");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::vector<Json> d = ParseDumps(r.out);
    ASSERT_EQ(d.size(), 5u) << r.out;
    EXPECT_EQ(d[0].At("sceneCode"), "0");
    EXPECT_EQ(d[0].At("suspendRecord"), "true");
    // The windowOptions of the title offer the resume.
    EXPECT_NE(d[0].At("windowOptions.2.key"), "");
    EXPECT_EQ(d[1].Int("currentMap"), 24) << "resumed into the town";
    EXPECT_EQ(d[1].At("suspendRecord"), "true") << "not gone before the first frame ran";
    EXPECT_EQ(d[2].At("suspendRecord"), "false");
    EXPECT_EQ(d[3].At("sceneCode"), "0") << "C offers nothing now";
    EXPECT_EQ(d[3].Find("windowOptions.2"), nullptr);
    EXPECT_EQ(d[4].Int("currentMap"), 21) << "Z starts a new game in the village";
}

// Nothing is kept on the title (a stored record stays as it is), and a
// suspend writes only its own file: 55.poru is never touched.
TEST_F(SuspendReplay, ASuspendKeepsOffTheTitleAndTheSave) {
    const CommandResult saved = Run("seed 1\nkeys Z 1\nwait 40\nset objects.0.eventState 1\nwarp 21 24 25\n"
                                    "keys Z 1\nwait 30\nkeys Z 1\nwait 30\n");
    ASSERT_EQ(saved.exitCode, 0) << saved.out;
    const std::string save = ReadFile(saves + "/55.poru");
    ASSERT_FALSE(save.empty());
    struct stat before {};
    ASSERT_EQ(stat((saves + "/55.poru").c_str(), &before), 0);
    const CommandResult title = Run("wait 3\nsuspend\n");
    EXPECT_EQ(title.exitCode, 0) << title.out;
    EXPECT_FALSE(RecordStored()) << "the title has no game to keep";
    const CommandResult field = Run("seed 5\nwarp 22 10 10\nwait 3\nsuspend\nwait 3\nrestart\nwait 3\nsuspend\n");
    EXPECT_EQ(field.exitCode, 0) << field.out;
    const std::string record = ReadFile(Record());
    EXPECT_NE(record.find("currentMap 22\n"), std::string::npos) << "the title's suspend kept the field's record";
    struct stat after {};
    ASSERT_EQ(stat((saves + "/55.poru").c_str(), &after), 0);
    EXPECT_EQ(ReadFile(saves + "/55.poru"), save);
    EXPECT_EQ(after.st_ino, before.st_ino) << "55.poru was replaced";
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(saves)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"55.poru", "suspend.poru"})) << "no temporary file is left";
}

// Damaged records of every kind are refused with the title's message; the
// title then works as always (Z starts a new game) and the record is gone.
TEST_F(SuspendReplay, ADamagedRecordIsRefusedWithAMessageAndTheTitleWorks) {
    ASSERT_EQ(Run("seed 5\nwarp 22 10 10\nwait 3\nsuspend\n").exitCode, 0);
    const std::string good = ReadFile(Record());
    ASSERT_GT(good.size(), 1000u);
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        const size_t at = s.find(from);
        return at == std::string::npos ? std::string() : s.replace(at, from.size(), to);
    };
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"cut short", good.substr(0, good.size() / 2)},
        {"cut before its last line ends", good.substr(0, good.size() - 1)},
        {"empty", ""},
        {"a byte changed", replaced("heroineX 10", "heroineX 11")},
        {"a field missing", replaced("viewRadius", "viewRadios")},
        {"another format", replaced("porpor-suspend 1", "porpor-suspend 9")},
        {"garbage after the end", good + "x\n"},
        {"a save in its place", ReadFile(std::string(PORPOR_SOURCE_DIR) + "/fuzz/corpus/mid_game.poru")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.bytes.empty() && std::string(c.what) != "empty");
        std::ofstream(Record(), std::ios::binary) << c.bytes;
        const CommandResult r = RunReplay("wait 2\nkeys C 1\nwait 2\nstate -\nshot " + saves + "/t.png\nkeys Z 1\n"
                                          "wait 20\nstate -\n",
                                          "--saves " + saves + " 2>&1");
        ASSERT_EQ(r.exitCode, 0) << r.out;
        EXPECT_NE(r.out.find("cannot be resumed"), std::string::npos) << r.out;
        const std::vector<Json> d = ParseDumps(r.out);
        ASSERT_EQ(d.size(), 2u) << r.out;
        EXPECT_EQ(d[0].At("sceneCode"), "0");
        EXPECT_EQ(d[0].At("suspendRecord"), "false") << "a record that cannot be resumed goes";
        EXPECT_EQ(d[1].Int("currentMap"), 21) << "Z starts the new game";
    }
}

// A record whose numbers pass the sum but not the bounds is refused too:
// the sum is no licence (a record written by hand, a tool's edit).
TEST_F(SuspendReplay, ARecordWithNumbersOutOfBoundsIsRefused) {
    ASSERT_EQ(Run("seed 5\nwarp 22 10 10\nwait 3\nsuspend\n").exitCode, 0);
    const std::string good = ReadFile(Record());
    for (const char* edit : {"currentMap 99", "heroineX 200", "sceneCode 48", "uiMode 122", "selectedSlot 12"}) {
        SCOPED_TRACE(edit);
        const std::string name = std::string(edit).substr(0, std::string(edit).find(' ') + 1);
        std::string s = good;
        const size_t at = s.find("\n" + name);
        ASSERT_NE(at, std::string::npos);
        s.replace(at + 1, s.find('\n', at + 1) - at - 1, edit);
        // A sum made for the edit: FNV-1a over the lines above the check line.
        const size_t check = s.rfind("check ");
        uint32_t h = 2166136261u;
        for (size_t i = 0; i < check; ++i) h = (h ^ static_cast<unsigned char>(s[i])) * 16777619u;
        char sum[32];
        std::snprintf(sum, sizeof sum, "check %08x\n", h);
        s = s.substr(0, check) + sum;
        std::ofstream(Record(), std::ios::binary) << s;
        const CommandResult r = RunReplay("wait 2\nkeys C 1\nwait 2\nstate -\n", "--saves " + saves + " 2>&1");
        EXPECT_NE(r.out.find("cannot be resumed"), std::string::npos) << r.out;
        const std::vector<Json> d = ParseDumps(r.out);
        ASSERT_EQ(d.size(), 1u) << r.out;
        EXPECT_EQ(d[0].At("sceneCode"), "0");
    }
}

// Z or X with a record stored ask first; X (no) keeps the record and the
// title, Z (yes) throws it away and goes on with the choice.
TEST_F(SuspendReplay, ANewGameOrTheSaveAsksBeforeThrowingTheRecordAway) {
    ASSERT_EQ(Run("seed 5\nwarp 22 10 10\nwait 3\nsuspend\n").exitCode, 0);
    const CommandResult no = Run("wait 2\nkeys Z 5\nwait 2\nstate -\nkeys X 1\nwait 2\nstate -\n");
    ASSERT_EQ(no.exitCode, 0) << no.out;
    std::vector<Json> d = ParseDumps(no.out);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].At("sceneCode"), "0") << "the held Z only asked";
    EXPECT_EQ(d[0].Find("windowOptions.2"), nullptr) << "the question offers yes and no";
    EXPECT_EQ(d[1].At("sceneCode"), "0");
    EXPECT_NE(d[1].Find("windowOptions.2"), nullptr) << "no: the offer is back";
    EXPECT_TRUE(RecordStored());
    const CommandResult yes = Run("wait 2\nkeys Z 1\nwait 2\nkeys Z 1\nwait 20\nstate -\n");
    d = ParseDumps(yes.out);
    ASSERT_EQ(d.size(), 1u) << yes.out;
    EXPECT_EQ(d[0].Int("currentMap"), 21) << "yes: the new game starts";
    EXPECT_FALSE(RecordStored());
    // X with no save to load: the load fails and the record stays offered.
    ASSERT_EQ(Run("seed 5\nwarp 22 10 10\nwait 3\nsuspend\n").exitCode, 0);
    const CommandResult load = Run("wait 2\nkeys X 1\nwait 2\nkeys Z 1\nwait 2\nstate -\n");
    d = ParseDumps(load.out);
    ASSERT_EQ(d.size(), 1u) << load.out;
    EXPECT_EQ(d[0].Int("loadFailed"), 1);
    EXPECT_TRUE(RecordStored()) << "a load that fails throws nothing away";
}

// The settings window's "中断して終わる" row, by every device: the game keeps
// its place and ends; the next launch resumes it. Where the record cannot be
// written the game does not end, and the window says so.
TEST_F(SuspendReplay, TheSettingsRowSuspendsAndEndsTheGameByEveryDevice) {
    const std::string play = "seed 8\nwarp 24 20 20\nwait 3\n";
    const struct {
        const char* what;
        std::string steps;
    } ways[] = {
        {"keyboard", "keys F1 1\nwait 2\nkeys UP 1\nwait 2\nkeys UP 1\nwait 2\nkeys Z 1\nwait 2\n"},
        {"controller", "pad guide 1\nwait 2\npad dpup 1\nwait 2\npad dpup 1\nwait 2\npad a 1\nwait 2\n"},
        {"pointer", "keys F1 1\nwait 2\nmove 200 338\nclick 200 338\nwait 2\n"},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        fs::remove(Record());
        const CommandResult r = Run(play + way.steps + "wait 10\n");
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_NE(r.out.find("ended at frame"), std::string::npos) << r.out;
        ASSERT_TRUE(RecordStored());
        const CommandResult resumed = Run("wait 2\nkeys C 1\nwait 3\nstate -\n");
        const std::vector<Json> d = ParseDumps(resumed.out);
        ASSERT_EQ(d.size(), 1u);
        EXPECT_EQ(d[0].Int("currentMap"), 24);
        EXPECT_EQ(d[0].At("sceneCode"), "1");
    }
    // A save folder that cannot be made: the record cannot be written.
    const std::string blocked = saves + "/file";
    std::ofstream(blocked) << "x";
    const CommandResult r = RunReplay(play + ways[0].steps + "wait 10\nstate -\n",
                                      "--saves " + blocked + "/YAYO " + kStderrApart);
    EXPECT_EQ(r.out.find("ended at frame"), std::string::npos) << "the game goes on";
    EXPECT_EQ(ParseDumps(r.out).size(), 1u);
}
