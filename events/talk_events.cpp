// The plain talk of the townsfolk: one page each, no state, except the man
// in Garutsu (event 36) who talks over two pages. Every page carries a hint
// the player needs; the text tables are below.
#include "events/event_pages.h"
#include "events/talk_table.h"

// event, page (up to five lines), second page (two-page talk only)
const TalkEvent kTalkEvents[] = {
    {.event = 6,
     .page = {"ここはエルハの村よ。", "クイーフのお城なら、この村から",
              "南西の方に行けば見えてくるわ。"}},
    {.event = 7,
     .page = {"武器や防具は装備しないと意味がないぞ。", "買ったら道具のコマンドから",
              "ちゃんと装備するんだぞ。", "装備中の物は色が変わって見えるからな。"}},
    {.event = 8,
     .page = {"弱いうちは遠くに行かないほうがいい。", "まずは村のまわりでレベルを上げて、",
              "道具屋で回復アイテムも買っておくんだ。", "癒しのイチゴは安くて役に立つぞ。",
              "備えあれば、うれしいな、ってな！"}},
    {.event = 9,
     .page = {"ころみん、元気でねー。", "あぶなくなったら、回復の呪文",
              "『ホミー』を使うんだよー。"}},
    {.event = 15,
     .page = {"林は平地よりも敵に遭遇しやすい。", "山ともなると、林よりもっと多いぞ。",
              "疲れている時は、平地を歩くことだ。"}},
    {.event = 16,
     .page = {"この城からずっと南に行くと砂漠がある。", "その砂漠を越えた先に",
              "ガルツという町があるそうだ。", "だが、南のモンスターは強い。用心しろ。"}},
    {.event = 24,
     .page = {"クイーフの城にようこそ。", "この町の名物は、ソースカツ丼屋だよ。"}},
    {.event = 25,
     .page = {"この町の宿屋には預かり屋がおる。", "いらなくなった道具は、買取屋が",
              "引き取ってくれるぞい。"}},
    {.event = 26,
     .page = {"強い敵にあったら、逃げるのも手だ。", "もっとも、強いモンスターほど",
              "なかなか逃がしてはくれんがな。"}},
    {.event = 27, .page = {"ここは牢屋。", "悪いことをすると、ここに入れられるぞ。"}},
    {.event = 28,
     .page = {"昔、エルハの村の北東にある洞窟に", "入ったことがあるんだが、",
              "中は真っ暗で何も見えなかったよ。", "たいまつがないと、とても進めないね。"}},
    {.event = 35,
     .page = {"この町の北東にすんでいる人は", "コインを集めているらしいの。",
              "コインを持っていくと、かわりに", "役に立つアイテムをくれるそうよ。"}},
    {.event = 36,
     .page = {"伝説のアイテムを探してるだって？", "ひとつは、ずっと西にある塔の中。",
              "もうひとつは、南の毒の沼地の奥にある", "洞窟の中にあるって話だぜ。"},
     .secondPage = {"ただ、どちらもモンスターが", "手ごわいらしい。",
                    "特に沼地の洞窟のやつらは、", "このあたりで一番強いって話だ。"}},
    {.event = 37, .page = {"毒の沼地は歩くだけで体力が", "減っちゃうから、気をつけてね。"}},
    {.event = 38, .page = {"ようこそ。", "ここはガルツの町だ。"}},
    {.event = 42, .page = {"ここは湖の街、シーガータウンだよ。"}},
    {.event = 43, .page = {"あなた知ってる？", "魔王って、実は女の人らしいわよ。"}},
    {.event = 44,
     .page = {"この町の道具屋には貴重な物が売られてるよ。", "でも、どれもびっくりするほど高いんだ。"}},
};
const int kTalkEventCount = sizeof kTalkEvents / sizeof kTalkEvents[0];

namespace {

void WriteTalkPage(const char* const (&lines)[kTalkLines]) {
    for (int k = 0; k < kTalkLines; ++k)
        if (lines[k] != nullptr) SetLine(k, lines[k]);
}

}  // namespace

void RunTalk(int n) {
    for (const TalkEvent& talk : kTalkEvents) {
        if (talk.event != n) continue;
        if (talk.secondPage[0] == nullptr) {
            WriteTalkPage(talk.page);
        } else if (StateOf(n) == 0) {
            WriteTalkPage(talk.page);
            g.uiMode = kModeEventPage;
            StateOf(n) = 1;
        } else {
            WriteTalkPage(talk.secondPage);
            StateOf(n) = 0;
        }
        return;
    }
}
