// Memory kept warm: what the game frees stays with it for its next allocations, a first
// stock is touched at start-up, and a written reserve is kept ahead of what the game uses.
//
// A page of memory costs a fault the first time it is written: about a microsecond, ten
// times that and more on some virtual machines. A scene change allocates the pictures of the
// next scene (the pixels, then the premultiplied ones on their first draw) and its sounds,
// some megabytes, on one frame; on fresh pages that was most of the frame (the new game's
// prologue, the way down from the town). On pages the game has written before, it costs
// nothing more.
//
// The caches of pictures and sounds grow over a session past any stock written at the start,
// so after each frame that read files the heap's free top is looked at: when fewer than the
// reserve's bytes of it are written, the heap is grown (on the game's thread: a call to the
// system, no writing) and a thread below the game's priority faults the new pages in, so
// that the next scene change lands on written pages again.
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/render_internal.h"

namespace kit {
namespace {

constexpr size_t kPage = 4096;
constexpr size_t kBlock = size_t{4} << 20;  // the start's blocks, from the heap

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define QUARROWEN_WARM_RESERVE 1
#endif

#if defined(QUARROWEN_WARM_RESERVE)
// The thread that faults in the pages of the heap's new top, below the game's priority.
// Faulting in changes no byte: the game may already be using a page handed over here.
class Warmer {
public:
    ~Warmer() { Stop(); }

    void Add(char* from, char* to) {
        std::lock_guard<std::mutex> lock(mutex_);
        ranges_.push_back({from, to});
        if (!thread_.joinable()) thread_ = std::thread(&Warmer::Run, this);
        wake_.notify_all();
    }
    void Wait() {
        std::unique_lock<std::mutex> lock(mutex_);
        idle_.wait(lock, [this] { return ranges_.empty() && !busy_; });
    }
    void Stop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = false;
        busy_ = false;
        ranges_.clear();
        idle_.notify_all();
    }

private:
    void Run() {
#if defined(__linux__)
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);  // this thread only
#endif
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || !ranges_.empty(); });
            if (stop_) return;
            auto [from, to] = ranges_.front();
            ranges_.pop_front();
            busy_ = true;
            lock.unlock();
            // A quarter of a megabyte at a time: the address space's lock is not held long.
            for (char* at = from; at < to && !stop_.load(std::memory_order_relaxed); at += kStep)
                FaultIn(at, std::min<size_t>(kStep, static_cast<size_t>(to - at)));
            lock.lock();
            busy_ = false;
            idle_.notify_all();
        }
    }
    static void FaultIn(char* at, size_t bytes) {
#if defined(MADV_POPULATE_WRITE)
        if (madvise(at, bytes, MADV_POPULATE_WRITE) == 0) return;
#endif
        // Older systems: a locked add of nothing writes each page without changing a byte,
        // also where the game writes at the same time.
        for (size_t i = 0; i < bytes; i += kPage) __atomic_fetch_add(at + i, 0, __ATOMIC_RELAXED);
    }

    static constexpr size_t kStep = size_t{256} << 10;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    bool busy_ = false;
    std::deque<std::pair<char*, char*>> ranges_;
};

Warmer& TheWarmer() {
    static Warmer warmer;
    return warmer;
}

size_t g_reserve = 0;          // 0: no reserve kept
char* g_written = nullptr;     // the heap's pages below this are written (or handed to the warmer)
long g_loadsSeen = -1;         // files read as of the last look at the reserve
int g_framesSinceLook = 0;

constexpr size_t kLargestBlock = size_t{30} << 20;  // under the mmap threshold: from the heap
constexpr int kLookEvery = 120;             // frames: also without files read (premultiplied copies)

// The start of the main heap's free top, and its end.
std::pair<char*, char*> HeapTop() {
    const struct mallinfo2 m = mallinfo2();
    char* const end = static_cast<char*>(sbrk(0));
    return {end - m.keepcost, end};
}
#endif

}  // namespace

void KeepMemoryWarm(size_t bytes, size_t reserve) {
#if defined(__GLIBC__)
    // Blocks up to 32 MiB come from the heap rather than from a mapping of their own that
    // freeing gives back, and the heap's free top is never handed back.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    std::vector<void*> blocks;
    char* highest = nullptr;
    for (size_t done = 0; done < bytes; done += kBlock) {
        auto* p = static_cast<volatile char*>(std::malloc(kBlock));
        if (!p) break;
        for (size_t i = 0; i < kBlock; i += kPage) p[i] = 0;
        blocks.push_back(const_cast<char*>(p));
        highest = std::max(highest, const_cast<char*>(p) + kBlock);
    }
    for (void* p : blocks) std::free(p);  // back to the heap, written, for what comes next
#if defined(QUARROWEN_WARM_RESERVE)
    g_written = std::max(g_written, highest);
    g_reserve = reserve;
    g_loadsSeen = -1;
#else
    (void)highest;
    (void)reserve;
#endif
#else
    (void)bytes;
    (void)reserve;
#endif
    MapFrameBuffer();  // so that the first frame does not fault it in
}

void KeepReserveWarm() {
#if defined(QUARROWEN_WARM_RESERVE)
    if (g_reserve == 0) return;
    const long loads = FilesLoaded();
    if (loads == g_loadsSeen && ++g_framesSinceLook < kLookEvery) return;
    g_loadsSeen = loads;
    g_framesSinceLook = 0;
    auto [top, end] = HeapTop();
    if (g_written >= top + g_reserve) return;
    // Grow the heap until its free top holds half as much again as the reserve, so that it
    // is not grown after every scene change: the whole top taken in one block and given back
    // (a free block elsewhere that fits is taken instead, and the next one is asked for).
    char* const want = top + g_reserve + g_reserve / 2;
    std::vector<void*> blocks;
    for (int i = 0; end < want && i < 8; ++i) {
        void* p = std::malloc(std::min(kLargestBlock, static_cast<size_t>(want - top) + kPage));
        if (!p) break;
        blocks.push_back(p);
        end = static_cast<char*>(sbrk(0));
    }
    for (void* p : blocks) std::free(p);
    const auto page = [](char* p) {
        return reinterpret_cast<char*>(reinterpret_cast<uintptr_t>(p) & ~uintptr_t{kPage - 1});
    };
    char* const from = page(std::max(g_written, top));
    char* const to = page(std::min(want, end));
    if (from >= to) return;
    TheWarmer().Add(from, to);
    g_written = to;
#endif
}

void WaitForReserveForTests() {
#if defined(QUARROWEN_WARM_RESERVE)
    TheWarmer().Wait();
#endif
}

size_t WarmReserveAhead() {
#if defined(QUARROWEN_WARM_RESERVE)
    if (g_reserve == 0) return 0;
    const char* const top = HeapTop().first;
    return g_written > top ? static_cast<size_t>(g_written - top) : 0;
#else
    return 0;
#endif
}

}  // namespace kit
