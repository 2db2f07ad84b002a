// The game's command line speaks the player's language (--lang, then the
// settings file, then the locale), names a bad option and says why; its
// options are all in the help and the manual page, and porpor-tool's help
// lists every option its commands read.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "support/files.h"
#include "support/run_command.h"

namespace {

bool Has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

bool IsAscii(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// A home of its own (its settings file, if any, in .config/porpor-quest/)
// and nothing of the caller's environment but PATH.
class CommandLineTest : public ::testing::Test {
protected:
    std::string home;
    void SetUp() override {
        char tmpl[] = "/tmp/porpor-cli-XXXXXX";
        home = mkdtemp(tmpl) ? tmpl : "/nonexistent";
    }
    void TearDown() override {
        std::error_code ignored;
        if (home != "/nonexistent") std::filesystem::remove_all(home, ignored);
    }
    void Settings(const std::string& text) {
        std::filesystem::create_directories(home + "/.config/porpor-quest");
        std::ofstream(home + "/.config/porpor-quest/settings.ini") << text;
    }
    // Runs the game with these variables and arguments; no display, so
    // nothing opens a window.
    CommandResult Run(const std::string& env, const std::string& args) {
        return RunCommand("env -i PATH=\"$PATH\" HOME='" + home + "' " + env + " " + PORPOR_GAME + " " + args +
                          " 2>&1");
    }
};

// Texts compiled to Shift-JIS in this file, so the Japanese is compared as
// UTF-8 bytes.
std::string Utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

TEST_F(CommandLineTest, MessagesFollowTheLanguageChoice) {
    struct Case {
        const char* what;
        const char* settings;  // nullptr: no settings file
        const char* env;
        const char* args;
        int exitCode;
        std::string says;  // a part of the output
        bool english;      // the output is ASCII English throughout
    };
    const Case cases[] = {
        {"English locale, help", nullptr, "LANG=en_US.UTF-8", "--help", 0, "Usage: porpor", true},
        {"C locale, help", nullptr, "LANG=C.UTF-8", "--help", 0, Utf8(u8"使い方: porpor"), false},
        {"LC_ALL wins", nullptr, "LANG=ja_JP.UTF-8 LC_ALL=de_DE.UTF-8", "--help", 0, "Usage: porpor", true},
        {"--lang first", nullptr, "LANG=C.UTF-8", "--lang en --scale 0", 2,
         "porpor: --scale must be auto or 1 to 4, got \"0\"", true},
        {"--lang after the problem", nullptr, "LANG=C.UTF-8", "--scale 0 --lang en", 2,
         "--scale must be auto or 1 to 4, got \"0\"", true},
        {"bad language", nullptr, "LANG=en_US.UTF-8", "--lang xx", 2, "porpor: --lang must be ja or en, got \"xx\"",
         true},
        {"unknown option, Japanese", nullptr, "LANG=C.UTF-8", "--bogus", 2,
         Utf8(u8"porpor: 知らないオプションです: --bogus"), false},
        {"missing value", nullptr, "LANG=en_US.UTF-8", "--scale", 2, "porpor: --scale needs a value", true},
        {"flag with a value", nullptr, "LANG=en_US.UTF-8", "--fullscreen=1", 2, "porpor: --fullscreen takes no value",
         true},
        {"the settings file's language", "lang=en\n", "LANG=C.UTF-8", "--help", 0, "Usage: porpor", true},
        {"--lang over the file", "lang=en\n", "LANG=C.UTF-8", "--lang ja --help", 0, Utf8(u8"使い方"), false},
        {"no display, English", nullptr, "LANG=en_US.UTF-8", "", 1, "porpor: no display to open a window on", true},
        {"no display, Japanese", nullptr, "LANG=C.UTF-8", "", 1, Utf8(u8"ディスプレイがありません"), false},
        {"version, English", nullptr, "LANG=en_US.UTF-8", "--version", 0, "porpor (Porpor Quest) ", true},
    };
    for (const Case& c : cases) {
        TearDown();  // a fresh home for each case
        SetUp();
        if (c.settings) Settings(c.settings);
        const CommandResult r = Run(c.env, c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.what << "\n" << r.out;
        EXPECT_TRUE(Has(r.out, c.says)) << c.what << "\n" << r.out;
        if (c.english) {
            EXPECT_TRUE(IsAscii(r.out)) << c.what << ": Japanese in English\n" << r.out;
        }
        if (c.exitCode == 2) {
            EXPECT_TRUE(Has(r.out, "--scale N")) << c.what << ": the usage follows\n" << r.out;
        }
    }
}

// Every option the game reads is in its help (both languages) and in the
// manual page.
TEST_F(CommandLineTest, EveryOptionIsInTheHelpAndTheManualPage) {
    const std::string source = ReadFile(PORPOR_SOURCE_DIR "/shell/main/porpor_main.cpp");
    const std::string manual = ReadFile(PORPOR_SOURCE_DIR "/packaging/porpor.6");
    const std::string english = Run("LANG=en_US.UTF-8", "--help").out;
    const std::string japanese = Run("LANG=C.UTF-8", "--help").out;
    std::set<std::string> options;
    const std::regex option("\"(--[a-z-]+)\"");
    for (std::sregex_iterator m(source.begin(), source.end(), option), end; m != end; ++m) options.insert((*m)[1]);
    ASSERT_GE(options.size(), 6u);
    for (const std::string& o : options) {
        EXPECT_TRUE(Has(english, o)) << o << " is not in the English help";
        EXPECT_TRUE(Has(japanese, o)) << o << " is not in the Japanese help";
        EXPECT_TRUE(Has(manual, std::regex_replace(o, std::regex("-"), "\\-"))) << o << " is not in porpor.6";
    }
    // The manual's other subjects.
    for (const char* section : {".SH CONTROLLER", ".SH SETTINGS", ".SH LANGUAGE", ".SH FILES", "settings.ini",
                                "F1", "55.poru", "Porpor Quest/"})
        EXPECT_TRUE(Has(manual, section)) << section;
}

// Every option any porpor-tool command reads is in its help, which exits 0.
TEST(ToolHelp, ListsEveryOptionOfEveryCommand) {
    const CommandResult help = RunCommand(std::string(PORPOR_TOOL) + " --help");
    EXPECT_EQ(help.exitCode, 0) << help.out;
    std::set<std::string> options;
    const std::regex option("\"(--[a-z-]+)\"");
    for (const char* file : {"replay.cpp", "autoplay.cpp", "bench.cpp", "map_tools.cpp", "sheet.cpp", "save_tools.cpp"}) {
        const std::string source = ReadFile(std::string(PORPOR_SOURCE_DIR) + "/tools/" + file);
        for (std::sregex_iterator m(source.begin(), source.end(), option), end; m != end; ++m) options.insert((*m)[1]);
    }
    ASSERT_TRUE(options.count("--saves") && options.count("--lang")) << "the tools' options were not found";
    for (const std::string& o : options) EXPECT_TRUE(Has(help.out, o)) << o << " is not in porpor-tool --help";
    const CommandResult unknown = RunCommand(std::string(PORPOR_TOOL) + " fly 2>&1");
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(Has(unknown.out, "unknown command fly")) << unknown.out;
}

}  // namespace
