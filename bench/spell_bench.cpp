// The heaviest frame of each action animation of kIds (the plain attack and enemy actions),
// headless, over a full battle field (four members, four enemies), painted by one worker
// and by four.
//
// Each action is first played through three times with its frames timed in processor time;
// the frame that costs most (taking each frame's least of the three) is then measured on its
// own: every iteration builds the action, replays the earlier frames with the rasterizer off
// (their state effects only) and times that one frame with the rasterizer on, on the clock
// and in processor time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "app/system.h"
#include "battle/battle.h"
#include "party/party.h"
#include "bench_clock.h"
#include "platform/kit_internal.h"
#include "spells/spell.h"
#include "spells/spell_factory.h"

namespace {

struct Field {
    std::unique_ptr<CSystem> system;
    std::unique_ptr<CParty> party;
    std::unique_ptr<CBattle> battle;
};

Field& TheField() {
    static Field* field = [] {
        bench::WarmMemoryOnce();
        kit::ResetForTests();
        SetRootDirectory(QUARROWEN_GAME_DIR);
        kit::SetDriver(std::make_unique<kit::HeadlessDriver>());
        InitPlatform();
        SetFilterMode(1);
        auto* f = new Field;
        f->system = std::make_unique<CSystem>();
        f->party = std::make_unique<CParty>();
        f->battle = std::make_unique<CBattle>();
        f->battle->system = f->system.get();
        f->battle->party = f->party.get();
        for (int i = 0; i < 4; ++i) f->party->formation[i] = i;
        const BattlePoint pos[4] = {{320, 200}, {160, 210}, {480, 210}, {320, 90}};
        for (int i = 0; i < 4; ++i) f->battle->enemyPos[i] = pos[i];
        f->battle->actingSide = SIDE_ENEMY;
        f->battle->targetSlot = 1;
        return f;
    }();
    return *field;
}

// A grey field to draw over, as the battle's own drawing would leave it.
void FillField() {
    std::fill(kit::FrameBuffer(), kit::FrameBuffer() + SCREEN_WIDTH * SCREEN_HEIGHT, 0x00506070u);
}

const int kIds[] = {0,   100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112,
                    113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126,
                    127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140,
                    141, 142, 143, 144, 145, 146, 147, 148, 149, 150, 151, 152, 153, 154,
                    155, 156, 157, 158, 159, 160, 161, 162, 163, 164, 165, 166, 167,
                    // enemy actions 168-199, 301-308 and 316-322
                    168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183,
                    184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 197, 198, 199,
                    301, 302, 303, 304, 305, 306, 307, 308, 316, 317, 318, 319, 320, 321, 322,
                    // enemy actions 309-315 and 324-337
                    309, 310, 311, 312, 313, 314, 315, 324, 325, 326, 327, 328, 329, 330,
                    331, 332, 333, 334, 335, 336, 337,
                    // enemy actions 353-360 (353: 500 drops and 250 sparks; 357: a capture
                    // and two full-screen copies; 359: a red wash, rings, bursts and sparks)
                    353, 354, 355, 356, 357, 358, 359, 360,
                    // enemy actions 344-352
                    344, 345, 346, 347, 348, 349, 350, 351, 352,
                    // enemy actions 361-384 (373 is a summons)
                    361, 362, 363, 364, 365, 366, 367, 368, 369, 370, 371, 372, 374, 375,
                    376, 377, 378, 379, 380, 381, 382, 383, 384,
                    // enemy actions 338-343 (338 keeps 800 trail puffs alive)
                    338, 339, 340, 341, 342, 343,
                    // enemy actions 387-389, 392 and 393
                    387, 388, 389, 392, 393,
                    // enemy actions 396 (stars, trails and dust), 400, 401 and 403 (pictures,
                    // shards and two flashes)
                    396, 400, 401, 403,
                    // enemy actions 408, 409 (two spirals of orbs) and 413-416 (bands over
                    // the whole screen; 416 with its 500 streaks)
                    408, 409, 413, 414, 415, 416};

// The costliest frame of action `id` (least of three runs per frame, in processor time),
// and that time in ms.
std::pair<int, double> HeaviestFrame(int id) {
    Field& field = TheField();
    std::vector<double> best;
    for (int run = 0; run < 3; ++run) {
        SeedRandom(42);
        std::unique_ptr<CSpell> s(SpellFactory().Build(id, field.battle.get()));
        for (int f = 0;; ++f) {
            FillField();
            const double t0 = bench::CpuMs();
            const int done = s->Animate(f);
            kit::FinishDrawing();
            const double ms = bench::CpuMs() - t0;
            if (static_cast<int>(best.size()) <= f) best.push_back(ms);
            best[f] = std::min(best[f], ms);
            if (done || f > 1000) break;
        }
    }
    const auto it = std::max_element(best.begin(), best.end());
    return {static_cast<int>(it - best.begin()), *it};
}

void BM_ActionHeaviestFrame(benchmark::State& state) {
    const int id = static_cast<int>(state.range(0));
    Field& field = TheField();
    kit::SetRenderThreads(static_cast<int>(state.range(1)));
    // Found once per action (by the first run, with one worker), so that both runs time
    // the same frame.
    static std::map<int, std::pair<int, double>> found;
    if (!found.count(id)) found[id] = HeaviestFrame(id);
    const int frame = found[id].first;
    const double scanMs = found[id].second;
    double bestMs = 1e9;  // the quickest iteration: the one least disturbed by other work
    double cpuMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SeedRandom(42);
        std::unique_ptr<CSpell> s(SpellFactory().Build(id, field.battle.get()));
        kit::SetRasterizer(false);
        for (int f = 0; f < frame; ++f) s->Animate(f);
        kit::SetRasterizer(true);
        FillField();
        state.ResumeTiming();
        const double t0 = bench::WallMs(), c0 = bench::CpuMs();
        s->Animate(frame);
        kit::FinishDrawing();
        bestMs = std::min(bestMs, bench::WallMs() - t0);
        cpuMs += bench::CpuMs() - c0;
        benchmark::DoNotOptimize(kit::FrameBuffer()[0]);
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
    state.counters["frame"] = frame;
    state.counters["scan_cpu_ms"] = scanMs;
    state.counters["best_ms"] = bestMs;
    state.counters["cpu_ms"] = cpuMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ActionHeaviestFrame)
    ->ArgNames({"action", "workers"})
    ->ArgsProduct({std::vector<int64_t>(std::begin(kIds), std::end(kIds)), {1, 4}})
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

}  // namespace
