// set, warp, give and battle: the replay language's writes into a running
// game, one row per command.
#include "tools/setup_commands.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "battle/battle.h"
#include "core/ids.h"
#include "core/state.h"
#include "items/items.h"
#include "media/media.h"
#include "tools/state_dump.h"
#include "world/map_catalogue.h"
#include "world/world.h"

namespace {

// A warp from the title first starts play as Z would.
void StartWarp(int map, int x, int y) {
    // Only the title needs this step; a warp from any other scene keeps the running play clock.
    // The picture handle goes to -1 once its image is deleted, so the old handle is not kept.
    if (g.sceneCode == kSceneTitle) {
        g.playClock.playStartTick = GetTickMs(0);
        DeleteImage(g.monsterPicture, 0);
        g.monsterPicture = -1;
        g.loadFailed = 0;
    }
    g.uiMode = kModeWalking;
    g.sceneCode = kSceneField;
    // The narrowing casts of x and y lose nothing, because RunWarp has already held both to 0 to
    // 127, the top of a signed byte.
    LoadMap(static_cast<i8>(map), static_cast<i8>(x), static_cast<i8>(y));
}

// The reason of a refused line, kept until the next one.
const char* Why(const char* format, ...) {
    // One static buffer serves every call, so a second call overwrites the first text; a caller
    // that wants to keep a reason must copy it. Longer texts are cut to 159 characters.
    static char reason[160];
    va_list args;
    va_start(args, format);
    std::vsnprintf(reason, sizeof reason, format, args);
    va_end(args);
    return reason;
}

// The highest id the monster catalogue gives a monster (a few ids are empty).
int LastMonsterId() {
    constexpr int kMonsterIdLimit = 256;  // monster ids are bytes
    int last = 0;
    // The scan runs to the end instead of stopping at the first empty id, since ids may have gaps:
    // with names at 0, 1 and 3 it gives 3.
    for (int monster = 0; monster < kMonsterIdLimit; ++monster)
        if (MonsterName(monster)) last = monster;
    return last;
}

}  // namespace

bool ParseCount(const char* s, long long* out, long long min, long long max) {
    if (!s) return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so a stale value would refuse a good
    // number.
    errno = 0;
    const long long v = std::strtoll(s, &end, 10);
    // `end == s` catches text without digits and `*end` catches a tail, as in "12x". *out is
    // written only on success.
    if (end == s || *end || errno || v < min || v > max) return false;
    *out = v;
    return true;
}

namespace {

bool RunWarp(int n, char** tok, const char** why) {
    long long a = 0, b = 0, c = 0;
    // The comma expression stores the reason and then yields false; why must not be null here,
    // which RunSetupLine sees to.
    if (n != 4) return (*why = "warp takes MAP X Y"), false;
    if (!ParseCount(tok[1], &a, 0, kMapCount - 1)) return (*why = Why("the map must be 0 to %d, got %s", kMapCount - 1, tok[1])), false;
    if (!ParseCount(tok[2], &b, 0, 127) || !ParseCount(tok[3], &c, 0, 127))
        return (*why = Why("X and Y must be 0 to 127, got %s %s", tok[2], tok[3])), false;
    StartWarp(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c));
    return true;
}

bool RunSet(int n, char** tok, const char** why) {
    if (n != 3) return (*why = "set takes PATH VALUE"), false;
    if (!SetStateField(tok[1], tok[2])) return (*why = Why("%s is no writable field, or %s is out of its range", tok[1], tok[2])), false;
    return true;
}

bool RunGive(int n, char** tok, const char** why) {
    long long a = 0;
    if (n != 2) return (*why = "give takes one item id"), false;
    if (!ParseCount(tok[1], &a, 1, kItemCatalogueSize - 1))
        return (*why = Why("the item id must be 1 to %d, got %s", kItemCatalogueSize - 1, tok[1])), false;
    AddItem(static_cast<int>(a), kAddSilently);
    return true;
}

bool RunBattle(int n, char** tok, const char** why) {
    long long a = 0;
    if (n != 2) return (*why = "battle takes one monster id"), false;
    // The range check alone would let an empty id inside the range through, so the name is looked
    // up too.
    if (!ParseCount(tok[1], &a, 0, LastMonsterId()) || !MonsterName(static_cast<int>(a)))
        return (*why = Why("no monster has id %s (ids 0 to %d, a few empty)", tok[1], LastMonsterId())), false;
    if (g.sceneCode != kSceneField || g.uiMode != kModeWalking)
        return (*why = "a battle starts only while walking on a map (warp first)"), false;
    StartBattle(static_cast<int>(a));
    return true;
}

// name, usage, what it runs, whether the black wait of a map change follows
constexpr SetupCommand kSetupCommands[] = {
    {.name = "warp", .usage = "warp MAP X Y", .run = RunWarp, .loadsMap = true},
    {.name = "set", .usage = "set PATH VALUE", .run = RunSet},
    {.name = "give", .usage = "give ITEM_ID", .run = RunGive},
    {.name = "battle", .usage = "battle MONSTER_ID", .run = RunBattle},
};

}  // namespace

std::span<const SetupCommand> SetupCommands() { return kSetupCommands; }

const SetupCommand* FindSetupCommand(const char* name) {
    for (const SetupCommand& c : kSetupCommands)
        if (!std::strcmp(c.name, name)) return &c;
    return nullptr;
}

bool RunSetupLine(int n, char** tok, const char** why) {
    const char* unused = nullptr;
    // Gives the handlers somewhere to write, so none of them has to test why.
    if (!why) why = &unused;
    *why = nullptr;
    // An empty line fails with *why still null, so callers must check it before printing.
    if (n < 1) return false;
    const SetupCommand* c = FindSetupCommand(tok[0]);
    if (!c) return (*why = Why("unknown command %s", tok[0])), false;
    // n counts the command word itself, which is why warp with three arguments expects 4.
    return c->run(n, tok, why);
}

bool RunSetupLine(int n, char** tok) { return RunSetupLine(n, tok, nullptr); }
