// Naming the data files the game cannot use: a missing or unreadable picture,
// sound or font still shows or plays nothing, but standard error gets one
// line per file saying which and why, for the player or the packager.
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "media/media_internal.h"

namespace {

// Files already named, by a hash of their path: each is named once a process.
constexpr int kMaxNamed = 512;
uint64_t named[kMaxNamed];
int namedCount = 0;

uint64_t PathHash(const char* s) {
    uint64_t h = 1469598103934665603ull;
    for (; *s; ++s) h = (h ^ static_cast<unsigned char>(*s)) * 1099511628211ull;
    return h;
}

}  // namespace

void ReportDataProblem(const char* path, const char* why) {
    const uint64_t h = PathHash(path);
    for (int i = 0; i < namedCount; ++i)
        if (named[i] == h) return;
    if (namedCount < kMaxNamed) named[namedCount++] = h;
    std::fprintf(stderr, "porpor: cannot use %s: %s\n", path, why && why[0] ? why : "unreadable");
}

long CheckDataFile(const char* path) {
    struct stat st;
    if (stat(path, &st) != 0) {
        ReportDataProblem(path, std::strerror(errno));
        return -1;
    }
    // Reading a FIFO or a device could block the game for ever.
    if (!S_ISREG(st.st_mode)) {
        ReportDataProblem(path, "not a regular file");
        return -1;
    }
    if (st.st_size == 0) {
        ReportDataProblem(path, "empty file");
        return -1;
    }
    return static_cast<long>(st.st_size);
}
