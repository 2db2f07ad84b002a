// The item catalogue: the records indexed by id (record 0 is the empty
// entry) with each item's description, kind and what using it does, the
// headings and notes of the kinds, and the item page the item list opens.
#include <cstdio>

#include "core/window_model.h"
#include "core/message_lines.h"
#include "items/items.h"
#include "lang/lang.h"

using enum ItemKind;
using enum ItemEffect;

namespace {

// Rows are aggregates, so a trailing field left out takes its default. lang/lang.h has a global
// type of the same name: inside this unnamed namespace the nearer one wins, but below its closing
// brace the bare name would be ambiguous.
struct CatalogueEntry {
    ItemRecord record;        // name, id, price, attackBonus, defenceBonus
    const char* description;  // line 1 of the item page, or nullptr
    ItemKind kind;
    // A reference, not a copy: rows that act alike point at one shared constant, so editing that
    // constant changes each of them.
    const ItemUse& use;       // what using it does
    // Left out means false. The 魔法のカギ row sets it because its price of 200 would otherwise let
    // IsKeptItem release it.
    bool neededForEnding;     // a key no shop sells that the ending cannot do without
};

// What using each usable item does: one row per effect, shared by the
// items that act alike.
// clang-format off
constexpr ItemUse kNoUse = {};
constexpr ItemUse kCarriedUse = {.effect = kCarried};
constexpr ItemUse kHealingBerryUse = {.effect = kFillHp,
    .fieldUsed = N_("ころみんは癒しのイチゴを食べた"), .fieldDone = N_("ころみんのHPが全回復した"),
    .battleUsed = N_("%sは癒しのイチゴを食べた"), .battleDone = N_("%sのＨＰが全回復した")};
// The amount is drawn by ApplyRestore and capped there. Neither result line has a %d, so the texts
// do not tell the player how much came back.
constexpr ItemUse kMagicBerryUse = {.effect = kRaiseMp, .amount = {.base = 30, .spread = 5},
    .fieldUsed = N_("ころみんはマジカルベリーを食べた"), .fieldDone = N_("ころみんのMPが少し回復した"),
    .battleUsed = N_("%sはマジカルベリーを食べた"), .battleDone = N_("%sのＭＰが少し回復した")};
constexpr ItemUse kElixirUse = {.effect = kFillHpMp,
    .fieldUsed = N_("ころみんはエリクサ苺を食べた"), .fieldDone = N_("ころみんのHPとMPが完全に回復した"),
    .battleUsed = N_("%sはエリクサ苺を食べた"), .battleDone = N_("%sのＨＰとＭＰが完全に回復した")};
// The used line holds a bare % from "(100%)", so it has to be shown as plain text and not passed
// as a format string. With no battle lines, the item has no effect in battle.
constexpr ItemUse kHolyWaterUse = {.effect = kRepel,
    .fieldUsed = N_("ころみんは聖水(100%)を使った"), .fieldDone = N_("しばらくの間モンスターの出現率が低くなった")};
// No texts or amount here: they differ per food and stand in kFoodItems, keyed by item id. A new
// food therefore needs a row in both tables.
constexpr ItemUse kFoodUse = {.effect = kEatFood};
constexpr ItemUse kRedTowelUse = {.effect = kNightsRest,
    .fieldUsed = N_("「赤いタオルのおかげでぐっすり眠れたんやよ～」"), .fieldDone = N_("ころみんのＨＰとＭＰは完全に回復した"),
    .breakLine = N_("赤いタオルは使い物にならなくなってしまった!")};
// ApplyRestore ignores kBeads, so whoever carries out this effect must draw the amount and cap the
// MP itself. battleDone takes only the %d amount, whereas battleUsed takes the %s name, so the two
// need different arguments.
constexpr ItemUse kBeadsUse = {.effect = kBeads, .amount = {.base = 12, .spread = 12},
    .fieldUsed = N_("ころみんはばぁばの数珠をつかった"), .fieldDone = NP_("ころみんのＭＰが%d回復した"),
    .battleUsed = N_("%sはばぁばの数珠をつかった"), .battleDone = NP_("ころみんのＭＰが%d回復した"),
    .breakLine = N_("なんと、ばぁばの数珠は壊れてしまった・・")};
constexpr ItemUse kTorchUse = {.effect = kLight,
    .fieldUsed = N_("ころみんは聖なるたいまつを使った"), .fieldDone = N_("ころみんの周りが明るく照らされた")};
constexpr ItemUse kFluteUse = {.effect = kCallMonster};
constexpr ItemUse kThiefKeyUse = {.effect = kNothing, .fieldUsed = N_("ころみんは盗賊のカギを使った")};
constexpr ItemUse kMagicKeyUse = {.effect = kNothing, .fieldUsed = N_("ころみんは魔法のカギを使った")};
constexpr ItemUse kGoisaKeyUse = {.effect = kNothing, .fieldUsed = N_("ころみんはゴイサのカギを使った")};
constexpr ItemUse kCoinUse = {.effect = kNothing, .fieldUsed = N_("ころみんはちいさなコインを使った")};
// The singing items: each raises a fourth quality of its own.
constexpr ItemUse kRokkaMicUse = {.effect = kSingingRank, .fieldDone = NP_("ころみんのコブシが %dあがった")};
constexpr ItemUse kDivaSoulUse = {.effect = kSingingRank, .fieldDone = NP_("ころみんのカリスマが %dあがった")};
constexpr ItemUse kZukaJewelUse = {.effect = kSingingRank, .fieldDone = NP_("ころみんの華が %dあがった")};
// clang-format on


// One row per item: {name, id, price, atk, def}, description, kind, use.
constexpr CatalogueEntry kCatalogue[] = {
    {{"---", 0, 0, 0, 0}, nullptr, kNone, kNoUse},
    // Weapons
    {{N_("ハリセン"), 1, 40, 4, 0}, nullptr, kWeapon, kNoUse},
    {{N_("竹刀"), 2, 80, 7, 0}, nullptr, kWeapon, kNoUse},
    {{N_("銅のつるぎ"), 3, 120, 12, 0}, nullptr, kWeapon, kNoUse},
    {{N_("鉄のヤリ"), 4, 240, 17, 0}, nullptr, kWeapon, kNoUse},
    {{N_("ナマリの斧"), 5, 370, 22, 0}, nullptr, kWeapon, kNoUse},
    {{N_("奇跡のダーツ"), 6, 770, 28, 0}, N_("急所に当たれば一撃"), kWeapon, kNoUse},
    {{N_("水晶の剣"), 7, 930, 34, 0}, nullptr, kWeapon, kNoUse},
    {{N_("ヘラクレスの矛"), 8, 1000, 36, 0}, N_("先っぽがヘラのようになった矛"), kWeapon, kNoUse},
    {{N_("ザンバソード"), 9, 100, 45, 0}, N_("ボルドアーマと対になった剣"), kWeapon, kNoUse},
    {{N_("サファイアの剣"), 10, 0, 50, 0}, N_("華麗な連続攻撃をはなつ"), kWeapon, kNoUse},
    // Armour
    {{N_("適当Ｔシャツ"), 11, 30, 0, 3}, nullptr, kArmour, kNoUse},
    {{N_("練習ジャージ"), 12, 90, 0, 8}, nullptr, kArmour, kNoUse},
    {{N_("踊り子の服"), 13, 110, 0, 11}, nullptr, kArmour, kNoUse},
    {{N_("くさりかたびら"), 14, 230, 0, 16}, nullptr, kArmour, kNoUse},
    {{N_("鋼鉄のよろい"), 15, 400, 0, 23}, nullptr, kArmour, kNoUse},
    {{N_("ミススルメイル"), 16, 750, 0, 29}, N_("ときどきモンスターが攻撃をミスする"), kArmour, kNoUse},
    {{N_("黄色のローブ"), 17, 820, 0, 32}, N_("テンションがあがりステータス異常がおきにくい"), kArmour, kNoUse},
    {{N_("エンゼルビキニ"), 18, 2000, 0, 34}, N_("ちょっぴりエッチな水着（;´Д`）"), kArmour, kNoUse},
    {{N_("ボルドアーマ"), 19, 100, 0, 45}, N_("ザンバソードと対になったよろい"), kArmour, kNoUse},
    {{N_("ピノさんのスーツ"), 20, 0, 0, 50}, N_("炎によるダメージを軽減する"), kArmour, kNoUse},
    // Accessories: they work by being carried
    {{N_("黒猫スカウター"), 21, 100, 0, 0}, N_("戦闘中にモンスターのＨＰを見れる"), kAccessory, kCarriedUse},
    {{N_("安全スリッパ"), 22, 50, 0, 0}, N_("毒の沼地でダメージを受けない"), kAccessory, kCarriedUse},
    {{N_("ガドラの腕輪"), 23, 800, 10, 10}, N_("攻撃力と防御力が１０アップする"), kAccessory, kCarriedUse},
    {{N_("ミルテクラウン"), 24, 1200, 0, 0}, N_("魔法の成功率があがる"), kAccessory, kCarriedUse},
    {{N_("マイナイオン石"), 25, 3500, 0, 0}, N_("戦闘中１ターンごとにＨＰが回復"), kAccessory, kCarriedUse},
    {{N_("騎士のリボン"), 26, 4400, 0, 0}, N_("敵の魔法にかかりにくくなる"), kAccessory, kCarriedUse},
    // Consumables
    {{N_("癒しのイチゴ"), 27, 15, 0, 0}, N_("HPを完全に回復する"), kConsumable, kHealingBerryUse},
    {{N_("マジカルベリー"), 28, 25, 0, 0}, N_("MPを少し回復する"), kConsumable, kMagicBerryUse},
    {{N_("エリクサ苺"), 29, 914, 0, 0}, N_("HPとMPを完全に回復する"), kConsumable, kElixirUse},
    {{N_("聖水(100%)"), 30, 30, 0, 0}, N_("敵の出現率が下がる"), kConsumable, kHolyWaterUse},
    {{N_("ガッツショコラ"), 31, 100, 0, 0}, N_("最大HPが少しあがる"), kConsumable, kFoodUse},
    {{N_("賢者のわたあめ"), 32, 100, 0, 0}, N_("最大MPが少しあがる"), kConsumable, kFoodUse},
    // Favourite goods: they may break when used
    {{N_("赤いタオル"), 33, 2, 0, 0}, N_("これがあれば、ぐっすり休める"), kFavourite, kRedTowelUse},
    {{N_("ばぁばの数珠"), 34, 8, 0, 0}, N_("ＭＰを少し回復できる"), kFavourite, kBeadsUse},
    // Key items
    {{N_("聖なるたいまつ"), 35, 50, 0, 0}, N_("暗い洞窟の中を明るくすることができる"), kKeyItem, kTorchUse},
    {{N_("ブレーメンの笛"), 36, 480, 0, 0}, N_("モンスターを呼び寄せる"), kKeyItem, kFluteUse},
    {{N_("盗賊のカギ"), 37, 30, 0, 0}, N_("簡単なカギの扉なら開けることができる"), kKeyItem, kThiefKeyUse},
    {{N_("魔法のカギ"), 38, 200, 0, 0}, N_("複雑なカギの扉も開けることができる"), kKeyItem, kMagicKeyUse, true},
    {{N_("ゴイサのカギ"), 39, 0, 0, 0}, N_("どんな扉でも開けることができる"), kKeyItem, kGoisaKeyUse},
    {{N_("ちいさなコイン"), 40, 500, 0, 0}, N_("どこかにコレを集めている人がいるらしい"), kKeyItem, kCoinUse},
    // Legendary items: they raise the singing rank
    {{N_("ロッカのマイク"), 41, 0, 0, 0}, nullptr, kLegendary, kRokkaMicUse},
    {{N_("歌姫の魂"), 42, 0, 0, 0}, nullptr, kLegendary, kDivaSoulUse},
    {{N_("ヅーカの宝玉"), 43, 0, 0, 0}, nullptr, kLegendary, kZukaJewelUse},
};

// The heading and note of each kind on the item page.
struct ItemCategory {
    ItemKind kind;
    const char* heading;  // appended to the name on the item page
    const char* note;     // line 2 of the item page, or nullptr
};

// Searched by kind, so the order of rows is free. kNone has no row on purpose: the empty entry
// gets neither heading nor note.
constexpr ItemCategory kCategories[] = {
    {kWeapon, N_("　【武器】"), nullptr},
    {kArmour, N_("　【防具】"), nullptr},
    {kAccessory, N_("　【アクセサリー】"), N_("（もっているだけで効果がある）")},
    {kConsumable, N_("　【消耗品】"), N_("（使うとなくなってしまう）")},
    {kFavourite, N_("　【愛用品】"), N_("（使うとなくなってしまうかも）")},
    {kKeyItem, N_("　【だいじなもの】"), nullptr},
    {kLegendary, N_("　【伝説のアイテム】"), N_("（これをつかうと歌唱力がアップするらしい）")},
};

constexpr int kRowCount = static_cast<int>(sizeof kCatalogue / sizeof kCatalogue[0]);

// Every row sits at the index of its id.
constexpr bool RowsAtTheirIds() {
    for (int i = 0; i < kRowCount; ++i)
        if (kCatalogue[i].record.id != i) return false;
    return true;
}
// Entry indexes the table directly by id, without a search. Inserting a row in the middle without
// renumbering those after it would hand out the wrong records, so it stops the build instead.
static_assert(RowsAtTheirIds(), "an item row is out of place");

// Any id outside the table falls back to row 0: with 44 rows, both -1 and 44 give the empty entry.
// The functions below rely on this and do no range check of their own.
const CatalogueEntry& Entry(int id) { return kCatalogue[id >= 0 && id < kRowCount ? id : 0]; }

// Gives nullptr for the empty entry and, through Entry, for ids out of range, so callers must test
// the result.
const ItemCategory* CategoryOf(int id) {
    for (const ItemCategory& c : kCategories)
        if (c.kind == Entry(id).kind) return &c;
    return nullptr;
}

}  // namespace

extern const int kItemCatalogueSize = kRowCount;

// Record 0 doubles as the blank inventory slot: RemoveSlot copies it into the last slot, and
// AddItem looks for its id 0 to find room.
const ItemRecord& CatalogueItem(int id) { return Entry(id).record; }

// The name comes back in Japanese; the code that shows it has to pass it through _().
const char* ItemName(int id) { return Entry(id).record.name; }

ItemKind KindOf(int id) { return Entry(id).kind; }

const ItemUse& ItemUseOf(int id) { return Entry(id).use; }

// The tests are independent, so kFillHpMp passes both of the first two. Effects other than the
// three restoring ones leave `who` unchanged.
void ApplyRestore(const ItemUse& use, Combatant& who) {
    if (use.effect == kFillHp || use.effect == kFillHpMp) who.hp = who.maxHp;
    if (use.effect == kFillHpMp) who.mp = who.maxMp;
    if (use.effect == kRaiseMp) {
        // The sum is held in an int and capped before it is narrowed to i16. With 40 MP of 60 and
        // a draw of 32, the sum 72 becomes 60.
        const int mp = who.mp + use.amount.Draw();
        who.mp = static_cast<i16>(mp > who.maxMp ? who.maxMp : mp);
    }
}

// Price 0 also covers the empty entry, so an unknown id counts as kept.
bool IsKeptItem(int id) { return Entry(id).record.price == 0 || Entry(id).neededForEnding; }

void OpenItemPage(int slot) {
    const InventorySlot& item = g.inventory[slot];
    g.selectedItemId = item.id;
    g.selectedSlot = static_cast<i8>(slot);
    ClearMessageLines();
    g.uiMode = kModeItemPage;

    const ItemCategory* category = CategoryOf(item.id);
    // The name goes in as an argument, not as the format, because 聖水(100%) contains a % sign.
    SetLineFormat(0, "%s%s", _(item.name), category ? _(category->heading) : "");
    if (category && category->note) SetLine(2, _(category->note));
    if (const char* d = Entry(item.id).description) SetLine(1, _(d));

    const bool equipment = IsWeapon(item.id) || IsArmour(item.id);
    // Judged by slot, not by id: with one 竹刀 equipped in slot 0 and a spare in slot 3, the first
    // offers to take it off and the second to equip it.
    const char* action = !equipment ? _("　　　Z ： 使う")
                         : SlotIsEquipped(slot) ? _("　　　Z ： はずす")
                                                : _("　　　Z ： 装備する");
    SetLine(3, action);
    // Offered for every item, even a kept or equipped one; DiscardItem makes the refusal.
    SetLine(4, _("　　　X ： 捨てる"));
    SetLine(5, _("     　　　　　【(SPACE)：キャンセル】"));
    // The numbers 3, 4 and 5 are the lines written just above, so moving a text means changing its
    // number here too.
    OfferChoices({{kKeyZ, 3}, {kKeyX, 4}, {kKeySpace, 5}}, kKeySpace);
}
