// Clocks for the benchmarks (<chrono> does not build under the code page 932 literal flags):
// the monotonic clock, and the processor time of the whole process, the painting workers'
// with the game's thread. A frame picked by its processor time is the same frame on a busy
// machine as on an idle one.
#pragma once

#include <time.h>

namespace bench {

inline double Ms(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}
inline double WallMs() { return Ms(CLOCK_MONOTONIC); }
inline double CpuMs() { return Ms(CLOCK_PROCESS_CPUTIME_ID); }

}  // namespace bench
