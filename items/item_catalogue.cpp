// The item catalogue: the 44 records indexed by id (record 0 is the empty
// entry), the description line of each item, the categories by id range with
// their headings and notes, and the item page the item list opens.
#include <cstdio>

#include "core/pad_cursor.h"
#include "core/message_lines.h"
#include "items/items.h"
#include "lang/lang.h"

namespace {

struct CatalogueEntry {
    ItemRecord record;        // name, id, price, attackBonus, defenceBonus
    const char* description;  // line 1 of the item page, or nullptr
    bool neededForEnding;     // a key no shop sells that the ending cannot do without
};

// One row per item: {name, id, price, atk, def}, description.
constexpr CatalogueEntry kCatalogue[kItemCatalogueSize] = {
    {{"---", 0, 0, 0, 0}, nullptr},
    // Weapons
    {{N_("ハリセン"), 1, 40, 4, 0}, nullptr},
    {{N_("竹刀"), 2, 80, 7, 0}, nullptr},
    {{N_("銅のつるぎ"), 3, 120, 12, 0}, nullptr},
    {{N_("鉄のヤリ"), 4, 240, 17, 0}, nullptr},
    {{N_("ナマリの斧"), 5, 370, 22, 0}, nullptr},
    {{N_("奇跡のダーツ"), 6, 770, 28, 0}, N_("急所に当たれば一撃")},
    {{N_("水晶の剣"), 7, 930, 34, 0}, nullptr},
    {{N_("ヘラクレスの矛"), 8, 1000, 36, 0}, N_("先っぽがヘラのようになった矛")},
    {{N_("ザンバソード"), 9, 100, 45, 0}, N_("ボルドアーマと対になった剣")},
    {{N_("サファイアの剣"), 10, 0, 50, 0}, N_("華麗な連続攻撃をはなつ")},
    // Armour
    {{N_("適当Ｔシャツ"), 11, 30, 0, 3}, nullptr},
    {{N_("練習ジャージ"), 12, 90, 0, 8}, nullptr},
    {{N_("踊り子の服"), 13, 110, 0, 11}, nullptr},
    {{N_("くさりかたびら"), 14, 230, 0, 16}, nullptr},
    {{N_("鋼鉄のよろい"), 15, 400, 0, 23}, nullptr},
    {{N_("ミススルメイル"), 16, 750, 0, 29}, N_("ときどきモンスターが攻撃をミスする")},
    {{N_("黄色のローブ"), 17, 820, 0, 32}, N_("テンションがあがりステータス異常がおきにくい")},
    {{N_("エンゼルビキニ"), 18, 2000, 0, 34}, N_("ちょっぴりエッチな水着（;´Д`）")},
    {{N_("ボルドアーマ"), 19, 100, 0, 45}, N_("ザンバソードと対になったよろい")},
    {{N_("ピノさんのスーツ"), 20, 0, 0, 50}, N_("炎によるダメージを軽減する")},
    // Accessories: they work by being carried
    {{N_("黒猫スカウター"), 21, 100, 0, 0}, N_("戦闘中にモンスターのＨＰを見れる")},
    {{N_("安全スリッパ"), 22, 50, 0, 0}, N_("毒の沼地でダメージを受けない")},
    {{N_("ガドラの腕輪"), 23, 800, 10, 10}, N_("攻撃力と防御力が１０アップする")},
    {{N_("ミルテクラウン"), 24, 1200, 0, 0}, N_("魔法の成功率があがる")},
    {{N_("マイナイオン石"), 25, 3500, 0, 0}, N_("戦闘中１ターンごとにＨＰが回復")},
    {{N_("騎士のリボン"), 26, 4400, 0, 0}, N_("敵の魔法にかかりにくくなる")},
    // Consumables
    {{N_("癒しのイチゴ"), 27, 15, 0, 0}, N_("HPを完全に回復する")},
    {{N_("マジカルベリー"), 28, 25, 0, 0}, N_("MPを少し回復する")},
    {{N_("エリクサ苺"), 29, 914, 0, 0}, N_("HPとMPを完全に回復する")},
    {{N_("聖水(100%)"), 30, 30, 0, 0}, N_("敵の出現率が下がる")},
    {{N_("ガッツショコラ"), 31, 100, 0, 0}, N_("最大HPが少しあがる")},
    {{N_("賢者のわたあめ"), 32, 100, 0, 0}, N_("最大MPが少しあがる")},
    // Favourite goods: they may break when used
    {{N_("赤いタオル"), 33, 2, 0, 0}, N_("これがあれば、ぐっすり休める")},
    {{N_("ばぁばの数珠"), 34, 8, 0, 0}, N_("ＭＰを少し回復できる")},
    // Key items
    {{N_("聖なるたいまつ"), 35, 50, 0, 0}, N_("暗い洞窟の中を明るくすることができる")},
    {{N_("ブレーメンの笛"), 36, 480, 0, 0}, N_("モンスターを呼び寄せる")},
    {{N_("盗賊のカギ"), 37, 30, 0, 0}, N_("簡単なカギの扉なら開けることができる")},
    {{N_("魔法のカギ"), 38, 200, 0, 0}, N_("複雑なカギの扉も開けることができる"), true},
    {{N_("ゴイサのカギ"), 39, 0, 0, 0}, N_("どんな扉でも開けることができる")},
    {{N_("ちいさなコイン"), 40, 500, 0, 0}, N_("どこかにコレを集めている人がいるらしい")},
    // Legendary items: they raise the singing rank
    {{N_("ロッカのマイク"), 41, 0, 0, 0}, nullptr},
    {{N_("歌姫の魂"), 42, 0, 0, 0}, nullptr},
    {{N_("ヅーカの宝玉"), 43, 0, 0, 0}, nullptr},
};

// The categories are id ranges; there is no category field.
struct ItemCategory {
    int firstId, lastId;
    const char* heading;  // appended to the name on the item page
    const char* note;     // line 2 of the item page, or nullptr
};

constexpr ItemCategory kCategories[] = {
    {1, 10, N_("　【武器】"), nullptr},
    {11, 20, N_("　【防具】"), nullptr},
    {21, 26, N_("　【アクセサリー】"), N_("（もっているだけで効果がある）")},
    {27, 32, N_("　【消耗品】"), N_("（使うとなくなってしまう）")},
    {33, 34, N_("　【愛用品】"), N_("（使うとなくなってしまうかも）")},
    {35, 40, N_("　【だいじなもの】"), nullptr},
    {41, 43, N_("　【伝説のアイテム】"), N_("（これをつかうと歌唱力がアップするらしい）")},
};

const CatalogueEntry& Entry(int id) { return kCatalogue[id >= 0 && id < kItemCatalogueSize ? id : 0]; }

const ItemCategory* CategoryOf(int id) {
    for (const ItemCategory& c : kCategories)
        if (id >= c.firstId && id <= c.lastId) return &c;
    return nullptr;
}

}  // namespace

const ItemRecord& CatalogueItem(int id) { return Entry(id).record; }

const char* ItemName(int id) { return Entry(id).record.name; }

bool IsKeptItem(int id) { return Entry(id).record.price == 0 || Entry(id).neededForEnding; }

void OpenItemPage(int slot) {
    const InventorySlot& item = g.inventory[slot];
    g.selectedItemId = item.id;
    g.selectedSlot = static_cast<i8>(slot);
    ClearMessageLines();
    g.uiMode = kModeItemPage;

    const ItemCategory* category = CategoryOf(item.id);
    SetLineFormat(0, "%s%s", _(item.name), category ? _(category->heading) : "");
    if (category && category->note) SetLine(2, _(category->note));
    if (const char* d = Entry(item.id).description) SetLine(1, _(d));

    const char* action = item.id >= kFirstCarried ? _("　　　Z ： 使う")
                         : SlotIsEquipped(slot) ? _("　　　Z ： はずす")
                                                : _("　　　Z ： 装備する");
    SetLine(3, action);
    SetLine(4, _("　　　X ： 捨てる"));
    SetLine(5, _("     　　　　　【(SPACE)：キャンセル】"));
    OfferChoices({{kKeyZ, 3}, {kKeyX, 4}, {kKeySpace, 5}}, kKeySpace);
}
