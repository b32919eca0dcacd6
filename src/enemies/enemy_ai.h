// The enemies' toolkit: one statistics row per enemy kind and the building blocks of every
// enemy's choice of action. An enemy class is its row plus a short TakeTurn made of these.
//
// The turn protocol
// -----------------
// The battle calls TakeTurn once when the enemy in slot battle->actingSlot acts. A turn
// ends in exactly one Cast (never call battle->CreateSpell yourself): Cast writes
// battle->targetSlot when it is given a slot and creates the action. A single-target
// action needs a target: a filled front slot 0-3 for an action on the party, an enemy
// slot that holds an enemy for an action on the enemies' own side. Actions on the caster
// or on a whole side need none (AIM_NONE). At least one front slot is filled whenever a
// turn is given, so every loop that rolls again until a target roll hits ends.
//
// The words
// ---------
//   action roll          work[2] := RandomUpTo(99); the bands of a table are cut from it.
//   target roll X/Y/Z/W  work[1] := RandomUpTo(99); work[0] := the front slot of its band
//                        (AIM_ROLL_*). It hits when that slot is filled, else it misses.
//   first member         the lowest filled front slot, no roll (AIM_FIRST_MEMBER).
//   remembered slot      work[0] of the latest target roll, tested (AIM_REMEMBERED).
//   own slot             battle->actingSlot (AIM_OWN_SLOT).
//   slot n               targetSlot := n, no test (AIM_SLOT_0 .. AIM_SLOT_3).
//   work[0]              targetSlot := work[0] as it stands, no roll, no test (AIM_WORK_0).
//   none                 targetSlot is left as it is (AIM_NONE).
//   re-roll: action and target   a missed target roll starts the turn over with a new
//                                action roll (REROLL_ACTION_AND_TARGET).
//   re-roll: target only         a missed target roll rolls the target again; the action
//                                stays (REROLL_TARGET_ONLY).
//   moves on             a row whose target roll misses hands the same pass to the next
//                        row, with the same action roll; that row draws its own target roll
//                        (ROW_MOVES_ON).
//   remembered-slot gate a row taken only while the front slot of the latest target roll
//                        (work[0]) still holds a member; a member who fell since empties it,
//                        and the gate then starts a new pass (ROW_GATE_REMEMBERED).
//   six-way roll         work[2] := RandomUpTo(5) in place of the action roll.
//   first-or-second pick work[1] := RandomUpTo(99), work[4] := 0, work[3] := the number of
//                        filled front slots; one filled slot is taken as it is; with two or
//                        more, the first filled slot when work[1] is above 50, else the
//                        second (work[4] := 1: the first was passed over).
//   fresh roll           a RandomUpTo(99) drawn inside a step and kept in no work entry.
//   work[3] and up       the kind's own counters and flags; zero at construction.
//
// The blocks (members of CEnemy)
// ------------------------------
//   ActionRoll()               draws the action roll and returns it.
//   Aim(aim)                   resolves a target word: a slot, NO_TARGET for AIM_NONE, or
//                              AIM_MISSED when a target roll (or the remembered slot) names
//                              an empty front slot.
//   Cast(spell, slot)          the turn's one action; slot NO_TARGET writes no targetSlot.
//   TryCast(spell, aim)        Aim, then Cast unless it missed; 1 when it cast.
//   CastRetargeting(spell, aim)  re-roll: target only: rolls until the target is filled.
//   ChooseMove(table, reroll)  a whole plain AI: rows of {last roll of the band, action,
//                              target word, row flags}, the action roll and the re-roll
//                              rule; the flags are ROW_MOVES_ON, ROW_GATE_REMEMBERED and
//                              ROW_NEW_PASS (a band that no action takes: a new pass).
//   TryMove(table, roll)       one try of the row whose band holds `roll` (no roll of its
//                              own), going on down the table from a row that moves on, as
//                              one pass of ChooseMove does: 1 when it cast; 0 on a missed
//                              target or a ROW_NEW_PASS band. A hand-written boss loop ends
//                              its steps with it.
//   SixWayRoll(), FirstOrSecondPick(), FreshRoll()   the rolls of the words above.
//   FrontFilled(slot), FirstMember(), FilledFrontCount(), NthMember(n)   the front row.
//   EnemyCount()               how many of the four enemy slots hold an enemy (itself too).
//   Ally(slot)                 the enemy in an enemy slot, or null: the test that the slot
//                              holds an enemy. Every read of an ally (its hp, its work, its
//                              buffs) goes through it; AllyHpBelow and AllyBuffBelow are the
//                              usual reads, false for a slot that holds no enemy.
//   OwnSlot(), EnemyBuff(slot, kind), HpBelowTenths(k), HpBelowThird()
//
// A worked example
// ----------------
// A file holds the kinds of one id range (enemies_36_74.cpp): its statistics table kRows,
// one row per id in id order under a comment that names the columns, its classes, and its
// registration function. A floor enemy whose row reads "0-64: the plain attack (target
// roll 50/35/12/3); 65-99: 102 (none); re-roll: action and target" is one line:
//
//     ENEMY_TABLE_CLASS(4, kRows, Rolled(64, SPELL_ATTACK), Unaimed(99, 102))
//
// and one line in the file's registration function: REGISTER_ENEMY(r, 4);
//
// The class takes the row of its id from the table; a table without that row in its place
// (a row left out, two rows swapped) does not compile. The rows of a table name their
// target word with the row helpers below: Rolled (target roll 50/35/12/3), Quartered
// (25/25/25/25), Unaimed (none), OnSlot0, OnFirstMember and OnOwnSlot. Any other word, or a
// row flag, is written out: {64, 105, AIM_ROLL_40_30_20_10}. Rows that move on and gated
// rows stay in the table:
//
//     Rolled(32, 104),
//     {65, 132, AIM_NONE, ROW_GATE_REMEMBERED},   // only while work[0]'s member stands
//     {99, 181, AIM_NONE, ROW_GATE_REMEMBERED},
//
//     {49, SPELL_ATTACK, AIM_ROLL_50_35_12_3, ROW_MOVES_ON},  // a miss becomes 104
//     Rolled(99, 104),
//
// A turn that is more than one table is written out under ENEMY_CLASS:
//
//     ENEMY_CLASS(9, kRows);
//     void CEnemy9::TakeTurn() {
//         static const EnemyMove strong[] = {...};
//         static const EnemyMove wounded[] = {...};
//         if (HpBelowTenths(4))
//             ChooseMove(wounded, REROLL_ACTION_AND_TARGET);
//         else
//             ChooseMove(strong, REROLL_ACTION_AND_TARGET);
//     }
//
// A boss whose steps depend on its hp or its allies writes the loop itself from the
// same blocks; `continue` is a new pass (re-roll: action and target):
//
//     void CEnemy7::TakeTurn() {
//         if (work[3] == 0 && HpBelowThird()) {   // once per battle: heal itself
//             work[3] = 1;
//             Cast(110, NO_TARGET);
//             return;
//         }
//         for (;;) {
//             const int roll = ActionRoll();
//             if (roll < 40) { if (TryCast(SPELL_ATTACK, AIM_ROLL_50_35_12_3)) return; continue; }
//             ...
//         }
//     }
//
// Shared turns
// ------------
// An AI that other ids share (a rematch boss fights like the boss it repeats, a later bat
// like an earlier one) is a free function EnemyTurnN(CEnemy&) in the file of its first id,
// declared in that file's header (enemies/enemies_36_74.h); every id that fights with it,
// the first too, is one ENEMY_SHARED_CLASS line. A shared turn that is one plain table is
// written with ENEMY_TABLE_TURN:
//
//     ENEMY_TABLE_TURN(EnemyTurn88, Rolled(49, SPELL_ATTACK), Rolled(99, 104))
//     ENEMY_SHARED_CLASS(88, kRows, EnemyTurn88)
//
// and in a later file:  ENEMY_SHARED_CLASS(120, kRows, EnemyTurn88)
//
// Tests observe the turns through SetEnemyCastHook: while a hook is set, Cast reports
// (caster, action, target) to it instead of creating the action in the battle.
#pragma once

#include <cstddef>

#include "spells/spell.h"  // SPELL_ATTACK

class CEnemy;

// A target written by Cast; NO_TARGET leaves battle->targetSlot alone.
enum { NO_TARGET = -1, AIM_MISSED = -2 };

// Target words.
enum EnemyAim {
    AIM_NONE = 0,
    AIM_FIRST_MEMBER,
    AIM_OWN_SLOT,
    AIM_REMEMBERED,
    AIM_SLOT_0,
    AIM_SLOT_1,
    AIM_SLOT_2,
    AIM_SLOT_3,
    AIM_ROLL_50_35_12_3,
    AIM_ROLL_25_25_25_25,
    AIM_ROLL_45_35_15_5,
    AIM_ROLL_40_30_20_10,
    AIM_ROLL_3_12_35_50,
    AIM_ROLL_5_15_35_45,
    AIM_WORK_0,  // work[0] as it stands, no roll and no test
};

enum { REROLL_ACTION_AND_TARGET = 0, REROLL_TARGET_ONLY = 1 };

// Row flags of an action-roll table.
enum EnemyRowFlags {
    ROW_PLAIN = 0,
    ROW_MOVES_ON = 1,         // a missed target roll goes on with the next row, same pass
    ROW_GATE_REMEMBERED = 2,  // taken only while front slot work[0] holds a member
    ROW_NEW_PASS = 4,         // a band that casts nothing: the pass starts over
};

// One band of an action-roll table: rolls after the previous row's `last` up to `last`
// (inclusive) cast `spell` at `aim`. The last row ends at 99.
struct EnemyMove {
    int last;
    int spell;
    int aim;
    int flags = ROW_PLAIN;
};

// Kinds, for the defaults of the cells a row leaves UNSET.
enum { ENEMY_FLOOR = 0, ENEMY_BOSS = 1 };
enum { UNSET = -1 };

// One enemy kind's statistics, in the order of the roster tables. The picture is
// assets::ENEMY_PICTURE[id]. Cells left UNSET: sp takes maxSp; the silence resistance takes the
// higher of the poison and paralysis resistances; deathResist takes that value too for a
// floor enemy and 50 for a boss.
struct EnemyStats {
    int id;
    int kind;
    const char* name;
    int level;
    int hp;
    int maxSp;
    int sp;
    int attack, defence, magic, spirit, agility, evasion;
    int element[6];  // heat, cold, wind, nature, arcane, soul (percent)
    int poison, paralysis, silence, death, debuff;  // resistance points
    int exp, skillPts;
    int dropItem;  // 255: nothing
    int dropChance;  // out of 1025
};

// The test seam: while set, Cast reports here instead of creating the action.
using EnemyCastHook = void (*)(CEnemy& caster, int spellId, int targetSlot);
void SetEnemyCastHook(EnemyCastHook hook);  // null: the game's path

// ---- Row helpers: a band of an action-roll table with its usual target word ----
constexpr EnemyMove Rolled(int last, int spell) { return {last, spell, AIM_ROLL_50_35_12_3}; }
constexpr EnemyMove Quartered(int last, int spell) { return {last, spell, AIM_ROLL_25_25_25_25}; }
constexpr EnemyMove Unaimed(int last, int spell) { return {last, spell, AIM_NONE}; }
constexpr EnemyMove OnSlot0(int last, int spell) { return {last, spell, AIM_SLOT_0}; }
constexpr EnemyMove OnFirstMember(int last, int spell) { return {last, spell, AIM_FIRST_MEMBER}; }
constexpr EnemyMove OnOwnSlot(int last, int spell) { return {last, spell, AIM_OWN_SLOT}; }

// ---- A file's statistics table: one row per id, in id order from its first row ----
template <std::size_t N>
constexpr bool EnemyTableHolds(const EnemyStats (&rows)[N], int id) {
    const int k = id - rows[0].id;
    return k >= 0 && k < static_cast<int>(N) && rows[k].id == id;
}
template <std::size_t N>
constexpr const EnemyStats& EnemyRow(const EnemyStats (&rows)[N], int id) {
    return rows[id - rows[0].id];
}

// One enemy class: its statistics row from the file's table ROWS, and its own turn.
#define ENEMY_CLASS(N, ROWS) ENEMY_PRESET_CLASS(N, ROWS, NoWorkPreset)

// The same for a kind whose constructor presets entries of its work area after the
// clearing, with PRESET(CEnemy&):  ENEMY_PRESET_CLASS(174, kRows, PresetGideral);
#define ENEMY_PRESET_CLASS(N, ROWS, PRESET)                                                  \
    static_assert(EnemyTableHolds(ROWS, N), "the statistics table has no row " #N " in its place"); \
    class CEnemy##N : public CEnemy {                                                        \
    public:                                                                                  \
        explicit CEnemy##N(CBattle* b) : CEnemy(b, EnemyRow(ROWS, N)) { PRESET(*this); }      \
        void TakeTurn() override;                                                            \
    }
inline void NoWorkPreset(CEnemy&) {}

// A class whose whole turn is one table with re-roll: action and target; the rows follow
// the table:  ENEMY_TABLE_CLASS(44, kRows, Rolled(49, SPELL_ATTACK), Rolled(99, 137))
#define ENEMY_TABLE_CLASS(N, ROWS, ...)                 \
    ENEMY_CLASS(N, ROWS);                               \
    void CEnemy##N::TakeTurn() {                        \
        static const EnemyMove moves[] = {__VA_ARGS__}; \
        ChooseMove(moves, REROLL_ACTION_AND_TARGET);    \
    }

// A shared turn that is one table with re-roll: action and target, as a free function:
//   ENEMY_TABLE_TURN(EnemyTurn36, Rolled(99, SPELL_ATTACK))
#define ENEMY_TABLE_TURN(TURN, ...)                     \
    void TURN(CEnemy& e) {                              \
        static const EnemyMove moves[] = {__VA_ARGS__}; \
        e.ChooseMove(moves, REROLL_ACTION_AND_TARGET);  \
    }

// A class that fights with a shared turn, a free function on CEnemy&:
//   ENEMY_SHARED_CLASS(41, kRows, EnemyTurn36)
#define ENEMY_SHARED_CLASS(N, ROWS, TURN) \
    ENEMY_CLASS(N, ROWS);                 \
    void CEnemy##N::TakeTurn() { TURN(*this); }
