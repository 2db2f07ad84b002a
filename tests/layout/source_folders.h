// The folders that hold code, for the checks that read the source tree: the
// game's, bottom layer first, then the browser's entry, the tools and the
// fuzzers. A new folder of code is added here once and every check reads it.
#pragma once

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
