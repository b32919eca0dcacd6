// The per-frame profile: its file and its summary by scene.
#include <algorithm>
#include <cstdio>
#include <map>

#include "qrun/qrun.h"

namespace qrun {

// One line is written per frame, in the order given, with times to three decimals and columns in
// the order of the header, for example "12\tbattle\t16.700\t9.100\t3.000\t0".
std::string ProfileText(const std::vector<FrameCost>& frames) {
    std::string text = "frame\tscene\twall_ms\tcpu_ms\tpaint_ms\tloads\n";
    char line[160];
    for (const FrameCost& f : frames) {
        std::snprintf(line, sizeof line, "%d\t%s\t%.3f\t%.3f\t%.3f\t%ld\n", f.frame, f.scene.c_str(), f.wallMs,
                      f.cpuMs, f.paintMs, f.loads);
        text += line;
    }
    return text;
}

namespace {

// The value below which the share q of the sorted values lies (nearest rank).
double Rank(const std::vector<double>& sorted, double q) {
    if (sorted.empty()) return 0;
    // The index is q times the last index, rounded to the nearest whole number. With 5 values, q =
    // 0.5 picks index 2; with 100 values, q = 0.99 picks index 98. An empty list gives 0.
    const size_t at = static_cast<size_t>(q * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(at, sorted.size() - 1)];
}

}  // namespace

std::string ProfileSummary(const std::vector<FrameCost>& frames) {
    struct Times {
        std::vector<double> wall, cpu;
        int over16 = 0;
    };
    std::map<std::string, Times> scenes;
    Times all;
    for (const FrameCost& f : frames) {
        // Each frame is added both to its scene's lists and to the totals. std::map keeps the
        // scene rows in name order, and the "all" row comes last.
        for (Times* t : {&scenes[f.scene], &all}) {
            t->wall.push_back(f.wallMs);
            t->cpu.push_back(f.cpuMs);
            // Only frames strictly over 16 ms of wall time count, so a frame of exactly 16 ms does
            // not.
            t->over16 += f.wallMs > 16;
        }
    }
    std::string text = "scene      frames  wall: median    p99     max   cpu: median    p99     max  over 16 ms\n";
    char line[200];
    const auto row = [&](const std::string& name, Times& t) {
        // row sorts the lists in place, so the median, the p99 and the largest value (the last
        // element) are read off sorted data. With no frames, the "all" row prints zeros.
        std::sort(t.wall.begin(), t.wall.end());
        std::sort(t.cpu.begin(), t.cpu.end());
        std::snprintf(line, sizeof line, "%-10s %6zu  %12.3f %7.3f %7.3f  %11.3f %7.3f %7.3f  %10d\n", name.c_str(),
                      t.wall.size(), Rank(t.wall, 0.5), Rank(t.wall, 0.99), t.wall.empty() ? 0 : t.wall.back(),
                      Rank(t.cpu, 0.5), Rank(t.cpu, 0.99), t.cpu.empty() ? 0 : t.cpu.back(), t.over16);
        text += line;
    };
    for (auto& [name, t] : scenes) row(name, t);
    row("all", all);
    return text;
}

}  // namespace qrun
