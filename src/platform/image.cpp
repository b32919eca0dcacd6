// Pictures: PNG loading, strips, cuts, blank pictures and screen capture.
// Handles are positive ints counted upward and never reused; each picture owns its pixels,
// but for the pictures of files kept for later loads of the same files, which handles
// share until one is written to.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "platform/folder_workers.h"
#include "platform/render_internal.h"

namespace kit {
namespace {
std::vector<std::shared_ptr<Picture>> g_pictures(1);  // index = handle; slot 0 never used
int g_live = 0;
std::atomic<long> g_filesLoaded{0};

// The shape of the texels of p whose premultiplied value has some bit of `mask`. The
// texels are taken in runs along rows; runs that touch (also corner to corner) are
// joined into pieces.
PictureShape ShapeOf(const Picture& p, uint32_t mask) {
    struct Run {
        int y, x0, x1;  // texels x0..x1 of row y
        int parent;
    };
    std::vector<Run> runs;
    const auto root = [&runs](int i) {
        while (runs[i].parent != i) i = runs[i].parent = runs[runs[i].parent].parent;
        return i;
    };
    size_t previous = 0;  // the first run of the row above
    for (int y = 0; y < p.h; ++y) {
        const uint32_t* row = &p.premul[static_cast<size_t>(y) * p.w];
        const size_t first = runs.size();
        for (int x = 0; x < p.w;) {
            if (!(row[x] & mask)) {
                ++x;
                continue;
            }
            const int x0 = x;
            while (x < p.w && (row[x] & mask)) ++x;
            const int me = static_cast<int>(runs.size());
            runs.push_back({y, x0, x - 1, me});
            for (size_t k = previous; k < first; ++k)
                if (runs[k].x0 <= x && runs[k].x1 >= x0 - 1) runs[root(static_cast<int>(k))].parent = root(me);
        }
        previous = first;
    }
    PictureShape s;
    std::vector<int> pieceOf(runs.size(), -1);
    std::vector<size_t> texels;
    const double cu = p.w / 2.0, cv = p.h / 2.0;
    double nearest2 = 1e300, farthest2 = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        const Run& r = runs[i];
        int& piece = pieceOf[static_cast<size_t>(root(static_cast<int>(i)))];
        const double v = r.y + 0.5, u0 = r.x0 + 0.5, u1 = r.x1 + 0.5;
        const ShapePiece extent = {{u0, v, u0 + v, u0 - v}, {u1, v, u1 + v, u1 - v}};
        if (piece < 0) {
            piece = static_cast<int>(s.pieces.size());
            s.pieces.push_back(extent);
            texels.push_back(0);
        }
        ShapePiece& e = s.pieces[static_cast<size_t>(piece)];
        for (int k = 0; k < 4; ++k) {
            e.lo[k] = std::min(e.lo[k], extent.lo[k]);
            e.hi[k] = std::max(e.hi[k], extent.hi[k]);
        }
        texels[static_cast<size_t>(piece)] += static_cast<size_t>(r.x1 - r.x0 + 1);
        // Along a row the distance from the centre is least at the column nearest to it.
        const double dv2 = (v - cv) * (v - cv);
        const double nu = std::clamp(cu, u0, u1) - cu;
        nearest2 = std::min(nearest2, nu * nu + dv2);
        farthest2 = std::max({farthest2, (u0 - cu) * (u0 - cu) + dv2, (u1 - cu) * (u1 - cu) + dv2});
    }
    if (s.pieces.size() > PictureShape::kMaxPieces) {  // keep the largest, merge the rest
        std::vector<size_t> order(s.pieces.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return texels[a] > texels[b]; });
        std::vector<ShapePiece> kept;
        for (size_t i = 0; i < order.size(); ++i) {
            const ShapePiece& e = s.pieces[order[i]];
            if (i < PictureShape::kMaxPieces) {
                kept.push_back(e);
                continue;
            }
            ShapePiece& rest = kept.back();
            for (int k = 0; k < 4; ++k) {
                rest.lo[k] = std::min(rest.lo[k], e.lo[k]);
                rest.hi[k] = std::max(rest.hi[k], e.hi[k]);
            }
        }
        s.pieces = std::move(kept);
    }
    if (!s.pieces.empty()) {
        s.nearest = std::sqrt(nearest2);
        s.farthest = std::sqrt(farthest2);
    }
    size_t shown = 0;
    for (size_t n : texels) shown += n;
    s.share = static_cast<double>(shown) / (static_cast<double>(p.w) * p.h);
    return s;
}

constexpr int kMaxSide = 16384;

// A new handle to pic.
int AddPicture(std::shared_ptr<Picture> pic) {
    g_pictures.push_back(std::move(pic));
    ++g_live;
    return static_cast<int>(g_pictures.size() - 1);
}

// Kept pictures of files. Each file (or strip of a file) loaded is kept with the stamp of
// the file it was read from, by resolved path and grid, and a later load of the file while
// its stamp is unchanged hands out new handles to the same pictures, prepared once. A file
// changed in the last few seconds is read afresh and not kept: the file system's times are
// coarse, and a file written again within one tick at the same size keeps its stamp. While
// reuse is on (the fuzz targets) the stamp is not looked at. Pictures that only the keeping
// holds are forgotten, those loaded longest ago first, beyond kIdleBytes.
constexpr size_t kIdleBytes = size_t{64} << 20;

struct Kept {
    FileStamp stamp{};
    std::vector<std::shared_ptr<Picture>> pictures;
    uint64_t loaded = 0;  // when it was last handed out, in loads
};
bool g_reuse = false;
std::map<std::string, Kept> g_kept;
uint64_t g_keptLoads = 0;

// New handles to what is kept under key for a file with this stamp (null: unsettled), or
// false when nothing is.
bool AddKept(const std::string& key, const FileStamp* stamp, int* handles, int count) {
    const auto it = g_kept.find(key);
    if (it == g_kept.end() || static_cast<int>(it->second.pictures.size()) != count) return false;
    if (!g_reuse && !(stamp && *stamp == it->second.stamp)) return false;
    it->second.loaded = ++g_keptLoads;
    for (int i = 0; i < count; ++i) handles[i] = AddPicture(it->second.pictures[static_cast<size_t>(i)]);
    return true;
}

// Forgets kept pictures that no handle holds, those loaded longest ago first, until they
// take kIdleBytes at most.
void ForgetIdle() {
    std::vector<std::pair<uint64_t, std::string>> idle;
    size_t bytes = 0;
    for (const auto& [key, kept] : g_kept) {
        size_t size = 0;
        bool held = false;
        for (const auto& p : kept.pictures) {
            held = held || p.use_count() > 1;
            size += (p->argb.capacity() + p->premul.capacity()) * sizeof(uint32_t);
        }
        if (held) continue;
        bytes += size;
        idle.push_back({kept.loaded, key});
    }
    std::sort(idle.begin(), idle.end());
    for (size_t i = 0; i < idle.size() && bytes > kIdleBytes; ++i) {
        for (const auto& p : g_kept[idle[i].second].pictures)
            bytes -= (p->argb.capacity() + p->premul.capacity()) * sizeof(uint32_t);
        g_kept.erase(idle[i].second);
    }
}

void Keep(const std::string& key, const FileStamp* stamp, const int* handles, int count) {
    if (!g_reuse && !stamp) {
        g_kept.erase(key);
        return;
    }
    Kept& kept = g_kept[key];
    kept.stamp = stamp ? *stamp : FileStamp{};
    kept.loaded = ++g_keptLoads;
    kept.pictures.clear();
    for (int i = 0; i < count; ++i) kept.pictures.push_back(g_pictures[static_cast<size_t>(handles[i])]);
    ForgetIdle();
}

// The picture behind a handle, its own to write to: a shared one is copied first.
Picture* WritablePicture(int handle) {
    if (!FindPicture(handle)) return nullptr;
    std::shared_ptr<Picture>& p = g_pictures[static_cast<size_t>(handle)];
    if (p.use_count() > 1) {
        FinishDrawing();  // recorded draws read the shared one
        p = std::make_shared<Picture>(*p);
    }
    return p.get();
}

std::unique_ptr<Picture> NewPicture(int w, int h) {
    auto pic = std::make_unique<Picture>();
    pic->w = w;
    pic->h = h;
    pic->argb.assign(static_cast<size_t>(w) * h, 0);
    return pic;
}

// Copies the w x h block at (x, y) of the sw x sh pixels px into a new picture; null when
// it does not fit.
std::unique_ptr<Picture> CutFrom(const uint32_t* px, int sw, int sh, int x, int y, int w, int h) {
    if (w <= 0 || h <= 0 || x < 0 || y < 0 || x > sw - w || y > sh - h) return nullptr;
    auto pic = std::make_unique<Picture>();
    pic->w = w;
    pic->h = h;
    pic->argb.resize(static_cast<size_t>(w) * h);
    for (int row = 0; row < h; ++row) {
        const uint32_t* from = px + static_cast<size_t>(y + row) * sw + x;
        std::copy(from, from + w, &pic->argb[static_cast<size_t>(row) * w]);
    }
    return pic;
}

// --- pictures decoded ahead -----------------------------------------------------------------
//
// While it is on, the first picture loaded from a folder sets workers of their own decoding
// the other picture files of that folder, the largest first, each kept run-length encoded
// with the stamp of its file until a load takes it (up to kMaxBytes of them): the load then
// has the pixels at once, or the file's failure, as decoding it there would have given them.
// A file changed since, or not settled yet, or not reached yet, is decoded by the load as ever.
// The workers run below the game's priority, one on a machine of up to four cores and one
// more for each two cores above, three at most.
std::atomic<long> g_takenAhead{0};  // loads that took what was decoded ahead

class Ahead {
public:
    Ahead() : workers_(Workers(), FilesOf, [this](const std::string& file) { return Decode(file); }) {}
    ~Ahead() { Stop(); }

    void Want(const std::string& folder) { workers_.Want(folder); }
    void WantFirst(const std::vector<std::string>& files) { workers_.WantFirst(files); }
    // A file the game decodes itself: no worker takes it up later.
    void Claim(const std::string& file) { workers_.Claim(file); }
    // Whether a worker is decoding the file now.
    bool OnWorker(const std::string& file) {
        if (!workers_.Handed(file)) return false;
        std::lock_guard<std::mutex> lock(mutex_);
        return !decoded_.count(file);
    }

    // What was decoded of `file` with this stamp: true with *ok (and, when the file could be
    // decoded, its size and pixels), forgotten here then; false when nothing was.
    bool Take(const std::string& file, const FileStamp& stamp, bool* ok, int* cause, int* w, int* h, Pixels* px) {
        Decoded got;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            const auto it = decoded_.find(file);
            if (it == decoded_.end()) return false;
            got = std::move(it->second);
            bytes_ -= got.runs.size() * sizeof(uint32_t);
            decoded_.erase(it);
        }
        if (!(got.stamp == stamp)) return false;
        g_takenAhead.fetch_add(1, std::memory_order_relaxed);
        *ok = got.ok;
        *cause = got.cause;
        if (!got.ok) return true;
        *w = got.w;
        *h = got.h;
        px->resize(static_cast<size_t>(got.w) * got.h);
        uint32_t* to = px->data();
        for (size_t i = 0; i + 1 < got.runs.size(); i += 2) to = std::fill_n(to, got.runs[i], got.runs[i + 1]);
        return true;
    }

    // Waits until the workers have gone through every folder asked for.
    void Wait() { workers_.Wait(); }

    // Stops the workers and forgets everything.
    void Stop() {
        workers_.Stop();
        std::lock_guard<std::mutex> lock(mutex_);
        decoded_.clear();
        bytes_ = 0;
    }

private:
    static constexpr size_t kMaxBytes = size_t{64} << 20;

    struct Decoded {
        FileStamp stamp{};
        bool ok = false;
        int cause = 0;  // why it could not be decoded
        int w = 0, h = 0;
        std::vector<uint32_t> runs;  // count, pixel, count, pixel, ...
    };

    static int Workers() {
        const int cores = static_cast<int>(std::thread::hardware_concurrency());
        return std::clamp((cores - 2) / 2, 1, 3);
    }

    // The settled picture files of a folder, the most pixels first.
    static std::vector<std::string> FilesOf(const std::string& folder) {
        std::vector<std::pair<uint64_t, std::string>> found;
        if (DIR* dir = opendir(folder.c_str())) {
            while (const dirent* e = readdir(dir)) {
                const std::string name = e->d_name;
                if (name.size() < 5 || name.compare(name.size() - 4, 4, ".png") != 0) continue;
                const std::string file = folder + "/" + name;
                FileStamp stamp;
                if (!SettledStamp(file, &stamp)) continue;
                // The size from the header (none for a file too short to hold one: last).
                unsigned char head[24] = {};
                const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd < 0) continue;
                if (read(fd, head, sizeof head) != static_cast<ssize_t>(sizeof head)) std::fill_n(head, sizeof head, 0);
                close(fd);
                const auto at = [&head](int i) {
                    return uint64_t{head[i]} << 24 | uint64_t{head[i + 1]} << 16 | uint64_t{head[i + 2]} << 8 | head[i + 3];
                };
                found.push_back({at(16) * at(20), file});
            }
            closedir(dir);
        }
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        });
        std::vector<std::string> files;
        for (auto& f : found) files.push_back(std::move(f.second));
        return files;
    }

    // A worker's job: decodes `file` (into its thread's own buffer) and keeps it run-length
    // encoded; false once what is kept passes kMaxBytes (the rest of the folder is left).
    bool Decode(const std::string& file) {
        thread_local Pixels px;
        Decoded d;
        const bool settled = SettledStamp(file, &d.stamp);
        if (settled) {
            d.ok = LoadPngPixels(file, &d.w, &d.h, &px, &d.cause);
            if (d.ok) {
                const size_t n = static_cast<size_t>(d.w) * d.h;
                for (size_t i = 0; i < n;) {
                    size_t j = i + 1;
                    while (j < n && px[j] == px[i] && j - i < 0xFFFFFFFFu) ++j;
                    d.runs.push_back(static_cast<uint32_t>(j - i));
                    d.runs.push_back(px[i]);
                    i = j;
                }
            }
        }
        std::lock_guard<std::mutex> lock(mutex_);
        if (settled) {
            bytes_ += d.runs.size() * sizeof(uint32_t);
            decoded_[file] = std::move(d);
        }
        return bytes_ <= kMaxBytes;
    }

    std::mutex mutex_;  // guards decoded_ and bytes_
    std::map<std::string, Decoded> decoded_;
    size_t bytes_ = 0;
    FolderWorkers workers_;  // last: stopped before the rest goes
};

Ahead& TheAhead() {
    static Ahead ahead;
    return ahead;
}
bool g_ahead = false;

// The picture log (tests): "frame load path" and "frame expect path" lines, game thread only.
bool g_pictureLogOn = false;
std::vector<std::string> g_pictureLog;
void LogPicture(const char* what, const char* path) {
    if (g_pictureLogOn) g_pictureLog.push_back(std::to_string(PresentedFrames()) + " " + what + " " + path);
}

// Files asked for first are also made ready by the game's thread, one on a light frame, from
// kStepInAfter frames after they were asked for: one a worker decoded is taken into the kept
// pictures then (its pixels laid out on a frame with time to spare, not on the scene
// change's), one no worker has had is decoded there and then. One a worker is on goes to the
// back and is looked at again. On one core, where the workers below the game's priority get
// little of an unpaced game's time, the scene change then finds its pictures ready.
struct Expected {
    std::string path, file;
    int asked;  // the frame it was asked for on
};
std::deque<Expected> g_expected;

// Decodes the picture file `path` (resolved: `file`, stamped when settled) into px, or takes
// it decoded ahead; false, with the file named on stderr, when it cannot be read.
bool DecodeFile(const char* path, const std::string& file, const FileStamp* stamp, int* w, int* h, Pixels* px) {
    NoteFileLoaded();
    bool ok = false;
    int cause = 0;
    if (g_ahead) {
        TheAhead().Want(FolderOf(file));
        if (!(stamp && TheAhead().Take(file, *stamp, &ok, &cause, w, h, px))) {
            TheAhead().Claim(file);
            ok = LoadPngPixels(file, w, h, px, &cause);
        }
    } else {
        ok = LoadPngPixels(file, w, h, px, &cause);
    }
    if (!ok) ReportBrokenAsset(path, cause);
    return ok;
}
}  // namespace

void NoteFileLoaded() { g_filesLoaded.fetch_add(1, std::memory_order_relaxed); }
long FilesLoaded() { return g_filesLoaded.load(std::memory_order_relaxed); }

Picture* FindPicture(int handle) {
    if (handle <= 0 || handle >= static_cast<int>(g_pictures.size())) return nullptr;
    return g_pictures[static_cast<size_t>(handle)].get();
}

namespace {
// premul[i] = argb[i] with its colour premultiplied by its alpha (colour x alpha / 255,
// rounded, which leaves opaque texels as they are and makes clear ones 0); the AND of all
// the alphas is returned. Red and blue are worked out together: neither channel's product
// leaves its 16 bits. Written for the compiler to vectorise, and compiled for AVX2 too.
inline __attribute__((always_inline)) uint32_t PremultiplyRow(const uint32_t* argb, uint32_t* premul, size_t n) {
    uint32_t alphas = 0xFF000000u;
    for (size_t i = 0; i < n; ++i) {
        const uint32_t c = argb[i];
        const uint32_t a = c >> 24;
        uint32_t rb = (c & 0x00FF00FFu) * a + 0x00800080u;
        rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        uint32_t g = ((c >> 8) & 255) * a + 128;
        g = (g + (g >> 8)) >> 8;
        premul[i] = (c & 0xFF000000u) | rb | g << 8;
        alphas &= c;
    }
    return alphas & 0xFF000000u;
}
#if defined(__x86_64__)
__attribute__((target("avx2"))) uint32_t PremultiplyRowAvx2(const uint32_t* argb, uint32_t* premul, size_t n) {
    return PremultiplyRow(argb, premul, n);
}
#endif
uint32_t PremultiplyTexels(const uint32_t* argb, uint32_t* premul, size_t n) {
#if defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) return PremultiplyRowAvx2(argb, premul, n);
#endif
    return PremultiplyRow(argb, premul, n);
}
}  // namespace

void Premultiply(Picture& p) {
    if (p.premultiplied) return;
    p.premultiplied = true;
    p.premul.resize(p.argb.size());
    p.opaque = PremultiplyTexels(p.argb.data(), p.premul.data(), p.argb.size()) == 0xFF000000u;
}

bool Uniform(Picture& p, bool opaque, uint32_t* colour) {
    const Pixels& px = opaque ? p.argb : p.premul;
    const uint32_t mask = opaque ? 0x00FFFFFFu : 0xFFFFFFFFu;
    int8_t& same = opaque ? p.sameStraight : p.samePremultiplied;
    if (same < 0) {
        same = 1;
        for (uint32_t c : px)
            if ((c ^ px[0]) & mask) {
                same = 0;
                break;
            }
    }
    *colour = px[0] | (opaque ? 0xFF000000u : 0u);
    return same == 1;
}

void MakeShapes(Picture& p) {
    if (p.shapes != Picture::Shapes::Later) return;
    Premultiply(p);
    p.shapes = Picture::Shapes::Known;
    p.showsAlpha = ShapeOf(p, 0xFF000000u);
    p.showsColour = ShapeOf(p, 0x00FFFFFFu);
    std::vector<uint8_t> alpha(p.premul.size()), colour(p.premul.size());
    for (size_t i = 0; i < p.premul.size(); ++i) {
        const uint32_t c = p.premul[i];
        alpha[i] = static_cast<uint8_t>(c >> 24);
        colour[i] = static_cast<uint8_t>(std::max({(c >> 16) & 255, (c >> 8) & 255, c & 255}));
    }
    p.peakAlpha.Build(std::move(alpha), p.w, p.h);
    p.peakColour.Build(std::move(colour), p.w, p.h);
}

void PeakMap::Build(std::vector<uint8_t> texels, int w, int h) {
    std::fill(above.begin(), above.end(), 0u);
    std::vector<uint32_t> at(256, 0);
    for (uint8_t t : texels) ++at[t];
    for (int t = 254; t >= 0; --t) above[static_cast<size_t>(t)] = above[static_cast<size_t>(t) + 1] + at[t + 1];
    peaks = std::move(texels);
    levels.clear();
    if (w < 1 || h < 1) return;
    levels.push_back({0, w, h});
    while (w > 1 || h > 1) {
        const Level below = levels.back();
        const int bw = (w + 1) / 2, bh = (h + 1) / 2;
        const size_t start = peaks.size();
        peaks.resize(start + static_cast<size_t>(bw) * bh);
        for (int y = 0; y < bh; ++y)
            for (int x = 0; x < bw; ++x) {
                uint8_t peak = 0;
                for (int yy = 2 * y; yy < std::min(h, 2 * y + 2); ++yy)
                    for (int xx = 2 * x; xx < std::min(w, 2 * x + 2); ++xx)
                        peak = std::max(peak, peaks[below.at + static_cast<size_t>(yy) * w + xx]);
                peaks[start + static_cast<size_t>(y) * bw + x] = peak;
            }
        levels.push_back({start, bw, bh});
        w = bw;
        h = bh;
    }
}

void SetPictureReuse(bool on) {
    g_reuse = on;
    if (!on) g_kept.clear();
}

void ReleaseAllPictures() {
    for (auto& p : g_pictures) p.reset();
    g_live = 0;
    DecodePicturesAhead(false);
    g_expected.clear();
    g_pictureLogOn = false;
    g_pictureLog.clear();
}

void SetPictureLog(bool on) { g_pictureLogOn = on; }
const std::vector<std::string>& PictureLog() { return g_pictureLog; }

void DecodePicturesAhead(bool on) {
    g_ahead = on;
    if (!on) TheAhead().Stop();
}
void WaitForPicturesAheadForTests() { TheAhead().Wait(); }
long PicturesTakenAhead() { return g_takenAhead.load(std::memory_order_relaxed); }

int LiveImageCount() { return g_live; }

int ImageFromPixels(int w, int h, const uint32_t* argb) {
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || !argb) return -1;
    auto pic = NewPicture(w, h);
    std::copy(argb, argb + static_cast<size_t>(w) * h, pic->argb.begin());
    return AddPicture(std::move(pic));
}

const uint32_t* ImagePixels(int handle, int* w, int* h) {
    const Picture* p = FindPicture(handle);
    if (w) *w = p ? p->w : 0;
    if (h) *h = p ? p->h : 0;
    return p ? p->argb.data() : nullptr;
}

namespace {
// A picture file loaded (`file` resolved from `path`): kept ones handed out again, others
// decoded (or taken decoded ahead) and kept.
int LoadPicture(const char* path, const std::string& file) {
    FileStamp stamp;
    const FileStamp* stamped = SettledStamp(file, &stamp) ? &stamp : nullptr;
    int handle = -1;
    if (AddKept(file, stamped, &handle, 1)) return handle;
    auto pic = std::make_unique<Picture>();
    if (!DecodeFile(path, file, stamped, &pic->w, &pic->h, &pic->argb)) return -1;
    handle = AddPicture(std::move(pic));
    Keep(file, stamped, &handle, 1);
    return handle;
}

int64_t g_frameStartCpuNs = 0;
constexpr int kStepInAfter = 20;
constexpr int kGiveUpAfter = 600;
constexpr int64_t kLightFrameNs = 3'000'000;

int64_t ThreadCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}
}  // namespace

void PrepareExpectedPicture() {
    // Most frames have nothing asked for. The first frame after an ask measures from a stale
    // start and so counts as heavy; the twenty frames' wait comes first anyway.
    if (g_expected.empty() || !g_ahead) return;
    const int64_t frameCpu = ThreadCpuNs() - g_frameStartCpuNs;
    const int now = PresentedFrames();
    for (size_t looked = 0, n = g_expected.size(); looked < n; ++looked) {
        Expected e = std::move(g_expected.front());
        g_expected.pop_front();
        if (now - e.asked > kGiveUpAfter || g_kept.count(e.file)) continue;
        if (now - e.asked < kStepInAfter || frameCpu > kLightFrameNs || TheAhead().OnWorker(e.file)) {
            g_expected.push_back(std::move(e));
            continue;
        }
        const int handle = LoadPicture(e.path.c_str(), e.file);
        if (handle > 0) ReleaseImage(handle);  // kept, held by no handle
        break;
    }
    g_frameStartCpuNs = ThreadCpuNs();
}

}  // namespace kit

using namespace kit;

int LoadImageFile(const char* path, int) {
    if (!path || !*path || !AssetLoadingOn()) return -1;
    LogPicture("load", path);
    return LoadPicture(path, ResolvePath(path));
}

void ExpectImageFiles(const char* const* paths, int count) {
    if (!g_ahead || !paths || !AssetLoadingOn()) return;
    std::vector<std::string> files;
    for (int i = 0; i < count; ++i) {
        if (!paths[i] || !*paths[i]) continue;
        LogPicture("expect", paths[i]);
        const std::string file = ResolvePath(paths[i]);
        if (g_kept.count(file)) continue;  // kept ones are handed out again as they are
        files.push_back(file);
        g_expected.push_back({paths[i], file, PresentedFrames()});
    }
    if (!files.empty()) TheAhead().WantFirst(files);
}

int LoadImageStrip(const char* path, int count, int across, int down, int w, int h, int* handles,
                   int) {
    if (!handles || count <= 0) return -1;
    for (int i = 0; i < count; ++i) handles[i] = -1;
    if (across <= 0 || down <= 0 || count > across * down || w <= 0 || h <= 0) return -1;
    if (!path || !*path || !AssetLoadingOn()) return -1;
    LogPicture("load", path);
    const std::string file = ResolvePath(path);
    const std::string key = file + "|" + std::to_string(count) + "|" + std::to_string(across) + "|" +
                            std::to_string(w) + "x" + std::to_string(h);
    FileStamp stamp;
    const FileStamp* stamped = SettledStamp(file, &stamp) ? &stamp : nullptr;
    if (AddKept(key, stamped, handles, count)) return 0;
    // The sheet is decoded into the same buffer every time and cut up there.
    thread_local Pixels sheet;
    int sw = 0, sh = 0;
    if (!DecodeFile(path, file, stamped, &sw, &sh, &sheet)) return -1;
    std::vector<std::unique_ptr<Picture>> cells;
    for (int i = 0; i < count; ++i) {
        auto cell = CutFrom(sheet.data(), sw, sh, (i % across) * w, (i / across) * h, w, h);
        if (!cell) return -1;  // the sheet is smaller than the grid: no handles at all
        cells.push_back(std::move(cell));
    }
    for (int i = 0; i < count; ++i) handles[i] = AddPicture(std::move(cells[i]));
    Keep(key, stamped, handles, count);
    return 0;
}

int CutSubImage(int x, int y, int w, int h, int source) {
    const Picture* src = FindPicture(source);
    if (!src) return -1;
    auto cut = CutFrom(src->argb.data(), src->w, src->h, x, y, w, h);
    return cut ? AddPicture(std::move(cut)) : -1;
}

int CreateBlankImage(int w, int h, int alpha) {
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return -1;
    auto pic = NewPicture(w, h);
    // A blank picture is black; without an alpha channel it is opaque black.
    if (!alpha) std::fill(pic->argb.begin(), pic->argb.end(), 0xFF000000u);
    return AddPicture(std::move(pic));
}

int GetImageSize(int handle, int* w, int* h) {
    const Picture* p = FindPicture(handle);
    if (w) *w = p ? p->w : 0;
    if (h) *h = p ? p->h : 0;
    return p ? 0 : -1;
}

int ReleaseImage(int handle, int) {
    if (!FindPicture(handle)) return -1;
    FinishDrawing();  // recorded draws may read its pixels
    g_pictures[static_cast<size_t>(handle)].reset();
    --g_live;
    return 0;
}

int CaptureScreenToImage(int x1, int y1, int x2, int y2, int handle, int) {
    if (!FindPicture(handle)) return -1;
    if (!RasterizerOn()) {
        // Nothing was painted to capture: draws of the picture show what it held before.
        if (Picture* p = WritablePicture(handle)) p->staleCapture = true;
        return 0;
    }
    Picture* p = WritablePicture(handle);
    p->staleCapture = false;
    const uint32_t* fb = FrameBuffer();  // paints what is recorded, which may read the picture
    // Clip the screen rectangle to the screen and to what fits in the picture; the
    // rectangle's top-left goes to the picture's (0, 0), even when it lies off screen.
    const long long sx = std::max<long long>(x1, 0), sy = std::max<long long>(y1, 0);
    const long long ex = std::min<long long>({x2, SCREEN_WIDTH, static_cast<long long>(x1) + p->w});
    const long long ey = std::min<long long>({y2, SCREEN_HEIGHT, static_cast<long long>(y1) + p->h});
    if (sx >= ex || sy >= ey) return 0;
    const long long ox = sx - x1, oy = sy - y1;
    p->shapes = Picture::Shapes::Unknown;
    p->sameStraight = p->samePremultiplied = -1;
    for (long long y = sy; y < ey; ++y) {
        const size_t row = static_cast<size_t>(oy + y - sy) * p->w + static_cast<size_t>(ox);
        const uint32_t* from = fb + static_cast<size_t>(y) * SCREEN_WIDTH;
        for (long long x = sx; x < ex; ++x) {
            // The captured pixels are opaque: premultiplied they stay as they are.
            const uint32_t c = from[x] | 0xFF000000u;
            p->argb[row + static_cast<size_t>(x - sx)] = c;
            if (p->premultiplied) p->premul[row + static_cast<size_t>(x - sx)] = c;
        }
    }
    return 0;
}
