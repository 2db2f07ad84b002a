// The shops that sell equipment and goods, the inns at two prices, and the
// buy-back that pays half the catalogue price, with its sell list window.
// Stock, greetings and inn texts are tables below.
#include <cstdio>

#include "core/key_hints.h"
#include "core/window_model.h"
#include "core/scene.h"
#include "core/list_keys.h"
#include "core/scene.h"
#include "events/event_pages.h"
#include "events/events.h"
#include "items/items.h"
#include "lang/lang.h"
#include "media/media.h"

namespace {

// Runs shop counters, inns and the buy-back as small state machines: one call shows one page or
// handles one answer, and the object's state byte holds the step that comes next. Shops and inns
// are looked up by event number in constant tables, and a number that isn't there ends the call
// with nothing done. The player's answer is read from g.choiceKey or through AnswerIs, while
// g.uiMode says which kind of window is open. The query functions at the end read the same shop
// table.
constexpr int kMaxStock = 4;

// A row of a shop's menu; its list position is its key. The price is the
// catalogue's unless the row names its own, and the menu line that shows it
// is written out in full.
struct ShopItem {
    int itemId;
    // The key letter and the price are fixed text here, so a changed price or a reordered row
    // means editing this line too. Row 0 must read Z, row 1 X, row 2 C and row 3 V.
    const char* menuLine;
    int price = 0;  // the shop's own price; 0 = the catalogue's
};

struct Shop {
    int event;  // the object that keeps the shop's state
    const char* speaker;
    const char* kind;
    ShopItem stock[kMaxStock];  // itemId 0 ends a three-row menu
};

// The order of the shops is the index that ShopEventAt and ShopRowCount take. The texts are only
// marked with N_ here and are looked up with _ when a page is written.
constexpr Shop kShops[] = {
    {.event = kVillageWeaponShop, .speaker = N_("＜武器屋＞"), .kind = N_("ここは武器と防具の店です。"),
     .stock = {{1, N_("Z : ハリセン　　　　４０Ｇ")},
               {2, N_("X : 竹刀　　　　　　８０Ｇ")},
               {11, N_("C : 適当Ｔシャツ　　３０Ｇ")},
               {12, N_("V : 練習ジャージ　　９０Ｇ")}}},
    {.event = kItemShop, .speaker = N_("＜道具屋＞"), .kind = N_("ここは道具の店です。"),
     .stock = {{27, N_("Z : 癒しのイチゴ　　１５Ｇ")},
               {28, N_("X : マジカルベリー　２５Ｇ")},
               {30, N_("C : 聖水(100%)　　　３０Ｇ")}}},
    {.event = kCastleWeaponShop, .speaker = N_("＜武器屋＞"), .kind = N_("ここは武器の店です。"),
     .stock = {{3, N_("Z : 胴のつるぎ　　　１２０Ｇ")},
               {4, N_("X : 鉄のヤリ　　　　２４０Ｇ")},
               {5, N_("C : ナマリの斧　　　３７０Ｇ")}}},
    {.event = kCastleArmourShop, .speaker = N_("＜防具屋＞"), .kind = N_("ここは防具の店です。"),
     .stock = {{13, N_("Z : 踊り子の服　　　１１０Ｇ")},
               {14, N_("X : くさりかたびら　２３０Ｇ")},
               {15, N_("C : 鋼鉄のよろい　　４００Ｇ")}}},
    {.event = kTownWeaponShop, .speaker = N_("＜武器・防具屋＞"), .kind = N_("ここは武器と防具の店です。"),
     .stock = {{6, N_("Z : 奇跡のダーツ　　　７７０Ｇ")},
               {7, N_("X : 水晶の剣　　　　　９３０Ｇ")},
               {16, N_("C : ミススルメイル　　７５０Ｇ")},
               {17, N_("V : 黄色のローブ　　　８２０Ｇ")}}},
    {.event = kRareItemShop, .speaker = N_("＜道具屋＞"), .kind = N_("ここは道具の店です。"),
     .stock = {{29, N_("Z : エリクサ苺　　　　　９１４Ｇ")},
               {25, N_("X : マイナイオン石　　３５００Ｇ")},
               {26, N_("C : 騎士のリボン　　　４４００Ｇ")},
               {kSmallCoin, N_("V : ちいさなコイン　　５０００Ｇ"), 5000}}},
};

// event, price, welcome line, price line
struct Inn {
    int event;
    int price;
    const char* welcome;
    const char* priceLine;
};

constexpr Inn kInns[] = {
    {.event = kCheapInn, .price = 10, .welcome = N_("宿屋にようこそ"), .priceLine = N_("１晩１０ゴールドですが")},
    {.event = kDearInn, .price = 20, .welcome = N_("宿屋にようこそ。"), .priceLine = N_("１晩２０ゴールドですが")},
};

constexpr int kInnNightFrames = 100;

const char* const kFarewell = N_("それでは、またのおこしを。");

const Shop* ShopOf(int n) {
    for (const Shop& shop : kShops)
        if (shop.event == n) return &shop;
    return nullptr;
}

const Inn* InnOf(int n) {
    for (const Inn& inn : kInns)
        if (inn.event == n) return &inn;
    return nullptr;
}

void WriteFullInventoryPage() {
    SetPage({_("おや、ころみんさんは持ち物がいっぱいで"), _("それ以上持てないようですね。"),
             _("荷物を整理してから、またいらしてください。")});
}

// Item 1 names no price, so the catalogue's counts; the small coin names 5000 and is sold at that.
// A row can't ask for a price of 0, because 0 means the catalogue's.
int ShopPrice(const ShopItem& item) { return item.price ? item.price : CatalogueItem(item.itemId).price; }

// Expects a free inventory slot: RunShop tests for one before it shows the menu. Gold equal to the
// price is enough, so 80 gold passes for an item at 80.
void Buy(const ShopItem& item) {
    if (g.heroine.gold < ShopPrice(item)) {
        SetLine(0, _("残念ですがお金が足りません。"));
        return;
    }
    BuyItem(item.itemId, ShopPrice(item));
}

void Sell(int row) {
    // This refers into the inventory itself, not to a copy. The name and price have to be read
    // before RemoveSlot moves the later slots up, or they would belong to the next item.
    const InventorySlot& slot = g.inventory[row];
    if (SlotIsEquipped(row)) {
        SetPage({_("装備中のアイテムは買い取れません"), _("装備をはずしてから、またおいで下さい。")});
        return;
    }
    // Priceless items and the keys the ending needs are not bought back.
    if (slot.price == 0 || IsKeptItem(slot.id)) {
        SetLine(0, _("残念ですが、そのアイテムは買い取れません"));
        return;
    }
    // Integer division rounds down: a price of 15 pays 7.
    int value = slot.price / 2;
    SetLineFormat(0, row == 1 ? _("では、 %sを%dＧで") : _("では、%sを%dＧで"), _(slot.name), value);
    SetLine(1, _("引き取らせて頂きますね。"));
    AddGold(value);
    RemoveSlot(row);
}

}  // namespace

// State 0 greets, 1 shows the stock and 2 reads the key. After a purchase, or a refusal for lack
// of gold, the state returns to 1, so several things can be bought in one visit and the
// full-inventory test runs again before each menu. A key that matches no stocked row ends the
// visit.
void RunShop(int n) {
    const Shop* shop = ShopOf(n);
    if (shop == nullptr) return;
    i8& state = StateOf(n);
    switch (state) {
        case 0:
            SetPage({_(shop->speaker), _("いらっしゃいませ。"), _(shop->kind), _("どれになさいますか？")});
            g.uiMode = kModeEventPage;
            state = 1;
            break;
        case 1:
            if (InventoryFull()) {
                WriteFullInventoryPage();
                state = 0;
                break;
            }
            // The offer starts without choices and the loop adds one for each stocked row, so a
            // three-row shop doesn't offer the fourth key.
            OfferChoices({}, kKeySpace);
            for (int row = 0; row < kMaxStock; ++row)
                if (shop->stock[row].itemId != 0) {
                    SetLine(row, _(shop->stock[row].menuLine));
                    AddOfferedChoice(ListKeyAt(row), row);
                }
            SetLine(4, _("　　　【(SPACE)：買わない】"));
            AddOfferedChoice(kKeySpace, 4);
            g.uiMode = kModeEventQuestion;
            state = 2;
            break;
        case 2:
            for (int row = 0; row < kMaxStock; ++row) {
                const ShopItem& item = shop->stock[row];
                // Empty rows are passed over before the key is compared, so the fourth key in a
                // three-row shop leads to the farewell instead of buying item 0.
                if (item.itemId == 0 || ListLetterAt(row) != g.choiceKey) continue;
                Buy(item);
                g.uiMode = kModeEventPage;
                state = 1;
                return;
            }
            SetLine(0, _(kFarewell));
            state = 0;
            break;
        default:
            break;
    }
}

void RunInn(int n) {
    const Inn* inn = InnOf(n);
    if (inn == nullptr) return;
    i8& state = StateOf(n);
    switch (state) {
        case 0:
            SetPage({_("＜宿屋＞"), _(inn->welcome), _(inn->priceLine), _("お泊まりになりますか？")});
            g.uiMode = kModeEventPage;
            state = 1;
            break;
        case 1:
            Ask({""}, {{kKeyZ, _("Z:はい")}, {kKeyX, _("X:いいえ")}}, kKeyX);
            g.uiMode = kModeEventQuestion;
            state = 2;
            break;
        case 2:
            if (!AnswerIs(kKeyZ)) {
                SetLine(0, _(kFarewell));
                state = 0;
            } else if (g.heroine.gold < inn->price) {
                SetPage({_("残念ですがお金が足りません"), _(kFarewell)});
                state = 0;
            } else {
                SetPage({_("ありがとうございます。"), _("それではごゆっくりお休みください。")});
                g.uiMode = kModeEventPage;
                state = 3;
            }
            break;
        case 3:
            // The night passes in the black transition wait; the morning page
            // shows when the field returns.
            StartBlackWait(kInnNightFrames);
            g.heroine.hp = g.heroine.maxHp;
            g.heroine.mp = g.heroine.maxMp;
            // The gold was tested in state 2 and is taken only now, so a refused night costs
            // nothing. With exactly 10 gold at the cheap inn, 10 < 10 is false, the night goes
            // ahead and 0 gold is left.
            g.heroine.gold -= inn->price;
            SetPage({_("おはようございます。"), _("それではいってらっしゃいませ。")});
            state = 0;
            break;
        default:
            break;
    }
}

// State 0 asks, 1 opens the list and 2 takes the chosen row. State 2 goes back to 0 whether the
// item was sold, refused or the list was left, so each sale starts from the greeting.
void RunBuyBack(int n) {
    i8& state = StateOf(n);
    switch (state) {
        case 0:
            Ask({_("＜買取屋＞"), _("いらっしゃいませ。いかがいたしましょう？"), ""},
                {{kKeyZ, _("　　Z : 道具を売る")}, {kKeyX, _("　　X : やめる")}}, kKeyX);
            g.uiMode = kModeEventQuestion;
            state = 1;
            break;
        case 1:
            if (!AnswerIs(kKeyZ)) {
                SetLine(0, _(kFarewell));
                state = 0;
            } else if (InventoryEmpty()) {
                SetPage({_("おや、ころみんさんは今"), _("道具をお持ちでないようですね。"),
                         _("またのお越しをお待ちしております。")});
                state = 0;
            } else {
                g.uiMode = kModeSellList;
                state = 2;
            }
            break;
        case 2: {
            int row = ListPositionOfLetter(g.choiceKey);
            if (row < 0) {
                SetPage({_("おや？お止めになりますか。"), "", _("ありがとうございました。"), _("またのお越しを。")});
                state = 0;
                break;
            }
            Sell(row);
            g.uiMode = kModeEventPage;
            state = 0;
            break;
        }
        default:
            break;
    }
}

void DrawSellList() {
    DrawRect(35, 190, 445, 475, kWhite, 1);
    DrawRect(40, 195, 440, 470, kBlack, 1);
}

int ShopCount() { return static_cast<int>(sizeof kShops / sizeof kShops[0]); }

int ShopEventAt(int i) { return i >= 0 && i < ShopCount() ? kShops[i].event : -1; }

int ShopRowCount(int i) {
    if (i < 0 || i >= ShopCount()) return 0;
    // Rows left out of the table are zeroed, so the item shop's empty fourth row stops the count
    // at 3. With four rows the bound ends the loop before it reads past the array.
    int rows = 0;
    while (rows < kMaxStock && kShops[i].stock[rows].itemId != 0) ++rows;
    return rows;
}

// The test against 0 matters when itemId is 0: without it the empty fourth rows of the three-row
// shops would match, and the answer would be true.
bool AnyShopSells(int itemId) {
    for (const Shop& shop : kShops)
        for (const ShopItem& item : shop.stock)
            if (item.itemId != 0 && item.itemId == itemId) return true;
    return false;
}
