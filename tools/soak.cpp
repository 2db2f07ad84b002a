// The long random-input run: keys drawn from a seeded generator of its own
// (the game's generator stays the game's), weighted by what is on screen so
// the heroine wanders, talks, shops, fights and opens menus; the invariants
// the game relies on are checked after every frame.
#include "tools/soak.h"

#include <filesystem>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/heroine.h"
#include "core/list_keys.h"
#include "core/random.h"
#include "items/items.h"
#include "media/media.h"
#include "media/media_dev.h"
#include "media/os.h"
#include "save/save.h"
#include "shell/shell.h"
#include "world/map_catalogue.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

char broken[200];

const char* Broken(const char* fmt, long a = 0, long b = 0, long c = 0) {
    std::snprintf(broken, sizeof broken, fmt, a, b, c);
    return broken;
}

// Whether a code is one of the named ones (core/ids.h).
template <typename Code, size_t N>
bool Known(const Code (&codes)[N], char c) {
    for (Code k : codes)
        if (k == c) return true;
    return false;
}

const char* CheckHeroine(const Combatant& h, const char* who) {
    if (h.hp <= h.maxHp && h.mp <= h.maxMp) return nullptr;
    std::snprintf(broken, sizeof broken, "%s hp %d/%d mp %d/%d: above the maximum", who, h.hp, h.maxHp, h.mp, h.maxMp);
    return broken;
}

// The key generator: xorshift32, apart from the game's Rand().
struct KeyDice {
    uint32_t s;
    uint32_t Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
};

// One stretch of input: keys held for some frames.
struct Stretch {
    int keys[2];
    int frames;
};

constexpr int kArrows[4] = {kKeyUp, kKeyDown, kKeyLeft, kKeyRight};

// Draws the next stretch, weighted by the scene and mode.
Stretch NextStretch(KeyDice& d) {
    Stretch s{{0, 0}, 1 + d.Below(20)};
    int roll = d.Below(100);
    if (g.sceneCode == kSceneField && g.uiMode == kModeWalking) {
        // Walking: mostly arrows held for a few steps, then talk and menus.
        if (roll < 55) {
            s.keys[0] = kArrows[d.Below(4)];
            s.frames = 13 * (1 + d.Below(6));
        } else if (roll < 75) {
            s.keys[0] = kKeyZ;  // examine and talk
            s.frames = 1 + d.Below(3);
        } else if (roll < 90) {
            s.keys[0] = ListKeyAt(1 + d.Below(4));  // the command windows
            s.frames = 1 + d.Below(3);
        } else if (roll < 95) {
            s.keys[0] = kArrows[d.Below(4)];
            s.keys[1] = kKeyZ;
            s.frames = 13;
        } else {
            s.frames = 1 + d.Below(40);  // nothing held
        }
    } else if (g.sceneCode == kSceneBattle) {
        // Battle: mostly the attack, then spells, items, guard and flight.
        if (roll < 50) s.keys[0] = kKeyZ;
        else if (roll < 80) s.keys[0] = ListKeyAt(d.Below(kListKeyCount));
        else if (roll < 90) s.keys[0] = kKeySpace;
        s.frames = 1 + d.Below(8);
    } else if (g.sceneCode == kSceneTitle) {
        // Title: start (Z) more often than load (X).
        s.keys[0] = roll < 80 ? kKeyZ : kKeyX;
        s.frames = 1 + d.Below(3);
    } else {
        // Pages, questions, lists and menus: answers, list letters, cancel.
        if (roll < 40) s.keys[0] = kKeyZ;
        else if (roll < 70) s.keys[0] = ListKeyAt(d.Below(kListKeyCount));
        else if (roll < 82) s.keys[0] = kKeySpace;
        else if (roll < 88) s.keys[0] = kKeyLShift;
        else if (roll < 95) s.keys[0] = kArrows[d.Below(4)];
        s.frames = 1 + d.Below(6);
    }
    return s;
}

// Now and then the heroine is carried to a random floor cell of a random map,
// as the warp spell would, so that a run sees every map and its monsters,
// not only the few cells a random walk reaches from home.
void Teleport(KeyDice& d) {
    i8 map = static_cast<i8>(d.Below(kMapCount));
    LoadMap(map, g.heroineX, g.heroineY);
    for (int tries = 0; tries < 2000; ++tries) {
        int x = d.Below(kMapBufferSide), y = d.Below(kMapBufferSide);
        int tile = g.mapBuffer[y * kMapBufferSide + x];
        if (!TileOf(tile).walkable || TileOf(tile).link) continue;  // floors only, not links or walls
        bool taken = false;
        for (const MapObject& o : g.objects) taken = taken || (o.map == map && o.x == x && o.y == y);
        if (taken) continue;
        g.heroineX = static_cast<i8>(x);
        g.heroineY = static_cast<i8>(y);
        return;
    }
}

}  // namespace

const char* BrokenInvariant() {
    const Combatant& h = g.heroine;
    // The inventory: known ids, and no item after an empty slot.
    bool gap = false;
    for (int i = 0; i < kInventorySize; ++i) {
        int id = g.inventory[i].id;
        if (id < 0 || id >= kItemCatalogueSize) return Broken("inventory slot %ld holds id %ld", i, id);
        if (id == 0) gap = true;
        else if (gap) return Broken("inventory not compact: slot %ld holds %ld after an empty slot", i, id);
    }
    // The equip flags name the front slots: weapon in 0, armour after it.
    int weapon = h.tail[kTailWeaponEquipped], armour = h.tail[kTailArmourEquipped];
    if (weapon > 1 || armour > 1) return Broken("equip flags %ld/%ld not 0 or 1", weapon, armour);
    if (weapon && !IsWeapon(g.inventory[0].id))
        return Broken("weapon flag set but slot 0 holds %ld", g.inventory[0].id);
    if (armour && !IsArmour(g.inventory[weapon].id))
        return Broken("armour flag set but slot %ld holds %ld", weapon, g.inventory[weapon].id);
    if (const char* e = CheckHeroine(h, "heroine")) return e;
    if (g.sceneCode == kSceneBattle)
        if (const char* e = CheckHeroine(g.heroineInBattle, "heroineInBattle")) return e;
    if (h.gold < 0 || h.gold > kGoldExpCap) return Broken("gold %ld outside 0..%ld", h.gold, kGoldExpCap);
    if (h.exp < 0 || h.exp > kGoldExpCap) return Broken("exp %ld outside 0..%ld", h.exp, kGoldExpCap);
    if (!Known(kAllScenes, g.sceneCode)) return Broken("unknown scene code %ld", g.sceneCode);
    if (!Known(kAllUiModes, g.uiMode)) return Broken("unknown uiMode %ld ('%c')", g.uiMode, g.uiMode);
    // Where the heroine stands: inside the buffer, on a cell she may enter.
    if (g.sceneCode == kSceneField || g.sceneCode == kSceneBattle || g.sceneCode == kSceneBlackWait) {
        if (g.currentMap < 0 || g.currentMap >= kMapCount) return Broken("current map %ld unknown", g.currentMap);
        int x = g.heroineX, y = g.heroineY;
        if (x < 0 || x >= kMapBufferSide || y < 0 || y >= kMapBufferSide)
            return Broken("heroine at (%ld,%ld) outside the map", x, y);
        int tile = g.mapBuffer[y * kMapBufferSide + x];
        if (!TileOf(tile).walkable) return Broken("heroine at (%ld,%ld) on blocked tile %ld", x, y, tile);
    }
    // No two objects of the current map on one cell.
    static int16_t owner[kMapBufferSide * kMapBufferSide];
    static uint32_t stamp[kMapBufferSide * kMapBufferSide];
    static uint32_t pass = 0;
    ++pass;
    for (int i = 0; i < kObjectCount; ++i) {
        const MapObject& o = g.objects[i];
        if (o.map != g.currentMap || o.map == kRemovedMap) continue;
        if (o.x < 0 || o.y < 0) return Broken("object %ld at (%ld,%ld)", i, o.x, o.y);
        int cell = o.y * kMapBufferSide + o.x;
        if (stamp[cell] == pass) return Broken("objects %ld and %ld share a cell", owner[cell], i);
        stamp[cell] = pass;
        owner[cell] = static_cast<int16_t>(i);
    }
    for (int k = 0; k < kMessageLineCount; ++k)
        if (!std::memchr(g.messageLines[k], '\0', kMessageLineBytes))
            return Broken("message line %ld not terminated within %ld bytes", k, kMessageLineBytes);
    return nullptr;
}

SoakResult RunSoak(uint32_t seed, uint64_t frames, const SoakOptions& options) {
    SoakResult r{true, 0, "", 0, 0, 0, ""};
    ResetGame(seed);
    SetDrawingEnabled(options.draw);
    SetFramePacing(options.paced);
    KeyDice dice{seed * 2654435761u + 0x9E3779B9u};
    if (dice.s == 0) dice.s = 1;
    bool seen[kMapCount] = {};
    Stretch s{{0, 0}, 0};
    char lastScene = g.sceneCode;
    for (uint64_t f = 1; f <= frames; ++f) {
        if (s.frames <= 0) {
            if (g.sceneCode == kSceneField && g.uiMode == kModeWalking && dice.Below(200) == 0) Teleport(dice);
            s = NextStretch(dice);
        }
        uint8_t keys[256] = {};
        for (int k : s.keys)
            if (k) keys[k] = 1;
        SetScriptedKeys(keys);
        --s.frames;
        RunFrame();
        if (g.sceneCode == kSceneBattle && lastScene != kSceneBattle) ++r.battles;
        if (g.sceneCode == kSceneBattle) ++r.battleFrames;
        size_t seenLen = std::strlen(r.modesSeen);
        if (g.uiMode && !std::strchr(r.modesSeen, g.uiMode) && seenLen + 1 < sizeof r.modesSeen)
            r.modesSeen[seenLen] = g.uiMode;
        lastScene = g.sceneCode;
        if (g.sceneCode == kSceneField && g.currentMap >= 0 && g.currentMap < kMapCount) seen[g.currentMap] = true;
        if (options.sample && options.sampleEvery && f % options.sampleEvery == 0) options.sample(f);
        if (const char* e = BrokenInvariant()) {
            r.ok = false;
            r.frames = f;
            std::snprintf(r.what, sizeof r.what, "%s", e);
            break;
        }
        r.frames = f;
    }
    uint8_t none[256] = {};
    SetScriptedKeys(none);
    for (bool b : seen) r.mapsSeen += b;
    return r;
}

namespace {

constexpr uint64_t kFramesPerMinute = 60 * 60;

double ResidentMib() { return OsResidentMegabytes(); }

// The memory after each minute of play, and the resident size after the
// fifth minute and at the end, which the long run compares.
double rssAtFive = -1, rssLast = -1;

void SampleMemory(uint64_t frame) {
    const uint64_t minute = frame / kFramesPerMinute;
    const struct mallinfo2 heap = mallinfo2();
    int texts = 0;
    long textBytes = 0;
    TextCacheUse(&texts, &textBytes);
    rssLast = ResidentMib();
    if (minute == 5) rssAtFive = rssLast;
    std::printf("soak: minute %llu: resident %.2f MiB, heap in use %.2f MiB, text cache %d pictures %.2f MiB\n",
                static_cast<unsigned long long>(minute), rssLast, heap.uordblks / (1024.0 * 1024.0), texts,
                textBytes / (1024.0 * 1024.0));
    std::fflush(stdout);
}

}  // namespace

int ToolSoak(int argc, char** argv) {
    unsigned long seed = 1;
    unsigned long long frames = 1000000;
    unsigned long runs = 1;
    const char* dir = nullptr;
    SoakOptions options;
    bool window = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--seed") && i + 1 < argc) seed = std::strtoul(argv[++i], nullptr, 10);
        else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) frames = std::strtoull(argv[++i], nullptr, 10);
        else if (!std::strcmp(argv[i], "--minutes") && i + 1 < argc)
            frames = std::strtoull(argv[++i], nullptr, 10) * kFramesPerMinute;
        else if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) runs = std::strtoul(argv[++i], nullptr, 10);
        else if (!std::strcmp(argv[i], "--dir") && i + 1 < argc) dir = argv[++i];
        else if (!std::strcmp(argv[i], "--window")) window = true;
        else if (!std::strcmp(argv[i], "--real-time")) options.paced = true;
        else {
            std::fprintf(stderr,
                         "usage: porpor-soak [--seed N] [--frames N | --minutes M] [--runs N] [--dir DATA] "
                         "[--window [--real-time]]\n");
            return 2;
        }
    }
    if (window) {
        // The real window, drawn every frame, its keys the run's own.
        options.draw = true;
        options.sampleEvery = kFramesPerMinute;
        options.sample = SampleMemory;
        KeepScriptedKeys(true);
    } else {
        UseHeadlessBackend();
    }
    SetDataDir(dir ? dir : ".");
    if (!StartUp(static_cast<uint32_t>(seed))) {
        std::fprintf(stderr, "soak: the media kit could not start\n");
        return 2;
    }
    // Saves made by the run go to a folder of their own, never the player's.
    std::string folder;
    if (!OsMakeTempFolder("porpor-soak", &folder)) return 2;
    const char* saves = folder.c_str();
    SetSaveDir(saves);
    int rc = 0;
    unsigned long long total = 0;
    // Each run is one seed; frames are shared out between the runs.
    for (unsigned long k = 0; k < runs && rc == 0; ++k) {
        uint32_t s = static_cast<uint32_t>(seed + k);
        SoakResult r = RunSoak(s, frames / runs, options);
        total += r.frames;
        if (!r.ok) {
            std::printf("soak: seed %u frame %llu: %s\n", s, static_cast<unsigned long long>(r.frames), r.what);
            std::printf("replay: porpor-soak --seed %u --frames %llu\n", s, static_cast<unsigned long long>(r.frames));
            rc = 1;
        } else {
            std::printf("soak: seed %u: %llu frames, %d battles (%llu frames), %d maps, modes %s: all invariants held\n",
                        s, static_cast<unsigned long long>(r.frames), r.battles,
                        static_cast<unsigned long long>(r.battleFrames), r.mapsSeen, r.modesSeen);
        }
        std::fflush(stdout);
    }
    std::printf("soak: %llu frames in total\n", total);
    if (window && rssAtFive >= 0)
        std::printf("soak: resident after minute 5 %.2f MiB, at the end %.2f MiB (%+.2f MiB)\n", rssAtFive, rssLast,
                    rssLast - rssAtFive);
    std::error_code ignored;
    std::filesystem::remove_all(saves, ignored);
    ShutDown();
    return rc;
}
