// The operating system's services that the game's files need, behind one
// small interface: reading a file that must be regular, writing a temporary
// file durably and renaming it over another, the lock that keeps two games
// from mixing a save, folders and their listing, the user's folders and the
// program's own path. media/os_posix.cpp implements it for Linux (and the
// browser's POSIX layer), media/os_windows.cpp for Windows; no other file of
// the game calls the system for these. Paths are UTF-8; '/' separates
// folders everywhere (Windows also takes '\\').
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// An open file, or kNoFile.
using OsFile = intptr_t;
constexpr OsFile kNoFile = -1;

// What a path names.
enum class OsKind : uint8_t {
    kMissing,      // nothing there
    kUnreachable,  // it cannot be looked at (the reason in OsLastError)
    kRegular,      // a regular file
    kFolder,
    kLink,         // a symbolic link (only when links are not followed)
    kFifo,
    kCharDevice,
    kBlockDevice,
    kSocket,
    kOther,        // anything else the system has (a Windows console or pipe)
};
struct OsFileInfo {
    OsKind kind = OsKind::kMissing;
    long long size = 0;             // bytes (regular files)
    long long modifiedSeconds = 0;  // the last change, seconds since 1970
    unsigned mode = 0644;           // permission bits (POSIX; 0644 elsewhere)
    uint64_t volume = 0, id = 0;    // the file's identity: equal for two names of one file
    bool terminal = false;          // a terminal (a console, /dev/tty, a pseudo-terminal)
};

// What the path names, links followed, or (LookAtLink) the link itself.
OsFileInfo OsLookAt(const char* path);
OsFileInfo OsLookAtLink(const char* path);
// What an open file is.
OsFileInfo OsLookAtOpen(OsFile f);
// The target a symbolic link holds, as written in the link; false when the
// path is no link.
bool OsReadLink(const char* path, std::string* target);

// Opens a file for reading without ever waiting on it (a FIFO, a device):
// kNoFile when it cannot, with the reason in *why ("" when there is no such
// file). The caller checks OsLookAtOpen before reading.
OsFile OsOpenForReading(const char* path, std::string* why);
// Up to n bytes; 0 at the end, -1 on a failure (the reason in OsLastError).
long long OsRead(OsFile f, void* buffer, size_t n);
// The open file as a C stream (mode "rb", "r"); the stream owns it from
// then on (fclose closes it). Null on failure, the file then closed.
FILE* OsStreamOf(OsFile f, const char* mode);
// All n bytes, or false.
bool OsWrite(OsFile f, const void* data, size_t n);
// The written bytes on the disk, or false.
bool OsSync(OsFile f);
// False when the file could not be closed cleanly (written bytes may be lost).
bool OsClose(OsFile f);
// The reason the last call failed, in words (the system's own).
std::string OsLastError();

// Creates a new file folder/prefix + six letters or digits + suffix, never an
// existing file or a link's target, with the permission bits mode (where the
// system has them); its path in *path. kNoFile when it cannot.
OsFile OsCreateTempFile(const std::string& folder, const char* prefix, const char* suffix, unsigned mode,
                        std::string* path);
// The permission bits the user's file-creation mask takes from new files
// (the umask; 022 where the system has none).
unsigned OsCreationMask();
// Renames from over to in one step: a reader sees the old file or the new,
// never neither; the rename is written through to the disk.
bool OsReplace(const char* from, const char* to);
// Makes a rename in the folder durable (nothing to do where OsReplace did it).
void OsSyncFolder(const char* folder);
bool OsRemoveFile(const char* path);
bool OsRemoveFolder(const char* path);
// Creates one folder; true when it exists afterwards.
bool OsMakeFolder(const char* path);
// The names in a folder, "." and ".." left out; false when it cannot be read.
bool OsListFolder(const char* path, std::vector<std::string>* names);

// Writes bytes to a FIFO, a pipe or a terminal: opened without waiting for a
// reader (kNoReader at once when none is there), then written whole; a
// reader that goes away mid-write fails the write, never the program.
enum class OsStreamResult : uint8_t { kWritten, kFailed, kRefused, kNoReader };
OsStreamResult OsWriteStream(const char* path, const char* data, size_t len, std::string* why);
// True when path names the file standard output goes to.
bool OsIsStandardOutput(const char* path);

// The lock that one game at a time holds on a folder while it replaces a
// file in it (an advisory lock: only the game's own writers ask for it).
struct OsFolderLock {
    intptr_t handle = -1;
};
enum class OsLockResult : uint8_t { kTaken, kBusy, kFailed };
// One try, never waiting: kBusy while another process holds it. Tries
// again with the same record after kBusy; OsUnlockFolder ends the tries
// (whatever their result) or lets go of the lock.
OsLockResult OsTryLockFolder(const char* folder, OsFolderLock* lock);
void OsUnlockFolder(OsFolderLock* lock);

// A running game's mark on its save folder, kept until OsUnlockFolder (or
// the end of the process): other games still take the lock and save there,
// but OsFolderMarked sees it (asked with a handle of its own, a process
// sees its own mark too).
bool OsMarkFolder(const char* folder, OsFolderLock* mark);
bool OsFolderMarked(const char* folder);

// True for a path from the root ("/..."; on Windows also "C:/...", "\\server").
bool OsIsAbsolutePath(const char* path);

// The full path of the running program.
bool OsExecutablePath(std::string* path);
// A program started with its standard output on a pipe (the benchmarks
// time fresh processes): read its output with OsRead.
struct OsChild {
    intptr_t process = -1;
    OsFile output = kNoFile;
};
// Starts args[0] (args null-ended); false when it does not start.
bool OsStartChild(char* const* args, OsChild* child);
// Closes its output, waits for its end and gives the CPU time it used;
// true when it exited with 0.
bool OsFinishChild(OsChild* child, double* cpuMs);
// What write puts into the stream it is given, as a string (a memory
// stream on POSIX, a temporary file deleted on close on Windows); false
// when no stream can be had.
bool OsWriteToString(void (*write)(FILE*), std::string* out);
// The memory the process has resident now, in MiB (0 when unknown).
double OsResidentMegabytes();
// A new private folder for throwaway files: <temporary folder>/prefix-XXXXXX.
bool OsMakeTempFolder(const char* prefix, std::string* path);

// The user's folders the game files into.
enum class OsUserFolder : uint8_t {
    kHome,          // the home folder ($HOME, else the password database's; %USERPROFILE%)
    kRoamingData,   // Windows: %APPDATA% (the Roaming folder); POSIX: none
    kPictures,      // Windows: the Pictures known folder; POSIX: none (XDG rules live in user_folders.cpp)
};
bool OsFindUserFolder(OsUserFolder which, std::string* path);

// Whether a window can be shown: a display named in the environment (X11,
// Wayland, a driver asked for by SDL_VIDEODRIVER); always on Windows.
bool OsHasDisplay();
// The user's language as the system names it where no locale variable
// does (Windows: "en-US", "ja-JP"); false on POSIX, whose locale is the
// environment's.
bool OsUserLocale(std::string* name);

// A monotonic clock in milliseconds, and a pause.
long long OsNowMs();
void OsSleepMs(int ms);
// The frame pace's clock in nanoseconds (monotonic), and a sleep until a
// time of that clock that costs no processor time and wakes close to it
// (tens of microseconds on Linux; a high-resolution timer on Windows).
uint64_t OsNowNs();
void OsSleepUntilNs(uint64_t deadline);

// Standard output and error pass bytes through unchanged (no line-end
// translation), so a dump printed is the dump written to a file.
void OsBinaryStandardStreams();
// A program started from a console writes its standard output and error
// there (a Windows program of the window kind has none of its own, and a
// console is told the text is UTF-8); nothing to do on POSIX systems or when
// the streams already go somewhere.
void OsUseParentConsole();
