// The controller layout (buttons to keys, confirm on b, the stick's dead
// zone) and the settings file: values, bad values, damaged files, writing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "media/media.h"
#include "media/pad_map.h"
#include "media/user_folders.h"
#include "shell/settings_file.h"

namespace {

std::string Held(PadButtons buttons, PadConfirm confirm) {
    uint8_t keys[256] = {};
    PadToKeys(buttons, confirm, keys);
    std::string held;
    for (int k = 0; k < 256; ++k)
        if (keys[k]) held += std::to_string(k) + " ";
    return held;
}

std::string Keys(std::initializer_list<int> keys) {
    std::string s;
    for (int k : keys) s += std::to_string(k) + " ";
    return s;
}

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

TEST(PadMap, ButtonNamesAreSdls) {
    for (const PadButtonRow& row : kPadLayout) EXPECT_EQ(PadButtonFromName(row.name), row.button) << row.name;
    EXPECT_EQ(PadButtonFromName("dpdown"), kPadDpDown);
    EXPECT_EQ(PadButtonFromName("A"), -1);
    EXPECT_EQ(PadButtonFromName(""), -1);
}

TEST(PadMap, StickHasADeadZoneAndOneDirection) {
    EXPECT_EQ(StickDirections(0, 0), 0u);
    EXPECT_EQ(StickDirections(15000, -15000), 0u);  // a worn stick's drift does not walk
    EXPECT_EQ(StickDirections(0, -32768), PadBit(kPadDpUp));
    EXPECT_EQ(StickDirections(0, 32767), PadBit(kPadDpDown));
    EXPECT_EQ(StickDirections(-30000, 20000), PadBit(kPadDpLeft));  // the stronger axis wins
    EXPECT_EQ(StickDirections(30000, -10000), PadBit(kPadDpRight));
}

// ---- The settings file ---------------------------------------------------------

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/porpor-settings-XXXXXX";
        dir = mkdtemp(tmpl);
        path = dir + "/porpor-quest/settings.ini";
    }
    void TearDown() override { std::system(("rm -rf " + dir).c_str()); }

    void Write(const std::string& text) {
        MakeFolderPath((dir + "/porpor-quest").c_str());
        std::ofstream(path, std::ios::binary) << text;
    }

    // Loads the file, returning what it printed on standard error.
    std::string Load(Settings* out) {
        testing::internal::CaptureStderr();
        *out = LoadSettingsFile(path.c_str(), kDefaultSettings);
        return testing::internal::GetCapturedStderr();
    }

    std::string dir, path;
};

bool Same(const Settings& a, const Settings& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(SettingsFileTest, MissingFileIsTheDefaultsQuietly) {
    Settings s;
    EXPECT_EQ(Load(&s), "");
    EXPECT_TRUE(Same(s, kDefaultSettings));
}

TEST_F(SettingsFileTest, EveryKeyIsRead) {
    Write("# comment\nmusic_volume=30\nsound_volume = 0\nwindow_scale=3\nfullscreen=true\nlang=en\n"
          "confirm_button=b\n");
    Settings s;
    EXPECT_EQ(Load(&s), "");
    EXPECT_EQ(s.musicVolume, 30);
    EXPECT_EQ(s.soundVolume, 0);
    EXPECT_EQ(s.windowScale, 3);
    EXPECT_EQ(s.fullscreen, 1);
    EXPECT_EQ(s.lang, Language::kEnglish);
    EXPECT_EQ(s.confirm, PadConfirm::kB);
}

TEST_F(SettingsFileTest, BadValuesFallBackOneWarningEachUnknownKeysIgnored) {
    Write("music_volume=55\nsound_volume=40\nwindow_scale=9\nfullscreen=maybe\nlang=fr\nconfirm_button=x\n"
          "colour=blue\n");
    Settings s;
    const std::string err = Load(&s);
    EXPECT_EQ(s.soundVolume, 40);  // the good value stays
    Settings expected = kDefaultSettings;
    expected.soundVolume = 40;
    EXPECT_TRUE(Same(s, expected));
    int lines = 0;
    for (char c : err) lines += c == '\n';
    EXPECT_EQ(lines, 5) << err;
    EXPECT_NE(err.find("music_volume"), std::string::npos) << err;
    EXPECT_EQ(err.find("colour"), std::string::npos) << err;
}

TEST_F(SettingsFileTest, DamagedOrUnreadableFileMeansDefaultsWithAWarning) {
    const std::string damaged[] = {
        std::string("music_volume=30\n\x89PNG\r\n\x1a\n\0\0\0\rIHDR garbage", 32),
        "music_volume=30\n[unterminated section\n",
    };
    for (const std::string& text : damaged) {
        Write(text);
        Settings s;
        const std::string err = Load(&s);
        EXPECT_TRUE(Same(s, kDefaultSettings));
        EXPECT_NE(err.find(path), std::string::npos) << err;
        EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
    }
    // A folder where the file should be.
    MakeFolderPath(path.c_str());
    Settings s;
    const std::string err = Load(&s);
    EXPECT_TRUE(Same(s, kDefaultSettings));
}

TEST_F(SettingsFileTest, WrittenThroughATempFileAndReadBack) {
    Settings s = kDefaultSettings;
    s.musicVolume = 70;
    s.windowScale = 4;
    s.confirm = PadConfirm::kB;
    ASSERT_TRUE(WriteSettingsFile(path.c_str(), s));  // creates the folder
    EXPECT_NE(access((path + ".tmp").c_str(), F_OK), 0);
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    EXPECT_NE(text.str().find("music_volume=70\n"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("window_scale=4\n"), std::string::npos) << text.str();
    Settings back;
    EXPECT_EQ(Load(&back), "");
    EXPECT_TRUE(Same(back, s));
}

TEST(SettingsPath, ConfigHomeThenHome) {
    char out[512];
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
    env.home = nullptr;
    EXPECT_FALSE(ChooseSettingsPath(env, out, sizeof out));
}

}  // namespace
