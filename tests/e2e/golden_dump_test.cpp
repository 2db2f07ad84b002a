// End to end against a golden file: tests/e2e/golden_replay.txt walks the
// village, buys at the weapon shop and fights on the world map from a fixed
// seed; its final state dump must equal tests/e2e/golden_replay.json field
// by field. When a change of behaviour is meant, remake the golden file:
//   build/porpor-tool replay tests/e2e/golden_replay.txt --dir build > tests/e2e/golden_replay.json
#include <gtest/gtest.h>

#include "support/files.h"
#include "support/json.h"
#include "support/replay.h"
#include "support/run_command.h"

#include <string>
#include <vector>

namespace {

TEST(GoldenDump, VillageShopBattleReplayEndsInTheGoldenState) {
    const std::string dir = std::string(PORPOR_SOURCE_DIR) + "/tests/e2e/";
    CommandResult r = ReplayFileInBothLanguages(dir + "golden_replay.txt");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const Json golden = ParseJson(ReadFile(dir + "golden_replay.json"));
    const Json actual = ParseJson(r.out);
    // The route must really pass through the shop and into the battle, or
    // the golden file would guard an empty walk.
    ASSERT_EQ(golden.At("sceneCode"), "2");
    ASSERT_NE(golden.At("inventory.1"), "0");
    std::string report;
    for (const std::string& line : DiffJson(golden, actual)) report += "  " + line + "\n";
    EXPECT_EQ(report, "") << "the dump differs from golden_replay.json:\n" << report;
}

// The reader the dump checks rely on: paths into objects and arrays, escapes,
// and a diff that names each differing, missing and extra field.
TEST(GoldenDump, JsonReaderFindsFieldsAndDiffsByPath) {
    const Json a = ParseJson(R"({"a":1,"b":{"c":[5,"x\"y",true]},"e":[],"u":"\u3053"})");
    EXPECT_EQ(a.At("a"), "1");
    EXPECT_EQ(a.Int("b.c.0"), 5);
    EXPECT_EQ(a.At("b.c.1"), "x\"y");
    EXPECT_EQ(a.At("b.c.2"), "true");
    EXPECT_EQ(a.At("u"), "\xE3\x81\x93");
    EXPECT_EQ(a.Find("b.c.3"), nullptr);
    EXPECT_EQ(a.Find("zz"), nullptr);
    EXPECT_THROW(a.At("b.d"), std::runtime_error);
    const Json b = ParseJson(R"({"a":"1","b":{"c":[5,"x\"y"]},"e":[],"u":"\u3053","n":null})");
    const std::vector<std::string> want = {
        "a: expected 1, got \"1\"",
        "b.c.2: missing (expected true)",
        "n: unexpected field (null)",
    };
    EXPECT_EQ(DiffJson(a, b), want);
    EXPECT_TRUE(DiffJson(a, a).empty());
    for (const char* bad : {"{\"a\":}", "[1,2", "{\"a\":1} x", "\"open"})
        EXPECT_THROW(ParseJson(bad), std::runtime_error) << bad;
}

// What the device comparisons leave aside: exactly the named fields, first,
// last or between, at any depth and of any value, and nothing that only
// looks like one inside a text or a longer name.
TEST(GoldenDump, WithoutFieldsDropsExactlyTheNamedFields) {
    struct Case {
        const char* dump;
        std::vector<std::string> names;
        const char* left;
    };
    const Case cases[] = {
        {R"({"frame":24,"sceneCode":"1","padCursor":-1})", {"frame", "padCursor"}, R"({"sceneCode":"1"})"},
        {R"({"a":1,"windowOptions":[{"key":"Z","box":[1,2]},{"key":"]"}],"b":2})", {"windowOptions"},
         R"({"a":1,"b":2})"},
        {R"({"bindings":{"up":"UP","pad":{"a":"}"}},"b":[1,{"frame":3,"x":4}]})", {"bindings", "frame"},
         R"({"b":[1,{"x":4}]})"},
        {R"({"line":"\"frame\":7,","xframe":1,"frames":2,"inputDevice":"pad"})", {"frame", "inputDevice"},
         R"({"line":"\"frame\":7,","xframe":1,"frames":2})"},
        {R"({"only":5})", {"only"}, "{}"},
        {"ended at frame 5", {"frame"}, "ended at frame 5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithoutFields(c.dump, c.names), c.left) << c.dump;
        if (c.left[0] == '{') {
            EXPECT_NO_THROW(ParseJson(WithoutFields(c.dump, c.names))) << c.dump;
        }
    }
}

}  // namespace
