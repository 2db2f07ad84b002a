// A map's kind and an item's kind are columns of their catalogue rows: no
// game code, tool or test decides them by an id range. This reads the
// sources and names each line that compares a map or an item id by order.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "layout/source_folders.h"

namespace {

// The game, its browser entry, its tools and the tests.
const std::vector<std::string> kFolders = CodeAndTestFolders();

// This file alone: its cases show the patterns on purpose.
bool Skipped(const std::string& file) { return file == "tests/layout/kinds_by_column_test.cpp"; }

struct Pattern {
    const char* what;
    std::regex re;
};

const std::vector<Pattern>& Patterns() {
    static const std::vector<Pattern> patterns = {
        {"a kind by the old range names",
         std::regex(R"(\bk(First|Last)(DungeonMap|Weapon|Armour|Carried|Consumable|Legendary)\b)")},
        {"a map id compared by order with a named map",
         std::regex(R"([<>]=?\s*kMap(?!Count\b|BufferSide\b)[A-Z]\w*|\bkMap(?!Count\b|BufferSide\b)[A-Z]\w*\s*[<>])")},
        {"a map id compared by order with a number", std::regex(R"(\b\w*[Mm]ap\w*\s*[<>]=?\s*[1-9])")},
        {"an item id compared by order with a number",
         std::regex(R"((\bid|\.id|[Ii]temId)\s*[<>]=?\s*[1-9]|\b[1-9]\d*\s*[<>]=?\s*(id|\w+\.id|[Ii]temId)\b)")},
        {"an item id compared by order with a named item",
         std::regex(R"((\bid|\.id|[Ii]temId)\s*[<>]=?\s*k(?!\w*(Count|Size)\b)[A-Z]\w*)")},
    };
    return patterns;
}

TEST(KindsByColumn, NoMapOrItemKindIsAnIdRange) {
    std::vector<std::string> found;
    ForEachSourceLine(kFolders, [&](const std::string& file, int n, const std::string& line) {
        if (Skipped(file)) return;
        // Only a comparison or an old range name can match.
        if (line.find_first_of("<>") == std::string::npos && line.find("kFirst") == std::string::npos &&
            line.find("kLast") == std::string::npos)
            return;
        for (const Pattern& p : Patterns())
            if (std::regex_search(line, p.re)) found.push_back(file + ":" + std::to_string(n) + ": " + p.what);
    });
    std::string report;
    for (const std::string& f : found) report += f + "\n";
    EXPECT_TRUE(found.empty()) << report;
}

// The patterns catch what they are meant to and leave bounds checks alone.
TEST(KindsByColumn, PatternsTellRangesFromBounds) {
    struct Case {
        const char* line;
        bool flagged;
    };
    const Case cases[] = {
        {"if (g.currentMap >= kFirstDungeonMap && g.currentMap <= kLastDungeonMap)", true},
        {"if (map == kMapWorld || map >= kMapHomeVillage) return;", true},
        {"if (mapId < 1 || mapId > 20) return nullptr;", true},
        {"if (item.id <= 10 && k == EquippedWeaponSlot())", true},
        {"if (id >= kFirstCarried && id <= kLastCarried)", true},
        {"if (s.id >= kHealingBerry)", true},
        {"if (mapId < 0 || mapId >= kMapCount) return;", false},
        {"if (id < 0 || id >= kItemCatalogueSize) return;", false},
        {"if (g.currentMap == kMapWorld) return;", false},
        {"if (IsWeapon(id)) Equip(slot);", false},
    };
    for (const Case& c : cases) {
        bool hit = false;
        for (const Pattern& p : Patterns()) hit = hit || std::regex_search(std::string(c.line), p.re);
        EXPECT_EQ(hit, c.flagged) << c.line;
    }
}

}  // namespace
