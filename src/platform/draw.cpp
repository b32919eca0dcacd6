// The software renderer: pictures (plain, mirrored, rotated, stretched, on four corners),
// rectangles and lines on the 640 x 480 frame buffer, under the blend mode and the tint.
//
// Draw calls are recorded and painted later, in horizontal bands on a few threads (see
// "the frame's command list" below).
//
// Transformed draws work backwards: each screen row is cut to the span whose pixel centres
// fall inside the shape (a few half-planes), and each pixel of the span maps through the
// inverse transform to a point of the picture, stepped in 16.16 fixed point.
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>
#include <variant>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#include <immintrin.h>
#endif
#include <time.h>

#include "platform/render_internal.h"

namespace kit {

// Hooks of the other parts of the kit, used by ResetForTests when they are linked in.
void ResetCoreForTests() __attribute__((weak));
void ResetSoundForTests() __attribute__((weak));

namespace {

constexpr int W = SCREEN_WIDTH;
constexpr int H = SCREEN_HEIGHT;

uint32_t g_frame[W * H];
DrawState g_state;
long g_calls = 0;
bool g_shortcuts = true;
long g_staleDraws = 0;

// The cost of painting so far: the game's thread's wall time, the other threads' CPU time.
double g_paintWallMs = 0;
std::atomic<int64_t> g_workerPaintNs{0};

int64_t ClockNs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// What the draw being painted blends with and the part of the screen it may paint: set by
// the game's thread while it records a draw, and by each worker for each draw of its band.
struct Raster {
    DrawState look;
    bool shortcuts = true;
    int y0 = 0, y1 = H;  // the rows: the band, or the part of it not covered by later draws
    int x0 = 0, x1 = W;  // the columns
};
thread_local Raster t_r;

// --- sources ------------------------------------------------------------------

// Where a draw reads its pixels: the premultiplied pixels when the picture's alpha is
// honoured, the straight ones with alpha forced to opaque when it is not.
struct Source {
    const uint32_t* px;
    uint32_t force;  // OR mask: 0xFF000000 for opaque draws
    int w, h;
    const Picture* pic;  // whose shapes describe px; null for opaque draws
    bool opaque;         // every pixel is opaque
    bool uniform;        // every pixel is `colour` (known for scaled and turned draws)
    uint32_t colour;
};

// The source of a draw of pic; `mapped` when the draw scales or turns it (the shapes of
// the picture are made then, for cutting the draw down).
Source SourceOf(Picture& pic, int transparent, bool mapped) {
    Source src{pic.argb.data(), 0xFF000000u, pic.w, pic.h, nullptr, true, false, 0};
    if (transparent) {
        Premultiply(pic);
        if (mapped) MakeShapes(pic);
        src = {pic.premul.data(), 0u, pic.w, pic.h, &pic, pic.opaque, false, 0};
    }
    if (mapped) src.uniform = Uniform(pic, !transparent, &src.colour);
    return src;
}

// --- blending a run of pixels ---------------------------------------------------

template <int Mode, class Fetch>
void EmitMode(uint32_t* d, int n, const Fetch& fetch) {
    const uint32_t p = Widen(static_cast<uint32_t>(t_r.look.param));
    if (t_r.look.tinted) {
        const uint32_t tr = Widen(static_cast<uint32_t>(t_r.look.tintR));
        const uint32_t tg = Widen(static_cast<uint32_t>(t_r.look.tintG));
        const uint32_t tb = Widen(static_cast<uint32_t>(t_r.look.tintB));
        for (int i = 0; i < n; ++i) d[i] = BlendPixel<Mode>(d[i], TintArgb(fetch(i), tr, tg, tb), p);
    } else {
        for (int i = 0; i < n; ++i) d[i] = BlendPixel<Mode>(d[i], fetch(i), p);
    }
}

// Blends n pixels at d; fetch(i) gives the i-th premultiplied source pixel.
template <class Fetch>
void Emit(uint32_t* d, int n, const Fetch& fetch) {
    switch (t_r.look.mode) {
        case BLEND_ALPHA: EmitMode<BLEND_ALPHA>(d, n, fetch); break;
        case BLEND_ADD: EmitMode<BLEND_ADD>(d, n, fetch); break;
        case BLEND_INVERT: EmitMode<BLEND_INVERT>(d, n, fetch); break;
        case BLEND_MULTIPLY: EmitMode<BLEND_MULTIPLY>(d, n, fetch); break;
        default: EmitMode<BLEND_NONE>(d, n, fetch); break;
    }
}

// True when the current blend leaves the screen as it is whatever is drawn: ALPHA, ADD
// and INVERT scale the source by Widen(p) / 256 and truncate, which leaves nothing of
// any channel below 256 when p is 0 or 1.
bool BlendShowsNothing() {
    const int m = g_state.mode;
    const int faintest = g_shortcuts ? 1 : 0;
    return g_state.param <= faintest && (m == BLEND_ALPHA || m == BLEND_ADD || m == BLEND_INVERT);
}

// Counts the call; true when it should paint.
bool BeginDraw() {
    ++g_calls;
    return g_state.raster && !BlendShowsNothing();
}

// Counts a picture's draw call (also when the handle draws nothing); the picture when the
// call should paint it, else null with *result the call's result (-1 for a bad handle).
Picture* BeginPictureDraw(int handle, int* result) {
    const bool paint = BeginDraw();
    Picture* pic = FindPicture(handle);
    *result = pic ? 0 : -1;
    if (!pic || !paint) return nullptr;
    if (pic->staleCapture) ++g_staleDraws;
    return pic;
}

// --- spans ------------------------------------------------------------------------

// Inside when a * X + b * Y + c >= 0 (> 0 when strict), X and Y being pixel centres.
struct Plane {
    double a, b, c;
    bool strict;
};

// The strictness of a shared edge's two sides differs, so neighbouring triangles
// never both paint the pixel centres that lie on it.
Plane EdgePlane(double a, double b, double c) { return {a, b, c, !(a > 0 || (a == 0 && b > 0))}; }

inline int FloorInt(double t) {
    const int i = static_cast<int>(t);
    return i > t ? i - 1 : i;
}
inline int CeilInt(double t) {
    const int i = static_cast<int>(t);
    return i < t ? i + 1 : i;
}
inline double ClampCoord(double t) { return t < -1e7 ? -1e7 : (t > 1e7 ? 1e7 : t); }

// Narrows the columns [lo, hi] of the row whose centres have Y to those inside plane p
// (inv = 1 / p.a, or 0); hi goes below lo when none is.
inline void ClipToPlane(const Plane& p, double inv, double Y, int& lo, int& hi) {
    const double k = p.b * Y + p.c;
    if (p.a == 0) {
        if (k < 0 || (p.strict && k <= 0)) hi = -1;
        return;
    }
    const double t = ClampCoord(-k * inv) - 0.5;  // the boundary column
    if (p.a > 0) {
        lo = std::max(lo, p.strict ? FloorInt(t) + 1 : CeilInt(t));
    } else {
        hi = std::min(hi, p.strict ? CeilInt(t) - 1 : FloorInt(t));
    }
}

// Half-planes ready to cut rows with.
class PlaneSet {
public:
    // False when the plane is not finite (nothing is inside then).
    bool Add(const Plane& q) {
        if (count_ == kMax || !std::isfinite(q.a) || !std::isfinite(q.b) || !std::isfinite(q.c)) return false;
        planes_[count_] = q;
        inv_[count_] = q.a != 0 ? 1.0 / q.a : 0.0;
        ++count_;
        return true;
    }
    // Narrows the columns [lo, hi] of row y to those whose centres lie inside every plane
    // (empty when lo > hi).
    std::pair<int, int> Clip(int y, int lo, int hi) const {
        for (int i = 0; i < count_ && lo <= hi; ++i) ClipToPlane(planes_[i], inv_[i], y + 0.5, lo, hi);
        return {lo, hi};
    }

private:
    static constexpr int kMax = 8;
    Plane planes_[kMax];
    double inv_[kMax];
    int count_ = 0;
};

// Calls row(y, xs, xe) for each screen row with the span [xs, xe) inside all planes,
// for rows whose centres lie in [minY, maxY].
template <class RowFn>
void ForEachSpan(const Plane* planes, int count, double minY, double maxY, const RowFn& row) {
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(planes[i].a) || !std::isfinite(planes[i].b) || !std::isfinite(planes[i].c))
            return;
    if (!(minY <= maxY)) return;
    const int y0 = std::max(t_r.y0, FloorInt(ClampCoord(minY) - 1));
    const int y1 = std::min(t_r.y1, CeilInt(ClampCoord(maxY) + 1));
    double inv[8];
    for (int i = 0; i < count; ++i) inv[i] = planes[i].a != 0 ? 1.0 / planes[i].a : 0.0;
    for (int y = y0; y < y1; ++y) {
        const double Y = y + 0.5;
        int lo = 0, hi = W - 1;
        for (int i = 0; i < count && lo <= hi; ++i) ClipToPlane(planes[i], inv[i], Y, lo, hi);
        if (lo <= hi) row(y, lo, hi + 1);
    }
}

// --- pictures through an affine map ---------------------------------------------

// Screen pixel centre (X, Y) to picture point: u = a X + b Y + c, v = d X + e Y + f.
struct Affine {
    double a, b, c, d, e, f;
};

inline int64_t ToFixed(double v) {
    v = v < -1e9 ? -1e9 : (v > 1e9 ? 1e9 : v);
    v *= 65536.0;
    return static_cast<int64_t>(v < 0 ? v - 0.5 : v + 0.5);
}

inline uint32_t Lerp(uint32_t x, uint32_t y, uint32_t f) {  // f in 0..256
    const uint32_t g = 256 - f;
    const uint32_t rb = (((x & 0x00FF00FFu) * g + (y & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
    const uint32_t ag = (((x >> 8) & 0x00FF00FFu) * g + ((y >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u;
    return rb | ag;
}

inline int ClampIndex(int64_t i, int n) { return i < 0 ? 0 : (i >= n ? n - 1 : static_cast<int>(i)); }

// The texel pair (xi, xi + 1), (yi, yi + 1) under the 16.16 sample point (u, v) and the
// weights of the second texels; past an edge the pair moves inside and the weight goes
// wholly to the edge texel. Needs a picture at least 2 x 2.
struct Taps {
    const uint32_t* p;
    uint32_t fx, fy;
};
inline Taps TapsAt(const uint32_t* px, int w, int h, int64_t u, int64_t v) {
    int64_t xi = u >> 16, yi = v >> 16;
    uint32_t fx = static_cast<uint32_t>((u >> 8) & 255);
    uint32_t fy = static_cast<uint32_t>((v >> 8) & 255);
    if (xi < 0) {
        xi = 0;
        fx = 0;
    } else if (xi >= w - 1) {
        xi = w - 2;
        fx = 256;
    }
    if (yi < 0) {
        yi = 0;
        fy = 0;
    } else if (yi >= h - 1) {
        yi = h - 2;
        fy = 256;
    }
    return {px + yi * w + xi, fx, fy};
}

#if defined(__SSE2__)
// Bilinear sampling and blending fused, in 16-bit lanes (B, G, R, A), two pixels at a time.
struct SseBlend {
    __m128i zero, forced, pv, tv, c255, c256;
    bool tinted;
};

inline __m128i Load2(const uint32_t* p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)); }

// Blends the source lanes s (premultiplied, up to two pixels) into dst.
template <int Mode>
inline __m128i BlendLanes(__m128i dst, __m128i s, const SseBlend& k) {
    if (k.tinted) s = _mm_srli_epi16(_mm_mullo_epi16(s, k.tv), 8);
    if constexpr (Mode == BLEND_NONE || Mode == BLEND_ALPHA) {
        if constexpr (Mode == BLEND_ALPHA) s = _mm_srli_epi16(_mm_mullo_epi16(s, k.pv), 8);
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
        const __m128i keep = _mm_sub_epi16(k.c256, _mm_add_epi16(a, _mm_srli_epi16(a, 7)));
        return _mm_add_epi16(s, _mm_srli_epi16(_mm_mullo_epi16(dst, keep), 8));
    } else if constexpr (Mode == BLEND_ADD) {
        return _mm_add_epi16(dst, _mm_srli_epi16(_mm_mullo_epi16(s, k.pv), 8));
    } else if constexpr (Mode == BLEND_INVERT) {
        return _mm_subs_epu16(dst, _mm_srli_epi16(_mm_mullo_epi16(s, k.pv), 8));
    } else {  // BLEND_MULTIPLY
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
        const __m128i f = _mm_add_epi16(_mm_sub_epi16(k.c255, a), s);
        return _mm_srli_epi16(_mm_mullo_epi16(dst, _mm_add_epi16(f, _mm_srli_epi16(f, 7))), 8);
    }
}

// Down one texel pair: the left and right texels of top (t) and bottom (b) rows weighted by fy.
inline __m128i Down(__m128i t, __m128i b, uint32_t fy, const SseBlend& k) {
    const __m128i wy1 = _mm_set1_epi16(static_cast<short>(fy));
    const __m128i wy0 = _mm_sub_epi16(k.c256, wy1);
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(t, wy0), _mm_mullo_epi16(b, wy1)), 8);
}

// The lanes of the current blend and tint; force is OR-ed into every source pixel.
SseBlend SseBlendOf(uint32_t force) {
    SseBlend k;
    k.zero = _mm_setzero_si128();
    k.forced = _mm_set1_epi32(static_cast<int>(force));
    k.pv = _mm_set1_epi16(static_cast<short>(Widen(static_cast<uint32_t>(t_r.look.param))));
    const short tr = static_cast<short>(Widen(t_r.look.tintR)), tg = static_cast<short>(Widen(t_r.look.tintG)),
                tb = static_cast<short>(Widen(t_r.look.tintB));
    k.tv = _mm_set_epi16(256, tr, tg, tb, 256, tr, tg, tb);
    k.c255 = _mm_set1_epi16(255);
    k.c256 = _mm_set1_epi16(256);
    k.tinted = t_r.look.tinted;
    return k;
}

// Blends the pixel pairs of a span (all but a last odd pixel), stepping u and v; returns
// how many pixels it blended. Inside: every sample's texel pair lies inside the picture,
// so none needs clamping.
template <int Mode, bool Inside>
int BilinearPairsSse(uint32_t* d, int n, int64_t& u, int64_t& v, int64_t du, int64_t dv, const Source& src,
                     const SseBlend& blend) {
    const SseBlend k = blend;  // a copy the stores below cannot touch, kept in registers
    const __m128i rgbMask = _mm_set1_epi32(0x00FFFFFF);
    const uint32_t* px = src.px;
    const int w = src.w, h = src.h;
    const auto taps = [=](int64_t su, int64_t sv) {
        if constexpr (Inside)
            return Taps{px + (sv >> 16) * w + (su >> 16), static_cast<uint32_t>((su >> 8) & 255),
                        static_cast<uint32_t>((sv >> 8) & 255)};
        else
            return TapsAt(px, w, h, su, sv);
    };
    int i = 0;
    for (; i + 1 < n; i += 2, u += 2 * du, v += 2 * dv) {
        const Taps a = taps(u, v);
        const Taps b = taps(u + du, v + dv);
        const __m128i top = _mm_or_si128(_mm_unpacklo_epi64(Load2(a.p), Load2(b.p)), k.forced);
        const __m128i bottom = _mm_or_si128(_mm_unpacklo_epi64(Load2(a.p + w), Load2(b.p + w)), k.forced);
        const __m128i colA = Down(_mm_unpacklo_epi8(top, k.zero), _mm_unpacklo_epi8(bottom, k.zero), a.fy, k);
        const __m128i colB = Down(_mm_unpackhi_epi8(top, k.zero), _mm_unpackhi_epi8(bottom, k.zero), b.fy, k);
        // Across: left texels [A, B] and right texels [A, B].
        const __m128i left = _mm_unpacklo_epi64(colA, colB), right = _mm_unpackhi_epi64(colA, colB);
        const __m128i wx1 =
            _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(a.fx)), _mm_set1_epi16(static_cast<short>(b.fx)));
        const __m128i wx0 = _mm_sub_epi16(k.c256, wx1);
        const __m128i s = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(left, wx0), _mm_mullo_epi16(right, wx1)), 8);
        const __m128i dst = _mm_unpacklo_epi8(Load2(d + i), k.zero);
        const __m128i out = _mm_and_si128(_mm_packus_epi16(BlendLanes<Mode>(dst, s, k), k.zero), rgbMask);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d + i), out);
    }
    return i;
}

#if defined(__x86_64__)
#pragma GCC diagnostic ignored "-Wpsabi"  // (see "rows of pixels" below)
// Code between AVX2_BEGIN and AVX2_END is compiled for AVX2, called only where the
// processor has it. GCC takes a target for a stretch of code; clang takes it only as an
// attribute of each function, which its own pragma puts on every function of the stretch
// (lambdas and templates included).
#if defined(__clang__)
#define AVX2_BEGIN _Pragma("clang attribute push(__attribute__((target(\"avx2\"))), apply_to = function)")
#define AVX2_END _Pragma("clang attribute pop")
#else
#define AVX2_BEGIN _Pragma("GCC push_options") _Pragma("GCC target(\"avx2\")")
#define AVX2_END _Pragma("GCC pop_options")
#endif
AVX2_BEGIN
// The blend of BlendLanes on four pixels at once (16-bit lanes B, G, R, A per pixel), to the bit.
template <int Mode>
inline __m256i BlendLanes4(__m256i dst, __m256i s, const SseBlend& k) {
    const __m256i c255 = _mm256_set1_epi16(255), c256 = _mm256_set1_epi16(256);
    const __m256i pv = _mm256_broadcastsi128_si256(k.pv);
    if (k.tinted) s = _mm256_srli_epi16(_mm256_mullo_epi16(s, _mm256_broadcastsi128_si256(k.tv)), 8);
    if constexpr (Mode == BLEND_NONE || Mode == BLEND_ALPHA) {
        if constexpr (Mode == BLEND_ALPHA) s = _mm256_srli_epi16(_mm256_mullo_epi16(s, pv), 8);
        const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
        const __m256i keep = _mm256_sub_epi16(c256, _mm256_add_epi16(a, _mm256_srli_epi16(a, 7)));
        return _mm256_add_epi16(s, _mm256_srli_epi16(_mm256_mullo_epi16(dst, keep), 8));
    } else if constexpr (Mode == BLEND_ADD) {
        return _mm256_add_epi16(dst, _mm256_srli_epi16(_mm256_mullo_epi16(s, pv), 8));
    } else if constexpr (Mode == BLEND_INVERT) {
        return _mm256_subs_epu16(dst, _mm256_srli_epi16(_mm256_mullo_epi16(s, pv), 8));
    } else {  // BLEND_MULTIPLY
        const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
        const __m256i f = _mm256_add_epi16(_mm256_sub_epi16(c255, a), s);
        return _mm256_srli_epi16(_mm256_mullo_epi16(dst, _mm256_add_epi16(f, _mm256_srli_epi16(f, 7))), 8);
    }
}

// A span between two picture rows (RowSpanSse), eight pixels at a time: the weights across
// of eight samples are found at once, and the texel pairs of four are blended together
// (picked one by one, or one pair for all eight, as mostly when the picture is grown many
// times over: a glow spread over the screen). Eight pixels that read a pair clamped at the
// picture's edge go to `pairs(i0, i1, at)` (pixels [i0, i1) from sample point at), as do
// the last few. The arithmetic of RowSpanSse, to the bit. down: the texels blended down,
// as there; |du| <= 2^22, so that eight steps fit in 32 bits.
template <int Mode, class PairsFn>
void WideRuns(uint32_t* d, int n, int64_t u, int64_t du, const uint64_t* down, int first, int w,
              const SseBlend& k, const PairsFn& pairs) {
    const int32_t s = static_cast<int32_t>(du);
    // Sample offsets of pixels (0, 1, -, -, 2, 3, -, -) and (4, 5, -, -, 6, 7, -, -) in
    // 32-bit lanes, placed so that each weight is widened into the lanes of its pixel.
    const __m256i stepA = _mm256_setr_epi32(0, s, 0, 0, 2 * s, 3 * s, 0, 0);
    const __m256i stepB = _mm256_setr_epi32(4 * s, 5 * s, 0, 0, 6 * s, 7 * s, 0, 0);
    const __m256i spread = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5,  //
                                            0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5);
    const __m256i c255 = _mm256_set1_epi32(255), c256 = _mm256_set1_epi16(256);
    const __m256i rgbMask = _mm256_set1_epi32(0x00FFFFFF);
    int i = 0;
    int64_t at = u;
    for (; i + 8 <= n; i += 8, at += 8 * du) {
        const int64_t x0 = at >> 16, x7 = (at + 7 * du) >> 16;
        if (x0 < 0 || x0 > w - 2 || x7 < 0 || x7 > w - 2) {
            pairs(i, i + 8, at);
            continue;
        }
        // Every pair unclamped, each sample's weight (at >> 8) & 255, all within 32 bits.
        // Left and right texels of pixels (0, 1 | 2, 3) and (4, 5 | 6, 7).
        __m256i leftA, rightA, leftB, rightB;
        if (x0 == x7) {
            const __m128i pair = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&down[x0 - first]));
            leftA = leftB = _mm256_broadcastq_epi64(pair);
            rightA = rightB = _mm256_broadcastq_epi64(_mm_unpackhi_epi64(pair, pair));
        } else {
            const auto pairAt = [&](int j) {
                return _mm_loadu_si128(reinterpret_cast<const __m128i*>(&down[((at + j * du) >> 16) - first]));
            };
            const auto four = [&](int j, __m256i* left, __m256i* right) {
                const __m256i a = _mm256_inserti128_si256(_mm256_castsi128_si256(pairAt(j)), pairAt(j + 2), 1);
                const __m256i b = _mm256_inserti128_si256(_mm256_castsi128_si256(pairAt(j + 1)), pairAt(j + 3), 1);
                *left = _mm256_unpacklo_epi64(a, b);
                *right = _mm256_unpackhi_epi64(a, b);
            };
            four(0, &leftA, &rightA);
            four(4, &leftB, &rightB);
        }
        const __m256i base = _mm256_set1_epi32(static_cast<int32_t>(at));
        const auto source = [&](__m256i step, __m256i left, __m256i right) {
            const __m256i fx = _mm256_and_si256(_mm256_srli_epi32(_mm256_add_epi32(base, step), 8), c255);
            const __m256i wx1 = _mm256_shuffle_epi8(fx, spread);
            const __m256i wx0 = _mm256_sub_epi16(c256, wx1);
            return _mm256_srli_epi16(
                _mm256_add_epi16(_mm256_mullo_epi16(left, wx0), _mm256_mullo_epi16(right, wx1)), 8);
        };
        const __m256i dstA = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i)));
        const __m256i dstB = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i + 4)));
        const __m256i outA = BlendLanes4<Mode>(dstA, source(stepA, leftA, rightA), k);
        const __m256i outB = BlendLanes4<Mode>(dstB, source(stepB, leftB, rightB), k);
        // packus gives pixels (0 1 4 5 | 2 3 6 7): put them in order.
        const __m256i out = _mm256_permute4x64_epi64(_mm256_packus_epi16(outA, outB), _MM_SHUFFLE(3, 1, 2, 0));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_and_si256(out, rgbMask));
    }
    if (i < n) pairs(i, n, at);
}

// BilinearPairsSse along a span whose every sample lies inside the picture, eight pixels at
// a time: the texel pairs, weights and positions of four samples are found together. The
// arithmetic of BilinearPairsSse, to the bit. Returns how many pixels it blended (a
// multiple of eight), with u and v stepped past them; |du|, |dv| <= 2^22.
template <int Mode>
int WideBilinear(uint32_t* d, int n, int64_t& u, int64_t& v, int64_t du, int64_t dv, const Source& src,
                 const SseBlend& k) {
    const uint32_t* px = src.px;
    const int w = src.w;
    const int32_t su = static_cast<int32_t>(du), sv = static_cast<int32_t>(dv);
    // Samples 0-3 and 4-7 in 32-bit lanes (0, 1, -, - | 2, 3, -, -), as in WideRuns.
    const __m256i stepU[2] = {_mm256_setr_epi32(0, su, 0, 0, 2 * su, 3 * su, 0, 0),
                              _mm256_setr_epi32(4 * su, 5 * su, 0, 0, 6 * su, 7 * su, 0, 0)};
    const __m256i stepV[2] = {_mm256_setr_epi32(0, sv, 0, 0, 2 * sv, 3 * sv, 0, 0),
                              _mm256_setr_epi32(4 * sv, 5 * sv, 0, 0, 6 * sv, 7 * sv, 0, 0)};
    // Each pixel's weight into its four lanes (across), or into the eight lanes of its two
    // texels (down) for samples 0 and 2 (even) and 1 and 3 (odd).
    const __m256i spread = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5,  //
                                            0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5);
    const __m256i even = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1,  //
                                          0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1);
    const __m256i odd = _mm256_setr_epi8(4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5,  //
                                         4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5);
    const __m256i c255 = _mm256_set1_epi32(255), c256 = _mm256_set1_epi16(256);
    const __m256i width = _mm256_set1_epi32(w);
    const __m256i rgbMask = _mm256_set1_epi32(0x00FFFFFF);
    const __m128i forced = k.forced;
    alignas(32) int32_t at[8];
    int i = 0;
    for (; i + 8 <= n; i += 8, u += 8 * du, v += 8 * dv) {
        const __m256i baseU = _mm256_set1_epi32(static_cast<int32_t>(u));
        const __m256i baseV = _mm256_set1_epi32(static_cast<int32_t>(v));
        __m256i out[2];
        for (int g = 0; g < 2; ++g) {
            const __m256i uu = _mm256_add_epi32(baseU, stepU[g]), vv = _mm256_add_epi32(baseV, stepV[g]);
            const __m256i fx = _mm256_and_si256(_mm256_srli_epi32(uu, 8), c255);
            const __m256i fy = _mm256_and_si256(_mm256_srli_epi32(vv, 8), c255);
            _mm256_store_si256(reinterpret_cast<__m256i*>(at),
                               _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(vv, 16), width),
                                                _mm256_srli_epi32(uu, 16)));
            const uint32_t* p0 = px + at[0];
            const uint32_t* p1 = px + at[1];
            const uint32_t* p2 = px + at[4];
            const uint32_t* p3 = px + at[5];
            const auto texels = [&](const uint32_t* a, const uint32_t* b) {
                return _mm256_cvtepu8_epi16(_mm_or_si128(_mm_unpacklo_epi64(Load2(a), Load2(b)), forced));
            };
            // Down: the texel pairs of samples (0 | 2) and (1 | 3).
            const auto down = [&](__m256i top, __m256i bottom, __m256i wy1) {
                const __m256i wy0 = _mm256_sub_epi16(c256, wy1);
                return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(top, wy0), _mm256_mullo_epi16(bottom, wy1)),
                                         8);
            };
            const __m256i colEven = down(texels(p0, p2), texels(p0 + w, p2 + w), _mm256_shuffle_epi8(fy, even));
            const __m256i colOdd = down(texels(p1, p3), texels(p1 + w, p3 + w), _mm256_shuffle_epi8(fy, odd));
            // Across: left texels of samples (0, 1 | 2, 3), and right ones.
            const __m256i left = _mm256_unpacklo_epi64(colEven, colOdd), right = _mm256_unpackhi_epi64(colEven, colOdd);
            const __m256i wx1 = _mm256_shuffle_epi8(fx, spread);
            const __m256i wx0 = _mm256_sub_epi16(c256, wx1);
            const __m256i s =
                _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(left, wx0), _mm256_mullo_epi16(right, wx1)), 8);
            const __m256i dst =
                _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i + 4 * g)));
            out[g] = BlendLanes4<Mode>(dst, s, k);
        }
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(out[0], out[1]), _MM_SHUFFLE(3, 1, 2, 0));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_and_si256(packed, rgbMask));
    }
    return i;
}
AVX2_END
#endif

template <int Mode>
void BilinearSpanSse(uint32_t* d, int n, int64_t u, int64_t v, int64_t du, int64_t dv, const Source& src,
                     const SseBlend& blend, [[maybe_unused]] bool wide) {
    const SseBlend k = blend;
    const uint32_t* px = src.px;
    const int w = src.w, h = src.h;
    const uint64_t insideU = static_cast<uint64_t>(w - 1) << 16, insideV = static_cast<uint64_t>(h - 1) << 16;
    const auto inside = [=](int64_t su, int64_t sv) {
        return static_cast<uint64_t>(su) < insideU && static_cast<uint64_t>(sv) < insideV;
    };
    // One pixel from sample point (su, sv).
    const auto single = [&](uint32_t* p, int64_t su, int64_t sv) {
        const Taps a = TapsAt(px, w, h, su, sv);
        const __m128i top = _mm_unpacklo_epi8(_mm_or_si128(Load2(a.p), k.forced), k.zero);
        const __m128i bottom = _mm_unpacklo_epi8(_mm_or_si128(Load2(a.p + w), k.forced), k.zero);
        const __m128i col = Down(top, bottom, a.fy, k);
        const __m128i wx1 = _mm_set1_epi16(static_cast<short>(a.fx));
        const __m128i wx0 = _mm_sub_epi16(k.c256, wx1);
        const __m128i s = _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(col, wx0), _mm_mullo_epi16(_mm_srli_si128(col, 8), wx1)), 8);
        const __m128i dst = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(*p)), k.zero);
        const __m128i out = _mm_packus_epi16(BlendLanes<Mode>(dst, s, k), k.zero);
        *p = static_cast<uint32_t>(_mm_cvtsi128_si32(out)) & 0x00FFFFFFu;
    };
    // Pixels [i0, i1); `in`: every sample of them lies inside, so none needs clamping.
    const auto run = [&](int i0, int i1, bool in) {
        int64_t su = u + du * i0, sv = v + dv * i0;
        int i = i0;
        if (in) {
#if defined(__x86_64__)
            constexpr int64_t kStep = int64_t{1} << 22;  // eight steps within 32 bits
            if (wide && du >= -kStep && du <= kStep && dv >= -kStep && dv <= kStep)
                i += WideBilinear<Mode>(d + i, i1 - i, su, sv, du, dv, src, k);
#endif
            i += BilinearPairsSse<Mode, true>(d + i, i1 - i, su, sv, du, dv, src, k);
        } else {
            i += BilinearPairsSse<Mode, false>(d + i, i1 - i, su, sv, du, dv, src, k);
        }
        if (i < i1) single(d + i, su, sv);
    };
    if (!t_r.shortcuts) {
        run(0, n, false);
        return;
    }
    // The samples move along a line, so those inside the picture are one run [lo, hi) of
    // the span (a shortcut: the plain path clamps every sample): found from the steps, then
    // checked at its ends.
    int64_t lo = 0, hi = n;
    const auto floorDiv = [](int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); };
    const auto narrow = [&](int64_t s0, int64_t ds, int64_t limit) {  // 0 <= s0 + i ds < limit
        if (ds == 0) {
            if (s0 < 0 || s0 >= limit) hi = lo;
        } else if (ds > 0) {
            lo = std::max(lo, -floorDiv(s0, ds));          // ceil(-s0 / ds)
            hi = std::min(hi, floorDiv(limit - 1 - s0, ds) + 1);
        } else {
            lo = std::max(lo, floorDiv(s0 - limit, -ds) + 1);
            hi = std::min(hi, floorDiv(s0, -ds) + 1);
        }
    };
    narrow(u, du, static_cast<int64_t>(insideU));
    narrow(v, dv, static_cast<int64_t>(insideV));
    while (lo < hi && !inside(u + du * lo, v + dv * lo)) ++lo;
    while (hi > lo && !inside(u + du * (hi - 1), v + dv * (hi - 1))) --hi;
    if (lo >= hi) {
        run(0, n, false);
        return;
    }
    if (lo > 0) run(0, static_cast<int>(lo), false);
    run(static_cast<int>(lo), static_cast<int>(hi), true);
    if (hi < n) run(static_cast<int>(hi), n, false);
}


// A span whose samples all lie between the same two picture rows (the map does not move
// down along screen rows: dv is 0). The two rows are blended down once per texel the span
// reads, and each pixel only blends across: the arithmetic of BilinearSpanSse, to the bit.
// wide: the processor has AVX2 (and wide rows are on).
template <int Mode>
void RowSpanSse(uint32_t* d, int n, int64_t u, int64_t v, int64_t du, const Source& src, const SseBlend& blend,
                [[maybe_unused]] bool wide) {
    const SseBlend k = blend;  // a copy the stores below cannot touch, kept in registers
    const __m128i rgbMask = _mm_set1_epi32(0x00FFFFFF);
    const int w = src.w, h = src.h;
    // The row pair and its weight, clamped as TapsAt clamps them.
    const Taps rows = TapsAt(src.px, w, h, 0, v);
    const uint32_t* top = rows.p;
    const uint32_t* bottom = rows.p + w;
    // The texel pairs (x, x + 1) that the span reads, x from first to last.
    const auto pair = [w](int64_t xi) { return static_cast<int>(xi < 0 ? 0 : (xi > w - 2 ? w - 2 : xi)); };
    const int64_t uEnd = u + du * (n - 1);
    const int first = pair(std::min(u, uEnd) >> 16), last = pair(std::max(u, uEnd) >> 16);
    // down[x - first]: texel x of the two rows blended down, in four 16-bit lanes.
    thread_local std::vector<uint64_t> downStore;
    downStore.resize(static_cast<size_t>(last - first) + 2);
    uint64_t* const down = downStore.data();
    for (int x = first; x <= last + 1; x += 2) {
        const bool two = x + 1 <= last + 1;
        const __m128i t = two ? Load2(top + x) : _mm_cvtsi32_si128(static_cast<int>(top[x]));
        const __m128i b = two ? Load2(bottom + x) : _mm_cvtsi32_si128(static_cast<int>(bottom[x]));
        const __m128i col = Down(_mm_unpacklo_epi8(_mm_or_si128(t, k.forced), k.zero),
                                 _mm_unpacklo_epi8(_mm_or_si128(b, k.forced), k.zero), rows.fy, k);
        std::memcpy(&down[x - first], &col, two ? 16 : 8);
    }
    // Texel column and weight of a sample, clamped as TapsAt clamps them.
    const auto across = [&](int64_t at, uint32_t* fx) {
        int64_t xi = at >> 16;
        *fx = static_cast<uint32_t>((at >> 8) & 255);
        if (xi < 0) {
            xi = 0;
            *fx = 0;
        } else if (xi >= w - 1) {
            xi = w - 2;
            *fx = 256;
        }
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(&down[xi - first]));
    };
    // Pixels [i, end) from sample point at, two at a time.
    const auto pairs = [&](int i, int end, int64_t at) {
        for (; i + 1 < end; i += 2, at += 2 * du) {
            uint32_t fa, fb;
            const __m128i a = across(at, &fa), b = across(at + du, &fb);
            const __m128i left = _mm_unpacklo_epi64(a, b), right = _mm_unpackhi_epi64(a, b);
            const __m128i wx1 = _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(fa)),
                                                   _mm_set1_epi16(static_cast<short>(fb)));
            const __m128i wx0 = _mm_sub_epi16(k.c256, wx1);
            const __m128i s =
                _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(left, wx0), _mm_mullo_epi16(right, wx1)), 8);
            const __m128i dst = _mm_unpacklo_epi8(Load2(d + i), k.zero);
            const __m128i out = _mm_and_si128(_mm_packus_epi16(BlendLanes<Mode>(dst, s, k), k.zero), rgbMask);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(d + i), out);
        }
        if (i < end) {
            uint32_t fa;
            const __m128i col = across(at, &fa);
            const __m128i wx1 = _mm_set1_epi16(static_cast<short>(fa));
            const __m128i wx0 = _mm_sub_epi16(k.c256, wx1);
            const __m128i s = _mm_srli_epi16(
                _mm_add_epi16(_mm_mullo_epi16(col, wx0), _mm_mullo_epi16(_mm_srli_si128(col, 8), wx1)), 8);
            const __m128i dst = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(d[i])), k.zero);
            const __m128i out = _mm_packus_epi16(BlendLanes<Mode>(dst, s, k), k.zero);
            d[i] = static_cast<uint32_t>(_mm_cvtsi128_si32(out)) & 0x00FFFFFFu;
        }
    };
#if defined(__x86_64__)
    if (wide && du >= -(int64_t{1} << 22) && du <= (int64_t{1} << 22)) {
        WideRuns<Mode>(d, n, u, du, down, first, w, k, pairs);
        return;
    }
#endif
    pairs(0, n, u);
}
#endif

#if !defined(__SSE2__)
struct SseBlend {};
inline SseBlend SseBlendOf(uint32_t) { return {}; }
#endif

// --- rows of pixels, several at a time -------------------------------------------------
//
// BlendPixel on several pixels at once, to the bit: four at a time for SSE2 and eight for
// AVX2 where the processor has it, from the one text of render_rows.h compiled for each.

// (The vector types are passed by value only to functions inlined into their callers, so
// the warning about their calling convention does not apply.)
#pragma GCC diagnostic ignored "-Wpsabi"
#define ROW_INLINE inline __attribute__((always_inline))

// N pixels in one vector.
template <int N>
struct RowVector {
    typedef uint32_t Pixels __attribute__((vector_size(4 * N)));
};

// The blend's factors as 16-bit lanes B, G, R, A: the parameter, and the tint (256 for A).
struct RowBlend {
    uint64_t param, tint;
    bool tinted;
    bool copies;  // opaque pixels come out as they are (NONE or full ALPHA, no tint)
};

RowBlend RowBlendOf() {
    const uint64_t p = Widen(static_cast<uint32_t>(t_r.look.param));
    const uint64_t tr = Widen(t_r.look.tintR), tg = Widen(t_r.look.tintG), tb = Widen(t_r.look.tintB);
    const int m = t_r.look.mode;
    return {p * 0x0001000100010001ULL, tb | tg << 16 | tr << 32 | 256ULL << 48, t_r.look.tinted,
            !t_r.look.tinted && (m == BLEND_NONE || (m == BLEND_ALPHA && p == 256))};
}

// Where a row's source pixels come from: a row of a picture, the same row right to left,
// or one colour. Load gives N pixels through a pointer: a 256-bit vector is returned only
// between functions compiled for AVX2.
struct Forward {
    const uint32_t* from;
    uint32_t force;
    uint32_t operator()(int i) const { return from[i] | force; }
    Forward After(int i) const { return {from + i, force}; }
    template <int N>
    ROW_INLINE void Load(int i, typename RowVector<N>::Pixels* p) const {
        std::memcpy(p, from + i, sizeof *p);
        *p |= force;
    }
};
struct Backward {
    const uint32_t* from;
    uint32_t force;
    uint32_t operator()(int i) const { return from[-i] | force; }
    Backward After(int i) const { return {from - i, force}; }
    template <int N>
    ROW_INLINE void Load(int i, typename RowVector<N>::Pixels* p) const {
        typename RowVector<N>::Pixels q;
        std::memcpy(&q, from - i - (N - 1), sizeof q);
        if constexpr (N == 4)
            *p = __builtin_shufflevector(q, q, 3, 2, 1, 0) | force;
        else
            *p = __builtin_shufflevector(q, q, 7, 6, 5, 4, 3, 2, 1, 0) | force;
    }
};
struct Colour {
    uint32_t c;
    uint32_t operator()(int) const { return c; }
    Colour After(int) const { return *this; }
    template <int N>
    ROW_INLINE void Load(int, typename RowVector<N>::Pixels* p) const {
        *p = c - typename RowVector<N>::Pixels{};
    }
};

namespace rows4 {
#define ROW_PIXELS 4
#include "platform/render_rows.h"
#undef ROW_PIXELS
}  // namespace rows4

#if defined(__x86_64__)
AVX2_BEGIN
namespace rows8 {
#define ROW_PIXELS 8
#include "platform/render_rows.h"
#undef ROW_PIXELS
}  // namespace rows8
AVX2_END
const bool g_avx2 = __builtin_cpu_supports("avx2");
#endif
bool g_wideRows = true;

// Blends n source pixels into d, as many at a time as the processor allows.
template <class Src>
void EmitSource(uint32_t* d, int n, const Src& src) {
    if (!t_r.shortcuts) {
        Emit(d, n, src);
        return;
    }
    int i = 0;
#if defined(__x86_64__)
    if (g_avx2 && g_wideRows) i = rows8::BlendRow(d, n, src);
#endif
    i += rows4::BlendRow(d + i, n - i, src.After(i));
    if (i < n) Emit(d + i, n - i, src.After(i));
}

// Blends the n source pixels from[0..n) (from[0], from[-1], ... when reversed), OR-ed
// with force, into d.
void EmitRow(uint32_t* d, int n, const uint32_t* from, uint32_t force, bool reversed) {
    if (reversed)
        EmitSource(d, n, Backward{from, force});
    else
        EmitSource(d, n, Forward{from, force});
}

// Blends n pixels of colour c (premultiplied) into d.
void EmitFill(uint32_t* d, int n, uint32_t c) { EmitSource(d, n, Colour{c}); }

// n pixels at d sampled bilinearly from sample point (u0, v0) stepping (du, dv).
// k: the lanes of the draw's blend (SseBlendOf(src.force)).
void BilinearSpan(uint32_t* d, int n, int64_t u0, int64_t v0, int64_t du, int64_t dv, const Source& src,
                  [[maybe_unused]] const SseBlend& k) {
#if defined(__SSE2__)
#if defined(__x86_64__)
    const bool wide = g_avx2 && g_wideRows;
#else
    const bool wide = false;
#endif
    if (dv == 0 && t_r.shortcuts) {
        switch (t_r.look.mode) {
            case BLEND_ALPHA: RowSpanSse<BLEND_ALPHA>(d, n, u0, v0, du, src, k, wide); break;
            case BLEND_ADD: RowSpanSse<BLEND_ADD>(d, n, u0, v0, du, src, k, wide); break;
            case BLEND_INVERT: RowSpanSse<BLEND_INVERT>(d, n, u0, v0, du, src, k, wide); break;
            case BLEND_MULTIPLY: RowSpanSse<BLEND_MULTIPLY>(d, n, u0, v0, du, src, k, wide); break;
            default: RowSpanSse<BLEND_NONE>(d, n, u0, v0, du, src, k, wide); break;
        }
        return;
    }
    switch (t_r.look.mode) {
        case BLEND_ALPHA: BilinearSpanSse<BLEND_ALPHA>(d, n, u0, v0, du, dv, src, k, wide); break;
        case BLEND_ADD: BilinearSpanSse<BLEND_ADD>(d, n, u0, v0, du, dv, src, k, wide); break;
        case BLEND_INVERT: BilinearSpanSse<BLEND_INVERT>(d, n, u0, v0, du, dv, src, k, wide); break;
        case BLEND_MULTIPLY: BilinearSpanSse<BLEND_MULTIPLY>(d, n, u0, v0, du, dv, src, k, wide); break;
        default: BilinearSpanSse<BLEND_NONE>(d, n, u0, v0, du, dv, src, k, wide); break;
    }
#else
    const uint32_t* px = src.px;
    const uint32_t force = src.force;
    const int w = src.w, h = src.h;
    Emit(d, n, [=](int i) {
        const Taps t = TapsAt(px, w, h, u0 + du * i, v0 + dv * i);
        const uint32_t top = Lerp(t.p[0] | force, t.p[1] | force, t.fx);
        const uint32_t bottom = Lerp(t.p[w] | force, t.p[w + 1] | force, t.fx);
        return Lerp(top, bottom, t.fy);
    });
#endif
}

// --- cutting a draw down to what can show ---------------------------------------------

// A sample reads the texels whose centres lie less than one texel from it along u and v
// (the one under it when not filtering), so a pixel whose sample point lies beyond these
// reaches from the texels that can show leaves the screen as it is. Each reach has half
// a texel to spare for the 16.16 steps and the rounding of the bounds.
constexpr double kReachAxis = 1.5;      // along u or v
constexpr double kReachDiagonal = 2.5;  // along u + v or u - v
constexpr double kReachRadius = 2.0;    // in distance (sqrt 2 and the spare)
// Cutting a span costs about as much as painting this many pixels that it saves.
constexpr double kCutCost = 24;

// The texels of the draw's picture that can change the screen under the current blend:
// ADD and INVERT add nothing where the colour is black, the other modes nothing where
// the alpha is 0 (the premultiplied colour is black there too). Null when not known.
const PictureShape* ShownShape(const Source& src) {
    if (!src.pic || src.pic->shapes != Picture::Shapes::Known) return nullptr;
    const int m = t_r.look.mode;
    return m == BLEND_ADD || m == BLEND_INVERT ? &src.pic->showsColour : &src.pic->showsAlpha;
}

// The screen plane of the picture half-plane alpha u + beta v + gamma >= 0.
Plane PicturePlane(const Affine& m, double alpha, double beta, double gamma) {
    return {alpha * m.a + beta * m.d, alpha * m.b + beta * m.e, alpha * m.c + beta * m.f + gamma, false};
}

// Cuts the spans of a scaled or turned draw down to the columns near the texels that can
// show: inside the octagon of one of their pieces, inside the disc about the picture's
// centre that holds them all and outside the clear disc within them (the hole of a ring).
// The spans themselves stay those of the draw's shape, since each pixel of a span is
// sampled as stepped from the span's start.
class Cutter {
public:
    Cutter(const Source& src, const Affine& m) : m_(m), cu_(src.w / 2.0), cv_(src.h / 2.0) {
        // Cutting needs a map that moves along rows; it pays nothing once a pixel steps
        // over dozens of texels.
        const double step = std::fabs(m.a) + std::fabs(m.d);
        if (t_r.shortcuts && step > 0 && step <= 64) shows_ = ShownShape(src);
    }
    // True when no texel of the picture can change the screen.
    bool ShowsNothing() const { return shows_ && shows_->pieces.empty(); }

    // Narrows the screen rows [*minY, *maxY] to those near the texels that can show.
    void NarrowRows(double* minY, double* maxY) const {
        if (!shows_) return;
        // Screen Y of picture point (u, v): the second row of the inverse of the map.
        const double det = m_.a * m_.e - m_.b * m_.d;
        if (!(std::fabs(det) > 0)) return;
        const double inv = 1 / det;
        double lo = 1e300, hi = -1e300;
        for (const ShapePiece& piece : shows_->pieces)
            for (int k = 0; k < 4; ++k) {
                const double u = (k & 1 ? piece.hi[0] + kReachAxis : piece.lo[0] - kReachAxis) - m_.c;
                const double v = (k & 2 ? piece.hi[1] + kReachAxis : piece.lo[1] - kReachAxis) - m_.f;
                const double y = (m_.a * v - m_.d * u) * inv;
                lo = std::min(lo, y);
                hi = std::max(hi, y);
            }
        if (!std::isfinite(lo) || !std::isfinite(hi)) return;
        *minY = std::max(*minY, lo);
        *maxY = std::min(*maxY, hi);
    }

    // True when a span of n pixels is worth cutting: a short one, or one of a picture that
    // is mostly shown, would cost more to cut than it saves, and is painted whole.
    bool Cuts(int n) { return shows_ && n * (1 - shows_->share) >= kCutCost && Prepare(); }

    // A part [x0, x1) of a span; at most kMaxParts are left: each piece's, less the hole.
    struct Part {
        int x0, x1;
    };
    static constexpr int kMaxParts = 2 * PictureShape::kMaxPieces;

    // Puts the parts [x0, x1) of span [xs, xe) of row y that can show into parts, left to
    // right, and returns how many there are (when Cuts(xe - xs)).
    int Cut(int y, int xs, int xe, Part* parts) const {
        int count = 0;
        double x1, x2;
        if (!DiscOnRow(shows_->farthest + kReachRadius, y, &x1, &x2)) return 0;
        xs = std::max(xs, CeilInt(x1 - 0.5));
        xe = std::min(xe, FloorInt(x2 - 0.5) + 1);
        int s0 = xe, s1 = xe;  // the columns in the hole
        if (DiscOnRow(shows_->nearest - kReachRadius, y, &x1, &x2)) {
            s0 = FloorInt(x1 - 0.5) + 1;  // centres strictly inside
            s1 = std::max(s0, CeilInt(x2 - 0.5));
        }
        // The pieces' columns in order, joined where they meet, less the hole.
        Part runs[PictureShape::kMaxPieces];
        int found = 0;
        for (int k = 0; k < pieces_; ++k) {
            const auto [lo, hi] = near_[k].Clip(y, xs, xe - 1);
            if (lo > hi) continue;
            int at = found++;
            for (; at > 0 && runs[at - 1].x0 > lo; --at) runs[at] = runs[at - 1];
            runs[at] = {lo, hi + 1};
        }
        for (int k = 0; k < found;) {
            int lo = runs[k].x0, hi = runs[k].x1;
            for (++k; k < found && runs[k].x0 <= hi; ++k) hi = std::max(hi, runs[k].x1);
            if (lo < s0) parts[count++] = {lo, std::min(hi, s0)};
            if (hi > s1) parts[count++] = {std::max(lo, s1), hi};
        }
        return count;
    }

private:
    // Puts the pieces' octagons on the screen, once; false when that fails (it cannot with
    // a finite map), and nothing is cut then.
    bool Prepare() {
        if (pieces_ >= 0) return pieces_ > 0;
        static const double kAlong[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
        pieces_ = 0;
        for (const ShapePiece& piece : shows_->pieces) {
            PlaneSet& set = near_[pieces_++];
            for (int k = 0; k < 4; ++k) {
                const double reach = k < 2 ? kReachAxis : kReachDiagonal;
                const double au = kAlong[k][0], av = kAlong[k][1];
                if (!set.Add(PicturePlane(m_, au, av, reach - piece.lo[k])) ||
                    !set.Add(PicturePlane(m_, -au, -av, piece.hi[k] + reach))) {
                    shows_ = nullptr;
                    return false;
                }
            }
        }
        inv_ = 1 / (m_.a * m_.a + m_.d * m_.d);
        return true;
    }

    // The pixel centres (X, y + 0.5) of row y that map within distance r of the picture's
    // centre have X in [*x1, *x2]; false when there are none.
    bool DiscOnRow(double r, int y, double* x1, double* x2) const {
        if (!(r > 0)) return false;
        const double Y = y + 0.5;
        const double p = m_.b * Y + m_.c - cu_, q = m_.e * Y + m_.f - cv_;  // the offset at X = 0
        const double x0 = -(m_.a * p + m_.d * q) * inv_;                     // the nearest column
        const double ru = m_.a * x0 + p, rv = m_.d * x0 + q;
        const double spare = r * r - (ru * ru + rv * rv);
        if (!(spare >= 0)) return false;
        const double half = std::sqrt(spare * inv_);
        *x1 = ClampCoord(x0 - half);
        *x2 = ClampCoord(x0 + half);
        return true;
    }

    Affine m_;
    double cu_, cv_;
    const PictureShape* shows_ = nullptr;
    PlaneSet near_[PictureShape::kMaxPieces];
    int pieces_ = -1;  // not prepared yet
    double inv_ = 0;   // 1 / (a^2 + d^2)
};

// Leaves out of a span the runs of pixels that read only texels too faint to change the
// screen under the current blend (a texel shows nothing when each of its channels, scaled
// by the blend, comes to 0; between such texels a filtered sample is no brighter): the
// clear parts of a picture that the cutter's few pieces cannot follow, such as the gaps of
// a spiral or of scattered sparks, and the dim rim of a glow drawn faintly.
class ClearRuns {
public:
    // `extra`: how many texels past the one under a sample it reads along each axis (1
    // when filtering, 0 when not).
    ClearRuns(const Source& src, int extra) : w_(src.w), h_(src.h), extra_(extra) {
        if (!t_r.shortcuts || !src.pic || src.pic->shapes != Picture::Shapes::Known) return;
        const int m = t_r.look.mode;
        peaks_ = m == BLEND_ADD || m == BLEND_INVERT ? &src.pic->peakColour : &src.pic->peakAlpha;
        // NONE and MULTIPLY ignore the parameter: only a clear texel shows nothing there.
        faintest_ = m == BLEND_NONE || m == BLEND_MULTIPLY ? 0 : 255 / std::max(1, static_cast<int>(Widen(t_r.look.param)));
        if (peaks_->levels.empty()) {
            peaks_ = nullptr;
            return;
        }
        const uint32_t shown = peaks_->above[static_cast<size_t>(faintest_)];
        nothing_ = shown == 0;
        // Looking for clear runs in a picture that shows over most of its texels costs more
        // than it saves.
        if (shown > kLookShare * src.w * src.h) peaks_ = nullptr;
    }

    // True when no texel of the picture can change the screen.
    bool ShowsNothing() const { return nothing_; }

    // True when a span of n pixels is worth looking through for clear runs.
    bool Looks(int n) const { return peaks_ && n >= kGap; }

    // Calls paint(i0, i1) for the runs [i0, i1) of an n-pixel span, left to right, whose
    // samples (u + i du, v + i dv in 16.16) may read a texel that can show.
    template <class PaintFn>
    void ForShown(int n, int64_t u, int64_t v, int64_t du, int64_t dv, const PaintFn& paint) const {
        if (!Looks(n)) {
            paint(0, n);
            return;
        }
        // A clear stretch shorter than kGap is painted with its neighbours: painting it
        // costs less than starting a new run.
        int start = -1, clear = -1;  // the run being gathered, and where the clear stretch after it began
        // Each run's samples lie between its first and its last: step both along the span.
        int64_t ua = u, va = v, ub = u + du * (kRun - 1), vb = v + dv * (kRun - 1);
        const int64_t stepU = du * kRun, stepV = dv * kRun;
        for (int i = 0; i < n; i += kRun, ua += stepU, va += stepV, ub += stepU, vb += stepV) {
            if (i + kRun > n) {  // the last run is short
                ub = u + du * (n - 1);
                vb = v + dv * (n - 1);
            }
            const bool shows = du >= 0 ? (dv >= 0 ? !Clear(ua, va, ub, vb) : !Clear(ua, vb, ub, va))
                                       : (dv >= 0 ? !Clear(ub, va, ua, vb) : !Clear(ub, vb, ua, va));
            if (!shows) {
                if (clear < 0) clear = i;
                continue;
            }
            if (start >= 0 && clear >= 0 && i - clear >= kGap) {
                paint(start, clear);
                start = -1;
            }
            if (start < 0) start = i;
            clear = -1;
        }
        if (start >= 0) paint(start, clear >= 0 ? clear : n);
    }

private:
    static constexpr int kRun = 32;
    static constexpr int kGap = 64;
    static constexpr double kLookShare = 0.6;

    // True when every sample with u in [u0, u1] and v in [v0, v1] reads only texels that
    // show nothing.
    bool Clear(int64_t u0, int64_t v0, int64_t u1, int64_t v1) const {
        const auto texel = [](int64_t t, int n) { return static_cast<int>(std::clamp<int64_t>(t >> 16, 0, n - 1)); };
        const int64_t reach = int64_t{extra_} << 16;
        return peaks_->PeakIn(texel(u0, w_), texel(v0, h_), texel(u1 + reach, w_), texel(v1 + reach, h_)) <=
               faintest_;
    }

    const PeakMap* peaks_ = nullptr;
    int faintest_ = 0;  // the largest value that shows nothing
    bool nothing_ = false;
    int w_, h_, extra_;
};

// A picture through an affine map, inside up to four half-planes, on the rows whose
// centres lie in [minY, maxY].
struct MappedDraw {
    Source src;
    Affine m;
    Plane planes[4];
    int count;
    double minY, maxY;
};

// Paints the spans inside the draw's planes with its picture mapped through its map, on
// the rows of the band.
void PaintMapped(const MappedDraw& draw) {
    const Source& src = draw.src;
    const Affine& m = draw.m;
    const Plane* planes = draw.planes;
    const int count = draw.count;
    const double minY = draw.minY, maxY = draw.maxY;
    const int64_t du = ToFixed(m.a), dv = ToFixed(m.d);
    Cutter cutter(src, m);
    const ClearRuns clear(src, t_r.look.bilinear ? 1 : 0);
    const bool filtered = t_r.look.bilinear && src.w >= 2 && src.h >= 2;
    if (src.uniform && t_r.shortcuts && !(filtered && t_r.look.mode == BLEND_MULTIPLY)) {
        // Every sample of a picture of one colour is that colour, filtered or not; such a
        // picture is cut nowhere (all its texels show, or none and it is not drawn). The
        // filtered path's MULTIPLY divides by 256, not by 255 as a fill does: it keeps to it.
        ForEachSpan(planes, count, minY, maxY, [&](int y, int xs, int xe) {
            xs = std::max(xs, t_r.x0);
            xe = std::min(xe, t_r.x1);
            if (xs < xe) EmitFill(g_frame + y * W + xs, xe - xs, src.colour);
        });
    } else if (filtered) {
        const SseBlend blend = SseBlendOf(src.force);
        ForEachSpan(planes, count, minY, maxY, [&](int y, int xs, int xe) {
            const double X = xs + 0.5, Y = y + 0.5;
            // Sample positions relative to texel centres.
            const int64_t u0 = ToFixed(m.a * X + m.b * Y + m.c) - 32768;
            const int64_t v0 = ToFixed(m.d * X + m.e * Y + m.f) - 32768;
            Cutter::Part parts[Cutter::kMaxParts];  // left uninitialised: rows are many
            parts[0] = {xs, xe};
            const int count = cutter.Cuts(xe - xs) ? cutter.Cut(y, xs, xe, parts) : 1;
            for (int k = 0; k < count; ++k) {
                const int x0 = std::max(parts[k].x0, t_r.x0), x1 = std::min(parts[k].x1, t_r.x1);
                if (x0 >= x1) continue;
                const int64_t u = u0 + du * (x0 - xs), v = v0 + dv * (x0 - xs);
                if (!clear.Looks(x1 - x0)) {
                    BilinearSpan(g_frame + y * W + x0, x1 - x0, u, v, du, dv, src, blend);
                    continue;
                }
                clear.ForShown(x1 - x0, u, v, du, dv, [&](int i0, int i1) {
                    BilinearSpan(g_frame + y * W + x0 + i0, i1 - i0, u + du * i0, v + dv * i0, du, dv, src, blend);
                });
            }
        });
    } else if (t_r.look.bilinear) {  // a picture one pixel wide or high
        ForEachSpan(planes, count, minY, maxY, [&](int y, int xs, int xe) {
            const double X = xs + 0.5, Y = y + 0.5;
            // Sample positions relative to texel centres.
            const int64_t u0 = ToFixed(m.a * X + m.b * Y + m.c) - 32768;
            const int64_t v0 = ToFixed(m.d * X + m.e * Y + m.f) - 32768;
            const uint32_t* px = src.px;
            const uint32_t force = src.force;
            const int w = src.w, h = src.h;
            const int i0 = std::max(xs, t_r.x0) - xs, i1 = std::min(xe, t_r.x1) - xs;
            if (i0 >= i1) return;
            Emit(g_frame + y * W + xs + i0, i1 - i0, [=](int i) {
                const int64_t u = u0 + du * (i0 + i), v = v0 + dv * (i0 + i);
                const int64_t xi = u >> 16, yi = v >> 16;
                const uint32_t fx = static_cast<uint32_t>((u >> 8) & 255);
                const uint32_t fy = static_cast<uint32_t>((v >> 8) & 255);
                const int xa = ClampIndex(xi, w), xb = ClampIndex(xi + 1, w);
                const uint32_t* ra = px + static_cast<size_t>(ClampIndex(yi, h)) * w;
                const uint32_t* rb = px + static_cast<size_t>(ClampIndex(yi + 1, h)) * w;
                const uint32_t top = Lerp(ra[xa] | force, ra[xb] | force, fx);
                const uint32_t bottom = Lerp(rb[xa] | force, rb[xb] | force, fx);
                return Lerp(top, bottom, fy);
            });
        });
    } else {
        ForEachSpan(planes, count, minY, maxY, [&](int y, int xs, int xe) {
            const double X = xs + 0.5, Y = y + 0.5;
            const int64_t u0 = ToFixed(m.a * X + m.b * Y + m.c);
            const int64_t v0 = ToFixed(m.d * X + m.e * Y + m.f);
            const uint32_t* px = src.px;
            const uint32_t force = src.force;
            const int w = src.w, h = src.h;
            Cutter::Part parts[Cutter::kMaxParts];  // left uninitialised: rows are many
            parts[0] = {xs, xe};
            const int count = cutter.Cuts(xe - xs) ? cutter.Cut(y, xs, xe, parts) : 1;
            for (int k = 0; k < count; ++k) {
                const int x0 = std::max(parts[k].x0, t_r.x0), x1 = std::min(parts[k].x1, t_r.x1);
                if (x0 >= x1) continue;
                const int p0 = x0 - xs;
                clear.ForShown(x1 - x0, u0 + du * p0, v0 + dv * p0, du, dv, [&](int r0, int r1) {
                    const int i0 = p0 + r0;
                    Emit(g_frame + y * W + xs + i0, r1 - r0, [=](int i) {
                        const int xi = ClampIndex((u0 + du * (i0 + i)) >> 16, w);
                        const int yi = ClampIndex((v0 + dv * (i0 + i)) >> 16, h);
                        return px[static_cast<size_t>(yi) * w + xi] | force;
                    });
                });
            }
        });
    }
}

// Records a picture mapped through m inside `planes` (defined with the recording below).
void DrawMapped(const Source& src, const Affine& m, const Plane* planes, int count, double minY, double maxY);

// The whole picture through m: the planes are 0 <= u < w and 0 <= v < h.
void DrawMappedPicture(const Source& src, const Affine& m, double minY, double maxY) {
    const Plane planes[4] = {
        {m.a, m.b, m.c, false},
        {-m.a, -m.b, src.w - m.c, true},
        {m.d, m.e, m.f, false},
        {-m.d, -m.e, src.h - m.f, true},
    };
    DrawMapped(src, m, planes, 4, minY, maxY);
}

// Draws the picture with its point (px, py) on (x, y), scaled and turned about it
// (positive angles clockwise on screen), mirrored left to right first when asked.
void DrawTurned(Picture& pic, int transparent, double x, double y, double px, double py,
                double scale, double angle, bool mirrored) {
    if (!std::isfinite(scale) || !std::isfinite(angle) || std::fabs(scale) < 1e-9) return;
    const double c = std::cos(angle), s = std::sin(angle);
    // Inverse: picture offset = R(-angle) (screen - (x, y)) / scale.
    Affine m;
    m.a = c / scale;
    m.b = s / scale;
    m.c = px - (c * x + s * y) / scale;
    m.d = -s / scale;
    m.e = c / scale;
    m.f = py - (-s * x + c * y) / scale;
    if (mirrored) {
        m.a = -m.a;
        m.b = -m.b;
        m.c = pic.w - m.c;
    }
    double minY = 1e300, maxY = -1e300;
    for (int k = 0; k < 4; ++k) {
        const double qx = (k == 1 || k == 2) ? pic.w : 0.0, qy = k >= 2 ? pic.h : 0.0;
        const double sy = y + scale * (s * (qx - px) + c * (qy - py));
        minY = std::min(minY, sy);
        maxY = std::max(maxY, sy);
    }
    DrawMappedPicture(SourceOf(pic, transparent, true), m, minY, maxY);
}

// One triangle of a quad: screen points p[0..2] carry picture points t[0..2].
void DrawTriangle(const Source& src, const double (*p)[2], const double (*t)[2]) {
    const double e1x = p[1][0] - p[0][0], e1y = p[1][1] - p[0][1];
    const double e2x = p[2][0] - p[0][0], e2y = p[2][1] - p[0][1];
    const double det = e1x * e2y - e1y * e2x;
    if (!std::isfinite(det) || std::fabs(det) < 1e-9) return;
    // alpha, beta: the point's coordinates along e1 and e2.
    const double aX = e2y / det, aY = -e2x / det, bX = -e1y / det, bY = e1x / det;
    const double aC = -(aX * p[0][0] + aY * p[0][1]), bC = -(bX * p[0][0] + bY * p[0][1]);
    const double du1 = t[1][0] - t[0][0], du2 = t[2][0] - t[0][0];
    const double dv1 = t[1][1] - t[0][1], dv2 = t[2][1] - t[0][1];
    Affine m;
    m.a = du1 * aX + du2 * bX;
    m.b = du1 * aY + du2 * bY;
    m.c = t[0][0] + du1 * aC + du2 * bC;
    m.d = dv1 * aX + dv2 * bX;
    m.e = dv1 * aY + dv2 * bY;
    m.f = t[0][1] + dv1 * aC + dv2 * bC;
    const double sign = det > 0 ? 1.0 : -1.0;
    Plane planes[3];
    for (int k = 0; k < 3; ++k) {
        const double* a = p[k];
        const double* b = p[(k + 1) % 3];
        const double pa = -(b[1] - a[1]) * sign, pb = (b[0] - a[0]) * sign;
        planes[k] = EdgePlane(pa, pb, -(pa * a[0] + pb * a[1]));
    }
    const double minY = std::min({p[0][1], p[1][1], p[2][1]});
    const double maxY = std::max({p[0][1], p[1][1], p[2][1]});
    DrawMapped(src, m, planes, 3, minY, maxY);
}

// --- shapes ------------------------------------------------------------------------

uint32_t ShapeColour(unsigned colour) { return 0xFF000000u | (colour & 0x00FFFFFFu); }

// A box [x1, x2) x [y1, y2) of one colour, in the band.
struct BoxDraw {
    long long x1, y1, x2, y2;
    uint32_t c;
};
void PaintBox(const BoxDraw& box) {
    const uint32_t c = box.c;
    const long long x1 = std::max<long long>(box.x1, t_r.x0), y1 = std::max<long long>(box.y1, t_r.y0);
    const long long x2 = std::min<long long>(box.x2, t_r.x1), y2 = std::min<long long>(box.y2, t_r.y1);
    if (x1 >= x2 || y1 >= y2) return;
    for (long long y = y1; y < y2; ++y) EmitFill(g_frame + y * W + x1, static_cast<int>(x2 - x1), c);
}

void PutPixel(long long x, long long y, uint32_t c) {
    if (x < t_r.x0 || y < t_r.y0 || x >= t_r.x1 || y >= t_r.y1) return;
    Emit(g_frame + y * W + x, 1, [c](int) { return c; });
}

// floor(n / d) for d > 0.
inline __int128 FloorDiv(__int128 n, __int128 d) {
    __int128 q = n / d;
    if ((n % d != 0) && (n < 0)) --q;
    return q;
}

// A one-pixel line from (x1, y1) towards (x2, y2), the end point left out.
struct LineDraw {
    long long x1, y1, x2, y2;
    uint32_t c;
};
void PaintThinLine(const LineDraw& line) {
    const long long x1 = line.x1, y1 = line.y1, x2 = line.x2, y2 = line.y2;
    const uint32_t c = line.c;
    const long long dx = x2 - x1, dy = y2 - y1;
    const long long n = std::max(std::llabs(dx), std::llabs(dy));
    if (n == 0) return;
    // Only the steps whose pixels can be in the band: along each axis the pixel is the
    // start plus i * delta / n rounded, so the steps lie within half a pixel of the band's
    // edges (one step of slack each side for the rounding of the bounds).
    double lo = 0, hi = static_cast<double>(n - 1);
    const long long starts[2] = {x1, y1}, deltas[2] = {dx, dy}, firsts[2] = {t_r.x0, t_r.y0}, ends[2] = {t_r.x1, t_r.y1};
    for (int k = 0; k < 2; ++k) {
        if (deltas[k] == 0) {
            if (starts[k] < firsts[k] || starts[k] >= ends[k]) return;
            continue;
        }
        double ia = (static_cast<double>(firsts[k] - starts[k]) - 0.5) * n / deltas[k],
               ib = (static_cast<double>(ends[k] - starts[k]) - 0.5) * n / deltas[k];
        if (ia > ib) std::swap(ia, ib);
        lo = std::max(lo, ia - 1);
        hi = std::min(hi, ib + 1);
    }
    if (lo > hi) return;
    const long long i0 = static_cast<long long>(std::ceil(lo)), i1 = static_cast<long long>(std::floor(hi));
    for (long long i = i0; i <= i1; ++i) {
        // Rounded to the nearest pixel along the minor axis.
        const long long x = x1 + static_cast<long long>(FloorDiv(static_cast<__int128>(2) * i * dx + n, 2 * static_cast<__int128>(n)));
        const long long y = y1 + static_cast<long long>(FloorDiv(static_cast<__int128>(2) * i * dy + n, 2 * static_cast<__int128>(n)));
        PutPixel(x, y, c);
    }
}

// A line of the given thickness: the rectangle around the segment between pixel centres.
struct ThickDraw {
    double x1, y1, x2, y2, thickness;
    uint32_t c;
};
// The rows whose centres a thick line may cover lie in [*minY, *maxY].
void ThickRows(const ThickDraw& line, double* minY, double* maxY) {
    const double half = line.thickness / 2;
    *minY = std::min(line.y1, line.y2) - half;
    *maxY = std::max(line.y1, line.y2) + half + 1;
}
void PaintThickLine(const ThickDraw& line) {
    const double x1 = line.x1, y1 = line.y1, x2 = line.x2, y2 = line.y2, thickness = line.thickness;
    const uint32_t c = line.c;
    const double dx = x2 - x1, dy = y2 - y1, len = std::sqrt(dx * dx + dy * dy);
    if (!(len > 0) || !std::isfinite(len)) return;
    const double ux = dx / len, uy = dy / len, nx = -uy, ny = ux, half = thickness / 2;
    const double px = x1 + 0.5, py = y1 + 0.5;
    const Plane planes[4] = {
        {ux, uy, -(ux * px + uy * py), false},
        {-ux, -uy, len + (ux * px + uy * py), true},
        {nx, ny, half - (nx * px + ny * py), false},
        {-nx, -ny, half + (nx * px + ny * py), true},
    };
    double minY, maxY;
    ThickRows(line, &minY, &maxY);
    ForEachSpan(planes, 4, minY, maxY, [c](int y, int xs, int xe) {
        xs = std::max(xs, t_r.x0);
        xe = std::min(xe, t_r.x1);
        if (xs < xe) EmitFill(g_frame + y * W + xs, xe - xs, c);
    });
}

// --- pictures unturned ----------------------------------------------------------------

// A picture at (x, y) as it is, or mirrored left to right.
struct BlitDraw {
    Source src;
    long long x, y;
    bool mirrored;
};
void PaintBlit(const BlitDraw& draw) {
    const Source& src = draw.src;
    const long long x = draw.x, y = draw.y;
    const long long x0 = std::max<long long>(x, t_r.x0), x1 = std::min<long long>(x + src.w, t_r.x1);
    const long long y0 = std::max<long long>(y, t_r.y0), y1 = std::min<long long>(y + src.h, t_r.y1);
    if (x0 >= x1 || y0 >= y1) return;
    for (long long row = y0; row < y1; ++row) {
        // Mirrored, screen column x0 shows picture column w - 1 - (x0 - x).
        const uint32_t* from = src.px + (row - y) * src.w + (draw.mirrored ? src.w - 1 - (x0 - x) : x0 - x);
        EmitRow(g_frame + row * W + x0, static_cast<int>(x1 - x0), from, src.force, draw.mirrored);
    }
}

// A box of premultiplied pixels (a line of text with its edge), kept in the frame's store.
struct PixelsDraw {
    size_t at;  // where its rows start in g_pixels
    long long x, y;
    int w, h;
};
std::vector<uint32_t> g_pixels;

void PaintPixels(const PixelsDraw& draw) {
    const long long y0 = std::max<long long>(draw.y, t_r.y0), y1 = std::min<long long>(draw.y + draw.h, t_r.y1);
    const long long x0 = std::max<long long>(draw.x, t_r.x0), x1 = std::min<long long>(draw.x + draw.w, t_r.x1);
    if (x0 >= x1) return;
    for (long long row = y0; row < y1; ++row)
        EmitRow(g_frame + row * W + x0, static_cast<int>(x1 - x0),
                &g_pixels[draw.at + static_cast<size_t>(row - draw.y) * draw.w + static_cast<size_t>(x0 - draw.x)], 0u,
                false);
}

// The whole screen to black, whatever the blend.
struct ClearDraw {};

// --- the frame's command list -----------------------------------------------------------
//
// Draw calls are recorded in call order with all they need (the blend, the tint, the
// filter, the picture's pixels, the map and the shape) and painted later in horizontal
// bands, each band running every command clipped to its rows. A pixel sees the same
// operations in the same order either way, so the screen comes out as if each command
// were painted when called. The game's thread records; the bands are shared among a few
// workers, the game's thread among them, when something reads the screen.

using Draw = std::variant<ClearDraw, BlitDraw, MappedDraw, BoxDraw, LineDraw, ThickDraw, PixelsDraw>;

struct Command {
    DrawState look;
    bool shortcuts;
    int y0, y1;  // the screen rows it may paint
    Draw what;
    int hidden = -1;  // where in g_hidden the tiles that later draws cover are, or -1
};

std::vector<Command> g_commands;
int g_threads = -1;   // 0: each draw painted when called; -1: not chosen yet
int g_bandRows = 0;   // 0: chosen by the number of threads
constexpr long long kWorkPerThread = 400000;  // pixels
long long g_workPerThread = kWorkPerThread;   // 0: every thread paints every batch

// QUARROWEN_RENDER_THREADS when set (0 paints each draw when called), else one per core
// up to eight.
int MachineThreads() {
    if (const char* env = std::getenv("QUARROWEN_RENDER_THREADS"); env && *env) {
        char* end = nullptr;
        const long n = std::strtol(env, &end, 10);
        if (end && *end == 0 && n >= 0) return static_cast<int>(std::min(n, 64L));
    }
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores, 1u, 8u));
}

int Threads() {
    if (g_threads < 0) g_threads = MachineThreads();
    return g_threads;
}

// Paints command c on the rows [b0, b1) and the columns [x0, x1).
void Paint(const Command& c, int b0, int b1, int x0 = 0, int x1 = W) {
    if (c.y1 <= b0 || c.y0 >= b1) return;
    t_r.look = c.look;
    t_r.shortcuts = c.shortcuts;
    t_r.y0 = b0;
    t_r.y1 = b1;
    t_r.x0 = x0;
    t_r.x1 = x1;
    struct Painter {
        void operator()(const ClearDraw&) const {
            for (int y = t_r.y0; y < t_r.y1; ++y) std::fill(g_frame + y * W + t_r.x0, g_frame + y * W + t_r.x1, 0u);
        }
        void operator()(const BlitDraw& d) const { PaintBlit(d); }
        void operator()(const MappedDraw& d) const { PaintMapped(d); }
        void operator()(const BoxDraw& d) const { PaintBox(d); }
        void operator()(const LineDraw& d) const { PaintThinLine(d); }
        void operator()(const ThickDraw& d) const { PaintThickLine(d); }
        void operator()(const PixelsDraw& d) const { PaintPixels(d); }
    };
    std::visit(Painter{}, c.what);
}

// Records a draw that may paint the rows [y0, y1) under the current state; with no
// workers it is painted at once.
void Record(long long y0, long long y1, const Draw& what) {
    y0 = std::max(y0, 0LL);
    y1 = std::min(y1, static_cast<long long>(H));
    if (y0 >= y1) return;
    const Command c{g_state, g_shortcuts, static_cast<int>(y0), static_cast<int>(y1), what};
    if (Threads() == 0) {
        const int64_t t0 = ClockNs(CLOCK_MONOTONIC);
        Paint(c, 0, H);
        g_pixels.clear();
        g_paintWallMs += (ClockNs(CLOCK_MONOTONIC) - t0) / 1e6;
        return;
    }
    g_commands.push_back(c);
}

// The rows ForEachSpan visits for centres in [minY, maxY].
void RecordSpans(double minY, double maxY, const Draw& what) {
    if (!(minY <= maxY)) return;
    Record(FloorInt(ClampCoord(minY) - 1), CeilInt(ClampCoord(maxY) + 1), what);
}

void DrawMapped(const Source& src, const Affine& m, const Plane* planes, int count, double minY, double maxY) {
    for (double v : {m.a, m.b, m.c, m.d, m.e, m.f})
        if (!std::isfinite(v)) return;
    // Left out, or cut down to the rows near the texels that can show, under the state
    // it is recorded with.
    t_r.look = g_state;
    t_r.shortcuts = g_shortcuts;
    const Cutter cutter(src, m);
    const ClearRuns clear(src, g_state.bilinear ? 1 : 0);
    if (cutter.ShowsNothing() || clear.ShowsNothing()) return;
    cutter.NarrowRows(&minY, &maxY);
    MappedDraw draw{src, m, {}, count, minY, maxY};
    std::copy(planes, planes + count, draw.planes);
    RecordSpans(minY, maxY, draw);
}

// --- draws covered by later ones ------------------------------------------------------
//
// Before a batch of recorded draws is painted, each draw learns which tiles of the screen
// later draws of the batch cover wholly with pixels that owe nothing to what lies beneath
// (opaque pixels drawn as they are), and paints only the other tiles: the screen comes out
// the same, since whatever it painted there would be painted over.

constexpr int kTile = 16;
constexpr int kTilesAcross = W / kTile;
constexpr int kTileRows = H / kTile;
static_assert(kTilesAcross * kTile == W && kTileRows * kTile == H && kTilesAcross <= 64);
using Tiles = std::array<uint64_t, kTileRows>;  // bit x of entry y: the tile at column x, row y

std::vector<Tiles> g_hidden;

// True when the draw leaves opaque source pixels as they are: NONE, or ALPHA at full
// strength (which scales by 256 / 256).
bool Replaces(const DrawState& look) {
    return look.mode == BLEND_NONE || (look.mode == BLEND_ALPHA && look.param == 255);
}

// Adds the tiles whose pixels all lie in the box [x0, x1) x [y0, y1).
void CoverBox(long long x0, long long y0, long long x1, long long y1, Tiles& tiles) {
    const long long tx0 = std::max(0LL, (x0 + kTile - 1) / kTile), tx1 = std::min<long long>(kTilesAcross, x1 / kTile);
    const long long ty0 = std::max(0LL, (y0 + kTile - 1) / kTile), ty1 = std::min<long long>(kTileRows, y1 / kTile);
    if (tx0 >= tx1 || ty0 >= ty1) return;
    const uint64_t bits = (tx1 - tx0 == 64 ? ~0ULL : ((1ULL << (tx1 - tx0)) - 1)) << tx0;
    for (long long t = ty0; t < ty1; ++t) tiles[static_cast<size_t>(t)] |= bits;
}

// Adds the tiles whose pixel centres all lie inside the planes of a mapped draw, on its
// rows [y0, y1): the span of a row (ForEachSpan) holds every centre inside, so such tiles
// are painted whole. The planes are moved inwards by a little first, so that rounding
// cannot put a centre on their edge inside here and outside there.
void CoverMapped(const MappedDraw& d, int y0, int y1, Tiles& tiles) {
    Plane inner[4];
    double inv[4];
    for (int k = 0; k < d.count; ++k) {
        const Plane& p = d.planes[k];
        if (!std::isfinite(p.a) || !std::isfinite(p.b) || !std::isfinite(p.c)) return;
        const double margin = 1e-3 * (std::fabs(p.a) + std::fabs(p.b)) + 1e-9 * std::fabs(p.c) + 1e-12;
        inner[k] = {p.a, p.b, p.c - margin, false};
        inv[k] = p.a != 0 ? 1.0 / p.a : 0.0;
    }
    for (int t = (y0 + kTile - 1) / kTile; (t + 1) * kTile <= y1; ++t) {
        int lo = 0, hi = W - 1;
        for (int k = 0; k < d.count && lo <= hi; ++k)
            for (const int y : {t * kTile, t * kTile + kTile - 1}) ClipToPlane(inner[k], inv[k], y + 0.5, lo, hi);
        // By convexity the columns inside on the tile's first and last rows are inside on all.
        const int tx0 = (lo + kTile - 1) / kTile, tx1 = (hi + 1) / kTile;
        if (lo <= hi && tx0 < tx1) tiles[static_cast<size_t>(t)] |= ((1ULL << (tx1 - tx0)) - 1) << tx0;
    }
}

// Adds the tiles that command c paints wholly with pixels that owe nothing to the screen.
void AddCovered(const Command& c, Tiles& tiles) {
    if (std::holds_alternative<ClearDraw>(c.what)) {
        CoverBox(0, c.y0, W, c.y1, tiles);
        return;
    }
    if (!Replaces(c.look)) return;
    if (const BoxDraw* box = std::get_if<BoxDraw>(&c.what)) {
        CoverBox(box->x1, std::max<long long>(box->y1, c.y0), box->x2, std::min<long long>(box->y2, c.y1), tiles);
    } else if (const BlitDraw* blit = std::get_if<BlitDraw>(&c.what)) {
        if (blit->src.opaque)
            CoverBox(blit->x, std::max<long long>(blit->y, c.y0), blit->x + blit->src.w,
                     std::min<long long>(blit->y + blit->src.h, c.y1), tiles);
    } else if (const MappedDraw* mapped = std::get_if<MappedDraw>(&c.what)) {
        if (mapped->src.opaque) CoverMapped(*mapped, c.y0, c.y1, tiles);
    }
}

// Gives each recorded draw with shortcuts on the tiles that later draws cover.
void FindHidden() {
    g_hidden.clear();
    Tiles covered{};  // by the draws after the one looked at
    uint64_t any = 0;
    for (size_t i = g_commands.size(); i-- > 0;) {
        Command& c = g_commands[i];
        c.hidden = -1;
        if (any && c.shortcuts) {
            uint64_t some = 0;
            for (int t = c.y0 / kTile; t <= (c.y1 - 1) / kTile; ++t) some |= covered[static_cast<size_t>(t)];
            if (some) {
                c.hidden = static_cast<int>(g_hidden.size());
                g_hidden.push_back(covered);
            }
        }
        AddCovered(c, covered);
        any = 0;
        for (uint64_t row : covered) any |= row;
    }
}

// Paints command c on the rows [y0, y1) (within one stretch of tile rows that share their
// hidden tiles, `hidden`), leaving those tiles out.
void PaintShown(const Command& c, int y0, int y1, uint64_t hidden) {
    for (int x = 0; x < kTilesAcross;) {
        const uint64_t rest = hidden >> x;
        if (rest & 1) {
            x += __builtin_ctzll(~rest);
            continue;
        }
        const int end = rest == 0 ? kTilesAcross : std::min(kTilesAcross, x + __builtin_ctzll(rest));
        Paint(c, y0, y1, x * kTile, end * kTile);
        x = end;
    }
}

// Paints command c on the rows [b0, b1), leaving out the tiles that later draws cover.
void PaintUnhidden(const Command& c, int b0, int b1) {
    if (c.hidden < 0) {
        Paint(c, b0, b1);
        return;
    }
    const Tiles& hidden = g_hidden[static_cast<size_t>(c.hidden)];
    for (int y = std::max(b0, c.y0), end = std::min(b1, c.y1); y < end;) {
        const int t = y / kTile;
        int next = std::min(end, (t + 1) * kTile);
        while (next < end && hidden[static_cast<size_t>(next / kTile)] == hidden[static_cast<size_t>(t)])
            next = std::min(end, next + kTile);
        if (hidden[static_cast<size_t>(t)] != (1ULL << kTilesAcross) - 1) PaintShown(c, y, next, hidden[static_cast<size_t>(t)]);
        y = next;
    }
}

// Runs fn(0) ... fn(count - 1) on a few threads, the calling one among them. A worker
// that wakes late, when every item is taken, stays out of the round, so that the caller
// never waits for a thread the machine has not scheduled yet.
class Pool {
public:
    ~Pool() { Stop(); }

    // `threads` of a pool of `size` threads take part (the others sleep on).
    void Run(int size, int threads, int count, void (*fn)(int)) {
        threads = std::min({threads, size, count});
        if (threads <= 1) {
            for (int i = 0; i < count; ++i) fn(i);
            return;
        }
        if (static_cast<int>(workers_.size()) != size - 1) {
            Stop();
            for (int k = 1; k < size; ++k) workers_.emplace_back(&Pool::Loop, this, round_);
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            fn_ = fn;
            count_ = count;
            next_.store(0, std::memory_order_relaxed);
            open_ = true;
            ++round_;
        }
        for (int k = 1; k < threads; ++k) wake_.notify_one();
        Work();
        // Every item is taken: close the round and wait for those still painting.
        std::unique_lock<std::mutex> lock(mutex_);
        open_ = false;
        done_.wait(lock, [this] { return active_ == 0; });
    }

    void Stop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : workers_) t.join();
        workers_.clear();
        stop_ = false;
    }

private:
    void Work() {
        for (int i; (i = next_.fetch_add(1, std::memory_order_relaxed)) < count_;) fn_(i);
    }

    // `seen`: the last round started before this worker was.
    void Loop(uint64_t seen) {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stop_ || (open_ && round_ != seen); });
            if (stop_) return;
            seen = round_;
            ++active_;
            lock.unlock();
            const int64_t t0 = ClockNs(CLOCK_THREAD_CPUTIME_ID);
            Work();
            g_workerPaintNs.fetch_add(ClockNs(CLOCK_THREAD_CPUTIME_ID) - t0, std::memory_order_relaxed);
            lock.lock();
            if (--active_ == 0) done_.notify_one();
        }
    }

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    void (*fn_)(int) = nullptr;
    int count_ = 0;
    std::atomic<int> next_{0};
    bool open_ = false;  // the round takes workers
    int active_ = 0;     // workers in the round
    uint64_t round_ = 0;
    bool stop_ = false;
};

Pool g_pool;

// The band height for a number of threads: a few bands each, so that a thread that
// finishes early takes another.
int BandRows(int threads) {
    if (g_bandRows > 0) return g_bandRows;
    if (threads <= 1) return H;
    return (H + 4 * threads - 1) / (4 * threads);
}

void PaintBand(int band) {
    const int rows = BandRows(Threads());
    const int b0 = band * rows, b1 = std::min(H, b0 + rows);
    for (const Command& c : g_commands) PaintUnhidden(c, b0, b1);
}

// About how many pixels command c paints at most.
long long PixelsOf(const Command& c) {
    const long long rows = c.y1 - c.y0;
    struct Width {
        long long operator()(const ClearDraw&) const { return W; }
        long long operator()(const BlitDraw& d) const { return std::min(d.src.w, W); }
        long long operator()(const MappedDraw&) const { return W / 2; }
        long long operator()(const BoxDraw& d) const { return std::clamp<long long>(d.x2 - d.x1, 0, W); }
        long long operator()(const LineDraw&) const { return 1; }
        long long operator()(const ThickDraw& d) const { return static_cast<long long>(std::min<double>(d.thickness, W)); }
        long long operator()(const PixelsDraw& d) const { return d.w; }
    };
    return rows * std::visit(Width{}, c.what);
}

// Paints what is recorded.
void RunRecorded() {
    if (g_commands.empty()) return;
    const int64_t t0 = ClockNs(CLOCK_MONOTONIC);
    const int rows = BandRows(Threads());
    FindHidden();
    // Waking a worker costs about as much as painting some thousands of pixels: a frame of
    // little work is painted by fewer threads, or by the game's alone.
    long long work = 0;
    for (const Command& c : g_commands) work += PixelsOf(c);
    const int threads = g_workPerThread > 0 ? static_cast<int>(std::min<long long>(Threads(), 1 + work / g_workPerThread))
                                            : Threads();
    g_pool.Run(Threads(), threads, (H + rows - 1) / rows, PaintBand);
    g_commands.clear();
    g_pixels.clear();
    g_paintWallMs += (ClockNs(CLOCK_MONOTONIC) - t0) / 1e6;
}

}  // namespace

// --- the kit's own interface ----------------------------------------------------------

void MapFrameBuffer() {
    // One word a page, written with what it holds.
    volatile uint32_t* frame = g_frame;
    for (size_t i = 0; i < size_t{W} * H; i += 4096 / sizeof(uint32_t)) frame[i] = frame[i];
    frame[W * H - 1] = frame[W * H - 1];
}

uint32_t* FrameBuffer() {
    RunRecorded();
    return g_frame;
}
void FinishDrawing() { RunRecorded(); }
void SetRenderThreads(int threads) {
    RunRecorded();
    g_threads = threads < 0 ? MachineThreads() : std::min(threads, 64);
}
int RenderThreads() { return Threads(); }
void SetRenderBandRows(int rows) {
    RunRecorded();
    g_bandRows = std::clamp(rows, 0, H);
}
void SetEveryThreadPaintsForTests(bool on) {
    RunRecorded();
    g_workPerThread = on ? 0 : kWorkPerThread;
}

void BlendPixels(long long x, long long y, int w, int h, const uint32_t* premul) {
    if (w <= 0 || h <= 0) return;
    const size_t at = g_pixels.size();
    g_pixels.insert(g_pixels.end(), premul, premul + static_cast<size_t>(w) * h);
    Record(y, y + h, PixelsDraw{at, x, y, w, h});
}
void SetRasterizer(bool on) { g_state.raster = on; }
bool RasterizerOn() { return g_state.raster; }
long DrawCallCount() { return g_calls; }
int CurrentBlendMode() { return g_state.mode; }
int CurrentBlendParam() { return g_state.param; }
void CurrentTint(int* r, int* g, int* b) {
    if (r) *r = g_state.tintR;
    if (g) *g = g_state.tintG;
    if (b) *b = g_state.tintB;
}
const DrawState& CurrentDrawState() { return g_state; }
void CountDrawCall() { ++g_calls; }
long StaleCaptureDraws() { return g_staleDraws; }

KitCosts CostsSoFar() {
    KitCosts c;
    c.filesLoaded = FilesLoaded();
    c.takenAhead = PicturesTakenAhead();
    c.paintWallMs = g_paintWallMs;
    c.workerPaintCpuMs = g_workerPaintNs.load(std::memory_order_relaxed) / 1e6;
    return c;
}


void SetRendererShortcuts(bool on) { g_shortcuts = on; }
void SetWideRows(bool on) { g_wideRows = on; }

void ResetForTests() {
    g_commands.clear();
    g_pixels.clear();
    g_threads = -1;
    g_bandRows = 0;
    g_workPerThread = kWorkPerThread;
    ReleaseAllPictures();
    g_state = DrawState();
    g_shortcuts = true;
    g_wideRows = true;
    std::fill(g_frame, g_frame + W * H, 0u);
    if (ResetCoreForTests) ResetCoreForTests();
    if (ResetSoundForTests) ResetSoundForTests();
    SetDriver(nullptr);
}

}  // namespace kit

using namespace kit;

int SetFilterMode(int mode) {
    g_state.bilinear = mode != 0;
    return 0;
}

int ClearDrawTarget() {
    if (g_state.raster) Record(0, H, ClearDraw{});
    return 0;
}

namespace {
// A picture at (x, y) as it is, or mirrored left to right.
int DrawUnturned(int x, int y, int handle, int transparent, bool mirrored) {
    int result;
    Picture* pic = BeginPictureDraw(handle, &result);
    if (!pic) return result;
    Record(y, static_cast<long long>(y) + pic->h, BlitDraw{SourceOf(*pic, transparent, false), x, y, mirrored});
    return 0;
}
}  // namespace

int DrawImage(int x, int y, int handle, int transparent) { return DrawUnturned(x, y, handle, transparent, false); }

int DrawImageMirrored(int x, int y, int handle, int transparent) {
    return DrawUnturned(x, y, handle, transparent, true);
}

int DrawImageRotated(int cx, int cy, double scale, double angle, int handle, int transparent,
                     int mirrored) {
    int result;
    Picture* pic = BeginPictureDraw(handle, &result);
    if (!pic) return result;
    DrawTurned(*pic, transparent, cx, cy, pic->w / 2.0, pic->h / 2.0, scale, angle, mirrored != 0);
    return 0;
}

int DrawImageRotatedAt(int x, int y, int px, int py, double scale, double angle, int handle,
                       int transparent, int mirrored) {
    int result;
    Picture* pic = BeginPictureDraw(handle, &result);
    if (!pic) return result;
    DrawTurned(*pic, transparent, x, y, px, py, scale, angle, mirrored != 0);
    return 0;
}

int DrawImageStretched(int x1, int y1, int x2, int y2, int handle, int transparent) {
    int result;
    Picture* pic = BeginPictureDraw(handle, &result);
    if (!pic) return result;
    if (x1 == x2 || y1 == y2) return 0;
    Affine m;
    m.a = static_cast<double>(pic->w) / (static_cast<double>(x2) - x1);
    m.b = 0;
    m.c = -static_cast<double>(x1) * m.a;
    m.d = 0;
    m.e = static_cast<double>(pic->h) / (static_cast<double>(y2) - y1);
    m.f = -static_cast<double>(y1) * m.e;
    DrawMappedPicture(SourceOf(*pic, transparent, true), m, std::min(y1, y2), std::max(y1, y2));
    return 0;
}

int DrawImageQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int handle,
                  int transparent) {
    int result;
    Picture* pic = BeginPictureDraw(handle, &result);
    if (!pic) return result;
    const Source src = SourceOf(*pic, transparent, true);
    const double w = pic->w, h = pic->h;
    // Top-left, top-right, bottom-left; then top-right, bottom-right, bottom-left.
    const double p1[3][2] = {{double(x1), double(y1)}, {double(x2), double(y2)}, {double(x4), double(y4)}};
    const double t1[3][2] = {{0, 0}, {w, 0}, {0, h}};
    const double p2[3][2] = {{double(x2), double(y2)}, {double(x3), double(y3)}, {double(x4), double(y4)}};
    const double t2[3][2] = {{w, 0}, {w, h}, {0, h}};
    DrawTriangle(src, p1, t1);
    DrawTriangle(src, p2, t2);
    return 0;
}

int DrawRect(int x1, int y1, int x2, int y2, unsigned colour, int filled) {
    if (!BeginDraw()) return 0;
    const long long l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
    if (l == r || t == b) return 0;
    const uint32_t c = ShapeColour(colour);
    const auto box = [c](long long x1, long long y1, long long x2, long long y2) {
        Record(y1, y2, BoxDraw{x1, y1, x2, y2, c});
    };
    if (filled) {
        box(l, t, r, b);
    } else {
        box(l, t, r, t + 1);
        if (b - t > 1) box(l, b - 1, r, b);
        box(l, t + 1, l + 1, b - 1);
        if (r - l > 1) box(r - 1, t + 1, r, b - 1);
    }
    return 0;
}

int DrawLineSegment(int x1, int y1, int x2, int y2, unsigned colour, int thickness) {
    if (!BeginDraw()) return 0;
    const uint32_t c = ShapeColour(colour);
    if (thickness <= 1) {
        Record(std::min(y1, y2), std::max(y1, y2) + 1LL, LineDraw{x1, y1, x2, y2, c});
    } else {
        const ThickDraw line{double(x1), double(y1), double(x2), double(y2), double(thickness), c};
        double minY, maxY;
        ThickRows(line, &minY, &maxY);
        RecordSpans(minY, maxY, line);
    }
    return 0;
}

unsigned PackColor(int r, int g, int b) {
    const auto clamp = [](int v) { return static_cast<unsigned>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
    return (clamp(r) << 16) | (clamp(g) << 8) | clamp(b);
}

int SetBlendMode(int mode, int param) {
    g_state.mode = mode;
    g_state.param = param < 0 ? 0 : (param > 255 ? 255 : param);
    return 0;
}

int SetDrawTint(int r, int g, int b) {
    const auto clamp = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
    g_state.tintR = clamp(r);
    g_state.tintG = clamp(g);
    g_state.tintB = clamp(b);
    g_state.tinted = g_state.tintR != 255 || g_state.tintG != 255 || g_state.tintB != 255;
    return 0;
}
