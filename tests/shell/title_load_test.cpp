// The title's load through the real frame loop: a failed X leaves exactly a
// fresh new game, a later X with a good save enters that game, and nothing
// behind the title ever makes a sound.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "items/items.h"
#include "events/events.h"
#include "support/game_fixture.h"

namespace {

// The parts of the state a save carries, or that a new game sets.
struct Snapshot {
    Combatant heroine;
    InventorySlot inventory[kInventorySize];
    i8 storage[kInventorySize];
    i8 keptCoins;
    i8 messageSpeed;
    u32 playTimeCarried;
    i8 eventStates[kObjectCount];
    int chestImages[kObjectCount];
};

Snapshot Take() {
    Snapshot s{};
    s.heroine = g.heroine;
    std::memcpy(s.inventory, g.inventory, sizeof s.inventory);
    std::memcpy(s.storage, g.storage, sizeof s.storage);
    s.keptCoins = g.keptCoins;
    s.messageSpeed = g.messageSpeed;
    s.playTimeCarried = g.playClock.playTimeCarried;
    for (int i = 0; i < kObjectCount; ++i) {
        s.eventStates[i] = g.objects[i].eventState;
        s.chestImages[i] = g.objects[i].image;
    }
    return s;
}

void ExpectSame(const Snapshot& a, const Snapshot& b, const char* what) {
    EXPECT_EQ(0, std::memcmp(&a.heroine, &b.heroine, sizeof a.heroine)) << what << ": heroine";
    EXPECT_EQ(0, std::memcmp(a.inventory, b.inventory, sizeof a.inventory)) << what << ": inventory";
    EXPECT_EQ(0, std::memcmp(a.storage, b.storage, sizeof a.storage)) << what << ": storage";
    EXPECT_EQ(a.keptCoins, b.keptCoins) << what;
    EXPECT_EQ(a.messageSpeed, b.messageSpeed) << what;
    EXPECT_EQ(a.playTimeCarried, b.playTimeCarried) << what;
    EXPECT_EQ(0, std::memcmp(a.eventStates, b.eventStates, sizeof a.eventStates)) << what << ": event states";
    EXPECT_EQ(0, std::memcmp(a.chestImages, b.chestImages, sizeof a.chestImages)) << what << ": pictures";
}

// True when any of the game's music is playing.
bool AnyMusic() {
    const MediaHandles& m = g.media;
    for (int h : {m.fieldMusic, m.townMusic, m.dungeonMusic, m.battleMusic})
        if (IsSoundPlaying(h)) return true;
    return false;
}

class TitleLoadTest : public GameTest {
protected:
    std::string savePath;
    void SetUp() override {
        GameTest::SetUp();
        savePath = SavePath("55.poru");
    }
    // Saves a game clearly different from a new one at home, then starts
    // the process afresh.
    void MakeGoodSave() {
        g.currentMap = kMapHomeVillage;
        g.heroine.gold = 777;
        g.heroine.level = 3;
        g.heroine.exp = 50;
        AddItem(kHealingBerry, kAddSilently);
        AddItem(kMagicKey, kAddSilently);
        g.storage[0] = 5;
        g.keptCoins = 2;
        g.messageSpeed = 20;
        g.objects[kSavingsChest].eventState = kOpened;
        g.playClock.playTimeCarried = 123456;
        MotherSaves();
        ASSERT_EQ(Line(1), "セーブしといたやよ～");
        FreshGame();
        HoldKeys({});
    }
    void Frames(std::initializer_list<int> keys, int n) {
        HoldKeys(keys);
        RunFrames(n);
        HoldKeys({});
    }
};

}  // namespace

TEST_F(TitleLoadTest, AGoodSaveAfterAFailedLoadIsEntered) {
    // Two ways to fail first: no save at all, and a save the tests reject.
    for (const char* first : {"missing", "rejected"}) {
        MakeGoodSave();
        std::string aside = savePath + ".aside";
        ASSERT_EQ(std::rename(savePath.c_str(), aside.c_str()), 0);
        if (std::string(first) == "rejected") std::ofstream(savePath, std::ios::binary) << "garbage";
        const Snapshot fresh = Take();

        Frames({kKeyX}, 3);
        ASSERT_EQ(g.loadFailed, 1) << first;
        ASSERT_EQ(g.sceneCode, kSceneTitle) << first;
        ExpectSame(Take(), fresh, first);

        ASSERT_EQ(std::rename(aside.c_str(), savePath.c_str()), 0);
        Frames({}, 2);
        Frames({kKeyX}, 1);
        EXPECT_EQ(g.sceneCode, kSceneField) << first << ": the loaded game is entered";
        EXPECT_EQ(g.loadFailed, 0) << first;
        EXPECT_EQ(g.heroine.gold, 777) << first;
        EXPECT_EQ(g.heroine.level, 3) << first;
        EXPECT_EQ(g.inventory[1].id, kMagicKey) << first;
        EXPECT_EQ(g.messageSpeed, 20) << first;
        EXPECT_GE(g.playClock.playTimeCarried, 123456u) << first << ": the play time goes on";
        EXPECT_TRUE(IsSoundPlaying(g.media.townMusic)) << first;
    }
}

TEST_F(TitleLoadTest, ZAfterAFailedLoadStartsACleanNewGameAndKeepsTheSave) {
    MakeGoodSave();
    std::string rejected;
    {
        std::ifstream in(savePath, std::ios::binary);
        rejected.assign((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    rejected.resize(rejected.size() / 2);  // half a record: no check values
    std::ofstream(savePath, std::ios::binary | std::ios::trunc) << rejected;
    const Snapshot fresh = Take();
    Frames({kKeyX}, 2);
    ASSERT_EQ(g.loadFailed, 1);
    Frames({kKeyZ}, 1);
    ASSERT_EQ(g.sceneCode, kSceneField);
    EXPECT_EQ(g.loadFailed, 0);
    ExpectSame(Take(), fresh, "after Z");
    std::ifstream again(savePath, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), rejected)
        << "the save file itself stays as it was";
}

TEST_F(TitleLoadTest, NothingPlaysBehindTheTitle) {
    ASSERT_GE(g.media.townMusic, 0) << "the test needs the baked music";
    EXPECT_FALSE(AnyMusic()) << "before the first title frame";
    struct Step {
        std::initializer_list<int> keys;
        int frames;
    };
    // Idle, a failed X held, the failed-load message shown, X tried again.
    const Step steps[] = {{{}, 5}, {{kKeyX}, 4}, {{}, 6}, {{kKeyX}, 2}, {{}, 3}};
    int frame = 0;
    for (const Step& s : steps) {
        HoldKeys(s.keys);
        for (int i = 0; i < s.frames; ++i, ++frame) {
            RunFrame();
            EXPECT_FALSE(AnyMusic()) << "after title frame " << frame;
        }
    }
    EXPECT_EQ(g.loadFailed, 1);
    Frames({kKeyZ}, 1);
    EXPECT_TRUE(IsSoundPlaying(g.media.townMusic)) << "play starts the village music";
}
