// The renderer's shortcuts paint exactly what its plain paths paint: rows blended several
// pixels at a time (four, and eight where the processor can), spans between two picture
// rows, scaled or turned draws cut down to the texels that can show (pieces, the disc
// around them, the hole of a ring, the rows near them, runs of clear or faint texels, a
// blend too faint to show), and the parts of draws that later opaque draws cover left out.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "app/system.h"
#include "platform/kit_internal.h"
#include "platform/render_internal.h"

namespace {

constexpr int kPixels = SCREEN_WIDTH * SCREEN_HEIGHT;

struct Pattern {
    const char* name;
    int w, h;
    // ARGB of texel (x, y); rnd gives random bits.
    uint32_t (*texel)(int x, int y, int w, int h, uint32_t rnd);
};

double Radius(int x, int y, int w, int h) {
    return std::hypot(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0) / (std::min(w, h) / 2.0);
}

const Pattern kPatterns[] = {
    {"ring with a hole", 64, 64,
     [](int x, int y, int w, int h, uint32_t rnd) {
         const double r = Radius(x, y, w, h);
         return r > 0.6 && r < 0.85 ? 0xFF000000u | (rnd & 0xFFFFFF) : 0u;
     }},
    {"soft glow", 48, 40,
     [](int x, int y, int w, int h, uint32_t rnd) {
         const double r = Radius(x, y, w, h);
         const uint32_t a = r < 1 ? static_cast<uint32_t>(255 * (1 - r) * (1 - r)) : 0;
         return a << 24 | (rnd & 0xFFFFFF);
     }},
    {"slim pieces in a wide cell", 90, 40,
     [](int x, int y, int, int, uint32_t rnd) {
         const int slot = x % 30;  // three slim diamonds
         const bool in = std::abs(slot - 15) * 4 + std::abs(y - 20) < 20;
         return in ? 0xC0000000u | (rnd & 0xFFFFFF) : 0u;
     }},
    {"spiral arms with clear gaps", 40, 40,
     [](int x, int y, int w, int h, uint32_t rnd) {
         const double r = Radius(x, y, w, h);
         const double turn = std::atan2(y + 0.5 - h / 2.0, x + 0.5 - w / 2.0) + 5 * r;
         const bool in = r < 1 && std::cos(3 * turn) > 0.7;
         return in ? (rnd & 0xFF000000u) | (rnd & 0x3F3F3Fu) : 0u;  // faint texels too
     }},
    {"scattered specks", 64, 48,
     [](int, int, int, int, uint32_t rnd) { return rnd % 23 == 0 ? rnd | 0x10000000u : 0u; }},
    {"texels at the edge of showing", 20, 12,
     [](int x, int, int w, int, uint32_t rnd) {
         // Dim opaque colours on the left, faint white on the right: a faint blend leaves
         // some of them out and keeps others.
         return x < w / 2 ? 0xFF000000u | (rnd & 0x070707u) : (rnd & 0x07000000u) | 0xFFFFFFu;
     }},
    {"opaque black and colour", 24, 24,
     [](int x, int, int, int, uint32_t rnd) { return x < 12 ? 0xFF000000u : 0xFF000000u | (rnd & 0xFFFFFF); }},
    {"random alpha", 17, 9, [](int, int, int, int, uint32_t rnd) { return rnd; }},
    {"two by two", 2, 2, [](int, int, int, int, uint32_t rnd) { return rnd | 0x80000000u; }},
    {"one texel high", 7, 1, [](int, int, int, int, uint32_t rnd) { return rnd; }},
    {"opaque", 40, 28, [](int, int, int, int, uint32_t rnd) { return rnd | 0xFF000000u; }},
    {"one colour", 30, 20, [](int, int, int, int, uint32_t) { return 0x90C08040u; }},
};

// A picture of each pattern, in the order of kPatterns.
std::vector<int> PatternPictures(std::mt19937& rng) {
    std::vector<int> pictures;
    for (const Pattern& p : kPatterns) {
        std::vector<uint32_t> px(static_cast<size_t>(p.w) * p.h);
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) px[static_cast<size_t>(y) * p.w + x] = p.texel(x, y, p.w, p.h, rng());
        pictures.push_back(kit::ImageFromPixels(p.w, p.h, px.data()));
    }
    return pictures;
}

// One random draw of picture h under a random blend, tint and filter.
void RandomDraw(std::mt19937& rng, int h) {
    const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const int modes[] = {BLEND_NONE, BLEND_ALPHA, BLEND_ADD, BLEND_INVERT, BLEND_MULTIPLY};
    const int params[] = {0, 1, 2, 3, 40, 128, 254, 255, 300};
    SetBlendMode(modes[pick(5)], params[pick(9)]);
    if (pick(3) == 0)
        SetDrawTint(pick(256), pick(256), pick(256));
    else
        SetDrawTint(255, 255, 255);
    SetFilterMode(pick(4) != 0);
    const int transparent = pick(4) != 0;
    const int x = pick(760) - 60, y = pick(600) - 60;
    const double scales[] = {1.0, 2.0, 1.25, 0.6, 3.7, 12.5, 40.0, -2.0};
    const double scale = scales[pick(8)];
    const double angle = pick(3) == 0 ? 0.0 : (pick(6284) - 3142) / 1000.0;
    switch (pick(7)) {
        case 0: DrawImage(x, y, h, transparent); break;
        case 1: DrawImageMirrored(x, y, h, transparent); break;
        case 2:
        case 3: DrawImageRotated(x, y, scale, angle, h, transparent, pick(2)); break;
        case 4: DrawImageRotatedAt(x, y, pick(100) - 20, pick(100) - 20, scale, angle, h, transparent, 0); break;
        case 5: DrawImageStretched(x, y, pick(760) - 60, pick(600) - 60, h, transparent); break;
        default:
            DrawImageQuad(x, y, pick(760) - 60, pick(600) - 60, pick(760) - 60, pick(600) - 60, pick(760) - 60,
                          pick(600) - 60, h, transparent);
            break;
    }
}

TEST(RendererShortcuts, PaintExactlyWhatThePlainPathsPaint) {
    kit::ResetForTests();
    std::mt19937 rng(20240);
    const std::vector<int> pictures = PatternPictures(rng);
    std::vector<uint32_t> background(kPixels), plain(kPixels);
    for (auto& c : background) c = rng() & 0xFFFFFFu;
    for (int batch = 0; batch < 100; ++batch) {
        const int picture = pictures[batch % pictures.size()];
        const unsigned seed = rng();
        // The same draws, first on the plain paths, then with the shortcuts, with rows
        // eight pixels at a time (where the processor can) and four.
        for (int run = 0; run < 3; ++run) {
            kit::SetRendererShortcuts(run > 0);
            kit::SetWideRows(run == 1);
            std::copy(background.begin(), background.end(), kit::FrameBuffer());
            std::mt19937 draws(seed);
            for (int k = 0; k < 8; ++k) RandomDraw(draws, picture);
            if (run == 0) {
                std::copy(kit::FrameBuffer(), kit::FrameBuffer() + kPixels, plain.begin());
                continue;
            }
            int differing = 0;
            for (int i = 0; i < kPixels; ++i) differing += kit::FrameBuffer()[i] != plain[i];
            EXPECT_EQ(differing, 0) << kPatterns[batch % pictures.size()].name << ", batch " << batch
                                    << (run == 1 ? ", wide rows" : ", rows of four");
        }
    }
    kit::ResetForTests();
}

// Faint blends over dim texels: the runs left out must be exactly those whose every
// texel comes to nothing under the blend, for each mode that scales by its parameter.
TEST(RendererShortcuts, FaintDrawsLeaveOutOnlyWhatCannotShow) {
    kit::ResetForTests();
    std::mt19937 rng(99);
    std::vector<uint32_t> px(32 * 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x)  // dim colours on the left half, faint alpha on the right
            px[y * 32 + x] = x < 16 ? 0xFF000000u | (rng() & 0x0F0F0Fu) : (rng() & 0x0F000000u) | 0xFFFFFFu;
    const int picture = kit::ImageFromPixels(32, 24, px.data());
    std::vector<uint32_t> background(kPixels), plain(kPixels);
    for (auto& c : background) c = rng() & 0xFFFFFFu;
    for (int mode : {BLEND_ALPHA, BLEND_ADD, BLEND_INVERT})
        for (int param : {20, 40, 64, 100})
            for (int filter : {0, 1}) {
                for (bool shortcuts : {false, true}) {
                    kit::SetRendererShortcuts(shortcuts);
                    std::copy(background.begin(), background.end(), kit::FrameBuffer());
                    SetBlendMode(mode, param);
                    SetFilterMode(filter);
                    DrawImageRotated(320, 240, 14.0, 0.0, picture, 1, 0);
                    DrawImageRotated(300, 200, 9.5, 0.4, picture, 1, 0);
                    if (!shortcuts) std::copy(kit::FrameBuffer(), kit::FrameBuffer() + kPixels, plain.begin());
                }
                int differing = 0, changed = 0;
                for (int i = 0; i < kPixels; ++i) {
                    differing += kit::FrameBuffer()[i] != plain[i];
                    changed += plain[i] != background[i];
                }
                EXPECT_EQ(differing, 0) << "mode " << mode << ", parameter " << param << ", filter " << filter;
                EXPECT_GT(changed, 0) << "mode " << mode << ", parameter " << param << ", filter " << filter;
            }
    kit::ResetForTests();
}

// The block wipe over a busy screen: the later cells cover the earlier ones and the screen
// beneath, whose covered tiles are left out. At several counters of the wipe, painted as
// each draw is called and in bands by one and by four workers; the cells' picture is of one
// colour (as the game's) or coloured at random, and a tile left out wrongly shows.
TEST(RendererShortcuts, TheBlockWipeCoversExactlyWhatThePlainPathsPaint) {
    kit::ResetForTests();
    std::mt19937 rng(31);
    const std::vector<int> pictures = PatternPictures(rng);
    std::vector<uint32_t> block(WIPE_CELL * WIPE_CELL, 0x00336699u);  // drawn opaque
    const int oneColour = kit::ImageFromPixels(WIPE_CELL, WIPE_CELL, block.data());
    for (auto& c : block) c = rng();
    const int coloured = kit::ImageFromPixels(WIPE_CELL, WIPE_CELL, block.data());
    const unsigned sceneSeed = rng();
    // The scene, then the wipe at counter c, over what the screen held (left from other
    // runs: a tile left out wrongly shows it).
    const auto paint = [&](int counter, int blockPicture) {
        for (int i = 0; i < kPixels; ++i) kit::FrameBuffer()[i] = rng() & 0xFFFFFFu;
        ClearDrawTarget();
        std::mt19937 draws(sceneSeed);
        for (int k = 0; k < 40; ++k) RandomDraw(draws, pictures[k % pictures.size()]);
        SetBlendMode(BLEND_ALPHA, 200);
        DrawFormattedText(20, 440, 0xFFFFFF, "%s", "Wipe 123");
        SetBlendMode(BLEND_NONE, 0);
        SetDrawTint(255, 255, 255);
        SetFilterMode(1);
        DrawBlockWipe(counter, blockPicture);
        std::vector<uint32_t> screen(kit::FrameBuffer(), kit::FrameBuffer() + kPixels);
        return screen;
    };
    for (int blockPicture : {oneColour, coloured})
        for (int counter : {2, 9, 17, 25, 31, 36}) {
            kit::SetRendererShortcuts(false);
            kit::SetRenderThreads(0);
            const std::vector<uint32_t> plain = paint(counter, blockPicture);
            kit::SetRendererShortcuts(true);
            for (int workers : {0, 1, 4}) {
                kit::SetRenderThreads(workers);
                const std::vector<uint32_t> screen = paint(counter, blockPicture);
                int differing = 0;
                for (int i = 0; i < kPixels; ++i)
                    differing += screen[static_cast<size_t>(i)] != plain[static_cast<size_t>(i)];
                EXPECT_EQ(differing, 0) << "counter " << counter << ", " << workers << " workers"
                                        << (blockPicture == oneColour ? ", one colour" : ", coloured");
            }
        }
    kit::ResetForTests();
}

// Glows grown over the whole screen, unturned (a red wash's bursts): eight pixels in a row
// mostly read one texel pair and are blended eight at a time. Every mode, tinted or not,
// mirrored, turned by a half turn (the map still moves along rows only), the glow's edge
// and the picture's edge on the screen, painted by the plain paths, by rows of eight and
// by rows of four.
TEST(RendererShortcuts, GlowsGrownOverTheScreenMatchThePlainPaths) {
    kit::ResetForTests();
    std::mt19937 rng(359);
    const std::vector<int> pictures = PatternPictures(rng);
    const int glow = pictures[1], randomAlpha = pictures[7], ring = pictures[0];
    std::vector<uint32_t> background(kPixels), plain(kPixels);
    for (auto& c : background) c = rng() & 0xFFFFFFu;
    const struct Case {
        int picture;
        double scale, angle;
        int x, y, mirrored;
    } kCases[] = {
        {glow, 150, 0, 320, 240, 0},        {glow, 40, 0, 100, 400, 1},      {glow, 600, 0, -2000, 240, 0},
        {glow, 33, 3.14159265358979, 320, 200, 0},  {randomAlpha, 64, 0, 300, 260, 1},
        {randomAlpha, 200, 0, 700, 100, 0}, {ring, 90, 0, 320, 240, 0},      {ring, 45, 0, 900, -300, 1},
    };
    for (const Case& c : kCases)
        for (int mode : {BLEND_NONE, BLEND_ALPHA, BLEND_ADD, BLEND_INVERT, BLEND_MULTIPLY})
            for (int tinted : {0, 1}) {
                for (int run = 0; run < 3; ++run) {
                    kit::SetRendererShortcuts(run > 0);
                    kit::SetWideRows(run == 1);
                    std::copy(background.begin(), background.end(), kit::FrameBuffer());
                    SetBlendMode(mode, 100);
                    SetDrawTint(255, tinted ? 120 : 255, tinted ? 40 : 255);
                    SetFilterMode(1);
                    DrawImageRotated(c.x, c.y, c.scale, c.angle, c.picture, 1, c.mirrored);
                    DrawImageRotated(c.x + 37, c.y - 11, c.scale * 0.7, c.angle, c.picture, 1, c.mirrored);
                    if (run == 0) {
                        std::copy(kit::FrameBuffer(), kit::FrameBuffer() + kPixels, plain.begin());
                        continue;
                    }
                    int differing = 0;
                    for (int i = 0; i < kPixels; ++i) differing += kit::FrameBuffer()[i] != plain[i];
                    EXPECT_EQ(differing, 0) << "scale " << c.scale << ", mode " << mode << ", tinted " << tinted
                                            << (run == 1 ? ", wide rows" : ", rows of four");
                }
            }
    SetDrawTint(255, 255, 255);
    kit::ResetForTests();
}

TEST(RendererShortcuts, FillsAndTextMatchThePlainPaths) {
    kit::ResetForTests();
    std::mt19937 rng(7);
    std::vector<uint32_t> background(kPixels), plain(kPixels);
    for (auto& c : background) c = rng() & 0xFFFFFFu;
    for (int mode : {BLEND_NONE, BLEND_ALPHA, BLEND_ADD, BLEND_INVERT, BLEND_MULTIPLY}) {
        for (bool shortcuts : {false, true}) {
            kit::SetRendererShortcuts(shortcuts);
            std::copy(background.begin(), background.end(), kit::FrameBuffer());
            SetBlendMode(mode, 170);
            SetDrawTint(200, 255, 90);
            DrawRect(3, 5, 320, 200, 0x80C040, 1);     // rows of odd lengths
            DrawRect(-10, 300, 7, 470, 0xFFFFFF, 1);
            DrawLineSegment(10, 400, 600, 250, 0x3060F0, 5);
            DrawFormattedText(40, 220, 0xFFE080, "%s", "Abc 123");
            if (!shortcuts) std::copy(kit::FrameBuffer(), kit::FrameBuffer() + kPixels, plain.begin());
        }
        int differing = 0;
        for (int i = 0; i < kPixels; ++i) differing += kit::FrameBuffer()[i] != plain[i];
        EXPECT_EQ(differing, 0) << "mode " << mode;
    }
    kit::ResetForTests();
}

}  // namespace
