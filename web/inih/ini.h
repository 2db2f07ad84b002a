// The browser build's stand-in for libinih: Debian ships that library only
// as a binary, so WebAssembly gets this reader of the same small format
// (the subset the settings file uses) behind the same function.
#pragma once

#include <cstdio>

typedef int (*ini_handler)(void* user, const char* section, const char* name, const char* value);

// Calls the handler for every name=value line; 0 when the whole file was
// read, else the number of the first bad line (the handler's 0 also counts).
int ini_parse_file(FILE* file, ini_handler handler, void* user);
