// Enemies 112-155 and 170-173: the plain kinds' AI bands as one table, the bosses' turns as
// one table of (state, seed) -> (action, target) with the state they leave, the six-way
// roll of 148, and the pictures.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "enemies/enemy_test_kit.h"
#include "platform/asset_names.h"
#include "platform/kit.h"

using namespace enemy_test;
using namespace enemy_test::band_names;

namespace {

// Every plain kind's action-roll rows. 118 fights as 89: its second row (104) comes after a
// row that takes every roll, so only the attack is seen. Rows that move on (144, 149, 150)
// and gated rows (134) never miss with the whole front row filled.
const PlainKind kKinds[] = {
    {112, {{49, 164, ROLL25}, {99, 165, ROLL25}}},
    {113, {{24, 111, ROLL45}, {64, 127, ROLL45}, {99, 160, ROLL45}}},
    {114, {{49, 111, ROLL50}, {99, 128, FIRST}}},
    {115, {{24, ATTACK, ROLL50}, {49, 163, ROLL50}, {74, 102, NONE}, {99, 167, NONE}}},
    {116, {{34, 161, ROLL50}, {99, 162, NONE}}},
    {117, {{34, 102, NONE}, {69, 168, NONE}, {99, 162, NONE}}},
    {118, {{99, ATTACK, ROLL50}}},
    {119, {{49, 301, NONE}, {74, 177, NONE}, {99, 140, NONE}}},
    {120, {{49, ATTACK, ROLL50}, {99, 104, ROLL50}}},
    {121, {{99, ATTACK, ROLL50}}},
    {122, {{39, 173, SLOT0}, {59, 166, SLOT0}, {99, 301, SLOT0}}},
    {123, {{30, ATTACK, ROLL50}, {60, 169, ROLL50}, {99, 333, SLOT0}}},
    {124, {{19, 170, ROLL50}, {39, 113, SLOT0}, {59, 301, SLOT0}, {79, 173, SLOT0}, {99, 180, SLOT0}}},
    {127, {{29, 335, ROLL50}, {59, 111, ROLL50}, {79, 333, SLOT0}, {99, 177, SLOT0}}},
    {130, {{19, 111, ROLL45}, {39, 127, ROLL45}, {59, 160, ROLL45}, {79, 302, ROLL45}, {99, 333, SLOT0}}},
    {131, {{39, 154, SLOT0}, {79, 112, NONE}, {99, 113, NONE}}},
    {132, {{39, ATTACK, ROLL50}, {74, 302, ROLL50}, {99, 303, SLOT0}}},
    {134, {{32, 128, ROLL50}, {65, 132, NONE}, {99, 181, NONE}}},
    {136, {{39, 154, NONE}, {79, 348, NONE}, {89, 150, NONE}, {99, 166, NONE}}},
    {137, {{24, 113, NONE}, {49, 138, NONE}, {99, 199, NONE}}},
    {138, {{19, 173, NONE}, {39, 177, NONE}, {59, 140, NONE}, {79, 349, NONE}, {99, 350, NONE}}},
    {139, {{29, ATTACK, ROLL3}, {59, 161, ROLL3}, {99, 150, NONE}}},
    {142, {{49, ATTACK, ROLL45}, {99, 180, NONE}}},
    {143, {{32, 169, ROLL50}, {65, 152, SLOT0}, {99, 155, SLOT0}}},
    {144, {{24, 127, ROLL45}, {49, 335, ROLL45}, {74, 302, ROLL45}, {99, 333, SLOT0}}},
    {145, {{39, 170, ROLL25}, {99, 171, ROLL25}}},
    {147, {{24, ATTACK, ROLL50}, {49, 302, ROLL50}, {74, 303, SLOT0}, {99, 132, SLOT0}}},
    {149, {{24, 133, ROLL25}, {49, 320, ROLL25}, {74, 178, NONE}, {99, 322, NONE}}},
    {150, {{14, 133, ROLL25}, {29, 320, ROLL25}, {44, 173, NONE}, {59, 353, NONE}, {79, 154, NONE}, {99, 155, NONE}}},
    {151, {{99, ATTACK, ROLL50}}},
    {152, {{19, 170, ROLL50}, {39, 166, SLOT0}, {99, 348, SLOT0}}},
    {153, {{14, 154, SLOT0}, {54, 112, NONE}, {69, 113, NONE}, {99, 301, NONE}}},
    {154, {{49, ATTACK, ROLL50}, {99, 354, SLOT0}}},
    {155, {{32, 164, ROLL3}, {99, 355, SLOT0}}},
    {170, {{29, 364, ROLL50}, {59, 371, ROLL50}, {79, 356, SLOT0}, {99, 155, SLOT0}}},
    {172, {{29, ATTACK, ROLL50}, {64, 364, ROLL50}, {99, 354, NONE}}},
};

// Each kind is checked at its home slot (HomeSlot with 2) with 0 in the hp position and a seed of
// seven times its id, so 112 runs on seed 784; every kind gets its own fixed, repeatable rolls.
TEST(Enemies112to173, EveryPlainKindsBandsAsOneTable) {
    // Held for the whole test: every test here that reads Casts() or sweeps turns builds one
    // before its first turn.
    CastRecorder recorder;
    for (const PlainKind& k : kKinds) {
        ExpectBandsOfEveryTurn(k.id, HomeSlot(k.id, 2), 0, k.bands, static_cast<unsigned>(k.id * 7));
        // A fatal failure inside the helper ends the test at once, so one broken kind stops the
        // run instead of failing every later kind too.
        if (HasFatalFailure()) return;
    }
}

TEST(Enemies112to173, EveryTurnOnAThinFrontRowIsLegal) {
    CastRecorder recorder;
    // Goes through 112-155 and 170-173, which is 44 + 4 = 48 ids, the same 48 the picture test
    // counts.
    for (int id = 112; id <= 173; id++) {
        if (id > 155 && id < 170) continue;
        // A sweep that gives back nothing fails the kind; the loop keeps going past such a
        // failure, since EXPECT_FALSE is not fatal.
        EXPECT_FALSE(SweepTurns(id, 24, 60).empty());
        if (HasFatalFailure()) return;
    }
}

TEST(Enemies112to173, Enemy148PicksEachOfItsSixActionsAlike) {
    CastRecorder recorder;
    Arena arena;
    // 0xF fills all four front slots, so no target roll of 148 can miss.
    arena.SetFront(0xF);
    arena.Put(148, 1);
    // Seeded with its id, so the 6000 turns are the same on every run and the counts below stay
    // fixed.
    SeedRandom(148);
    std::map<int, int> seen;
    for (int t = 0; t < 6000; t++) {
        // Cleared before each turn so that index 0 is always this turn's cast.
        Casts().clear();
        arena.Turn(1);
        // at(0) rather than [] so that a turn casting nothing throws and fails, instead of reading
        // an empty vector.
        ASSERT_EQ(Casts().at(0).target, 0);
        seen[Casts()[0].spell]++;
    }
    // Exactly six different spells; with the line below, they must be the six listed.
    ASSERT_EQ(seen.size(), 6u);
    // 6000 turns over six actions expect 1000 each; 120 lets each count drift 12% either way.
    for (int spell : {129, 124, 152, 153, 154, 155}) EXPECT_NEAR(seen[spell], 1000, 120) << spell;
}

// ---- The bosses' turns ----

enum { KEEP = -1 };  // the hp as the previous turn left it

// One turn of a boss case: the hp forced before the turn and the rows its cast is judged by.
struct TurnExpect {
    int hp;                          // set before the turn, or KEEP
    std::vector<Band> bands;         // the action and target by the turn's action roll
    // Used only when the cast matches one of these and not the band its action roll falls in, so a
    // cast that fits its band is never judged by these.
    std::vector<Band> orFresh = {};  // what a fresh roll may give instead (any roll)
};

// One boss scenario, replayed from scratch under twelve seeds, turn by turn.
struct BossCase {
    const char* what;
    int id;
    // 0xF fills slots 0-3, 0b0111 leaves slot 3 empty, and 0b1110 leaves slot 0 empty.
    int front;  // the filled front slots as a bit mask
    void (*setup)(Arena&);
    std::vector<TurnExpect> turns;
    // Runs once after the last turn of each seed; nullptr skips it.
    void (*after)(const Arena&, const CEnemy&);  // the state the last turn leaves
    // Only the Selvane case that sits her in slot 2 sets this.
    int own = -1;                                // its slot; -1: the slot of its battle
};

// The rows of the bosses, as their tables read.
const std::vector<Band> kSelvaneRows = {{19, 340, ROLL50}, {29, 341, SLOT0}, {49, 342, SLOT0},
                                        {69, 132, SLOT0},  {89, 128, ROLL50}, {99, 129, SLOT0}};
// Each Band reads as the highest action roll its row takes, the spell, and how its target is
// found. Rows rise to 99, so here 0-19 gives 170 and 20-39 gives 334.
const std::vector<Band> kNessaretCommon = {{19, 170, ROLL25}, {39, 334, SLOT0}, {59, 113, SLOT0}, {79, 155, SLOT0}, {99, 198, SLOT0}};
// Taken on her third pass above 250000. The cases show exactly 250000 already takes the worn rows
// below.
const std::vector<Band> kNessaretStrong = {{32, 329, ROLL25}, {65, 330, SLOT0}, {99, 331, SLOT0}};
const std::vector<Band> kNessaretWorn = {{32, 330, SLOT0}, {65, 331, SLOT0}, {99, 332, SLOT0}};
// One row to 99: every roll strikes, with a rolled target.
const std::vector<Band> kTamskStrike = {{99, 336, ROLL50}};
// Tamsk's third and sixth passes above 200000; the worn beat below replaces it at 200000 and
// under.
const std::vector<Band> kTamskStrongBeat = {{29, 140, SLOT0}, {59, 142, SLOT0}, {89, 129, SLOT0}, {99, 150, SLOT0}};
const std::vector<Band> kTamskWornBeat = {{29, 199, SLOT0}, {59, 198, SLOT0}, {89, 144, SLOT0}, {99, 150, SLOT0}};
// Its ninth pass above 200000; at 200000 it has three rows instead of two.
const std::vector<Band> kTamskStrongClose = {{49, 337, SLOT0}, {99, 338, SLOT0}};
const std::vector<Band> kTamskWornClose = {{24, 337, SLOT0}, {49, 338, SLOT0}, {99, 339, SLOT0}};
const std::vector<Band> kIsoletRows = {{24, 128, ROLL50}, {49, 387, ROLL50}, {64, 333, NONE},
                                       {79, 356, NONE},   {89, 144, NONE},   {99, 129, NONE}};
// The same six spells as 148's roll and 175's round, split into uneven bands.
const std::vector<Band> k125Songs = {{14, 129, SLOT0}, {29, 124, SLOT0}, {44, 152, SLOT0},
                                     {59, 153, SLOT0}, {79, 154, SLOT0}, {99, 155, SLOT0}};

// A single row up to 99, so every action roll casts `spell` with `aim`.
std::vector<Band> Only(int spell, int aim) { return {{99, spell, aim}}; }

// Selvane's slot 0 with every buff raised and every ailment set, to see which she clears.
void MarkSlot0(Arena& a) {
    // 20 and 7 are not 0, so a cleared slot shows plainly against an untouched one.
    for (int& b : a.battle.enemyBuff[0]) b = 20;
    for (int& c : a.battle.enemyAilment[0]) c = 7;
}
void ExpectSlot0Cleared(const Arena& a, bool cleared) {
    // A clear zeroes only the buffs below BUFF_ELEMENT; those from BUFF_ELEMENT up must keep 20
    // either way.
    for (int b = 0; b < BUFF_COUNT; b++) EXPECT_EQ(a.battle.enemyBuff[0][b], cleared && b < BUFF_ELEMENT ? 0 : 20) << "buff " << b;
    for (int c : a.battle.enemyAilment[0]) EXPECT_EQ(c, cleared ? 0 : 7);
}
// The state her change of phase leaves: work[4] at 1 and both resistances at 50, with hp and
// agility given by the case.
void ExpectChanged(const CEnemy& e, int hp, int agility) {
    EXPECT_EQ(e.work[4], 1);
    EXPECT_EQ(e.hp, hp);
    EXPECT_EQ(e.agility, agility);
    EXPECT_EQ(e.ailmentResist[AILMENT_PARALYSIS], 50);
    EXPECT_EQ(e.debuffResist, 50);
}
void SlowSelvane(Arena& a, int agilityBuff) {
    // -15 gives her 341 in the cases below, while -14 leaves her rows.
    a.battle.enemyBuff[0][BUFF_AGILITY] = agilityBuff;
    // Members 0-2 each have attack or magic lowered; member 3 neither.
    a.battle.partyBuff[0][BUFF_ATTACK] = -10;
    // Member 2 has attack -1 but magic +10, and still counts as weakened. With front 0b0111 member
    // 3 is out of the front row, so every member in front is weakened and she keeps her rows.
    a.battle.partyBuff[1][BUFF_MAGIC] = -5;
    a.battle.partyBuff[2][BUFF_ATTACK] = -1;
    a.battle.partyBuff[2][BUFF_MAGIC] = 10;
}

// Each case is traced through twelve seeds, so any band reached by a listed turn must hold under
// every seed.
const BossCase kBossCases[] = {
    // Selvane (129): regeneration, one change of phase, then 343 every turn.
    {"129: her first turn, at full hp", 129, 0xF, nullptr, {{KEEP, Only(344, SLOT0)}},
     [](const Arena&, const CEnemy& e) { EXPECT_EQ(e.hp, e.maxHp); }},
    {"129 at 688000 regenerates to exactly 700000 and keeps her phase", 129, 0xF, MarkSlot0,
     {{KEEP, Only(344, SLOT0)}, {688000, kSelvaneRows}},
     [](const Arena& a, const CEnemy& e) {
         // 688000 plus 12000 is 700000, the same 12000 each 343 turn adds once she has changed.
         EXPECT_EQ(e.hp, 700000);
         EXPECT_EQ(e.work[4], 0);
         // Her agility is still 188, as it was before.
         EXPECT_EQ(e.agility, 188);
         // Staying in her phase, she clears nothing: the 20s and 7s stay.
         ExpectSlot0Cleared(a, false);
     }},
    {"129 at 687999 changes, then casts 343 quicker each turn", 129, 0xF, MarkSlot0,
     {{KEEP, Only(344, SLOT0)}, {687999, Only(345, SLOT0)}, {KEEP, Only(343, SLOT0)}, {KEEP, Only(343, SLOT0)}},
     [](const Arena& a, const CEnemy& e) {
         // 687999 changes her to 80000 hp and 240 agility, then the two 343 turns add 12000 and 24
         // each: 104000 and 288.
         ExpectChanged(e, 80000 + 2 * 12000, 240 + 2 * 24);
         // The change clears slot 0.
         ExpectSlot0Cleared(a, true);
     }},
    {"129 changing below 80000 is raised to it", 129, 0xF, nullptr,
     {{KEEP, Only(344, SLOT0)}, {10000, Only(345, SLOT0)}},
     [](const Arena&, const CEnemy& e) { ExpectChanged(e, 80000, 240); }},
    {"129 away from slot 0, which is empty: she changes and writes nothing there", 129, 0xF, MarkSlot0,
     {{KEEP, Only(344, SLOT0)}, {100000, Only(345, SLOT0)}},
     [](const Arena& a, const CEnemy& e) {
         // From 100000 the change also lands on 80000, so in each shown case the change sets
         // 80000.
         ExpectChanged(e, 80000, 240);
         // She sits in slot 2, so enemy slot 0 holds no enemy and its marks stay.
         ExpectSlot0Cleared(a, false);
     },
     2},
    {"129 slowed to -15 with a member unweakened: 341", 129, 0xF, [](Arena& a) { SlowSelvane(a, -15); },
     {{KEEP, Only(344, SLOT0)}, {KEEP, Only(341, SLOT0)}, {KEEP, Only(341, SLOT0)}}, nullptr},
    {"129 slowed to -14: her rows", 129, 0xF, [](Arena& a) { SlowSelvane(a, -14); },
     {{KEEP, Only(344, SLOT0)}, {KEEP, kSelvaneRows}, {KEEP, kSelvaneRows}}, nullptr},
    {"129 slowed to -15, every member in front weakened: her rows", 129, 0b0111, [](Arena& a) { SlowSelvane(a, -15); },
     {{KEEP, Only(344, SLOT0)}, {KEEP, kSelvaneRows}, {KEEP, kSelvaneRows}}, nullptr},

    // Nessaret (126): her first pass, then every third pass by her hp.
    {"126 at exactly 250000 takes her worn rows", 126, 0xF, nullptr,
     {{KEEP, Only(332, SLOT0)}, {KEEP, kNessaretCommon}, {250000, kNessaretWorn}, {KEEP, kNessaretCommon},
      {KEEP, kNessaretCommon}, {KEEP, kNessaretWorn}},
     nullptr},
    {"126 at 250001 takes her strong rows", 126, 0xF, nullptr,
     {{KEEP, Only(332, SLOT0)}, {KEEP, kNessaretCommon}, {250001, kNessaretStrong}, {KEEP, kNessaretCommon},
      {KEEP, kNessaretCommon}, {KEEP, kNessaretStrong}},
     nullptr},

    // Tamsk (128): nine passes, by its hp.
    {"128 at exactly 200000 takes its worn rows", 128, 0xF, nullptr,
     {{KEEP, kTamskStrike}, {KEEP, kTamskStrike}, {200000, kTamskWornBeat}, {KEEP, kTamskStrike}, {KEEP, kTamskStrike},
      {KEEP, kTamskWornBeat}, {KEEP, kTamskStrike}, {KEEP, kTamskStrike}, {KEEP, kTamskWornClose}},
     nullptr},
    {"128 at 200001 takes its strong rows", 128, 0xF, nullptr,
     {{KEEP, kTamskStrike}, {KEEP, kTamskStrike}, {200001, kTamskStrongBeat}, {KEEP, kTamskStrike}, {KEEP, kTamskStrike},
      {KEEP, kTamskStrongBeat}, {KEEP, kTamskStrike}, {KEEP, kTamskStrike}, {KEEP, kTamskStrongClose}},
     nullptr},

    // Isolet (173): each mark once for sure, then a fresh chance.
    {"173 crosses 360000, 120000 and 48000 in turn", 173, 0xF, nullptr,
     {{360000, kIsoletRows},
      {359999, Only(388, NONE)},
      {KEEP, kIsoletRows, Only(388, NONE)},
      {KEEP, kIsoletRows, Only(388, NONE)},
      {119999, Only(389, NONE)},
      {KEEP, kIsoletRows, {{99, 389, NONE}, {99, 388, NONE}}},
      {47999, Only(389, NONE)},
      {KEEP, Only(389, NONE)}},
     [](const Arena&, const CEnemy& e) {
         // After all three marks are crossed, work[3] and work[4] both end at 1.
         EXPECT_EQ(e.work[3], 1);
         EXPECT_EQ(e.work[4], 1);
     }},
    {"173 straight below 120000: 389, then 388", 173, 0xF, nullptr,
     {{119999, Only(389, NONE)}, {KEEP, Only(388, NONE)}, {KEEP, kIsoletRows, {{99, 389, NONE}, {99, 388, NONE}}}},
     nullptr},

    // Fixed openings and cycles.
    {"125: a song first, then blades, then strikes", 125, 0xF, nullptr,
     {{KEEP, k125Songs}, {KEEP, {{74, 157, ROLL25}, {99, 156, SLOT0}}}, {KEEP, {{49, 111, ROLL50}, {99, 160, ROLL50}}},
      {KEEP, k125Songs}},
     nullptr},
    {"135 hardens on its first turn", 135, 0xF, nullptr,
     {{KEEP, Only(347, SLOT0)}, {KEEP, {{49, ATTACK, ROLL50}, {99, 104, ROLL50}}}}, nullptr},
    {"141: 162, 167, 349 and again, whatever its rolls", 141, 0xF, nullptr,
     {{KEEP, Only(162, NONE)}, {KEEP, Only(167, NONE)}, {KEEP, Only(349, NONE)}, {KEEP, Only(162, NONE)},
      {KEEP, Only(167, NONE)}, {KEEP, Only(349, NONE)}},
     nullptr},
    {"171: 107's cycle, with 144 on its twelfth pass", 171, 0xF, nullptr,
     {{KEEP, Only(144, NONE)}, {KEEP, Only(104, ROLL50)}, {KEEP, Only(111, ROLL50)}, {KEEP, Only(104, ROLL50)},
      {KEEP, Only(144, NONE)}, {KEEP, Only(104, ROLL50)}, {KEEP, Only(111, ROLL50)}, {KEEP, Only(104, ROLL50)},
      {KEEP, Only(144, NONE)}, {KEEP, Only(104, ROLL50)}, {KEEP, Only(111, ROLL50)}, {KEEP, Only(144, NONE)},
      {KEEP, Only(104, ROLL50)}, {KEEP, Only(144, NONE)}},
     nullptr},
    {"172 slowed: 346", 172, 0xF, [](Arena& a) { a.battle.enemyBuff[0][BUFF_AGILITY] = -1; },
     {{KEEP, Only(346, NONE)}, {KEEP, Only(346, NONE)}}, nullptr},

    // The remembered slot: with front slot 0 empty, its sweeps wait for a new target.
    {"134 with front slot 0 empty before its first target roll", 134, 0b1110, nullptr,
     {{KEEP, {{32, 128, ROLL50}, {99, NEW_PASS, NONE}}}}, nullptr},

    // The last living enemy.
    {"133 alone: 354", 133, 0xF, nullptr, {{KEEP, Only(354, SLOT0)}, {KEEP, Only(354, SLOT0)}}, nullptr},
    {"133 with an ally: its rows, 138 on work[0]", 133, 0xF, [](Arena& a) { a.PutAlly(3, 1000); },
     {{KEEP, {{49, 150, SLOT0}, {99, 138, WORK0}}}, {KEEP, {{49, 150, SLOT0}, {99, 138, WORK0}}}}, nullptr},
    {"140 alone: 346", 140, 0xF, nullptr, {{KEEP, Only(346, SLOT0)}, {KEEP, Only(346, SLOT0)}},
     [](const Arena&, const CEnemy& e) { EXPECT_EQ(e.magic, 3000); }},
    {"140 with an ally: its rows; 158 raises its magic", 140, 0xF, [](Arena& a) { a.PutAlly(3, 1000); },
     {{KEEP, {{59, 158, SLOT0}, {79, 150, SLOT0}, {99, 138, SLOT0}}}},
     [](const Arena&, const CEnemy& e) { EXPECT_EQ(e.magic, Casts().back().spell == 158 ? 16234 : 3000); }},
    {"146 alone: 350 on a fresh roll, ahead of its first turn's 352", 146, 0xF, nullptr,
     {{KEEP, Only(352, SLOT0), Only(350, SLOT0)},
      {KEEP, {{33, 157, ROLL25}, {66, 352, SLOT0}, {99, 158, SLOT0}}, Only(350, SLOT0)}},
     nullptr},
    {"146 with an ally: 352, then its rows", 146, 0xF, [](Arena& a) { a.PutAlly(3, 1000); },
     {{KEEP, Only(352, SLOT0)}, {KEEP, {{33, 157, ROLL25}, {66, 352, SLOT0}, {99, 158, SLOT0}}}}, nullptr},
};

// Each seed gets a new Arena, so no state leaks between seeds or cases.
TEST(Enemies112to173, BossTurnsByStateAndSeed) {
    CastRecorder recorder;
    for (const BossCase& c : kBossCases) {
        for (unsigned seed = 1; seed <= 12; seed++) {
            SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
            Arena arena;
            arena.SetFront(c.front);
            // Without an own slot the case uses HomeSlot with 0.
            const int own = c.own >= 0 ? c.own : HomeSlot(c.id, 0);
            CEnemy* e = arena.Put(c.id, own);
            // Runs after Put, so it can change the battle around the placed boss.
            if (c.setup) c.setup(arena);
            // Seeded after setup, so setup draws nothing from the seeded sequence.
            SeedRandom(seed);
            for (size_t t = 0; t < c.turns.size(); t++) {
                SCOPED_TRACE("turn " + std::to_string(t + 1));
                const TurnExpect& x = c.turns[t];
                // KEEP leaves the hp the last turn left, including any regeneration.
                if (x.hp != KEEP) e->hp = x.hp;
                Casts().clear();
                arena.Turn(own);
                // Exactly one cast a turn; with none, the lines below would read past the end.
                ASSERT_EQ(Casts().size(), 1u);
                const CastRecord& cast = Casts()[0];
                // work[2] holds the turn's final action roll; BandOf picks the row that covers it.
                const Band* band = &BandOf(x.bands, e->work[2]);
                for (const Band& fresh : x.orFresh)
                    if (cast.spell == fresh.spell && cast.spell != band->spell) band = &fresh;
                // NEW_PASS marks a roll that must lead to a new pass, so a turn whose final roll
                // lands there is wrong.
                ASSERT_NE(band->spell, NEW_PASS) << "a turn ended on roll " << e->work[2];
                ASSERT_EQ(cast.spell, band->spell) << "roll " << e->work[2];
                // work[1] holds the target roll; ExpectedTarget turns it and the band's aim into
                // the slot expected.
                ASSERT_EQ(cast.target, ExpectedTarget(*band, *e, own)) << "target roll " << e->work[1];
                // Only rolled aims are checked to hit a filled party slot; NONE, SLOT0 and WORK0
                // are fixed by the band.
                if (band->aim != NONE && band->aim != SLOT0 && band->aim != WORK0) {
                    EXPECT_NE(arena.party.formation[cast.target], SLOT_EMPTY);
                }
            }
            if (c.after) c.after(arena, *e);
            // A fatal failure in any seed stops the test, as the first seed's message is the one
            // to read.
            if (HasFatalFailure()) return;
        }
    }
}

// The ranges are inclusive: 6+6+6+6+7+7+6+4 gives 48 enemies.
TEST(Enemies112to173, PicturesByFloorAndTheSharedOne) {
    const std::set<std::string> files = ExpectPictures({
        {112, 117, "img/Enemy_13F_"}, {118, 123, "img/Enemy_14F_"}, {124, 129, "img/Enemy_BOSS_"},
        {130, 135, "img/Enemy_15F_"}, {136, 142, "img/Enemy_16F_"}, {143, 149, "img/Enemy_17F_"},
        {150, 155, "img/Enemy_18F_"}, {170, 173, "img/Enemy_BOSS_"},
    });
    // 48 files for 48 ids, so no two ids in these ranges share a picture.
    EXPECT_EQ(files.size(), 48u);  // one file each; 171's is that of the beast of 107 and 110
    // 107 is outside the ranges, so 171 sharing its file leaves the count above at 48.
    EXPECT_EQ(std::string(assets::ENEMY_PICTURE[171]), assets::ENEMY_PICTURE[107]);
}

}  // namespace
