// What is around her: the people, chests and doors in sight, the shops,
// inns and people of the story and the ways out of the current map
// wherever they are, nearest first, each with its
// direction and the steps a walk there takes by the real step rules (the
// same rules the pointer's walk follows). The around window lists them;
// choosing one walks her there.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/list_keys.h"
#include "core/key_hints.h"
#include "core/window_model.h"
#include "field/field.h"
#include "media/media.h"
#include "world/map_catalogue.h"
#include "world/world.h"

namespace {

constexpr int kSide = kMapBufferSide;
constexpr i16 kFar = -1;

// Steps from her cell to each cell; a link is reached but not walked through.
i16 steps[kSide * kSide];
i16 queue[kSide * kSide];

bool Inside(int x, int y) { return x >= 0 && y >= 0 && x < kSide && y < kSide; }

void MeasureFromHer() {
    for (i16& s : steps) s = kFar;
    int head = 0, tail = 0;
    const int home = g.heroineY * kSide + g.heroineX;
    steps[home] = 0;
    queue[tail++] = static_cast<i16>(home);
    constexpr int kWays[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    while (head < tail) {
        const int at = queue[head++];
        const int x = at % kSide, y = at / kSide;
        if (at != home && CellIsLink(x, y)) continue;
        for (const auto& w : kWays) {
            const int nx = x + w[0], ny = y + w[1];
            if (!Inside(nx, ny) || steps[ny * kSide + nx] != kFar) continue;
            if (StepInto(nx, ny) != StepBlock::kNone) continue;
            steps[ny * kSide + nx] = static_cast<i16>(steps[at] + 1);
            queue[tail++] = static_cast<i16>(ny * kSide + nx);
        }
    }
}

i16 StepsTo(int x, int y) { return Inside(x, y) ? steps[y * kSide + x] : kFar; }

// Steps to stand beside cell (x, y), or kFar.
i16 StepsBeside(int x, int y) {
    i16 best = kFar;
    constexpr int kWays[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (const auto& w : kWays) {
        const i16 s = StepsTo(x + w[0], y + w[1]);
        if (s != kFar && (best == kFar || s < best)) best = s;
    }
    return best;
}

bool InSight(int x, int y) {
    const int r = g.viewRadius;
    return std::abs(x - g.heroineX) <= r && std::abs(y - g.heroineY) <= r;
}

// The kind and name of an object by its row: its own, or its picture's.
bool DescribeObject(int k, AroundKind* kind, const char** name) {
    const ObjectPlace& place = kObjectPlaces[k];
    switch (place.role) {
        case ObjectRole::kShop: *kind = AroundKind::kShop; break;
        case ObjectRole::kInn: *kind = AroundKind::kInn; break;
        case ObjectRole::kSpot: *kind = AroundKind::kSpot; break;
        case ObjectRole::kPerson: *kind = AroundKind::kPerson; break;
        case ObjectRole::kByPicture:
            switch (place.picture) {
                case ObjectPicture::kWater: return false;  // unseen: found by walking, not told
                case ObjectPicture::kClosedChest: *kind = AroundKind::kChest; break;
                case ObjectPicture::kDoor1:
                case ObjectPicture::kDoor2:
                case ObjectPicture::kSpecialDoor: *kind = AroundKind::kDoor; break;
                default: *kind = AroundKind::kPerson; break;
            }
            break;
    }
    if (place.name) {
        *name = place.name;
        return true;
    }
    switch (place.picture) {
        case ObjectPicture::kKing: *name = N_("王様"); break;
        case ObjectPicture::kMerchant: *name = N_("商人"); break;
        case ObjectPicture::kMan: *name = N_("男の人"); break;
        case ObjectPicture::kWoman: *name = N_("女の人"); break;
        case ObjectPicture::kOldMan: *name = N_("おじいさん"); break;
        case ObjectPicture::kGirl: *name = N_("女の子"); break;
        case ObjectPicture::kSoldier: *name = N_("兵士"); break;
        case ObjectPicture::kWitch: *name = N_("魔女"); break;
        case ObjectPicture::kClosedChest:
            *name = g.objects[k].eventState == kOpened ? N_("開いた宝箱") : N_("宝箱");
            break;
        default: *name = N_("扉"); break;
    }
    return true;
}

void Insert(AroundEntry* list, int* count, int max, const AroundEntry& e) {
    int at = *count;
    // Nearest first; a tie by the order found (objects, then ways out).
    while (at > 0 && list[at - 1].steps > e.steps) --at;
    if (at >= max) return;
    const int last = *count < max ? *count : max - 1;
    for (int i = last; i > at; --i) list[i] = list[i - 1];
    list[at] = e;
    if (*count < max) ++*count;
}

}  // namespace

const char* DirectionName(int dx, int dy) {
    static constexpr const char* kNames[3][3] = {
        {N_("北西"), N_("北"), N_("北東")},
        {N_("西"), N_("ここ"), N_("東")},
        {N_("南西"), N_("南"), N_("南東")},
    };
    // A way mostly along one axis is told by that axis alone.
    const int ax = std::abs(dx), ay = std::abs(dy);
    int col = dx > 0 ? 2 : dx < 0 ? 0 : 1;
    int row = dy > 0 ? 2 : dy < 0 ? 0 : 1;
    if (ax > 2 * ay) row = 1;
    if (ay > 2 * ax) col = 1;
    return kNames[row][col];
}

const char* AroundKindName(AroundKind kind) {
    switch (kind) {
        case AroundKind::kPerson: return "person";
        case AroundKind::kChest: return "chest";
        case AroundKind::kDoor: return "door";
        case AroundKind::kShop: return "shop";
        case AroundKind::kInn: return "inn";
        case AroundKind::kExit: return "exit";
        case AroundKind::kSpot: return "spot";
    }
    return "";
}

int AroundList(AroundEntry* list, int max) {
    if (g.sceneCode != kSceneField || max <= 0) return 0;
    MeasureFromHer();
    int count = 0;
    for (int k = 0; k < kObjectCount; ++k) {
        const MapObject& o = g.objects[k];
        if (o.map != g.currentMap) continue;
        AroundEntry e{};
        if (!DescribeObject(k, &e.kind, &e.name)) continue;
        // The named (the shops, the inns, the people of the story) are told
        // from anywhere on the map, the rest once in sight.
        if (!kObjectPlaces[k].name && !InSight(o.x, o.y)) continue;
        e.steps = StepsBeside(o.x, o.y);
        if (e.steps == kFar) continue;
        e.object = static_cast<i8>(k);
        e.x = o.x;
        e.y = o.y;
        Insert(list, &count, max, e);
    }
    // Ways out: the nearest cell of each link rule a walk reaches, however
    // far: a player who does not see the map finds the towns and the doorways
    // by them.
    static i16 nearestOfRule[256];
    static i16 cellOfRule[256];
    for (int i = 0; i < kLinkRuleCount && i < 256; ++i) nearestOfRule[i] = kFar;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            if (!CellIsLink(x, y) || (x == g.heroineX && y == g.heroineY)) continue;
            const i16 s = StepsTo(x, y);
            const int rule = FindLinkRule(g.currentMap, x, y);
            if (s == kFar || rule < 0 || rule >= 256) continue;
            if (nearestOfRule[rule] == kFar || s < nearestOfRule[rule]) {
                nearestOfRule[rule] = s;
                cellOfRule[rule] = static_cast<i16>(y * kSide + x);
            }
        }
    for (int i = 0; i < kLinkRuleCount && i < 256; ++i) {
        if (nearestOfRule[i] == kFar) continue;
        const LinkRule& rule = kLinkRules[i];
        AroundEntry e{};
        e.kind = AroundKind::kExit;
        e.name = rule.kind == LinkKind::kEnding ? N_("光の先") : kMapCatalogue[rule.target].name;
        e.steps = nearestOfRule[i];
        e.object = -1;
        e.x = static_cast<i16>(cellOfRule[i] % kSide);
        e.y = static_cast<i16>(cellOfRule[i] / kSide);
        Insert(list, &count, max, e);
    }
    for (int i = 0; i < count; ++i) {
        list[i].dx = static_cast<i16>(list[i].x - g.heroineX);
        list[i].dy = static_cast<i16>(list[i].y - g.heroineY);
    }
    return count;
}

void AroundName(const AroundEntry& e, char* out, int size) {
    const bool world = kMapCatalogue[g.currentMap].kind == MapKind::kWorld;
    if (e.kind != AroundKind::kExit)
        std::snprintf(out, size, "%s", _(e.name));
    else if (world)
        std::snprintf(out, size, _("%sの入口"), _(e.name));
    else
        std::snprintf(out, size, _("%sへの出口"), _(e.name));
}

void AroundRowText(const AroundEntry& e, char* out, int size) {
    char name[64];
    AroundName(e, name, sizeof name);
    if (e.steps == 0)
        std::snprintf(out, size, _("%s　%s、となり"), name, _(DirectionName(e.dx, e.dy)));
    else
        std::snprintf(out, size, TrPlural("%s　%sへ %d 歩", e.steps), name, _(DirectionName(e.dx, e.dy)), e.steps);
}

void AroundPadWindow(PadWindow* w, i32 id) {
    BeginPadWindow(w, id, kListWindowShape, kKeySpace);
    AroundEntry list[kListKeyCount];
    const int n = AroundList(list, kListKeyCount);
    for (int i = 0; i < n; ++i) {
        char row[kOptionTextBytes - 8];
        AroundRowText(list[i], row, sizeof row);
        AddPadChoiceFormat(w, ListKeyAt(i), i, kWhite, "%c : %s", ListLabelAt(i), row);
    }
}

void DrawAroundWindow() {
    DrawRect(35, 160, 445, 475, kWhite, 1);
    DrawRect(40, 165, 440, 470, kBlack, 1);
    DrawText(50, 170, _("まわりにあるもの"), kWhite, 0);
    DrawText(200, 440, KeyHint(_("【(SPACE)：やめる】"), kKeySpace), kWhite, 0);
    PadWindow w;
    AroundPadWindow(&w, 0);
    if (w.count == 0) DrawText(50, 200, _("近くには何もない"), kWhite, 0);
    DrawPadWindowOptions(w);
}

bool WalkToAround(int position, int key) {
    AroundEntry list[kListKeyCount];
    const int n = AroundList(list, kListKeyCount);
    if (position < 0 || position >= n) return false;
    const AroundEntry& e = list[position];
    if (!StartWalk(e.x, e.y, e.object < 0)) return false;
    g.walk.choosingKey = static_cast<i16>(key);
    return true;
}
