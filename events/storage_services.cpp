// The storage that keeps up to twelve items (with its deposit and withdraw
// list windows), the food shop whose dish sells out until a legendary item
// is used, and the coin king who trades small coins for accessories.
#include <cstdio>

#include "core/key_hints.h"
#include "core/window_model.h"
#include "core/list_keys.h"
#include "events/event_pages.h"
#include "events/events.h"
#include "items/foods.h"
#include "items/items.h"
#include "lang/lang.h"
#include "media/media.h"

namespace {

// Runs the storage, the food shop and the coin king, each doing one step per call and leaving the
// next step in its object's state byte. Items move between g.inventory and g.storage, which are
// both kept packed from slot 0, so the first slot tells whether one is empty and the last whether
// it is full. The storage's last step also relies on g.uiMode still naming the list that was
// opened. Coins leave the inventory for the counter g.keptCoins, and prizes are paid from that
// counter.
const char* const kFarewell = N_("それでは、またのおこしを。");

// ---- Food shop -------------------------------------------------------------

// The dishes are rows of items/foods.h.
constexpr int kFoodSoldOut = 4;

// Picks the shop's next state through the reference. Too little gold leads back to the menu (1),
// and a meal leads to the thanks (3) and then to sold out.
void Eat(const Dish& dish, i8& state) {
    if (g.heroine.gold < dish.price) {
        SetLine(0, _("残念ですがお金が足りません。"));
        state = 1;
        return;
    }
    // Drawn once and kept, so that the points added to the stat and the points shown on the page
    // are the same number.
    int raise = dish.raise.Draw();
    g.heroine.gold -= dish.price;
    AddToStat(g.heroine, dish.stat, raise);
    SetPage({_(dish.eaten), _(dish.raised)});
    SetLineFormat(2, TrPlural("%dポイント上がった。", raise), raise);
    state = 3;
}

// ---- Coin king -------------------------------------------------------------

constexpr int kMaxKeptCoins = 127;  // keptCoins is one signed byte

// key, accessory given, coins, line 0, line 1
struct CoinPrize {
    char key;
    int itemId;
    // The same number is written out in the menu lines of RunCoinKing, so the two must be changed
    // together.
    int coins;
    const char* given;
    const char* comeBack;
};

constexpr CoinPrize kCoinPrizes[] = {
    {'z', 21, 2, N_("では黒猫スカウターをやろう。"), N_("コインを手に入れたら")},
    {'x', 22, 3, N_("では安全スリッパをやろう。"), N_("コインを手に入れたら、")},
    {'c', 23, 5, N_("ではガドラの腕輪をやろう。"), N_("コインを手に入れたら、")},
    {'v', 24, 7, N_("ではミルテクラウンをやろう。"), N_("コインを手に入れたら、")},
};

// Takes every small coin from the inventory; the scan starts over after each
// removal because the slots behind move up.
void CollectCoins() {
    // With coins in slots 2 and 5, removing the first moves the second to slot 4, and the new scan
    // finds it there. Once 127 coins are kept the test fails for the rest, which stay in the
    // inventory, and the loop runs to its end.
    for (int slot = 0; slot < kInventorySize;) {
        if (g.inventory[slot].id == kSmallCoin && g.keptCoins < kMaxKeptCoins) {
            RemoveSlot(slot);
            ++g.keptCoins;
            slot = 0;
        } else {
            ++slot;
        }
    }
}

void GivePrize() {
    // Tested before the key is looked at, so a full inventory gets this page whatever was chosen.
    if (InventoryFull()) {
        SetPage({_("残念じゃが、持ち物がいっぱいのようじゃ。"), _("持ち物を整理してからまた来るがよい。")});
        return;
    }
    for (const CoinPrize& prize : kCoinPrizes) {
        if (prize.key != g.choiceKey) continue;
        // Having exactly the price is enough: with 5 coins kept, C passes and leaves 0. This test
        // also keeps the subtraction below from going under zero.
        if (g.keptCoins < prize.coins) {
            SetLine(0, _("残念じゃが、コインが足らんぞ。"));
            return;
        }
        SetPage({_(prize.given), _(prize.comeBack), _("また来るがよい。")});
        AddItem(prize.itemId, kAddSilently);
        g.keptCoins = static_cast<i8>(g.keptCoins - prize.coins);
        return;
    }
    // Reached when the key belongs to no prize, as with SPACE.
    SetPage({_("コインを手に入れたら、"), _("また来るがよい。")});
}

void DrawListFrame(const char* title) {
    DrawRect(35, 160, 445, 475, kWhite, 1);
    DrawRect(40, 165, 440, 470, kBlack, 1);
    DrawText(50, 170, title, kWhite, 0);
}


}  // namespace

// ---- Storage -----------------------------------------------------------------

void RunStorage(int n) {
    i8& state = StateOf(n);
    switch (state) {
        case 0:
            Ask({_("＜預かり屋＞"), _("ここでは、お客様の道具をお預かりします。"), _("いかがいたしましょう？")},
                {{kKeyZ, _("　　Z : 道具を預ける")}, {kKeyX, _("　　X : 道具を引取る")}, {kKeyC, _("　　C : やめる")}},
                kKeySpace);
            g.uiMode = kModeEventQuestion;
            state = 1;
            break;
        case 1:
            // The refusals keep the menu's 's', so the next key greets again.
            if (AnswerIs(kKeyZ)) {
                if (InventoryEmpty()) {
                    SetPage({_("おや、ころみんさんは今"), _("道具をお持ちでないようですね。"),
                             _("またのお越しをお待ちしております。")});
                    state = 0;
                } else if (g.storage[kInventorySize - 1] != 0) {
                    SetPage({_("おや、ころみんさんからは"), _("これ以上、お預かりできないようです。"),
                             _("またのお越しをお待ちしております。")});
                    state = 0;
                } else {
                    // Deposit and withdrawal share state 2, and the mode set here is what tells
                    // them apart there.
                    g.uiMode = kModeDepositList;
                    state = 2;
                }
            } else if (AnswerIs(kKeyX)) {
                if (g.storage[0] == 0) {
                    SetPage({_("おや、ころみんさんからは今"), _("道具をお預かりしてないようですね。"),
                             _("またのお越しをお待ちしております。")});
                    state = 0;
                } else if (InventoryFull()) {
                    SetPage({_("おや、ころみんさんは持ち物がいっぱいで"), _("それ以上持てないようですね。"),
                             _("荷物を整理してから、またいらしてください。")});
                    state = 0;
                } else {
                    g.uiMode = kModeWithdrawList;
                    state = 2;
                }
            } else {
                SetLine(0, _(kFarewell));
                g.uiMode = kModeMessage;
                state = 0;
            }
            break;
        case 2: {
            int row = ListPositionOfLetter(g.choiceKey);
            if (row < 0) {
                SetLine(0, _("おや？お止めになりますか。"));
            } else if (g.uiMode == kModeDepositList && SlotIsEquipped(row)) {
                SetPage({_("装備中のアイテムを預かることはできません"), _("装備をはずしてから、またおいで下さい。")});
            } else if (g.uiMode == kModeDepositList) {
                DepositItem(row);
            } else if (g.uiMode == kModeWithdrawList) {
                WithdrawItem(row);
            }
            // Changed only after the branches above have read it, since they need it to know which
            // list was open.
            g.uiMode = kModeEventPage;
            state = 0;
            break;
        }
        default:
            break;
    }
}

void DepositItem(int slot) {
    if (slot < 0 || slot >= kInventorySize || g.inventory[slot].id == 0) return;
    // The name is written before the item moves, because RemoveSlot puts the next item into this
    // slot.
    SetLineFormat(0, _("では、%sを"), _(g.inventory[slot].name));
    SetLine(1, _("引き取らせて頂きますね。"));
    // Takes the first free place, and only the item's id is kept. RunStorage opens the list only
    // when the last place is free, so the search finds one.
    for (i8& kept : g.storage) {
        if (kept != 0) continue;
        kept = g.inventory[slot].id;
        RemoveSlot(slot);
        return;
    }
}

void WithdrawItem(int row) {
    if (row < 0 || row >= kInventorySize || g.storage[row] == 0) return;
    SetLine(0, _("それでは、お返ししますね。"));
    // Needs a free inventory slot, which RunStorage tests before it opens the list. It must come
    // before the loop below, which overwrites this place.
    AddItem(g.storage[row], kAddSilently);
    // Closes the gap so that the storage stays packed: 5, 8, 9 without row 1 becomes 5, 9, 0. The
    // last place has no successor and is cleared by hand, or a full storage would end with its
    // last item twice.
    for (int k = row; k < kInventorySize - 1; ++k) g.storage[k] = g.storage[k + 1];
    g.storage[kInventorySize - 1] = 0;
}

void DrawDepositList() {
    DrawListFrame(_("どの道具を預かりましょうか？"));
}

void DrawWithdrawList() {
    DrawListFrame(_("どの道具を引き出しまょうか？"));
}

// ---- Food shop ---------------------------------------------------------------

void RunFoodShop(int n) {
    i8& state = StateOf(n);
    switch (state) {
        case 0:
            SetPage({_("＜ソースカツ丼屋＞"), _("いらっしゃいませ。"), _("クイーフ名物ソースカツ丼屋です。"),
                     _("メニューはこちらです。")});
            g.uiMode = kModeEventPage;
            state = 1;
            break;
        case 1:
            for (int row = 0; row < kDishCount; ++row) SetLine(row, _(kDishes[row].menuLine));
            // The line right below the dishes, so it moves along when kDishCount changes; the
            // choice added for SPACE uses the same number.
            SetLine(kDishCount, _("　　　　　　　【(SPACE)：食べない】"));
            OfferChoices({}, kKeySpace);
            for (int row = 0; row < kDishCount; ++row) AddOfferedChoice(ListKeyAt(row), row);
            AddOfferedChoice(kKeySpace, kDishCount);
            g.uiMode = kModeEventQuestion;
            state = 2;
            break;
        case 2:
            // Set before the loop so that it holds for both results of Eat; the farewell replaces
            // it further down.
            g.uiMode = kModeEventPage;
            for (int row = 0; row < kDishCount; ++row) {
                if (ListLetterAt(row) != g.choiceKey) continue;
                Eat(kDishes[row], state);
                return;
            }
            SetLine(0, _(kFarewell));
            g.uiMode = kModeMessage;
            state = 0;
            break;
        case 3:
            SetLine(0, _("毎度ありがとうございました。"));
            // No case in this function leaves the sold-out state again, so it lasts until code
            // elsewhere resets the byte.
            state = kFoodSoldOut;
            break;
        case kFoodSoldOut:
            SetPage({_("申し訳ありません。"), _("ソースカツ丼は現在売り切れ中です。")});
            break;
        default:
            break;
    }
}

// ---- Coin king ---------------------------------------------------------------

void RunCoinKing(int n) {
    i8& state = StateOf(n);
    switch (state) {
        case 0:
            SetPage({_("＜コイン王＞"), _("よくぞ来た、ころみん。"), _("私は「ちいさなコイン」を集めている。"),
                     _("私にちいさなコインを持ってくれば、"), _("代わりにほうびをとらせようぞ。")});
            g.uiMode = kModeEventPage;
            state = 1;
            break;
        case 1:
            // Must run before the menu of state 2, which shows the number of kept coins.
            CollectCoins();
            SetPage({_("＜コイン王＞"), _("ころみんが持っているコインは"), _("わしが預ることにしよう。"),
                     _("欲しいアイテムを選ぶがよい。")});
            g.uiMode = kModeEventPage;
            state = 2;
            break;
        case 2:
            // The count is passed twice: once to choose the plural form and once to be printed.
            SetLineFormat(0, TrPlural("(預けているコインの数：%d枚）", g.keptCoins), g.keptCoins);
            SetLine(1, _("Z : 黒猫スカウター　（必要枚数２枚）"));
            SetLine(2, _("X : 安全スリッパ　　（必要枚数３枚）"));
            SetLine(3, _("C : ガドラの腕輪　　　（必要枚数５枚）"));
            SetLine(4, _("V : ミルテクラウン　　（必要枚数７枚）"));
            SetLine(5, _("　　　【(SPACE)：やめる】"));
            OfferChoices({{kKeyZ, 1}, {kKeyX, 2}, {kKeyC, 3}, {kKeyV, 4}, {kKeySpace, 5}}, kKeySpace);
            g.uiMode = kModeEventQuestion;
            state = 3;
            break;
        case 3:
            GivePrize();
            state = 0;
            break;
        default:
            break;
    }
}
