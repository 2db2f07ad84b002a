// The commands of porpor-tool, the developer's window into the game.
#pragma once

int ToolReplay(int argc, char** argv);
int ToolMapDump(int argc, char** argv);
int ToolMapPng(int argc, char** argv);
int ToolSheet(int argc, char** argv);
int ToolSaveDecode(int argc, char** argv);
int ToolSaveEncode(int argc, char** argv);
int ToolBench(int argc, char** argv);
int ToolAutoplay(int argc, char** argv);

// Starts the headless game with data (and saves) from dir, or beside the
// executable when dir is null. False when the kit cannot start.
bool StartHeadlessGame(const char* dir, unsigned seed, const char* argv0);
