// Floor 20 runs frame by frame: every circle, gate, tile and stairs landed against mkdata's
// link, each circle opened by its own guardian alone; the gates at each number of stars and
// one short; what the arrival arms and clears; the barrier rooms taking their barriers away
// and putting them back; the last blood seal; the rematches and the chests.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "events/event_steps.h"
#include "events/floor_events_fixture.h"
#include "events/floor_links.h"
#include "mkdata/lib_floor_data.h"
#include "platform/kit_internal.h"
#include "scenario/game_folder.h"

namespace {

// The seal guardians of floor 19.
constexpr int kGuardians[] = {1903, 1904, 1905, 1906};

class Floor20Test : public FloorEventsTest {
protected:
    void SetUp() override {
        FloorEventsTest::SetUp();
        SetRootDirectory(folder.Path());  // the stairs enter floors with the shipped maps
    }
    void TearDown() override { SetRootDirectory("."); }
    // The cell of `id` from the trigger table.
    int X(int id) const { return rig.list.location[id] / 100 % 100; }
    int Y(int id) const { return rig.list.location[id] % 100; }
    // Starts `id` on its own cell, arrived from (fromX, fromY) (the cell itself by default).
    void StartOnItsCell(int id, int fromX = -1, int fromY = -1) { StartOn(20, id, X(id), Y(id), fromX, fromY); }
    void SetStars(int n) {
        for (int k = 0; k < ACHIEVEMENT_COUNT; ++k) rig.party.achievement[k] = k < n ? 1 : 0;
    }
    TempGameFolder folder;
};

}  // namespace

// ---------------------------------------------------------------------------------------
// Movers

TEST_F(Floor20Test, MoversLandOnTheirLinksAndEachCircleOpensWithItsOwnGuardian) {
    struct Row {
        int id;
        int guardian;  // the circle's seal guardian; 0: not a circle
    };
    const Row rows[] = {
        {2001, 0},    {2002, 1903}, {2003, 1903}, {2004, 1905}, {2005, 1905}, {2006, 1904}, {2007, 1904},
        {2008, 1906}, {2009, 1906}, {2020, 0},    {2021, 0},    {2022, 0},    {2023, 0},    {2024, 0},
        {2025, 0},    {2026, 0},    {2027, 0},    {2028, 0},    {2029, 0},    {2030, 0},    {2031, 0},
        {2038, 0},    {2039, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        const Link to = LinkOf(r.id);
        ASSERT_GT(to.floor, 0) << "no link in mkdata";
        if (to.mover && to.mover->kind == mkdata::MoverKind::Circle) {
            EXPECT_EQ(to.mover->need, std::vector<int>{r.guardian});
        }
        SetStars(to.mover && to.mover->kind == mkdata::MoverKind::Gate ? to.mover->value : 0);
        // Its own guardian beaten, the others not: the move.
        for (int g : kGuardians) rig.list.state[g] = g == r.guardian ? EVENT_DONE : EVENT_ARMED;
        StartOnItsCell(r.id);
        PlayOut();
        EXPECT_EQ(rig.dungeon.floor, to.floor);
        EXPECT_EQ(rig.dungeon.x, to.x);
        EXPECT_EQ(rig.dungeon.y, to.y);
        EXPECT_EQ(rig.list.state[r.id], EVENT_ARMED);  // every mover works again
        if (r.guardian == 0) continue;
        // Every other guardian beaten, its own not: the two pages and no move.
        for (int g : kGuardians) rig.list.state[g] = g == r.guardian ? EVENT_ARMED : EVENT_DONE;
        StartOnItsCell(r.id);
        rig.Frame();
        ASSERT_NE(rig.list.current, nullptr);
        EXPECT_EQ(rig.list.current->step, 100);
        PlayOut();
        EXPECT_EQ(rig.dungeon.x, X(r.id));
        EXPECT_EQ(rig.dungeon.y, Y(r.id));
        EXPECT_EQ(rig.list.state[r.id], EVENT_ARMED);
    }
}

TEST_F(Floor20Test, StarGatesPassWithTheirStarsAndSendBackOneShort) {
    // One gate of each number: entered from the south, passing to its partner's cell north of
    // it or sent back south, where it came from.
    struct Gate {
        int id, need;
    };
    for (const Gate& g : {Gate{2021, 2}, Gate{2027, 3}, Gate{2029, 4}, Gate{2031, 5}}) {
        for (const int stars : {g.need - 1, g.need}) {
            SCOPED_TRACE(std::to_string(g.id) + " with " + std::to_string(stars) + " stars");
            SetStars(stars);
            rig.system.work[0] = 0;
            StartOnItsCell(g.id, X(g.id), Y(g.id) + 1);
            PlayOut();
            EXPECT_EQ(rig.dungeon.x, X(g.id));
            EXPECT_EQ(rig.dungeon.y, stars >= g.need ? Y(g.id) - 1 : Y(g.id) + 1);
            EXPECT_EQ(rig.list.state[g.id], EVENT_ARMED);
            EXPECT_EQ(rig.system.work[0], 0);  // the notice's count given back
        }
    }
}

TEST_F(Floor20Test, TheEastTileArmsItsReturnOnItsFirstUse) {
    rig.list.state[2039] = EVENT_LOCKED;
    StartOnItsCell(2038);
    rig.Frame();
    EXPECT_EQ(rig.list.state[2039], EVENT_ARMED);  // from the rising flash on
    PlayOut();
    EXPECT_EQ(rig.dungeon.x, X(2039));
    EXPECT_EQ(rig.dungeon.y, Y(2039));
}

TEST_F(Floor20Test, RelayPointArmsItsMarkerAndTheMarkerChangesNothing) {
    StartOnItsCell(2010);
    PlayOut();
    EXPECT_EQ(rig.list.state[2010], EVENT_DONE);
    EXPECT_EQ(rig.list.state[2011], EVENT_ARMED);
    StartOnItsCell(2011);
    EXPECT_EQ(rig.Frame(), 1);  // one frame
    EXPECT_EQ(rig.list.state[2011], EVENT_ARMED);
}

// ---------------------------------------------------------------------------------------
// The arrival

TEST_F(Floor20Test, ArrivalArmsTheFinaleAndTheShutChestsOfFloorSevenAndClearsTheStars) {
    rig.party.deepestFloor = 19;
    SetStars(ACHIEVEMENT_COUNT);
    rig.list.state[2019] = EVENT_LOCKED;
    // 765-771: two opened, two armed, three never armed.
    const int before[] = {EVENT_DONE, EVENT_LOCKED, EVENT_ARMED, EVENT_LOCKED, EVENT_DONE, EVENT_ARMED, EVENT_LOCKED};
    for (int k = 0; k < 7; ++k) rig.list.state[765 + k] = before[k];
    StartOnItsCell(2000);
    // The card holds for 180 frames whatever the keys; the first page comes on the 181st.
    for (int i = 0; i < 179; ++i) rig.Frame(true);
    EXPECT_EQ(rig.list.current->step, 0);
    rig.Frame(true);
    EXPECT_EQ(rig.list.current->step, 10);
    // Pages 40 and 160 carry on from the page before them without sliding in.
    for (const int held : {40, 160}) {
        ASSERT_TRUE(rig.PressUntilStep(held - 10));
        rig.Idle(4);  // the page before it settles
        rig.Frame(true);
        EXPECT_EQ(rig.list.current->step, held);
        EXPECT_EQ(rig.list.current->counter, 4) << held;
    }
    PlayOut();
    EXPECT_EQ(rig.list.state[2000], EVENT_DONE);
    EXPECT_EQ(rig.list.state[2019], EVENT_ARMED);
    EXPECT_EQ(rig.party.deepestFloor, 20);
    for (int k = 0; k < ACHIEVEMENT_COUNT; ++k) EXPECT_EQ(rig.party.achievement[k], 0) << k;
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(rig.list.state[765 + k], before[k] == EVENT_DONE ? EVENT_DONE : EVENT_ARMED) << 765 + k;
    EXPECT_EQ(rig.dungeon.activeFlag, 1);
}

TEST_F(Floor20Test, ArrivalNeverLowersTheDeepestFloor) {
    rig.party.deepestFloor = 20;
    StartOnItsCell(2000);
    PlayOut();
    EXPECT_EQ(rig.party.deepestFloor, 20);
}

// ---------------------------------------------------------------------------------------
// The barrier rooms

TEST_F(Floor20Test, EachBarrierRoomTogglesItsOwnSwitchAndARoomPlayedTwiceRestoresIt) {
    struct Room {
        int id, sw;
    };
    const Room rooms[] = {{2042, 2046}, {2043, 2047}, {2044, 2048}, {2045, 2049}};
    for (const Room& r : rooms) {
        SCOPED_TRACE(r.id);
        for (const Room& o : rooms) rig.list.state[o.sw] = 0;
        StartOnItsCell(r.id);
        ASSERT_TRUE(rig.PressUntilStep(20));  // the barrier stands: the way that removes it
        PlayOut();
        for (const Room& o : rooms) EXPECT_EQ(rig.list.state[o.sw], o.sw == r.sw ? 1 : 0) << o.sw;
        EXPECT_EQ(rig.list.state[r.id], EVENT_ARMED);
        StartOnItsCell(r.id);
        ASSERT_TRUE(rig.PressUntilStep(200));  // removed: the way that puts it back
        PlayOut();
        for (const Room& o : rooms) EXPECT_EQ(rig.list.state[o.sw], 0) << o.sw;
        EXPECT_EQ(rig.list.state[r.id], EVENT_ARMED);
    }
    // A switch holding neither value is put back as well.
    rig.list.state[2047] = 2;
    StartOnItsCell(2043);
    ASSERT_TRUE(rig.PressUntilStep(200));
    PlayOut();
    EXPECT_EQ(rig.list.state[2047], 0);
}

// ---------------------------------------------------------------------------------------
// The blood seal

TEST_F(Floor20Test, BloodSealFightsGroup65AndCompletesTheSet) {
    for (int id : {127, 617, 923}) rig.list.state[id] = EVENT_DONE;
    const int hiddenBoss = rig.list.state[128];
    StartOnItsCell(2041);
    PlayOut();
    EXPECT_EQ(rig.eventBattles, 1);
    EXPECT_EQ(rig.battle.encounterGroup, 65);
    EXPECT_EQ(rig.list.state[2041], EVENT_DONE);
    EXPECT_EQ(rig.dungeon.state, DUNGEON_IDLE);  // no TP check after it
    EXPECT_EQ(rig.list.state[128], hiddenBoss);  // it arms nothing: 128 reads the set itself
    // The set complete, the first seal on floor 1 opens on its hidden boss.
    StartOn(1, 128, 30, 7);
    PlayOut();
    EXPECT_EQ(rig.eventBattles, 2);
    EXPECT_EQ(rig.battle.encounterGroup, 67);
}

TEST_F(Floor20Test, BloodSealRefusedStaysArmedWithoutABattle) {
    StartOnItsCell(2041);
    ASSERT_TRUE(rig.PressUntilStep(3));
    rig.Frame(false, true);
    EXPECT_EQ(rig.list.current->step, 30);
    PlayOut();
    EXPECT_EQ(rig.eventBattles, 0);
    EXPECT_EQ(rig.list.state[2041], EVENT_ARMED);
}

// ---------------------------------------------------------------------------------------
// Rematches and chests

TEST_F(Floor20Test, RematchesFightTheirGroupsAndTheLastOfTheSetEarnsItsStar) {
    const int groups[] = {48, 49, 50, 51, 52};
    for (int k = 0; k < 5; ++k) {
        const int id = 2032 + k;
        SCOPED_TRACE(id);
        StartOnItsCell(id);
        PlayOut();
        EXPECT_EQ(rig.battle.encounterGroup, groups[k]);
        EXPECT_EQ(rig.list.state[id], EVENT_DONE);
        EXPECT_EQ(rig.dungeon.state, DUNGEON_IDLE);
    }
    EXPECT_EQ(rig.party.achievement[ACHIEVEMENT_REMATCH_BOSSES], 0);  // the other thirteen not done
    for (int id : sets::kRematchSet) rig.list.state[id] = EVENT_DONE;
    StartOnItsCell(2036);
    PlayOut();
    EXPECT_EQ(rig.party.achievement[ACHIEVEMENT_REMATCH_BOSSES], 1);
}

TEST_F(Floor20Test, ChestsGiveTheirRewards) {
    struct Chest {
        int id, item, skillPts;
    };
    const Chest chests[] = {{2012, 95, 0},  {2013, -1, 168000}, {2014, -1, 124000}, {2015, 61, 0},
                            {2016, 77, 0},  {2017, 85, 0},      {2018, -1, 555555}};
    for (const Chest& c : chests) {
        SCOPED_TRACE(c.id);
        const int count = c.item >= 0 ? rig.party.itemCount[c.item] : 0;
        const int pts = rig.party.skillPts;
        StartOnItsCell(c.id);
        PlayOut();
        EXPECT_EQ(rig.list.state[c.id], EVENT_DONE);
        if (c.item >= 0) {
            EXPECT_EQ(rig.party.itemCount[c.item], count + 1);
            EXPECT_EQ(rig.party.itemKnown[c.item], 1);
        }
        EXPECT_EQ(rig.party.skillPts, pts + c.skillPts);
    }
}

// ---------------------------------------------------------------------------------------
// Pages

TEST(Floor20Pages, EveryPageSpeaksItsNumberOfLines) {
    struct Page {
        int step, lines;
    };
    struct Owner {
        const char* owner;
        std::vector<Page> pages;
    };
    const std::vector<Page> room = {{0, 1}, {10, 1}, {20, 4}, {30, 1}, {40, 4}, {50, 2}, {60, 1}, {210, 2}, {220, 1}};
    auto withOwn = [&](int taken, int offered) {
        std::vector<Page> v = room;
        v.push_back({70, taken});
        v.push_back({200, offered});
        return v;
    };
    const Owner owners[] = {
        {"CEvent2000", {{10, 2}, {20, 1}, {30, 2}, {40, 2}, {50, 2}, {60, 3}, {70, 2}, {80, 1},
                        {90, 2}, {100, 3}, {110, 3}, {120, 4}, {130, 4}, {140, 3}, {150, 3}, {160, 3}}},
        {"CEvent2041", {{0, 1}, {2, 3}, {3, 2}, {10, 1}, {12, 1}, {15, 2}, {16, 2}, {17, 1}, {19, 1}, {20, 3},
                        {21, 3}, {30, 2}}},
        {"CEvent2042", withOwn(2, 1)},
        {"CEvent2043", withOwn(4, 2)},
        {"CEvent2044", withOwn(3, 2)},
        {"CEvent2045", withOwn(2, 1)},
    };
    for (const Owner& o : owners) {
        SCOPED_TRACE(o.owner);
        const ev::PageTable* table = nullptr;
        for (const ev::PageTable& t : ev::AllTables())
            if (std::string(t.owner) == o.owner) table = &t;
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->count, static_cast<int>(o.pages.size()));
        for (const Page& p : o.pages) {
            const TalkPage* page = ev::FindPage(*table, p.step);
            ASSERT_NE(page, nullptr) << p.step;
            EXPECT_EQ(page->LineCount(), p.lines) << p.step;
        }
    }
}
