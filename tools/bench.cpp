// `porpor-tool bench`: the cost of each kind of frame against a bare
// clear-and-present loop of the same renderer, heap allocations per frame,
// peak memory, start-up to the first presented frame, the speed of the
// headless simulation with drawing skipped and of the automated player's
// whole game, and, on a display, what the paced window costs while nothing
// happens against porpor-bare-window (the least SDL program showing a
// picture at 60 fps) and how evenly its frames come.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "battle/battle.h"
#include "field/field.h"
#include "items/items.h"
#include "media/media.h"
#include "media/media_dev.h"
#include "media/os.h"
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
// The window start-up against the bare program: more runs, its wall time
// waits on the X server and varies more.
constexpr int kWindowStartupRuns = 11;
constexpr long kSimFrames = 6000;
constexpr int kSimRuns = 3;

struct Options {
    bool json = false;
    bool sdl = false;
    bool firstFrame = false;  // child mode: start, present one frame, exit
    const char* idleChild = nullptr;  // child mode: "title" or "field" in the window, paced
    int idleScale = 1;                // the window's scale in the idle runs
    double idleSeconds = 5;           // each idle measurement (0: none)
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

// The path of this program; false when it does not fit.
bool ThisProgram(char* out, size_t size) {
    std::string exe;
    if (!OsExecutablePath(&exe) || exe.size() >= size) return false;
    std::memcpy(out, exe.c_str(), exe.size() + 1);
    return true;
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

// The played script saves (the mother asks on the way): on a disk the sync
// and the new file's inode cost more than a thousand frames, which is the
// disk's speed, not the game's. Unless TMPDIR says otherwise, the run's
// throwaway files (its saves, and those of the programs it starts) live in
// memory.
void PreferMemoryTemp() {
    const char* tmp = std::getenv("TMPDIR");
    if (tmp && tmp[0]) return;
    if (access("/dev/shm", W_OK | X_OK) == 0) setenv("TMPDIR", "/dev/shm", 1);
}

bool StartBenchGame(const Options& o) {
    if (!o.sdl) UseHeadlessBackend();
    char base[PATH_MAX];
    if (o.dir)
        std::snprintf(base, sizeof base, "%s", o.dir);
    else
        FindToolData(nullptr, base, sizeof base);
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
    // The picture is on screen once presented: the pace's wait after it
    // (up to a frame from the window's opening) is not start-up.
    SetFramePacing(false);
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
    if (!ThisProgram(exe, sizeof exe)) return StartupResult{-1, -1};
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
        const double t0 = WallNowMs();
        OsChild child;
        if (!OsStartChild(args, &child)) break;
        char buf[64];
        const long long got = OsRead(child.output, buf, sizeof buf);
        const double t1 = WallNowMs();
        double used = 0;
        OsFinishChild(&child, &used);
        if (got > 0 && std::strncmp(buf, "presented", 9) == 0) {
            cpu[done] = used;
            runs[done++] = t1 - t0;
        }
    }
    if (done == 0) return StartupResult{-1, -1};
    return StartupResult{Median(runs, done), Median(cpu, done)};
}

// ---- Child processes ----------------------------------------------------------------

// The path of a program beside this one ("" when there is none).
void Beside(const char* name, char* out, size_t size) {
    char dir[PATH_MAX - 64];  // room for the name
    ExeDir(dir, sizeof dir);
    std::snprintf(out, size, "%s/%s", dir, name);
    if (access(out, X_OK) != 0) out[0] = '\0';
}

using Child = OsChild;

bool SpawnChild(char* const* args, Child* c) { return OsStartChild(args, c); }

// Reads the child's whole output into out and waits for it; its CPU time
// into *cpuMs. False when it failed.
bool FinishChild(Child& c, char* out, size_t size, double* cpuMs) {
    size_t used = 0;
    for (long long got; used + 1 < size && (got = OsRead(c.output, out + used, size - 1 - used)) > 0;)
        used += static_cast<size_t>(got);
    out[used] = '\0';
    double cpu = 0;
    const bool ok = OsFinishChild(&c, &cpu);
    if (cpuMs) *cpuMs = cpu;
    return ok;
}

// ---- Start-up of the window against the bare program ----------------------------------

// One fresh process until its "presented" line: wall and CPU time.
bool StartupOnce(char* const* args, double* wallMs, double* cpuMs) {
    Child c;
    const double t0 = WallNowMs();
    if (!SpawnChild(args, &c)) return false;
    char buf[64];
    const long long got = OsRead(c.output, buf, sizeof buf);
    *wallMs = WallNowMs() - t0;
    char rest[64];
    const bool ok = FinishChild(c, rest, sizeof rest, cpuMs);
    return ok && got > 0 && std::strncmp(buf, "presented", 9) == 0;
}

struct WindowStartup {
    double gameMs = -1, gameCpuMs = -1;  // the game's window to its first title frame
    double bareMs = -1, bareCpuMs = -1;  // porpor-bare-window to its first frame
};

// The two take turns, so a busy moment slows both alike; medians of each.
WindowStartup MeasureWindowStartup(const Options& o, const char* bare) {
    char exe[PATH_MAX];
    if (!ThisProgram(exe, sizeof exe)) return {};
    char benchWord[] = "bench", childWord[] = "--first-frame", sdlWord[] = "--sdl", dirWord[] = "--dir";
    char bareCopy[PATH_MAX], dirCopy[PATH_MAX] = "";
    std::snprintf(bareCopy, sizeof bareCopy, "%s", bare);
    if (o.dir) std::snprintf(dirCopy, sizeof dirCopy, "%s", o.dir);
    char* game[7] = {exe, benchWord, childWord, sdlWord, nullptr, nullptr, nullptr};
    if (o.dir) {
        game[4] = dirWord;
        game[5] = dirCopy;
    }
    char* yardstick[3] = {bareCopy, childWord, nullptr};
    double gw[kWindowStartupRuns], gc[kWindowStartupRuns], bw[kWindowStartupRuns], bc[kWindowStartupRuns];
    int games = 0, bares = 0;
    for (int r = 0; r < kWindowStartupRuns; ++r) {
        if (StartupOnce(yardstick, &bw[bares], &bc[bares])) ++bares;
        if (StartupOnce(game, &gw[games], &gc[games])) ++games;
    }
    WindowStartup w;
    if (games) w.gameMs = Median(gw, games), w.gameCpuMs = Median(gc, games);
    if (bares) w.bareMs = Median(bw, bares), w.bareCpuMs = Median(bc, bares);
    return w;
}

// ---- Idle: the paced window while nothing happens ------------------------------------

constexpr int kMaxIdleFrames = 60 * 600;
constexpr double kIdleWarmupMs = 1000;

// Child mode: the game in its window, paced as a player sees it, on the
// title or standing still on the field; after a second of warm-up, its CPU
// time and the spacing of its frames over the measured seconds.
int IdleChild(const Options& o) {
    Options window = o;
    window.sdl = true;
    SetWindowScale(o.idleScale);
    if (!StartBenchGame(window)) {
        RemoveBenchSaves();
        return 1;
    }
    if (!std::strcmp(o.idleChild, "field")) SetUpField();
    static double gaps[kMaxIdleFrames];
    const double start = WallNowMs();
    while (WallNowMs() - start < kIdleWarmupMs) RunFrame();
    const double from = WallNowMs(), cpuFrom = CpuNowMs();
    double last = from;
    int n = 0;
    while (n < kMaxIdleFrames && last - from < o.idleSeconds * 1000) {
        if (!RunFrame()) break;
        const double now = WallNowMs();
        gaps[n++] = now - last;
        last = now;
    }
    const double cpu = CpuNowMs() - cpuFrom;
    // Jitter: how far each frame-to-frame gap is from 1/60 s.
    for (int i = 0; i < n; ++i) gaps[i] = std::fabs(gaps[i] - 1000.0 / 60.0);
    std::sort(gaps, gaps + n);
    std::printf("idle cpu_ms=%.3f wall_ms=%.3f frames=%d jitter_p50_ms=%.4f jitter_p99_ms=%.4f jitter_max_ms=%.4f\n",
                cpu, last - from, n, n ? Percentile(gaps, n, 0.5) : -1, n ? Percentile(gaps, n, 0.99) : -1,
                n ? gaps[n - 1] : -1);
    std::fflush(stdout);
    ShutDown();
    RemoveBenchSaves();
    return 0;
}

struct IdleFigures {
    double cpuPct = -1;  // of one core, over the measured seconds
    double fps = -1;
    double jitterP50 = -1, jitterP99 = -1, jitterMax = -1;
};

bool ParseIdle(const char* line, IdleFigures* f) {
    const char* at = std::strstr(line, "idle ");
    double cpu = 0, wall = 0;
    int frames = 0;
    if (!at || std::sscanf(at, "idle cpu_ms=%lf wall_ms=%lf frames=%d", &cpu, &wall, &frames) != 3 || wall <= 0)
        return false;
    f->cpuPct = cpu * 100 / wall;
    f->fps = frames * 1000.0 / wall;
    if (const char* j = std::strstr(at, "jitter_p50_ms="))
        std::sscanf(j, "jitter_p50_ms=%lf jitter_p99_ms=%lf jitter_max_ms=%lf", &f->jitterP50, &f->jitterP99,
                    &f->jitterMax);
    return true;
}

struct IdleRun {
    int scale = 1;
    IdleFigures bare, title, field;
    IdleFigures machine;  // jitter of a plain sleep loop in this process meanwhile
};

// The machine's own share of the jitter: the benchmark sleeps to 1/60 s
// deadlines itself while the children run, doing nothing else. On a busy
// machine the scheduler wakes every sleeper late now and then.
void SleepLoopJitter(double seconds, IdleFigures* f) {
    static double gaps[kMaxIdleFrames];
    const uint64_t frameNs = 1000000000ull / 60;
    uint64_t deadline = OsNowNs();
    double last = WallNowMs();
    int n = 0;
    for (const double end = last + seconds * 1000; n < kMaxIdleFrames && last < end;) {
        deadline += frameNs;
        OsSleepUntilNs(deadline);
        const double now = WallNowMs();
        gaps[n++] = std::fabs(now - last - 1000.0 / 60.0);
        last = now;
    }
    if (n == 0) return;
    std::sort(gaps, gaps + n);
    f->jitterP50 = Percentile(gaps, n, 0.5);
    f->jitterP99 = Percentile(gaps, n, 0.99);
    f->jitterMax = gaps[n - 1];
}

// The bare program, the title and the still field at one scale, all three
// running at once, so they share whatever else the machine is doing.
IdleRun MeasureIdle(const Options& o, const char* bare, int scale) {
    IdleRun run;
    run.scale = scale;
    char exe[PATH_MAX];
    if (!ThisProgram(exe, sizeof exe)) return run;
    char bareCopy[PATH_MAX], dirCopy[PATH_MAX] = "", scaleText[8], secondsText[32];
    std::snprintf(bareCopy, sizeof bareCopy, "%s", bare);
    if (o.dir) std::snprintf(dirCopy, sizeof dirCopy, "%s", o.dir);
    std::snprintf(scaleText, sizeof scaleText, "%d", scale);
    std::snprintf(secondsText, sizeof secondsText, "%g", o.idleSeconds);
    char benchWord[] = "bench", childWord[] = "--idle-child", scaleWord[] = "--idle-scale",
         secondsWord[] = "--idle-seconds", dirWord[] = "--dir", title[] = "title", field[] = "field";
    char* yardstick[] = {bareCopy, scaleWord, scaleText, secondsWord, secondsText, nullptr};
    char* titleArgs[] = {exe, benchWord, childWord, title, scaleWord, scaleText, secondsWord, secondsText,
                         o.dir ? dirWord : nullptr, dirCopy, nullptr};
    char* fieldArgs[] = {exe, benchWord, childWord, field, scaleWord, scaleText, secondsWord, secondsText,
                         o.dir ? dirWord : nullptr, dirCopy, nullptr};
    char* const* args[3] = {yardstick, titleArgs, fieldArgs};
    IdleFigures* into[3] = {&run.bare, &run.title, &run.field};
    Child children[3];
    bool started[3] = {};
    for (int i = 0; i < 3; ++i) started[i] = SpawnChild(args[i], &children[i]);
    SleepLoopJitter(kIdleWarmupMs / 1000 + o.idleSeconds, &run.machine);
    for (int i = 0; i < 3; ++i) {
        if (!started[i]) continue;
        char out[512];
        if (FinishChild(children[i], out, sizeof out, nullptr)) ParseIdle(out, into[i]);
    }
    return run;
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

// ---- The automated player's whole game ------------------------------------------------

struct AutoplayResult {
    double fps = -1;  // frames over the process's CPU time
    long frames = 0;
};

// `porpor-tool autoplay` from the title to the results page and the second
// leg, in a process of its own (its start-up is in the time, a few ms).
AutoplayResult MeasureAutoplay(const Options& o) {
    AutoplayResult r;
    char tool[PATH_MAX];
    Beside("porpor-tool", tool, sizeof tool);
    if (!tool[0]) return r;
    char autoplayWord[] = "autoplay", jsonWord[] = "--json", dirWord[] = "--dir", dirCopy[PATH_MAX] = "";
    if (o.dir) std::snprintf(dirCopy, sizeof dirCopy, "%s", o.dir);
    char* args[] = {tool, autoplayWord, jsonWord, o.dir ? dirWord : nullptr, dirCopy, nullptr};
    Child c;
    if (!SpawnChild(args, &c)) return r;
    static char out[16384];
    double cpu = 0;
    const bool ok = FinishChild(c, out, sizeof out, &cpu);
    const char* frames = std::strstr(out, "\"frames\": ");
    if (!ok || !frames || !std::strstr(out, "\"reachedResults\": true") || cpu <= 0) return r;
    r.frames = std::atol(frames + 10);
    r.fps = r.frames * 1000.0 / cpu;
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

// Everything one run measured, for the table or the JSON record.
struct Report {
    const SceneResult* scenes;
    int sceneCount;
    double rss;
    StartupResult startup;
    SimResult sim;
    AutoplayResult autoplay;
    bool display = false;  // the window figures were measured
    WindowStartup windowStartup;
    IdleRun idle[2];       // at 1x and 2x
};

double Over(double a, double b) { return a > 0 && b > 0 ? a / b : -1; }

// The worst jitter figure of the runs at both scales.
double WorstJitter(const Report& r, double IdleFigures::*figure) {
    double worst = -1;
    for (const IdleRun& run : r.idle) worst = std::max({worst, run.title.*figure, run.field.*figure});
    return worst;
}

void PrintIdle(const char* label, const IdleFigures& f, const IdleFigures& bare) {
    std::printf("  %-6s %6.2f %% of a core  x%-5.2f %5.1f frames/s  jitter p50 %.3f p99 %.3f max %.3f ms\n", label,
                f.cpuPct, Over(f.cpuPct, bare.cpuPct), f.fps, f.jitterP50, f.jitterP99, f.jitterMax);
}

void PrintTable(const Report& rep, const Options& o) {
    const SceneResult* r = rep.scenes;
    const int n = rep.sceneCount;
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
    std::printf("peak resident memory:        %.1f MB\n", rep.rss);
    std::printf("start-up to first frame:     %.1f ms wall, %.1f ms CPU (median of %d fresh processes)\n",
                rep.startup.wallMs, rep.startup.cpuMs, kStartupRuns);
    std::printf("headless simulation:         %.0f frames/s (CPU; best of %d replays of %ld frames, %d battles, "
                "no drawing)\n", rep.sim.fps, kSimRuns, rep.sim.frames, rep.sim.battles);
    std::printf("automated game:              %.0f frames/s (CPU; porpor-tool autoplay, %ld frames)\n",
                rep.autoplay.fps, rep.autoplay.frames);
    if (rep.display) {
        const WindowStartup& w = rep.windowStartup;
        std::printf("window start-up:             %.1f ms wall, %.1f ms CPU; porpor-bare-window %.1f ms, %.1f ms CPU "
                    "(x%.2f wall, x%.2f CPU; medians of %d, in turns)\n",
                    w.gameMs, w.gameCpuMs, w.bareMs, w.bareCpuMs, Over(w.gameMs, w.bareMs),
                    Over(w.gameCpuMs, w.bareCpuMs), kWindowStartupRuns);
        for (const IdleRun& run : rep.idle) {
            std::printf("idle window at %dx, paced, %.0f s each, all three at once (x: against the bare program):\n",
                        run.scale, o.idleSeconds);
            std::printf("  %-6s %6.2f %% of a core         %5.1f frames/s\n", "bare", run.bare.cpuPct, run.bare.fps);
            PrintIdle("title", run.title, run.bare);
            PrintIdle("field", run.field, run.bare);
            std::printf("  %-6s a plain sleep loop meanwhile: jitter p50 %.3f p99 %.3f max %.3f ms\n", "machine",
                        run.machine.jitterP50, run.machine.jitterP99, run.machine.jitterMax);
        }
        std::printf("jitter: how far each frame-to-frame gap is from 1/60 s (machine: what the scheduler alone adds)\n");
    } else {
        std::printf("idle window and window start-up: not measured (no display, or --idle-seconds 0; "
                    "run under xvfb-run -a)\n");
    }
    if (!counted) std::printf("(allocations are counted only by porpor-bench)\n");
    std::printf("x floor: the scene's median over the floor's, the two measured in turns of %d frames\n",
                kTurnFrames);
}

void PrintJson(const Report& rep, const Options& o) {
    const SceneResult* r = rep.scenes;
    const int n = rep.sceneCount;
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
                allocs, rep.rss, rep.startup.wallMs, rep.startup.cpuMs);
    std::printf(", \"headless_fps\": %.0f, \"setup_allocs\": %llu", rep.sim.fps,
                static_cast<unsigned long long>(o.setupAllocs));
    std::printf(", \"sim_frames\": %ld, \"sim_battles\": %d", rep.sim.frames, rep.sim.battles);
    std::printf(", \"autoplay_fps\": %.0f, \"autoplay_frames\": %ld", rep.autoplay.fps, rep.autoplay.frames);
    // The window's figures; -1 where they were not measured.
    const WindowStartup& w = rep.windowStartup;
    std::printf(", \"window_startup_ms\": %.3f, \"window_startup_cpu_ms\": %.3f, \"bare_startup_ms\": %.3f, "
                "\"bare_startup_cpu_ms\": %.3f, \"window_startup_ratio\": %.4f",
                w.gameMs, w.gameCpuMs, w.bareMs, w.bareCpuMs, Over(w.gameMs, w.bareMs));
    for (const IdleRun& run : rep.idle) {
        const int x = run.scale;
        std::printf(", \"idle_bare_pct_%dx\": %.3f, \"idle_title_pct_%dx\": %.3f, \"idle_field_pct_%dx\": %.3f", x,
                    run.bare.cpuPct, x, run.title.cpuPct, x, run.field.cpuPct);
        std::printf(", \"idle_title_ratio_%dx\": %.4f, \"idle_field_ratio_%dx\": %.4f, \"idle_fps_%dx\": %.2f", x,
                    Over(run.title.cpuPct, run.bare.cpuPct), x, Over(run.field.cpuPct, run.bare.cpuPct), x,
                    std::min(run.title.fps, run.field.fps));
    }
    double machineP99 = -1;
    for (const IdleRun& run : rep.idle) machineP99 = std::max(machineP99, run.machine.jitterP99);
    std::printf(", \"jitter_p50_ms\": %.4f, \"jitter_p99_ms\": %.4f, \"jitter_max_ms\": %.4f, "
                "\"machine_jitter_p99_ms\": %.4f}\n",
                WorstJitter(rep, &IdleFigures::jitterP50), WorstJitter(rep, &IdleFigures::jitterP99),
                WorstJitter(rep, &IdleFigures::jitterMax), machineP99);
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
        } else if (!std::strcmp(argv[i], "--idle-child") && i + 1 < argc) {
            o->idleChild = argv[++i];
            if (std::strcmp(o->idleChild, "title") && std::strcmp(o->idleChild, "field")) return false;
        } else if (!std::strcmp(argv[i], "--idle-scale") && i + 1 < argc) {
            o->idleScale = std::atoi(argv[++i]);
            if (o->idleScale < 1 || o->idleScale > 4) return false;
        } else if (!std::strcmp(argv[i], "--idle-seconds") && i + 1 < argc) {
            o->idleSeconds = std::atof(argv[++i]);
            if (!(o->idleSeconds >= 0 && o->idleSeconds <= 600)) return false;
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
                     "usage: porpor-tool bench [--json] [--sdl] [--dir DIR] [--frames N] [--warmup N] [--idle-seconds S]\n");
        return 2;
    }
    if (o.firstFrame) return FirstFrameChild(o);
    if (o.idleChild) return IdleChild(o);
    PreferMemoryTemp();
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

    Report rep{results, n, rss, startup, MeasureSimulation(o), MeasureAutoplay(o)};
    rep.idle[0].scale = 1;
    rep.idle[1].scale = 2;
    // The window figures need a display and the yardstick beside this program.
    char bare[PATH_MAX];
    Beside("porpor-bare-window", bare, sizeof bare);
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    rep.display = o.idleSeconds > 0 && bare[0] && ((display && *display) || (wayland && *wayland));
    if (rep.display) {
        rep.windowStartup = MeasureWindowStartup(o, bare);
        for (IdleRun& run : rep.idle) run = MeasureIdle(o, bare, run.scale);
    }
    RemoveBenchSaves();
    if (o.json)
        PrintJson(rep, o);
    else
        PrintTable(rep, o);
    if (!sceneOk) {
        std::fprintf(stderr, "bench: the battle scene did not hold still\n");
        return 1;
    }
    return 0;
}
