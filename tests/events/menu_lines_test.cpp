// The shop and food-shop menus are fixed texts; these tests hold each menu
// line against what its row really sells: the line names the item (or dish)
// that its key buys and shows the gold that the purchase takes.
#include <string>

#include "core/heroine.h"
#include "core/list_keys.h"
#include "event_test_support.h"

namespace {

// A price as the menus write it: full-width digits and "Ｇ".
std::string FullWidthPrice(int price) {
    static const char* const kDigits[10] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    std::string digits;
    for (const char c : std::to_string(price)) digits += kDigits[c - '0'];
    return digits + "Ｇ";
}

// "Z : " for row 0 and so on.
std::string RowLabel(int row) { return std::string(1, ListLabelAt(row)) + " : "; }

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A menu's lines that may hold a row; its closing line follows them.
constexpr int kMenuRows = 4;

TEST_F(EventTest, EachShopMenuLineNamesTheItemItsKeyBuysAndItsPrice) {
    int rows = 0, stocked = 0;
    for (int i = 0; i < ShopCount(); ++i) {
        const int shop = ShopEventAt(i);
        stocked += ShopRowCount(i);
        for (int row = 0; row < kMenuRows; ++row) {
            FreshGame();
            g.heroine.gold = kGoldExpCap;
            RunEvent(shop);
            Answer('z');  // the menu
            const std::string line = Line(row);
            if (line.empty()) continue;
            ++rows;
            Answer(ListLetterAt(row));
            const int id = g.inventory[0].id;
            const int paid = kGoldExpCap - g.heroine.gold;
            SCOPED_TRACE(testing::Message() << "shop " << shop << " row " << row << ": " << line);
            ASSERT_NE(id, 0) << "the key bought nothing";
            EXPECT_EQ(line.rfind(RowLabel(row), 0), 0u);
            // The weapon shop's menu has always misspelt 銅 as 胴.
            const std::string name = ItemName(id) == std::string("銅のつるぎ") ? "胴のつるぎ" : ItemName(id);
            EXPECT_TRUE(Has(line, name)) << name;
            EXPECT_TRUE(Has(line, FullWidthPrice(paid))) << paid;
        }
    }
    // Every stocked row has its line, and no line stands without stock.
    EXPECT_EQ(rows, stocked);
    EXPECT_GT(stocked, 0);
}

TEST_F(EventTest, EachDishMenuLineNamesTheDishItsKeyServesAndItsPrice) {
    for (int row = 0; row < 4; ++row) {
        FreshGame();
        g.heroine.gold = kGoldExpCap;
        RunEvent(kFoodShop);
        Answer('z');  // the menu
        const std::string line = Line(row);
        Answer(ListLetterAt(row));
        const int paid = kGoldExpCap - g.heroine.gold;
        // "ころみんは <dish> を食べた"
        const std::string eaten = Line(0), head = "ころみんは ", tail = " を食べた";
        SCOPED_TRACE(testing::Message() << "row " << row << ": " << line << " / " << eaten);
        ASSERT_EQ(eaten.rfind(head, 0), 0u);
        ASSERT_GT(eaten.size(), head.size() + tail.size());
        const std::string dish = eaten.substr(head.size(), eaten.size() - head.size() - tail.size());
        EXPECT_EQ(line.rfind(RowLabel(row), 0), 0u);
        EXPECT_TRUE(Has(line, dish)) << dish;
        EXPECT_GT(paid, 0);
        EXPECT_TRUE(Has(line, FullWidthPrice(paid))) << paid;
    }
}

}  // namespace
