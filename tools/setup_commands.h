// The set-up lines of the replay language that change the running game at
// once: "set PATH VALUE", "warp MAP X Y", "give ID" and "battle MONSTER". Replay scripts and
// the web page's test hook both run them through here.
#pragma once

// A whole decimal number from min to max into *out; false otherwise.
bool ParseCount(const char* s, long* out, long min, long max);

// Runs one set-up line split into n tokens (tokens[0] is the command). False
// for another command or a bad line. A warp leaves the title as Z would and
// loads the map; its black wait runs in the frames that follow.
// A battle starts from a map, with the catalogue's monster of that id.
bool RunSetupLine(int n, char** tokens);
// The same; on a bad line *why says what is wrong (a constant text).
bool RunSetupLine(int n, char** tokens, const char** why);
