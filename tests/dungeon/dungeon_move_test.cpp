// Steps, observation, the encounter gauge and its roll, and the cell's events.
#include "dungeon/dungeon_fixture.h"
#include "events/event_factory.h"

namespace {

// A freshly constructed CDungeon, not the fixture's d, is checked here: floor 0, inactive, facing
// south, an empty gauge, idle, and its cell not yet checked.
TEST_F(DungeonFixture, ConstructionLeavesTheDungeonOutsideAnyFloor) {
    CDungeon fresh;
    EXPECT_EQ(fresh.GetFloor(), 0);
    EXPECT_EQ(fresh.GetActive(), 0);
    EXPECT_EQ(fresh.facing, FACING_SOUTH);
    EXPECT_EQ(fresh.encounterGauge, 0.0f);
    EXPECT_EQ(fresh.state, DUNGEON_IDLE);
    EXPECT_EQ(fresh.cellChecked, 0);
}

// CanMove reads only the passage mask of the party's own cell, and it refuses any step that would
// leave the 50 by 50 map, whatever that mask says.
TEST_F(DungeonFixture, CanMoveTestsOnlyTheOwnCellAndNeverLeavesTheMap) {
    struct Case {
        int x, y, mask;
        int west, south, east, north;
    };
    // Each row gives a cell position, its mask and the expected results toward west, south, east
    // and north. At (0, 0) with all four sides open, west and north would reach -1, so only south
    // and east pass. At (49, 49) only west and north pass. At (0, 49) both open sides lead
    // outside, so nothing passes.
    const Case cases[] = {
        {10, 10, 0, 0, 0, 0, 0},
        {10, 10, 15, 1, 1, 1, 1},
        {10, 10, PASS_NORTH | PASS_WEST, 1, 0, 0, 1},
        {10, 10, PASS_EAST | PASS_SOUTH, 0, 1, 1, 0},
        // Borders opened toward the outside: the party stays on the map.
        {0, 0, 15, 0, 1, 1, 0},
        {49, 49, 15, 1, 0, 0, 1},
        {0, 49, PASS_WEST | PASS_SOUTH, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // SetMap replaces the whole map each round, so a cell from an earlier case cannot open a
        // passage here.
        SetMap({{c.x, c.y, c.mask}});
        d->x = c.x;
        d->y = c.y;
        EXPECT_EQ(d->CanMove(FACING_WEST), c.west) << c.x << "," << c.y << " mask " << c.mask;
        EXPECT_EQ(d->CanMove(FACING_SOUTH), c.south) << c.x << "," << c.y << " mask " << c.mask;
        EXPECT_EQ(d->CanMove(FACING_EAST), c.east) << c.x << "," << c.y << " mask " << c.mask;
        EXPECT_EQ(d->CanMove(FACING_NORTH), c.north) << c.x << "," << c.y << " mask " << c.mask;
    }
    // A party placed off the map (by a stray event) cannot move at all.
    d->x = -1;
    d->y = 5;
    // The expected result is 0 even though the east step would land on (0, 5) inside the map.
    EXPECT_EQ(d->CanMove(FACING_EAST), 0);
}

// ObserveCell marks the given cell as seen, plus each neighbour its mask opens toward, but drops
// neighbours outside the map. It changes neither the position nor the gauge.
TEST_F(DungeonFixture, ObservationMarksTheCellAndItsOpenNeighboursOnlyInsideTheMap) {
    struct Case {
        int x, y, mask;
        int seen;
    };
    // A closed cell marks 1. An open middle cell marks itself and four neighbours, for 5. One open
    // side gives 2. An open corner keeps only its two inner neighbours, for 3. A west-open cell on
    // column 0 keeps just itself.
    const Case cases[] = {
        {10, 10, 0, 1}, {10, 10, 15, 5}, {10, 10, PASS_EAST, 2},
        {0, 0, 15, 3},  {49, 0, 15, 3},  {0, 49, 15, 3}, {49, 49, 15, 3},
        {0, 20, PASS_WEST, 1},
    };
    for (const Case& c : cases) {
        SetMap({{c.x, c.y, c.mask}});
        // The position and gauge are read before the call so the checks below can prove
        // ObserveCell left them as they were.
        const int x = d->x, y = d->y;
        const float gauge = d->encounterGauge;
        d->ObserveCell(c.x, c.y);
        EXPECT_EQ(SeenCount(), c.seen) << c.x << "," << c.y << " mask " << c.mask;
        EXPECT_EQ(d->observedMap[c.y][c.x], CELL_SEEN);
        // Nothing beside the map was touched.
        EXPECT_EQ(d->x, x);
        EXPECT_EQ(d->y, y);
        EXPECT_EQ(d->encounterGauge, gauge);
    }
    // Coordinates past either end of the map, x of 50 or y of -1, must mark nothing.
    SetMap({});
    d->ObserveCell(50, 3);
    d->ObserveCell(3, -1);
    EXPECT_EQ(SeenCount(), 0);
}

// One step is the starting call, then twelve counted frames, then the arrival call. The arrival
// moves the party, clears cellChecked so the new cell's events are looked at again, and observes
// the new cell.
TEST_F(DungeonFixture, AStepTakesThirteenFramesThenArrivesObservesAndRearmsTheCellTest) {
    Enter(1, 19, 19);
    SetMap({{5, 5, PASS_EAST}, {6, 5, PASS_WEST | PASS_EAST}, {7, 5, PASS_WEST}});
    d->x = 5;
    d->y = 5;
    // cellChecked starts at 1 so that the arrival's reset to 0 can be seen.
    d->cellChecked = 1;
    d->ObserveCell(5, 5);
    Press({KEY_RIGHT});
    d->UpdateMove();
    EXPECT_EQ(d->state, DUNGEON_MOVING);
    EXPECT_EQ(d->facing, FACING_EAST);
    // The key is released after the first frame; the step keeps going without it.
    Release();
    // During moveFrame 1 to 12 the position is still the old cell.
    for (int i = 1; i <= 12; ++i) {
        d->UpdateMove();
        EXPECT_EQ(d->moveFrame, i);
        EXPECT_EQ(d->x, 5);
    }
    // The next call arrives: x becomes 6 and fromX keeps 5. Observing (6, 5), open both ways,
    // marks (7, 5), so cells 5, 6 and 7 make three seen cells.
    d->UpdateMove();
    EXPECT_EQ(d->x, 6);
    EXPECT_EQ(d->fromX, 5);
    EXPECT_EQ(d->state, DUNGEON_IDLE);
    EXPECT_EQ(d->moveFrame, 0);
    EXPECT_EQ(d->cellChecked, 0);
    EXPECT_EQ(d->observedMap[5][7], CELL_SEEN);
    EXPECT_EQ(SeenCount(), 3);
}

// With several direction keys held, UpdateMove tries north, then south, then east, then west. A
// key whose side is closed is passed over and does not block the keys after it.
TEST_F(DungeonFixture, DirectionKeysAreTriedNorthSouthEastWestAndClosedSidesPassOn) {
    Enter(1, 19, 19);
    struct Case {
        std::initializer_list<int> keys;
        int mask;
        int state, facing;
    };
    // UP with RIGHT goes north when north is open, and east when only east is. LEFT with DOWN on
    // an open cell goes south, because south is tried before west. A lone closed LEFT neither
    // moves nor turns. With UP closed, the map key opens the minimap instead.
    const Case cases[] = {
        {{KEY_UP, KEY_RIGHT}, PASS_NORTH | PASS_EAST, DUNGEON_MOVING, FACING_NORTH},
        {{KEY_UP, KEY_RIGHT}, PASS_EAST, DUNGEON_MOVING, FACING_EAST},
        {{KEY_LEFT, KEY_DOWN}, 15, DUNGEON_MOVING, FACING_SOUTH},
        {{KEY_LEFT}, PASS_EAST, DUNGEON_IDLE, FACING_NORTH},  // closed: no turn
        {{KEY_UP, KEY_MAP}, PASS_SOUTH, DUNGEON_MINIMAP, FACING_NORTH},
    };
    for (const Case& c : cases) {
        SetMap({{10, 10, c.mask}});
        // Each case resets the position, state, facing and frame so nothing carries over from the
        // case before.
        d->x = d->y = 10;
        d->state = DUNGEON_IDLE;
        d->facing = FACING_NORTH;
        d->moveFrame = 0;
        Press(c.keys);
        d->UpdateMove();
        EXPECT_EQ(d->state, c.state) << "mask " << c.mask;
        EXPECT_EQ(d->facing, c.facing) << "mask " << c.mask;
    }
    // The minimap does not open during a step.
    d->state = DUNGEON_MOVING;
    d->moveFrame = 3;
    Press({KEY_MAP});
    d->UpdateMove();
    EXPECT_EQ(d->state, DUNGEON_MOVING);
}

// Even when the facing points off the map at the arrival frame, the party must stay on its old
// cell and the step must end idle.
TEST_F(DungeonFixture, AnArrivalTowardTheOutsideKeepsThePartyOnTheMap) {
    Enter(1, 19, 19);
    SetMap({{0, 10, 15}});
    d->x = 0;
    d->y = 10;
    d->state = DUNGEON_MOVING;
    d->facing = FACING_WEST;  // turned by something else than a key
    // moveFrame 12 makes the next UpdateMove the arrival call.
    d->moveFrame = 12;
    d->UpdateMove();
    EXPECT_EQ(d->x, 0);
    EXPECT_EQ(d->y, 10);
    EXPECT_EQ(d->state, DUNGEON_IDLE);
}

// The value RandomUpTo(15) gives first after SeedRandom(seed).
int FirstRoll(unsigned seed, int n) {
    SeedRandom(seed);
    return RandomUpTo(n);
}

// A seed whose first RandomUpTo(n) is `want`.
unsigned SeedFor(int n, int want) {
    // Seeds 1 to 99999 are tried in order. Each try reseeds the generator, so callers must seed
    // again with the returned value before the draw they want to fix. If no seed fits, the test
    // fails and 1 is returned so the test can go on.
    for (unsigned s = 1; s < 100000; ++s)
        if (FirstRoll(s, n) == want) return s;
    ADD_FAILURE() << "no seed gives " << want << " of " << n;
    return 1;
}

// Each step adds (r + 5) times the floor's factor, divided by 10, to the gauge, where r is the
// 0-15 draw; so the rise runs from half the factor to twice it. Floor 1's cases fit a factor of 3:
// r 0 gives 5 × 3 / 10 = 1.5, and r 15 gives 20 × 3 / 10 = 6.
TEST_F(DungeonFixture, AStepRaisesTheGaugeByHalfToTwiceTheFloorFactor) {
    Enter(1, 19, 19);
    struct Case {
        int floor;
        int r;
        float before;
        float after;
    };
    // The expected values are worked out in double from the float factor and then narrowed to
    // float, so EXPECT_EQ can compare them exactly. For example, floor 9 with r 7 adds 12 × 1.5 /
    // 10 = 1.8 to 49.3.
    const Case cases[] = {
        {1, 0, 0.0f, 1.5f},
        {1, 15, 0.0f, 6.0f},
        {18, 0, 10.0f, static_cast<float>(5.0 * static_cast<double>(1.2f) / 10.0 + 10.0)},
        {18, 15, 10.0f, static_cast<float>(20.0 * static_cast<double>(1.2f) / 10.0 + 10.0)},
        {9, 7, 49.3f, static_cast<float>(12.0 * static_cast<double>(1.5f) / 10.0 + static_cast<double>(49.3f))},
    };
    for (const Case& c : cases) {
        // Unloading and entering the floor again loads that floor's factor. SetMap afterwards
        // opens the start cell so the DOWN step below can go.
        d->UnloadFloor();
        d->SetPosition(c.floor, 19, 19);
        d->EnterFloor(c.floor);
        SetMap({{19, 19, 15}});
        d->state = DUNGEON_IDLE;
        d->encounterGauge = c.before;
        // SeedFor reseeds while it searches, so the chosen seed has to be set again here before
        // the step draws.
        SeedRandom(SeedFor(15, c.r));
        Press({KEY_DOWN});
        d->UpdateMove();
        EXPECT_EQ(d->encounterGauge, c.after) << "floor " << c.floor << " r " << c.r;
    }
}

// Below a gauge of 50 the roll draws nothing. From 50 on it draws 0-99, and the cases fit a battle
// whenever the draw is below the gauge's whole part minus 50. So 51.0 with 0 battles, 60 battles
// with 9 but not with 10, and 151 battles with 100 while 150.9 does not.
TEST_F(DungeonFixture, TheRollNeedsMoreThanFiftyOneAndCountsTheFrontRowsBattles) {
    Enter(1, 19, 19);
    struct Case {
        float gauge;
        int r;  // the roll's draw, -1 = none is drawn
        bool battle;
    };
    const Case cases[] = {
        {49.9f, -1, false}, {50.0f, 0, false}, {50.9f, 0, false},  {51.0f, 0, true},
        {60.0f, 9, true},   {60.0f, 10, false}, {151.0f, 100, true}, {150.9f, 100, false},
    };
    for (const Case& c : cases) {
        g->system->transitionMode = TRANSITION_NONE;
        d->encounterGauge = c.gauge;
        // When no draw is expected, a fixed seed is used and the stream is checked afterwards
        // instead.
        const unsigned seed = c.r >= 0 ? SeedFor(100, c.r) : 77;
        SeedRandom(seed);
        // The battle counts of every occupied slot are saved first. The check below can then
        // require a rise of exactly 1 in the front slots on a battle, and no change anywhere else.
        int before[FORMATION_SLOTS];
        for (int s = 0; s < FORMATION_SLOTS; ++s) {
            const int who = g->party->formation[s];
            before[s] = who < CHARA_COUNT ? g->party->chara[who]->battleCount : 0;
        }
        d->RollEncounter();
        EXPECT_EQ(g->system->transitionMode, c.battle ? TRANSITION_BATTLE : TRANSITION_NONE)
            << "gauge " << c.gauge << " r " << c.r;
        // If the roll drew nothing, the next draw must still be the seed's first one.
        if (c.r < 0) {
            const int next = RandomUpTo(100);
            EXPECT_EQ(next, FirstRoll(seed, 100)) << "a low gauge draws nothing";
        }
        EXPECT_EQ(d->encounterGauge, c.gauge) << "the roll leaves the gauge alone";
        for (int s = 0; s < FORMATION_SLOTS; ++s) {
            const int who = g->party->formation[s];
            if (who >= CHARA_COUNT) continue;
            const int want = before[s] + (c.battle && s < FRONT_SLOTS ? 1 : 0);
            EXPECT_EQ(g->party->chara[who]->battleCount, want) << "slot " << s;
        }
    }
}

// After a battle roll the dungeon keeps running for 60 Update calls while the screen is covered.
// It then goes inactive, activates the battle with ENCOUNTER_RANDOM and resets the gauge, without
// opening the menu.
TEST_F(DungeonFixture, TheBattleStartsOnTheCoveringFrameWithTheGaugeBackAtZero) {
    Enter(1, 19, 19);
    d->cellChecked = 1;
    d->encounterGauge = 151.0f;
    d->RollEncounter();
    ASSERT_EQ(g->system->transitionMode, TRANSITION_BATTLE);
    int frames = 0;
    // The 200-frame cap stops the loop if the dungeon never hands over, so a failure shows as a
    // wrong frame count rather than a hang.
    while (d->GetActive() == 1 && frames < 200) {
        d->Update();
        ++frames;
    }
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(g->battle->GetActive(), 1);
    EXPECT_EQ(g->battle->encounterGroup, ENCOUNTER_RANDOM);
    EXPECT_EQ(d->encounterGauge, 0.0f);
    EXPECT_EQ(g->menu->GetActive(), 0);
}

// A small event that counts how often it was made.
int g_made = 0;
// Every construction adds 1 to g_made, so a test can count how many times the factory built the
// event.
class CountingEvent : public CEvent {
public:
    explicit CountingEvent(CEventList* owner) : CEvent(owner) { ++g_made; }
};

// Registering makers for ids 123-126 writes into the shared EventFactory. So SetUp saves those
// four entries, and TearDown restores them after deleting any event still current; later tests
// then find the factory as it was.
class CellEvents : public DungeonFixture {
protected:
    void SetUp() override {
        DungeonFixture::SetUp();
        for (int i = 0; i < 4; ++i) saved[i] = EventFactory().maker[123 + i];
        g_made = 0;
    }
    void TearDown() override {
        if (g->eventList->current) g->eventList->DeleteCurrent();
        for (int i = 0; i < 4; ++i) EventFactory().maker[123 + i] = saved[i];
        DungeonFixture::TearDown();
    }
    EventMaker saved[4] = {};
};

// FindCellEvent picks the lowest id at the cell whose state is EVENT_ARMED, skipping done and
// locked ones; here that is 125. An Update with cellChecked 0 builds it once, deactivates the
// dungeon, raises activeFlag and sets cellChecked, so standing still does not build it again.
TEST_F(CellEvents, TheLowestArmedIdOfTheCellStartsOncePerArrival) {
    // Ids 123-126 share floor 1's cell (11, 27).
    for (int id = 123; id <= 126; ++id) ASSERT_EQ(EventFactory().Add(id, &MakeEvent<CountingEvent>), 1);
    Enter(1, 11, 27);
    CEventList& ev = *g->eventList;
    ev.state[123] = EVENT_DONE;
    ev.state[124] = EVENT_LOCKED;
    ev.state[125] = EVENT_ARMED;
    ev.state[126] = EVENT_ARMED;
    EXPECT_EQ(d->FindCellEvent(), 125);
    d->cellChecked = 0;
    Release();
    d->Update();
    EXPECT_EQ(g_made, 1);
    EXPECT_EQ(d->GetActive(), 0);
    EXPECT_EQ(ev.activeFlag, 1);
    EXPECT_EQ(d->cellChecked, 1);
    // The event ends; standing on the cell starts nothing more.
    ev.state[125] = EVENT_DONE;
    ev.activeFlag = 0;
    ev.DeleteCurrent();
    d->SetActive(1);
    for (int i = 0; i < 5; ++i) d->Update();
    EXPECT_EQ(g_made, 1);
    EXPECT_EQ(d->GetActive(), 1);
    // The next arrival starts the next armed one.
    EXPECT_EQ(d->FindCellEvent(), 126);
    // Clearing cellChecked, as an arrival does, lets the next armed id, 126, be built.
    d->cellChecked = 0;
    d->Update();
    EXPECT_EQ(g_made, 2);
}

TEST_F(CellEvents, NothingStartsElsewhereOrForADoneOrLockedEvent) {
    for (int id = 123; id <= 126; ++id) EventFactory().Add(id, &MakeEvent<CountingEvent>);
    Enter(1, 11, 27);
    CEventList& ev = *g->eventList;
    // With all of 100-199 done and 124 locked, nothing armed is left for FindCellEvent to return.
    for (int id = 100; id < 200; ++id) ev.state[id] = EVENT_DONE;
    ev.state[124] = EVENT_LOCKED;
    EXPECT_EQ(d->FindCellEvent(), -1);
    // An armed event of another floor is never looked at.
    ev.state[223] = EVENT_ARMED;
    EXPECT_EQ(d->FindCellEvent(), -1);
    // Even with nothing to start, this Update sets cellChecked, and the dungeon stays active.
    d->cellChecked = 0;
    d->Update();
    EXPECT_EQ(g_made, 0);
    EXPECT_EQ(d->cellChecked, 1);
    EXPECT_EQ(d->GetActive(), 1);
}

TEST_F(CellEvents, AnIdThatCreatesNoEventLeavesTheDungeonActiveAndIdle) {
    // With a null maker, the armed id 123 yields no event. The dungeon stays active and idle,
    // activeFlag stays 0, and cellChecked is still set.
    EventFactory().maker[123] = nullptr;
    Enter(1, 11, 27);
    CEventList& ev = *g->eventList;
    ev.state[123] = EVENT_ARMED;
    d->cellChecked = 0;
    Release();
    d->Update();
    EXPECT_EQ(d->GetActive(), 1);
    EXPECT_EQ(d->state, DUNGEON_IDLE);
    EXPECT_EQ(ev.activeFlag, 0);
    EXPECT_EQ(d->cellChecked, 1);
}

// DrawEventSymbols(row) draws one symbol per armed event on the seen cells of that row; rows
// outside the map, such as 50, draw nothing. Ids 123 and 124 share the seen cell (11, 27), giving
// two draws. Id 121 at (22, 27) adds a third only once that cell is seen.
TEST_F(DungeonFixture, SymbolsShowOnlyForArmedEventsOnSeenCells) {
    Enter(1, 11, 27);
    CEventList& ev = *g->eventList;
    for (int id = 100; id < 200; ++id) ev.state[id] = EVENT_LOCKED;
    ev.state[123] = EVENT_ARMED;
    ev.state[124] = EVENT_ARMED;  // (11, 27), two symbols
    ev.state[121] = EVENT_ARMED;  // (22, 27), unseen
    SetMap({});
    d->observedMap[27][11] = CELL_SEEN;
    // draws returns how many draw calls one callable makes, by reading kit::DrawCallCount before
    // and after it.
    auto draws = [&](auto f) {
        const long before = kit::DrawCallCount();
        f();
        return kit::DrawCallCount() - before;
    };
    EXPECT_EQ(draws([&] { d->DrawEventSymbols(27); }), 2);
    EXPECT_EQ(draws([&] { d->DrawEventSymbols(26); }), 0);
    EXPECT_EQ(draws([&] { d->DrawEventSymbols(50); }), 0);
    d->observedMap[27][22] = CELL_SEEN;
    EXPECT_EQ(draws([&] { d->DrawEventSymbols(27); }), 3);
    // The minimap: the darkening, two seen tiles, three event marks, the party.
    EXPECT_EQ(draws([&] { d->DrawMiniMap(); }), 1 + 2 + 3 + 1);
}

// With the minimap open, the map key does not close it again. Cancel closes it, and then does not
// start the transition it would start while idle.
TEST_F(DungeonFixture, TheMinimapOpensWithTheMapKeyAndClosesWithDecideOrCancelOnly) {
    Enter(1, 19, 19);
    d->cellChecked = 1;
    Press({KEY_MAP});
    d->Update();
    EXPECT_EQ(d->state, DUNGEON_MINIMAP);
    Press({KEY_MAP});
    d->Update();
    EXPECT_EQ(d->state, DUNGEON_MINIMAP);
    Press({KEY_CANCEL});
    d->Update();
    EXPECT_EQ(d->state, DUNGEON_IDLE);
    EXPECT_EQ(g->system->transitionMode, TRANSITION_NONE) << "cancel closes the map, not the menu";
}

// Cancel while idle starts a covering transition on the key's own frame. 36 frames later, counting
// that one, the dungeon hands over to the menu in dungeon mode and keeps floor 1.
TEST_F(DungeonFixture, CancelWhileIdleOpensTheCampMenuOnTheCoveringFrame) {
    Enter(1, 19, 19);
    d->cellChecked = 1;
    Press({KEY_CANCEL});
    d->Update();
    EXPECT_EQ(g->system->transitionMode, TRANSITION_COVER);
    Release();
    int frames = 1;
    while (d->GetActive() == 1 && frames < 100) {
        d->Update();
        ++frames;
    }
    EXPECT_EQ(frames, 36);  // the key's frame is the cover's first
    EXPECT_EQ(m->GetActive(), 1);
    EXPECT_EQ(m->mode, MENU_MODE_DUNGEON);
    EXPECT_EQ(d->floor, 1);
    // Cancel during a step does nothing.
    g->system->transitionMode = TRANSITION_NONE;
    m->SetActive(0);
    d->SetActive(1);
    d->state = DUNGEON_MOVING;
    d->moveFrame = 2;
    Press({KEY_CANCEL});
    d->Update();
    EXPECT_EQ(g->system->transitionMode, TRANSITION_NONE);
}

}  // namespace
