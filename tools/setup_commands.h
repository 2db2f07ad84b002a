// The set-up lines of the replay language that change the running game at
// once: "set PATH VALUE", "warp MAP X Y", "give ID" and "battle MONSTER". Replay scripts and
// the web page's test hook both run them through here.
#pragma once

#include <span>

// A whole decimal number from min to max into *out; false otherwise.
bool ParseCount(const char* s, long long* out, long long min, long long max);

// Runs one set-up line split into n tokens (tokens[0] is the command). False
// for another command or a bad line. A warp leaves the title as Z would and
// loads the map; its black wait runs in the frames that follow.
// A battle starts from a map, with the catalogue's monster of that id.
bool RunSetupLine(int n, char** tokens);
// The same; on a bad line *why says what is wrong (a constant text).
bool RunSetupLine(int n, char** tokens, const char** why);

// One set-up command: its name, its line as the usage shows it, what runs it
// (false and *why on a bad line), and whether a map change's black wait
// follows it in the frames after.
struct SetupCommand {
    const char* name;
    const char* usage;
    bool (*run)(int n, char** tokens, const char** why);
    bool loadsMap = false;
};

// Every set-up command, and one by name (null for another word).
std::span<const SetupCommand> SetupCommands();
const SetupCommand* FindSetupCommand(const char* name);
