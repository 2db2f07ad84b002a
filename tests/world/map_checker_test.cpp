// The map checker: walks every built-in map from the village through the
// links, as the heroine would, and checks what the game relies on: the
// view never reads outside a map, link cells where the link table wants
// them, every person, chest and door within reach, every map reachable,
// and the witch's island reachable only over the road the song makes; and
// the shape of each floor: no walk between two links longer than a floor
// should be, no empty dead end; and which key items the ending cannot do
// without, so that they are never thrown away or sold; and every event's
// pages, met in English, with no text left in Japanese. Each failure names
// the map and the cell.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/state.h"
#include "lang/lang.h"
#include "media/media_dev.h"
#include "support/game_fixture.h"
#include "events/events.h"
#include "items/items.h"
#include "shell/shell.h"
#include "world/chest_contents.h"
#include "world/map_catalogue.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

constexpr int kSongRow = 26;
constexpr int kCapeTipX = 41;
constexpr int kIslandX = 37;
constexpr int kHighestRank = 255;  // any rank the cape could ask for

struct Cell {
    int map, x, y;
    bool operator<(const Cell& o) const { return map != o.map ? map < o.map : x != o.x ? x < o.x : y < o.y; }
};

std::string Where(int map, int x, int y) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "map %d (%d,%d)", map, x, y);
    return buf;
}

int Width(int map) { return kMapCatalogue[map].text->width; }
int Height(int map) { return kMapCatalogue[map].text->height; }
bool InMap(int map, int x, int y) { return x >= 0 && y >= 0 && x < Width(map) && y < Height(map); }
bool Walkable(TileCode t) { return TileOf(t).walkable; }
bool IsLinkTile(TileCode t) { return TileOf(t).link; }

// The chests that hold a key, with the key's grade, and the chests of the
// three legendary items the song needs: read from the chests themselves.
struct KeyChest {
    int chest, grade, itemId;
};
int ChestItem(int chest) { return kChestContents[chest - kFirstChest].itemId; }
std::vector<KeyChest> KeyChests() {
    std::vector<KeyChest> list;
    for (int k = kFirstChest; k <= kLastChest; ++k)
        if (int grade = KeyItemGrade(ChestItem(k))) list.push_back({k, grade, ChestItem(k)});
    return list;
}
std::vector<int> LegendChests() {
    std::vector<int> list;
    for (int k = kFirstChest; k <= kLastChest; ++k)
        if (IsLegendary(ChestItem(k))) list.push_back(k);
    return list;
}

bool IsDoor(int k) { return k >= kFirstDoor && k <= kLastDoor; }

// The object standing on a cell at the start of a game, or -1.
int ObjectOn(int map, int x, int y) {
    for (int k = 0; k < kObjectCount; ++k)
        if (kObjectPlaces[k].map == map && kObjectPlaces[k].x == x && kObjectPlaces[k].y == y) return k;
    return -1;
}

// The cells the song changes and what they become, found by singing through
// the game's own cape event from the cape's tip with the highest rank.
std::map<Cell, TileCode> SungRoad() {
    ResetGame(1);
    LoadMapSilently(kMapWorld, kCapeTipX, kSongRow);
    HeroineTailByte(kTailSingingRank) = kHighestRank;
    g.objects[kCape].eventState = kCapeSung;
    RunEvent(kCape);
    std::map<Cell, TileCode> road;
    for (int y = 0; y < Height(kMapWorld); ++y)
        for (int x = 0; x < Width(kMapWorld); ++x) {
            TileCode now = g.mapBuffer[y * kMapBufferSide + x];
            if (now != BuiltInTile(kMapWorld, x, y)) road[{kMapWorld, x, y}] = now;
        }
    ResetGame(1);
    return road;
}

const std::map<Cell, TileCode>& SongRoad() {
    static const std::map<Cell, TileCode> road = SungRoad();
    return road;
}

// Everything the walk found.
struct Walk {
    std::set<Cell> stood;          // cells the heroine can stand on
    std::set<Cell> leaving;        // link cells that take her away
    std::vector<std::string> offMap;
    int keyGrade = 0;
};

// Walks from the two cells where play starts in the village, following
// links, with doors up to keyGrade open and the song's road laid.
Walk WalkWorld(int keyGrade, bool songRoad) {
    Walk w;
    w.keyGrade = keyGrade;
    std::vector<Cell> todo = {{21, 28, 29}, {21, 24, 25}};
    for (const Cell& c : todo) w.stood.insert(c);
    auto tile = [&](int map, int x, int y) -> TileCode {
        if (songRoad) {
            auto road = SongRoad().find({map, x, y});
            if (road != SongRoad().end()) return road->second;
        }
        return BuiltInTile(map, x, y);
    };
    while (!todo.empty()) {
        Cell c = todo.back();
        todo.pop_back();
        static const int kSteps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
        for (const auto& s : kSteps) {
            Cell n = {c.map, c.x + s[0], c.y + s[1]};
            if (!InMap(n.map, n.x, n.y)) {
                w.offMap.push_back(Where(c.map, c.x, c.y) + " steps off the map");
                continue;
            }
            if (w.stood.count(n) || w.leaving.count(n)) continue;
            TileCode t = tile(n.map, n.x, n.y);
            if (!Walkable(t)) continue;
            int k = ObjectOn(n.map, n.x, n.y);
            if (k >= 0 && !(IsDoor(k) && DoorKeyGrade(k) <= keyGrade)) continue;
            int rule = IsLinkTile(t) ? FindLinkRule(n.map, n.x, n.y) : -1;
            if (rule >= 0) {
                w.leaving.insert(n);
                const LinkRule& r = kLinkRules[rule];
                Cell a = {r.target, r.targetX, r.targetY};
                if (r.kind != LinkKind::kEnding && !w.stood.count(a) && InMap(a.map, a.x, a.y) &&
                    Walkable(tile(a.map, a.x, a.y))) {
                    w.stood.insert(a);
                    todo.push_back(a);
                }
                continue;
            }
            w.stood.insert(n);
            todo.push_back(n);
        }
    }
    return w;
}

bool StandsNextTo(const Walk& w, int map, int x, int y) {
    return w.stood.count({map, x - 1, y}) || w.stood.count({map, x + 1, y}) || w.stood.count({map, x, y - 1}) ||
           w.stood.count({map, x, y + 1});
}

// The walk with every key the maps let the heroine find, except the key
// item `lost` (0: none lost); songRoad as in WalkWorld.
Walk WalkWithKeys(int lost, bool songRoad) {
    int grade = 0;
    for (;;) {
        Walk walk = WalkWorld(grade, songRoad);
        int best = grade;
        for (const KeyChest& kc : KeyChests()) {
            const ObjectPlace& p = kObjectPlaces[kc.chest];
            if (kc.itemId != lost && StandsNextTo(walk, p.map, p.x, p.y) && kc.grade > best) best = kc.grade;
        }
        if (best == grade) return walk;
        grade = best;
    }
}

const Walk& FullWalk() {
    static Walk w = WalkWithKeys(0, true);
    return w;
}

// Whether the ending can still be reached when the item `lost` is gone from
// the start: the three legendary items must be found without the song's
// road, and the ending's cell reached over it.
bool EndingReachableWithout(int lost) {
    Walk before = WalkWithKeys(lost, false);
    for (int chest : LegendChests()) {
        const ObjectPlace& p = kObjectPlaces[chest];
        if (!StandsNextTo(before, p.map, p.x, p.y)) return false;
    }
    // The witch must be met, and the cell that starts the ending stood on
    // (it links only once the final monster is beaten).
    Walk after = WalkWithKeys(lost, true);
    const ObjectPlace& witch = kObjectPlaces[kWitch];
    if (!StandsNextTo(after, witch.map, witch.x, witch.y)) return false;
    for (int i = 0; i < kLinkRuleCount; ++i) {
        const LinkRule& r = kLinkRules[i];
        if (r.kind == LinkKind::kEnding && after.stood.count({r.map, r.x, r.y})) return true;
    }
    return false;
}

std::string Join(const std::vector<std::string>& v) {
    std::string s;
    for (size_t i = 0; i < v.size() && i < 40; ++i) s += "\n  " + v[i];
    if (v.size() > 40) s += "\n  ... and " + std::to_string(v.size() - 40) + " more";
    return s;
}

// ---- The shape of a floor ------------------------------------------------------------

// The longest walk a floor may ask between two of its links, and the
// smallest pocket that counts as a room (a nook of a few cells does not).
constexpr int kLongestWalk = 60;
constexpr int kSmallestRoom = 4;

using Spot = std::pair<int, int>;  // (x, y)

// One floor as the heroine walks it: the cells she can stand on or step
// onto, the link group of each link cell (cells that lead the same way
// share one) and the cells that give her a reason to come: links,
// arrivals, and the cells beside a person, chest or door.
struct Floor {
    std::set<Spot> open;
    std::map<Spot, int> link;
    std::set<Spot> reason;
};

constexpr int kDirs[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

Floor FloorOfMap(int m) {
    Floor f;
    const Walk& w = FullWalk();
    for (const std::set<Cell>* cells : {&w.stood, &w.leaving})
        for (const Cell& c : *cells)
            if (c.map == m) f.open.insert({c.x, c.y});
    for (const Spot& s : f.open) {
        const int rule = IsLinkTile(BuiltInTile(m, s.first, s.second)) ? FindLinkRule(m, s.first, s.second) : -1;
        if (rule >= 0) {
            f.link[s] = rule;
            f.reason.insert(s);
        }
    }
    for (int i = 0; i < kLinkRuleCount; ++i)
        if (kLinkRules[i].kind != LinkKind::kEnding && kLinkRules[i].target == m)
            f.reason.insert({kLinkRules[i].targetX, kLinkRules[i].targetY});
    for (int k = 0; k < kObjectCount; ++k) {
        const ObjectPlace& p = kObjectPlaces[k];
        if (p.map != m) continue;
        for (const auto& d : kDirs) f.reason.insert({p.x + d[0], p.y + d[1]});
    }
    return f;
}

// A floor drawn as text: '#' wall, '.' floor, 'a'..'z' link cells (one
// group per letter), '@' a cell beside an object.
Floor FloorOfText(std::initializer_list<const char*> rows) {
    Floor f;
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; row[x]; ++x) {
            const char c = row[x];
            if (c == '#') continue;
            f.open.insert({x, y});
            if (c >= 'a' && c <= 'z') f.link[{x, y}] = c;
            if (c != '.') f.reason.insert({x, y});
        }
        ++y;
    }
    return f;
}

// Steps from one link group to the nearest cell of each other group, never
// walking through a link (that would leave the floor). -1 where none.
struct LongestWalk {
    int steps = 0;
    Spot from{-1, -1}, to{-1, -1};
};
LongestWalk LongestLinkToLinkWalk(const Floor& f) {
    std::map<int, std::vector<Spot>> groups;
    for (const auto& [spot, group] : f.link) groups[group].push_back(spot);
    LongestWalk longest;
    for (const auto& [group, cells] : groups) {
        std::map<Spot, int> dist;
        std::deque<Spot> queue;
        for (const Spot& c : cells) {
            dist[c] = 0;
            queue.push_back(c);
        }
        std::map<int, std::pair<int, Spot>> nearest;  // other group -> (steps, cell)
        while (!queue.empty()) {
            const Spot c = queue.front();
            queue.pop_front();
            const auto l = f.link.find(c);
            if (l != f.link.end() && l->second != group) {
                if (!nearest.count(l->second)) nearest[l->second] = {dist[c], c};
                continue;
            }
            for (const auto& d : kDirs) {
                const Spot n = {c.first + d[0], c.second + d[1]};
                if (f.open.count(n) && !dist.count(n)) {
                    dist[n] = dist[c] + 1;
                    queue.push_back(n);
                }
            }
        }
        for (const auto& [other, found] : nearest)
            if (found.first > longest.steps) longest = {found.first, cells.front(), found.second};
    }
    return longest;
}

// Parts of the floor that hang off a single cell and hold no reason to
// come: a player walks in, finds nothing and walks out the way she came.
// Each pocket of kSmallestRoom cells or more, as (size, its first cell).
std::vector<std::pair<int, Spot>> EmptyDeadEnds(const Floor& f) {
    std::set<Spot> dead;
    for (const Spot& door : f.open) {
        for (const auto& d : kDirs) {
            const Spot start = {door.first + d[0], door.second + d[1]};
            if (!f.open.count(start) || dead.count(start)) continue;
            // Everything reachable from start without the door cell.
            std::set<Spot> part = {start};
            std::vector<Spot> todo = {start};
            bool reason = false;
            while (!todo.empty() && !reason) {
                const Spot c = todo.back();
                todo.pop_back();
                reason = f.reason.count(c) > 0;
                for (const auto& e : kDirs) {
                    const Spot n = {c.first + e[0], c.second + e[1]};
                    if (n != door && f.open.count(n) && part.insert(n).second) todo.push_back(n);
                }
            }
            if (!reason && static_cast<int>(part.size()) < static_cast<int>(f.open.size()) - 1)
                dead.insert(part.begin(), part.end());
        }
    }
    std::vector<std::pair<int, Spot>> pockets;
    std::set<Spot> seen;
    for (const Spot& c : dead) {
        if (seen.count(c)) continue;
        int size = 0;
        std::vector<Spot> todo = {c};
        seen.insert(c);
        while (!todo.empty()) {
            const Spot u = todo.back();
            todo.pop_back();
            ++size;
            for (const auto& e : kDirs) {
                const Spot n = {u.first + e[0], u.second + e[1]};
                if (dead.count(n) && seen.insert(n).second) todo.push_back(n);
            }
        }
        if (size >= kSmallestRoom) pockets.push_back({size, c});
    }
    return pockets;
}

// The floors with encounters: the caves, the tower and the demon lord's
// castle. In towns and on the world map a quiet corner costs nothing.
bool IsDungeon(int m) { return m >= 1 && m <= 20; }

TEST(FloorShape, TheMeasuresSeeWhatAPlayerWouldSee) {
    // A spiral: 18 steps from the way in to the stairs.
    const Floor spiral = FloorOfText({
        "#########",
        "#a......#",
        "#######.#",
        "#b....#.#",
        "#####.#.#",
        "#####...#",
        "#########",
    });
    const LongestWalk walk = LongestLinkToLinkWalk(spiral);
    EXPECT_EQ(walk.steps, 18);
    EXPECT_TRUE((walk.from == Spot(1, 1) && walk.to == Spot(1, 3)) || (walk.from == Spot(1, 3) && walk.to == Spot(1, 1)));
    EXPECT_TRUE(EmptyDeadEnds(spiral).empty());
    // A room off the corridor with nothing in it; a nook of two cells is no room.
    const Floor room = FloorOfText({
        "##########",
        "#a......b#",
        "####.##.##",
        "###...#.##",
        "###...####",
        "##########",
    });
    const auto pockets = EmptyDeadEnds(room);
    ASSERT_EQ(pockets.size(), 1u);
    EXPECT_EQ(pockets[0].first, 7);
    EXPECT_EQ(pockets[0].second, Spot(3, 3));
    // The same room with a chest in it, or joined back into the corridor.
    const Floor chest = FloorOfText({
        "##########",
        "#a......b#",
        "####.##.##",
        "###..@#.##",
        "###...####",
        "##########",
    });
    EXPECT_TRUE(EmptyDeadEnds(chest).empty());
    const Floor loop = FloorOfText({
        "##########",
        "#a......b#",
        "####.##.##",
        "###.....##",
        "###...####",
        "##########",
    });
    EXPECT_TRUE(EmptyDeadEnds(loop).empty());
    EXPECT_EQ(LongestLinkToLinkWalk(loop).steps, 7);
    // Two link groups that cannot meet have no walk between them.
    const Floor apart = FloorOfText({"#####", "#a#b#", "#####"});
    EXPECT_EQ(LongestLinkToLinkWalk(apart).steps, 0);
}

// ---- Checks of each map ------------------------------------------------------------

class MapChecker : public ::testing::TestWithParam<int> {};

TEST_P(MapChecker, RowsAreFullAndUseTheLegend) {
    const int m = GetParam();
    const MapText& t = *kMapCatalogue[m].text;
    std::vector<std::string> bad;
    for (int y = 0; y < t.height; ++y) {
        if (!t.rows[y]) {
            bad.push_back("row " + std::to_string(y) + " missing");
            continue;
        }
        int len = static_cast<int>(std::strlen(t.rows[y]));
        if (len != t.width)
            bad.push_back("row " + std::to_string(y) + " has " + std::to_string(len) + " cells, not " +
                          std::to_string(t.width));
        for (int x = 0; x < len; ++x)
            if (TileFromChar(t.rows[y][x]) < 0)
                bad.push_back(Where(m, x, y) + " has '" + std::string(1, t.rows[y][x]) + "', not in the legend");
    }
    EXPECT_TRUE(bad.empty()) << "map " << m << ":" << Join(bad);
}

TEST_P(MapChecker, ReachableCellsStaySevenFromTheEdges) {
    const int m = GetParam();
    const Walk& w = FullWalk();
    std::vector<std::string> bad;
    for (const Cell& c : w.stood)
        if (c.map == m && (c.x < 7 || c.y < 7 || c.x > Width(m) - 8 || c.y > Height(m) - 8))
            bad.push_back(Where(m, c.x, c.y) + " is reachable within 7 cells of the edge");
    for (const std::string& s : w.offMap)
        if (s.rfind("map " + std::to_string(m) + " ", 0) == 0) bad.push_back(s);
    EXPECT_TRUE(bad.empty()) << "map " << m << ":" << Join(bad);
}

TEST_P(MapChecker, LinkCellsStandWhereTheLinkTableWantsThem) {
    const int m = GetParam();
    std::vector<std::string> bad;
    for (int i = 0; i < kLinkRuleCount; ++i) {
        const LinkRule& r = kLinkRules[i];
        if (r.map != m || r.kind == LinkKind::kEdge) continue;
        TileCode t = BuiltInTile(m, r.x, r.y);
        if (!IsLinkTile(t)) bad.push_back(Where(m, r.x, r.y) + " should be a link cell (0..6), is " + std::to_string(t));
    }
    EXPECT_TRUE(bad.empty()) << "map " << m << ":" << Join(bad);
}

TEST_P(MapChecker, EveryReachableLinkCellMatchesARule) {
    const int m = GetParam();
    std::vector<std::string> bad;
    for (const Cell& c : FullWalk().stood)
        if (c.map == m && IsLinkTile(BuiltInTile(m, c.x, c.y)) && FindLinkRule(m, c.x, c.y) < 0)
            bad.push_back(Where(m, c.x, c.y) + " is a reachable link cell that no rule follows");
    EXPECT_TRUE(bad.empty()) << "map " << m << ":" << Join(bad);
}

TEST_P(MapChecker, ArrivalCellsCanBeEntered) {
    const int m = GetParam();
    std::vector<Cell> arrivals;
    if (m == 21) arrivals = {{21, 28, 29}, {21, 24, 25}};  // new game, waking after a death
    for (int i = 0; i < kLinkRuleCount; ++i)
        if (kLinkRules[i].kind != LinkKind::kEnding && kLinkRules[i].target == m)
            arrivals.push_back({m, kLinkRules[i].targetX, kLinkRules[i].targetY});
    std::vector<std::string> bad;
    for (const Cell& a : arrivals) {
        if (!Walkable(BuiltInTile(m, a.x, a.y))) bad.push_back(Where(m, a.x, a.y) + " (arrival) cannot be entered");
        int k = ObjectOn(m, a.x, a.y);
        if (k >= 0) bad.push_back(Where(m, a.x, a.y) + " (arrival) holds object " + std::to_string(k));
    }
    EXPECT_TRUE(bad.empty()) << "map " << m << ":" << Join(bad);
}

TEST_P(MapChecker, ObjectsStandOnWalkableCellsAndCanBeReached) {
    const int m = GetParam();
    const Walk& w = FullWalk();
    std::vector<std::string> bad;
    for (int k = 0; k < kObjectCount; ++k) {
        const ObjectPlace& p = kObjectPlaces[k];
        if (p.map != m) continue;
        TileCode t = BuiltInTile(m, p.x, p.y);
        std::string what = "object " + std::to_string(k) + " at " + Where(m, p.x, p.y);
        if (k == kCape || k == kHiddenSpot) {
            if (t != 17) bad.push_back(what + " should stand on water, stands on " + std::to_string(t));
        } else if (!Walkable(t) || IsLinkTile(t)) {
            bad.push_back(what + " stands on tile " + std::to_string(t));
        }
        if (!StandsNextTo(w, m, p.x, p.y)) bad.push_back(what + " cannot be reached");
    }
    EXPECT_TRUE(bad.empty()) << "map " << m << ":" << Join(bad);
}

TEST_P(MapChecker, NoWalkBetweenTwoLinksIsLongerThanAFloorShouldBe) {
    const int m = GetParam();
    const LongestWalk w = LongestLinkToLinkWalk(FloorOfMap(m));
    ::testing::Test::RecordProperty("longest_walk", w.steps);
    if (m == 0) return;  // the world map is one long journey
    EXPECT_LE(w.steps, kLongestWalk) << "map " << m << ": " << w.steps << " steps from "
                                     << Where(m, w.from.first, w.from.second) << " to "
                                     << Where(m, w.to.first, w.to.second);
}

TEST_P(MapChecker, NoEmptyDeadEnds) {
    const int m = GetParam();
    if (!IsDungeon(m)) return;
    std::vector<std::string> bad;
    for (const auto& [size, cell] : EmptyDeadEnds(FloorOfMap(m)))
        bad.push_back(std::to_string(size) + " cells from " + Where(m, cell.first, cell.second) +
                      " lead nowhere and hold nothing");
    EXPECT_TRUE(bad.empty()) << "map " << m << ":" << Join(bad);
}

INSTANTIATE_TEST_SUITE_P(AllMaps, MapChecker, ::testing::Range(0, kMapCount),
                         [](const ::testing::TestParamInfo<int>& i) { return "map_" + std::to_string(i.param); });

// ---- Checks across maps ----------------------------------------------------------------

TEST(MapCheckerWorld, EveryMapCanBeReachedFromTheVillage) {
    const Walk& w = FullWalk();
    std::vector<std::string> bad;
    for (int m = 0; m < kMapCount; ++m) {
        bool any = false;
        for (const Cell& c : w.stood) any = any || c.map == m;
        if (!any) bad.push_back("map " + std::to_string(m) + " cannot be reached");
    }
    EXPECT_TRUE(bad.empty()) << "with key grade " << w.keyGrade << ":" << Join(bad);
}

TEST(MapCheckerWorld, NoTwoObjectsShareACell) {
    for (int i = 0; i < kObjectCount; ++i)
        for (int j = i + 1; j < kObjectCount; ++j) {
            const ObjectPlace &a = kObjectPlaces[i], &b = kObjectPlaces[j];
            EXPECT_FALSE(a.map == b.map && a.x == b.x && a.y == b.y)
                << "objects " << i << " and " << j << " share " << Where(a.map, a.x, a.y);
        }
}

TEST(MapCheckerWorld, TheCapeIsSungFromItsTipOnly) {
    const ObjectPlace& cape = kObjectPlaces[kCape];
    ASSERT_EQ(cape.x, kCapeTipX);
    ASSERT_EQ(cape.y, kSongRow + 1);
    EXPECT_TRUE(Walkable(BuiltInTile(kMapWorld, kCapeTipX, kSongRow))) << "the tip " << Where(kMapWorld, kCapeTipX, kSongRow);
    const int around[3][2] = {{kCapeTipX - 1, kSongRow + 1}, {kCapeTipX + 1, kSongRow + 1}, {kCapeTipX, kSongRow + 2}};
    for (const auto& c : around)
        EXPECT_FALSE(Walkable(BuiltInTile(kMapWorld, c[0], c[1]))) << Where(kMapWorld, c[0], c[1]) << " lets the cape be sung elsewhere";
    // Sung from the tip, the song lays a walkable road over sea the
    // heroine could not walk before, and nowhere else.
    ASSERT_FALSE(SongRoad().empty()) << "the song changes nothing";
    for (const auto& [cell, now] : SongRoad()) {
        EXPECT_EQ(cell.y, kSongRow) << Where(cell.map, cell.x, cell.y) << " is off the tip's row";
        EXPECT_FALSE(Walkable(BuiltInTile(cell.map, cell.x, cell.y))) << Where(cell.map, cell.x, cell.y) << " was no sea";
        EXPECT_TRUE(Walkable(now)) << Where(cell.map, cell.x, cell.y) << " is no road";
    }
}

TEST(MapCheckerWorld, TheIslandIsReachedOnlyOverTheSongsRoad) {
    Walk without = WalkWorld(3, false);
    EXPECT_FALSE(without.stood.count({0, kIslandX, kSongRow})) << "island shore reachable without the song";
    EXPECT_FALSE(without.stood.count({0, 21, 12})) << "the demon lord's castle reachable without the song";
    for (int m = 14; m <= 20; ++m)
        for (const Cell& c : without.stood)
            if (c.map == m) {
                ADD_FAILURE() << "map " << m << " reachable without the song at " << Where(m, c.x, c.y);
                break;
            }
    const Walk& with = FullWalk();
    EXPECT_TRUE(with.stood.count({0, kIslandX, kSongRow})) << "island shore not reachable over the road";
    EXPECT_TRUE(with.leaving.count({0, 21, 11})) << "the demon lord's castle not reachable over the road";
}

TEST(MapCheckerWorld, TheWorldMapPlacesAreWhereTheStoryNeedsThem) {
    // Row 64 between x 38 and 89 has no encounter zone: nothing there may
    // be terrain that looks dangerous but is not.
    for (int x = 38; x <= 89; ++x) {
        TileCode t = BuiltInTile(kMapWorld, x, 64);
        EXPECT_TRUE(t == 14 || t == 7 || !Walkable(t)) << Where(kMapWorld, x, 64) << " is tile " << int(t);
    }
    int bridges = 0;
    for (int x = 38; x <= 89; ++x) bridges += FullWalk().stood.count({0, x, 64}) ? 1 : 0;
    EXPECT_GT(bridges, 0) << "the river on row 64 has no crossing";
    const ObjectPlace& spot = kObjectPlaces[kHiddenSpot];
    EXPECT_TRUE(StandsNextTo(FullWalk(), 0, spot.x, spot.y)) << "hidden spot has no shore";
}

}  // namespace

// ---- Key items the ending needs ---------------------------------------------------------

TEST(MapCheckerKeys, TheEndingIsReachableWithEveryItemKept) { EXPECT_TRUE(EndingReachableWithout(0)); }

TEST(MapCheckerKeys, ExactlyTheKeyItemsTheEndingNeedsAreKept) {
    // A key item is kept (never thrown away or sold) when no shop sells it
    // and, lost from the start, it leaves the ending out of reach. Items of
    // price 0 are kept anyway; the coin stays tradeable.
    for (int id = 1; id < kItemCatalogueSize; ++id) {
        if (KindOf(id) != ItemKind::kKeyItem) continue;
        const bool priceless = CatalogueItem(id).price == 0;
        const bool needed = !AnyShopSells(id) && !EndingReachableWithout(id);
        EXPECT_EQ(IsKeptItem(id), priceless || needed)
            << ItemName(id) << " (" << id << "): sold " << AnyShopSells(id) << ", ending reachable without it "
            << EndingReachableWithout(id);
    }
    EXPECT_FALSE(IsKeptItem(kSmallCoin)) << "the coin is sold and collected: it stays tradeable";
}

namespace {

// Every event met in English: each object's event is run for each state
// its record starts a page from, as Z on the field runs it, with gold, a
// full bag and kept items and coins, so that shops sell, buy back and keep;
// then Z, X and SPACE answer the pages and questions that follow. Nothing
// drawn may hold Japanese (the media kit's untranslated-text count).
class EnglishEventWalk : public GameTest {
protected:
    // The audit sees the texts handed to the drawing even when nothing is
    // drawn, which makes the walk quick.
    void SetUp() override {
        GameTest::SetUp();
        SetDrawingEnabled(false);
    }
    void TearDown() override {
        SetTextAudit(false);
        SetDrawingEnabled(true);
        GameTest::TearDown();
    }
};

TEST_F(EnglishEventWalk, EveryEventsPagesDrawNoJapanese) {
    struct Answer {
        const char* name;
        int keys[4];
    };
    const Answer answers[] = {
        {"Z Z Z Z", {kKeyZ, kKeyZ, kKeyZ, kKeyZ}},
        {"X SPACE Z Z", {kKeyX, kKeySpace, kKeyZ, kKeyZ}},
    };
    std::vector<std::string> bad;
    for (int k = 0; k < kObjectCount; ++k) {
        const ObjectPlace& p = kObjectPlaces[k];
        for (int state = 0; state <= 6; ++state) {
            for (const Answer& answer : answers) {
                FreshGame();
                SetLanguage(Language::kEnglish);
                g.sceneCode = kSceneField;
                g.uiMode = kModeWalking;
                LoadMapSilently(p.map, p.x, static_cast<i8>(p.y + 1));
                g.heroine.gold = 30000;
                for (int id : {2, 27, 37, 40, 41}) AddItem(id, kAddSilently);
                g.storage[0] = 2;
                g.keptCoins = 3;
                g.objects[k].eventState = static_cast<i8>(state);
                SetTextAudit(true);
                RunEvent(k);
                RunFrames(3);
                for (int key : answer.keys) {
                    HoldKeys({key});
                    RunFrames(2);
                    HoldKeys({});
                    RunFrames(25);
                    if (g.sceneCode != kSceneField) break;  // a battle or the ending began
                }
                if (UntranslatedDraws() > 0)
                    bad.push_back("object " + std::to_string(k) + " at " + Where(p.map, p.x, p.y) + ", state " +
                                  std::to_string(state) + ", keys " + answer.name + ": " + UntranslatedDrawSample(0));
                SetTextAudit(false);
                HoldKeys({});
            }
        }
    }
    EXPECT_TRUE(bad.empty()) << bad.size() << " pages drew Japanese in English:" << Join(bad);
}

}  // namespace
