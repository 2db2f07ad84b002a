// The developer tool's mistakes and failures end in a clear line and a
// non-zero exit, never in a silent 0 (asked for, the usage is a 0): a folder
// or a device given as a file, a line too long for a script, a full disk, a
// seed that is no number.
#include <filesystem>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "support/run_command.h"

namespace {

TEST(ToolErrors, EachEndsWithItsLineAndExitCode) {
    char tmpl[] = "/tmp/porpor-tool-errors-XXXXXX";
    const std::string work = mkdtemp(tmpl);
    // A line over the reader's 4 KB: its tail would have run as "state".
    std::ofstream(work + "/long.txt") << "wait 1" << std::string(5000, ' ') << "state " << work << "/tail.json\n";
    std::ofstream(work + "/full.txt") << "wait 1\nstate /dev/full\n";
    const std::string tool = std::string(PORPOR_TOOL) + " ";
    const std::string data = std::string(" --dir ") + PORPOR_DATA_DIR;
    struct Case {
        std::string args;
        int exitCode;
        const char* says;  // in what it prints
    } cases[] = {
        {"replay " + work + data, 2, "cannot read"},
        {"replay /dev/zero" + data, 2, "not a regular file"},
        {"replay " + work + "/long.txt" + data, 2, "line 1 is longer than"},
        {"replay " + work + "/full.txt" + data, 1, "cannot write /dev/full"},
        {"save-decode " + work, 1, "cannot read"},
        {"save-decode /dev/zero", 1, "not a regular file"},
        {"autoplay --seed abc", 2, "not a seed"},
        {"autoplay --seed -1", 2, "not a seed"},
        {"autoplay --seed 4294967296", 2, "not a seed"},
        {"autoplay --max-frames lots", 2, "--max-frames"},
        {"no-such-command", 2, "unknown command"},
        {"--help", 0, "porpor-tool replay"},
        {"-h", 0, "porpor-tool replay"},
    };
    for (const Case& c : cases) {
        const CommandResult r = RunCommand(tool + c.args + " 2>&1");
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
    }
    EXPECT_NE(access((work + "/tail.json").c_str(), F_OK), 0) << "the long line's tail ran";
    std::error_code ignored;
    std::filesystem::remove_all(work, ignored);
}

}  // namespace
