// A chain of event battles inside one script: a table of battles, each a battle page (or a
// silent start) with its encounter group and tune, fought one after the other without the
// dungeon in between. ev::RunScript runs it when ScriptData::chain is set.
//
// Each row's battle starts on the Z press of the page at `step` (the counter is left as the
// page had it, so the hand-over takes 56 frames after a settled page). The hand-over wait
// is step + stride, the 40-frame victory pause step + 2 x stride, and the script goes on at
// `resume` (0: step + 3 x stride). A `silent` row has no page: its step is the victory pause
// of the battle before it, which starts the row's battle once its 40 frames are up, with the
// counter at 0 for a full 60-frame hand-over.
//
// A lost battle never comes back to the event: the battle deletes it with nothing written,
// so the next arrival plays the whole script again, every battle of the chain included.
//
// Worked example: a meeting of talk pages in tens with three battles, the third a boss whose
// victory pause leads to the pages from step 200, and the recruit at the end.
//
//   namespace ev999 {
//   constexpr ev::ChainBattle kBattles[] = {
//       {.step = 30, .group = 30, .tune = assets::BGM_MIDBOSS_BATTLE},   // 40 hands over, 50 pauses
//       {.step = 70, .group = 31, .tune = assets::BGM_MIDBOSS_BATTLE},   // page 60 before it
//       {.step = 110, .group = 33, .tune = assets::BGM_MIDBOSS_BATTLE, .resume = 200},
//   };
//   }  // namespace ev999
//   ...
//   static constexpr ev::ScriptData kData = {.end = {.ownId = 999, .tpCheck = 1},
//                                            .chain = ev::Chain(ev999::kBattles)};
//   return ev::RunScript(*this, ev999::kTable, kData);
//
// A rush of battles with no pages between them: the first row a battle page, the others
// silent, each on the victory pause of the one before it:
//
//   {.step = 70, .group = 48, .tune = T}, {.step = 90, .group = 54, .tune = T, .silent = 1},
//   {.step = 110, .group = 58, .tune = T, .silent = 1}, ...
#pragma once

#include <cstddef>

#include "events/event_list.h"

namespace ev {

struct ChainBattle {
    int step = -1;               // the battle page; with `silent`, the pause that starts it
    int group = 0;               // encounter group 1..68
    const char* tune = nullptr;  // the battle tune, loaded anew for every battle
    int silent = 0;              // 1: started by the pause before it, no page
    int resume = 0;              // the step after its victory pause; 0 = step + 3 x stride
};

struct BattleChain {
    const ChainBattle* battle = nullptr;
    int count = 0;
};

template <std::size_t N>
constexpr BattleChain Chain(const ChainBattle (&rows)[N]) {
    return {rows, static_cast<int>(N)};
}

// The row whose battle page is `step` (silent rows have none), or null.
const ChainBattle* ChainBattlePage(const BattleChain& c, int step);
// One frame of a step of the chain that is not a page: a silent start, a hand-over wait or a
// victory pause. Returns 0 (doing nothing) when `step` is none of them.
int BattleChainStep(CEvent& e, const BattleChain& c, int stride);

}  // namespace ev
