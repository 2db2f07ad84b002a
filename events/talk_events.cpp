// The plain talk of the townsfolk: one page each, no state, except the man
// in Garutsu (event 36) who talks over two pages. Every page carries a hint
// the player needs; the text tables are below.
#include "events/event_pages.h"
#include "events/talk_table.h"
#include "lang/lang.h"

// event, page (up to five lines), second page (two-page talk only)
const TalkEvent kTalkEvents[] = {
    {.event = 6,
     .page = {N_("ここはエルハの村よ。"), N_("クイーフのお城なら、この村から"),
              N_("南西の方に行けば見えてくるわ。")}},
    {.event = 7,
     .page = {N_("武器や防具は装備しないと意味がないぞ。"), N_("買ったら道具のコマンドから"),
              N_("ちゃんと装備するんだぞ。"), N_("装備中の物は色が変わって見えるからな。")}},
    {.event = 8,
     .page = {N_("弱いうちは遠くに行かないほうがいい。"), N_("まずは村のまわりでレベルを上げて、"),
              N_("道具屋で回復アイテムも買っておくんだ。"), N_("癒しのイチゴは安くて役に立つぞ。"),
              N_("備えあれば、うれしいな、ってな！")}},
    {.event = 9,
     .page = {N_("ころみん、元気でねー。"), N_("あぶなくなったら、回復の呪文"),
              N_("『ホミー』を使うんだよー。")}},
    {.event = 15,
     .page = {N_("林は平地よりも敵に遭遇しやすい。"), N_("山ともなると、林よりもっと多いぞ。"),
              N_("疲れている時は、平地を歩くことだ。")}},
    {.event = 16,
     .page = {N_("この城からずっと南に行くと砂漠がある。"), N_("その砂漠を越えた先に"),
              N_("ガルツという町があるそうだ。"), N_("だが、南のモンスターは強い。用心しろ。")}},
    {.event = 24,
     .page = {N_("クイーフの城にようこそ。"), N_("この町の名物は、ソースカツ丼屋だよ。")}},
    {.event = 25,
     .page = {N_("この町の宿屋には預かり屋がおる。"), N_("いらなくなった道具は、買取屋が"),
              N_("引き取ってくれるぞい。")}},
    {.event = 26,
     .page = {N_("強い敵にあったら、逃げるのも手だ。"), N_("もっとも、強いモンスターほど"),
              N_("なかなか逃がしてはくれんがな。")}},
    {.event = 27, .page = {N_("ここは牢屋。"), N_("悪いことをすると、ここに入れられるぞ。")}},
    {.event = 28,
     .page = {N_("昔、エルハの村の北東にある洞窟に"), N_("入ったことがあるんだが、"),
              N_("中は真っ暗で何も見えなかったよ。"), N_("たいまつがないと、とても進めないね。")}},
    {.event = 35,
     .page = {N_("この町の北東にすんでいる人は"), N_("コインを集めているらしいの。"),
              N_("コインを持っていくと、かわりに"), N_("役に立つアイテムをくれるそうよ。")}},
    {.event = 36,
     .page = {N_("伝説のアイテムを探してるだって？"), N_("ひとつは、ずっと西にある塔の中。"),
              N_("もうひとつは、南の毒の沼地の奥にある"), N_("洞窟の中にあるって話だぜ。")},
     .secondPage = {N_("ただ、どちらもモンスターが"), N_("手ごわいらしい。"),
                    N_("特に沼地の洞窟のやつらは、"), N_("このあたりで一番強いって話だ。")}},
    {.event = 37, .page = {N_("毒の沼地は歩くだけで体力が"), N_("減っちゃうから、気をつけてね。")}},
    {.event = 38, .page = {N_("ようこそ。"), N_("ここはガルツの町だ。")}},
    {.event = 42, .page = {N_("ここは湖の街、シーガータウンだよ。")}},
    {.event = 43, .page = {N_("あなた知ってる？"), N_("魔王って、実は女の人らしいわよ。")}},
    {.event = 44,
     .page = {N_("この町の道具屋には貴重な物が売られてるよ。"), N_("でも、どれもびっくりするほど高いんだ。")}},
};
// The array takes its length from its rows, so this count follows when one is added or removed.
const int kTalkEventCount = sizeof kTalkEvents / sizeof kTalkEvents[0];

namespace {

// Taking the array by reference fixes its length at kTalkLines, so an array of another size does
// not compile and the loop can't run past the end. Unused lines are null and are skipped.
void WriteTalkPage(const char* const (&lines)[kTalkLines]) {
    for (int k = 0; k < kTalkLines; ++k)
        if (lines[k] != nullptr) SetLine(k, _(lines[k]));
}

}  // namespace

// Looks the event up row by row and does nothing if it has no row. State is used only by talks
// with a second page, where 0 means the first page is next and 1 the second.
void RunTalk(int n) {
    for (const TalkEvent& talk : kTalkEvents) {
        if (talk.event != n) continue;
        // The first line alone decides whether a second page exists, so a row that has one must
        // fill that line.
        if (talk.secondPage[0] == nullptr) {
            WriteTalkPage(talk.page);
        } else if (StateOf(n) == 0) {
            WriteTalkPage(talk.page);
            // Needed only here, where another page follows: the next call then finds state 1 and
            // shows it.
            g.uiMode = kModeEventPage;
            StateOf(n) = 1;
        } else {
            WriteTalkPage(talk.secondPage);
            // Back to the first page, so the whole talk can be heard again.
            StateOf(n) = 0;
        }
        return;
    }
}
