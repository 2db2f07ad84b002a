// `porpor-tool bench`: the cost of each kind of frame against a bare
// clear-and-present loop of the same renderer, heap allocations per frame,
// peak memory, start-up to the first presented frame, and the speed of the
// headless simulation with drawing skipped.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "battle/battle.h"
#include "field/field.h"
#include "items/items.h"
#include "media/os.h"
#include "media/media.h"
#include "media/media_dev.h"
#include "save/save.h"
#include "shell/shell.h"
#include "tools/commands.h"
#include "world/world.h"


// Defined only by porpor-bench, whose heap counts allocations.
extern "C" uint64_t PorporAllocCount() __attribute__((weak));
extern "C" void PorporAllocTrace(int on) __attribute__((weak));

namespace {

constexpr int kMaxFrames = 100000;
constexpr int kStartupRuns = 5;
constexpr long kSimFrames = 6000;
constexpr int kSimRuns = 3;

struct Options {
    bool json = false;
    bool sdl = false;
    bool firstFrame = false;  // child mode: start, present one frame, exit
    const char* dir = nullptr;
    int frames = 2000;
    int warmup = 120;
    char renderer[32] = "";  // filled in after the run
    uint64_t setupAllocs = 0;  // start-up's allocations: shows the hook counts
};

struct SceneResult {
    const char* key;  // JSON key prefix
    const char* label;
    double medianMs;
    double p95Ms;
    double floorMs;      // the floor's median, measured in turns with the scene
    uint64_t maxAllocs;  // most allocations seen in one measured frame
};

// The floor and a scene take turns in runs of this many frames, so both
// see the same machine: a busy moment slows them alike.
constexpr int kTurnFrames = 50;

double CpuNowMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

double WallNowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

uint64_t Allocs() { return PorporAllocCount ? PorporAllocCount() : 0; }

double Percentile(double* sorted, int n, double p) {
    int i = static_cast<int>(p * (n - 1) + 0.5);
    return sorted[std::clamp(i, 0, n - 1)];
}

// The folder holding this executable (the data of a build lives there).
void ExeDir(char* out, size_t size) {
    std::string exe;
    if (!OsExecutablePath(&exe) || exe.size() >= size) {
        std::snprintf(out, size, ".");
        return;
    }
    std::memcpy(out, exe.c_str(), exe.size() + 1);
    char* slash = std::strrchr(out, '/');
    if (slash) *slash = '\0';
}

// The run's own save folder: a benchmark reads the data folder it is pointed
// at and leaves it as it was, so whatever the played script saves goes into
// a throwaway folder, made once per process and removed at its end.
char benchSaves[PATH_MAX] = "";

void RemoveBenchSaves() {
    if (benchSaves[0]) RemoveTempSaveDir(benchSaves);
    benchSaves[0] = '\0';
}

bool StartBenchGame(const Options& o) {
    if (!o.sdl) UseHeadlessBackend();
    char base[PATH_MAX];
    if (o.dir)
        std::snprintf(base, sizeof base, "%s", o.dir);
    else
        ExeDir(base, sizeof base);
    SetDataDir(base);
    if (!benchSaves[0] && !MakeTempSaveDir(benchSaves, sizeof benchSaves, "bench-saves")) {
        benchSaves[0] = '\0';
        std::fprintf(stderr, "bench: cannot make a save folder\n");
        return false;
    }
    SetSaveDir(benchSaves);
    return StartUp(1);
}

// ---- Scenes ------------------------------------------------------------------

void NoKeys() {
    uint8_t none[256] = {};
    SetScriptedKeys(none);
}

// Leaves the title for the world map just outside the village, radius 7.
void SetUpField() {
    g.playClock.playStartTick = GetTickMs(0);
    DeleteImage(g.monsterPicture, 0);
    g.monsterPicture = -1;
    g.uiMode = kModeWalking;
    g.sceneCode = kSceneField;
    LoadMap(0, 76, 37);
    for (int i = 0; i < 400 && g.sceneCode != kSceneField; ++i) RunFrame();
    g.viewRadius = 7;
}

// Six full lines of 24 full-width characters (48 bytes each).
void SetUpMessage() {
    static constexpr const char* kLines[kMessageLineCount] = {
        "ころみんは　ふしぎな　ちからで　まものを　たおす",
        "けいけんちを　たくさん　かくとくした！すごいぞ！",
        "ゴールドを　たくさん　てにいれた！　やったね！！",
        "ころみんの　レベルが　あがった！　おめでとう！！",
        "さいだいＨＰが　ふえた！さいだいＭＰも　ふえた！",
        "ちからと　まもりが　あがった！つぎも　がんばろう",
    };
    for (int k = 0; k < kMessageLineCount; ++k)
        std::snprintf(g.messageLines[k], kMessageLineBytes, "%s", kLines[k]);
    g.uiMode = kModeMessage;
}

// A battle on the world map with the scouter in the bag; the command menu
// waits for a key and the monster keeps blinking.
void SetUpBattle() {
    ClearMessageLines();
    g.uiMode = kModeWalking;
    if (!HasItem(kCatScouter)) AddItem(kCatScouter, kAddSilently);
    StartBattle(kPorporEggplant);
}

// The message window's last line written out a letter a frame, over and
// over: each frame changes one row of the window.
void RevealFrame() {
    static constexpr const char kLine[] = "つぎの　まちは　きたの　はしを　わたった　さき";
    static int letters = 0;
    letters = (letters + 1) % (static_cast<int>(sizeof kLine - 1) / 2 + 1);
    std::memcpy(g.messageLines[kMessageLineCount - 1], kLine, 2 * letters);
    g.messageLines[kMessageLineCount - 1][2 * letters] = '\0';
    RunFrame();
}

void KeepBlinking() {
    if (g.sceneCode == kSceneBattle && g.monsterBlink < 8) g.monsterBlink = 120;
}

// The bare renderer: a clear and a present, drawn in full every frame.
void FloorFrame() {
    SetPictureReuse(false);
    ClearScreen();
    FlipScreen();
    SetPictureReuse(true);
}

void GameFrame() {
    KeepBlinking();
    RunFrame();
}

// Times one frame into *sample; the most allocations of a frame so far.
void TimeFrame(void (*frame)(), double* sample, uint64_t* maxAllocs) {
    const uint64_t a0 = Allocs();
    const double t0 = CpuNowMs();
    frame();
    *sample = CpuNowMs() - t0;
    *maxAllocs = std::max(*maxAllocs, Allocs() - a0);
}

// The scene's frames, and as many floor frames in turns with them (the
// floor alone when frame is the floor).
SceneResult Measure(const char* key, const char* label, void (*frame)(), const Options& o, double* samples,
                    double* floorSamples) {
    for (int i = 0; i < o.warmup; ++i) frame();
    uint64_t maxAllocs = 0;
    if (PorporAllocTrace && std::getenv("PORPOR_BENCH_TRACE")) {
        std::fprintf(stderr, "== %s\n", label);
        PorporAllocTrace(1);
    }
    const bool paired = frame != FloorFrame;
    for (int done = 0; done < o.frames;) {
        const int run = std::min(kTurnFrames, o.frames - done);
        uint64_t floorAllocs = 0;
        for (int i = 0; paired && i < run; ++i) TimeFrame(FloorFrame, &floorSamples[done + i], &floorAllocs);
        for (int i = 0; i < run; ++i) TimeFrame(frame, &samples[done + i], &maxAllocs);
        done += run;
    }
    if (PorporAllocTrace) PorporAllocTrace(0);
    // PORPOR_BENCH_SHOTS=DIR keeps the last frame of each scene, to check
    // that the bench draws what it claims to.
    if (const char* shots = std::getenv("PORPOR_BENCH_SHOTS")) {
        char path[PATH_MAX];
        std::snprintf(path, sizeof path, "%s/bench_%s.png", shots, key);
        SaveScreenshotPng(path);
    }
    std::sort(samples, samples + o.frames);
    const double median = Percentile(samples, o.frames, 0.5);
    double floor = median;
    if (paired) {
        std::sort(floorSamples, floorSamples + o.frames);
        floor = Percentile(floorSamples, o.frames, 0.5);
    }
    return SceneResult{key, label, median, Percentile(samples, o.frames, 0.95), floor, maxAllocs};
}

// ---- Start-up: a fresh process until its first presented frame ---------------

// Child mode: the game starts, presents the title once and says so.
int FirstFrameChild(const Options& o) {
    const double t0 = WallNowMs();
    if (!StartBenchGame(o)) {
        RemoveBenchSaves();
        return 1;
    }
    const double t1 = WallNowMs();
    RunFrame();
    const double t2 = WallNowMs();
    std::fputs("presented\n", stdout);
    if (std::getenv("PORPOR_BENCH_TRACE"))
        std::fprintf(stderr, "first frame: start-up %.1f ms, frame %.1f ms\n", t1 - t0, t2 - t1);
    std::fflush(stdout);
    RemoveBenchSaves();
    _exit(0);  // the parent's clock has stopped; skip the shutdown
}

struct StartupResult {
    double wallMs;  // spawn to the "presented" line
    double cpuMs;   // the child's CPU time, which it ends right after
};

// Median of a few values (sorted in place).
double Median(double* v, int n) {
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && v[j] < v[j - 1]; --j) std::swap(v[j], v[j - 1]);
    return v[n / 2];
}

// Medians over a few runs of the time from spawning the process to reading
// its "presented" line; -1 when it cannot be measured. The wall time waits
// on the X server and the disk too; the CPU time is the steadier figure on
// a busy machine.
StartupResult MeasureStartup(const Options& o) {
    char exe[PATH_MAX];
    std::string self;
    if (!OsExecutablePath(&self) || self.size() >= sizeof exe) return StartupResult{-1, -1};
    std::memcpy(exe, self.c_str(), self.size() + 1);
    char benchWord[] = "bench", childWord[] = "--first-frame", sdlWord[] = "--sdl", dirWord[] = "--dir";
    char dirCopy[PATH_MAX] = "";
    if (o.dir) std::snprintf(dirCopy, sizeof dirCopy, "%s", o.dir);
    char* args[8];
    int n = 0;
    args[n++] = exe;
    args[n++] = benchWord;
    args[n++] = childWord;
    if (o.sdl) args[n++] = sdlWord;
    if (o.dir) {
        args[n++] = dirWord;
        args[n++] = dirCopy;
    }
    args[n] = nullptr;

    double runs[kStartupRuns], cpu[kStartupRuns];
    int done = 0;
    for (int r = 0; r < kStartupRuns; ++r) {
        char buf[64] = "";
        double wall = 0, used = 0;
        if (!OsTimeFirstOutput(args, buf, sizeof buf, &wall, &used)) break;
        if (std::strncmp(buf, "presented", 9) == 0) {
            cpu[done] = used;
            runs[done++] = wall;
        }
    }
    if (done == 0) return StartupResult{-1, -1};
    return StartupResult{Median(runs, done), Median(cpu, done)};
}

// ---- Headless simulation with drawing skipped --------------------------------

// A few thousand frames of play on the world map: walk each way, pressing
// Z now and then, which talks, examines, fights and reads on.
struct KeyStep {
    int key1;
    int key2;
    int frames;
};
constexpr KeyStep kPlayScript[] = {
    {kKeyRight, 0, 150}, {kKeyZ, 0, 90},    {kKeyDown, 0, 150}, {kKeyZ, 0, 90},
    {kKeyLeft, 0, 150},  {kKeyZ, 0, 90},    {kKeyUp, 0, 150},   {kKeyZ, 0, 90},
    {kKeyRight, kKeyZ, 120}, {kKeyLeft, kKeyZ, 120}, {kKeyDown, kKeyZ, 120}, {kKeyUp, kKeyZ, 120},
};

struct SimResult {
    double fps;
    long frames;
    int battles;
};

// One replay of the script from a fresh start; its CPU time in ms.
double PlayOnce(const Options& o, long* framesOut, int* battlesOut) {
    Options headless = o;
    headless.sdl = false;
    if (!StartBenchGame(headless)) return -1;
    SetDrawingEnabled(false);
    SetUpField();
    long frames = 0;
    int battles = 0;
    char lastScene = g.sceneCode;
    const double t0 = CpuNowMs();
    while (frames < kSimFrames) {
        for (const KeyStep& s : kPlayScript) {
            uint8_t keys[256] = {};
            keys[s.key1] = 1;
            if (s.key2) keys[s.key2] = 1;
            SetScriptedKeys(keys);
            for (int i = 0; i < s.frames && frames < kSimFrames; ++i, ++frames) {
                RunFrame();
                if (g.sceneCode == kSceneBattle && lastScene != kSceneBattle) ++battles;
                lastScene = g.sceneCode;
            }
        }
    }
    const double ms = CpuNowMs() - t0;
    SetDrawingEnabled(true);
    ShutDown();
    *framesOut = frames;
    *battlesOut = battles;
    return ms;
}

// The best of a few replays: a busy machine only ever slows a run down.
SimResult MeasureSimulation(const Options& o) {
    SimResult r{-1, 0, 0};
    for (int run = 0; run < kSimRuns; ++run) {
        const double ms = PlayOnce(o, &r.frames, &r.battles);
        if (ms < 0) return SimResult{-1, 0, 0};
        const double fps = ms > 0 ? r.frames * 1000.0 / ms : 0;
        r.fps = std::max(r.fps, fps);
    }
    return r;
}

// ---- Report ----------------------------------------------------------------------

double PeakRssMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

// A scene's cost in floors, against the floor measured in turns with it.
double Ratio(const SceneResult& r) { return r.floorMs > 0 ? r.medianMs / r.floorMs : 0.0; }

void PrintTable(const SceneResult* r, int n, const Options& o, double rss, const StartupResult& startup,
                const SimResult& sim) {
    const bool counted = PorporAllocCount != nullptr;
    std::printf("porpor bench: %s backend (%s renderer), %d frames per scene after %d of warm-up, CPU time per frame\n",
                o.sdl ? "SDL" : "headless", o.renderer, o.frames, o.warmup);
    std::printf("%-38s %10s %10s %10s %8s %12s\n", "scene", "median ms", "p95 ms", "floor ms", "x floor",
                "allocs/frame");
    for (int i = 0; i < n; ++i) {
        std::printf("%-38s %10.4f %10.4f %10.4f %8.2f ", r[i].label, r[i].medianMs, r[i].p95Ms, r[i].floorMs,
                    Ratio(r[i]));
        if (counted)
            std::printf("%12llu\n", static_cast<unsigned long long>(r[i].maxAllocs));
        else
            std::printf("%12s\n", "n/a");
    }
    std::printf("peak resident memory:        %.1f MB\n", rss);
    std::printf("start-up to first frame:     %.1f ms wall, %.1f ms CPU (median of %d fresh processes)\n",
                startup.wallMs, startup.cpuMs, kStartupRuns);
    std::printf("headless simulation:         %.0f frames/s (CPU; best of %d replays of %ld frames, %d battles, "
                "no drawing)\n", sim.fps, kSimRuns, sim.frames, sim.battles);
    if (!counted) std::printf("(allocations are counted only by porpor-bench)\n");
    std::printf("x floor: the scene's median over the floor's, the two measured in turns of %d frames\n",
                kTurnFrames);
}

void PrintJson(const SceneResult* r, int n, const Options& o, double rss, const StartupResult& startup,
               const SimResult& sim) {
    long long allocs = 0;
    for (int i = 0; i < n; ++i) allocs = std::max(allocs, static_cast<long long>(r[i].maxAllocs));
    if (!PorporAllocCount) allocs = -1;
    std::printf("{\"backend\": \"%s\", \"renderer\": \"%s\", \"frames\": %d, \"warmup\": %d",
                o.sdl ? "sdl" : "headless", o.renderer, o.frames, o.warmup);
    for (int i = 0; i < n; ++i)
        std::printf(", \"%s_ms\": %.6f, \"%s_p95_ms\": %.6f, \"%s_allocs\": %llu", r[i].key, r[i].medianMs, r[i].key,
                    r[i].p95Ms, r[i].key, static_cast<unsigned long long>(r[i].maxAllocs));
    for (int i = 1; i < n; ++i)
        std::printf(", \"%s_ratio\": %.4f, \"%s_floor_ms\": %.6f", r[i].key, Ratio(r[i]), r[i].key, r[i].floorMs);
    std::printf(", \"allocs_per_frame\": %lld, \"peak_rss_mb\": %.2f, \"startup_ms\": %.3f, \"startup_cpu_ms\": %.3f",
                allocs, rss, startup.wallMs, startup.cpuMs);
    std::printf(", \"headless_fps\": %.0f, \"setup_allocs\": %llu", sim.fps,
                static_cast<unsigned long long>(o.setupAllocs));
    std::printf(", \"sim_frames\": %ld, \"sim_battles\": %d}\n", sim.frames, sim.battles);
}

bool ParseOptions(int argc, char** argv, Options* o) {
    for (int i = 2; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--json")) {
            o->json = true;
        } else if (!std::strcmp(argv[i], "--sdl")) {
            o->sdl = true;
        } else if (!std::strcmp(argv[i], "--first-frame")) {
            o->firstFrame = true;
        } else if (!std::strcmp(argv[i], "--dir") && i + 1 < argc) {
            o->dir = argv[++i];
        } else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) {
            o->frames = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--warmup") && i + 1 < argc) {
            o->warmup = std::atoi(argv[++i]);
        } else {
            return false;
        }
    }
    return o->frames >= 1 && o->frames <= kMaxFrames && o->warmup >= 0;
}

// porpor-tool carries no counting heap: hand over to porpor-bench beside it.
void HandOverToCountingBinary(char** argv) {
    if (PorporAllocCount) return;
    char path[PATH_MAX + 16];
    ExeDir(path, PATH_MAX);
    std::strcat(path, "/porpor-bench");
    if (access(path, X_OK) != 0) return;
    argv[0] = path;
    execv(path, argv);
}

}  // namespace

int ToolBench(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, &o)) {
        std::fprintf(stderr,
                     "usage: porpor-tool bench [--json] [--sdl] [--dir DIR] [--frames N] [--warmup N]\n");
        return 2;
    }
    if (o.firstFrame) return FirstFrameChild(o);
    HandOverToCountingBinary(argv);

    const StartupResult startup = MeasureStartup(o);
    const uint64_t setupAllocs0 = Allocs();
    if (!StartBenchGame(o)) {
        std::fprintf(stderr, "bench: the media kit could not start\n");
        RemoveBenchSaves();
        return 1;
    }
    SetFramePacing(false);
    NoKeys();
    o.setupAllocs = Allocs() - setupAllocs0;
    static double samples[kMaxFrames], floorSamples[kMaxFrames];
    SceneResult results[6];
    int n = 0;
    results[n++] = Measure("floor", "floor (clear + present)", FloorFrame, o, samples, floorSamples);
    results[n++] = Measure("title", "title", GameFrame, o, samples, floorSamples);
    SetUpField();
    results[n++] = Measure("field", "field r7, status + commands", GameFrame, o, samples, floorSamples);
    SetUpMessage();
    results[n++] = Measure("message", "field, message window full", GameFrame, o, samples, floorSamples);
    results[n++] = Measure("reveal", "field, message, a letter a frame", RevealFrame, o, samples, floorSamples);
    SetUpBattle();
    results[n++] = Measure("battle", "battle, menu + scouter + blink", GameFrame, o, samples, floorSamples);
    const bool sceneOk = g.sceneCode == kSceneBattle && g.uiMode == kModeBattleCommands;
    std::snprintf(o.renderer, sizeof o.renderer, "%s", RendererName());
    const double rss = PeakRssMb();
    ShutDown();

    const SimResult sim = MeasureSimulation(o);
    RemoveBenchSaves();
    if (o.json)
        PrintJson(results, n, o, rss, startup, sim);
    else
        PrintTable(results, n, o, rss, startup, sim);
    if (!sceneOk) {
        std::fprintf(stderr, "bench: the battle scene did not hold still\n");
        return 1;
    }
    return 0;
}
