// `porpor-tool autoplay`: plays the whole game headless through the keys a
// person has, from the title to the results page, then loads that save and
// takes the post-ending events; prints a summary (or one JSON object).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "lang/lang.h"
#include "media/media.h"
#include "media/media_dev.h"
#include "save/save.h"
#include "shell/shell.h"
#include "tools/autoplay.h"
#include "tools/commands.h"
#include "tools/setup_commands.h"

namespace {

// Holds the figures copied out of the game state `g` before each `ShutDown`, so they can still be
// printed once the game is gone. After a second leg the defeats, fled, level, gold and chest
// figures are overwritten, while score, grade and play time stay those of the first leg.
struct Summary {
    bool reachedResults;
    uint64_t frames;
    uint32_t playTimeMs;
    int battles, fled, defeats, level, gold, chestsOpened, score;
    // Zero until the results have been computed; both output forms then print '-' in its place.
    char grade;
};

// Counts the objects in slots 50 to 99, both ends included, whose `eventState` is exactly 1; other
// nonzero states do not count. It reads the live `g`, so call it before `ShutDown`.
int ChestsOpened() {
    int n = 0;
    for (int i = 50; i <= 99; ++i) n += g.objects[i].eventState == 1;
    return n;
}

// Shared by both legs. The save folder and the drawing switch are set only once the headless game
// has started; on failure neither is touched and the caller has to clean up.
bool Start(const char* dir, unsigned seed, const char* argv0, const char* saves) {
    if (!StartHeadlessGame(dir, seed, argv0)) return false;
    SetSaveDir(saves);
    SetDrawingEnabled(false);
    return true;
}

// Texts still in Japanese while playing in English: how many were drawn
// (the kit counts them even with drawing off) and the first few.
void PrintUntranslated() {
    std::fprintf(stderr, "autoplay: %llu untranslated texts drawn\n",
                 static_cast<unsigned long long>(UntranslatedDraws()));
    // Ends at the first empty sample, so fewer than `kTextAuditSamples` lines appear when fewer
    // were recorded.
    for (int i = 0; i < kTextAuditSamples && UntranslatedDrawSample(i)[0]; ++i)
        std::fprintf(stderr, "  %s\n", UntranslatedDrawSample(i));
}

// Watches the ending roll until the results page has been computed.
void WatchEnding() {
    // The limit of 7000 frames keeps a roll that never computes its results from looping forever;
    // a stopped run leaves at once.
    for (int i = 0; i < 7000 && !Stopped() && !g.results.computed; ++i) {
        Frame();
        if (i == 900 && gAuto.shotDir) Shot("ending");
    }
    for (int i = 0; i < 5 && !Stopped(); ++i) Frame();
    if (g.results.computed) Shot("results");
}

// Each defeat as "map M (x,y) L<level> vs L<monster level>/<hp>", a swamp death as "... swamp".
void DescribeDefeat(const AutoRun::Defeat& d, char* out, size_t size) {
    // A monster level of zero or less marks a death without a monster. With level 5 against a
    // level 7 monster of 40 HP on map 3 the text is "map 3 (10,12) L5 vs L7/40HP".
    if (d.monsterLevel > 0)
        std::snprintf(out, size, "map %d (%d,%d) L%d vs L%d/%dHP", d.map, d.x, d.y, d.level, d.monsterLevel,
                      d.monsterMaxHp);
    else
        std::snprintf(out, size, "map %d (%d,%d) L%d swamp", d.map, d.x, d.y, d.level);
}

// Continues the JSON object that `PrintSummary` has opened: it starts with a comma and closes only
// its own array, leaving the outer brace to the caller.
void PrintDefeatsJson() {
    std::printf(", \"witchLevel\": %d, \"finalLevel\": %d, \"godLevel\": %d, \"defeatPlaces\": [", gAuto.witchLevel,
                gAuto.finalLevel, gAuto.godLevel);
    for (int i = 0; i < gAuto.defeatCount; ++i) {
        const AutoRun::Defeat& d = gAuto.defeats[i];
        std::printf("%s{\"map\": %d, \"x\": %d, \"y\": %d, \"level\": %d, \"monsterLevel\": %d, "
                    "\"monsterMaxHp\": %d, \"afterEnding\": %s}",
                    i ? ", " : "", d.map, d.x, d.y, d.level, d.monsterLevel, d.monsterMaxHp,
                    d.afterEnding ? "true" : "false");
    }
    std::printf("]");
}

void PrintSummary(const Summary& s, bool json, unsigned seed) {
    if (json) {
        std::printf(
            "{\"seed\": %u, \"reachedResults\": %s, \"frames\": %llu, \"playTimeMs\": %u, \"battles\": %d, "
            "\"fled\": %d, \"defeats\": %d, \"level\": %d, \"gold\": %d, \"chestsOpened\": %d, \"score\": %d, "
            "\"grade\": \"%c\", \"storyDefeats\": %d, \"saveLoaded\": %s, \"godBeaten\": %s, \"bonusCollected\": %s, \"failure\": \"%s\", "
            "\"language\": \"%s\", \"untranslatedDraws\": %llu",
            seed, s.reachedResults ? "true" : "false", static_cast<unsigned long long>(s.frames), s.playTimeMs,
            s.battles, s.fled, s.defeats, s.level, s.gold, s.chestsOpened, s.score, s.grade ? s.grade : '-',
            gAuto.storyDefeats, gAuto.saveLoaded ? "true" : "false", gAuto.godBeaten ? "true" : "false",
            gAuto.bonusCollected ? "true" : "false", gAuto.failure, LanguageCode(CurrentLanguage()),
            static_cast<unsigned long long>(UntranslatedDraws()));
        PrintDefeatsJson();
        // The kinds go between the brackets as they come, so `SuspendCheckKinds` has to return
        // ready-made JSON elements, or an empty string for an empty array.
        std::printf(", \"suspendChecks\": %d, \"suspendMismatches\": %d, \"suspendKinds\": [%s]", SuspendCheckPoints(),
                    SuspendCheckMismatches(), SuspendCheckKinds().c_str());
        std::printf("}\n");
        return;
    }
    const uint32_t t = s.playTimeMs;
    std::printf("autoplay seed %u: %s\n", seed, s.reachedResults ? "reached the results page" : "did not finish");
    if (gAuto.failure[0]) std::printf("  stopped: %s\n", gAuto.failure);
    std::printf("  frames played   %llu\n", static_cast<unsigned long long>(s.frames));
    // Splits milliseconds into h:mm:ss. For 3725000, the hours are 1, the minutes 62 % 60 = 2 and
    // the seconds 3725 % 60 = 5, printed as 1:02:05.
    std::printf("  play time       %u:%02u:%02u\n", t / 3600000, t / 60000 % 60, t / 1000 % 60);
    std::printf("  battles         %d (fled %d)\n", s.battles, s.fled);
    // The first number is the total at the end of the last leg played, the second the count kept
    // when the first leg finished.
    std::printf("  defeats         %d (%d before the ending)\n", s.defeats, gAuto.storyDefeats);
    std::printf("  final level     %d\n", s.level);
    std::printf("  gold            %d\n", s.gold);
    std::printf("  chests opened   %d\n", s.chestsOpened);
    std::printf("  score           %d (grade %c)\n", s.score, s.grade ? s.grade : '-');
    std::printf("  save loaded     %s\n", gAuto.saveLoaded ? "yes" : "no");
    std::printf("  god beaten      %s\n", gAuto.godBeaten ? "yes" : "no");
    std::printf("  bonus collected %s\n", gAuto.bonusCollected ? "yes" : "no");
    if (SuspendCheckPoints())
        std::printf("  suspend checks  %d, %d not resumed exactly\n", SuspendCheckPoints(), SuspendCheckMismatches());
    std::printf("  level at bosses witch %d, final monster %d, god %d\n", gAuto.witchLevel, gAuto.finalLevel,
                gAuto.godLevel);
    for (int i = 0; i < gAuto.defeatCount; ++i) {
        char where[96];
        DescribeDefeat(gAuto.defeats[i], where, sizeof where);
        std::printf("  defeat %-2d       %s%s\n", i + 1, where, gAuto.defeats[i].afterEnding ? " (after the ending)" : "");
    }
    std::printf("  language        %s (%llu untranslated texts drawn)\n", LanguageCode(CurrentLanguage()),
                static_cast<unsigned long long>(UntranslatedDraws()));
}

}  // namespace

// Returns 2 for bad arguments, 1 for a run that could not start or did not pass, and 0 for
// success.
int ToolAutoplay(int argc, char** argv) {
    const char* dir = nullptr;
    const char* saves = nullptr;
    bool json = false;
    unsigned seed = 1;
    uint64_t suspendEvery = 0;
    // Clears the shared run state before the options are read, because several of them write
    // straight into it.
    gAuto = AutoRun{};
    gAuto.frameLimit = 3000000;
    // Starts at 2, after the program name and the subcommand. An option that lacks its value fails
    // its `i + 1 < argc` test and ends up at the usage text.
    for (int i = 2; i < argc; ++i) {
        long long number = 0;
        if (!std::strcmp(argv[i], "--seed") && i + 1 < argc) {
            // A seed is a whole number the game's random source takes as is.
            if (!ParseCount(argv[++i], &number, 0, 0xFFFFFFFFL)) {
                std::fprintf(stderr, "autoplay: --seed %s: not a seed (a whole number from 0 to 4294967295)\n", argv[i]);
                return 2;
            }
            seed = static_cast<unsigned>(number);
        } else if (!std::strcmp(argv[i], "--dir") && i + 1 < argc) {
            dir = argv[++i];
        } else if (!std::strcmp(argv[i], "--shots") && i + 1 < argc) {
            gAuto.shotDir = argv[++i];
        } else if (!std::strcmp(argv[i], "--saves") && i + 1 < argc) {
            saves = argv[++i];
        } else if (!std::strcmp(argv[i], "--max-frames") && i + 1 < argc) {
            if (!ParseCount(argv[++i], &number, 1, 0x7FFFFFFFL)) {
                std::fprintf(stderr, "autoplay: --max-frames %s: not a number of frames\n", argv[i]);
                return 2;
            }
            gAuto.frameLimit = static_cast<unsigned long long>(number);
        } else if (!std::strcmp(argv[i], "--suspend-every") && i + 1 < argc) {
            // Zero is refused here, so a `suspendEvery` of 0 can only mean that the option was not
            // given.
            if (!ParseCount(argv[++i], &number, 1, 0x7FFFFFFFL)) {
                std::fprintf(stderr, "autoplay: --suspend-every %s: not a number of frames\n", argv[i]);
                return 2;
            }
            suspendEvery = static_cast<uint64_t>(number);
        } else if (!std::strcmp(argv[i], "--json")) {
            json = true;
        } else if (!std::strcmp(argv[i], "--verbose")) {
            gAuto.verbose = true;
        } else if (Language language; !std::strcmp(argv[i], "--lang") && i + 1 < argc &&
                                      ParseLanguage(argv[i + 1], &language)) {
            SetLanguage(language);
            // The condition only looked ahead at the language code, so it is skipped here, after
            // it was accepted; an unknown code goes to the usage text instead.
            ++i;
        } else {
            std::fprintf(stderr,
                         "usage: porpor-tool autoplay [--seed N] [--dir DIR] [--json] [--shots DIR] [--saves DIR] "
                         "[--max-frames N] [--verbose] [--lang en|ja] [--suspend-every N]\n");
            return 2;
        }
    }
    // The saves go to a folder of their own so a run never touches a player's.
    static char tmpSaves[512] = "";
    // `tmpSaves` stays empty when `--saves` was given. The later removals test for that, so a
    // folder named by the user is never deleted.
    if (!saves) {
        if (!MakeTempSaveDir(tmpSaves, sizeof tmpSaves, "autoplay")) {
            std::fprintf(stderr, "autoplay: cannot make a save folder\n");
            return 1;
        }
        saves = tmpSaves;
    }
    ConfigureSuspendChecks(dir, seed, argv[0], saves, suspendEvery);
    if (!Start(dir, seed, argv[0], saves)) {
        std::fprintf(stderr, "autoplay: the media kit could not start\n");
        if (tmpSaves[0]) RemoveTempSaveDir(tmpSaves);
        return 1;
    }

    // Counts over both legs. In Japanese, the game's own language, no text
    // is left untranslated: the guard stays off, so the frames (drawing
    // nothing) skip making their texts as well.
    SetTextAudit(CurrentLanguage() != Language::kJapanese);

    // First leg: from the title to the results page.
    Frame(kKeyZ);
    PlayStory();
    // A story that stopped short of the ending skips this, and its summary is still filled in and
    // printed.
    if (g.sceneCode == kSceneEnding) WatchEnding();
    Summary s{};
    s.reachedResults = g.results.computed != 0;
    s.playTimeMs = g.playClock.playTimeTotal;
    s.score = g.results.score;
    s.grade = g.results.computed ? g.results.grade : 0;
    s.chestsOpened = ChestsOpened();
    s.defeats = g.heroine.tail[kTailDeathCount];
    s.fled = g.heroine.tail[kTailEscapeCount];
    s.level = g.heroine.level;
    s.gold = g.heroine.gold;
    // Kept apart because `s.defeats` is replaced after the second leg.
    gAuto.storyDefeats = s.defeats;
    // Has to come before `ShutDown`, as do the reads of `g` above.
    FinishSuspendCheck();
    ShutDown();

    // Second leg: load the save from the title and take what the ending opened.
    if (s.reachedResults && !Stopped()) {
        // Uses the same save folder, so the save from the first leg can be found, but the next
        // seed, so the random sequence is not started from the same value. Seed 4294967295 wraps
        // to 0; the summary shows the seed that was asked for.
        if (!Start(dir, seed + 1, argv[0], saves)) {
            if (tmpSaves[0]) RemoveTempSaveDir(tmpSaves);
            return 1;
        }
        gAuto.secondLeg = true;
        Frame(kKeyX);
        // Being in the field scene after the one key press is what counts as a loaded save;
        // otherwise the events after the ending are not played.
        gAuto.saveLoaded = g.sceneCode == kSceneField;
        if (gAuto.saveLoaded) PlayAfterEnding();
        s.level = g.heroine.level;
        s.gold = g.heroine.gold;
        s.defeats = g.heroine.tail[kTailDeathCount];
        s.fled = g.heroine.tail[kTailEscapeCount];
        s.chestsOpened = ChestsOpened();
        FinishSuspendCheck();
        ShutDown();
    }
    // Taken from `gAuto`, which is not reset between the legs, so these totals span both.
    s.frames = gAuto.frames;
    s.battles = gAuto.battles;
    PrintSummary(s, json, seed);
    // Goes to stderr, which keeps the JSON on stdout parseable.
    if (gAuto.verbose) PrintUntranslated();
    if (tmpSaves[0]) RemoveTempSaveDir(tmpSaves);
    // Success needs the results page and no suspend mismatch. A save that did not load or a god
    // left unbeaten shows only in the summary, not in the exit code.
    return s.reachedResults && SuspendCheckMismatches() == 0 ? 0 : 1;
}
