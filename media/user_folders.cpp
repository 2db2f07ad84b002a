// Where the game's files live on a desktop: the data folder, the save
// folder (XDG data home; Windows' %APPDATA%) and the screenshot folder (XDG
// pictures folder, read from the environment or user-dirs.dirs; Windows'
// Pictures folder; else the save folder).
#include "media/user_folders.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "media/os.h"
#include "media/safe_file.h"

namespace {

std::string screenshotDir;

bool IsAbsolute(const char* path) { return OsIsAbsolutePath(path); }

bool IsDir(const std::string& path) { return OsLookAt(path.c_str()).kind == OsKind::kFolder; }

bool CopyOut(const std::string& s, char* out, size_t outSize) {
    if (!out || outSize == 0 || s.size() >= outSize) return false;
    std::memcpy(out, s.c_str(), s.size() + 1);
    return true;
}

// The text of user-dirs.dirs, read as every file the game reads: never
// waiting on a FIFO, never more than a sane size; "" with a warning else.
std::string ReadSmallText(const std::string& path) {
    constexpr size_t kMaxBytes = 64 * 1024;
    std::string text, why;
    if (!ReadRegularFile(path.c_str(), kMaxBytes, &text, &why) && !why.empty())
        std::fprintf(stderr, "porpor: %s: cannot read it (%s); pictures go beside the saves\n", path.c_str(), why.c_str());
    return text;
}

// One "KEY="value"" line of user-dirs.dirs: the unescaped value, or false.
bool ParseQuotedValue(const char* p, const char* end, std::string* value) {
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    if (p >= end || *p != '=') return false;
    ++p;
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    if (p >= end || *p != '"') return false;
    ++p;
    value->clear();
    for (; p < end && *p != '"'; ++p) {
        if (*p == '\\' && p + 1 < end) ++p;
        value->push_back(*p);
    }
    return p < end;  // the closing quote
}

// A folder of the user's, kept for the life of the process (null when the
// system names none).
const char* UserFolder(OsUserFolder which, std::string* keep) {
    return OsFindUserFolder(which, keep) && !keep->empty() ? keep->c_str() : nullptr;
}

}  // namespace

UserEnv ReadUserEnv() {
    // Without $HOME (a service, `env -u HOME`, sudo -i variants), the home
    // the password database names, as the shell itself would use.
    static std::string home, appData, pictures;
    UserEnv env{
        .home = UserFolder(OsUserFolder::kHome, &home),
        .xdgDataHome = std::getenv("XDG_DATA_HOME"),
        .xdgConfigHome = std::getenv("XDG_CONFIG_HOME"),
        .xdgPicturesDir = std::getenv("XDG_PICTURES_DIR"),
        .appData = UserFolder(OsUserFolder::kRoamingData, &appData),
        .pictures = UserFolder(OsUserFolder::kPictures, &pictures),
    };
#ifdef _WIN32
    // Windows' folders are the system's own: XDG's variables mean nothing there.
    env.xdgDataHome = env.xdgConfigHome = env.xdgPicturesDir = nullptr;
#endif
    return env;
}

bool FindDataDir(const char* exeDir, const char* installRel, char* out, size_t outSize) {
    if (exeDir && exeDir[0] && IsDir(std::string(exeDir) + "/gazou")) return CopyOut(exeDir, out, outSize);
    if (!installRel || !installRel[0]) return false;
    std::string installed = IsAbsolute(installRel) ? std::string(installRel)
                                                   : std::string(exeDir ? exeDir : ".") + "/" + installRel;
    if (IsDir(installed + "/gazou")) return CopyOut(installed, out, outSize);
    return false;
}

bool ChooseSaveDir(const UserEnv& env, char* out, size_t outSize) {
    if (env.appData && env.appData[0])
        return CopyOut(std::string(env.appData) + "/" + kWindowsDataFolder + "/YAYO", out, outSize);
    // The XDG rule: a relative XDG_DATA_HOME is invalid and ignored.
    if (IsAbsolute(env.xdgDataHome)) return CopyOut(std::string(env.xdgDataHome) + "/porpor-quest/YAYO", out, outSize);
    if (IsAbsolute(env.home)) return CopyOut(std::string(env.home) + "/.local/share/porpor-quest/YAYO", out, outSize);
    return false;
}

bool PicturesDirFromUserDirs(const char* text, const char* home, char* out, size_t outSize) {
    static constexpr char kKey[] = "XDG_PICTURES_DIR";
    std::string found;
    bool have = false;
    for (const char* line = text; line && *line;) {
        const char* end = std::strchr(line, '\n');
        if (!end) end = line + std::strlen(line);
        const char* p = line;
        while (p < end && (*p == ' ' || *p == '\t')) ++p;
        std::string value;
        // The shell reads the file: the last assignment wins.
        if (std::strncmp(p, kKey, sizeof kKey - 1) == 0 && ParseQuotedValue(p + sizeof kKey - 1, end, &value)) {
            found = value;
            have = true;
        }
        line = *end ? end + 1 : end;
    }
    if (!have) return false;
    std::string dir;
    if (found.rfind("$HOME", 0) == 0) {
        std::string rest = found.substr(5);
        if (!rest.empty() && rest[0] != '/') return false;  // e.g. $HOMEDIR
        while (!rest.empty() && rest.back() == '/') rest.pop_back();
        if (rest.empty() || !IsAbsolute(home)) return false;  // $HOME itself: disabled
        dir = std::string(home) + rest;
    } else if (IsAbsolute(found.c_str())) {
        dir = found;
    } else {
        return false;
    }
    return CopyOut(dir, out, outSize);
}

void ChooseScreenshotDir(const UserEnv& env, const char* saveDir, char* out, size_t outSize) {
    std::string pictures;
    if (env.pictures && env.pictures[0]) {
        pictures = env.pictures;
    } else if (IsAbsolute(env.xdgPicturesDir)) {
        pictures = env.xdgPicturesDir;
    } else {
        std::string config;
        if (IsAbsolute(env.xdgConfigHome)) config = env.xdgConfigHome;
        else if (IsAbsolute(env.home)) config = std::string(env.home) + "/.config";
        char dir[PATH_MAX];
        if (!config.empty() &&
            PicturesDirFromUserDirs(ReadSmallText(config + "/user-dirs.dirs").c_str(), env.home, dir, sizeof dir))
            pictures = dir;
    }
    std::string chosen = pictures.empty() ? std::string(saveDir ? saveDir : "") : pictures + "/" + kScreenshotFolder;
    if (!CopyOut(chosen, out, outSize) && outSize) out[0] = '\0';
}

bool MakeFolderPath(const char* path) {
    if (!path || !path[0]) return false;
    std::string p = path;
    for (size_t i = 1; i < p.size(); ++i)
        if (p[i] == '/') {
            p[i] = '\0';
            if (!OsMakeFolder(p.c_str())) return false;
            p[i] = '/';
        }
    return OsMakeFolder(p.c_str());
}

void SetScreenshotDir(const char* dir) { screenshotDir = dir ? dir : ""; }

const char* GetScreenshotDir() { return screenshotDir.c_str(); }
