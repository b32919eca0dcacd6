// The game's own files: byte reads and writes, with "wb" written atomically, and save slots
// written whole into a sibling folder and swapped in by renames under the save folder's lock.
// Every loader of the kit opens its files through OpenRegularFile.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <time.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/kit_internal.h"

struct KitFile {
    std::FILE* fp = nullptr;
    bool writing = false;
    bool failed = false;
    std::string target;  // the file a write replaces at close
    std::string temp;
};

namespace {

std::string g_root = ".";

constexpr time_t kSettledSeconds = 3;
std::atomic<time_t> g_settledSeconds{kSettledSeconds};  // read by the workers ahead too

bool SettledStat(const struct stat& st, kit::FileStamp* out) {
    if (!S_ISREG(st.st_mode)) return false;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const time_t settled = g_settledSeconds.load(std::memory_order_relaxed);
    if (now.tv_sec - st.st_ctim.tv_sec < settled || now.tv_sec - st.st_mtim.tv_sec < settled) return false;
    *out = {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    return true;
}

// Faults a test asks for, standing in for a full or read-only disk.
kit::FileFault g_fault = kit::FileFault::None;
int g_faultAfter = 0;  // files closed before a NoSpace fault bites
void (*g_stepHook)(int) = nullptr;
int g_step = 0;

void Step() {
    ++g_step;
    if (g_stepHook) g_stepHook(g_step);
}

// The slot save in progress: writes into `folder` go to `staging` instead.
struct SlotSave {
    bool active = false;
    bool failed = false;
    std::string name;     // the slot as the game names it ("save/save1"), for messages
    std::string path;     // its path under the game folder (a link to a folder elsewhere too)
    std::string folder;   // the slot folder itself (a linked slot's target)
    std::string staging;  // its sibling being filled
    std::string reason;   // the first failure, for the message
    std::vector<std::pair<std::string, int>> files;  // the slot's whole file set
    int lock = -1;        // the save folder's lock, held to the end of the save
};
SlotSave g_slot;

std::string Parent(const std::string& path) {
    const size_t at = path.find_last_of('/');
    return at == std::string::npos ? "." : (at == 0 ? "/" : path.substr(0, at));
}
std::string BaseName(const std::string& path) {
    const size_t at = path.find_last_of('/');
    return at == std::string::npos ? path : path.substr(at + 1);
}

bool IsDir(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
bool IsLink(const std::string& p) {
    struct stat st;
    return ::lstat(p.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

std::vector<std::string> Entries(const std::string& dir) {
    std::vector<std::string> names;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return names;
    while (dirent* e = ::readdir(d)) {
        const std::string n = e->d_name;
        if (n != "." && n != "..") names.push_back(n);
    }
    ::closedir(d);
    return names;
}

// Removes a folder with the files in it (slot folders hold no sub-folders). A symbolic link
// is removed itself: nothing is ever deleted through one (a link inside goes as a link).
void RemoveFolder(const std::string& dir) {
    if (IsLink(dir)) {
        ::unlink(dir.c_str());
        return;
    }
    if (!IsDir(dir)) return;
    for (const std::string& n : Entries(dir)) std::remove((dir + "/" + n).c_str());
    ::rmdir(dir.c_str());
}

bool SyncPath(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The file-system calls a save makes, with the test faults in front of them.
bool MakeDir(const std::string& p) {
    if (g_fault == kit::FileFault::ReadOnly) {
        errno = EROFS;
        return false;
    }
    return ::mkdir(p.c_str(), 0755) == 0;
}
bool Rename(const std::string& from, const std::string& to) {
    if (g_fault == kit::FileFault::ReadOnly) {
        errno = EROFS;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}
// A new file (a temporary of ours); a pipe or a link in its place is refused, not waited on.
std::FILE* OpenForWrite(const std::string& p) {
    if (g_fault == kit::FileFault::ReadOnly) {
        errno = EROFS;
        return nullptr;
    }
    const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return nullptr;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return nullptr;
    }
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) ::close(fd);
    return f;
}

// "NAME.tmpPID": the temporary a write goes through until its close.
std::string TempName(const std::string& target) { return target + ".tmp" + std::to_string(::getpid()); }

// The process id of one of our temporaries, or 0 for any other name.
long TempOwner(const std::string& name) {
    const size_t at = name.rfind(".tmp");
    if (at == std::string::npos || at == 0 || at + 4 >= name.size()) return 0;
    long pid = 0;
    for (size_t i = at + 4; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9' || pid > 100000000) return 0;
        pid = pid * 10 + (name[i] - '0');
    }
    return pid;
}

// Marks the slot save in progress as failed, keeping the first reason for the message.
void SayFailure(const std::string& what) {
    if (!g_slot.active) return;
    if (!g_slot.failed) g_slot.reason = what;
    g_slot.failed = true;
}

}  // namespace

namespace kit {

void SetFileFaultForTests(FileFault fault, int afterFiles) {
    g_fault = fault;
    g_faultAfter = afterFiles;
}
void SetSaveStepHookForTests(void (*hook)(int step)) {
    g_stepHook = hook;
    g_step = 0;
}

size_t ReadUpTo(std::FILE* f, uint8_t* into, size_t n) {
    size_t got = 0;
    for (size_t r; got < n && (r = std::fread(into + got, 1, n - got, f)) > 0;) got += r;
    return got;
}

std::FILE* OpenRegularFile(const std::string& utf8Path, int* cause) {
    int unused;
    if (!cause) cause = &unused;
    // Not blocking: the open of a pipe without a writer would wait for ever.
    const int fd = ::open(utf8Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *cause = errno;  // the cause of this very open, not of a later look at the path
        // A Unix socket cannot be opened at all ("No such device or address"): name it.
        struct stat st;
        if (*cause == ENXIO && ::stat(utf8Path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) *cause = kFileIsSocket;
        return nullptr;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        *cause = errno;
        ::close(fd);
        return nullptr;
    }
    if (!S_ISREG(st.st_mode)) {
        *cause = S_ISDIR(st.st_mode) ? EISDIR : kFileNotRegular;
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        *cause = errno;
        ::close(fd);
    }
    return f;
}

bool ReadRegularFile(const std::string& utf8Path, size_t maxBytes, std::vector<uint8_t>* bytes, int* cause) {
    int unused;
    if (!cause) cause = &unused;
    bytes->clear();
    std::FILE* f = OpenRegularFile(utf8Path, cause);
    if (!f) return false;
    struct stat st;
    const bool known = ::fstat(::fileno(f), &st) == 0;
    if (!known || static_cast<unsigned long long>(st.st_size) > maxBytes) {
        *cause = known ? kFileTooLarge : errno;
        std::fclose(f);
        return false;
    }
    bytes->resize(static_cast<size_t>(st.st_size) + 1);  // one more shows a file that grew
    const size_t got = ReadUpTo(f, bytes->data(), bytes->size());
    const bool readError = std::ferror(f) != 0;
    std::fclose(f);
    if (readError || got > maxBytes) {
        bytes->clear();
        *cause = readError ? EIO : kFileTooLarge;
        return false;
    }
    bytes->resize(got);
    return true;
}

std::string FileCauseText(int cause) {
    switch (cause) {
        case kFileDamaged: return "the file is damaged or of another kind";
        case kFileNotRegular: return "it is not a regular file (a pipe, a socket or a device)";
        case kFileIsSocket: return "it is a socket, not a file";
        case kFileTooLarge: return "the file is too large";
        case kPictureTooLarge: return "the picture is larger than its file can hold or the game draws";
        case ENOENT: return "the file is missing";
        case ENOTDIR: return "the file is missing (a part of its path is not a folder)";
        case EACCES:
        case EPERM: return "permission denied";
        case ELOOP: return "its path is a loop of symbolic links";
        case EISDIR: return "it is a folder, not a file";
        default: return std::strerror(cause);
    }
}

void RemoveStaleTemporaries(const std::string& dir) {
    for (const std::string& n : Entries(dir)) {
        const long pid = TempOwner(n);
        if (pid <= 0 || pid == ::getpid()) continue;
        // A temporary of a live process is still being written; one of a dead one is left over.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::remove((dir + "/" + n).c_str());
    }
}

}  // namespace kit

namespace {
std::set<std::string> g_reported;  // files already named on stderr

bool FirstReport(const char* path) { return path && g_reported.insert(path).second; }
bool g_assetLoading = true;
}  // namespace

namespace kit {

void ReportBrokenAsset(const char* path, int cause) {
    if (!FirstReport(path)) return;
    std::fprintf(stderr, "Cannot load %s: %s\n", Cp932ToUtf8(path).c_str(), FileCauseText(cause).c_str());
}

void ForgetReportedAssetsForTests() { g_reported.clear(); }

void SetAssetLoading(bool on) { g_assetLoading = on; }
bool AssetLoadingOn() { return g_assetLoading; }

bool SettledStamp(const std::string& file, FileStamp* out) {
    struct stat st {};
    return stat(file.c_str(), &st) == 0 && SettledStat(st, out);
}
bool SettledStamp(std::FILE* open, FileStamp* out) {
    struct stat st {};
    return fstat(fileno(open), &st) == 0 && SettledStat(st, out);
}
void SetSettledSecondsForTests(int seconds) { g_settledSeconds = seconds < 0 ? kSettledSeconds : seconds; }

}  // namespace kit

int FileReadAll(const char* path, std::vector<unsigned char>* bytes, int size) {
    if (!bytes) return -1;
    bytes->clear();
    if (!path || size < 0) return -1;
    int cause = 0;
    std::FILE* f = kit::OpenRegularFile(ResolvePath(path), &cause);
    if (!f) {
        if (FirstReport(path))
            std::fprintf(stderr, "Cannot read %s: %s; the game goes on without it\n", Cp932ToUtf8(path).c_str(),
                         kit::FileCauseText(cause).c_str());
        return -1;
    }
    bytes->resize(static_cast<size_t>(size) + 1);
    const size_t got = kit::ReadUpTo(f, bytes->data(), bytes->size());
    std::fclose(f);
    bytes->resize(got);
    if (got != static_cast<size_t>(size) && FirstReport(path)) {
        const std::string held = got > static_cast<size_t>(size) ? "more than " + std::to_string(size)
                                                                  : std::to_string(got);
        std::fprintf(stderr, "Cannot read %s whole: it holds %s bytes, not %d; the game goes on with defaults for the rest\n",
                     Cp932ToUtf8(path).c_str(), held.c_str(), size);
    }
    return 0;
}

int FolderExists(const char* path) { return path && IsDir(ResolvePath(path)) ? 1 : 0; }

void SetRootDirectory(const std::string& dir) { g_root = dir.empty() ? "." : dir; }
const std::string& GetRootDirectory() { return g_root; }

std::string ResolvePath(const char* path) {
    if (!path) return {};
    std::string p = Cp932ToUtf8(path);
    for (char& c : p)
        if (c == '\\') c = '/';
    if (!p.empty() && p[0] == '/') return p;
    return g_root + "/" + p;
}

KitFile* FileOpen(const char* path, const char* mode) {
    if (!path || !mode) return nullptr;
    std::string real = ResolvePath(path);
    const bool write = mode[0] == 'w';
    auto* f = new KitFile;
    f->writing = write;
    if (write) {
        // A file of the slot being saved goes into the slot's new folder.
        if (g_slot.active && (Parent(real) == g_slot.path || Parent(real) == g_slot.folder))
            real = g_slot.staging + "/" + BaseName(real);
        kit::RemoveStaleTemporaries(Parent(real));
        f->target = real;
        f->temp = TempName(real);
        f->fp = OpenForWrite(f->temp);
    } else {
        f->fp = kit::OpenRegularFile(real, nullptr);
    }
    if (!f->fp) {
        if (write) SayFailure("cannot create " + BaseName(real) + ": " + std::strerror(errno));
        delete f;
        return nullptr;
    }
    return f;
}

int FileReadByte(KitFile* f) {
    if (!f || !f->fp || f->writing) return -1;
    const int c = std::fgetc(f->fp);
    return c == EOF ? -1 : c;
}

int FileWriteByte(int value, KitFile* f) {
    if (!f || !f->fp || !f->writing) return -1;
    if (std::fputc(value & 0xFF, f->fp) == EOF) {
        f->failed = true;
        return -1;
    }
    return value & 0xFF;
}

int FileSeek(KitFile* f, long offset, int whence) {
    if (!f || !f->fp) return -1;
    return std::fseek(f->fp, offset, whence);
}

int FileClose(KitFile* f) {
    if (!f) return -1;
    int result = 0;
    if (f->writing) {
        if (std::fflush(f->fp) != 0 || ::fsync(fileno(f->fp)) != 0) f->failed = true;
        if (g_fault == kit::FileFault::NoSpace && g_faultAfter-- <= 0) {
            f->failed = true;
            errno = ENOSPC;
        }
        const int err = errno;
        if (std::fclose(f->fp) != 0) f->failed = true;
        if (!f->failed && !Rename(f->temp, f->target)) f->failed = true;
        if (f->failed) {
            std::remove(f->temp.c_str());
            SayFailure("cannot write " + BaseName(f->target) + ": " + std::strerror(err ? err : errno));
            result = -1;
        } else if (g_slot.active) {
            Step();
        }
    } else {
        std::fclose(f->fp);
    }
    delete f;
    return result;
}

// ---------------------------------------------------------------------------
// Save slots. A slot folder F is saved as F.new (being filled), renamed F.ready once it holds
// the slot's whole file set on the disk; then F becomes F.old, F.ready becomes F and F.old
// goes. After a crash at any point, SettleSlotFolder finds exactly one whole save. The
// settle, the whole save and the reads of a slot's files run under the lock "save/.lock"
// (the folder that holds the slots), so a second copy of the game can neither remove a save
// in progress nor save beside it, and a load never reads half of one save and half of the
// next. A slot that is a symbolic link to a folder elsewhere is saved in that folder's place
// (its siblings F.new, F.ready and F.old lie beside the target); a link is never followed to
// delete anything.
// ---------------------------------------------------------------------------
namespace {

using FileSet = std::vector<std::pair<std::string, int>>;

FileSet MakeFileSet(const SlotFileSpec* files, int count) {
    FileSet set;
    for (int i = 0; files && i < count; ++i)
        if (files[i].name) set.emplace_back(files[i].name, files[i].size);
    return set;
}

// Empty when dir holds every file of the set as a regular file of its size, else what lacks.
std::string Lacking(const std::string& dir, const FileSet& set) {
    for (const auto& [name, size] : set) {
        struct stat st;
        if (::stat((dir + "/" + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return name + " is missing";
        if (st.st_size != size)
            return name + " holds " + std::to_string(st.st_size) + " bytes, not " + std::to_string(size);
    }
    return {};
}

// A slot as the game names it ("save/save1") with the folder its files lie in: the slot's
// own path, or for a symbolic link the folder it points to. False with the reason when a
// link leads to no folder (a link is never replaced by a folder of ours).
struct SlotPlace {
    std::string name, path, folder;
};
bool FindSlot(const char* folder, SlotPlace* out, std::string* why) {
    out->name = Cp932ToUtf8(folder);
    out->path = ResolvePath(folder);
    out->folder = out->path;
    if (!IsLink(out->path)) return true;
    char* real = ::realpath(out->path.c_str(), nullptr);
    const int err = errno;
    if (real) out->folder = real;
    std::free(real);
    if (!real || !IsDir(out->folder)) {
        *why = out->name + " is a link to no folder (" + (real ? "it is not a folder" : std::strerror(err)) + ")";
        return false;
    }
    return true;
}

int g_lockWaitMs = 1000;  // how long a save, a load or a list waits for another copy's save

// The save folder's lock; -1 with the reason when it cannot be had within the wait (another
// copy of the game holds it only for the length of one save or load).
int TakeLock(const SlotPlace& slot, std::string* why) {
    const std::string path = Parent(slot.path) + "/.lock", shown = Parent(slot.name) + "/.lock";
    const int flags = O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(path.c_str(), O_RDWR | flags, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.c_str(), O_RDONLY | flags, 0644);
    if (fd < 0) {
        *why = "cannot open " + shown + ": " + std::strerror(errno);
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *why = shown + " is not a regular file";
        return -1;
    }
    timespec start{}, now{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        clock_gettime(CLOCK_MONOTONIC, &now);
        const long waited = (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
        if (err == EWOULDBLOCK && waited < g_lockWaitMs) {
            const timespec pause{0, 2 * 1000 * 1000};
            nanosleep(&pause, nullptr);
            continue;
        }
        ::close(fd);
        *why = err == EWOULDBLOCK ? "another copy of the game is using the save folder (it holds " + shown + ")"
                                  : "cannot lock " + shown + ": " + std::strerror(err);
        return -1;
    }
    return fd;
}

void ReleaseLock(int& fd) {
    if (fd >= 0) ::close(fd);  // the lock goes with the descriptor
    fd = -1;
}

bool CopyFile(const std::string& from, const std::string& to) {
    std::FILE* in = kit::OpenRegularFile(from, nullptr);
    if (!in) return false;
    std::FILE* out = OpenForWrite(to);
    bool ok = out != nullptr;
    char buf[4096];
    size_t n;
    while (ok && (n = std::fread(buf, 1, sizeof buf, in)) > 0) ok = std::fwrite(buf, 1, n, out) == n;
    std::fclose(in);
    if (out) {
        if (std::fflush(out) != 0 || ::fsync(fileno(out)) != 0) ok = false;
        if (std::fclose(out) != 0) ok = false;
    }
    return ok;
}

// Under the lock.
void Settle(const SlotPlace& place, const FileSet& set) {
    const std::string& slot = place.folder;
    const std::string fresh = slot + ".new", ready = slot + ".ready", old = slot + ".old";
    RemoveFolder(fresh);  // a save that never completed
    // A ready folder without the whole file set is no save (a crash cannot make one; a
    // hand or another program can), nor is a link (ours are folders): it never replaces
    // the slot.
    if (IsLink(ready) || IsDir(ready)) {
        const std::string lacking = IsLink(ready) ? "it is a link, not a folder" : Lacking(ready, set);
        if (!lacking.empty()) {
            std::fprintf(stderr, "%s.ready is no whole save (%s) and is removed; the slot is as it was.\n",
                         place.name.c_str(), lacking.c_str());
            RemoveFolder(ready);
        }
    }
    if (IsDir(ready)) {
        // A complete save waits to be swapped in: finish the swap.
        if (IsDir(slot)) {
            RemoveFolder(old);
            if (std::rename(slot.c_str(), old.c_str()) != 0) return;
        }
        if (std::rename(ready.c_str(), slot.c_str()) != 0) return;
        SyncPath(Parent(slot));
    } else if (!IsDir(slot) && !IsLink(slot) && IsDir(old) && !IsLink(old)) {
        // Only the previous save is whole (it cannot happen with the order above, but a
        // slot is never left missing while a whole save exists).
        std::rename(old.c_str(), slot.c_str());
    }
    RemoveFolder(old);
    if (IsDir(slot)) kit::RemoveStaleTemporaries(slot);
}

bool g_settleRefusalSaid = false;  // one line while the lock stays with another copy

// The lock held while the files of slots are read (a load or a list); reads nest.
struct SlotRead {
    int lock = -1;
    int depth = 0;
};
SlotRead g_read;

bool LockHeldHere() { return g_slot.active || g_read.depth > 0; }

}  // namespace

void SetSlotLockWaitForTests(int milliseconds) { g_lockWaitMs = milliseconds < 0 ? 1000 : milliseconds; }

int SettleSlotFolder(const char* folder, const SlotFileSpec* files, int count) {
    if (!folder) return -1;
    if (g_slot.active) return 0;  // our own save holds the lock and settled the slot
    SlotPlace place;
    std::string why;
    if (!FindSlot(folder, &place, &why)) {
        if (FirstReport(folder)) std::fprintf(stderr, "The save slot is left as it is: %s.\n", why.c_str());
        return -1;
    }
    if (g_read.depth > 0) {  // a read of ours holds the lock
        Settle(place, MakeFileSet(files, count));
        return 0;
    }
    int lock = TakeLock(place, &why);
    if (lock < 0) {
        if (!g_settleRefusalSaid)
            std::fprintf(stderr, "The save slots are left as they are: %s.\n", why.c_str());
        g_settleRefusalSaid = true;
        return -1;
    }
    g_settleRefusalSaid = false;
    Settle(place, MakeFileSet(files, count));
    ReleaseLock(lock);
    return 0;
}

int BeginSlotRead(const char* folder, const SlotFileSpec* files, int count) {
    if (!folder) return -1;
    if (LockHeldHere()) {
        ++g_read.depth;
        if (!g_slot.active) SettleSlotFolder(folder, files, count);
        return 0;
    }
    SlotPlace place;
    std::string why;
    int lock = FindSlot(folder, &place, &why) ? TakeLock(place, &why) : -1;
    if (lock < 0) {
        std::fprintf(stderr, "Reading %s refused: %s; nothing of it is taken.\n", Cp932ToUtf8(folder).c_str(),
                     why.c_str());
        return -1;
    }
    g_read.lock = lock;
    g_read.depth = 1;
    Settle(place, MakeFileSet(files, count));
    return 0;
}

void EndSlotRead() {
    if (g_read.depth <= 0) return;
    if (--g_read.depth == 0) ReleaseLock(g_read.lock);
}

int BeginSlotSave(const char* folder, const SlotFileSpec* files, int count) {
    if (!folder || g_slot.active) return -1;
    SlotPlace place;
    std::string why;
    int lock = -1;
    const bool reading = g_read.depth > 0;  // a read of ours holds the lock already
    if (!FindSlot(folder, &place, &why) || (!reading && (lock = TakeLock(place, &why)) < 0)) {
        std::fprintf(stderr, "Saving into %s refused: %s; the slot is as it was.\n", Cp932ToUtf8(folder).c_str(),
                     why.c_str());
        return -1;
    }
    const FileSet set = MakeFileSet(files, count);
    Settle(place, set);
    g_slot = SlotSave{};
    g_slot.name = place.name;
    g_slot.path = place.path;
    g_slot.folder = place.folder;
    g_slot.staging = place.folder + ".new";
    g_slot.files = set;
    g_step = 0;
    if (!MakeDir(g_slot.staging)) {
        std::fprintf(stderr, "Saving into %s failed: cannot create %s: %s; the slot is as it was.\n",
                     place.name.c_str(), BaseName(g_slot.staging).c_str(), std::strerror(errno));
        g_slot = SlotSave{};
        ReleaseLock(lock);
        return -1;
    }
    g_slot.active = true;
    g_slot.lock = lock;
    // The files this save does not write (characters outside the party) stay as they were.
    // A file of the slot's set that cannot be read is left to the save, which writes it
    // anew (the commit refuses a folder that still lacks it).
    const std::string& slot = place.folder;
    for (const std::string& n : Entries(slot)) {
        struct stat st;
        if (TempOwner(n) > 0 || ::stat((slot + "/" + n).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (!CopyFile(slot + "/" + n, g_slot.staging + "/" + n)) {
            const int err = errno;
            std::remove((g_slot.staging + "/" + n).c_str());
            bool inSet = false;
            for (const auto& file : set) inSet = inSet || file.first == n;
            if (inSet) continue;
            SayFailure("cannot copy " + n + ": " + std::strerror(err));
            break;
        }
    }
    return 0;
}

namespace {

// Ends the save in progress: the lock goes, the state is cleared.
void EndSlotSave() {
    ReleaseLock(g_slot.lock);
    g_slot = SlotSave{};
}

int FailSwap(const std::string& name, int err) {
    std::fprintf(stderr, "Saving into %s failed: %s; the slot is as it was.\n", name.c_str(), std::strerror(err));
    EndSlotSave();
    return -1;
}

}  // namespace

void AbandonSlotSave() {
    if (!g_slot.active) return;
    RemoveFolder(g_slot.staging);
    const std::string reason = g_slot.reason.empty() ? "not every file was written" : g_slot.reason;
    std::fprintf(stderr, "Saving into %s failed: %s; the slot is as it was.\n", g_slot.name.c_str(),
                 reason.c_str());
    EndSlotSave();
}

int CommitSlotSave() {
    if (!g_slot.active) return -1;
    const std::string slot = g_slot.folder, fresh = g_slot.staging, name = g_slot.name;
    const std::string ready = slot + ".ready", old = slot + ".old";
    // Only a whole file set becomes the slot.
    const std::string lacking = g_slot.failed ? std::string() : Lacking(fresh, g_slot.files);
    if (!lacking.empty()) SayFailure("the new folder is not whole: " + lacking);
    if (g_slot.failed) {
        AbandonSlotSave();
        return -1;
    }
    if (!SyncPath(fresh) || !Rename(fresh, ready)) {
        SayFailure(std::string("cannot complete the new folder: ") + std::strerror(errno));
        AbandonSlotSave();
        return -1;
    }
    g_slot.active = false;  // from here on the new save is whole; a crash keeps it
    SyncPath(Parent(slot));
    Step();
    const bool hadSlot = IsDir(slot);
    if (hadSlot && !Rename(slot, old)) {
        const int err = errno;
        RemoveFolder(ready);
        return FailSwap(name, err);
    }
    Step();
    if (!Rename(ready, slot)) {
        const int err = errno;
        if (hadSlot) std::rename(old.c_str(), slot.c_str());
        RemoveFolder(ready);
        return FailSwap(name, err);
    }
    SyncPath(Parent(slot));
    Step();
    RemoveFolder(old);
    Step();
    EndSlotSave();
    return 0;
}
