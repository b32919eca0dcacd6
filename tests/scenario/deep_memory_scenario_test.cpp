// The written reserve of memory kept up over the deep game: the deep run's slot (a party
// after the clear) is loaded, and floors 17, 18 and 20 are entered in a row from the town's
// entry list, painted, each left again by the menu's way home. The start's stock is small
// here, so that these entries land past it: only the reserve, topped up after the frames that
// read files, keeps the game's thread off fresh pages. The faults are counted for the game's
// thread alone, so that the decode workers and the reserve's own thread do not count, in a
// process of its own, as the game's is (see own_process.h); after each frame the thread that
// writes the reserve is waited for, as the idle time of a paced frame lets it finish.
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "own_process.h"
#include "scenario/scenario_game.h"

namespace {

long GameThreadFaults() {
    rusage use{};
    getrusage(RUSAGE_THREAD, &use);
    return use.ru_minflt;
}

class DeepMemoryScenario : public ScenarioGame {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        fs::copy(QUARROWEN_SOURCE_DIR "/bench/deep_run/save", fs::path(folder.Path()) / "save",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        kit::KeepMemoryWarm(size_t{16} << 20, kit::kWarmReserve);
        StartGame(1, true);
        kit::DecodePicturesAhead(true);
        kit::CheckTunesAhead(true);
    }
    void TearDown() override {
        kit::DecodePicturesAhead(false);
        kit::CheckTunesAhead(false);
        StopGame();
    }
    // Presses `pad` on the next frame and runs `frames` frames in all.
    void Press(int pad, int frames = 4) {
        const size_t from = static_cast<size_t>(driver->frame);
        if (driver->pads.size() < from + frames) driver->pads.resize(from + frames, 0);
        driver->pads[from] = pad;
        for (int i = 0; i < frames; ++i) {
            ASSERT_EQ(game->RunFrame(), FRAME_NEXT);
            kit::WaitForReserveForTests();
        }
    }
    void WaitUntil(bool (*done)(const CGame&)) {
        for (int i = 0; i < 600 && !done(*game); ++i) Press(0, 1);
        ASSERT_TRUE(done(*game)) << "mode " << game->system->gameMode << ", town " << game->town->GetActive()
                                 << ", dungeon " << game->dungeon->GetActive() << ", menu " << game->menu->GetActive()
                                 << ", transition " << game->system->transitionMode << ", page " << game->menu->page << " cursor " << game->menu->mainCursor << " stage " << game->menu->returnStage << " choice " << game->menu->returnChoice;
    }
    // Loads the slot from the title's load list and waits for the town.
    void LoadSlotOne() {
        while (game->title->introFrame < 240) Press(0, 1);
        Press(PAD_DOWN);
        Press(PAD_BUTTON1);
        Press(PAD_BUTTON1, 1);
        WaitUntil(InTown);
    }
    static bool InTown(const CGame& g) {
        return g.town->GetActive() == 1 && g.system->transitionMode == TRANSITION_NONE;
    }
    // From the town's map: the entry list's row `up` rows above its top, entered.
    void EnterFloor(int up, int floor) {
        for (int i = 0; i < 3; ++i) Press(PAD_DOWN);
        Press(PAD_BUTTON1, 80);
        ASSERT_EQ(game->town->facility, FACILITY_DUNGEON);
        for (int i = 0; i < up; ++i) Press(PAD_UP);
        Press(PAD_BUTTON1, 1);
        WaitUntil([](const CGame& g) {
            return g.dungeon->GetActive() == 1 && g.system->transitionMode == TRANSITION_NONE;
        });
        ASSERT_EQ(game->dungeon->floor, floor);
        Press(0, 30);
    }
    // The menu's way home: its last row, answered yes twice.
    void GoHome() {
        Press(PAD_BUTTON2, 1);
        WaitUntil([](const CGame& g) {
            return g.menu->GetActive() == 1 && g.system->transitionMode == TRANSITION_NONE;
        });
        for (int i = 0; i < 5 && game->menu->mainCursor != 4; ++i) Press(PAD_UP);  // it keeps its row
        Press(PAD_BUTTON1);
        for (int i = 0; i < 2; ++i) {
            Press(PAD_DOWN);
            Press(PAD_BUTTON1);
        }
        WaitUntil(InTown);
    }
};

TEST_F(DeepMemoryScenario, FloorsSeventeenEighteenAndTwentyEnteredOnWrittenPages) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers keep a heap of their own";
#endif
    if (!own_process::InOwnProcess()) return;
    LoadSlotOne();
    ASSERT_EQ(game->party->deepestFloor, 20);

    const long before = GameThreadFaults();
    const struct {
        int up, floor;
    } kEntries[] = {{3, 17}, {2, 18}, {1, 20}};
    for (const auto& e : kEntries) {
        EnterFloor(e.up, e.floor);
        if (HasFatalFailure()) return;
        GoHome();
        if (HasFatalFailure()) return;
    }
    // A scene change on fresh pages takes hundreds of them; a top-up takes one or two.
    EXPECT_LT(GameThreadFaults() - before, 48);
}

// The pictures a scene change loads for the first time are asked for ahead, from a frame
// before the player's choice: the prologue's from the title's start, and a floor's (its own,
// those of every floor, the battle's) while the entry list's cursor rests on its row.
class NextScenePictures : public DeepMemoryScenario {
protected:
    struct Logged {
        int frame;
        std::string what, path;
    };
    static std::vector<Logged> Log() {
        std::vector<Logged> lines;
        for (const std::string& line : kit::PictureLog()) {
            const size_t a = line.find(' '), b = line.find(' ', a + 1);
            lines.push_back({std::stoi(line.substr(0, a)), line.substr(a + 1, b - a - 1), line.substr(b + 1)});
        }
        return lines;
    }
    // Each file first loaded from frame `from` on was asked for before frame `before`.
    static void ExpectAskedBefore(int from, int before) {
        std::map<std::string, int> asked;
        std::set<std::string> loaded;
        int checked = 0;
        for (const Logged& l : Log()) {
            if (l.what == "expect") {
                asked.emplace(l.path, l.frame);
            } else if (loaded.insert(l.path).second && l.frame >= from) {
                ++checked;
                const auto it = asked.find(l.path);
                EXPECT_TRUE(it != asked.end() && it->second < before)
                    << l.path << " loaded on frame " << l.frame << ", asked for "
                    << (it == asked.end() ? std::string("never") : "on frame " + std::to_string(it->second));
            }
        }
        EXPECT_GT(checked, 0) << "nothing was loaded";
    }
};

TEST_F(NextScenePictures, ThePrologueIsAskedForFromTheTitlesStart) {
    kit::SetPictureLog(true);
    while (game->title->introFrame < 240) Press(0, 1);
    const int menu = kit::PresentedFrames();
    Press(PAD_BUTTON1, 1);
    ASSERT_EQ(game->title->stage, TITLE_NEW_GAME);
    const int chosen = kit::PresentedFrames();
    for (int i = 0; i < 200 && game->system->gameMode == GAME_MODE_TITLE; ++i) Press(0, 1);
    Press(0, 5);  // the prologue's first frames
    ExpectAskedBefore(chosen, menu);
}

TEST_F(NextScenePictures, AFloorIsAskedForWhileTheCursorRestsOnIt) {
    LoadSlotOne();
    kit::SetPictureLog(true);
    for (int i = 0; i < 3; ++i) Press(PAD_DOWN);
    Press(PAD_BUTTON1, 80);
    ASSERT_EQ(game->town->facility, FACILITY_DUNGEON);
    for (int i = 0; i < 3; ++i) Press(PAD_UP);
    const int chosen = kit::PresentedFrames();
    Press(PAD_BUTTON1, 1);
    WaitUntil([](const CGame& g) {
        return g.dungeon->GetActive() == 1 && g.system->transitionMode == TRANSITION_NONE;
    });
    ASSERT_EQ(game->dungeon->floor, 17);
    ExpectAskedBefore(chosen, chosen);
}

}  // namespace
