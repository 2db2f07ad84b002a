// The story events: the mother's pages, the sister's gift, the cape's road,
// the witch and the final monster, the god and the hidden spot; and the
// dispatch rules every event relies on.
#include <cstring>
#include <set>

#include "battle/battle.h"
#include "event_test_support.h"
#include "events/talk_table.h"
#include "world/world.h"

namespace {

// The order matters: the mother's page fills the fourth line and the villager's does not, so a
// window that was not cleared would still show her text there.
TEST_F(EventTest, EveryPageStartsFromEmptyLines) {
    RunEvent(kMother);  // the mother: four lines
    EXPECT_NE(Line(3), "");
    RunEvent(9);  // a villager of three lines
    EXPECT_EQ(Line(3), "");
    EXPECT_EQ(Line(0), "ころみん、元気でねー。");
}

// The message window after a talk page: the table's lines from the top, in
// order, up to the first missing one, and every line below it empty.
void ExpectTalkPage(const char* const (&page)[kTalkLines]) {
    // Once set, ended stays set, so text after a gap in the table is expected not to appear. The
    // range test stands before page[k] and keeps the index inside the table.
    bool ended = false;
    for (int k = 0; k < kMessageLineCount; ++k) {
        ended = ended || k >= kTalkLines || page[k] == nullptr;
        EXPECT_EQ(Line(k), ended ? "" : page[k]) << "line " << k;
    }
}

TEST_F(EventTest, TalkShowsTheTablesLinesWholeAndNobodyIsSilent) {
    std::set<int> events;
    for (int i = 0; i < kTalkEventCount; ++i) {
        const TalkEvent& talk = kTalkEvents[i];
        SCOPED_TRACE(testing::Message() << "event " << talk.event);
        // insert reports false for an event number that is already in the set, which is how a
        // duplicate row is found.
        EXPECT_TRUE(events.insert(talk.event).second) << "a second row for the same person is never shown";
        FreshGame();
        // A missing first line means there is no second page; the first page then closes as a
        // plain message and does not wait for another.
        const bool twoPages = talk.secondPage[0] != nullptr;
        RunEvent(talk.event);
        ExpectTalkPage(talk.page);
        EXPECT_EQ(g.uiMode, twoPages ? kModeEventPage : kModeMessage);
        if (twoPages) {
            Answer('z');
            ExpectTalkPage(talk.secondPage);
            EXPECT_EQ(g.uiMode, kModeMessage);
            EXPECT_EQ(ObjectState(talk.event), 0) << "the next talk starts from the first page";
        }
        // Nothing is cut: every written line fits in 49 bytes.
        for (int k = 0; k < kTalkLines; ++k)
            for (const char* text : {talk.page[k], talk.secondPage[k]})
                if (text != nullptr) {
                    // strlen counts bytes, not characters, so Japanese text reaches the limit with
                    // far fewer than 49 characters.
                    EXPECT_LT(std::strlen(text), 50u) << text;
                }
    }
    // A person whose talk row went missing would open an empty window.
    for (int person = 0; person < kFirstChest; ++person) {
        // A fresh game for each person keeps one talk from changing the state in which the next
        // one is found.
        FreshGame();
        RunEvent(person);
        bool says = false;
        for (int k = 0; k < kMessageLineCount; ++k) says = says || Line(k) != "";
        EXPECT_TRUE(says) << "event " << person << " opens an empty window";
    }
}

// The chief's third page is what changes the mother's state. Declining the save leaves that state
// alone, so she offers it again at the next talk.
TEST_F(EventTest, MotherOffersTheSaveOnlyAfterTheChief) {
    RunEvent(kMother);
    EXPECT_EQ(Line(1), "それじゃあ、気をつけての～。");
    EXPECT_EQ(ObjectState(kMother), kMotherFarewell);
    RunEvent(kChief);
    Answer('z');
    Answer('z');
    EXPECT_EQ(Line(2), "セーブするの忘れるでないぞ。");
    EXPECT_EQ(ObjectState(kMother), kMotherOffersSave);
    RunEvent(kMother);
    EXPECT_EQ(Line(2), "冒険の記録をセーブするかの？");
    EXPECT_EQ(g.uiMode, kModeEventQuestion);
    Answer('x');
    EXPECT_EQ(Line(1), "無理せんで、疲れたら帰ってくるんやよ～。");
    EXPECT_EQ(ObjectState(kMother), kMotherOffersSave);
}

// After a defeat the first page is deliberately blank, and the text comes with the next key. The
// swamp death shows its text at once.
TEST_F(EventTest, DefeatPageComesAfterAnEmptyWindowAndCountsUpTo99) {
    g.objects[kMother].eventState = kMotherAfterDefeat;
    RunEvent(kMother);
    EXPECT_EQ(Line(0), "");
    EXPECT_EQ(g.uiMode, kModeEventPage);
    Answer('z');
    EXPECT_EQ(Line(2), "氏んでしまうとは、おちょきんしねま。");
    EXPECT_EQ(HeroineTailByte(kTailDeathCount), 1);
    EXPECT_EQ(ObjectState(kMother), kMotherOffersSave);

    // Two deaths from 98 give 99 and then 99 again: the count stops there. The state is set anew
    // in each round so that both show the swamp page.
    HeroineTailByte(kTailDeathCount) = 98;
    for (int death = 0; death < 2; ++death) {
        g.objects[kMother].eventState = kMotherAfterSwampDeath;
        RunEvent(kMother);
        EXPECT_EQ(Line(2), "よりにもよって毒の沼地で");
    }
    EXPECT_EQ(HeroineTailByte(kTailDeathCount), 99);
}

// The inventory is filled with a different berry, so finding a healing berry could only mean that
// the gift arrived. The sister's state moves on even when the gift is refused, and making room
// afterwards does not bring it back.
TEST_F(EventTest, SistersGiftIsLostWithAFullInventory) {
    FillInventory(kMagicBerry);
    RunEvent(kSister);
    Answer('z');
    EXPECT_EQ(Line(0), "「持ち物がいっぱいでもらえなかったやよ～」");
    EXPECT_FALSE(HasItem(kHealingBerry));
    RemoveSlot(0);
    RunEvent(kSister);
    EXPECT_EQ(Line(1), "お姉ちゃん、頑張っての～。");
    EXPECT_FALSE(HasItem(kHealingBerry));
}

TEST_F(EventTest, SistersGiftWithRoom) {
    RunEvent(kSister);
    Answer('z');
    EXPECT_EQ(Line(0), "「癒しのイチゴ　をもらったやよ」");
    EXPECT_EQ(g.inventory[0].id, kHealingBerry);
    EXPECT_EQ(ObjectState(kSister), 2);
}

// The order is fixed: before the king's third page the lady has just her greeting. The king
// switches all the ladies to state 1 but leaves the cape alone; it opens when kCapeLady is spoken
// to after that.
TEST_F(EventTest, KingEnablesTheLadiesAndLadyThirteenTheCape) {
    RunEvent(kCapeLady);
    EXPECT_EQ(Line(0), "クイーフの城にようこそ");
    EXPECT_EQ(Line(1), "");
    RunEvent(kKing);
    Answer('z');
    Answer('z');
    EXPECT_EQ(ObjectState(kKing), 0);
    for (int lady = kFirstLady; lady <= kLastLady; ++lady) EXPECT_EQ(ObjectState(lady), 1);
    EXPECT_EQ(ObjectState(kCape), kCapeUnknown);
    RunEvent(kCapeLady);
    EXPECT_EQ(Line(0), "エルハの村の西にある山に囲まれた岬は");
    EXPECT_EQ(ObjectState(kCape), kCapeSingable);
}

// Sings at the cape tip: question, song, outcome.
void SingAtTheCape() {
    // The cape must be in kCapeSingable, or the question that these two keys answer is not asked.
    RunEvent(kCape);
    Answer('z');
    Answer('z');
}

// Puts her at (41,26) on the world map with the cape already open, which skips the talks with the
// king and the lady. The road, when it appears, runs west from there over x 40, 39 and 38.
class CapeTest : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        LoadMap(kMapWorld, 41, 26);
        g.objects[kCape].eventState = kCapeSingable;
    }
    // The map buffer is stored row by row, so a step down adds kMapBufferSide to the index.
    TileCode Cell(int x, int y) { return g.mapBuffer[y * kMapBufferSide + x]; }
};

// Rank 2 is one below what the road needs. The three cells are saved before the song and compared
// afterwards, and the cape stays singable for another try.
TEST_F(CapeTest, RankTwoSingsInVain) {
    HeroineTailByte(kTailSingingRank) = 2;
    const TileCode before[3] = {Cell(40, 26), Cell(39, 26), Cell(38, 26)};
    SingAtTheCape();
    EXPECT_EQ(Line(0), "しかし何もおこらなかった・・。");
    EXPECT_EQ(ObjectState(kCape), kCapeSingable);
    for (int dx = 1; dx <= 3; ++dx) EXPECT_EQ(Cell(41 - dx, 26), before[dx - 1]);
}

TEST_F(CapeTest, RankThreeMakesARoadUntilTheWorldIsReloaded) {
    HeroineTailByte(kTailSingingRank) = 3;
    const TileCode sea = Cell(40, 26);
    // If the cell were 10 already, finding 10 after the song would prove nothing.
    ASSERT_NE(sea, 10);
    SingAtTheCape();
    EXPECT_EQ(Line(0), "なんと海が割れて道ができた！");
    for (int x = 38; x <= 40; ++x) EXPECT_EQ(Cell(x, 26), 10) << x;
    EXPECT_EQ(Cell(37, 26) == 10 || Cell(37, 26) < 16, true);  // land beyond
    EXPECT_NE(Cell(41, 27), 10);

    // The road exists only in the map buffer, and loading the world again puts the sea back. The
    // cape's state survives the reload, so she can sing the road open once more.
    LoadMap(kMapHomeVillage, 20, 20);
    LoadMap(kMapWorld, 41, 26);
    EXPECT_EQ(Cell(40, 26), sea);
    SingAtTheCape();
    EXPECT_EQ(Cell(40, 26), 10);
}

// Declining leads to no farewell page: the window empties and she can walk at once. The question
// stays available.
TEST_F(CapeTest, DecliningTheSongClosesTheWindow) {
    RunEvent(kCape);
    Answer('x');
    EXPECT_EQ(g.uiMode, kModeWalking);
    EXPECT_EQ(Line(0), "");
    EXPECT_EQ(ObjectState(kCape), kCapeSingable);
}

// One event serves both fights. Once the beaten witch's page is closed she is taken off the map,
// but her event still runs and in state kWitchGone brings the final monster.
TEST_F(EventTest, WitchVanishesAndTheFinalMonsterDefeatPutsHerBack) {
    g.objects[kWitch].eventState = kWitchBeaten;
    RunEvent(kWitch);
    EXPECT_EQ(Line(4), "・・グフッ");
    Answer('z');
    EXPECT_EQ(g.objects[kWitch].map, kRemovedMap);
    EXPECT_EQ(g.uiMode, kModeWalking);
    EXPECT_EQ(ObjectState(kWitch), kWitchGone);

    RunEvent(kWitch);  // what the bridge step runs
    EXPECT_EQ(Line(2), "ポルポルな何かが襲いかかってきた！");
    Answer('z');
    ASSERT_EQ(g.sceneCode, kSceneBattle);
    EXPECT_STREQ(g.monster.name, "ポルポルポルダ");

    // LeaveBattle takes 0 hp in heroineInBattle as a defeat. It then puts the witch back in her
    // hall in the waiting state, so her story starts over from her introduction.
    g.heroineInBattle.hp = 0;
    LeaveBattle();
    EXPECT_EQ(ObjectState(kWitch), kWitchWaiting);
    EXPECT_EQ(g.objects[kWitch].map, kMapWitchHall);
    RunEvent(kWitch);
    EXPECT_EQ(Line(1), "私は魔女へケティ");
}

TEST_F(EventTest, GodsChallengeAndTheHighestRank) {
    RunEvent(kGod);
    EXPECT_EQ(Line(1), "そなたに「歌姫の魂」を授けよう。");
    EXPECT_EQ(ObjectState(kGod), kGodGiving);
    // The state is set directly to reach the challenge. Declining keeps the offer open, and the
    // same question accepted with z starts the battle.
    g.objects[kGod].eventState = kGodOffering;
    RunEvent(kGod);
    Answer('x');
    EXPECT_EQ(Line(0), "そうか、残念じゃ。");
    EXPECT_EQ(ObjectState(kGod), kGodOffering);
    RunEvent(kGod);
    Answer('z');
    EXPECT_EQ(g.sceneCode, kSceneBattle);
    EXPECT_STREQ(g.monster.name, "神様");

    // Winning raises the singing rank to 4 and returns the god to his offer, so he can be
    // challenged again.
    g.objects[kGod].eventState = kGodBeaten;
    RunEvent(kGod);
    EXPECT_EQ(Line(1), "じゃが、褒美は何もないぞ。");
    EXPECT_EQ(HeroineTailByte(kTailSingingRank), 4);
    EXPECT_EQ(ObjectState(kGod), kGodOffering);
}

TEST_F(EventTest, HiddenSpotBonusDependsOnTheGoldCarried) {
    RunEvent(kHiddenSpot);
    RunEvent(kHiddenSpot);
    Answer('z');
    EXPECT_EQ(Line(0), "100ゴールドを手に入れた！");
    EXPECT_EQ(g.heroine.gold, 100);
    // The spot is spent after the first find: another visit adds nothing to the 100 gold.
    RunEvent(kHiddenSpot);
    EXPECT_EQ(g.heroine.gold, 100);
    EXPECT_EQ(ObjectState(kHiddenSpot), kSpotDone);

    // After the ending the bonus is 10000, given only below 50000 gold: 49999 becomes 59999, while
    // 50000 and 54999 stay as they are. This keeps the sum under the 60000 limit.
    struct Case { int gold; int after; };
    for (Case c : {Case{49999, 59999}, Case{50000, 50000}, Case{55000 - 1, 55000 - 1}}) {
        g.heroine.gold = c.gold;
        g.objects[kHiddenSpot].eventState = kSpotAfterEnding;
        RunEvent(kHiddenSpot);
        // A key is sent only if a page is waiting for one, as the cases need not all take the same
        // number of pages.
        if (g.uiMode == kModeEventPage) Answer('z');
        EXPECT_EQ(g.heroine.gold, c.after) << c.gold;
        EXPECT_EQ(ObjectState(kHiddenSpot), kSpotDone);
    }
}

// Covers the exact price, one gold too few and a refusal with plenty. There is no fresh game
// between the cases, so each must leave the thief in state 0 for the next to begin at his first
// page.
TEST_F(EventTest, ThiefSellsHisHintForFiveGold) {
    struct Case { int gold; char key; const char* line1; int after; };
    const Case cases[] = {{5, 'z', "ありがとよ。じゃあいいことを教えてやる。", 0},
                          {4, 'z', "ちっ、金持ってないのかよ。", 4},
                          {50, 'x', "ちっ、あっち行けよ。", 50}};
    for (const Case& c : cases) {
        g.heroine.gold = c.gold;
        RunEvent(kThief);
        Answer('z');
        Answer(c.key);
        EXPECT_EQ(Line(1), c.line1);
        EXPECT_EQ(g.heroine.gold, c.after);
        EXPECT_EQ(ObjectState(kThief), 0);
    }
}

TEST_F(EventTest, SingingTestPassesAtRankThree) {
    for (int rank : {2, 3}) {
        // Needed because a passed test opens the cape, and that state would otherwise carry over
        // into the next rank.
        FreshGame();
        HeroineTailByte(kTailSingingRank) = rank;
        RunEvent(kSingingTest);
        Answer('z');
        EXPECT_EQ(Line(0), "ころみんは歌を歌った。");
        // The song page reads the same for both ranks. The verdict falls with this key: rank 3
        // opens the cape without the lady's hint, rank 2 leaves it unknown, and the test can be
        // taken again either way.
        Answer('z');
        EXPECT_EQ(ObjectState(kCape), rank >= 3 ? kCapeSingable : kCapeUnknown) << rank;
        EXPECT_EQ(ObjectState(kSingingTest), 0);
    }
}

}  // namespace
