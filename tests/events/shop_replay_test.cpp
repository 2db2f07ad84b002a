// End to end through the keyboard: tests/events/shop_replay.txt walks to the
// village weapon shop, buys, equips, and sells back at a buy-back; the
// replay prints a state dump at five points, checked here.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<std::string> RunReplay(const std::string& script) {
    std::string command = std::string(PORPOR_TOOL) + " replay " + script + " --dir " + PORPOR_DATA_DIR;
    std::vector<std::string> lines;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return lines;
    std::string line;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        line += buffer;
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            lines.push_back(line);
            line.clear();
        }
    }
    EXPECT_EQ(pclose(pipe), 0);
    return lines;
}

bool Has(const std::string& dump, const std::string& part) { return dump.find(part) != std::string::npos; }

// The heroine's record of a dump (the battle copies also carry a gold field).
std::string Heroine(const std::string& dump) {
    size_t start = dump.find("\"heroine\":{");
    if (start == std::string::npos) return "";
    return dump.substr(start, dump.find('}', start) - start);
}

TEST(ShopReplay, BuyEquipAndSellBackByKeyboard) {
    const std::vector<std::string> dumps = RunReplay(std::string(PORPOR_SOURCE_DIR) + "/tests/events/shop_replay.txt");
    ASSERT_EQ(dumps.size(), 5u);

    const std::string& bought = dumps[0];
    EXPECT_TRUE(Has(bought, "\"heroineX\":11,\"heroineY\":10")) << bought;
    EXPECT_TRUE(Has(bought, "\"inventory\":[1,2,11,0,0,0,0,0,0,0,0,0]")) << bought;
    EXPECT_TRUE(Has(Heroine(bought), "\"gold\":0,")) << bought;

    const std::string& equipped = dumps[1];
    EXPECT_TRUE(Has(equipped, "\"inventory\":[1,11,2,0,0,0,0,0,0,0,0,0]")) << equipped;
    EXPECT_TRUE(Has(equipped, "\"uiMode\":\"f\"")) << equipped;

    const std::string& refused = dumps[2];
    EXPECT_TRUE(Has(refused, "\"currentEvent\":20")) << refused;
    EXPECT_TRUE(Has(refused, "\"inventory\":[1,11,2,0,0,0,0,0,0,0,0,0]")) << refused;
    EXPECT_TRUE(Has(Heroine(refused), "\"gold\":0,")) << refused;

    const std::string& sold = dumps[3];
    EXPECT_TRUE(Has(sold, "\"inventory\":[1,11,0,0,0,0,0,0,0,0,0,0]")) << sold;
    EXPECT_TRUE(Has(Heroine(sold), "\"gold\":40,")) << sold;

    EXPECT_TRUE(Has(dumps[4], "\"uiMode\":\"f\"")) << dumps[4];
}

}  // namespace
