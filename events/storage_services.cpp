// The storage that keeps up to twelve items (with its deposit and withdraw
// list windows), the food shop whose dish sells out until a legendary item
// is used, and the coin king who trades small coins for accessories.
#include <cstdio>

#include "core/pad_cursor.h"
#include "core/random.h"
#include "core/list_keys.h"
#include "events/event_pages.h"
#include "events/events.h"
#include "items/items.h"
#include "media/media.h"

namespace {

const char* const kFarewell = "それでは、またのおこしを。";

// ---- Food shop -------------------------------------------------------------

constexpr int kFoodSoldOut = 4;

enum class Stat { MaxHp, Attack, Defence, MaxMp };

// One row per dish, its list position its key: the price and the menu line
// that shows it, the raise (draw % 3 + raiseBase) of one stat, and the two
// lines of the meal.
struct Dish {
    int price;
    const char* menuLine;
    int raiseBase;
    Stat stat;
    const char* eaten;
    const char* raised;
};

constexpr Dish kDishes[] = {
    {.price = 180, .menuLine = "Z : 命のソースカツ丼　　　１８０Ｇ", .raiseBase = 4, .stat = Stat::MaxHp,
     .eaten = "ころみんは 命のソースカツ丼 を食べた", .raised = "ころみんの最大ＨＰが"},
    {.price = 160, .menuLine = "X : 力のソースカツ丼　　　１６０Ｇ", .raiseBase = 3, .stat = Stat::Attack,
     .eaten = "ころみんは 力のソースカツ丼 を食べた", .raised = "ころみんの力が"},
    {.price = 140, .menuLine = "C : 守りのソースカツ丼　　１４０Ｇ", .raiseBase = 3, .stat = Stat::Defence,
     .eaten = "ころみんは 守りのソースカツ丼 を食べた", .raised = "ころみんの守りが"},
    {.price = 120, .menuLine = "V : 魔力のソースカツ丼　　１２０Ｇ", .raiseBase = 4, .stat = Stat::MaxMp,
     .eaten = "ころみんは 魔力のソースカツ丼 を食べた", .raised = "ころみんの最大ＭＰが"},
};
constexpr int kDishCount = sizeof kDishes / sizeof kDishes[0];

void Raise(Stat stat, int amount) {
    Combatant& h = g.heroine;
    switch (stat) {
        case Stat::MaxHp: h.maxHp = static_cast<i16>(h.maxHp + amount); break;
        case Stat::Attack: h.attack = static_cast<u8>(h.attack + amount); break;
        case Stat::Defence: h.defence = static_cast<u8>(h.defence + amount); break;
        case Stat::MaxMp: h.maxMp = static_cast<i16>(h.maxMp + amount); break;
    }
}

void Eat(const Dish& dish, i8& state) {
    if (g.heroine.gold < dish.price) {
        SetLine(0, "残念ですがお金が足りません。");
        state = 1;
        return;
    }
    int raise = Rand() % 3 + dish.raiseBase;
    g.heroine.gold -= dish.price;
    Raise(dish.stat, raise);
    SetPage({dish.eaten, dish.raised});
    SetLineFormat(2, "%dポイント上がった。", raise);
    state = 3;
}

// ---- Coin king -------------------------------------------------------------

constexpr int kMaxKeptCoins = 127;  // keptCoins is one signed byte

// key, accessory given, coins, line 0, line 1
struct CoinPrize {
    char key;
    int itemId;
    int coins;
    const char* given;
    const char* comeBack;
};

constexpr CoinPrize kCoinPrizes[] = {
    {'z', 21, 2, "では黒猫スカウターをやろう。", "コインを手に入れたら"},
    {'x', 22, 3, "では安全スリッパをやろう。", "コインを手に入れたら、"},
    {'c', 23, 5, "ではガドラの腕輪をやろう。", "コインを手に入れたら、"},
    {'v', 24, 7, "ではミルテクラウンをやろう。", "コインを手に入れたら、"},
};

// Takes every small coin from the inventory; the scan starts over after each
// removal because the slots behind move up.
void CollectCoins() {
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
    if (InventoryFull()) {
        SetPage({"残念じゃが、持ち物がいっぱいのようじゃ。", "持ち物を整理してからまた来るがよい。"});
        return;
    }
    for (const CoinPrize& prize : kCoinPrizes) {
        if (prize.key != g.choiceKey) continue;
        if (g.keptCoins < prize.coins) {
            SetLine(0, "残念じゃが、コインが足らんぞ。");
            return;
        }
        SetPage({prize.given, prize.comeBack, "また来るがよい。"});
        AddItem(prize.itemId, 'a');
        g.keptCoins = static_cast<i8>(g.keptCoins - prize.coins);
        return;
    }
    SetPage({"コインを手に入れたら、", "また来るがよい。"});
}

void DrawListFrame(const char* title) {
    DrawRect(35, 160, 445, 475, kWhite, 1);
    DrawRect(40, 165, 440, 470, kBlack, 1);
    DrawText(200, 440, "【(SPACE)：やめる】", kWhite, 0);
    DrawText(50, 170, title, kWhite, 0);
}

void DrawListRow(int row, const char* name) {
    char text[64];
    std::snprintf(text, sizeof text, "%c : %s", ListLabelAt(row), name);
    DrawText(50, 200 + 20 * row, text, kWhite, 0);
}

}  // namespace

// ---- Storage -----------------------------------------------------------------

void RunStorage(int n) {
    i8& state = StateOf(n);
    switch (state) {
        case 0:
            SetPage({"＜預かり屋＞", "ここでは、お客様の道具をお預かりします。", "いかがいたしましょう？",
                     "　　Z : 道具を預ける", "　　X : 道具を引取る", "　　C : やめる"});
            OfferChoices({{kKeyZ, 3}, {kKeyX, 4}, {kKeyC, 5}}, kKeySpace);
            g.uiMode = kModeEventQuestion;
            state = 1;
            break;
        case 1:
            // The refusals keep the menu's 's', so the next key greets again.
            if (g.choiceKey == 'z') {
                if (InventoryEmpty()) {
                    SetPage({"おや、ころみんさんは今", "道具をお持ちでないようですね。",
                             "またのお越しをお待ちしております。"});
                    state = 0;
                } else if (g.storage[kInventorySize - 1] != 0) {
                    SetPage({"おや、ころみんさんからは", "これ以上、お預かりできないようです。",
                             "またのお越しをお待ちしております。"});
                    state = 0;
                } else {
                    g.uiMode = kModeDepositList;
                    state = 2;
                }
            } else if (g.choiceKey == 'x') {
                if (g.storage[0] == 0) {
                    SetPage({"おや、ころみんさんからは今", "道具をお預かりしてないようですね。",
                             "またのお越しをお待ちしております。"});
                    state = 0;
                } else if (InventoryFull()) {
                    SetPage({"おや、ころみんさんは持ち物がいっぱいで", "それ以上持てないようですね。",
                             "荷物を整理してから、またいらしてください。"});
                    state = 0;
                } else {
                    g.uiMode = kModeWithdrawList;
                    state = 2;
                }
            } else {
                SetLine(0, kFarewell);
                g.uiMode = kModeMessage;
                state = 0;
            }
            break;
        case 2: {
            int row = ListPositionOfLetter(g.choiceKey);
            if (row < 0) {
                SetLine(0, "おや？お止めになりますか。");
            } else if (g.uiMode == kModeDepositList && SlotIsEquipped(row)) {
                SetPage({"装備中のアイテムを預かることはできません", "装備をはずしてから、またおいで下さい。"});
            } else if (g.uiMode == kModeDepositList) {
                DepositItem(row);
            } else if (g.uiMode == kModeWithdrawList) {
                WithdrawItem(row);
            }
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
    SetLineFormat(0, "では、%sを", g.inventory[slot].name);
    SetLine(1, "引き取らせて頂きますね。");
    for (i8& kept : g.storage) {
        if (kept != 0) continue;
        kept = g.inventory[slot].id;
        RemoveSlot(slot);
        return;
    }
}

void WithdrawItem(int row) {
    if (row < 0 || row >= kInventorySize || g.storage[row] == 0) return;
    SetLine(0, "それでは、お返ししますね。");
    AddItem(g.storage[row], 'a');
    for (int k = row; k < kInventorySize - 1; ++k) g.storage[k] = g.storage[k + 1];
    g.storage[kInventorySize - 1] = 0;
}

void DrawDepositList() {
    DrawListFrame("どの道具を預かりましょうか？");
    for (int i = 0; i < kInventorySize; ++i) {
        if (g.inventory[i].id == 0) break;
        DrawListRow(i, g.inventory[i].name);
    }
}

void DrawWithdrawList() {
    DrawListFrame("どの道具を引き出しまょうか？");
    for (int i = 0; i < kInventorySize; ++i) {
        if (i > 0 && g.storage[i] == 0) break;
        DrawListRow(i, ItemName(g.storage[i]));
    }
}

// ---- Food shop ---------------------------------------------------------------

void RunFoodShop(int n) {
    i8& state = StateOf(n);
    switch (state) {
        case 0:
            SetPage({"＜ソースカツ丼屋＞", "いらっしゃいませ。", "クイーフ名物ソースカツ丼屋です。",
                     "メニューはこちらです。"});
            g.uiMode = kModeEventPage;
            state = 1;
            break;
        case 1:
            for (int row = 0; row < kDishCount; ++row) SetLine(row, kDishes[row].menuLine);
            SetLine(kDishCount, "　　　　　　　【(SPACE)：食べない】");
            OfferChoices({}, kKeySpace);
            for (int row = 0; row < kDishCount; ++row) AddOfferedChoice(ListKeyAt(row), row);
            AddOfferedChoice(kKeySpace, kDishCount);
            g.uiMode = kModeEventQuestion;
            state = 2;
            break;
        case 2:
            g.uiMode = kModeEventPage;
            for (int row = 0; row < kDishCount; ++row) {
                if (ListLetterAt(row) != g.choiceKey) continue;
                Eat(kDishes[row], state);
                return;
            }
            SetLine(0, kFarewell);
            g.uiMode = kModeMessage;
            state = 0;
            break;
        case 3:
            SetLine(0, "毎度ありがとうございました。");
            state = kFoodSoldOut;
            break;
        case kFoodSoldOut:
            SetPage({"申し訳ありません。", "ソースカツ丼は現在売り切れ中です。"});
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
            SetPage({"＜コイン王＞", "よくぞ来た、ころみん。", "私は「ちいさなコイン」を集めている。",
                     "私にちいさなコインを持ってくれば、", "代わりにほうびをとらせようぞ。"});
            g.uiMode = kModeEventPage;
            state = 1;
            break;
        case 1:
            CollectCoins();
            SetPage({"＜コイン王＞", "ころみんが持っているコインは", "わしが預ることにしよう。",
                     "欲しいアイテムを選ぶがよい。"});
            g.uiMode = kModeEventPage;
            state = 2;
            break;
        case 2:
            SetLineFormat(0, "(預けているコインの数：%d枚）", g.keptCoins);
            SetLine(1, "Z : 黒猫スカウター　（必要枚数２枚）");
            SetLine(2, "X : 安全スリッパ　　（必要枚数３枚）");
            SetLine(3, "C : ガドラの腕輪　　　（必要枚数５枚）");
            SetLine(4, "V : ミルテクラウン　　（必要枚数７枚）");
            SetLine(5, "　　　【(SPACE)：やめる】");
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
