/*
 * Serves a script's battle chain: ChainBattlePage finds the row whose page starts a battle, and
 * BattleChainStep runs the silent starts, hand-over waits and victory pauses between the pages.
 */
#include "events/kinds/battle_chain.h"

#include "events/event_steps.h"

namespace ev {

const ChainBattle* ChainBattlePage(const BattleChain& c, int step) {
    for (int i = 0; i < c.count; ++i)
        if (!c.battle[i].silent && c.battle[i].step == step) return &c.battle[i];
    return nullptr;
}

int BattleChainStep(CEvent& e, const BattleChain& c, int stride) {
    // A silent start comes first: its step is also the pause of the battle before it.
    for (int i = 0; i < c.count; ++i) {
        const ChainBattle& b = c.battle[i];
        if (!b.silent || b.step != e.step) continue;
        // The next battle starts only once the pause is up, with the counter reset to 0 for a full
        // hand-over.
        if (Rise(e, VICTORY_PAUSE) >= VICTORY_PAUSE) {
            StartEventBattle(e, b.tune, b.group, b.step + stride);
            e.counter = 0;
        }
        return 1;
    }
    for (int i = 0; i < c.count; ++i) {
        const ChainBattle& b = c.battle[i];
        // With step 30 and stride 10, step 40 waits for the hand-over and 50 pauses, then the
        // script goes to 60 or to resume.
        if (e.step == b.step + stride) {
            BattleHandOverStep(e, b.step + 2 * stride);
            return 1;
        }
        if (e.step == b.step + 2 * stride) {
            VictoryPauseStep(e, b.resume ? b.resume : b.step + 3 * stride);
            return 1;
        }
    }
    return 0;
}

}  // namespace ev
