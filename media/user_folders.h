// Where the game's files live on a desktop: the data folder, the save
// folder and the folder F12 screenshots go to (XDG's folders on Linux,
// %APPDATA% and the Pictures folder on Windows). The choices are functions of
// the environment passed in, so tests check them without the user's home.
#pragma once

#include <cstddef>

// The environment variables the choices look at (null when unset).
struct UserEnv {
    const char* home;            // $HOME, else the password database's home
    const char* xdgDataHome;     // $XDG_DATA_HOME
    const char* xdgConfigHome;   // $XDG_CONFIG_HOME
    const char* xdgPicturesDir;  // $XDG_PICTURES_DIR
    const char* appData;         // Windows: %APPDATA% (the Roaming folder)
    const char* pictures;        // Windows: the Pictures known folder
};
UserEnv ReadUserEnv();

// The first of exeDir and exeDir/installRel (or installRel itself when it is
// absolute) that holds a gazou folder; false when none does.
bool FindDataDir(const char* exeDir, const char* installRel, char* out, size_t outSize);

// Windows: %APPDATA%/Porpor Quest/YAYO. Else $XDG_DATA_HOME/porpor-quest/YAYO,
// else ~/.local/share/porpor-quest/YAYO; false when neither variable is an
// absolute path.
bool ChooseSaveDir(const UserEnv& env, char* out, size_t outSize);

// XDG_PICTURES_DIR from the text of a user-dirs.dirs file, "$HOME/" expanded;
// false when the line is missing, malformed or names $HOME itself (which
// xdg-user-dirs uses to mean "no such folder").
bool PicturesDirFromUserDirs(const char* text, const char* home, char* out, size_t outSize);

// The game's folder in Windows' %APPDATA% (its saves in YAYO under it).
constexpr const char* kWindowsDataFolder = "Porpor Quest";

// The folder F12's pictures go into inside the pictures folder: the game's
// name in ASCII, which a reader of either language finds and every file
// system takes. (Earlier versions used the Japanese name; the pictures
// already there stay.)
constexpr const char* kScreenshotFolder = "Porpor Quest";

// F12's folder: <pictures>/Porpor Quest, the pictures folder being Windows'
// known folder, else $XDG_PICTURES_DIR, else user-dirs.dirs's in the config
// folder; with no pictures folder, the save folder itself.
void ChooseScreenshotDir(const UserEnv& env, const char* saveDir, char* out, size_t outSize);

// Creates a folder and every missing parent; true when it exists afterwards.
bool MakeFolderPath(const char* path);

// The folder F12 writes into (set by the game's main; "" = working folder).
void SetScreenshotDir(const char* dir);
const char* GetScreenshotDir();
