// The party spells of roster 13-19 (ids 66-99): the battle state the animations and
// constructors write (their copies of enemy actions: anchored_scripts_test.cpp).
#include <vector>

#include "party/chara.h"
#include "spell_fixture.h"

namespace {

TEST_F(SpellTest, PartySpellsWriteTheBattleOnlyThroughItsClamps) {
    // (spell, caster slot, target slot, buff row before, row after the end frame).
    struct Case {
        const char* what;
        int id, acting, target;
        std::vector<int> before, after;  // the 12 entries of the written row
    };
    const std::vector<int> untouched = {-30, 40, -50, 0, 0, -10, -20, 5, 0, 0, 0, 0};
    const Case cases[] = {
        {"74 raises the caster's agility", 74, 2, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0}},
        {"74 caps at +100", 74, 2, 0, {0, 0, 0, 0, 80, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0}},
        {"74 keeps +100", 74, 2, 0, {0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0}},
        {"74 lifts -50 to -20", 74, 2, 0, {-5, 7, 0, 0, -50, 0, 0, 0, 0, 0, 0, 0},
         {-5, 7, 0, 0, -20, 0, 0, 0, 0, 0, 0, 0}},
        {"93 clears lowered buffs of the target", 93, 0, 2, {-50, 30, -1, 0, 0, -50, -10, -20, 0, 0, 0, 0},
         {0, 30, 0, 0, 0, 0, -10, -20, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        battle->actingSide = SIDE_PARTY;
        battle->actingSlot = c.acting;
        battle->targetSlot = c.target;
        const int row = c.id == 74 ? c.acting : c.target;
        const int other = row == 3 ? 1 : 3;
        for (int k = 0; k < 12; ++k) {
            battle->partyBuff[row][k] = c.before[k];
            battle->partyBuff[other][k] = untouched[k];
        }
        const std::unique_ptr<CSpell> s(Make(c.id));
        int end = 0;
        for (const ActionEnd& a : kActionEnds66to99)
            if (a.id == c.id) end = a.end;
        for (int f = 0; f < end; ++f) s->Animate(f);
        for (int k = 0; k < 12; ++k) ASSERT_EQ(battle->partyBuff[row][k], c.before[k]) << "before the end, " << k;
        EXPECT_EQ(s->Animate(end), 1);
        for (int k = 0; k < 12; ++k) {
            EXPECT_EQ(battle->partyBuff[row][k], c.after[k]) << k;
            EXPECT_EQ(battle->partyBuff[other][k], untouched[k]) << k;
        }
    }
}

TEST_F(SpellTest, LevelPoisonsAreFixedWhenTheSpellIsBuilt) {
    // 67: ten times the caster's level; 83: twenty-five times.
    battle->actingSide = SIDE_PARTY;
    battle->actingSlot = 1;
    CChara* caster = party->chara[party->formation[1]];
    for (const auto& c : {std::tuple{67, 12, 120}, std::tuple{83, 12, 300}, std::tuple{83, 13, 325},
                          std::tuple{83, 1, 25}, std::tuple{67, 40, 400}}) {
        const auto [id, level, poison] = c;
        caster->level = level;
        const auto s = Make(id);
        caster->level = 99;  // read when built, not later
        EXPECT_EQ(s->ailment[AILMENT_POISON], poison) << id << " at level " << level;
    }
    // An empty acting slot reads no record.
    party->formation[1] = SLOT_EMPTY;
    EXPECT_EQ(Make(83)->ailment[AILMENT_POISON], 0);
}

TEST_F(SpellTest, OwnSideSpellsLightTheChosenMembersPanel) {
    // 73, 78, 93 and 94 draw on the target member's panel, 98 on the caster's own; the
    // panel two slots away stays dark.
    battle->actingSide = SIDE_PARTY;
    const struct {
        int id, frame;
    } cases[] = {{73, 34}, {78, 60}, {93, 60}, {94, 70}, {98, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        battle->actingSlot = 3;
        battle->targetSlot = 3;
        const std::unique_ptr<CSpell> s(Make(c.id));
        for (int f = 0; f <= c.frame; ++f) {
            ClearDrawTarget();
            s->Animate(f);
        }
        EXPECT_GT(Brightest(242 + 114 * 3, 406, 12), 60);
        EXPECT_LT(Brightest(242 + 114 * 1, 406, 12), 30);
    }
}

}  // namespace

namespace {

// Which sound slot starts on which frame, for the spells of roster 13-19.
TEST_F(SpellTest, PartySpellsOf66To99StartTheirSoundsOnTheirFrames) {
    battle->actingSide = SIDE_PARTY;
    // 74: the run-up sound five frames before each of the first eleven dashes, the dash pair
    // with each, and all three every third frame of the closing flurry.
    const std::vector<int> runUps = {25, 55, 75, 89, 99, 108, 116, 123, 129, 134, 138};
    const std::vector<int> dashes = {30, 60, 80, 94, 104, 113, 121, 128, 134, 139, 143};
    ExpectCueTables(battle.get(), {
        {66, {{{30}, {0, 1, 2}}, {{70}, {3, 4}}}},
        {67, {{{30}, {0}}, {{60}, {1}}, {{130}, {2}}}},
        {68, {{{30}, {0, 1}}, {Frames(45, 138, 3), {2}}}},
        {69, {{{38}, {0}}, {{68}, {1}}, {{112}, {2}}, {{128}, {3, 4}}}},
        {71, {{{30}, {0, 1}}, {{50}, {2, 3}}}},
        {72, {{{30}, {0}}, {{35}, {1}}, {Frames(45, 155, 5), {2, 3}}}},
        {73, {{{30}, {0}}, {{50}, {1}}}},
        {74, {{runUps, {0}}, {dashes, {1, 2}}, {Frames(146, 179, 3), {0, 1, 2}}, {{130}, {3}}}},
        {76, {{{30}, {0, 1}}, {{60}, {2, 3}}, {{100}, {4}}}},
        {77, {{{30}, {0}}, {{60}, {1, 3}}, {{80}, {3, 4}}, {{100}, {2, 3}}}},
        {78, {{{30}, {0, 1}}, {{50}, {2}}}},
        {79, {{{30}, {0, 1, 2, 3, 4}}, {{50, 70, 90}, {1, 2, 3, 4}}}},
        {81, {{{30}, {0}}, {{45}, {1, 5, 2}}, {{60}, {3, 5, 0}}, {{80}, {4, 5}}}},
        {82, {{{30}, {0, 1}}, {Frames(30, 117, 3), {2}}}},
        {83, {{{30}, {0, 1, 3}}, {{100}, {2}}}},
        {84, {{{30}, {0, 1, 2, 3, 4, 5}}}},
        {86, {{{30}, {0, 1, 2, 3}}, {{50, 70}, {0}}}},
        {87, {{{30}, {0, 1}}}},
        {88, {{{30}, {0, 1}}, {Frames(70, 140, 5), {2}}}},
        {89, {{{20}, {3}}, {{30, 40}, {0}}, {{50}, {0, 1, 2}}, {{80, 90, 100}, {4, 5}}}},  // 3 before the dimming
        {91, {{{30}, {0}}, {{60}, {1, 2, 3}}}},
        // 92: the second set from 38 plays after the first, so 1 and 2 start twice there.
        {92, {{Frames(30, 60, 2), {0, 1, 2}}, {Frames(38, 60, 2), {1, 2, 3}}}},
        {93, {{{30}, {0, 1, 2, 3}}}},
        {94, {{{30}, {0, 1, 3}}, {{60}, {2}}}},
        {96, {{{30}, {0, 1, 2}}}},
        {97, {{{30, 40, 50, 60}, {0}}, {{40, 50, 60}, {1}}}},
        {98, {{{30}, {0, 1, 2, 3}}}},
        {99, {{{30, 40, 50}, {0}}, {{60}, {1}}, {{80}, {2, 3, 4}}}},
    });
}

}  // namespace
