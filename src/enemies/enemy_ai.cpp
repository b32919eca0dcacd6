// The enemies' toolkit: rolls, target words, the front row, allies and the one Cast.
#include "battle/battle.h"
#include "enemies/enemy.h"
#include "platform/kit.h"

namespace {

EnemyCastHook g_castHook = nullptr;

// Target rolls: the first roll value of each band's successor and the slot of each band.
struct TargetBands {
    int end[4];   // band k holds the rolls below end[k] (and not in an earlier band)
    int slot[4];
};

const TargetBands* BandsOf(int aim) {
    static const TargetBands b50{{50, 85, 97, 100}, {0, 1, 2, 3}};
    static const TargetBands b25{{25, 50, 75, 100}, {0, 1, 2, 3}};
    static const TargetBands b45{{45, 80, 95, 100}, {0, 1, 2, 3}};
    static const TargetBands b40{{40, 70, 90, 100}, {0, 1, 2, 3}};
    static const TargetBands b3{{50, 85, 97, 100}, {3, 2, 1, 0}};
    static const TargetBands b5{{5, 20, 55, 100}, {0, 1, 2, 3}};
    switch (aim) {
    case AIM_ROLL_50_35_12_3: return &b50;
    case AIM_ROLL_25_25_25_25: return &b25;
    case AIM_ROLL_45_35_15_5: return &b45;
    case AIM_ROLL_40_30_20_10: return &b40;
    case AIM_ROLL_3_12_35_50: return &b3;
    case AIM_ROLL_5_15_35_45: return &b5;
    default: return nullptr;
    }
}

// The row whose band holds `roll` (the last row takes every roll above the others).
int BandIndex(const EnemyMove* moves, int count, int roll) {
    int k = 0;
    while (k < count - 1 && roll > moves[k].last) k++;
    return k;
}

// One pass of a table from the row whose band holds `roll`: a row that moves on hands a
// missed target to the next row; a missed row that does not, a gated row whose member
// fell or a band that casts nothing ends the pass. 1 when it cast.
int TryRows(CEnemy& e, const EnemyMove* moves, int count, int roll, int reroll) {
    for (int k = BandIndex(moves, count, roll); k < count; k++) {
        const EnemyMove& m = moves[k];
        if (m.flags & ROW_NEW_PASS) return 0;
        const bool open = !(m.flags & ROW_GATE_REMEMBERED) || e.Aim(AIM_REMEMBERED) != AIM_MISSED;
        if (open) {
            if (reroll == REROLL_TARGET_ONLY) {
                e.CastRetargeting(m.spell, m.aim);
                return 1;
            }
            if (e.TryCast(m.spell, m.aim)) return 1;
        }
        if (!(m.flags & ROW_MOVES_ON)) return 0;
    }
    return 0;
}

}  // namespace

void SetEnemyCastHook(EnemyCastHook hook) { g_castHook = hook; }

int CEnemy::ActionRoll() {
    work[2] = RandomUpTo(99);
    return work[2];
}

int CEnemy::SixWayRoll() {
    work[2] = RandomUpTo(5);
    return work[2];
}

int CEnemy::FreshRoll() { return RandomUpTo(99); }

int CEnemy::FirstOrSecondPick() {
    work[1] = RandomUpTo(99);
    work[4] = 0;
    work[3] = FilledFrontCount();
    int target = NthMember(0);
    if (work[3] >= 2 && work[1] <= 50) {
        work[4] = 1;  // the first was passed over
        target = NthMember(1);
    }
    return target < 0 ? FirstMember() : target;
}

int CEnemy::FrontFilled(int slot) const {
    if (!party || slot < 0 || slot >= FRONT_SLOTS) return 0;
    return party->formation[slot] != SLOT_EMPTY;
}

int CEnemy::FirstMember() const {
    for (int s = 0; s < FRONT_SLOTS; s++)
        if (FrontFilled(s)) return s;
    return 0;
}

int CEnemy::FilledFrontCount() const {
    int n = 0;
    for (int s = 0; s < FRONT_SLOTS; s++) n += FrontFilled(s);
    return n;
}

int CEnemy::NthMember(int n) const {
    for (int s = 0; s < FRONT_SLOTS; s++)
        if (FrontFilled(s) && n-- == 0) return s;
    return -1;
}

CEnemy* CEnemy::Ally(int slot) const {
    if (!battle || slot < 0 || slot >= ENEMY_SLOTS) return nullptr;
    return battle->enemy[slot];
}

int CEnemy::EnemyCount() const {
    int n = 0;
    for (int s = 0; s < ENEMY_SLOTS; s++) n += Ally(s) != nullptr;
    return n;
}

int CEnemy::AllyHpBelow(int slot, int limit) const {
    const CEnemy* a = Ally(slot);
    return a && a->hp < limit;
}

int CEnemy::AllyBuffBelow(int slot, int kind, int limit) const {
    return Ally(slot) && EnemyBuff(slot, kind) < limit;
}

int CEnemy::OwnSlot() const { return battle ? battle->actingSlot : 0; }

int CEnemy::EnemyBuff(int slot, int kind) const {
    if (!Ally(slot) || kind < 0 || kind >= BUFF_COUNT) return 0;
    return battle->enemyBuff[slot][kind];
}

int CEnemy::Aim(int aim) {
    if (const TargetBands* bands = BandsOf(aim)) {
        work[1] = RandomUpTo(99);
        int k = 0;
        while (k < 3 && work[1] >= bands->end[k]) k++;
        work[0] = bands->slot[k];
        // A turn is only given with a member in front; should one come with none, the
        // roll counts as a hit so that no loop of rolls can go on for ever.
        if (FrontFilled(work[0]) || FilledFrontCount() == 0) return work[0];
        return AIM_MISSED;
    }
    switch (aim) {
    case AIM_NONE: return NO_TARGET;
    case AIM_FIRST_MEMBER: return FirstMember();
    case AIM_OWN_SLOT: return OwnSlot();
    case AIM_REMEMBERED:
        return FrontFilled(work[0]) || FilledFrontCount() == 0 ? work[0] : AIM_MISSED;
    case AIM_SLOT_0: return 0;
    case AIM_SLOT_1: return 1;
    case AIM_SLOT_2: return 2;
    case AIM_SLOT_3: return 3;
    case AIM_WORK_0: return work[0];
    default: return NO_TARGET;
    }
}

void CEnemy::Cast(int spellId, int targetSlot) {
    if (targetSlot >= 0 && battle) battle->targetSlot = targetSlot;
    if (g_castHook) {
        g_castHook(*this, spellId, targetSlot);
        return;
    }
    if (battle) battle->CreateSpell(spellId);
}

int CEnemy::TryCast(int spellId, int aim) {
    const int target = Aim(aim);
    if (target == AIM_MISSED) return 0;
    Cast(spellId, target);
    return 1;
}

void CEnemy::CastRetargeting(int spellId, int aim) {
    while (!TryCast(spellId, aim)) {
    }
}

void CEnemy::ChooseMove(const EnemyMove* moves, int count, int reroll) {
    if (!moves || count <= 0) return;
    while (!TryRows(*this, moves, count, ActionRoll(), reroll)) {
    }
}

int CEnemy::TryMove(const EnemyMove* moves, int count, int roll) {
    if (!moves || count <= 0) return 0;
    return TryRows(*this, moves, count, roll, REROLL_ACTION_AND_TARGET);
}
