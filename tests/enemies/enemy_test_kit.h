// What the enemy tests share: a battle with a party, a recorder of the turns' actions,
// and which target each enemy action needs.
#pragma once

#include <memory>
#include <vector>

#include "battle/battle.h"
#include "enemies/enemy.h"
#include "enemies/enemy_factory.h"
#include "party/party.h"

namespace enemy_test {

// The actions one turn (or several) created: caster, action id, the target given to
// Cast (NO_TARGET when none) and battle->targetSlot at that moment.
struct CastRecord {
    CEnemy* caster;
    int spell;
    int target;
    int targetSlot;
};

inline std::vector<CastRecord>& Casts() {
    static std::vector<CastRecord> casts;
    return casts;
}

inline void RecordCast(CEnemy& caster, int spell, int target) {
    Casts().push_back({&caster, spell, target, caster.battle ? caster.battle->targetSlot : -1});
}

// Sets the hook for its lifetime and starts with an empty record.
class CastRecorder {
public:
    CastRecorder() {
        Casts().clear();
        SetEnemyCastHook(&RecordCast);
    }
    ~CastRecorder() {
        SetEnemyCastHook(nullptr);
        Casts().clear();
    }
    CastRecorder(const CastRecorder&) = delete;
    CastRecorder& operator=(const CastRecorder&) = delete;
};

// A battle with its party; the front row as a bit mask of filled slots.
struct Arena {
    CParty party;
    CBattle battle;
    std::vector<std::unique_ptr<CEnemy>> owned;

    Arena() { battle.party = &party; }
    ~Arena() {
        for (CEnemy*& e : battle.enemy) e = nullptr;
    }
    void SetFront(int mask) {
        for (int s = 0; s < FRONT_SLOTS; s++) party.formation[s] = (mask >> s) & 1 ? s + 10 : SLOT_EMPTY;
    }
    // Builds enemy `id` into `slot` (owned by the arena).
    CEnemy* Put(int id, int slot) {
        owned.emplace_back(EnemyFactory().Build(id, &battle));
        battle.enemy[slot] = owned.back().get();
        return battle.enemy[slot];
    }
    // A plain ally with some hp in `slot`.
    CEnemy* PutAlly(int slot, int hp) {
        owned.emplace_back(new CEnemy(&battle));
        owned.back()->hp = owned.back()->maxHp = hp;
        battle.enemy[slot] = owned.back().get();
        return battle.enemy[slot];
    }
    void Clear(int slot) { battle.enemy[slot] = nullptr; }
    // One turn of the enemy in `slot`, as the battle gives it.
    void Turn(int slot) {
        battle.actingSide = SIDE_ENEMY;
        battle.actingSlot = slot;
        battle.enemy[slot]->TakeTurn();
    }
};

// What an action needs of targetSlot.
enum ActionTarget { TARGET_UNKNOWN, TARGET_ONE_MEMBER, TARGET_ONE_ALLY, TARGET_UNREAD };

inline ActionTarget TargetOf(int id) {
    static const int oneMember[] = {
        0,   104, 105, 106, 107, 111, 114, 115, 116, 119, 120, 125, 127, 128, 133, 134, 137,
        139, 141, 143, 145, 146, 149, 157, 160, 161, 163, 164, 165, 169, 170, 172, 174, 175,
        176, 179, 182, 184, 186, 190, 194, 197, 302, 304, 306, 313, 320, 327, 329, 335, 336,
        340, 351, 358, 361, 364, 370, 371, 376, 387, 392, 402};
    static const int oneAlly[] = {126, 151, 156, 159, 316, 384, 390, 391, 398, 401};
    static const int unread[] = {
        // every member, with or without falloff
        100, 101, 102, 112, 113, 117, 118, 121, 122, 124, 108, 132, 140, 142, 168, 178, 181,
        187, 199, 129, 135, 136, 138, 144, 147, 148, 150, 152, 153, 154, 155, 162, 166, 167,
        171, 173, 177, 180, 183, 185, 188, 192, 193, 195, 198, 303, 322, 330, 333, 334, 337,
        338, 342, 353, 356, 360, 362, 367, 368, 374, 379, 380, 381, 396, 400, 301, 305, 308,
        310, 311, 314, 315, 317, 318, 319, 324, 325, 326, 331, 332, 339, 341, 343, 346, 348,
        349, 350, 354, 355, 357, 359, 363, 365, 369, 372, 375, 377, 378, 383, 388, 389, 393,
        394, 395, 399, 403, 408, 409, 416,
        // the caster's whole side, or the caster alone
        131, 158, 309, 347, 352, 366, 382, 397, 109, 110, 123, 130, 189, 191, 196, 307, 321,
        344, 345, 373, 385, 386, 404, 405, 406, 407, 410, 411, 412, 413, 414, 415};
    for (int v : oneMember)
        if (v == id) return TARGET_ONE_MEMBER;
    for (int v : oneAlly)
        if (v == id) return TARGET_ONE_ALLY;
    for (int v : unread)
        if (v == id) return TARGET_UNREAD;
    return TARGET_UNKNOWN;
}

// An id an enemy may cast: the plain attack or an enemy action that has a class.
inline bool LegalEnemyAction(int id) {
    if (id == 0) return true;
    if (id >= 100 && id <= 199) return id != 103;
    if (id >= 301 && id <= 416) return id != 312 && id != 323 && id != 328;
    return false;
}

}  // namespace enemy_test
