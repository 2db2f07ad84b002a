// The operating system's services on Windows: UTF-16 paths, CreateFileW,
// FlushFileBuffers and MoveFileExW for the atomic replace, LockFileEx on a
// lock file in the folder, %APPDATA% and the Pictures known folder,
// GetModuleFileNameW. windows.h is included here and nowhere else: its
// macros (ReplaceFile, LoadImage, DrawText, PlaySound) would rename the
// game's own functions.
#include "media/os.h"

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <knownfolders.h>
#include <psapi.h>
#include <shlobj.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
// Carries out the Os functions on Win32 handles: paths go in through Wide and come out through
// Narrow, while H and F convert between OsFile and HANDLE. Failures travel in the thread's
// last-error code, so Failed and OsLastError must run before another call replaces it. The
// folder's lock file carries two separate locks, byte 0 for writes and kMarkByte for marks, and
// OsUnlockFolder drops either by closing the handle. OsNowNs is the clock beneath OsNowMs and
// OsSleepUntilNs. The value below is defined only where the SDK headers lack it.
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace {

// The lock file a folder's lock is held on.
constexpr wchar_t kLockName[] = L"porpor.lock";

// Converts in two passes, the first only measuring. The length -1 makes the count include the
// terminator, which is cut off again: "a/b" measures 4 and ends as the 3 characters a\b. Text that
// cannot be converted gives an empty string.
std::wstring Wide(const char* utf8) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    if (n <= 0) return std::wstring();
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, out.data(), n);
    out.resize(static_cast<size_t>(n - 1));
    for (wchar_t& c : out)
        if (c == L'/') c = L'\\';
    return out;
}

// The way back from Wide, with backslashes turned into slashes, so callers that join paths with
// "/" see one style on both systems.
std::string Narrow(const wchar_t* wide) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return std::string();
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, out.data(), n, nullptr, nullptr);
    out.resize(static_cast<size_t>(n - 1));
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

HANDLE H(OsFile f) { return reinterpret_cast<HANDLE>(f); }
// Turns the Win32 failure value into kNoFile, so callers can test one value whatever the system.
OsFile F(HANDLE h) { return h == INVALID_HANDLE_VALUE ? kNoFile : reinterpret_cast<OsFile>(h); }

long long Seconds(const FILETIME& t) {
    // The two halves are joined through the union, since a FILETIME need not be aligned as a
    // 64-bit number. A time of 116444736000000000 steps divides to 11644473600 seconds and comes
    // out as 0, the start of 1970.
    ULARGE_INTEGER u;
    u.LowPart = t.dwLowDateTime;
    u.HighPart = t.dwHighDateTime;
    // 100 ns steps since 1601 to seconds since 1970.
    return static_cast<long long>(u.QuadPart / 10000000ULL) - 11644473600LL;
}

OsFileInfo FromAttributes(DWORD attributes, DWORD sizeHigh, DWORD sizeLow, const FILETIME& written, bool links) {
    OsFileInfo info;
    // The link test comes first because a link to a folder carries the directory bit too. With
    // links false the bit is passed over, for callers that have already followed the link.
    if (links && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) info.kind = OsKind::kLink;
    else if (attributes & FILE_ATTRIBUTE_DIRECTORY) info.kind = OsKind::kFolder;
    else if (attributes & FILE_ATTRIBUTE_DEVICE) info.kind = OsKind::kOther;
    else info.kind = OsKind::kRegular;
    // The size arrives in two 32-bit halves: high 1 and low 0 make 4294967296 bytes. The widening
    // must come before the shift.
    info.size = (static_cast<long long>(sizeHigh) << 32) | sizeLow;
    info.modifiedSeconds = Seconds(written);
    // Windows has no such permission bits, so a fixed value stands in; it matches 0666 less the
    // mask OsCreationMask returns.
    info.mode = 0644;
    return info;
}

// What a failed look means: nothing there, or a path that cannot be looked at.
OsFileInfo Failed() {
    // Fetched first, before anything else here can change it.
    const DWORD e = GetLastError();
    OsFileInfo info;
    info.kind = e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND ? OsKind::kMissing : OsKind::kUnreachable;
    return info;
}

}  // namespace

// Asks for no access rights, which is enough to read attributes and works on files that others
// have open. FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileW open a folder.
OsFileInfo OsLookAt(const char* path) {
    // Through a link: what the handle of the file it leads to says.
    HANDLE h = CreateFileW(Wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return Failed();
    OsFileInfo info = OsLookAtOpen(F(h));
    CloseHandle(h);
    return info;
}

// Describes the link itself, without opening it. Volume and id are not filled in here; they need a
// handle, as in OsLookAtOpen.
OsFileInfo OsLookAtLink(const char* path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(Wide(path).c_str(), GetFileExInfoStandard, &data)) return Failed();
    return FromAttributes(data.dwFileAttributes, data.nFileSizeHigh, data.nFileSizeLow, data.ftLastWriteTime, true);
}

OsFileInfo OsLookAtOpen(OsFile f) {
    BY_HANDLE_FILE_INFORMATION data{};
    if (!GetFileInformationByHandle(H(f), &data)) {
        // A console or a pipe has no such information: it is no disk file.
        OsFileInfo other;
        other.kind = GetFileType(H(f)) == FILE_TYPE_UNKNOWN ? OsKind::kUnreachable : OsKind::kOther;
        // FILE_TYPE_CHAR covers character devices in general, and a console is one of them.
        other.terminal = GetFileType(H(f)) == FILE_TYPE_CHAR;
        return other;
    }
    OsFileInfo info =
        FromAttributes(data.dwFileAttributes, data.nFileSizeHigh, data.nFileSizeLow, data.ftLastWriteTime, false);
    info.volume = data.dwVolumeSerialNumber;
    // The index is unique only within its volume, so compare it together with volume, as
    // OsIsStandardOutput does.
    info.id = (static_cast<uint64_t>(data.nFileIndexHigh) << 32) | data.nFileIndexLow;
    // A console, a pipe or a device is no disk file.
    if (info.kind == OsKind::kRegular && GetFileType(H(f)) != FILE_TYPE_DISK) info.kind = OsKind::kOther;
    return info;
}

// Unlike readlink, this follows a chain of links to its end and gives a full path. It fails when
// the target is missing, as there is then nothing to open.
bool OsReadLink(const char* path, std::string* target) {
    if (OsLookAtLink(path).kind != OsKind::kLink) return false;
    // The final path of the file the link leads to, the link's own words
    // being out of reach without the reparse structures.
    HANDLE h = CreateFileW(Wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    wchar_t buf[MAX_PATH * 4];
    const DWORD n = GetFinalPathNameByHandleW(h, buf, MAX_PATH * 4, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    CloseHandle(h);
    // A result as large as the buffer or larger is the size that would be needed, not a path.
    if (n == 0 || n >= MAX_PATH * 4) return false;
    const wchar_t* p = buf;
    // The answer begins with \\?\, which the rest of the game does not use: \\?\C:\a\b loses 4
    // characters and leaves Narrow as C:/a/b.
    if (std::wcsncmp(p, L"\\\\?\\", 4) == 0) p += 4;
    *target = Narrow(p);
    return true;
}

OsFile OsOpenForReading(const char* path, std::string* why) {
    why->clear();
    // Sharing for delete lets others rename or remove the file while it is being read. Folders
    // open too, because of the backup flag, so the caller has to check the kind with OsLookAtOpen.
    HANDLE h = CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD e = GetLastError();
        // As on POSIX, an empty why with kNoFile means that the file is simply not there.
        if (e != ERROR_FILE_NOT_FOUND && e != ERROR_PATH_NOT_FOUND) *why = OsLastError();
    }
    return F(h);
}

long long OsRead(OsFile f, void* buffer, size_t n) {
    DWORD got = 0;
    // ReadFile takes a 32-bit count. A plain cast would turn a request for 4 GiB into 0, so a
    // round is capped at 1 GiB and the caller sees a short read.
    const DWORD want = n > 0x40000000u ? 0x40000000u : static_cast<DWORD>(n);
    if (!ReadFile(H(f), buffer, want, &got, nullptr)) return -1;
    return got;
}

FILE* OsStreamOf(OsFile f, const char* mode) {
    const bool text = std::strchr(mode, 'b') == nullptr;
    // Ownership moves along: from here the descriptor owns the handle, and after _fdopen the
    // stream owns the descriptor. At each failure only the current owner is closed. Without a "b"
    // in mode, line ends are translated.
    const int fd = _open_osfhandle(f, _O_RDONLY | (text ? _O_TEXT : _O_BINARY));
    if (fd < 0) {
        CloseHandle(H(f));
        return nullptr;
    }
    FILE* stream = _fdopen(fd, mode);
    if (!stream) _close(fd);  // the descriptor owns the handle now
    return stream;
}

bool OsWrite(OsFile f, const void* data, size_t n) {
    const char* p = static_cast<const char*>(data);
    while (n > 0) {
        DWORD put = 0;
        const DWORD want = n > 0x40000000u ? 0x40000000u : static_cast<DWORD>(n);
        // Success with nothing written counts as failure too; otherwise the loop could turn
        // forever without n shrinking.
        if (!WriteFile(H(f), p, want, &put, nullptr) || put == 0) return false;
        p += put;
        n -= put;
    }
    return true;
}

// FlushFileBuffers needs a handle opened for writing, such as the one from OsCreateTempFile.
bool OsSync(OsFile f) { return FlushFileBuffers(H(f)) != 0; }
bool OsClose(OsFile f) { return CloseHandle(H(f)) != 0; }

std::string OsLastError() {
    // Saved at once, since the calls below may replace the code that the fallback text needs.
    const DWORD e = GetLastError();
    wchar_t* text = nullptr;
    // The system allocates the text, so LocalFree has to release it. If there is no English
    // message the pointer stays null, and the result is a text such as "error 1234".
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   e, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string out = text ? Narrow(text) : std::string();
    LocalFree(text);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r' || out.back() == '.')) out.pop_back();
    if (out.empty()) out = "error " + std::to_string(e);
    return out;
}

OsFile OsCreateTempFile(const std::string& folder, const char* prefix, const char* suffix, unsigned,
                        std::string* path) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static unsigned long long state = 0;
    // Seeded once from the uptime and the process id, so that two processes started together take
    // different paths. Later calls continue the sequence instead of repeating its names.
    if (!state) state = (static_cast<unsigned long long>(GetTickCount64()) << 20) ^ GetCurrentProcessId();
    for (int attempt = 0; attempt < 100; ++attempt) {
        char six[7];
        for (int i = 0; i < 6; ++i) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            // Uses the high bits, because the low bits of such a generator repeat after short
            // cycles. The size less 1 leaves the terminator out, giving an index from 0 to 61.
            six[i] = kLetters[(state >> 33) % (sizeof kLetters - 1)];
        }
        six[6] = '\0';
        const std::string temp = folder + "/" + prefix + six + suffix;
        // CREATE_NEW: never an existing file, never through a link.
        HANDLE h = CreateFileW(Wide(temp.c_str()).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            *path = temp;
            return F(h);
        }
        // Only a name already taken is worth another try; a missing folder or a refused access
        // would fail the same way each time.
        if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) return kNoFile;
    }
    return kNoFile;
}

unsigned OsCreationMask() { return 022; }

bool OsReplace(const char* from, const char* to) {
    // Write-through returns only once the move is on the disk, which is why OsSyncFolder has
    // nothing to do here. Without the flag that allows copying, a move to another volume fails.
    return MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void OsSyncFolder(const char*) {}

bool OsRemoveFile(const char* path) { return DeleteFileW(Wide(path).c_str()) != 0; }
bool OsRemoveFolder(const char* path) { return RemoveDirectoryW(Wide(path).c_str()) != 0; }

bool OsMakeFolder(const char* path) {
    // A drive ("C:") cannot be made but is there: the folder's being there counts.
    CreateDirectoryW(Wide(path).c_str(), nullptr);
    return OsLookAt(path).kind == OsKind::kFolder;
}

bool OsListFolder(const char* path, std::vector<std::string>* names) {
    names->clear();
    WIN32_FIND_DATAW found{};
    HANDLE h = FindFirstFileW((Wide(path) + L"\\*").c_str(), &found);
    // No match at all, as in the root of an empty drive, which has no "." entry, counts as an
    // empty folder and not as an error.
    if (h == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND;
    do {
        if (std::wcscmp(found.cFileName, L".") == 0 || std::wcscmp(found.cFileName, L"..") == 0) continue;
        names->push_back(Narrow(found.cFileName));
    } while (FindNextFileW(h, &found));
    FindClose(h);
    return true;
}

OsStreamResult OsWriteStream(const char* path, const char* data, size_t len, std::string* why) {
    HANDLE h = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        // A pipe whose instances are all taken, or that has no one at the other end, is reported
        // as lacking a reader; other codes are plain failures.
        const bool noReader = GetLastError() == ERROR_PIPE_BUSY || GetLastError() == ERROR_PIPE_NOT_CONNECTED;
        *why = noReader ? "no program is reading it" : "cannot open it: " + OsLastError();
        return noReader ? OsStreamResult::kNoReader : OsStreamResult::kFailed;
    }
    const DWORD type = GetFileType(h);
    // Checked on the open handle and before the first write, so a file on disk is refused with its
    // contents untouched. OPEN_EXISTING also means that a mistyped path creates nothing.
    if (type != FILE_TYPE_PIPE && type != FILE_TYPE_CHAR) {
        CloseHandle(h);
        *why = "it is not a file, a pipe or a terminal";
        return OsStreamResult::kRefused;
    }
    const bool ok = OsWrite(F(h), data, len);
    // The message is made before CloseHandle, which could replace the error code.
    if (!ok) *why = "cannot write: " + OsLastError();
    CloseHandle(h);
    return ok ? OsStreamResult::kWritten : OsStreamResult::kFailed;
}

bool OsIsStandardOutput(const char* path) {
    HANDLE h = CreateFileW(Wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    const OsFileInfo a = OsLookAtOpen(F(h));
    CloseHandle(h);
    const OsFileInfo b = OsLookAtOpen(F(GetStdHandle(STD_OUTPUT_HANDLE)));
    // Without the test for 0, two objects that have no index of their own could pass for the same
    // file.
    return a.kind != OsKind::kMissing && a.id != 0 && a.volume == b.volume && a.id == b.id;
}

namespace {

// The running games' marks: shared locks on a byte of the lock file apart
// from the one the writes lock, so marks never stand in a save's way.
constexpr DWORD kMarkByte = 1;

// Creates the lock file if needed. Sharing for read and write lets several games hold it open at
// once, and the locks on its bytes do the excluding. Leaving out delete sharing keeps the file
// from being removed while a game has it open.
HANDLE OpenLockFile(const char* folder) {
    const std::wstring file = Wide(folder) + L"\\" + kLockName;
    return CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

bool OsMarkFolder(const char* folder, OsFolderLock* mark) {
    HANDLE h = OpenLockFile(folder);
    if (h == INVALID_HANDLE_VALUE) return false;
    OVERLAPPED at{};
    at.Offset = kMarkByte;
    // Without the exclusive flag the lock is shared, so many games can mark one folder. A byte
    // beyond the end of a file can be locked, so the file may stay empty. The handle must stay
    // open as long as the mark is to last.
    if (!LockFileEx(h, LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
        CloseHandle(h);
        return false;
    }
    mark->handle = reinterpret_cast<intptr_t>(h);
    return true;
}

bool OsFolderMarked(const char* folder) {
    // OpenLockFile would create the file, so a folder that has none is answered here and merely
    // asking leaves nothing behind.
    if (OsLookAt((std::string(folder) + "/porpor.lock").c_str()).kind != OsKind::kRegular) return false;
    HANDLE h = OpenLockFile(folder);
    if (h == INVALID_HANDLE_VALUE) return false;
    OVERLAPPED at{};
    at.Offset = kMarkByte;
    // An exclusive lock is refused while any game's shared mark is there.
    const bool free = LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at);
    // The probe's own lock must go at once, or it would stand in the way of a game setting its
    // mark.
    if (free) UnlockFileEx(h, 0, 1, 0, &at);
    CloseHandle(h);
    return !free;
}

OsLockResult OsTryLockFolder(const char* folder, OsFolderLock* lock) {
    // The lock file stays open between tries: a wait of many tries opens it once.
    if (lock->handle == -1) {
        HANDLE h = OpenLockFile(folder);
        if (h == INVALID_HANDLE_VALUE) return OsLockResult::kFailed;
        lock->handle = reinterpret_cast<intptr_t>(h);
    }
    // Offset 0 is the writes' byte, apart from kMarkByte. After kBusy the handle stays in lock for
    // the next try, so a caller that gives up must still call OsUnlockFolder to close it.
    OVERLAPPED at{};
    if (LockFileEx(reinterpret_cast<HANDLE>(lock->handle), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                   &at))
        return OsLockResult::kTaken;
    // The lock file is open: a lock refused at once is another game's.
    return OsLockResult::kBusy;
}

void OsUnlockFolder(OsFolderLock* lock) {
    if (lock->handle == -1) return;
    // Closing the handle lets go of whichever byte it holds.
    CloseHandle(reinterpret_cast<HANDLE>(lock->handle));
    lock->handle = -1;
}

bool OsIsAbsolutePath(const char* path) {
    if (!path || !path[0]) return false;
    if (path[0] == '/' || path[0] == '\\') return true;
    const bool letter = (path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z');
    // "C:/a" is absolute, but "C:a" is not: it depends on the drive's current folder. The tests
    // run left to right and stop at the terminator, so a short string is not read past its end.
    return letter && path[1] == ':' && (path[2] == '/' || path[2] == '\\');
}

bool OsExecutablePath(std::string* path) {
    std::wstring buf(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
        if (n == 0) return false;
        // A path that does not fit is cut and n equals the buffer size, so only a smaller n is a
        // whole path. Otherwise the buffer doubles, from 260 to 520 and on.
        if (n < buf.size()) {
            buf.resize(n);
            break;
        }
        buf.resize(buf.size() * 2);
    }
    *path = Narrow(buf.c_str());
    return true;
}

// The benchmarks that time fresh processes run on Linux only.
bool OsStartChild(char* const*, OsChild*) { return false; }
bool OsFinishChild(OsChild*, double*) { return false; }

bool OsWriteToString(void (*write)(FILE*), std::string* out) {
    wchar_t folder[MAX_PATH + 1], file[MAX_PATH + 1];
    // With 0 as its number, GetTempFileNameW creates the file to reserve the name, so it has to be
    // deleted if the stream cannot be opened.
    if (!GetTempPathW(MAX_PATH + 1, folder) || !GetTempFileNameW(folder, L"ppq", 0, file)) return false;
    // "D": the file goes when the stream is closed.
    FILE* stream = _wfopen(file, L"w+bD");
    if (!stream) {
        DeleteFileW(file);
        return false;
    }
    write(stream);
    std::fflush(stream);
    // C requires a flush or a repositioning between writing and reading one stream; the rewind
    // also returns to the start for the copy.
    std::rewind(stream);
    out->clear();
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, stream)) > 0;) out->append(buf, n);
    std::fclose(stream);
    return true;
}

double OsResidentMegabytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
    return static_cast<double>(counters.WorkingSetSize) / (1024.0 * 1024.0);
}

bool OsMakeTempFolder(const char* prefix, std::string* path) {
    wchar_t base[MAX_PATH + 1];
    const DWORD n = GetTempPathW(MAX_PATH + 1, base);
    // A value above MAX_PATH is the size needed, not the length of a path that was stored.
    if (n == 0 || n > MAX_PATH) return false;
    std::string folder = Narrow(base);
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    // Starts afresh on each call, so two calls within one clock tick begin with the same name; the
    // second then finds the folder there and steps on to the next.
    unsigned long long state = (static_cast<unsigned long long>(GetTickCount64()) << 16) ^ GetCurrentProcessId();
    for (int attempt = 0; attempt < 100; ++attempt) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        char six[8];
        // 24 bits make exactly 6 hex digits, padded with zeros, so the text and its terminator fit
        // the 8 bytes.
        std::snprintf(six, sizeof six, "%06llx", (state >> 40) & 0xFFFFFF);
        const std::string dir = folder + "/" + prefix + "-" + six;
        // CreateDirectoryW fails on an existing name, so success means that this call made the
        // folder.
        if (CreateDirectoryW(Wide(dir.c_str()).c_str(), nullptr)) {
            *path = dir;
            return true;
        }
        if (GetLastError() != ERROR_ALREADY_EXISTS) return false;
    }
    return false;
}

bool OsFindUserFolder(OsUserFolder which, std::string* path) {
    const KNOWNFOLDERID* id = which == OsUserFolder::kHome          ? &FOLDERID_Profile
                              : which == OsUserFolder::kRoamingData ? &FOLDERID_RoamingAppData
                                                                    : &FOLDERID_Pictures;
    wchar_t* found = nullptr;
    const bool ok = SHGetKnownFolderPath(*id, KF_FLAG_DEFAULT, nullptr, &found) == S_OK && found && found[0];
    if (ok) *path = Narrow(found);
    // The shell asks for this release whether or not the call succeeded. The pictures folder has
    // no variable to fall back on, so without a shell folder it ends in false.
    CoTaskMemFree(found);
    if (ok) return true;
    // No shell folder (a bare service account): the environment's.
    const wchar_t* variable = which == OsUserFolder::kHome ? L"USERPROFILE" : which == OsUserFolder::kRoamingData ? L"APPDATA" : nullptr;
    const wchar_t* value = variable ? _wgetenv(variable) : nullptr;
    if (!value || !value[0]) return false;
    *path = Narrow(value);
    return true;
}

bool OsHasDisplay() { return true; }

bool OsUserLocale(std::string* name) {
    wchar_t locale[LOCALE_NAME_MAX_LENGTH];
    if (GetUserDefaultLocaleName(locale, LOCALE_NAME_MAX_LENGTH) <= 0) return false;
    *name = Narrow(locale);
    return !name->empty();
}

// The performance counter, not GetTickCount64, whose steps of the system
// timer can run a wait short.
long long OsNowMs() { return static_cast<long long>(OsNowNs() / 1000000ull); }
void OsSleepMs(int ms) { Sleep(static_cast<DWORD>(ms)); }

uint64_t OsNowNs() {
    static LARGE_INTEGER frequency{};
    // The frequency is fixed while the system runs, so it is asked for once.
    if (!frequency.QuadPart) QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    const uint64_t count = static_cast<uint64_t>(now.QuadPart), f = static_cast<uint64_t>(frequency.QuadPart);
    // Whole seconds and the rest are scaled apart. At 10000000 counts a second, 25000000 counts
    // give 2000000000 plus 500000000 ns. Multiplying the full count first would overflow 64 bits
    // after about half an hour of uptime.
    return count / f * 1000000000ull + count % f * 1000000000ull / f;
}

void OsSleepUntilNs(uint64_t deadline) {
    const uint64_t now = OsNowNs();
    // The times are unsigned, so a deadline already past would wrap round to an enormous wait in
    // the subtraction below.
    if (deadline <= now) return;
    // A high-resolution waitable timer (Windows 10 1803 on) wakes within a
    // fraction of a millisecond; without one, Sleep counts whole
    // milliseconds at the timer resolution SDL asks for (1 ms).
    static HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                                 TIMER_ALL_ACCESS);
    if (timer) {
        LARGE_INTEGER due;
        // A negative due time is relative to now: 1500000 ns ahead becomes -15000.
        due.QuadPart = -static_cast<LONGLONG>((deadline - now) / 100);  // relative, in 100 ns
        if (SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE)) {
            WaitForSingleObject(timer, INFINITE);
            return;
        }
    }
    // Reached when there is no timer or it could not be set. The division drops the fraction, so
    // 2.9 ms sleeps for 2.
    Sleep(static_cast<DWORD>((deadline - now) / 1000000ull));
}

// In text mode the C library writes "\n" as "\r\n" and takes Ctrl-Z as the end of input, which
// would damage binary data. Call this before the first read or write.
void OsBinaryStandardStreams() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    _setmode(_fileno(stdin), _O_BINARY);
}

void OsUseParentConsole() {
    // Streams that already lead somewhere (a file, a pipe) stay as they are.
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out && out != INVALID_HANDLE_VALUE && GetFileType(out) != FILE_TYPE_UNKNOWN) return;
    // Fails when the parent has no console, as when started from the desktop; the streams are then
    // left alone.
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    SetConsoleOutputCP(CP_UTF8);
    // Attaching a console does not connect the C library's streams to it, so they are reopened on
    // it by name.
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
}
