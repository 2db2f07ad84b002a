// The saved game: round trips, the tests a loaded record must pass, and
// saves that survive failures at every write step.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_internal.h"
#include "core/heroine.h"
#include "core/list_keys.h"
#include "field/field.h"
#include "items/foods.h"
#include "items/items.h"
#include "save/save_record.h"
#include "support/files.h"
#include "events/events.h"
#include "support/game_fixture.h"
#include "tests/battle/battle_test_support.h"
#include "tests/events/event_test_support.h"
#include "world/world.h"

namespace {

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
    g.currentMap = kMapHomeVillage;
    MotherSaves();
    EXPECT_EQ(g.uiMode, kModeMessage);
    EXPECT_EQ(Line(0), "＜お母さん＞");
    EXPECT_EQ(Line(1), "セーブしといたやよ～");
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename(), "55.poru") << "no temporary file is left beside the save";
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
    AddItem(kHealingBerry, kAddSilently);
    AddItem(kHolyTorch, kAddSilently);
    g.objects[kSavingsChest].eventState = kOpened;
    g.objects[kFirstDoor].eventState = kOpened;
    g.objects[kWitch].eventState = kWitchFinalBeaten;
    g.keptCoins = 3;
    g.messageSpeed = 20;
    SaveGame();
    FreshGame();
    ASSERT_EQ(LoadGame(), 1);
    EXPECT_EQ(g.storage[0], 5);
    EXPECT_EQ(g.storage[1], 7) << "free entries close up";
    EXPECT_EQ(g.storage[2], 0);
    EXPECT_EQ(g.inventory[0].id, kHealingBerry);
    EXPECT_EQ(g.inventory[1].id, kHolyTorch);
    EXPECT_EQ(g.objects[kSavingsChest].eventState, kOpened);
    EXPECT_EQ(g.objects[kSavingsChest].image, g.media.openedChest);
    EXPECT_EQ(g.objects[kFirstDoor].map, kRemovedMap);
    EXPECT_EQ(g.objects[kWitch].eventState, kWitchFinalBeaten);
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
    // Chest state 2 and the first item id past the catalogue, built exactly.
    std::string chest = good;
    size_t firstC = chest.find('c');
    size_t chest50 = firstC;
    for (int i = 0; i < 50; ++i) chest50 = chest.find('c', chest50 + 1);
    chest.replace(chest50 - 1, 1, "2");
    cases[5].record = chest;
    std::string item = good;
    size_t firstA = item.find('a');
    item.replace(firstA - 1, 1, std::to_string(kItemCatalogueSize));
    for (const Case& c : cases) {
        WriteScrambled(c.record);
        FreshGame();
        EXPECT_EQ(LoadGame(), 0) << c.what;
        EXPECT_EQ(g.heroine.gold, 0) << c.what << ": nothing applied";
        EXPECT_EQ(g.heroine.level, 1) << c.what;
    }
    WriteScrambled(item);
    EXPECT_EQ(LoadGame(), 0) << "item id " << kItemCatalogueSize << ", past the catalogue";
    WriteScrambled(good);
    EXPECT_EQ(LoadGame(), 1) << "the unedited record loads";
    EXPECT_EQ(g.heroine.gold, 1234);
}

TEST_F(SaveTest, MissingSaveFailsTheLoad) { EXPECT_EQ(LoadGame(), 0); }

// Forces the next draw to the top (or the bottom) of a raise.
void ForceRaise(const DrawnRaise& raise, bool top) { ForceDraws({{raise.spread, top ? raise.spread - 1 : 0}}); }

// Grows the heroine by one level through the real level-up rule, every draw
// forced to its top (or its bottom).
void GrowOneLevel(bool top) {
    g.heroineInBattle = g.heroine;
    Combatant& h = g.heroineInBattle;
    h.level = static_cast<i8>(h.level + 1);
    std::vector<std::pair<int, int>> draws;
    for (const DrawnRaise& r : {kLevelGrowth.maxHp, kLevelGrowth.maxMp, kLevelGrowth.attack, kLevelGrowth.defence})
        draws.push_back({r.spread, top ? r.spread - 1 : 0});
    ForceDraws(draws);
    const int s = MessageSpeedFrames();
    for (int clock = 1; clock <= 4 * s; ++clock) {
        g.battleClock = static_cast<i16>(clock);
        GrowthMessages();
    }
    g.heroine = g.heroineInBattle;
}

// Saves, then loads into a fresh process state as quitting and coming back
// would: 1 when the load is accepted (play goes on from the loaded game).
int SaveQuitAndLoad() {
    SaveGame();
    FreshGame();
    return LoadGame();
}

// Opens every chest through the real chest event, eating every consumable
// and using every singing item found (a food's draw forced to its top) and
// leaving the rest behind; each singing item opens the food shop again, and
// the heroine eats the dish of menu row `dish` at every meal it serves.
void OpenEveryChestAndEatEveryMeal(int dish) {
    auto eatMeal = [&] {
        RunEvent(kFoodShop);
        Answer('z');  // the greeting; the menu follows
        ForceRaise(kDishes[dish].raise, true);
        Answer(ListLetterAt(dish));
        Answer('z');  // thanks; then sold out
    };
    g.heroine.gold = 1000;
    eatMeal();
    for (int chest = kFirstChest; chest <= kLastChest; ++chest) {
        RunEvent(chest);
        const int id = g.inventory[0].id;
        if (id == 0) continue;  // gold
        if (KindOf(id) == ItemKind::kConsumable || IsLegendary(id)) {
            g.selectedSlot = 0;
            g.selectedItemId = static_cast<i8>(id);
            if (const FoodItem* food = FoodItemOf(id)) ForceRaise(food->raise, true);
            UseItem(id);
            if (IsLegendary(id)) eatMeal();
        } else {
            RemoveSlot(0);
        }
        ASSERT_EQ(g.inventory[0].id, 0) << "chest " << chest;
    }
}

TEST_F(SaveTest, MostGrownHeroineLoadsAtEveryLevelAndOneMorePointDoesNot) {
    // Play at its most, through the real rules: every chest and every meal,
    // then every level-up at its top draws; saved and loaded at every level.
    // All meals go to one dish, so one stat at a time reaches its most: a
    // case per dish. Where the save's ceiling binds (the top level of each
    // band 1..10, 11..15, 16..20; past 20 only attack and defence, at level
    // 30), one more point of the dish's stat is refused.
    for (int dish = 0; dish < kDishCount; ++dish) {
        const GrowingStat stat = kDishes[dish].stat;
        SCOPED_TRACE(testing::Message() << "dish " << ListLetterAt(dish));
        FreshGame();
        OpenEveryChestAndEatEveryMeal(dish);
        for (int level = 1; level <= kMaxLevel; ++level) {
            SCOPED_TRACE(testing::Message() << "level " << level);
            if (level > 1) GrowOneLevel(true);
            g.heroine.exp = kLevelExp[level];
            g.heroine.hp = g.heroine.maxHp;
            g.heroine.mp = g.heroine.maxMp;
            const Combatant grown = g.heroine;
            const bool strength = stat == GrowingStat::Attack || stat == GrowingStat::Defence;
            const bool binds = level == 10 || level == 15 || level == 20 || (level == kMaxLevel && strength);
            if (binds) {
                SaveGame();
                const std::string good = ReadFile(SavePath("55.poru"));
                AddToStat(g.heroine, stat, 1);
                EXPECT_EQ(SaveQuitAndLoad(), 0) << "one more point";
                std::ofstream(SavePath("55.poru"), std::ios::binary) << good;
                FreshGame();
                ASSERT_EQ(LoadGame(), 1);
            } else {
                ASSERT_EQ(SaveQuitAndLoad(), 1);
            }
            EXPECT_EQ(g.heroine.level, level);
            EXPECT_EQ(g.heroine.maxHp, grown.maxHp);
            EXPECT_EQ(g.heroine.maxMp, grown.maxMp);
            EXPECT_EQ(g.heroine.attack, grown.attack);
            EXPECT_EQ(g.heroine.defence, grown.defence);
        }
    }
}

TEST_F(SaveTest, LeastGrownHeroineLoadsAtEveryLevel) {
    // Every level-up at its bottom draws, nothing eaten.
    for (int level = 1; level <= kMaxLevel; ++level) {
        if (level > 1) GrowOneLevel(false);
        g.heroine.exp = kLevelExp[level];
        const Combatant grown = g.heroine;
        ASSERT_EQ(SaveQuitAndLoad(), 1) << "level " << level;
        EXPECT_EQ(g.heroine.maxHp, grown.maxHp) << "level " << level;
        EXPECT_EQ(g.heroine.maxMp, grown.maxMp) << "level " << level;
        EXPECT_EQ(g.heroine.attack, grown.attack) << "level " << level;
        EXPECT_EQ(g.heroine.defence, grown.defence) << "level " << level;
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
        MotherSaves();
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
        g.currentMap = kMapHomeVillage;
        MotherSaves();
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
    MotherSaves();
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
        EXPECT_EQ(g.sceneCode, kSceneTitle) << c.what;
        EXPECT_EQ(g.loadFailed, 1) << c.what;
        EXPECT_EQ(g.heroine.gold, 0) << c.what << ": nothing applied";
        EXPECT_EQ(g.heroine.hp, 45) << c.what;
        EXPECT_EQ(g.heroine.mp, 12) << c.what;
    }
    WriteScrambled(good);
    FreshGame();
    HoldKeys({kKeyX});
    RunFrames(1);
    EXPECT_EQ(g.sceneCode, kSceneField) << "the unedited record loads";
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

// A save whose equip flags and slot order disagree still loads; its battle
// takes the armour's bonus from the slot after a weapon in slot 0, else from
// slot 0, and leaving the battle takes off exactly what was added.
TEST_F(SaveTest, MismatchedEquipFlagsFightWithTheArmourWhereItStands) {
    constexpr int kCrystalSword = 7;   // attack +34, defence +0
    constexpr int kSteelArmour = 15;   // defence +23
    struct Case {
        const char* what;
        int slot0, slot1;
        bool weaponFlag, armourFlag;
        int attackBonus, defenceBonus;
    };
    const Case cases[] = {
        {"both equipped, in order", kCrystalSword, kSteelArmour, true, true, 34, 23},
        {"no weapon flag, sword before armour", kCrystalSword, kSteelArmour, false, true, 0, 23},
        {"weapon flag, armour in slot 0", kSteelArmour, kCrystalSword, true, true, 0, 23},
        {"armour flag off", kCrystalSword, kSteelArmour, true, false, 34, 0},
    };
    for (const Case& c : cases) {
        FreshGame();
        g.inventory[0] = CatalogueItem(c.slot0);
        g.inventory[1] = CatalogueItem(c.slot1);
        g.heroine.tail[kTailWeaponEquipped] = c.weaponFlag;
        g.heroine.tail[kTailArmourEquipped] = c.armourFlag;
        const int attack = g.heroine.attack;
        const int defence = g.heroine.defence;
        SaveGame();
        FreshGame();
        ASSERT_EQ(LoadGame(), 1) << c.what;
        ASSERT_EQ(g.inventory[0].id, c.slot0) << c.what;
        g.sceneCode = kSceneField;
        StartBattle(kPorporEggplant);
        EXPECT_EQ(g.heroineInBattle.attack, attack + c.attackBonus) << c.what;
        EXPECT_EQ(g.heroineInBattle.defence, defence + c.defenceBonus) << c.what;
        LeaveBattle();
        EXPECT_EQ(g.heroine.attack, attack) << c.what;
        EXPECT_EQ(g.heroine.defence, defence) << c.what;
    }
}
