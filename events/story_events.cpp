// The story: the family and chief in the home village, the king and his
// ladies, the thief, the singing test, the cape whose song parts the sea,
// the witch and the final monster, the god's challenge and the hidden spot.
#include "core/pad_cursor.h"
#include "battle/battle.h"
#include "events/event_pages.h"
#include "events/events.h"
#include "items/items.h"
#include "media/media.h"
#include "save/save.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

constexpr int kMaxCounter = 99;
constexpr int kSingerRank = 3;  // rank the singing test and the cape ask for
constexpr int kTopRank = 4;
constexpr int kWitchMonster = 51;
constexpr int kFinalMonster = 52;
constexpr int kGodMonster = 0;
constexpr int kThiefFee = 5;

void CountDeath() {
    u8& deaths = HeroineTailByte(kTailDeathCount);
    if (deaths < kMaxCounter) ++deaths;
}

// Greeting (state 0) and hint (state 1, set by the king) of each lady.
struct Lady {
    int event;
    const char* greeting;
    const char* hint[5];
};

constexpr Lady kLadies[] = {
    {11, "クイーフの城にようこそ。",
     {"魔王の城は", "このお城の北西にある島にあるそうよ。", "でもその島とこの大陸の間は",
      "海でへだてられているの。"}},
    {12, "クイーフの城にようこそ。",
     {"『ソレントの歌』を歌うには", "ものすごい歌唱力がいるらしいわ。",
      "あなたにはとても無理だと思うけど・・。"}},
    {13, "クイーフの城にようこそ",
     {"エルハの村の西にある山に囲まれた岬は", "ボウジントウ岬と呼ばれているの。",
      "そこで『ソレントの歌』を歌うと", "海が割れて道ができるといわれているわ。"}},
    {14, "クイーフの城にようこそ",
     {"この世界には伝説のアイテムと", "呼ばれる物が三つあるそうよ。",
      "手に入れると歌がうまくなるんですって。", "そのひとつは、エルハの村の北東にある",
      "洞窟に眠っているらしいわ。"}},
};

const char* const kHiddenGreeting = "「おや、こんなところまで人が来るとはのう」";

}  // namespace

void RunMother(int n) {
    i8& state = StateOf(n);
    switch (state) {
        case 0:
            SetPage({"＜お母さん＞", "それじゃあ、気をつけての～。", "ちゃんと向かいの家の村長さんに",
                     "挨拶してから行くんやよ～。"});
            break;
        case 1:
            SetPage({"＜お母さん＞", "お帰りなさい。ころみん。", "冒険の記録をセーブするかの？",
                     "　　Z : はい", "　　X : いいえ"});
            OfferChoices({{kKeyZ, 3}, {kKeyX, 4}}, kKeyX);
            g.uiMode = kModeEventQuestion;
            state = 2;
            break;
        case 2:
            state = 1;
            if (g.choiceKey == 'z')
                SaveGame();  // writes its own result page
            else
                SetPage({"＜お母さん＞", "無理せんで、疲れたら帰ってくるんやよ～。"});
            break;
        case 9:
            // Empty page: the window opens after the black wait, and the next
            // key shows what she says.
            g.uiMode = kModeEventPage;
            state = 10;
            break;
        case 10:
            SetPage({"＜お母さん＞", "ああ、ころみん。", "氏んでしまうとは、おちょきんしねま。",
                     "もうすこし、慎重になるんやよ～。"});
            CountDeath();
            state = 1;
            break;
        case 11:
            SetPage({"＜お母さん＞", "ああ、ころみん。", "よりにもよって毒の沼地で",
                     "氏んでしまうとは、おちょきんしねま。", "もうすこし、慎重になるんやよ～。"});
            CountDeath();
            state = 1;
            break;
        default:
            break;
    }
}

void RunSister(int n) {
    i8& state = StateOf(n);
    switch (state) {
        case 0:
            SetPage({"＜妹＞", "お姉ちゃん、行ってらっしゃい。", "これあげる！"});
            g.uiMode = kModeEventPage;
            state = 1;
            break;
        case 1:
            // Offered once: a full inventory loses the gift for good.
            if (InventoryFull()) {
                SetLine(0, "「持ち物がいっぱいでもらえなかったやよ～」");
            } else {
                SetLine(0, "「癒しのイチゴ　をもらったやよ」");
                AddItem(kHealingBerry, 'a');
            }
            state = 2;
            break;
        case 2:
            SetPage({"＜妹＞", "お姉ちゃん、頑張っての～。"});
            break;
        default:
            break;
    }
}

void RunChief(int n) {
    i8& state = StateOf(n);
    switch (state) {
        case 0:
            SetPage({"＜村長＞", "いよいよ出発じゃな、ころみん。", "モンスターを倒しに行くとは",
                     "なんとも見上げた心がけじゃ。", "まずはクイーフ城へ行って、",
                     "王様のお話を聞いてくるがよい。"});
            g.uiMode = kModeEventPage;
            state = 1;
            break;
        case 1:
            SetPage({"＜村長＞", "そこにある宝を持っていくがよいぞ。"});
            g.uiMode = kModeEventPage;
            state = 2;
            break;
        case 2:
            SetPage({"＜村長＞", "たまには家に帰って冒険の記録を", "セーブするの忘れるでないぞ。"});
            StateOf(kMother) = 1;
            break;
        default:
            break;
    }
}

void RunKing(int n) {
    i8& state = StateOf(n);
    switch (state) {
        case 0:
            SetPage({"＜クイーフ国王＞", "よくぞ来た。", "そなたがエルハの村のころみんじゃな。",
                     "待っておったぞ。"});
            g.uiMode = kModeEventPage;
            state = 1;
            break;
        case 1:
            SetPage({"＜クイーフ国王＞", "そなたのすべき事は", "人々を苦しめる魔王を倒すことじゃ。"});
            g.uiMode = kModeEventPage;
            state = 2;
            break;
        case 2:
            SetPage({"＜クイーフ国王＞", "魔王の居場所については", "この城の淑女達が詳しいから",
                     "話を聞いていくとよいぞ。"});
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
            SetLine(0, lady.greeting);
            return;
        }
        for (int k = 0; k < 5; ++k)
            if (lady.hint[k] != nullptr) SetLine(k, lady.hint[k]);
        if (n == kCapeLady) StateOf(kCape) = 1;
        return;
    }
}

void RunThief(int n) {
    i8& state = StateOf(n);
    switch (state) {
        case 0:
            SetPage({"＜盗賊ゴンザ＞", "5ゴールドめぐんでくれたら", "いい事を教えてやるで～。"});
            g.uiMode = kModeEventPage;
            state = 1;
            break;
        case 1:
            SetPage({"Z : めぐんでやる", "X : やるかボケ"});
            OfferChoices({{kKeyZ, 0}, {kKeyX, 1}}, kKeyX);
            g.uiMode = kModeEventQuestion;
            state = 2;
            break;
        case 2:
            if (g.choiceKey == 'z' && g.heroine.gold >= kThiefFee) {
                g.heroine.gold -= kThiefFee;
                SetPage({"＜盗賊ゴンザ＞", "ありがとよ。じゃあいいことを教えてやる。",
                         "この城から東に行った洞窟に「盗賊のカギ」", "が隠してあるからオマエにやるよ。",
                         "勝手に持って行きな。"});
            } else if (g.choiceKey == 'z') {
                SetPage({"＜盗賊ゴンザ＞", "ちっ、金持ってないのかよ。", "バカヤロー。"});
            } else {
                SetPage({"＜盗賊ゴンザ＞", "ちっ、あっち行けよ。", "バカヤロー。"});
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
            SetPage({"わしは伝説の歌い手を探しておる。", "ちょっと歌ってみてくれんか？", "　　Z : いいやよ",
                     "　　X : いややよ"});
            OfferChoices({{kKeyZ, 2}, {kKeyX, 3}}, kKeyX);
            g.uiMode = kModeEventQuestion;
            state = 1;
            break;
        case 1:
            if (g.choiceKey == 'z') {
                SetLine(0, "ころみんは歌を歌った。");
                g.uiMode = kModeEventPage;
                state = 2;
            } else {
                SetLine(0, "しょ、しょんな・・。");
                state = 0;
            }
            break;
        case 2:
            if (HeroineTailByte(kTailSingingRank) >= kSingerRank) {
                SetPage({"おお、おぬしの歌声ならジンボウトウ岬から", "魔王の島に道をかけることができるじゃろう。",
                         "", "この町の東に「魔法のカギ」を隠してある。",
                         "持っていくがよい。きっと役にたつはずじゃ。"});
                StateOf(kCape) = 1;
            } else {
                SetPage({"おぬしもなかなかの歌い手のようじゃが、", "まだまだじゃな。", "この町の北東の洞窟にある",
                         "伝説のアイテムを手に入れるがよいぞ。"});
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
        case 0:
            SetLine(0, "ここはクイーフの名所、ボウジントウ岬だ。");
            break;
        case 1:
            SetPage({"ここはクイーフの名所、ボウジントウ岬だ。", "『ソレントの歌』を歌いますか？", "",
                     "　　　Z:はい", "　　　X:いいえ"});
            OfferChoices({{kKeyZ, 3}, {kKeyX, 4}}, kKeyX);
            g.uiMode = kModeEventQuestion;
            state = 2;
            break;
        case 2:
            if (g.choiceKey == 'z') {
                SetPage({"ころみんは『ソレント』の歌を歌った。", "", "♪波よ　しずまれ　ポルポルと",
                         "♪ソレントの海に　道よ　できろ", "♪ラララ　ラ～ラ　ポルポル～"});
                g.uiMode = kModeEventPage;
                state = 3;
            } else {
                g.uiMode = kModeWalking;
                state = 1;
            }
            break;
        case 3:
            if (HeroineTailByte(kTailSingingRank) >= kSingerRank) {
                // Only the loaded copy of the map changes: reloading it brings
                // the sea back.
                int y = g.heroineY;
                for (int dx = 1; dx <= 3; ++dx) {
                    int x = g.heroineX - dx;
                    if (x >= 0 && y >= 0 && y < kMapBufferSide) g.mapBuffer[y * kMapBufferSide + x] = kTileSand;
                }
                SetLine(0, "なんと海が割れて道ができた！");
            } else {
                SetLine(0, "しかし何もおこらなかった・・。");
            }
            state = 1;
            break;
        default:
            break;
    }
}

void RunWitch(int n) {
    i8& state = StateOf(n);
    switch (state) {
        case kWitchWaiting:
            SetPage({"よくここまで来た。ころみん。", "私は魔女へケティ", "お前の美しい魂は私がいただこう。"});
            g.uiMode = kModeEventPage;
            state = kWitchChallenging;
            break;
        case kWitchChallenging:
            StartBattle(kWitchMonster);  // the battle's end writes kWitchBeaten or kWitchWaiting
            break;
        case kWitchBeaten:
            SetPage({"ま、まさか私が負けるとは・・。", "だが、もう遅い。", "ポルポルの神はすでに復活した。",
                     "この世界と供にポルポルされてしまうがよいわ。", "・・グフッ"});
            g.uiMode = kModeEventPage;
            state = kWitchVanishing;
            break;
        case kWitchVanishing:
            g.media.battleMusic = LoadSound("YAYO/00.poru", 3);
            g.objects[n].map = kRemovedMap;
            g.uiMode = kModeWalking;
            state = kWitchGone;
            break;
        case kWitchGone:
            SetPage({"あたりにポルポルな空気が満ちている・・", "", "ポルポルな何かが襲いかかってきた！"});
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

void RunGod(int n) {
    i8& state = StateOf(n);
    switch (state) {
        case 0:
            SetPage({"よくぞここまで来た。ころみん。", "そなたに「歌姫の魂」を授けよう。",
                     "そこの宝箱を開けるが良い。"});
            break;
        case 1:
            SetPage({"よくぞここまで来た。ころみん。", "わしと戦ってみるか？", "", "　　　Z:はい",
                     "　　　X:いいえ"});
            OfferChoices({{kKeyZ, 3}, {kKeyX, 4}}, kKeyX);
            g.uiMode = kModeEventQuestion;
            state = 2;
            break;
        case 2:
            if (g.choiceKey == 'z') {
                StartBattle(kGodMonster);  // the battle end writes 3 or 1
            } else {
                SetLine(0, "そうか、残念じゃ。");
                state = 1;
            }
            break;
        case 3:
            SetPage({"み、見事じゃ。ころみん。", "じゃが、褒美は何もないぞ。"});
            HeroineTailByte(kTailSingingRank) = kTopRank;
            state = 1;
            break;
        default:
            break;
    }
}

void RunHiddenSpot(int n) {
    i8& state = StateOf(n);
    switch (state) {
        case 0:
            SetLine(0, kHiddenGreeting);
            state = 1;
            break;
        case 1:
            SetPage({"「わしは海に住む、ただの通りすがりじゃ」", "「こんな所までよう来たのう。」",
                     "「ごほうびに、ちょっとばかり", "　小遣いをやろう。遠慮はいらんぞい」"});
            g.uiMode = kModeEventPage;
            state = 2;
            break;
        case 2:
            AddGold(100);
            SetLine(0, "100ゴールドを手に入れた！");
            state = 3;
            break;
        case 3:
            SetLine(0, kHiddenGreeting);
            break;
        case 4:
            SetPage({"「おお、ころみん。また会ったのう」", "「魔王を倒したそうじゃな。」",
                     "「世界を救ったおぬしに、わしからも", "　祝いをやりたいところじゃが・・」",
                     "「さて、ふところ具合はどうかの？」"});
            if (g.heroine.gold < 50000) {
                g.uiMode = kModeEventPage;
                state = 5;
            } else {
                state = 3;
            }
            break;
        case 5:
            AddGold(10000);
            SetLine(0, "10000ゴールドを手に入れた！");
            state = 3;
            break;
        default:
            break;
    }
}
