// Who the party meets: the fixed groups that events call up, the random pools
// of each floor, and the decision that turns a battle's start into a plan of
// enemies, points, starting gauges and the story switch a rare enemy arms.
//
// Everything here is data and pure functions; nothing depends on CBattle.
// The battle's encounter setup applies a plan like this:
//
//   const EncounterPlan plan = PlanEncounter(encounterGroup, floor, x, y,
//                                            state[764], state[811]);
//   for (int s = 0; s < ENCOUNTER_SLOTS; ++s) {          // ascending slot order
//       const EnemyPlacement& p = plan.formation.slot[s];
//       if (p.id < 0) continue;                          // empty: keep the old point
//       CreateEnemy(p.id, s);
//       enemyPos[s][0] = p.x;
//       enemyPos[s][1] = p.y;
//   }
//   for (int s = 0; s < ENCOUNTER_SLOTS; ++s)
//       if (plan.gauge[s] != ENCOUNTER_GAUGE_KEEP) enemyGauge[s] = plan.gauge[s];
//   if (plan.armEvent != 0) state[plan.armEvent] = 1;    // armed
//
// Random numbers are drawn with the kit's RandomUpTo inside the Plan*
// functions, in the game's order; the table look-ups draw nothing.
#pragma once

constexpr int ENCOUNTER_SLOTS = 4;
constexpr int ENCOUNTER_GROUP_FIRST = 1;
constexpr int ENCOUNTER_GROUP_LAST = 68;
constexpr int ENCOUNTER_GAUGE_KEEP = -1;  // EncounterPlan::gauge: leave the slot's gauge as it is

// The two story events that the rare enemies of floors 7 and 8 arm.
constexpr int ENCOUNTER_RARE_EVENT_FLOOR7 = 764;
constexpr int ENCOUNTER_RARE_EVENT_FLOOR8 = 811;
constexpr int ENCOUNTER_RARE_ENEMY_FLOOR7 = 76;
constexpr int ENCOUNTER_RARE_ENEMY_FLOOR8 = 77;

// The 22 random pools. Floors 10, 11 and 12 share 10A, 10B and 10C; floors
// 1 and 2 have two pools each; every other floor has its own.
enum EncounterPool {
    ENCOUNTER_POOL_NONE = -1,
    ENCOUNTER_POOL_1A = 0,
    ENCOUNTER_POOL_1B,
    ENCOUNTER_POOL_2A,
    ENCOUNTER_POOL_2B,
    ENCOUNTER_POOL_3,
    ENCOUNTER_POOL_4,
    ENCOUNTER_POOL_5,
    ENCOUNTER_POOL_6,
    ENCOUNTER_POOL_7,
    ENCOUNTER_POOL_8,
    ENCOUNTER_POOL_9,
    ENCOUNTER_POOL_10A,
    ENCOUNTER_POOL_10B,
    ENCOUNTER_POOL_10C,
    ENCOUNTER_POOL_13,
    ENCOUNTER_POOL_14,
    ENCOUNTER_POOL_15,
    ENCOUNTER_POOL_16,
    ENCOUNTER_POOL_17,
    ENCOUNTER_POOL_18,
    ENCOUNTER_POOL_19,
    ENCOUNTER_POOL_20,
    ENCOUNTER_POOL_COUNT
};

// One enemy slot of a formation: the enemy id (0-216) and the centre of its
// picture on screen; id -1 marks an empty slot.
struct EnemyPlacement {
    int id;
    int x;
    int y;
};

struct Formation {
    EnemyPlacement slot[ENCOUNTER_SLOTS];
};

// The formation of fixed group 1-68; nullptr for any other number.
const Formation* FixedGroupFormation(int group);

// The starting gauge that fixed group `group` presets for enemy slot `slot`:
// true and *gauge set when the group presets one (gauge may be null), false
// when the slot keeps its gauge (and for any group or slot out of range).
bool FixedGroupGauge(int group, int slot, int* gauge);

// The pool a random battle draws from on this floor and cell, or
// ENCOUNTER_POOL_NONE for a floor outside 1-20. Floors 7 and 8 give pools 7
// and 8: the rare-enemy test that comes first is PlanRandomEncounter's.
int SelectRandomPool(int floor, int x, int y);

// The pool's highest draw index N (its formations are at indexes 0..N), or -1
// for a pool number out of range.
int PoolMaxIndex(int pool);

// The formation at draw index 0..N of the pool; nullptr when either is out of range.
const Formation* PoolFormation(int pool, int index);

// The pool's name as players and designers call it ("1A", "7", "10C"), or "".
const char* PoolName(int pool);

// What a battle's setup places.
struct EncounterPlan {
    Formation formation;           // slot by slot; every id -1 = nothing to place
    int gauge[ENCOUNTER_SLOTS];    // starting gauge per enemy slot, or ENCOUNTER_GAUGE_KEEP
    int armEvent;                  // event id to set to armed (764 or 811), or 0
    int pool;                      // the pool drawn from, ENCOUNTER_POOL_NONE if none
    int index;                     // the drawn index in that pool, -1 if none
};

// A battle against fixed group `group`: its formation and preset gauges. A
// number outside 1-68 gives an empty plan. Draws no random number.
EncounterPlan PlanFixedEncounter(int group);

// A random battle on `floor` with the party on cell (x, y), given the states
// of events 764 and 811 (0 locked, 1 armed, 2 done). Draws with RandomUpTo:
// floors 7 and 8 first draw 0..99 for the rare enemy (enemy 76 when event 764
// is locked and the draw is below 1; enemy 77 when 764 is done, 811 is locked
// and the draw is below 2), which stands alone in slot 0 at (320, 200) and
// arms its event; otherwise one draw of 0..N picks the pool's formation.
// Floor 20 starts the enemy in slot 0 with an empty gauge. A floor outside
// 1-20 gives an empty plan and draws nothing.
EncounterPlan PlanRandomEncounter(int floor, int x, int y, int state764, int state811);

// The whole decision: group 0 is a random battle, any other group a fixed one
// (a group outside 1-68 places nothing; the floor and cell are then not read).
EncounterPlan PlanEncounter(int group, int floor, int x, int y, int state764, int state811);
