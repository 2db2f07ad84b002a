// The item catalogue: the 44 records indexed by id (record 0 is the empty
// entry), the description line of each item, the categories by id range with
// their headings and notes, and the item page the item list opens.
#include <cstdio>

#include "core/pad_cursor.h"
#include "core/message_lines.h"
#include "items/items.h"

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
    {{"ハリセン", 1, 40, 4, 0}, nullptr},
    {{"竹刀", 2, 80, 7, 0}, nullptr},
    {{"銅のつるぎ", 3, 120, 12, 0}, nullptr},
    {{"鉄のヤリ", 4, 240, 17, 0}, nullptr},
    {{"ナマリの斧", 5, 370, 22, 0}, nullptr},
    {{"奇跡のダーツ", 6, 770, 28, 0}, "急所に当たれば一撃"},
    {{"水晶の剣", 7, 930, 34, 0}, nullptr},
    {{"ヘラクレスの矛", 8, 1000, 36, 0}, "先っぽがヘラのようになった矛"},
    {{"ザンバソード", 9, 100, 45, 0}, "ボルドアーマと対になった剣"},
    {{"サファイアの剣", 10, 0, 50, 0}, "華麗な連続攻撃をはなつ"},
    // Armour
    {{"適当Ｔシャツ", 11, 30, 0, 3}, nullptr},
    {{"練習ジャージ", 12, 90, 0, 8}, nullptr},
    {{"踊り子の服", 13, 110, 0, 11}, nullptr},
    {{"くさりかたびら", 14, 230, 0, 16}, nullptr},
    {{"鋼鉄のよろい", 15, 400, 0, 23}, nullptr},
    {{"ミススルメイル", 16, 750, 0, 29}, "ときどきモンスターが攻撃をミスする"},
    {{"黄色のローブ", 17, 820, 0, 32}, "テンションがあがりステータス異常がおきにくい"},
    {{"エンゼルビキニ", 18, 2000, 0, 34}, "ちょっぴりエッチな水着（;´Д`）"},
    {{"ボルドアーマ", 19, 100, 0, 45}, "ザンバソードと対になったよろい"},
    {{"ピノさんのスーツ", 20, 0, 0, 50}, "炎によるダメージを軽減する"},
    // Accessories: they work by being carried
    {{"黒猫スカウター", 21, 100, 0, 0}, "戦闘中にモンスターのＨＰを見れる"},
    {{"安全スリッパ", 22, 50, 0, 0}, "毒の沼地でダメージを受けない"},
    {{"ガドラの腕輪", 23, 800, 10, 10}, "攻撃力と防御力が１０アップする"},
    {{"ミルテクラウン", 24, 1200, 0, 0}, "魔法の成功率があがる"},
    {{"マイナイオン石", 25, 3500, 0, 0}, "戦闘中１ターンごとにＨＰが回復"},
    {{"騎士のリボン", 26, 4400, 0, 0}, "敵の魔法にかかりにくくなる"},
    // Consumables
    {{"癒しのイチゴ", 27, 15, 0, 0}, "HPを完全に回復する"},
    {{"マジカルベリー", 28, 25, 0, 0}, "MPを少し回復する"},
    {{"エリクサ苺", 29, 914, 0, 0}, "HPとMPを完全に回復する"},
    {{"聖水(100%)", 30, 30, 0, 0}, "敵の出現率が下がる"},
    {{"ガッツショコラ", 31, 100, 0, 0}, "最大HPが少しあがる"},
    {{"賢者のわたあめ", 32, 100, 0, 0}, "最大MPが少しあがる"},
    // Favourite goods: they may break when used
    {{"赤いタオル", 33, 2, 0, 0}, "これがあれば、ぐっすり休める"},
    {{"ばぁばの数珠", 34, 8, 0, 0}, "ＭＰを少し回復できる"},
    // Key items
    {{"聖なるたいまつ", 35, 50, 0, 0}, "暗い洞窟の中を明るくすることができる"},
    {{"ブレーメンの笛", 36, 480, 0, 0}, "モンスターを呼び寄せる"},
    {{"盗賊のカギ", 37, 30, 0, 0}, "簡単なカギの扉なら開けることができる"},
    {{"魔法のカギ", 38, 200, 0, 0}, "複雑なカギの扉も開けることができる", true},
    {{"ゴイサのカギ", 39, 0, 0, 0}, "どんな扉でも開けることができる"},
    {{"ちいさなコイン", 40, 500, 0, 0}, "どこかにコレを集めている人がいるらしい"},
    // Legendary items: they raise the singing rank
    {{"ロッカのマイク", 41, 0, 0, 0}, nullptr},
    {{"歌姫の魂", 42, 0, 0, 0}, nullptr},
    {{"ヅーカの宝玉", 43, 0, 0, 0}, nullptr},
};

// The categories are id ranges; there is no category field.
struct ItemCategory {
    int firstId, lastId;
    const char* heading;  // appended to the name on the item page
    const char* note;     // line 2 of the item page, or nullptr
};

constexpr ItemCategory kCategories[] = {
    {1, 10, "　【武器】", nullptr},
    {11, 20, "　【防具】", nullptr},
    {21, 26, "　【アクセサリー】", "（もっているだけで効果がある）"},
    {27, 32, "　【消耗品】", "（使うとなくなってしまう）"},
    {33, 34, "　【愛用品】", "（使うとなくなってしまうかも）"},
    {35, 40, "　【だいじなもの】", nullptr},
    {41, 43, "　【伝説のアイテム】", "（これをつかうと歌唱力がアップするらしい）"},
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
    SetLineFormat(0, "%s%s", item.name, category ? category->heading : "");
    if (category && category->note) SetLine(2, category->note);
    if (const char* d = Entry(item.id).description) SetLine(1, d);

    const char* action = item.id >= kFirstCarried ? "　　　Z ： 使う"
                         : SlotIsEquipped(slot) ? "　　　Z ： はずす"
                                                : "　　　Z ： 装備する";
    SetLine(3, action);
    SetLine(4, "　　　X ： 捨てる");
    SetLine(5, "     　　　　　【(SPACE)：キャンセル】");
    OfferChoices({{kKeyZ, 3}, {kKeyX, 4}, {kKeySpace, 5}}, kKeySpace);
}
