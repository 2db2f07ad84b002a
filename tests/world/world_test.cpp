// Map loading, the links between maps, the map view and the map objects.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "../support/game_fixture.h"
#include "field/field.h"
#include "world/map_catalogue.h"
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

// ---- LoadMap ------------------------------------------------------------------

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

// A cell on which the link rule's condition holds.
void StandOnLink(const LinkRule& r) {
    int x = r.x, y = r.y;
    if (r.kind == LinkKind::kEdge) {
        x = r.west >= 0 ? r.west : r.east < 999 ? r.east : 20;
        y = r.west >= 0 || r.east < 999 ? 20 : r.north >= 0 ? r.north : r.south;
    }
    g.heroineX = static_cast<i8>(x);
    g.heroineY = static_cast<i8>(y);
}

TEST_F(WorldTest, NoMapIsEverEnteredWithoutAView) {
    // Every (map, view radius) the heroine can be in, from the new game on:
    // through every link, the warp and escape spells from wherever they work,
    // and the torch, which lights any map.
    struct Place {
        int map, radius;
        bool operator<(const Place& o) const { return map != o.map ? map < o.map : radius < o.radius; }
    };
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
            if (kLinkRules[i].map != p.map || kLinkRules[i].kind == LinkKind::kEnding) continue;
            standIn(p);
            StandOnLink(kLinkRules[i]);
            FollowMapLink();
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
    g.sceneCode = '1';
    LoadMap(24, 26, 27);
    EXPECT_EQ(g.currentMap, 24);
    EXPECT_EQ(g.heroineX, 26);
    EXPECT_EQ(g.heroineY, 27);
    EXPECT_EQ(g.sceneCode, '8');
    EXPECT_EQ(g.transitionWait, 29);
}

TEST_F(WorldTest, LoadMapCopiesOnlyTheMapsOwnRectangle) {
    LoadMap(0, 76, 37);
    for (int y = 0; y < 128; y += 9)
        for (int x = 0; x < 128; x += 7) ASSERT_EQ(BufferCell(x, y), BuiltInTile(0, x, y)) << x << "," << y;
    LoadMap(23, 22, 9);  // 32 x 24
    EXPECT_EQ(BufferCell(31, 23), BuiltInTile(23, 31, 23));
    EXPECT_EQ(BufferCell(0, 0), BuiltInTile(23, 0, 0));
    // Outside the prison the world map is still there.
    EXPECT_EQ(BufferCell(32, 23), BuiltInTile(0, 32, 23));
    EXPECT_EQ(BufferCell(31, 24), BuiltInTile(0, 31, 24));
    EXPECT_EQ(BufferCell(100, 100), BuiltInTile(0, 100, 100));
}

TEST_F(WorldTest, ArrivingOnALinkCellDoesNotFollowIt) {
    // The stairs of the tower: placed on them, the heroine stays put.
    LoadMap(4, 9, 9);
    g.sceneCode = '1';
    EXPECT_EQ(g.currentMap, 4);
    EXPECT_EQ(g.heroineX, 9);
    EXPECT_EQ(g.heroineY, 9);
}

TEST_F(WorldTest, MusicFollowsTheCatalogue) {
    MediaHandles& m = g.media;
    m.fieldMusic = DummySound("field.mp3");
    m.townMusic = DummySound("town.mp3");
    m.dungeonMusic = DummySound("dungeon.mp3");
    auto playing = [&] {
        return std::string(IsSoundPlaying(m.fieldMusic) ? "F" : "") + (IsSoundPlaying(m.townMusic) ? "T" : "") +
               (IsSoundPlaying(m.dungeonMusic) ? "D" : "");
    };
    struct Step {
        int map;
        const char* after;
    };
    const Step steps[] = {
        {21, "T"}, {0, "F"},  {22, "T"}, {23, "T"}, {0, "F"},  {3, "D"},  {4, "D"},  {10, "D"}, {0, "F"},
        {1, "D"},  {0, "F"},  {2, "D"},  {0, "F"},  {11, "D"}, {12, "D"}, {13, "D"}, {0, "F"},  {14, "D"},
        {15, "D"}, {20, "D"}, {24, "T"}, {25, "T"}, {21, "T"},
    };
    for (const Step& s : steps) {
        LoadMap(static_cast<i8>(s.map), 10, 10);
        EXPECT_EQ(playing(), s.after) << "after loading map " << s.map;
    }
}

// ---- Links --------------------------------------------------------------------

struct LinkCase {
    int map, x, y;
    int target, tx, ty;
};
// Every rule of the link table, one cell of each edge rule.
constexpr LinkCase kLinkCases[] = {
    {0, 76, 36, 21, 8, 17},    {0, 50, 49, 22, 15, 39},  {0, 114, 79, 1, 51, 8},   {0, 105, 7, 2, 20, 20},
    {0, 44, 92, 24, 26, 27},   {0, 11, 95, 3, 27, 17},   {0, 89, 104, 11, 8, 15},  {0, 109, 101, 13, 39, 33},
    {0, 86, 119, 25, 22, 8},   {0, 21, 11, 14, 19, 31},  {1, 51, 7, 0, 114, 78},   {1, 20, 3, 0, 114, 78},
    {2, 20, 20, 0, 105, 8},    {3, 28, 17, 0, 11, 96},   {3, 9, 9, 4, 9, 9},       {3, 9, 26, 4, 9, 26},
    {4, 9, 9, 3, 9, 9},        {4, 9, 26, 3, 9, 26},     {4, 10, 18, 5, 10, 18},   {4, 16, 19, 5, 16, 19},
    {5, 10, 18, 4, 10, 18},    {5, 16, 19, 4, 16, 19},   {5, 9, 9, 6, 9, 9},       {5, 19, 26, 6, 19, 26},
    {5, 26, 9, 6, 26, 9},      {6, 9, 9, 5, 9, 9},       {6, 19, 26, 5, 19, 26},   {6, 26, 9, 5, 26, 9},
    {6, 19, 12, 7, 19, 12},    {6, 16, 16, 7, 16, 16},   {6, 23, 19, 7, 23, 19},   {6, 26, 26, 7, 26, 26},
    {7, 19, 12, 6, 19, 12},    {7, 16, 16, 6, 16, 16},   {7, 23, 19, 6, 23, 19},   {7, 26, 26, 6, 26, 26},
    {7, 10, 10, 8, 10, 10},    {7, 19, 19, 8, 19, 19},   {7, 18, 26, 8, 18, 26},   {7, 23, 23, 8, 23, 23},
    {8, 10, 10, 7, 10, 10},    {8, 19, 19, 7, 19, 19},   {8, 18, 26, 7, 18, 26},   {8, 23, 23, 7, 23, 23},
    {8, 9, 26, 9, 9, 26},      {9, 9, 26, 8, 9, 26},     {9, 18, 18, 10, 18, 18},  {10, 18, 18, 9, 18, 18},
    {11, 7, 15, 0, 88, 104},   {11, 37, 11, 12, 19, 10}, {11, 26, 21, 12, 9, 21},  {11, 32, 35, 12, 10, 32},
    {12, 19, 10, 11, 37, 11},  {12, 9, 21, 11, 26, 21},  {12, 10, 32, 11, 32, 35}, {12, 38, 12, 13, 8, 11},
    {12, 37, 20, 13, 7, 22},   {13, 8, 11, 12, 38, 12},  {13, 7, 22, 12, 37, 20},  {13, 39, 33, 0, 109, 102},
    {14, 7, 20, 0, 21, 12},    {14, 32, 20, 0, 21, 12},  {14, 20, 7, 0, 21, 12},   {14, 20, 32, 0, 21, 12},
    {14, 30, 25, 15, 25, 20},  {14, 11, 14, 15, 11, 9},  {14, 21, 15, 15, 18, 11}, {14, 28, 18, 15, 24, 15},
    {14, 29, 14, 15, 24, 10},  {14, 30, 21, 17, 28, 15}, {14, 27, 11, 17, 25, 8},  {15, 25, 20, 14, 30, 25},
    {15, 11, 9, 14, 11, 14},   {15, 18, 11, 14, 21, 15}, {15, 24, 15, 14, 28, 18}, {15, 24, 10, 14, 29, 14},
    {15, 14, 21, 16, 14, 21},  {15, 20, 18, 16, 20, 18}, {15, 21, 10, 16, 21, 10}, {16, 14, 21, 15, 14, 21},
    {16, 20, 18, 15, 20, 18},  {16, 21, 10, 15, 21, 10}, {17, 28, 15, 14, 30, 21}, {17, 25, 8, 14, 27, 11},
    {17, 10, 9, 18, 10, 8},    {17, 11, 20, 18, 11, 19}, {17, 13, 13, 18, 13, 12}, {18, 10, 8, 17, 10, 9},
    {18, 11, 19, 17, 11, 20},  {18, 13, 12, 17, 13, 13}, {18, 15, 10, 19, 15, 7},  {18, 13, 15, 19, 13, 12},
    {18, 30, 13, 19, 31, 9},   {19, 15, 7, 18, 15, 10},  {19, 13, 12, 18, 13, 15}, {19, 31, 9, 18, 30, 13},
    {19, 21, 18, 20, 11, 26},  {20, 11, 26, 19, 21, 18}, {21, 7, 20, 0, 76, 37},   {21, 32, 20, 0, 76, 37},
    {21, 20, 7, 0, 76, 37},    {21, 20, 32, 0, 76, 37},  {22, 7, 30, 0, 50, 50},   {22, 24, 30, 0, 50, 50},
    {22, 15, 40, 0, 50, 50},   {22, 21, 11, 23, 22, 9},  {23, 22, 9, 22, 21, 11},  {24, 7, 20, 0, 44, 93},
    {24, 40, 20, 0, 44, 93},   {24, 20, 7, 0, 44, 93},   {24, 20, 28, 0, 44, 93},  {25, 7, 20, 0, 86, 118},
    {25, 40, 20, 0, 86, 118},  {25, 20, 7, 0, 86, 118},
};

TEST_F(WorldTest, EveryLinkRuleLeadsToItsArrivalCell) {
    for (const LinkCase& c : kLinkCases) {
        g.currentMap = static_cast<i8>(c.map);
        g.heroineX = static_cast<i8>(c.x);
        g.heroineY = static_cast<i8>(c.y);
        g.sceneCode = '1';
        FollowMapLink();
        EXPECT_EQ(g.currentMap, c.target) << "from map " << c.map << " (" << c.x << "," << c.y << ")";
        EXPECT_EQ(g.heroineX, c.tx) << "from map " << c.map << " (" << c.x << "," << c.y << ")";
        EXPECT_EQ(g.heroineY, c.ty) << "from map " << c.map << " (" << c.x << "," << c.y << ")";
        EXPECT_EQ(g.sceneCode, '8');
    }
}

TEST_F(WorldTest, EdgeRulesStopOneCellShortOfTheEdge) {
    const LinkCase inside[] = {{1, 51, 8}, {3, 27, 17}, {11, 8, 15}, {14, 8, 20}, {14, 31, 31},
                               {21, 8, 8}, {21, 31, 31}, {22, 23, 39}, {22, 15, 2}, {24, 39, 27}, {25, 39, 40}};
    for (const LinkCase& c : inside)
        EXPECT_EQ(FindLinkRule(c.map, c.x, c.y), -1) << "map " << c.map << " (" << c.x << "," << c.y << ")";
}

TEST_F(WorldTest, NoRuleMeansNothingHappens) {
    g.sceneCode = '1';
    g.currentMap = 0;
    g.heroineX = 60;
    g.heroineY = 60;
    FollowMapLink();
    EXPECT_EQ(g.currentMap, 0);
    EXPECT_EQ(g.heroineX, 60);
    EXPECT_EQ(g.sceneCode, '1');
}

TEST_F(WorldTest, FirstVisitsSetTheWarpTownBits) {
    struct Visit {
        int x, y;
        u8 bitsAfter;
    };
    const Visit visits[] = {{44, 92, 2}, {44, 92, 2}, {50, 49, 3}, {76, 36, 3}, {86, 119, 7}, {50, 49, 7}};
    for (const Visit& v : visits) {
        LoadMap(0, static_cast<i8>(v.x), static_cast<i8>(v.y));
        FollowMapLink();
        EXPECT_EQ(HeroineTailByte(kTailWarpTowns), v.bitsAfter) << v.x << "," << v.y;
    }
}

TEST_F(WorldTest, TheWitchsHallExitStartsTheEndingOnlyAfterTheFinalMonster) {
    g.sceneCode = '1';
    g.currentMap = 20;
    g.heroineX = 11;
    g.heroineY = 26;
    g.objects[46].eventState = 5;
    FollowMapLink();
    EXPECT_EQ(g.currentMap, 19);

    g.sceneCode = '1';
    g.currentMap = 20;
    g.heroineX = 11;
    g.heroineY = 26;
    g.objects[46].eventState = 9;
    g.objects[46].map = kRemovedMap;
    g.transitionWait = 0;
    FollowMapLink();
    EXPECT_EQ(g.sceneCode, '9');
    EXPECT_EQ(g.currentMap, 20);
    EXPECT_EQ(g.transitionWait, 0);
    EXPECT_EQ(g.objects[46].eventState, 0);
    EXPECT_EQ(g.objects[46].map, 20);
}

// ---- Objects ----------------------------------------------------------------------

TEST_F(WorldTest, ObjectsStartWhereTheTableSaysWithTheirPictures) {
    EXPECT_EQ(g.objects[0].map, 21);
    EXPECT_EQ(g.objects[0].x, 24);
    EXPECT_EQ(g.objects[0].y, 24);
    EXPECT_EQ(g.objects[0].image, g.media.woman);
    EXPECT_EQ(g.objects[48].image, g.media.tileImages[17]);
    EXPECT_EQ(g.objects[108].map, 17);
    EXPECT_EQ(g.objects[108].image, g.media.specialDoor);
    for (int i = 0; i < kObjectCount; ++i)
        for (int j = i + 1; j < kObjectCount; ++j)
            EXPECT_FALSE(g.objects[i].map == g.objects[j].map && g.objects[i].x == g.objects[j].x &&
                         g.objects[i].y == g.objects[j].y)
                << "objects " << i << " and " << j << " share a cell";
}

TEST_F(WorldTest, ObjectAtLooksAtTheNeighbourCellOfTheCurrentMap) {
    g.currentMap = 21;
    g.heroineX = 24;
    g.heroineY = 25;  // the mother stands north
    EXPECT_EQ(ObjectAt('u'), 2);
    EXPECT_EQ(ObjectAt('d'), 0);
    EXPECT_EQ(ObjectAt('l'), 0);
    EXPECT_EQ(ObjectAt('r'), 0);
    EXPECT_EQ(ObjectAt('z'), 0);
    g.currentMap = 22;  // same cell, another map
    EXPECT_EQ(ObjectAt('u'), 0);
    g.currentMap = 21;
    g.objects[0].map = kRemovedMap;
    EXPECT_EQ(ObjectAt('u'), 0);
}

TEST_F(WorldTest, ExamineRunsTheEventOfTheObjectInThatDirectionOnly) {
    // Chest 50 stands north; chest 51 is diagonal and must stay shut.
    g.currentMap = 21;
    g.heroineX = 28;
    g.heroineY = 11;
    g.sceneCode = '1';
    ExamineObjects('u');
    EXPECT_EQ(g.objects[50].eventState, 1) << "chest 50 opened";
    EXPECT_EQ(g.objects[51].eventState, 0) << "chest 51 untouched";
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
        LoadMap(0, 60, 60);
        g.sceneCode = '1';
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
        if (r < 7) EXPECT_EQ(Cell(7, 8 + r), 0u) << "radius " << r;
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
