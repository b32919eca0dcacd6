// Rematches, on a probe written as a later floor writes them: the battle on the first frame,
// a lost rematch left armed, the TP check only where the rematch asks for it, and the set's
// achievement earned by its last member.
#include <gtest/gtest.h>

#include "events/event_steps.h"
#include "events/floor_events_fixture.h"

namespace {

class RematchTest : public FloorEventsTest {
protected:
    // The battle's return after a victory.
    void WinBattle() {
        rig.battle.activeFlag = 0;
        rig.list.activeFlag = 1;
    }
};

constexpr int kRematchSet[] = {1900, 1901, 1902};
class CEventRematchProbe : public CEvent {
public:
    CEventRematchProbe(CEventList* owner, int tpCheck) : CEvent(owner), tpCheck_(tpCheck) {}
    int Update() override {
        return ev::RunRematch(*this, {.ownId = 1900, .group = 47, .tune = "bgm/Battle_MidBoss.ogg",
                                      .set = kRematchSet, .setCount = 3, .achievement = ACHIEVEMENT_REMATCH_BOSSES,
                                      .tpCheck = tpCheck_});
    }

private:
    int tpCheck_;
};

}  // namespace

TEST_F(RematchTest, RematchStartsOnItsFirstFrameAndStaysArmedUntilWon) {
    rig.dungeon.floor = 19;
    rig.list.state[1900] = EVENT_ARMED;
    for (int round = 0; round < 2; ++round) {
        rig.list.current = new CEventRematchProbe(&rig.list, 1);
        rig.list.activeFlag = 1;
        rig.Frame();
        EXPECT_EQ(rig.battle.encounterGroup, 47);
        EXPECT_EQ(rig.system.transitionMode, TRANSITION_BATTLE);
        int frames = 1;
        while (rig.battle.activeFlag == 0 && frames < 100) {
            rig.Frame();
            ++frames;
        }
        EXPECT_EQ(frames, 61);  // no page: the start frame, then 60 frames of hand-over
        if (round == 0) {  // lost: the game over deletes it, nothing is written
            rig.list.DeleteCurrent();
            rig.battle.activeFlag = 0;
            rig.system.transitionMode = TRANSITION_NONE;
            EXPECT_EQ(rig.list.state[1900], EVENT_ARMED);
            continue;
        }
        WinBattle();
        rig.system.transitionMode = TRANSITION_NONE;
        EXPECT_EQ(rig.Idle(100), 40);
        EXPECT_EQ(rig.list.state[1900], EVENT_DONE);
        EXPECT_EQ(rig.dungeon.state, DUNGEON_TP_CHECK);
        EXPECT_EQ(rig.party.achievement[ACHIEVEMENT_REMATCH_BOSSES], 0);  // 1901, 1902 still open
    }
    // The last of the set earns the achievement; a rematch without the TP check leaves the
    // dungeon as it was.
    rig.list.state[1901] = rig.list.state[1902] = EVENT_DONE;
    rig.list.state[1900] = EVENT_ARMED;
    rig.dungeon.state = DUNGEON_IDLE;
    rig.list.current = new CEventRematchProbe(&rig.list, 0);
    rig.list.activeFlag = 1;
    rig.Idle(60);
    WinBattle();
    rig.Idle(100);
    EXPECT_EQ(rig.list.state[1900], EVENT_DONE);
    EXPECT_EQ(rig.dungeon.state, DUNGEON_IDLE);
    EXPECT_EQ(rig.party.achievement[ACHIEVEMENT_REMATCH_BOSSES], 1);
}
