// `porpor-tool save-decode` and `save-encode`: between the scrambled save
// file and its plain record, for people and tests that look inside saves.
#include <cstdio>
#include <cstring>
#include <string>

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
