// The player's files and the game's data, read and written with one care.
// A read never blocks and takes only a regular file of a sane size; a write
// goes into a temporary file of its own, synced and renamed over the old one
// under a lock on the folder that is never waited on for long, and a symlink
// in the file's place is followed so that the link stays.
#pragma once

#include <cstddef>
#include <string>

#include "media/os.h"

// Opens path for reading without blocking on a FIFO or a device: the file
// must be a regular file of at most maxBytes. The open file (read with
// OsRead, closed with OsClose) or kNoFile with the reason in *why ("" when
// there is no such file, which callers usually take quietly).
OsFile OpenRegularFile(const char* path, long long maxBytes, std::string* why);

// The whole of a regular file of at most maxBytes; false with *why as above.
bool ReadRegularFile(const char* path, size_t maxBytes, std::string* text, std::string* why);

// The file a path names once its symlinks are followed: the path itself when
// it is no link, the target of a dangling link, the last link of a loop.
std::string FollowLinks(const char* path);

// The folder part of a path ("." for a bare name, "/" for the root's files).
std::string ParentFolder(const std::string& path);

// True when name is prefix, six characters as mkstemp makes them, suffix:
// one of the game's own temporary files, never a file of the player's.
bool IsOwnTempName(const char* name, const char* prefix, const char* suffix);

// The steps of a replacement a test may make fail, as a crash or a full disk.
enum class ReplaceStep : int { None = 0, Create, Write, Flush, Rename };

enum class ReplaceResult {
    kReplaced,  // the file holds the new bytes
    kLockBusy,  // another process held the folder's lock for the whole wait
    kFailed,    // a step failed; the old file is as it was
    kRefused,   // the path is, or leads to, no file the game may replace
};

// How a file is replaced. The temporary file is tempPrefix + six generated
// characters + tempSuffix, in the folder of the file the path leads to.
// A link in the path's place is followed only to a regular file or to a
// missing file in a folder that is there; a device, a FIFO, a folder or a
// link into a missing folder is refused and left as it is.
struct ReplaceFile {
    const char* path;
    const char* tempPrefix;
    const char* tempSuffix;
    int lockWaitMs;        // how long the folder's lock is waited for
    bool writeWhenBusy;    // past the wait, write anyway (the rename is whole
                           // either way; only the stale-file cleanup needs the lock)
    bool (*waitFrame)();   // run between tries (null: sleep); false stops the wait
    ReplaceStep faultStep; // tests: the step that fails
    bool gameFolder;       // the path's folder is the game's own: made when
                           // missing, locked, its stale temporaries removed
    const char* keep;      // a file the cleanup leaves whatever its name (or null)
};

// Replaces the file's contents with data; the old contents stay whole on any
// failure, with the reason in *why.
ReplaceResult ReplaceFileContents(const ReplaceFile& how, const char* data, size_t len, std::string* why);

enum class WriteOutResult {
    kWritten,   // every byte reached the file, the FIFO, the pipe or the terminal
    kFailed,    // a step failed; a replaced file is as it was
    kRefused,   // a device, a folder, a link into a missing folder: left as it is
    kNoReader,  // a FIFO no program reads (refused at once, never waited on)
};

// Writes data to a path a person named: a regular file, or a new one, is
// replaced as ReplaceFileContents does; a FIFO, a pipe or a terminal gets
// the bytes as a stream, without waiting for a reader that is not there.
WriteOutResult WriteOutFile(const ReplaceFile& how, const char* data, size_t len, std::string* why);

// True when path is the file standard output writes to (/dev/stdout, the
// file the output is sent to), so that a report does not land in the data.
bool IsStandardOutput(const char* path);

// A running game's mark on its save folder, held while *mark is (to the end
// of the process): other games still save there, but an import from
// outside sees it. False when the folder cannot be opened or marked.
bool HoldFolder(const char* folder, OsFolderLock* mark);
// True when a process holds the folder with HoldFolder.
bool FolderHeld(const char* folder);

// A file name as it may be printed to a terminal: control characters (an
// ESC that would start a colour or move the cursor, a line break that would
// forge a line) become \xNN; everything else, Japanese included, is kept.
std::string NameForTerminal(const char* name);
