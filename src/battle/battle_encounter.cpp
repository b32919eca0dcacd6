// The first frame of a battle: the enemy group of an event's fixed group, or a random
// formation of the floor (and cell) the party stands on, with the rare enemies of floors
// 7 and 8 that arm their story events.
#include "battle/battle.h"
#include "battle/encounter_table.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"

void CBattle::SetupEncounter() {
    int floor = 0, x = 0, y = 0;
    if (dungeon) {
        floor = dungeon->GetFloor();
        x = dungeon->GetX();
        y = dungeon->GetY();
    }
    const int state764 = eventList ? eventList->state[ENCOUNTER_RARE_EVENT_FLOOR7] : 0;
    const int state811 = eventList ? eventList->state[ENCOUNTER_RARE_EVENT_FLOOR8] : 0;
    const EncounterPlan plan = PlanEncounter(encounterGroup, floor, x, y, state764, state811);

    for (int s = 0; s < ENCOUNTER_SLOTS && s < ENEMY_SLOTS; ++s) {
        const EnemyPlacement& p = plan.formation.slot[s];
        if (p.id < 0) continue;  // an empty slot keeps its old point
        CreateEnemy(p.id, s);
        enemyPos[s].x = p.x;
        enemyPos[s].y = p.y;
    }
    for (int s = 0; s < ENCOUNTER_SLOTS && s < ENEMY_SLOTS; ++s)
        if (plan.gauge[s] != ENCOUNTER_GAUGE_KEEP) enemyGauge[s] = plan.gauge[s];
    if (plan.armEvent != 0 && eventList) eventList->state[plan.armEvent] = EVENT_ARMED;
}
