// The game's own files: byte reads and writes, with "wb" written atomically.
#include <cstdio>
#include <string>
#include <unistd.h>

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
}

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
    const std::string real = ResolvePath(path);
    const bool write = mode[0] == 'w';
    auto* f = new KitFile;
    f->writing = write;
    if (write) {
        f->target = real;
        f->temp = real + ".tmp" + std::to_string(::getpid());
        f->fp = std::fopen(f->temp.c_str(), "wb");
    } else {
        f->fp = std::fopen(real.c_str(), "rb");
    }
    if (!f->fp) {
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
        if (std::fclose(f->fp) != 0) f->failed = true;
        if (!f->failed && std::rename(f->temp.c_str(), f->target.c_str()) != 0) f->failed = true;
        if (f->failed) {
            std::remove(f->temp.c_str());
            result = -1;
        }
    } else {
        std::fclose(f->fp);
    }
    delete f;
    return result;
}
