/*
 * Runs a rematch one frame per call, switching on e.step. Step 0 starts the battle and step 10
 * waits for the hand-over. After that, each frame counts up a victory pause until it is long
 * enough to apply the end and hand control back. RunSetRematch fills RematchData for the rematches
 * of kRematchSet with the mid-boss tune and the set's achievement.
 */
#include "events/kinds/rematch.h"

#include <iterator>

#include "events/kinds/event_battle.h"
#include "events/kinds/event_end.h"
#include "events/kinds/states.h"
#include "events/kinds/steps.h"
#include "events/kinds/view.h"
#include "party/party.h"
#include "platform/asset_names.h"

namespace ev {

int RunRematch(CEvent& e, const RematchData& d) {
    DrawDungeonView(e);
    if (e.step == 0) {
        // Passes 10, the step that the hand-over branch below tests, so the next frames land
        // there.
        StartEventBattle(e, d.tune, d.group, 10);
    } else if (e.step == 10) {
        BattleHandOverStep(e, 20);
    } else if (Rise(e, VICTORY_PAUSE) >= VICTORY_PAUSE) {
        ApplyEnd(e, {.ownId = d.ownId, .tpCheck = d.tpCheck});
        CParty* p = Par(e);
        // The achievement is written only with a party, a set, an index in 0..ACHIEVEMENT_COUNT-1
        // and every set id done. ApplyEnd has already run before this test.
        if (p && d.set && d.achievement >= 0 && d.achievement < ACHIEVEMENT_COUNT &&
            AllDone(e, d.set, d.setCount))
            p->achievement[d.achievement] = 1;
        return HandBack(e);
    }
    DrawDungeonPanels(e);
    RunTransition(e);
    return 0;
}

}  // namespace ev

namespace sets {

int RunSetRematch(CEvent& e, int ownId, int group, int tpCheck) {
    // setCount comes from std::size of kRematchSet, so it follows any change to the array's
    // length.
    return ev::RunRematch(e, {.ownId = ownId, .group = group, .tune = assets::BGM_MIDBOSS_BATTLE,
                              .set = kRematchSet, .setCount = static_cast<int>(std::size(kRematchSet)),
                              .achievement = ACHIEVEMENT_REMATCH_BOSSES, .tpCheck = tpCheck});
}

}  // namespace sets
