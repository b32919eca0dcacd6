// Enemies 0-35: the floor enemies of floors 1-3 and the bosses of those floors.
#include "battle/battle.h"
#include "enemies/enemies_0_35.h"
#include "enemies/enemy.h"
#include "enemies/enemy_factory.h"
#include "platform/kit.h"

namespace {

// id, kind, name, level, HP, maxSp, sp, atk, def, mag, spi, agi, eva,
// {heat, cold, wind, nature, arcane, soul}, poison, paralysis, silence, death, debuff,
// EXP, SkillPts, drop, dropChance
constexpr EnemyStats kRows[] = {
    {0, ENEMY_FLOOR, "氷ネズミ", 2, 158, 100, UNSET, 66, 100, 66, 0, 72, 0, {50, 100, 100, 100, 70, 70}, 0, 14, UNSET, 0, 0, 4, 5, 52, 30},
    {1, ENEMY_FLOOR, "スライム", 1, 150, 100, UNSET, 66, 30, 4, 30, 90, 4, {100, 100, 100, 100, 100, 100}, 4, 4, UNSET, UNSET, 4, 3, 3, 24, 50},
    {2, ENEMY_FLOOR, "ブルースライム", 2, 178, 100, UNSET, 74, 50, 4, 40, 92, 6, {100, 100, 100, 100, 100, 100}, 4, 4, UNSET, UNSET, 4, 5, 5, 0, 50},
    {3, ENEMY_FLOOR, "ワイルドボア", 4, 340, 100, UNSET, 140, 70, 4, 0, 88, 0, {100, 100, 100, 100, 100, 70}, 20, 4, UNSET, UNSET, 10, 10, 8, 12, 40},
    {4, ENEMY_FLOOR, "マンドラゴラ", 3, 308, 160, UNSET, 114, 40, 90, 80, 78, 0, {50, 85, 100, 130, 110, 110}, 24, 24, UNSET, UNSET, 1, 8, 8, 37, 20},
    {5, ENEMY_FLOOR, "眠りキノコ", 3, 408, 160, UNSET, 96, 40, 4, 40, 77, 0, {50, 75, 100, 150, 110, 110}, 24, 24, UNSET, UNSET, 1, 7, 8, 36, 50},
    {6, ENEMY_BOSS, "ヘルハウンド", 8, 4000, 1000, 1000, 110, 80, 102, 40, 148, 20, {100, 60, 100, 100, 150, 150}, 30, 15, UNSET, UNSET, 30, 212, 160, 21, 256},
    {7, ENEMY_BOSS, "墓守の魔導士", 10, 4000, 1000, 1000, 80, 150, 1806, 0, 118, 6, {150, 150, 100, 150, 130, 110}, 30, 24, UNSET, UNSET, 30, 280, 138, 55, 256},
    {8, ENEMY_BOSS, "封じられし魔神", 150, 999999, 50000, 50000, 8000, 12000, 8000, 36000, 280, 0, {150, 150, 150, 150, 150, 150}, 50, 50, UNSET, 50, 50, 200000, 168000, NO_ITEM, 0},
    {9, ENEMY_BOSS, "氷晶の女王", 14, 13200, 1000, 1000, 160, 154, 148, 50, 142, 20, {65, 250, 100, 120, 120, 120}, 20, 24, UNSET, UNSET, 15, 740, 360, 5, 256},
    {10, ENEMY_FLOOR, "コボルト", 6, 500, 100, UNSET, 174, 80, 4, 40, 96, 6, {75, 150, 100, 100, 100, 75}, 20, 5, UNSET, UNSET, 10, 16, 12, NO_ITEM, 0},
    {11, ENEMY_FLOOR, "キラービー", 8, 320, 100, UNSET, 232, 20, 4, 20, 102, 20, {75, 150, 100, 100, 150, 75}, 30, 30, UNSET, UNSET, 1, 20, 14, 4, 35},
    {12, ENEMY_FLOOR, "アイアンタートル", 6, 300, 100, UNSET, 148, 600, 4, 120, 82, 0, {100, 100, 100, 100, 100, 100}, 30, 30, UNSET, UNSET, 30, 18, 16, 16, 40},
    {13, ENEMY_FLOOR, "ダークピクシー", 7, 268, 100, UNSET, 128, 40, 128, 40, 110, 66, {100, 100, 100, 100, 75, 100}, 0, 0, UNSET, UNSET, 0, 18, 10, 32, 35},
    {14, ENEMY_FLOOR, "毒ガエル", 6, 400, 100, UNSET, 40, 120, 148, 60, 96, 20, {75, 200, 100, 100, 150, 75}, 30, 20, UNSET, UNSET, 10, 16, 12, 52, 40},
    {15, ENEMY_FLOOR, "アイスウィスプ", 8, 428, 100, UNSET, 60, 40, 184, 200, 88, 0, {60, 200, 100, 100, 100, 100}, 15, 15, UNSET, UNSET, 15, 16, 20, 5, 20},
    {16, ENEMY_FLOOR, "オーガ", 10, 600, 100, UNSET, 194, 200, 4, 60, 78, 0, {100, 100, 100, 100, 100, 75}, 15, 0, UNSET, UNSET, 15, 26, 16, 12, 50},
    {17, ENEMY_FLOOR, "フロストエレメント", 10, 460, 100, UNSET, 4, 60, 188, 440, 104, 0, {150, 150, 150, 150, 150, 150}, 20, 20, UNSET, UNSET, 20, 28, 20, 20, 30},
    {18, ENEMY_BOSS, "闇の呪術師", 15, 8800, 1000, UNSET, 160, 160, 160, 80, 90, 0, {100, 200, 100, 100, 125, 75}, 24, 24, UNSET, UNSET, 16, 400, 200, NO_ITEM, 0},
    {19, ENEMY_BOSS, "鋼鉄の騎士", 15, 24000, 1000, UNSET, 230, 200, 40, 100, 128, 0, {100, 100, 100, 100, 100, 100}, 8, 16, UNSET, UNSET, 8, 660, 360, 54, 256},
    {20, ENEMY_BOSS, "紅の人形", 15, 150, 100, UNSET, 66, 30, 4, 30, 90, 4, {100, 100, 100, 100, 100, 100}, 4, 4, UNSET, UNSET, 4, 3, 3, NO_ITEM, 0},
    {21, ENEMY_BOSS, "蒼の人形", 15, 150, 100, UNSET, 66, 30, 4, 30, 90, 4, {100, 100, 100, 100, 100, 100}, 4, 4, UNSET, UNSET, 4, 3, 3, NO_ITEM, 0},
    {22, ENEMY_BOSS, "翠の人形", 15, 150, 100, UNSET, 66, 30, 4, 30, 90, 4, {100, 100, 100, 100, 100, 100}, 4, 4, UNSET, UNSET, 4, 3, 3, NO_ITEM, 0},
    {23, ENEMY_BOSS, "金の人形", 15, 150, 100, UNSET, 66, 30, 4, 30, 90, 4, {100, 100, 100, 100, 100, 100}, 4, 4, UNSET, UNSET, 4, 3, 3, NO_ITEM, 0},
    {24, ENEMY_BOSS, "クィレイン", 18, 32000, 100, UNSET, 280, 400, 380, 400, 104, 22, {150, 150, 150, 150, 200, 150}, 4, 20, UNSET, 50, 24, 2000, 2400, 70, 256},
    {25, ENEMY_BOSS, "呪歌の人形", 15, 12800, 100, UNSET, 80, 200, 300, 1600, 90, 4, {150, 150, 150, 150, 150, 150}, 0, 50, UNSET, 50, 0, 0, 0, NO_ITEM, 0},
    {26, ENEMY_BOSS, "癒しの人形", 15, 12800, 100, UNSET, 100, 1600, 320, 1600, 90, 4, {100, 100, 100, 100, 100, 100}, 0, 50, UNSET, 50, 50, 0, 0, NO_ITEM, 0},
    {27, ENEMY_BOSS, "盾の人形", 15, 12800, 100, UNSET, 400, 1600, 100, 200, 90, 4, {100, 100, 100, 100, 100, 100}, 0, 0, UNSET, 50, 50, 0, 0, NO_ITEM, 0},
    {28, ENEMY_BOSS, "城塞の番人", 16, 24000, 100, UNSET, 370, 400, 340, 400, 136, 16, {400, 40, 100, 100, 200, 100}, 0, 12, UNSET, 30, 16, 660, 1000, 39, 1024},
    {29, ENEMY_BOSS, "暗黒の影", 15, 30000, 100, UNSET, 200, 250, 320, 500, 128, 40, {100, 100, 100, 100, 300, 65}, 0, 15, UNSET, 50, 22, 1200, 1500, 51, 1024},
    {30, ENEMY_FLOOR, "アーマーリザード", 12, 920, 100, UNSET, 240, 300, 4, 200, 92, 0, {120, 120, 120, 120, 120, 120}, 5, 5, UNSET, UNSET, 5, 40, 36, 1, 30},
    {31, ENEMY_FLOOR, "シャドウバット", 11, 480, 100, UNSET, 300, 50, 4, 50, 104, 36, {70, 70, 150, 150, 100, 100}, 5, 5, UNSET, UNSET, 5, 36, 28, 30, 10},
    {32, ENEMY_FLOOR, "ファイアドレイク", 12, 660, 100, UNSET, 180, 150, 250, 400, 92, 18, {300, 50, 150, 150, 150, 150}, 32, 32, UNSET, UNSET, 0, 36, 24, 39, 35},
    {33, ENEMY_FLOOR, "ストーンガーゴイル", 12, 600, 100, UNSET, 200, 770, 50, 400, 70, 18, {170, 70, 100, 250, 100, 100}, 0, 0, UNSET, UNSET, 0, 32, 36, 16, 50},
    {34, ENEMY_FLOOR, "グレーターオーガ", 12, 780, 100, UNSET, 220, 200, 220, 200, 108, 28, {100, 100, 300, 200, 100, 100}, 0, 20, UNSET, UNSET, 20, 38, 30, 24, 50},
    {35, ENEMY_FLOOR, "ゴーストナイト", 12, 640, 100, UNSET, 10, 100, 250, 600, 78, 0, {100, 100, 100, 100, 250, 150}, 32, 32, UNSET, UNSET, 32, 38, 30, 5, 25},
};

}  // namespace

// ---- Floor 1 ----

ENEMY_CLASS(0, kRows);
// FreshRoll values 0-29 cast 100 with no target argument; 30 and up attack.
void CEnemy0::TakeTurn() {
    // Its roll is kept in no work entry; the attack goes to the first member.
    if (FreshRoll() < 30)
        Cast(100);
    else
        Cast(SPELL_ATTACK, FirstMember());
}

// Enemies 1 and 2 differ only in their kRows entries; both attack through CastRetargeting with
// AIM_ROLL_50_35_12_3.
ENEMY_CLASS(1, kRows);
void CEnemy1::TakeTurn() { CastRetargeting(SPELL_ATTACK, AIM_ROLL_50_35_12_3); }

ENEMY_CLASS(2, kRows);
void CEnemy2::TakeTurn() { CastRetargeting(SPELL_ATTACK, AIM_ROLL_50_35_12_3); }

// Each row names the highest action roll it takes and its spell. For enemy 3, rolls 0-64 attack
// the first member and 65-99 cast 104 on it. For enemies 4 and 5, rolls 65-99 cast 102 and 101
// unaimed.
ENEMY_TABLE_CLASS(3, kRows, OnFirstMember(64, SPELL_ATTACK), OnFirstMember(99, 104))
ENEMY_TABLE_CLASS(4, kRows, Rolled(64, SPELL_ATTACK), Unaimed(99, 102))
ENEMY_TABLE_CLASS(5, kRows, Rolled(64, SPELL_ATTACK), Unaimed(99, 101))

// ---- Bosses of floor 1 ----

void EnemyTurn6(CEnemy& e) {
    // Each pass takes a new ActionRoll, and only a failed TryCast comes back here. While
    // HpBelowTenths(6) is false, 0-14 try an attack (a miss draws again), 15-54 cast 108 and 55-99
    // cast 107 on the first member. Wounded, it casts 109 on itself while its own attack buff is
    // under 25, then 0-74 try 107 (a miss draws again) and 75-99 cast 108. For example, roll 40
    // unwounded gives 108.
    for (;;) {
        const int roll = e.ActionRoll();
        if (!e.HpBelowTenths(6)) {
            if (roll < 15) {
                if (e.TryCast(SPELL_ATTACK, AIM_ROLL_50_35_12_3)) return;
                continue;
            }
            if (roll < 55) return e.Cast(108);
            return e.Cast(107, e.FirstMember());
        }
        // Wounded: it first raises its own attack, then fights with its fangs and fire.
        if (e.EnemyBuff(e.OwnSlot(), BUFF_ATTACK) < 25) return e.Cast(109, e.OwnSlot());
        if (roll < 75) {
            if (e.TryCast(107, AIM_ROLL_50_35_12_3)) return;
            continue;
        }
        return e.Cast(108);
    }
}
// The turn is a free function so the header can hand it to other kinds; the header names 184 as
// fighting like 6.
ENEMY_SHARED_CLASS(6, kRows, EnemyTurn6)

ENEMY_CLASS(7, kRows);
// work[3] records that 110 was cast, so the HP test alone would not repeat it. After that, the
// table gives 0-39 to the attack, 40-69 to 105 and 70-99 to 106 with AIM_ROLL_40_30_20_10.
void CEnemy7::TakeTurn() {
    if (work[3] == 0 && HpBelowThird()) {  // once per battle
        work[3] = 1;
        Cast(110);
        return;
    }
    static const EnemyMove moves[] = {
        Rolled(39, SPELL_ATTACK),
        Rolled(69, 105),
        {99, 106, AIM_ROLL_40_30_20_10},
    };
    ChooseMove(moves, REROLL_ACTION_AND_TARGET);
}

ENEMY_CLASS(8, kRows);
// work[3] marks the opening 319 on slot 0, cast although an action roll has already been drawn.
// From then on, HP under 150000 means 318 on slot 0 every turn; from the row's 999999 HP that
// comes after 850000 damage. Otherwise 0-24 try 133 and 25-49 try 320, with a miss drawing again.
// Rolls 50-74 cast 319 and 75-99 cast 140, both on work[0], which this turn never writes.
void CEnemy8::TakeTurn() {
    for (;;) {
        const int roll = ActionRoll();
        if (work[3] == 0) {  // its first turn
            work[3] = 1;
            return Cast(319, 0);
        }
        if (hp < 150000) return Cast(318, 0);
        if (roll < 25) {
            if (TryCast(133, AIM_ROLL_50_35_12_3)) return;
            continue;
        }
        if (roll < 50) {
            if (TryCast(320, AIM_ROLL_50_35_12_3)) return;
            continue;
        }
        if (roll < 75) return Cast(319, work[0]);
        return Cast(140, work[0]);
    }
}

ENEMY_CLASS(9, kRows);
// HpBelowTenths(4) switches tables. Before it, 0-14 attack, 15-35 cast 114, 36-75 cast 116 and
// 76-99 cast 117. After it, 0-19 cast 116, 20-60 cast 117 and 61-99 cast 118, so the plain attack
// is dropped once wounded.
void CEnemy9::TakeTurn() {
    static const EnemyMove strong[] = {
        Rolled(14, SPELL_ATTACK),
        Quartered(35, 114),
        Quartered(75, 116),
        Unaimed(99, 117),
    };
    static const EnemyMove wounded[] = {
        Quartered(19, 116),
        Unaimed(60, 117),
        Unaimed(99, 118),
    };
    if (!HpBelowTenths(4))
        ChooseMove(strong, REROLL_ACTION_AND_TARGET);
    else
        ChooseMove(wounded, REROLL_ACTION_AND_TARGET);
}

// ---- Floor 2 ----

ENEMY_TABLE_CLASS(10, kRows, Rolled(99, SPELL_ATTACK))
ENEMY_TABLE_CLASS(11, kRows, Rolled(49, SPELL_ATTACK), OnFirstMember(99, 111))
ENEMY_TABLE_CLASS(12, kRows, Rolled(49, SPELL_ATTACK), OnFirstMember(99, 104))
ENEMY_TABLE_CLASS(13, kRows, Rolled(49, SPELL_ATTACK), Unaimed(99, 112))
ENEMY_TABLE_CLASS(14, kRows, Unaimed(49, 100), Unaimed(99, 113))
ENEMY_TABLE_CLASS(15, kRows, {19, SPELL_ATTACK, AIM_ROLL_40_30_20_10}, Quartered(99, 114))
ENEMY_TABLE_CLASS(16, kRows, Rolled(49, SPELL_ATTACK), {99, 104, AIM_ROLL_40_30_20_10})
// Its fire bolt (115) hides behind a roll above 99, which never comes: it always throws ice.
ENEMY_TABLE_CLASS(17, kRows, Quartered(99, 114))

// ---- Bosses of floor 2: the sorcerer (slot 0) and the knight (slot 1) ----

ENEMY_CLASS(18, kRows);
// Ally(1) tests the knight's slot. With the knight up, 0-49 cast 100 and 95-99 cast 126 on slot 1.
// Alone, 100 shrinks to rolls 0-9 and 124 takes 10-59.
void CEnemy18::TakeTurn() {
    static const EnemyMove withKnight[] = {
        Unaimed(49, 100),
        Unaimed(69, 113),
        Quartered(94, 125),
        {99, 126, AIM_SLOT_1},  // on the knight
    };
    static const EnemyMove alone[] = {
        Unaimed(9, 100),
        Unaimed(59, 124),
        Quartered(79, 125),
        Unaimed(99, 113),
    };
    if (Ally(1))
        ChooseMove(withKnight, REROLL_ACTION_AND_TARGET);
    else
        ChooseMove(alone, REROLL_ACTION_AND_TARGET);
}

// With the sorcerer down, it uses the alone table and never reads work[10], so that flag keeps
// whatever value it had while it fights alone.
void EnemyTurn19(CEnemy& e) {
    if (!e.Ally(0)) {
        static const EnemyMove alone[] = {
            Quartered(24, 119),
            OnFirstMember(49, 120),
            Unaimed(74, 121),
            Unaimed(99, 122),
        };
        e.ChooseMove(alone, REROLL_ACTION_AND_TARGET);
        return;
    }
    // A roll of 90-99 casts 123 on itself and sets the flag. The next turn casts 121 without an
    // action roll and clears it, so while the sorcerer stands the two come on consecutive turns.
    if (e.work[10] == 1) {  // the charge of its last turn
        e.work[10] = 0;
        return e.Cast(121);
    }
    const int roll = e.ActionRoll();
    if (roll >= 90) {
        e.work[10] = 1;
        return e.Cast(123, e.OwnSlot());
    }
    if (roll >= 70) return e.Cast(122);
    // The attack and 119 go to the first or the second member in front.
    const int spell = roll < 20 ? SPELL_ATTACK : 119;
    // Rolls 0-19 attack and 20-69 cast 119, both on FirstOrSecondPick; 70-89 were taken by 122
    // above.
    e.Cast(spell, e.FirstOrSecondPick());
}
ENEMY_SHARED_CLASS(19, kRows, EnemyTurn19)

// ---- The dolls of floors 3 and 4 ----

ENEMY_CLASS(20, kRows);
// Enemies 20-23 share one turn: an attack through CastRetargeting with AIM_ROLL_40_30_20_10.
void CEnemy20::TakeTurn() { CastRetargeting(SPELL_ATTACK, AIM_ROLL_40_30_20_10); }
ENEMY_CLASS(21, kRows);
void CEnemy21::TakeTurn() { CastRetargeting(SPELL_ATTACK, AIM_ROLL_40_30_20_10); }
ENEMY_CLASS(22, kRows);
void CEnemy22::TakeTurn() { CastRetargeting(SPELL_ATTACK, AIM_ROLL_40_30_20_10); }
ENEMY_CLASS(23, kRows);
void CEnemy23::TakeTurn() { CastRetargeting(SPELL_ATTACK, AIM_ROLL_40_30_20_10); }

// ---- Quillane (slot 0) and her three dolls (slots 1, 2 and 3) ----

void EnemyTurn24(CEnemy& e) {
    // The guarded table applies while slot 1 or 3 stands, the alone table otherwise. Both give
    // 150, 147 and 148 to the upper rolls. The first row takes 0-29 for 146 when guarded and 0-24
    // for 149 when alone.
    static const EnemyMove guarded[] = {
        Rolled(29, 146),
        Unaimed(59, 150),
        Unaimed(89, 147),
        Unaimed(99, 148),
    };
    static const EnemyMove alone[] = {
        Rolled(24, 149),
        Unaimed(49, 150),
        Unaimed(74, 147),
        Unaimed(99, 148),
    };
    // The loop leaves only through a TryCast that lands; a missed target draws a new roll just as
    // rolls 60-99 do, and the guarded and alone tables are never reached while Ally(2) holds.
    if (e.Ally(2)) {
        // While the healer stands, the rolls of 60-99 are drawn again: 139 and 145
        // come one half each.
        for (;;) {
            const int roll = e.ActionRoll();
            if (roll < 30) {
                if (e.TryCast(139, AIM_ROLL_25_25_25_25)) return;
            } else if (roll < 60) {
                if (e.TryCast(145, AIM_ROLL_25_25_25_25)) return;
            }
        }
    }
    if (e.Ally(1) || e.Ally(3))
        e.ChooseMove(guarded, REROLL_ACTION_AND_TARGET);
    else
        e.ChooseMove(alone, REROLL_ACTION_AND_TARGET);
}
ENEMY_SHARED_CLASS(24, kRows, EnemyTurn24)

void EnemyTurn25(CEnemy& e) {
    // songs is indexed by work[2] after SixWayRoll, so work[2] must hold 0-5 here; for example, 2
    // sings 152. A slot-2 spirit buff under 50 takes the turn for 151 on slot 2 instead, though
    // the six-way roll has still run.
    static const int songs[6] = {129, 124, 152, 153, 154, 155};
    e.SixWayRoll();
    if (e.AllyBuffBelow(2, BUFF_SPIRIT, 50)) return e.Cast(151, 2);
    e.Cast(songs[e.work[2]]);
}
ENEMY_SHARED_CLASS(25, kRows, EnemyTurn25)

ENEMY_CLASS(26, kRows);
// Heal priority is fixed: slot 0 under 18000 comes before slot 1, then slot 3, each under 6000
// (rows 24-27 give 32000 and 12800 HP). A missed 157 loops back and checks the heals again before
// drawing a new roll.
void CEnemy26::TakeTurn() {
    for (;;) {
        if (AllyHpBelow(0, 18000)) return Cast(156, 0);
        if (AllyHpBelow(1, 6000)) return Cast(156, 1);
        if (AllyHpBelow(3, 6000)) return Cast(156, 3);
        if (ActionRoll() < 50) {
            if (TryCast(157, AIM_ROLL_25_25_25_25)) return;
            continue;
        }
        return Cast(158);
    }
}

ENEMY_CLASS(27, kRows);
// Slot 2 comes first: while its defence buff is under 50 it casts 159 there. Otherwise 0-39
// attack, 40-69 cast 111 and 70-99 cast 160.
void CEnemy27::TakeTurn() {
    if (AllyBuffBelow(2, BUFF_DEFENCE, 50)) return Cast(159, 2);
    static const EnemyMove moves[] = {
        Rolled(39, SPELL_ATTACK),
        Rolled(69, 111),
        Rolled(99, 160),
    };
    ChooseMove(moves, REROLL_ACTION_AND_TARGET);
}

// ---- Bosses of floor 3 ----

ENEMY_CLASS(28, kRows);
// work[3] holds the next step and is moved on before each cast is tried, so a miss falls through.
// For example, from 1 a missed 104 sets 2 and tries 115, and a missed 115 sets 0. Step 0 casts 144
// with no target roll, so a turn takes at most three steps.
void CEnemy28::TakeTurn() {
    // A cycle of three; a missed target roll goes on with the next step in the same turn.
    for (;;) {
        switch (work[3]) {
        case 1:
            work[3] = 2;
            if (TryCast(104, AIM_ROLL_50_35_12_3)) return;
            break;
        case 2:
            work[3] = 0;
            if (TryCast(115, AIM_ROLL_50_35_12_3)) return;
            break;
        default:
            work[3] = 1;
            return Cast(144);
        }
    }
}

// Each pass draws both an ActionRoll and a FreshRoll. While hp is at least 15000 (half of row 29's
// 30000), a fresh roll under 70 tries 134 first. If that misses, the action roll decides: 0-14 try
// 134 again and draw anew on a miss, 15-59 cast 135 and 60-99 cast 136.
void EnemyTurn29(CEnemy& e) {
    for (;;) {
        const int roll = e.ActionRoll();
        const int strike = e.FreshRoll();
        if (strike < 70 && e.hp >= 15000 && e.TryCast(134, AIM_ROLL_50_35_12_3)) return;
        if (roll < 15) {
            if (e.TryCast(134, AIM_ROLL_50_35_12_3)) return;
            continue;
        }
        if (roll < 60) return e.Cast(135);
        return e.Cast(136);
    }
}
ENEMY_SHARED_CLASS(29, kRows, EnemyTurn29)

// ---- Floor 3 ----

ENEMY_TABLE_CLASS(30, kRows, Rolled(34, SPELL_ATTACK), Rolled(64, 104), OnFirstMember(99, 127))

ENEMY_TABLE_TURN(EnemyTurn31, Rolled(49, 111), OnFirstMember(99, 128))
ENEMY_SHARED_CLASS(31, kRows, EnemyTurn31)
ENEMY_TABLE_CLASS(32, kRows, Rolled(64, 115), Unaimed(99, 129))
ENEMY_TABLE_CLASS(33, kRows, Rolled(39, SPELL_ATTACK), OnOwnSlot(69, 130), Unaimed(99, 131))
// Its sweep (132) comes only while the member of its latest target roll stands.
ENEMY_TABLE_CLASS(34, kRows, Rolled(39, 104), {99, 132, AIM_NONE, ROW_GATE_REMEMBERED})
ENEMY_TABLE_CLASS(35, kRows, Quartered(99, 133))

void RegisterEnemies0to35(EnemyRegistry& r) {
    // One REGISTER_ENEMY call for each id from 0 to 35, in order.
    REGISTER_ENEMY(r, 0);
    REGISTER_ENEMY(r, 1);
    REGISTER_ENEMY(r, 2);
    REGISTER_ENEMY(r, 3);
    REGISTER_ENEMY(r, 4);
    REGISTER_ENEMY(r, 5);
    REGISTER_ENEMY(r, 6);
    REGISTER_ENEMY(r, 7);
    REGISTER_ENEMY(r, 8);
    REGISTER_ENEMY(r, 9);
    REGISTER_ENEMY(r, 10);
    REGISTER_ENEMY(r, 11);
    REGISTER_ENEMY(r, 12);
    REGISTER_ENEMY(r, 13);
    REGISTER_ENEMY(r, 14);
    REGISTER_ENEMY(r, 15);
    REGISTER_ENEMY(r, 16);
    REGISTER_ENEMY(r, 17);
    REGISTER_ENEMY(r, 18);
    REGISTER_ENEMY(r, 19);
    REGISTER_ENEMY(r, 20);
    REGISTER_ENEMY(r, 21);
    REGISTER_ENEMY(r, 22);
    REGISTER_ENEMY(r, 23);
    REGISTER_ENEMY(r, 24);
    REGISTER_ENEMY(r, 25);
    REGISTER_ENEMY(r, 26);
    REGISTER_ENEMY(r, 27);
    REGISTER_ENEMY(r, 28);
    REGISTER_ENEMY(r, 29);
    REGISTER_ENEMY(r, 30);
    REGISTER_ENEMY(r, 31);
    REGISTER_ENEMY(r, 32);
    REGISTER_ENEMY(r, 33);
    REGISTER_ENEMY(r, 34);
    REGISTER_ENEMY(r, 35);
}
