// Enemies 75-111: the floor enemies of floors 10-12, the bosses of groups 17-28, the rare
// phantom of floors 7 and 8 in its three versions, the trio of group 22, the two soldiers that
// 79 calls in, and the two-form boss of group 27 (108, then 109).
#include "battle/battle.h"
#include "enemies/enemies_36_74.h"
#include "enemies/enemies_75_111.h"
#include "enemies/enemy.h"
#include "enemies/enemy_factory.h"
#include "party/equip.h"
#include "platform/kit.h"

namespace {

// id, kind, name, level, HP, maxSp, sp, atk, def, mag, spi, agi, eva,
// {heat, cold, wind, nature, arcane, soul}, poison, paralysis, silence, death, debuff,
// EXP, SkillPts, drop, dropChance
constexpr EnemyStats kRows[] = {
    {75, ENEMY_BOSS, "ミロウ", 40, 188000, 100, UNSET, 1280, 1600, 1300, 1600, 160, 40, {70, 200, 100, 200, 160, 100}, 0, 20, UNSET, 50, 24, 4800, 3000, 73, 256},
    {76, ENEMY_BOSS, "ゴリスク", 28, 30000, 100, UNSET, 660, 700, 100, 700, 128, 50, {60, 200, 100, 200, 100, 100}, 0, 10, UNSET, 50, 15, 1200, 1000, 18, 1024},
    {77, ENEMY_BOSS, "ゴリスク", 32, 42000, 100, UNSET, 840, 800, 100, 800, 128, 50, {60, 250, 100, 250, 100, 100}, 0, 15, UNSET, 50, 20, 2400, 2000, 34, 1024},
    {78, ENEMY_BOSS, "ゴリスク", 42, 176000, 100, UNSET, 1440, 1200, 100, 1800, 188, 60, {60, 300, 100, 300, 100, 100}, 0, 22, UNSET, 50, 20, 4800, 4000, 41, 256},
    {79, ENEMY_BOSS, "カリクス", 45, 144000, 100, UNSET, 480, 1600, 960, 1600, 120, 40, {120, 120, 120, 120, 400, 70}, 0, 24, UNSET, 50, 30, 6000, 5200, 61, 1024},
    {80, ENEMY_BOSS, "重装兵", 32, 18000, 100, UNSET, 960, 1800, 100, 900, 88, 40, {100, 300, 100, 100, 100, 100}, 0, 0, UNSET, 0, 20, 0, 0, 13, 1024},
    {81, ENEMY_BOSS, "術兵", 32, 12000, 100, UNSET, 100, 900, 940, 1800, 88, 30, {100, 100, 100, 100, 100, 100}, 0, 0, UNSET, 0, 20, 0, 0, 21, 1024},
    {82, ENEMY_BOSS, "嘆きの人形", 32, 44444, 100, UNSET, 100, 2000, 960, 4000, 144, 30, {200, 200, 200, 200, 300, 100}, 0, 50, UNSET, 50, 50, 1200, 1000, 21, 10},
    {83, ENEMY_BOSS, "ドラスク", 52, 128000, 100, UNSET, 1800, 15000, 320, 15000, 198, 0, {100, 100, 60, 400, 100, 100}, 0, 20, UNSET, 50, 10, 14000, 10800, 83, 256},
    {84, ENEMY_BOSS, "氷牙の番人", 44, 52000, 100, UNSET, 1700, 1200, 1700, 6000, 140, 100, {70, 80, 150, 250, 250, 250}, 0, 24, UNSET, 50, 12, 3600, 2400, 37, 20},
    {85, ENEMY_BOSS, "オルメルダ", 80, 660000, 100, UNSET, 2800, 15000, 4800, 15000, 240, 80, {100, 100, 100, 50, 100, 300}, 10, 30, UNSET, 50, 0, 80000, 64000, 91, 256},
    {86, ENEMY_FLOOR, "マンドラゴラ", 40, 6400, 100, UNSET, 200, 1000, 1000, 3200, 104, 0, {70, 70, 150, 500, 150, 150}, 0, 10, UNSET, 0, 0, 220, 200, 22, 20},
    {87, ENEMY_FLOOR, "ヘルハウンド", 40, 5000, 100, UNSET, 980, 800, 0, 800, 230, 50, {100, 100, 100, 100, 100, 100}, 0, 0, UNSET, 0, 0, 220, 200, 29, 15},
    {88, ENEMY_FLOOR, "ロックゴーレム", 40, 7400, 100, UNSET, 1100, 4000, 0, 600, 80, 0, {100, 100, 100, 100, 100, 100}, 0, 0, UNSET, 0, 0, 200, 250, 18, 20},
    {89, ENEMY_FLOOR, "グレートオーガ", 40, 8200, 100, UNSET, 1440, 1000, 0, 1000, 80, 0, {100, 100, 100, 100, 100, 100}, 0, 0, UNSET, 0, 0, 240, 160, 50, 30},
    {90, ENEMY_FLOOR, "シルフ", 40, 6400, 100, UNSET, 0, 800, 1000, 2400, 104, 0, {100, 100, 400, 100, 100, 100}, 0, 0, UNSET, 0, 0, 208, 160, 42, 10},
    {91, ENEMY_FLOOR, "キメラナイト", 40, 7800, 100, UNSET, 1100, 1500, 1100, 1000, 100, 0, {140, 140, 140, 140, 140, 140}, 0, 0, UNSET, 0, 0, 190, 224, 17, 30},
    {92, ENEMY_FLOOR, "アーマードベア", 42, 9800, 100, UNSET, 1240, 2200, 10, 1100, 108, 20, {60, 60, 100, 100, 100, 100}, 0, 0, UNSET, 0, 0, 266, 220, 54, 25},
    {93, ENEMY_FLOOR, "ナイトシェイド", 42, 8000, 100, UNSET, 0, 1100, 1140, 3300, 106, 20, {125, 125, 125, 125, 500, 50}, 0, 0, UNSET, 50, 0, 248, 200, 45, 10},
    {94, ENEMY_FLOOR, "ソウルイーター", 42, 7600, 100, UNSET, 0, 800, 1100, 3300, 106, 0, {100, 100, 100, 100, 500, 50}, 0, 0, UNSET, 50, 0, 240, 212, 50, 30},
    {95, ENEMY_FLOOR, "キメラロード", 44, 9800, 100, UNSET, 1280, 1650, 1280, 1100, 100, 0, {140, 140, 140, 140, 140, 140}, 0, 0, UNSET, 0, 0, 252, 190, 18, 30},
    {96, ENEMY_FLOOR, "ボーンドラゴン", 44, 14800, 100, UNSET, 1780, 1100, 1080, 1100, 68, 0, {75, 100, 100, 100, 100, 50}, 0, 0, UNSET, 50, 0, 280, 162, 47, 40},
    {97, ENEMY_FLOOR, "シャドウストーカー", 42, 4000, 100, UNSET, 1340, 550, 1340, 550, 144, 120, {100, 100, 100, 100, 75, 50}, 0, 0, UNSET, 50, 0, 238, 260, 34, 10},
    {98, ENEMY_FLOOR, "アークメイジ", 45, 8800, 100, UNSET, 10, 1200, 1520, 3600, 108, 0, {140, 140, 140, 140, 280, 100}, 0, 0, UNSET, 0, 0, 320, 300, 22, 25},
    {99, ENEMY_FLOOR, "ストームグリフォン", 45, 8400, 100, UNSET, 1440, 1200, 640, 1200, 114, 0, {100, 100, 500, 150, 100, 100}, 0, 0, UNSET, 0, 0, 300, 260, 30, 20},
    {100, ENEMY_FLOOR, "ヴァンパイア", 45, 6600, 100, UNSET, 1800, 900, 640, 900, 120, 0, {50, 200, 100, 100, 200, 100}, 0, 0, UNSET, 50, 0, 308, 212, 58, 20},
    {101, ENEMY_FLOOR, "ヘビーナイト", 45, 12000, 100, UNSET, 1450, 2400, 0, 1200, 108, 0, {100, 100, 100, 100, 100, 100}, 0, 0, UNSET, 0, 0, 308, 212, 14, 25},
    {102, ENEMY_FLOOR, "ブレードマンティス", 45, 6400, 100, UNSET, 1300, 900, 0, 900, 240, 0, {100, 100, 100, 100, 100, 100}, 0, 0, UNSET, 0, 0, 280, 300, 31, 10},
    {103, ENEMY_FLOOR, "キメラエンペラー", 45, 12800, 100, UNSET, 1480, 1800, 1400, 1200, 100, 0, {140, 140, 140, 140, 140, 140}, 0, 0, UNSET, 0, 0, 300, 300, 18, 30},
    {104, ENEMY_BOSS, "セルーヴェル", 55, 120000, 100, UNSET, 680, 2400, 1240, 2400, 144, 0, {140, 140, 80, 80, 140, 140}, 0, 24, UNSET, 50, 0, 30000, 24000, 74, 50},
    {105, ENEMY_BOSS, "ベルトラーヴァ", 55, 240000, 100, UNSET, 1080, 2400, 1360, 4800, 152, 0, {65, 100, 100, 100, 80, 100}, 10, 20, UNSET, 50, 0, 0, 0, 75, 50},
    {106, ENEMY_BOSS, "カリクス", 55, 180000, 100, UNSET, 1000, 4800, 1140, 2400, 170, 0, {100, 100, 100, 100, 400, 65}, 0, 0, UNSET, 50, 0, 0, 0, 61, 512},
    {107, ENEMY_BOSS, "紅蓮の魔獣", 35, 80000, 100, UNSET, 700, 1400, 1140, 700, 158, 16, {400, 60, 100, 100, 150, 100}, 0, 24, UNSET, 50, 20, 5000, 4000, 39, 1024},
    {108, ENEMY_BOSS, "深淵の魔像", 100, 1666666, 100, UNSET, 5500, 15000, 5500, 15000, 250, 0, {100, 100, 100, 100, 100, 100}, 14, 24, UNSET, 50, 20, 0, 0, NO_ITEM, 0},
    {109, ENEMY_BOSS, "深淵の魔像・真", 140, 200000, 100, UNSET, 7500, 12000, 7500, 12000, 660, 180, {100, 100, 100, 100, 100, 100}, 50, 50, UNSET, 50, 50, 300000, 200000, NO_ITEM, 0},
    {110, ENEMY_BOSS, "業火の魔獣", 45, 200000, 100, UNSET, 1300, 3000, 2400, 2400, 158, 16, {400, 65, 100, 100, 150, 100}, 0, 24, UNSET, 50, 20, 6600, 4600, 39, 1024},
    {111, ENEMY_BOSS, "小さな人形", 12, 12000, 100, UNSET, 200, 800, 240, 800, 120, 6, {75, 150, 150, 150, 150, 50}, 10, 50, UNSET, 50, 10, 0, 2000, 46, 1024},
};

// The stat buffs, attack to evasion, that the bosses read of a slot.
constexpr int kStatBuffs[] = {BUFF_ATTACK, BUFF_DEFENCE, BUFF_MAGIC, BUFF_SPIRIT, BUFF_AGILITY, BUFF_EVASION};

// Chains of quick turns (the chain actions leave its gauge full or half full): at least two
// of `link`, then each further one on a coin, at most six, and the chain closes with
// `last`. work[4] is the chain's length so far; the rhythm counter moves on as it closes.
void Chain(CEnemy& e, int link, int last, int target) {
    if (e.work[4] < 2 || (e.work[4] < 6 && CEnemy::FreshRoll() < 50)) {
        e.work[4]++;
        return e.Cast(link, target);
    }
    e.work[4] = 0;
    e.work[3]++;
    e.Cast(last, target);
}

}  // namespace

// ---- The turns that other kinds share ----

ENEMY_TABLE_TURN(EnemyTurn88, Rolled(49, SPELL_ATTACK), Rolled(99, 104))
// The second row comes after one that takes every roll: 104 is never chosen.
ENEMY_TABLE_TURN(EnemyTurn89, Rolled(99, SPELL_ATTACK), Rolled(99, 104))
ENEMY_TABLE_TURN(EnemyTurn91, Rolled(24, SPELL_ATTACK), Rolled(59, 104), OnSlot0(99, 199))
ENEMY_TABLE_TURN(EnemyTurn92, {24, 111, AIM_ROLL_45_35_15_5}, {64, 127, AIM_ROLL_45_35_15_5},
                 {99, 160, AIM_ROLL_45_35_15_5})

// A fixed cycle of four steps in work[3], no action roll. The step moves on before the
// target is tested, so a missed roll skips that step's action.
int EnemyCycleStep107(CEnemy& e) {
    static const EnemyMove cycle[] = {Unaimed(0, 144), Rolled(0, 104), Rolled(0, 111), Rolled(0, 104)};
    const EnemyMove& m = cycle[e.work[3] % 4];
    e.work[3] = (e.work[3] + 1) % 4;
    return e.TryCast(m.spell, m.aim);
}

void EnemyTurn107(CEnemy& e) {
    while (!EnemyCycleStep107(e)) {
    }
}

// Mirrow: two stances of five passes each.
void EnemyTurn75(CEnemy& e, const MirrowRules& r) {
    for (;;) {
        e.work[3]++;  // the pass counter
        const int roll = e.ActionRoll();
        const bool beat = (e.work[3] + 1) % 5 == 0;
        if ((e.work[3] / 5) % 2 == 0) {
            // The stance stays in the two fields until its next turn.
            e.defence = r.guardedDefence;
            e.spirit = r.guardedSpirit;
            if (beat) return e.Cast(184, e.FirstMember());
            if (e.TryMove(r.guarded, roll)) return;
        } else {
            e.defence = r.openDefence;
            e.spirit = r.openSpirit;
            if (beat) return e.Cast(185, 0);
            if (e.TryMove(r.open, roll)) return;
        }
    }
}

void EnemyTurn78(CEnemy& e, std::span<const EnemyMove> rows) {
    for (;;) {
        e.work[3]++;  // the pass counter
        const int roll = e.ActionRoll();
        if (e.work[3] == 1 || e.work[3] % 6 == 0) return e.Cast(189, e.OwnSlot());
        if (e.work[3] == 2 || e.work[3] % 5 == 0) return e.Cast(190, e.FirstMember());
        if (e.TryMove(rows.data(), static_cast<int>(rows.size()), roll)) return;
    }
}

void EnemyTurn79(CEnemy& e, int summon, std::span<const EnemyMove> rows) {
    for (;;) {
        e.work[3]++;  // the pass counter
        const int roll = e.ActionRoll();
        if (e.work[3] == 1) return e.Cast(summon, e.OwnSlot());  // the opening call; no follow-up
        if (e.work[3] % 6 == 0) return e.Cast(196, e.OwnSlot());
        const int n = e.EnemyCount();
        if ((n == 1 && CEnemy::FreshRoll() < 80) || (n == 2 && CEnemy::FreshRoll() < 30) ||
            (n == 2 && CEnemy::FreshRoll() < 1)) {
            e.work[4] = 1;
            return e.Cast(summon, e.OwnSlot());
        }
        if (e.work[4] == 1) {
            e.work[4] = 0;
            return e.Cast(193, e.OwnSlot());
        }
        if (e.TryMove(rows.data(), static_cast<int>(rows.size()), roll)) return;
    }
}

void EnemyTurn83(CEnemy& e, const DraskRules& r) {
    for (;;) {
        const int roll = e.ActionRoll();
        // One 123 for each band of hp it takes a turn in (work[5] only grows), then 305.
        int phase = 0;
        if (e.hp >= r.phaseHp[1] && e.hp < r.phaseHp[0] && e.work[5] == 0) phase = 1;
        else if (e.hp >= r.phaseHp[2] && e.hp < r.phaseHp[1] && e.work[5] <= 1) phase = 2;
        else if (e.hp < r.phaseHp[2] && e.work[5] <= 2) phase = 3;
        if (phase) {
            e.work[5] = phase;
            e.work[6] = 1;
            return e.Cast(123, 0);
        }
        if (e.work[6] == 1) {
            e.work[6] = 0;
            return e.Cast(305, 0);
        }
        if (e.hp < r.despairHp && RandomUpTo(100) < 25) return e.Cast(307, 0);
        if (roll < 40) return e.Cast(304, e.FirstOrSecondPick());
        if (roll < 70) return e.Cast(302, e.FirstOrSecondPick());
        // A missed attack becomes 306 on a new roll in the same pass.
        if (roll < 80 && e.TryCast(SPELL_ATTACK, AIM_ROLL_50_35_12_3)) return;
        if (e.TryCast(306, AIM_ROLL_50_35_12_3)) return;
    }
}

void EnemyTurn85(CEnemy& e, int phase1Hp, int phase2Hp) {
    static const EnemyMove phase0[] = {Quartered(24, 376), Unaimed(49, 379), Unaimed(74, 334), Unaimed(99, 178)};
    static const EnemyMove phase1[] = {Quartered(14, 376), Unaimed(24, 334), Unaimed(34, 363), Unaimed(44, 322),
                                       Unaimed(59, 379), Unaimed(79, 377), Unaimed(99, 378)};
    static const EnemyMove phase2[] = {Quartered(9, 376), Unaimed(19, 334), Unaimed(29, 322), Unaimed(44, 379),
                                       Unaimed(59, 377), Unaimed(74, 378), Unaimed(99, 381)};
    for (;;) {
        const int roll = e.ActionRoll();
        e.work[4]++;  // the pass counter
        e.work[5] = 0;
        for (int b : kStatBuffs) e.work[5] += e.EnemyBuff(e.OwnSlot(), b);
        if (e.hp < phase1Hp && e.work[3] == 0) {
            e.work[3] = 1;
            return e.Cast(383);
        }
        if (e.hp < phase2Hp && e.work[3] == 1) {
            e.work[3] = 2;
            return e.Cast(383);
        }
        // The picture follows the phase a turn later; a phase skipped past keeps the first.
        if (e.work[3] == 1 && e.work[6] == 0) {
            e.work[6] = 1;
            return e.Cast(385, e.OwnSlot());
        }
        if (e.work[3] == 2 && e.work[6] == 1) {
            e.work[6] = 2;
            return e.Cast(386, e.OwnSlot());
        }
        if (e.work[3] == 2 && e.work[4] % 4 == 0) return e.Cast(382, e.OwnSlot());
        if (e.work[3] == 2 && e.EnemyBuff(e.OwnSlot(), BUFF_AGILITY) < 0 && CEnemy::FreshRoll() < 50) return e.Cast(380);
        if (e.work[5] <= -100 && CEnemy::FreshRoll() < 10) return e.Cast(384, e.OwnSlot());
        const int done = e.work[3] == 0   ? e.TryMove(phase0, roll)
                         : e.work[3] == 1 ? e.TryMove(phase1, roll)
                                          : e.TryMove(phase2, roll);
        if (done) return;
    }
}

void EnemyTurn104(CEnemy& e, int loweredBuffs, int guardBelowHp) {
    static const EnemyMove moves[] = {Rolled(24, 133), OnSlot0(49, 308), OnSlot0(74, 310), OnSlot0(99, 311)};
    for (;;) {
        const int roll = e.ActionRoll();
        e.work[3] = 0;  // lowered stat buffs over slots 0-2
        for (int s = 0; s < 3; s++)
            if (e.Ally(s))
                for (int b : kStatBuffs) e.work[3] += e.EnemyBuff(s, b) < 0;
        if (e.work[3] >= loweredBuffs) return e.Cast(309, 0);
        if (!e.Ally(1) && CEnemy::FreshRoll() < 40) return e.Cast(102, 0);
        if (e.work[4] == 1) {
            e.work[4] = 0;
            return e.Cast(101, 0);
        }
        if (e.Ally(1) && e.hp < guardBelowHp && CEnemy::FreshRoll() < 10) {
            e.work[4] = 1;
            return e.Cast(123, e.OwnSlot());
        }
        if (e.TryMove(moves, roll)) return;
    }
}

void EnemyTurn105(CEnemy& e, const BertravaRules& r) {
    static const EnemyMove moves[] = {Quartered(19, 170), OnFirstMember(39, 165), Rolled(59, 313),
                                      OnSlot0(79, 314), OnSlot0(99, 315)};
    for (;;) {
        const int roll = e.ActionRoll();
        if (e.work[3] == 1) {
            e.work[3] = 0;
            return e.Cast(317, 0);
        }
        if (!e.Ally(0) && CEnemy::FreshRoll() < 40) return e.Cast(317, 0);
        if (e.AllyHpBelow(0, r.slot0Mark) && CEnemy::FreshRoll() < 40) return e.Cast(316, 0);
        if (e.AllyHpBelow(2, r.slot2Mark) && CEnemy::FreshRoll() < r.slot2Chance) return e.Cast(316, 2);
        if (e.hp < r.guardBelowHp && CEnemy::FreshRoll() < 10) {
            e.work[3] = 1;
            return e.Cast(123, e.OwnSlot());
        }
        if (e.TryMove(moves, roll)) return;
    }
}

void EnemyTurn106(CEnemy& e, int chargeBelowHp) {
    static const EnemyMove moves[] = {Rolled(34, 194), Unaimed(79, 192), Unaimed(84, 150), Unaimed(99, 195)};
    for (;;) {
        e.work[3]++;  // the pass counter
        const int roll = e.ActionRoll();
        if (e.work[5] == 1) {
            e.work[5] = 0;
            return e.Cast(193, 0);
        }
        if (e.work[3] % 8 == 0) return e.Cast(196, e.OwnSlot());
        if (e.hp < chargeBelowHp && e.work[4] == 0) {  // once per battle
            e.work[4] = 1;
            e.work[5] = 1;
            return e.Cast(123, e.OwnSlot());
        }
        if (!e.Ally(1) && CEnemy::FreshRoll() < 40) return e.Cast(193, 0);
        if (e.TryMove(moves, roll)) return;
    }
}

// ---- Mirrow (group 18): two stances of five passes each ----

constexpr MirrowRules kMirrow = {
    .guardedDefence = 3200,
    .guardedSpirit = 1600,
    .openDefence = 1600,
    .openSpirit = 3200,
    .guarded = {Rolled(14, SPELL_ATTACK), Rolled(59, 182), Rolled(79, 161), Rolled(99, 165)},
    .open = {OnSlot0(44, 183), Quartered(59, 170), OnSlot0(79, 168), OnSlot0(99, 138)},
};
ENEMY_CLASS(75, kRows);
void CEnemy75::TakeTurn() { EnemyTurn75(*this, kMirrow); }

// ---- Gorrisk, the phantom of rare encounters: 76 (floor 7), 77 (floor 8), 78 (group 20) ----

ENEMY_TABLE_CLASS(76, kRows, Rolled(24, SPELL_ATTACK), Rolled(74, 186), Unaimed(99, 187))
ENEMY_TABLE_CLASS(77, kRows, Rolled(29, 186), Unaimed(59, 187), Unaimed(89, 188), OnOwnSlot(99, 189))

constexpr EnemyMove kGorriskRows[] = {Rolled(39, 186), Unaimed(69, 187), Unaimed(99, 188)};
ENEMY_CLASS(78, kRows);
void CEnemy78::TakeTurn() { EnemyTurn78(*this, kGorriskRows); }

// ---- Callix (group 21) and the soldiers she calls in ----

constexpr EnemyMove kCallixRows[] = {Rolled(34, 194), Unaimed(69, 192), Unaimed(84, 150), Unaimed(99, 195)};
ENEMY_CLASS(79, kRows);
void CEnemy79::TakeTurn() { EnemyTurn79(*this, 191, kCallixRows); }

ENEMY_TABLE_CLASS(80, kRows, Rolled(39, SPELL_ATTACK), Rolled(79, 127), Rolled(99, 160))
// Half of its rolls take no action and roll again: 170 seven turns in ten, 133 three.
ENEMY_TABLE_CLASS(81, kRows, Quartered(34, 170), Quartered(49, 133), {99, SPELL_ATTACK, AIM_NONE, ROW_NEW_PASS})

// ---- Bosses of groups 17, 23 and 24 ----

ENEMY_TABLE_CLASS(82, kRows, Quartered(32, 197), Quartered(65, 133), OnSlot0(99, 198))

ENEMY_CLASS(83, kRows);
void CEnemy83::TakeTurn() { EnemyTurn83(*this, {.phaseHp = {90000, 60000, 15000}, .despairHp = 40000}); }

ENEMY_TABLE_CLASS(84, kRows, {64, SPELL_ATTACK, AIM_ROLL_40_30_20_10}, Unaimed(99, 102))

// ---- Ormelda (group 25): three phases by hp, the picture one turn behind ----

ENEMY_CLASS(85, kRows);
void CEnemy85::TakeTurn() { EnemyTurn85(*this, 400000, 200000); }

// ---- Floor 10 ----

ENEMY_TABLE_CLASS(86, kRows, Quartered(29, 133), OnSlot0(69, 153), OnSlot0(99, 102))
ENEMY_SHARED_CLASS(87, kRows, EnemyTurn36)
ENEMY_SHARED_CLASS(88, kRows, EnemyTurn88)
ENEMY_SHARED_CLASS(89, kRows, EnemyTurn89)
ENEMY_TABLE_CLASS(90, kRows, Rolled(29, 169), Quartered(59, 170), OnSlot0(99, 152))
ENEMY_SHARED_CLASS(91, kRows, EnemyTurn91)

// ---- Floor 11 ----

ENEMY_SHARED_CLASS(92, kRows, EnemyTurn92)
// Never rolls a target: work[0] keeps the constructor's 0.
ENEMY_TABLE_CLASS(93, kRows, {49, 301, AIM_WORK_0}, {99, 113, AIM_WORK_0})
ENEMY_TABLE_CLASS(94, kRows, Rolled(29, 169), Quartered(59, 170), OnSlot0(99, 154))
ENEMY_SHARED_CLASS(95, kRows, EnemyTurn91)
ENEMY_TABLE_CLASS(96, kRows, {65, SPELL_ATTACK, AIM_ROLL_45_35_15_5}, Unaimed(99, 180))
ENEMY_TABLE_CLASS(97, kRows, OnFirstMember(32, 179), Rolled(65, 165), Unaimed(99, 112))

// ---- Floor 12 ----

ENEMY_TABLE_CLASS(98, kRows, Unaimed(49, 301), Unaimed(74, 177), Unaimed(99, 150))
ENEMY_TABLE_CLASS(99, kRows, Rolled(29, SPELL_ATTACK), Rolled(59, 137), Unaimed(99, 132))
ENEMY_TABLE_CLASS(100, kRows, Rolled(29, SPELL_ATTACK), Rolled(59, 111), Rolled(99, 161))
ENEMY_TABLE_CLASS(101, kRows, Rolled(34, SPELL_ATTACK), OnSlot0(69, 303), OnFirstMember(99, 302))
ENEMY_SHARED_CLASS(102, kRows, EnemyTurn36)
ENEMY_SHARED_CLASS(103, kRows, EnemyTurn91)

// ---- The trio of group 22: Seruvel (slot 0), Bertrava (slot 1), Callix (slot 2) ----

ENEMY_CLASS(104, kRows);
void CEnemy104::TakeTurn() { EnemyTurn104(*this, 3, 40000); }

ENEMY_CLASS(105, kRows);
void CEnemy105::TakeTurn() {
    EnemyTurn105(*this, {.slot0Mark = 80000, .slot2Mark = 120000, .slot2Chance = 25, .guardBelowHp = 60000});
}

ENEMY_CLASS(106, kRows);
void CEnemy106::TakeTurn() { EnemyTurn106(*this, 40000); }

// ---- The beasts of groups 26 and 19 ----

ENEMY_SHARED_CLASS(107, kRows, EnemyTurn107)
ENEMY_SHARED_CLASS(110, kRows, EnemyTurn107)

// ---- The two-form boss of group 27 ----

enum { FIRST_FORM_LEAVES_HP = 1000000 };
ENEMY_CLASS(108, kRows);
void CEnemy108::TakeTurn() {
    static const EnemyMove moves[] = {OnSlot0(24, 140), OnSlot0(49, 322), OnSlot0(74, 199), OnSlot0(99, 324)};
    const int roll = ActionRoll();
    // 321 replaces this object in slot 0 when it plays; nothing here runs after that.
    if (hp < FIRST_FORM_LEAVES_HP) return Cast(321, 0);
    TryMove(moves, roll);  // every row is on slot 0: never missed
}

ENEMY_CLASS(109, kRows);
void CEnemy109::TakeTurn() {
    static const EnemyMove moves[] = {OnSlot0(24, 319), OnSlot0(49, 140), OnSlot0(99, 324)};
    const int roll = ActionRoll();
    if (work[3] % 8 == 4) return Chain(*this, 325, 326, 0);
    // The single-target chain closes with one more 327.
    if (work[3] % 8 == 0) return Chain(*this, 327, 327, FirstMember());
    work[3]++;
    TryMove(moves, roll);  // every row is on slot 0: never missed
}

ENEMY_TABLE_CLASS(111, kRows, Rolled(24, 125), OnSlot0(49, 166), OnSlot0(74, 155), OnSlot0(99, 138))

void RegisterEnemies75to111(EnemyRegistry& r) {
    REGISTER_ENEMY(r, 75);
    REGISTER_ENEMY(r, 76);
    REGISTER_ENEMY(r, 77);
    REGISTER_ENEMY(r, 78);
    REGISTER_ENEMY(r, 79);
    REGISTER_ENEMY(r, 80);
    REGISTER_ENEMY(r, 81);
    REGISTER_ENEMY(r, 82);
    REGISTER_ENEMY(r, 83);
    REGISTER_ENEMY(r, 84);
    REGISTER_ENEMY(r, 85);
    REGISTER_ENEMY(r, 86);
    REGISTER_ENEMY(r, 87);
    REGISTER_ENEMY(r, 88);
    REGISTER_ENEMY(r, 89);
    REGISTER_ENEMY(r, 90);
    REGISTER_ENEMY(r, 91);
    REGISTER_ENEMY(r, 92);
    REGISTER_ENEMY(r, 93);
    REGISTER_ENEMY(r, 94);
    REGISTER_ENEMY(r, 95);
    REGISTER_ENEMY(r, 96);
    REGISTER_ENEMY(r, 97);
    REGISTER_ENEMY(r, 98);
    REGISTER_ENEMY(r, 99);
    REGISTER_ENEMY(r, 100);
    REGISTER_ENEMY(r, 101);
    REGISTER_ENEMY(r, 102);
    REGISTER_ENEMY(r, 103);
    REGISTER_ENEMY(r, 104);
    REGISTER_ENEMY(r, 105);
    REGISTER_ENEMY(r, 106);
    REGISTER_ENEMY(r, 107);
    REGISTER_ENEMY(r, 108);
    REGISTER_ENEMY(r, 109);
    REGISTER_ENEMY(r, 110);
    REGISTER_ENEMY(r, 111);
}
