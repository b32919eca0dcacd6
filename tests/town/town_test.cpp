// The town's frame: the map menu, the tunes, town events and the kept formation.
#include "events/event_factory.h"
#include "town/town_fixture.h"

namespace {

// Town tests start with the game already in play mode in the town, with no transition running.
class TownTest : public TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        InTown();
    }
    // True when the sound log, since it was last cleared, holds a line containing a load of this
    // handle from this path; the match is by substring.
    bool Loaded(int handle, const char* path) const {
        const std::string needle = " load " + std::to_string(handle) + " " + path;
        for (const auto& line : kit::SoundLog())
            if (line.find(needle) != std::string::npos) return true;
        return false;
    }
};

TEST_F(TownTest, DecideAndCancelTogetherOpenTheCampMenuInTownMode) {
    // Both keys fire in the same frame: the request is made at once, and the menu opens only after
    // the transition has run.
    Town({KEY_DECIDE, KEY_CANCEL});
    EXPECT_EQ(g->town->menuRequest, 1);
    TownUntilIdle();
    EXPECT_EQ(g->town->GetActive(), 0);
    EXPECT_EQ(g->menu->GetActive(), 1);
    EXPECT_EQ(g->menu->mode, MENU_MODE_TOWN);
    // Opening the camp menu leaves the town's facility at the map.
    EXPECT_EQ(g->town->facility, FACILITY_MAP);
}

TEST_F(TownTest, EachFacilityHasItsTuneAndTheMapGetsTheTownTuneBack) {
    const struct {
        int entry, facility;
        const char* tune;
    } cases[] = {
        {0, FACILITY_SHRINE, "bgm/Town_Shrine.ogg"},
        {1, FACILITY_LIBRARY, "bgm/Town_Library.ogg"},
        {2, FACILITY_MANSION, "bgm/Town_Mansion.ogg"},
        {4, FACILITY_RECORDS, "bgm/Town_Records.ogg"},
    };
    for (const auto& c : cases) {
        // Cleared for each case so the checks below see only this facility's loads and starts.
        kit::ClearSoundLog();
        Enter(c.entry);
        EXPECT_EQ(g->town->facility, c.facility) << c.tune;
        EXPECT_TRUE(Loaded(g->town->bgm, c.tune)) << c.tune;
        EXPECT_TRUE(Started(g->town->bgm)) << c.tune;
        // Entering a facility sets the map cursor back to 0.
        EXPECT_EQ(g->town->mainCursor, 0);
        Town({KEY_CANCEL});
        TownUntilIdle();
        EXPECT_EQ(g->town->facility, FACILITY_MAP) << c.tune;
        // The town tune is loaded again on leaving; the log is not cleared in between, so this
        // looks for the town's path among all of this case's lines.
        EXPECT_TRUE(Loaded(g->town->bgm, "bgm/Town.ogg")) << c.tune;
    }
    // The dungeon entry is silent.
    Enter(3);
    EXPECT_EQ(g->town->facility, FACILITY_DUNGEON);
    // Cleared after entering so only the two frames that follow count.
    kit::ClearSoundLog();
    Town();
    Town();
    EXPECT_FALSE(AnySoundStarted());
}

TEST_F(TownTest, AnArmedEventWithoutAClassLeavesTheTownRunning) {
    // The prologue and the shrine's first visit are armed; neither has a class here.
    EventRegistry& factory = EventFactory();
    const EventMaker prologue = factory.maker[0], shrine = factory.maker[1];
    // With both makers null, an armed event at entry 0 or 1 has no class to build.
    factory.maker[0] = factory.maker[1] = nullptr;
    // Puts the makers back when the test's scope ends, by any exit, since the registry outlives
    // this test and later tests need them.
    struct Restore {
        EventRegistry& f;
        EventMaker a, b;
        ~Restore() {
            f.maker[0] = a;
            f.maker[1] = b;
        }
    } restore{factory, prologue, shrine};
    g->eventList->state[0] = EVENT_ARMED;
    g->eventList->state[1] = EVENT_ARMED;
    Town({KEY_DOWN});
    EXPECT_EQ(g->town->GetActive(), 1);
    EXPECT_EQ(g->eventList->activeFlag, 0);
    // The key still moved the cursor, so the armed events did not stop the frame.
    EXPECT_EQ(g->town->mainCursor, 1);  // the frame went on
    g->town->mainCursor = 0;
    Enter(0);
    EXPECT_EQ(g->town->facility, FACILITY_SHRINE);
    EXPECT_EQ(g->town->GetActive(), 1);
    EXPECT_EQ(g->eventList->activeFlag, 0);
    // The shrine reacts to its keys although its first-visit event is armed.
    Town({KEY_DECIDE});  // the shrine takes keys
    EXPECT_EQ(g->town->shrineStage, SHRINE_CONFIRM);
}

TEST_F(TownTest, RestoringTheFormationRefillsOnlyItsMembers) {
    CParty& p = *g->party;
    // Slots 0 to 2 hold characters 0 to 2; the rest are empty.
    for (int s = 0; s < FORMATION_SLOTS; ++s) g->town->savedFormation[s] = s < 3 ? s : SLOT_EMPTY;
    for (int r = 0; r < 5; ++r) {
        p.chara[r]->hp = 1;
        p.chara[r]->sp = 0;
        p.chara[r]->tp = 0;
    }
    // Changed slots that the restore must overwrite.
    p.formation[0] = 4;
    p.formation[5] = 3;
    g->town->RestoreFormation();
    for (int s = 0; s < FORMATION_SLOTS; ++s) EXPECT_EQ(p.formation[s], g->town->savedFormation[s]) << s;
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(p.chara[r]->hp, p.chara[r]->maxHp) << r;
        EXPECT_EQ(p.chara[r]->sp, p.chara[r]->maxSp) << r;
        EXPECT_EQ(p.chara[r]->tp, p.chara[r]->maxTp) << r;
    }
    // Characters 3 and 4, outside the saved formation, keep the HP they had.
    for (int r = 3; r < 5; ++r) EXPECT_EQ(p.chara[r]->hp, 1) << r;
}

}  // namespace
