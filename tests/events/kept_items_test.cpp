// End to end through the keyboard: the key the ending needs (魔法のカギ) is
// refused on the item page and by the buy-back, while the thief's key can
// be thrown away and the coin sold, as the map checker decided.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/json.h"
#include "support/replay.h"
#include "support/run_command.h"

namespace {

bool Has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// The message lines of a dump, joined, to look for one line among them.
std::string Lines(const Json& d) {
    std::string out;
    for (const std::string& line : JsonList(d, "messageLines")) out += line + "\n";
    return out;
}

// The first n inventory slots of a dump, joined.
std::string Slots(const Json& d, size_t n) {
    std::vector<std::string> inv = JsonList(d, "inventory");
    std::string out;
    for (size_t i = 0; i < n && i < inv.size(); ++i) out += (i ? "," : "") + inv[i];
    return out;
}

std::string Utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

}  // namespace

TEST(KeptItems, TheMagicKeyIsNeitherThrownAwayNorSold) {
    const std::string script =
        "keys Z 1\nwait 60\n"
        "give 38\ngive 37\ngive 40\n"
        // item list, slot 0 (magic key), X: refused
        "keys C 1\nwait 14\nkeys Z 1\nwait 14\nkeys X 1\nwait 14\nstate -\nkeys Z 1\nwait 14\n"
        // item list, slot 1 (thief's key), X: thrown away
        "keys C 1\nwait 14\nkeys X 1\nwait 14\nkeys X 1\nwait 14\nstate -\nkeys Z 1\nwait 14\n"
        // the castle town's buy-back: greeting, sell list, row 0 (magic key): refused
        "warp 22 12 36\nkeys Z 1\nwait 14\nkeys Z 1\nwait 14\nkeys Z 1\nwait 14\nstate -\n"
        // greeting, sell list, row 1 (coin): bought for 250
        "keys Z 1\nwait 14\nkeys Z 1\nwait 14\nkeys X 1\nwait 14\nstate -\n";
    CommandResult r = ReplayInBothLanguages(script, "2>/dev/null");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::vector<Json> d = ParseDumps(r.out);
    ASSERT_EQ(d.size(), 4u) << r.out;

    EXPECT_TRUE(Has(Lines(d[0]), Utf8(u8"魔法のカギは捨てたくないんやよ～"))) << Lines(d[0]);
    EXPECT_EQ(Slots(d[0], 4), "38,37,40,0");

    EXPECT_TRUE(Has(Lines(d[1]), Utf8(u8"盗賊のカギを捨てたやよ"))) << Lines(d[1]);
    EXPECT_EQ(Slots(d[1], 3), "38,40,0");

    EXPECT_TRUE(Has(Lines(d[2]), Utf8(u8"残念ですが、そのアイテムは買い取れません"))) << Lines(d[2]);
    EXPECT_EQ(Slots(d[2], 3), "38,40,0");

    EXPECT_EQ(Slots(d[3], 2), "38,0");
    EXPECT_EQ(d[3].Int("heroine.gold"), 250);
}
