// Enemies 112-155: the floor enemies of floors 13-18 and the bosses of that stretch: 124
// (group 37), 125 (group 38), Nessaret (126, group 29), the guard machines of groups 30-32
// (127), Tamsk (128, group 33) and Selvane (129, group 34, her recruitment).
#include <algorithm>

#include "battle/battle.h"
#include "enemies/enemies_0_35.h"
#include "enemies/enemies_112_155.h"
#include "enemies/enemies_36_74.h"
#include "enemies/enemies_75_111.h"
#include "enemies/enemy.h"
#include "enemies/enemy_factory.h"
#include "party/equip.h"

namespace {

// id, kind, name, level, HP, maxSp, sp, atk, def, mag, spi, agi, eva,
// {heat, cold, wind, nature, arcane, soul}, poison, paralysis, silence, death, debuff,
// EXP, SkillPts, drop, dropChance
constexpr EnemyStats kRows[] = {
    {112, ENEMY_FLOOR, "ブレードウルフ", 58, 14800, 100, UNSET, 1460, 1300, 0, 2000, 150, 80, {80, 80, 100, 200, 125, 125}, 16, 16, UNSET, 8, 8, 388, 232, 57, 20},
    {113, ENEMY_FLOOR, "グリズリーナイト", 58, 20000, 100, UNSET, 1680, 3000, 10, 1300, 120, 40, {100, 100, 100, 100, 60, 60}, 8, 8, UNSET, 8, 8, 466, 280, 71, 5},
    {114, ENEMY_FLOOR, "ヴァンパイアバット", 58, 10000, 100, UNSET, 2000, 1000, 0, 1000, 180, 100, {60, 75, 200, 150, 100, 100}, 8, 0, UNSET, 8, 50, 440, 280, 30, 30},
    {115, ENEMY_FLOOR, "ボグドルイド", 16, 22000, 100, UNSET, 1600, 1800, 1740, 1800, 108, 0, {50, 75, 100, 300, 100, 100}, 25, 25, UNSET, 10, 10, 392, 300, 26, 25},
    {116, ENEMY_FLOOR, "タランチュラ", 58, 15000, 100, UNSET, 1400, 1500, 0, 1500, 152, 78, {50, 80, 150, 200, 100, 100}, 20, 50, UNSET, 0, 10, 412, 240, 48, 40},
    {117, ENEMY_FLOOR, "ダークドライアド", 58, 15800, 100, UNSET, 1800, 1300, 1680, 3900, 128, 0, {50, 80, 100, 300, 130, 100}, 20, 20, UNSET, 0, 0, 400, 318, 44, 8},
    {118, ENEMY_FLOOR, "オーガキング", 62, 24000, 100, UNSET, 2700, 2800, 0, 1400, 132, 0, {60, 200, 100, 100, 100, 100}, 0, 0, UNSET, 0, 0, 500, 360, 14, 30},
    {119, ENEMY_FLOOR, "ソーサラー", 62, 20000, 100, UNSET, 10, 1500, 1880, 5200, 148, 0, {100, 100, 100, 100, 100, 100}, 0, 0, UNSET, 0, 0, 540, 400, 22, 30},
    {120, ENEMY_FLOOR, "ミスリルゴーレム", 62, 16000, 100, UNSET, 1900, 12000, 0, 1400, 116, 0, {100, 150, 100, 100, 100, 100}, 0, 0, UNSET, 0, 0, 480, 400, 18, 35},
    {121, ENEMY_FLOOR, "ギガンテス", 64, 66000, 100, UNSET, 4000, 1400, 0, 1400, 84, 0, {100, 100, 100, 100, 100, 100}, 50, 50, UNSET, 50, 0, 560, 200, 60, 30},
    {122, ENEMY_FLOOR, "エレメンタルロード", 62, 20000, 100, UNSET, 10, 0, 1880, 12000, 100, 0, {100, 200, 200, 200, 200, 100}, 50, 0, UNSET, 50, 50, 500, 500, 70, 10},
    {123, ENEMY_FLOOR, "カオスナイト", 62, 28000, 100, UNSET, 1980, 2800, 1980, 2800, 152, 6, {200, 200, 200, 200, 50, 50}, 20, 5, UNSET, 20, 10, 480, 400, NO_ITEM, 0},
    {124, ENEMY_BOSS, "星詠みの魔女", 60, 240000, 100, UNSET, 0, 3000, 2180, 8000, 168, 20, {125, 125, 125, 125, 200, 60}, 12, 18, UNSET, 50, 18, 18000, 12000, 62, 256},
    {125, ENEMY_BOSS, "疾風の剣鬼", 64, 320000, 100, UNSET, 2800, 3200, 2100, 3200, 320, 20, {160, 160, 65, 100, 160, 160}, 12, 24, UNSET, 50, 18, 25000, 15000, 74, 256},
    {126, ENEMY_BOSS, "ネッサレット", 66, 500000, 100, UNSET, 1800, 4000, 2300, 12000, 228, 60, {75, 200, 100, 100, 75, 600}, 10, 24, UNSET, 50, 20, 36000, 20000, 78, 256},
    {127, ENEMY_BOSS, "守護機兵", 60, 80000, 100, UNSET, 1800, 6000, 1800, 3000, 148, 20, {60, 125, 125, 125, 200, 60}, 10, 20, UNSET, 50, 30, 1200, 800, NO_ITEM, 0},
    {128, ENEMY_BOSS, "タムスク", 70, 400000, 100, UNSET, 2000, 2800, 2300, 4200, 280, 20, {300, 60, 100, 100, 70, 300}, 0, 22, UNSET, 50, 22, 36000, 30000, 77, 256},
    {129, ENEMY_BOSS, "セルヴァン", 64, 1000000, 100, UNSET, 2500, 3600, 2500, 3600, 188, 20, {500, 50, 100, 100, 100, 100}, 50, 24, UNSET, 50, 0, 20000, 20000, 40, 256},
    {130, ENEMY_FLOOR, "グランドベア", 65, 38000, 100, UNSET, 2200, 4500, 10, 1000, 110, 40, {100, 100, 100, 100, 200, 200}, 12, 12, UNSET, 8, 12, 700, 350, 71, 7},
    {131, ENEMY_FLOOR, "アークウィスプ", 65, 28000, 100, UNSET, 0, 1500, 2000, 6000, 152, 120, {50, 200, 200, 200, 500, 50}, 20, 0, UNSET, 50, 0, 620, 360, 50, 40},
    {132, ENEMY_FLOOR, "バーサーカー", 65, 34000, 100, UNSET, 2680, 3000, 10, 2000, 90, 20, {100, 100, 100, 100, 100, 100}, 10, 20, UNSET, 24, 10, 660, 280, 14, 30},
    {133, ENEMY_FLOOR, "アイアンシェル", 65, 4000, 100, UNSET, 2000, 24000, 2000, 18000, 80, 0, {100, 100, 100, 100, 100, 100}, 10, 50, UNSET, 12, 0, 628, 400, 18, 30},
    {134, ENEMY_FLOOR, "ストームレイス", 65, 26000, 100, UNSET, 2200, 1500, 1400, 1500, 174, 100, {75, 75, 500, 100, 100, 500}, 0, 0, UNSET, 0, 0, 680, 328, 34, 20},
    {135, ENEMY_FLOOR, "アダマンゴーレム", 65, 14000, 100, UNSET, 2500, 100000, 100, 1500, 100, 0, {200, 100, 200, 200, 200, 200}, 0, 0, UNSET, 0, 0, 660, 400, 19, 20},
    {136, ENEMY_FLOOR, "イフリート", 72, 40000, 100, UNSET, 1800, 1600, 2400, 4800, 140, 60, {500, 50, 100, 100, 500, 50}, 50, 50, UNSET, 50, 0, 840, 420, 45, 11},
    {137, ENEMY_FLOOR, "ダークフェアリー", 72, 10000, 100, UNSET, 2500, 1600, 2500, 6400, 186, 168, {50, 300, 100, 100, 300, 50}, 0, 12, UNSET, 50, 0, 800, 500, 43, 10},
    {138, ENEMY_FLOOR, "リッチロード", 72, 40000, 100, UNSET, 10, 1600, 2200, 16000, 128, 100, {100, 100, 100, 100, 100, 100}, 0, 12, UNSET, 14, 50, 880, 600, 23, 2},
    {139, ENEMY_FLOOR, "デュラハン", 72, 40000, 100, UNSET, 2000, 3200, 3000, 3200, 118, 0, {60, 150, 100, 100, 150, 60}, 0, 0, UNSET, 50, 0, 780, 360, 59, 25},
    {140, ENEMY_FLOOR, "魔導砲台", 72, 20000, 100, UNSET, 2500, 18000, 3000, 18000, 98, 0, {100, 100, 100, 100, 100, 100}, 0, 0, UNSET, 0, 0, 800, 400, 19, 20},
    {141, ENEMY_FLOOR, "ジャイアントトレント", 72, 56800, 100, UNSET, 1000, 3200, 2600, 3200, 188, 0, {50, 70, 100, 500, 150, 100}, 20, 20, UNSET, 10, 10, 772, 448, 44, 10},
    {142, ENEMY_FLOOR, "ベヒーモス", 72, 84000, 100, UNSET, 4500, 3200, 3000, 1600, 74, 0, {60, 100, 100, 100, 100, 50}, 0, 0, UNSET, 50, 0, 880, 500, 47, 40},
    {143, ENEMY_FLOOR, "テンペストナイト", 78, 28000, 100, UNSET, 3000, 15000, 3000, 15000, 142, 40, {100, 100, 500, 100, 100, 500}, 0, 50, UNSET, 0, 0, 1240, 520, 7, 20},
    {144, ENEMY_FLOOR, "ドラゴンナイト", 78, 56000, 100, UNSET, 3200, 8000, 10, 4000, 148, 40, {150, 150, 150, 150, 150, 150}, 12, 12, UNSET, 12, 12, 1500, 500, 71, 10},
    {145, ENEMY_FLOOR, "アークデーモン", 78, 50000, 100, UNSET, 100, 3000, 3600, 6600, 138, 20, {100, 100, 50, 50, 500, 100}, 0, 20, UNSET, 20, 10, 1400, 660, 23, 30},
    {146, ENEMY_FLOOR, "ネクロマンサー", 78, 36000, 100, UNSET, 100, 8000, 8612, 8000, 140, 20, {125, 125, 125, 125, 125, 500}, 50, 0, UNSET, 24, 0, 1380, 600, 74, 10},
    {147, ENEMY_FLOOR, "ソードマスター", 78, 50000, 100, UNSET, 3200, 8000, 100, 3000, 212, 100, {100, 100, 100, 100, 100, 500}, 0, 50, UNSET, 24, 0, 1340, 500, 66, 10},
    {148, ENEMY_FLOOR, "ダークビショップ", 78, 30000, 100, UNSET, 100, 3000, 3600, 8000, 188, 100, {150, 150, 150, 150, 150, 500}, 0, 0, UNSET, 24, 50, 1340, 700, 53, 10},
    {149, ENEMY_FLOOR, "スペクター", 78, 40000, 100, UNSET, 0, 0, 3800, 50000, 160, 100, {100, 100, 100, 100, 50, 500}, 50, 50, UNSET, 0, 50, 1280, 585, 46, 10},
    {150, ENEMY_FLOOR, "アークリッチ", 84, 64000, 100, UNSET, 0, 4000, 3600, 12000, 148, 120, {60, 60, 100, 100, 300, 500}, 0, 50, UNSET, 14, 0, 2200, 700, 27, 30},
    {151, ENEMY_FLOOR, "アダマンタイタン", 84, 66000, 100, UNSET, 6800, 16800, 0, 16800, 128, 0, {100, 100, 40, 100, 100, 100}, 0, 20, UNSET, 16, 0, 2800, 366, 60, 30},
    {152, ENEMY_FLOOR, "セラフィム", 84, 80000, 100, UNSET, 3000, 8000, 3000, 8000, 198, 0, {50, 50, 50, 50, 1000, 1000}, 24, 24, UNSET, 24, 4, 2320, 660, 69, 10},
    {153, ENEMY_FLOOR, "エルダーウィスプ", 84, 20000, 100, UNSET, 0, 2000, 3200, 12000, 160, 180, {50, 200, 200, 200, 500, 50}, 20, 0, UNSET, 50, 0, 2400, 540, 50, 40},
    {154, ENEMY_FLOOR, "ギガントドラゴン", 84, 178000, 100, UNSET, 4200, 1000, 0, 1000, 84, 0, {100, 100, 50, 100, 100, 100}, 0, 0, UNSET, 24, 0, 3000, 200, 3, 30},
    {155, ENEMY_FLOOR, "シャドウアサシン", 84, 56000, 100, UNSET, 3000, 2000, 0, 5000, 188, 120, {70, 50, 100, 200, 100, 100}, 20, 20, UNSET, 0, 0, 2000, 800, 57, 30},
};

// A filled front slot whose member has neither attack nor magic lowered.
bool AnyMemberUnweakened(const CEnemy& e) {
    for (int s = 0; s < FRONT_SLOTS; s++)
        if (e.FrontFilled(s) && e.battle->partyBuff[s][BUFF_ATTACK] >= 0 && e.battle->partyBuff[s][BUFF_MAGIC] >= 0)
            return true;
    return false;
}

}  // namespace

// ---- The boss turns that the rematches share ----

void EnemyTurn126(CEnemy& e, int wornHp) {
    // A missed 329 goes on to the common rows with the same action roll.
    static const EnemyMove strong[] = {Quartered(32, 329), OnSlot0(65, 330), OnSlot0(99, 331)};
    static const EnemyMove worn[] = {OnSlot0(32, 330), OnSlot0(65, 331), OnSlot0(99, 332)};
    static const EnemyMove common[] = {Quartered(19, 170), OnSlot0(39, 334), OnSlot0(59, 113), OnSlot0(79, 155),
                                       OnSlot0(99, 198)};
    for (;;) {
        e.work[3]++;  // the pass counter
        const int roll = e.ActionRoll();
        if (e.work[3] == 1) return e.Cast(332, 0);  // her first turn
        if (e.work[3] % 3 == 0 && (e.hp > wornHp ? e.TryMove(strong, roll) : e.TryMove(worn, roll))) return;
        if (e.TryMove(common, roll)) return;
    }
}

void EnemyTurn128(CEnemy& e, int wornHp, int lastBeat) {
    const EnemyMove strongBeat[] = {OnSlot0(29, 140), OnSlot0(59, 142), OnSlot0(89, 129), OnSlot0(99, lastBeat)};
    const EnemyMove wornBeat[] = {OnSlot0(29, 199), OnSlot0(59, 198), OnSlot0(89, 144), OnSlot0(99, lastBeat)};
    static const EnemyMove strongClose[] = {OnSlot0(49, 337), OnSlot0(99, 338)};
    static const EnemyMove wornClose[] = {OnSlot0(24, 337), OnSlot0(49, 338), OnSlot0(99, 339)};
    for (;;) {
        e.work[3]++;  // the pass counter
        const int roll = e.ActionRoll();
        const int r = e.work[3] % 9;
        const bool worn = e.hp <= wornHp;
        // Passes 3, 6 and 9 of each nine take their rows, all on slot 0 and never missed;
        // the others strike, whatever the action roll.
        if (r == 0) {
            worn ? e.TryMove(wornClose, roll) : e.TryMove(strongClose, roll);
            return;
        }
        if (r == 3 || r == 6) {
            worn ? e.TryMove(wornBeat, roll) : e.TryMove(strongBeat, roll);
            return;
        }
        if (e.TryCast(336, AIM_ROLL_50_35_12_3)) return;
    }
}

void EnemyTurn129(CEnemy& e, const SelvaneRules& rules) {
    e.hp = std::min(e.hp + rules.regen, e.maxHp);  // once a turn, before the first pass
    for (;;) {
        const int roll = e.ActionRoll();
        e.work[3]++;  // the pass counter
        if (e.work[3] == 1) return e.Cast(344, 0);  // her first turn
        if (e.hp < rules.changeBelow && e.work[4] == 0) {
            e.Cast(345, 0);
            e.work[4] = 1;
            e.hp = rules.hpAfterChange;
            e.ailmentResist[AILMENT_PARALYSIS] = 50;
            e.debuffResist = 50;
            // She fights alone in slot 0: its stat buffs and its ailments are hers. The
            // element entries of the slot keep their values.
            if (e.Ally(0)) {
                for (int b = BUFF_ATTACK; b <= BUFF_EVASION; b++) e.battle->enemyBuff[0][b] = 0;
                for (int& a : e.battle->enemyAilment[0]) a = 0;
            }
            e.agility = 240;
            return;
        }
        if (e.work[4] == 1) {
            e.Cast(343, 0);
            e.agility += 24;  // no upper bound
            return;
        }
        if (rules.weakenWhenSlow && e.EnemyBuff(0, BUFF_AGILITY) <= -15 && AnyMemberUnweakened(e)) return e.Cast(341, 0);
        if (e.TryMove(rules.rows, roll)) return;
    }
}

// ---- Floor 13 ----

ENEMY_TABLE_CLASS(112, kRows, Quartered(49, 164), Quartered(99, 165))
ENEMY_SHARED_CLASS(113, kRows, EnemyTurn92)
ENEMY_SHARED_CLASS(114, kRows, EnemyTurn31)
ENEMY_TABLE_CLASS(115, kRows, Rolled(24, SPELL_ATTACK), Rolled(49, 163), Unaimed(74, 102), Unaimed(99, 167))
ENEMY_TABLE_CLASS(116, kRows, Rolled(34, 161), Unaimed(99, 162))
ENEMY_SHARED_CLASS(117, kRows, EnemyTurn51)

// ---- Floor 14 ----

// Fights as 89: its second row (104) comes after a row that takes every roll.
ENEMY_SHARED_CLASS(118, kRows, EnemyTurn89)
ENEMY_TABLE_CLASS(119, kRows, Unaimed(49, 301), Unaimed(74, 177), Unaimed(99, 140))
ENEMY_SHARED_CLASS(120, kRows, EnemyTurn88)
ENEMY_SHARED_CLASS(121, kRows, EnemyTurn36)
ENEMY_TABLE_CLASS(122, kRows, OnSlot0(39, 173), OnSlot0(59, 166), OnSlot0(99, 301))
ENEMY_TABLE_CLASS(123, kRows, Rolled(30, SPELL_ATTACK), Rolled(60, 169), OnSlot0(99, 333))

// ---- The bosses of groups 29-34, 37 and 38 ----

ENEMY_TABLE_CLASS(124, kRows, Rolled(19, 170), OnSlot0(39, 113), OnSlot0(59, 301), OnSlot0(79, 173), OnSlot0(99, 180))

// A cycle of three passes; a missed target moves the cycle on with the pass.
ENEMY_CLASS(125, kRows);
void CEnemy125::TakeTurn() {
    static const EnemyMove songs[] = {OnSlot0(14, 129), OnSlot0(29, 124), OnSlot0(44, 152), OnSlot0(59, 153),
                                      OnSlot0(79, 154), OnSlot0(99, 155)};
    static const EnemyMove blades[] = {Quartered(74, 157), OnSlot0(99, 156)};
    static const EnemyMove strikes[] = {Rolled(49, 111), Rolled(99, 160)};
    for (;;) {
        work[3]++;  // the pass counter; its first pass is a song
        const int roll = ActionRoll();
        const int step = work[3] % 3;
        if (step == 1 ? TryMove(songs, roll) : step == 2 ? TryMove(blades, roll) : TryMove(strikes, roll)) return;
    }
}

enum { NESSARET_WORN_HP = 250000 };
ENEMY_CLASS(126, kRows);
void CEnemy126::TakeTurn() { EnemyTurn126(*this, NESSARET_WORN_HP); }

ENEMY_TABLE_CLASS(127, kRows, Rolled(29, 335), Rolled(59, 111), OnSlot0(79, 333), OnSlot0(99, 177))

enum { TAMSK_WORN_HP = 200000 };
ENEMY_CLASS(128, kRows);
void CEnemy128::TakeTurn() { EnemyTurn128(*this, TAMSK_WORN_HP, 150); }

constexpr SelvaneRules kSelvane = {
    .regen = 12000,
    .changeBelow = 700000,
    .hpAfterChange = 80000,
    .weakenWhenSlow = 1,
    .rows = {Rolled(19, 340), OnSlot0(29, 341), OnSlot0(49, 342), OnSlot0(69, 132), Rolled(89, 128), OnSlot0(99, 129)},
};
ENEMY_CLASS(129, kRows);
void CEnemy129::TakeTurn() { EnemyTurn129(*this, kSelvane); }

// ---- Floor 15 ----

ENEMY_TABLE_CLASS(130, kRows, {19, 111, AIM_ROLL_45_35_15_5}, {39, 127, AIM_ROLL_45_35_15_5},
                  {59, 160, AIM_ROLL_45_35_15_5}, {79, 302, AIM_ROLL_45_35_15_5}, OnSlot0(99, 333))
ENEMY_TABLE_CLASS(131, kRows, OnSlot0(39, 154), Unaimed(79, 112), Unaimed(99, 113))
ENEMY_TABLE_CLASS(132, kRows, Rolled(39, SPELL_ATTACK), Rolled(74, 302), OnSlot0(99, 303))

// One pass a turn; the last of its side, it casts 354 every turn. It never rolls a target:
// its 138 goes to work[0] as the constructor left it.
ENEMY_CLASS(133, kRows);
void CEnemy133::TakeTurn() {
    static const EnemyMove moves[] = {OnSlot0(49, 150), {99, 138, AIM_WORK_0}};
    const int roll = ActionRoll();
    work[3] = EnemyCount();
    if (work[3] == 1) return Cast(354, 0);
    TryMove(moves, roll);  // neither row rolls a target: never missed
}

// Its sweeps come only while the member of its latest target roll stands.
ENEMY_TABLE_CLASS(134, kRows, Rolled(32, 128), {65, 132, AIM_NONE, ROW_GATE_REMEMBERED},
                  {99, 181, AIM_NONE, ROW_GATE_REMEMBERED})

// Its first turn hardens it (347); a missed attack becomes 104 in the same pass.
ENEMY_CLASS(135, kRows);
void CEnemy135::TakeTurn() {
    for (;;) {
        work[3]++;  // the pass counter
        const int roll = ActionRoll();
        if (work[3] == 1) return Cast(347, 0);
        if (roll <= 49 && TryCast(SPELL_ATTACK, AIM_ROLL_50_35_12_3)) return;
        if (TryCast(104, AIM_ROLL_50_35_12_3)) return;
    }
}

// ---- Floor 16 ----

ENEMY_TABLE_CLASS(136, kRows, Unaimed(39, 154), Unaimed(79, 348), Unaimed(89, 150), Unaimed(99, 166))
ENEMY_TABLE_CLASS(137, kRows, Unaimed(24, 113), Unaimed(49, 138), Unaimed(99, 199))
ENEMY_TABLE_CLASS(138, kRows, Unaimed(19, 173), Unaimed(39, 177), Unaimed(59, 140), Unaimed(79, 349),
                  Unaimed(99, 350))
ENEMY_TABLE_CLASS(139, kRows, {29, SPELL_ATTACK, AIM_ROLL_3_12_35_50}, {59, 161, AIM_ROLL_3_12_35_50},
                  Unaimed(99, 150))

// One pass a turn. Its charged shot (158) resolves with the raised magic, which holds
// until its next turn begins; the last of its side, it casts 346 every turn.
enum { CANNON_MAGIC = 3000, CANNON_CHARGED_MAGIC = 16234 };
ENEMY_CLASS(140, kRows);
void CEnemy140::TakeTurn() {
    magic = CANNON_MAGIC;
    const int roll = ActionRoll();
    work[3] = EnemyCount();
    if (work[3] == 1) return Cast(346, 0);
    if (roll <= 59) {
        Cast(158, 0);
        magic = CANNON_CHARGED_MAGIC;
        return;
    }
    Cast(roll <= 79 ? 150 : 138, 0);
}

// 162, 167, 349 and again, whatever its rolls (the action roll is drawn and not used).
ENEMY_CLASS(141, kRows);
void CEnemy141::TakeTurn() {
    static const int cycle[3] = {349, 162, 167};
    work[3]++;
    ActionRoll();
    Cast(cycle[work[3] % 3]);
}

ENEMY_TABLE_CLASS(142, kRows, {49, SPELL_ATTACK, AIM_ROLL_45_35_15_5}, Unaimed(99, 180))

// ---- Floor 17 ----

ENEMY_TABLE_CLASS(143, kRows, Rolled(32, 169), OnSlot0(65, 152), OnSlot0(99, 155))
// A missed 127 becomes 335 with its own target roll.
ENEMY_TABLE_CLASS(144, kRows, {24, 127, AIM_ROLL_45_35_15_5, ROW_MOVES_ON}, {49, 335, AIM_ROLL_45_35_15_5},
                  {74, 302, AIM_ROLL_45_35_15_5}, OnSlot0(99, 333))
ENEMY_TABLE_CLASS(145, kRows, Quartered(39, 170), Quartered(99, 171))

// The last of its side, it casts 350 one turn in three (a fresh roll), ahead of its first
// turn's 352.
ENEMY_CLASS(146, kRows);
void CEnemy146::TakeTurn() {
    static const EnemyMove moves[] = {Quartered(33, 157), OnSlot0(66, 352), OnSlot0(99, 158)};
    for (;;) {
        work[3]++;  // the pass counter
        const int roll = ActionRoll();
        work[4] = EnemyCount();
        if (work[4] == 1 && FreshRoll() < 33) return Cast(350, 0);
        if (work[3] == 1) return Cast(352, 0);
        if (TryMove(moves, roll)) return;
    }
}

ENEMY_TABLE_CLASS(147, kRows, Rolled(24, SPELL_ATTACK), Rolled(49, 302), OnSlot0(74, 303), OnSlot0(99, 132))

// A six-way roll picks one of six songs, each on slot 0.
ENEMY_CLASS(148, kRows);
void CEnemy148::TakeTurn() {
    static const int songs[6] = {129, 124, 152, 153, 154, 155};
    Cast(songs[SixWayRoll()], 0);
}

// A missed 133 becomes 320 with its own target roll.
ENEMY_TABLE_CLASS(149, kRows, {24, 133, AIM_ROLL_25_25_25_25, ROW_MOVES_ON}, Quartered(49, 320), Unaimed(74, 178),
                  Unaimed(99, 322))

// ---- Floor 18 ----

ENEMY_TABLE_CLASS(150, kRows, {14, 133, AIM_ROLL_25_25_25_25, ROW_MOVES_ON}, Quartered(29, 320), Unaimed(44, 173),
                  Unaimed(59, 353), Unaimed(79, 154), Unaimed(99, 155))
ENEMY_SHARED_CLASS(151, kRows, EnemyTurn36)
ENEMY_TABLE_CLASS(152, kRows, Rolled(19, 170), OnSlot0(39, 166), OnSlot0(99, 348))
ENEMY_TABLE_CLASS(153, kRows, OnSlot0(14, 154), Unaimed(54, 112), Unaimed(69, 113), Unaimed(99, 301))
ENEMY_TABLE_CLASS(154, kRows, Rolled(49, SPELL_ATTACK), OnSlot0(99, 354))
ENEMY_TABLE_CLASS(155, kRows, {32, 164, AIM_ROLL_3_12_35_50}, OnSlot0(99, 355))

void RegisterEnemies112to155(EnemyRegistry& r) {
    REGISTER_ENEMY(r, 112);
    REGISTER_ENEMY(r, 113);
    REGISTER_ENEMY(r, 114);
    REGISTER_ENEMY(r, 115);
    REGISTER_ENEMY(r, 116);
    REGISTER_ENEMY(r, 117);
    REGISTER_ENEMY(r, 118);
    REGISTER_ENEMY(r, 119);
    REGISTER_ENEMY(r, 120);
    REGISTER_ENEMY(r, 121);
    REGISTER_ENEMY(r, 122);
    REGISTER_ENEMY(r, 123);
    REGISTER_ENEMY(r, 124);
    REGISTER_ENEMY(r, 125);
    REGISTER_ENEMY(r, 126);
    REGISTER_ENEMY(r, 127);
    REGISTER_ENEMY(r, 128);
    REGISTER_ENEMY(r, 129);
    REGISTER_ENEMY(r, 130);
    REGISTER_ENEMY(r, 131);
    REGISTER_ENEMY(r, 132);
    REGISTER_ENEMY(r, 133);
    REGISTER_ENEMY(r, 134);
    REGISTER_ENEMY(r, 135);
    REGISTER_ENEMY(r, 136);
    REGISTER_ENEMY(r, 137);
    REGISTER_ENEMY(r, 138);
    REGISTER_ENEMY(r, 139);
    REGISTER_ENEMY(r, 140);
    REGISTER_ENEMY(r, 141);
    REGISTER_ENEMY(r, 142);
    REGISTER_ENEMY(r, 143);
    REGISTER_ENEMY(r, 144);
    REGISTER_ENEMY(r, 145);
    REGISTER_ENEMY(r, 146);
    REGISTER_ENEMY(r, 147);
    REGISTER_ENEMY(r, 148);
    REGISTER_ENEMY(r, 149);
    REGISTER_ENEMY(r, 150);
    REGISTER_ENEMY(r, 151);
    REGISTER_ENEMY(r, 152);
    REGISTER_ENEMY(r, 153);
    REGISTER_ENEMY(r, 154);
    REGISTER_ENEMY(r, 155);
}
