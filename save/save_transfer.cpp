// Carrying a save between machines: a save file from elsewhere enters the
// save folder only when the title would load it, and the stored save leaves
// as the same bytes. The file format is the same everywhere the game runs.
#include <string>

#include "media/media.h"
#include "media/safe_file.h"
#include "save/save.h"
#include "save/save_record.h"

namespace {

constexpr const char* kSaveFile = "55.poru";
// An export's own temporary file, beside the file it replaces.
constexpr const char* kExportTempPrefix = "porpor-export-";
constexpr const char* kExportTempSuffix = ".tmp";

// Reads and checks a save file; on acceptance its bytes are in scrambled.
SaveCheck ReadAndCheck(const char* path, char* scrambled, size_t capacity, size_t* len) {
    SaveCheck read = ReadSaveBytes(path, scrambled, capacity, len);
    if (read != SaveCheck::kAccepted) return read;
    SaveRecord record;
    return CheckSaveBytes(scrambled, *len, &record);
}

}  // namespace

SaveCheck CheckSaveFile(const char* path) {
    char scrambled[kMaxRecordBytes + 1];
    size_t len = 0;
    return ReadAndCheck(path, scrambled, sizeof scrambled, &len);
}

SaveCheck ImportSaveFile(const char* path) {
    char scrambled[kMaxRecordBytes + 1];
    size_t len = 0;
    SaveCheck check = ReadAndCheck(path, scrambled, sizeof scrambled, &len);
    if (check != SaveCheck::kAccepted) return check;
    // That game's next save would write over the import.
    if (SaveFolderHeldElsewhere()) return SaveCheck::kGameRunning;
    if (!WriteSaveFile(scrambled, len, path)) return SaveCheck::kWriteFailed;
    PersistUserFile(SavePath(kSaveFile));
    return SaveCheck::kAccepted;
}

SaveCheck ExportSaveFile(const char* path) {
    char scrambled[kMaxRecordBytes + 1];
    size_t len = 0;
    SaveCheck check = ReadAndCheck(SavePath(kSaveFile), scrambled, sizeof scrambled, &len);
    if (check != SaveCheck::kAccepted) return check;
    // Written as a save is, so that an export over an older one leaves the
    // old or the new; a pipe or a terminal gets the bytes as they are.
    const ReplaceFile how{.path = path,
                          .tempPrefix = kExportTempPrefix,
                          .tempSuffix = kExportTempSuffix,
                          .lockWaitMs = 0,
                          .writeWhenBusy = true,
                          .waitFrame = nullptr,
                          .faultStep = static_cast<ReplaceStep>(SaveFaultStep()),
                          .gameFolder = false,
                          .keep = nullptr};
    std::string why;
    switch (WriteOutFile(how, scrambled, len, &why)) {
        case WriteOutResult::kWritten: return SaveCheck::kAccepted;
        case WriteOutResult::kRefused: return SaveCheck::kNotAFile;
        case WriteOutResult::kNoReader: return SaveCheck::kNoReader;
        default: return SaveCheck::kWriteFailed;
    }
}
