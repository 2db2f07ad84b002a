// porpor-bench: `porpor-tool bench` with a counting heap. malloc and
// friends and the global operator new/delete are replaced here, so every
// allocation made on the frame loop's thread is counted; the benchmark reads
// the count around each frame. Only this executable carries the hook.
#include <execinfo.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "tools/commands.h"

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);
}

namespace {
// Per thread: the audio thread of the mixer must not count as the loop's.
thread_local uint64_t allocations = 0;
// PORPOR_BENCH_TRACE=N prints the call stack of up to N counted allocations
// of the measured frames, to find where a frame allocates.
thread_local int traceLeft = 0;
thread_local bool tracing = false;

void Count() {
    ++allocations;
    if (traceLeft > 0 && !tracing) {
        tracing = true;
        --traceLeft;
        void* frames[24];
        int n = backtrace(frames, 24);
        if (write(2, "-- allocation:\n", 15) < 0) {}  // nothing to do if stderr is gone
        backtrace_symbols_fd(frames, n, 2);
        tracing = false;
    }
}
}  // namespace

// The benchmark's view of the counter (weak in tools/bench.cpp).
extern "C" uint64_t PorporAllocCount() { return allocations; }

// Arms (or disarms) the stack printing for the frames being measured.
extern "C" void PorporAllocTrace(int on) {
    static const char* env = std::getenv("PORPOR_BENCH_TRACE");
    if (!env) return;
    if (on) {
        void* warm[2];
        backtrace(warm, 2);  // loads the unwinder before arming
    }
    traceLeft = on ? std::atoi(env) : 0;
}

extern "C" {

void* malloc(size_t size) {
    Count();
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
    Count();
    return __libc_calloc(count, size);
}

void* realloc(void* p, size_t size) {
    Count();
    return __libc_realloc(p, size);
}

void free(void* p) { __libc_free(p); }

void* memalign(size_t alignment, size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }

int posix_memalign(void** out, size_t alignment, size_t size) {
    void* p = memalign(alignment, size);
    if (!p) return 12;  // ENOMEM
    *out = p;
    return 0;
}

}  // extern "C"

void* operator new(size_t size) {
    void* p = malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    return p;
}
void* operator new[](size_t size) { return operator new(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return malloc(size ? size : 1); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return malloc(size ? size : 1); }
void* operator new(size_t size, std::align_val_t a) {
    void* p = memalign(static_cast<size_t>(a), size ? size : 1);
    if (!p) throw std::bad_alloc();
    return p;
}
void* operator new[](size_t size, std::align_val_t a) { return operator new(size, a); }
void operator delete(void* p) noexcept { free(p); }
void operator delete[](void* p) noexcept { free(p); }
void operator delete(void* p, size_t) noexcept { free(p); }
void operator delete[](void* p, size_t) noexcept { free(p); }
void operator delete(void* p, std::align_val_t) noexcept { free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { free(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { free(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { free(p); }

// porpor-bench [--json] [--sdl] [--dir DIR] ...: the same as porpor-tool bench.
int main(int argc, char** argv) {
    static char benchWord[] = "bench";
    char* args[64];
    int n = 0;
    args[n++] = argv[0];
    args[n++] = benchWord;
    for (int i = 1; i < argc && n < 63; ++i)
        if (std::strcmp(argv[i], "bench") != 0 || i != 1) args[n++] = argv[i];
    args[n] = nullptr;
    return ToolBench(n, args);
}
