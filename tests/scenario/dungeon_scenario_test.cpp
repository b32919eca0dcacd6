// A new game walks into floor 1 with the shipped data: steps, the map it reveals, the
// gauge, the minimap, the camp menu and the return to the town that writes the floor's map.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/game.h"
#include "app/version.h"
#include "platform/kit_internal.h"
#include "qrun/qrun.h"
#include "scenario/scenario_game.h"
#include "scenario/play_events.h"

namespace {

class DungeonScenario : public ScenarioGame {
protected:
    // Holds `pad` for one frame, then nothing for `rest` frames, running them all.
    void Tap(int pad, int rest) {
        const size_t from = static_cast<size_t>(driver->frame);
        driver->pads.resize(from + 1 + rest, 0);
        driver->pads[from] = pad;
        for (int i = 0; i <= rest; ++i) ASSERT_EQ(game->RunFrame(), FRAME_NEXT);
    }
    void Idle(int frames) { Tap(0, frames - 1); }
    std::vector<unsigned char> Read(const char* rel) {
        std::ifstream in(std::filesystem::path(folder.Path()) / rel, std::ios::binary);
        return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(DungeonScenario, NewGameWalksFloorOneOpensTheMapAndTheCampMenuAndReturns) {
    CGame& g = *game;
    CDungeon& d = *g.dungeon;
    // Title → town: the menu takes keys once its intro has run; NEW GAME is the first entry.
    Idle(240);
    Tap(PAD_BUTTON1, 0);
    for (int i = 0; i < 300 && g.system->gameMode != GAME_MODE_PLAY; ++i) Idle(1);
    ASSERT_EQ(g.system->gameMode, GAME_MODE_PLAY);
    PlayEventsUntilIdle(g, [this](int pad, int frames) { Tap(pad, frames - 1); });  // the prologue
    Idle(40);
    ASSERT_EQ(g.system->transitionMode, TRANSITION_NONE);

    // Into the dungeon through the town: the map's fourth entry, then the entry list's
    // second row (floor 1 at 19, 19).
    for (int i = 0; i < 3; ++i) Tap(PAD_DOWN, 2);
    ASSERT_EQ(g.town->mainCursor, 3);
    Tap(PAD_BUTTON1, 80);
    ASSERT_EQ(g.town->facility, FACILITY_DUNGEON);
    ASSERT_EQ(g.system->transitionMode, TRANSITION_NONE);
    EXPECT_EQ(g.town->entryLast, 1);
    Tap(PAD_DOWN, 2);
    ASSERT_EQ(g.town->entryCursor, 1);
    std::vector<int> formation(g.party->formation, g.party->formation + FORMATION_SLOTS);
    Tap(PAD_BUTTON1, 0);
    for (int i = 0; i < 60 && d.GetActive() != 1; ++i) Idle(1);
    ASSERT_EQ(d.GetActive(), 1);
    EXPECT_EQ(g.town->GetActive(), 0);
    EXPECT_EQ(g.town->facility, FACILITY_MAP);
    EXPECT_EQ(std::vector<int>(g.town->savedFormation, g.town->savedFormation + FORMATION_SLOTS), formation);
    EXPECT_EQ(d.floor, 1);
    EXPECT_EQ(d.x, 19);
    EXPECT_EQ(d.y, 19);
    EXPECT_EQ(d.observedMap[19][19], CELL_SEEN);

    // The floor's arrival scene starts once the reveal is over, and is played through.
    EXPECT_EQ(g.eventList->state[129], EVENT_ARMED);
    for (int i = 0; i < 40 && g.system->transitionMode != TRANSITION_NONE; ++i) Idle(1);
    EXPECT_GT(PlayEventsUntilIdle(g, [this](int pad, int frames) { Tap(pad, frames - 1); }), 0);
    EXPECT_EQ(g.eventList->state[129], EVENT_DONE);
    Idle(40);
    ASSERT_EQ(d.GetActive(), 1);
    ASSERT_EQ(g.system->transitionMode, TRANSITION_NONE);
    ASSERT_EQ(d.floor, 1);
    ASSERT_EQ(d.x, 19);
    ASSERT_EQ(d.y, 19);
    ASSERT_EQ(d.state, DUNGEON_IDLE);
    // The floor's tune plays; the town's was let go at the entry screen.
    EXPECT_EQ(IsSoundPlaying(d.bgm), 1);
    EXPECT_NE(IsSoundPlaying(g.town->bgm), 1);

    const std::vector<unsigned char> dd = Read("save/data/DD01.ngd");
    ASSERT_EQ(dd.size(), 2500u);
    std::set<std::pair<int, int>> seen;
    auto observe = [&](int x, int y) {
        const int v = dd[50 * y + x];
        seen.insert({x, y});
        if (v & 8) seen.insert({x, y - 1});
        if (v & 4) seen.insert({x + 1, y});
        if (v & 2) seen.insert({x, y + 1});
        if (v & 1) seen.insert({x - 1, y});
    };
    observe(19, 19);

    // The walk: north, east, back west, south twice. Each tap is followed by 24 frames:
    // the step's 13, the arrival and ten idle ones.
    SeedRandom(7);
    struct Step {
        int pad, x, y, facing;
    };
    const Step walk[] = {{PAD_UP, 19, 18, FACING_NORTH},
                         {PAD_RIGHT, 20, 18, FACING_EAST},
                         {PAD_LEFT, 19, 18, FACING_WEST},
                         {PAD_DOWN, 19, 19, FACING_SOUTH},
                         {PAD_DOWN, 19, 20, FACING_SOUTH}};
    for (const Step& s : walk) {
        Tap(s.pad, 24);
        ASSERT_EQ(d.GetActive(), 1);
        EXPECT_EQ(d.x, s.x);
        EXPECT_EQ(d.y, s.y);
        EXPECT_EQ(d.facing, s.facing);
        EXPECT_EQ(d.state, DUNGEON_IDLE);
        observe(s.x, s.y);
    }
    // A closed side: (19, 20) has no east passage on the shipped map.
    ASSERT_EQ(dd[50 * 20 + 19] & 4, 0);
    Tap(PAD_RIGHT, 24);
    EXPECT_EQ(d.x, 19);
    EXPECT_EQ(d.y, 20);

    int count = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            const bool want = seen.count({x, y}) > 0;
            EXPECT_EQ(d.observedMap[y][x] == CELL_SEEN, want) << x << "," << y;
            count += d.observedMap[y][x] == CELL_SEEN;
        }
    EXPECT_EQ(count, static_cast<int>(seen.size()));
    SeedRandom(7);
    float gauge = 0.0f;
    for (int i = 0; i < 5; ++i)
        gauge = static_cast<float>((RandomUpTo(15) + 5) * static_cast<double>(3.0f) / 10.0 + gauge);
    EXPECT_EQ(d.encounterGauge, gauge);
    EXPECT_EQ(g.battle->GetActive(), 0);

    // qrun's dump shows the same.
    qrun::DumpWriter dump;
    qrun::DumpDungeonAndMenu(g, dump);
    char gaugeText[16];
    std::snprintf(gaugeText, sizeof gaugeText, "%.1f", static_cast<double>(gauge));
    for (const std::string& line :
         {std::string("dungeon.floor=1\n"), std::string("dungeon.x=19\n"), std::string("dungeon.y=20\n"),
          std::string("dungeon.facing=1\n"), std::string("dungeon.state=0\n"),
          "dungeon.gauge=" + std::string(gaugeText) + "\n",
          "dungeon.observedCells=" + std::to_string(count) + "\n", std::string("menu.active=0\n")})
        EXPECT_NE(dump.Text().find(line), std::string::npos) << line;

    // The minimap opens with A and closes with Z.
    Tap(PAD_BUTTON4, 2);
    EXPECT_EQ(d.state, DUNGEON_MINIMAP);
    Tap(PAD_BUTTON1, 2);
    EXPECT_EQ(d.state, DUNGEON_IDLE);

    // The camp menu opens with X on the cover's last frame and closes with X.
    Tap(PAD_BUTTON2, 40);
    EXPECT_EQ(g.menu->GetActive(), 1);
    EXPECT_EQ(d.GetActive(), 0);
    EXPECT_EQ(g.menu->mode, MENU_MODE_DUNGEON);
    Idle(40);  // the menu opens with the reveal
    Tap(PAD_BUTTON2, 40);
    EXPECT_EQ(g.menu->GetActive(), 0);
    EXPECT_EQ(d.GetActive(), 1);
    EXPECT_EQ(d.x, 19);
    EXPECT_EQ(d.y, 20);
    Idle(40);
    EXPECT_EQ(g.system->transitionMode, TRANSITION_NONE);

    // The menu's return to the town: the fifth entry, then yes twice.
    std::vector<unsigned char> expected(2500);
    for (int i = 0; i < 2500; ++i) expected[i] = static_cast<unsigned char>(d.observedMap[i / 50][i % 50]);
    Tap(PAD_BUTTON2, 80);
    ASSERT_EQ(g.menu->GetActive(), 1);
    Tap(PAD_UP, 2);
    EXPECT_EQ(g.menu->mainCursor, 4);
    Tap(PAD_BUTTON1, 2);
    EXPECT_EQ(g.menu->page, MENU_PAGE_RETURN);
    Tap(PAD_DOWN, 2);
    Tap(PAD_BUTTON1, 2);
    EXPECT_EQ(g.menu->returnStage, 1);
    Tap(PAD_DOWN, 2);
    Tap(PAD_BUTTON1, 40);
    EXPECT_EQ(g.menu->GetActive(), 0);
    EXPECT_EQ(g.town->GetActive(), 1);
    EXPECT_EQ(d.GetActive(), 0);
    EXPECT_EQ(d.floor, 0);
    EXPECT_EQ(std::vector<unsigned char>(g.party->observedMaps[0], g.party->observedMaps[0] + 2500), expected);
    Idle(40);
    EXPECT_EQ(IsSoundPlaying(g.town->bgm), 1);
    EXPECT_EQ(g.town->facility, FACILITY_MAP);
    EXPECT_EQ(std::vector<int>(g.party->formation, g.party->formation + FORMATION_SLOTS), formation);
}

}  // namespace
