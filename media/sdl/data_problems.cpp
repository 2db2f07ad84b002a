// Naming the data files the game cannot use: a missing or unreadable picture,
// sound or font still shows or plays nothing, but standard error gets one
// line per file saying which and why, for the player or the packager.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "media/sdl/media_internal.h"
#include "media/os.h"
#include "media/safe_file.h"

namespace {

// Files already named, by a hash of their path: each is named once a process.
constexpr int kMaxNamed = 512;
uint64_t named[kMaxNamed];
// No picture or tune of the game comes near this: a larger file is not one.
constexpr long long kMaxDataBytes = 256LL * 1024 * 1024;
// Files up to this size are read whole: decoders seek back and forth, and
// every seek on a FILE stream drops its buffer and costs system calls. Only
// the long tunes, which stream while they play, are larger.
constexpr long long kWholeFileBytes = 1024 * 1024;
int namedCount = 0;

uint64_t PathHash(const char* s) {
    uint64_t h = 1469598103934665603ull;
    for (; *s; ++s) h = (h ^ static_cast<unsigned char>(*s)) * 1099511628211ull;
    return h;
}

// A memory stream that owns its bytes: closing it frees them.
int CloseOwnedMemory(SDL_RWops* rw) {
    SDL_free(rw->hidden.mem.base);
    SDL_FreeRW(rw);
    return 0;
}

// The whole of an open file of `size` bytes as a stream, or null with *why.
SDL_RWops* ReadWhole(OsFile fd, size_t size, std::string* why) {
    auto* bytes = static_cast<Uint8*>(SDL_malloc(size));
    if (!bytes) {
        *why = "out of memory";
        return nullptr;
    }
    size_t got = 0;
    while (got < size) {
        const long long n = OsRead(fd, bytes + got, size - got);
        if (n <= 0) {
            *why = n < 0 ? OsLastError() : "file shrank while read";
            SDL_free(bytes);
            return nullptr;
        }
        got += static_cast<size_t>(n);
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    if (!rw) {
        *why = SDL_GetError();
        SDL_free(bytes);
        return nullptr;
    }
    rw->close = CloseOwnedMemory;
    return rw;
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
    const OsFile fd = OpenRegularFile(path, kMaxDataBytes, &why);
    if (fd == kNoFile) {
        ReportDataProblem(path, why.empty() ? std::strerror(ENOENT) : why.c_str());
        return nullptr;
    }
    const OsFileInfo st = OsLookAtOpen(fd);
    if (st.kind != OsKind::kRegular || st.size == 0) {
        ReportDataProblem(path, "empty file");
        OsClose(fd);
        return nullptr;
    }
    if (st.size <= kWholeFileBytes) {
        SDL_RWops* rw = ReadWhole(fd, static_cast<size_t>(st.size), &why);
        OsClose(fd);
        if (!rw) {
            ReportDataProblem(path, why.c_str());
            return nullptr;
        }
        if (size) *size = static_cast<long>(st.size);
        return rw;
    }
    FILE* f = OsStreamOf(fd, "rb");
    if (!f) {
        ReportDataProblem(path, OsLastError().c_str());
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromFP(f, SDL_TRUE);
    if (!rw) {
        ReportDataProblem(path, SDL_GetError());
        std::fclose(f);
        return nullptr;
    }
    if (size) *size = static_cast<long>(st.size);
    return rw;
}
