// Suspending and resuming: a bookmark of the game in play, kept when the
// game is put away (the page hidden, the system stopping it, the settings
// window's "suspend and quit"), offered once by the title and gone the
// moment it has been resumed. It is no save: the mother's save and its
// rules are untouched.
#pragma once

// Keeps the suspend record of the game as it stands between two frames.
// False when nothing was kept: on the title (no game in play: a record
// already stored stays) or when the write failed.
bool SuspendGame();

// Start-up: no resume is under way.
void ResetSuspend();

// The title's part, run in its frames: looks once for a stored record; the
// offer's option and the question whether to throw the record away.
void LookForSuspendRecord();
// Resumes the stored record: true when the game now stands where it was
// suspended; false, with the title's message, when the record is damaged
// (it is removed).
bool ResumeSuspendedGame();
// Throws the stored record away (the player chose a new game or the save).
void DropSuspendRecord();

// The frame loop's part. While a resumed game waits for the keys and
// buttons that resumed it to be let go, no game frame runs: true in such a
// frame. The play clock starts when the first frame runs.
bool ResumeHoldFrame();
// After each game frame: once the resumed game's first frame has run, the
// record is removed.
void AfterGameFrame();
