// The walking scenarios: the party walked step by step with the direction keys over the
// current floor's true map. The way is planned with mkdata's links: a step onto an armed
// teleport tile (or, with circlesCarry, onto a sealed circle whose guardians are all done;
// with gatesCarry, onto a star gate the party has the stars for) lands on its target; the
// cells of other armed events are left aside (with declineStairs, stairs are crossed with a
// no). Every landing is compared with the plan.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "events/event_table.h"
#include "mkdata/lib_floor_data.h"
#include "scenario/events_scenario.h"

class WalkingScenario : public EventsScenario {
protected:
    struct Cell {
        int x = -1, y = -1;
        bool operator==(const Cell& o) const { return x == o.x && y == o.y; }
    };
    struct Step {
        char dir;
        Cell land;  // where the party stands once the step (and a tile's move) is over
    };
    // The four steps: the key's letter, the way back, the open side and the move.
    struct Dir {
        char name, back;
        int bit, dx, dy;
    };
    static constexpr Dir kDirs[] = {{'N', 'S', PASS_NORTH, 0, -1}, {'E', 'W', PASS_EAST, 1, 0},
                                    {'S', 'N', PASS_SOUTH, 0, 1}, {'W', 'E', PASS_WEST, -1, 0}};

    // The armed tile (or open sealed circle) of the current floor on (x, y), as mkdata links
    // it: its target, or {-1, -1}.
    Cell TileTarget(int x, int y) const {
        const CDungeon& d = *game->dungeon;
        const CEventList& list = *game->eventList;
        for (const mkdata::Mover& m : mkdata::FloorMovers()) {
            if (m.floor != d.floor || m.x != x || m.y != y || list.state[m.id] != EVENT_ARMED) continue;
            bool open = m.kind == mkdata::MoverKind::Tile;
            if (m.kind == mkdata::MoverKind::Circle && circlesCarry) {
                open = true;
                for (int id : m.need) open = open && list.state[id] == EVENT_DONE;
            }
            if (m.kind == mkdata::MoverKind::Gate && gatesCarry) {
                int stars = 0;
                for (int v : game->party->achievement) stars += v > 0 ? 1 : 0;
                open = stars >= m.value;
            }
            if (open) return {m.toX, m.toY};
        }
        return {};
    }
    // Armed stairs of the current floor stand on (x, y).
    bool StairsAt(int x, int y) const {
        const CDungeon& d = *game->dungeon;
        for (const mkdata::StairsLink& st : mkdata::FloorStairs())
            if (st.floor == d.floor && st.x == x && st.y == y && game->eventList->state[st.id] == EVENT_ARMED)
                return true;
        return false;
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
    // (or an open circle) lands on its target; the cells of other armed events are left aside, but for the
    // event `through` (one that plays and leaves the party where it stands).
    std::vector<Step> Route(Cell goal, int through = -1) const {
        const CDungeon& d = *game->dungeon;
        std::vector<int> from(MAP_SIZE * MAP_SIZE, -1);
        std::vector<Step> how(MAP_SIZE * MAP_SIZE);
        const Cell start{d.x, d.y};
        const int passable = through >= 0 ? game->eventList->location[through] : -1;
        from[start.y * MAP_SIZE + start.x] = start.y * MAP_SIZE + start.x;
        std::deque<Cell> queue{start};
        while (!queue.empty() && from[goal.y * MAP_SIZE + goal.x] < 0) {
            const Cell c = queue.front();
            queue.pop_front();
            for (const Dir& dir : kDirs) {
                if (!(d.trueMap[c.y][c.x] & dir.bit)) continue;
                Cell next{c.x + dir.dx, c.y + dir.dy};
                if (!(next == goal)) {
                    const Cell target = TileTarget(next.x, next.y);
                    if (target.x >= 0) {
                        next = target;
                    } else if (HasArmedEvent(next.x, next.y) && LocationCode(d.floor, next.x, next.y) != passable &&
                               !(declineStairs && StairsAt(next.x, next.y))) {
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
    // With `shot`, a picture of the event's page `shotStep`. With `decline`, stairs that ask
    // on the arrival cell are answered no.
    void TakeStep(char dir, int shotStep = -1, const char* shot = nullptr, bool decline = false) {
        CDungeon& d = *game->dungeon;
        const int pad = dir == 'N' ? PAD_UP : dir == 'E' ? PAD_RIGHT : dir == 'S' ? PAD_DOWN : PAD_LEFT;
        d.encounterGauge = 0.0f;
        Press(pad, 0);
        for (int i = 0; i < 60 && (d.state == DUNGEON_MOVING || d.cellChecked == 0); ++i) Frame(false);
        if (decline && game->eventList->current && StairsAt(d.x, d.y)) Press(PAD_BUTTON2, 0);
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
            TakeStep(route[k].dir, last ? shotStep : -1, last ? shot : nullptr, declineStairs && !last);
            if (HasFatalFailure()) return;
            if (last) break;
            ASSERT_EQ(game->dungeon->x, route[k].land.x) << "step " << k << " to " << goal.x << "," << goal.y;
            ASSERT_EQ(game->dungeon->y, route[k].land.y) << "step " << k << " to " << goal.x << "," << goal.y;
        }
    }
    // One step off the cell onto a free neighbour and back: one arrival, and the event it
    // starts, played (pictured at `shotStep`).
    void StepOffAndBack(int shotStep = -1, const char* shot = nullptr) {
        const CDungeon& d = *game->dungeon;
        for (const Dir& dir : kDirs) {
            const int x = d.x + dir.dx, y = d.y + dir.dy;
            if (!(d.trueMap[d.y][d.x] & dir.bit) || HasArmedEvent(x, y) || TileTarget(x, y).x >= 0) continue;
            TakeStep(dir.name);
            ASSERT_EQ(d.x, x);
            ASSERT_EQ(d.y, y);
            TakeStep(dir.back, shotStep, shot);
            return;
        }
        FAIL() << "no free cell beside " << d.x << "," << d.y;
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
    // A new game on floor 1, then what the floors between leave for floor 20: its events
    // armed by floor 10's arrival, floor 19's guardians done, the last guardian armed; no
    // random battle.
    void ReadyForFloorTwenty() {
        CEventList& list = *game->eventList;
        NewGameOnFloorOne(40);
        if (HasFatalFailure()) return;
        for (int id = 2001; id <= 2019; ++id)
            if (id != 2011) list.state[id] = EVENT_ARMED;  // floor 10's arrival
        for (int id = 1903; id <= 1906; ++id) list.state[id] = EVENT_DONE;
        list.state[2000] = EVENT_ARMED;  // the last guardian
        game->dungeon->encounterFactor = 0.0f;
    }

    // Open sealed circles carry the party on the way (else their cells are left aside).
    bool circlesCarry = false;
    // Star gates the party has the stars for carry it on the way (else their cells are left aside).
    bool gatesCarry = false;
    // Stairs on the way are crossed, answered no (else their cells are left aside).
    bool declineStairs = false;
};
