// `porpor-tool replay`: runs the game headless from start-up following a
// key script, with set-up commands for tests. The script language is a
// contract: commands are added, never changed.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/settings.h"
#include "core/speech.h"
#include "items/items.h"
#include "media/media.h"
#include "media/key_bindings.h"
#include "media/key_map.h"
#include "media/media_dev.h"
#include "media/os.h"
#include "media/pad_map.h"
#include "media/safe_file.h"
#include "save/save.h"
#include "shell/fast_forward.h"
#include "shell/settings_file.h"
#include "shell/shell.h"
#include "shell/speech_screen.h"
#include "shell/suspend.h"
#include "tools/commands.h"
#include "tools/setup_commands.h"
#include "tools/state_dump.h"
#include "world/world.h"

namespace {

// Far more than any script a person or a test writes.
constexpr long long kMaxScriptBytes = 64LL * 1024 * 1024;

// A key by its name in the kit's key map (SDL's scancode names in upper
// case), or ESC, the name scripts have always used for Esc.
int KeyCodeOfName(const std::string& name) {
    if (name == "ESC") return kKeyEsc;
    const KeyMapRow* row = KeyRowOfName(name.c_str());
    return row ? row->dinput : 0;
}

bool ParseKeys(const char* names, uint8_t keys[256]) {
    std::memset(keys, 0, 256);
    std::string s(names);
    size_t start = 0;
    while (start <= s.size()) {
        size_t plus = s.find('+', start);
        std::string name = s.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
        const int code = KeyCodeOfName(name);
        if (!code) return false;
        keys[code] = 1;
        if (plus == std::string::npos) break;
        start = plus + 1;
    }
    return true;
}

// Controller buttons by SDL's names joined by '+', e.g. "a" or "dpdown+b".
bool ParsePadButtons(const char* names, uint32_t* buttons) {
    *buttons = 0;
    std::string s(names);
    size_t start = 0;
    while (true) {
        size_t plus = s.find('+', start);
        std::string name = s.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
        const int b = PadButtonFromName(name.c_str());
        if (b < 0) return false;
        *buttons |= PadBit(static_cast<PadButton>(b));
        if (plus == std::string::npos) return true;
        start = plus + 1;
    }
}

// `bind`: the kit's bindings change as in the controls page.
bool BindFromScript(const char* action, const char* what) {
    KeyBindings b = CurrentBindings();
    bool bound = false;
    if (!std::strncmp(action, "pad_", 4)) {
        const int a = BindActionOfName(action + 4);
        bound = a >= 0 && BindButton(&b, a, PadButtonFromName(what));
    } else {
        const int a = BindActionOfName(action);
        bound = a >= 0 && BindKey(&b, a, KeyCodeOfName(what));
    }
    if (bound) SetBindings(b);
    return bound;
}

struct Replay {
    bool started = false;
    bool ended = false;
    unsigned seed = 1;
    const char* dir = nullptr;
    const char* saves = nullptr;  // --saves: the save folder
    const char* argv0 = nullptr;
    char tempSaves[512] = "";  // the throwaway save folder of a run without --dir
    int fastForward = 1;       // `ff N`: game frames per frame of the script

    bool EnsureStarted() {
        if (started) return true;
        started = true;
        return Launch();
    }

    // Starts the game as a launch does, with the data and save folders of
    // the replay (the same ones at every launch).
    bool Launch() {
        if (!StartHeadlessGame(dir, seed, argv0)) {
            std::fprintf(stderr, "replay: the media kit could not start\n");
            return false;
        }
        ForceFastForward(fastForward);
        // Without --dir the data is the build's or an install's: saves go
        // to a folder of their own instead.
        if (saves) {
            SetSaveDir(saves);
        } else if (tempSaves[0]) {
            SetSaveDir(tempSaves);
        } else if (!dir || IsInstalledData(dir)) {
            if (!MakeTempSaveDir(tempSaves, sizeof tempSaves, "replay-saves")) {
                tempSaves[0] = '\0';
                std::fprintf(stderr, "replay: cannot make a save folder\n");
                return false;
            }
            SetSaveDir(tempSaves);
        }
        // A replay is a running game: an import from outside waits for its end.
        HoldSaveFolder();
        return true;
    }

    void Finish() {
        if (started) ShutDown();
        if (tempSaves[0]) RemoveTempSaveDir(tempSaves);
    }

    // Runs frames with the given keys; stops early when the game ends.
    void Frames(long n, const uint8_t keys[256], uint32_t pad = 0) {
        SetScriptedKeys(keys);
        SetScriptedPad(pad);
        for (long i = 0; i < n && !ended; ++i)
            if (!RunFrame()) ended = true;
        uint8_t none[256] = {};
        SetScriptedKeys(none);
        SetScriptedPad(0);
    }

    // One frame with the pointer doing this; it stays where it went.
    PointerInput pointer;
    void PointerFrame(const PointerInput& p) {
        pointer = p;
        SetScriptedPointer(pointer);
        uint8_t none[256] = {};
        Frames(1, none);
        pointer.moved = pointer.click = pointer.rightClick = false;
        pointer.wheel = 0;
        SetScriptedPointer(pointer);
    }
};

// A point of the 640x480 picture from two script words.
bool ParsePoint(const char* xs, const char* ys, PointerInput* p) {
    long long x = 0, y = 0;
    if (!ParseCount(xs, &x, 0, 639) || !ParseCount(ys, &y, 0, 479)) return false;
    p->moved = x != p->x || y != p->y;
    p->x = static_cast<int>(x);
    p->y = static_cast<int>(y);
    return true;
}

// After a warp: the black wait, then one field frame, so that the last
// presented frame shows the new map. Counted in game frames, so a warp ends
// on the same frame whether the script runs fast or not.
void FinishWarp(Replay& r) {
    uint8_t none[256] = {};
    ForceFastForward(1);
    for (int i = 0; i < 400 && g.sceneCode != kSceneField && !r.ended; ++i) r.Frames(1, none);
    if (!r.ended) r.Frames(1, none);
    ForceFastForward(r.fastForward);
}

}  // namespace

bool StartHeadlessGame(const char* dir, unsigned seed, const char* argv0) {
    UseHeadlessBackend();
    char base[PATH_MAX];
    if (dir) {
        std::snprintf(base, sizeof base, "%s", dir);
    } else {
        FindToolData(argv0, base, sizeof base);
    }
    SetDataDir(base);
    // An installed game's data belongs to the system: nothing is saved there.
    if (IsInstalledData(base)) {
        SetNoSaveDir();
    } else {
        char saves[PATH_MAX + 8];
        std::snprintf(saves, sizeof saves, "%s/YAYO", base);
        SetSaveDir(saves);
    }
    return StartUp(seed);
}

namespace {

constexpr long kMaxFrames = 100000000L;

// One line of a script being run: its words, and why it was refused.
struct ScriptLine {
    int n = 0;
    char** tok = nullptr;
    int lineNo = 0;
    const char* why = nullptr;  // what is wrong with a refused line
    int* rc = nullptr;          // the replay's exit code, for a file that cannot be written

    // Checks one thing of the line; false (and the reason kept) when it fails.
    bool Need(bool good, const char* reason) {
        if (!good && !why) why = reason;
        return good;
    }
    bool Started(Replay& r) { return Need(r.EnsureStarted(), "the game could not start"); }
    // A file named by the line could not be written: the script goes on, the exit code says so.
    void CannotWrite(const char* file, const std::string& reason) {
        std::fprintf(stderr, "replay: line %d: cannot write %s (%s)\n", lineNo, NameForTerminal(file).c_str(),
                     reason.c_str());
        *rc = 1;
    }
};

bool RunSeed(Replay& r, ScriptLine& l) {
    long long a = 0;
    const bool ok = l.Need(l.n == 2, "seed takes one number") &&
                    l.Need(!r.started, "seed must come before the first frame") &&
                    l.Need(ParseCount(l.tok[1], &a, 0, 0xFFFFFFFFL), "the seed must be 0 to 4294967295");
    if (ok) r.seed = static_cast<unsigned>(a);
    return ok;
}

bool RunWait(Replay& r, ScriptLine& l) {
    long long a = 0;
    const bool ok = l.Need(l.n == 2, "wait takes one frame count") &&
                    l.Need(ParseCount(l.tok[1], &a, 0, kMaxFrames), "the frame count must be 0 to 100000000") &&
                    l.Started(r);
    uint8_t none[256] = {};
    if (ok) r.Frames(a, none);
    return ok;
}

bool RunKeys(Replay& r, ScriptLine& l) {
    long long a = 0;
    uint8_t keys[256];
    const bool ok = l.Need(l.n == 3, "keys takes KEY[+KEY...] FRAMES") &&
                    l.Need(ParseKeys(l.tok[1], keys),
                           "unknown key (Z X C V B A S D F G Q W SPACE LSHIFT RSHIFT UP DOWN LEFT RIGHT ESC F1)") &&
                    l.Need(ParseCount(l.tok[2], &a, 0, kMaxFrames), "the frame count must be 0 to 100000000") &&
                    l.Started(r);
    if (ok) r.Frames(a, keys);
    return ok;
}

bool RunPad(Replay& r, ScriptLine& l) {
    long long a = 0;
    uint32_t buttons = 0;
    uint8_t none[256] = {};
    const bool ok =
        l.Need(l.n == 3, "pad takes BUTTON[+BUTTON...] FRAMES") &&
        l.Need(ParsePadButtons(l.tok[1], &buttons), "unknown controller button (SDL's names: a, b, dpup ...)") &&
        l.Need(ParseCount(l.tok[2], &a, 0, kMaxFrames), "the frame count must be 0 to 100000000") && l.Started(r);
    if (ok) r.Frames(a, none, buttons);
    return ok;
}

// move X Y, click X Y [right], tap X Y: one frame each; a tap is a click of
// the one pointer the kit reports.
bool RunPointer(Replay& r, ScriptLine& l, bool click, bool right) {
    PointerInput p = r.pointer;
    const bool ok = l.Need(l.n == 3 || right, "move, click and tap take X Y (click X Y right for the right button)") &&
                    l.Need(ParsePoint(l.tok[1], l.tok[2], &p), "X must be 0 to 639 and Y 0 to 479") && l.Started(r);
    p.click = click && !right;
    p.rightClick = right;
    if (ok) r.PointerFrame(p);
    return ok;
}
bool RunMove(Replay& r, ScriptLine& l) { return RunPointer(r, l, false, false); }
bool RunClick(Replay& r, ScriptLine& l) {
    return RunPointer(r, l, true, l.n == 4 && !std::strcmp(l.tok[3], "right"));
}
bool RunTap(Replay& r, ScriptLine& l) { return RunPointer(r, l, true, false); }

bool RunWheel(Replay& r, ScriptLine& l) {
    char* end = nullptr;
    const long long steps = l.n == 2 ? std::strtoll(l.tok[1], &end, 10) : 0;
    const bool ok = l.Need(l.n == 2, "wheel takes one step count") &&
                    l.Need(end && *end == '\0' && end != l.tok[1] && steps >= -100 && steps <= 100,
                           "the wheel steps must be -100 to 100") &&
                    l.Started(r);
    PointerInput p = r.pointer;
    p.wheel = static_cast<int>(steps);
    if (ok) r.PointerFrame(p);
    return ok;
}

// How the tool writes a file a script names: as the game writes its own
// (whole, through a temporary), to a FIFO or a pipe without waiting for a
// reader that is not there, and never to a device.
ReplaceFile ToolOutput(const char* path) {
    return ReplaceFile{.path = path,
                       .tempPrefix = "porpor-tool-",
                       .tempSuffix = ".tmp",
                       .lockWaitMs = 0,
                       .writeWhenBusy = true,
                       .waitFrame = nullptr,
                       .faultStep = ReplaceStep::None,
                       .gameFolder = false,
                       .keep = nullptr};
}

bool RunShot(Replay& r, ScriptLine& l) {
    const bool ok = l.Need(l.n == 2, "shot takes one file name") && l.Started(r);
    char why[300];
    if (ok && !SaveScreenshotPng(l.tok[1], why, sizeof why)) l.CannotWrite(l.tok[1], why);
    return ok;
}

bool RunState(Replay& r, ScriptLine& l) {
    const bool ok = l.Need(l.n == 2, "state takes a file name or -") && l.Started(r);
    if (!ok) return false;
    const char* file = l.tok[1];
    if (std::strcmp(file, "-") == 0) {
        DumpStateJson(stdout);
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) l.CannotWrite("standard output", std::strerror(errno));
        return true;
    }
    // The dump is made whole first (in a scratch stream), then written.
    FILE* scratch = std::tmpfile();
    if (!scratch) {
        l.CannotWrite(file, std::strerror(errno));
        return true;
    }
    DumpStateJson(scratch);
    std::string dump;
    std::rewind(scratch);
    char chunk[8192];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, scratch)) > 0;) dump.append(chunk, n);
    const bool made = !std::ferror(scratch);
    std::fclose(scratch);
    std::string why = made ? "" : "cannot make the dump";
    if (!made || WriteOutFile(ToolOutput(file), dump.data(), dump.size(), &why) != WriteOutResult::kWritten)
        l.CannotWrite(file, why);
    return true;
}

// As the page being hidden: the suspend record is written, the game goes on.
bool RunSuspend(Replay& r, ScriptLine& l) {
    const bool ok = l.Need(l.n == 1, "suspend takes nothing") && l.Started(r);
    if (ok && !SuspendGame() && g.sceneCode != kSceneTitle) {
        std::fprintf(stderr, "replay: line %d: the suspend record could not be written\n", l.lineNo);
        *l.rc = 1;
    }
    return ok;
}

// The game ends and starts again from the title, as a new launch would,
// with the same data and save folders (and the seed of the first launch).
bool RunRestart(Replay& r, ScriptLine& l) {
    if (!l.Need(l.n == 1, "restart takes nothing") || !l.Started(r)) return false;
    ShutDown();
    r.pointer = PointerInput{};
    r.ended = false;
    return l.Need(r.Launch(), "the game could not start");
}

// From now on each frame of wait, keys and pad is n game frames.
bool RunFastForward(Replay& r, ScriptLine& l) {
    long long a = 0;
    static char range[64];
    std::snprintf(range, sizeof range, "the speed must be a whole number from 1 to %d", kMaxFastForward);
    const bool ok = l.Need(l.n == 2, "ff takes one speed (game frames per frame)") &&
                    l.Need(ParseCount(l.tok[1], &a, 1, kMaxFastForward), range);
    if (ok) r.fastForward = static_cast<int>(a);
    if (ok && r.started) ForceFastForward(r.fastForward);
    return ok;
}

// bind ACTION KEY (confirm RETURN) or bind pad_ACTION BUTTON (pad_confirm x),
// as the settings file writes them; a key or button another action held
// swaps over.
bool RunBind(Replay&, ScriptLine& l) {
    return l.Need(l.n == 3, "bind takes ACTION KEY (confirm RETURN, pad_confirm x)") &&
           l.Need(BindFromScript(l.tok[1], l.tok[2]),
                  "unknown action, key or button, or one kept for the game (ESC, F1 but for settings, guide)");
}

bool RunLang(Replay& r, ScriptLine& l) {
    // Before the first frame the start-up already loads the language's pictures.
    Language language = Language::kJapanese;
    const bool ok = l.Need(l.n == 2, "lang takes one language") &&
                    l.Need(ParseLanguage(l.tok[1], &language) && !std::strcmp(l.tok[1], LanguageCode(language)),
                           "the language must be a code of the language table (ja, en)");
    if (ok && r.started) ApplyLanguage(language);
    if (ok && !r.started) SetLanguage(language);
    // The settings window shows the language being played.
    if (ok) CurrentSettings().lang = language;
    return ok;
}

// speech on|off: the game says what the screen shows, into the dump's
// `spoken` (a replay has no voice).
bool RunSpeech(Replay& r, ScriptLine& l) {
    const bool ok = l.Need(l.n == 2 && (!std::strcmp(l.tok[1], "on") || !std::strcmp(l.tok[1], "off")),
                           "speech takes on or off") &&
                    l.Started(r);
    if (ok) TurnSpeech(!std::strcmp(l.tok[1], "on"), false);
    return ok;
}

// say around|where|status|repeat: one frame with that action's key, as bound.
bool RunSay(Replay& r, ScriptLine& l) {
    static constexpr struct {
        const char* name;
        int action;
    } kSayActions[] = {{"around", kBindAround}, {"where", kBindWhere}, {"status", kBindStatusSpeak},
                       {"repeat", kBindRepeat}};
    int action = -1;
    for (const auto& row : kSayActions)
        if (l.n == 2 && !std::strcmp(l.tok[1], row.name)) action = row.action;
    const bool ok = l.Need(action >= 0, "say takes around, where, status or repeat") &&
                    l.Need(CurrentBindings().key[action] != 0, "that action has no key bound") && l.Started(r);
    uint8_t keys[256] = {};
    if (ok) keys[CurrentBindings().key[action]] = 1;
    if (ok) r.Frames(1, keys);
    return ok;
}

// The set-up commands (warp, set, give, battle) change the running game at
// once; after a map change its black wait runs before the next line.
bool RunSetup(Replay& r, ScriptLine& l, const SetupCommand& c) {
    const char* setupWhy = nullptr;
    const bool ok = l.Started(r) && c.run(l.n, l.tok, &setupWhy);
    if (!ok && !l.why) l.why = setupWhy;
    if (ok && c.loadsMap) FinishWarp(r);
    return ok;
}

struct ScriptCommand {
    const char* name;
    const char* usage;  // the line as the usage shows it
    bool (*run)(Replay&, ScriptLine&);
};

// Every command of the script language but the set-up commands, which
// tools/setup_commands.cpp holds (the web page's test hook runs them too).
// A new command is one row here and one line in the README's table.
constexpr ScriptCommand kScriptCommands[] = {
    {.name = "seed", .usage = "seed N", .run = RunSeed},
    {.name = "wait", .usage = "wait FRAMES", .run = RunWait},
    {.name = "keys", .usage = "keys KEY[+KEY...] FRAMES", .run = RunKeys},
    {.name = "pad", .usage = "pad BUTTON[+BUTTON...] FRAMES", .run = RunPad},
    {.name = "move", .usage = "move X Y", .run = RunMove},
    {.name = "click", .usage = "click X Y [right]", .run = RunClick},
    {.name = "tap", .usage = "tap X Y", .run = RunTap},
    {.name = "wheel", .usage = "wheel STEPS", .run = RunWheel},
    {.name = "shot", .usage = "shot FILE.png", .run = RunShot},
    {.name = "state", .usage = "state FILE.json|-", .run = RunState},
    {.name = "ff", .usage = "ff N", .run = RunFastForward},
    {.name = "bind", .usage = "bind ACTION KEY | bind pad_ACTION BUTTON", .run = RunBind},
    {.name = "lang", .usage = "lang ja|en", .run = RunLang},
    {.name = "speech", .usage = "speech on|off", .run = RunSpeech},
    {.name = "say", .usage = "say around|where|status|repeat", .run = RunSay},
    {.name = "suspend", .usage = "suspend", .run = RunSuspend},
    {.name = "restart", .usage = "restart", .run = RunRestart},
};

// Runs one line; false when it is refused (l.why says why).
bool RunScriptLine(Replay& r, ScriptLine& l) {
    const char* cmd = l.tok[0];
    for (const ScriptCommand& c : kScriptCommands)
        if (!std::strcmp(c.name, cmd)) return c.run(r, l);
    if (const SetupCommand* c = FindSetupCommand(cmd)) return RunSetup(r, l, *c);
    static char unknown[64];
    std::snprintf(unknown, sizeof unknown, "unknown command %.40s", cmd);
    return l.Need(false, unknown);
}

void ReplayUsage(FILE* out) {
    std::fprintf(out, "usage: porpor-tool replay SCRIPT|- [--dir DIR] [--saves DIR] [--settings FILE] [--lang ja|en]\n"
                      "a script holds one command per line (# starts a comment):\n");
    for (const ScriptCommand& c : kScriptCommands) std::fprintf(out, "  %s\n", c.usage);
    for (const SetupCommand& c : SetupCommands()) std::fprintf(out, "  %s\n", c.usage);
}

}  // namespace

int ToolReplay(int argc, char** argv) {
    Replay r;
    r.argv0 = argv[0];
    const char* scriptPath = nullptr;
    for (int i = 2; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help")) {
            ReplayUsage(stdout);
            return 0;
        } else if (!std::strcmp(argv[i], "--dir") && i + 1 < argc)
            r.dir = argv[++i];
        else if (!std::strcmp(argv[i], "--saves") && i + 1 < argc)
            r.saves = argv[++i];
        else if (!std::strcmp(argv[i], "--settings") && i + 1 < argc) {
            // The game's settings file: read at the start as the game reads
            // it, written by the settings window's changes.
            const char* file = argv[++i];
            KeyBindings bindings;
            const Settings s = LoadSettingsFile(file, CurrentSettings(), &bindings);
            SetBindings(bindings);
            SetSettingsPath(file);
            StoredSettings() = s;
            CurrentSettings() = s;
            SetLanguage(s.lang);
        }
        else if (!std::strcmp(argv[i], "--lang") && i + 1 < argc) {
            Language language = Language::kJapanese;
            ++i;
            if ((std::strcmp(argv[i], "ja") && std::strcmp(argv[i], "en")) || !ParseLanguage(argv[i], &language)) {
                std::fprintf(stderr, "replay: --lang must be ja or en, got %s\n", argv[i]);
                return 2;
            }
            // As a first script line "lang ..." would: the start-up loads the language's pictures.
            SetLanguage(language);
            CurrentSettings().lang = language;
        }
        else if (!scriptPath)
            scriptPath = argv[i];
        else {
            ReplayUsage(stderr);
            return 2;
        }
    }
    if (!scriptPath) {
        ReplayUsage(stderr);
        return 2;
    }
    FILE* in = stdin;
    if (std::strcmp(scriptPath, "-") != 0) {
        // A script is a file: a folder or a device is no script, not an empty one.
        std::string why;
        const OsFile fd = OpenRegularFile(scriptPath, kMaxScriptBytes, &why);
        in = fd != kNoFile ? OsStreamOf(fd, "r") : nullptr;  // closes fd when it fails
        if (!in) {
            std::fprintf(stderr, "replay: cannot read %s (%s)\n", NameForTerminal(scriptPath).c_str(),
                         why.empty() ? "no such file" : why.c_str());
            return 2;
        }
    }
    // A script line is short text: one longer than this, or one holding a
    // NUL byte, is no script's.
    constexpr size_t kMaxLineBytes = 4094;
    char lineBuf[kMaxLineBytes + 2];
    int lineNo = 0;
    int rc = 0;
    for (int c = 0; !r.ended && c != EOF;) {
        size_t len = 0;
        bool nul = false;
        while ((c = std::getc(in)) != EOF) {
            nul = nul || c == '\0';
            if (len <= kMaxLineBytes) lineBuf[len] = static_cast<char>(c);
            ++len;
            if (c == '\n') break;
        }
        if (len == 0) break;
        ++lineNo;
        const size_t text = len - (c == '\n');
        const char* problem = nul                   ? "holds a NUL byte (a script is text)"
                              : text > kMaxLineBytes ? "is longer than 4094 bytes"
                                                     : nullptr;
        if (problem) {
            std::fprintf(stderr, "replay: line %d %s\n", lineNo, problem);
            if (in != stdin) std::fclose(in);
            r.Finish();
            return 2;
        }
        lineBuf[len] = '\0';
        char* hash = std::strchr(lineBuf, '#');
        if (hash) *hash = '\0';
        char* tok[6] = {};
        int n = 0;
        for (char* t = std::strtok(lineBuf, " \t\r\n"); t && n < 6; t = std::strtok(nullptr, " \t\r\n")) tok[n++] = t;
        if (n == 0) continue;
        ScriptLine line{.n = n, .tok = tok, .lineNo = lineNo, .rc = &rc};
        if (!RunScriptLine(r, line)) {
            std::fprintf(stderr, "replay: bad script line %d: %s\n", lineNo, line.why ? line.why : "cannot run it");
            if (in != stdin) std::fclose(in);
            r.Finish();
            return 2;
        }
    }
    if (std::ferror(in)) {
        std::fprintf(stderr, "replay: cannot read %s\n", NameForTerminal(scriptPath).c_str());
        rc = 2;
    }
    if (in != stdin) std::fclose(in);
    if (r.ended) std::printf("ended at frame %llu\n", static_cast<unsigned long long>(PresentedFrames()));
    // A text drawn with Japanese left in it while another language was
    // played fails the replay, whatever the script checks.
    if (UntranslatedDraws() > 0) {
        std::fprintf(stderr, "replay: %llu texts drawn untranslated, among them:\n",
                     static_cast<unsigned long long>(UntranslatedDraws()));
        for (int i = 0; i < kTextAuditSamples && UntranslatedDrawSample(i)[0]; ++i)
            std::fprintf(stderr, "  %s\n", UntranslatedDrawSample(i));
        if (rc == 0) rc = 3;
    }
    r.Finish();
    return rc;
}
