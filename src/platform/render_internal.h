// What the picture store, the renderer and the text share inside the kit.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/kit_internal.h"

namespace kit {

// Where some texels of a picture lie, in picture coordinates (texel (i, j) covers
// [i, i + 1) x [j, j + 1)). Each piece is a group of touching texels, given by the
// extents of their centres along u, v, u + v and u - v (an octagon around them); a
// picture with more pieces than kMaxPieces has its smallest ones merged into one. With
// no piece, no such texel. nearest and farthest are the distances of their centres from
// the picture's centre.
struct ShapePiece {
    double lo[4], hi[4];
};
struct PictureShape {
    static constexpr int kMaxPieces = 8;
    std::vector<ShapePiece> pieces;
    double nearest = 0, farthest = 0;
    double share = 0;  // the share of the picture's texels that are such texels
};

// The largest value of a picture's texels over square blocks: level k holds, for each
// block of 2^k x 2^k texels, the largest value among them (blocks at the right and bottom
// edges are cut short). Used to find the runs of a draw that read only texels too faint
// to change the screen.
struct PeakMap {
    std::vector<uint8_t> peaks;  // every level, level 0 first
    struct Level {
        size_t at;  // where its blocks start in peaks
        int w, h;
    };
    std::vector<Level> levels;
    // above[t]: how many texels have a value above t.
    std::vector<uint32_t> above = std::vector<uint32_t>(256, 0);

    // From one value per texel (w x h, row by row).
    void Build(std::vector<uint8_t> texels, int w, int h);
    // The largest value over texels x0..x1 of rows y0..y1 (inclusive, inside the picture),
    // or more (blocks reaching past the box), never less.
    int PeakIn(int x0, int y0, int x1, int y1) const {
        // The least k with 2^k >= the box's widest step across: two blocks a side at most.
        const unsigned span = static_cast<unsigned>(std::max(x1 - x0, y1 - y0));
        int k = span <= 1 ? static_cast<int>(span) : 32 - __builtin_clz(span - 1);
        const int top = static_cast<int>(levels.size()) - 1;
        if (k > top) k = top;
        const Level& l = levels[static_cast<size_t>(k)];
        const uint8_t* row0 = &peaks[l.at + static_cast<size_t>(y0 >> k) * l.w];
        const uint8_t* row1 = &peaks[l.at + static_cast<size_t>(y1 >> k) * l.w];
        const int bx0 = x0 >> k, bx1 = x1 >> k;
        return std::max(std::max(row0[bx0], row0[bx1]), std::max(row1[bx0], row1[bx1]));
    }
};

// A picture: straight ARGB pixels (what ImagePixels hands out) and, made when a draw first
// honours its alpha, the same pixels with their colour premultiplied by their alpha (what
// the renderer blends with).
struct Picture {
    int w = 0, h = 0;
    Pixels argb;
    Pixels premul;
    bool premultiplied = false;
    bool opaque = false;  // every texel's alpha is 255 (known once premultiplied)
    // Where the texels that can change the screen lie, for cutting a scaled or turned draw
    // down to them: texels with some alpha (what NONE, ALPHA and MULTIPLY can show) and
    // texels with some colour (what ADD and INVERT can show).
    PictureShape showsAlpha, showsColour;
    // The premultiplied texels' alpha (what NONE, ALPHA and MULTIPLY can show; no colour
    // channel exceeds it) and largest colour channel (what ADD and INVERT can show).
    PeakMap peakAlpha, peakColour;
    // The shapes and peak maps are made when a draw that honours alpha first scales or
    // turns the picture; they are never known for a picture that captured the screen.
    enum class Shapes { Later, Known, Unknown };
    Shapes shapes = Shapes::Later;
    // Set when a capture into it was skipped because nothing was painted then.
    bool staleCapture = false;
    // Whether every texel is alike, straight (colour only, drawn opaque) and premultiplied:
    // -1 not looked at yet, else 0 or 1.
    int8_t sameStraight = -1, samePremultiplied = -1;
};

// The live picture behind a handle, or null (0, -1, released, never given).
Picture* FindPicture(int handle);
// Has the frame buffer's pages mapped (it lies in memory not written before the first
// frame), without changing a pixel.
void MapFrameBuffer();
// Makes the premultiplied pixels from argb (and finds whether all are opaque), once.
void Premultiply(Picture& p);
// Makes the shapes and the peak maps (premultiplying first), once, unless unknowable.
void MakeShapes(Picture& p);
// True when every texel of the picture comes to the same source pixel, put in *colour:
// drawn opaque (`opaque`, colour alone, alpha forced), or premultiplied. Looked at once.
bool Uniform(Picture& p, bool opaque, uint32_t* colour);
// Releases every picture; handles keep counting upward.
void ReleaseAllPictures();
// Picture and sound files read since start, and the pictures of them found decoded ahead.
long FilesLoaded();
long PicturesTakenAhead();

// Draw state shared by pictures, shapes and text.
struct DrawState {
    int mode = BLEND_NONE;
    int param = 255;  // clamped 0..255
    int tintR = 255, tintG = 255, tintB = 255;
    bool tinted = false;  // any tint channel below 255
    bool bilinear = false;
    bool raster = true;
};
const DrawState& CurrentDrawState();
void CountDrawCall();

// Fixed-point helpers -------------------------------------------------------

// x / 255 rounded, exact for 0 <= x <= 65535.
inline uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Multiplies all four channels of c by k / 256 (k in 0..256).
inline uint32_t ScaleArgb(uint32_t c, uint32_t k) {
    const uint32_t rb = (((c & 0x00FF00FFu) * k) >> 8) & 0x00FF00FFu;
    const uint32_t ag = (((c >> 8) & 0x00FF00FFu) * k) & 0xFF00FF00u;
    return rb | ag;
}

// 0..255 to 0..256, so that 255 scales exactly.
inline uint32_t Widen(uint32_t v) { return v + (v >> 7); }

// Blends one premultiplied source pixel (already tinted) into one screen pixel.
// p is the blend parameter as a 0..256 factor (ignored by NONE and MULTIPLY).
template <int Mode>
inline uint32_t BlendPixel(uint32_t d, uint32_t s, uint32_t p) {
    if constexpr (Mode == BLEND_NONE || Mode == BLEND_ALPHA) {
        if constexpr (Mode == BLEND_ALPHA) s = ScaleArgb(s, p);
        const uint32_t a = s >> 24;
        if (a == 0) return d;
        if (a == 255) return s & 0x00FFFFFFu;
        return (s + ScaleArgb(d, 256 - Widen(a))) & 0x00FFFFFFu;
    } else if constexpr (Mode == BLEND_ADD) {
        s = ScaleArgb(s, p);
        uint32_t rb = (d & 0x00FF00FFu) + (s & 0x00FF00FFu);
        const uint32_t over = rb & 0x01000100u;
        rb = (rb | (over - (over >> 8))) & 0x00FF00FFu;
        uint32_t g = (d & 0x0000FF00u) + (s & 0x0000FF00u);
        if (g > 0x0000FF00u) g = 0x0000FF00u;
        return rb | g;
    } else if constexpr (Mode == BLEND_INVERT) {
        s = ScaleArgb(s, p);
        int r = static_cast<int>((d >> 16) & 255) - static_cast<int>((s >> 16) & 255);
        int g = static_cast<int>((d >> 8) & 255) - static_cast<int>((s >> 8) & 255);
        int b = static_cast<int>(d & 255) - static_cast<int>(s & 255);
        r = r < 0 ? 0 : r;
        g = g < 0 ? 0 : g;
        b = b < 0 ? 0 : b;
        return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) |
               static_cast<uint32_t>(b);
    } else {  // BLEND_MULTIPLY: dst * (255 - alpha + premultiplied source) / 255
        const uint32_t keep = 255 - (s >> 24);
        const uint32_t r = Div255(((d >> 16) & 255) * (keep + ((s >> 16) & 255)));
        const uint32_t g = Div255(((d >> 8) & 255) * (keep + ((s >> 8) & 255)));
        const uint32_t b = Div255((d & 255) * (keep + (s & 255)));
        return (r > 255 ? 255 : r) << 16 | (g > 255 ? 255 : g) << 8 | (b > 255 ? 255 : b);
    }
}

// Multiplies the colour channels of a premultiplied pixel by the tint (0..256 factors).
inline uint32_t TintArgb(uint32_t s, uint32_t tr, uint32_t tg, uint32_t tb) {
    const uint32_t r = (((s >> 16) & 255) * tr) >> 8;
    const uint32_t g = (((s >> 8) & 255) * tg) >> 8;
    const uint32_t b = ((s & 255) * tb) >> 8;
    return (s & 0xFF000000u) | (r << 16) | (g << 8) | b;
}

// Blends a box of w x h premultiplied pixels (row by row) onto the screen with its top-left
// at (x, y), under the current state; the box lies on the screen's columns. The pixels are
// copied: the draw is recorded like any other.
void BlendPixels(long long x, long long y, int w, int h, const uint32_t* premul);

// The renderer's shortcuts (rows several pixels at a time, spans between two picture rows,
// sampling without clamping along spans that stay inside the picture, cutting draws down
// to the texels that can show, leaving out runs of clear or too faint texels, leaving out
// the parts of draws that later draws cover) are on by default. Off, every pixel takes the
// plain path; the tests check that both paint the same.
void SetRendererShortcuts(bool on);
// Rows eight pixels at a time where the processor has AVX2 (on by default); off, four at a
// time as on any processor. Both paint the same.
void SetWideRows(bool on);

}  // namespace kit
