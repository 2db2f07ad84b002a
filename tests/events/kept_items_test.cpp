// End to end through the keyboard: the key the ending needs (魔法のカギ) is
// refused on the item page and by the buy-back, while the thief's key can
// be thrown away and the coin sold, as the map checker decided.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_command.h"

namespace {

bool Has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// The state dumps a replay printed, one per line.
std::vector<std::string> Dumps(const std::string& out) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < out.size()) {
        size_t end = out.find('\n', start);
        if (end == std::string::npos) end = out.size();
        if (out.compare(start, 9, "{\"frame\":") == 0) lines.push_back(out.substr(start, end - start));
        start = end + 1;
    }
    return lines;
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
    CommandResult r = RunCommand("printf '" + script + "' | " + PORPOR_TOOL + " replay - --dir " + PORPOR_DATA_DIR);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::vector<std::string> d = Dumps(r.out);
    ASSERT_EQ(d.size(), 4u) << r.out;

    EXPECT_TRUE(Has(d[0], Utf8(u8"魔法のカギは捨てたくないんやよ～"))) << d[0];
    EXPECT_TRUE(Has(d[0], "\"inventory\":[38,37,40,0,")) << d[0];

    EXPECT_TRUE(Has(d[1], Utf8(u8"盗賊のカギを捨てたやよ"))) << d[1];
    EXPECT_TRUE(Has(d[1], "\"inventory\":[38,40,0,")) << d[1];

    EXPECT_TRUE(Has(d[2], Utf8(u8"残念ですが、そのアイテムは買い取れません"))) << d[2];
    EXPECT_TRUE(Has(d[2], "\"inventory\":[38,40,0,")) << d[2];

    EXPECT_TRUE(Has(d[3], "\"inventory\":[38,0,")) << d[3];
    EXPECT_TRUE(Has(d[3], "\"gold\":250,")) << d[3];
}
