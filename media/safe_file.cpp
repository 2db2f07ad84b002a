// Reading a file the player may have replaced by anything (a FIFO, a device,
// a huge file, a link) and replacing a file so that no crash, full disk or
// second game ever leaves it half written, mixed or empty.
#include "media/safe_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "media/user_folders.h"

namespace {

// Links followed before a chain counts as a loop (the kernel's own limit).
constexpr int kMaxLinks = 40;
// How often a held lock is tried again when no frame runs between tries.
constexpr long kRetryNs = 10 * 1000 * 1000;
// No write takes this long: a temporary file older than this is stale.
constexpr time_t kYoungTempSeconds = 60;

long long NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

bool WriteAll(int fd, const char* data, size_t n) {
    while (n > 0) {
        const ssize_t w = write(fd, data, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

std::string ErrorText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Takes the folder's lock, trying again until the wait is over; false when
// it stays held (or the wait is stopped).
bool LockFolder(int dfd, const ReplaceFile& how) {
    const long long deadline = NowMs() + how.lockWaitMs;
    for (;;) {
        if (flock(dfd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return false;
        if (NowMs() >= deadline) return false;
        if (how.waitFrame) {
            if (!how.waitFrame()) return false;
        } else {
            timespec pause{0, kRetryNs};
            nanosleep(&pause, nullptr);
        }
    }
}

// Removes the temporary files that writes killed half-way left behind; only
// under the lock, when no other game can be writing one.
void RemoveStaleTempFiles(int dfd, const ReplaceFile& how) {
    const int scan = dup(dfd);
    if (scan < 0) return;
    DIR* d = fdopendir(scan);
    if (!d) {
        close(scan);
        return;
    }
    const time_t now = time(nullptr);
    struct stat keep {};
    const bool keeps = how.keep && stat(how.keep, &keep) == 0;
    while (dirent* e = readdir(d)) {
        if (!IsOwnTempName(e->d_name, how.tempPrefix, how.tempSuffix)) continue;
        struct stat st {};
        const bool seen = fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0;
        // The file being copied in is the player's, whatever its name.
        if (keeps && (!seen || (st.st_dev == keep.st_dev && st.st_ino == keep.st_ino))) continue;
        // Where a write may go ahead without the lock, a young temporary
        // file may be another game's write in progress.
        if (how.writeWhenBusy && (!seen || now - st.st_mtime < kYoungTempSeconds)) continue;
        unlinkat(dirfd(d), e->d_name, 0);
    }
    closedir(d);
}

// What a file that is not a regular file is, for a message.
const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISLNK(mode)) return "a loop of links";
    return "not a regular file";
}

// The permissions of a new file: the player's file's own while the game can
// still read and write it, else the ordinary ones the umask allows.
mode_t NewFileMode(const struct stat* old) {
    if (old && (old->st_mode & 0600) == 0600) return old->st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    // The game must read back what it wrote, whatever the umask says (the
    // browser's C library starts with 0777, which would leave no one).
    return (0644 & ~mask) | 0600;
}

// Writes the bytes into a new temporary file (created exclusively, so no
// link or other game's file is ever written through) and renames it over
// the target; on failure the temporary file is removed.
bool WriteAndRename(const std::string& folder, const std::string& target, const ReplaceFile& how, const char* data,
                    size_t len, std::string* why) {
    auto fault = [&](ReplaceStep step) { return how.faultStep == step; };
    if (fault(ReplaceStep::Create)) {
        *why = "cannot create a temporary file (test)";
        return false;
    }
    std::string temp = folder + "/" + how.tempPrefix + "XXXXXX" + how.tempSuffix;
    const int fd = mkostemps(temp.data(), static_cast<int>(std::strlen(how.tempSuffix)), O_CLOEXEC);
    if (fd < 0) {
        *why = ErrorText("cannot create a temporary file");
        return false;
    }
    struct stat old {};
    fchmod(fd, NewFileMode(stat(target.c_str(), &old) == 0 ? &old : nullptr));
    // A fault in the middle of the write leaves half the bytes in the
    // temporary file only.
    const size_t first = fault(ReplaceStep::Write) ? len / 2 : len;
    bool ok = WriteAll(fd, data, first) && !fault(ReplaceStep::Write);
    if (!ok && why->empty()) *why = ErrorText("cannot write");
    ok = ok && !fault(ReplaceStep::Flush) && fsync(fd) == 0;
    if (!ok && why->empty()) *why = ErrorText("cannot flush");
    ok = (close(fd) == 0) && ok;
    ok = ok && !fault(ReplaceStep::Rename) && rename(temp.c_str(), target.c_str()) == 0;
    if (!ok && why->empty()) *why = ErrorText("cannot rename");
    if (!ok) unlink(temp.c_str());
    return ok;
}

// The file a write through path may replace: the path itself, or where its
// links lead when that is a regular file or a new file in a folder that is
// already there. A device, a FIFO or a folder is refused (kRefused) and a
// link into a missing folder fails (kFailed), both with the reason in *why.
ReplaceResult ChooseWriteTarget(const char* path, std::string* target, std::string* why) {
    *target = FollowLinks(path);
    const std::string leads = *target == path ? std::string("it is ") : "it leads to " + *target + ", ";
    struct stat st {};
    if (lstat(target->c_str(), &st) == 0) {
        if (S_ISREG(st.st_mode)) return ReplaceResult::kReplaced;
        *why = leads + KindOf(st.st_mode) + ", not a regular file";
        return ReplaceResult::kRefused;
    }
    if (errno != ENOENT) {
        *why = ErrorText(("cannot look at " + *target).c_str());
        return ReplaceResult::kFailed;
    }
    // A new file, only where a folder already is: a link never makes one.
    const std::string folder = ParentFolder(*target);
    if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        *why = leads + "in a folder that is not there";
        return ReplaceResult::kFailed;
    }
    return ReplaceResult::kReplaced;
}

// A terminal's device: the consoles, /dev/tty and the pseudo-terminals.
// Other devices are never opened, since opening some has effects of its own.
bool IsTerminalDevice(dev_t rdev) {
    const unsigned m = major(rdev);
    return m == 4 || (m == 5 && minor(rdev) <= 1) || (m >= 136 && m <= 143);
}

// Writes the bytes to a FIFO, a pipe or a terminal: opened without waiting
// for a reader, then written whole; no fsync, which a stream does not take.
WriteOutResult WriteStream(const char* path, const char* data, size_t len, std::string* why) {
    const int fd = open(path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENXIO) {
            *why = "no program is reading it";
            return WriteOutResult::kNoReader;
        }
        *why = ErrorText("cannot open it");
        return WriteOutResult::kFailed;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !(S_ISFIFO(st.st_mode) || isatty(fd))) {
        close(fd);
        *why = "it is not a file, a pipe or a terminal";
        return WriteOutResult::kRefused;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // A reader that goes away mid-write is a failed write, not the end of the game.
    struct sigaction ignore {}, old {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &old);
    bool ok = WriteAll(fd, data, len);
    if (!ok) *why = ErrorText("cannot write");
    sigaction(SIGPIPE, &old, nullptr);
    if (close(fd) != 0 && ok) {
        ok = false;
        *why = ErrorText("cannot write");
    }
    return ok ? WriteOutResult::kWritten : WriteOutResult::kFailed;
}

}  // namespace

int OpenRegularFile(const char* path, long long maxBytes, std::string* why) {
    why->clear();
    // A device is not even opened: opening some has effects of its own.
    struct stat st {};
    if (stat(path, &st) == 0 && !S_ISREG(st.st_mode)) {
        *why = S_ISDIR(st.st_mode) ? "a folder, not a file" : "not a regular file";
        return -1;
    }
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno != ENOENT) *why = std::strerror(errno);
        return -1;
    }
    if (fstat(fd, &st) != 0) {
        *why = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        *why = S_ISDIR(st.st_mode) ? "a folder, not a file" : "not a regular file";
    } else if (st.st_size > maxBytes) {
        *why = "too large (" + std::to_string(st.st_size) + " bytes)";
    } else {
        // A regular file never blocks; the flag only mattered for the open.
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        return fd;
    }
    close(fd);
    return -1;
}

bool ReadRegularFile(const char* path, size_t maxBytes, std::string* text, std::string* why) {
    text->clear();
    const int fd = OpenRegularFile(path, static_cast<long long>(maxBytes), why);
    if (fd < 0) return false;
    // Read one byte past the limit: a file that grew since fstat is refused too.
    char buf[4096];
    for (;;) {
        const ssize_t r = read(fd, buf, sizeof buf);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            *why = std::strerror(errno);
            break;
        }
        if (r == 0) break;
        text->append(buf, static_cast<size_t>(r));
        if (text->size() > maxBytes) {
            *why = "too large (over " + std::to_string(maxBytes) + " bytes)";
            break;
        }
    }
    close(fd);
    if (!why->empty()) text->clear();
    return why->empty();
}

std::string ParentFolder(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string FollowLinks(const char* path) {
    std::string p = path;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat st {};
        if (lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 256) + 1, '\0');
        ssize_t n;
        while ((n = readlink(p.c_str(), target.data(), target.size())) == static_cast<ssize_t>(target.size()))
            target.resize(target.size() * 2);
        if (n <= 0) break;
        target.resize(static_cast<size_t>(n));
        p = target[0] == '/' ? target : ParentFolder(p) + "/" + target;
    }
    return p;
}

bool IsOwnTempName(const char* name, const char* prefix, const char* suffix) {
    const size_t n = std::strlen(name), pre = std::strlen(prefix), suf = std::strlen(suffix);
    if (n != pre + 6 + suf || std::strncmp(name, prefix, pre) != 0 || std::strcmp(name + pre + 6, suffix) != 0)
        return false;
    for (size_t i = pre; i < pre + 6; ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

ReplaceResult ReplaceFileContents(const ReplaceFile& how, const char* data, size_t len, std::string* why) {
    why->clear();
    // The file's own folder is made when missing (a first save); the lock and
    // the stale-file cleanup belong to it alone.
    const std::string own = ParentFolder(how.path);
    if (how.gameFolder && !MakeFolderPath(own.c_str())) {
        *why = ErrorText("cannot create the folder");
        return ReplaceResult::kFailed;
    }
    // Through a link, the link's target is replaced and the link stays.
    std::string target;
    const ReplaceResult chosen = ChooseWriteTarget(how.path, &target, why);
    if (chosen != ReplaceResult::kReplaced) return chosen;
    const std::string folder = ParentFolder(target);
    const int dfd = open(own.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) {
        *why = ErrorText("cannot open the folder");
        return ReplaceResult::kFailed;
    }
    const bool locked = how.gameFolder && LockFolder(dfd, how);
    if (how.gameFolder && !locked && !how.writeWhenBusy) {
        close(dfd);
        *why = "another program holds the folder's lock";
        return ReplaceResult::kLockBusy;
    }
    if (locked) RemoveStaleTempFiles(dfd, how);
    const bool ok = WriteAndRename(folder, target, how, data, len, why);
    // Make the rename itself durable.
    if (ok) {
        const int tfd = folder == own ? -1 : open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        fsync(tfd >= 0 ? tfd : dfd);
        if (tfd >= 0) close(tfd);
    }
    close(dfd);  // also releases the lock
    return ok ? ReplaceResult::kReplaced : ReplaceResult::kFailed;
}

WriteOutResult WriteOutFile(const ReplaceFile& how, const char* data, size_t len, std::string* why) {
    why->clear();
    struct stat st {};
    if (stat(how.path, &st) == 0 && (S_ISFIFO(st.st_mode) || (S_ISCHR(st.st_mode) && IsTerminalDevice(st.st_rdev))))
        return WriteStream(how.path, data, len, why);
    switch (ReplaceFileContents(how, data, len, why)) {
        case ReplaceResult::kReplaced: return WriteOutResult::kWritten;
        case ReplaceResult::kRefused: return WriteOutResult::kRefused;
        default: return WriteOutResult::kFailed;
    }
}

bool IsStandardOutput(const char* path) {
    struct stat a {}, b {};
    return stat(path, &a) == 0 && fstat(STDOUT_FILENO, &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The mark is a shared record lock on the folder's first byte: games do not
// exclude one another, and it is apart from the flock the writes take.
int HoldFolder(const char* folder) {
    const int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct flock mark {};
    mark.l_type = F_RDLCK;
    mark.l_whence = SEEK_SET;
    mark.l_len = 1;
    if (fcntl(fd, F_OFD_SETLK, &mark) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

bool FolderHeld(const char* folder) {
    const int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_len = 1;
    const bool held = fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    close(fd);
    return held;
}

std::string NameForTerminal(const char* name) {
    std::string out;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; ++p) {
        // C0 controls, DEL, and the C1 controls as UTF-8 writes them (C2 80..9F).
        const bool c1 = p[0] == 0xC2 && p[1] >= 0x80 && p[1] <= 0x9F;
        if (*p < 0x20 || *p == 0x7F || c1) {
            const unsigned value = c1 ? *++p : *p;
            static const char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[value >> 4];
            out += kHex[value & 15];
        } else {
            out += static_cast<char>(*p);
        }
    }
    return out;
}
