// The suspend record's file, suspend.poru beside the save in the save
// folder: written as the save is (a temporary file of its own, synced and
// renamed over the old record under the folder's lock), read only from a
// regular file of a sane size, and removed once it has been resumed. It
// never touches 55.poru.
#pragma once

#include <cstddef>
#include <string>

#include "save/save.h"

// More than any record the game writes (about 40 KB).
constexpr size_t kMaxSuspendBytes = 256 * 1024;

// Replaces the stored record with these bytes; false when a step failed (the
// old record, if any, is then as it was).
bool WriteSuspendFile(const char* bytes, size_t len);

enum class SuspendFileRead { kRead, kMissing, kUnreadable };
// The stored record's bytes: missing when there is none, unreadable when
// something else stands there or reading failed (*why says what).
SuspendFileRead ReadSuspendFile(std::string* bytes, std::string* why);

// True when a record is stored (a regular file, or a link to one).
bool SuspendFileStored();
// Removes the stored record; true when none is left.
bool RemoveSuspendFile();

// Tests: the write step of the next suspend writes that fails.
void SetSuspendFaultStep(SaveStep step);
