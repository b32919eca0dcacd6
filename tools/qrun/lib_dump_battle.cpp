// The dump's part for the battle: phase, turn, gauges, enemies and the current action.
#include "app/game.h"
#include "enemies/enemy.h"
#include "qrun/qrun.h"

namespace qrun {

void DumpBattle(const CGame& game, DumpWriter& out) {
    // When no battle object exists, nothing is written, so battle.* lines appear only in dumps
    // taken while a battle object is held.
    if (!game.battle) return;
    const CBattle& b = *game.battle;
    out.Put("battle.active", b.activeFlag);
    out.Put("battle.phase", b.phase);
    out.Put("battle.encounterGroup", b.encounterGroup);
    out.Put("battle.setupDone", b.setupDone);
    out.Put("battle.actingSide", b.actingSide);
    out.Put("battle.actingSlot", b.actingSlot);
    out.Put("battle.targetSlot", b.targetSlot);
    out.Put("battle.commandStage", b.commandStage);
    out.Put("battle.commandCursor", b.commandCursor);
    out.Put("battle.spellCursor", b.spellCursor);
    out.Put("battle.actionStage", b.actionStage);
    out.Put("battle.actionFrame", b.actionFrame);
    // Only whether a spell is set is recorded, as 1 or 0.
    out.Put("battle.spell", b.spell ? 1 : 0);
    out.PutArray("battle.partyGauge", b.partyGauge, FORMATION_SLOTS);
    out.PutArray("battle.enemyGauge", b.enemyGauge, ENEMY_SLOTS);
    // Per enemy slot: the id it was filled with and its HP; -1 for an empty slot.
    int id[ENEMY_SLOTS], hp[ENEMY_SLOTS], maxHp[ENEMY_SLOTS], x[ENEMY_SLOTS], y[ENEMY_SLOTS];
    for (int s = 0; s < ENEMY_SLOTS; ++s) {
        const CEnemy* e = b.enemy[s];
        id[s] = e ? b.enemyId[s] : -1;
        hp[s] = e ? e->hp : -1;
        maxHp[s] = e ? e->maxHp : -1;
        // Positions are read from enemyPos for every slot, filled or not, so an empty slot still
        // shows its stored coordinates rather than -1.
        x[s] = b.enemyPos[s].x;
        y[s] = b.enemyPos[s].y;
    }
    out.PutArray("battle.enemyId", id, ENEMY_SLOTS);
    out.PutArray("battle.enemyHp", hp, ENEMY_SLOTS);
    out.PutArray("battle.enemyMaxHp", maxHp, ENEMY_SLOTS);
    out.PutArray("battle.enemyX", x, ENEMY_SLOTS);
    out.PutArray("battle.enemyY", y, ENEMY_SLOTS);
    // The three entries of each slot are flattened row by row: entry a of slot s lands at s*3+a,
    // so the second entry of slot 2 is index 7.
    int partyAilment[FORMATION_SLOTS * 3], enemyAilment[ENEMY_SLOTS * 3];
    for (int s = 0; s < FORMATION_SLOTS; ++s)
        for (int a = 0; a < 3; ++a) partyAilment[s * 3 + a] = b.partyAilment[s][a];
    for (int s = 0; s < ENEMY_SLOTS; ++s)
        for (int a = 0; a < 3; ++a) enemyAilment[s * 3 + a] = b.enemyAilment[s][a];
    out.PutArray("battle.partyAilment", partyAilment, FORMATION_SLOTS * 3);
    out.PutArray("battle.enemyAilment", enemyAilment, ENEMY_SLOTS * 3);
    out.Put("battle.expPool", b.expPool);
    out.Put("battle.skillPtsPool", b.skillPtsPool);
    // The drop list is always written as exactly four entries.
    out.PutArray("battle.dropItem", b.dropItem, 4);
}

}  // namespace qrun
