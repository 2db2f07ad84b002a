// set, warp and give: the replay language's writes into a running game.
#include "tools/setup_commands.h"

#include <cstdlib>
#include <cstring>

#include "core/ids.h"
#include "core/state.h"
#include "items/items.h"
#include "media/media.h"
#include "tools/state_dump.h"
#include "world/world.h"

namespace {

// A warp from the title first starts play as Z would.
void StartWarp(int map, int x, int y) {
    if (g.sceneCode == kSceneTitle) {
        g.playClock.playStartTick = GetTickMs(0);
        DeleteImage(g.monsterPicture, 0);
        g.monsterPicture = -1;
        g.loadFailed = 0;
    }
    g.uiMode = kModeWalking;
    g.sceneCode = kSceneField;
    LoadMap(static_cast<i8>(map), static_cast<i8>(x), static_cast<i8>(y));
}

}  // namespace

bool ParseCount(const char* s, long* out, long min, long max) {
    if (!s) return false;
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    if (end == s || *end || v < min || v > max) return false;
    *out = v;
    return true;
}

bool RunSetupLine(int n, char** tok) {
    if (n < 1) return false;
    long a = 0, b = 0, c = 0;
    if (!std::strcmp(tok[0], "warp")) {
        if (n != 4 || !ParseCount(tok[1], &a, 0, kMapCount - 1) || !ParseCount(tok[2], &b, 0, 127) ||
            !ParseCount(tok[3], &c, 0, 127))
            return false;
        StartWarp(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c));
        return true;
    }
    if (!std::strcmp(tok[0], "set")) return n == 3 && SetStateField(tok[1], tok[2]);
    if (!std::strcmp(tok[0], "give")) {
        if (n != 2 || !ParseCount(tok[1], &a, 1, kItemCatalogueSize - 1)) return false;
        AddItem(static_cast<int>(a), 'a');
        return true;
    }
    return false;
}
