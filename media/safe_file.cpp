// Reading a file the player may have replaced by anything (a FIFO, a device,
// a huge file, a link) and replacing a file so that no crash, full disk or
// second game ever leaves it half written, mixed or empty. The system's part
// of it (descriptors, the lock, the rename) goes through media/os.h.
#include "media/safe_file.h"

#include <cstring>
#include <ctime>
#include <vector>

#include "media/os.h"
#include "media/user_folders.h"

namespace {

// Links followed before a chain counts as a loop (the kernel's own limit).
constexpr int kMaxLinks = 40;
// How often a held lock is tried again when no frame runs between tries.
constexpr int kRetryMs = 10;
// No write takes this long: a temporary file older than this is stale.
constexpr long long kYoungTempSeconds = 60;

std::string ErrorText(const char* what) { return std::string(what) + ": " + OsLastError(); }

// Takes the folder's lock, trying again until the wait is over; false when
// it stays held (or the wait is stopped).
bool LockFolder(const std::string& folder, const ReplaceFile& how, OsFolderLock* lock) {
    const long long deadline = OsNowMs() + how.lockWaitMs;
    for (;;) {
        const OsLockResult r = OsTryLockFolder(folder.c_str(), lock);
        if (r == OsLockResult::kTaken) return true;
        if (r == OsLockResult::kFailed) return false;
        if (OsNowMs() >= deadline) return false;
        if (how.waitFrame) {
            if (!how.waitFrame()) return false;
        } else {
            OsSleepMs(kRetryMs);
        }
    }
}

// Removes the temporary files that writes killed half-way left behind; only
// under the lock, when no other game can be writing one.
void RemoveStaleTempFiles(const std::string& folder, const ReplaceFile& how) {
    std::vector<std::string> names;
    if (!OsListFolder(folder.c_str(), &names)) return;
    const long long now = static_cast<long long>(time(nullptr));
    OsFileInfo keep;
    const bool keeps = how.keep && (keep = OsLookAt(how.keep)).kind != OsKind::kMissing &&
                       keep.kind != OsKind::kUnreachable;
    for (const std::string& name : names) {
        if (!IsOwnTempName(name.c_str(), how.tempPrefix, how.tempSuffix)) continue;
        const std::string path = folder + "/" + name;
        const OsFileInfo st = OsLookAtLink(path.c_str());
        const bool seen = st.kind != OsKind::kMissing && st.kind != OsKind::kUnreachable;
        // The file being copied in is the player's, whatever its name.
        if (keeps && (!seen || (st.volume == keep.volume && st.id == keep.id))) continue;
        // Where a write may go ahead without the lock, a young temporary
        // file may be another game's write in progress.
        if (how.writeWhenBusy && (!seen || now - st.modifiedSeconds < kYoungTempSeconds)) continue;
        OsRemoveFile(path.c_str());
    }
}

// What a file that is not a regular file is, for a message.
const char* KindOf(OsKind kind) {
    switch (kind) {
        case OsKind::kFolder: return "a folder";
        case OsKind::kCharDevice: return "a character device";
        case OsKind::kBlockDevice: return "a block device";
        case OsKind::kFifo: return "a FIFO";
        case OsKind::kSocket: return "a socket";
        case OsKind::kLink: return "a loop of links";
        default: return "not a regular file";
    }
}

// The permissions of a new file: the player's file's own while the game can
// still read and write it, else the ordinary ones the umask allows.
unsigned NewFileMode(const OsFileInfo& old) {
    if (old.kind != OsKind::kMissing && old.kind != OsKind::kUnreachable && (old.mode & 0600) == 0600)
        return old.mode & 07777;
    // The game must read back what it wrote, whatever the umask says (the
    // browser's C library starts with 0777, which would leave no one).
    return (0644 & ~OsCreationMask()) | 0600;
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
    std::string temp;
    const OsFile fd =
        OsCreateTempFile(folder, how.tempPrefix, how.tempSuffix, NewFileMode(OsLookAt(target.c_str())), &temp);
    if (fd == kNoFile) {
        *why = ErrorText("cannot create a temporary file");
        return false;
    }
    // A fault in the middle of the write leaves half the bytes in the
    // temporary file only.
    const size_t first = fault(ReplaceStep::Write) ? len / 2 : len;
    bool ok = OsWrite(fd, data, first) && !fault(ReplaceStep::Write);
    if (!ok && why->empty()) *why = ErrorText("cannot write");
    ok = ok && !fault(ReplaceStep::Flush) && OsSync(fd);
    if (!ok && why->empty()) *why = ErrorText("cannot flush");
    ok = OsClose(fd) && ok;
    ok = ok && !fault(ReplaceStep::Rename) && OsReplace(temp.c_str(), target.c_str());
    if (!ok && why->empty()) *why = ErrorText("cannot rename");
    if (!ok) OsRemoveFile(temp.c_str());
    return ok;
}

// The file a write through path may replace: the path itself, or where its
// links lead when that is a regular file or a new file in a folder that is
// already there. A device, a FIFO or a folder is refused (kRefused) and a
// link into a missing folder fails (kFailed), both with the reason in *why.
ReplaceResult ChooseWriteTarget(const char* path, std::string* target, std::string* why) {
    *target = FollowLinks(path);
    const std::string leads = *target == path ? std::string("it is ") : "it leads to " + *target + ", ";
    const OsFileInfo st = OsLookAtLink(target->c_str());
    if (st.kind == OsKind::kUnreachable) {
        *why = ErrorText(("cannot look at " + *target).c_str());
        return ReplaceResult::kFailed;
    }
    if (st.kind != OsKind::kMissing) {
        if (st.kind == OsKind::kRegular) return ReplaceResult::kReplaced;
        *why = leads + KindOf(st.kind) + ", not a regular file";
        return ReplaceResult::kRefused;
    }
    // A new file, only where a folder already is: a link never makes one.
    const std::string folder = ParentFolder(*target);
    if (OsLookAt(folder.c_str()).kind != OsKind::kFolder) {
        *why = leads + "in a folder that is not there";
        return ReplaceResult::kFailed;
    }
    return ReplaceResult::kReplaced;
}

}  // namespace

OsFile OpenRegularFile(const char* path, long long maxBytes, std::string* why) {
    why->clear();
    // A device is not even opened: opening some has effects of its own.
    const OsFileInfo before = OsLookAt(path);
    if (before.kind != OsKind::kMissing && before.kind != OsKind::kUnreachable && before.kind != OsKind::kRegular) {
        *why = before.kind == OsKind::kFolder ? "a folder, not a file" : "not a regular file";
        return kNoFile;
    }
    const OsFile fd = OsOpenForReading(path, why);
    if (fd == kNoFile) return kNoFile;
    const OsFileInfo st = OsLookAtOpen(fd);
    if (st.kind == OsKind::kUnreachable) {
        *why = OsLastError();
    } else if (st.kind != OsKind::kRegular) {
        *why = st.kind == OsKind::kFolder ? "a folder, not a file" : "not a regular file";
    } else if (st.size > maxBytes) {
        *why = "too large (" + std::to_string(st.size) + " bytes)";
    } else {
        return fd;
    }
    OsClose(fd);
    return kNoFile;
}

bool ReadRegularFile(const char* path, size_t maxBytes, std::string* text, std::string* why) {
    text->clear();
    const OsFile fd = OpenRegularFile(path, static_cast<long long>(maxBytes), why);
    if (fd == kNoFile) return false;
    // Read one byte past the limit: a file that grew since fstat is refused too.
    char buf[4096];
    for (;;) {
        const long long r = OsRead(fd, buf, sizeof buf);
        if (r < 0) {
            *why = OsLastError();
            break;
        }
        if (r == 0) break;
        text->append(buf, static_cast<size_t>(r));
        if (text->size() > maxBytes) {
            *why = "too large (over " + std::to_string(maxBytes) + " bytes)";
            break;
        }
    }
    OsClose(fd);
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
        std::string target;
        if (!OsReadLink(p.c_str(), &target) || target.empty()) break;
        p = OsIsAbsolutePath(target.c_str()) ? target : ParentFolder(p) + "/" + target;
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
    if (OsLookAt(own.c_str()).kind != OsKind::kFolder) {
        *why = ErrorText("cannot open the folder");
        return ReplaceResult::kFailed;
    }
    OsFolderLock lock;
    const bool locked = how.gameFolder && LockFolder(own, how, &lock);
    if (how.gameFolder && !locked && !how.writeWhenBusy) {
        OsUnlockFolder(&lock);
        *why = "another program holds the folder's lock";
        return ReplaceResult::kLockBusy;
    }
    if (locked) RemoveStaleTempFiles(own, how);
    const bool ok = WriteAndRename(folder, target, how, data, len, why);
    // Make the rename itself durable.
    if (ok) OsSyncFolder(folder.c_str());
    OsUnlockFolder(&lock);
    return ok ? ReplaceResult::kReplaced : ReplaceResult::kFailed;
}

WriteOutResult WriteOutFile(const ReplaceFile& how, const char* data, size_t len, std::string* why) {
    why->clear();
    const OsFileInfo st = OsLookAt(how.path);
    if (st.kind == OsKind::kFifo || st.terminal) {
        switch (OsWriteStream(how.path, data, len, why)) {
            case OsStreamResult::kWritten: return WriteOutResult::kWritten;
            case OsStreamResult::kRefused: return WriteOutResult::kRefused;
            case OsStreamResult::kNoReader: return WriteOutResult::kNoReader;
            default: return WriteOutResult::kFailed;
        }
    }
    switch (ReplaceFileContents(how, data, len, why)) {
        case ReplaceResult::kReplaced: return WriteOutResult::kWritten;
        case ReplaceResult::kRefused: return WriteOutResult::kRefused;
        default: return WriteOutResult::kFailed;
    }
}

bool IsStandardOutput(const char* path) { return OsIsStandardOutput(path); }

bool HoldFolder(const char* folder, OsFolderLock* mark) { return OsMarkFolder(folder, mark); }

bool FolderHeld(const char* folder) { return OsFolderMarked(folder); }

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
