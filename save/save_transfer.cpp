// Carrying a save between machines: a save file from elsewhere enters the
// save folder only when the title would load it, and the stored save leaves
// as the same bytes. The file format is the same everywhere the game runs.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "media/media.h"
#include "save/save.h"
#include "save/save_record.h"

namespace {

constexpr const char* kSaveFile = "55.poru";

// Reads and checks a save file; on acceptance its bytes are in scrambled.
SaveCheck ReadAndCheck(const char* path, char* scrambled, size_t capacity, size_t* len) {
    SaveCheck read = ReadSaveBytes(path, scrambled, capacity, len);
    if (read != SaveCheck::kAccepted) return read;
    SaveRecord record;
    return CheckSaveBytes(scrambled, *len, &record);
}

bool WriteWhole(const char* path, const char* data, size_t len) {
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    while (ok && len > 0) {
        ssize_t w = write(fd, data, len);
        if (w < 0 && errno == EINTR) continue;
        ok = w > 0;
        if (ok) {
            data += w;
            len -= static_cast<size_t>(w);
        }
    }
    ok = fsync(fd) == 0 && ok;
    return close(fd) == 0 && ok;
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
    if (!WriteSaveFile(scrambled, len)) return SaveCheck::kWriteFailed;
    PersistUserFile(SavePath(kSaveFile));
    return SaveCheck::kAccepted;
}

SaveCheck ExportSaveFile(const char* path) {
    char scrambled[kMaxRecordBytes + 1];
    size_t len = 0;
    SaveCheck check = ReadAndCheck(SavePath(kSaveFile), scrambled, sizeof scrambled, &len);
    if (check != SaveCheck::kAccepted) return check;
    return WriteWhole(path, scrambled, len) ? SaveCheck::kAccepted : SaveCheck::kWriteFailed;
}
