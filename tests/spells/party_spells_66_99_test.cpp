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
