// The saved game: one line of text, scrambled byte by byte, in 55.poru.
// Saving writes the new record beside the old one and renames it over, so an
// interrupted or failed save never loses the previous game. Loading parses
// into a scratch record and applies it only when every test passes.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/message_lines.h"
#include "core/play_clock.h"
#include "items/items.h"
#include "media/media.h"
#include "save/save.h"
#include "save/save_record.h"

namespace {

constexpr const char* kSaveFile = "55.poru";
constexpr const char* kTempFile = "kiroku.dat";
constexpr const char* kFailLine = "セーブに失敗しました・・。";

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

// The steps of a safe save; false at the first that fails.
bool WriteSaveFile(const char* scrambled, size_t len) {
    MakeDirs(GetSaveDir());
    const char* tempPath = SavePath(kTempFile);
    const char* savePath = SavePath(kSaveFile);
    if (Fault(SaveStep::Create)) return false;
    int fd = open(tempPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    // A fault in the middle of the write leaves half a record in the
    // temporary file only.
    size_t first = Fault(SaveStep::Write) ? len / 2 : len;
    bool ok = WriteAll(fd, scrambled, first) && !Fault(SaveStep::Write);
    ok = ok && !Fault(SaveStep::Flush) && fsync(fd) == 0;
    ok = (close(fd) == 0) && ok;
    if (!ok || Fault(SaveStep::Rename)) return false;
    if (rename(tempPath, savePath) != 0) return false;
    // Make the rename itself durable.
    int dfd = open(GetSaveDir(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        fsync(dfd);
        close(dfd);
    }
    return true;
}

void FailPage() {
    g.uiMode = kModeMessage;
    SetLine(0, kFailLine);
}

}  // namespace

void SetSaveFaultStep(SaveStep step) { faultStep = static_cast<int>(step); }

void SaveGame() {
    u8& saves = g.heroine.tail[kTailSaveCount];
    if (g.currentMap == kMapHomeVillage && saves < 99) ++saves;
    UpdatePlayClock();
    char plain[kMaxRecordBytes];
    size_t len = WritePlainRecord(plain, sizeof plain);
    char scrambled[kMaxRecordBytes];
    ScrambleRecord(plain, scrambled, len);
    if (len == 0 || !WriteSaveFile(scrambled, len)) {
        FailPage();
        return;
    }
    if (g.currentMap == kMapHomeVillage) {
        g.uiMode = kModeMessage;
        SetPage({"＜お母さん＞", "セーブしといたやよ～"});
    }
}

int LoadGame() {
    FILE* f = std::fopen(SavePath(kSaveFile), "rb");
    if (!f) return 0;
    char scrambled[kMaxRecordBytes + 1];
    size_t len = std::fread(scrambled, 1, sizeof scrambled, f);
    std::fclose(f);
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
