#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include "platform/kit_internal.h"

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("qfiles_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        SetRootDirectory(dir.string());
    }
    void TearDown() override {
        SetRootDirectory(".");
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(FilesTest, ReadsBytesThenMinusOnePastTheEnd) {
    std::ofstream(dir / "a.ngd", std::ios::binary) << std::string("\x01\xff", 2);
    KitFile* f = FileOpen("a.ngd", "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(FileReadByte(f), 1);
    EXPECT_EQ(FileReadByte(f), 255);
    EXPECT_EQ(FileReadByte(f), -1);
    EXPECT_EQ(FileReadByte(f), -1);
    FileClose(f);
    EXPECT_EQ(FileOpen("missing.ngd", "rb"), nullptr);
}

TEST_F(FilesTest, WriteKeepsLowByteAndReplacesAtClose) {
    KitFile* f = FileOpen("b.ngd", "wb");
    ASSERT_NE(f, nullptr);
    FileWriteByte(0x1234, f);
    EXPECT_FALSE(fs::exists(dir / "b.ngd"));  // nothing replaced before the close
    EXPECT_EQ(FileClose(f), 0);
    EXPECT_EQ(fs::file_size(dir / "b.ngd"), 1u);
    KitFile* r = FileOpen("b.ngd", "rb");
    EXPECT_EQ(FileReadByte(r), 0x34);
    FileClose(r);
}

TEST_F(FilesTest, AWriteNeverClosedLeavesTheOldFile) {
    std::ofstream(dir / "c.ngd", std::ios::binary) << "old";
    KitFile* f = FileOpen("c.ngd", "wb");
    ASSERT_NE(f, nullptr);
    FileWriteByte('n', f);
    // The program dies here: the handle is never closed.
    std::ifstream in(dir / "c.ngd", std::ios::binary);
    std::string s;
    in >> s;
    EXPECT_EQ(s, "old");
    FileClose(f);  // the handle is not left to the leak check
}

TEST_F(FilesTest, WriteIntoAMissingFolderFails) {
    EXPECT_EQ(FileOpen("nofolder/x.ngd", "wb"), nullptr);
}

TEST_F(FilesTest, Cp932PathOpensItsUtf8Name) {
    std::ofstream(dir / u8"能力表.ngd", std::ios::binary) << "x";
    // The literal is code page 932 here: 0x5C trail bytes must not act as separators.
    KitFile* f = FileOpen("能力表.ngd", "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(FileReadByte(f), 'x');
    FileClose(f);
}

TEST(Cp932, DecodesTrailBytesThatLookLikeBackslash) {
    EXPECT_EQ(Cp932ToUtf8("\x94\x5c\x95\x5c\x83\x5c"), "\xe8\x83\xbd\xe8\xa1\xa8\xe3\x82\xbd");
    EXPECT_EQ(Cp932ToUtf8("A\xb1"), "A\xef\xbd\xb1");  // half-width katakana
    EXPECT_EQ(Cp932ToCodePoints("\x81").size(), 1u);  // a lone lead byte at the end
}

// The asset tool converts names on several threads at once: each conversion stands alone.
TEST(Cp932, ConvertsOnManyThreadsAtOnce) {
    const std::string expected = Cp932ToUtf8("\x94\x5c\x95\x5c\x83\x5c");
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i)
                if (Cp932ToUtf8("\x94\x5c\x95\x5c\x83\x5c") != expected) ++wrong;
        });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(wrong.load(), 0);
}
