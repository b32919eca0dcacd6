// Memory kept warm: what the game frees stays with it for its next allocations, and a first
// stock is touched at start-up.
//
// A page of memory costs a fault the first time it is written: about a microsecond, ten
// times that on some virtual machines. A scene change allocates the pictures of the next scene (the pixels,
// then the premultiplied ones on their first draw) and its sounds, some megabytes, on one
// frame; on fresh pages that was most of the frame (the new game's prologue, the way down
// from the town). On pages the game has written before, it costs nothing more.
#include <cstdlib>
#include <limits>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/render_internal.h"

namespace kit {

void KeepMemoryWarm(size_t bytes) {
#if defined(__GLIBC__)
    // Blocks up to 32 MiB come from the heap rather than from a mapping of their own that
    // freeing gives back, and the heap's free top is never handed back.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    constexpr size_t kBlock = size_t{4} << 20;  // under the threshold: from the heap
    constexpr size_t kPage = 4096;
    std::vector<void*> blocks;
    for (size_t done = 0; done < bytes; done += kBlock) {
        auto* p = static_cast<volatile char*>(std::malloc(kBlock));
        if (!p) break;
        for (size_t i = 0; i < kBlock; i += kPage) p[i] = 0;
        blocks.push_back(const_cast<char*>(p));
    }
    for (void* p : blocks) std::free(p);  // back to the heap, written, for what comes next
#else
    (void)bytes;
#endif
    MapFrameBuffer();  // so that the first frame does not fault it in
}

}  // namespace kit
