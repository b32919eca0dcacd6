// A missing or damaged asset is named once on stderr and gives a null handle; a damaged
// tune that would fault the Vorbis decoder is refused at load; a game folder without its
// asset folders refuses to start and says how to make them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/game.h"
#include "platform/kit_internal.h"

namespace fs = std::filesystem;

namespace {

class AssetReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("qassets_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        SetRootDirectory(dir.string());
        kit::ForgetReportedAssetsForTests();
    }
    void TearDown() override {
        SetRootDirectory(".");
        fs::remove_all(dir);
    }
    static int Count(const std::string& text, const std::string& what) {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
    fs::path dir;
};

TEST_F(AssetReportTest, EachMissingOrDamagedFileIsNamedOnce) {
    std::ofstream(dir / "broken.png") << "not a picture";
    std::ofstream(dir / "broken.ogg") << "OggS but nothing more";
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(LoadImageFile("missing.png"), -1);
        EXPECT_EQ(LoadImageFile("broken.png"), -1);
        EXPECT_EQ(LoadSound("missing.wav"), -1);
        EXPECT_EQ(LoadSound("broken.ogg"), -1);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(said, "Cannot load missing.png: the file is missing"), 1) << said;
    EXPECT_EQ(Count(said, "Cannot load broken.png: the file is damaged"), 1) << said;
    EXPECT_EQ(Count(said, "Cannot load missing.wav: the file is missing"), 1) << said;
    EXPECT_EQ(Count(said, "Cannot load broken.ogg: the file is damaged"), 1) << said;
}

// Tunes that made the Vorbis decoder divide by zero when played, kept from fuzzing.
TEST_F(AssetReportTest, TunesThatCrashedTheDecoderLoadAsNullWithAMessage) {
    const fs::path corpus = fs::path(QUARROWEN_SOURCE_DIR) / "tests" / "fuzz" / "corpus" / "ogg";
    int crashers = 0;
    for (const auto& e : fs::directory_iterator(corpus)) {
        if (e.path().filename().string().rfind("crash-", 0) != 0) continue;
        ++crashers;
        SCOPED_TRACE(e.path().filename().string());
        fs::copy_file(e.path(), dir / "tune.ogg", fs::copy_options::overwrite_existing);
        kit::ForgetReportedAssetsForTests();
        testing::internal::CaptureStderr();
        EXPECT_EQ(LoadSound("tune.ogg"), -1);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("Cannot load tune.ogg"), std::string::npos);
    }
    EXPECT_GT(crashers, 0);
}

TEST_F(AssetReportTest, AGameFolderWithoutItsAssetFoldersRefusesToStart) {
    const std::string refusal = MissingAssetsMessage();
    EXPECT_NE(refusal.find("img/"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("scripts/play"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("mkassets " + dir.string()), std::string::npos) << refusal;
    for (const char* folder : {"img", "img2", "wav"}) fs::create_directory(dir / folder);
    EXPECT_NE(MissingAssetsMessage().find("bgm/"), std::string::npos);
    fs::create_directory(dir / "bgm");
    EXPECT_EQ(MissingAssetsMessage(), "");
}

}  // namespace
