// The heaviest frame of each spell of roster 0-19, rendered headless, painted by one
// worker and by four.
//
// For each spell the animation is first run three times with every frame timed in
// processor time, to find its heaviest frame (so that a busy machine picks the same frame);
// each benchmark iteration then builds the action afresh, runs the frames
// before that one without painting (the particles reach the same state, the random
// numbers being seeded alike) and times the painting of that frame: the spell's own
// drawing over a filled field, and the whole game frame the battle draws around it (the
// backdrop, four enemies, the member panels, the banners and the spell). The budget of a
// whole game frame is 4 ms with four workers, 12 ms with one.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <ctime>
#include <map>
#include <memory>
#include <string>

#include "app/game.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/floor_info.h"
#include "party/party.h"
#include "bench_clock.h"
#include "platform/kit_internal.h"
#include "spells/spell.h"
#include "spells/spell_factory.h"

namespace {

constexpr int kIds[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 16, 17, 18, 19, 20, 21, 22,
                        23, 24, 25, 26, 27, 28, 29, 31, 32, 33, 34, 36, 37, 38, 39, 41, 42, 43, 44,
                        46, 47, 48, 49, 51, 52, 53, 54, 56, 57, 58, 61, 62, 63};
// Roster 13-19.
constexpr int kIds66to99[] = {66, 67, 68, 69, 71, 72, 73, 74, 76, 77, 78, 79, 81, 82,
                              83, 84, 86, 87, 88, 89, 91, 92, 93, 94, 96, 97, 98, 99};
// Roster 20-31: the heaviest of 216-240 (233's 800 trails, 240's 732 drops of rain, 236's
// 202 bolts and 202 embers, 238's 484 flames and 50 shots).
constexpr int kIds216to240[] = {233, 240, 236, 238};
// The heaviest of roster 28, 29 and 31: the vortex of 492 particles, the soul gate's rings,
// the arcane waves and the final sword's seal, streaks and blooms under a white flash.
constexpr int kHeavy241to260[] = {242, 249, 259, 260};

// The game folder laid out beside the benchmark program (build/game).
std::string GameFolder() {
    char buf[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    std::string exe = n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string("./x");
    return exe.substr(0, exe.find_last_of('/')) + "/game";
}

// A battle of floor 1 with the new-game front row and four enemies, its pictures loaded.
struct Field {
    std::unique_ptr<CSystem> system;
    std::unique_ptr<CParty> party;
    std::unique_ptr<CBattle> battle;

    Field() {
        bench::WarmMemoryOnce();
        kit::ResetForTests();
        SetRootDirectory(GameFolder());
        kit::SetDriver(std::make_unique<kit::HeadlessDriver>());
        StartKit(1);
        system = std::make_unique<CSystem>();
        party = std::make_unique<CParty>();
        for (int k = 0; k < 4; ++k) {
            party->formation[k] = k;
            party->chara[k]->level = 30;
            party->chara[k]->sp = 600;
        }
        battle = std::make_unique<CBattle>();
        battle->system = system.get();
        battle->party = party.get();
        const BattlePoint pos[4] = {{170, 180}, {290, 150}, {410, 170}, {530, 190}};
        for (int s = 0; s < 4; ++s) battle->enemyPos[s] = pos[s];
        battle->actingSide = SIDE_PARTY;
        battle->actingSlot = 1;
        battle->LoadResources();
        battle->panoramaImage = LoadImageFile(FloorPanoramaPath(1), 0);
        party->LoadImages();
        for (int slot = 0; slot < 4; ++slot) battle->CreateEnemy(slot, slot);
    }
    ~Field() {
        battle.reset();
        party.reset();
        system.reset();
        ShutdownPlatform();
        kit::SetDriver(nullptr);
        kit::ResetForTests();
    }
    // A fresh action, aimed as the command menu aims it.
    CSpell* Build(int id) {
        CSpell* s = SpellFactory().Build(id, battle.get());
        battle->targetSlot = s->targetScope == SCOPE_SELF ? battle->actingSlot : 2;
        SeedRandom(11);
        return s;
    }
};

void FillField() {
    uint32_t* px = kit::FrameBuffer();
    for (int i = 0; i < SCREEN_WIDTH * SCREEN_HEIGHT; ++i) px[i] = 0x00506070u ^ static_cast<uint32_t>(i & 0x1F);
}

// The frame whose painting costs most processor time (least of three runs per frame).
int HeaviestFrame(Field& field, int id) {
    static std::map<int, int> cache;
    const auto hit = cache.find(id);
    if (hit != cache.end()) return hit->second;
    std::map<int, double> best;
    for (int run = 0; run < 3; ++run) {
        CSpell* s = field.Build(id);
        for (int f = 0; f <= 400; ++f) {
            FillField();
            const double t0 = bench::CpuMs();
            const int done = s->Animate(f);
            kit::FinishDrawing();
            const double ms = bench::CpuMs() - t0;
            if (!best.count(f) || ms < best[f]) best[f] = ms;
            if (done) break;
        }
        delete s;
    }
    int frame = 0;
    for (const auto& [f, ms] : best)
        if (ms > best[frame]) frame = f;
    cache[id] = frame;
    return frame;
}

// Times frame `frame` of spell `id`: its own drawing, or the battle's whole frame.
void TimeFrame(benchmark::State& state, bool wholeFrame) {
    const int id = static_cast<int>(state.range(0));
    Field field;
    kit::SetRenderThreads(static_cast<int>(state.range(1)));
    const int frame = HeaviestFrame(field, id);
    double best = 1e9;  // the quickest iteration: the one least disturbed by other work
    double cpu = 0;     // the processor time of every thread, the workers' with the game's
    for (auto _ : state) {
        CSpell* s = field.Build(id);
        kit::SetRasterizer(false);
        for (int f = 0; f < frame; ++f) s->Animate(f);
        kit::SetRasterizer(true);
        FillField();
        CBattle& b = *field.battle;
        b.spell = s;
        b.phase = BATTLE_ACTION;
        b.actionStage = ACTION_STAGE_ANIMATION;
        b.actionFrame = frame;
        const double t0 = bench::WallMs(), c0 = bench::CpuMs();
        if (wholeFrame)
            b.Draw();
        else
            s->Animate(frame);
        kit::FinishDrawing();
        const double wall = bench::WallMs() - t0;
        state.SetIterationTime(wall / 1000);
        best = std::min(best, wall);
        cpu += bench::CpuMs() - c0;
        benchmark::DoNotOptimize(kit::FrameBuffer()[0]);
        b.spell = nullptr;
        delete s;
    }
    state.counters["frame"] = frame;
    state.counters["best_ms"] = best;
    state.counters["cpu_ms"] = cpu / static_cast<double>(state.iterations());
}

void BM_PartySpellHeaviestFrame(benchmark::State& state) { TimeFrame(state, false); }
void BM_PartySpellGameFrame(benchmark::State& state) { TimeFrame(state, true); }

void Register(benchmark::internal::Benchmark* b) {
    b->ArgNames({"action", "workers"});
    for (int id : kIds)
        for (int workers : {1, 4}) b->Args({id, workers});
    for (int id : kIds66to99)
        for (int workers : {1, 4}) b->Args({id, workers});
    for (int id : kIds216to240)
        for (int workers : {1, 4}) b->Args({id, workers});
    for (int id : kHeavy241to260)
        for (int workers : {1, 4}) b->Args({id, workers});
}
BENCHMARK(BM_PartySpellHeaviestFrame)->Apply(Register)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartySpellGameFrame)->Apply(Register)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
