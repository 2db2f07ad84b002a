// The saved game: one line of text, scrambled byte by byte, in 55.poru.
// Saving writes the new record into a temporary file of its own and renames
// it over the old one under a lock on the folder, so an interrupted, failed
// or simultaneous save never loses or mixes a game. Loading reads only a
// regular file into a scratch record and applies it when every test passes.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/message_lines.h"
#include "core/play_clock.h"
#include "items/items.h"
#include "lang/lang.h"
#include "media/media.h"
#include "save/save.h"
#include "save/save_record.h"

namespace {

constexpr const char* kSaveFile = "55.poru";
// Each save's own temporary file: kiroku-XXXXXX.dat.
constexpr const char* kTempPrefix = "kiroku-";
constexpr const char* kTempSuffix = ".dat";

int faultStep = 0;  // tests: the write step that fails (0 = none)

// Creates every missing folder of path.
void MakeDirs(const char* path) {
    char dir[1200];
    std::snprintf(dir, sizeof dir, "%s", path);
    for (char* p = dir + 1; *p; ++p) {
        if (*p == '/') {
            *p = '\0';
            mkdir(dir, 0755);
            *p = '/';
        }
    }
    mkdir(dir, 0755);
}

// Writes all bytes, failing at the injected step when a test asks.
bool WriteAll(int fd, const char* data, size_t n) {
    while (n > 0) {
        ssize_t w = write(fd, data, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

bool Fault(SaveStep step) { return faultStep == static_cast<int>(step); }

// Removes the temporary files that saves killed half-way left behind. Only
// called under the folder lock, when no other save can be writing one.
void RemoveStaleTempFiles(const char* dir) {
    DIR* d = opendir(dir);
    if (!d) return;
    const size_t prefix = std::strlen(kTempPrefix), suffix = std::strlen(kTempSuffix);
    while (dirent* e = readdir(d)) {
        size_t n = std::strlen(e->d_name);
        if (n > prefix + suffix && std::strncmp(e->d_name, kTempPrefix, prefix) == 0 &&
            std::strcmp(e->d_name + n - suffix, kTempSuffix) == 0)
            unlinkat(dirfd(d), e->d_name, 0);
    }
    closedir(d);
}

// Writes the record into a new temporary file (created exclusively) and
// renames it over the save; false at the first step that fails, with the
// temporary file removed.
bool WriteAndRename(const char* dir, const char* scrambled, size_t len) {
    if (Fault(SaveStep::Create)) return false;
    char tempPath[1200];
    std::snprintf(tempPath, sizeof tempPath, "%s/%sXXXXXX%s", dir, kTempPrefix, kTempSuffix);
    int fd = mkstemps(tempPath, static_cast<int>(std::strlen(kTempSuffix)));
    if (fd < 0) return false;
    fchmod(fd, 0644);
    // A fault in the middle of the write leaves half a record in the
    // temporary file only.
    size_t first = Fault(SaveStep::Write) ? len / 2 : len;
    bool ok = WriteAll(fd, scrambled, first) && !Fault(SaveStep::Write);
    ok = ok && !Fault(SaveStep::Flush) && fsync(fd) == 0;
    ok = (close(fd) == 0) && ok;
    ok = ok && !Fault(SaveStep::Rename) && rename(tempPath, SavePath(kSaveFile)) == 0;
    if (!ok) unlink(tempPath);
    return ok;
}

// The steps of a safe save; false at the first that fails. Two games saving
// into one folder take turns through an advisory lock on the folder.
bool WriteSaveFile(const char* scrambled, size_t len) {
    const char* dir = GetSaveDir();
    MakeDirs(dir);
    int dfd = open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return false;
    while (flock(dfd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            close(dfd);
            return false;
        }
    }
    RemoveStaleTempFiles(dir);
    bool ok = WriteAndRename(dir, scrambled, len);
    // Make the rename itself durable.
    if (ok) fsync(dfd);
    close(dfd);  // also releases the lock
    return ok;
}

void FailPage() {
    g.uiMode = kModeMessage;
    SetLine(0, kSaveFailedLine);
}

}  // namespace

const char kSaveFailedLine[] = N_("セーブに失敗しました・・。");

void SetSaveFaultStep(SaveStep step) { faultStep = static_cast<int>(step); }

bool SaveGame() {
    u8& saves = g.heroine.tail[kTailSaveCount];
    if (g.currentMap == kMapHomeVillage && saves < 99) ++saves;
    UpdatePlayClock();
    char plain[kMaxRecordBytes];
    size_t len = WritePlainRecord(plain, sizeof plain);
    char scrambled[kMaxRecordBytes];
    ScrambleRecord(plain, scrambled, len);
    if (len == 0 || !WriteSaveFile(scrambled, len)) {
        FailPage();
        return false;
    }
    if (g.currentMap == kMapHomeVillage) {
        g.uiMode = kModeMessage;
        SetPage({_("＜お母さん＞"), _("セーブしといたやよ～")});
    }
    return true;
}

int LoadGame() {
    // Without blocking, and only a regular file: a FIFO or a device in the
    // save's place is refused like any other bad save.
    int fd = open(SavePath(kSaveFile), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return 0;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return 0;
    }
    char scrambled[kMaxRecordBytes + 1];
    size_t len = 0;
    while (len < sizeof scrambled) {
        ssize_t r = read(fd, scrambled + len, sizeof scrambled - len);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            close(fd);
            return 0;
        }
        if (r == 0) break;
        len += static_cast<size_t>(r);
    }
    close(fd);
    // A record longer than any the game writes is not one of ours.
    if (len > kMaxRecordBytes) return 0;
    char plain[kMaxRecordBytes + 1];
    len = UnscrambleRecord(scrambled, len, plain);
    plain[len] = '\0';
    SaveRecord record;
    if (!ParsePlainRecord(plain, len, &record)) return 0;
    if (!CheckRecord(record)) return 0;
    ApplyRecord(record, GetTickMs(0));
    return 1;
}
