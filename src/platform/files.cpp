// The game's own files: byte reads and writes, with "wb" written atomically, and save slots
// written whole into a sibling folder and swapped in by renames.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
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
    std::string folder;   // resolved path of the slot folder
    std::string staging;  // its sibling being filled
    std::string reason;   // the first failure, for the message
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

// Removes a folder with the files in it (slot folders hold no sub-folders).
void RemoveFolder(const std::string& dir) {
    if (!IsDir(dir)) return;
    for (const std::string& n : Entries(dir)) std::remove((dir + "/" + n).c_str());
    ::rmdir(dir.c_str());
}

bool SyncPath(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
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
std::FILE* OpenForWrite(const std::string& p) {
    if (g_fault == kit::FileFault::ReadOnly) {
        errno = EROFS;
        return nullptr;
    }
    return std::fopen(p.c_str(), "wb");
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
std::set<std::string> g_reported;  // assets already named on stderr
bool g_assetLoading = true;
}

namespace kit {

void ReportBrokenAsset(const char* path) {
    if (!path || !g_reported.insert(path).second) return;
    const std::string real = ResolvePath(path);
    struct stat st;
    const bool there = ::stat(real.c_str(), &st) == 0;
    std::fprintf(stderr, "Cannot load %s: %s\n", Cp932ToUtf8(path).c_str(),
                 there ? "the file is damaged or of another kind" : "the file is missing");
}

void ForgetReportedAssetsForTests() { g_reported.clear(); }

void SetAssetLoading(bool on) { g_assetLoading = on; }
bool AssetLoadingOn() { return g_assetLoading; }

}  // namespace kit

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
        if (g_slot.active && Parent(real) == g_slot.folder) real = g_slot.staging + "/" + BaseName(real);
        kit::RemoveStaleTemporaries(Parent(real));
        f->target = real;
        f->temp = TempName(real);
        f->fp = OpenForWrite(f->temp);
    } else {
        f->fp = std::fopen(real.c_str(), "rb");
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
// Save slots. A slot folder F is saved as F.new (being filled), renamed F.ready once every
// file is in it and on the disk; then F becomes F.old, F.ready becomes F and F.old goes.
// After a crash at any point, SettleSlotFolder finds exactly one whole save.
// ---------------------------------------------------------------------------
namespace {

bool CopyFile(const std::string& from, const std::string& to) {
    std::FILE* in = std::fopen(from.c_str(), "rb");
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

void Settle(const std::string& slot) {
    const std::string fresh = slot + ".new", ready = slot + ".ready", old = slot + ".old";
    RemoveFolder(fresh);  // a save that never completed
    if (IsDir(ready)) {
        // A complete save waits to be swapped in: finish the swap.
        if (IsDir(slot)) {
            RemoveFolder(old);
            if (std::rename(slot.c_str(), old.c_str()) != 0) return;
        }
        if (std::rename(ready.c_str(), slot.c_str()) != 0) return;
        SyncPath(Parent(slot));
    } else if (!IsDir(slot) && IsDir(old)) {
        // Only the previous save is whole (it cannot happen with the order above, but a
        // slot is never left missing while a whole save exists).
        std::rename(old.c_str(), slot.c_str());
    }
    RemoveFolder(old);
    if (IsDir(slot)) kit::RemoveStaleTemporaries(slot);
}

}  // namespace

void SettleSlotFolder(const char* folder) {
    if (!folder || g_slot.active) return;
    Settle(ResolvePath(folder));
}

int BeginSlotSave(const char* folder) {
    if (!folder || g_slot.active) return -1;
    const std::string slot = ResolvePath(folder);
    Settle(slot);
    g_slot = SlotSave{};
    g_slot.folder = slot;
    g_slot.staging = slot + ".new";
    g_step = 0;
    if (!MakeDir(g_slot.staging)) {
        std::fprintf(stderr, "Saving into %s failed: cannot create %s: %s; the slot is as it was.\n",
                     folder, BaseName(g_slot.staging).c_str(), std::strerror(errno));
        g_slot = SlotSave{};
        return -1;
    }
    g_slot.active = true;
    // The files this save does not write (characters outside the party) stay as they were.
    for (const std::string& n : Entries(slot)) {
        if (TempOwner(n) > 0 || IsDir(slot + "/" + n)) continue;
        if (!CopyFile(slot + "/" + n, g_slot.staging + "/" + n)) {
            SayFailure("cannot copy " + n + ": " + std::strerror(errno));
            break;
        }
    }
    return 0;
}

void AbandonSlotSave() {
    if (!g_slot.active) return;
    RemoveFolder(g_slot.staging);
    const std::string reason = g_slot.reason.empty() ? "not every file was written" : g_slot.reason;
    std::fprintf(stderr, "Saving into %s failed: %s; the slot is as it was.\n", g_slot.folder.c_str(),
                 reason.c_str());
    g_slot = SlotSave{};
}

int CommitSlotSave() {
    if (!g_slot.active) return -1;
    if (g_slot.failed) {
        AbandonSlotSave();
        return -1;
    }
    const std::string slot = g_slot.folder, fresh = g_slot.staging;
    const std::string ready = slot + ".ready", old = slot + ".old";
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
        std::fprintf(stderr, "Saving into %s failed: %s; the slot is as it was.\n", slot.c_str(),
                     std::strerror(err));
        g_slot = SlotSave{};
        return -1;
    }
    Step();
    if (!Rename(ready, slot)) {
        const int err = errno;
        if (hadSlot) std::rename(old.c_str(), slot.c_str());
        RemoveFolder(ready);
        std::fprintf(stderr, "Saving into %s failed: %s; the slot is as it was.\n", slot.c_str(),
                     std::strerror(err));
        g_slot = SlotSave{};
        return -1;
    }
    SyncPath(Parent(slot));
    Step();
    RemoveFolder(old);
    Step();
    g_slot = SlotSave{};
    return 0;
}
