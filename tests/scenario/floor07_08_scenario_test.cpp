// Floors 7 and 8 on the whole game with the shipped data, walked step by step: a new game
// goes through the prologue into floor 1, whose arrival arms the base event set; the party
// takes floor 6's stairs up. On floor 7 the arrival with its title card, the relay point,
// the sealed circle still closed, the two switches (the second one reached through two of
// the maze's tiles), the circle open, the crimson beast before the stairs (group 26) and
// the stairs up; on floor 8 the arrival and the walk to the stairs up to floor 9.
//
// The walk plans its way on the floor's true map and takes mkdata's links for the maze's
// tiles; every step is taken with the direction keys and every landing is compared with
// the plan. The encounter gauge is held at 0, so the walk meets no random battle. The
// beast's battle is fought with plain attacks through a test-only seam that leaves every
// enemy with 1 HP: the scenario follows the events, not the balance of the fight.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "enemies/enemy.h"
#include "events/event_table.h"
#include "mkdata/lib_floor_data.h"
#include "scenario/events_scenario.h"

namespace {

class Floors7and8Scenario : public EventsScenario {
protected:
    void SetUp() override {
        EventsScenario::SetUp();
        battleSeam = [](CBattle& b) {
            for (CEnemy* e : b.enemy)
                if (e && e->hp > 1) e->hp = 1;
        };
    }

    struct Cell {
        int x = -1, y = -1;
        bool operator==(const Cell& o) const { return x == o.x && y == o.y; }
    };
    struct Step {
        char dir;
        Cell land;  // where the party stands once the step (and a tile's move) is over
    };

    // The armed tile of the current floor on (x, y), as mkdata links it: its target, or
    // {-1, -1}.
    Cell TileTarget(int x, int y) const {
        const CDungeon& d = *game->dungeon;
        for (const mkdata::Mover& m : mkdata::FloorMovers())
            if (m.floor == d.floor && m.kind == mkdata::MoverKind::Tile && m.x == x && m.y == y &&
                game->eventList->state[m.id] == EVENT_ARMED)
                return {m.toX, m.toY};
        return {};
    }
    // An armed event of the current floor stands on (x, y).
    bool HasArmedEvent(int x, int y) const {
        const CDungeon& d = *game->dungeon;
        const CEventList& list = *game->eventList;
        for (int id = d.floor * 100; id < d.floor * 100 + 100; ++id)
            if (list.state[id] == EVENT_ARMED && list.location[id] == LocationCode(d.floor, x, y)) return true;
        return false;
    }
    // The shortest way to `goal` over the open sides of the true map: a step onto a tile
    // lands on its target; the cells of other armed events are left aside, but for the
    // event `through` (one that plays and leaves the party where it stands).
    std::vector<Step> Route(Cell goal, int through = -1) const {
        const CDungeon& d = *game->dungeon;
        struct Dir {
            char name;
            int bit, dx, dy;
        };
        const Dir dirs[] = {{'N', PASS_NORTH, 0, -1}, {'E', PASS_EAST, 1, 0}, {'S', PASS_SOUTH, 0, 1},
                            {'W', PASS_WEST, -1, 0}};
        std::vector<int> from(MAP_SIZE * MAP_SIZE, -1);
        std::vector<Step> how(MAP_SIZE * MAP_SIZE);
        const Cell start{d.x, d.y};
        const int passable = through >= 0 ? game->eventList->location[through] : -1;
        from[start.y * MAP_SIZE + start.x] = start.y * MAP_SIZE + start.x;
        std::deque<Cell> queue{start};
        while (!queue.empty() && from[goal.y * MAP_SIZE + goal.x] < 0) {
            const Cell c = queue.front();
            queue.pop_front();
            for (const Dir& dir : dirs) {
                if (!(d.trueMap[c.y][c.x] & dir.bit)) continue;
                Cell next{c.x + dir.dx, c.y + dir.dy};
                if (!(next == goal)) {
                    const Cell target = TileTarget(next.x, next.y);
                    if (target.x >= 0) {
                        next = target;
                    } else if (HasArmedEvent(next.x, next.y) && LocationCode(d.floor, next.x, next.y) != passable) {
                        continue;
                    }
                }
                const int at = next.y * MAP_SIZE + next.x;
                if (from[at] >= 0) continue;
                from[at] = c.y * MAP_SIZE + c.x;
                how[at] = {dir.name, next};
                queue.push_back(next);
            }
        }
        std::vector<Step> route;
        for (int at = goal.y * MAP_SIZE + goal.x; from[at] >= 0 && from[at] != at; at = from[at])
            route.insert(route.begin(), how[at]);
        return route;
    }
    // One step with the direction key; the event of the arrival cell (a tile's move among
    // them) played out, and the dungeon idle again.
    // With `shot`, a picture of the event's page `shotStep`.
    void TakeStep(char dir, int shotStep = -1, const char* shot = nullptr) {
        CDungeon& d = *game->dungeon;
        const int pad = dir == 'N' ? PAD_UP : dir == 'E' ? PAD_RIGHT : dir == 'S' ? PAD_DOWN : PAD_LEFT;
        d.encounterGauge = 0.0f;
        Press(pad, 0);
        for (int i = 0; i < 60 && (d.state == DUNGEON_MOVING || d.cellChecked == 0); ++i) Frame(false);
        PlayEvent(30000, shotStep, shot);
        WaitIdle();
    }
    // The walk to `goal`; every landing but the last compared with the plan (the goal's
    // own event may move the party on). The goal's event is pictured at `shotStep`.
    void WalkTo(Cell goal, int shotStep = -1, const char* shot = nullptr, int through = -1) {
        const std::vector<Step> route = Route(goal, through);
        ASSERT_FALSE(route.empty()) << "no way to " << goal.x << "," << goal.y;
        for (size_t k = 0; k < route.size(); ++k) {
            const bool last = k + 1 == route.size();
            TakeStep(route[k].dir, last ? shotStep : -1, last ? shot : nullptr);
            if (HasFatalFailure()) return;
            if (last) break;
            ASSERT_EQ(game->dungeon->x, route[k].land.x) << "step " << k << " to " << goal.x << "," << goal.y;
            ASSERT_EQ(game->dungeon->y, route[k].land.y) << "step " << k << " to " << goal.x << "," << goal.y;
        }
    }
    // How many steps of a route to `goal` land by a tile.
    int TilesOnTheWay(Cell goal) const {
        int n = 0;
        Cell at{game->dungeon->x, game->dungeon->y};
        for (const Step& s : Route(goal)) {
            const int dx = s.dir == 'E' ? 1 : s.dir == 'W' ? -1 : 0;
            const int dy = s.dir == 'S' ? 1 : s.dir == 'N' ? -1 : 0;
            if (!(Cell{at.x + dx, at.y + dy} == s.land)) ++n;
            at = s.land;
        }
        return n;
    }
    void WaitIdle() {
        for (int i = 0; i < 300 && (game->dungeon->state != DUNGEON_IDLE || game->eventList->current ||
                                    game->system->transitionMode != TRANSITION_NONE);
             ++i) {
            Frame(false);
            if (game->eventList->current) PlayEvent();
        }
    }
};

}  // namespace

TEST_F(Floors7and8Scenario, FloorSevenThroughItsMazeSwitchesAndCirclesThenFloorEightToItsStairs) {
    CGame& g = *game;
    CEventList& list = *g.eventList;
    CDungeon& d = *g.dungeon;
    NewGameOnFloorOne(40);  // trained as a player climbing this far would be
    if (HasFatalFailure()) return;
    for (int id = 700; id <= 759; ++id) {
        if (id == 703) continue;  // the relay marker waits for its point
        EXPECT_EQ(list.state[id], EVENT_ARMED) << id;
    }
    for (int id : {765, 766, 767, 768, 769, 770, 771, 773, 774, 800, 801, 802, 812, 813, 814})
        EXPECT_EQ(list.state[id], EVENT_ARMED) << id;

    // Floor 6's stairs up; floor 7's arrival starts once the reveal is over.
    d.UnloadFloor();
    d.floor = 6;
    d.EnterFloor(6);
    StartCellEvent(606, 48, 9);
    PlayEvent();
    ASSERT_EQ(d.floor, 7);
    for (int i = 0; i < 60 && !list.current; ++i) Frame(false);
    ASSERT_NE(list.current, nullptr);
    EXPECT_EQ(list.current->step, 0);  // the title card
    PlayEvent(30000, 10, "ev700_arrival");
    EXPECT_EQ(list.state[700], EVENT_DONE);
    EXPECT_EQ(g.party->deepestFloor, 7);
    WaitIdle();

    // The relay point.
    WalkTo({24, 10});
    if (HasFatalFailure()) return;
    EXPECT_EQ(list.state[702], EVENT_DONE);
    EXPECT_EQ(list.state[703], EVENT_ARMED);

    // The lower circle before any switch: its closed talk, and the party stays.
    WalkTo({24, 7}, 120, "ev706_closed");
    if (HasFatalFailure()) return;
    EXPECT_EQ(d.x, 24);
    EXPECT_EQ(d.y, 7);
    EXPECT_EQ(list.state[706], EVENT_ARMED);

    // The west switch first: nothing reacts.
    WalkTo({19, 20});
    if (HasFatalFailure()) return;
    EXPECT_EQ(list.state[704], EVENT_DONE);
    EXPECT_EQ(list.state[705], EVENT_ARMED);

    // The east switch lies beyond the maze: the way there lands by tiles, and its press
    // notices the reaction.
    EXPECT_GE(TilesOnTheWay({29, 20}), 1);
    WalkTo({29, 20}, 110, "ev705_switch_reacts");
    if (HasFatalFailure()) return;
    EXPECT_EQ(list.state[705], EVENT_DONE);

    // Back to the lower circle, open now: the party crosses to the upper one.
    WalkTo({24, 7});
    if (HasFatalFailure()) return;
    EXPECT_EQ(d.x, 24);
    EXPECT_EQ(d.y, 5);
    EXPECT_EQ(d.observedMap[5][24], CELL_SEEN);
    EXPECT_EQ(list.state[706], EVENT_ARMED);
    EXPECT_EQ(list.state[707], EVENT_ARMED);

    // The crimson beast before the stairs (group 26, through the seam).
    WalkTo({24, 2}, 10, "ev773_beast");
    if (HasFatalFailure()) return;
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(g.battle->encounterGroup, 26);
    EXPECT_EQ(list.state[773], EVENT_DONE);
    WaitIdle();

    // The stairs up; floor 8's arrival starts once the reveal is over.
    std::vector<int> seven;  // floor 7's map as the party leaves it
    for (int y = 0; y < MAP_SIZE; ++y)
        for (int x = 0; x < MAP_SIZE; ++x) seven.push_back(d.observedMap[y][x]);
    StartCellEvent(708, 24, 0);
    PlayEvent();
    ASSERT_EQ(d.floor, 8);
    EXPECT_EQ(d.x, 24);
    EXPECT_EQ(d.y, 1);
    for (int i = 0; i < 60 && !list.current; ++i) Frame(false);
    ASSERT_NE(list.current, nullptr);
    PlayEvent(30000, 40, "ev800_arrival");
    EXPECT_EQ(list.state[800], EVENT_DONE);
    EXPECT_EQ(g.party->deepestFloor, 8);
    WaitIdle();

    // Down and up again: floor 7's map comes back as the party left it, with the arrival
    // cell and its open neighbours seen.
    StartCellEvent(801, 24, 0);
    PlayEvent();
    ASSERT_EQ(d.floor, 7);
    EXPECT_EQ(d.x, 24);
    EXPECT_EQ(d.y, 1);
    for (int i = 0; i < 20; ++i) Frame(false);
    EXPECT_EQ(list.current, nullptr);  // the down-stairs keep the arrival cell tested
    int newlySeen = 0;
    for (int y = 0; y < MAP_SIZE; ++y)
        for (int x = 0; x < MAP_SIZE; ++x) {
            if (seven[y * MAP_SIZE + x] == CELL_SEEN) {
                EXPECT_EQ(d.observedMap[y][x], CELL_SEEN) << x << "," << y;
            }
            newlySeen += seven[y * MAP_SIZE + x] != CELL_SEEN && d.observedMap[y][x] == CELL_SEEN;
        }
    EXPECT_LE(newlySeen, 5);
    EXPECT_EQ(d.observedMap[5][24], CELL_SEEN);  // the upper circle's cell, seen on the way
    StartCellEvent(708, 24, 0);
    PlayEvent();
    ASSERT_EQ(d.floor, 8);
    WaitIdle();
    EXPECT_EQ(d.x, 24);
    EXPECT_EQ(d.y, 1);

    // Across the dark floor to the stairs up to floor 9; the way passes the chest in the
    // south, which is opened on the way.
    const int item = g.party->itemCount[44];
    WalkTo({41, 31}, -1, nullptr, 814);
    if (HasFatalFailure()) return;
    EXPECT_EQ(list.state[814], EVENT_DONE);
    EXPECT_EQ(g.party->itemCount[44], item + 1);
    EXPECT_EQ(d.floor, 9);
    EXPECT_EQ(d.x, 26);
    EXPECT_EQ(d.y, 12);
}
