// `porpor-tool save-decode` and `save-encode`: between the scrambled save
// file and its plain record, for people and tests that look inside saves.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "media/os.h"
#include "media/safe_file.h"
#include "save/save_record.h"
#include "tools/commands.h"

namespace {

// Reads a whole small regular file; false (saying why on standard error)
// when it is missing, no regular file, or too long for a record.
bool ReadSmallFile(const char* tool, const char* path, char* buf, size_t cap, size_t* len) {
    std::string text, why;
    if (!ReadRegularFile(path, cap, &text, &why)) {
        std::fprintf(stderr, "%s: cannot read %s (%s)\n", tool, path,
                     why.empty() ? "no such file" : why.c_str());
        return false;
    }
    std::memcpy(buf, text.data(), text.size());
    *len = text.size();
    return true;
}

}  // namespace

int ToolSaveDecode(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: porpor-tool save-decode FILE\n");
        return 2;
    }
    char scrambled[kMaxRecordBytes];
    size_t len = 0;
    if (!ReadSmallFile("save-decode", argv[2], scrambled, sizeof scrambled, &len)) return 1;
    char plain[kMaxRecordBytes + 1];
    len = UnscrambleRecord(scrambled, len, plain);
    std::fwrite(plain, 1, len, stdout);
    std::fputc('\n', stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "save-decode: cannot write the record\n");
        return 1;
    }
    return 0;
}

int ToolSaveEncode(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: porpor-tool save-encode PLAINFILE OUT\n");
        return 2;
    }
    char plain[kMaxRecordBytes];
    size_t len = 0;
    if (!ReadSmallFile("save-encode", argv[2], plain, sizeof plain, &len)) return 1;
    // A trailing line end is not part of the record.
    while (len > 0 && (plain[len - 1] == '\n' || plain[len - 1] == '\r')) --len;
    char scrambled[kMaxRecordBytes];
    ScrambleRecord(plain, scrambled, len);
    FILE* out = std::fopen(argv[3], "wb");
    if (!out || std::fwrite(scrambled, 1, len, out) != len || std::fclose(out) != 0) {
        std::fprintf(stderr, "save-encode: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}

// `porpor-tool hold-lock DIR SECONDS`: takes the lock a save takes on its
// folder and keeps it SECONDS, as a second game caught in the middle of a
// save would, so that a test (or a person) sees what the game does then.
int ToolHoldLock(int argc, char** argv) {
    char* end = nullptr;
    const double seconds = argc == 4 ? std::strtod(argv[3], &end) : -1;
    if (argc != 4 || !end || *end || !(seconds >= 0 && seconds <= 3600)) {
        std::fprintf(stderr, "usage: porpor-tool hold-lock DIR SECONDS (0 to 3600)\n");
        return 2;
    }
    OsFolderLock lock;
    if (OsTryLockFolder(argv[2], &lock) != OsLockResult::kTaken) {
        OsUnlockFolder(&lock);
        std::fprintf(stderr, "hold-lock: cannot take the lock of %s\n", argv[2]);
        return 1;
    }
    std::printf("held %s\n", argv[2]);
    std::fflush(stdout);
    OsSleepMs(static_cast<int>(seconds * 1000));
    OsUnlockFolder(&lock);
    return 0;
}
