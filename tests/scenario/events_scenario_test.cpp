// The town's and floor 1's events on the whole game, with the shipped data: the prologue,
// the first visits of the town's facilities, then floor 1 from its arrival scene through
// the tutorial and the runaway's chain with its battle and Tuppa's recruitment to the stairs
// up to floor 2. The town and the dungeon are driven the way their own code starts events
// (their flags, CEventList::CreateEvent and the event list's flag); floor 1 is reached
// through the town's map and its dungeon entry, and the chain's battle is fought with
// plain attacks.
//
// With QUARROWEN_EVENT_SHOTS set to a folder, the run paints and saves screenshots of a
// talk page, a prompt, a notice and the battle's results there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/version.h"
#include "events/event_steps.h"
#include "platform/kit_internal.h"
#include "scenario/events_scenario.h"
#include "scenario/scenario_game.h"

TEST_F(EventsScenario, PrologueTownVisitsAndFloorOneToTheStairs) {
    CGame& g = *game;
    CEventList& list = *g.eventList;

    // A new game, as the title starts it.
    g.system->gameMode = GAME_MODE_PLAY;
    g.party->Load(0);
    ASSERT_EQ(list.LoadState(0), 1);
    for (int id : {0, 1, 2, 3, 5, 129}) EXPECT_EQ(list.state[id], EVENT_ARMED) << id;

    // The prologue: the lowest armed town-map event.
    StartTownEvent(0, FACILITY_MAP);
    const int prologueFrames = PlayEvent(30000, 189, "prologue_talk");
    EXPECT_EQ(list.current, nullptr);
    EXPECT_LT(prologueFrames, 30000);
    EXPECT_EQ(list.state[0], EVENT_DONE);
    EXPECT_EQ(g.town->activeFlag, 1);
    EXPECT_EQ(list.activeFlag, 0);
    EXPECT_GT(g.town->bgm, 0);  // the town tune, left for the town to start

    // The first visits: shrine, library, mansion, records house.
    const int skill = g.party->skillPts;
    const int facilities[][2] = {{1, FACILITY_SHRINE}, {2, FACILITY_LIBRARY}, {3, FACILITY_MANSION},
                                 {5, FACILITY_RECORDS}};
    for (const auto& f : facilities) {
        for (int i = 0; i < 40; ++i) Frame(false);  // the town between visits
        StartTownEvent(f[0], f[1]);
        PlayEvent(5000, f[0] == 2 ? 18 : -1, f[0] == 2 ? "library_gift" : nullptr);
        EXPECT_EQ(list.current, nullptr) << f[0];
        EXPECT_EQ(list.state[f[0]], EVENT_DONE) << f[0];
        EXPECT_EQ(g.town->activeFlag, 1) << f[0];
        EXPECT_EQ(g.town->facility, f[1]) << f[0];
    }
    EXPECT_EQ(g.party->skillPts, skill + 100);

    // The chain's battle is a floor boss of 4000 HP whose fire reaches the whole front row:
    // with plain attacks a front row at level 1 takes about 80 HP off it a round and falls
    // to its third or fourth turn, whatever the seed. The front row goes in trained to level
    // 15 by the shrine's rule, as a player would bring it; so trained it won on each of the
    // seeds 1 to 8.
    for (int k = 0; k < FRONT_SLOTS; ++k) {
        const int m = g.party->formation[k];
        ASSERT_GE(m, 0);
        while (g.party->chara[m]->level < 15) {
            g.party->chara[m]->exp = g.party->ExpToNext(m);
            g.party->LevelUp(m);
        }
    }

    // Into the dungeon through the town: back to the map, its fourth entry, then the entry
    // list's second row (floor 1 at 19, 19).
    for (int i = 0; i < 40; ++i) Frame(false);
    Press(PAD_BUTTON2, 80);  // the records house's menu closes
    ASSERT_EQ(g.town->facility, FACILITY_MAP);
    EnterFloorOneFromTheMap();
    if (HasFatalFailure()) return;
    EXPECT_EQ(g.town->activeFlag, 0);
    EXPECT_EQ(g.dungeon->floor, 1);
    EXPECT_EQ(g.dungeon->x, 19);
    EXPECT_EQ(g.dungeon->y, 19);
    for (int id : {115, 116}) EXPECT_EQ(list.state[id], EVENT_ARMED) << id;  // Tibbane has not joined

    // The arrival scene starts on its own once the reveal is over; it arms the tutorial
    // and the base event set.
    for (int i = 0; i < 60 && !list.current; ++i) Frame(false);
    ASSERT_NE(list.current, nullptr);
    EXPECT_EQ(g.dungeon->activeFlag, 0);
    PlayEvent();
    EXPECT_EQ(list.state[129], EVENT_DONE);
    EXPECT_EQ(list.state[110], EVENT_ARMED);
    for (int id : ev::kBaseEventSet) EXPECT_EQ(list.state[id], EVENT_ARMED) << id;
    EXPECT_EQ(g.dungeon->activeFlag, 1);
    for (int i = 0; i < 40; ++i) Frame(false);

    StartCellEvent(110, 19, 15);
    PlayEvent();
    EXPECT_EQ(list.state[110], EVENT_DONE);

    // A chest of the set, with a look at its prompt.
    StartCellEvent(120, 26, 13);
    {
        int frames = 0;
        while (list.current && list.current->step != 5 && frames++ < 200) Frame(frames % 2 == 1);
        Frame(false);
        Shot("chest_prompt");
        Frame(true);
        PlayEvent();
    }
    EXPECT_EQ(list.state[120], EVENT_DONE);
    EXPECT_EQ(g.party->skillPts, skill + 100 + 300);

    // The runaway's chain: two meetings, then the stand with its battle and the recruitment.
    StartCellEvent(111, 19, 5);
    PlayEvent(5000, 25, nullptr);
    EXPECT_EQ(list.state[111], EVENT_DONE);
    StartCellEvent(112, 22, 11);
    PlayEvent();
    EXPECT_EQ(list.state[112], EVENT_DONE);
    EXPECT_EQ(list.state[113], EVENT_ARMED);
    StartCellEvent(113, 36, 28);
    const int won = g.party->battlesWon;
    PlayEvent(20000, 31, "recruit_notice");
    EXPECT_EQ(battles, 1);
    EXPECT_GT(attacks, 0);
    EXPECT_EQ(g.party->battlesWon, won + 1);
    EXPECT_EQ(g.battle->encounterGroup, 1);
    EXPECT_EQ(list.state[113], EVENT_DONE);
    EXPECT_EQ(g.party->joined[5], 1);
    EXPECT_EQ(g.party->chara[5]->exp, g.party->JoinExp());
    EXPECT_EQ(g.dungeon->state, DUNGEON_TP_CHECK);
    for (int i = 0; i < 200 && g.dungeon->state != DUNGEON_IDLE; ++i) Frame(false);  // the dungeon's TP check
    EXPECT_EQ(g.dungeon->state, DUNGEON_IDLE);
    EXPECT_EQ(g.dungeon->activeFlag, 1);
    // The battle's tunes are over; the floor's plays again.
    EXPECT_EQ(IsSoundPlaying(g.dungeon->bgm), 1);
    for (int tune : {g.battle->eventBgm, g.battle->battleBgm, g.battle->victoryBgm}) EXPECT_NE(IsSoundPlaying(tune), 1);

    // The stairs up to floor 2.
    StartCellEvent(122, 40, 17);
    for (int i = 0; i < 8; ++i) Frame(false);
    Shot("stairs_question");
    Frame(true);
    PlayEvent();
    EXPECT_EQ(list.state[122], EVENT_ARMED);
    EXPECT_EQ(g.dungeon->floor, 2);
    EXPECT_EQ(g.dungeon->x, 39);
    EXPECT_EQ(g.dungeon->y, 17);
    EXPECT_EQ(g.dungeon->cellChecked, 0);
    EXPECT_EQ(g.dungeon->activeFlag, 1);
    EXPECT_GT(KeptSeenCells(*g.party, 1), 0);
}
