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
    // Files no reader waits on and disks that take nothing: each line fails
    // on its own at once, the script runs on, the exit says so.
    ASSERT_EQ(mkfifo((work + "/fifo").c_str(), 0644), 0);
    std::ofstream(work + "/fifo_state.txt") << "wait 1\nstate " << work << "/fifo\nstate " << work << "/after.json\n";
    std::ofstream(work + "/fifo_shot.txt") << "wait 1\nshot " << work << "/fifo\n";
    std::ofstream(work + "/full_shot.txt") << "wait 1\nshot /dev/full\n";
    std::ofstream(work + "/nul.txt") << "wait 1\nkeys Z" << '\0' << " 1\n";
    std::ofstream(work + "/ff_zero.txt") << "ff 0\n";
    std::ofstream(work + "/ff_word.txt") << "ff fast\n";
    // A name that would colour the terminal red reaches it escaped.
    std::ofstream(work + "/escape.txt") << "wait 1\nshot " << work << "/none/\x1b[31mred.png\n";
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
        {"replay " + work + "/full.txt" + data, 1, "cannot write /dev/full (it is a character device"},
        {"replay " + work + "/fifo_state.txt" + data, 1, "fifo (no program is reading it)"},
        {"replay " + work + "/fifo_shot.txt" + data, 1, "fifo (no program is reading it)"},
        {"replay " + work + "/full_shot.txt" + data, 1, "cannot write /dev/full (it is a character device"},
        {"replay " + work + "/nul.txt" + data, 2, "line 2 holds a NUL byte"},
        {"replay " + work + "/ff_zero.txt" + data, 2, "the speed must be a whole number from 1 to"},
        {"replay " + work + "/ff_word.txt" + data, 2, "the speed must be a whole number from 1 to"},
        {"replay " + work + "/escape.txt" + data, 1, "/none/\\x1b[31mred.png (it is in a folder that is not there"},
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
        // 124: it hung.
        const CommandResult r = RunCommand("timeout 20 " + tool + c.args + " 2>&1");
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
        EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << c.args << ": a raw ESC reached the terminal";
    }
    EXPECT_EQ(access((work + "/after.json").c_str(), F_OK), 0) << "the script went on past the FIFO";
    EXPECT_NE(access((work + "/tail.json").c_str(), F_OK), 0) << "the long line's tail ran";
    std::error_code ignored;
    std::filesystem::remove_all(work, ignored);
}

}  // namespace
