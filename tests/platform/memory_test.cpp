// Memory kept warm: the pictures of a scene allocated after the start land on pages the game
// has written already, and so do the next scene's once the first ones are freed; the frame
// buffer is mapped at the start with its pixels as they were. Measured in a process of its
// own, as the game's is (see own_process.h).
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "own_process.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"

namespace {

// The faults of this thread alone: what other threads of the process take is not the scene's.
long MinorFaults() {
    rusage use{};
    getrusage(RUSAGE_THREAD, &use);
    return use.ru_minflt;
}

constexpr int kPictures = 8;
constexpr size_t kTexels = size_t{640} * 480;
// The pages of a scene's full-screen pictures and their premultiplied copies.
constexpr long kScenePages = static_cast<long>(2 * kPictures * kTexels * 4 / 4096);

// Allocates and writes a scene's pictures, frees them, and gives the page faults taken.
long FaultsOfAScene() {
    const long before = MinorFaults();
    {
        std::vector<kit::Pixels> pictures;
        for (int i = 0; i < 2 * kPictures; ++i) {
            pictures.emplace_back(kTexels);
            std::fill(pictures.back().begin(), pictures.back().end(), 0xFF000000u | static_cast<uint32_t>(i));
            asm volatile("" : : "r"(pictures.back().data()) : "memory");  // written for real
        }
    }
    return MinorFaults() - before;
}

}  // namespace

TEST(MemoryTest, ScenesAfterTheStartWriteNoFreshPages) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers keep a heap of their own";
#endif
    if (!own_process::InOwnProcess()) return;
    uint32_t* frame = kit::FrameBuffer();
    frame[0] = 0xFF123456u;
    kit::KeepMemoryWarm(size_t{32} << 20);
    EXPECT_LT(FaultsOfAScene(), kScenePages / 20) << "the first scene, on the pages written at the start";
    EXPECT_LT(FaultsOfAScene(), kScenePages / 20) << "the next scene, on the first one's";

    const long before = MinorFaults();
    std::fill(frame + 1, frame + SCREEN_WIDTH * SCREEN_HEIGHT, 0xFF000000u);
    asm volatile("" : : "r"(frame) : "memory");
    EXPECT_LT(MinorFaults() - before, 8) << "the frame buffer's pages were mapped at the start";
    EXPECT_EQ(frame[0], 0xFF123456u);
}
