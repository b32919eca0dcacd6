// The late bosses fought alone in slot 0: the guardians of floor 15 (170, group 39; 172,
// group 40), the fire beast that burnt Seruvel's barrier (171, group 35, event 1231) and
// Isolet (173, group 36, event 1505).
#include "battle/battle.h"
#include "enemies/enemies_170_173.h"
#include "enemies/enemies_75_111.h"
#include "enemies/enemy.h"
#include "enemies/enemy_factory.h"

namespace {

// id, kind, name, level, HP, maxSp, sp, atk, def, mag, spi, agi, eva,
// {heat, cold, wind, nature, arcane, soul}, poison, paralysis, silence, death, debuff,
// EXP, SkillPts, drop, dropChance
constexpr EnemyStats kRows[] = {
    {170, ENEMY_BOSS, "天蓋の守護者", 68, 360000, 100, UNSET, 3000, 8000, 2300, 4000, 180, 20, {125, 125, 125, 125, 60, 150}, 10, 10, UNSET, 50, 30, 12600, 5680, 65, 256},
    {171, ENEMY_BOSS, "煉獄の魔獣", 82, 560000, 100, UNSET, 3000, 6000, 6000, 4800, 198, 16, {400, 60, 100, 100, 150, 100}, 0, 24, UNSET, 50, 24, 52000, 40000, 83, 256},
    {172, ENEMY_BOSS, "大地の守護者", 80, 480000, 100, UNSET, 5400, 12000, 100, 12000, 148, 0, {100, 100, 60, 100, 100, 100}, 16, 24, UNSET, 50, 0, 24400, 12800, 69, 256},
    {173, ENEMY_BOSS, "イゾレット", 80, 480000, 100, UNSET, 4000, 6600, 3000, 6600, 234, 80, {500, 50, 100, 100, 500, 60}, 0, 24, UNSET, 50, 24, 32000, 30000, 75, 256},
};

}  // namespace

// ---- The boss turns that the rematches share ----

void EnemyTurn173(CEnemy& e, const IsoletRules& rules) {
    for (;;) {
        const int roll = e.ActionRoll();
        if (e.hp < rules.lastMark) return e.Cast(389);
        if (e.hp < rules.secondMark && e.work[4] == 0) {  // once
            e.work[4] = 1;
            return e.Cast(389);
        }
        if (e.hp < rules.firstMark && e.work[3] == 0) {  // once
            e.work[3] = 1;
            return e.Cast(388);
        }
        if (e.hp < rules.secondMark && CEnemy::FreshRoll() < 15) return e.Cast(389);
        if (e.hp < rules.firstMark && CEnemy::FreshRoll() < 15) return e.Cast(388);
        if (e.TryMove(rules.rows, roll)) return;
    }
}

// ---- The guardians of floor 15 ----

ENEMY_TABLE_CLASS(170, kRows, Rolled(29, 364), Rolled(59, 371), OnSlot0(79, 356), OnSlot0(99, 155))

// Once slowed (its own agility buff below 0) it casts 346 every turn.
ENEMY_CLASS(172, kRows);
void CEnemy172::TakeTurn() {
    static const EnemyMove moves[] = {Rolled(29, SPELL_ATTACK), Rolled(64, 364), Unaimed(99, 354)};
    for (;;) {
        const int roll = ActionRoll();
        if (EnemyBuff(OwnSlot(), BUFF_AGILITY) < 0) return Cast(346);
        if (TryMove(moves, roll)) return;
    }
}

// ---- The fire beast of group 35 ----

// 107's cycle, one step a pass (work[3]); its passes 12, 24 and 36 (work[4]) are 144 as
// well and leave the cycle where it stands.
ENEMY_CLASS(171, kRows);
void CEnemy171::TakeTurn() {
    for (;;) {
        work[4]++;  // the pass counter
        if (work[4] == 12 || work[4] == 24 || work[4] == 36) return Cast(144);
        if (EnemyCycleStep107(*this)) return;
    }
}

// ---- Isolet (group 36) ----

constexpr IsoletRules kIsolet = {
    .lastMark = 48000,
    .secondMark = 120000,
    .firstMark = 360000,
    .rows = {Rolled(24, 128), Rolled(49, 387), Unaimed(64, 333), Unaimed(79, 356), Unaimed(89, 144), Unaimed(99, 129)},
};
ENEMY_CLASS(173, kRows);
void CEnemy173::TakeTurn() { EnemyTurn173(*this, kIsolet); }

void RegisterEnemies170to173(EnemyRegistry& r) {
    REGISTER_ENEMY(r, 170);
    REGISTER_ENEMY(r, 171);
    REGISTER_ENEMY(r, 172);
    REGISTER_ENEMY(r, 173);
}
