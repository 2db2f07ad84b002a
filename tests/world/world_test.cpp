// Map loading and its music, the links between maps, the map view and the
// map objects.
#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../support/game_fixture.h"
#include "field/field.h"
#include "world/map_catalogue.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

TileCode BufferCell(int x, int y) { return g.mapBuffer[y * kMapBufferSide + x]; }

// A solid 32 x 32 picture of one colour, written as a 24-bit BMP.
int SolidImage(const char* name, uint8_t r, uint8_t gr, uint8_t b) {
    std::string path = ::testing::TempDir() + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    const int side = 32, data = side * side * 3;
    auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };
    std::fputs("BM", f);
    u32(54 + data); u32(0); u32(54);
    u32(40); u32(side); u32(side); u16(1); u16(24); u32(0); u32(data); u32(2835); u32(2835); u32(0); u32(0);
    for (int i = 0; i < side * side; ++i) {
        std::fputc(b, f);
        std::fputc(gr, f);
        std::fputc(r, f);
    }
    std::fclose(f);
    return LoadImage(path.c_str());
}

// A file the kit accepts as a sound, so that music handles exist even
// without the baked music.
int DummySound(const char* name) {
    std::string path = ::testing::TempDir() + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fputs("not really music", f);
    std::fclose(f);
    return LoadSound(path.c_str(), 3);
}

class WorldTest : public GameTest {};

// ---- What the link table means on the maps ------------------------------------

using Spot = std::pair<int, int>;  // (x, y)

int Width(int map) { return kMapCatalogue[map].text->width; }
int Height(int map) { return kMapCatalogue[map].text->height; }
bool InMap(int map, int x, int y) {
    return map >= 0 && map < kMapCount && x >= 0 && y >= 0 && x < Width(map) && y < Height(map);
}

std::string Where(int map, int x, int y) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "map %d (%d,%d)", map, x, y);
    return buf;
}

// A rule as the table writes it, for failure messages.
std::string RuleName(int i) {
    const LinkRule& r = kLinkRules[i];
    const std::string to = Where(r.target, r.targetX, r.targetY);
    char buf[128];
    if (r.kind == LinkKind::kEdge)
        std::snprintf(buf, sizeof buf, "link rule %d (map %d where x<=%d, x>=%d, y<=%d or y>=%d -> %s)", i, r.map,
                      r.west, r.east, r.north, r.south, to.c_str());
    else
        std::snprintf(buf, sizeof buf, "link rule %d (%s -> %s)", i, Where(r.map, r.x, r.y).c_str(), to.c_str());
    return buf;
}

// The cells on which a step follows each rule: cells of its map where the
// game, in the current state, follows that very rule (its condition holds
// and no earlier rule of the map takes the cell), whose tile is a link, and
// which a step can enter from a walkable cell outside the rule. An
// edge rule's band is many cells deep; only its inner ring is ever entered.
// In a new game the ending rule has none: it waits for the final monster,
// and its own test below sees to it.
std::vector<std::vector<Spot>> CellsOfRules() {
    std::vector<std::vector<Spot>> cells(kLinkRuleCount);
    for (int m = 0; m < kMapCount; ++m)
        for (int y = 0; y < Height(m); ++y)
            for (int x = 0; x < Width(m); ++x) {
                const int i = FindLinkRule(m, x, y);
                if (i < 0 || !TileOf(BuiltInTile(m, x, y)).link) continue;
                bool entered = false;
                for (const Spot& n : {Spot(x - 1, y), Spot(x + 1, y), Spot(x, y - 1), Spot(x, y + 1)})
                    entered = entered || (InMap(m, n.first, n.second) &&
                                          TileOf(BuiltInTile(m, n.first, n.second)).walkable &&
                                          FindLinkRule(m, n.first, n.second) != i);
                if (entered) cells[i].push_back({x, y});
            }
    return cells;
}

// The heroine stands on cell c of a map as walking leaves her, and the link
// there is followed as her step onto it follows it.
void StepOnLink(int map, Spot c) {
    g.sceneCode = kSceneField;
    g.uiMode = kModeWalking;
    g.currentMap = static_cast<i8>(map);
    g.heroineX = static_cast<i8>(c.first);
    g.heroineY = static_cast<i8>(c.second);
    FollowMapLink();
}

bool ObjectStandsOn(int map, Spot c) {
    for (const MapObject& o : g.objects)
        if (o.map == map && o.x == c.first && o.y == c.second) return true;
    return false;
}

// True when cell c of the map belongs to rule i, or is one step from one.
bool OnOrBesideRule(int i, int map, Spot c) {
    if (kLinkRules[i].map != map) return false;
    for (const Spot& n : {c, Spot(c.first - 1, c.second), Spot(c.first + 1, c.second), Spot(c.first, c.second - 1),
                          Spot(c.first, c.second + 1)})
        if (FindLinkRule(map, n.first, n.second) == i) return true;
    return false;
}

// ---- LoadMap ------------------------------------------------------------------

// A dungeon added without its encounter zone would silently have no monsters.
TEST(MapCatalogue, EveryDungeonHasItsEncounterZone) {
    for (int map = 0; map < kMapCount; ++map)
        if (kMapCatalogue[map].kind == MapKind::kDungeon) {
            EXPECT_NE(kMapCatalogue[map].zone, nullptr) << "map " << map;
        }
}

TEST_F(WorldTest, LoadMapSetsTheViewRadiusOfTheCatalogue) {
    for (int map = 0; map < kMapCount; ++map) {
        const int radius = kMapCatalogue[map].viewRadius;
        for (int before : {1, 5}) {
            g.viewRadius = static_cast<i8>(before);
            LoadMap(static_cast<i8>(map), 10, 10);
            // 0 in the catalogue: the map keeps the view the heroine came with.
            EXPECT_EQ(g.viewRadius, radius ? radius : before) << "map " << map;
        }
    }
}

TEST_F(WorldTest, NoMapIsEverEnteredWithoutAView) {
    // Every (map, view radius) the heroine can be in, from the new game on:
    // through every link, the warp and escape spells from wherever they work,
    // and the torch, which lights any map.
    struct Place {
        int map, radius;
        bool operator<(const Place& o) const { return map != o.map ? map < o.map : radius < o.radius; }
    };
    const auto cells = CellsOfRules();
    const Place start{g.currentMap, g.viewRadius};
    std::set<Place> seen{start};
    std::vector<Place> todo{start};
    auto arrive = [&] {
        const Place p{g.currentMap, g.viewRadius};
        if (seen.insert(p).second) todo.push_back(p);
    };
    auto standIn = [](const Place& p) {
        g.sceneCode = kSceneField;
        g.currentMap = static_cast<i8>(p.map);
        g.viewRadius = static_cast<i8>(p.radius);
        g.heroine.mp = 999;
    };
    while (!todo.empty()) {
        const Place p = todo.back();
        todo.pop_back();
        for (int i = 0; i < kLinkRuleCount; ++i) {
            if (kLinkRules[i].map != p.map || cells[i].empty()) continue;
            standIn(p);
            StepOnLink(p.map, cells[i].front());
            arrive();
        }
        for (char town : {'z', 'x', 'c', 'v'}) {
            standIn(p);
            HeroineTailByte(kTailWarpTowns) = 7;
            g.uiMode = kModeWarpQuestion;
            g.choiceKey = town;
            CastWarp();
            arrive();
        }
        standIn(p);
        g.uiMode = kModeEscapeQuestion;
        g.choiceKey = 'z';
        CastEscape();
        arrive();
        standIn(p);
        UseItem(kHolyTorch);
        arrive();
    }
    std::set<int> maps;
    for (const Place& p : seen) {
        maps.insert(p.map);
        // The view draws 1..7 cells around the heroine: 0 shows nothing, more reads past the map.
        EXPECT_GE(p.radius, 1) << "map " << p.map;
        EXPECT_LE(p.radius, 7) << "map " << p.map;
    }
    EXPECT_EQ(static_cast<int>(maps.size()), kMapCount) << "the walk missed a map";
}

TEST_F(WorldTest, LoadMapPlacesTheHeroineAndStartsTheTransition) {
    g.sceneCode = kSceneField;
    LoadMap(kMapTown, 26, 27);
    EXPECT_EQ(g.currentMap, kMapTown);
    EXPECT_EQ(g.heroineX, 26);
    EXPECT_EQ(g.heroineY, 27);
    EXPECT_EQ(g.sceneCode, kSceneBlackWait);
    EXPECT_EQ(g.transitionWait, 29);
}

TEST_F(WorldTest, LoadMapCopiesOnlyTheMapsOwnRectangle) {
    LoadMap(kMapWorld, 76, 37);
    for (int y = 0; y < 128; y += 9)
        for (int x = 0; x < 128; x += 7) ASSERT_EQ(BufferCell(x, y), BuiltInTile(kMapWorld, x, y)) << x << "," << y;
    LoadMap(kMapCastlePrison, 22, 9);  // 32 x 24
    EXPECT_EQ(BufferCell(31, 23), BuiltInTile(kMapCastlePrison, 31, 23));
    EXPECT_EQ(BufferCell(0, 0), BuiltInTile(kMapCastlePrison, 0, 0));
    // Outside the prison the world map is still there.
    EXPECT_EQ(BufferCell(32, 23), BuiltInTile(kMapWorld, 32, 23));
    EXPECT_EQ(BufferCell(31, 24), BuiltInTile(kMapWorld, 31, 24));
    EXPECT_EQ(BufferCell(100, 100), BuiltInTile(kMapWorld, 100, 100));
}

TEST_F(WorldTest, ArrivingOnALinkCellDoesNotFollowIt) {
    // The stairs of the tower: placed on them, the heroine stays put.
    LoadMap(kMapTowerFirstFloor, 9, 9);
    g.sceneCode = kSceneField;
    EXPECT_EQ(g.currentMap, kMapTowerFirstFloor);
    EXPECT_EQ(g.heroineX, 9);
    EXPECT_EQ(g.heroineY, 9);
}

// ---- Links --------------------------------------------------------------------

TEST_F(WorldTest, EveryLinkLandsOnACellOfItsTargetWhereSheCanStand) {
    const auto cells = CellsOfRules();
    for (int i = 0; i < kLinkRuleCount; ++i) {
        const LinkRule& r = kLinkRules[i];
        if (r.kind == LinkKind::kEnding) continue;  // leads to the ending, not onto a map
        EXPECT_FALSE(cells[i].empty()) << RuleName(i) << " is followed on no cell a step can enter";
        for (const Spot& c : cells[i]) {
            const std::string from = RuleName(i) + " from " + Where(r.map, c.first, c.second);
            StepOnLink(r.map, c);
            const int map = g.currentMap;
            const Spot a = {g.heroineX, g.heroineY};
            EXPECT_EQ(map, r.target) << from;
            EXPECT_EQ(g.sceneCode, kSceneBlackWait) << from << ": no transition";
            if (!InMap(map, a.first, a.second)) {
                ADD_FAILURE() << from << " lands outside its map, at " << Where(map, a.first, a.second);
                continue;
            }
            const Tile& tile = TileOf(BufferCell(a.first, a.second));
            EXPECT_TRUE(tile.walkable) << from << " lands on " << Where(map, a.first, a.second)
                                       << ", where she cannot stand (tile " << int(BufferCell(a.first, a.second))
                                       << ")";
            // Arriving never follows the link under her; only a step onto it
            // does. So she may arrive on a link only where it is the other end
            // of the same stairs or cave mouth: her next step onto it takes
            // her back to where she left, and nowhere else.
            const int on = tile.link ? FindLinkRule(map, a.first, a.second) : -1;
            if (on < 0) continue;
            StepOnLink(map, a);
            EXPECT_TRUE(OnOrBesideRule(i, g.currentMap, {g.heroineX, g.heroineY}))
                << from << " lands on " << RuleName(on) << ", which leads on to "
                << Where(g.currentMap, g.heroineX, g.heroineY) << " instead of back";
        }
    }
}

TEST_F(WorldTest, EveryLinkHasAWayBackBesideItsArrival) {
    // Stairs and doors come in pairs, and a town's edge leads out next to
    // the entrance that leads in: wherever a link puts her, the cell she
    // lands on or one step from it leads back to the map she came from, and
    // puts her on or beside a cell of the link she took.
    const auto cells = CellsOfRules();
    for (int i = 0; i < kLinkRuleCount; ++i) {
        const LinkRule& r = kLinkRules[i];
        if (cells[i].empty()) continue;  // the ending rule; the test above names any other
        const Spot c = cells[i].front();
        StepOnLink(r.map, c);
        const int map = g.currentMap;
        const Spot a = {g.heroineX, g.heroineY};
        const Spot steps[] = {a, {a.first - 1, a.second}, {a.first + 1, a.second}, {a.first, a.second - 1},
                              {a.first, a.second + 1}};
        bool back = false;
        for (const Spot& s : steps) {
            if (!InMap(map, s.first, s.second) || !TileOf(BuiltInTile(map, s.first, s.second)).link) continue;
            if (FindLinkRule(map, s.first, s.second) < 0 || (s != a && ObjectStandsOn(map, s))) continue;
            StepOnLink(map, s);
            back = back || OnOrBesideRule(i, g.currentMap, {g.heroineX, g.heroineY});
        }
        EXPECT_TRUE(back) << RuleName(i) << " from " << Where(r.map, c.first, c.second) << " lands on "
                          << Where(map, a.first, a.second) << ", and no link there or a step away leads back beside "
                          << Where(r.map, c.first, c.second);
    }
}

TEST_F(WorldTest, EdgeRulesStopOneCellShortOfTheEdge) {
    for (int i = 0; i < kLinkRuleCount; ++i) {
        const LinkRule& r = kLinkRules[i];
        if (r.kind != LinkKind::kEdge) continue;
        const int w = Width(r.map), h = Height(r.map);
        // A bound outside the map stands for no bound on that side.
        auto bounds = [](int b, int size) { return b >= 0 && b < size; };
        const int x0 = std::max(r.west + 1, 0), x1 = std::min(r.east - 1, w - 1);
        const int y0 = std::max(r.north + 1, 0), y1 = std::min(r.south - 1, h - 1);
        // Each cell on one of the rule's edges, with the cell one step inside it.
        std::vector<std::pair<Spot, Spot>> edge;
        for (int y = y0; y <= y1; ++y) {
            if (bounds(r.west, w)) edge.push_back({{r.west, y}, {r.west + 1, y}});
            if (bounds(r.east, w)) edge.push_back({{r.east, y}, {r.east - 1, y}});
        }
        for (int x = x0; x <= x1; ++x) {
            if (bounds(r.north, h)) edge.push_back({{x, r.north}, {x, r.north + 1}});
            if (bounds(r.south, h)) edge.push_back({{x, r.south}, {x, r.south - 1}});
        }
        EXPECT_FALSE(edge.empty()) << RuleName(i) << " has no edge inside its map";
        for (const auto& [on, inside] : edge) {
            EXPECT_EQ(FindLinkRule(r.map, on.first, on.second), i)
                << RuleName(i) << " does not take " << Where(r.map, on.first, on.second) << " on its edge";
            EXPECT_NE(FindLinkRule(r.map, inside.first, inside.second), i)
                << RuleName(i) << " takes " << Where(r.map, inside.first, inside.second) << ", one short of its edge";
        }
    }
}

TEST_F(WorldTest, NoRuleMeansNothingHappens) {
    g.sceneCode = kSceneField;
    g.currentMap = kMapWorld;
    g.heroineX = 60;
    g.heroineY = 60;
    FollowMapLink();
    EXPECT_EQ(g.currentMap, kMapWorld);
    EXPECT_EQ(g.heroineX, 60);
    EXPECT_EQ(g.sceneCode, kSceneField);
}

TEST_F(WorldTest, FirstVisitsSetTheWarpTownBits) {
    struct Visit {
        int x, y;
        u8 bitsAfter;
    };
    const Visit visits[] = {{44, 92, 2}, {44, 92, 2}, {50, 49, 3}, {76, 36, 3}, {86, 119, 7}, {50, 49, 7}};
    for (const Visit& v : visits) {
        LoadMap(kMapWorld, static_cast<i8>(v.x), static_cast<i8>(v.y));
        FollowMapLink();
        EXPECT_EQ(HeroineTailByte(kTailWarpTowns), v.bitsAfter) << v.x << "," << v.y;
    }
}

TEST_F(WorldTest, TheWitchsHallExitStartsTheEndingOnlyAfterTheFinalMonster) {
    g.sceneCode = kSceneField;
    g.currentMap = kMapWitchHall;
    g.heroineX = 11;
    g.heroineY = 26;
    g.objects[kWitch].eventState = kWitchFinalMonster;
    FollowMapLink();
    EXPECT_EQ(g.currentMap, kMapDemonCastleInner);

    g.sceneCode = kSceneField;
    g.currentMap = kMapWitchHall;
    g.heroineX = 11;
    g.heroineY = 26;
    g.objects[kWitch].eventState = kWitchFinalBeaten;
    g.objects[kWitch].map = kRemovedMap;
    g.transitionWait = 0;
    FollowMapLink();
    EXPECT_EQ(g.sceneCode, kSceneEnding);
    EXPECT_EQ(g.currentMap, kMapWitchHall);
    EXPECT_EQ(g.transitionWait, 0);
    EXPECT_EQ(g.objects[kWitch].eventState, kWitchWaiting);
    EXPECT_EQ(g.objects[kWitch].map, kMapWitchHall);
}

// ---- Music ----------------------------------------------------------------------

TEST_F(WorldTest, EachKindOfMapPlaysItsOwnMusicAndNoOther) {
    MediaHandles& m = g.media;
    m.fieldMusic = DummySound("field.mp3");
    m.townMusic = DummySound("town.mp3");
    m.dungeonMusic = DummySound("dungeon.mp3");
    struct Music {
        int handle;
        const char* name;
    };
    const Music music[] = {{m.fieldMusic, "field"}, {m.townMusic, "town"}, {m.dungeonMusic, "dungeon"}};
    // The kinds of map the game names, and the music each should play.
    auto musicOf = [&](int map) {
        switch (kMapCatalogue[map].kind) {
            case MapKind::kWorld: return m.fieldMusic;
            case MapKind::kDungeon: return m.dungeonMusic;
            case MapKind::kVillage:
            case MapKind::kTown:
            case MapKind::kCastle: return m.townMusic;
        }
        return -1;
    };
    std::vector<std::string> journey;
    auto arrived = [&](const std::string& how) {
        journey.push_back(how + " into map " + std::to_string(g.currentMap));
        std::string lately;
        for (size_t k = journey.size() > 6 ? journey.size() - 6 : 0; k < journey.size(); ++k)
            lately += "\n  " + journey[k];
        const int want = musicOf(g.currentMap);
        EXPECT_NE(want, -1) << "map " << int(g.currentMap) << " is of no kind" << lately;
        for (const Music& mu : music)
            EXPECT_EQ(IsSoundPlaying(mu.handle) != 0, mu.handle == want)
                << "the " << mu.name << " music " << (mu.handle == want ? "is silent" : "plays") << " after:" << lately;
    };

    // Play starts from the title in the village.
    HoldKeys({kKeyZ});
    RunFrames(1);
    HoldKeys({});
    ASSERT_EQ(g.sceneCode, kSceneField);
    arrived("the title's start");

    // Then a journey over every link, and the warp and escape spells cast
    // in every map she reaches (where a spell is refused she stays): each
    // time the nearest move not yet made, walked to over the links.
    struct Move {
        int rule;    // the link rule to follow; -1 for a spell
        char spell;  // the warp's town key 'z', 'x', 'c' or 'v'; 'e' for escape
    };
    constexpr char kSpells[] = {'z', 'x', 'c', 'v', 'e'};
    const auto cells = CellsOfRules();
    std::vector<bool> taken(kLinkRuleCount);
    for (int i = 0; i < kLinkRuleCount; ++i) taken[i] = cells[i].empty();  // the ending rule
    std::set<std::pair<int, char>> cast;                                   // (map, spell)
    auto nextMoves = [&] {
        std::map<int, std::vector<Move>> pathTo{{g.currentMap, {}}};
        std::deque<int> queue{g.currentMap};
        while (!queue.empty()) {
            const int here = queue.front();
            queue.pop_front();
            std::vector<Move> path = pathTo[here];
            for (char spell : kSpells)
                if (!cast.count({here, spell})) {
                    path.push_back({-1, spell});
                    return path;
                }
            for (int i = 0; i < kLinkRuleCount; ++i)
                if (kLinkRules[i].map == here && !taken[i]) {
                    path.push_back({i, 0});
                    return path;
                }
            for (int i = 0; i < kLinkRuleCount; ++i) {
                const int to = kLinkRules[i].target;
                if (kLinkRules[i].map != here || cells[i].empty() || pathTo.count(to)) continue;
                pathTo[to] = path;
                pathTo[to].push_back({i, 0});
                queue.push_back(to);
            }
        }
        return std::vector<Move>{};
    };
    for (std::vector<Move> moves = nextMoves(); !moves.empty(); moves = nextMoves()) {
        for (const Move& move : moves) {
            if (move.rule >= 0) {
                StepOnLink(kLinkRules[move.rule].map, cells[move.rule].front());
                taken[move.rule] = true;
                arrived(RuleName(move.rule));
                continue;
            }
            const std::string spell = move.spell == 'e' ? "escape" : "warp to " + std::string(1, move.spell);
            const std::string how = spell + " cast in map " + std::to_string(g.currentMap);
            cast.insert({g.currentMap, move.spell});
            g.sceneCode = kSceneField;
            g.heroine.mp = 999;
            HeroineTailByte(kTailWarpTowns) = 7;
            if (move.spell == 'e') {
                g.uiMode = kModeEscapeQuestion;
                g.choiceKey = 'z';
                CastEscape();
            } else {
                g.uiMode = kModeWarpQuestion;
                g.choiceKey = move.spell;
                CastWarp();
            }
            arrived(how);
        }
    }
    for (int i = 0; i < kLinkRuleCount; ++i) EXPECT_TRUE(taken[i]) << RuleName(i) << " is out of the journey's reach";
}

// ---- Objects ----------------------------------------------------------------------

TEST_F(WorldTest, ObjectsStartWhereTheTableSaysWithTheirPictures) {
    EXPECT_EQ(g.objects[kMother].map, kMapHomeVillage);
    EXPECT_EQ(g.objects[kMother].x, 24);
    EXPECT_EQ(g.objects[kMother].y, 24);
    EXPECT_EQ(g.objects[kMother].image, g.media.woman);
    EXPECT_EQ(g.objects[kCape].image, g.media.tileImages[17]);
    EXPECT_EQ(g.objects[kLastDoor].map, kMapDemonCastleWing);
    EXPECT_EQ(g.objects[kLastDoor].image, g.media.specialDoor);
    for (int i = 0; i < kObjectCount; ++i)
        for (int j = i + 1; j < kObjectCount; ++j)
            EXPECT_FALSE(g.objects[i].map == g.objects[j].map && g.objects[i].x == g.objects[j].x &&
                         g.objects[i].y == g.objects[j].y)
                << "objects " << i << " and " << j << " share a cell";
}

TEST_F(WorldTest, ObjectAtLooksAtTheNeighbourCellOfTheCurrentMap) {
    g.currentMap = kMapHomeVillage;
    g.heroineX = 24;
    g.heroineY = 25;  // the mother stands north
    EXPECT_EQ(ObjectAt('u'), 2);
    EXPECT_EQ(ObjectAt('d'), 0);
    EXPECT_EQ(ObjectAt('l'), 0);
    EXPECT_EQ(ObjectAt('r'), 0);
    EXPECT_EQ(ObjectAt('z'), 0);
    g.currentMap = kMapCastle;  // same cell, another map
    EXPECT_EQ(ObjectAt('u'), 0);
    g.currentMap = kMapHomeVillage;
    g.objects[kMother].map = kRemovedMap;
    EXPECT_EQ(ObjectAt('u'), 0);
}

TEST_F(WorldTest, ExamineRunsTheEventOfTheObjectInThatDirectionOnly) {
    // Chest 50 stands north; chest 51 is diagonal and must stay shut.
    g.currentMap = kMapHomeVillage;
    g.heroineX = 28;
    g.heroineY = 11;
    g.sceneCode = kSceneField;
    ExamineObjects('u');
    EXPECT_EQ(g.objects[kFirstChest].eventState, kOpened) << "chest 50 opened";
    EXPECT_EQ(g.objects[kFirstChest + 1].eventState, 0) << "chest 51 untouched";
}

// ---- Map view ------------------------------------------------------------------------

class MapViewTest : public WorldTest {
protected:
    int tile = -1, hero = -1, thing = -1;
    void SetUp() override {
        WorldTest::SetUp();
        tile = SolidImage("tile.bmp", 0, 200, 0);
        hero = SolidImage("hero.bmp", 0, 0, 200);
        thing = SolidImage("thing.bmp", 200, 0, 0);
        for (int& t : g.media.tileImages) t = tile;
        g.media.heroineImage = hero;
        for (MapObject& o : g.objects) o.map = kRemovedMap;
        LoadMap(kMapWorld, 60, 60);
        g.sceneCode = kSceneField;
    }
    void Draw() {
        ClearScreen();
        DrawMapView();
        FlipScreen();
    }
    // The colour in the middle of screen cell (c, r).
    static uint32_t Cell(int c, int r) { return ScreenPixel(c * 32 + 16, r * 32 + 16) & 0xFFFFFFu; }
    void Place(int k, int dx, int dy) {
        g.objects[k] = {0, static_cast<i8>(g.heroineX + dx), static_cast<i8>(g.heroineY + dy), thing, 0};
    }
};

TEST_F(MapViewTest, RadiusSevenFillsTheLeftSquareAndNothingElse) {
    g.viewRadius = 7;
    Draw();
    EXPECT_EQ(Cell(0, 0), 0x00C800u);
    EXPECT_EQ(Cell(14, 14), 0x00C800u);
    EXPECT_EQ(Cell(7, 7), 0x0000C8u) << "the heroine";
    EXPECT_EQ(Cell(15, 7), 0u) << "right of the square stays black";
}

TEST_F(MapViewTest, RadiusOneShowsOnlyTheNineCells) {
    g.viewRadius = 1;
    Draw();
    EXPECT_EQ(Cell(6, 6), 0x00C800u);
    EXPECT_EQ(Cell(8, 8), 0x00C800u);
    EXPECT_EQ(Cell(5, 7), 0u);
    EXPECT_EQ(Cell(9, 7), 0u);
    EXPECT_EQ(Cell(7, 5), 0u);
}

TEST_F(MapViewTest, ObjectsOnTheLastRowAndColumnShowAndOneFurtherDoNot) {
    for (int r : {1, 5, 7}) {
        g.viewRadius = static_cast<i8>(r);
        for (MapObject& o : g.objects) o.map = kRemovedMap;
        Place(100, r, 0);      // last column
        Place(101, 0, -r);     // first row
        Place(102, r + 1, 0);  // just outside, east
        if (r < 7) Place(103, 0, r + 1);  // just outside, south (off screen at 7)
        Draw();
        EXPECT_EQ(Cell(7 + r, 7), 0xC80000u) << "radius " << r;
        EXPECT_EQ(Cell(7, 7 - r), 0xC80000u) << "radius " << r;
        EXPECT_EQ(Cell(8 + r, 7), 0u) << "radius " << r;
        if (r < 7) {
            EXPECT_EQ(Cell(7, 8 + r), 0u) << "radius " << r;
        }
    }
}

TEST_F(MapViewTest, ARemovedObjectVanishesAndObjectsCoverTheHeroine) {
    g.viewRadius = 7;
    Place(100, 1, 0);
    Draw();
    EXPECT_EQ(Cell(8, 7), 0xC80000u);
    g.objects[100].map = kRemovedMap;
    Draw();
    EXPECT_EQ(Cell(8, 7), 0x00C800u);
    Place(101, 0, 0);
    Draw();
    EXPECT_EQ(Cell(7, 7), 0xC80000u) << "objects are drawn after the heroine";
}

}  // namespace
