// The saved game: round trips, the tests a loaded record must pass, and
// saves that survive failures at every write step.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "battle/battle.h"
#include "battle/battle_internal.h"
#include "core/heroine.h"
#include "items/items.h"
#include "save/save_record.h"
#include "support/game_fixture.h"
#include "tests/battle/battle_test_support.h"
#include "world/world.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteScrambled(const std::string& plain) {
    std::string out(plain.size(), '\0');
    ScrambleRecord(plain.data(), out.data(), plain.size());
    std::ofstream(SavePath("55.poru"), std::ios::binary) << out;
}

// The plain record the game writes for the current state.
std::string PlainRecord() {
    char buf[kMaxRecordBytes];
    size_t n = WritePlainRecord(buf, sizeof buf);
    return std::string(buf, n);
}

// Replaces the first number after a letter (e.g. "B45" -> "B46").
std::string EditAfter(std::string rec, const std::string& marker, const std::string& value) {
    size_t at = rec.find(marker);
    EXPECT_NE(at, std::string::npos) << marker;
    size_t start = at + marker.size();
    size_t end = start;
    while (end < rec.size() && (isdigit(static_cast<unsigned char>(rec[end])) || rec[end] == '-')) ++end;
    return rec.replace(start, end - start, value);
}

// Saves into the fixture's own folder, which its teardown removes.
class SaveTest : public GameTest {
protected:
    std::string dir;
    void SetUp() override {
        GameTest::SetUp();
        dir = GetSaveDir();
        mkdir(dir.c_str(), 0755);
        SetSaveFaultStep(SaveStep::None);
    }
    void TearDown() override {
        SetSaveFaultStep(SaveStep::None);
        GameTest::TearDown();
    }
};

}  // namespace

TEST_F(SaveTest, NewGameSavedAtHomeLoadsBackWithSaveCountOne) {
    g.currentMap = 21;
    SaveGame();
    EXPECT_EQ(g.uiMode, 'h');
    EXPECT_EQ(Line(0), "＜お母さん＞");
    EXPECT_EQ(Line(1), "セーブしといたやよ～");
    EXPECT_EQ(std::system(("test -z \"$(ls '" + dir + "' | grep -v '^55.poru$')\"").c_str()), 0)
        << "no temporary file is left beside the save";
    std::string plain = PlainRecord();
    EXPECT_NE(plain.find("A1B45C45D12E12F20G20H0I0J0K0L0M0N0O0P1Q50R0S"), std::string::npos) << plain;
    Combatant saved = g.heroine;
    FreshGame();
    ASSERT_EQ(LoadGame(), 1);
    EXPECT_EQ(g.heroine.tail[kTailSaveCount], 1);
    EXPECT_EQ(g.heroine.hp, saved.hp);
    EXPECT_EQ(g.heroine.maxHp, saved.maxHp);
    EXPECT_EQ(g.heroine.level, 1);
    for (i8 s : g.storage) EXPECT_EQ(s, 0);
}

TEST_F(SaveTest, StorageAndInventoryAndObjectsComeBack) {
    g.storage[0] = 5;
    g.storage[2] = 7;
    AddItem(27, 'a');
    AddItem(35, 'a');
    g.objects[52].eventState = 1;
    g.objects[100].eventState = 1;
    g.objects[46].eventState = 9;
    g.keptCoins = 3;
    g.messageSpeed = 20;
    SaveGame();
    FreshGame();
    ASSERT_EQ(LoadGame(), 1);
    EXPECT_EQ(g.storage[0], 5);
    EXPECT_EQ(g.storage[1], 7) << "free entries close up";
    EXPECT_EQ(g.storage[2], 0);
    EXPECT_EQ(g.inventory[0].id, 27);
    EXPECT_EQ(g.inventory[1].id, 35);
    EXPECT_EQ(g.objects[52].eventState, 1);
    EXPECT_EQ(g.objects[52].image, g.media.openedChest);
    EXPECT_EQ(g.objects[100].map, 99);
    EXPECT_EQ(g.objects[46].eventState, 9);
    EXPECT_EQ(g.keptCoins, 3);
    EXPECT_EQ(g.messageSpeed, 20);
}

TEST_F(SaveTest, EditedOrImpossibleRecordsAreRejectedAndLeaveTheNewGame) {
    g.heroine.gold = 1234;
    g.playClock.playTimeTotal = 0;
    std::string good = PlainRecord();
    struct Case {
        const char* what;
        std::string record;
    } cases[] = {
        {"play time edited in one place", EditAfter(good, "Z", "99")},
        {"maxHp edited in one place", EditAfter(good, "C", "46")},
        {"gold edited in one place", EditAfter(good, "H", "1235")},
        {"hp above maxHp", EditAfter(EditAfter(good, "B", "46"), "C", "45")},
        {"level 31", EditAfter(good, "A", "31")},
        {"chest state 2", good},  // built below
        {"a 15-character number", EditAfter(good, "H", "000000000001234")},
        {"attack below the new-game value", EditAfter(good, "F", "19")},
        {"message speed out of range", EditAfter(good, "Q", "5")},
    };
    // Chest state 2 and item 44, built exactly.
    std::string chest = good;
    size_t firstC = chest.find('c');
    size_t chest50 = firstC;
    for (int i = 0; i < 50; ++i) chest50 = chest.find('c', chest50 + 1);
    chest.replace(chest50 - 1, 1, "2");
    cases[5].record = chest;
    std::string item = good;
    size_t firstA = item.find('a');
    item.replace(firstA - 1, 1, "44");
    for (const Case& c : cases) {
        WriteScrambled(c.record);
        FreshGame();
        EXPECT_EQ(LoadGame(), 0) << c.what;
        EXPECT_EQ(g.heroine.gold, 0) << c.what << ": nothing applied";
        EXPECT_EQ(g.heroine.level, 1) << c.what;
    }
    WriteScrambled(item);
    EXPECT_EQ(LoadGame(), 0) << "item id 44";
    WriteScrambled(good);
    EXPECT_EQ(LoadGame(), 1) << "the unedited record loads";
    EXPECT_EQ(g.heroine.gold, 1234);
}

TEST_F(SaveTest, MissingSaveFailsTheLoad) { EXPECT_EQ(LoadGame(), 0); }

// Grows the heroine of the battle by the real level-up rules, every draw
// forced to the remainder given (0: least growth, 2: most).
void GrowOneLevel(int remainder) {
    Combatant& h = g.heroineInBattle;
    h.level = static_cast<i8>(h.level + 1);
    ForceDraws({{3, remainder}, {3, remainder}, {3, remainder}, {3, remainder}});
    const int s = MessageSpeedFrames();
    for (int clock = 1; clock <= 4 * s; ++clock) {
        g.battleClock = static_cast<i16>(clock);
        GrowthMessages();
    }
}

TEST_F(SaveTest, MaximallyGrownHeroineAtEveryLevelPasses) {
    // Every level-up at its top (and its bottom) growth, driven through the
    // real growth rule, then all six stat chests and four food dishes on
    // each stat: the most play can produce must still load.
    for (int remainder : {2, 0}) {
        FreshGame();
        g.heroineInBattle = g.heroine;
        for (int level = 1; level <= kMaxLevel; ++level) {
            if (level > 1) {
                const Combatant before = g.heroineInBattle;
                GrowOneLevel(remainder);
                ASSERT_GT(g.heroineInBattle.maxHp, before.maxHp) << "level " << level << " grew";
                ASSERT_GT(g.heroineInBattle.defence, before.defence) << "level " << level << " grew";
            }
            const Combatant& grown = g.heroineInBattle;
            SaveRecord r{};
            auto set = [&](SavedField f, long long v) { r.value[f] = v; };
            const bool top = remainder == 2;
            set(kSavedLevel, level);
            set(kSavedMaxHp, grown.maxHp + (top ? 18 + 24 : 0));
            set(kSavedMaxMp, grown.maxMp + (top ? 18 + 24 : 0));
            set(kSavedAttack, grown.attack + (top ? 20 : 0));
            set(kSavedExp, kLevelExp[level]);
            set(kSavedGold, kGoldExpCap);
            set(kSavedMessageSpeed, 80);
            set(kSavedSingingRank, 4);
            set(kSavedHp, r.value[kSavedMaxHp]);
            set(kSavedMp, r.value[kSavedMaxMp]);
            set(kSavedDefence, grown.defence + (top ? 20 : 0));
            set(kSavedCheckMaxHp, r.value[kSavedMaxHp]);
            set(kSavedCheckGold, r.value[kSavedGold]);
            EXPECT_TRUE(CheckRecord(r)) << "level " << level << (top ? " most grown" : " least grown");
        }
    }
}

TEST_F(SaveTest, AnInterruptedSaveKeepsTheOldOrTheNewGame) {
    g.heroine.gold = 100;
    SaveGame();
    ASSERT_EQ(access(SavePath("55.poru"), F_OK), 0);
    for (SaveStep step : {SaveStep::Create, SaveStep::Write, SaveStep::Flush, SaveStep::Rename}) {
        g.heroine.gold = 200;
        SetSaveFaultStep(step);
        for (auto& l : g.messageLines) l[0] = '\0';
        SaveGame();
        SetSaveFaultStep(SaveStep::None);
        EXPECT_EQ(Line(0), "セーブに失敗しました・・。") << static_cast<int>(step);
        FreshGame();
        ASSERT_EQ(LoadGame(), 1) << "a save still loads after a fault at step " << static_cast<int>(step);
        EXPECT_EQ(g.heroine.gold, 100) << "the old save is intact";
    }
    g.heroine.gold = 300;
    SaveGame();
    FreshGame();
    ASSERT_EQ(LoadGame(), 1);
    EXPECT_EQ(g.heroine.gold, 300);
}

TEST_F(SaveTest, SaveIntoAReadOnlyFolderFailsAndKeepsTheOldSave) {
    if (geteuid() == 0) {
        // root ignores permissions; a vanished folder path stands in.
        g.heroine.gold = 100;
        SaveGame();
        std::string blocked = dir + "/blocker";
        std::ofstream(blocked) << "x";
        SetSaveDir((blocked + "/YAYO").c_str());
        g.currentMap = 21;
        SaveGame();
        EXPECT_EQ(Line(0), "セーブに失敗しました・・。");
        SetSaveDir(dir.c_str());
        FreshGame();
        ASSERT_EQ(LoadGame(), 1);
        EXPECT_EQ(g.heroine.gold, 100);
        return;
    }
    g.heroine.gold = 100;
    SaveGame();
    chmod(dir.c_str(), 0555);
    g.heroine.gold = 200;
    SaveGame();
    chmod(dir.c_str(), 0755);
    EXPECT_EQ(Line(0), "セーブに失敗しました・・。");
    FreshGame();
    ASSERT_EQ(LoadGame(), 1);
    EXPECT_EQ(g.heroine.gold, 100);
}

TEST_F(SaveTest, ValuesNoPlayProducesAreRejectedAtTheTitle) {
    // Through the title's X in the real frame loop: the load fails as a
    // whole, and the title keeps a fresh new game.
    g.heroine.gold = 500;
    const std::string good = PlainRecord();
    struct Case {
        const char* what;
        std::string record;
    } cases[] = {
        {"hp 0", EditAfter(good, "B", "0")},
        {"hp -5", EditAfter(good, "B", "-5")},
        {"maxHp 0 (and hp 0)", EditAfter(EditAfter(EditAfter(good, "B", "0"), "C", "0"), "V", "0")},
        {"mp -1", EditAfter(good, "D", "-1")},
        {"maxMp -1 (and mp -1)", EditAfter(EditAfter(good, "D", "-1"), "E", "-1")},
    };
    for (const Case& c : cases) {
        WriteScrambled(c.record);
        FreshGame();
        HoldKeys({kKeyX});
        RunFrames(1);
        HoldKeys({});
        EXPECT_EQ(g.sceneCode, '0') << c.what;
        EXPECT_EQ(g.loadFailed, 1) << c.what;
        EXPECT_EQ(g.heroine.gold, 0) << c.what << ": nothing applied";
        EXPECT_EQ(g.heroine.hp, 45) << c.what;
        EXPECT_EQ(g.heroine.mp, 12) << c.what;
    }
    WriteScrambled(good);
    FreshGame();
    HoldKeys({kKeyX});
    RunFrames(1);
    EXPECT_EQ(g.sceneCode, '1') << "the unedited record loads";
    EXPECT_EQ(g.heroine.gold, 500);
}

TEST(SaveScramble, ScrambledBytesAreNeverFFOrControlCharacters) {
    const char* chars = "0123456789-ABCDEFGHIJKLMNOPQRSUVWXZabc";
    for (size_t i = 0; i < kMaxRecordBytes; ++i) {
        int k = ScrambleOffset(i);
        ASSERT_GE(k, 0);
        ASSERT_LE(k, 31);
        for (const char* c = chars; *c; ++c) {
            int b = (*c + k) & 0xFF;
            ASSERT_NE(b, 0xFF);
            ASSERT_GE(b, 0x20);
        }
    }
}
