// Reading what a screen shows: pictures of one colour, the frame buffer's pixels and the
// colour a fade should give, said the way a painter would (not with the kit's own sums).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/kit.h"
#include "platform/kit_internal.h"

namespace screen_probe {

// A picture of w x h pixels, all of the opaque colour rgb.
inline int Solid(int w, int h, uint32_t rgb) {
    std::vector<uint32_t> px(static_cast<size_t>(w * h), 0xFF000000u | rgb);
    return kit::ImageFromPixels(w, h, px.data());
}

inline void FillScreen(uint32_t rgb) { DrawRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, rgb, 1); }

inline uint32_t At(int x, int y) {
    if (x < 0 || y < 0 || x >= SCREEN_WIDTH || y >= SCREEN_HEIGHT) {
        ADD_FAILURE() << "(" << x << ", " << y << ") is off the screen";
        return 0;
    }
    return kit::FrameBuffer()[y * SCREEN_WIDTH + x] & 0xFFFFFFu;
}

// The whole screen's colours, row by row.
inline std::vector<uint32_t> Screen() {
    const uint32_t* fb = kit::FrameBuffer();
    std::vector<uint32_t> px(fb, fb + SCREEN_WIDTH * SCREEN_HEIGHT);
    for (uint32_t& p : px) p &= 0xFFFFFFu;
    return px;
}

// `over` drawn with `alpha` (0..255) on `under`.
inline uint32_t Mix(uint32_t over, uint32_t under, int alpha) {
    uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        const double o = (over >> shift) & 255, u = (under >> shift) & 255;
        out |= static_cast<uint32_t>(o * alpha / 255.0 + u * (255 - alpha) / 255.0 + 0.5) << shift;
    }
    return out;
}

// Equal but for rounding: every channel within 2.
inline bool Near(uint32_t a, uint32_t b) {
    for (int shift : {16, 8, 0})
        if (std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)) > 2) return false;
    return true;
}

// One row of a screen's table: in state `state` (a frame, a stage... as the test says),
// pixel (x, y) shows `colour`.
struct Probe {
    int state;
    int x, y;
    uint32_t colour;
};

// Checks the pixel of a probe after the screen was drawn for it.
inline void ExpectPixel(const Probe& p, const char* what = "state") {
    EXPECT_TRUE(Near(At(p.x, p.y), p.colour))
        << what << " " << p.state << " at (" << p.x << ", " << p.y << "): " << std::hex << At(p.x, p.y)
        << " for " << p.colour << std::dec;
}

}  // namespace screen_probe
