// The suspend record's file: the same safe replacement as the save's, under
// the same folder lock, in a file of its own.
#include "save/suspend_file.h"

#include "media/media.h"
#include "media/os.h"
#include "media/safe_file.h"

namespace {

constexpr const char* kSuspendFile = "suspend.poru";
// Each write's own temporary file: chudan-XXXXXX.tmp.
constexpr const char* kTempPrefix = "chudan-";
constexpr const char* kTempSuffix = ".tmp";
// A suspend is written while the game is being put away: the lock of a
// second game saving is waited for a little, never long (a system that
// stops the game gives it a few seconds).
constexpr int kLockWaitMs = 1000;

SaveStep faultStep = SaveStep::None;

}  // namespace

void SetSuspendFaultStep(SaveStep step) { faultStep = step; }

bool WriteSuspendFile(const char* bytes, size_t len) {
    if (!GetSaveDir()[0]) return false;
    const ReplaceFile how{.path = SavePath(kSuspendFile),
                          .tempPrefix = kTempPrefix,
                          .tempSuffix = kTempSuffix,
                          .lockWaitMs = kLockWaitMs,
                          .writeWhenBusy = false,
                          .waitFrame = nullptr,
                          .faultStep = static_cast<ReplaceStep>(faultStep),
                          .gameFolder = true,
                          .keep = nullptr};
    std::string why;
    if (ReplaceFileContents(how, bytes, len, &why) != ReplaceResult::kReplaced) return false;
    PersistUserFile(SavePath(kSuspendFile));
    return true;
}

SuspendFileRead ReadSuspendFile(std::string* bytes, std::string* why) {
    why->clear();
    if (!GetSaveDir()[0]) return SuspendFileRead::kMissing;
    if (ReadRegularFile(SavePath(kSuspendFile), kMaxSuspendBytes, bytes, why)) return SuspendFileRead::kRead;
    return why->empty() ? SuspendFileRead::kMissing : SuspendFileRead::kUnreadable;
}

bool SuspendFileStored() {
    if (!GetSaveDir()[0]) return false;
    return OsLookAt(SavePath(kSuspendFile)).kind == OsKind::kRegular;
}

bool RemoveSuspendFile() {
    if (!GetSaveDir()[0]) return true;
    const char* path = SavePath(kSuspendFile);
    if (OsLookAtLink(path).kind != OsKind::kMissing && !OsRemoveFile(path)) return false;
    // Where the folder is kept apart (a browser), the kept copy goes too.
    ForgetUserFile(path);
    return true;
}
