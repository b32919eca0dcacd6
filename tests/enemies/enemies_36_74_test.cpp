// Enemies 36-74: the AI bands of every kind as one table, the re-roll rule on a thin front
// row, the pictures, and the bosses' turns as (state, seed) -> (action, target).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "enemies/enemy_test_kit.h"
#include "platform/asset_names.h"
#include "platform/kit.h"

using namespace enemy_test;
using namespace enemy_test::band_names;

namespace {

struct Kind {
    int id;
    int hp;  // the hp the turns are taken at; 0: full
    std::vector<Band> bands;
};

// Every kind's action-roll rows (68 at both of its stages). The gates of 73 stay open here:
// every front slot is filled.
const Kind kKinds[] = {
    {36, 0, {{99, ATTACK, ROLL50}}},
    {37, 0, {{29, ATTACK, ROLL50}, {74, 137, ROLL50}, {99, 132, NONE}}},
    {38, 0, {{29, ATTACK, ROLL50}, {64, 113, SLOT0}, {99, 138, SLOT0}}},
    {39, 0, {{34, 142, NONE}, {69, 143, ROLL50}, {99, ATTACK, ROLL50}}},
    {40, 0, {{29, 139, ROLL50}, {59, 140, NONE}, {79, 141, ROLL50}, {89, 115, ROLL50}, {99, 114, ROLL50}}},
    {41, 0, {{99, ATTACK, ROLL50}}},
    {42, 0, {{24, ATTACK, ROLL50}, {49, 111, ROLL50}, {74, 127, ROLL50}, {99, 160, ROLL50}}},
    {43, 0, {{33, 161, ROLL50}, {66, 137, ROLL50}, {99, 162, NONE}}},
    {44, 0, {{49, ATTACK, ROLL50}, {99, 137, ROLL50}}},
    {45, 0, {{29, ATTACK, ROLL50}, {69, 163, ROLL50}, {99, 102, NONE}}},
    {46, 0, {{49, 164, ROLL5}, {99, 165, ROLL25}}},
    {47, 0, {{49, 143, ROLL50}, {99, 142, NONE}}},
    {48, 0, {{14, 143, ROLL50}, {44, 155, NONE}, {69, 142, NONE}, {84, 150, NONE}, {99, 166, NONE}}},
    {49, 0, {{99, ATTACK, ROLL50}}},
    {50, 0, {{34, ATTACK, ROLL50}, {69, 137, ROLL50}, {99, 167, NONE}}},
    {51, 0, {{34, 102, NONE}, {69, 168, NONE}, {99, 162, NONE}}},
    {52, 0, {{34, 115, ROLL25}, {69, 140, NONE}, {99, 150, NONE}}},
    {53, 0, {{49, 143, ROLL25}, {99, 112, NONE}}},
    {54, 0, {{49, ATTACK, ROLL50}, {99, 104, ROLL50}}},
    {55, 0, {{49, 111, ROLL50}, {99, 128, FIRST}}},
    {56, 0, {{49, 169, ROLL50}, {99, 152, FIRST}}},
    {57, 0, {{49, 170, ROLL25}, {99, 171, ROLL25}}},
    {58, 0, {{24, 172, ROLL50}, {49, 111, ROLL50}, {74, 127, ROLL50}, {99, 160, ROLL50}}},
    {59, 0, {{24, 104, ROLL50}, {99, 160, ROLL50}}},
    {60, 0, {{49, 173, SLOT0}, {99, 166, SLOT0}}},
    {61, 0, {{24, 114, ROLL25}, {74, 177, NONE}, {99, 150, NONE}}},
    {62, 0, {{49, 113, NONE}, {99, 138, NONE}}},
    {63, 0, {{69, ATTACK, ROLL50}, {99, 111, ROLL50}}},
    {64, 0, {{29, ATTACK, ROLL50}, {59, 161, ROLL50}, {99, 150, NONE}}},
    {65, 0, {{49, 133, ROLL25}, {99, 178, NONE}}},
    {66, 0, {{49, 143, ROLL25}, {99, 179, ROLL25}}},
    {67, 0, {{65, ATTACK, ROLL50}, {99, 180, NONE}}},
    {68, 0, {{19, ATTACK, ROLL50}, {49, 175, ROLL50}, {99, 174, FIRST}}},
    {68, 23999, {{9, 174, ROLL50}, {19, 175, ROLL50}, {99, 176, FIRST}}},
    {69, 0, {{65, ATTACK, ROLL50}, {99, 104, ROLL50}}},
    {70, 0, {{74, ATTACK, ROLL50}, {99, 302, ROLL50}}},
    {71, 0, {{9, ATTACK, ROLL50}, {29, 111, ROLL50}, {64, 127, ROLL50}, {99, 160, ROLL50}}},
    {72, 0, {{99, ATTACK, ROLL50}}},
    {73, 0, {{32, 104, ROLL50}, {65, 132, NONE}, {99, 181, NONE}}},
    {74, 0, {{29, ATTACK, ROLL50}, {59, 130, OWN}, {99, 131, NONE}}},
};

TEST(Enemies36to74, EveryKindsBandsAsOneTable) {
    CastRecorder recorder;
    for (const Kind& k : kKinds) {
        const int own = k.id == 68 || k.id == 48 ? 0 : 2;
        ExpectBandsOfEveryTurn(k.id, own, k.hp, k.bands, static_cast<unsigned>(k.id * 7 + k.hp));
        if (HasFatalFailure()) return;
    }
}

TEST(Enemies36to74, EveryTurnOnAThinFrontRowIsLegal) {
    // Members fall and come back, allies come and go: every turn ends in one action with a
    // filled target, and a missed target roll starts the pass over.
    CastRecorder recorder;
    for (int id = 36; id < 75; id++) {
        EXPECT_FALSE(SweepTurns(id, 24, 60).empty());
        if (HasFatalFailure()) return;
    }
}

TEST(Enemies36to74, MissedRollsGiveTheRowsWithoutATargetMoreWeight) {
    // Only slot 0 stands. 37: 132 in 0.25 / 0.625 = 40% of the turns, 137 in 36%, the attack
    // in 24%. 46: its 5/15/35/45 roll hits slot 0 one time in 20, the 25/25/25/25 one in 4:
    // 165 in five turns of six. 38 and 60 write slot 0 with no test, also when it is empty.
    struct Case {
        int id;
        int front;
        std::map<int, int> percent;  // action -> expected share
    };
    const Case cases[] = {
        {37, 0b0001, {{132, 40}, {137, 36}, {ATTACK, 24}}},
        {46, 0b0001, {{165, 83}, {164, 17}}},
    };
    CastRecorder recorder;
    const int turns = 6000;
    for (const Case& c : cases) {
        Arena arena;
        arena.SetFront(c.front);
        arena.Put(c.id, 1);
        SeedRandom(static_cast<unsigned>(c.id));
        std::map<int, int> count;
        for (int t = 0; t < turns; t++) {
            Casts().clear();
            arena.Turn(1);
            count[Casts().at(0).spell]++;
        }
        for (const auto& [spell, percent] : c.percent)
            EXPECT_NEAR(count[spell] * 100.0 / turns, percent, 2.5) << "enemy " << c.id << " action " << spell;
    }
    for (int id : {38, 60}) {
        Arena arena;
        arena.SetFront(0b1000);
        arena.Put(id, 0);
        SeedRandom(static_cast<unsigned>(id));
        for (int t = 0; t < 300; t++) {
            Casts().clear();
            arena.Turn(0);
            const CastRecord& c = Casts().at(0);
            if (c.spell == 113 || c.spell == 138 || c.spell == 173 || c.spell == 166) {
                EXPECT_EQ(c.targetSlot, 0) << id;
            }
        }
    }
}

TEST(Enemies36to74, PicturesByFloorOneFileEach) {
    const std::set<std::string> files = ExpectPictures({
        {36, 41, "img/Enemy_4F_"}, {42, 47, "img/Enemy_5F_"}, {48, 48, "img/Enemy_BOSS_"},
        {49, 54, "img/Enemy_6F_"}, {55, 60, "img/Enemy_7F_"}, {61, 67, "img/Enemy_8F_"},
        {68, 68, "img/Enemy_BOSS_"}, {69, 74, "img/Enemy_9F_"},
    });
    EXPECT_EQ(files.size(), 39u);
    EXPECT_EQ(std::string(assets::ENEMY_PICTURE[193]), assets::ENEMY_PICTURE[68]);  // the rematch
}

// ---- The bosses' turns: (state, seed) -> (action, target) ----

// The seed's first RandomUpTo(99) draws, as the table's comments list them.
std::vector<int> Draws(unsigned seed, size_t n) {
    SeedRandom(seed);
    std::vector<int> v;
    for (size_t i = 0; i < n; i++) v.push_back(RandomUpTo(99));
    return v;
}

struct BossCase {
    int hp;        // 68: its hp; 73: unused
    int front;     // filled front slots
    int work0;     // 73: the remembered slot before the turn
    unsigned seed;
    std::vector<int> draws;  // the seed's draws that the turn uses, in order
    int spell, target;
    int work0After;  // 73: -1 when not checked
};

void RunBossCases(int id, const std::vector<BossCase>& cases) {
    CastRecorder recorder;
    for (const BossCase& c : cases) {
        SCOPED_TRACE("enemy " + std::to_string(id) + " seed " + std::to_string(c.seed) + " hp " +
                     std::to_string(c.hp) + " front " + std::to_string(c.front));
        ASSERT_EQ(Draws(c.seed, c.draws.size()), c.draws);
        Arena arena;
        arena.SetFront(c.front);
        CEnemy* e = arena.Put(id, 0);
        if (c.hp) e->hp = c.hp;
        e->work[0] = c.work0;
        arena.battle.targetSlot = 9;
        SeedRandom(c.seed);
        Casts().clear();
        arena.Turn(0);
        ASSERT_EQ(Casts().size(), 1u);
        EXPECT_EQ(Casts()[0].spell, c.spell);
        EXPECT_EQ(Casts()[0].target, c.target);
        EXPECT_EQ(arena.battle.targetSlot, c.target == NO_TARGET ? 9 : c.target);
        if (c.work0After >= 0) {
            EXPECT_EQ(e->work[0], c.work0After);
        }
    }
}

TEST(BossTurns, BrakkaChangesItsRowsBelow24000) {
    // 24000 is still the first stage; 23999 the second. A missed roll starts a new pass.
    const std::vector<BossCase> cases = {
        {60000, 0xF, 0, 9, {1, 36}, ATTACK, 0, -1},
        {24000, 0xF, 0, 9, {1, 36}, ATTACK, 0, -1},
        {23999, 0xF, 0, 9, {1, 36}, 174, 0, -1},
        {24000, 0xF, 0, 11, {18, 6}, ATTACK, 0, -1},
        {23999, 0xF, 0, 11, {18, 6}, 175, 0, -1},
        {24000, 0xF, 0, 2, {43, 18}, 175, 0, -1},
        {23999, 0xF, 0, 2, {43}, 176, 0, -1},
        {24000, 0xF, 0, 3, {55}, 174, 0, -1},
        {23999, 0xF, 0, 3, {55}, 176, 0, -1},
        {24000, 0xF, 0, 21, {4, 79}, ATTACK, 1, -1},
        {23999, 0xF, 0, 21, {4, 79}, 174, 1, -1},
        // Slots 0 and 1 empty: the first member is slot 2.
        {24000, 0b1100, 0, 3, {55}, 174, 2, -1},
        {23999, 0b1100, 0, 3, {55}, 176, 2, -1},
        // Slot 0 empty: the roll of 36 misses, and the next pass's 50 takes the first member.
        {24000, 0b1110, 0, 9, {1, 36, 50}, 174, 1, -1},
        {23999, 0b1110, 0, 9, {1, 36, 50}, 176, 1, -1},
    };
    RunBossCases(68, cases);
}

TEST(BossTurns, Enemy73SweepsOnlyWhileItsRememberedMemberStands) {
    const std::vector<BossCase> cases = {
        {0, 0xF, 0, 9, {1, 36}, 104, 0, 0},
        {0, 0xF, 0, 3, {55}, 132, NO_TARGET, 0},
        {0, 0xF, 0, 6, {89}, 181, NO_TARGET, 0},
        {0, 0b1011, 3, 6, {89}, 181, NO_TARGET, 3},
        // Before its first target roll the remembered slot is 0; empty here, so 55 is
        // refused and 7 brings 104 on the roll of 70.
        {0, 0b1110, 0, 3, {55, 7, 70}, 104, 1, 1},
        // Its member fell since (slot 2): 89, 94 and 33 are refused, then 20 rolls 82.
        {0, 0b1011, 2, 6, {89, 94, 33, 20, 82}, 104, 1, 1},
        // Only slots 0 and 1: 41, 99, 72 and 93 refused, then 0 rolls 12.
        {0, 0b0011, 3, 1, {41, 99, 72, 93, 0, 12}, 104, 0, 0},
    };
    RunBossCases(73, cases);
}

TEST(BossTurns, Enemy73AlwaysStrikesWhenItsRememberedSlotIsEmpty) {
    CastRecorder recorder;
    for (unsigned seed = 0; seed < 300; seed++) {
        Arena arena;
        const int empty = static_cast<int>(seed % 4);
        arena.SetFront(0xF & ~(1 << empty));
        CEnemy* e = arena.Put(73, 1);
        e->work[0] = empty;
        SeedRandom(seed);
        Casts().clear();
        arena.Turn(1);
        EXPECT_EQ(Casts().at(0).spell, 104) << seed;
    }
}

}  // namespace
