// Clocks for the benchmarks (<chrono> does not build under the code page 932 literal flags):
// the monotonic clock, and the processor time of the whole process, the painting workers'
// with the game's thread. A frame picked by its processor time is the same frame on a busy
// machine as on an idle one. And the memory kept warm as the game keeps it from its start.
#pragma once

#include <time.h>

#include "platform/kit_internal.h"

namespace bench {

// Once per benchmark program, before its first game or field, as the game does at start-up.
inline void WarmMemoryOnce() {
    static const bool warm = (kit::KeepMemoryWarm(kit::kWarmBytes), true);
    (void)warm;
}

inline double Ms(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}
inline double WallMs() { return Ms(CLOCK_MONOTONIC); }
inline double CpuMs() { return Ms(CLOCK_PROCESS_CPUTIME_ID); }

}  // namespace bench
