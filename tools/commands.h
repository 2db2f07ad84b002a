// The commands of porpor-tool, the developer's window into the game.
#pragma once

#include <cstddef>

int ToolReplay(int argc, char** argv);
int ToolMapDump(int argc, char** argv);
int ToolMapPng(int argc, char** argv);
int ToolSheet(int argc, char** argv);
int ToolSaveDecode(int argc, char** argv);
int ToolSaveEncode(int argc, char** argv);
int ToolBench(int argc, char** argv);
int ToolAutoplay(int argc, char** argv);
int ToolGlyphAtlas(int argc, char** argv);
int ToolHoldLock(int argc, char** argv);

// Starts the headless game with data (and saves) from dir, or beside the
// executable when dir is null. False when the kit cannot start.
bool StartHeadlessGame(const char* dir, unsigned seed, const char* argv0);

// The game's data for a tool run without --dir: the executable's own folder
// in a build, else the installed game's data folder found from it (the
// executable's folder when neither holds the data, so that the errors name it).
void FindToolData(const char* argv0, char* out, size_t outSize);
// True when dir is the installed game's data folder, which belongs to the
// system: a tool never saves into it.
bool IsInstalledData(const char* dir);

// A fresh save folder /tmp/porpor-TOOL-XXXXXX (false when none can be made),
// and its removal with the files in it.
bool MakeTempSaveDir(char* out, size_t outSize, const char* tool);
void RemoveTempSaveDir(const char* dir);
