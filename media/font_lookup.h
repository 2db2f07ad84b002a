// Finding the text font on the player's system rather than shipping one:
// IPA Gothic first, else any scalable font that covers Japanese. The desktop
// backends ask fontconfig (font_lookup_fontconfig.cpp); a backend without
// fontconfig supplies its own FindGameFont.
#pragma once

struct GameFont {
    char path[1024];    // the font file; "" when nothing was found
    int index;          // the face within the file (font collections hold several)
    char family[128];   // the family name fontconfig gives first, UTF-8
    bool fallback;      // true when this is not IPA Gothic
};

// Looks up the font the game draws its text with; false (and an empty path)
// when no installed font covers Japanese. IPA Gothic at its packaged place
// is taken without asking fontconfig, unless the environment sets fontconfig
// up (FONTCONFIG_FILE, FONTCONFIG_PATH, FONTCONFIG_SYSROOT).
bool FindGameFont(GameFont* out);

// The same lookup against one fontconfig configuration file instead of the
// system's (tests point it at a folder of their choosing).
bool FindGameFontWithConfig(const char* configFile, GameFont* out);
