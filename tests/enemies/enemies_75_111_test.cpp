// Enemies 75-111: the plain kinds' AI bands as one table, Ormelda's phases when her hp
// crosses both marks between two turns, the quick-turn chains of the second form of the
// group 27 boss by length, and the pictures.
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

// Every plain kind's action-roll rows. 89's second row (104) comes after a row that takes
// every roll, so only the attack is seen.
const PlainKind kKinds[] = {
    {76, {{24, ATTACK, ROLL50}, {74, 186, ROLL50}, {99, 187, NONE}}},
    {77, {{29, 186, ROLL50}, {59, 187, NONE}, {89, 188, NONE}, {99, 189, OWN}}},
    {80, {{39, ATTACK, ROLL50}, {79, 127, ROLL50}, {99, 160, ROLL50}}},
    {81, {{34, 170, ROLL25}, {49, 133, ROLL25}, {99, NEW_PASS, NONE}}},
    {82, {{32, 197, ROLL25}, {65, 133, ROLL25}, {99, 198, SLOT0}}},
    {84, {{64, ATTACK, ROLL40}, {99, 102, NONE}}},
    {86, {{29, 133, ROLL25}, {69, 153, SLOT0}, {99, 102, SLOT0}}},
    {87, {{99, ATTACK, ROLL50}}},
    {88, {{49, ATTACK, ROLL50}, {99, 104, ROLL50}}},
    {89, {{99, ATTACK, ROLL50}}},
    {90, {{29, 169, ROLL50}, {59, 170, ROLL25}, {99, 152, SLOT0}}},
    {91, {{24, ATTACK, ROLL50}, {59, 104, ROLL50}, {99, 199, SLOT0}}},
    {92, {{24, 111, ROLL45}, {64, 127, ROLL45}, {99, 160, ROLL45}}},
    {93, {{49, 301, WORK0}, {99, 113, WORK0}}},
    {94, {{29, 169, ROLL50}, {59, 170, ROLL25}, {99, 154, SLOT0}}},
    {95, {{24, ATTACK, ROLL50}, {59, 104, ROLL50}, {99, 199, SLOT0}}},
    {96, {{65, ATTACK, ROLL45}, {99, 180, NONE}}},
    {97, {{32, 179, FIRST}, {65, 165, ROLL50}, {99, 112, NONE}}},
    {98, {{49, 301, NONE}, {74, 177, NONE}, {99, 150, NONE}}},
    {99, {{29, ATTACK, ROLL50}, {59, 137, ROLL50}, {99, 132, NONE}}},
    {100, {{29, ATTACK, ROLL50}, {59, 111, ROLL50}, {99, 161, ROLL50}}},
    {101, {{34, ATTACK, ROLL50}, {69, 303, SLOT0}, {99, 302, FIRST}}},
    {102, {{99, ATTACK, ROLL50}}},
    {103, {{24, ATTACK, ROLL50}, {59, 104, ROLL50}, {99, 199, SLOT0}}},
    {111, {{24, 125, ROLL50}, {49, 166, SLOT0}, {74, 155, SLOT0}, {99, 138, SLOT0}}},
};

TEST(Enemies75to111, EveryPlainKindsBandsAsOneTable) {
    CastRecorder recorder;
    for (const PlainKind& k : kKinds) {
        ExpectBandsOfEveryTurn(k.id, HomeSlot(k.id, 2), 0, k.bands, static_cast<unsigned>(k.id * 7));
        if (HasFatalFailure()) return;
    }
}

TEST(Enemies75to111, EveryTurnOnAThinFrontRowIsLegal) {
    CastRecorder recorder;
    for (int id = 75; id <= 111; id++) {
        EXPECT_FALSE(SweepTurns(id, 24, 60).empty());
        if (HasFatalFailure()) return;
    }
}

// ---- Ormelda: phases by hp, the picture a turn behind ----

TEST(Enemies75to111, OrmeldaSkipsHerPicturesWhenHerHpCrossesBothMarksAtOnce) {
    struct Case {
        const char* what;
        std::vector<int> hpBeforeTurn;  // her hp before each turn
        std::vector<int> actions;       // the first turns' actions
    };
    const Case cases[] = {
        {"one mark a turn", {300000, 300000, 150000, 150000}, {383, 385, 383, 386}},
        {"both marks at once", {150000, 150000}, {383, 383}},
        {"the second mark before the picture", {300000, 150000}, {383, 383}},
    };
    CastRecorder recorder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Arena arena;
        arena.SetFront(0xF);
        CEnemy* e = arena.Put(85, 0);
        SeedRandom(85);
        for (size_t t = 0; t < c.hpBeforeTurn.size(); t++) {
            e->hp = c.hpBeforeTurn[t];
            Casts().clear();
            arena.Turn(0);
            EXPECT_EQ(Casts().at(0).spell, c.actions[t]) << "turn " << t;
        }
        // From then on no picture change comes, whatever the turns.
        const bool skipped = c.actions.back() == 383;
        for (int t = 0; t < 200; t++) {
            Casts().clear();
            arena.Turn(0);
            const int spell = Casts().at(0).spell;
            if (skipped) {
                EXPECT_TRUE(spell != 385 && spell != 386) << "turn " << t;
            }
            EXPECT_NE(spell, 383);
        }
        EXPECT_EQ(e->work[3], 2);
        EXPECT_EQ(e->work[6], skipped ? 0 : 2);
    }
}

// ---- The second form of the group 27 boss: quick-turn chains ----

TEST(Enemies75to111, ChainsOfTheSecondFormByLength) {
    // Many battles of a fresh 109. A chain of 327 is three to seven casts; a chain of 325 two
    // to six, closed by one 326; three rolled actions follow each chain, and the chains
    // alternate, 327 first. Every length shows up.
    CastRecorder recorder;
    std::map<int, int> singleLengths, partyLengths;
    for (unsigned seed = 0; seed < 300; seed++) {
        Arena arena;
        arena.SetFront(0b1110);
        CEnemy* e = arena.Put(109, 0);
        SeedRandom(seed);
        std::vector<int> spells;
        for (int t = 0; t < 60; t++) {
            Casts().clear();
            arena.Turn(0);
            const CastRecord& c = Casts().at(0);
            spells.push_back(c.spell);
            if (c.spell == 327) {
                ASSERT_EQ(c.target, 1);  // the first member
            } else {
                ASSERT_EQ(c.target, 0);
            }
        }
        ASSERT_EQ(spells[0], 327);
        ASSERT_EQ(spells[1], 327);
        ASSERT_EQ(spells[2], 327);
        // Cut the turns into runs: a chain, then three rolled actions.
        size_t i = 0;
        bool single = true;
        while (i < spells.size()) {
            const int link = single ? 327 : 325;
            size_t n = 0;
            while (i + n < spells.size() && spells[i + n] == link) n++;
            if (i + n >= spells.size()) break;  // cut off by the end of the battle
            int length = static_cast<int>(n);
            if (!single) {
                ASSERT_EQ(spells[i + n], 326) << "seed " << seed;
                n++;
            }
            (single ? singleLengths : partyLengths)[length]++;
            i += n;
            for (int k = 0; k < 3 && i < spells.size(); k++, i++) {
                const int s = spells[i];
                ASSERT_TRUE(s == 319 || s == 140 || s == 324) << "seed " << seed << " turn " << i << " " << s;
            }
            single = !single;
        }
        (void)e;
    }
    EXPECT_EQ(singleLengths.begin()->first, 3);
    EXPECT_EQ(singleLengths.rbegin()->first, 7);
    EXPECT_EQ(singleLengths.size(), 5u);
    EXPECT_EQ(partyLengths.begin()->first, 2);
    EXPECT_EQ(partyLengths.rbegin()->first, 6);
    EXPECT_EQ(partyLengths.size(), 5u);
}

TEST(Enemies75to111, PicturesByFloorAndTheSharedOnes) {
    ExpectPictures({
        {75, 85, "img/Enemy_BOSS_"}, {86, 91, "img/Enemy_10F_"}, {92, 97, "img/Enemy_11F_"},
        {98, 103, "img/Enemy_12F_"}, {104, 111, "img/Enemy_BOSS_"},
    });
    const std::string p = assets::ENEMY_PICTURE[85];
    EXPECT_EQ(p.substr(p.size() - 5), "1.png");  // her later forms end in 2 and 3
    for (auto [a, b] : {std::pair{77, 76}, {78, 76}, {106, 79}, {111, 82}, {110, 107}})
        EXPECT_EQ(std::string(assets::ENEMY_PICTURE[a]), assets::ENEMY_PICTURE[b]) << a;
}

// ---- Bosses on a pass counter: the fixed beats ----

TEST(Enemies75to111, FixedBeatsOfThePassCounters) {
    // With a full front row no pass is lost, so turn n is pass n. 75: 184 on passes 4, 14,
    // 24, 185 on 9, 19, 29, the stance in its defence and spirit; 78: 189 on pass 1 and every
    // sixth, 190 on pass 2 and every fifth but the thirtieth; 106: 196 every eighth pass.
    struct Beat {
        int id;
        int pass;
        int spell;
    };
    const Beat beats[] = {
        {75, 4, 184}, {75, 14, 184}, {75, 24, 184}, {75, 9, 185}, {75, 19, 185}, {75, 29, 185},
        {78, 1, 189}, {78, 2, 190}, {78, 5, 190}, {78, 6, 189}, {78, 25, 190}, {78, 30, 189},
        {106, 8, 196}, {106, 16, 196},
    };
    CastRecorder recorder;
    for (int id : {75, 78, 106}) {
        Arena arena;
        arena.SetFront(0xF);
        const int own = HomeSlot(id, 0);
        CEnemy* e = arena.Put(id, own);
        for (int s = 0; s < ENEMY_SLOTS; s++)
            if (s != own) arena.PutAlly(s, 100000);
        SeedRandom(static_cast<unsigned>(id));
        for (int pass = 1; pass <= 30; pass++) {
            Casts().clear();
            arena.Turn(own);
            const int spell = Casts().at(0).spell;
            for (const Beat& b : beats)
                if (b.id == id && b.pass == pass) {
                    EXPECT_EQ(spell, b.spell) << id << " pass " << pass;
                }
            if (id == 75) {
                const bool guarded = (pass / 5) % 2 == 0;
                EXPECT_EQ(e->defence, guarded ? 3200 : 1600) << pass;
                EXPECT_EQ(e->spirit, guarded ? 1600 : 3200) << pass;
                if (spell == 184) {
                    EXPECT_EQ(Casts()[0].target, 0);
                }
            }
            if (id == 78 && spell == 190) {
                EXPECT_TRUE(pass == 2 || pass % 5 == 0) << pass;
            }
        }
    }
}

TEST(Enemies75to111, CallixCallsHerSoldiersByHowManyStand) {
    // Her first turn calls them whatever the roll, with no follow-up; later, alone she calls
    // them four times in five, with one soldier left about three times in ten, with two never;
    // after a later call comes 193 on her next turn.
    CastRecorder recorder;
    struct Case {
        int allies;  // soldiers standing
        int percent;
    };
    for (const Case c : {Case{0, 80}, Case{1, 30}, Case{2, 0}, Case{3, 0}}) {
        int calls = 0, turns = 0;
        for (unsigned seed = 0; seed < 400; seed++) {
            Arena arena;
            arena.SetFront(0xF);
            CEnemy* e = arena.Put(79, 0);
            SeedRandom(seed);
            Casts().clear();
            arena.Turn(0);
            ASSERT_EQ(Casts().at(0).spell, 191);
            ASSERT_EQ(e->work[4], 0);
            for (int s = 1; s <= c.allies; s++) arena.PutAlly(s, 1000);
            e->work[3] = 1 + static_cast<int>(seed % 4);  // passes 2-5: no call of its own
            Casts().clear();
            arena.Turn(0);
            turns++;
            if (Casts().at(0).spell != 191) continue;
            calls++;
            EXPECT_EQ(e->work[4], 1);
            Casts().clear();
            if (e->work[3] % 6 == 5) e->work[3]++;  // not onto a pass of 196
            arena.Turn(0);
            const int next = Casts().at(0).spell;
            EXPECT_TRUE(next == 193 || next == 191) << next;
        }
        EXPECT_NEAR(calls * 100.0 / turns, c.percent, 6.0) << c.allies << " soldiers";
    }
}

}  // namespace
