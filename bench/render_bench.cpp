// The renderer's heaviest primitives, headless, painted by one worker and by four.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/kit_internal.h"

namespace {

// A soft round 32 x 32 spark, coloured across.
int MakeSprite() {
    // The pixels are built in a plain vector and handed to kit::ImageFromPixels, whose returned
    // handle is what the draw calls take.
    std::vector<uint32_t> px(32 * 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const double d = std::hypot(x - 15.5, y - 15.5);
            // Opaque within radius 12 of the centre, fading linearly to nothing at 16: d = 14
            // gives (16 - 14) / 4 * 255 = 127, and corners beyond 16 stay clear.
            const int a = d < 12 ? 255 : (d < 16 ? static_cast<int>((16 - d) / 4 * 255) : 0);
            // Alpha in the top byte, red rising with x and green with y in steps of 8, so x = 31
            // gives 248 and no channel spills past 255.
            px[y * 32 + x] = (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(x * 8) << 16) |
                             (static_cast<uint32_t>(y * 8) << 8) | 0x80u;
        }
    return kit::ImageFromPixels(32, 32, px.data());
}

int MakeLayer(uint32_t argb) {
    std::vector<uint32_t> px(SCREEN_WIDTH * SCREEN_HEIGHT);
    // XOR with the low six bits of the index varies each pixel slightly, the pattern repeating
    // every 64 pixels.
    for (size_t i = 0; i < px.size(); ++i) px[i] = argb ^ static_cast<uint32_t>(i & 0x3F);
    return kit::ImageFromPixels(SCREEN_WIDTH, SCREEN_HEIGHT, px.data());
}

void BM_AdditiveRotatedSprites(benchmark::State& state) {
    // Each benchmark resets the kit before and after, so the worker count and images of one case
    // do not carry into the next.
    kit::ResetForTests();
    // state.range(0) is the worker count registered below by Arg(1) and Arg(4).
    kit::SetRenderThreads(static_cast<int>(state.range(0)));
    SetFilterMode(1);
    const int sprite = MakeSprite();
    std::mt19937 rng(7);
    struct Spark {
        int x, y;
        double angle;
    };
    std::vector<Spark> sparks(1000);
    for (auto& s : sparks)
        s = {static_cast<int>(rng() % 640), static_cast<int>(rng() % 480), (rng() % 6283) / 1000.0};
    for (auto _ : state) {
        // The blend mode is set inside the loop and put back to BLEND_NONE after, so each
        // iteration starts from the same state.
        SetBlendMode(BLEND_ADD, 160);
        for (const auto& s : sparks) DrawImageRotated(s.x, s.y, 1.0, s.angle, sprite, 1);
        SetBlendMode(BLEND_NONE, 0);
        benchmark::DoNotOptimize(kit::FrameBuffer()[0]);
    }
    kit::ResetForTests();
}
BENCHMARK(BM_AdditiveRotatedSprites)->ArgName("workers")->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_ThreeFullScreenAlphaLayers(benchmark::State& state) {
    kit::ResetForTests();
    kit::SetRenderThreads(static_cast<int>(state.range(0)));
    // Three full-screen layers whose top bytes are FF, C0 and 80, all drawn with blend alpha 170.
    const int layers[3] = {MakeLayer(0xFF204080u), MakeLayer(0xC0806040u), MakeLayer(0x80FFFFFFu)};
    for (auto _ : state) {
        SetBlendMode(BLEND_ALPHA, 170);
        for (int h : layers) DrawImage(0, 0, h, 1);
        SetBlendMode(BLEND_NONE, 0);
        benchmark::DoNotOptimize(kit::FrameBuffer()[0]);
    }
    kit::ResetForTests();
}
BENCHMARK(BM_ThreeFullScreenAlphaLayers)->ArgName("workers")->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// A scene as the town and the events draw it: an opaque backdrop, three standing figures
// with soft edges, a half-veiled message box. Mostly plain copies and alpha rows.
void BM_BackdropAndFigures(benchmark::State& state) {
    kit::ResetForTests();
    kit::SetRenderThreads(static_cast<int>(state.range(0)));
    const int backdrop = MakeLayer(0xFF305070u);
    std::vector<uint32_t> figure(260 * 420), box(600 * 120);
    for (int y = 0; y < 420; ++y)
        for (int x = 0; x < 260; ++x) {
            // Distance scaled by the half-width and half-height, so 1.0 lies on the ellipse
            // touching the image's edges.
            const double d = std::hypot((x - 130) / 130.0, (y - 210) / 210.0);
            // Opaque up to 0.9, then fading: d = 0.95 gives (1 - 0.95) * 2550 = 127.
            const uint32_t a = d < 0.9 ? 255 : (d < 1 ? static_cast<uint32_t>((1 - d) * 2550) : 0);
            figure[y * 260 + x] = a << 24 | static_cast<uint32_t>(x) << 16 | static_cast<uint32_t>(y / 2) << 8 | 0x40u;
        }
    for (auto& c : box) c = 0xFF203060u;
    const int stand = kit::ImageFromPixels(260, 420, figure.data());
    const int message = kit::ImageFromPixels(600, 120, box.data());
    for (auto _ : state) {
        ClearDrawTarget();
        DrawImage(0, 0, backdrop, 1);
        // Figures at x = -40, 160 and 360; the first hangs past the left edge, so clipping is part
        // of what is timed.
        for (int k = 0; k < 3; ++k) DrawImage(-40 + 200 * k, 40, stand, 1);
        DrawImageMirrored(400, 60, stand, 1);
        SetBlendMode(BLEND_ALPHA, 190);
        DrawImage(20, 340, message, 1);
        SetBlendMode(BLEND_NONE, 0);
        benchmark::DoNotOptimize(kit::FrameBuffer()[0]);
    }
    kit::ResetForTests();
}
BENCHMARK(BM_BackdropAndFigures)->ArgName("workers")->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_FullScreenCapture(benchmark::State& state) {
    kit::ResetForTests();
    kit::SetRenderThreads(static_cast<int>(state.range(0)));
    const int canvas = CreateBlankImage(SCREEN_WIDTH, SCREEN_HEIGHT);
    for (auto _ : state) {
        CaptureScreenToImage(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, canvas);
        // The capture's only result is the image's memory, so ClobberMemory keeps that write from
        // being dropped.
        benchmark::ClobberMemory();
    }
    kit::ResetForTests();
}
BENCHMARK(BM_FullScreenCapture)->ArgName("workers")->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// The battle entry's spin: the captured screen drawn rotated and zoomed, twice.
void BM_CaptureSpin(benchmark::State& state) {
    kit::ResetForTests();
    kit::SetRenderThreads(static_cast<int>(state.range(0)));
    SetFilterMode(1);
    const int canvas = CreateBlankImage(SCREEN_WIDTH, SCREEN_HEIGHT);
    for (auto _ : state) {
        CaptureScreenToImage(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, canvas);
        // Zoom 3.0 and angle 3.5 radians about (360, 240); the second draw repeats it in
        // BLEND_INVERT at 200.
        DrawImageRotated(360, 240, 3.0, 3.5, canvas, 0);
        SetBlendMode(BLEND_INVERT, 200);
        DrawImageRotated(360, 240, 3.0, 3.5, canvas, 0);
        SetBlendMode(BLEND_NONE, 0);
        benchmark::DoNotOptimize(kit::FrameBuffer()[0]);
    }
    kit::ResetForTests();
}
BENCHMARK(BM_CaptureSpin)->ArgName("workers")->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_TwoHundredLinesOfText(benchmark::State& state) {
    kit::ResetForTests();
    kit::SetRenderThreads(static_cast<int>(state.range(0)));
    SetDefaultFontStyle(3);
    SetDefaultFontSize(15);
    const char* line = "\x94\x5C\x97\xCD\x95\x5C\x82\xC6\x83\x5C\x83\x74\x83\x67 HP 123/456 SP 78/90";
    for (auto _ : state) {
        // Lines alternate between x = 0 and x = 320, and y = (i * 12) % 460 wraps: i = 39 gives
        // 468 % 460 = 8, so later lines overlap earlier ones.
        for (int i = 0; i < 200; ++i) DrawFormattedText((i % 2) * 320, (i * 12) % 460, 0xFFFFFF, "%s", line);
        benchmark::DoNotOptimize(kit::FrameBuffer()[0]);
    }
    kit::ResetForTests();
}
BENCHMARK(BM_TwoHundredLinesOfText)->ArgName("workers")->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
