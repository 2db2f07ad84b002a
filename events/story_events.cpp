// The story: the family and chief in the home village, the king and his
// ladies, the thief, the singing test, the cape whose song parts the sea,
// the witch and the final monster, the god's challenge and the hidden spot.
#include "core/window_model.h"
#include "battle/battle.h"
#include "events/event_pages.h"
#include "events/events.h"
#include "items/items.h"
#include "lang/lang.h"
#include "media/media.h"
#include "save/save.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

// Plays the story's conversations and the scenes that change the world. Each handler does one step
// per call and keeps its place in its object's state byte, so pages, questions and answers follow
// one another over several calls. Handlers also move each other on by writing another object's
// state: the chief changes the mother, the king the ladies, and a lady or the singing test the
// cape. Battles are only started here; StoryAfterBattle writes their result into the same state
// bytes, where the next call finds it. The singing rank, saves and deaths are bytes reached
// through HeroineTailByte.
constexpr int kMaxCounter = 99;
constexpr int kSingerRank = 3;  // rank the singing test and the cape ask for
constexpr int kTopRank = 4;
constexpr int kThiefFee = 5;

// RunMother calls this as it writes a death page and changes her state in the same step, so a
// death is counted once. The count stops at 99.
void CountDeath() {
    u8& deaths = HeroineTailByte(kTailDeathCount);
    if (deaths < kMaxCounter) ++deaths;
}

// Greeting (state 0) and hint (state 1, set by the king) of each lady.
struct Lady {
    int event;
    const char* greeting;
    // Unused places are nullptr, and RunLady skips them. The hint of lady 12 has three lines, that
    // of lady 14 all five.
    const char* hint[5];
};

constexpr Lady kLadies[] = {
    {11, N_("クイーフの城にようこそ。"),
     {N_("魔王の城は"), N_("このお城の北西にある島にあるそうよ。"), N_("でもその島とこの大陸の間は"),
      N_("海でへだてられているの。")}},
    {12, N_("クイーフの城にようこそ。"),
     {N_("『ソレントの歌』を歌うには"), N_("ものすごい歌唱力がいるらしいわ。"),
      N_("あなたにはとても無理だと思うけど・・。")}},
    {13, N_("クイーフの城にようこそ"),
     {N_("エルハの村の西にある山に囲まれた岬は"), N_("ボウジントウ岬と呼ばれているの。"),
      N_("そこで『ソレントの歌』を歌うと"), N_("海が割れて道ができるといわれているわ。")}},
    {14, N_("クイーフの城にようこそ"),
     {N_("この世界には伝説のアイテムと"), N_("呼ばれる物が三つあるそうよ。"),
      N_("手に入れると歌がうまくなるんですって。"), N_("そのひとつは、エルハの村の北東にある"),
      N_("洞窟に眠っているらしいわ。")}},
};

// Shared by the first meeting and by kSpotDone, so the spot looks untouched again after the gift.
const char* const kHiddenGreeting = N_("「おや、こんなところまで人が来るとはのう」");

}  // namespace

const char kSaveFailedLine[] = N_("セーブに失敗しました・・。");

void ShowSaveFailedPage() {
    g.uiMode = kModeMessage;
    SetLine(0, _(kSaveFailedLine));
}

void MotherSaves() {
    u8& saves = HeroineTailByte(kTailSaveCount);
    // Raised before SaveGame, so that the count is already up to date when the game is written. A
    // failed save doesn't take it back.
    if (saves < kMaxCounter) ++saves;
    if (SaveGame() == kSaveFailed) {
        ShowSaveFailedPage();
        return;
    }
    g.uiMode = kModeMessage;
    SetPage({_("＜お母さん＞"), _("セーブしといたやよ～")});
}

// Stays at kMotherFarewell until RunChief or a death moves her on; from then on she comes back to
// kMotherOffersSave after each answer or death page. SendHeroineHome sets one of the two death
// states and runs this event at once.
void RunMother(int n) {
    i8& state = StateOf(n);
    switch (state) {
        case kMotherFarewell:
            SetPage({_("＜お母さん＞"), _("それじゃあ、気をつけての～。"), _("ちゃんと向かいの家の村長さんに"),
                     _("挨拶してから行くんやよ～。")});
            break;
        case kMotherOffersSave:
            Ask({_("＜お母さん＞"), _("お帰りなさい。ころみん。"), _("冒険の記録をセーブするかの？")},
                {{kKeyZ, _("　　Z : はい")}, {kKeyX, _("　　X : いいえ")}}, kKeyX);
            g.uiMode = kModeEventQuestion;
            state = kMotherAsking;
            break;
        case kMotherAsking:
            // Set before the answer is handled, so SaveGame runs with the mother back at her offer
            // and not waiting for an answer.
            state = kMotherOffersSave;
            if (AnswerIs(kKeyZ))
                MotherSaves();
            else
                SetPage({_("＜お母さん＞"), _("無理せんで、疲れたら帰ってくるんやよ～。")});
            break;
        case kMotherAfterDefeat:
            // Empty page: the window opens after the black wait, and the next
            // key shows what she says.
            g.uiMode = kModeEventPage;
            state = kMotherAfterDefeatPage;
            break;
        case kMotherAfterDefeatPage:
            SetPage({_("＜お母さん＞"), _("ああ、ころみん。"), _("氏んでしまうとは、おちょきんしねま。"),
                     _("もうすこし、慎重になるんやよ～。")});
            CountDeath();
            state = kMotherOffersSave;
            break;
        // Unlike a defeat in battle, this writes its page in the very call that SendHeroineHome
        // makes, with no empty page before it.
        case kMotherAfterSwampDeath:
            SetPage({_("＜お母さん＞"), _("ああ、ころみん。"), _("よりにもよって毒の沼地で"),
                     _("氏んでしまうとは、おちょきんしねま。"), _("もうすこし、慎重になるんやよ～。")});
            CountDeath();
            state = kMotherOffersSave;
            break;
        default:
            break;
    }
}

void RunSister(int n) {
    i8& state = StateOf(n);
    switch (state) {
        case 0:
            SetPage({_("＜妹＞"), _("お姉ちゃん、行ってらっしゃい。"), _("これあげる！")});
            g.uiMode = kModeEventPage;
            state = 1;
            break;
        case 1:
            // Offered once: a full inventory loses the gift for good.
            if (InventoryFull()) {
                SetLine(0, _("「持ち物がいっぱいでもらえなかったやよ～」"));
            } else {
                SetLine(0, _("「癒しのイチゴ　をもらったやよ」"));
                AddItem(kHealingBerry, kAddSilently);
            }
            // Reached with or without the gift, which is why it can't be asked for again.
            state = 2;
            break;
        case 2:
            SetPage({_("＜妹＞"), _("お姉ちゃん、頑張っての～。")});
            break;
        default:
            break;
    }
}

void RunChief(int n) {
    i8& state = StateOf(n);
    switch (state) {
        case 0:
            SetPage({_("＜村長＞"), _("いよいよ出発じゃな、ころみん。"), _("モンスターを倒しに行くとは"),
                     _("なんとも見上げた心がけじゃ。"), _("まずはクイーフ城へ行って、"),
                     _("王様のお話を聞いてくるがよい。")});
            g.uiMode = kModeEventPage;
            state = 1;
            break;
        case 1:
            SetPage({_("＜村長＞"), _("そこにある宝を持っていくがよいぞ。")});
            g.uiMode = kModeEventPage;
            state = 2;
            break;
        case 2:
            SetPage({_("＜村長＞"), _("たまには家に帰って冒険の記録を"), _("セーブするの忘れるでないぞ。")});
            // Moves the mother on from her farewell, so the chief's third page is what first makes
            // saving possible unless a death did so earlier. The chief stays in this state and
            // writes it again at each talk.
            StateOf(kMother) = kMotherOffersSave;
            break;
        default:
            break;
    }
}

void RunKing(int n) {
    i8& state = StateOf(n);
    switch (state) {
        case 0:
            SetPage({_("＜クイーフ国王＞"), _("よくぞ来た。"), _("そなたがエルハの村のころみんじゃな。"),
                     _("待っておったぞ。")});
            g.uiMode = kModeEventPage;
            state = 1;
            break;
        case 1:
            SetPage({_("＜クイーフ国王＞"), _("そなたのすべき事は"), _("人々を苦しめる魔王を倒すことじゃ。")});
            g.uiMode = kModeEventPage;
            state = 2;
            break;
        case 2:
            SetPage({_("＜クイーフ国王＞"), _("魔王の居場所については"), _("この城の淑女達が詳しいから"),
                     _("話を聞いていくとよいぞ。")});
            // Switches the ladies from greeting to hint. The king then starts over, and hearing
            // him again changes nothing, because they only test whether their state is 0.
            for (int lady = kFirstLady; lady <= kLastLady; ++lady) StateOf(lady) = 1;
            state = 0;
            break;
        default:
            break;
    }
}

void RunLady(int n) {
    for (const Lady& lady : kLadies) {
        if (lady.event != n) continue;
        if (StateOf(n) == 0) {
            SetLine(0, _(lady.greeting));
            return;
        }
        for (int k = 0; k < 5; ++k)
            if (lady.hint[k] != nullptr) SetLine(k, _(lady.hint[k]));
        // Hearing this lady's hint is one of two ways to open the song at the cape; passing the
        // singing test is the other.
        if (n == kCapeLady) StateOf(kCape) = kCapeSingable;
        return;
    }
}

void RunThief(int n) {
    i8& state = StateOf(n);
    switch (state) {
        case 0:
            SetPage({_("＜盗賊ゴンザ＞"), _("5ゴールドめぐんでくれたら"), _("いい事を教えてやるで～。")});
            g.uiMode = kModeEventPage;
            state = 1;
            break;
        case 1:
            Ask({}, {{kKeyZ, _("Z : めぐんでやる")}, {kKeyX, _("X : やるかボケ")}}, kKeyX);
            g.uiMode = kModeEventQuestion;
            state = 2;
            break;
        case 2:
            // Exactly 5 gold is enough. With 4 this fails although the answer was Z, and the next
            // branch gives the page for an empty purse. Paying changes no object's state, only
            // what he says.
            if (AnswerIs(kKeyZ) && g.heroine.gold >= kThiefFee) {
                g.heroine.gold -= kThiefFee;
                SetPage({_("＜盗賊ゴンザ＞"), _("ありがとよ。じゃあいいことを教えてやる。"),
                         _("この城から東に行った洞窟に「盗賊のカギ」"), _("が隠してあるからオマエにやるよ。"),
                         _("勝手に持って行きな。")});
            } else if (AnswerIs(kKeyZ)) {
                SetPage({_("＜盗賊ゴンザ＞"), _("ちっ、金持ってないのかよ。"), _("バカヤロー。")});
            } else {
                SetPage({_("＜盗賊ゴンザ＞"), _("ちっ、あっち行けよ。"), _("バカヤロー。")});
            }
            state = 0;
            break;
        default:
            break;
    }
}

void RunSingingTest(int n) {
    i8& state = StateOf(n);
    switch (state) {
        case 0:
            Ask({_("わしは伝説の歌い手を探しておる。"), _("ちょっと歌ってみてくれんか？")},
                {{kKeyZ, _("　　Z : いいやよ")}, {kKeyX, _("　　X : いややよ")}}, kKeyX);
            g.uiMode = kModeEventQuestion;
            state = 1;
            break;
        case 1:
            if (AnswerIs(kKeyZ)) {
                SetLine(0, _("ころみんは歌を歌った。"));
                g.uiMode = kModeEventPage;
                state = 2;
            } else {
                SetLine(0, _("しょ、しょんな・・。"));
                state = 0;
            }
            break;
        case 2:
            // Rank 3 or higher passes. The pass opens the cape even if the lady's hint was never
            // heard, and the test can be repeated either way because the state returns to 0.
            if (HeroineTailByte(kTailSingingRank) >= kSingerRank) {
                SetPage({_("おお、おぬしの歌声ならジンボウトウ岬から"), _("魔王の島に道をかけることができるじゃろう。"),
                         "", _("この町の東に「魔法のカギ」を隠してある。"),
                         _("持っていくがよい。きっと役にたつはずじゃ。")});
                StateOf(kCape) = kCapeSingable;
            } else {
                SetPage({_("おぬしもなかなかの歌い手のようじゃが、"), _("まだまだじゃな。"), _("この町の北東の洞窟にある"),
                         _("伝説のアイテムを手に入れるがよいぞ。")});
            }
            state = 0;
            break;
        default:
            break;
    }
}

void RunCape(int n) {
    i8& state = StateOf(n);
    switch (state) {
        case kCapeUnknown:
            SetLine(0, _("ここはクイーフの名所、ボウジントウ岬だ。"));
            break;
        case kCapeSingable:
            Ask({_("ここはクイーフの名所、ボウジントウ岬だ。"), _("『ソレントの歌』を歌いますか？"), ""},
                {{kKeyZ, _("　　　Z:はい")}, {kKeyX, _("　　　X:いいえ")}}, kKeyX);
            g.uiMode = kModeEventQuestion;
            state = kCapeAsking;
            break;
        case kCapeAsking:
            if (AnswerIs(kKeyZ)) {
                SetPage({_("ころみんは『ソレント』の歌を歌った。"), "", _("♪波よ　しずまれ　ポルポルと"),
                         _("♪ソレントの海に　道よ　できろ"), _("♪ラララ　ラ～ラ　ポルポル～")});
                g.uiMode = kModeEventPage;
                state = kCapeSung;
            } else {
                // Saying no goes straight back to walking, with no page to close first.
                g.uiMode = kModeWalking;
                state = kCapeSingable;
            }
            break;
        case kCapeSung:
            if (HeroineTailByte(kTailSingingRank) >= kSingerRank) {
                // Only the loaded copy of the map changes: reloading it brings
                // the sea back.
                int y = g.heroineY;
                for (int dx = 1; dx <= 3; ++dx) {
                    // The path runs west from the heroine along her row: at x 10 the tiles 9, 8
                    // and 7 turn to sand.
                    int x = g.heroineX - dx;
                    // At x 2 the third tile would be -1, which in this flat array is the end of
                    // the row above or lies before its start, so it is skipped.
                    if (x >= 0 && y >= 0 && y < kMapBufferSide) g.mapBuffer[y * kMapBufferSide + x] = kTileSand;
                }
                SetLine(0, _("なんと海が割れて道ができた！"));
            } else {
                SetLine(0, _("しかし何もおこらなかった・・。"));
            }
            // Back to the question whether the sea parted or not, so the song can be sung again
            // after a reload has closed the path or once the rank is higher.
            state = kCapeSingable;
            break;
        default:
            break;
    }
}

// Two battles in a row, with the state left at the step that started the battle until
// StoryAfterBattle writes the result. Losing either one leads back to kWitchWaiting, so a defeat
// by the final monster means beating the witch again.
void RunWitch(int n) {
    i8& state = StateOf(n);
    switch (state) {
        case kWitchWaiting:
            SetPage({_("よくここまで来た。ころみん。"), _("私は魔女へケティ"), _("お前の美しい魂は私がいただこう。")});
            g.uiMode = kModeEventPage;
            state = kWitchChallenging;
            break;
        case kWitchChallenging:
            StartBattle(kWitchMonster);  // the battle's end writes kWitchBeaten or kWitchWaiting
            break;
        case kWitchBeaten:
            SetPage({_("ま、まさか私が負けるとは・・。"), _("だが、もう遅い。"), _("ポルポルの神はすでに復活した。"),
                     _("この世界と供にポルポルされてしまうがよいわ。"), _("・・グフッ")});
            g.uiMode = kModeEventPage;
            state = kWitchVanishing;
            break;
        case kWitchVanishing:
            // Changed here, before the final monster's battle starts two steps later.
            g.media.battleMusic = LoadSound("YAYO/00.poru", 3);
            // Takes her off the map while her object goes on keeping the state for the final
            // battle. If that battle is lost, StoryAfterBattle puts her back in the witch hall.
            g.objects[n].map = kRemovedMap;
            g.uiMode = kModeWalking;
            state = kWitchGone;
            break;
        case kWitchGone:
            SetPage({_("あたりにポルポルな空気が満ちている・・"), "", _("ポルポルな何かが襲いかかってきた！")});
            g.uiMode = kModeEventPage;
            state = kWitchFinalMonster;
            break;
        case kWitchFinalMonster:
            StartBattle(kFinalMonster);  // the battle's end writes kWitchFinalBeaten or kWitchWaiting
            break;
        default:
            break;
    }
}

// No case here leaves kGodGiving, so the change to kGodOffering has to come from other code. After
// that the challenge can be repeated, won or lost.
void RunGod(int n) {
    i8& state = StateOf(n);
    switch (state) {
        case kGodGiving:
            SetPage({_("よくぞここまで来た。ころみん。"), _("そなたに「歌姫の魂」を授けよう。"),
                     _("そこの宝箱を開けるが良い。")});
            break;
        case kGodOffering:
            Ask({_("よくぞここまで来た。ころみん。"), _("わしと戦ってみるか？"), ""},
                {{kKeyZ, _("　　　Z:はい")}, {kKeyX, _("　　　X:いいえ")}}, kKeyX);
            g.uiMode = kModeEventQuestion;
            state = kGodAsking;
            break;
        case kGodAsking:
            if (AnswerIs(kKeyZ)) {
                StartBattle(kGodMonster);  // the battle's end writes kGodBeaten or kGodOffering
            } else {
                SetLine(0, _("そうか、残念じゃ。"));
                state = kGodOffering;
            }
            break;
        case kGodBeaten:
            SetPage({_("み、見事じゃ。ころみん。"), _("じゃが、褒美は何もないぞ。")});
            // Set rather than added, so winning again leaves the rank at 4. That is above the 3
            // that the singing test and the cape ask for.
            HeroineTailByte(kTailSingingRank) = kTopRank;
            state = kGodOffering;
            break;
        default:
            break;
    }
}

void RunHiddenSpot(int n) {
    i8& state = StateOf(n);
    switch (state) {
        case kSpotUnmet:
            SetLine(0, _(kHiddenGreeting));
            state = kSpotTelling;
            break;
        case kSpotTelling:
            SetPage({_("「わしは海に住む、ただの通りすがりじゃ」"), _("「こんな所までよう来たのう。」"),
                     _("「ごほうびに、ちょっとばかり"), _("　小遣いをやろう。遠慮はいらんぞい」")});
            g.uiMode = kModeEventPage;
            state = kSpotGiving;
            break;
        case kSpotGiving:
            // AddGold keeps the total within its cap, which a plain addition would not. The state
            // moves on in the same step, so the gift is given once.
            AddGold(100);
            SetLine(0, _("100ゴールドを手に入れた！"));
            state = kSpotDone;
            break;
        case kSpotDone:
            SetLine(0, _(kHiddenGreeting));
            break;
        case kSpotAfterEnding:
            SetPage({_("「おお、ころみん。また会ったのう」"), _("「魔王を倒したそうじゃな。」"),
                     _("「世界を救ったおぬしに、わしからも"), _("　祝いをやりたいところじゃが・・」"),
                     _("「さて、ふところ具合はどうかの？」")});
            // With 49999 gold the reward still follows; with 50000 the talk ends at kSpotDone
            // without it. No case here leads back to this state.
            if (g.heroine.gold < 50000) {
                g.uiMode = kModeEventPage;
                state = kSpotRewarding;
            } else {
                state = kSpotDone;
            }
            break;
        case kSpotRewarding:
            AddGold(10000);
            SetLine(0, _("10000ゴールドを手に入れた！"));
            state = kSpotDone;
            break;
        default:
            break;
    }
}
