// The system calls a program makes, from a trace `strace -f -qq -o LOG`
// wrote: each call's name in order, and its whole line.
#pragma once

#include <fstream>
#include <string>
#include <vector>

inline std::vector<std::string> TracedCalls(const std::string& log, std::vector<std::string>* lines) {
    std::vector<std::string> calls;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        const size_t name = line.find_first_not_of("0123456789 ");
        const size_t paren = name == std::string::npos ? name : line.find('(', name);
        if (paren == std::string::npos) continue;
        calls.push_back(line.substr(name, paren - name));
        lines->push_back(line);
    }
    return calls;
}
