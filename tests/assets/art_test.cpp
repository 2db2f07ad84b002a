// The baked pictures: every file the game names (in either language) is there
// and loads through the media kit with a size that fits where it is drawn,
// BMPs keep the 24-bit and magenta-key contract, and no two monsters share a
// picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/monster_scripts.h"
#include "lang/lang.h"
#include "media/media.h"
#include "shell/pictures.h"
#include "support/files.h"
#include "support/game_fixture.h"

namespace {

std::string DataPath(const std::string& rel) {
#ifdef PORPOR_DATA_DIR
    return std::string(PORPOR_DATA_DIR) + "/" + rel;
#else
    return rel;
#endif
}

std::string ReadBytes(const std::string& rel) { return ReadFile(DataPath(rel)); }

uint32_t Le(const std::string& b, size_t at, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | uint8_t(b[at + i]);
    return v;
}

// Loads through the kit (the way the game does) and returns the size; -1 x -1 if it fails.
void KitSize(const std::string& rel, int* w, int* h) {
    *w = *h = -1;
    int handle = LoadImage(rel.c_str());
    ASSERT_NE(handle, -1) << rel;
    GetImageSize(handle, w, h);
    DeleteImage(handle, 0);
}

bool IsBmp(const std::string& path) { return path.size() > 4 && path.compare(path.size() - 4, 4, ".bmp") == 0; }

// The picture a path loads as in a language (the lettered ones have an English variant).
std::string InLanguage(Language language, const char* path) {
    SetLanguage(language);
    std::string loaded = LocalisedPicture(path);
    SetLanguage(Language::kJapanese);
    return loaded;
}

// Pixel (x, y) of a 24-bit bottom-up BMP as 0xRRGGBB.
uint32_t BmpPixel(const std::string& b, int x, int y) {
    int w = int(Le(b, 18, 4)), h = int(Le(b, 22, 4));
    size_t stride = (size_t(w) * 3 + 3) / 4 * 4;
    size_t at = Le(b, 10, 4) + stride * size_t(h - 1 - y) + size_t(x) * 3;
    return uint32_t(uint8_t(b[at + 2])) << 16 | uint8_t(b[at + 1]) << 8 | uint8_t(b[at]);
}

int CountMagenta(const std::string& b) {
    int w = int(Le(b, 18, 4)), h = int(Le(b, 22, 4)), n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) n += BmpPixel(b, x, y) == 0xFF00FF;
    return n;
}

}  // namespace

TEST(Art, TilesAndSpritesAre32By32) {
    std::vector<std::string> files;
    for (const Tile& t : kTiles) files.push_back(t.picture);
    for (const Picture& p : kPictures) files.push_back(p.path);
    for (const auto& f : files) {
        int w, h;
        KitSize(f, &w, &h);
        EXPECT_EQ(w, 32) << f;
        EXPECT_EQ(h, 32) << f;
    }
}

TEST(Art, BmpsAre24BitAndKeyedOnlyWhereTransparent) {
    // Tiles and doors cover their cell; people and chests stand on a keyed
    // background (their top corners) but keep a body.
    for (const Tile& t : kTiles) {
        std::string b = ReadBytes(t.picture);
        ASSERT_GT(b.size(), 54u) << t.picture;
        EXPECT_EQ(b.substr(0, 2), "BM") << t.picture;
        EXPECT_EQ(Le(b, 28, 2), 24u) << t.picture;
        EXPECT_EQ(CountMagenta(b), 0) << t.picture;
    }
    int keyedBmps = 0;
    for (const Picture& p : kPictures) {
        if (!IsBmp(p.path)) continue;
        std::string b = ReadBytes(p.path);
        ASSERT_GT(b.size(), 54u) << p.path;
        EXPECT_EQ(Le(b, 28, 2), 24u) << p.path;
        EXPECT_LT(CountMagenta(b), 32 * 32 * 3 / 4) << p.path;
        if (!p.keyed) continue;
        ++keyedBmps;
        EXPECT_EQ(BmpPixel(b, 0, 0), 0xFF00FFu) << p.path;
        EXPECT_EQ(BmpPixel(b, 31, 0), 0xFF00FFu) << p.path;
    }
    EXPECT_EQ(keyedBmps, 10);
}

TEST(Art, LogoFitsAboveTheTitleTexts) {
    // The title shows the English logo in English: it has to fit as well.
    for (Language language : {Language::kJapanese, Language::kEnglish}) {
        const std::string logo = InLanguage(language, kLogoPicture);
        SCOPED_TRACE(logo);
        int w, h;
        KitSize(logo, &w, &h);
        // Drawn at (90, 50); the menu texts start at y 300 and the window is 640 wide.
        EXPECT_GT(w, 200);
        EXPECT_LE(90 + w, 640);
        EXPECT_GT(h, 80);
        EXPECT_LE(50 + h, 300);
        std::string b = ReadBytes(logo);
        EXPECT_EQ(Le(b, 28, 2), 24u);
        EXPECT_EQ(BmpPixel(b, 0, 0), 0xFF00FFu);
    }
}

TEST(Art, MonstersFitTheBattleScreen) {
    ASSERT_GT(MonsterPictureCount(), 1);
    int english = 0;
    for (int i = 0; i < MonsterPictureCount(); ++i) {
        const MonsterPicture m = MonsterPictureAt(i);
        ASSERT_NE(m.path, nullptr) << i;
        // Each language's picture; a lettered one has an English variant that
        // must stand exactly where the Japanese one does.
        int japaneseW = -1, japaneseH = -1;
        for (Language language : {Language::kJapanese, Language::kEnglish}) {
            const std::string f = InLanguage(language, m.path);
            if (language == Language::kEnglish) {
                if (f == m.path) continue;
                ++english;
            }
            std::string b = ReadBytes(f);
            ASSERT_GT(b.size(), 33u) << f;
            EXPECT_EQ(b.substr(1, 3), "PNG") << f;
            EXPECT_EQ(uint8_t(b[25]), 6) << f << ": RGBA, so the alpha channel keys it";
            int w, h;
            KitSize(f, &w, &h);
            // Centred on x 240 left of the command windows (x 485), bottom at y 260
            // (50 higher when drawn higher), never above the top of the screen.
            EXPECT_GE(w, 60) << f;
            EXPECT_LE(w, 400) << f;
            EXPECT_GE(h, 60) << f;
            EXPECT_LE(h, m.higher ? 200 : 240) << f;
            if (language == Language::kJapanese) {
                japaneseW = w;
                japaneseH = h;
            } else {
                EXPECT_EQ(w, japaneseW) << f;
                EXPECT_EQ(h, japaneseH) << f;
            }
        }
    }
    EXPECT_GT(english, 0) << "no monster picture has an English variant any more";
}

// The slimes' battle, and the merge into the king the way the monster's turn runs it.
class MergedKing : public GameTest {};

TEST_F(MergedKing, StandsWhereTheOthersStand) {
    constexpr int kSlimes = 11;      // なすびスライム
    constexpr int kMergeAction = 43;  // the slimes' only move: they merge
    g.sceneCode = kSceneField;
    StartBattle(kSlimes);
    int w, h;
    GetImageSize(g.monsterPicture, &w, &h);
    const int centre = g.monsterPictureX + w / 2, feet = g.monsterPictureY + h;

    for (g.battleClock = 0; g.battleClock < 1000; ++g.battleClock) DoScriptedMonsterAction(kMergeAction);
    ASSERT_STREQ(g.monster.name, "なすびキング");
    int kingW, kingH;
    GetImageSize(g.monsterPicture, &kingW, &kingH);
    ASSERT_GT(kingW, 0);
    EXPECT_EQ(g.monsterPictureX + kingW / 2, centre);
    EXPECT_EQ(g.monsterPictureY + kingH, feet);
}

TEST(Art, EveryMonsterHasItsOwnPicture) {
    std::set<std::string> seen;
    for (int i = 0; i < MonsterPictureCount(); ++i) {
        const char* path = MonsterPictureAt(i).path;
        std::string b = ReadBytes(path);
        EXPECT_TRUE(seen.insert(b).second) << path << " repeats another picture";
    }
}
