// End to end through the keyboard: tests/events/shop_replay.txt walks to the
// village weapon shop, buys, equips, and sells back at a buy-back; the
// replay prints a state dump at five points, checked here.
#include <gtest/gtest.h>

#include "core/ids.h"
#include "support/json.h"
#include "support/replay.h"

#include <string>
#include <vector>

namespace {

std::string Join(const std::vector<std::string>& v) {
    std::string out;
    for (const std::string& x : v) out += (out.empty() ? "" : ",") + x;
    return out;
}

TEST(ShopReplay, BuyEquipAndSellBackByKeyboard) {
    const std::string script = std::string(PORPOR_SOURCE_DIR) + "/tests/events/shop_replay.txt";
    const std::vector<std::string> lines = ReplayFileDumps(script);
    ExpectCleanEnglishReplay(script, 0);
    ASSERT_EQ(lines.size(), 5u);
    std::vector<Json> dumps;
    for (const std::string& line : lines) dumps.push_back(ParseJson(line));

    const Json& bought = dumps[0];
    EXPECT_EQ(bought.Int("heroineX"), 11);
    EXPECT_EQ(bought.Int("heroineY"), 10);
    EXPECT_EQ(Join(JsonList(bought, "inventory")), "1,2,11,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(bought.Int("heroine.gold"), 0);

    const Json& equipped = dumps[1];
    EXPECT_EQ(Join(JsonList(equipped, "inventory")), "1,11,2,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(equipped.At("uiMode"), "f");

    const Json& refused = dumps[2];
    EXPECT_EQ(refused.Int("currentEvent"), kBuyBack);
    EXPECT_EQ(Join(JsonList(refused, "inventory")), "1,11,2,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(refused.Int("heroine.gold"), 0);

    const Json& sold = dumps[3];
    EXPECT_EQ(Join(JsonList(sold, "inventory")), "1,11,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(sold.Int("heroine.gold"), 40);

    EXPECT_EQ(dumps[4].At("uiMode"), "f");
}

}  // namespace
