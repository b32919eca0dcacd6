// Floor 20, the finale and what the clear opens, on the whole game with the shipped data,
// walked step by step: a new game goes through the prologue into floor 1; the floors in
// between are not part of this walk, so the test does what they leave behind (floor 10's
// arrival arms the base events of floor 20, the four guardians of floor 19 are beaten and the
// last has armed the arrival; every character has joined and every item is known; floor 1's
// blood-seal story (117) is done with the seals of floors 1 and 6 broken; the rematches of
// the other floors are won) and puts the party on the arrival cell as floor 19's stairs up
// put it.
//
// The arrival, the circles, the finale (group 46) and the hand-back to the town; the restart
// on floor 20 and a star gate with too few and with enough stars; the last rematch of the set
// and the last blood seal, floor 9's seal and floor 1's hidden boss; the four barrier rooms
// and the finale again (group 68, the strong-boss star); the first boss rush to item 99.
//
// Every battle is fought with plain attacks through the test-only seam HoldEnemiesAtOneHp,
// which leaves each enemy 1 HP and nothing to hit or guard with: the walk follows the events
// and the battles' hand-overs, not the enemies' strength (the enemy tests pin that).
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>

#include "scenario/walking_scenario.h"

namespace {

constexpr int kItem99 = 99;

class FinaleScenario : public WalkingScenario {
protected:
    void SetUp() override {
        WalkingScenario::SetUp();
        battleSeam = &HoldEnemiesAtOneHp;
        circlesCarry = true;  // the way north
        gatesCarry = true;    // the gates the party has the stars for
    }
    // Floor 20 as the floors between leave it, with the whole roster, every item known and
    // every rematch but 2032 fought.
    void ReadyForTheFinale() {
        CEventList& list = *game->eventList;
        CParty& p = *game->party;
        ReadyForFloorTwenty();
        if (HasFatalFailure()) return;
        for (int k = 0; k < CHARA_COUNT; ++k) p.joined[k] = 1;
        for (int i = 0; i < ITEM_COUNT; ++i) p.itemKnown[i] = 1;
        for (int id : {117, 127, 617}) list.state[id] = EVENT_DONE;  // floors 1 and 6's seals
        list.state[128] = EVENT_ARMED;                                // armed by 117
        for (int id : {428, 527, 528, 529, 816, 1036, 1241, 1242, 1817, 1932, 1933, 1934, 1935, 2033, 2034,
                       2035, 2036})
            list.state[id] = EVENT_DONE;  // every rematch of the set but 2032
    }
    // Frames with Z on every other frame (battles fought) until the running event stands on
    // `step`; then `extra` frames with no key and a screenshot (with a name).
    void ShotAt(int step, const char* name, int extra = 0) {
        CEventList& list = *game->eventList;
        for (int i = 0; i < 30000 && list.current && list.current->step != step; ++i) {
            Frame(i % 2 == 1);
            if (game->battle->activeFlag == 1) FightBattle();
            if (HasFatalFailure()) return;
        }
        ASSERT_NE(list.current, nullptr) << step;
        for (int i = 0; i < extra; ++i) Frame(false);
        if (name) Shot(name);
    }
    // One step with the direction key whose arrival starts an event; the event left running.
    void StepOnto(char dir) {
        CDungeon& d = *game->dungeon;
        const int pad = dir == 'N' ? PAD_UP : dir == 'E' ? PAD_RIGHT : dir == 'S' ? PAD_DOWN : PAD_LEFT;
        d.encounterGauge = 0.0f;
        Press(pad, 0);
        for (int i = 0; i < 60 && (d.state == DUNGEON_MOVING || d.cellChecked == 0); ++i) Frame(false);
        for (int i = 0; i < 10 && !game->eventList->current; ++i) Frame(false);
        ASSERT_NE(game->eventList->current, nullptr) << d.x << "," << d.y;
    }
    // The walk up to the last step before `goal`, then that step: the goal's event running.
    void WalkOnto(Cell goal) {
        const std::vector<Step> route = Route(goal);
        ASSERT_FALSE(route.empty());
        if (route.size() > 1) WalkTo(route[route.size() - 2].land);
        if (HasFatalFailure()) return;
        StepOnto(route.back().dir);
    }
    // The finale played from its cell to the town; the last battle's group returned.
    int PlayFinaleToTheTown(const char* endingShot = nullptr, const char* townShot = nullptr) {
        CGame& g = *game;
        EXPECT_EQ(g.dungeon->FindCellEvent(), 2019);
        const int fought = battles;
        if (endingShot) {
            const std::string name = endingShot;
            ShotAt(1390, endingShot, 62);                       // the first picture fully in over the backdrop
            ShotAt(1410, (name + "_backdrop").c_str(), 1);      // the backdrop alone, between two pictures
            ShotAt(1430, (name + "_third").c_str(), 62);        // the third picture fully in
        }
        PlayEvent();
        if (HasFatalFailure()) return -1;
        EXPECT_EQ(battles, fought + 1);
        for (int i = 0; i < 30; ++i) Frame(false);
        if (townShot) Shot(townShot);
        EXPECT_EQ(g.town->activeFlag, 1);
        EXPECT_EQ(g.dungeon->activeFlag, 0);
        EXPECT_EQ(g.dungeon->floor, 0);
        EXPECT_EQ(g.eventList->state[2019], EVENT_ARMED);  // a replay plays it all again
        for (int e = 9996; e <= 9999; ++e) EXPECT_EQ(g.system->work[e], 0) << e;
        return g.battle->encounterGroup;
    }
    // From the town's map into the dungeon by its last restart point, floor 20's (the only
    // relay point this walk has set).
    void RestartOnFloorTwenty() {
        CTown& t = *game->town;
        for (int i = 0; i < 40; ++i) Frame(false);
        for (int i = 0; i < 3; ++i) Press(PAD_DOWN, 3);
        Press(PAD_BUTTON1, 80);
        ASSERT_EQ(t.facility, FACILITY_DUNGEON);
        Press(PAD_UP, 3);  // from the first row round to the last
        ASSERT_EQ(t.entryCursor, t.entryLast);
        ASSERT_EQ(t.entryList[t.entryLast], 17);  // "20階から再開"
        Press(PAD_BUTTON1, 0);
        for (int i = 0; i < 60 && game->dungeon->activeFlag == 0; ++i) Frame(false);
        ASSERT_EQ(game->dungeon->activeFlag, 1);
        WaitIdle();
        EXPECT_EQ(game->dungeon->floor, 20);
        EXPECT_EQ(game->dungeon->x, 24);
        EXPECT_EQ(game->dungeon->y, 9);
    }
    // The first clear, started on the summit's cell as the walk of the first test reaches it.
    void FirstClear() {
        PutOnFloor(20);
        game->eventList->state[2000] = EVENT_DONE;
        game->eventList->state[2010] = EVENT_DONE;  // the relay point on the way
        game->eventList->state[2011] = EVENT_ARMED;
        StartCellEvent(2019, 24, 5);
        if (HasFatalFailure()) return;
        EXPECT_EQ(PlayFinaleToTheTown(), 46);
    }
    int Stars() const {
        int n = 0;
        for (int v : game->party->achievement) n += v > 0 ? 1 : 0;
        return n;
    }
    void ExpectAt(int x, int y) {
        EXPECT_EQ(game->dungeon->x, x);
        EXPECT_EQ(game->dungeon->y, y);
    }
};

}  // namespace

TEST_F(FinaleScenario, ArrivalCirclesFinaleToTheTownThenTheStarGates) {
    CGame& g = *game;
    CEventList& list = *g.eventList;
    CDungeon& d = *g.dungeon;
    CParty& p = *g.party;
    ReadyForTheFinale();
    if (HasFatalFailure()) return;

    // 1. The arrival, the circles north, the relay point, then the summit.
    ArriveOnEntry(20, 24, 38, 2000);
    if (HasFatalFailure()) return;
    PlayEvent();
    EXPECT_EQ(list.state[2000], EVENT_DONE);
    WaitIdle();
    EXPECT_GE(TilesOnTheWay({24, 10}), 4);
    WalkTo({24, 10});
    if (HasFatalFailure()) return;
    EXPECT_EQ(list.state[2010], EVENT_DONE);
    WalkOnto({24, 5});
    if (HasFatalFailure()) return;
    EXPECT_EQ(PlayFinaleToTheTown("finale_ending_picture", "town_after_the_clear"), 46);
    if (HasFatalFailure()) return;
    EXPECT_GT(KeptSeenCells(p, 20), 0);
    EXPECT_EQ(p.achievement[ACHIEVEMENT_CLEAR], 1);
    EXPECT_EQ(p.achievement[ACHIEVEMENT_ALL_MEMBERS], 1);
    EXPECT_EQ(p.achievement[ACHIEVEMENT_ALL_ITEMS], 1);
    EXPECT_EQ(p.achievement[ACHIEVEMENT_STRONG_BOSS], 0);
    for (int id = 2020; id <= 2031; ++id) EXPECT_EQ(list.state[id], EVENT_ARMED) << id;
    for (int id : {2037, 2038, 2041, 923, 2032, 2042, 2043, 2044, 2045}) EXPECT_EQ(list.state[id], EVENT_ARMED) << id;
    EXPECT_EQ(Stars(), 3);

    // 2. Back by the restart point; south through the two-star gate on the way, then a
    // four-star gate that pushes the party back and a three-star gate that lets it pass.
    RestartOnFloorTwenty();
    if (HasFatalFailure()) return;
    EXPECT_GE(TilesOnTheWay({23, 21}), 1);  // the gate at (24, 12)
    WalkOnto({23, 22});
    if (HasFatalFailure()) return;
    EXPECT_EQ(d.FindCellEvent(), 2028);
    PlayEvent(30000, 0, "ev2028_too_few_stars");
    WaitIdle();
    ExpectAt(23, 21);
    EXPECT_EQ(g.system->work[0], 0);
    WalkOnto({25, 22});
    if (HasFatalFailure()) return;
    EXPECT_EQ(d.FindCellEvent(), 2026);
    PlayEvent();
    WaitIdle();
    ExpectAt(25, 23);
    for (int id = 2020; id <= 2031; ++id) EXPECT_EQ(list.state[id], EVENT_ARMED) << id;  // gates stay
}

TEST_F(FinaleScenario, TheLastSealsTheHiddenBossTheBarrierRoomsAndTheStrongerLastBoss) {
    CGame& g = *game;
    CEventList& list = *g.eventList;
    CDungeon& d = *g.dungeon;
    CParty& p = *g.party;
    ReadyForTheFinale();
    if (HasFatalFailure()) return;
    FirstClear();
    if (HasFatalFailure()) return;
    ASSERT_EQ(Stars(), 3);
    RestartOnFloorTwenty();
    if (HasFatalFailure()) return;

    // 3. East through the two-star gate: the last rematch of the set earns its star; then the
    // last blood seal (group 65).
    int fought = battles;
    WalkTo({39, 18});
    if (HasFatalFailure()) return;
    EXPECT_EQ(battles, ++fought);
    EXPECT_EQ(g.battle->encounterGroup, 48);
    EXPECT_EQ(list.state[2032], EVENT_DONE);
    EXPECT_EQ(p.achievement[ACHIEVEMENT_REMATCH_BOSSES], 1);
    WalkTo({47, 32}, 3, "ev2041_question");
    if (HasFatalFailure()) return;
    EXPECT_EQ(battles, ++fought);
    EXPECT_EQ(g.battle->encounterGroup, 65);
    EXPECT_EQ(list.state[2041], EVENT_DONE);

    // Floor 9's seal, which the clear armed too (group 66), then floor 1's first seal: the
    // set is broken and 128 offers its hidden boss (group 67), which earns the seal star.
    PutOnFloor(9);
    StartCellEvent(923, 20, 16);
    PlayEvent();
    if (HasFatalFailure()) return;
    EXPECT_EQ(battles, ++fought);
    EXPECT_EQ(g.battle->encounterGroup, 66);
    EXPECT_EQ(list.state[923], EVENT_DONE);
    WaitIdle();
    PutOnFloor(1);
    StartCellEvent(128, 30, 7);
    PlayEvent(30000, 110, "ev128_hidden_boss");
    if (HasFatalFailure()) return;
    EXPECT_EQ(battles, ++fought);
    EXPECT_EQ(g.battle->encounterGroup, 67);
    EXPECT_EQ(list.state[128], EVENT_DONE);
    EXPECT_EQ(p.achievement[ACHIEVEMENT_SEAL], 1);
    EXPECT_EQ(Stars(), 5);
    WaitIdle();

    // 4. Back on floor 20 at the restart cell; each barrier room through its gate (two to
    // five stars), each barrier taken away.
    PutOnFloor(20);
    d.x = 24;
    d.y = 9;
    d.ObserveCell(24, 9);
    constexpr struct {
        int id, x;
    } kRooms[] = {{2042, 27}, {2043, 25}, {2044, 23}, {2045, 21}};
    for (const auto& room : kRooms) {
        SCOPED_TRACE(room.id);
        EXPECT_GE(TilesOnTheWay({room.x, 25}), 1);  // its gate
        WalkTo({room.x, 25}, 70, room.id == 2045 ? "ev2045_barrier_taken" : nullptr);
        if (HasFatalFailure()) return;
        EXPECT_EQ(list.state[BARRIER_FIRST + (room.id - 2042)], 1);
        EXPECT_EQ(list.state[room.id], EVENT_ARMED);
    }

    // The finale again: the stronger last boss, and its star.
    WalkOnto({24, 5});
    if (HasFatalFailure()) return;
    EXPECT_EQ(PlayFinaleToTheTown(nullptr, "town_after_the_second_clear"), 68);
    if (HasFatalFailure()) return;
    EXPECT_EQ(p.achievement[ACHIEVEMENT_STRONG_BOSS], 1);
    EXPECT_EQ(Stars(), 6);
}

TEST_F(FinaleScenario, TheFirstBossRushToItemNinetyNine) {
    CGame& g = *game;
    CEventList& list = *g.eventList;
    CParty& p = *g.party;
    ReadyForTheFinale();
    if (HasFatalFailure()) return;
    p.itemKnown[kItem99] = 0;  // the rush's own reward, not found yet
    FirstClear();
    if (HasFatalFailure()) return;
    ASSERT_EQ(list.state[2037], EVENT_ARMED);
    RestartOnFloorTwenty();
    if (HasFatalFailure()) return;

    // 5. South through the two-star gate to the rush's cell: 29 battles back to back, the
    // reward box, and the second rush armed.
    const int count = p.itemCount[kItem99];
    const int fought = battles;
    WalkTo({24, 17}, 1570, "ev2037_reward_box");
    if (HasFatalFailure()) return;
    EXPECT_EQ(battles, fought + 29);
    EXPECT_EQ(g.battle->encounterGroup, 46);  // the last boss closes it
    EXPECT_EQ(list.state[2037], EVENT_DONE);
    EXPECT_EQ(list.state[2040], EVENT_ARMED);
    EXPECT_EQ(p.itemKnown[kItem99], 1);
    EXPECT_EQ(p.itemCount[kItem99], count + 1);
    EXPECT_EQ(g.system->work[9999], 0);
    EXPECT_EQ(g.dungeon->x, 24);
    EXPECT_EQ(g.dungeon->y, 17);
}
