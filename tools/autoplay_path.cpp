// The automated player's paths: a cheapest-path search over the cells of
// every map at once (links lead from map to map, objects and high ground
// block, rough or dangerous ground costs more), and walking it key by key.
#include <cstdlib>
#include <functional>
#include <queue>
#include <vector>

#include "battle/battle.h"
#include "items/items.h"
#include "media/media.h"
#include "tools/autoplay.h"
#include "world/map_catalogue.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

// Finds and walks the cheapest route across all maps, treating each cell of each map as a node of
// one graph. Search runs Dijkstra's algorithm from the heroine's cell to the first cell that
// satisfies a goal, and Travel walks the result through StepDir, searching again whenever she is
// not where the path expected. The walking calls and the distance queries differ mainly in the
// goal they pass. Pace uses its own breadth-first search to find two neighbouring cells to walk
// between.
constexpr int kSide = kMapBufferSide;
constexpr int kCells = kSide * kSide;
constexpr int kNodes = kMapCount * kCells;
// The order up, down, left, right is shared by kDirKeys, kDx and kDy, and direction numbers
// elsewhere depend on it. ExaminePicks also takes it as the order in which objects are found.
constexpr int kDirKeys[4] = {kKeyUp, kKeyDown, kKeyLeft, kKeyRight};
constexpr int kDx[4] = {0, 0, -1, 1};
constexpr int kDy[4] = {-1, 1, 0, 0};

// Cost of stepping onto a tile, by walkable tile code.
constexpr int kTileCost[kTileCount] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 3, 4, 1, 12, 0, 0, 0, 0};

// Search undoes this with n / kCells for the map, (n % kCells) / kSide for y and n % kSide for x.
// Coordinates must be inside the map, or the number would name some other cell.
inline int Node(int map, int x, int y) { return map * kCells + y * kSide + x; }

// The maps as built and their zones' levels never change: each cell is
// looked up once per run, not at every step of every search.
struct MapFacts {
    int8_t tile[kNodes];
    int16_t zoneLevel[kNodes];  // -1: not looked up yet
    bool tilesOf[kMapCount];
    bool ready;
};
MapFacts& Facts() {
    static MapFacts* facts = nullptr;
    if (!facts) facts = new MapFacts{};
    if (!facts->ready) {
        for (int16_t& z : facts->zoneLevel) z = -1;
        facts->ready = true;
    }
    return *facts;
}

int TileAt(int map, int x, int y) {
    if (x < 0 || y < 0 || x >= kSide || y >= kSide) return kTileWall;
    if (map == g.currentMap) return g.mapBuffer[y * kSide + x];
    MapFacts& f = Facts();
    if (!f.tilesOf[map]) {
        for (int cy = 0; cy < kSide; ++cy)
            for (int cx = 0; cx < kSide; ++cx) f.tile[Node(map, cx, cy)] = static_cast<int8_t>(BuiltInTile(map, cx, cy));
        f.tilesOf[map] = true;
    }
    return f.tile[Node(map, x, y)];
}

bool ObjectOn(int map, int x, int y) {
    for (const MapObject& o : g.objects)
        if (o.map == map && o.x == x && o.y == y) return true;
    return false;
}

// Average level of a zone's monsters, 0 where nothing attacks.
int ZoneLevel(int map, int x, int y) {
    int16_t& known = Facts().zoneLevel[Node(map, x, y)];
    if (known >= 0) return known;
    const int* zone = EncounterZone(map, x, y);
    int sum = 0;
    if (zone)
        for (int i = 0; i < 10; ++i) sum += MonsterLevel(zone[i]);
    known = static_cast<int16_t>(sum / 10);
    return known;
}

struct Step {
    int dir;
    int node;  // where the heroine stands after it
};

using Goal = std::function<bool(int map, int x, int y)>;

// The cheapest path from the heroine to a goal cell; empty when none (or
// when she already stands on one).
std::vector<Step> Search(const Goal& goal, bool endingIsGoal) {
    // A node's distance and blocking count only when stamped by this search:
    // no clearing of every map's cells each time.
    static std::vector<int> distOf, prev, prevDir;
    static std::vector<uint32_t> reached, blockedIn;
    static uint32_t search = 0;
    if (reached.empty()) {
        distOf.assign(kNodes, 0);
        prev.assign(kNodes, -1);
        prevDir.assign(kNodes, -1);
        reached.assign(kNodes, 0);
        blockedIn.assign(kNodes, 0);
    }
    ++search;
    auto dist = [&](int n) { return reached[n] == search ? distOf[n] : 1 << 30; };
    auto blocked = [&](int n) { return blockedIn[n] == search; };
    for (const MapObject& o : g.objects)
        if (o.map >= 0 && o.map < kMapCount && o.x >= 0 && o.y >= 0) blockedIn[Node(o.map, o.x, o.y)] = search;
    const bool slippers = HasItem(kSafetySlippers);
    const int level = g.heroine.level;
    const int start = Node(g.currentMap, g.heroineX, g.heroineY);
    using Item = std::pair<int, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    distOf[start] = 0;
    reached[start] = search;
    open.push({0, start});
    int found = -1;
    while (!open.empty()) {
        auto [d, n] = open.top();
        open.pop();
        if (d != dist(n)) continue;
        const int map = n / kCells, x = n % kSide, y = (n % kCells) / kSide;
        if (n != start && goal(map, x, y)) {
            found = n;
            break;
        }
        for (int dir = 0; dir < 4; ++dir) {
            const int nx = x + kDx[dir], ny = y + kDy[dir];
            const int t = TileAt(map, nx, ny);
            if (!TileOf(t).walkable) continue;
            int next = Node(map, nx, ny);
            if (blocked(next)) continue;
            int cost = kTileCost[t];
            if (t == kTileSwamp && slippers) cost = 2;
            if (t >= 8) {
                const int zl = ZoneLevel(map, nx, ny);
                if (zl > level + 1) cost += 3 * (zl - level);
            }
            if (TileOf(t).link) {
                const int rule = FindLinkRule(map, nx, ny);
                if (rule >= 0) {
                    const LinkRule& r = kLinkRules[rule];
                    if (r.kind == LinkKind::kEnding) {
                        if (!endingIsGoal) continue;
                        // The ending cell itself is the goal.
                    } else {
                        next = Node(r.target, r.targetX, r.targetY);
                        cost += 3;
                    }
                }
            }
            if (d + cost < dist(next)) {
                distOf[next] = d + cost;
                reached[next] = search;
                prev[next] = n;
                prevDir[next] = dir;
                open.push({d + cost, next});
            }
        }
    }
    std::vector<Step> path;
    if (found < 0) return path;
    for (int n = found; n != start; n = prev[n]) path.push_back({prevDir[n], n});
    return {path.rbegin(), path.rend()};
}

// Gives up after a defeat: she wakes at home with 1 HP, and walking on to
// the goal from there only loses again; the plan must rest first.
bool Travel(const Goal& goal, bool ending) {
    const int defeats = g.heroine.tail[kTailDeathCount];
    for (int attempt = 0; attempt < 600 && !Stopped(); ++attempt) {
        Settle();
        if (g.heroine.tail[kTailDeathCount] != defeats) return false;
        if (g.sceneCode == kSceneEnding) return ending;
        // For an ending walk, standing on the goal cell is not enough; success is the change to
        // the ending scene.
        if (goal(g.currentMap, g.heroineX, g.heroineY) && !ending) return true;
        std::vector<Step> path = Search(goal, ending);
        if (path.empty()) return false;
        for (const Step& s : path) {
            StepDir(s.dir);
            if (Stopped()) return false;
            if (g.sceneCode == kSceneEnding) return ending;
            if (g.heroine.tail[kTailDeathCount] != defeats) return false;
            // A blocked step or an unexpected move makes the rest of the path useless, so a new
            // one is searched from where she is now.
            if (Node(g.currentMap, g.heroineX, g.heroineY) != s.node) break;
        }
    }
    return false;
}

// From (x, y) on map, whether examining picks the object standing at (ox, oy).
bool ExaminePicks(int map, int x, int y, int ox, int oy) {
    // Only the first object in direction order is picked. With one object above her and another to
    // her left, the left one cannot be examined from this cell, and WalkNextTo has to find a
    // different one.
    for (int dir = 0; dir < 4; ++dir) {
        const int nx = x + kDx[dir], ny = y + kDy[dir];
        if (ObjectOn(map, nx, ny)) return nx == ox && ny == oy;
    }
    return false;
}

bool IsEncounterGround(int t) { return t >= 8 && t <= 13; }

}  // namespace

// Settles before the key so that it reaches free walking, and again afterwards so that a battle or
// message set off by the step is finished on return.
void StepDir(int dir) {
    Settle();
    if (Stopped() || g.sceneCode != kSceneField) return;
    Press(kDirKeys[dir]);
    Settle();
}

bool WalkTo(int map, int x, int y) {
    return Travel([=](int m, int cx, int cy) { return m == map && cx == x && cy == y; }, false);
}

bool WalkNextTo(int obj) {
    // A copy, so the goal keeps the position the object had at the call even if the object changes
    // during the walk.
    const MapObject o = g.objects[obj];
    if (o.map < 0 || o.map >= kMapCount) return false;
    return Travel([=](int m, int x, int y) { return m == o.map && ExaminePicks(m, x, y, o.x, o.y); }, false);
}

bool WalkToEnding() {
    // Arriving on the exit cell through a link is no step onto it: step off.
    for (int dir : {0, 2, 3})
        if (g.currentMap == kMapWitchHall && g.heroineX == 11 && g.heroineY == 26) StepDir(dir);
    return Travel([](int m, int x, int y) { return m == kMapWitchHall && x == 11 && y == 26; }, true);
}

// Counts the steps of the cheapest path, which may be longer than the shortest one when that
// crosses costly ground. 0 means the object can be examined from here, -1 that no path was found.
int DistanceToObject(int obj) {
    const MapObject o = g.objects[obj];
    if (o.map < 0 || o.map >= kMapCount) return -1;
    if (o.map == g.currentMap && ExaminePicks(o.map, g.heroineX, g.heroineY, o.x, o.y)) return 0;
    const auto path = Search([=](int m, int x, int y) { return m == o.map && ExaminePicks(m, x, y, o.x, o.y); }, false);
    return path.empty() ? -1 : static_cast<int>(path.size());
}

int PathLength(int map, int x, int y) {
    if (g.currentMap == map && g.heroineX == x && g.heroineY == y) return 0;
    const auto path = Search([=](int m, int cx, int cy) { return m == map && cx == x && cy == y; }, false);
    return path.empty() ? -1 : static_cast<int>(path.size());
}

// Walks back and forth between two encounter cells near (x, y), for at most the given number of
// steps or until stop, which may be null, returns true.
void Pace(int map, int x, int y, int steps, bool (*stop)()) {
    if (!WalkTo(map, x, y)) return;
    // The nearest pair of neighbouring encounter cells, without links.
    std::vector<int> seen(kCells, 0);
    std::vector<int> queue{y * kSide + x};
    seen[queue[0]] = 1;
    int a = -1, b = -1;
    // The queue grows while it is read, so cells are visited by distance from (x, y) and the first
    // pair found is among the nearest.
    for (size_t i = 0; i < queue.size() && a < 0; ++i) {
        const int cx = queue[i] % kSide, cy = queue[i] / kSide;
        for (int dir = 0; dir < 4; ++dir) {
            const int nx = cx + kDx[dir], ny = cy + kDy[dir];
            const int t = TileAt(map, nx, ny);
            if (!TileOf(t).walkable || TileOf(t).link || ObjectOn(map, nx, ny)) continue;
            if (IsEncounterGround(TileAt(map, cx, cy)) && IsEncounterGround(t) && t != kTileSwamp) {
                a = queue[i];
                b = ny * kSide + nx;
                break;
            }
            if (!seen[ny * kSide + nx]) {
                seen[ny * kSide + nx] = 1;
                queue.push_back(ny * kSide + nx);
            }
        }
    }
    if (a < 0 || !WalkTo(map, a % kSide, a / kSide)) return;
    for (int i = 0; i < steps && !Stopped(); ++i) {
        if (stop && stop()) return;
        // Even turns aim at b, odd ones at a. If a step toward b fails, the next turn aims at the
        // cell she is on, finds no direction, and the turn after that tries b again.
        const int target = (i % 2 == 0) ? b : a;
        if (g.currentMap != map) return;
        const int tx = target % kSide, ty = target / kSide;
        int dir = -1;
        for (int d = 0; d < 4; ++d)
            if (g.heroineX + kDx[d] == tx && g.heroineY + kDy[d] == ty) dir = d;
        // She is not beside the target, so she goes back to a. This uses up a turn, which keeps
        // the loop bounded even when she is moved away repeatedly.
        if (dir < 0) {
            if (!WalkTo(map, a % kSide, a / kSide)) return;
            continue;
        }
        StepDir(dir);
    }
}
