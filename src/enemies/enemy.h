// The enemy base class: statistics, rewards, picture and the choice of action.
// How an enemy kind is written: see enemies/enemy_ai.h.
#pragma once

#include "enemies/enemy_ai.h"

class CBattle;
class CParty;

enum { ENEMY_WORK_SIZE = 100 };

class CEnemy {
public:
    CBattle* battle = nullptr;
    CParty* party = nullptr;
    const char* name = "";
    int level = 1;
    int hp = 1, maxHp = 1;
    int sp = 0, maxSp = 0;
    int attack = 0, defence = 0, magic = 0, spirit = 0, agility = 0, evasion = 0;
    int elementResist[6] = {100, 100, 100, 100, 100, 100};
    int ailmentResist[3] = {};
    int deathResist = 0;
    int debuffResist = 0;
    int exp = 0;
    int skillPts = 0;
    int dropItem = 255;
    int dropChance = 0;
    int image = 0;
    int imageWidth = 0, imageHeight = 0;
    int work[ENEMY_WORK_SIZE] = {};

    // The base part only: battle, party and a zeroed work area; no statistics, no picture.
    explicit CEnemy(CBattle* battle);
    // A kind: its row's statistics and its picture assets::ENEMY_PICTURE[row.id].
    CEnemy(CBattle* battle, const EnemyStats& row);
    // Releases the picture; every enemy is deleted through this class.
    virtual ~CEnemy();
    CEnemy(const CEnemy&) = delete;
    CEnemy& operator=(const CEnemy&) = delete;

    // Chooses and creates exactly one action through the battle.
    virtual void TakeTurn() {}

    // ---- The AI toolkit (enemies/enemy_ai.h explains each word) ----
    int ActionRoll();
    int SixWayRoll();         // work[2] := RandomUpTo(5)
    int FirstOrSecondPick();  // the picked front slot; writes work[1], work[3], work[4]
    static int FreshRoll();   // RandomUpTo(99), kept nowhere
    int Aim(int aim);
    void Cast(int spellId, int targetSlot);
    void Cast(int spellId) { Cast(spellId, NO_TARGET); }
    int TryCast(int spellId, int aim);
    void CastRetargeting(int spellId, int aim);
    void ChooseMove(const EnemyMove* moves, int count, int reroll);
    template <int N>
    void ChooseMove(const EnemyMove (&moves)[N], int reroll) {
        ChooseMove(moves, N, reroll);
    }
    int TryMove(const EnemyMove* moves, int count, int roll);
    template <int N>
    int TryMove(const EnemyMove (&moves)[N], int roll) {
        return TryMove(moves, N, roll);
    }

    int FrontFilled(int slot) const;  // 1 when front slot 0-3 holds a member
    int FirstMember() const;          // lowest filled front slot (0 when none is)
    int FilledFrontCount() const;
    int NthMember(int n) const;       // the n-th filled front slot from 0, or -1
    CEnemy* Ally(int slot) const;     // the enemy in that enemy slot, or null
    int EnemyCount() const;           // enemy slots that hold an enemy
    int AllyHpBelow(int slot, int limit) const;              // 0 when the slot is empty
    int AllyBuffBelow(int slot, int kind, int limit) const;  // 0 when the slot is empty
    int OwnSlot() const;              // battle->actingSlot
    // battle->enemyBuff of a slot that holds an enemy; 0 for an empty slot or outside the table.
    int EnemyBuff(int slot, int kind) const;
    int HpBelowTenths(int k) const { return hp < maxHp / 10 * k; }
    int HpBelowThird() const { return hp < maxHp / 3; }
};
