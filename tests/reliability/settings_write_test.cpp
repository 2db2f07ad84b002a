// The settings file written as saves are: two games changing settings at
// once never leave it mixed, empty or damaged, a reader never sees half a
// file, a link in its place stays a link, and nothing is written through a
// link an attacker left beside it.
#include <filesystem>
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "media/safe_file.h"
#include "shell/settings_file.h"
#include "support/files.h"

namespace {

// Removes a test's scratch folder; one that is already gone is fine.
void RemoveTree(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

class SettingsWriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/porpor-settings-write-XXXXXX";
        dir = mkdtemp(tmpl);
        path = dir + "/porpor-quest/settings.ini";
    }
    void TearDown() override { RemoveTree(dir); }

    // What the file holds now, read as the game reads it; false when it
    // warned (a damaged or empty file, a bad line).
    bool ReadBack(Settings* s) {
        testing::internal::CaptureStderr();
        *s = LoadSettingsFile(path.c_str(), kDefaultSettings);
        return testing::internal::GetCapturedStderr().empty();
    }

    std::string dir, path;
};

// The two games' settings: every field differs, so a mix shows.
Settings GameSettings(int which) {
    Settings s = kDefaultSettings;
    s.musicVolume = which ? 10 : 90;
    s.soundVolume = which ? 20 : 80;
    s.windowScale = which ? 1 : 3;
    s.fullscreen = which ? 1 : 0;
    s.lang = which ? Language::kEnglish : Language::kJapanese;
    s.confirm = which ? PadConfirm::kB : PadConfirm::kA;
    return s;
}

bool Same(const Settings& a, const Settings& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Names in a folder other than settings.ini: temporary files left behind.
std::string Leftovers(const std::string& folder) {
    std::string left;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d))
            if (std::strcmp(e->d_name, ".") && std::strcmp(e->d_name, "..") && std::strcmp(e->d_name, "settings.ini"))
                left += std::string(e->d_name) + " ";
        closedir(d);
    }
    return left;
}

TEST_F(SettingsWriteTest, TwoGamesWritingAThousandTimesEachLeaveAWholeFile) {
    constexpr int kWrites = 1000;
    ASSERT_TRUE(WriteSettingsFile(path.c_str(), GameSettings(0)));
    std::fflush(nullptr);
    pid_t writers[2];
    for (int which = 0; which < 2; ++which) {
        writers[which] = fork();
        if (writers[which] == 0) {
            int failed = 0;
            for (int i = 0; i < kWrites; ++i) failed += !WriteSettingsFile(path.c_str(), GameSettings(which));
            _exit(failed == 0 ? 0 : 1);
        }
    }
    // Meanwhile this process reads as a third game starting would.
    int reads = 0, bad = 0, running = 2;
    while (running > 0) {
        for (pid_t& w : writers) {
            int status = 0;
            if (w > 0 && waitpid(w, &status, WNOHANG) == w) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer lost a change: " << status;
                w = -1;
                --running;
            }
        }
        Settings s;
        ++reads;
        if (!ReadBack(&s) || !(Same(s, GameSettings(0)) || Same(s, GameSettings(1)))) ++bad;
    }
    EXPECT_EQ(bad, 0) << "of " << reads << " reads";
    Settings last;
    EXPECT_TRUE(ReadBack(&last));
    EXPECT_TRUE(Same(last, GameSettings(0)) || Same(last, GameSettings(1)));
    EXPECT_EQ(Leftovers(dir + "/porpor-quest"), "");
}

// Dotfile managers and sync folders keep settings.ini as a link: the change
// goes into the target (its folder, its name) and the link stays.
TEST_F(SettingsWriteTest, ALinkedFileStaysALink) {
    const std::string synced = dir + "/sync/porpor.ini";
    ASSERT_EQ(std::system(("mkdir -p '" + dir + "/sync' '" + dir + "/porpor-quest'").c_str()), 0);
    struct Case {
        const char* what;
        std::string linkText;  // what the link holds
    } cases[] = {
        {"an absolute link", synced},
        {"a relative link", "../sync/porpor.ini"},
    };
    for (const Case& c : cases) {
        unlink(path.c_str());
        unlink(synced.c_str());
        ASSERT_EQ(symlink(c.linkText.c_str(), path.c_str()), 0);
        // The first write creates the target of a dangling link; the second replaces it.
        for (int which = 0; which < 2; ++which) {
            ASSERT_TRUE(WriteSettingsFile(path.c_str(), GameSettings(which))) << c.what;
            struct stat st {};
            ASSERT_EQ(lstat(path.c_str(), &st), 0);
            EXPECT_TRUE(S_ISLNK(st.st_mode)) << c.what << ": the link was replaced by a file";
            Settings s;
            EXPECT_TRUE(ReadBack(&s)) << c.what;
            EXPECT_TRUE(Same(s, GameSettings(which))) << c.what;
        }
        EXPECT_NE(ReadFile(synced).find("music_volume=10\n"), std::string::npos) << c.what;
    }
}

// The old fixed temporary name, made a link to a file of the player's: the
// write never follows it.
TEST_F(SettingsWriteTest, NothingIsWrittenThroughALinkBesideTheFile) {
    const std::string precious = dir + "/precious.txt";
    ASSERT_EQ(std::system(("mkdir -p '" + dir + "/porpor-quest' && echo keep > '" + precious + "'").c_str()), 0);
    for (const char* name : {"settings.ini.tmp", "settings-XXXXXX.tmp"})
        ASSERT_EQ(symlink(precious.c_str(), (dir + "/porpor-quest/" + name).c_str()), 0);
    ASSERT_TRUE(WriteSettingsFile(path.c_str(), GameSettings(1)));
    EXPECT_EQ(ReadFile(precious), "keep\n");
}

}  // namespace
