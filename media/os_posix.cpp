// The operating system's services on POSIX systems (Linux, and the
// browser's C library): descriptors, flock on the folder, mkstemps names,
// rename and fsync, /proc/self/exe and the password database.
#include "media/os.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

// Wraps POSIX and Linux calls behind the Os functions and turns their outcomes into OsFileInfo,
// result enums or plain bools. The look functions pass through InfoOf or, on failure, through
// Failed, which reads errno at once. Replacing a file so that it outlasts a crash takes this
// order: OsCreateTempFile, OsWrite, OsSync, OsClose, OsReplace, OsSyncFolder. Marks and write
// locks live on an open descriptor kept in OsFolderLock, and OsUnlockFolder ends either by closing
// it. OsFinishChild closes the pipe and reaps the process that OsStartChild began.
extern char** environ;

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// A terminal's device: the consoles, /dev/tty and the pseudo-terminals.
bool IsTerminalDevice(dev_t rdev) {
    const unsigned m = major(rdev);
    // A pseudo-terminal at 136:3 passes, /dev/null at 1:3 does not; the minor test lets in 5:0 and
    // 5:1 but not the rest of major 5.
    return m == 4 || (m == 5 && minor(rdev) <= 1) || (m >= 136 && m <= 143);
}

OsFileInfo InfoOf(const struct stat& st) {
    OsFileInfo info;
    const mode_t m = st.st_mode;
    info.kind = S_ISREG(m)    ? OsKind::kRegular
                : S_ISDIR(m)  ? OsKind::kFolder
                : S_ISLNK(m)  ? OsKind::kLink
                : S_ISFIFO(m) ? OsKind::kFifo
                : S_ISCHR(m)  ? OsKind::kCharDevice
                : S_ISBLK(m)  ? OsKind::kBlockDevice
                : S_ISSOCK(m) ? OsKind::kSocket
                              : OsKind::kOther;
    info.size = static_cast<long long>(st.st_size);
    info.modifiedSeconds = static_cast<long long>(st.st_mtime);
    // Drops the file type, which kind already carries, and keeps the permission, setuid, setgid
    // and sticky bits: 0100644 becomes 0644.
    info.mode = static_cast<unsigned>(m & 07777);
    // Device and inode together name one file; an inode number alone can recur on another file
    // system.
    info.volume = static_cast<uint64_t>(st.st_dev);
    info.id = static_cast<uint64_t>(st.st_ino);
    info.terminal = S_ISCHR(m) && IsTerminalDevice(st.st_rdev);
    return info;
}

// What a failed stat means: nothing there, or a path that cannot be looked at.
OsFileInfo Failed() {
    // Reads errno, so call it straight after the failing stat. Only ENOENT counts as missing: a
    // folder without search permission (EACCES) gives kUnreachable.
    OsFileInfo info;
    info.kind = errno == ENOENT ? OsKind::kMissing : OsKind::kUnreachable;
    return info;
}

int Fd(OsFile f) { return static_cast<int>(f); }

}  // namespace

// Follows links, so a link whose target is gone gives kMissing here and kLink from OsLookAtLink.
OsFileInfo OsLookAt(const char* path) {
    struct stat st {};
    return stat(path, &st) == 0 ? InfoOf(st) : Failed();
}

OsFileInfo OsLookAtLink(const char* path) {
    struct stat st {};
    return lstat(path, &st) == 0 ? InfoOf(st) : Failed();
}

OsFileInfo OsLookAtOpen(OsFile f) {
    struct stat st {};
    return fstat(Fd(f), &st) == 0 ? InfoOf(st) : Failed();
}

bool OsReadLink(const char* path, std::string* target) {
    struct stat st {};
    if (lstat(path, &st) != 0 || !S_ISLNK(st.st_mode)) return false;
    // One byte more than the link's length lets a complete answer fall short of the buffer: a
    // 10-byte target gets 11 bytes and readlink returns 10. A full buffer may mean a cut-off
    // answer, so the loop doubles it. Some links, as in /proc, report size 0 and start with 257.
    std::string buf(static_cast<size_t>(st.st_size > 0 ? st.st_size : 256) + 1, '\0');
    ssize_t n;
    while ((n = readlink(path, buf.data(), buf.size())) == static_cast<ssize_t>(buf.size())) buf.resize(buf.size() * 2);
    if (n <= 0) return false;
    buf.resize(static_cast<size_t>(n));
    *target = buf;
    return true;
}

OsFile OsOpenForReading(const char* path, std::string* why) {
    why->clear();
    // Without O_NONBLOCK, opening a FIFO that has no writer would hang here; O_NOCTTY keeps a
    // terminal from becoming the process's controlling one.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // A missing file leaves why empty, which is how the caller tells absence from a real
        // error.
        if (errno != ENOENT) *why = std::strerror(errno);
        return kNoFile;
    }
    // Whatever it is, reading it from now on blocks as a file's reads do;
    // the caller reads only what OsLookAtOpen calls a regular file.
    struct stat st {};
    // Only a regular file loses O_NONBLOCK; the current flags are fetched first so that the others
    // stay set.
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Returns the byte count, 0 at the end and -1 on error. A short read is passed on as it is; the
// loop only repeats a read that a signal interrupted.
long long OsRead(OsFile f, void* buffer, size_t n) {
    for (;;) {
        const ssize_t r = read(Fd(f), buffer, n);
        if (r < 0 && errno == EINTR) continue;
        return r;
    }
}

FILE* OsStreamOf(OsFile f, const char* mode) {
    FILE* stream = fdopen(Fd(f), mode);
    // The descriptor is used up either way: the stream owns it on success, and it is closed here
    // on failure.
    if (!stream) close(Fd(f));
    return stream;
}

// Goes on after short writes: if 4 of 10 bytes are taken, the next round offers the other 6. The
// descriptor must be blocking, since EAGAIN ends in false.
bool OsWrite(OsFile f, const void* data, size_t n) {
    const char* p = static_cast<const char*>(data);
    while (n > 0) {
        const ssize_t w = write(Fd(f), p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

bool OsSync(OsFile f) { return fsync(Fd(f)) == 0; }
bool OsClose(OsFile f) { return close(Fd(f)) == 0; }
std::string OsLastError() { return std::strerror(errno); }

OsFile OsCreateTempFile(const std::string& folder, const char* prefix, const char* suffix, unsigned mode,
                        std::string* path) {
    std::string temp = folder + "/" + prefix + "XXXXXX" + suffix;
    // mkostemps wants the six X's right before the suffix, hence its length: 4 for ".tmp". It
    // fills in the letters within temp itself.
    const int fd = mkostemps(temp.data(), static_cast<int>(std::strlen(suffix)), O_CLOEXEC);
    if (fd < 0) return kNoFile;
    // mkostemps creates the file with 0600. fchmod sets the given mode exactly, without the umask,
    // which OsCreationMask supplies to a caller that wants it applied.
    fchmod(fd, static_cast<mode_t>(mode));
    *path = temp;
    return fd;
}

unsigned OsCreationMask() {
    // The mask can only be read by setting it, so it is 0 until the next line puts it back.
    const mode_t mask = umask(0);
    umask(mask);
    return static_cast<unsigned>(mask);
}

// Swaps the name in one step, so a reader finds the old file or the new one. Both paths must be on
// the same file system.
bool OsReplace(const char* from, const char* to) { return rename(from, to) == 0; }

void OsSyncFolder(const char* folder) {
    // Syncing a file does not save its name; after a rename the folder itself has to reach the
    // disk. Failure is not reported.
    const int dfd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return;
    fsync(dfd);
    close(dfd);
}

bool OsRemoveFile(const char* path) { return unlink(path) == 0; }
bool OsRemoveFolder(const char* path) { return rmdir(path) == 0; }

bool OsMakeFolder(const char* path) {
    if (mkdir(path, 0755) != 0 && errno != EEXIST) return false;
    // EEXIST may also mean a plain file of that name, so the path is looked at. A link to a folder
    // passes.
    return OsLookAt(path).kind == OsKind::kFolder;
}

bool OsListFolder(const char* path, std::vector<std::string>* names) {
    names->clear();
    DIR* d = opendir(path);
    if (!d) return false;
    while (dirent* e = readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        names->push_back(e->d_name);
    }
    closedir(d);
    return true;
}

OsStreamResult OsWriteStream(const char* path, const char* data, size_t len, std::string* why) {
    const int fd = open(path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // A non-blocking open for writing fails with ENXIO when a FIFO has no reader, where a
        // blocking one would wait for it.
        if (errno == ENXIO) {
            *why = "no program is reading it";
            return OsStreamResult::kNoReader;
        }
        *why = std::string("cannot open it: ") + std::strerror(errno);
        return OsStreamResult::kFailed;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !(S_ISFIFO(st.st_mode) || isatty(fd))) {
        close(fd);
        *why = "it is not a file, a pipe or a terminal";
        return OsStreamResult::kRefused;
    }
    // Back to blocking, so that OsWrite waits for a slow reader instead of failing on a full pipe.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    struct sigaction ignore {}, old {};
    ignore.sa_handler = SIG_IGN;
    // With SIGPIPE ignored, a reader that goes away makes write fail with EPIPE instead of killing
    // the process. The setting is process-wide, so the old one is put back after the write.
    sigaction(SIGPIPE, &ignore, &old);
    bool ok = OsWrite(fd, data, len);
    if (!ok) *why = std::string("cannot write: ") + std::strerror(errno);
    sigaction(SIGPIPE, &old, nullptr);
    // close comes first in the condition so that it runs even after a failed write; the earlier
    // message is then kept.
    if (close(fd) != 0 && ok) {
        ok = false;
        *why = std::string("cannot write: ") + std::strerror(errno);
    }
    return ok ? OsStreamResult::kWritten : OsStreamResult::kFailed;
}

bool OsIsStandardOutput(const char* path) {
    struct stat a {}, b {};
    return stat(path, &a) == 0 && fstat(STDOUT_FILENO, &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The mark is a shared record lock on the folder's first byte: games do not
// exclude one another, and it is apart from the flock the writes take.
bool OsMarkFolder(const char* folder, OsFolderLock* mark) {
    const int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    struct flock record {};
    record.l_type = F_RDLCK;
    record.l_whence = SEEK_SET;
    record.l_len = 1;
    // An open-file-description lock belongs to this descriptor. A classic record lock would vanish
    // as soon as the process closed any other descriptor of the folder, as OsFolderMarked does.
    if (fcntl(fd, F_OFD_SETLK, &record) != 0) {
        close(fd);
        return false;
    }
    mark->handle = fd;
    return true;
}

bool OsFolderMarked(const char* folder) {
    const int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    struct flock probe {};
    // Asks about a write lock because a shared mark conflicts with it; a read lock would fit
    // beside the marks and show nothing. F_OFD_GETLK takes no lock and sets l_type to F_UNLCK when
    // nothing is in the way.
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_len = 1;
    const bool held = fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    close(fd);
    return held;
}

// Tries once without waiting. On kTaken the lock owns the descriptor; otherwise its handle is left
// as it was. The handle is overwritten, so pass a lock that holds nothing.
OsLockResult OsTryLockFolder(const char* folder, OsFolderLock* lock) {
    const int dfd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return OsLockResult::kFailed;
    for (;;) {
        if (flock(dfd, LOCK_EX | LOCK_NB) == 0) {
            lock->handle = dfd;
            return OsLockResult::kTaken;
        }
        if (errno == EINTR) continue;
        const bool busy = errno == EWOULDBLOCK;
        close(dfd);
        return busy ? OsLockResult::kBusy : OsLockResult::kFailed;
    }
}

void OsUnlockFolder(OsFolderLock* lock) {
    if (lock->handle < 0) return;
    close(static_cast<int>(lock->handle));  // also lets go of the lock
    lock->handle = -1;
}

bool OsIsAbsolutePath(const char* path) { return path && path[0] == '/'; }

bool OsExecutablePath(std::string* path) {
    char exe[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return false;
    path->assign(exe, static_cast<size_t>(n));
    return true;
}

bool OsStartChild(char* const* args, OsChild* child) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the pipe. args[0] must be a path, as posix_spawn does
    // not search PATH, and args must end with a null pointer.
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent kept this write end open, reading the child's output would never reach its
    // end.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return false;
    }
    child->process = pid;
    child->output = fds[0];
    return true;
}

bool OsFinishChild(OsChild* child, double* cpuMs) {
    // Closed before the wait, so that a child still writing gets an error instead of blocking on a
    // full pipe forever. Read the output before calling this.
    if (child->output != kNoFile) close(Fd(child->output));
    child->output = kNoFile;
    int status = 0;
    rusage u{};
    wait4(static_cast<pid_t>(child->process), &status, 0, &u);
    *cpuMs = u.ru_utime.tv_sec * 1000.0 + u.ru_utime.tv_usec / 1000.0 + u.ru_stime.tv_sec * 1000.0 +
             u.ru_stime.tv_usec / 1000.0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool OsWriteToString(void (*write)(FILE*), std::string* out) {
    char* text = nullptr;
    size_t len = 0;
    FILE* stream = open_memstream(&text, &len);
    if (!stream) return false;
    write(stream);
    // text and len are settled once the stream is flushed or closed, so the copy comes after; the
    // buffer is then ours to free.
    std::fclose(stream);
    out->assign(text, len);
    std::free(text);
    return true;
}

double OsResidentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    // statm counts pages: 2560 resident pages of 4096 bytes give 10.0. If it cannot be read, the
    // result is 0.
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

bool OsMakeTempFolder(const char* prefix, std::string* path) {
    const char* base = std::getenv("TMPDIR");
    if (!base || base[0] != '/') base = "/tmp";
    std::string dir = std::string(base) + "/" + prefix + "-XXXXXX";
    if (!mkdtemp(dir.data())) return false;
    *path = dir;
    return true;
}

bool OsFindUserFolder(OsUserFolder which, std::string* path) {
    if (which != OsUserFolder::kHome) return false;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') {
        *path = home;
        return true;
    }
    // Without $HOME (a service, `env -u HOME`), the home the password
    // database names, as the shell itself would use.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when there is no fixed limit. The buffer holds the strings that entry
    // points to, so it must live until pw_dir is copied; ERANGE doubles it up to 1 MiB.
    std::string buf(size > 0 ? static_cast<size_t>(size) : 16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    while (getpwuid_r(getuid(), &entry, buf.data(), buf.size(), &found) == ERANGE && buf.size() < (1u << 20))
        buf.resize(buf.size() * 2);
    if (!found || !found->pw_dir || found->pw_dir[0] != '/') return false;
    *path = found->pw_dir;
    return true;
}

bool OsHasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* v = std::getenv(name);
        if (v && *v) return true;
    }
    return false;
}

bool OsUserLocale(std::string*) { return false; }

long long OsNowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

void OsSleepMs(int ms) {
    // tv_nsec must stay below a second, hence the split: 1500 ms is 1 s and 500000000 ns.
    timespec pause{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
    nanosleep(&pause, nullptr);
}

uint64_t OsNowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<uint64_t>(t.tv_sec) * 1000000000ull + static_cast<uint64_t>(t.tv_nsec);
}

// The deadline is on OsNowNs's clock. Being absolute, it does not shift by the time spent before
// the call, so repeated waits do not drift.
void OsSleepUntilNs(uint64_t deadline) {
    timespec t{};
    t.tv_sec = static_cast<time_t>(deadline / 1000000000ull);
    t.tv_nsec = static_cast<long>(deadline % 1000000000ull);
    // A signal ends the sleep early; sleep on to the same deadline.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
    }
}

// POSIX streams have no text mode to switch off.
void OsBinaryStandardStreams() {}
void OsUseParentConsole() {}
