// The state dump of the developer tool (JSON, texts in UTF-8) and the
// set-up writes of replay scripts. The field names are a contract: later
// versions add fields and never rename one or change what it means.
#pragma once

#include <cstdio>

// Writes the whole state as one JSON object.
void DumpStateJson(FILE* out);
// Sets one field of the dump by its path ("heroine.gold", "objects.46.eventState",
// "messageSpeed", "inventory.3" for an item id). False for an unknown path or
// a value that does not fit the field.
bool SetStateField(const char* path, const char* value);
