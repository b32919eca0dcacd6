// The recorded draws, painted in horizontal bands by a few threads, leave exactly the
// screen that painting each draw when it is called leaves: every kind of draw under every
// blend, captures of the screen and pixel reads in the middle, pictures made and released
// on the way, text; with one to eight threads and bands down to one row.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/kit_internal.h"
#include "platform/render_internal.h"

#ifndef RENDER_BANDS_STEPS
#define RENDER_BANDS_STEPS 2500  // the thread sanitizer's build takes fewer
#endif

namespace {

constexpr int kPixels = SCREEN_WIDTH * SCREEN_HEIGHT;

struct Pictures {
    std::vector<int> handles;
    int capture = -1;  // what the screen is captured into, drawn again later
};

// Random pictures of several kinds: soft, ringed, clear with specks, tiny, a wide layer.
Pictures MakePictures(std::mt19937& rng) {
    Pictures p;
    const int sizes[][2] = {{48, 40}, {64, 64}, {17, 9}, {2, 2}, {7, 1}, {1, 5}, {200, 150}};
    int kind = 0;
    for (const auto& size : sizes) {
        const int w = size[0], h = size[1];
        std::vector<uint32_t> px(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double r = std::hypot(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0) / (std::min(w, h) / 2.0 + 0.5);
                const uint32_t rnd = rng();
                uint32_t c = rnd;
                if (kind == 0) c = (r < 1 ? static_cast<uint32_t>(255 * (1 - r)) << 24 : 0u) | (rnd & 0xFFFFFF);
                if (kind == 1) c = r > 0.6 && r < 0.85 ? 0xFF000000u | (rnd & 0xFFFFFF) : 0u;
                if (kind == 6) c = rnd % 19 == 0 ? rnd | 0x20000000u : 0u;
                px[static_cast<size_t>(y) * w + x] = c;
            }
        p.handles.push_back(kit::ImageFromPixels(w, h, px.data()));
        ++kind;
    }
    p.capture = CreateBlankImage(90, 70, 1);
    return p;
}

// One random step: a draw under a random state, or something that reads the screen or
// changes a picture. Pixel reads go into `reads`.
void RandomStep(std::mt19937& rng, const Pictures& pics, std::vector<uint32_t>& reads) {
    const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const auto x = [&] { return pick(760) - 60; };
    const auto y = [&] { return pick(600) - 60; };
    if (pick(4) == 0) {
        const int modes[] = {BLEND_NONE, BLEND_ALPHA, BLEND_ADD, BLEND_INVERT, BLEND_MULTIPLY};
        const int params[] = {0, 1, 2, 40, 128, 200, 255};
        SetBlendMode(modes[pick(5)], params[pick(7)]);
        if (pick(3) == 0)
            SetDrawTint(pick(256), pick(256), pick(256));
        else
            SetDrawTint(255, 255, 255);
        SetFilterMode(pick(3) != 0);
        if (pick(8) == 0) kit::SetRendererShortcuts(pick(2) != 0);
    }
    const int h = pick(6) == 0 ? pics.capture : pics.handles[static_cast<size_t>(pick(static_cast<int>(pics.handles.size())))];
    const int transparent = pick(5) != 0;
    const double scales[] = {1.0, 0.5, 1.7, 3.0, -2.0, 6.5};
    const double scale = scales[pick(6)];
    const double angle = pick(3) == 0 ? 0.0 : (pick(6284) - 3142) / 1000.0;
    switch (pick(16)) {
        case 0: DrawImage(x(), y(), h, transparent); break;
        case 1: DrawImageMirrored(x(), y(), h, transparent); break;
        case 2:
        case 3: DrawImageRotated(x(), y(), scale, angle, h, transparent, pick(2)); break;
        case 4: DrawImageRotatedAt(x(), y(), pick(60), pick(60), scale, angle, h, transparent, pick(2)); break;
        case 5: DrawImageStretched(x(), y(), x(), y(), h, transparent); break;
        case 6: DrawImageQuad(x(), y(), x(), y(), x(), y(), x(), y(), h, transparent); break;
        case 7: DrawRect(x(), y(), x(), y(), rng() & 0xFFFFFF, pick(2)); break;
        case 8: DrawLineSegment(x(), y(), x(), y(), rng() & 0xFFFFFF, pick(3) == 0 ? 1 + pick(9) : 1); break;
        case 9: {
            const std::string text = "Band " + std::to_string(pick(1000)) + (pick(2) ? "\nwgy" : " AQ|_");
            SetDefaultFontSize(10 + pick(30));
            DrawFormattedText(x(), y(), rng() & 0xFFFFFF, "%s", text.c_str());
            break;
        }
        case 10: {
            const int cx = x(), cy = y();
            CaptureScreenToImage(cx, cy, cx + 90, cy + 70, pics.capture);
            break;
        }
        case 11: reads.push_back(kit::FrameBuffer()[pick(kPixels)]); break;
        case 12: {  // a picture made, drawn and released before the screen is read
            std::vector<uint32_t> px(12 * 10);
            for (auto& c : px) c = rng();
            const int t = kit::ImageFromPixels(12, 10, px.data());
            DrawImageRotated(x(), y(), 4.0, angle, t, 1, 0);
            ReleaseImage(t);
            break;
        }
        case 13:
            if (pick(40) == 0) ClearDrawTarget();
            break;
        default: {  // sprites along band edges: rows and heights of every small size
            const int row = pick(48) * 10 + pick(3) - 1;
            DrawImage(x(), row, h, transparent);
            DrawRect(x(), row, x(), row + 1 + pick(3), rng() & 0xFFFFFF, 1);
            break;
        }
    }
}

struct Screen {
    std::vector<uint32_t> screen, reads;
};

// The same random steps, painted with `threads` threads in bands of `rows` rows.
Screen Paint(unsigned seed, int steps, int threads, int rows) {
    kit::ResetForTests();
    kit::SetRenderThreads(threads);
    kit::SetRenderBandRows(rows);
    kit::SetEveryThreadPaintsForTests(true);
    std::mt19937 rng(seed);
    const Pictures pics = MakePictures(rng);
    uint32_t* fb = kit::FrameBuffer();
    for (int i = 0; i < kPixels; ++i) fb[i] = rng() & 0xFFFFFF;
    Screen run;
    for (int i = 0; i < steps; ++i) RandomStep(rng, pics, run.reads);
    run.screen.assign(kit::FrameBuffer(), kit::FrameBuffer() + kPixels);
    kit::ResetForTests();
    return run;
}

TEST(RendererBands, PaintExactlyWhatDrawingEachCallPaints) {
    constexpr int kSteps = RENDER_BANDS_STEPS;
    const unsigned seed = 2026;
    const Screen plain = Paint(seed, kSteps, 0, 0);
    int changed = 0;
    {
        std::mt19937 rng(seed);
        MakePictures(rng);
        for (int i = 0; i < kPixels; ++i) changed += plain.screen[static_cast<size_t>(i)] != (rng() & 0xFFFFFF);
    }
    EXPECT_GT(changed, kPixels / 2);
    EXPECT_GT(plain.reads.size(), static_cast<size_t>(kSteps / 50));
    const int cases[][2] = {{1, 0}, {2, 0}, {3, 0}, {8, 0}, {1, 7}, {2, 1}, {3, 10}, {8, 61}, {3, 479}};
    for (const auto& c : cases) {
        const Screen banded = Paint(seed, kSteps, c[0], c[1]);
        int differing = 0;
        for (int i = 0; i < kPixels; ++i) differing += banded.screen[static_cast<size_t>(i)] != plain.screen[static_cast<size_t>(i)];
        EXPECT_EQ(differing, 0) << c[0] << " threads, bands of " << c[1] << " rows";
        EXPECT_EQ(banded.reads, plain.reads) << c[0] << " threads, bands of " << c[1] << " rows";
    }
}

// QUARROWEN_RENDER_THREADS sets the default (0: the plain path); without it, one per core.
TEST(RendererBands, ThreadsComeFromTheEnvironmentOrTheMachine) {
    const char* before = std::getenv("QUARROWEN_RENDER_THREADS");
    const std::string saved = before ? before : "";
    const struct {
        const char* value;
        int low, high;
    } cases[] = {{"0", 0, 0}, {"3", 3, 3}, {"", 1, 8}, {"two", 1, 8}, {"-1", 1, 8}};
    for (const auto& c : cases) {
        setenv("QUARROWEN_RENDER_THREADS", c.value, 1);
        kit::ResetForTests();
        EXPECT_GE(kit::RenderThreads(), c.low) << '"' << c.value << '"';
        EXPECT_LE(kit::RenderThreads(), c.high) << '"' << c.value << '"';
    }
    if (before)
        setenv("QUARROWEN_RENDER_THREADS", saved.c_str(), 1);
    else
        unsetenv("QUARROWEN_RENDER_THREADS");
    kit::SetRenderThreads(2);  // the kit call wins over the environment
    EXPECT_EQ(kit::RenderThreads(), 2);
    kit::ResetForTests();
}

}  // namespace
