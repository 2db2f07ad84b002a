// The saved game: a scrambled text record in YAYO/55.poru.
#pragma once

#include "core/state.h"

// What a save came to. The words that say so are the caller's (the mother's
// page, the results page).
enum SaveOutcome : bool { kSaveFailed = false, kSaved = true };
// Writes the game into 55.poru, the play clock brought up to date first.
SaveOutcome SaveGame();
// Where the platform stores the save after SaveGame (a browser's IndexedDB),
// asked once a frame: true once when it refused a save that SaveGame
// reported saved (the next save tries again). Never on the desktop.
bool TakeStoredSaveRefusal();
// 1 when the save was read and accepted, else 0.
int LoadGame();

// What the title's load checks say of a save file.
enum class SaveCheck : int {
    kAccepted = 0,  // a save this game writes and would load
    kMissing,       // no file there
    kUnreadable,    // not a regular file, or reading it failed
    kTooLong,       // longer than any record the game writes
    kNotARecord,    // not a record of this game
    kOutOfRange,    // a record, but its numbers fail the load's tests
    kWriteFailed,   // (import and export) the copy could not be written
    kNotAFile,      // (export) a device, a folder or a link into a missing folder
    kNoReader,      // (export) a FIFO that no program reads
    kGameRunning,   // (import) a running game holds the save folder
};
// Puts the save file at path into the save folder, replacing the stored
// save, only when the title would load it and no running game holds the
// folder; the same safe write as a save, which never deletes the file at
// path, whatever its name.
SaveCheck ImportSaveFile(const char* path);
// Copies the stored save to path, when the title would load it: a file is
// replaced whole (the old or the new, never neither), a FIFO, a pipe or a
// terminal takes the bytes as a stream, and anything else is refused.
SaveCheck ExportSaveFile(const char* path);
// The load checks alone, for a file at any path.
SaveCheck CheckSaveFile(const char* path);

// The folder that holds 55.poru and the saves' temporary files.
void SetSaveDir(const char* dir);
// No folder may hold saves (no home for an installed game): every save
// fails with its page and nothing loads. GetSaveDir() is then "".
void SetNoSaveDir();
const char* GetSaveDir();
// The running game marks its save folder (now, or at the first save that
// makes it) for as long as it runs, so that an import from outside is
// refused instead of being overwritten by the game's next save.
void HoldSaveFolder();
// Lets go of the mark (a tool removing a throwaway save folder: Windows
// keeps a file that is still open from being deleted).
void ReleaseSaveFolder();
// True when another running game has marked the save folder.
bool SaveFolderHeldElsewhere();
// The full path of a file in the save folder (valid until the fourth call
// after this one).
const char* SavePath(const char* fileName);

// While a save waits for another program's lock on the save folder (at most
// about 2 s, then the save fails), this runs between tries: the shell keeps
// the window alive with it. False stops the wait (the player quits).
void SetSaveWaitFrame(bool (*frame)());

// Tests: the write step of the next saves that fails, as a crash or a full
// disk would (None for normal saving).
enum class SaveStep : int { None = 0, Create, Write, Flush, Rename };
void SetSaveFaultStep(SaveStep step);
