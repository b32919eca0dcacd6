// Floor 17 run frame by frame: every tile and both stairs land where mkdata's links say and
// a landing on a tile does not start it, the relay point arms its marker, and the arrival
// shows its title card, takes no key under it and raises the deepest floor.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "events/event_steps.h"
#include "events/floor_events_fixture.h"
#include "events/floor_links.h"
#include "mkdata/lib_floor_data.h"
#include "scenario/game_folder.h"
#include "screen_probe.h"

namespace {

class Floor17Test : public FloorEventsTest {
protected:
    void SetUp() override {
        FloorEventsTest::SetUp();
        SetRootDirectory(folder.Path());  // the stairs enter floors with the shipped maps
        rig.WireDungeon();
    }
    void TearDown() override { SetRootDirectory("."); }
    // One frame of the idle dungeon with no key: what it starts on the party's cell.
    int DungeonStarts() {
        rig.dungeon.state = DUNGEON_IDLE;
        rig.dungeon.activeFlag = 1;
        rig.dungeon.Update();
        const int started = rig.list.current ? 1 : 0;
        rig.list.DeleteCurrent();
        rig.list.activeFlag = 0;
        rig.dungeon.activeFlag = 1;
        return started;
    }
    TempGameFolder folder;
};

}  // namespace

TEST_F(Floor17Test, EveryMoverLandsOnItsLinkAndALandingOnATileDoesNotStartIt) {
    // The stairs down and up, and the 71 tiles.
    std::vector<int> movers = {1701, 1773};
    for (int id = 1702; id <= 1772; ++id) movers.push_back(id);
    for (int id = 1700; id <= 1775; ++id) rig.list.state[id] = EVENT_ARMED;
    int landedOnTile = 0;
    for (int id : movers) {
        SCOPED_TRACE(id);
        const Link to = LinkOf(id);
        ASSERT_GT(to.floor, 0) << "no link in mkdata";
        StartOnItsCell(id);
        PlayOut();
        EXPECT_EQ(rig.dungeon.floor, to.floor);
        EXPECT_EQ(rig.dungeon.x, to.x);
        EXPECT_EQ(rig.dungeon.y, to.y);
        EXPECT_EQ(rig.list.state[id], EVENT_ARMED);  // every mover works again
        EXPECT_EQ(rig.dungeon.activeFlag, 1);
        rig.system.transitionMode = TRANSITION_NONE;  // the dungeon finishes the stairs' reveal
        rig.system.transitionCounter = 0;
        if (to.floor != 17) {
            // Only the stairs up reopen the cell test (floor 18's arrival starts at once).
            EXPECT_EQ(rig.dungeon.cellChecked, to.up ? 0 : 1);
            continue;
        }
        // The dungeon starts nothing where the party landed, tile or not ...
        const int tileThere = rig.dungeon.FindCellEvent();
        EXPECT_EQ(DungeonStarts(), 0);
        // ... until it has stepped off and back on (the cell test reopened).
        if (tileThere < 0) continue;
        ++landedOnTile;
        rig.dungeon.cellChecked = 0;
        EXPECT_EQ(DungeonStarts(), 1) << "tile " << tileThere;
    }
    EXPECT_EQ(landedOnTile, 62);  // 25 pairs both ways and twelve one-way tiles
}

TEST_F(Floor17Test, TheTilesOfColumnTwentyFiveLandOnBareCells) {
    struct Case {
        std::vector<int> tiles;
        int x, y;
    };
    const Case cases[] = {
        {{1708, 1726, 1744, 1754}, 25, 19}, {{1725, 1770}, 25, 17}, {{1719, 1751}, 25, 30}, {{1735}, 25, 11},
    };
    for (int id = 1700; id <= 1775; ++id) rig.list.state[id] = EVENT_ARMED;
    for (const Case& c : cases) {
        for (int id : c.tiles) {
            SCOPED_TRACE(id);
            StartOnItsCell(id);
            PlayOut();
            EXPECT_EQ(rig.dungeon.x, c.x);
            EXPECT_EQ(rig.dungeon.y, c.y);
            EXPECT_EQ(rig.dungeon.FindCellEvent(), -1);
        }
    }
}

TEST_F(Floor17Test, ArrivalShowsItsCardTakesNoKeyAndRaisesTheDeepestFloorOnly) {
    struct Case {
        int deepestBefore, deepestAfter;
    };
    for (const Case& c : {Case{16, 17}, Case{17, 17}, Case{19, 19}}) {
        SCOPED_TRACE(c.deepestBefore);
        rig.party.deepestFloor = c.deepestBefore;
        rig.list.state[1775] = EVENT_LOCKED;
        StartOn(17, 1700, 25, 25);
        EXPECT_EQ(rig.Event()->lastImage, 6);
        const std::vector<int> before(std::begin(rig.list.state), std::end(rig.list.state));
        for (int i = 0; i < 179; ++i) rig.Frame(true);  // the card takes no key
        EXPECT_EQ(rig.Event()->step, 0);
        rig.Frame(true);
        EXPECT_EQ(rig.Event()->step, 10);
        EXPECT_EQ(rig.Event()->counter, 0);  // the first page slides in
        // Fourteen pages, one Z each, none standing still from its first frame.
        int pages = 0;
        while (rig.Event()) {
            ++pages;
            const int step = rig.Event()->step;
            rig.Frame();
            EXPECT_EQ(rig.Event()->counter, 1) << step;
            rig.Frame(true);
        }
        EXPECT_EQ(pages, 14);
        std::vector<int> after(std::begin(rig.list.state), std::end(rig.list.state));
        EXPECT_EQ(after[1700], EVENT_DONE);
        after[1700] = before[1700];
        EXPECT_EQ(after, before);  // it arms nothing
        EXPECT_EQ(rig.party.deepestFloor, c.deepestAfter);
        EXPECT_EQ(rig.dungeon.activeFlag, 1);
        EXPECT_EQ(rig.dungeon.state, DUNGEON_IDLE);
        rig.list.state[1700] = EVENT_ARMED;
    }
}

TEST_F(Floor17Test, TitleCardStandsOverTheMapAndIsGoneBeforeTheTalk) {
    StartOn(17, 1700, 25, 25);
    ExpectTitleCardOverTheMap();
}

TEST_F(Floor17Test, TheRelayPointArmsItsMarkerWhichThenRunsOnItsCell) {
    rig.list.state[1775] = EVENT_LOCKED;
    StartOnItsCell(1774);
    PlayOut();
    EXPECT_EQ(rig.list.state[1774], EVENT_DONE);
    EXPECT_EQ(rig.list.state[1775], EVENT_ARMED);
    EXPECT_EQ(rig.dungeon.FindCellEvent(), 1775);
    StartOnItsCell(1775);
    EXPECT_EQ(rig.Frame(), 1);  // one frame, nothing written
    EXPECT_EQ(rig.list.state[1775], EVENT_ARMED);
}
