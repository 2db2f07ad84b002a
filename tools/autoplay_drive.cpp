// The automated player's hands: one frame with keys held, a key press that
// waits until the game reads keys, settling back to free walking, and the
// screenshot tour that rides along with the frames.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "battle/battle.h"
#include "core/list_keys.h"
#include "media/media.h"
#include "media/media_dev.h"
#include "shell/shell.h"
#include "tools/autoplay.h"

// Feeds scripted keys to the game one frame at a time and keeps the run's records in gAuto as the
// frames pass. Frame is the step under the rest: Press idles through it until keys are read, and
// Settle repeats presses and battle decisions until she can walk. After its own bookkeeping, Frame
// lets the screenshot tour look at the new state, and a shot then runs one more frame of its own.
// The waiting loops end once gAuto holds an end or a failure.
AutoRun gAuto;

namespace {

// Boss pictures of the tour, told apart by their hit points.
struct BossShot {
    // Must equal the monster's maxHp exactly; a row's index here is also its index in
    // gAuto.shotBoss.
    int maxHp;
    const char* name;
};
constexpr BossShot kBossShots[] = {{350, "boss_witch"}, {888, "boss_final"}, {850, "boss_god"}};

void TourHook() {
    if (!gAuto.shotDir) return;
    if (g.sceneCode == kSceneField && g.currentMap >= 0 && g.currentMap < kMapCount && !gAuto.shotMap[g.currentMap]) {
        // Marked before the shot is taken, so each map gets one attempt even if writing the
        // picture fails.
        gAuto.shotMap[g.currentMap] = true;
        char name[32];
        std::snprintf(name, sizeof name, "map_%02d", g.currentMap);
        Shot(name);
    }
    if (g.sceneCode == kSceneBattle && g.monster.level >= 23) {
        for (int i = 0; i < 3; ++i)
            if (g.monster.maxHp == kBossShots[i].maxHp && !gAuto.shotBoss[i]) {
                gAuto.shotBoss[i] = true;
                Shot(kBossShots[i].name);
            }
    }
}

}  // namespace

void Log(const char* fmt, ...) {
    if (!gAuto.verbose) return;
    std::va_list ap;
    va_start(ap, fmt);
    std::fprintf(stderr, "[%8llu L%2d hp%3d/%3d g%5d m%2d (%3d,%3d)] ", static_cast<unsigned long long>(gAuto.frames),
                 g.heroine.level, g.heroine.hp, g.heroine.maxHp, g.heroine.gold, g.currentMap, g.heroineX, g.heroineY);
    std::vfprintf(stderr, fmt, ap);
    std::fputc('\n', stderr);
    va_end(ap);
}

void Fail(const char* why) {
    // Only the first reason is kept, since later failures tend to follow from it; a non-empty text
    // is also what makes Stopped true.
    if (gAuto.failure[0] == '\0') std::snprintf(gAuto.failure, sizeof gAuto.failure, "%s", why);
    Log("FAIL: %s", why);
    if (gAuto.verbose) {
        std::fprintf(stderr, "  inventory:");
        for (const InventorySlot& s : g.inventory) std::fprintf(stderr, " %d", s.id);
        std::fprintf(stderr, "\n  story:");
        for (int i : {0, 1, 2, 10, 11, 13, 45, 46, 47, 48, 49}) std::fprintf(stderr, " %d=%d", i, g.objects[i].eventState);
        std::fprintf(stderr, "\n  chests:");
        for (int i = 50; i < 109; ++i) std::fprintf(stderr, "%d", g.objects[i].eventState);
        std::fprintf(stderr, "\n");
    }
}

int BattleSpellKey(SpellId id) {
    // Matches by address, not by content, and the position in the list gives the key. A spell not
    // in the list yields 0, which Frame takes as no key.
    for (int p = 0; const Spell* spell = BattleSpellAt(p); ++p)
        if (spell == &SpellOf(id)) return ListKeyAt(p);
    return 0;
}

int FieldSpellKey(SpellId id) {
    for (int p = 0; const Spell* spell = FieldSpellAt(p); ++p)
        if (spell == &SpellOf(id)) return ListKeyAt(p);
    return 0;
}

bool InTheDemonCastle() {
    if (g.currentMap < 0 || g.currentMap >= kMapCount) return false;
    const MapInfo& m = kMapCatalogue[g.currentMap];
    return (m.escape == EscapeRule::kToWorld && m.escapeVia == kMapDemonCastle) || m.escape == EscapeRule::kSuppressed;
}

bool OnTheIsland() {
    // On the world map the island is x below 38 and y below 40: (37,39) counts, (38,39) does not.
    return InTheDemonCastle() || (g.currentMap == kMapWorld && g.heroineX < 38 && g.heroineY < 40);
}

bool Fighting(int monsterId) {
    const char* name = MonsterName(monsterId);
    // Compares names, so catalogue entries sharing a name would all match.
    return name != nullptr && std::strcmp(g.monster.name, name) == 0;
}

// Remembers where a battle began and, for the bosses, the heroine's level.
static void NoteBattle() {
    const Combatant& m = g.monster;
    gAuto.battleStart = {g.currentMap, g.heroineX, g.heroineY, g.heroine.level, m.level, m.maxHp, gAuto.secondLeg};
    int* boss = nullptr;
    if (Fighting(kWitchMonster)) boss = &gAuto.witchLevel;
    if (Fighting(kFinalMonster)) boss = &gAuto.finalLevel;
    if (Fighting(kGodMonster)) boss = &gAuto.godLevel;
    // A level already noted stays, so a rematch at a higher level does not overwrite the first.
    if (boss && !*boss) *boss = g.heroine.level;
}

bool Stopped() { return gAuto.ended || gAuto.failure[0] != '\0'; }

void Frame(int key1, int key2) {
    if (gAuto.ended) return;
    uint8_t keys[256] = {};
    if (key1) keys[key1] = 1;
    if (key2) keys[key2] = 1;
    SuspendCheckBeforeFrame();
    SetScriptedKeys(keys);
    const bool wasBattle = g.sceneCode == kSceneBattle;
    const bool wasPlaying = g.sceneCode == kSceneField || wasBattle;
    // Taken before the frame runs, because a defeat moves her home within it. The zero monster
    // fields mark a swamp death.
    const AutoRun::Defeat before = {g.currentMap, g.heroineX, g.heroineY, g.heroine.level, 0, 0, gAuto.secondLeg};
    if (!RunFrame()) gAuto.ended = true;
    SuspendCheckAfterFrame(key1, key2);
    ++gAuto.frames;
    // A defeat, in battle or in the swamp, wakes her beside her mother; the
    // count itself only grows when the mother speaks.
    const bool wokeAtHome = g.currentMap == kMapHomeVillage && g.heroineX == 24 && g.heroineY == 25 && before.map != kMapHomeVillage;
    // A battle defeat is logged with the cell and monster noted when the fight began.
    if (wasPlaying && wokeAtHome && gAuto.defeatCount < 64)
        gAuto.defeats[gAuto.defeatCount++] = wasBattle ? gAuto.battleStart : before;
    // Shot also advances the counter without testing it, so it can step past the limit: 999, a
    // shot makes 1000, the next frame 1001. Hence >= and not ==.
    if (gAuto.frames >= gAuto.frameLimit) {
        gAuto.ended = true;
        Fail("frame limit reached");
    }
    if (g.currentMap >= 0 && g.currentMap < kMapCount) gAuto.visited[g.currentMap] = true;
    const bool inBattle = g.sceneCode == kSceneBattle;
    // Only the change into battle counts, so a fight lasting many frames is one battle.
    if (inBattle && !gAuto.prevInBattle) {
        ++gAuto.battles;
        NoteBattle();
    }
    gAuto.prevInBattle = inBattle;
    TourHook();
}

void Shot(const char* name) {
    if (!gAuto.shotDir || gAuto.ended) return;
    SetDrawingEnabled(true);
    uint8_t none[256] = {};
    SuspendCheckBeforeFrame();
    SetScriptedKeys(none);
    // Calls RunFrame directly: going through Frame would enter the tour hook again from inside
    // itself.
    if (!RunFrame()) gAuto.ended = true;
    SuspendCheckAfterFrame(0, 0);
    ++gAuto.frames;
    char path[1024];
    std::snprintf(path, sizeof path, "%s/%s.png", gAuto.shotDir, name);
    if (!SaveScreenshotPng(path)) std::fprintf(stderr, "autoplay: cannot write %s\n", path);
    SetDrawingEnabled(false);
}

void Press(int key) {
    // The bound keeps a wait that never ends from hanging the run; after it the key is sent
    // anyway.
    for (int guard = 0; guard < 100000 && !Stopped(); ++guard) {
        if (g.sceneCode == kSceneBlackWait) {
            Frame();
            continue;
        }
        if (g.inputDelay > 0) {
            Frame();
            continue;
        }
        // The scene test matters: outside battle this mode is a list that Converse answers with
        // keys.
        if (g.sceneCode == kSceneBattle && g.uiMode == kModeSellList) {
            Frame();
            continue;
        }
        break;
    }
    Frame(key);
}

void Settle() {
    for (int guard = 0; guard < 200000 && !Stopped(); ++guard) {
        if (g.heroine.tail[kTailDeathCount] > gAuto.deathsSeen) {
            gAuto.deathsSeen = g.heroine.tail[kTailDeathCount];
            Log("defeat %d: monster L%d hp%d/%d", gAuto.deathsSeen, g.monster.level, g.monster.hp, g.monster.maxHp);
        }
        switch (g.sceneCode) {
            case kSceneTitle:
            case kSceneEnding: return;
            case kSceneBattle: BattleStep(); continue;
            case kSceneField: break;
            // Here continue starts the next round of the loop, while the field case's break goes
            // on to the mode switch below.
            default: Frame(); continue;
        }
        switch (g.uiMode) {
            case kModeWalking: return;
            case kModeMessage:
            case kModeEventPage: Press(kKeyZ); break;
            // Questions and lists still open get SPACE too, so a caller wanting another answer
            // must give it before settling.
            default: Press(kKeySpace); break;
        }
    }
}
