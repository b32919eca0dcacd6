// Enemy actions 168-199, 301-337 and 361-384: the actions that change the battle from
// their animation and the scripts they share with each other (those they share with party
// spells: anchored_scripts_test.cpp).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "enemies/enemy_factory.h"
#include "party/chara.h"
#include "spell_fixture.h"

namespace {

// The battle state an action writes, read as a list of ints.
struct WriteCase {
    const char* what;
    int id;
    int writeFrame;  // the first frame after whose call the state differs
    std::function<void(CBattle*, CParty*)> setup;
    std::function<std::vector<int>(CBattle*, CParty*)> state;
    std::vector<int> before, after;
};

std::vector<int> SpOfFront(CBattle* b, CParty*) {
    std::vector<int> sp;
    for (int s = 0; s < 4; ++s) sp.push_back(b->Member(s) ? b->Member(s)->sp : -1);
    return sp;
}

// Slots 1-3: filled (id or -1), position, gauge.
std::vector<int> EnemySlots(CBattle* b, CParty*) {
    std::vector<int> v;
    for (int s = 1; s < 4; ++s) {
        // The summon rolls 80 or 81 for each slot: either counts as the one underling 80.
        const int id = b->enemy[s] ? b->enemyId[s] : -1;
        v.push_back(id == 81 ? 80 : id);
        v.push_back(b->enemyPos[s].x);
        v.push_back(b->enemyPos[s].y);
        v.push_back(b->enemyGauge[s]);
    }
    return v;
}

// Slot 0: filled (id or -1), position, gauge, attack buff, poison.
std::vector<int> SlotZero(CBattle* b, CParty*) {
    return {b->enemy[0] ? b->enemyId[0] : -1, b->enemyPos[0].x, b->enemyPos[0].y, b->enemyGauge[0],
            b->enemyBuff[0][BUFF_ATTACK], b->enemyAilment[0][AILMENT_POISON]};
}

// Slot 0 with what the battle keeps for it: gauge 4321, attack buff 60, poison 300.
void MarkSlotZero(CBattle* b) {
    b->enemyGauge[0] = 4321;
    b->enemyBuff[0][BUFF_ATTACK] = 60;
    b->enemyAilment[0][AILMENT_POISON] = 300;
}

// The gauges of the twelve formation slots, then enemy slot 0's.
std::vector<int> Gauges(CBattle* b, CParty*) {
    std::vector<int> v(b->partyGauge, b->partyGauge + 12);
    v.push_back(b->enemyGauge[0]);
    return v;
}

// Per enemy slot 0-3: attack, magic, evasion and the first element entry.
std::vector<int> EnemyBuffs(CBattle* b, CParty*) {
    std::vector<int> v;
    for (int s = 0; s < 4; ++s)
        for (int k : {BUFF_ATTACK, BUFF_MAGIC, BUFF_EVASION, BUFF_ELEMENT}) v.push_back(b->enemyBuff[s][k]);
    return v;
}

// The agility buff of enemy slots 0 (the caster) and 1.
std::vector<int> Agility(CBattle* b, CParty*) {
    return {b->enemyBuff[0][BUFF_AGILITY], b->enemyBuff[1][BUFF_AGILITY]};
}

// The SP of the member in each of the twelve formation slots (-1 for an empty slot).
std::vector<int> SpOfFormation(CBattle*, CParty* p) {
    std::vector<int> sp;
    for (int s = 0; s < 12; ++s) sp.push_back(p->formation[s] == SLOT_EMPTY ? -1 : p->chara[p->formation[s]]->sp);
    return sp;
}

// Enemy slot 2's whole buff row up to the first element entry.
std::vector<int> Slot2Buffs(CBattle* b, CParty*) { return std::vector<int>(b->enemyBuff[2], b->enemyBuff[2] + 7); }

void SetGauges(CBattle* b, const std::vector<int>& g) {
    for (int s = 0; s < 12; ++s) b->partyGauge[s] = g[s];
    b->enemyGauge[0] = g[12];
}

TEST_F(SpellTest, ActionsWriteTheBattleOnTheirFrameOnly) {
    const bool underlings = EnemyFactory().maker[80] && EnemyFactory().maker[81];
    // Without the underlings' classes the summon sets the empty slots' positions and
    // leaves them empty; with them each empty slot holds an 80 or an 81.
    const int u = underlings ? 80 : -1;
    std::vector<WriteCase> cases = {
        {"170 empties the target's SP", 170, 80,
         [](CBattle* b, CParty*) {
             b->targetSlot = 2;
             for (int s = 0; s < 4; ++s) b->Member(s)->sp = 40 + s;
         },
         SpOfFront, {40, 41, 42, 43}, {40, 41, 0, 43}},
        {"170 on SP already 0", 170, 80,
         [](CBattle* b, CParty*) {
             b->targetSlot = 0;
             for (int s = 0; s < 4; ++s) b->Member(s)->sp = 0;
         },
         SpOfFront, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"170 on an empty front slot", 170, 80,
         [](CBattle* b, CParty* p) {
             b->targetSlot = 3;
             for (int s = 0; s < 3; ++s) b->Member(s)->sp = 9;
             p->formation[3] = SLOT_EMPTY;
         },
         SpOfFront, {9, 9, 9, -1}, {9, 9, 9, -1}},
        {"191 fills the empty slots 1 and 3", 191, 60,
         [](CBattle* b, CParty*) {
             b->enemy[0] = new CEnemy(b);
             b->enemy[2] = new CEnemy(b);
             b->enemyId[2] = 5;
             for (int s = 1; s < 4; ++s) b->enemyGauge[s] = 1000 * s;
         },
         EnemySlots,
         {-1, 160, 210, 1000, 5, 480, 210, 2000, -1, 320, 90, 3000},
         {u, 200, 220, 1000, 5, 480, 210, 2000, u, 440, 220, 3000}},
        {"191 with every slot filled", 191, 60,
         [](CBattle* b, CParty*) {
             for (int s = 0; s < 4; ++s) {
                 b->enemy[s] = new CEnemy(b);
                 b->enemyId[s] = 10 + s;
             }
         },
         EnemySlots,
         {11, 160, 210, 0, 12, 480, 210, 0, 13, 320, 90, 0},
         {11, 160, 210, 0, 12, 480, 210, 0, 13, 320, 90, 0}},
        {"321 puts the second form into slot 0 in its caster's place", 321, 100,
         [](CBattle* b, CParty*) {
             b->enemy[0] = EnemyFactory().Build(108, b);
             b->enemyId[0] = 108;
             MarkSlotZero(b);
         },
         SlotZero, {108, 320, 200, 4321, 60, 300}, {109, 335, 95, 4321, 60, 300}},
        {"321 with slot 0 empty deletes nothing", 321, 100, [](CBattle* b, CParty*) { MarkSlotZero(b); },
         SlotZero, {-1, 320, 200, 4321, 60, 300}, {109, 335, 95, 4321, 60, 300}},
        {"191 fills a slot emptied by a fallen underling", 191, 60,
         [](CBattle* b, CParty*) {
             for (int s = 0; s < 4; ++s) {
                 b->enemy[s] = new CEnemy(b);
                 b->enemyId[s] = 80;
             }
             b->DeleteEnemy(2);  // it fell: the slot keeps its last id and gauge
             b->enemyGauge[2] = 0;
         },
         EnemySlots,
         {80, 160, 210, 0, -1, 480, 210, 0, 80, 320, 90, 0},
         {80, 160, 210, 0, u, 320, 220, 0, 80, 320, 90, 0}},
        {"309 lifts the lowered stats of enemy slots 0-2 only", 309, 90,
         [](CBattle* b, CParty*) {
             for (int k : {0, 1, 3}) b->enemy[k] = new CEnemy(b);
             for (auto& row : b->enemyBuff)
                 for (int& v : row) v = 0;
             b->enemyBuff[0][BUFF_ATTACK] = -20;
             b->enemyBuff[0][BUFF_MAGIC] = 40;
             b->enemyBuff[0][BUFF_EVASION] = -5;
             b->enemyBuff[0][BUFF_ELEMENT] = -10;  // element entries are not stats
             b->enemyBuff[1][BUFF_ATTACK] = -50;
             b->enemyBuff[2][BUFF_ATTACK] = -40;  // an empty slot's row is not touched
             b->enemyBuff[3][BUFF_ATTACK] = -30;  // nor is slot 3's
         },
         EnemyBuffs,
         {-20, 40, -5, -10, -50, 0, 0, 0, -40, 0, 0, 0, -30, 0, 0, 0},
         {0, 40, 0, -10, 0, 0, 0, 0, -40, 0, 0, 0, -30, 0, 0, 0}},
        {"329 empties the target's gauge", 329, 90,
         [](CBattle* b, CParty*) {
             b->targetSlot = 2;
             SetGauges(b, {6000, 6001, 6002, 6003, 6004, 6005, 6006, 6007, 6008, 6009, 6010, 6011, 4000});
         },
         Gauges, {6000, 6001, 6002, 6003, 6004, 6005, 6006, 6007, 6008, 6009, 6010, 6011, 4000},
         {6000, 6001, 0, 6003, 6004, 6005, 6006, 6007, 6008, 6009, 6010, 6011, 4000}},
        {"329 with a target outside the front row writes nothing", 329, 90,
         [](CBattle* b, CParty*) {
             b->targetSlot = 9;
             SetGauges(b, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
         },
         Gauges, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"331 halves the filled front slots' gauges", 331, 130,
         [](CBattle* b, CParty* p) {
             p->formation[1] = p->formation[3] = SLOT_EMPTY;
             SetGauges(b, {7, 1, 9999, 5001, 8000, 0, 0, 0, 0, 0, 0, 0, 9001});
         },
         Gauges, {7, 1, 9999, 5001, 8000, 0, 0, 0, 0, 0, 0, 0, 9001},
         {3, 1, 4999, 5001, 8000, 0, 0, 0, 0, 0, 0, 0, 9001}},
    };
    // 361 speeds its caster up by 30 within the usual cap; 362 sets 200 whatever it was.
    for (const auto& agility : {std::pair{75, 100}, std::pair{100, 100}, std::pair{-50, -20}, std::pair{150, 100}})
        cases.push_back({"361 raises the caster's agility", 361, 90,
                         [agility](CBattle* b, CParty*) {
                             b->enemy[0] = new CEnemy(b);
                             b->enemyBuff[0][BUFF_AGILITY] = agility.first;
                             b->enemyBuff[1][BUFF_AGILITY] = 7;
                         },
                         Agility, {agility.first, 7}, {agility.second, 7}});
    for (int agility : {150, -50, 0})
        cases.push_back({"362 sets the caster's agility to 200", 362, 90,
                         [agility](CBattle* b, CParty*) {
                             b->enemy[0] = new CEnemy(b);
                             b->enemyBuff[0][BUFF_AGILITY] = agility;
                             b->enemyBuff[1][BUFF_AGILITY] = 7;
                         },
                         Agility, {agility, 7}, {200, 7}});
    cases.push_back({"376 empties the target's gauge, full or not", 376, 90,
                     [](CBattle* b, CParty*) {
                         b->targetSlot = 3;
                         SetGauges(b, {100, 200, 300, 12000, 5, 6, 7, 8, 9, 10, 11, 12, 9000});
                     },
                     Gauges, {100, 200, 300, 12000, 5, 6, 7, 8, 9, 10, 11, 12, 9000},
                     {100, 200, 300, 0, 5, 6, 7, 8, 9, 10, 11, 12, 9000}});
    cases.push_back({"383 empties the SP of every member, the reserve too", 383, 140,
                     [](CBattle* b, CParty* p) {
                         for (int s = 0; s < 12; ++s) p->formation[s] = SLOT_EMPTY;
                         p->formation[0] = 0;
                         p->formation[1] = 1;
                         p->formation[6] = 5;
                         for (int k : {0, 1, 5}) p->chara[k]->sp = 30 + k;
                         p->chara[2]->sp = 99;  // not in the formation: kept
                         (void)b;
                     },
                     SpOfFormation, {30, 31, -1, -1, -1, -1, 35, -1, -1, -1, -1, -1},
                     {0, 0, -1, -1, -1, -1, 0, -1, -1, -1, -1, -1}});
    cases.push_back({"384 lifts the target ally's lowered stats only", 384, 140,
                     [](CBattle* b, CParty*) {
                         b->targetSlot = 2;
                         b->enemy[2] = new CEnemy(b);
                         const int row[7] = {-20, 15, 0, -50, 30, -1, -10};  // the last is an element entry
                         for (int k = 0; k < 7; ++k) b->enemyBuff[2][k] = row[k];
                     },
                     Slot2Buffs, {-20, 15, 0, -50, 30, -1, -10}, {0, 15, 0, 0, 30, 0, -10}});
    kit::SetRasterizer(false);
    for (WriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (int s = 0; s < 4; ++s) {
            delete battle->enemy[s];
            battle->enemy[s] = nullptr;
            battle->enemyId[s] = -1;
            battle->enemyGauge[s] = 0;
            party->formation[s] = s;
            for (int& v : battle->enemyBuff[s]) v = 0;
        }
        const BattlePoint pos[4] = {{320, 200}, {160, 210}, {480, 210}, {320, 90}};
        for (int s = 0; s < 4; ++s) battle->enemyPos[s] = pos[s];
        c.setup(battle.get(), party.get());
        ASSERT_EQ(c.state(battle.get(), party.get()), c.before);
        const std::unique_ptr<CSpell> s(Make(c.id));
        for (int f = 0; s->Animate(f) == 0; ++f) {
            const auto& want = f < c.writeFrame ? c.before : c.after;
            ASSERT_EQ(c.state(battle.get(), party.get()), want) << "after frame " << f;
        }
        EXPECT_EQ(c.state(battle.get(), party.get()), c.after);
        if (underlings && c.id == 191 && c.before != c.after) {  // each underling is 80 or 81
            for (int k : {1, 3}) EXPECT_TRUE(battle->enemyId[k] == 80 || battle->enemyId[k] == 81);
        }
    }
    kit::SetRasterizer(true);
}

// Which sound slot starts on which frame, for every action 168-199.
TEST_F(SpellTest, EnemyActionsOf168To199StartTheirSoundsOnTheirFrames) {
    ExpectCueTables(battle.get(), {
        {168, {{{30}, {0}}, {{60}, {1}}, {{130}, {2, 3}}}},
        {169, {{{30}, {0, 1}}, {{40}, {2}}, {{50}, {1}}}},
        {170, {{{30}, {0, 1}}}},
        {171, {{{30}, {0}}, {{60}, {1, 2}}}},
        {172, {{{30}, {0, 1}}, {{37}, {2}}}},
        {173, {{{30}, {0, 1}}, {{80}, {2, 3}}}},
        {174, {{{30}, {0, 1, 2}}, {{70}, {3, 4}}}},
        {175, {{{30}, {0}}, {{60}, {1}}, {{130}, {2}}}},
        {176, {{{38}, {0}}, {{68}, {1}}, {{112}, {2}}, {{128}, {3, 4}}}},
        {177, {{{30}, {0, 1, 2}}}},
        {178, {{{30}, {0, 1}}, {{55}, {2}}}},
        {179, {{{30}, {0, 1}}}},
        {180, {{{30, 38, 46}, {0}}}},
        {181, {{{30}, {0}}}},
        {182, {{{30, 50, 70}, {0}}, {{30}, {1}}}},
        {183, {{{30}, {0, 1}}}},
        {184, {{{30}, {0, 1}}, {Frames(70, 140, 5), {2}}}},
        {185, {{{20}, {3}}, {{30, 40, 50}, {0}}, {{50}, {1, 2}}, {{80, 90, 100}, {4, 5}}}},  // 3 before the dimming
        {186, {{{30}, {0}}, {{50, 60, 70}, {1}}}},
        {187, {{{30}, {0, 1, 2}}}},
        {188, {{{30, 40, 50, 60}, {0}}, {{40, 50, 60}, {1}}}},
        {189, {{{30}, {0, 1, 2, 3}}}},
        {190, {{{30, 40, 50}, {0}}, {{60}, {1}}, {{80}, {2, 3, 4}}}},
        {191, {{{30}, {0, 1}}}},
        {192, {{{30}, {0, 1, 2}}, {Frames(35, 75, 5), {2}}}},
        {193, {{{30}, {0, 1}}, {Frames(30, 80, 2), {2, 3}}}},
        {194, {{{30}, {0}}, {{38}, {1, 2}}}},
        {195, {{{30}, {0, 1}}}},
        {196, {{{30}, {0, 1, 2}}}},
        {197, {{{30}, {0, 1, 2, 3}}}},
        {198, {{{30}, {0, 1, 2, 3}}}},
        {199, {{{30, 40}, {0, 1}}, {{50}, {0, 1, 2, 3}}, {Frames(50, 130, 5), {4}}}},
    });
}

// Which sound slot starts on which frame, for every action 301-337 that has a class.
TEST_F(SpellTest, EnemyActionsOf301To337StartTheirSoundsOnTheirFrames) {
    const std::vector<CueLine> blasts = {{{30}, {0, 2, 3, 4, 5, 6}}, {Frames(30, 60, 5), {1}}};
    ExpectCueTables(battle.get(), {
        {301, {{{30}, {0}}, {Frames(30, 79), {1, 2, 3}}}},
        {302, {{{30}, {0, 1}}}},
        {303, {{{30}, {0}}, {{32}, {1, 2}}}},  // whatever the formation
        {304, {{{30}, {0, 1}}, {{50}, {2, 3}}}},
        {305, {{{30}, {0}}, {{70}, {1}}, {Frames(90, 114, 3), {2, 3}}}},
        {306, {{{30}, {0}}, {{90}, {1, 2}}}},
        {307, {{{30}, {0}}, {{30, 40, 50, 60}, {1, 2}}}},
        {308, {{Frames(30, 100, 5), {0, 1}}, {{30}, {2}}, {{110}, {3}}}},
        {309, {{{30}, {0, 1}}, {{50}, {2, 3}}}},
        {310, {{{30}, {0}}, {Frames(30, 130, 5), {1, 2}}, {Frames(30, 150, 5), {3}}}},
        {311, {{{30}, {0, 1, 2, 3}}}},
        // 312 and 313 share their scripts with the party's 240 and 211: slot order within a frame.
        {312, {{{30}, {0, 1}}, {{50}, {2}}, {{30}, {3, 4}}, {Frames(30, 130, 4), {5}}, {{50}, {6}}, {{30}, {7}}}},
        {313, {{{30}, {0, 1, 2, 3, 4, 5}}, {Frames(37, 100, 7), {2, 4, 5}}}},
        {314, {{{0}, {2}}, {{30}, {0}}, {{40}, {1}}}},  // 2 on the frame the action is chosen
        {315, {{{30}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}}},
        {316, {{{30}, {0, 1, 2}}}},
        {317, {{{30}, {0, 1}}, {Frames(30, 100, 5), {2, 3}}}},
        {318, {{Frames(30, 210, 10), {0, 1}}}},  // 2 is loaded, never started
        {319, {{Frames(30, 158, 4), {0, 1, 2}}}},
        {320, {{{30}, {0}}, {{38}, {1, 2}}}},
        {322, {{{30}, {0, 1}}, {{50}, {2, 0}}}},
        {324, {{{30}, {0}}, {{70}, {1, 3}}, {Frames(75, 135, 5), {2}}}},
        {325, blasts},
        {326, blasts},
        {327, {{{30}, {0, 1, 2, 3}}}},
        {328, {{{30}, {0, 1, 2, 3}}}},
        {329, {{{30}, {0, 1, 2}}}},
        {330, {{{30}, {0, 1}}, {Frames(52, 88, 4), {2}}}},
        {331, {{{30}, {0, 1, 2, 3, 4, 5}}}},
        {332, {{{30}, {0, 1, 3}}, {{50}, {4, 5, 6}}, {{60}, {2, 5, 6, 7}}}},
        {333, {{{30}, {0}}, {{55}, {1, 2, 3}}}},
        {334, {{{30}, {0}}}},
        {335, {{{30, 40}, {0, 1}}, {{60}, {2, 1}}}},
        {336, {{{30, 60}, {0, 2, 3}}, {{45}, {1, 2, 3}}}},
        {337, {{{30}, {0, 1, 3, 4}}, {{90}, {2, 5}}}},
    });
}

// Which sound slot starts on which frame, for every action 361-384 (373 is a summons).
TEST_F(SpellTest, EnemyActionsOf361To384StartTheirSoundsOnTheirFrames) {
    const std::vector<CueLine> rays = {{{30}, {0, 1, 2, 3}}};
    ExpectCueTables(battle.get(), {
        {361, {{Frames(30, 70, 4), {0, 1, 2, 3}}}},
        {362, {{Frames(30, 63, 3), {0, 1, 2, 3, 4}}}},
        {363, {{{30}, {0, 1}}}},
        {364, {{{32, 40, 48, 56}, {0, 1, 2}}}},
        {365, rays},
        {366, {{{30}, {0, 1}}, {Frames(30, 96, 6), {2}}}},
        {367, {{{30}, {0}}, {Frames(30, 70, 2), {1, 2, 3}}}},  // slot 4 is empty: silent
        {368, {{{30}, {0}}, {{55}, {1, 2, 3}}}},
        {369, {{{30}, {0, 1, 2}}}},
        {370, {{{30}, {0, 1, 2}}}},
        {371, {{Frames(30, 84, 6), {0, 1, 2, 3, 4}}}},
        {372, {{{30}, {0, 1, 2}}}},  // 365's script, but three sounds
        {374, {{Frames(30, 70, 3), {0, 1, 2, 3}}}},
        {375, {{{30}, {0, 1, 2}}, {{50, 54}, {2}}, {Frames(70, 110), {3}}, {{70}, {4}}}},
        {376, {{{30}, {0}}, {Frames(39, 84, 9), {1, 2}}}},  // each ring
        {377, {{{30}, {0}}, {Frames(35, 120, 5), {1, 2, 3}}}},  // each ring
        {378, rays},
        {379, {{Frames(32, 60, 4), {0, 1, 2}}}},
        {380, {{Frames(30, 126, 6), {0, 1, 2, 3}}}},
        {381, {{{30, 50}, {0, 1}}, {{40, 60}, {2, 3}}}},
        {382, {{{30}, {0}}, {{40, 50}, {1, 0}}, {{70}, {0, 1, 2}}}},
        {383, {{{30}, {0, 1}}, {{50}, {2, 3}}}},
        {384, {{{30}, {0}}, {Frames(30, 96, 6), {1, 2}}}},
    });
}

TEST_F(SpellTest, ThePrayerOf384DrawsTheHealingLightOf158FrameForFrame) {
    // Both play the one light from above with the same pictures; only their sounds differ.
    SeedRandom(77);
    const std::unique_ptr<CSpell> heal(Make(158));
    const std::vector<uint32_t> light = FrameHashes(heal.get(), 140);
    SeedRandom(77);
    const std::unique_ptr<CSpell> prayer(Make(384));
    EXPECT_EQ(FrameHashes(prayer.get(), 140), light);
    // 366 draws the same light under its cells, which fall into view from above the screen.
    SeedRandom(77);
    const std::unique_ptr<CSpell> cells(Make(366));
    const std::vector<uint32_t> withCells = FrameHashes(cells.get(), 140);
    EXPECT_EQ(std::vector<uint32_t>(withCells.begin(), withCells.begin() + 31),
              std::vector<uint32_t>(light.begin(), light.begin() + 31));
    EXPECT_NE(withCells[100], light[100]);
}

TEST_F(SpellTest, ParticlePoolsOf353To384MakeTheirCountAndNoMore) {
    // Records of a pool that were ever started (age above 0) once the action has ended.
    const struct {
        const char* what;
        int id, base, records, size, made;
    } cases[] = {
        {"364: four bursts", 364, 0, 20, 3, 4},
        {"371: ten bursts, the last on frame 84", 371, 0, 20, 3, 10},
        {"366: a hundred cells", 366, 3000, 100, 6, 100},
        {"374: twenty bolts, frame 90 finds none free", 374, 0, 20, 5, 20},
        {"374: fifteen sparks a bolt", 374, 100, 300, 7, 300},
        {"375: the burst, two a frame on 70-119", 375, 0, 100, 6, 100},
        {"375: the stars, two a frame on 70-120", 375, 600, 600, 4, 102},
        {"376: six rings", 376, 0, 10, 6, 6},
        {"377: eighteen rings, the last on the end frame", 377, 0, 30, 6, 18},
        {"380: three strafers, frame 48 starts none", 380, 0, 4, 4, 3},
        // 353-360, counted over windows wider than their tables: a full table drops what
        // would follow.
        {"353: fifteen souls", 353, 0, 30, 3, 15},
        {"353: six sparks a soul", 353, 100, 260, 7, 90},
        {"353: eighteen drops a soul", 353, 2000, 520, 7, 270},
        {"354: ten sprites, none from frame 90", 354, 0, 20, 5, 10},
        {"355: fifteen sprites", 355, 0, 200, 3, 15},
        {"356: forty blades", 356, 0, 50, 6, 40},
        {"359: ten bursts", 359, 0, 14, 5, 10},
        {"359: the sparks of five bursts fill the table", 359, 70, 270, 7, 250},
        {"359: twenty-six rings", 359, 5000, 60, 2, 26},
        {"360: twelve strikes", 360, 0, 20, 4, 12},
    };
    kit::SetRasterizer(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<CSpell> s(Make(c.id));
        for (int f = 0; s->Animate(f) == 0; ++f) {
        }
        int made = 0;
        for (int i = 0; i < c.records; ++i) made += s->work[c.base + c.size * i] > 0;
        EXPECT_EQ(made, c.made);
    }
    kit::SetRasterizer(true);
}

TEST_F(SpellTest, TheSplitScreenOf369SlidesTheFieldCapturedOnFrame30) {
    // A red mark on the field before frame 30: captured with the dim over it, the field
    // slides 4 pixels left a frame, drawn opaque while 900 - 10 f is 255 or more.
    const std::unique_ptr<CSpell> s(Make(369));
    for (int f = 0; f < 30; ++f) s->Animate(f);
    ClearDrawTarget();
    DrawRect(96, 36, 104, 44, PackColor(255, 0, 0), 1);
    s->Animate(30);
    for (int f = 31; f <= 40; ++f) {  // drawn from the capture alone
        ClearDrawTarget();
        s->Animate(f);
    }
    const uint32_t* px = kit::FrameBuffer();
    const auto red = [px](int x, int y) { return int(px[y * SCREEN_WIDTH + x] >> 16 & 0xFF); };
    const auto green = [px](int x, int y) { return int(px[y * SCREEN_WIDTH + x] >> 8 & 0xFF); };
    // Frame 40: the mark sits 40 pixels left, under the white flash of 120.
    EXPECT_GE(red(60, 40), 250);
    EXPECT_NEAR(green(60, 40), 120, 4);
    EXPECT_NEAR(red(100, 40), 120, 4);  // where it was, only the flash over black
}

TEST_F(SpellTest, TheCloudsOf195LeaveTheBlendPlainForTheBattlesNextDraw) {
    // From frame 30 the clouds draw additively; the last one gives the blend back plain.
    const auto s = Make(195);
    for (int f = 0; f <= 130; ++f) {
        s->Animate(f);
        ASSERT_EQ(kit::CurrentBlendMode(), BLEND_NONE) << f;
        ASSERT_EQ(kit::CurrentBlendParam(), 0) << f;
    }
}

}  // namespace
