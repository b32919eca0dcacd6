// Pictures: PNG loading, strips, cuts, blank pictures and screen capture.
// Handles are positive ints counted upward and never reused; each picture owns its pixels,
// but for the pictures of files kept while reuse is on, which handles share until one is
// written to.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/render_internal.h"

namespace kit {
namespace {
std::vector<std::shared_ptr<Picture>> g_pictures(1);  // index = handle; slot 0 never used
int g_live = 0;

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

// Takes a picture whose premultiplied texels are already made.
int AddPrepared(std::shared_ptr<Picture> pic) {
    g_pictures.push_back(std::move(pic));
    ++g_live;
    return static_cast<int>(g_pictures.size() - 1);
}

int AddPicture(std::unique_ptr<Picture> pic) {
    Premultiply(*pic);
    return AddPrepared(std::move(pic));
}

// While reuse is on: the prepared pictures of each file (or strip of a file) loaded so far,
// by resolved path and grid. A load hands out new handles to them; a file that failed is
// not kept.
bool g_reuse = false;
std::map<std::string, std::vector<std::shared_ptr<Picture>>> g_kept;

// New handles to what is kept under key, or false when nothing is.
bool AddKept(const std::string& key, int* handles, int count) {
    const auto it = g_kept.find(key);
    if (it == g_kept.end() || static_cast<int>(it->second.size()) != count) return false;
    for (int i = 0; i < count; ++i) handles[i] = AddPrepared(it->second[static_cast<size_t>(i)]);
    return true;
}

void Keep(const std::string& key, const int* handles, int count) {
    auto& kept = g_kept[key];
    kept.clear();
    for (int i = 0; i < count; ++i) kept.push_back(g_pictures[static_cast<size_t>(handles[i])]);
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

// Copies the w x h block at (x, y) of `src` into a new picture; null when it does not fit.
std::unique_ptr<Picture> CutFrom(const Picture& src, int x, int y, int w, int h) {
    if (w <= 0 || h <= 0 || x < 0 || y < 0 || x > src.w - w || y > src.h - h) return nullptr;
    auto pic = NewPicture(w, h);
    for (int row = 0; row < h; ++row) {
        const uint32_t* from = &src.argb[static_cast<size_t>(y + row) * src.w + x];
        std::copy(from, from + w, &pic->argb[static_cast<size_t>(row) * w]);
    }
    return pic;
}

std::unique_ptr<Picture> LoadPicture(const char* path) {
    if (!path || !*path || !AssetLoadingOn()) return nullptr;
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    if (!LoadPngPixels(ResolvePath(path), &w, &h, &px)) {
        ReportBrokenAsset(path);
        return nullptr;
    }
    auto pic = std::make_unique<Picture>();
    pic->w = w;
    pic->h = h;
    pic->argb = std::move(px);
    return pic;
}
}  // namespace

Picture* FindPicture(int handle) {
    if (handle <= 0 || handle >= static_cast<int>(g_pictures.size())) return nullptr;
    return g_pictures[static_cast<size_t>(handle)].get();
}

void Premultiply(Picture& p) {
    p.premul.resize(p.argb.size());
    for (size_t i = 0; i < p.argb.size(); ++i) {
        const uint32_t c = p.argb[i];
        const uint32_t a = c >> 24;
        if (a == 255) {
            p.premul[i] = c;
        } else if (a == 0) {
            p.premul[i] = 0;
        } else {
            const uint32_t r = Div255(((c >> 16) & 255) * a);
            const uint32_t g = Div255(((c >> 8) & 255) * a);
            const uint32_t b = Div255((c & 255) * a);
            p.premul[i] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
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
    p.shapeKnown = true;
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
}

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

}  // namespace kit

using namespace kit;

int LoadImageFile(const char* path, int) {
    const std::string key = g_reuse && path ? ResolvePath(path) : std::string();
    int handle = -1;
    if (g_reuse && path && AddKept(key, &handle, 1)) return handle;
    auto pic = LoadPicture(path);
    if (!pic) return -1;
    handle = AddPicture(std::move(pic));
    if (g_reuse) Keep(key, &handle, 1);
    return handle;
}

int LoadImageStrip(const char* path, int count, int across, int down, int w, int h, int* handles,
                   int) {
    if (!handles || count <= 0) return -1;
    for (int i = 0; i < count; ++i) handles[i] = -1;
    if (across <= 0 || down <= 0 || count > across * down || w <= 0 || h <= 0) return -1;
    std::string key;
    if (g_reuse && path) {
        key = ResolvePath(path) + "|" + std::to_string(count) + "|" + std::to_string(across) + "|" +
              std::to_string(w) + "x" + std::to_string(h);
        if (AddKept(key, handles, count)) return 0;
    }
    auto sheet = LoadPicture(path);
    if (!sheet) return -1;
    std::vector<std::unique_ptr<Picture>> cells;
    for (int i = 0; i < count; ++i) {
        auto cell = CutFrom(*sheet, (i % across) * w, (i / across) * h, w, h);
        if (!cell) return -1;  // the sheet is smaller than the grid: no handles at all
        cells.push_back(std::move(cell));
    }
    for (int i = 0; i < count; ++i) handles[i] = AddPicture(std::move(cells[i]));
    if (g_reuse && path) Keep(key, handles, count);
    return 0;
}

int CutSubImage(int x, int y, int w, int h, int source) {
    const Picture* src = FindPicture(source);
    if (!src) return -1;
    auto cut = CutFrom(*src, x, y, w, h);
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
    if (!RasterizerOn()) return 0;
    Picture* p = WritablePicture(handle);
    const uint32_t* fb = FrameBuffer();  // paints what is recorded, which may read the picture
    // Clip the screen rectangle to the screen and to what fits in the picture; the
    // rectangle's top-left goes to the picture's (0, 0), even when it lies off screen.
    const long long sx = std::max<long long>(x1, 0), sy = std::max<long long>(y1, 0);
    const long long ex = std::min<long long>({x2, SCREEN_WIDTH, static_cast<long long>(x1) + p->w});
    const long long ey = std::min<long long>({y2, SCREEN_HEIGHT, static_cast<long long>(y1) + p->h});
    if (sx >= ex || sy >= ey) return 0;
    const long long ox = sx - x1, oy = sy - y1;
    p->shapeKnown = false;  // the captured pixels are opaque
    for (long long y = sy; y < ey; ++y) {
        const size_t row = static_cast<size_t>(oy + y - sy) * p->w + static_cast<size_t>(ox);
        const uint32_t* from = fb + static_cast<size_t>(y) * SCREEN_WIDTH;
        for (long long x = sx; x < ex; ++x) {
            const uint32_t c = from[x] | 0xFF000000u;
            p->argb[row + static_cast<size_t>(x - sx)] = c;
            p->premul[row + static_cast<size_t>(x - sx)] = c;
        }
    }
    return 0;
}
