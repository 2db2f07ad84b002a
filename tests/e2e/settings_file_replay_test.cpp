// The settings file as a player's file: a change made in the settings window
// (played by the replay tool) rewrites only the game's own values and keeps
// every other line where it was; a file the game could not read whole is
// never written over, and the game says once that the changes are not kept.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/replay.h"
#include "support/run_command.h"

namespace {

bool Has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// A folder of the test's own, open to an unprivileged run.
struct Folder {
    std::string root;
    Folder() {
        char tmpl[] = "/tmp/porpor-test-settings-XXXXXX";
        root = mkdtemp(tmpl) ? tmpl : "";
        chmod(root.c_str(), 0777);
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    std::string File() const { return root + "/settings.ini"; }
};

void WriteFile(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    size_t at = 0;
    for (size_t eol; (eol = text.find('\n', at)) != std::string::npos; at = eol + 1) out.push_back(text.substr(at, eol - at));
    return out;
}

// Two steps down of the music volume in the settings window, then Esc;
// the script on standard input, so an unprivileged run reads no file of ours.
CommandResult ChangeMusicVolume(const std::string& file, const std::string& runner = "") {
    const ScriptFile script("wait 5\nkeys F1 1\nwait 2\nkeys LEFT 1\nwait 2\nkeys LEFT 1\nwait 2\nkeys ESC 1\n");
    return RunCommand("timeout 30 " + runner + PORPOR_TOOL + " replay - --dir " + PORPOR_DATA_DIR + " --settings '" +
                      file + "' < '" + script.Path() + "' 2>&1");
}

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

}  // namespace

TEST(SettingsFileReplay, AChangeKeepsCommentsUnknownKeysAndOtherSectionsInTheirPlaces) {
    Folder f;
    const std::string mine =
        "# the player's own note\n"
        "music_volume = 100   ; loud, as I like it\n"
        "a_newer_games_key=yes\n"
        "\n"
        "[other-tool]\n"
        "; settings of another program that shares the file\n"
        "music_volume=3\n"
        "colour=blue\n"
        "\n"
        "[controls]\n"
        "confirm=RETURN\n"
        "some_future_action=K\n";
    WriteFile(f.File(), mine);
    CommandResult r = ChangeMusicVolume(f.File());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_FALSE(Has(r.out, "settings.ini")) << "no warning\n" << r.out;
    const std::string now = ReadFile(f.File());
    // Every line of the player's but the changed value is there, in order.
    const std::vector<std::string> before = Lines(mine), after = Lines(now);
    size_t next = 0;
    for (const std::string& line : before) {
        const std::string expected = line == "music_volume = 100   ; loud, as I like it" ? "music_volume = 80   ; loud, as I like it"
                                                                                         : line;
        while (next < after.size() && after[next] != expected) ++next;
        EXPECT_LT(next, after.size()) << "\"" << expected << "\" is gone or out of order:\n" << now;
        ++next;
    }
    // The game's own keys the file lacked are there once.
    for (const char* key : {"\nsound_volume=", "\nlang=", "\nup=", "\npad_confirm="}) {
        const size_t at = now.find(key);
        EXPECT_NE(at, std::string::npos) << key << "\n" << now;
        EXPECT_EQ(now.find(key, at + 1), std::string::npos) << key << " twice\n" << now;
    }
    EXPECT_LT(now.find("\nsound_volume="), now.find("[other-tool]")) << "a setting joins the top of the file\n" << now;
    EXPECT_GT(now.find("\npad_confirm="), now.find("[controls]")) << now;
    EXPECT_TRUE(Has(now, "[controls]\nconfirm=RETURN\n")) << "the player's binding stays\n" << now;

    // A second run reads the file it left and changes it again in place.
    CommandResult again = ChangeMusicVolume(f.File());
    ASSERT_EQ(again.exitCode, 0) << again.out;
    EXPECT_FALSE(Has(again.out, "settings.ini")) << again.out;
    const std::string third = ReadFile(f.File());
    EXPECT_TRUE(Has(third, "music_volume = 60   ; loud, as I like it\n")) << third;
    EXPECT_EQ(third.size(), now.size()) << "nothing added twice\n" << third;
}

TEST(SettingsFileReplay, TheRewrittenFileHasOrdinaryPermissionsUnlessThePlayersStillServe) {
    struct Case {
        const char* what;
        mode_t before;  // 0: no file yet
        mode_t after;   // under umask 027
    } cases[] = {
        {"a new file", 0, 0640},
        {"the player's private file", 0600, 0600},
        {"a file others may read", 0644, 0644},
        {"a read-only file", 0444, 0640},
    };
    for (const Case& c : cases) {
        Folder f;
        if (c.before) {
            WriteFile(f.File(), "music_volume=100\n");
            chmod(f.File().c_str(), c.before);
        }
        CommandResult r = ChangeMusicVolume(f.File(), "sh -c 'umask 027; exec \"$0\" \"$@\"' ");
        ASSERT_EQ(r.exitCode, 0) << c.what << "\n" << r.out;
        EXPECT_TRUE(Has(ReadFile(f.File()), "music_volume=80\n")) << c.what;
        EXPECT_EQ(ModeOf(f.File()), c.after) << c.what << std::oct << ": 0" << ModeOf(f.File());
    }
}

TEST(SettingsFileReplay, AFileTheGameCouldNotReadIsLeftByteForByteAndTheGameSaysSoOnce) {
    std::mt19937 dice(38);
    std::string noise(2000, '\0');
    for (char& b : noise) b = static_cast<char>(dice());
    std::string big;
    while (big.size() <= 64 * 1024) big += "# a long note that makes the file larger than any settings file\n";
    big += "music_volume=100\n";
    struct Case {
        const char* what;
        std::string bytes;
        mode_t mode;
    } cases[] = {
        {"one NUL byte", std::string("music_volume=100\nsound_volume=\0" "50\n", 31), 0644},
        {"random bytes", noise, 0644},
        {"a file over 64 KiB", big, 0644},
        {"an unreadable file", "music_volume=100\n# mine\n", 0000},
    };
    for (const Case& c : cases) {
        Folder f;
        WriteFile(f.File(), c.bytes);
        chmod(f.File().c_str(), c.mode);
        // As root nothing is unreadable: that case runs as nobody.
        const bool asNobody = c.mode == 0 && geteuid() == 0;
        CommandResult r =
            ChangeMusicVolume(f.File(), asNobody ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "");
        ASSERT_EQ(r.exitCode, 0) << c.what << "\n" << r.out;
        EXPECT_EQ(ReadFile(f.File()), c.bytes) << c.what << ": the file is as the player left it";
        EXPECT_EQ(ModeOf(f.File()), c.mode) << c.what;
        int notKept = 0;
        for (const std::string& line : Lines(r.out)) notKept += Has(line, f.File()) && Has(line, "will not be kept");
        EXPECT_EQ(notKept, 1) << c.what << ": said once, though the setting changed twice\n" << r.out;
        std::error_code ignored;
        EXPECT_EQ(std::filesystem::directory_iterator(f.root, ignored)->path().filename(), "settings.ini")
            << c.what << ": no temporary file";
    }
}
