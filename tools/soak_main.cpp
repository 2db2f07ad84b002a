// porpor-soak: the long random-input run as a program of its own (see
// tools/soak.h); built beside porpor-tool by cmake/reliability.cmake.
#include "tools/soak.h"

int main(int argc, char** argv) { return ToolSoak(argc, argv); }
