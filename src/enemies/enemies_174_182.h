// The late boss turns that stronger versions fight again with other numbers: Gideral's six
// forms (174; his rematch 208 with other pools), the last boss (179; the stronger 213) and
// the family of her allies (180-182; 213's allies 214 and 215 fight the same way, and 216
// opens each pass as they do).
// Each turn takes its numbers; the first fights' numbers live in enemies_174_182.cpp.
#pragma once

#include <span>

#include "enemies/enemy_ai.h"
#include "enemies/gideral_forms.h"

class CEnemy;

// Gideral: in each element form the pools of the other unbeaten forms grow by `regen` a
// pass, each pool capped at its own cap (beaten forms' pools too). Below 1000000 hp an
// element form is beaten (391); from its sixth turn in a form a pass changes form (390) on
// even odds; every fourth turn in a form takes the form's special action. The first form
// changes below 1000000 hp; the last form comes when all six are beaten.
struct GideralRules {
    int regen;
    int poolCap[gideral::ELEMENT_FORMS];  // also each pool's start (PresetForms)
};
void EnemyTurn174(CEnemy& e, const GideralRules& rules);

// The last boss: five phases (work[3]), each change its turn's action. Phase 0 casts its
// opening action until her hp falls below the first mark; the summons call the allies into
// slots 1, 2 and 3; in phase 3 her hp is held up at each pass by the allies standing
// (`floorBase` + `floorPerAlly` for each); with none left she turns to phase 4.
struct LastBossRules {
    int phaseHp[3];       // below these her phases 1, 2 and 3 begin
    int slot1Mark;        // the ally in slot 1 below this also brings phases 2 and 3
    int slot2Mark;        // the ally in slot 2 below this also brings phase 3
    int phase3AllyHp[2];  // the hp phase 3 gives the allies in slots 1 and 2
    int floorBase, floorPerAlly;
    int phase1Agility;
    int phase4Agility, phase4Defence, phase4Spirit;
    int summon[3];              // the actions that call the allies of slots 1, 2 and 3
    std::span<const EnemyMove> middleRows;  // the action-roll rows of phases 1-3
};
void EnemyTurn179(CEnemy& e, const LastBossRules& rules);

// The allies (slots 1-3): each pass they copy the phase of the enemy in slot 0 (work[5]);
// while it is 3 they count their passes (work[3]), quicken as their number falls and take
// their special action on the beat of the counter, and alone also on a fresh roll under 15.
struct LastBossAllyRules {
    int agilityOfTwo, agilityAlone;
    int beatEvery, beatAt;  // the special comes when work[3] % beatEvery == beatAt
    int special, specialAim;
    std::span<const EnemyMove> rows;  // the action-roll rows
};
void EnemyTurn180(CEnemy& e, const LastBossAllyRules& rules);

// The allies' update at the start of each pass (phase, pass counter, number standing,
// agility); 1 while the summoner's phase read is her last stand.
int LastBossAllyUpdate(CEnemy& e, int agilityOfTwo, int agilityAlone);
