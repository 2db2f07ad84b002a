// Carrying a save between machines through the real game: porpor
// --export-save writes the stored save out as it is, --import-save takes a
// save in only when the title would load it, and a refused file changes
// nothing and says why.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/json.h"
#include "support/replay.h"
#include "support/run_command.h"

namespace {

bool Has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// A home folder of its own: XDG_DATA_HOME, with the save folder the game uses there.
struct Home {
    std::string root;
    Home() {
        char tmpl[] = "/tmp/porpor-test-transfer-XXXXXX";
        root = mkdtemp(tmpl) ? tmpl : "";
    }
    ~Home() {
        std::error_code ignored;
        if (!root.empty()) std::filesystem::remove_all(root, ignored);
    }
    std::string Saves() const { return root + "/data/porpor-quest/YAYO"; }
    std::string Save() const { return Saves() + "/55.poru"; }
    // The game with this home, in English (the messages' language).
    CommandResult Game(const std::string& args) const {
        return RunCommand("env -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 XDG_DATA_HOME='" + root + "/data' XDG_CONFIG_HOME='" +
                          root + "/config' " + PORPOR_GAME + " " + args + " 2>&1");
    }
    // A replay whose saves are this home's.
    CommandResult Replay(const std::string& script) const {
        std::filesystem::create_directories(Saves());
        return RunReplay(script, "--saves '" + Saves() + "'");
    }
};

// The mother saves a game worth recognising.
const char* const kMakeSave =
    "seed 2\nwait 5\nkeys Z 1\nwait 30\nset objects.0.eventState 1\nset heroine.gold 1234\n"
    "set heroine.exp 40\nwarp 21 24 25\nwait 20\nkeys Z 2\nwait 30\nkeys Z 2\nwait 30\n";
// X on the title loads the save; the dump shows the loaded game.
const char* const kLoadSave = "seed 3\nwait 5\nkeys X 3\nwait 30\nstate -\n";

void WriteFile(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// The dump of the game the stored save loads into.
Json LoadedGame(const Home& home) {
    CommandResult r = home.Replay(kLoadSave);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    std::vector<Json> d = ParseDumps(r.out);
    EXPECT_EQ(d.size(), 1u) << r.out;
    return d.empty() ? Json{} : d[0];
}

}  // namespace

TEST(SaveTransfer, ExportedSaveImportsElsewhereToTheSameGame) {
    Home from, to;
    ASSERT_EQ(from.Replay(kMakeSave).exitCode, 0);
    const std::string saved = ReadFile(from.Save());
    ASSERT_FALSE(saved.empty()) << "the mother saved";

    const std::string file = from.root + "/carried.poru";
    CommandResult out = from.Game("--export-save '" + file + "'");
    EXPECT_EQ(out.exitCode, 0) << out.out;
    EXPECT_TRUE(Has(out.out, "written out")) << out.out;
    EXPECT_EQ(ReadFile(file), saved) << "the export is the stored save's bytes";

    CommandResult in = to.Game("--import-save='" + file + "'");
    EXPECT_EQ(in.exitCode, 0) << in.out;
    EXPECT_TRUE(Has(in.out, "Press X on the title")) << in.out;
    EXPECT_EQ(ReadFile(to.Save()), saved);

    const Json there = LoadedGame(from), here = LoadedGame(to);
    EXPECT_EQ(here.At("sceneCode"), "1") << "X loaded the imported save";
    EXPECT_EQ(here.Int("heroine.gold"), 1234);
    std::string diffs;
    for (const std::string& d : DiffJson(there, here)) diffs += d + "\n";
    EXPECT_EQ(diffs, "") << "the same game on both machines";
}

TEST(SaveTransfer, RefusedFilesChangeNothingAndSayWhy) {
    Home home;
    ASSERT_EQ(home.Replay(kMakeSave).exitCode, 0);
    const std::string stored = ReadFile(home.Save());
    ASSERT_FALSE(stored.empty());
    // A damaged copy of a real save: the gold's check copy no longer matches.
    CommandResult plain = RunCommand(std::string(PORPOR_TOOL) + " save-decode '" + home.Save() + "'");
    ASSERT_EQ(plain.exitCode, 0) << plain.out;
    std::string edited = plain.out;
    const size_t gold = edited.find("1234");
    ASSERT_NE(gold, std::string::npos) << edited;
    edited.replace(gold, 4, "9999");
    WriteFile(home.root + "/edited.txt", edited);
    ASSERT_EQ(RunCommand(std::string(PORPOR_TOOL) + " save-encode '" + home.root + "/edited.txt' '" + home.root +
                         "/bounds.poru'")
                  .exitCode,
              0);

    struct Case {
        const char* what;
        std::string file;
        std::string make;  // bytes of the file ("" = leave as it is)
        const char* says;
    } cases[] = {
        {"missing file", home.root + "/none.poru", "", "no such file"},
        {"folder", home.root + "/folder.poru", "", "not a regular file"},
        {"text file", home.root + "/notes.poru", "hello, this is not a save\n", "outside the game's bounds"},
        {"number longer than any field", home.root + "/digits.poru", std::string(40, '7') + "g", "not a Porpor Quest save"},
        {"too long", home.root + "/long.poru", std::string(5000, 'a'), "too long"},
        {"numbers out of bounds", home.root + "/bounds.poru", "", "outside the game's bounds"},
    };
    mkdir((home.root + "/folder.poru").c_str(), 0755);
    for (const Case& c : cases) {
        if (!c.make.empty()) WriteFile(c.file, c.make);
        CommandResult r = home.Game("--import-save '" + c.file + "'");
        EXPECT_EQ(r.exitCode, 1) << c.what << "\n" << r.out;
        EXPECT_TRUE(Has(r.out, c.says)) << c.what << "\n" << r.out;
        EXPECT_EQ(ReadFile(home.Save()), stored) << c.what << ": the stored save is untouched";
    }
    // An empty file is no save at all, not a save with wrong numbers.
    WriteFile(home.root + "/empty.poru", "");
    CommandResult empty = home.Game("--import-save '" + home.root + "/empty.poru'");
    EXPECT_EQ(empty.exitCode, 1) << empty.out;
    EXPECT_TRUE(Has(empty.out, "not a Porpor Quest save")) << empty.out;
    EXPECT_EQ(ReadFile(home.Save()), stored);
}

TEST(SaveTransfer, ExportWithoutASaveOrToAnUnwritablePlaceFails) {
    Home home;
    CommandResult none = home.Game("--export-save '" + home.root + "/out.poru'");
    EXPECT_EQ(none.exitCode, 1) << none.out;
    EXPECT_TRUE(Has(none.out, "no save to write out")) << none.out;
    EXPECT_NE(access((home.root + "/out.poru").c_str(), F_OK), 0) << "nothing written";

    ASSERT_EQ(home.Replay(kMakeSave).exitCode, 0);
    CommandResult blocked = home.Game("--export-save '" + home.root + "/no/such/folder/out.poru'");
    EXPECT_EQ(blocked.exitCode, 1) << blocked.out;
    EXPECT_TRUE(Has(blocked.out, "could not be written")) << blocked.out;

    for (const char* bad : {"--import-save", "--export-save", "--import-save a --export-save b"})
        EXPECT_EQ(home.Game(bad).exitCode, 2) << bad;
}

TEST(SaveTransfer, ExportToAPipeOrAFifoIsWrittenWholeOrRefusedAtOnce) {
    Home home;
    ASSERT_EQ(home.Replay(kMakeSave).exitCode, 0);
    const std::string stored = ReadFile(home.Save());
    ASSERT_FALSE(stored.empty());
    const std::string env = "env -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 XDG_DATA_HOME='" + home.root +
                            "/data' XDG_CONFIG_HOME='" + home.root + "/config' ";

    // Standard output into a pipe: every byte arrives, and the words go to stderr.
    const std::string piped = home.root + "/piped.poru";
    CommandResult toStdout = RunCommand("{ timeout 20 " + env + PORPOR_GAME + " --export-save /dev/stdout 2>'" + home.root +
                                        "/said.txt'; echo $? > '" + home.root + "/rc.txt'; } | cat > '" + piped + "'");
    EXPECT_EQ(ReadFile(home.root + "/rc.txt"), "0\n") << "a pipe takes no fsync, and that is no failure";
    EXPECT_EQ(ReadFile(piped), stored) << toStdout.out;
    EXPECT_TRUE(Has(ReadFile(home.root + "/said.txt"), "written out")) << ReadFile(home.root + "/said.txt");

    // A FIFO no program reads is refused at once; one that is read gets the save.
    const std::string fifo = home.root + "/pipe.poru";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    CommandResult unread = home.Game("--export-save '" + fifo + "'");
    EXPECT_EQ(unread.exitCode, 1) << unread.out;
    EXPECT_TRUE(Has(unread.out, "No program is reading")) << unread.out;
    struct stat st {};
    EXPECT_TRUE(stat(fifo.c_str(), &st) == 0 && S_ISFIFO(st.st_mode)) << "the FIFO stays a FIFO";
    const std::string got = home.root + "/got.poru";
    CommandResult read = RunCommand("(timeout 20 cat '" + fifo + "' > '" + got + "' &) ; sleep 0.3; timeout 20 " + env +
                                    PORPOR_GAME + " --export-save '" + fifo + "' 2>&1; sleep 0.3");
    EXPECT_TRUE(Has(read.out, "written out")) << read.out;
    EXPECT_EQ(ReadFile(got), stored);
}

TEST(SaveTransfer, AnImportIsRefusedWhileAGameHoldsTheSaveFolder) {
    Home home, other;
    ASSERT_EQ(home.Replay(kMakeSave).exitCode, 0);
    ASSERT_EQ(other.Replay("seed 4\nwait 5\nkeys Z 1\nwait 30\nset heroine.gold 777\nset objects.0.eventState 1\n"
                           "warp 21 24 25\nwait 20\nkeys Z 2\nwait 30\nkeys Z 2\nwait 30\n")
                  .exitCode,
              0);
    const std::string stored = ReadFile(home.Save()), carried = ReadFile(other.Save());
    ASSERT_FALSE(carried.empty());
    ASSERT_NE(stored, carried);
    const std::string file = home.root + "/carried.poru";
    WriteFile(file, carried);

    // A game running on the save folder: the replay tool reading its script
    // from a pipe this test keeps open, so it waits at the title.
    FILE* game = popen((std::string(PORPOR_TOOL) + " replay - --dir " + PORPOR_DATA_DIR + " --saves '" + home.Saves() +
                        "' > /dev/null 2>&1")
                           .c_str(),
                       "w");
    ASSERT_NE(game, nullptr);
    std::fputs("wait 5\n", game);
    std::fflush(game);
    usleep(500 * 1000);
    CommandResult refused = home.Game("--import-save '" + file + "'");
    EXPECT_EQ(refused.exitCode, 1) << refused.out;
    EXPECT_TRUE(Has(refused.out, "Close it, then import")) << refused.out;
    EXPECT_EQ(ReadFile(home.Save()), stored) << "the running game's save is untouched";
    std::fputs("keys ESC 1\n", game);
    EXPECT_EQ(pclose(game), 0);

    // Once the game is closed the import goes in, and a source named like the
    // game's own temporary file stays where it was.
    const std::string lookalike = home.Saves() + "/kiroku-abc123.dat";
    WriteFile(lookalike, carried);
    CommandResult in = home.Game("--import-save '" + lookalike + "'");
    EXPECT_EQ(in.exitCode, 0) << in.out;
    EXPECT_EQ(ReadFile(home.Save()), carried);
    EXPECT_EQ(ReadFile(lookalike), carried) << "the imported file is never deleted";
}
