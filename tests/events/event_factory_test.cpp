/*
 * Tests the event factory in three layers: the gate that allows an id by floor and dungeon flag,
 * the registry that takes makers only for ids of the trigger table, and CEventList::CreateEvent
 * and DeleteCurrent built on them. The fixture swaps the makers of nine ids in the shared
 * EventFactory() for ProbeEvent and puts the saved makers back in TearDown. That way each test
 * builds events without their real classes and leaves the global factory as it found it.
 */
#include <gtest/gtest.h>

#include <string>

#include <memory>

#include "dungeon/dungeon.h"
#include "events/event_factory.h"
#include "events/event_list.h"

namespace {

// A stand-in event class for ids whose real class is not under test.
class ProbeEvent : public CEvent {
public:
    explicit ProbeEvent(CEventList* owner) : CEvent(owner) {}
};

}  // namespace

class EventFactoryTest : public ::testing::Test {
protected:
    // Each maker is saved before it is overwritten. Without that, TearDown could not restore the
    // real classes, and later tests in the same binary would build probes.
    void SetUp() override {
        for (int i = 0; i < kProbed; ++i) {
            saved[i] = EventFactory().maker[kProbeIds[i]];
            EventFactory().maker[kProbeIds[i]] = &MakeEvent<ProbeEvent>;
        }
        list = std::make_unique<CEventList>();
        list->SetDungeon(&dungeon);
    }
    void TearDown() override {
        // The list's event is dropped while the fixture's dungeon is still alive, because the base
        // clean-up writes into the dungeon (see the clean-up test below).
        list->DeleteCurrent();
        for (int i = 0; i < kProbed; ++i) EventFactory().maker[kProbeIds[i]] = saved[i];
    }
    static constexpr int kProbed = 9;
    // These are the town ids 0-3 and 5-7, a floor-1 id (122) and a floor-3 id (305). Id 4 is
    // absent because the registry refuses it.
    static constexpr int kProbeIds[kProbed] = {0, 1, 2, 3, 5, 6, 7, 122, 305};
    EventMaker saved[kProbed] = {};
    CDungeon dungeon;
    std::unique_ptr<CEventList> list;
};

// Each row gives id, floor, dungeon flag and the expected result. For example, 305 and 399 lie in
// floor 3's hundred and pass there, while 400 fails. Town id 0 passes with the flag at 0 even on
// floor 21 or -1, but fails with the flag at 1.
TEST(EventGate, ByFloorAndDungeonFlag) {
    struct Case {
        int id, floor, active;
        bool passes;
    };
    const Case cases[] = {
        {305, 3, 1, true},  {122, 3, 1, false}, {399, 3, 1, true},   {400, 3, 1, false},
        {300, 3, 0, true},  {0, 3, 1, false},   {2045, 20, 1, true}, {2099, 20, 1, true},
        {0, 0, 0, true},    {1, 0, 0, true},    {2, 0, 0, true},     {3, 0, 0, true},
        {4, 0, 0, false},   {5, 0, 0, true},    {6, 0, 0, true},     {7, 0, 0, true},
        {8, 0, 0, false},   {110, 0, 0, false}, {0, 0, 1, false},    {7, 0, 1, false},
        {0, 21, 0, true},   {0, -1, 0, true},   {2100, 0, 0, false}, {-1, 0, 0, false},
        {2100, 21, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EventIdPassesGate(c.id, c.floor, c.active), c.passes)
            << "id " << c.id << " floor " << c.floor << " active " << c.active;
}

// Add returns 0 and leaves the slot null for ids outside the table, including -1 and 2100. It
// returns 1 for table ids.
TEST(EventRegistryTest, OnlyIdsOfTheTableCanBeRegistered) {
    EventRegistry r;
    for (int id : {4, 100, 109, 215, 1200, 1311, 2046, 2099, -1, 2100})
        EXPECT_EQ(r.Add(id, &MakeEvent<ProbeEvent>), 0) << id;
    for (int id : {0, 7, 110, 2045}) EXPECT_EQ(r.Add(id, &MakeEvent<ProbeEvent>), 1) << id;
    EXPECT_EQ(r.maker[4], nullptr);
    EXPECT_NE(r.maker[110], nullptr);
}

TEST_F(EventFactoryTest, CreatesOnlyTheCurrentFloorsEvents) {
    dungeon.floor = 3;
    dungeon.activeFlag = 0;
    list->activeFlag = 1;
    EXPECT_EQ(list->CreateEvent(122), 0);  // a floor-1 id
    EXPECT_EQ(list->current, nullptr);
    EXPECT_EQ(list->activeFlag, 0);  // a refused id never leaves the flag set

    // A created event gets the list as owner, step, counter and image[0] at 0, and lastSound at
    // -1.
    EXPECT_EQ(list->CreateEvent(305), 1);
    ASSERT_NE(list->current, nullptr);
    EXPECT_EQ(list->current->eventList, list.get());
    EXPECT_EQ(list->current->step, 0);
    EXPECT_EQ(list->current->counter, 0);
    EXPECT_EQ(list->current->image[0], 0);
    EXPECT_EQ(list->current->lastSound, -1);

    // A refusal keeps the created event.
    CEvent* created = list->current;
    EXPECT_EQ(list->CreateEvent(399), 0);  // on this floor but without a class
    EXPECT_EQ(list->current, created);
}

// On floor 0, every town id with a class is created only while the dungeon flag is 0. Id 4 has no
// class, and 305 is refused because it belongs to floor 3.
TEST_F(EventFactoryTest, TownEventsOnlyWhileTheDungeonIsInactive) {
    dungeon.floor = 0;
    for (int id : {0, 1, 2, 3, 5, 6, 7}) {
        dungeon.activeFlag = 0;
        EXPECT_EQ(list->CreateEvent(id), 1) << id;
        list->DeleteCurrent();
        dungeon.activeFlag = 1;
        EXPECT_EQ(list->CreateEvent(id), 0) << id;
        EXPECT_EQ(list->current, nullptr);
    }
    dungeon.activeFlag = 0;
    EXPECT_EQ(list->CreateEvent(4), 0);
    EXPECT_EQ(list->CreateEvent(305), 0);
}

TEST_F(EventFactoryTest, NoDungeonCreatesNothing) {
    list->SetDungeon(nullptr);
    EXPECT_EQ(list->CreateEvent(0), 0);
    EXPECT_EQ(list->current, nullptr);
}

// The second creation overwrites current without deleting the first event, so the test deletes it
// itself.
TEST_F(EventFactoryTest, TwoCreationsInARowReplaceCurrentWithoutDeleting) {
    dungeon.floor = 0;
    ASSERT_EQ(list->CreateEvent(0), 1);
    CEvent* first = list->current;
    ASSERT_EQ(list->CreateEvent(6), 1);
    EXPECT_NE(list->current, first);
    delete first;  // still alive: the factory never deletes
}

// DeleteCurrent's base clean-up always zeroes moveFrame. It sets the dungeon state to idle unless
// it was DUNGEON_TP_CHECK, which is kept.
TEST_F(EventFactoryTest, BaseCleanUpLeavesTheDungeonIdleUnlessATpCheckIsDue) {
    struct Case {
        int before, after;
    };
    const Case cases[] = {
        {DUNGEON_IDLE, DUNGEON_IDLE},
        {DUNGEON_MOVING, DUNGEON_IDLE},
        {DUNGEON_TP_CHECK, DUNGEON_TP_CHECK},
        {DUNGEON_MINIMAP, DUNGEON_IDLE},
    };
    dungeon.floor = 3;
    for (const Case& c : cases) {
        ASSERT_EQ(list->CreateEvent(305), 1);
        dungeon.state = c.before;
        dungeon.moveFrame = 7;
        list->DeleteCurrent();
        EXPECT_EQ(list->current, nullptr);
        EXPECT_EQ(dungeon.state, c.after) << c.before;
        EXPECT_EQ(dungeon.moveFrame, 0);
    }
}

TEST(EventBase, CleanUpStaysWithinItsTables) {
    // Out-of-range release counts and a missing owner must not reach outside the object.
    auto* e = new ProbeEvent(nullptr);
    e->lastImage = 40;
    e->lastSound = 99;
    // The delete goes through the base pointer so that CEvent's own clean-up runs with no owner.
    delete static_cast<CEvent*>(e);
    auto* f = new ProbeEvent(nullptr);
    f->lastImage = -5;
    f->lastSound = -7;
    delete static_cast<CEvent*>(f);
    SUCCEED();
}

// Every id of the trigger table, the town's and every floor's, has its class.
TEST(EventRegistryTest, EveryRowOfTheTriggerTableHasItsClass) {
    // Missing ids are gathered into one string, so a failure names all of them at once.
    const EventRegistry& r = EventFactory();
    std::string missing;
    for (const EventTableRow& row : kEventTable)
        if (!r.maker[row.id]) missing += std::to_string(row.id) + " ";
    EXPECT_EQ(missing, "");
}
