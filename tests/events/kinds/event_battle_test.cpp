// Event battles: the victory pause and the hand-over after the battle page.
#include <gtest/gtest.h>

#include "events/event_steps.h"
#include "events/kinds/kind_fixture.h"
#include "platform/asset_names.h"

namespace {

class EventBattleTest : public KindTest {};

}  // namespace

TEST_F(EventBattleTest, WaitsAndTheBattleHandOver) {
    CEvent e(&rig.list);
    // A 40-frame wait moves on on its 40th frame with the counter reset.
    int frames = 0;
    while (!ev::VictoryPauseStep(e, 9)) ++frames;
    EXPECT_EQ(frames + 1, 40);
    EXPECT_EQ(e.step, 9);
    EXPECT_EQ(e.counter, 0);

    // The battle page confirmed at counter c hands over after 60 - c frames.
    for (int c : {4, 1}) {
        e.step = 10;
        e.counter = c;
        rig.list.activeFlag = 1;
        rig.battle.activeFlag = 0;
        rig.battle.eventBgm = 0;
        rig.system.transitionMode = TRANSITION_NONE;
        ev::StartEventBattle(e, assets::BGM_MIDBOSS_BATTLE, 1, 11);
        EXPECT_EQ(e.step, 11);
        EXPECT_EQ(e.counter, c);
        EXPECT_EQ(rig.battle.encounterGroup, 1);
        EXPECT_EQ(rig.system.transitionMode, TRANSITION_BATTLE);
        EXPECT_NE(rig.battle.eventBgm, 0);
        int wait = 0;
        while (!ev::BattleHandOverStep(e, 12)) {
            ++wait;
            EXPECT_EQ(rig.battle.activeFlag, 0);
        }
        EXPECT_EQ(wait + 1, 60 - c);
        EXPECT_EQ(rig.battle.activeFlag, 1);
        EXPECT_EQ(rig.list.activeFlag, 0);
        EXPECT_EQ(e.step, 12);
        EXPECT_EQ(e.counter, 0);
        ReleaseSound(rig.battle.eventBgm);
    }
}
