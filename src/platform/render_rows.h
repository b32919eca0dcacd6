// BlendPixel on ROW_PIXELS pixels at once (4 or 8), to the bit, in 16-bit lanes B, G, R, A
// per pixel, half the pixels to a register. draw.cpp includes
// this twice, into a namespace of its own each time: for four pixels, and for eight under
// the AVX2 target. For NONE, ALPHA, ADD and INVERT the sources are premultiplied (no colour
// above its alpha), so no lane leaves 0-255 where BlendPixel's packed arithmetic relies on
// it; MULTIPLY divides by 255 with Div255 as BlendPixel does.
//
// No include guard: included once per width.

constexpr int N = ROW_PIXELS;
typedef typename RowVector<N>::Pixels Pixels;
typedef uint16_t Lanes __attribute__((vector_size(4 * N)));

// Four lanes repeated for every pixel.
ROW_INLINE Lanes Repeated(uint64_t four) {
    typedef uint64_t Quads __attribute__((vector_size(4 * N)));
    return (Lanes)(four - Quads{});
}

#if ROW_PIXELS == 4
typedef __m128i Register;
ROW_INLINE Register Zero() { return _mm_setzero_si128(); }
// The pixels' bytes as 16-bit lanes: *lo holds the first half of each 128-bit part, *hi
// the second (for four pixels, pixels 0 and 1, and 2 and 3).
ROW_INLINE void Widened(Pixels p, Lanes* lo, Lanes* hi) {
    *lo = (Lanes)_mm_unpacklo_epi8((Register)p, Zero());
    *hi = (Lanes)_mm_unpackhi_epi8((Register)p, Zero());
}
// Back to pixels, each lane saturated to 0-255, with the alpha byte cleared.
ROW_INLINE Pixels Narrowed(Lanes lo, Lanes hi) {
    return (Pixels)_mm_packus_epi16((Register)lo, (Register)hi) & 0x00FFFFFFu;
}
// Each pixel's alpha lane in all four of its lanes.
ROW_INLINE Lanes AlphaLanes(Lanes x) {
    return (Lanes)_mm_shufflehi_epi16(_mm_shufflelo_epi16((Register)x, 0xFF), 0xFF);
}
// True when every bit of the pixels is 0.
ROW_INLINE bool AllZero(Pixels p) { return _mm_movemask_epi8(_mm_cmpeq_epi32((Register)p, Zero())) == 0xFFFF; }
#else
typedef __m256i Register;
ROW_INLINE Register Zero() { return _mm256_setzero_si256(); }
ROW_INLINE void Widened(Pixels p, Lanes* lo, Lanes* hi) {
    *lo = (Lanes)_mm256_unpacklo_epi8((Register)p, Zero());
    *hi = (Lanes)_mm256_unpackhi_epi8((Register)p, Zero());
}
ROW_INLINE Pixels Narrowed(Lanes lo, Lanes hi) {
    return (Pixels)_mm256_packus_epi16((Register)lo, (Register)hi) & 0x00FFFFFFu;
}
ROW_INLINE Lanes AlphaLanes(Lanes x) {
    return (Lanes)_mm256_shufflehi_epi16(_mm256_shufflelo_epi16((Register)x, 0xFF), 0xFF);
}
ROW_INLINE bool AllZero(Pixels p) { return _mm256_testz_si256((Register)p, (Register)p) != 0; }
#endif

template <int Mode>
ROW_INLINE Lanes BlendLanes(Lanes dst, Lanes s, const RowBlend& k) {
    if (k.tinted) s = (s * Repeated(k.tint)) >> 8;
    if constexpr (Mode == BLEND_NONE || Mode == BLEND_ALPHA) {
        if constexpr (Mode == BLEND_ALPHA) s = (s * Repeated(k.param)) >> 8;
        const Lanes a = AlphaLanes(s);
        return s + ((dst * (256 - (a + (a >> 7)))) >> 8);
    } else if constexpr (Mode == BLEND_ADD) {
        return dst + ((s * Repeated(k.param)) >> 8);
    } else if constexpr (Mode == BLEND_INVERT) {
        const Lanes t = (s * Repeated(k.param)) >> 8;
        return (dst - t) & (dst > t);
    } else {  // BLEND_MULTIPLY
        const Lanes f = 255 - AlphaLanes(s) + s;  // 0..255
        const Lanes x = dst * f + 128;
        return (x + (x >> 8)) >> 8;
    }
}

// Blends the first pixels of a row, N at a time, into d; returns how many (the rest are
// fewer than N). Runs of N sources that change nothing (clear ones, or black ones where
// only colour counts) are passed over; opaque ones that come out as they are are copied.
template <int Mode, class Src>
inline int BlendRowMode(uint32_t* d, int n, const Src& src, const RowBlend& k) {
    const uint32_t idle = Mode == BLEND_ADD || Mode == BLEND_INVERT ? 0x00FFFFFFu : 0xFFFFFFFFu;
    int i = 0;
    for (; i + N <= n; i += N) {
        Pixels p;
        src.template Load<N>(i, &p);
        if (AllZero(p & idle)) continue;
        Pixels out;
        if (k.copies && AllZero(~p & 0xFF000000u)) {
            out = p & 0x00FFFFFFu;
        } else {
            Pixels dst;
            std::memcpy(&dst, d + i, sizeof dst);
            Lanes dlo, dhi, slo, shi;
            Widened(dst, &dlo, &dhi);
            Widened(p, &slo, &shi);
            out = Narrowed(BlendLanes<Mode>(dlo, slo, k), BlendLanes<Mode>(dhi, shi, k));
        }
        std::memcpy(d + i, &out, sizeof out);
    }
    return i;
}

template <class Src>
int BlendRow(uint32_t* d, int n, const Src& src) {
    const RowBlend k = RowBlendOf();
    switch (t_r.look.mode) {
        case BLEND_ALPHA: return BlendRowMode<BLEND_ALPHA>(d, n, src, k);
        case BLEND_ADD: return BlendRowMode<BLEND_ADD>(d, n, src, k);
        case BLEND_INVERT: return BlendRowMode<BLEND_INVERT>(d, n, src, k);
        case BLEND_MULTIPLY: return BlendRowMode<BLEND_MULTIPLY>(d, n, src, k);
        default: return BlendRowMode<BLEND_NONE>(d, n, src, k);
    }
}
