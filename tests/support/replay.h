// Running `porpor-tool replay` from the end-to-end tests, in the game's own
// language and again in English: every replay a test makes is also played in
// English, where it must end as the Japanese run did without a text left in
// Japanese on any screen it passes (the tool fails such a run with exit 3
// and names the texts).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "support/run_command.h"

// Replays a script file; `args` go after the script (e.g. "--saves DIR"),
// `prefix` before the command (e.g. "timeout 20 "). Stdout and stderr
// together unless args redirect them.
inline CommandResult RunReplayFile(const std::string& script, const std::string& args = "",
                                   const std::string& prefix = "") {
    const bool ownRedirect = args.find("2>") != std::string::npos;
    return RunCommand(prefix + PORPOR_TOOL + " replay " + script + " --dir " + PORPOR_DATA_DIR + " " + args +
                      (ownRedirect ? "" : " 2>&1"));
}

// The English run of a replay the test already made in Japanese, ending
// with `japaneseExit`.
inline void ExpectCleanEnglishReplay(const std::string& script, int japaneseExit, const std::string& args = "",
                                     const std::string& prefix = "") {
    const CommandResult en = RunReplayFile(script, "--lang en " + args, prefix);
    EXPECT_EQ(en.exitCode, japaneseExit) << "in English (3: texts drawn untranslated), " << script << "\n" << en.out;
}

// Both runs of a script file; the Japanese run's result is returned.
inline CommandResult ReplayFileInBothLanguages(const std::string& script, const std::string& args = "",
                                               const std::string& prefix = "") {
    CommandResult ja = RunReplayFile(script, args, prefix);
    ExpectCleanEnglishReplay(script, ja.exitCode, args, prefix);
    return ja;
}

// Both runs of a script given as text (written to a file of its own, as
// ctest runs tests in parallel).
inline CommandResult ReplayInBothLanguages(const std::string& script, const std::string& args = "",
                                           const std::string& prefix = "") {
    char tmpl[] = "/tmp/porpor-replay-XXXXXX";
    const int fd = mkstemp(tmpl);
    if (fd >= 0) close(fd);
    std::ofstream(tmpl) << script;
    CommandResult ja = ReplayFileInBothLanguages(tmpl, args, prefix);
    std::remove(tmpl);
    return ja;
}
