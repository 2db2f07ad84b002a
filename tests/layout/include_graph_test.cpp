// The layers of the source tree, read from the includes themselves: folders
// depend on each other one way only (the battle's one hook into the story is
// the single way back), and only the media kit sees SDL.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "layout/source_folders.h"

namespace {

namespace fs = std::filesystem;

// The folders of the game and its tools; tests sit above them all.
const std::vector<std::string>& kFolders = kCodeFolders;

// The one include that may run against the layers: the battle tells the
// story how it ended, while the story starts battles.
const std::string kHookFrom = "battle";
const std::string kHookHeader = "events/outcomes.h";

struct Include {
    std::string file;    // the including file, relative to the source tree
    int line;
    std::string target;  // what is written between the quotes or brackets
    bool angled;
};

std::vector<Include> IncludesOf(const fs::path& root, const std::string& folder) {
    std::vector<Include> out;
    const fs::path dir = root / folder;
    if (!fs::exists(dir)) return out;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(entry.path());
        std::string text;
        int n = 0;
        while (std::getline(in, text)) {
            ++n;
            const size_t at = text.find_first_not_of(" \t");
            if (at == std::string::npos || text.compare(at, 8, "#include") != 0) continue;
            const size_t open = text.find_first_of("\"<", at + 8);
            if (open == std::string::npos) continue;
            const char close = text[open] == '"' ? '"' : '>';
            const size_t end = text.find(close, open + 1);
            if (end == std::string::npos) continue;
            out.push_back({fs::relative(entry.path(), root).string(), n, text.substr(open + 1, end - open - 1),
                           close == '>'});
        }
    }
    return out;
}

// The folder an include names ("world/world.h" -> "world"), or "" for a
// header of the same folder or of the system.
std::string FolderOf(const Include& inc) {
    if (inc.angled) return "";
    const size_t slash = inc.target.find('/');
    return slash == std::string::npos ? "" : inc.target.substr(0, slash);
}

using Graph = std::map<std::string, std::map<std::string, std::string>>;  // from -> to -> an example

Graph FolderGraph(const fs::path& root, bool withHook) {
    Graph graph;
    for (const std::string& from : kFolders) {
        graph[from];
        for (const Include& inc : IncludesOf(root, from)) {
            const std::string to = FolderOf(inc);
            if (to.empty() || to == from || std::find(kFolders.begin(), kFolders.end(), to) == kFolders.end())
                continue;
            if (!withHook && from == kHookFrom && inc.target == kHookHeader) continue;
            graph[from].emplace(to, inc.file + ":" + std::to_string(inc.line) + " includes " + inc.target);
        }
    }
    return graph;
}

// A cycle of the graph as "a -> b -> a" with the includes that close it,
// or "" when there is none.
std::string FindCycle(const Graph& graph) {
    std::map<std::string, int> colour;  // 0 unseen, 1 on the path, 2 done
    std::vector<std::string> path;
    std::string found;
    std::function<bool(const std::string&)> visit = [&](const std::string& node) {
        colour[node] = 1;
        path.push_back(node);
        for (const auto& [next, example] : graph.at(node)) {
            if (!graph.count(next)) continue;
            if (colour[next] == 1) {
                auto from = std::find(path.begin(), path.end(), next);
                for (auto it = from; it != path.end(); ++it) {
                    const std::string& to = (it + 1 == path.end()) ? next : *(it + 1);
                    found += "\n  " + *it + " -> " + to + "  (" + graph.at(*it).at(to) + ")";
                }
                return true;
            }
            if (colour[next] == 0 && visit(next)) return true;
        }
        path.pop_back();
        colour[node] = 2;
        return false;
    };
    for (const auto& [node, edges] : graph)
        if (colour[node] == 0 && visit(node)) break;
    return found;
}

TEST(IncludeGraph, FoldersFormNoCycleBesideTheBattleHook) {
    const Graph graph = FolderGraph(PORPOR_SOURCE_DIR, false);
    const std::string cycle = FindCycle(graph);
    EXPECT_EQ(cycle, "") << "the folders include each other in a circle:" << cycle;
}

TEST(IncludeGraph, TheHookIsTheOnlyWayBack) {
    // With the hook counted, the battle and the story form the one cycle.
    const Graph graph = FolderGraph(PORPOR_SOURCE_DIR, true);
    ASSERT_TRUE(graph.at("battle").count("events")) << "the battle no longer reports to the story";
    ASSERT_TRUE(graph.at("events").count("battle")) << "the story no longer starts battles";
    // The bottom layer stands on the media kit and the text catalogue
    // alone, never on a rule folder.
    for (const auto& [to, example] : graph.at("core")) EXPECT_TRUE(to == "media" || to == "lang") << example;
}

TEST(IncludeGraph, TheCycleFinderSeesACircle) {
    // The finder itself, on a small made-up graph: a -> b -> c -> a.
    Graph graph = {{"a", {{"b", "x"}}}, {"b", {{"c", "y"}}}, {"c", {{"a", "z"}}}, {"d", {{"a", "w"}}}};
    EXPECT_NE(FindCycle(graph), "");
    graph["c"].clear();
    EXPECT_EQ(FindCycle(graph), "");
}

TEST(IncludeGraph, OnlyTheMediaKitIsCompiledWithSdlsHeaders) {
    // The build's own record of every compile: SDL's include folder may
    // appear only for the kit and the kit's tests.
    std::ifstream in(std::string(PORPOR_BUILD_DIR) + "/compile_commands.json");
    ASSERT_TRUE(in) << "no compile_commands.json in the build folder";
    std::string line, command;
    int seen = 0;
    while (std::getline(in, line)) {
        const size_t c = line.find("\"command\": \"");
        if (c != std::string::npos) command = line;
        const size_t f = line.find("\"file\": \"");
        if (f == std::string::npos) continue;
        const std::string file = line.substr(f + 9);
        ++seen;
        // The kit's library, its tests, and the kit's own small programs.
        const bool kit = command.find("CMakeFiles/porpor_media.dir/") != std::string::npos ||
                         command.find("CMakeFiles/test_media.dir/") != std::string::npos ||
                         file.find(std::string(PORPOR_SOURCE_DIR) + "/media/") == 0;
        if (!kit) {
            EXPECT_EQ(command.find("include/SDL2"), std::string::npos) << file;
        }
    }
    EXPECT_GT(seen, 50);
}

TEST(IncludeGraph, OnlyTheMediaKitIncludesSdl) {
    for (const std::string& folder : kFolders) {
        if (folder == "media") continue;
        for (const Include& inc : IncludesOf(PORPOR_SOURCE_DIR, folder))
            EXPECT_EQ(inc.target.rfind("SDL", 0), std::string::npos) << inc.file << ":" << inc.line;
    }
}

TEST(IncludeGraph, InsideTheKitOnlyTheSdlBackendIncludesSdl) {
    // The shared files and the browser backend are built without SDL; the
    // desktop's backend keeps it in its own folder.
    for (const Include& inc : IncludesOf(PORPOR_SOURCE_DIR, "media")) {
        if (inc.file.rfind("media/sdl/", 0) == 0) continue;
        EXPECT_EQ(inc.target.rfind("SDL", 0), std::string::npos) << inc.file << ":" << inc.line;
    }
}

TEST(IncludeGraph, TheBackendsKeepToTheirFolders) {
    // A backend's files are its own: the shared ones above them and the other
    // backend never include them; the browser's entry may take its backend's
    // header (the tests probe what they test).
    for (const std::string& folder : kFolders) {
        for (const Include& inc : IncludesOf(PORPOR_SOURCE_DIR, folder)) {
            for (const std::string backend : {"media/sdl/", "media/web/"}) {
                if (inc.target.rfind(backend, 0) != 0 || inc.file.rfind(backend, 0) == 0) continue;
                if (backend == "media/web/" && inc.file == "web/web_main.cpp") continue;
                ADD_FAILURE() << inc.file << ":" << inc.line << " includes " << inc.target;
            }
        }
    }
}

TEST(IncludeGraph, TheGameLeavesTheKitsDeveloperHooksAlone) {
    // Headless running, scripted keys and reading the screen back are for
    // tools and tests; a rule that needed them would behave differently there.
    for (const std::string folder : {"core", "lang", "world", "items", "save", "battle", "events", "field", "shell"})
        for (const Include& inc : IncludesOf(PORPOR_SOURCE_DIR, folder))
            EXPECT_NE(inc.target, "media/media_dev.h") << inc.file << ":" << inc.line;
}

}  // namespace
