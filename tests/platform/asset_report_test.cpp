// A missing or damaged asset is named once on stderr and gives a null handle; a damaged
// tune that would fault the Vorbis decoder is refused at load; a game folder without its
// asset folders refuses to start and says how to make them. Every loader of outside files
// refuses at once what is not a regular file (a pipe, whose open would wait for a writer for
// ever; a folder; a loop of symbolic links) and names the true cause, also of a missing or
// unreadable file; a picture whose header claims more than its file can hold or the game
// draws is refused before anything is allocated for it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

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

// Runs `load` in a child process (not as root) with its stderr caught: true when the child ended within
// the bound (a hang is killed), with what it said and whether the load was refused.
bool RunBounded(const std::function<bool()>& load, std::string* said, bool* refused) {
    int out[2];
    if (::pipe(out) != 0) return false;
    const pid_t child = ::fork();
    if (child == 0) {
        // As another user than root, for whom every file is readable.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        ::prctl(PR_SET_DUMPABLE, 1);
        ::dup2(out[1], 2);
        ::close(out[0]);
        const bool r = load();
        std::fflush(stderr);
        ::_exit(r ? 0 : 1);
    }
    ::close(out[1]);
    int status = 0;
    bool ended = false;
    for (int waited = 0; !(ended = ::waitpid(child, &status, WNOHANG) == child) && waited < 4000; ++waited)
        ::usleep(5000);  // 20 seconds at most
    if (!ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    char buf[4096];
    ssize_t n;
    said->clear();
    ::fcntl(out[0], F_SETFL, O_NONBLOCK);
    while ((n = ::read(out[0], buf, sizeof buf)) > 0) said->append(buf, static_cast<size_t>(n));
    ::close(out[0]);
    *refused = ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return ended;
}

TEST_F(AssetReportTest, EveryLoaderRefusesWhatIsNoRegularFileAtOnceAndSaysWhy) {
    struct Kind {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* cause;
    };
    const Kind kinds[] = {
        {"pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "it is not a regular file"},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, "it is a folder, not a file"},
        {"link loop",
         [](const fs::path& p) {
             fs::create_symlink(p.filename().string() + ".other", p);
             fs::create_symlink(p.filename(), p.string() + ".other");
         },
         "its path is a loop of symbolic links"},
        {"socket",
         [](const fs::path& p) {
             sockaddr_un at{};
             at.sun_family = AF_UNIX;
             ASSERT_LT(p.string().size(), sizeof at.sun_path);
             std::strcpy(at.sun_path, p.c_str());
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
             ::close(fd);  // the socket file stays
         },
         "it is a socket, not a file"},
        {"missing", [](const fs::path&) {}, "the file is missing"},
        {"unreadable",
         [](const fs::path& p) {
             std::ofstream(p) << "x";
             fs::permissions(p, fs::perms::none);
         },
         "permission denied"},
    };
    struct Loader {
        const char* file;
        std::function<bool(const char*)> refused;
        const char* says;  // the line's start
    };
    const Loader loaders[] = {
        {"picture.png", [](const char* p) { return LoadImageFile(p) == -1; }, "Cannot load "},
        {"strip.png",
         [](const char* p) {
             int h[4];
             return LoadImageStrip(p, 4, 2, 2, 8, 8, h) == -1;
         },
         "Cannot load "},
        {"sound.wav", [](const char* p) { return LoadSound(p) == -1; }, "Cannot load "},
        {"tune.ogg", [](const char* p) { return LoadSound(p) == -1; }, "Cannot load "},
        {"A00.ngd",
         [](const char* p) {
             std::vector<unsigned char> bytes;
             return FileReadAll(p, &bytes, 100) == -1 && bytes.empty();
         },
         "Cannot read "},
        {"E00.ngd", [](const char* p) { return FileOpen(p, "rb") == nullptr; }, ""},
    };
    for (const Kind& k : kinds)
        for (const Loader& l : loaders) {
            SCOPED_TRACE(std::string(k.name) + " as " + l.file);
            fs::remove_all(dir);
            fs::create_directories(dir);
            k.make(dir / l.file);
            std::string said;
            bool refused = false;
            ASSERT_TRUE(RunBounded([&] { return l.refused(l.file); }, &said, &refused)) << "the load hung";
            EXPECT_TRUE(refused);
            if (*l.says) {
                EXPECT_NE(said.find(std::string(l.says) + l.file + ": " + k.cause), std::string::npos) << said;
            }
        }
}

// A sound over its kind's size limit is named as too large, not as damaged (sparse files:
// nothing is written to the disk).
TEST_F(AssetReportTest, ASoundOverItsSizeLimitIsNamedTooLarge) {
    struct Case {
        const char* file;
        const char* head;
        long long size;
        const char* cause;
    };
    const Case cases[] = {
        {"big.wav", "RIFF", (256LL << 20) + 1, "the file is too large"},
        {"big.ogg", "OggS", (512LL << 20) + 1, "the file is too large"},
        {"small.wav", "RIFF", 64, "the file is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::ofstream(dir / c.file, std::ios::binary) << c.head;
        fs::resize_file(dir / c.file, static_cast<uintmax_t>(c.size));
        kit::ForgetReportedAssetsForTests();
        testing::internal::CaptureStderr();
        EXPECT_EQ(LoadSound(c.file), -1);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(std::string("Cannot load ") + c.file + ": " + c.cause), std::string::npos) << said;
    }
}

uint32_t Crc32(const unsigned char* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return ~c;
}

// A PNG file of the given size: a real picture of 8 x 8 whose header then claims w x h.
std::vector<unsigned char> PngClaiming(const fs::path& scratch, uint32_t w, uint32_t h) {
    std::vector<uint32_t> px(64, 0xFF336699u);
    EXPECT_TRUE(kit::SavePng(scratch.string(), 8, 8, px.data()));
    std::ifstream in(scratch, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
    const auto put = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
    };
    put(16, w);  // the IHDR chunk: length at 8, type at 12, width at 16, height at 20, CRC at 29
    put(20, h);
    put(29, Crc32(&b[12], 17));
    return b;
}

TEST_F(AssetReportTest, APictureLargerThanItsFileOrTheGameIsRefusedUpFront) {
    struct Case {
        uint32_t w, h;
        const char* cause;
    };
    const Case cases[] = {
        {16384, 16384, "the picture is larger than its file can hold or the game draws"},
        {kit::kMaxPictureSide + 1, 8, "the picture is larger than its file can hold or the game draws"},
        {8, kit::kMaxPictureSide + 1, "the picture is larger than its file can hold or the game draws"},
        {64, 64, "the file is damaged"},  // a size it could hold: its pixels run short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        const auto bytes = PngClaiming(dir / "real.png", c.w, c.h);
        std::ofstream(dir / "big.png", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        kit::ForgetReportedAssetsForTests();
        testing::internal::CaptureStderr();
        EXPECT_EQ(LoadImageFile("big.png"), -1);
        EXPECT_NE(testing::internal::GetCapturedStderr().find(std::string("Cannot load big.png: ") + c.cause),
                  std::string::npos);
    }
    const auto real = PngClaiming(dir / "real.png", 8, 8);
    std::ofstream(dir / "fine.png", std::ios::binary).write(reinterpret_cast<const char*>(real.data()), real.size());
    int w = 0, h = 0;
    EXPECT_EQ(GetImageSize(LoadImageFile("fine.png"), &w, &h), 0);
    EXPECT_EQ(w * 100 + h, 808);
}

}  // namespace
