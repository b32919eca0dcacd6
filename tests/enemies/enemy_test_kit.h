// What the enemy tests share: a battle with a party, a recorder of the turns' actions,
// and which target each enemy action needs.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "enemies/enemy.h"
#include "enemies/enemy_factory.h"
#include "party/party.h"
#include "platform/asset_names.h"
#include "platform/kit.h"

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

// The slot each boss holds in its battle; floor enemies stand anywhere.
inline int HomeSlot(int id, int fallback) {
    switch (id) {
    case 19: case 25: return 1;
    case 26: return 2;
    case 27: return 3;
    case 6: case 7: case 8: case 9: case 18: case 20: case 21: case 22: case 23:
    case 24: case 28: case 29: case 48: case 68: return 0;
    case 75: case 76: case 77: case 78: case 79: case 82: case 83: case 84: case 85:
    case 104: case 107: case 108: case 109: case 110: case 111: return 0;
    case 124: case 125: case 126: case 127: case 128: case 129: return 0;
    case 170: case 171: case 172: case 173: return 0;
    case 167: return 0;  // its 156 falls on enemy slot 0, its own in floor 20's pool
    case 174: case 175: case 176: case 177: case 178: case 179: return 0;
    case 180: return 1;
    case 181: return 2;
    case 182: return 3;
    case 105: return 1;
    case 106: return 2;
    case 183: case 184: case 185: case 187: case 188: case 189: case 193: case 194: case 195:
    case 196: case 199: case 200: case 203: case 204: case 205: case 206: case 207: case 208:
    case 209: case 210: case 211: case 213: return 0;
    case 186: case 190: case 201: case 212: case 214: return 1;
    case 191: case 202: case 215: return 2;
    case 192: case 216: return 3;
    default: return fallback;
    }
}

// Checks the last turn's one action against what its target needs.
inline void ExpectLegalTurn(const Arena& arena, int id, int sentinel) {
    ASSERT_EQ(Casts().size(), 1u) << "enemy " << id;
    const CastRecord& c = Casts()[0];
    ASSERT_TRUE(LegalEnemyAction(c.spell)) << "enemy " << id << " action " << c.spell;
    const ActionTarget need = TargetOf(c.spell);
    switch (need) {
    case TARGET_ONE_MEMBER:
    case TARGET_ONE_ALLY: {
        // A filled front slot for an action on the party, an enemy for one on its own side.
        const bool member = need == TARGET_ONE_MEMBER;
        ASSERT_GE(c.target, 0) << "enemy " << id << " action " << c.spell;
        ASSERT_LT(c.target, member ? int(FRONT_SLOTS) : int(ENEMY_SLOTS));
        const bool filled = member ? arena.party.formation[c.target] != SLOT_EMPTY : arena.battle.enemy[c.target] != nullptr;
        ASSERT_TRUE(filled) << "enemy " << id << " action " << c.spell << " on slot " << c.target;
        ASSERT_EQ(c.targetSlot, c.target);
        break;
    }
    case TARGET_UNREAD:
        if (c.target == NO_TARGET) {
            ASSERT_EQ(c.targetSlot, sentinel);
        }
        break;
    case TARGET_UNKNOWN:
        FAIL() << "enemy " << id << " casts " << c.spell << ", whose target is not known";
    }
}

// What a sweep may set up in each battle once the enemy and its allies are placed (the
// battle's number given): a state its turns reach only through its own actions' effects.
using SweepPrepare = void (*)(Arena& arena, CEnemy& self, int battleNo);

// Drives enemy `id` through seeded battles of `turns` turns each in its home slot (or any),
// with allies coming and going, members falling and coming back, hp and buffs moving, and
// checks every turn with ExpectLegalTurn. Returns every action it chose. Needs a CastRecorder.
inline std::set<int> SweepTurns(int id, int battles = 48, int turns = 60, SweepPrepare prepare = nullptr) {
    std::mt19937 rng(20240 + static_cast<unsigned>(id));  // the test's own draws
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    std::set<int> actions;
    for (int battleNo = 0; battleNo < battles; battleNo++) {
        SeedRandom(static_cast<unsigned>(id * 1000 + battleNo));
        Arena arena;
        const int own = HomeSlot(id, battleNo % ENEMY_SLOTS);
        CEnemy* self = arena.Put(id, own);
        if (!self) {
            ADD_FAILURE() << "enemy " << id << " has no class";
            return actions;
        }
        for (int s = 0; s < ENEMY_SLOTS; s++)
            if (s != own && pick(2)) arena.PutAlly(s, 1 + pick(30000));
        arena.SetFront(1 + battleNo % 15);
        if (prepare) prepare(arena, *self, battleNo);
        for (int turn = 0; turn < turns; turn++) {
            if (pick(4) == 0) arena.SetFront(1 + pick(15));
            if (pick(8) == 0) {
                const int s = pick(ENEMY_SLOTS);
                if (s != own) {
                    if (arena.battle.enemy[s]) arena.Clear(s);
                    else arena.PutAlly(s, 1 + pick(30000));
                }
            }
            if (pick(3) == 0) self->hp = 1 + pick(self->maxHp);
            for (int s = 0; s < ENEMY_SLOTS; s++)
                for (int b = 0; b < BUFF_COUNT; b++) arena.battle.enemyBuff[s][b] = pick(151) - 50;
            const int sentinel = 40 + turn;
            arena.battle.targetSlot = sentinel;
            Casts().clear();
            arena.Turn(own);
            ExpectLegalTurn(arena, id, sentinel);
            if (::testing::Test::HasFatalFailure()) return actions;
            actions.insert(Casts()[0].spell);
        }
    }
    return actions;
}

// ---- Action-roll bands, as the tables of the kinds' tests list them ----

enum { BAND_NEW_PASS = -1 };  // a band that casts nothing: the turn rolls again

struct Band {
    int last;   // the band's last action roll
    int spell;  // BAND_NEW_PASS: no action
    int aim;
};

// The front slot of a target roll of `aim` (-1 for a word without a roll).
inline int SlotOfRoll(int aim, int roll) {
    struct Bands {
        int aim;
        int end[4];
        int slot[4];
    };
    static const Bands bands[] = {
        {AIM_ROLL_50_35_12_3, {50, 85, 97, 100}, {0, 1, 2, 3}},
        {AIM_ROLL_25_25_25_25, {25, 50, 75, 100}, {0, 1, 2, 3}},
        {AIM_ROLL_45_35_15_5, {45, 80, 95, 100}, {0, 1, 2, 3}},
        {AIM_ROLL_40_30_20_10, {40, 70, 90, 100}, {0, 1, 2, 3}},
        {AIM_ROLL_3_12_35_50, {50, 85, 97, 100}, {3, 2, 1, 0}},
        {AIM_ROLL_5_15_35_45, {5, 20, 55, 100}, {0, 1, 2, 3}},
    };
    for (const Bands& b : bands) {
        if (b.aim != aim) continue;
        int k = 0;
        while (roll >= b.end[k]) k++;
        return b.slot[k];
    }
    return -1;
}

// The short names of the kinds' band tables (`using namespace enemy_test::band_names;`).
namespace band_names {
enum : int { ATTACK = SPELL_ATTACK, NEW_PASS = BAND_NEW_PASS };
enum : int {
    ROLL50 = AIM_ROLL_50_35_12_3,
    ROLL25 = AIM_ROLL_25_25_25_25,
    ROLL45 = AIM_ROLL_45_35_15_5,
    ROLL40 = AIM_ROLL_40_30_20_10,
    ROLL3 = AIM_ROLL_3_12_35_50,
    ROLL5 = AIM_ROLL_5_15_35_45,
    FIRST = AIM_FIRST_MEMBER,
    SLOT0 = AIM_SLOT_0,
    OWN = AIM_OWN_SLOT,
    WORK0 = AIM_WORK_0,
    NONE = AIM_NONE,
};
}  // namespace band_names

// A plain kind and its action-roll rows.
struct PlainKind {
    int id;
    std::vector<Band> bands;
};

inline const Band& BandOf(const std::vector<Band>& bands, int roll) {
    size_t i = 0;
    while (roll > bands[i].last) i++;
    return bands[i];
}

// What the cast must name for a band's target word, given the turn's rolls.
inline int ExpectedTarget(const Band& b, const CEnemy& e, int ownSlot) {
    switch (b.aim) {
    case AIM_NONE: return NO_TARGET;
    case AIM_SLOT_0: return 0;
    case AIM_SLOT_1: return 1;
    case AIM_SLOT_2: return 2;
    case AIM_SLOT_3: return 3;
    case AIM_OWN_SLOT: return ownSlot;
    case AIM_FIRST_MEMBER: return e.FirstMember();
    case AIM_WORK_0: return e.work[0];
    default: return SlotOfRoll(b.aim, e.work[1]);
    }
}

// Turns of enemy `id` in slot `own` with the whole front row filled, at `hp` (0: full),
// set up further by `prepare` where it is given, and before each turn by `everyTurn` where
// it is given (to take every turn from one state): each turn's action and target are those
// of the band its action roll (work[2]) falls in, no turn ends on a band that casts nothing,
// every roll of a band that casts comes (so every band edge is seen from both sides) and
// every such band is taken.
inline void ExpectBandsOfEveryTurn(int id, int own, int hp, const std::vector<Band>& bands, unsigned seed,
                                   int turns = 3000, SweepPrepare prepare = nullptr,
                                   const std::function<void(CEnemy&)>& everyTurn = {}) {
    SCOPED_TRACE("enemy " + std::to_string(id) + (hp ? " at hp " + std::to_string(hp) : ""));
    Arena arena;
    arena.SetFront(0xF);
    CEnemy* e = arena.Put(id, own);
    ASSERT_NE(e, nullptr);
    if (hp) e->hp = hp;
    if (prepare) prepare(arena, *e, 0);
    SeedRandom(seed);
    std::set<size_t> taken;
    std::set<int> rolls;
    for (int t = 0; t < turns; t++) {
        if (everyTurn) everyTurn(*e);
        Casts().clear();
        arena.Turn(own);
        ASSERT_EQ(Casts().size(), 1u);
        const CastRecord& c = Casts()[0];
        const int roll = e->work[2];
        ASSERT_GE(roll, 0);
        ASSERT_LE(roll, 99);
        rolls.insert(roll);
        const Band& b = BandOf(bands, roll);
        ASSERT_NE(b.spell, BAND_NEW_PASS) << "a turn ended on roll " << roll;
        ASSERT_EQ(c.spell, b.spell) << "roll " << roll;
        ASSERT_EQ(c.target, ExpectedTarget(b, *e, own)) << "roll " << roll << " target roll " << e->work[1];
        taken.insert(static_cast<size_t>(&b - bands.data()));
    }
    size_t casting = 0;
    for (const Band& b : bands) casting += b.spell != BAND_NEW_PASS;
    EXPECT_EQ(taken.size(), casting);
    for (int r = 0; r < 100; r++)
        if (BandOf(bands, r).spell != BAND_NEW_PASS) {
            EXPECT_EQ(rolls.count(r), 1u) << "roll " << r;
        }
}

// ---- Pictures ----

// Ids first..last load a PNG whose path starts with `prefix`.
struct PictureRange {
    int first, last;
    const char* prefix;
};

// Checks each range; returns the distinct files seen.
inline std::set<std::string> ExpectPictures(std::initializer_list<PictureRange> ranges) {
    std::set<std::string> files;
    for (const PictureRange& c : ranges)
        for (int id = c.first; id <= c.last; id++) {
            const std::string path = assets::ENEMY_PICTURE[id];
            EXPECT_EQ(path.rfind(c.prefix, 0), 0u) << id << " " << path;
            EXPECT_EQ(path.substr(path.size() - 4), ".png");
            files.insert(path);
        }
    return files;
}

}  // namespace enemy_test
