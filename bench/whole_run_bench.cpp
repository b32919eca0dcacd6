// Whole scripted runs, timed frame by frame. bench/whole_run.keys plays from the title
// through the new game's prologue, the town, floor 1's arrival and a lost battle, loads
// slot 2 from the game over's load list (a party that has reached floor 12), goes back
// down to floor 12 from the town and fights a battle there. bench/deep_run.keys plays the
// deep game: it loads slot 1 of bench/deep_run/save (a party after the clear, every floor
// reached), enters floors 17, 18 and 20 from the town's entry list and fights a battle on
// each (on floor 17 with one of the heaviest party spells, Zelis's 疾風連斬), lost; the game
// over's load list takes slot 1 back to the town after the first two, and slot 2 (the same
// party with the finale armed) after the third: back on floor 20 it walks to the summit's
// cell and plays the finale's first scene (its pictures loaded as it starts) and pages up
// to the entry of its last battle. Every frame counts: the transitions and the scene
// changes with the rest.
//
// BM_WholeRun and BM_DeepRun play them all. Each lays out its game folder in the build tree
// (whole_run/ or deep_run/: the built game's folders, with slot 2 written as below or the
// deep run's slot copied in) and writes one profile per worker count beside it
// (whole_run_W.tsv, deep_run_W.tsv, as qrun --profile writes them); each scene's median,
// p99 and largest frame go to stderr, and the counters hold the run's.
//
// BM_Moment times single frames of the runs, picked from a fixed table (the scene changes,
// the block wipe's peak, the battle entry's spin and reveal, the deep floors' entries and
// first frames, the heaviest frame of the deep run's spell, the finale's start): each iteration plays the run afresh up to the frame, painting only the
// frames just before it, and times that frame, on the clock and in processor time (the
// game's thread and the painting workers). The memory is kept warm as the game keeps it,
// and the written reserve is topped up before the timed frame as the idle time of a paced
// frame lets it be.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/game.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/kit_internal.h"
#include "qrun/qrun.h"
#include "bench_clock.h"

namespace {

namespace fs = std::filesystem;

// Slot 2 of the run: the new game's party at level 60 with floor 12 reached, and every
// event of the town and floors 1-12 up to floor 12's restart point done.
void WriteFloorTwelveSlot(const std::string& root) {
    SetRootDirectory(root);
    CParty party;
    party.Load(0);
    for (int k = 0; k < CHARA_COUNT; ++k) {
        if (party.joined[k] != 1 || !party.chara[k]) continue;
        party.chara[k]->level = 60;
        party.chara[k]->battleCount = 100 + k;
        party.chara[k]->RecalcStats(0);
    }
    party.deepestFloor = 12;
    party.battlesWon = 400;
    party.playSeconds = 5 * 3600;
    party.Save(2);
    CEventList events;
    events.LoadState(0);
    for (int id = 0; id <= 1227; ++id)
        if (events.state[id] == EVENT_ARMED) events.state[id] = EVENT_DONE;
    events.state[1227] = EVENT_DONE;  // floor 12's restart point
    events.SaveState(2);
    SetRootDirectory(".");
}

// The run's new game: the five who start at level 1, as the run was written for (at the
// built game's level 3 they win the floor-1 battle that the run loses to reach the game
// over's load list). Each level above 1 took 3 from the HP rate and 2 from the others.
void WriteLevelOneNewGame(const std::string& root) {
    SetRootDirectory(root);
    const bool loading = kit::AssetLoadingOn();
    kit::SetAssetLoading(false);
    CParty party;
    party.Load(0);
    for (int k = 0; k < CHARA_COUNT; ++k) {
        CChara* c = party.chara[k];
        if (party.joined[k] != 1 || !c) continue;
        const int above = c->level - 1;
        c->statRate[STAT_HP] -= 3 * above;
        for (int s = STAT_ATTACK; s <= STAT_EVASION; ++s) c->statRate[s] -= 2 * above;
        c->level = 1;
        c->exp = 0;
        c->RecalcStats(0);
    }
    party.WriteFolder("save/data", 0);
    kit::SetAssetLoading(loading);
    SetRootDirectory(".");
}

// The runs: their key scripts and game folders.
enum RunId { WHOLE_RUN, DEEP_RUN };
const struct RunInfo {
    const char* name;  // the folder and profiles' name
    const char* keys;
} kRuns[] = {
    {"whole_run", QUARROWEN_SOURCE_DIR "/bench/whole_run.keys"},
    {"deep_run", QUARROWEN_SOURCE_DIR "/bench/deep_run.keys"},
};

// A run's game folder: the built game's pictures, sounds and tunes, its save tree copied
// afresh; for the whole run the new game at level 1 and slot 2 written, for the deep run its
// slot copied in.
std::string LayOutFolder(RunId run) {
    const fs::path built = QUARROWEN_GAME_DIR;
    const fs::path folder = built.parent_path() / kRuns[run].name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy(built / "save", folder / "save", fs::copy_options::recursive);
    for (const char* dir : {"img", "img2", "wav", "bgm"}) fs::create_directory_symlink(built / dir, folder / dir);
    if (run == WHOLE_RUN) {
        WriteLevelOneNewGame(folder.string());
        WriteFloorTwelveSlot(folder.string());
    } else {
        fs::copy(QUARROWEN_SOURCE_DIR "/bench/deep_run/save", folder / "save",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    return folder.string();
}

// A fresh kit with this many workers (and no pictures kept from an earlier run), and the
// run's options on a fresh game folder. The memory is kept warm from the first run on, as
// the game keeps it from its start.
qrun::Options FreshRun(int workers, RunId run) {
    bench::WarmMemoryOnce();
    kit::ResetForTests();
    kit::SetPictureReuse(false);
    kit::SetRenderThreads(workers);
    qrun::Options options;
    options.root = LayOutFolder(run);
    return options;
}

bool LoadKeys(qrun::KeyScript* keys, RunId run, benchmark::State& state) {
    std::string error;
    if (qrun::LoadKeyScript(kRuns[run].keys, keys, &error)) return true;
    state.SkipWithError(error.c_str());
    return false;
}

void PlayRun(benchmark::State& state, RunId run) {
    const int workers = static_cast<int>(state.range(0));
    qrun::KeyScript keys;
    std::string error;
    if (!LoadKeys(&keys, run, state)) return;
    qrun::Result result;
    for (auto _ : state) {
        state.PauseTiming();
        qrun::Options options = FreshRun(workers, run);
        options.profileFile = (fs::path(QUARROWEN_GAME_DIR).parent_path() /
                               (std::string(kRuns[run].name) + "_" + std::to_string(workers) + ".tsv"))
                                  .string();
        state.ResumeTiming();
        if (!qrun::Run(options, keys, &result, &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    std::vector<double> wall, cpu;
    for (const qrun::FrameCost& f : result.profile) {
        wall.push_back(f.wallMs);
        cpu.push_back(f.cpuMs);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    const auto rank = [](const std::vector<double>& v, double q) {
        return v.empty() ? 0.0 : v[static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
    };
    state.counters["frames"] = static_cast<double>(result.frames);
    state.counters["fps"] = result.seconds > 0 ? result.frames / result.seconds : 0;
    state.counters["median_ms"] = rank(wall, 0.5);
    state.counters["p99_ms"] = rank(wall, 0.99);
    state.counters["max_ms"] = wall.empty() ? 0 : wall.back();
    state.counters["max_cpu_ms"] = cpu.empty() ? 0 : cpu.back();
    std::fprintf(stderr, "%s, %d worker(s), ended by %s after %d frames:\n%s", kRuns[run].name, workers,
                 result.end.c_str(), result.frames, qrun::ProfileSummary(result.profile).c_str());
    kit::ResetForTests();
}

void BM_WholeRun(benchmark::State& state) { PlayRun(state, WHOLE_RUN); }
void BM_DeepRun(benchmark::State& state) { PlayRun(state, DEEP_RUN); }
BENCHMARK(BM_WholeRun)->ArgName("workers")->Arg(1)->Arg(4)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeepRun)->ArgName("workers")->Arg(1)->Arg(4)->Iterations(1)->Unit(benchmark::kMillisecond);

// Frames of the runs (1-based, as qrun counts them).
const struct Moment {
    const char* name;
    RunId run;
    int frame;
} kMoments[] = {
    {"new game: the new game's data loaded", WHOLE_RUN, 301},
    {"new game: the prologue's first frame", WHOLE_RUN, 302},
    {"the block wipe's peak (town to floor 1)", WHOLE_RUN, 3890},
    {"town to floor 1: the covering frame", WHOLE_RUN, 3893},
    {"town to floor 1: the reveal's first frame", WHOLE_RUN, 3894},
    {"floor 1's arrival", WHOLE_RUN, 3932},
    {"the battle entry's spin (floor 1)", WHOLE_RUN, 5128},
    {"the battle entry's last frame (floor 1)", WHOLE_RUN, 5136},
    {"the game over's load: slot 2 loaded", WHOLE_RUN, 9458},
    {"the game over's load: the covering frame", WHOLE_RUN, 9493},
    {"town to floor 12: the covering frame", WHOLE_RUN, 9733},
    {"the battle entry's last frame (floor 12)", WHOLE_RUN, 10671},
    {"town to floor 17: the covering frame", DEEP_RUN, 509},
    {"floor 17's first frame", DEEP_RUN, 510},
    {"the battle entry's last frame (floor 17)", DEEP_RUN, 1226},
    {"Zelis's spell (action 74): its heaviest frame (floor 17)", DEEP_RUN, 1555},
    {"town to floor 18: the covering frame", DEEP_RUN, 2749},
    {"floor 18's first frame", DEEP_RUN, 2750},
    {"town to floor 20: the covering frame", DEEP_RUN, 4517},
    {"floor 20's first frame", DEEP_RUN, 4518},
    {"the battle entry's last frame (floor 20)", DEEP_RUN, 5234},
    {"the finale starts: the frame that loads its pictures", DEEP_RUN, 7274},
    {"the finale's first frame", DEEP_RUN, 7275},
    {"the battle entry's last frame (the finale's last battle)", DEEP_RUN, 8563},
};
// Painting is on for this many frames before the timed one (the frames before them only
// move the game on).
constexpr int kPaintedBefore = 120;

void BM_Moment(benchmark::State& state) {
    const Moment& moment = kMoments[state.range(0)];
    const int workers = static_cast<int>(state.range(1));
    state.SetLabel(moment.name);
    qrun::KeyScript keys;
    if (!LoadKeys(&keys, moment.run, state)) return;
    double bestWall = 1e9, bestCpu = 1e9, cpu = 0;
    qrun::FrameCost cost;
    for (auto _ : state) {
        state.PauseTiming();
        const qrun::Options options = FreshRun(workers, moment.run);
        std::string error;
        {
            qrun::Session session;
            if (!session.Start(options, keys, &error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            for (int f = 1; f < moment.frame; ++f) {
                kit::SetRasterizer(f >= moment.frame - kPaintedBefore);
                session.Frame();
            }
            kit::SetRasterizer(true);
            kit::WaitForReserveForTests();
            state.ResumeTiming();
            session.Frame(&cost);
            state.PauseTiming();
        }
        state.SetIterationTime(cost.wallMs / 1e3);
        bestWall = std::min(bestWall, cost.wallMs);
        bestCpu = std::min(bestCpu, cost.cpuMs);
        cpu += cost.cpuMs;
        state.ResumeTiming();
    }
    state.counters["frame"] = moment.frame;
    state.counters["loads"] = static_cast<double>(cost.loads);
    state.counters["best_ms"] = bestWall;
    state.counters["cpu_ms"] = cpu / static_cast<double>(state.iterations());
    state.counters["best_cpu_ms"] = bestCpu;
    kit::ResetForTests();
}
BENCHMARK(BM_Moment)
    ->ArgNames({"moment", "workers"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(kMoments) - 1, 1), {1, 4}})
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
