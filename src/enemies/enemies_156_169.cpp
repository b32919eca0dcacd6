// Enemies 156-169: the floor enemies of floors 19 and 20. Several of them strike with 358,
// after which their turn comes again at once: 159 and 169 on the beats of their pass
// counters, 162 and 168 in chains that run one step a turn. 168 calls 162 in with 373.
#include "battle/battle.h"
#include "enemies/enemy.h"
#include "enemies/enemy_factory.h"

namespace {

// id, kind, name, level, HP, maxSp, sp, atk, def, mag, spi, agi, eva,
// {heat, cold, wind, nature, arcane, soul}, poison, paralysis, silence, death, debuff,
// EXP, SkillPts, drop, dropChance
constexpr EnemyStats kRows[] = {
    {156, ENEMY_FLOOR, "ゲイルハウンド", 96, 72000, 100, UNSET, 3800, 3200, 0, 3200, 360, 130, {100, 50, 500, 50, 100, 100}, 0, 0, UNSET, 8, 50, 3540, 800, 67, 10},
    {157, ENEMY_FLOOR, "ミラージュナイト", 96, 40000, 100, UNSET, 4500, 3200, 4500, 3200, 200, 220, {100, 100, 50, 100, 300, 50}, 0, 0, UNSET, 50, 0, 3200, 1200, 75, 10},
    {158, ENEMY_FLOOR, "フロストギガント", 96, 124000, 100, UNSET, 5000, 6400, 0, 3200, 164, 0, {50, 250, 100, 100, 70, 100}, 0, 0, UNSET, 16, 50, 4000, 800, 15, 25},
    {159, ENEMY_FLOOR, "アストラルアイ", 96, 98000, 100, UNSET, 10, 3200, 4000, 16000, 140, 100, {160, 160, 160, 80, 160, 160}, 0, 20, UNSET, 50, 20, 3800, 1200, 76, 10},
    {160, ENEMY_FLOOR, "アイアンコロッサス", 96, 332000, 100, UNSET, 5800, 7000, 0, 7000, 300, 0, {50, 200, 100, 100, 100, 100}, 0, 20, UNSET, 32, 50, 36800, 11200, 68, 10},
    {161, ENEMY_FLOOR, "エルダートレント", 96, 115800, 100, UNSET, 1000, 3200, 4400, 7000, 148, 0, {50, 75, 150, 500, 120, 120}, 20, 20, UNSET, 10, 0, 4000, 1120, 44, 10},
    {162, ENEMY_FLOOR, "デスリーパー", 96, 208000, 100, UNSET, 4400, 700, 4400, 7000, 180, 0, {200, 60, 150, 150, 60, 200}, 11, 20, UNSET, 50, 24, 4800, 1400, 79, 10},
    {163, ENEMY_FLOOR, "ストームワイバーン", 96, 98000, 100, UNSET, 4200, 4000, 2800, 5200, 220, 0, {50, 100, 500, 150, 100, 100}, 0, 0, UNSET, 10, 50, 4200, 1000, 80, 10},
    {164, ENEMY_FLOOR, "アースドラゴン", 110, 400000, 100, UNSET, 7000, 14400, 100, 6400, 168, 0, {70, 100, 100, 500, 100, 100}, 20, 26, UNSET, 32, 50, 32000, 10000, 89, 10},
    {165, ENEMY_FLOOR, "ブラッドバーサーカー", 110, 240000, 100, UNSET, 8000, 6000, 100, 6000, 380, 0, {100, 100, 60, 100, 100, 100}, 0, 24, UNSET, 31, 15, 28800, 15400, 96, 20},
    {166, ENEMY_FLOOR, "アダマンゴーレム", 110, 240000, 100, UNSET, 9000, 25000, 10, 20000, 260, 40, {150, 150, 150, 150, 150, 150}, 0, 24, UNSET, 50, 50, 56800, 8000, 92, 20},
    {167, ENEMY_FLOOR, "カオスキマイラ", 110, 320000, 100, UNSET, 5880, 10000, 5880, 10000, 520, 20, {160, 160, 65, 100, 160, 160}, 12, 24, UNSET, 50, 18, 28000, 18000, 81, 7},
    {168, ENEMY_FLOOR, "インフェルノロード", 110, 376000, 100, UNSET, 7000, 12000, 7000, 12000, 300, 0, {500, 60, 200, 200, 200, 60}, 11, 20, UNSET, 50, 24, 36400, 16400, 98, 20},
    {169, ENEMY_FLOOR, "テンペストドラゴン", 100, 420000, 100, UNSET, 7800, 15000, 7800, 5000, 320, 40, {100, 100, 500, 65, 100, 100}, 16, 50, UNSET, 30, 24, 42200, 9800, 97, 20},
};

// The strike after which the striker's turn comes again at once, and the blow that closes
// a chain of them.
enum { QUICK_STRIKE = 358, CHAIN_CLOSER = 351 };

// One step of a running chain (work[3]: 0 none, else the strikes so far): a quartered target
// roll; on a filled slot the next strike, or the closer once `length` strikes are in. A roll
// on an empty slot leaves the chain where it stands. 1 when it cast.
int ChainStep(CEnemy& e, int length) {
    if (e.work[3] <= 0) return 0;
    const int target = e.Aim(AIM_ROLL_25_25_25_25);
    if (target == AIM_MISSED) return 0;
    if (e.work[3] < length) {
        e.work[3]++;
        e.Cast(QUICK_STRIKE, target);
    } else {
        e.work[3] = 0;
        e.Cast(CHAIN_CLOSER, target);
    }
    return 1;
}

// The row that starts a chain: the first strike on a quartered target roll. 1 when it cast.
int StartChain(CEnemy& e) {
    if (!e.TryCast(QUICK_STRIKE, AIM_ROLL_25_25_25_25)) return 0;
    e.work[3] = 1;
    return 1;
}

}  // namespace

// ---- Floor 19 ----

// 356 falls on the slot of its latest target roll, untested (0 before its first).
ENEMY_TABLE_CLASS(156, kRows, Rolled(65, SPELL_ATTACK), {99, 356, AIM_WORK_0})

// Its first turn is 112, whatever the roll.
ENEMY_CLASS(157, kRows);
void CEnemy157::TakeTurn() {
    static const EnemyMove moves[] = {Unaimed(32, 112), Unaimed(65, 352), Unaimed(99, 357)};
    work[3]++;  // the turn counter
    const int roll = ActionRoll();
    if (work[3] == 1) return Cast(112);
    TryMove(moves, roll);  // no row is aimed: never missed
}

ENEMY_TABLE_CLASS(158, kRows, Rolled(79, SPELL_ATTACK), OnSlot0(99, 354))

// Two passes in three try 358 first; a miss, and every third pass, act from the rows.
ENEMY_CLASS(159, kRows);
void CEnemy159::TakeTurn() {
    static const EnemyMove moves[] = {Unaimed(19, 173), Unaimed(39, 177), Unaimed(59, 359), Unaimed(79, 349),
                                      Unaimed(99, 350)};
    for (;;) {
        const int roll = ActionRoll();
        work[3]++;  // the pass counter
        if (work[3] % 3 != 0 && TryCast(QUICK_STRIKE, AIM_ROLL_25_25_25_25)) return;
        if (TryMove(moves, roll)) return;
    }
}

// Never aims: no row tests the front.
ENEMY_TABLE_CLASS(161, kRows, Unaimed(39, 168), Unaimed(74, 363), Unaimed(99, 349))

// The chain 358, 358, 351: started by its 40-59 row, then one step a turn.
ENEMY_CLASS(162, kRows);
void CEnemy162::TakeTurn() {
    static const EnemyMove after[] = {Unaimed(79, 354), Unaimed(99, 365)};
    for (;;) {
        const int roll = ActionRoll();
        if (ChainStep(*this, 2)) return;
        if (roll < 40 && TryCast(364, AIM_ROLL_50_35_12_3)) return;  // a miss moves on to the chain's row
        if (roll < 60) {
            if (StartChain(*this)) return;
            continue;
        }
        if (TryMove(after, roll)) return;
    }
}

ENEMY_TABLE_CLASS(163, kRows, Rolled(24, 137), Unaimed(49, 132), Unaimed(74, 356), Unaimed(99, 366))

// ---- Floor 20 ----

ENEMY_CLASS(160, kRows);
void CEnemy160::TakeTurn() {
    static const EnemyMove moves[] = {Rolled(49, 361), OnSlot0(99, 360)};
    if (hp < 80000) {
        ActionRoll();
        return Cast(362, 0);
    }
    ChooseMove(moves, REROLL_ACTION_AND_TARGET);
}

// 346 on its first pass and on every pass whose count is a multiple of 7.
ENEMY_CLASS(164, kRows);
void CEnemy164::TakeTurn() {
    static const EnemyMove moves[] = {{14, SPELL_ATTACK, AIM_ROLL_50_35_12_3, ROW_MOVES_ON}, Rolled(59, 364),
                                      Unaimed(79, 356), Unaimed(99, 354)};
    for (;;) {
        const int roll = ActionRoll();
        work[3]++;  // the pass counter
        if (work[3] == 1 || work[3] % 7 == 0) return Cast(346);
        if (TryMove(moves, roll)) return;
    }
}

// Two stages by hp, chosen at every pass; once below the mark its debuff resistance rises
// for good, even if it is healed.
enum { BERSERKER_STAGE_HP = 100000, BERSERKER_DEBUFF_RESIST = 24 };
ENEMY_CLASS(165, kRows);
void CEnemy165::TakeTurn() {
    static const EnemyMove fresh[] = {Rolled(19, 302), Rolled(39, 127), Rolled(59, 335), OnSlot0(79, 333),
                                      OnSlot0(99, 368)};
    static const EnemyMove worn[] = {Rolled(19, 302), OnSlot0(39, 367), Rolled(59, 335), OnSlot0(79, 369),
                                     OnSlot0(99, 368)};
    for (;;) {
        const int roll = ActionRoll();
        if (hp >= BERSERKER_STAGE_HP) {
            if (TryMove(fresh, roll)) return;
            continue;
        }
        debuffResist = BERSERKER_DEBUFF_RESIST;
        if (TryMove(worn, roll)) return;
    }
}

// Below 120000 hp it tries 370 first; a miss acts from the rows.
ENEMY_CLASS(166, kRows);
void CEnemy166::TakeTurn() {
    static const EnemyMove moves[] = {{32, 335, AIM_ROLL_45_35_15_5}, {65, 302, AIM_ROLL_45_35_15_5}, OnSlot0(99, 333)};
    for (;;) {
        const int roll = ActionRoll();
        if (hp < 120000 && TryCast(370, AIM_ROLL_45_35_15_5)) return;
        if (TryMove(moves, roll)) return;
    }
}

// Three groups of actions in turn by its pass counter; a missed target in the first group
// moves the counter on, so that turn is taken from the second.
ENEMY_CLASS(167, kRows);
void CEnemy167::TakeTurn() {
    static const EnemyMove strikes[] = {Rolled(32, 302), Rolled(65, 127), OnSlot0(99, 356)};
    static const EnemyMove storms[] = {OnSlot0(14, 129), OnSlot0(29, 124), OnSlot0(44, 152),
                                       OnSlot0(59, 153), OnSlot0(79, 154), OnSlot0(99, 155)};
    static const EnemyMove spells[] = {OnSlot0(24, 363), OnSlot0(49, 138), OnSlot0(74, 150), OnSlot0(99, 156)};
    for (;;) {
        work[3]++;  // the pass counter
        const int roll = ActionRoll();
        const int group = work[3] % 3;
        const int done = group == 0 ? TryMove(strikes, roll) : group == 1 ? TryMove(storms, roll) : TryMove(spells, roll);
        if (done) return;
    }
}

// Worn below 188000 hp it strikes all with 372 and, with fewer than three enemies standing,
// calls a 162 in with 373; those come before its chain of five 358 and one 351.
enum { LORD_WORN_HP = 188000 };
ENEMY_CLASS(168, kRows);
void CEnemy168::TakeTurn() {
    static const EnemyMove before[] = {Rolled(19, 364), Rolled(39, 371)};
    static const EnemyMove after[] = {Unaimed(79, 144), Unaimed(99, 198)};
    for (;;) {
        const int roll = ActionRoll();
        work[4] = EnemyCount();
        if (hp < LORD_WORN_HP && FreshRoll() < 20) return Cast(372);
        if (work[4] < 3 && hp < LORD_WORN_HP && FreshRoll() < 15) return Cast(373, 0);
        if (ChainStep(*this, 5)) return;
        if (roll < 40) {
            if (TryMove(before, roll)) return;
            continue;
        }
        if (roll < 60) {
            if (StartChain(*this)) return;
            continue;
        }
        if (TryMove(after, roll)) return;
    }
}

// 358 on more passes as its hp falls: odd passes from 200000 up, two in three down to
// 100000, three in four below. A miss acts from the rows.
ENEMY_CLASS(169, kRows);
void CEnemy169::TakeTurn() {
    static const EnemyMove strong[] = {{24, 302, AIM_ROLL_45_35_15_5}, Quartered(49, 351), OnSlot0(74, 374),
                                       OnSlot0(99, 333)};
    // Where a missed target of the first two strong rows goes, by the same roll.
    static const EnemyMove strongMissed[] = {{32, 335, AIM_ROLL_45_35_15_5}, {65, 302, AIM_ROLL_45_35_15_5}};
    static const EnemyMove worn[] = {OnSlot0(32, 374), OnSlot0(65, 369), OnSlot0(99, 375)};
    for (;;) {
        const int roll = ActionRoll();
        work[3]++;  // the pass counter
        const bool quick = hp >= 200000 ? work[3] % 2 == 1 : hp >= 100000 ? work[3] % 3 != 0 : work[3] % 4 != 0;
        if (quick && TryCast(QUICK_STRIKE, AIM_ROLL_25_25_25_25)) return;
        if (hp < 100000) {
            if (TryMove(worn, roll)) return;
            continue;
        }
        if (TryMove(strong, roll)) return;
        if (TryMove(strongMissed, roll)) return;
    }
}

void RegisterEnemies156to169(EnemyRegistry& r) {
    REGISTER_ENEMY(r, 156);
    REGISTER_ENEMY(r, 157);
    REGISTER_ENEMY(r, 158);
    REGISTER_ENEMY(r, 159);
    REGISTER_ENEMY(r, 160);
    REGISTER_ENEMY(r, 161);
    REGISTER_ENEMY(r, 162);
    REGISTER_ENEMY(r, 163);
    REGISTER_ENEMY(r, 164);
    REGISTER_ENEMY(r, 165);
    REGISTER_ENEMY(r, 166);
    REGISTER_ENEMY(r, 167);
    REGISTER_ENEMY(r, 168);
    REGISTER_ENEMY(r, 169);
}
