// Enemies 36-74: the floor enemies of floors 4-9 and the two bosses of that stretch, 48 and
// 68 (Brakka, the brawler of floor 5).
#include "enemies/enemies_0_35.h"
#include "enemies/enemies_36_74.h"
#include "enemies/enemy.h"
#include "enemies/enemy_factory.h"

namespace {

// id, kind, name, level, HP, maxSp, sp, atk, def, mag, spi, agi, eva,
// {heat, cold, wind, nature, arcane, soul}, poison, paralysis, silence, death, debuff,
// EXP, SkillPts, drop, dropChance
constexpr EnemyStats kRows[] = {
    {36, ENEMY_FLOOR, "ストーンシェル", 14, 700, 100, UNSET, 280, 800, 4, 150, 80, 0, {150, 150, 100, 100, 100, 100}, 5, 5, UNSET, UNSET, 5, 40, 44, 17, 25},
    {37, ENEMY_FLOOR, "ハーピー", 14, 800, 100, UNSET, 280, 250, 4, 350, 108, 0, {100, 100, 200, 100, 150, 100}, 5, 5, UNSET, UNSET, 5, 48, 40, 28, 50},
    {38, ENEMY_FLOOR, "ウィッチ", 14, 900, 100, UNSET, 240, 400, 300, 400, 92, 20, {100, 100, 100, 100, 200, 50}, 25, 25, UNSET, UNSET, 5, 46, 40, 25, 40},
    {39, ENEMY_FLOOR, "マッドプラント", 14, 700, 100, UNSET, 240, 400, 280, 400, 88, 20, {150, 150, 150, 150, 200, 40}, 25, 25, UNSET, UNSET, 25, 50, 44, 4, 50},
    {40, ENEMY_FLOOR, "ウィスプメイジ", 14, 800, 100, UNSET, 150, 200, 300, 500, 92, 20, {150, 150, 150, 150, 150, 150}, 5, 5, UNSET, UNSET, 25, 50, 50, 49, 50},
    {41, ENEMY_FLOOR, "トロール", 14, 2400, 100, UNSET, 400, 500, 0, 500, 54, 0, {100, 70, 70, 150, 100, 100}, 30, 5, UNSET, 30, 5, 60, 40, 60, 20},
    {42, ENEMY_FLOOR, "アイアンゴーレム", 16, 1660, 100, UNSET, 350, 750, 0, 500, 100, 0, {100, 100, 100, 100, 100, 100}, 0, 0, UNSET, 10, 0, 60, 50, 54, 10},
    {43, ENEMY_FLOOR, "マンイーター", 16, 1200, 100, UNSET, 350, 500, 0, 500, 104, 32, {75, 75, 100, 300, 100, 100}, 50, 20, UNSET, 10, 0, 55, 70, 47, 45},
    {44, ENEMY_FLOOR, "ウィンドウルフ", 16, 1000, 100, UNSET, 400, 300, 0, 300, 120, 32, {100, 100, 300, 100, 100, 100}, 0, 0, UNSET, 0, 0, 55, 70, 29, 30},
    {45, ENEMY_FLOOR, "フォレストオーガ", 16, 1600, 100, UNSET, 380, 500, 360, 500, 76, 0, {50, 75, 100, 300, 100, 100}, 25, 25, UNSET, 10, 10, 64, 48, 37, 40},
    {46, ENEMY_FLOOR, "バンシー", 16, 1200, 100, UNSET, 300, 250, 0, 600, 100, 20, {125, 125, 100, 200, 125, 125}, 10, 10, UNSET, 10, 10, 60, 60, 57, 10},
    {47, ENEMY_FLOOR, "エルダートレント", 16, 1200, 100, UNSET, 60, 400, 360, 1200, 88, 60, {70, 70, 70, 200, 200, 200}, 25, 25, UNSET, 50, 0, 68, 48, 33, 30},
    {48, ENEMY_BOSS, "翠玉の守護像", 25, 24000, 100, UNSET, 120, 100, 500, 1200, 140, 60, {500, 500, 500, 500, 500, 500}, 50, 50, UNSET, 50, 15, 1600, 2000, 11, 256},
    {49, ENEMY_FLOOR, "ガーディアンゴーレム", 20, 6600, 100, UNSET, 800, 800, 0, 600, 52, 0, {100, 100, 100, 100, 100, 100}, 0, 0, UNSET, 10, 0, 100, 88, 1, 50},
    {50, ENEMY_FLOOR, "ジャイアントマンティス", 20, 2000, 100, UNSET, 500, 600, 0, 600, 104, 0, {70, 100, 100, 200, 100, 100}, 20, 50, UNSET, 0, 10, 72, 70, 48, 40},
    {51, ENEMY_FLOOR, "マイコニド", 20, 2000, 100, UNSET, 460, 450, 460, 900, 90, 0, {50, 100, 100, 300, 130, 100}, 20, 20, UNSET, 0, 0, 78, 70, 25, 40},
    {52, ENEMY_FLOOR, "ファイアスピリット", 20, 2080, 100, UNSET, 60, 400, 520, 1600, 100, 20, {250, 60, 150, 150, 150, 150}, 20, 20, UNSET, 20, 20, 78, 70, 21, 40},
    {53, ENEMY_FLOOR, "ファントム", 20, 900, 100, UNSET, 0, 200, 500, 200, 98, 100, {100, 100, 100, 100, 200, 50}, 20, 20, UNSET, 50, 20, 72, 88, 50, 40},
    {54, ENEMY_FLOOR, "ミノタウロス", 20, 2600, 100, UNSET, 560, 700, 0, 500, 101, 30, {100, 100, 100, 100, 100, 50}, 0, 0, UNSET, 15, 0, 88, 50, 13, 30},
    {55, ENEMY_FLOOR, "ブラッドバット", 24, 1400, 100, UNSET, 660, 400, 0, 400, 118, 40, {100, 100, 100, 100, 100, 100}, 0, 0, UNSET, 0, 0, 96, 80, 29, 40},
    {56, ENEMY_FLOOR, "ストームナイト", 24, 2500, 100, UNSET, 600, 1600, 600, 350, 108, 40, {100, 100, 500, 100, 100, 100}, 0, 50, UNSET, 50, 0, 104, 80, 21, 40},
    {57, ENEMY_FLOOR, "ダークメイジ", 24, 2000, 100, UNSET, 100, 500, 620, 900, 104, 20, {150, 150, 150, 150, 150, 150}, 0, 20, UNSET, 20, 10, 120, 100, 50, 40},
    {58, ENEMY_FLOOR, "リザードマン", 24, 2800, 100, UNSET, 580, 900, 40, 450, 102, 20, {70, 100, 100, 100, 100, 100}, 0, 0, UNSET, 10, 0, 114, 120, 54, 15},
    {59, ENEMY_FLOOR, "スケルトンナイト", 24, 1800, 100, UNSET, 580, 1600, 0, 1600, 70, 0, {125, 125, 70, 125, 100, 100}, 50, 50, UNSET, 50, 0, 114, 120, 17, 40},
    {60, ENEMY_FLOOR, "リッチ", 24, 1000, 100, UNSET, 10, 0, 540, 3000, 72, 0, {100, 300, 300, 300, 300, 300}, 50, 50, UNSET, 50, 50, 90, 154, 70, 7},
    {61, ENEMY_FLOOR, "フロストウィッチ", 28, 2400, 100, UNSET, 10, 400, 680, 1800, 105, 0, {70, 300, 70, 140, 140, 100}, 8, 8, UNSET, 4, 4, 140, 128, 21, 40},
    {62, ENEMY_FLOOR, "デスナイト", 28, 2400, 100, UNSET, 540, 1200, 540, 600, 106, 60, {100, 120, 120, 100, 120, 50}, 12, 12, UNSET, 50, 0, 140, 128, 50, 30},
    {63, ENEMY_FLOOR, "ワーウルフ", 28, 2400, 100, UNSET, 777, 400, 216, 400, 116, 0, {70, 300, 100, 100, 100, 50}, 0, 0, UNSET, 50, 0, 150, 100, 58, 20},
    {64, ENEMY_FLOOR, "キマイラ", 28, 3200, 100, UNSET, 640, 800, 600, 800, 90, 0, {70, 140, 100, 100, 100, 70}, 0, 0, UNSET, 50, 0, 156, 132, 9, 20},
    {65, ENEMY_FLOOR, "アークゴースト", 28, 2000, 100, UNSET, 0, 0, 600, 5000, 96, 50, {100, 100, 100, 100, 200, 100}, 50, 50, UNSET, 0, 50, 144, 166, 6, 15},
    {66, ENEMY_FLOOR, "ダークエルフ", 28, 2800, 100, UNSET, 320, 400, 640, 1200, 102, 80, {50, 100, 100, 100, 150, 200}, 20, 0, UNSET, 50, 0, 140, 150, 52, 50},
    {67, ENEMY_FLOOR, "ヒルジャイアント", 28, 4800, 100, UNSET, 880, 1200, 580, 1200, 64, 0, {60, 100, 100, 100, 100, 50}, 0, 0, UNSET, 0, 0, 160, 132, 60, 20},
    {68, ENEMY_BOSS, "ブラッカ", 32, 60000, 100, UNSET, 950, 3000, 10, 600, 172, 0, {120, 120, 120, 120, 136, 80}, 0, 18, UNSET, 50, 15, 3000, 2200, 79, 256},
    {69, ENEMY_FLOOR, "オーガロード", 32, 4400, 100, UNSET, 1040, 1200, 200, 1200, 104, 40, {100, 100, 100, 100, 60, 60}, 0, 0, UNSET, 0, 0, 180, 160, 39, 30},
    {70, ENEMY_FLOOR, "ベルセルク", 32, 5400, 100, UNSET, 1180, 900, 10, 600, 88, 20, {100, 100, 100, 100, 100, 100}, 0, 0, UNSET, 0, 0, 192, 120, 13, 40},
    {71, ENEMY_FLOOR, "アイスゴーレム", 32, 4800, 100, UNSET, 940, 1500, 10, 450, 102, 20, {60, 300, 100, 100, 100, 100}, 0, 0, UNSET, 0, 0, 196, 166, 54, 20},
    {72, ENEMY_FLOOR, "サイクロプス", 32, 9800, 100, UNSET, 1560, 600, 10, 600, 60, 0, {100, 100, 100, 100, 100, 100}, 0, 0, UNSET, 0, 0, 220, 144, 51, 30},
    {73, ENEMY_FLOOR, "ワイバーン", 32, 3200, 100, UNSET, 880, 800, 880, 800, 120, 60, {75, 75, 200, 200, 100, 100}, 0, 0, UNSET, 0, 0, 160, 172, 36, 40},
    {74, ENEMY_FLOOR, "アダマンタートル", 32, 1400, 100, UNSET, 850, 4000, 100, 4000, 78, 0, {100, 100, 100, 100, 100, 100}, 0, 0, UNSET, 0, 0, 154, 188, 17, 40},
};

}  // namespace

// Nothing in a pass changes its hp, so the stage chosen here holds for every pass; a
// wounded stage that rewrites its agility and attack writes them at once.
void EnemyTurn68(CEnemy& e, const BrakkaRules& r) {
    // The stage is tested on every call: hp at or above stageHp takes the fresh rows. With
    // kBrakka's 24000 against the row's 60000 HP, hp 24000 still fights fresh and 23999 goes
    // wounded. The span's size is narrowed to int for ChooseMove's count, and returning the void
    // call ends the turn before the wounded branch is reached.
    if (e.hp >= r.stageHp) return e.ChooseMove(r.fresh.data(), static_cast<int>(r.fresh.size()), REROLL_ACTION_AND_TARGET);
    // A zero woundedAgility switches off both writes, so a woundedAttack given alone has no
    // effect. kBrakka names neither field, so both default to 0 and enemy 68 keeps its row's
    // agility 172 and attack 950 in both stages.
    if (r.woundedAgility) {
        // These writes land on the enemy object, and nothing in this function undoes them. If hp
        // is later raised back to stageHp or more, the fresh rows return but the wounded agility
        // and attack stay. Each wounded turn writes the same two values again.
        e.agility = r.woundedAgility;
        e.attack = r.woundedAttack;
    }
    // Reached only when hp is below stageHp. Each row's number is an inclusive upper bound on a
    // 0-99 action roll: in kBrakkaWounded, 0-9 gives 174, 10-19 gives 175, and 20-99 gives 176 on
    // the first member. REROLL_ACTION_AND_TARGET is passed in both stages, so the two branches
    // differ only in their table.
    e.ChooseMove(r.wounded.data(), static_cast<int>(r.wounded.size()), REROLL_ACTION_AND_TARGET);
}

// The plainest table of all: the attack, re-rolled with its action.
ENEMY_TABLE_TURN(EnemyTurn36, Rolled(99, SPELL_ATTACK))

// Its three actions need no target, so no roll is ever missed.
ENEMY_TABLE_TURN(EnemyTurn51, Unaimed(34, 102), Unaimed(69, 168), Unaimed(99, 162))

// ---- Floor 4 ----

ENEMY_SHARED_CLASS(36, kRows, EnemyTurn36)
ENEMY_TABLE_CLASS(37, kRows, Rolled(29, SPELL_ATTACK), Rolled(74, 137), Unaimed(99, 132))
// Its two spells strike the whole front row; slot 0 is written for them, filled or not.
ENEMY_TABLE_CLASS(38, kRows, Rolled(29, SPELL_ATTACK), OnSlot0(64, 113), OnSlot0(99, 138))
ENEMY_TABLE_CLASS(39, kRows, Unaimed(34, 142), Rolled(69, 143), Rolled(99, SPELL_ATTACK))
ENEMY_TABLE_CLASS(40, kRows, Rolled(29, 139), Unaimed(59, 140), Rolled(79, 141), Rolled(89, 115),
                  Rolled(99, 114))
ENEMY_SHARED_CLASS(41, kRows, EnemyTurn36)

// ---- Floor 5 ----

ENEMY_TABLE_CLASS(42, kRows, Rolled(24, SPELL_ATTACK), Rolled(49, 111), Rolled(74, 127),
                  Rolled(99, 160))
ENEMY_TABLE_CLASS(43, kRows, Rolled(33, 161), Rolled(66, 137), Unaimed(99, 162))
ENEMY_TABLE_CLASS(44, kRows, Rolled(49, SPELL_ATTACK), Rolled(99, 137))
ENEMY_TABLE_CLASS(45, kRows, Rolled(29, SPELL_ATTACK), Rolled(69, 163), Unaimed(99, 102))
// The back of the row is its likeliest target.
ENEMY_TABLE_CLASS(46, kRows, {49, 164, AIM_ROLL_5_15_35_45}, Quartered(99, 165))
ENEMY_TABLE_CLASS(47, kRows, Rolled(49, 143), Unaimed(99, 142))
// Boss of floor 5 (groups 14 and 15, slot 0).
ENEMY_TABLE_CLASS(48, kRows, Rolled(14, 143), Unaimed(44, 155), Unaimed(69, 142), Unaimed(84, 150),
                  Unaimed(99, 166))

// ---- Floor 6 ----

ENEMY_SHARED_CLASS(49, kRows, EnemyTurn36)
// Also the bug set's hunt (group 12).
ENEMY_TABLE_CLASS(50, kRows, Rolled(34, SPELL_ATTACK), Rolled(69, 137), Unaimed(99, 167))
ENEMY_SHARED_CLASS(51, kRows, EnemyTurn51)
ENEMY_TABLE_CLASS(52, kRows, Quartered(34, 115), Unaimed(69, 140), Unaimed(99, 150))
ENEMY_TABLE_CLASS(53, kRows, Quartered(49, 143), Unaimed(99, 112))
ENEMY_TABLE_CLASS(54, kRows, Rolled(49, SPELL_ATTACK), Rolled(99, 104))

// ---- Floor 7 ----

ENEMY_SHARED_CLASS(55, kRows, EnemyTurn31)
ENEMY_TABLE_CLASS(56, kRows, Rolled(49, 169), OnFirstMember(99, 152))
ENEMY_TABLE_CLASS(57, kRows, Quartered(49, 170), Quartered(99, 171))
ENEMY_TABLE_CLASS(58, kRows, Rolled(24, 172), Rolled(49, 111), Rolled(74, 127), Rolled(99, 160))
ENEMY_TABLE_CLASS(59, kRows, Rolled(24, 104), Rolled(99, 160))
// Never reads the formation: slot 0 is written for both of its all-member spells.
ENEMY_TABLE_CLASS(60, kRows, OnSlot0(49, 173), OnSlot0(99, 166))

// ---- Floor 8 ----

ENEMY_TABLE_CLASS(61, kRows, Quartered(24, 114), Unaimed(74, 177), Unaimed(99, 150))
ENEMY_TABLE_CLASS(62, kRows, Unaimed(49, 113), Unaimed(99, 138))
ENEMY_TABLE_CLASS(63, kRows, Rolled(69, SPELL_ATTACK), Rolled(99, 111))
ENEMY_TABLE_CLASS(64, kRows, Rolled(29, SPELL_ATTACK), Rolled(59, 161), Unaimed(99, 150))
ENEMY_TABLE_CLASS(65, kRows, Quartered(49, 133), Unaimed(99, 178))
ENEMY_TABLE_CLASS(66, kRows, Quartered(49, 143), Quartered(99, 179))
ENEMY_TABLE_CLASS(67, kRows, Rolled(65, SPELL_ATTACK), Unaimed(99, 180))

// ---- Brakka (group 16, slot 0) ----

// Two stages by its current hp, tested afresh on every pass; no stage is stored.
constexpr EnemyMove kBrakkaFresh[] = {Rolled(19, SPELL_ATTACK), Rolled(49, 175), OnFirstMember(99, 174)};
// Compared with kBrakkaFresh (20% plain attack, 30% 175, and 50% 174 on the first member), the
// wounded table drops the plain attack. It makes 174 a 10% rolled-target move and gives 176 on the
// first member 80% of the rolls.
constexpr EnemyMove kBrakkaWounded[] = {Rolled(9, 174), Rolled(19, 175), OnFirstMember(99, 176)};
// The spans point at the two constexpr arrays above, which last for the whole program, so kBrakka
// can be a compile-time constant read on every turn. The fields left out of the designated
// initializer take their default 0, which turns off the wounded stat rewrite.
constexpr BrakkaRules kBrakka = {.stageHp = 24000, .fresh = kBrakkaFresh, .wounded = kBrakkaWounded};
// Declares the enemy 68 class over kRows with no move table. Its TakeTurn is written by hand on
// the next line; it is the only class in this file built that way.
ENEMY_CLASS(68, kRows);
// Each turn passes the live object to EnemyTurn68, so the stage follows the hp at that moment. The
// same constant rules are passed every time, and no work field is read or written.
void CEnemy68::TakeTurn() { EnemyTurn68(*this, kBrakka); }

// ---- Floor 9 ----

ENEMY_TABLE_CLASS(69, kRows, Rolled(65, SPELL_ATTACK), Rolled(99, 104))
ENEMY_TABLE_CLASS(70, kRows, Rolled(74, SPELL_ATTACK), Rolled(99, 302))
ENEMY_TABLE_CLASS(71, kRows, Rolled(9, SPELL_ATTACK), Rolled(29, 111), Rolled(64, 127),
                  Rolled(99, 160))
ENEMY_SHARED_CLASS(72, kRows, EnemyTurn36)
// Its two sweeps come only while the member of its latest target roll (of any turn) stands.
ENEMY_TABLE_CLASS(73, kRows, Rolled(32, 104), {65, 132, AIM_NONE, ROW_GATE_REMEMBERED},
                  {99, 181, AIM_NONE, ROW_GATE_REMEMBERED})
ENEMY_TABLE_CLASS(74, kRows, Rolled(29, SPELL_ATTACK), OnOwnSlot(59, 130), Unaimed(99, 131))

void RegisterEnemies36to74(EnemyRegistry& r) {
    // Registers every id from 36 through 74 once and in ascending order, matching the 39 rows of
    // kRows. Each REGISTER_ENEMY relies on the class of that id having been defined above by one
    // of the class macros.
    REGISTER_ENEMY(r, 36);
    REGISTER_ENEMY(r, 37);
    REGISTER_ENEMY(r, 38);
    REGISTER_ENEMY(r, 39);
    REGISTER_ENEMY(r, 40);
    REGISTER_ENEMY(r, 41);
    REGISTER_ENEMY(r, 42);
    REGISTER_ENEMY(r, 43);
    REGISTER_ENEMY(r, 44);
    REGISTER_ENEMY(r, 45);
    REGISTER_ENEMY(r, 46);
    REGISTER_ENEMY(r, 47);
    // 48 is one of the two ENEMY_BOSS rows in this range and registers the same way as the floor
    // enemies, with no separate call.
    REGISTER_ENEMY(r, 48);
    REGISTER_ENEMY(r, 49);
    REGISTER_ENEMY(r, 50);
    REGISTER_ENEMY(r, 51);
    REGISTER_ENEMY(r, 52);
    REGISTER_ENEMY(r, 53);
    REGISTER_ENEMY(r, 54);
    REGISTER_ENEMY(r, 55);
    REGISTER_ENEMY(r, 56);
    REGISTER_ENEMY(r, 57);
    REGISTER_ENEMY(r, 58);
    REGISTER_ENEMY(r, 59);
    REGISTER_ENEMY(r, 60);
    REGISTER_ENEMY(r, 61);
    REGISTER_ENEMY(r, 62);
    REGISTER_ENEMY(r, 63);
    REGISTER_ENEMY(r, 64);
    REGISTER_ENEMY(r, 65);
    REGISTER_ENEMY(r, 66);
    REGISTER_ENEMY(r, 67);
    // 68's class is the one whose TakeTurn is written out above instead of being generated from a
    // table. It registers like the others.
    REGISTER_ENEMY(r, 68);
    REGISTER_ENEMY(r, 69);
    REGISTER_ENEMY(r, 70);
    REGISTER_ENEMY(r, 71);
    REGISTER_ENEMY(r, 72);
    REGISTER_ENEMY(r, 73);
    // 74 closes this range. RegisterEnemies75to111 starts at 75, so the two functions together
    // cover 36-111 with no gap or overlap.
    REGISTER_ENEMY(r, 74);
}
