// The saved game: one line of text, scrambled byte by byte, in 55.poru.
// Saving writes the new record into a temporary file of its own and renames
// it over the old one under a lock on the folder, so an interrupted, failed
// or simultaneous save never loses or mixes a game; a lock held too long
// fails the save, and a link in the save's place stays a link. Loading
// reads only a regular file into a scratch record and applies it when every
// test passes.
#include <cerrno>
#include <string>

#include "core/play_clock.h"
#include "items/items.h"
#include "media/media.h"
#include "media/safe_file.h"
#include "save/save.h"
#include "save/save_record.h"

namespace {

constexpr const char* kSaveFile = "55.poru";
// Each save's own temporary file: kiroku-XXXXXX.dat.
constexpr const char* kTempPrefix = "kiroku-";
constexpr const char* kTempSuffix = ".dat";

// How long a save waits for another program holding the folder's lock (a
// second game stopped in a debugger, a backup tool) before it fails.
constexpr int kLockWaitMs = 2000;
// A save handed to the platform's storage whose outcome is not known yet.
bool awaitingStorage = false;

SaveStep faultStep = SaveStep::None;  // tests: the write step that fails
// The running game's mark on its save folder (taken once the folder is there).
bool holdWanted = false;
bool holding = false;
OsFolderLock hold;

void TakeHold() {
    if (holdWanted && !holding && GetSaveDir()[0]) holding = HoldFolder(GetSaveDir(), &hold);
}
bool (*waitFrame)() = nullptr;

}  // namespace

// The steps of a safe save; false at the first that fails. The record goes
// into a temporary file of its own, renamed over the save under a lock on
// the folder, so two games saving at once take turns.
bool WriteSaveFile(const char* scrambled, size_t len, const char* keep) {
    if (!GetSaveDir()[0]) return false;
    const ReplaceFile how{.path = SavePath(kSaveFile),
                          .tempPrefix = kTempPrefix,
                          .tempSuffix = kTempSuffix,
                          .lockWaitMs = kLockWaitMs,
                          .writeWhenBusy = false,
                          .waitFrame = waitFrame,
                          .faultStep = static_cast<ReplaceStep>(faultStep),
                          .gameFolder = true,
                          .keep = keep};
    std::string why;
    if (ReplaceFileContents(how, scrambled, len, &why) != ReplaceResult::kReplaced) return false;
    TakeHold();  // the first save made the folder
    return true;
}

void HoldSaveFolder() {
    holdWanted = true;
    TakeHold();
}

void ReleaseSaveFolder() {
    holdWanted = false;
    if (holding) OsUnlockFolder(&hold);
    holding = false;
}

bool SaveFolderHeldElsewhere() { return !holding && GetSaveDir()[0] && FolderHeld(GetSaveDir()); }

void SetSaveFaultStep(SaveStep step) { faultStep = step; }
SaveStep SaveFaultStep() { return faultStep; }
void SetSaveWaitFrame(bool (*frame)()) { waitFrame = frame; }

SaveOutcome SaveGame() {
    UpdatePlayClock();
    char plain[kMaxRecordBytes];
    size_t len = WritePlainRecord(plain, sizeof plain);
    char scrambled[kMaxRecordBytes];
    ScrambleRecord(plain, scrambled, len);
    if (len == 0 || !WriteSaveFile(scrambled, len)) return kSaveFailed;
    PersistUserFile(SavePath(kSaveFile));
    awaitingStorage = true;
    return kSaved;
}

bool TakeStoredSaveRefusal() {
    if (!awaitingStorage) return false;
    const PersistState state = UserFilesState();
    if (state == PersistState::kPending) return false;
    awaitingStorage = false;
    return state == PersistState::kFailed;
}

SaveCheck ReadSaveBytes(const char* path, char* scrambled, size_t capacity, size_t* len) {
    // Without blocking, and only a regular file: a FIFO or a device in the
    // save's place is refused like any other bad save.
    std::string why;
    const OsFile fd = OpenRegularFile(path, kMaxRecordBytes, &why);
    if (fd == kNoFile) {
        if (why.empty()) return SaveCheck::kMissing;
        return why.rfind("too large", 0) == 0 ? SaveCheck::kTooLong : SaveCheck::kUnreadable;
    }
    *len = 0;
    while (*len < capacity) {
        const long long r = OsRead(fd, scrambled + *len, capacity - *len);
        if (r < 0) {
            OsClose(fd);
            return SaveCheck::kUnreadable;
        }
        if (r == 0) break;
        *len += static_cast<size_t>(r);
    }
    OsClose(fd);
    return SaveCheck::kAccepted;
}

SaveCheck CheckSaveBytes(const char* scrambled, size_t len, SaveRecord* record) {
    // A record longer than any the game writes is not one of ours.
    if (len > kMaxRecordBytes) return SaveCheck::kTooLong;
    // An empty file holds no record at all (not one whose numbers are wrong).
    if (len == 0) return SaveCheck::kNotARecord;
    char plain[kMaxRecordBytes + 1];
    len = UnscrambleRecord(scrambled, len, plain);
    plain[len] = '\0';
    if (!ParsePlainRecord(plain, len, record)) return SaveCheck::kNotARecord;
    if (!CheckRecord(*record)) return SaveCheck::kOutOfRange;
    return SaveCheck::kAccepted;
}

int LoadGame() {
    if (!GetSaveDir()[0]) return 0;
    char scrambled[kMaxRecordBytes + 1];
    size_t len = 0;
    SaveRecord record;
    if (ReadSaveBytes(SavePath(kSaveFile), scrambled, sizeof scrambled, &len) != SaveCheck::kAccepted ||
        CheckSaveBytes(scrambled, len, &record) != SaveCheck::kAccepted)
        return 0;
    ApplyRecord(record, GetTickMs(0));
    return 1;
}
