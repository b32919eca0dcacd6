// The software renderer, pixel by pixel on small pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "platform/kit_internal.h"

namespace {

constexpr double kHalfTurn = 3.14159265358979323846;

// Returns a reference into the frame buffer, which is stored row by row, so (x, y) is element y *
// SCREEN_WIDTH + x; callers must keep both coordinates on the screen.
uint32_t& Px(int x, int y) { return kit::FrameBuffer()[y * SCREEN_WIDTH + x]; }

// The tests fill with colours whose top byte is 0, which is why the expected screen values below
// are written as 0x00RRGGBB.
void FillScreen(uint32_t c) { std::fill(kit::FrameBuffer(), kit::FrameBuffer() + SCREEN_WIDTH * SCREEN_HEIGHT, c); }

// Shift 16 gives red, 8 gives green and 0 gives blue, which is how Near reads a screen pixel.
int Channel(uint32_t c, int shift) { return static_cast<int>((c >> shift) & 255); }

// Each colour channel within tol of the expected one.
::testing::AssertionResult Near(uint32_t got, int r, int g, int b, int tol = 2) {
    // The top byte is never compared. The default tolerance of 2 absorbs the gap between the
    // double-precision formulas below and the renderer's integer rounding; for example, a wanted
    // 116 accepts 114 to 118.
    const int d[3] = {Channel(got, 16) - r, Channel(got, 8) - g, Channel(got, 0) - b};
    for (int v : d)
        if (std::abs(v) > tol)
            return ::testing::AssertionFailure() << std::hex << "got 0x" << got << std::dec << ", want (" << r
                                                 << ", " << g << ", " << b << ")";
    return ::testing::AssertionSuccess();
}

// Pixels are given as ARGB, and the returned value is the picture handle that the draw calls take.
int Picture(int w, int h, std::vector<uint32_t> px) { return kit::ImageFromPixels(w, h, px.data()); }

// Counts the pixels that differ from the fill colour, so a test can check that a draw touched
// exactly as many pixels as the picture covers, such as 16 for an 8 x 2 picture at scale 1.
int ChangedPixels(uint32_t background) {
    return static_cast<int>(std::count_if(kit::FrameBuffer(), kit::FrameBuffer() + SCREEN_WIDTH * SCREEN_HEIGHT,
                                          [=](uint32_t c) { return c != background; }));
}

// Kit state is reset before and after each test, so blend mode, tint, filter and pictures do not
// carry over between tests. The filter is turned off so that draws take the nearest texel and give
// exact pixel values.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        kit::ResetForTests();
        SetFilterMode(0);
    }
    void TearDown() override { kit::ResetForTests(); }
};

// These are opaque ARGB colours; once drawn they read back with a zero top byte, so kRed shows as
// 0x00FF0000.
constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kWhite = 0xFFFFFFFFu;

// ----------------------------------------------------------------------------
// Blend modes
// ----------------------------------------------------------------------------

TEST_F(RenderTest, EachBlendModeFollowsItsFormula) {
    // Pixel 0: colour (200, 100, 50) at alpha 128 over (96, 64, 32); pixel 1: opaque
    // (240, 240, 240) over the same, where ADD saturates and INVERT floors.
    const int h = Picture(2, 1, {0x80C86432u, 0xFFF0F0F0u});
    // These are the channels of the fill 0x00604020: 0x60 = 96, 0x40 = 64 and 0x20 = 32.
    const double dst[3] = {96, 64, 32};
    const double src[2][3] = {{200, 100, 50}, {240, 240, 240}};
    // Pixel 0 has alpha 0x80, which is 128/255, and pixel 1 is opaque.
    const double alpha[2] = {128 / 255.0, 1.0};
    const int p = 200;
    for (int mode : {BLEND_NONE, BLEND_ALPHA, BLEND_ADD, BLEND_INVERT, BLEND_MULTIPLY}) {
        SCOPED_TRACE(mode);
        FillScreen(0x00604020u);
        SetBlendMode(mode, p);
        DrawImage(10, 10, h, 1);
        for (int i = 0; i < 2; ++i) {
            // al is the texel's own alpha and a is that alpha scaled by the parameter. For pixel
            // 0, a = 128/255 * 200/255, about 0.39. BLEND_NONE and BLEND_MULTIPLY use only al, so
            // they ignore the parameter.
            const double al = alpha[i], a = al * p / 255.0;
            int want[3];
            for (int c = 0; c < 3; ++c) {
                const double s = src[i][c], d = dst[c];
                double out = 0;
                switch (mode) {
                    // Because the draw is transparent, BLEND_NONE still mixes by the texel's
                    // alpha.
                    case BLEND_NONE: out = s * al + d * (1 - al); break;
                    case BLEND_ALPHA: out = s * a + d * (1 - a); break;
                    // Worked example with pixel 1's red: 96 + 240 * 200/255 = 96 + 188.2 = 284.2,
                    // which saturates to 255.
                    case BLEND_ADD: out = std::min(255.0, d + s * a); break;
                    // Worked example with pixel 1's blue: 32 - 188.2 is negative, so the result
                    // floors at 0.
                    case BLEND_INVERT: out = std::max(0.0, d - s * a); break;
                    // Worked example with opaque pixel 1's red: 96 * 240/255 = 90.35, which rounds
                    // to 90.
                    case BLEND_MULTIPLY: out = d * (1 - al + al * s / 255); break;
                }
                want[c] = static_cast<int>(std::lround(out));
            }
            EXPECT_TRUE(Near(Px(10 + i, 10), want[0], want[1], want[2])) << "pixel " << i;
        }
        // The pixels on both sides of the 2 x 1 picture keep the fill, showing the draw stays
        // within the picture's width.
        EXPECT_EQ(Px(12, 10), 0x00604020u);
        EXPECT_EQ(Px(9, 10), 0x00604020u);
    }
}

// A texel's colour is premultiplied by its alpha, rounded (colour x alpha / 255): every
// colour at every alpha, drawn over black, where what shows is that colour.
TEST_F(RenderTest, EveryColourAtEveryAlphaIsPremultipliedRounded) {
    // Row a holds alpha a and column c holds colour c. Green is 255 - c and blue is c ^ 0x5A, so
    // the three channels take different values at the same alpha.
    std::vector<uint32_t> px(256 * 256);
    for (uint32_t a = 0; a < 256; ++a)
        for (uint32_t c = 0; c < 256; ++c) px[a * 256 + c] = a << 24 | c << 16 | (255 - c) << 8 | (c ^ 0x5A);
    const int h = kit::ImageFromPixels(256, 256, px.data());
    FillScreen(0);
    DrawImage(0, 0, h, 1);
    int wrong = 0;
    for (uint32_t a = 0; a < 256; ++a)
        for (uint32_t c = 0; c < 256; ++c) {
            // This is integer rounding of v * a / 255. For example, c = 200 at a = 128 gives
            // (25600 + 127) / 255 = 100.
            const auto premul = [a](uint32_t v) { return (v * a + 127) / 255; };
            const uint32_t want = premul(c) << 16 | premul(255 - c) << 8 | premul(c ^ 0x5A);
            // The picture is drawn at (0, 0), so texel (c, a) lands on screen pixel (c, a), and
            // the whole 256 x 256 picture fits on the screen.
            wrong += Px(static_cast<int>(c), static_cast<int>(a)) != want;
        }
    EXPECT_EQ(wrong, 0);
}

// For the three modes that scale by their parameter: 300 reads back as 255 and paints the same
// pixel as 255, while -20 reads back as 0 and leaves the background unchanged.
TEST_F(RenderTest, BlendParameterIsClamped) {
    const int h = Picture(1, 1, {0xFFC86432u});
    for (int mode : {BLEND_ALPHA, BLEND_ADD, BLEND_INVERT}) {
        SCOPED_TRACE(mode);
        FillScreen(0x00404040u);
        SetBlendMode(mode, 255);
        DrawImage(0, 0, h, 1);
        SetBlendMode(mode, 300);
        EXPECT_EQ(kit::CurrentBlendParam(), 255);
        DrawImage(1, 0, h, 1);
        EXPECT_EQ(Px(0, 0), Px(1, 0));
        SetBlendMode(mode, -20);
        EXPECT_EQ(kit::CurrentBlendParam(), 0);
        DrawImage(2, 0, h, 1);
        EXPECT_EQ(Px(2, 0), 0x00404040u);
    }
}

TEST_F(RenderTest, BlendAppliesToRectanglesAndLines) {
    FillScreen(0x00102030u);
    SetBlendMode(BLEND_ADD, 128);
    DrawRect(0, 0, 2, 2, PackColor(200, 100, 0), 1);
    DrawLineSegment(0, 5, 4, 5, PackColor(200, 100, 0));
    // The fill 0x00102030 is (16, 32, 48). With ADD at 128, 200 * 128/255 is about 100 and 100 *
    // 128/255 is about 50, and the blue source 0 adds nothing.
    EXPECT_TRUE(Near(Px(1, 1), 16 + 100, 32 + 50, 48));
    EXPECT_TRUE(Near(Px(2, 5), 16 + 100, 32 + 50, 48));
    SetBlendMode(BLEND_ALPHA, 0);
    DrawRect(0, 10, 5, 15, 0xFFFFFF, 1);
    // With parameter 0, an alpha blend leaves the filled rectangle invisible.
    EXPECT_EQ(Px(2, 12), 0x00102030u);
}

// The white texel and the white rectangle both pick up the tint (255, 128, 0). At ALPHA 128 over
// black, 255 * 128/255 = 128 and 128 * 128/255 is about 64. Under ADD over 10, 255 + 10 saturates,
// 128 + 10 = 138 and 0 + 10 = 10.
TEST_F(RenderTest, TintMultipliesTheSourceUnderEachMode) {
    const int h = Picture(1, 1, {kWhite});
    struct Case {
        int mode, param;
        uint32_t background;
        int r, g, b;
    } cases[] = {
        {BLEND_NONE, 0, 0x000A0A0Au, 255, 128, 0},
        {BLEND_ALPHA, 255, 0x000A0A0Au, 255, 128, 0},
        {BLEND_ALPHA, 128, 0x00000000u, 128, 64, 0},
        {BLEND_ADD, 255, 0x000A0A0Au, 255, 138, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode * 1000 + c.param);
        FillScreen(c.background);
        SetBlendMode(c.mode, c.param);
        SetDrawTint(255, 128, 0);
        DrawImage(3, 3, h, 1);
        DrawRect(5, 5, 6, 6, 0xFFFFFF, 1);
        EXPECT_TRUE(Near(Px(3, 3), c.r, c.g, c.b));
        EXPECT_TRUE(Near(Px(5, 5), c.r, c.g, c.b));
    }
    // Once the tint is back to white and the mode is NONE, the white texel shows unchanged.
    SetDrawTint(255, 255, 255);
    SetBlendMode(BLEND_NONE, 0);
    DrawImage(3, 3, h, 1);
    EXPECT_EQ(Px(3, 3), 0x00FFFFFFu);
}

TEST_F(RenderTest, TransparentFlagHonoursOrIgnoresAlpha) {
    // Texel 0 has alpha 0 and texel 1 has alpha 0x80. With the flag set, the clear texel leaves
    // black and the half-alpha green shows as 128. With the flag cleared, both colours are copied
    // whole and their alpha is ignored.
    const int h = Picture(2, 1, {0x00FF0000u, 0x8000FF00u});
    FillScreen(0);
    DrawImage(0, 0, h, 1);
    EXPECT_EQ(Px(0, 0), 0u);
    EXPECT_TRUE(Near(Px(1, 0), 0, 128, 0));
    DrawImage(0, 1, h, 0);
    EXPECT_EQ(Px(0, 1), 0x00FF0000u);
    EXPECT_EQ(Px(1, 1), 0x0000FF00u);
    // Also through the transformed draws.
    DrawImageStretched(0, 2, 2, 3, h, 0);
    EXPECT_EQ(Px(0, 2), 0x00FF0000u);
}

// ----------------------------------------------------------------------------
// Pictures
// ----------------------------------------------------------------------------

TEST_F(RenderTest, PlainAndMirroredDrawsCopyPixelsAndClip) {
    // Drawn at x = -1, the red column falls off the screen, so green lands on column 0.
    const int h = Picture(3, 1, {kRed, kGreen, kBlue});
    FillScreen(0);
    DrawImage(-1, 0, h, 1);
    EXPECT_EQ(Px(0, 0), 0x0000FF00u);
    EXPECT_EQ(Px(1, 0), 0x000000FFu);
    // The mirrored draw reverses the order, putting blue first, and its last column, red, falls
    // off the right edge.
    DrawImageMirrored(SCREEN_WIDTH - 2, 1, h, 1);
    EXPECT_EQ(Px(SCREEN_WIDTH - 2, 1), 0x000000FFu);
    EXPECT_EQ(Px(SCREEN_WIDTH - 1, 1), 0x0000FF00u);
    DrawImageMirrored(10, 2, h);
    EXPECT_EQ(Px(10, 2), 0x000000FFu);
    EXPECT_EQ(Px(12, 2), 0x00FF0000u);
}

// An 8 x 2 green bar whose right quarter is red: where the red end lands shows the turn.
TEST_F(RenderTest, RotationTurnsClockwiseAndNegativeScaleTurnsHalfWay) {
    // The bar spans columns 46 to 53 around (50, 50) at scale 1, so the red columns 6 and 7 land
    // on 52 and 53, and column 1 is green on 47. At scale 2 the bar spans 42 to 57, with red from
    // 54.
    std::vector<uint32_t> px(16, kGreen);
    for (int y = 0; y < 2; ++y) px[y * 8 + 6] = px[y * 8 + 7] = kRed;
    const int h = Picture(8, 2, px);
    struct Case {
        double scale, angle;
        int redX, redY, greenX, greenY;
    } cases[] = {
        {1, 0, 52, 50, 47, 50},                 // right
        {1, kHalfTurn / 2, 50, 52, 50, 47},     // clockwise: the right end goes down
        {1, -kHalfTurn / 2, 50, 47, 50, 52},    // anticlockwise: up
        {-1, 0, 46, 50, 52, 50},                // a half turn: left
        {-1, kHalfTurn / 2, 50, 46, 50, 52},    // a half turn more than clockwise: up
        {2, 0, 56, 50, 52, 50},                 // twice as long
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale * 100 + c.angle);
        FillScreen(0);
        DrawImageRotated(50, 50, c.scale, c.angle, h, 1);
        EXPECT_EQ(Px(c.redX, c.redY), 0x00FF0000u);
        EXPECT_EQ(Px(c.greenX, c.greenY), 0x0000FF00u);
    }
    FillScreen(0);
    // At scale 0, nothing is painted.
    DrawImageRotated(50, 50, 0, 0, h, 1);
    EXPECT_EQ(ChangedPixels(0), 0);
    // Mirrored: the red end on the left.
    DrawImageRotated(50, 50, 1, 0, h, 1, 1);
    EXPECT_EQ(Px(46, 50), 0x00FF0000u);
    EXPECT_EQ(Px(52, 50), 0x0000FF00u);
}

TEST_F(RenderTest, RotatedAtPutsThePivotOnThePoint) {
    std::vector<uint32_t> px(16, kGreen);
    px[0] = kRed;
    const int h = Picture(8, 2, px);
    FillScreen(0);
    // Pivot outside the picture, 10 pixels left of its top-left corner.
    DrawImageRotatedAt(100, 100, -10, 0, 1, 0, h, 1);
    EXPECT_EQ(Px(110, 100), 0x00FF0000u);
    EXPECT_EQ(Px(109, 100), 0u);
    EXPECT_EQ(ChangedPixels(0), 16);
    FillScreen(0);
    // A quarter turn clockwise about that pivot: the picture hangs below the point.
    DrawImageRotatedAt(100, 100, -10, 0, 1, kHalfTurn / 2, h, 1);
    EXPECT_EQ(Px(99, 110), 0x00FF0000u);
    EXPECT_EQ(Px(110, 100), 0u);
    EXPECT_EQ(ChangedPixels(0), 16);
    FillScreen(0);
    // A negative scale turns it a half turn about the pivot: up and left of the point.
    DrawImageRotatedAt(100, 100, -10, 0, -1, 0, h, 1);
    EXPECT_EQ(Px(89, 99), 0x00FF0000u);
    EXPECT_EQ(ChangedPixels(0), 16);
}

// A 4 x 2 box gives each texel a 2 x 2 block, 8 pixels in all. Swapping the x corners swaps the
// colours, while swapping the y corners of a one-row picture changes nothing visible.
TEST_F(RenderTest, ReversedStretchMirrors) {
    const int h = Picture(2, 1, {kRed, kBlue});
    struct Case {
        int x1, y1, x2, y2;
        uint32_t left, right;
    } cases[] = {
        {10, 0, 14, 2, 0x00FF0000u, 0x000000FFu},
        {14, 0, 10, 2, 0x000000FFu, 0x00FF0000u},
        {10, 2, 14, 0, 0x00FF0000u, 0x000000FFu},  // upside down: one row, same order
    };
    for (const Case& c : cases) {
        FillScreen(0);
        DrawImageStretched(c.x1, c.y1, c.x2, c.y2, h, 1);
        EXPECT_EQ(Px(10, 0), c.left);
        EXPECT_EQ(Px(11, 1), c.left);
        EXPECT_EQ(Px(12, 0), c.right);
        EXPECT_EQ(Px(13, 1), c.right);
        EXPECT_EQ(ChangedPixels(0), 8);
    }
    FillScreen(0);
    // A box of zero width paints nothing.
    DrawImageStretched(10, 0, 10, 5, h, 1);
    EXPECT_EQ(ChangedPixels(0), 0);
}

TEST_F(RenderTest, BilinearFilterBlendsNeighbours) {
    const int h = Picture(2, 1, {0xFF000000u, kWhite});
    SetFilterMode(1);
    FillScreen(0);
    // Pixel centre 1.5 maps to texel coordinate 0.75, a quarter of the way from texel 0's centre
    // to texel 1's, giving 255/4, about 64. Centre 2.5 maps to 1.25, giving about 191. Pixels 0
    // and 3 take the end texels unmixed.
    DrawImageStretched(0, 0, 4, 1, h, 1);
    EXPECT_TRUE(Near(Px(0, 0), 0, 0, 0));
    EXPECT_TRUE(Near(Px(1, 0), 64, 64, 64));
    EXPECT_TRUE(Near(Px(2, 0), 191, 191, 191));
    EXPECT_TRUE(Near(Px(3, 0), 255, 255, 255));
    // A plain draw copies pixels whatever the filter.
    DrawImage(0, 1, h, 1);
    EXPECT_EQ(Px(0, 1), 0u);
    EXPECT_EQ(Px(1, 1), 0x00FFFFFFu);
}

TEST_F(RenderTest, QuadMapsCornersInOrder) {
    const int h = Picture(2, 2, {kRed, kGreen, kBlue, kWhite});
    FillScreen(0);
    // The corners run top-left, top-right, bottom-right, bottom-left. The 10 x 10 square has right
    // and bottom edges left out, giving 100 pixels, and each texel fills a 5 x 5 block.
    DrawImageQuad(10, 10, 20, 10, 20, 20, 10, 20, h, 1);
    EXPECT_EQ(Px(12, 12), 0x00FF0000u);
    EXPECT_EQ(Px(17, 12), 0x0000FF00u);
    EXPECT_EQ(Px(12, 17), 0x000000FFu);
    EXPECT_EQ(Px(17, 17), 0x00FFFFFFu);
    EXPECT_EQ(ChangedPixels(0), 100);
    // Turned a quarter: the top-left corner on the top-right point.
    FillScreen(0);
    // Every corner moves one place clockwise, so the picture turns a quarter.
    DrawImageQuad(20, 10, 20, 20, 10, 20, 10, 10, h, 1);
    EXPECT_EQ(Px(17, 12), 0x00FF0000u);
    EXPECT_EQ(Px(17, 17), 0x0000FF00u);
    EXPECT_EQ(Px(12, 12), 0x000000FFu);
    EXPECT_EQ(Px(12, 17), 0x00FFFFFFu);
}

TEST_F(RenderTest, QuadTrianglesMeetWithoutGapsOrOverlap) {
    const int h = Picture(1, 1, {0xFF0A0A0Au});
    // ADD at 255 with a 0x0A texel makes each pixel painted once read 0x0A0A0A, while a pixel
    // painted twice would read 0x141414. Any overlap where the two triangles meet therefore shows.
    SetBlendMode(BLEND_ADD, 255);
    FillScreen(0);
    DrawImageQuad(30, 12, 91, 20, 77, 70, 25, 55, h, 1);
    DrawImageRotated(200, 200, 13.7, 0.3, h, 1);
    // Every painted pixel is painted once.
    for (int i = 0; i < SCREEN_WIDTH * SCREEN_HEIGHT; ++i) {
        const uint32_t c = kit::FrameBuffer()[i];
        ASSERT_TRUE(c == 0 || c == 0x000A0A0Au) << i;
    }
    EXPECT_GT(ChangedPixels(0), 2000);
}

TEST_F(RenderTest, CaptureSeesWhatWasDrawnBefore) {
    FillScreen(0);
    DrawRect(100, 100, 104, 102, 0xFF8000, 1);
    // The fresh canvas reads 0xFF000000 wherever a capture does not reach, and the capture keeps
    // alpha at 0xFF.
    const int canvas = CreateBlankImage(8, 8);
    ASSERT_GT(canvas, 0);
    // The right and bottom corners are left out, so the 4 x 2 rectangle fills canvas columns 0 to
    // 3 of rows 0 and 1. A return of 0 is expected here.
    EXPECT_EQ(CaptureScreenToImage(100, 100, 104, 102, canvas), 0);
    DrawRect(100, 100, 104, 102, 0x0000FF, 1);  // drawn after: not in the capture
    int w = 0, hh = 0;
    const uint32_t* px = kit::ImagePixels(canvas, &w, &hh);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(px[0], 0xFFFF8000u);
    EXPECT_EQ(px[3 + 8], 0xFFFF8000u);
    EXPECT_EQ(px[4], 0xFF000000u);      // outside the rectangle: as it was
    EXPECT_EQ(px[2 * 8], 0xFF000000u);
    // Drawn back, the capture shows the earlier picture.
    ClearDrawTarget();
    DrawImage(0, 0, canvas, 1);
    EXPECT_EQ(Px(1, 1), 0x00FF8000u);
    // A rectangle partly off screen lands with its own top-left at the picture's.
    FillScreen(0x00123456u);
    // Screen (0, 0) goes to canvas (2, 2), keeping the rectangle's own top-left on the canvas's.
    // Canvas texels whose screen pixels lie off screen keep their earlier content.
    CaptureScreenToImage(-2, -2, 4, 4, canvas);
    px = kit::ImagePixels(canvas, &w, &hh);
    EXPECT_EQ(px[0], 0xFFFF8000u);          // untouched: off screen
    EXPECT_EQ(px[2 * 8 + 2], 0xFF123456u);  // screen (0, 0)
}

TEST_F(RenderTest, FarOffCornersClip) {
    FillScreen(0);
    // Last argument 0 draws an outline, which here lies wholly off screen and paints nothing; 1
    // fills, covering every pixel.
    DrawRect(-10000, -10000, 10000, 10000, 0x112233, 0);
    EXPECT_EQ(ChangedPixels(0), 0);
    DrawRect(-10000, -10000, 10000, 10000, 0x112233, 1);
    EXPECT_EQ(ChangedPixels(0x00112233u), 0);
    FillScreen(0);
    // The corners are put in order, so the rectangle's top edge is row 5 across the whole screen.
    DrawRect(10000, 10000, -10000, 5, 0x445566, 0);  // reversed corners: the top edge on row 5
    EXPECT_EQ(Px(0, 5), 0x00445566u);
    EXPECT_EQ(Px(639, 5), 0x00445566u);
    EXPECT_EQ(Px(0, 6), 0u);

    const int h = Picture(2, 2, {kRed, kGreen, kBlue, kWhite});
    FillScreen(0);
    // Only the diagonal x == y is on screen, which gives 480 pixels.
    DrawLineSegment(-10000, -10000, 10000, 10000, 0xFFFFFF);
    EXPECT_EQ(Px(100, 100), 0x00FFFFFFu);
    EXPECT_EQ(Px(479, 479), 0x00FFFFFFu);
    EXPECT_EQ(ChangedPixels(0), 480);
    // From here on, calls at extreme or non-finite coordinates must simply return. The stretched
    // draw is an exception: its box is centred on (320, 240), so each texel covers one screen
    // quadrant.
    DrawLineSegment(INT_MIN, 3, INT_MAX, 3, 0xFFFFFF, 5);
    DrawLineSegment(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0xFFFFFF);
    DrawImageStretched(-20000, -20000, 20640, 20480, h, 1);  // centred on the screen's centre
    EXPECT_EQ(Px(0, 0), 0x00FF0000u);
    EXPECT_EQ(Px(639, 0), 0x0000FF00u);
    EXPECT_EQ(Px(0, 479), 0x000000FFu);
    EXPECT_EQ(Px(639, 479), 0x00FFFFFFu);
    DrawImageStretched(INT_MIN, INT_MIN, INT_MAX, INT_MAX, h, 1);
    DrawImageQuad(-10000, -10000, 10000, -10000, 10000, 10000, -10000, 10000, h, 1);
    DrawImageQuad(INT_MIN, INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MAX, INT_MIN, INT_MAX, h, 1);
    DrawImageRotated(320, 240, 1e9, 0.5, h, 1);
    DrawImageRotated(INT_MAX, INT_MIN, 1e-12, 1e30, h, 1);
    DrawImageRotatedAt(0, 0, INT_MAX, INT_MIN, 3, 1, h, 1);
    DrawImage(INT_MAX, INT_MIN, h, 1);
    DrawImageMirrored(INT_MIN, INT_MAX, h, 1);
    DrawImageRotated(320, 240, NAN, 0, h, 1);
    DrawImageRotated(320, 240, 1, INFINITY, h, 1);
}

TEST_F(RenderTest, RectanglesAndLinesHaveTheirShape) {
    FillScreen(0);
    // The right and bottom corners are left out, giving a 4 x 3 outline with 10 edge pixels.
    DrawRect(10, 10, 14, 13, 0xFFFFFF, 0);
    const char* rows[] = {"####", "#..#", "####"};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(Px(10 + x, 10 + y) != 0, rows[y][x] == '#') << x << "," << y;
    EXPECT_EQ(ChangedPixels(0), 10);
    FillScreen(0);
    // The line from (0, 0) to (4, 2) paints 4 pixels, because its end point is left out.
    DrawLineSegment(0, 0, 4, 2, 0xFFFFFF);  // end point left out
    EXPECT_EQ(ChangedPixels(0), 4);
    EXPECT_NE(Px(0, 0), 0u);
    EXPECT_EQ(Px(4, 2), 0u);
    FillScreen(0);
    // A thickness of 3 centred on row 20 covers rows 19 to 21.
    DrawLineSegment(10, 20, 30, 20, 0xFFFFFF, 3);  // three rows thick
    EXPECT_NE(Px(20, 19), 0u);
    EXPECT_NE(Px(20, 21), 0u);
    EXPECT_EQ(Px(20, 22), 0u);
    EXPECT_EQ(Px(20, 18), 0u);
    // PackColor clamps each channel, so 300 becomes 0xFF and -5 becomes 0.
    EXPECT_EQ(PackColor(300, -5, 0x12), 0xFF0012u);
    // Shallow and steep lines coming onto the screen from above and from the left: the
    // steps whose pixels round onto the first row or column are all painted (steps
    // 108..131 land on row 0, and likewise on column 0).
    FillScreen(0);
    DrawLineSegment(0, -5, 600, 20, 0xFFFFFF);
    // This line runs x = -5 + (y - 100) / 12, so it rounds onto column 0 for y from 154 to 165.
    // That matches 100 + i / 2 for i from 108 to 131.
    DrawLineSegment(-5, 100, 20, 400, 0xFFFFFF);
    for (int i = 108; i < 132; ++i) {
        EXPECT_NE(Px(i, 0), 0u) << i;
        EXPECT_NE(Px(0, 100 + i / 2), 0u) << i;
    }
    EXPECT_EQ(Px(107, 0), 0u);
    EXPECT_EQ(Px(132, 0), 0u);
}

TEST_F(RenderTest, RasterizerOffKeepsStateAndCountsButPaintsNothing) {
    const int h = Picture(1, 1, {kWhite});
    FillScreen(0);
    kit::SetRasterizer(false);
    // With the rasterizer off, the five draws are counted but ClearDrawTarget is not. Blend and
    // tint settings are still recorded, and the screen stays untouched.
    const long before = kit::DrawCallCount();
    SetBlendMode(BLEND_ADD, 77);
    SetDrawTint(1, 2, 3);
    DrawImage(0, 0, h, 1);
    DrawImageRotated(10, 10, 1, 0, h, 1);
    DrawRect(0, 0, 100, 100, 0xFFFFFF, 1);
    DrawLineSegment(0, 0, 100, 100, 0xFFFFFF);
    DrawFormattedText(0, 0, 0xFFFFFF, "%s", "abc");
    ClearDrawTarget();
    EXPECT_EQ(kit::DrawCallCount() - before, 5);
    EXPECT_EQ(kit::CurrentBlendMode(), BLEND_ADD);
    EXPECT_EQ(kit::CurrentBlendParam(), 77);
    int r, g, b;
    kit::CurrentTint(&r, &g, &b);
    // Tint (1, 2, 3) packs into 10203, so a single comparison checks all three channels.
    EXPECT_EQ(r * 10000 + g * 100 + b, 10203);
    EXPECT_EQ(ChangedPixels(0), 0);
    kit::SetRasterizer(true);
}

}  // namespace
