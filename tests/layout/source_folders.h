// The folders that hold code, for the checks that read the source tree: the
// game's, bottom layer first, then the browser's entry, the tools and the
// fuzzers. A new folder of code is added here once and every check reads it.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

inline const std::vector<std::string> kCodeFolders = {"core",   "media", "lang",  "world", "items",
                                                      "save",   "battle", "events", "field", "shell",
                                                      "web",    "tools", "fuzz"};

// The same and the tests, for the checks that hold tests to the vocabulary.
inline std::vector<std::string> CodeAndTestFolders() {
    std::vector<std::string> folders = kCodeFolders;
    folders.push_back("tests");
    return folders;
}

// Calls visit(file, number, line) for every line of every .cpp and .h under
// the folders, the file named relative to the source tree.
template <typename Visit>
void ForEachSourceLine(const std::vector<std::string>& folders, Visit visit) {
    namespace fs = std::filesystem;
    const fs::path root = PORPOR_SOURCE_DIR;
    for (const std::string& folder : folders) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            const std::string file = fs::relative(entry.path(), root).string();
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) visit(file, n, line);
        }
    }
}
