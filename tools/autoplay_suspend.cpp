// The automated player's suspend checks (`autoplay --suspend-every N`): at
// points spread over the playthrough, and the first few times each scene,
// mode and battle phase shows, the game is suspended as a hidden page would
// suspend it, plays on for 600 frames while their dumps, pictures and keys
// are kept, then starts again as a new launch, resumes from the title and
// plays those keys again: every dump and picture must be the same.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "media/media.h"
#include "media/media_dev.h"
#include "media/os.h"
#include "save/save.h"
#include "save/suspend_file.h"
#include "shell/shell.h"
#include "shell/suspend.h"
#include "tools/autoplay.h"
#include "tools/commands.h"
#include "tools/state_dump.h"

namespace {

constexpr int kFramesAfter = 600;
// A kind of frame is checked at its first few showings, this far apart.
constexpr int kChecksPerKind = 3;
constexpr uint64_t kKindSpacing = 4000;

struct Config {
    const char* dir;
    unsigned seed;
    const char* argv0;
    const char* saves;
    uint64_t every;  // 0: no checks
};
Config config{};

// What one frame of the uninterrupted run showed and was given.
struct Seen {
    int key1, key2;
    std::string dump;
    uint64_t picture;
};

struct Kind {
    int key;
    int checks;
    uint64_t lastAt;
};

// The run in progress: the point being recorded and the counts.
struct Checks {
    bool recording;
    std::string what;  // the point, for a failure
    uint64_t startedAt;
    uint64_t nextAt;
    uint64_t suspendedFrame;
    std::vector<Seen> seen;
    std::vector<Kind> kinds;
    int points;
    int mismatches;
};
Checks checks;

// The frame's kind: scene, mode, and in battle the phase ('R' marks the
// results page of the ending).
int KindOfFrame() {
    int phase = g.sceneCode == kSceneBattle ? static_cast<unsigned char>(g.battlePhase) : 0;
    if (g.sceneCode == kSceneEnding && g.results.computed) phase = 'R';
    return static_cast<unsigned char>(g.sceneCode) << 16 | static_cast<unsigned char>(g.uiMode) << 8 | phase;
}

std::string KindName(int key) {
    char s[8] = {static_cast<char>(key >> 16), static_cast<char>((key >> 8) & 0xFF), static_cast<char>(key & 0xFF), 0};
    return s;
}

// The dump without what belongs to one launch of the process: its frame
// count, its count of untranslated texts, and whether the record it
// resumed (or wrote) is still stored.
std::string LaunchFreeDump() {
    std::string s;
    OsWriteToString(DumpStateJson, &s);
    for (const char* field : {"\"frame\":", "\"untranslatedDraws\":", "\"suspendRecord\":"}) {
        const size_t at = s.find(field);
        if (at == std::string::npos) continue;
        size_t end = s.find_first_of(",}", at);
        s.erase(at, end - at + (s[end] == ',' ? 1 : 0));
    }
    return s;
}

uint64_t PictureHash() {
    static std::vector<uint32_t> pixels(640 * 480);
    if (!ReadScreen(pixels.data())) return 0;
    uint64_t h = 1469598103934665603ull;
    for (uint32_t p : pixels) h = (h ^ p) * 1099511628211ull;
    return h;
}

void RunKeys(int key1, int key2) {
    uint8_t keys[256] = {};
    if (key1) keys[key1] = 1;
    if (key2) keys[key2] = 1;
    SetScriptedKeys(keys);
    RunFrame();
}

// Where two dumps part, with some of each around it.
std::string Difference(const std::string& a, const std::string& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const size_t from = i > 60 ? i - 60 : 0;
    return "\n    was: " + a.substr(from, 140) + "\n    now: " + b.substr(from, 140);
}

// The point is over: a new launch resumes it and plays the kept keys.
void Verify() {
    checks.recording = false;
    ShutDown();
    if (!StartHeadlessGame(config.dir, config.seed, config.argv0)) {
        Fail("suspend check: the game could not start again");
        return;
    }
    SetSaveDir(config.saves);
    SetDrawingEnabled(true);
    // Title frames, C, the frame the keys are let go: the first game frame
    // falls on the clock's phase of the frame after the suspend (three
    // frames make 50 ms), so the play clock reads as it would have.
    int wait = 1;
    while ((wait + 2 - static_cast<int>(checks.suspendedFrame % 3) + 3) % 3 != 0) ++wait;
    for (int i = 0; i < wait; ++i) RunKeys(0, 0);
    RunKeys(kKeyC, 0);
    RunKeys(0, 0);
    // The dump's lists of what happened since the last dump start here, as
    // they did when the point began.
    LaunchFreeDump();
    bool same = g.sceneCode != kSceneTitle;
    std::string report = same ? "" : "the title did not resume the record";
    for (size_t i = 0; i < checks.seen.size() && same; ++i) {
        const Seen& s = checks.seen[i];
        RunKeys(s.key1, s.key2);
        const std::string dump = LaunchFreeDump();
        if (dump != s.dump) {
            report = "frame " + std::to_string(i + 1) + " after the resume: the state differs" + Difference(s.dump, dump);
            same = false;
        } else if (PictureHash() != s.picture) {
            report = "frame " + std::to_string(i + 1) + " after the resume: the picture differs";
            same = false;
        }
    }
    if (SuspendFileStored()) {
        report = "the resumed record is still stored";
        same = false;
    }
    ++checks.points;
    if (!same) {
        ++checks.mismatches;
        std::fprintf(stderr, "autoplay: suspend check at frame %llu (%s): %s\n",
                     static_cast<unsigned long long>(checks.startedAt), checks.what.c_str(), report.c_str());
    }
    checks.seen.clear();
    SetDrawingEnabled(false);
}

bool DueNow() {
    if (g.sceneCode == kSceneTitle) return false;
    const int key = KindOfFrame();
    for (Kind& k : checks.kinds) {
        if (k.key != key) continue;
        if (k.checks < kChecksPerKind && gAuto.frames >= k.lastAt + kKindSpacing) {
            ++k.checks;
            k.lastAt = gAuto.frames;
            checks.what = "the " + std::to_string(k.checks) + ". showing of " + KindName(key);
            return true;
        }
        goto interval;
    }
    checks.kinds.push_back({key, 1, gAuto.frames});
    checks.what = "the first showing of " + KindName(key);
    return true;
interval:
    if (gAuto.frames < checks.nextAt) return false;
    checks.nextAt = gAuto.frames + config.every;
    checks.what = "a regular point, " + KindName(key);
    return true;
}

}  // namespace

void ConfigureSuspendChecks(const char* dir, unsigned seed, const char* argv0, const char* saves, uint64_t every) {
    config = {dir, seed, argv0, saves, every};
    checks = Checks{};
    checks.nextAt = every;
}

void SuspendCheckBeforeFrame() {
    if (!config.every || checks.recording || !DueNow()) return;
    SetDrawingEnabled(true);
    if (!SuspendGame()) {
        Fail("suspend check: the record could not be written");
        return;
    }
    LaunchFreeDump();
    checks.recording = true;
    checks.startedAt = gAuto.frames;
    checks.suspendedFrame = PresentedFrames();
}

void SuspendCheckAfterFrame(int key1, int key2) {
    if (!checks.recording) return;
    checks.seen.push_back({key1, key2, LaunchFreeDump(), PictureHash()});
    if (checks.seen.size() >= kFramesAfter) Verify();
}

void FinishSuspendCheck() {
    if (checks.recording) Verify();
}

int SuspendCheckPoints() { return checks.points; }
int SuspendCheckMismatches() { return checks.mismatches; }
std::string SuspendCheckKinds() {
    std::string s;
    for (const Kind& k : checks.kinds) s += (s.empty() ? "\"" : ", \"") + KindName(k.key) + "\"";
    return s;
}
