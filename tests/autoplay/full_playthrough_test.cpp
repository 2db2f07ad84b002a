// A whole game played by the automated player through the keys alone: the
// results page is reached, the game it saved there loads again, and the
// second leg beats the god and collects the hidden spot's bonus.
#include <filesystem>
#include <gtest/gtest.h>

#include "support/run_command.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Removes a test's scratch folder; one that is already gone is fine.
void RemoveTree(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

using ToolRun = CommandResult;

ToolRun Autoplay(const std::string& args) {
    return RunCommand(std::string(PORPOR_TOOL) + " autoplay --json --dir " + PORPOR_DATA_DIR + " " + args +
                      " 2>/dev/null");
}

bool Has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// The number after "key": in the JSON line, or -1.
int Field(const std::string& s, const std::string& key) {
    const size_t at = s.find("\"" + key + "\": ");
    return at == std::string::npos ? -1 : std::atoi(s.c_str() + at + key.size() + 4);
}

size_t Count(const std::string& s, const std::string& part) {
    size_t n = 0;
    for (size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1)) ++n;
    return n;
}

TEST(Autoplay, FinishesTheGameAndTheSaveLoads) {
    char saves[] = "/tmp/porpor-autoplay-test-XXXXXX";
    ASSERT_NE(mkdtemp(saves), nullptr);
    ToolRun r = Autoplay(std::string("--seed 1 --saves ") + saves);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(Has(r.out, "\"reachedResults\": true")) << r.out;
    EXPECT_TRUE(Has(r.out, "\"saveLoaded\": true")) << r.out;
    EXPECT_TRUE(Has(r.out, "\"failure\": \"\"")) << r.out;
    EXPECT_TRUE(Has(r.out, "\"godBeaten\": true")) << r.out;
    EXPECT_TRUE(Has(r.out, "\"bonusCollected\": true")) << r.out;
    // A fair curve: few defeats before the ending, each with its place, and
    // every boss met at a level that can beat it.
    EXPECT_LE(Field(r.out, "storyDefeats"), 3) << r.out;
    EXPECT_EQ(Count(r.out, "\"afterEnding\": false"), static_cast<size_t>(Field(r.out, "storyDefeats"))) << r.out;
    EXPECT_EQ(Count(r.out, "\"monsterLevel\""), static_cast<size_t>(Field(r.out, "defeats"))) << r.out;
    for (const char* boss : {"witchLevel", "finalLevel", "godLevel"}) EXPECT_GE(Field(r.out, boss), 20) << boss;
    // The results page saved the game into the run's own folder.
    const std::string save = std::string(saves) + "/55.poru";
    FILE* f = std::fopen(save.c_str(), "rb");
    EXPECT_NE(f, nullptr) << save;
    if (f) std::fclose(f);
    std::remove(save.c_str());
    rmdir(saves);
}

TEST(Autoplay, PlaysTheWholeGameInEnglish) {
    char saves[] = "/tmp/porpor-autoplay-en-XXXXXX";
    ASSERT_NE(mkdtemp(saves), nullptr);
    ToolRun r = Autoplay(std::string("--seed 1 --lang en --saves ") + saves);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(Has(r.out, "\"reachedResults\": true")) << r.out;
    EXPECT_TRUE(Has(r.out, "\"language\": \"en\"")) << r.out;
    EXPECT_TRUE(Has(r.out, "\"untranslatedDraws\": 0,")) << r.out;
    RemoveTree(saves);
}

TEST(Autoplay, RejectsUnknownOptions) {
    ToolRun r = Autoplay("--no-such-option");
    EXPECT_EQ(r.exitCode, 2);
}

}  // namespace
