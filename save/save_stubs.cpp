// Placeholders for save operations not written yet.
#include "save/save.h"

void SaveGame() {}
int LoadGame() { return 0; }
