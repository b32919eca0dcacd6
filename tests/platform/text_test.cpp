// Text: code page 932 through the installed Japanese fonts.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/kit_internal.h"

namespace {

constexpr uint32_t kGrey = 0x00808080u;

struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // inclusive bounds of the changed pixels
    int count = 0;
    int bright = 0, dark = 0;  // changed pixels lighter / darker than the grey
};

Box Changed(uint32_t background) {
    Box b;
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            const uint32_t c = kit::FrameBuffer()[y * SCREEN_WIDTH + x];
            if (c == background) continue;
            ++b.count;
            b.x0 = std::min(b.x0, x);
            b.y0 = std::min(b.y0, y);
            b.x1 = std::max(b.x1, x);
            b.y1 = std::max(b.y1, y);
            const int g = static_cast<int>((c >> 8) & 255);
            if (g > 0x80) ++b.bright;
            if (g < 0x80) ++b.dark;
        }
    return b;
}

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        kit::ResetForTests();
        SetDefaultFontStyle(3);
        SetDefaultFontWeight(4);
        SetDefaultFontSize(15);
        SetDefaultFontFace("HG創英角ﾎﾟｯﾌﾟ体", 1);
        Clear();
    }
    void TearDown() override { kit::ResetForTests(); }
    static void Clear() { std::fill(kit::FrameBuffer(), kit::FrameBuffer() + SCREEN_WIDTH * SCREEN_HEIGHT, kGrey); }
};

// Each of these has 0x5C as its second byte; drawn right, each is one full-width letter
// within its own box, and no stray backslash follows.
TEST_F(TextTest, TrailByte5CLettersDrawInsideTheirBox) {
    for (const char* s : {"能", "表", "ソ"}) {
        ASSERT_EQ(static_cast<unsigned char>(s[1]), 0x5C);
        Clear();
        EXPECT_EQ(DrawFormattedText(100, 50, 0xFFFFFF, "%s", s), 0);
        const Box b = Changed(kGrey);
        SCOPED_TRACE(s);
        EXPECT_GT(b.count, 20);
        EXPECT_GT(b.bright, 5);  // the white letter
        EXPECT_GT(b.dark, 5);    // its black edge
        EXPECT_GE(b.x0, 99);
        EXPECT_GE(b.y0, 49);
        EXPECT_LE(b.x1, 100 + 17);
        EXPECT_LE(b.y1, 50 + 20);
    }
    // Two such letters in a row: the second starts one letter further right.
    Clear();
    DrawFormattedText(100, 50, 0xFFFFFF, "%s", "表表");
    const Box two = Changed(kGrey);
    EXPECT_GT(two.x1, 100 + 20);
    EXPECT_LE(two.x1, 100 + 34);
}

TEST_F(TextTest, FormatsWithPrintfAndHonoursColourTintAndBlend) {
    DrawFormattedText(10, 10, 0xFFFFFF, "HP %d/%d", 12, 345);
    const Box formatted = Changed(kGrey);
    const std::vector<uint32_t> first(kit::FrameBuffer(), kit::FrameBuffer() + SCREEN_WIDTH * SCREEN_HEIGHT);
    Clear();
    DrawFormattedText(10, 10, 0xFFFFFF, "%s", "HP 12/345");
    EXPECT_TRUE(std::equal(first.begin(), first.end(), kit::FrameBuffer()));
    EXPECT_GT(formatted.count, 50);

    // Red text: the brightest pixel is red.
    Clear();
    DrawFormattedText(10, 10, PackColor(255, 0, 0), "%s", "赤");
    uint32_t reddest = 0;
    for (int i = 0; i < SCREEN_WIDTH * SCREEN_HEIGHT; ++i) {
        const uint32_t c = kit::FrameBuffer()[i];
        if (((c >> 16) & 255) > ((reddest >> 16) & 255)) reddest = c;
    }
    EXPECT_GT((reddest >> 16) & 255, 200u);
    EXPECT_LT((reddest >> 8) & 255, 60u);

    // Black tint: nothing lighter than the background.
    Clear();
    SetDrawTint(0, 0, 0);
    DrawFormattedText(10, 10, 0xFFFFFF, "%s", "白");
    EXPECT_EQ(Changed(kGrey).bright, 0);
    SetDrawTint(255, 255, 255);

    // Additive at 0 shows nothing; additive draws no black edge.
    Clear();
    SetBlendMode(BLEND_ADD, 0);
    DrawFormattedText(10, 10, 0xFFFFFF, "%s", "白");
    EXPECT_EQ(Changed(kGrey).count, 0);
    SetBlendMode(BLEND_ADD, 255);
    DrawFormattedText(10, 10, 0xFFFFFF, "%s", "白");
    const Box added = Changed(kGrey);
    EXPECT_GT(added.bright, 10);
    EXPECT_EQ(added.dark, 0);

    // Style 2: antialiased without the edge.
    Clear();
    SetBlendMode(BLEND_NONE, 0);
    SetDefaultFontStyle(2);
    DrawFormattedText(10, 10, 0xFFFFFF, "%s", "白");
    const Box plain = Changed(kGrey);
    EXPECT_GT(plain.bright, 10);
    EXPECT_EQ(plain.dark, 0);
}

TEST_F(TextTest, SizeLinesAndClipping) {
    DrawFormattedText(0, 0, 0xFFFFFF, "%s", "口");
    const Box small = Changed(kGrey);
    Clear();
    SetDefaultFontSize(30);
    DrawFormattedText(0, 0, 0xFFFFFF, "%s", "口");
    const Box big = Changed(kGrey);
    EXPECT_GT(big.x1 - big.x0, (small.x1 - small.x0) * 3 / 2);
    SetDefaultFontSize(15);

    // A second line starts below the first.
    Clear();
    DrawFormattedText(0, 0, 0xFFFFFF, "%s", "口\n口");
    const Box lines = Changed(kGrey);
    EXPECT_GT(lines.y1 - lines.y0, 25);
    EXPECT_LT(lines.x1, 20);

    // Off screen and partly off screen: nothing breaks.
    Clear();
    DrawFormattedText(-100000, 200, 0xFFFFFF, "%s", "ソ能表");
    DrawFormattedText(200, 100000, 0xFFFFFF, "%s", "ソ能表");
    EXPECT_EQ(Changed(kGrey).count, 0);
    DrawFormattedText(632, 472, 0xFFFFFF, "%s", "ソ能表");
    DrawFormattedText(-8, -8, 0xFFFFFF, "%s", "ソ能表");
    EXPECT_GT(Changed(kGrey).count, 0);
    // A lone lead byte at the end and half-width katakana decode without harm.
    DrawFormattedText(10, 300, 0xFFFFFF, "%s", "ｱｲｳ\x81");
    std::string longText(3000, 'a');
    DrawFormattedText(0, 400, 0xFFFFFF, "%s", longText.c_str());
}

}  // namespace
