// Naming the data files the game cannot use: a missing or unreadable picture,
// sound or font still shows or plays nothing, but standard error gets one
// line per file saying which and why, for the player or the packager.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "media/media_internal.h"
#include "media/safe_file.h"

namespace {

// Files already named, by a hash of their path: each is named once a process.
constexpr int kMaxNamed = 512;
uint64_t named[kMaxNamed];
// No picture or tune of the game comes near this: a larger file is not one.
constexpr long long kMaxDataBytes = 256LL * 1024 * 1024;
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

SDL_RWops* OpenDataFile(const char* path, long* size) {
    // Opened once, without blocking, and read through that one descriptor:
    // a FIFO or a device in the data folder cannot stall the game, and the
    // file checked is the file read.
    std::string why;
    const int fd = OpenRegularFile(path, kMaxDataBytes, &why);
    if (fd < 0) {
        ReportDataProblem(path, why.empty() ? std::strerror(ENOENT) : why.c_str());
        return nullptr;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || st.st_size == 0) {
        ReportDataProblem(path, "empty file");
        close(fd);
        return nullptr;
    }
    FILE* f = fdopen(fd, "rb");
    if (!f) {
        ReportDataProblem(path, std::strerror(errno));
        close(fd);
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromFP(f, SDL_TRUE);
    if (!rw) {
        ReportDataProblem(path, SDL_GetError());
        std::fclose(f);
        return nullptr;
    }
    if (size) *size = static_cast<long>(st.st_size);
    return rw;
}
