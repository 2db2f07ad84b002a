// Running `porpor-tool replay` from the end-to-end tests the way a user
// runs it (a script file, the data folder), and reading what it prints.
// A replay can also be played again in English, where it must end as the
// Japanese run did without a text left in Japanese on any screen it passes
// (the tool fails such a run with exit 3 and names the texts).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/run_command.h"

// The args that keep a replay's standard error out of the output a test
// reads line by line: only what the tool prints on standard output is
// read, and ctest still shows the rest.
inline const std::string kStderrApart = "2>&2";

// Replays a script file; `args` go after the script (e.g. "--saves DIR"),
// `prefix` before the command (e.g. "timeout 20 "). Stdout and stderr
// together unless args redirect them.
inline CommandResult RunReplayFile(const std::string& script, const std::string& args = "",
                                   const std::string& prefix = "") {
    const bool ownRedirect = args.find("2>") != std::string::npos;
    return RunCommand(prefix + PORPOR_TOOL + " replay " + script + " --dir " + PORPOR_DATA_DIR + " " + args +
                      (ownRedirect ? "" : " 2>&1"));
}

// A script given as text, in a file of its own while this lives (ctest
// runs tests side by side).
class ScriptFile {
public:
    explicit ScriptFile(const std::string& script) {
        char tmpl[] = "/tmp/porpor-replay-XXXXXX";
        const int fd = mkstemp(tmpl);
        if (fd >= 0) close(fd);
        path_ = tmpl;
        std::ofstream(path_) << script;
    }
    ~ScriptFile() { std::remove(path_.c_str()); }
    ScriptFile(const ScriptFile&) = delete;
    ScriptFile& operator=(const ScriptFile&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Replays a script given as text, in the game's own language only.
inline CommandResult RunReplay(const std::string& script, const std::string& args = "",
                               const std::string& prefix = "") {
    const ScriptFile file(script);
    return RunReplayFile(file.Path(), args, prefix);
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

// Both runs of a script given as text.
inline CommandResult ReplayInBothLanguages(const std::string& script, const std::string& args = "",
                                           const std::string& prefix = "") {
    const ScriptFile file(script);
    return ReplayFileInBothLanguages(file.Path(), args, prefix);
}

// ---- What a replay printed ---------------------------------------------------

// A dump (one line of JSON) without the named fields, wherever they stand
// and whatever their values: what is left of two runs that may differ
// only there can be compared whole.
inline std::string WithoutFields(const std::string& dump, const std::vector<std::string>& names) {
    std::string out;
    size_t i = 0;
    while (i < dump.size()) {
        // A field's name opens after '{' or ',' (a string value is skipped whole below).
        bool dropped = false;
        if (dump[i] == '"' && !out.empty() && (out.back() == '{' || out.back() == ',')) {
            for (const std::string& name : names) {
                const std::string key = "\"" + name + "\":";
                if (dump.compare(i, key.size(), key) != 0) continue;
                size_t end = i + key.size();
                int depth = 0;
                bool inString = false;
                for (; end < dump.size(); ++end) {
                    const char c = dump[end];
                    if (inString) {
                        if (c == '\\') ++end;
                        else if (c == '"') inString = false;
                    } else if (c == '"') {
                        inString = true;
                    } else if (c == '[' || c == '{') {
                        ++depth;
                    } else if (c == ']' || c == '}') {
                        if (depth == 0) break;
                        --depth;
                    } else if (c == ',' && depth == 0) {
                        break;
                    }
                }
                // The comma before it goes with it, or, first in its object, the one after.
                if (out.back() == ',') out.pop_back();
                else if (end < dump.size() && dump[end] == ',') ++end;
                i = end;
                dropped = true;
                break;
            }
        }
        if (dropped) continue;
        if (dump[i] == '"') {  // a string, copied whole: what it holds is no field
            size_t end = i + 1;
            while (end < dump.size() && dump[end] != '"') end += dump[end] == '\\' ? 2 : 1;
            end = std::min(end + 1, dump.size());
            out.append(dump, i, end - i);
            i = end;
            continue;
        }
        out += dump[i++];
    }
    return out;
}

// The lines a replay printed, in order (its dumps, and "ended at frame N"
// where the game ended), each dump without the named fields.
inline std::vector<std::string> OutputLines(const std::string& out, const std::vector<std::string>& without = {}) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t nl; (nl = out.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(WithoutFields(out.substr(start, nl - start), without));
    return lines;
}

// The fields of a dump that tell apart the input devices a state was
// reached with: the pointer's or controller's cursor, the device, and the
// window's options and hints (they name the device's keys).
inline const std::vector<std::string> kDeviceFields = {"padCursor", "inputDevice", "windowOptions", "windowHints"};
// Those and the frame number, for runs whose devices take their own time.
inline const std::vector<std::string> kDeviceFieldsAndFrame = {"frame", "padCursor", "inputDevice", "windowOptions",
                                                               "windowHints"};

// The lines of a replay that must end well (exit 0), standard output only,
// each dump without the named fields: of a script file, and of a script
// given as text; in the game's own language.
inline std::vector<std::string> ReplayFileDumps(const std::string& script, const std::vector<std::string>& without = {}) {
    const CommandResult r = RunReplayFile(script, kStderrApart);
    EXPECT_EQ(r.exitCode, 0) << script;
    return OutputLines(r.out, without);
}
inline std::vector<std::string> ReplayDumps(const std::string& script, const std::vector<std::string>& without = {}) {
    // Saves of its own: the build's save folder is shared by every test
    // that runs beside this one, and the title's load row reads it.
    char saves[] = "/tmp/porpor-dumps-XXXXXX";
    if (!mkdtemp(saves)) ADD_FAILURE() << "cannot make a save folder";
    const CommandResult r = RunReplay(script, std::string("--saves ") + saves + " " + kStderrApart);
    std::filesystem::remove_all(saves);
    EXPECT_EQ(r.exitCode, 0) << script;
    return OutputLines(r.out, without);
}
