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

#include <algorithm>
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

// The three folders of a slot's swap, beside the slot folder F: the new save being filled,
// the new save whole and waiting, the old save moved aside.
struct SwapNames {
    std::string fresh, ready, old;
};

// A slot as the game names it ("save/save1") with the folder its files lie in: the slot's
// own path, or for a symbolic link the folder it points to (which a crash may have left
// missing, its save beside it).
struct SlotPlace {
    std::string name, path, folder;
    bool linked = false;          // the folder and its swap's folders lie outside the game folder
    std::vector<SwapNames> sets;  // the names of the swap, in the order a save tries them
};

// The slot save in progress: writes into the slot go to the new folder instead.
struct SlotSave {
    bool active = false;
    bool failed = false;
    SlotPlace place;
    SwapNames names;      // the swap's folders this save uses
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

void RemoveStaleTemporaries(const std::string& dir, const std::vector<std::string>& files) {
    for (const std::string& n : Entries(dir)) {
        const long pid = TempOwner(n);
        if (pid <= 0 || pid == ::getpid()) continue;
        bool of = false;
        for (const std::string& f : files) of = of || n.compare(0, n.rfind(".tmp"), f) == 0;
        if (!of) continue;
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

int FileReadAll(const char* path, std::vector<unsigned char>* bytes, int size, std::string* whyNot) {
    if (!bytes) return -1;
    bytes->clear();
    if (!path || size < 0) return -1;
    int cause = 0;
    std::FILE* f = kit::OpenRegularFile(ResolvePath(path), &cause);
    if (!f) {
        if (whyNot)
            *whyNot = kit::FileCauseText(cause);
        else if (FirstReport(path))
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
        if (g_slot.active && (Parent(real) == g_slot.place.path || Parent(real) == g_slot.place.folder))
            real = g_slot.names.fresh + "/" + BaseName(real);
        kit::RemoveStaleTemporaries(Parent(real), {BaseName(real)});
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
// Save slots. A slot folder F is saved as F.new (made under a temporary name, marked as the
// game's own and forced to the disk before it is named; the player's entries of F move into
// it), renamed F.ready once it holds the slot's whole file set on the disk; then F is marked
// and becomes F.old, F.ready becomes F and gives up the mark, and F.old goes, its mark last.
// After a crash at any point, SettleSlotFolder finds exactly one whole save, with the
// player's entries in it. The settle, the whole save and the reads of a slot's files run
// under the lock "save/.lock" (the folder that holds the slots), so a second copy of the game
// can neither remove a save in progress nor save beside it, and a load never reads half of
// one save and half of the next.
// A slot that is a symbolic link to a folder elsewhere is saved in that folder's place (the
// swap's folders lie beside the target, outside the game folder). There the game removes or
// renames only the swap folders that hold its mark: a folder of anyone else's at those names
// is left as it is (said once), and while one is in the way the save uses a second set of
// names (F.quarrowen-new, -ready, -old). A link whose target a crash left moved aside gets
// its folder back from the marked swap folders. A link is never followed to delete anything.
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

bool Exists(const std::string& p) {
    struct stat st;
    return ::lstat(p.c_str(), &st) == 0;
}

// The mark of a swap folder that the game made: a file of a fixed name and content. It is
// written into a new folder before anything else, and into the slot just before the slot is
// moved aside as the old save; the folder that becomes the slot gives it up. No slot file
// has its name, so a slot never reads it.
constexpr char kMarkName[] = ".quarrowen-swap";
constexpr char kMarkText[] = "Quarrowen save swap folder: made by the game, removed by the game.\n";
constexpr size_t kMarkSize = sizeof kMarkText - 1;

// The start of the mark file in dir (up to one byte more than a whole mark); false when dir
// holds no regular file of that name (a link there is not followed).
bool ReadMark(const std::string& dir, std::string* text) {
    const std::string path = dir + "/" + kMarkName;
    std::vector<uint8_t> bytes;
    if (IsLink(path) || !kit::ReadRegularFile(path, kMarkSize + 1, &bytes, nullptr)) return false;
    text->assign(bytes.begin(), bytes.end());
    return true;
}

// The mark file in dir holds the whole mark, or (`whole` false) at least the start of one: a
// write of it cut short.
bool MarkIn(const std::string& dir, bool whole) {
    std::string text;
    if (!ReadMark(dir, &text)) return false;
    return whole ? text == kMarkText : text.size() <= kMarkSize && text.compare(0, text.size(), kMarkText, text.size()) == 0;
}

// A folder (not a link) that holds the whole mark.
bool HoldsMark(const std::string& dir) {
    struct stat st;
    return ::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && MarkIn(dir, true);
}

// Writes the mark into dir and forces it to the disk.
bool Mark(const std::string& dir) {
    const std::string path = dir + "/" + kMarkName;
    std::FILE* f = OpenForWrite(path);
    if (!f) return false;
    bool ok = std::fwrite(kMarkText, 1, kMarkSize, f) == kMarkSize;
    ok = std::fflush(f) == 0 && ::fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (ok && SyncPath(dir)) return true;
    const int err = errno;
    std::remove(path.c_str());
    errno = err;
    return false;
}

// Takes the mark, or a write of it cut short, out of a folder that is the slot now.
void Unmark(const std::string& dir) {
    if (MarkIn(dir, false) && ::unlink((dir + "/" + kMarkName).c_str()) == 0) SyncPath(dir);
}

// Renames a folder of the swap or an entry of one, never over anything at the new name.
bool RenameNoReplace(const std::string& from, const std::string& to) {
    if (g_fault == kit::FileFault::ReadOnly) {
        errno = EROFS;
        return false;
    }
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (Exists(to)) {  // a file system without the flag: look first
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// A folder (not a link) with nothing in it.
bool EmptyFolder(const std::string& dir) {
    struct stat st;
    return ::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && Entries(dir).empty();
}

// Whether the game may remove or rename what lies at p, one of the swap's names: in the
// game's own save folder anything there (a link goes as a link); beside a linked slot's
// target, outside the game folder, only a folder that holds the mark, or an empty one (what a
// crash leaves of a swap folder whose mark went last).
bool Ours(const SlotPlace& place, const std::string& p) {
    return place.linked ? HoldsMark(p) || EmptyFolder(p) : Exists(p);
}

// Whether the entry `name` of a slot folder or a swap folder is the game's: a file of the
// slot's set, a temporary of one or the mark, each as anything but a folder. Every other
// entry is the player's: it goes with the slot from save to save as it is, by renames.
bool GameEntry(const std::string& dir, const std::string& name, const FileSet& set) {
    struct stat st;
    if (::lstat((dir + "/" + name).c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    if (name == kMarkName) return true;
    const std::string file = TempOwner(name) > 0 ? name.substr(0, name.rfind(".tmp")) : name;
    for (const auto& f : set)
        if (f.first == file) return true;
    return false;
}

std::vector<std::string> PlayersEntries(const std::string& dir, const FileSet& set) {
    std::vector<std::string> names;
    for (const std::string& n : Entries(dir))
        if (!GameEntry(dir, n, set)) names.push_back(n);
    return names;
}

// Names for a message: the first few in order, then how many more.
std::string Joined(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    std::string s;
    for (size_t i = 0; i < names.size() && i < 3; ++i) s += (i ? ", " : "") + names[i];
    if (names.size() > 3) s += " and " + std::to_string(names.size() - 3) + " more";
    return s;
}

// Moves the player's entries of `from` into `to`, each by one rename that replaces nothing
// (links stay links, folders keep what they hold). Returns those that could not go, *err
// the cause of the first.
std::vector<std::string> Carry(const std::string& from, const std::string& to, const FileSet& set, bool counted,
                               int* err) {
    std::vector<std::string> stuck;
    bool moved = false;
    for (const std::string& n : PlayersEntries(from, set)) {
        if (RenameNoReplace(from + "/" + n, to + "/" + n)) {
            moved = true;
            if (counted) Step();
            continue;
        }
        if (stuck.empty()) *err = errno;
        stuck.push_back(n);
    }
    if (moved) {
        SyncPath(from);
        SyncPath(to);
    }
    return stuck;
}

// Clears away a swap folder that is the game's (Ours): the player's entries in it go into the
// slot, then the game's files go, the mark last, then the folder, so that a crash on the way
// leaves a folder that holds the mark or nothing, which a later settle clears. A file, a pipe
// or a link at a swap name in the game folder goes as itself (nothing is deleted through a
// link). False when the folder stays, holding its mark and the player's entries that could
// not go into the slot (the slot holds that name, or it cannot be moved): `kept` names them.
// `counted`: the steps of a save.
bool ClearSwapFolder(const SlotPlace& place, const std::string& dir, const FileSet& set, bool counted,
                     std::string* kept = nullptr) {
    const auto step = [counted] {
        if (counted) Step();
    };
    struct stat st;
    if (::lstat(dir.c_str(), &st) != 0) return true;
    if (!S_ISDIR(st.st_mode)) {
        ::unlink(dir.c_str());
        step();
        return true;
    }
    int err = 0;
    const std::vector<std::string> stuck = Carry(dir, place.folder, set, counted, &err);
    for (const std::string& n : Entries(dir)) {
        if (n == kMarkName || !GameEntry(dir, n, set)) continue;
        ::unlink((dir + "/" + n).c_str());
        step();
    }
    if (!stuck.empty()) {
        if (kept) *kept = Joined(stuck) + " (" + std::strerror(err) + ")";
        return false;
    }
    ::unlink((dir + "/" + kMarkName).c_str());
    step();
    const bool gone = ::rmdir(dir.c_str()) == 0;
    SyncPath(Parent(dir));
    step();
    return gone;
}

// A swap folder as messages name it: under the game folder like the slot ("save/save2.old"),
// outside it by its path.
std::string Shown(const SlotPlace& place, const std::string& p) {
    return place.linked ? p : Parent(place.name) + "/" + BaseName(p);
}

// Follows the links from `link` to the path they end at, which is missing; false when they
// end at something that exists, go round or pass through what is not a folder.
bool MissingTarget(const std::string& link, std::string* out) {
    std::string p = link;
    for (int hop = 0; hop < 40; ++hop) {
        std::vector<char> buf(4096);
        const ssize_t n = ::readlink(p.c_str(), buf.data(), buf.size());
        if (n <= 0 || static_cast<size_t>(n) >= buf.size()) return false;
        std::string t(buf.data(), static_cast<size_t>(n));
        if (t[0] != '/') t = Parent(p) + "/" + t;
        while (t.size() > 1 && t.back() == '/') t.pop_back();
        struct stat st;
        if (::lstat(t.c_str(), &st) == 0) {
            if (!S_ISLNK(st.st_mode)) return false;
            p = t;
            continue;
        }
        const std::string base = BaseName(t);
        char* parent = errno == ENOENT ? ::realpath(Parent(t).c_str(), nullptr) : nullptr;
        if (!parent || base.empty() || base == "." || base == "..") {
            std::free(parent);
            return false;
        }
        *out = std::string(parent) + (std::string(parent) == "/" ? "" : "/") + base;
        std::free(parent);
        return true;
    }
    return false;
}

// Where a slot lies. False with the reason when it is a link to something that is not a
// folder (a link is never replaced by a folder of ours); a link to a missing folder is found,
// its folder missing, for the settle to bring back.
bool FindSlot(const char* folder, SlotPlace* out, std::string* why) {
    out->name = Cp932ToUtf8(folder);
    out->path = ResolvePath(folder);
    out->folder = out->path;
    out->linked = IsLink(out->path);
    out->sets.clear();
    if (out->linked) {
        char* real = ::realpath(out->path.c_str(), nullptr);
        const int err = errno;
        const bool found = real != nullptr;
        if (found) out->folder = real;
        std::free(real);
        if (found ? !IsDir(out->folder) : (err != ENOENT || !MissingTarget(out->path, &out->folder))) {
            *why = out->name + " is a link to no folder (" + (found ? "it is not a folder" : std::strerror(err)) + ")";
            return false;
        }
    }
    static const char* const kSets[2][3] = {{".new", ".ready", ".old"},
                                            {".quarrowen-new", ".quarrowen-ready", ".quarrowen-old"}};
    for (int k = 0; k < (out->linked ? 2 : 1); ++k)
        out->sets.push_back({out->folder + kSets[k][0], out->folder + kSets[k][1], out->folder + kSets[k][2]});
    return true;
}

int g_lockWaitMs = 1000;  // how long a save, a load or a list waits for another copy's save

// The save folder's lock; -1 with the reason when it cannot be had within the wait (another
// copy of the game holds it only for the length of one save or load).
int TakeLock(const char* folder, std::string* why) {
    const std::string path = Parent(ResolvePath(folder)) + "/.lock", shown = Parent(Cp932ToUtf8(folder)) + "/.lock";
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

// A lock out of reach is said once by the settles and the lists until the lock is had again
// (a refused save or load always says why).
bool g_lockRefusalSaid = false;

void SayLockRefusal(const char* what, const std::string& why) {
    if (!g_lockRefusalSaid) std::fprintf(stderr, "%s: %s.\n", what, why.c_str());
    g_lockRefusalSaid = true;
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

// Makes a save's new folder: made under a temporary name, marked and forced to the disk, then
// given its name, so that a folder at that name always holds the mark. False with errno.
bool MakeStaging(const std::string& fresh) {
    const std::string temp = TempName(fresh);
    if (!MakeDir(temp)) return false;
    Step();
    if (!Mark(temp)) {
        const int err = errno;
        ::rmdir(temp.c_str());
        errno = err;
        return false;
    }
    Step();
    if (!RenameNoReplace(temp, fresh)) {
        const int err = errno;
        ::unlink((temp + "/" + kMarkName).c_str());
        ::rmdir(temp.c_str());
        errno = err;
        return false;
    }
    SyncPath(Parent(fresh));
    Step();
    return true;
}

// Removes what a save killed while making its new folder left beside the slot: a folder named
// as that folder's temporary, of a process that is gone, holding nothing but the mark or the
// start of one, so nothing of anyone else's.
void RemoveUnnamedStaging(const SlotPlace& place) {
    const std::string dir = Parent(place.folder);
    for (const std::string& n : Entries(dir)) {
        const long pid = TempOwner(n);
        if (pid <= 0 || (pid != ::getpid() && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH))) continue;
        bool named = false;
        for (const SwapNames& s : place.sets) named = named || n == BaseName(s.fresh) + ".tmp" + std::to_string(pid);
        const std::string p = dir + "/" + n;
        struct stat st;
        if (!named || ::lstat(p.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
        const std::vector<std::string> inside = Entries(p);
        if (inside.size() > 1 || (inside.size() == 1 && (inside[0] != kMarkName || !MarkIn(p, false)))) continue;
        if (!inside.empty()) ::unlink((p + "/" + kMarkName).c_str());
        ::rmdir(p.c_str());
    }
}

// Makes the whole ready folder s.ready the slot: the slot, if there is one, is marked and
// moved aside as s.old, the ready folder takes its place and gives up the mark, and the old
// save goes. `counted`: the steps of a save. False with errno when a rename fails; the slot
// is then as it was and the ready folder stays.
bool SwapIn(const SlotPlace& place, const SwapNames& s, const FileSet& set, bool counted) {
    const std::string& slot = place.folder;
    const auto step = [counted] {
        if (counted) Step();
    };
    const bool hadSlot = Exists(slot);
    if (hadSlot) {
        if (Ours(place, s.old)) ClearSwapFolder(place, s.old, set, false);
        if (!Mark(slot)) return false;
        step();
        if (!RenameNoReplace(slot, s.old)) {
            const int err = errno;
            Unmark(slot);
            errno = err;
            return false;
        }
        step();
    }
    if (!RenameNoReplace(s.ready, slot)) {
        const int err = errno;
        if (hadSlot && RenameNoReplace(s.old, slot)) Unmark(slot);
        errno = err;
        return false;
    }
    SyncPath(Parent(slot));
    step();
    Unmark(slot);
    step();
    if (Ours(place, s.old)) ClearSwapFolder(place, s.old, set, counted);
    return true;
}

// Under the lock. Returns the names beside the slot that are not the game's, left alone.
std::string Settle(const SlotPlace& place, const FileSet& set) {
    const std::string& slot = place.folder;
    std::string others;  // what lies at the swap's names and is not the game's
    const auto leftAlone = [&](const std::string& p) {
        if (Exists(p)) others += (others.empty() ? "" : ", ") + BaseName(p);
    };
    // A swap folder of the game's that keeps entries of the player's which cannot go into the
    // slot stays as it is, said once.
    const auto clear = [&](const std::string& p) {
        std::string kept;
        if (ClearSwapFolder(place, p, set, false, &kept) || kept.empty()) return;
        const std::string line = Shown(place, p) + " stays: it holds what the game did not make and cannot put back into " +
                                 Shown(place, slot) + ": " + kept + ".";
        if (FirstReport(line.c_str())) std::fprintf(stderr, "%s\n", line.c_str());
    };
    RemoveUnnamedStaging(place);
    for (const SwapNames& s : place.sets) {
        if (Ours(place, s.fresh))
            clear(s.fresh);  // a save that never completed: the player's entries go back
        else
            leftAlone(s.fresh);
        if (!Ours(place, s.ready)) {
            leftAlone(s.ready);
            continue;
        }
        // A ready folder without the whole file set is no save (a crash cannot make one; a
        // hand or another program can), nor is a link or a file (ours are folders): it never
        // replaces the slot.
        const std::string lacking = IsLink(s.ready) ? "it is a link, not a folder"
                                    : !IsDir(s.ready) ? "it is not a folder"
                                                      : Lacking(s.ready, set);
        if (!lacking.empty()) {
            std::fprintf(stderr, "%s is no whole save (%s) and is removed; the slot is as it was.\n",
                         Shown(place, s.ready).c_str(), lacking.c_str());
            clear(s.ready);
            continue;
        }
        // A complete save waits to be swapped in: finish the swap.
        if (!SwapIn(place, s, set, false)) {
            const std::string line = Shown(place, s.ready) + " holds a whole save that cannot be made the slot (" +
                                     std::strerror(errno) + "); the slot is as it was.";
            if (FirstReport(line.c_str())) std::fprintf(stderr, "%s\n", line.c_str());
        }
    }
    for (const SwapNames& s : place.sets) {
        // Only the previous save is whole (the swap never leaves it so, but a slot is never
        // left missing while a whole save of the game's exists).
        if (!Exists(slot) && Ours(place, s.old) && IsDir(s.old) && !IsLink(s.old) && RenameNoReplace(s.old, slot))
            SyncPath(Parent(slot));
        if (Ours(place, s.old))
            clear(s.old);
        else
            leftAlone(s.old);
    }
    Unmark(slot);  // the slot a crash left just before or after its swap
    if (IsDir(slot)) {
        std::vector<std::string> files;
        for (const auto& f : set) files.push_back(f.first);
        kit::RemoveStaleTemporaries(slot, files);
    }
    return others;
}

// Finds and settles a slot under the lock. False with the reason when it is a link to no
// folder, also after the settle (which brings back the folder of a linked slot that a crash
// left moved aside). What the game did not make beside the slot is named once in one line,
// or in the reason.
bool SettleFound(const char* folder, const FileSet& set, SlotPlace* place, std::string* why) {
    if (!FindSlot(folder, place, why)) return false;
    const std::string others = Settle(*place, set);
    const std::string note = others.empty() ? "" : "the game leaves alone what it did not make: " + others;
    if (place->linked && !IsDir(place->folder)) {
        *why = place->name + " is a link to no folder (" + std::strerror(ENOENT) + ")" +
               (note.empty() ? "" : "; beside its target " + note);
        return false;
    }
    const std::string line = "Beside " + place->folder + " (the folder of " + place->name + ") " + note + ".";
    if (!note.empty() && FirstReport(line.c_str())) std::fprintf(stderr, "%s\n", line.c_str());
    return true;
}

// A slot linked to no folder is said once, until it is found again.
void SayNoFolder(const char* folder, bool found, const std::string& why) {
    if (found)
        g_reported.erase(folder);
    else if (FirstReport(folder))
        std::fprintf(stderr, "The save slot is left as it is: %s.\n", why.c_str());
}

// The swap's folders a save uses: the first set with nothing at any of its names. False with
// the reason when a whole save of the game's still waits beside the slot (the settle could
// not swap it in) or every set is in the way.
bool ChooseSwapNames(const SlotPlace& place, SwapNames* out, std::string* why) {
    for (const SwapNames& s : place.sets) {
        if (Ours(place, s.ready)) {
            *why = Shown(place, s.ready) + " holds a save that cannot be made the slot";
            return false;
        }
    }
    std::string taken;
    for (const SwapNames& s : place.sets) {
        if (!Exists(s.fresh) && !Exists(s.ready) && !Exists(s.old)) {
            *out = s;
            return true;
        }
        for (const std::string* p : {&s.fresh, &s.ready, &s.old}) {
            if (!Exists(*p)) continue;
            std::vector<std::string> inside = IsDir(*p) && !IsLink(*p) ? Entries(*p) : std::vector<std::string>();
            inside.erase(std::remove(inside.begin(), inside.end(), kMarkName), inside.end());
            taken += (taken.empty() ? "" : "; ") + Shown(place, *p) + (inside.empty() ? "" : " holds " + Joined(inside));
        }
    }
    *why = "the folders of its swap are taken beside " + Shown(place, place.folder) + " (" + taken + ")";
    return false;
}

// The lock held while the files of slots are read (a load or a list); reads nest, and a slot
// settled once while the lock is held needs no second settle.
struct SlotRead {
    int lock = -1;
    int depth = 0;
    std::set<std::string> settled;
};
SlotRead g_read;

// Takes the lock unless a read of ours holds it (then *lock stays -1) and settles the slot.
// 0 once settled; -1 with the reason when the lock cannot be had (nothing is touched); -2 when
// the slot is a link to no folder (said once unless `quiet`, the lock given back).
int LockAndSettle(const char* folder, const SlotFileSpec* files, int count, int* lock, std::string* why,
                  bool quiet = false) {
    if (g_read.depth == 0) {
        if ((*lock = TakeLock(folder, why)) < 0) return -1;
        g_lockRefusalSaid = false;
    } else if (g_read.settled.count(folder)) {
        return 0;
    }
    SlotPlace place;
    const bool found = SettleFound(folder, MakeFileSet(files, count), &place, why);
    if (found || !quiet) SayNoFolder(folder, found, *why);
    if (!found) {
        ReleaseLock(*lock);
        return -2;
    }
    return 0;
}

}  // namespace

void SetSlotLockWaitForTests(int milliseconds) { g_lockWaitMs = milliseconds < 0 ? 1000 : milliseconds; }

int SettleSlotFolder(const char* folder, const SlotFileSpec* files, int count) {
    if (!folder) return -1;
    if (g_slot.active) return 0;  // our own save holds the lock and settled the slot
    std::string why;
    int lock = -1;
    const int settled = LockAndSettle(folder, files, count, &lock, &why);
    if (settled == -1) SayLockRefusal("The save slots are left as they are", why);
    ReleaseLock(lock);
    return settled == 0 ? 0 : -1;
}

int BeginSlotRead(const char* folder, const SlotFileSpec* files, int count, int forList) {
    if (!folder) return -1;
    if (g_slot.active) {  // our own save holds the lock and settled the slot
        ++g_read.depth;
        return 0;
    }
    std::string why;
    int lock = -1;
    // A load refused says so every time; a list says a lock out of reach or a slot linked to
    // no folder once.
    const int settled = LockAndSettle(folder, files, count, &lock, &why, !forList);
    if (settled == -1 && forList) SayLockRefusal("The slot list shows what it last read", why);
    if (settled != 0 && !forList)
        std::fprintf(stderr, "Reading %s refused: %s; nothing of it is taken.\n", Cp932ToUtf8(folder).c_str(),
                     why.c_str());
    if (settled != 0) return settled;
    if (g_read.depth++ == 0) g_read.lock = lock;
    g_read.settled.insert(folder);
    return 0;
}

void EndSlotRead() {
    if (g_read.depth <= 0) return;
    if (--g_read.depth > 0) return;
    ReleaseLock(g_read.lock);
    g_read.settled.clear();
}

int BeginSlotSave(const char* folder, const SlotFileSpec* files, int count) {
    if (!folder || g_slot.active) return -1;
    std::string why;
    int lock = -1;
    const bool reading = g_read.depth > 0;  // a read of ours holds the lock already
    SlotPlace place;
    SwapNames names;
    const FileSet set = MakeFileSet(files, count);
    if ((!reading && (lock = TakeLock(folder, &why)) < 0) || !SettleFound(folder, set, &place, &why) ||
        !ChooseSwapNames(place, &names, &why)) {
        std::fprintf(stderr, "Saving into %s refused: %s; the slot is as it was.\n", Cp932ToUtf8(folder).c_str(),
                     why.c_str());
        ReleaseLock(lock);
        return -1;
    }
    g_slot = SlotSave{};
    g_slot.place = place;
    g_slot.names = names;
    g_slot.files = set;
    g_step = 0;
    if (!MakeStaging(names.fresh)) {
        std::fprintf(stderr, "Saving into %s failed: cannot create %s: %s; the slot is as it was.\n",
                     place.name.c_str(), BaseName(names.fresh).c_str(), std::strerror(errno));
        g_slot = SlotSave{};
        ReleaseLock(lock);
        return -1;
    }
    // The player's entries of the slot go into the new folder as they are, by renames; one
    // that cannot go refuses the save, and those that went come back.
    const std::string& slot = place.folder;
    int err = 0;
    const std::vector<std::string> stuck = Carry(slot, names.fresh, set, true, &err);
    if (!stuck.empty()) {
        std::fprintf(stderr, "Saving into %s refused: %s in it cannot go with the save (%s); the slot is as it was.\n",
                     place.name.c_str(), stuck[0].c_str(), std::strerror(err));
        ClearSwapFolder(place, names.fresh, set, false);
        g_slot = SlotSave{};
        ReleaseLock(lock);
        return -1;
    }
    g_slot.active = true;
    g_slot.lock = lock;
    // The files this save does not write (characters outside the party) stay as they were.
    // A file of the slot's set that cannot be read is left to the save, which writes it
    // anew (the commit refuses a folder that still lacks it).
    for (const auto& file : set) {
        struct stat st;
        const std::string from = slot + "/" + file.first;
        if (::stat(from.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (!CopyFile(from, names.fresh + "/" + file.first)) std::remove((names.fresh + "/" + file.first).c_str());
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
    ClearSwapFolder(g_slot.place, g_slot.names.fresh, g_slot.files, false);  // the player's entries go back
    const std::string reason = g_slot.reason.empty() ? "not every file was written" : g_slot.reason;
    std::fprintf(stderr, "Saving into %s failed: %s; the slot is as it was.\n", g_slot.place.name.c_str(),
                 reason.c_str());
    EndSlotSave();
}

int CommitSlotSave() {
    if (!g_slot.active) return -1;
    const SlotPlace place = g_slot.place;
    const SwapNames s = g_slot.names;
    // Only a whole file set becomes the slot.
    const std::string lacking = g_slot.failed ? std::string() : Lacking(s.fresh, g_slot.files);
    if (!lacking.empty()) SayFailure("the new folder is not whole: " + lacking);
    if (g_slot.failed) {
        AbandonSlotSave();
        return -1;
    }
    if (!SyncPath(s.fresh) || !RenameNoReplace(s.fresh, s.ready)) {
        SayFailure(std::string("cannot complete the new folder: ") + std::strerror(errno));
        AbandonSlotSave();
        return -1;
    }
    g_slot.active = false;  // from here on the new save is whole; a crash keeps it
    SyncPath(Parent(place.folder));
    Step();
    if (!SwapIn(place, s, g_slot.files, true)) {
        const int err = errno;
        ClearSwapFolder(place, s.ready, g_slot.files, false);
        return FailSwap(place.name, err);
    }
    EndSlotSave();
    return 0;
}
