/*
 * Step helpers around an event battle. StartEventBattle swaps in the event tune and sets the
 * group, BattleHandOverStep waits for the transition and then gives control to the battle, and
 * VictoryPauseStep waits before the talk goes on.
 */
#include "events/kinds/event_battle.h"

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/kinds/steps.h"
#include "platform/kit.h"

namespace ev {

void StartEventBattle(CEvent& e, const char* tune, int group, int nextStep) {
    if (CBattle* b = Bat(e)) {
        // The previous event tune is released before the new one is loaded into the same handle.
        ReleaseSound(b->eventBgm);
        b->eventBgm = LoadSound(tune, 3, -1);
        if (CDungeon* d = Dun(e)) StopSound(d->bgm);
        StartSound(b->eventBgm, PLAY_LOOP, 1);
        b->encounterGroup = group;
    }
    if (CSystem* s = Sys(e)) s->transitionMode = TRANSITION_BATTLE;
    // The step is set directly, so the counter is not reset and the hand-over wait picks it up
    // where it stands.
    e.step = nextStep;  // the counter runs on in the hand-over wait
}

int BattleHandOverStep(CEvent& e, int nextStep) {
    // Returns 0 on every frame until the counter reaches 60.
    if (Rise(e, BATTLE_HANDOVER) < BATTLE_HANDOVER) return 0;
    if (e.eventList) e.eventList->activeFlag = 0;
    if (CBattle* b = Bat(e)) b->activeFlag = 1;
    Goto(e, nextStep);
    return 1;
}

int VictoryPauseStep(CEvent& e, int nextStep) { return WaitStep(e, VICTORY_PAUSE, nextStep); }

}  // namespace ev
