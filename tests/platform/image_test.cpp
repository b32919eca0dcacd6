// Pictures: loading, strips, cuts, blank pictures, handles.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/kit_internal.h"

namespace fs = std::filesystem;

namespace {

uint32_t Px(int x, int y) { return kit::FrameBuffer()[y * SCREEN_WIDTH + x]; }

bool ScreenIs(uint32_t c) {
    return std::all_of(kit::FrameBuffer(), kit::FrameBuffer() + SCREEN_WIDTH * SCREEN_HEIGHT,
                       [=](uint32_t p) { return p == c; });
}

class ImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        kit::ResetForTests();
        dir = fs::temp_directory_path() / ("qimage_" + std::to_string(::getpid()));
        fs::create_directories(dir / "img");
        SetRootDirectory(dir.string());
    }
    void TearDown() override {
        SetRootDirectory(".");
        fs::remove_all(dir);
        kit::SetPictureReuse(false);
        kit::SetSettledSecondsForTests(-1);
        kit::ResetForTests();
    }
    // A w x h picture whose pixel (x, y) is 0xFF000000 | (x << 8) | y.
    std::string WriteGrid(const char* name, int w, int h) {
        std::vector<uint32_t> px(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = 0xFF000000u | (x << 8) | y;
        const fs::path path = dir / "img" / name;
        EXPECT_TRUE(kit::SavePng(path.string(), w, h, px.data()));
        return path.string();
    }
    fs::path dir;
};

TEST_F(ImageTest, LoadsAPngWithItsPixelsAndSize) {
    WriteGrid("grid.png", 5, 3);
    std::vector<uint32_t> alpha = {0x80FF0000u, 0x00000000u};
    ASSERT_TRUE(kit::SavePng((dir / "img" / "alpha.png").string(), 2, 1, alpha.data()));
    const int h = LoadImageFile("img/grid.png");
    ASSERT_GT(h, 0);
    int w = 0, hh = 0;
    EXPECT_EQ(GetImageSize(h, &w, &hh), 0);
    EXPECT_EQ(w, 5);
    EXPECT_EQ(hh, 3);
    const uint32_t* px = kit::ImagePixels(h, &w, &hh);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(px[2 * 5 + 4], 0xFF000402u);
    const int a = LoadImageFile("img/alpha.png");
    ASSERT_GT(a, 0);
    EXPECT_EQ(kit::ImagePixels(a, nullptr, nullptr)[0], 0x80FF0000u);
    EXPECT_EQ(kit::LiveImageCount(), 2);
}

TEST_F(ImageTest, PathIsCodePage932) {
    const std::vector<uint32_t> px = {0xFF102030u};
    ASSERT_TRUE(kit::SavePng((dir / "img" / fs::path(u8"表示.png")).string(), 1, 1, px.data()));
    EXPECT_GT(LoadImageFile("img/表示.png"), 0);
}

TEST_F(ImageTest, BadFilesGiveMinusOne) {
    const std::string good = WriteGrid("good.png", 16, 16);
    std::ifstream in(good, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 60u);
    std::string corrupt = bytes;
    for (size_t i = 40; i < corrupt.size() - 12; ++i) corrupt[i] = static_cast<char>(corrupt[i] ^ 0x5A);
    std::string badHeader = bytes;
    badHeader[1] = 'X';
    struct Case {
        const char* name;
        std::string content;
    } cases[] = {
        {"truncated.png", bytes.substr(0, bytes.size() / 2)},
        {"header_only.png", bytes.substr(0, 8)},
        {"corrupt.png", corrupt},
        {"not_png.png", badHeader},
        {"empty.png", ""},
    };
    for (const Case& c : cases) {
        std::ofstream(dir / "img" / c.name, std::ios::binary) << c.content;
        const std::string path = std::string("img/") + c.name;
        EXPECT_EQ(LoadImageFile(path.c_str()), -1) << c.name;
        int handles[2] = {0, 0};
        EXPECT_EQ(LoadImageStrip(path.c_str(), 2, 2, 1, 1, 1, handles), -1) << c.name;
        EXPECT_EQ(handles[0], -1);
        EXPECT_EQ(handles[1], -1);
    }
    EXPECT_EQ(LoadImageFile("img/missing.png"), -1);
    EXPECT_EQ(LoadImageFile(""), -1);
    EXPECT_EQ(LoadImageFile(nullptr), -1);
    EXPECT_EQ(kit::LiveImageCount(), 0);
}

TEST_F(ImageTest, StripCutsCellsRowByRow) {
    WriteGrid("strip.png", 6, 4);  // 3 across, 2 down, cells of 2 x 2
    int h[5] = {};
    ASSERT_EQ(LoadImageStrip("img/strip.png", 5, 3, 2, 2, 2, h), 0);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_GT(h[i], 0);
        int w = 0, hh = 0;
        const uint32_t* px = kit::ImagePixels(h[i], &w, &hh);
        EXPECT_EQ(w, 2);
        EXPECT_EQ(hh, 2);
        const uint32_t x = (i % 3) * 2, y = (i / 3) * 2;
        EXPECT_EQ(px[0], 0xFF000000u | (x << 8) | y);
        EXPECT_EQ(px[3], 0xFF000000u | ((x + 1) << 8) | (y + 1));
    }
    // A grid larger than the sheet gives no handles at all.
    int bad[7] = {};
    EXPECT_EQ(LoadImageStrip("img/strip.png", 6, 3, 2, 3, 2, bad), -1);
    EXPECT_TRUE(std::all_of(bad, bad + 6, [](int v) { return v == -1; }));
    EXPECT_EQ(LoadImageStrip("img/strip.png", 7, 3, 2, 2, 2, bad), -1);  // more cells than the grid
    EXPECT_EQ(kit::LiveImageCount(), 5);
}

TEST_F(ImageTest, CutSurvivesItsReleasedSource) {
    WriteGrid("sheet.png", 8, 8);
    const int sheet = LoadImageFile("img/sheet.png");
    const int cut = CutSubImage(2, 3, 4, 2, sheet);
    ASSERT_GT(cut, 0);
    EXPECT_EQ(CutSubImage(6, 0, 4, 2, sheet), -1);  // reaches past the right edge
    EXPECT_EQ(CutSubImage(-1, 0, 2, 2, sheet), -1);
    EXPECT_EQ(CutSubImage(0, 0, 0, 2, sheet), -1);
    EXPECT_EQ(ReleaseImage(sheet), 0);
    int w = 0, h = 0;
    EXPECT_EQ(GetImageSize(cut, &w, &h), 0);
    EXPECT_EQ(w * 10 + h, 42);
    std::fill(kit::FrameBuffer(), kit::FrameBuffer() + SCREEN_WIDTH * SCREEN_HEIGHT, 0u);
    DrawImage(0, 0, cut, 0);
    EXPECT_EQ(Px(0, 0), 0x00000203u);
    EXPECT_EQ(Px(3, 1), 0x00000504u);
}

// Reuse (the fuzz targets): a file is decoded once and its handles share the pictures,
// yet each handle still behaves as a picture of its own.
TEST_F(ImageTest, ReusedPicturesComeFromTheFirstLoadAndStayApart) {
    WriteGrid("grid.png", 4, 2);
    WriteGrid("strip.png", 4, 2);
    kit::SetPictureReuse(true);
    const int a = LoadImageFile("img/grid.png");
    int cells[2] = {}, narrow[4] = {};
    ASSERT_EQ(LoadImageStrip("img/strip.png", 2, 2, 1, 2, 2, cells), 0);
    WriteGrid("grid.png", 3, 3);  // changed on disk: the kept pictures are handed out
    WriteGrid("strip.png", 3, 3);
    const int b = LoadImageFile("img/grid.png");
    ASSERT_GT(a, 0);
    ASSERT_GT(b, a);
    int w = 0, h = 0;
    EXPECT_EQ(kit::ImagePixels(b, &w, &h)[5], 0xFF000101u);
    EXPECT_EQ(w * 10 + h, 42);
    int again[2] = {};
    ASSERT_EQ(LoadImageStrip("img/strip.png", 2, 2, 1, 2, 2, again), 0);
    EXPECT_EQ(kit::ImagePixels(again[1], nullptr, nullptr)[0], 0xFF000200u);
    // Another grid of the same file is cut from the file as it is now.
    ASSERT_EQ(LoadImageStrip("img/strip.png", 4, 3, 3, 1, 1, narrow), 0);
    EXPECT_EQ(kit::ImagePixels(narrow[3], nullptr, nullptr)[0], 0xFF000001u);

    // A capture into one handle leaves the others and later loads as they were.
    std::fill(kit::FrameBuffer(), kit::FrameBuffer() + SCREEN_WIDTH * SCREEN_HEIGHT, 0x123456u);
    EXPECT_EQ(CaptureScreenToImage(0, 0, 4, 2, a), 0);
    EXPECT_EQ(kit::ImagePixels(a, nullptr, nullptr)[0], 0xFF123456u);
    EXPECT_EQ(kit::ImagePixels(b, nullptr, nullptr)[0], 0xFF000000u);
    const int c = LoadImageFile("img/grid.png");
    EXPECT_EQ(kit::ImagePixels(c, nullptr, nullptr)[7], 0xFF000301u);
    // Releasing a handle leaves the others drawable.
    EXPECT_EQ(ReleaseImage(b), 0);
    std::fill(kit::FrameBuffer(), kit::FrameBuffer() + SCREEN_WIDTH * SCREEN_HEIGHT, 0u);
    DrawImage(0, 0, c, 0);
    EXPECT_EQ(Px(3, 1), 0x00000301u);
    EXPECT_EQ(kit::LiveImageCount(), 10);

    // Off: forgotten, the file is read as it is now.
    kit::SetPictureReuse(false);
    const int d = LoadImageFile("img/grid.png");
    EXPECT_EQ(GetImageSize(d, &w, &h), 0);
    EXPECT_EQ(w * 10 + h, 33);
}

// A file loaded again while it is unchanged hands out the pictures of its first load, also
// once every handle of them is gone; each handle still behaves as a picture of its own, and
// a file changed since is read as it is now. (A file changed in the last few seconds is
// read afresh every time: here every file counts as settled, but for the last.)
TEST_F(ImageTest, AnUnchangedFileIsReadOnceAndAChangedOneAfresh) {
    WriteGrid("grid.png", 4, 2);
    WriteGrid("strip.png", 4, 2);
    kit::SetSettledSecondsForTests(0);
    const long before = kit::CostsSoFar().filesLoaded;
    const int a = LoadImageFile("img/grid.png");
    const int b = LoadImageFile("img/grid.png");
    int cells[2] = {}, again[2] = {};
    ASSERT_EQ(LoadImageStrip("img/strip.png", 2, 2, 1, 2, 2, cells), 0);
    const uint32_t* second = kit::ImagePixels(cells[1], nullptr, nullptr);
    ReleaseImage(cells[0]);
    ReleaseImage(cells[1]);
    ASSERT_EQ(LoadImageStrip("img/strip.png", 2, 2, 1, 2, 2, again), 0);
    EXPECT_EQ(kit::CostsSoFar().filesLoaded - before, 2);
    EXPECT_EQ(kit::ImagePixels(a, nullptr, nullptr), kit::ImagePixels(b, nullptr, nullptr));
    EXPECT_EQ(kit::ImagePixels(again[1], nullptr, nullptr), second);
    EXPECT_EQ(second[0], 0xFF000200u);

    std::fill(kit::FrameBuffer(), kit::FrameBuffer() + SCREEN_WIDTH * SCREEN_HEIGHT, 0x123456u);
    EXPECT_EQ(CaptureScreenToImage(0, 0, 4, 2, a), 0);
    EXPECT_EQ(kit::ImagePixels(a, nullptr, nullptr)[0], 0xFF123456u);
    EXPECT_EQ(kit::ImagePixels(b, nullptr, nullptr)[0], 0xFF000000u);
    EXPECT_EQ(kit::ImagePixels(LoadImageFile("img/grid.png"), nullptr, nullptr)[0], 0xFF000000u);

    WriteGrid("grid.png", 3, 3);
    int w = 0, h = 0;
    EXPECT_EQ(GetImageSize(LoadImageFile("img/grid.png"), &w, &h), 0);
    EXPECT_EQ(w * 10 + h, 33);
    EXPECT_EQ(kit::CostsSoFar().filesLoaded - before, 3);

    kit::SetSettledSecondsForTests(-1);
    WriteGrid("fresh.png", 2, 2);
    const int c = LoadImageFile("img/fresh.png");
    const int d = LoadImageFile("img/fresh.png");
    EXPECT_NE(kit::ImagePixels(c, nullptr, nullptr), kit::ImagePixels(d, nullptr, nullptr));
    EXPECT_EQ(kit::CostsSoFar().filesLoaded - before, 5);
}

// Pictures decoded ahead: the first load from a folder sets a worker on the folder's other
// files, and a later load takes what it decoded, which is what the file holds, also when
// the file is damaged; a file changed since it was decoded ahead is read as it is now.
TEST_F(ImageTest, PicturesDecodedAheadAreWhatTheFilesHold) {
    kit::SetSettledSecondsForTests(0);
    WriteGrid("a.png", 5, 3);
    WriteGrid("b.png", 7, 2);
    WriteGrid("c.png", 2, 2);
    std::ofstream(dir / "img" / "broken.png", std::ios::binary) << std::string("\x89PNG\r\n\x1a\n broken");
    kit::DecodePicturesAhead(true);
    ASSERT_GT(LoadImageFile("img/a.png"), 0);
    kit::WaitForPicturesAheadForTests();
    const long before = kit::CostsSoFar().takenAhead;
    int w = 0, h = 0;
    const int b = LoadImageFile("img/b.png");
    const uint32_t* px = kit::ImagePixels(b, &w, &h);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(w * 10 + h, 72);
    EXPECT_EQ(px[1 * 7 + 6], 0xFF000601u);
    EXPECT_EQ(LoadImageFile("img/broken.png"), -1);
    EXPECT_EQ(kit::CostsSoFar().takenAhead - before, 2);
    WriteGrid("c.png", 3, 3);
    EXPECT_EQ(GetImageSize(LoadImageFile("img/c.png"), &w, &h), 0);
    EXPECT_EQ(w * 10 + h, 33);
    EXPECT_EQ(kit::CostsSoFar().takenAhead - before, 2);
    kit::DecodePicturesAhead(false);
}

// Pictures asked for first are made ready on the game's thread from the twentieth frame
// after, one a frame, and kept: the scene change that loads them then reads nothing.
TEST_F(ImageTest, PicturesAskedForFirstAreReadyOneAFrameFromTheTwentiethFrame) {
    kit::SetSettledSecondsForTests(0);
    WriteGrid("a.png", 5, 3);
    WriteGrid("b.png", 7, 2);
    kit::DecodePicturesAhead(true);
    const char* const next[] = {"img/a.png", "img/b.png"};
    ExpectImageFiles(next, 2);
    kit::WaitForPicturesAheadForTests();
    const long before = kit::CostsSoFar().filesLoaded;
    for (int i = 0; i < 19; ++i) PresentFrame();
    EXPECT_EQ(kit::CostsSoFar().filesLoaded - before, 0);  // the workers' turn
    PresentFrame();
    EXPECT_EQ(kit::CostsSoFar().filesLoaded - before, 1);
    PresentFrame();
    EXPECT_EQ(kit::CostsSoFar().filesLoaded - before, 2);
    int w = 0, h = 0;
    EXPECT_EQ(GetImageSize(LoadImageFile("img/b.png"), &w, &h), 0);
    EXPECT_EQ(w * 10 + h, 72);
    EXPECT_EQ(kit::CostsSoFar().filesLoaded - before, 2);  // kept: nothing read again
    kit::DecodePicturesAhead(false);
}

TEST_F(ImageTest, HandlesAreNeverReused) {
    const int a = CreateBlankImage(4, 4);
    ASSERT_GT(a, 0);
    ReleaseImage(a);
    const int b = CreateBlankImage(4, 4, 1);
    EXPECT_GT(b, a);
    EXPECT_EQ(kit::ImagePixels(b, nullptr, nullptr)[0], 0u);  // with alpha: transparent
    EXPECT_EQ(kit::LiveImageCount(), 1);
    EXPECT_EQ(CreateBlankImage(0, 4), -1);
    EXPECT_EQ(CreateBlankImage(4, -1), -1);
}

TEST_F(ImageTest, BadHandlesAreQuietEverywhere) {
    const int released = CreateBlankImage(4, 4);
    ReleaseImage(released);
    std::fill(kit::FrameBuffer(), kit::FrameBuffer() + SCREEN_WIDTH * SCREEN_HEIGHT, 0x00123456u);
    for (int h : {0, -1, released, 9999}) {
        SCOPED_TRACE(h);
        int w = 7, hh = 7;
        EXPECT_EQ(GetImageSize(h, &w, &hh), -1);
        EXPECT_EQ(w, 0);
        EXPECT_EQ(hh, 0);
        EXPECT_EQ(kit::ImagePixels(h, &w, &hh), nullptr);
        DrawImage(0, 0, h, 1);
        DrawImageMirrored(0, 0, h, 1);
        DrawImageRotated(10, 10, 1, 0, h, 1);
        DrawImageRotatedAt(10, 10, 0, 0, 1, 0, h, 1);
        DrawImageStretched(0, 0, 10, 10, h, 1);
        DrawImageQuad(0, 0, 10, 0, 10, 10, 0, 10, h, 1);
        EXPECT_EQ(CutSubImage(0, 0, 1, 1, h), -1);
        EXPECT_EQ(CaptureScreenToImage(0, 0, 10, 10, h), -1);
        ReleaseImage(h);
    }
    EXPECT_TRUE(ScreenIs(0x00123456u));
    EXPECT_EQ(kit::LiveImageCount(), 0);
}

}  // namespace
