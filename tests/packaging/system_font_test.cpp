// The text font comes from the player's system: IPA Gothic when installed,
// else another font that covers Japanese, named once on standard error; with
// none, the game still plays. Each case builds its own fontconfig set-up.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "media/font_lookup.h"
#include "support/run_command.h"

namespace fs = std::filesystem;

namespace {

// A folder per test holding a fontconfig configuration that sees only the
// font folders a case names.
class SystemFontTest : public ::testing::Test {
protected:
    fs::path root;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = fs::temp_directory_path() / ("porpor_font_" + std::to_string(getpid()) + "_" + info->name());
        fs::remove_all(root);
        fs::create_directories(root / "empty");
    }
    void TearDown() override { fs::remove_all(root); }

    // The system's IPA Gothic, which the build and the package depend on.
    static GameFont SystemFont() {
        GameFont f;
        EXPECT_TRUE(FindGameFont(&f)) << "fonts-ipafont-gothic is installed (./setup.sh)";
        return f;
    }

    // Writes fonts.conf: these folders only, minus the files matching reject.
    std::string Config(const std::vector<fs::path>& dirs, const std::string& reject = "") {
        std::ofstream conf(root / "fonts.conf");
        conf << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n";
        for (const fs::path& d : dirs) conf << "  <dir>" << d.string() << "</dir>\n";
        conf << "  <cachedir>" << (root / "cache").string() << "</cachedir>\n";
        if (!reject.empty())
            conf << "  <selectfont><rejectfont><glob>" << reject << "</glob></rejectfont></selectfont>\n";
        conf << "</fontconfig>\n";
        return (root / "fonts.conf").string();
    }
};

TEST_F(SystemFontTest, IpaGothicIsFoundOnTheSystemAndNotAFallback) {
    GameFont f = SystemFont();
    EXPECT_FALSE(f.fallback) << f.family << " " << f.path;
    EXPECT_TRUE(fs::is_regular_file(f.path)) << f.path;
    // No copy of a font travels with the build: the file is the system's.
    EXPECT_EQ(fs::path(f.path).string().rfind("/usr/share/fonts/", 0), 0u) << f.path;
    EXPECT_FALSE(fs::exists(fs::path(PORPOR_DATA_DIR) / "font"));
}

// Folder contents decide: IPA Gothic itself, a Japanese fallback, or nothing
// usable (an empty folder; a folder of fonts without Japanese).
TEST_F(SystemFontTest, ConfigurationsChooseTheRightFont) {
    const fs::path ipaDir = fs::canonical(SystemFont().path).parent_path();
    struct Case {
        const char* name;
        std::vector<fs::path> dirs;
        std::string reject;
        bool found, fallback;
        const char* file;  // expected file name, when found
    };
    std::vector<Case> cases = {
        {"IPA Gothic's folder", {ipaDir}, "", true, false, "ipag.ttf"},
        {"ipag.ttf rejected: the proportional face of the same package", {ipaDir}, "*/ipag.ttf", true, true, "ipagp.ttf"},
        {"an empty folder", {root / "empty"}, "", false, false, ""},
    };
    // A Latin-only font folder, where the system has one (DejaVu comes with fontconfig).
    for (const char* latin : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/liberation"})
        if (fs::is_directory(latin)) cases.push_back({"fonts without Japanese", {fs::path(latin)}, "", false, false, ""});
    for (const Case& c : cases) {
        GameFont f;
        bool found = FindGameFontWithConfig(Config(c.dirs, c.reject).c_str(), &f);
        EXPECT_EQ(found, c.found) << c.name << ": " << f.family << " " << f.path;
        if (!c.found) {
            EXPECT_STREQ(f.path, "") << c.name;
            continue;
        }
        EXPECT_EQ(f.fallback, c.fallback) << c.name << ": " << f.family;
        EXPECT_EQ(fs::path(f.path).filename().string(), c.file) << c.name;
    }
}

// The real process: one stderr line names the fallback and the title's texts
// are drawn with it; without a usable font one line says so and the game
// still runs to its end.
TEST_F(SystemFontTest, TheGameNamesItsFallbackOnceAndStillDrawsText) {
    const fs::path ipaDir = fs::canonical(SystemFont().path).parent_path();
    const bool haveConvert = RunCommand("command -v convert >/dev/null 2>&1").exitCode == 0;
    struct Case {
        const char* name;
        std::string reject;
        std::vector<fs::path> dirs;
        const char* line;  // expected start of the one stderr line ("" = none)
        bool text;
    };
    const Case cases[] = {
        {"system font", "", {ipaDir}, "", true},
        {"fallback", "*/ipag.ttf", {ipaDir}, "font: IPA Gothic not found, using IPAPGothic (", true},
        {"no font", "", {root / "empty"}, "font: no installed font covers Japanese", false},
    };
    for (const Case& c : cases) {
        const std::string conf = Config(c.dirs, c.reject);
        const fs::path shot = root / "title.png", err = root / "stderr.txt";
        fs::remove(shot);
        std::ofstream(root / "script.txt") << "seed 1\nwait 30\nshot " << shot.string() << "\n";
        CommandResult run = RunCommand("cd '" + root.string() + "' && FONTCONFIG_FILE='" + conf + "' " + PORPOR_TOOL +
                                       " replay script.txt --dir " + PORPOR_DATA_DIR + " 2>'" + err.string() + "'");
        EXPECT_EQ(run.exitCode, 0) << c.name << "\n" << run.out;
        std::ifstream in(err);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string fontLines;
        for (size_t at = 0; (at = text.find("font:", at)) != std::string::npos; ++at)
            fontLines += text.substr(at, text.find('\n', at) - at) + "\n";
        if (c.line[0]) {
            EXPECT_EQ(fontLines.rfind(c.line, 0), 0u) << c.name << ": " << text;
            EXPECT_EQ(fontLines.find("font:", 1), std::string::npos) << c.name << ": one line only\n" << text;
        } else {
            EXPECT_EQ(fontLines, "") << c.name;
        }
        if (!haveConvert) continue;
        // White pixels where the title's two Japanese lines stand.
        CommandResult white = RunCommand("convert '" + shot.string() +
                                         "' -crop 330x50+185+405 +repage -fill black +opaque white "
                                         "-format '%[fx:int(mean*w*h+0.5)]' info:");
        const int count = std::atoi(white.out.c_str());
        if (c.text)
            EXPECT_GT(count, 200) << c.name << ": the title's lines are drawn";
        else
            EXPECT_EQ(count, 0) << c.name << ": nothing drawn without a font";
    }
}

}  // namespace
