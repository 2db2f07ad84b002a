// The controller layout (buttons to keys, confirm on b, the stick's dead
// zone) and the settings file: values, bad values, damaged files, writing.
#include <filesystem>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "media/key_bindings.h"
#include "media/media.h"
#include "media/pad_map.h"
#include "media/user_folders.h"
#include "shell/settings_file.h"
#include "support/languages.h"

namespace {

// Removes a test's scratch folder; one that is already gone is fine.
void RemoveTree(const std::string& path) {
    // Passing an error_code picks the overload that reports failure through it instead of
    // throwing, so a failed removal can't end the test run from TearDown.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

// Turns the 256-entry key table that PadToKeys fills into text: each key that is down adds its
// number and a space. The scan runs upward, so the numbers come out in ascending order whatever
// the order of the buttons, and no key down gives an empty string.
std::string Held(PadButtons buttons, PadConfirm confirm) {
    uint8_t keys[256] = {};
    PadToKeys(buttons, confirm, keys);
    std::string held;
    for (int k = 0; k < 256; ++k)
        if (keys[k]) held += std::to_string(k) + " ";
    return held;
}

// Builds the expected text in the same form as Held, but keeps the order it is given. A row with
// two keys must therefore list the lower key number first, or the comparison fails even though the
// right keys are down.
std::string Keys(std::initializer_list<int> keys) {
    std::string s;
    for (int k : keys) s += std::to_string(k) + " ";
    return s;
}

// The rows with two buttons check that both keys go down together. The last two rows check that
// PadConfirm::kB trades the keys of a and b.
TEST(PadMap, DefaultLayoutAndConfirmOnB) {
    struct Case {
        PadButtons held;
        PadConfirm confirm;
        std::string keys;
    } cases[] = {
        {PadBit(kPadA), PadConfirm::kA, Keys({kKeyZ})},
        {PadBit(kPadB), PadConfirm::kA, Keys({kKeySpace})},
        {PadBit(kPadX), PadConfirm::kA, Keys({kKeyX})},
        {PadBit(kPadY), PadConfirm::kA, Keys({kKeyC})},
        {PadBit(kPadStart), PadConfirm::kA, Keys({kKeyV})},
        {PadBit(kPadBack), PadConfirm::kA, Keys({kKeyB})},
        {PadBit(kPadLeftShoulder) | PadBit(kPadRightShoulder), PadConfirm::kA, Keys({kKeyLShift, kKeyRShift})},
        {PadBit(kPadDpUp) | PadBit(kPadDpRight), PadConfirm::kA, Keys({kKeyUp, kKeyRight})},
        {PadBit(kPadGuide), PadConfirm::kA, ""},  // the settings window, never a game key
        // Confirm on the right: b confirms, a goes back.
        {PadBit(kPadB), PadConfirm::kB, Keys({kKeyZ})},
        {PadBit(kPadA), PadConfirm::kB, Keys({kKeySpace})},
    };
    for (const Case& c : cases) EXPECT_EQ(Held(c.held, c.confirm), c.keys) << c.held;
}

// Each row of kPadLayout must lead from its name back to its own button, so two rows can't share a
// name. Lookup is case-sensitive: "A" gives -1, as the empty name does.
TEST(PadMap, ButtonNamesAreSdls) {
    for (const PadButtonRow& row : kPadLayout) EXPECT_EQ(PadButtonFromName(row.name), row.button) << row.name;
    EXPECT_EQ(PadButtonFromName("dpdown"), kPadDpDown);
    EXPECT_EQ(PadButtonFromName("A"), -1);
    EXPECT_EQ(PadButtonFromName(""), -1);
}

TEST(PadMap, StickHasADeadZoneAndOneDirection) {
    EXPECT_EQ(StickDirections(0, 0), 0u);
    EXPECT_EQ(StickDirections(15000, -15000), 0u);  // a worn stick's drift does not walk
    // Negative y is up and positive y is down. The range is uneven: -32768 has no positive twin in
    // 16 bits, so both ends are tried.
    EXPECT_EQ(StickDirections(0, -32768), PadBit(kPadDpUp));
    EXPECT_EQ(StickDirections(0, 32767), PadBit(kPadDpDown));
    EXPECT_EQ(StickDirections(-30000, 20000), PadBit(kPadDpLeft));  // the stronger axis wins
    EXPECT_EQ(StickDirections(30000, -10000), PadBit(kPadDpRight));
}

// ---- The settings file ---------------------------------------------------------

// One setting decides the confirm button the settings window names: the
// button bound to confirm, traded with b when the setting says b.
TEST(PadMap, TheConfirmRowNamesTheButtonThatConfirms) {
    // The bindings are shared state that SettingShownText depends on, so the test starts from the
    // defaults rather than from what an earlier test left.
    SetBindings(DefaultBindings());
    char buf[16];
    EXPECT_STREQ(SettingShownText(kSettingConfirm, static_cast<int>(PadConfirm::kA), buf, sizeof buf), "A");
    EXPECT_STREQ(SettingShownText(kSettingConfirm, static_cast<int>(PadConfirm::kB), buf, sizeof buf), "B");
    KeyBindings b = DefaultBindings();
    // A failed assertion leaves the test here, before b is installed, so the default bindings are
    // still in force for the tests that follow.
    ASSERT_TRUE(BindButton(&b, kBindConfirm, kPadX));
    SetBindings(b);
    EXPECT_STREQ(SettingShownText(kSettingConfirm, static_cast<int>(PadConfirm::kA), buf, sizeof buf), "X");
    SetBindings(DefaultBindings());
}

// Gives each test its own scratch folder and a settings path inside it. Tests put a file there
// with Write, or let the code under test create it, then read it back with Load.
class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters in place, so the template must be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/porpor-settings-XXXXXX";
        dir = mkdtemp(tmpl);
        // Only the scratch folder exists at this point. The porpor-quest folder below it is left
        // out, so a test that doesn't call Write meets a missing folder as well as a missing file.
        path = dir + "/porpor-quest/settings.ini";
    }
    void TearDown() override { RemoveTree(dir); }

    // Replaces whatever the file held, so a loop can call it once per case. The stream is a
    // temporary that closes at the end of its statement, which means the whole text is on disk
    // before Load runs.
    void Write(const std::string& text) {
        MakeFolderPath((dir + "/porpor-quest").c_str());
        std::ofstream(path, std::ios::binary) << text;
    }

    // Loads the file, returning what it printed on standard error.
    std::string Load(Settings* out) {
        // GoogleTest allows one capture of standard error at a time, so a test must not call Load
        // while a capture of its own is open.
        testing::internal::CaptureStderr();
        *out = LoadSettingsFile(path.c_str(), kDefaultSettings);
        return testing::internal::GetCapturedStderr();
    }

    std::string dir, path;
};

// Compares every byte, so a field added to Settings is covered without a change here. This works
// for plain values only: a pointer member would be compared by address, and any padding bytes have
// to match too.
bool Same(const Settings& a, const Settings& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(SettingsFileTest, MissingFileIsTheDefaultsQuietly) {
    Settings s;
    EXPECT_EQ(Load(&s), "");
    EXPECT_TRUE(Same(s, kDefaultSettings));
}

// The spaces around the equals sign of sound_volume are deliberate: they must not become part of
// the key or the value.
TEST_F(SettingsFileTest, EveryKeyIsRead) {
    Write("# comment\nmusic_volume=30\nsound_volume = 0\nwindow_scale=3\nfullscreen=true\nlang=en\n"
          "confirm_button=b\nfast_forward_speed=6\nfast_forward_mode=toggle\n");
    Settings s;
    EXPECT_EQ(Load(&s), "");
    EXPECT_EQ(s.fastForwardSpeed, 6);
    EXPECT_EQ(s.fastForwardMode, FastForwardMode::kToggle);
    EXPECT_EQ(s.musicVolume, 30);
    EXPECT_EQ(s.soundVolume, 0);
    EXPECT_EQ(s.windowScale, 3);
    EXPECT_EQ(s.fullscreen, 1);
    EXPECT_EQ(s.lang, Language::kEnglish);
    EXPECT_EQ(s.confirm, PadConfirm::kB);
}

// Counts newlines, so a last line without one is not counted. Each warning ends with a newline,
// which makes this the number of warnings.
int LineCount(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

TEST_F(SettingsFileTest, BadValuesFallBackOneWarningEachUnknownKeysIgnored) {
    Write("music_volume=loud\nsound_volume=40\nwindow_scale=9\nfullscreen=maybe\nlang=" + UnknownLanguageCode() +
          "\nconfirm_button=x\ncolour=blue\nfast_forward_speed=5\nfast_forward_mode=sometimes\n");
    Settings s;
    const std::string err = Load(&s);
    EXPECT_EQ(s.soundVolume, 40);  // the good value stays
    Settings expected = kDefaultSettings;
    expected.soundVolume = 40;
    EXPECT_TRUE(Same(s, expected));
    EXPECT_EQ(LineCount(err), 7) << err;
    EXPECT_NE(err.find("line 8: fast_forward_speed"), std::string::npos) << "only the offered speeds" << err;
    EXPECT_NE(err.find("line 1: music_volume"), std::string::npos) << err;
    EXPECT_EQ(err.find("colour"), std::string::npos) << err;
}

// Steps are ten apart and a tie goes up: 55 becomes 60 while 54 becomes 50. Values outside the
// range end at its limits, so 150 gives 100 and -20 gives 0.
TEST_F(SettingsFileTest, VolumesOffTheStepsGoToTheNearestStep) {
    struct Case {
        const char* written;
        int volume;
    } cases[] = {
        {"55", 60}, {"54", 50}, {"1", 0}, {"99", 100}, {"150", 100}, {"-20", 0}, {"+30", 30},
    };
    for (const Case& c : cases) {
        Write(std::string("music_volume=") + c.written + "\nsound_volume=" + c.written + "\n");
        Settings s;
        const std::string err = Load(&s);
        EXPECT_EQ(s.musicVolume, c.volume) << c.written;
        EXPECT_EQ(s.soundVolume, c.volume) << c.written;
        // "+30" is the one case already on a step, so it loads silently. The others are moved and
        // warned about once per key, hence two lines.
        const bool onStep = std::string(c.written) == "+30";
        EXPECT_EQ(LineCount(err), onStep ? 0 : 2) << c.written << ": " << err;
    }
}

// Whatever is wrong with one line, the other lines keep their values, and
// the bad line is named once.
TEST_F(SettingsFileTest, ABadLineCostsOnlyItself) {
    const std::string longComment = "# " + std::string(300, 'x');
    // The value is followed by 300 spaces and a comment. If the reader split long lines, the tail
    // would be taken for a separate bad line and cause a warning.
    const std::string longLine = "music_volume=30" + std::string(300, ' ') + "; quieter";
    struct Case {
        const char* what;
        std::string line;
        const char* warned;  // in the one warning line; null: no warning
    } cases[] = {
        {"a comment of 300 characters", longComment, nullptr},
        {"a long line with a comment", longLine, nullptr},
        {"a section header", "[controls]", nullptr},
        {"no equals sign", "music_volume 30", "line 2: \"music_volume 30\" is not a key=value line"},
        {"no key", "=30", "line 2: \"=30\" is not a key=value line"},
        {"an unclosed header", "[controls", "line 2: \"[controls\" is not a [section] header"},
        {"a header with spaces in it", "[my controls]", "not a [section] header"},
        {"a bad line of 300 characters", std::string(300, 'y'), "line 2: \"yyyyyyyyyy"},
    };
    for (const Case& c : cases) {
        Write("lang=en\n" + c.line + "\r\nconfirm_button=b\n");
        Settings s;
        const std::string err = Load(&s);
        EXPECT_EQ(s.lang, Language::kEnglish) << c.what;
        // The top of the file ends at a header: what follows is its section's.
        const bool inSection = c.line == "[controls]";
        // The two malformed headers open no section, so confirm_button still belongs to the top of
        // the file and is read as b after them.
        EXPECT_EQ(s.confirm, inSection ? PadConfirm::kA : PadConfirm::kB) << c.what;
        if (!c.warned) {
            EXPECT_EQ(err, "") << c.what;
        } else {
            EXPECT_EQ(LineCount(err), 1) << c.what << ": " << err;
            EXPECT_NE(err.find(path), std::string::npos) << c.what << ": " << err;
            EXPECT_NE(err.find(c.warned), std::string::npos) << c.what << ": " << err;
            EXPECT_LT(err.size(), 200u) << "the line is shown shortened: " << err;
        }
    }
}

TEST_F(SettingsFileTest, SectionsReachTheParsersCallers) {
    const std::string text =
        "\xEF\xBB\xBFmusic_volume=30\n[controls]\nup = w ; the old habit\n  [ extra_2 ]  \nup=k\n[broken\ndown=s\n";
    std::string seen;
    testing::internal::CaptureStderr();
    // The text is passed in directly; "x.ini" is only the name that the warning shows. Headers
    // produce no entry of their own, and up is reported once for each section it appears in.
    EXPECT_TRUE(ParseSettingsText("x.ini", text, [&](const SettingsEntry& e) {
        seen += std::string(e.section) + "|" + e.key + "|" + e.value + "|" + std::to_string(e.line) + "\n";
    }));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(seen, "|music_volume|30|1\ncontrols|up|w|3\nextra_2|up|k|5\nextra_2|down|s|7\n");
    EXPECT_EQ(err, "porpor: x.ini: line 6: \"[broken\" is not a [section] header; skipped\n");
}

TEST_F(SettingsFileTest, ManyBadLinesAreNamedUpToTenThenCounted) {
    std::string text = "lang=en\n";
    for (int i = 0; i < 25; ++i) text += "junk\n";
    Write(text);
    Settings s;
    const std::string err = Load(&s);
    EXPECT_EQ(s.lang, Language::kEnglish);
    // Ten warnings name a line each and an eleventh gives the rest as a count: 25 - 10 = 15.
    EXPECT_EQ(LineCount(err), 11) << err;
    EXPECT_NE(err.find("15 more lines"), std::string::npos) << err;
}

// A file that cannot be a settings file: the defaults, with one warning.
TEST_F(SettingsFileTest, DamagedOrUnreadableFileMeansDefaultsWithAWarning) {
    // The first text needs its explicit length of 32, because it contains zero bytes and would
    // otherwise end at the first of them. Both texts open with a valid music_volume line, which
    // must be dropped along with the rest.
    const std::string damaged[] = {
        std::string("music_volume=30\n\x89PNG\r\n\x1a\n\0\0\0\rIHDR garbage", 32),
        "music_volume=30\n" + std::string(70 * 1024, '#'),  // far larger than any settings file
    };
    for (const std::string& text : damaged) {
        Write(text);
        Settings s;
        const std::string err = Load(&s);
        EXPECT_TRUE(Same(s, kDefaultSettings));
        EXPECT_NE(err.find(path), std::string::npos) << err;
        EXPECT_EQ(LineCount(err), 1) << err;
    }
    // A folder where the file should be.
    std::remove(path.c_str());
    // The file had to be removed first, since a folder can't take a name in use. On Linux a folder
    // can be opened for reading and fails only at the read, so a successful open is not enough to
    // go by.
    MakeFolderPath(path.c_str());
    Settings s;
    const std::string err = Load(&s);
    EXPECT_TRUE(Same(s, kDefaultSettings));
    EXPECT_EQ(LineCount(err), 1) << err;
}

TEST_F(SettingsFileTest, WrittenThroughATempFileAndReadBack) {
    Settings s = kDefaultSettings;
    s.musicVolume = 70;
    s.windowScale = 4;
    s.confirm = PadConfirm::kB;
    s.fastForwardSpeed = 8;
    s.fastForwardMode = FastForwardMode::kToggle;
    ASSERT_TRUE(WriteSettingsFile(path.c_str(), s));  // creates the folder
    // access returns 0 when the file exists, so a nonzero result means no temporary file was left
    // behind.
    EXPECT_NE(access((path + ".tmp").c_str(), F_OK), 0);
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    EXPECT_NE(text.str().find("music_volume=70\n"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("window_scale=4\n"), std::string::npos) << text.str();
    Settings back;
    EXPECT_EQ(Load(&back), "");
    EXPECT_TRUE(Same(back, s));
}

TEST_F(SettingsFileTest, ARefusedFilesChangesHoldForTheRunAndLeaveTheFileAlone) {
    // The first line is valid, but the control bytes make the loader refuse the whole file, so
    // music_volume=30 is not taken over.
    const std::string damaged = "music_volume=30\n\x01\x02 not text\n";
    Write(damaged);
    Settings s;
    EXPECT_NE(Load(&s), "");
    EXPECT_TRUE(Same(s, kDefaultSettings));
    SetSettingsPath(path.c_str());
    StoredSettings() = s;
    ApplySettings(s);
    testing::internal::CaptureStderr();
    ChangeSetting(kSettingMusicVolume, 50);
    ChangeSetting(kSettingSoundVolume, 20);
    const std::string said = testing::internal::GetCapturedStderr();
    SetSettingsPath("");
    EXPECT_EQ(CurrentSettings().musicVolume, 50) << "in force for the run";
    EXPECT_EQ(CurrentSettings().soundVolume, 20);
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    // Both the write and this read are binary, so the comparison shows that neither change touched
    // a single byte.
    EXPECT_EQ(text.str(), damaged);
    // Two settings were changed but one line was printed: the notice is not repeated for the
    // second change.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("will not be kept (the file could not be read: not a text file)"), std::string::npos) << said;
    // The settings in force outlive the test, so the defaults go back in for whichever test runs
    // next.
    ApplySettings(kDefaultSettings);
}

TEST(SettingsPath, ConfigHomeThenHome) {
    char out[512];
    // The empty braces set the pointers to null, so the first case has a home folder and no config
    // home. The later cases change one field at a time and build on the ones before.
    UserEnv env{};
    env.home = "/home/k";
    ASSERT_TRUE(ChooseSettingsPath(env, out, sizeof out));
    EXPECT_STREQ(out, "/home/k/.config/porpor-quest/settings.ini");
    env.xdgConfigHome = "/cfg";
    ASSERT_TRUE(ChooseSettingsPath(env, out, sizeof out));
    EXPECT_STREQ(out, "/cfg/porpor-quest/settings.ini");
    env.xdgConfigHome = "relative";  // not absolute: ignored, as XDG says
    ASSERT_TRUE(ChooseSettingsPath(env, out, sizeof out));
    EXPECT_STREQ(out, "/home/k/.config/porpor-quest/settings.ini");
    // The relative config home is still set but doesn't count, so without a home folder there is
    // nothing to build a path from and the call reports failure.
    env.home = nullptr;
    EXPECT_FALSE(ChooseSettingsPath(env, out, sizeof out));
}

}  // namespace
