// Where the installed game looks for its data and puts saves and F12
// screenshots: the folder choices against made-up environments.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <pwd.h>
#include <unistd.h>

#include "media/user_folders.h"
#include "shell/settings_file.h"

namespace fs = std::filesystem;

namespace {

// F12's folder in the pictures folder: the game's name in ASCII, the same
// bytes in every locale and file system.
std::string GameFolder() { return "Porpor Quest"; }
// A folder with a name beyond ASCII (UTF-8 bytes: tests compile texts to Shift-JIS).
std::string JapaneseFolder() { return reinterpret_cast<const char*>(u8"ポルポルクエスト"); }

// Every test works in its own scratch tree, and the environment is passed in as a UserEnv value,
// so these tests never change the process's own variables.
class UserFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps two runs of the same test apart, and the test name keeps tests of
        // one process apart.
        root = fs::temp_directory_path() / ("porpor_folders_" + std::to_string(getpid()) + "_" + info->name());
        // Process ids are reused, so a killed run may have left this folder behind; remove_all
        // accepts a path that isn't there.
        fs::remove_all(root);
        // Home starts without a .config folder: a test that needs user-dirs.dirs must call
        // WriteUserDirs first.
        fs::create_directories(root / "home");
    }
    void TearDown() override { fs::remove_all(root); }

    // The text goes in as given, so "$HOME" stays literal for the code under test to expand. A
    // failed ASSERT leaves this helper only, not the test that called it.
    void WriteUserDirs(const fs::path& configDir, const std::string& text) {
        fs::create_directories(configDir);
        FILE* f = std::fopen((configDir / "user-dirs.dirs").c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(text.c_str(), f);
        std::fclose(f);
    }
    std::string Home() const { return (root / "home").string(); }
    // The default "/saves" marks the fallback: a test expecting a pictures folder fails visibly if
    // the save folder was chosen instead.
    std::string Shots(const UserEnv& env, const char* saveDir = "/saves") {
        char out[1024];
        ChooseScreenshotDir(env, saveDir, out, sizeof out);
        return out;
    }

    fs::path root;
};

TEST_F(UserFoldersTest, SaveFolderFollowsXdgDataHome) {
    struct Case {
        const char* home;
        const char* dataHome;
        const char* expected;  // nullptr: no user folder, the data folder's YAYO is kept
    };
    const Case cases[] = {
        {"/home/a", "/xdg/data", "/xdg/data/porpor-quest/YAYO"},
        {"/home/a", nullptr, "/home/a/.local/share/porpor-quest/YAYO"},
        {"/home/a", "", "/home/a/.local/share/porpor-quest/YAYO"},
        {"/home/a", "relative/data", "/home/a/.local/share/porpor-quest/YAYO"},
        {nullptr, nullptr, nullptr},
        {"", "relative", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.home ? c.home : "(null)") + " / " + (c.dataHome ? c.dataHome : "(null)"));
        char out[1024] = "untouched";
        bool ok = ChooseSaveDir(UserEnv{.home = c.home, .xdgDataHome = c.dataHome}, out, sizeof out);
        EXPECT_EQ(ok, c.expected != nullptr);
        if (c.expected) {
            EXPECT_STREQ(out, c.expected);
        }
    }
}

TEST_F(UserFoldersTest, PicturesLineOfUserDirsFile) {
    struct Case {
        const char* text;
        const char* expected;  // nullptr: no pictures folder
    };
    const Case cases[] = {
        {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Pictures\"\n",
         "/home/a/Pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/\xe7\x94\xbb\xe5\x83\x8f\"", "/home/a/\xe7\x94\xbb\xe5\x83\x8f"},
        {"  XDG_PICTURES_DIR = \"/srv/pics/\"\n", "/srv/pics/"},
        {"XDG_PICTURES_DIR=\"$HOME/My \\\"Pics\\\"\"\n", "/home/a/My \"Pics\""},
        {"XDG_PICTURES_DIR=\"$HOME/old\"\nXDG_PICTURES_DIR=\"$HOME/new\"\n", "/home/a/new"},
        {"XDG_PICTURES_DIR=\"$HOME\"\n", nullptr},  // disabled
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", nullptr},
        {"XDG_PICTURES_DIR=\"Pictures\"\n", nullptr},
        {"XDG_PICTURES_DIR=\"$HOMEPAGE/x\"\n", nullptr},
        {"XDG_PICTURES_DIR=\"$HOME/unterminated\n", nullptr},
        {"# XDG_PICTURES_DIR=\"$HOME/Pictures\"\nXDG_MUSIC_DIR=\"$HOME/Music\"\n", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        char out[1024] = "";
        bool ok = PicturesDirFromUserDirs(c.text, "/home/a", out, sizeof out);
        EXPECT_EQ(ok, c.expected != nullptr);
        if (c.expected) {
            EXPECT_STREQ(out, c.expected);
        }
    }
}

TEST_F(UserFoldersTest, ScreenshotsGoToPicturesFolderFromEnvironmentFirst) {
    // The file names a different folder from the variable, so each result shows which source was
    // used.
    WriteUserDirs(root / "home/.config", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    std::string home = Home();
    EXPECT_EQ(Shots(UserEnv{.home = home.c_str(), .xdgPicturesDir = "/env/pics"}), "/env/pics/" + GameFolder());
    EXPECT_EQ(Shots(UserEnv{.home = home.c_str()}), home + "/Bilder/" + GameFolder());
    // A relative variable is ignored like an unset one.
    EXPECT_EQ(Shots(UserEnv{.home = home.c_str(), .xdgPicturesDir = "pics"}), home + "/Bilder/" + GameFolder());
}

TEST_F(UserFoldersTest, UserDirsFileIsReadFromXdgConfigHome) {
    WriteUserDirs(root / "home/.config", "XDG_PICTURES_DIR=\"$HOME/Default\"\n");
    // Both files are valid and differ only in the folder named. "$HOME" still expands to the home
    // passed in, not to the config folder.
    WriteUserDirs(root / "cfg", "XDG_PICTURES_DIR=\"$HOME/FromConfigHome\"\n");
    std::string home = Home(), cfg = (root / "cfg").string();
    EXPECT_EQ(Shots(UserEnv{.home = home.c_str(), .xdgConfigHome = cfg.c_str()}),
              home + "/FromConfigHome/" + GameFolder());
}

TEST_F(UserFoldersTest, ScreenshotsFallBackToSaveFolderWithoutPicturesFolder) {
    // The fallback is the save folder exactly as passed, without the game's own subfolder added.
    std::string home = Home();
    // No user-dirs.dirs at all.
    EXPECT_EQ(Shots(UserEnv{.home = home.c_str()}, "/x/porpor-quest/YAYO"), "/x/porpor-quest/YAYO");
    // A file that disables the pictures folder.
    WriteUserDirs(root / "home/.config", "XDG_PICTURES_DIR=\"$HOME/\"\n");
    EXPECT_EQ(Shots(UserEnv{.home = home.c_str()}, "/x/porpor-quest/YAYO"), "/x/porpor-quest/YAYO");
    // No home either.
    EXPECT_EQ(Shots(UserEnv{}, "YAYO"), "YAYO");
}

TEST_F(UserFoldersTest, DataFolderBesideExecutableThenInstalled) {
    fs::create_directories(root / "prefix/bin");
    // The gazou subfolder is what marks a data folder: bin has none yet, so the search moves on to
    // the installed path, taken relative to bin.
    fs::create_directories(root / "prefix/share/porpor-quest/gazou");
    const std::string bin = (root / "prefix/bin").string();
    char out[1024] = "";
    ASSERT_TRUE(FindDataDir(bin.c_str(), "../share/porpor-quest", out, sizeof out));
    // Compared as folders, not text, because the result may still contain "..", as in
    // prefix/bin/../share/porpor-quest.
    EXPECT_TRUE(fs::equivalent(out, root / "prefix/share/porpor-quest"));
    const std::string absolute = (root / "prefix/share/porpor-quest").string();
    ASSERT_TRUE(FindDataDir("/nowhere", absolute.c_str(), out, sizeof out));
    EXPECT_EQ(std::string(out), absolute);

    // A build folder (data beside the executable) wins over an install.
    fs::create_directories(root / "prefix/bin/gazou");
    // The same call as the first one; only the new bin/gazou changes the answer, so it must be
    // created after the earlier checks.
    ASSERT_TRUE(FindDataDir(bin.c_str(), "../share/porpor-quest", out, sizeof out));
    EXPECT_EQ(std::string(out), bin);

    EXPECT_FALSE(FindDataDir("/nowhere", "../share/porpor-quest", out, sizeof out));
}

TEST_F(UserFoldersTest, MakeFolderPathCreatesParents) {
    const fs::path deep = root / "a" / JapaneseFolder() / "c";
    EXPECT_TRUE(MakeFolderPath(deep.c_str()));
    EXPECT_TRUE(fs::is_directory(deep));
    EXPECT_TRUE(MakeFolderPath(deep.c_str()));  // already there
    // A file in the way.
    std::fclose(std::fopen((root / "file").c_str(), "w"));
    // A regular file can't hold a subfolder, so the failure has to be reported.
    EXPECT_FALSE(MakeFolderPath((root / "file/sub").c_str()));
}

// Without $HOME (a service, `env -u HOME`), the home of the password
// database, as a login shell would have set it.
TEST(UserEnvHome, WithoutHomeThePasswordDatabasesHome) {
    passwd* pw = getpwuid(getuid());
    // A user id without an entry, as in some containers, leaves nothing to compare with.
    if (!pw || !pw->pw_dir || pw->pw_dir[0] != '/') GTEST_SKIP() << "no home in the password database";
    const char* had = std::getenv("HOME");
    // Copied now because setenv may invalidate the pointer; later, had is only tested for null.
    const std::string saved = had ? had : "";
    // The cast lets the list deduce const char*, which a bare nullptr among literals would
    // prevent.
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        if (home) setenv("HOME", home, 1);
        else unsetenv("HOME");
        const UserEnv env = ReadUserEnv();
        ASSERT_NE(env.home, nullptr) << (home ? home : "unset");
        EXPECT_STREQ(env.home, pw->pw_dir) << (home ? home : "unset");
    }
    setenv("HOME", "/home/set", 1);
    EXPECT_STREQ(ReadUserEnv().home, "/home/set");
    // Later tests in this process see the original state again, with unset kept distinct from
    // empty.
    if (had) setenv("HOME", saved.c_str(), 1);
    else unsetenv("HOME");
}

}  // namespace

// Windows' folders, where the system names them: the save and the settings
// under %APPDATA%\Porpor Quest, F12's pictures in the Pictures folder, and
// the XDG answers only where they are missing.
TEST_F(UserFoldersTest, WindowsFoldersComeFromAppDataAndThePicturesFolder) {
    const char* appData = "C:/Users/a/AppData/Roaming";
    const UserEnv windows{.home = "C:/Users/a", .appData = appData, .pictures = "C:/Users/a/Pictures"};
    char out[1024] = "";
    ASSERT_TRUE(ChooseSaveDir(windows, out, sizeof out));
    EXPECT_STREQ(out, "C:/Users/a/AppData/Roaming/Porpor Quest/YAYO");
    ASSERT_TRUE(ChooseSettingsPath(windows, out, sizeof out));
    EXPECT_STREQ(out, "C:/Users/a/AppData/Roaming/Porpor Quest/settings.ini");
    EXPECT_EQ(Shots(windows), "C:/Users/a/Pictures/" + GameFolder());
    // No Pictures folder: beside the saves, as on Linux.
    EXPECT_EQ(Shots(UserEnv{.home = "C:/Users/a", .appData = appData}, "C:/s/YAYO"), "C:/s/YAYO");
    // No %APPDATA% (a Linux desktop): XDG's answers, as before.
    const UserEnv desktop{.home = "/home/a"};
    ASSERT_TRUE(ChooseSaveDir(desktop, out, sizeof out));
    EXPECT_STREQ(out, "/home/a/.local/share/porpor-quest/YAYO");
}
