// Enemies 183-199: the rematches of the story bosses of floors 1-12 (groups 48-64), and the
// two soldiers that 196 calls in (197, 198). Most fight as their first fights, with other
// numbers or a few rows changed.
#include "battle/battle.h"
#include "enemies/enemies_0_35.h"
#include "enemies/enemies_36_74.h"
#include "enemies/enemies_75_111.h"
#include "enemies/enemy.h"
#include "enemies/enemy_factory.h"

namespace {

// id, kind, name, level, HP, maxSp, sp, atk, def, mag, spi, agi, eva,
// {heat, cold, wind, nature, arcane, soul}, poison, paralysis, silence, death, debuff,
// EXP, SkillPts, drop, dropChance
constexpr EnemyStats kRows[] = {
    {183, ENEMY_BOSS, "墓守の魔導士Ver.2", 150, 2000000, 1000, 1000, 8800, 40000, 726624, 0, 500, 160, {150, 75, 100, 150, 130, 110}, 12, 28, UNSET, 50, 28, 160000, 98000, 55, 0},
    {184, ENEMY_BOSS, "ヘルハウンドVer.2", 152, 1000000, 1000, 1000, 8200, 6000, 10, 6000, 500, 168, {100, 60, 100, 100, 150, 150}, 0, 26, UNSET, 50, 30, 142000, 100000, NO_ITEM, 0},
    {185, ENEMY_BOSS, "氷晶の女王", 154, 1320000, 1000, 1000, 16800, 12000, 16800, 12000, 360, 20, {65, 250, 100, 120, 120, 120}, 0, 50, UNSET, 50, 24, 154000, 108000, NO_ITEM, 0},
    {186, ENEMY_BOSS, "鋼鉄の騎士Ver.2", 158, 1200000, 1000, UNSET, 13800, 32000, 40, 10000, 320, 0, {100, 100, 100, 100, 100, 100}, 8, 16, UNSET, 50, 50, 226000, 108000, NO_ITEM, 0},
    {187, ENEMY_BOSS, "闇の呪術師Ver.2", 158, 500000, 1000, UNSET, 9000, 10000, 9000, 20000, 308, 0, {100, 200, 100, 100, 125, 65}, 24, 50, UNSET, 50, 16, 0, 0, NO_ITEM, 0},
    {188, ENEMY_BOSS, "暗黒の影Ver.2", 160, 1000000, 100, UNSET, 200, 8000, 16000, 32000, 360, 160, {100, 100, 100, 100, 500, 65}, 0, 24, UNSET, 50, 24, 208000, 150000, NO_ITEM, 0},
    {189, ENEMY_BOSS, "クィレインVer.2", 162, 1200000, 100, UNSET, 2800, 16000, 10000, 12000, 300, 22, {150, 150, 150, 150, 200, 150}, 4, 20, UNSET, 50, 24, 200000, 240000, NO_ITEM, 0},
    {190, ENEMY_BOSS, "呪歌の人形Ver.2", 162, 480000, 100, UNSET, 80, 8000, 12000, 40000, 288, 4, {150, 150, 150, 150, 150, 150}, 0, 50, UNSET, 50, 16, 0, 0, NO_ITEM, 0},
    {191, ENEMY_BOSS, "癒しの人形Ver.2", 162, 240000, 100, UNSET, 100, 50000, 18282, 50000, 240, 4, {100, 100, 100, 100, 100, 100}, 0, 50, UNSET, 50, 50, 0, 0, NO_ITEM, 0},
    {192, ENEMY_BOSS, "盾の人形Ver.2", 15, 480000, 100, UNSET, 10000, 40000, 100, 8000, 260, 4, {100, 100, 100, 100, 100, 100}, 0, 16, UNSET, 50, 50, 0, 0, NO_ITEM, 0},
    {193, ENEMY_BOSS, "ブラッカVer.2", 164, 1400000, 100, UNSET, 18800, 35000, 10, 5000, 320, 0, {120, 120, 120, 120, 136, 80}, 0, 24, UNSET, 50, 50, 245000, 88000, NO_ITEM, 0},
    {194, ENEMY_BOSS, "ミロウVer.2", 166, 1680000, 100, UNSET, 11000, 16000, 11000, 16000, 402, 40, {60, 500, 100, 500, 160, 100}, 0, 25, UNSET, 50, 25, 248000, 128000, NO_ITEM, 0},
    {195, ENEMY_BOSS, "ゴリスクVer.2", 168, 1660000, 100, UNSET, 14400, 12000, 100, 18000, 312, 60, {65, 300, 100, 300, 150, 100}, 0, 24, UNSET, 50, 24, 238000, 144000, NO_ITEM, 0},
    {196, ENEMY_BOSS, "カリクスVer.2", 170, 1440000, 100, UNSET, 4800, 20000, 12800, 100, 280, 40, {120, 120, 120, 120, 400, 70}, 0, 25, UNSET, 50, 30, 160000, 122000, NO_ITEM, 0},
    {197, ENEMY_BOSS, "精鋭重装兵", 120, 240000, 100, UNSET, 8400, 18000, 100, 6000, 200, 40, {100, 100, 100, 100, 100, 100}, 0, 10, UNSET, 16, 50, 0, 0, NO_ITEM, 0},
    {198, ENEMY_BOSS, "精鋭術兵", 120, 180000, 100, UNSET, 100, 6000, 8400, 18000, 188, 30, {100, 100, 100, 100, 100, 100}, 0, 50, UNSET, 16, 10, 0, 0, NO_ITEM, 0},
    {199, ENEMY_BOSS, "ドラスクVer.2", 172, 1280000, 100, UNSET, 13800, 50000, 320, 40000, 320, 0, {100, 100, 65, 400, 100, 100}, 0, 50, UNSET, 50, 10, 240000, 128000, NO_ITEM, 0},
};

}  // namespace

// ---- Group 48: the graveyard mage, healing itself at most three times ----

ENEMY_CLASS(183, kRows);
void CEnemy183::TakeTurn() {
    static const EnemyMove moves[] = {Rolled(9, SPELL_ATTACK), Rolled(29, 105), {50, 106, AIM_ROLL_40_30_20_10},
                                      {70, 364, AIM_ROLL_40_30_20_10}, OnSlot0(90, 355), OnSlot0(99, 354)};
    // The chance is drawn only when it may heal and is low enough.
    if (work[3] < 3 && hp < maxHp / 5 && FreshRoll() < 15) {
        work[3]++;  // heals used
        return Cast(110, OwnSlot());
    }
    ChooseMove(moves, REROLL_ACTION_AND_TARGET);
}

// ---- The rematches that fight exactly as before ----

ENEMY_SHARED_CLASS(184, kRows, EnemyTurn6)    // group 54; its slot-0 buff test reads its own
ENEMY_SHARED_CLASS(186, kRows, EnemyTurn19)   // group 64, slot 1 beside 187
ENEMY_SHARED_CLASS(188, kRows, EnemyTurn29)   // group 59
ENEMY_SHARED_CLASS(189, kRows, EnemyTurn24)   // group 62, slot 0
ENEMY_SHARED_CLASS(190, kRows, EnemyTurn25)   // group 62, slot 1, minding 191 in slot 2

// ---- Group 58: the ice queen, with harsher rows below four tenths of her hp ----

ENEMY_CLASS(185, kRows);
void CEnemy185::TakeTurn() {
    static const EnemyMove strong[] = {Rolled(14, SPELL_ATTACK), Quartered(35, 114), Quartered(75, 116),
                                       Unaimed(99, 117)};
    static const EnemyMove worn[] = {Quartered(19, 116), Unaimed(50, 117), Unaimed(80, 118), Unaimed(99, 394)};
    if (HpBelowTenths(4))
        ChooseMove(worn, REROLL_ACTION_AND_TARGET);
    else
        ChooseMove(strong, REROLL_ACTION_AND_TARGET);
}

// ---- Group 64: the sorcerer in slot 0, his knight (186) in slot 1 ----

ENEMY_CLASS(187, kRows);
void CEnemy187::TakeTurn() {
    static const EnemyMove withKnight[] = {Unaimed(49, 124), Unaimed(69, 363), Quartered(94, 125),
                                           {99, 126, AIM_SLOT_1}};  // on the knight
    static const EnemyMove alone[] = {Unaimed(9, 124), Unaimed(59, 394), OnOwnSlot(79, 398), Unaimed(99, 198)};
    if (Ally(1))
        ChooseMove(withKnight, REROLL_ACTION_AND_TARGET);
    else
        ChooseMove(alone, REROLL_ACTION_AND_TARGET);
}

// ---- Group 62: the four dolls' second stand (189-192 in slots 0-3) ----

// Heals the leader in slot 0, then the dolls of slots 1 and 3, below their marks; never
// itself.
ENEMY_CLASS(191, kRows);
void CEnemy191::TakeTurn() {
    static const EnemyMove moves[] = {Quartered(49, 157), Unaimed(99, 158)};
    for (;;) {
        const int roll = ActionRoll();
        if (AllyHpBelow(0, 1000000)) return Cast(156, 0);
        if (AllyHpBelow(1, 240000)) return Cast(156, 1);
        if (AllyHpBelow(3, 240000)) return Cast(156, 3);
        if (TryMove(moves, roll)) return;
    }
}

// Shields the healer in slot 2 while its defence buff is below 50; it stops once that
// doll has fallen.
ENEMY_CLASS(192, kRows);
void CEnemy192::TakeTurn() {
    static const EnemyMove moves[] = {Rolled(39, 302), OnSlot0(69, 303), Rolled(99, 160)};
    if (AllyBuffBelow(2, BUFF_DEFENCE, 50)) return Cast(159, 2);
    ChooseMove(moves, REROLL_ACTION_AND_TARGET);
}

// ---- Group 63: Brakka; a missed attack becomes 364 in the same pass, and below 400000 hp
// it is quicker and harder-hitting ----

constexpr EnemyMove kBrakkaFresh[] = {{19, SPELL_ATTACK, AIM_ROLL_50_35_12_3, ROW_MOVES_ON}, Rolled(39, 364),
                                      Rolled(59, 175), OnFirstMember(99, 174)};
constexpr EnemyMove kBrakkaWounded[] = {Rolled(9, 174), Rolled(19, 175), OnFirstMember(99, 176)};
constexpr BrakkaRules kBrakka = {
    .stageHp = 400000,
    .fresh = kBrakkaFresh,
    .wounded = kBrakkaWounded,
    .woundedAgility = 400,
    .woundedAttack = 51200,
};
ENEMY_CLASS(193, kRows);
void CEnemy193::TakeTurn() { EnemyTurn68(*this, kBrakka); }

// ---- Group 49: Mirrow, the stances far harder. The guarded stance's last row hits all
// at work[0] as it stands: 0 before any target roll of the battle. ----

constexpr MirrowRules kMirrow = {
    .guardedDefence = 80000,
    .guardedSpirit = 16000,
    .openDefence = 16000,
    .openSpirit = 80000,
    .guarded = {Rolled(14, SPELL_ATTACK), Rolled(59, 182), Rolled(79, 161), {99, 356, AIM_WORK_0}},
    .open = {OnSlot0(44, 183), OnSlot0(59, 166), OnSlot0(79, 349), OnSlot0(99, 374)},
};
ENEMY_CLASS(194, kRows);
void CEnemy194::TakeTurn() { EnemyTurn75(*this, kMirrow); }

// ---- Group 60: Gorrisk ----

constexpr EnemyMove kGorriskRows[] = {Rolled(19, 186), Unaimed(49, 187), Unaimed(79, 188), Unaimed(99, 355)};
ENEMY_CLASS(195, kRows);
void CEnemy195::TakeTurn() { EnemyTurn78(*this, kGorriskRows); }

// ---- Group 52: Callix, who calls in her elite soldiers (197, 198) with 407 ----

constexpr EnemyMove kCallixRows[] = {Rolled(34, 194), Unaimed(69, 192), Unaimed(84, 348), Unaimed(99, 195)};
ENEMY_CLASS(196, kRows);
void CEnemy196::TakeTurn() { EnemyTurn79(*this, 407, kCallixRows); }

ENEMY_TABLE_CLASS(197, kRows, Rolled(19, SPELL_ATTACK), Rolled(39, 127), Rolled(59, 160), OnSlot0(79, 303),
                  OnSlot0(99, 368))
// Its rolls of 60-99 take no action and roll again, so 320 and 322, which it carries, are
// never cast: 170 comes two turns in three, 133 one. Which bands they should have is not
// known, so none is made up.
ENEMY_TABLE_CLASS(198, kRows, Quartered(39, 170), Quartered(59, 133), {99, SPELL_ATTACK, AIM_NONE, ROW_NEW_PASS})

// ---- Group 61: Drask ----

ENEMY_CLASS(199, kRows);
void CEnemy199::TakeTurn() { EnemyTurn83(*this, {.phaseHp = {1000000, 400000, 150000}, .despairHp = 280000}); }

void RegisterEnemies183to199(EnemyRegistry& r) {
    REGISTER_ENEMY(r, 183);
    REGISTER_ENEMY(r, 184);
    REGISTER_ENEMY(r, 185);
    REGISTER_ENEMY(r, 186);
    REGISTER_ENEMY(r, 187);
    REGISTER_ENEMY(r, 188);
    REGISTER_ENEMY(r, 189);
    REGISTER_ENEMY(r, 190);
    REGISTER_ENEMY(r, 191);
    REGISTER_ENEMY(r, 192);
    REGISTER_ENEMY(r, 193);
    REGISTER_ENEMY(r, 194);
    REGISTER_ENEMY(r, 195);
    REGISTER_ENEMY(r, 196);
    REGISTER_ENEMY(r, 197);
    REGISTER_ENEMY(r, 198);
    REGISTER_ENEMY(r, 199);
}
