// Event battles: the battle page's Z press starts the battle, the hand-over wait lets the
// transition run, and the pause after the victory leads back into the talk.
//
// Worked example: in a script, a hunt's battle page and the steps that follow it are one
// field each (script.h); by hand, a battle on the first frame (a rematch):
//
//   if (step == 0) ev::StartEventBattle(*this, assets::BGM_MIDBOSS_BATTLE, 64, 10);
//   else if (step == 10) ev::BattleHandOverStep(*this, 20);
//   else if (step == 20 && ev::VictoryPauseStep(*this, 30)) ...
#pragma once

#include "events/event_list.h"

namespace ev {

enum { BATTLE_HANDOVER = 60, VICTORY_PAUSE = 40 };
// The battle page's Z press: the event tune into CBattle::eventBgm (the old one released),
// the floor tune stopped, the tune looped, the group set, the battle entry started, and the
// step moved on without touching the counter.
void StartEventBattle(CEvent& e, const char* tune, int group, int nextStep);
// The hand-over wait: the counter runs on to 60, then the event pauses (its list's flag 0)
// and the battle runs (its flag 1); the step moves to `nextStep` with the counter 0.
int BattleHandOverStep(CEvent& e, int nextStep);
// The 40-frame pause after a won battle.
int VictoryPauseStep(CEvent& e, int nextStep);

}  // namespace ev
