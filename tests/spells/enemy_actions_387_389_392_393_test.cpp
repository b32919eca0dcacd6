// Enemy actions 387-389, 392 and 393 (390 and 391, form changes:
// enemy_actions_385_386_390_391_test.cpp; their copies of party spells:
// anchored_scripts_test.cpp): the TP that 392 and 393 take, where they strike, and Isolet's
// turns building her strikes at her marks.
#include <string>
#include <vector>

#include "enemies/enemy_factory.h"
#include "party/chara.h"
#include "spell_fixture.h"

namespace {

enum { SHOWN = 6 };  // the front four and reserve slots 4 and 5

// The TP of formation slots 0-5 (-1 for an empty slot).
std::vector<int> TpOfSlots(const CParty& p) {
    std::vector<int> tp;
    for (int s = 0; s < SHOWN; ++s) tp.push_back(p.formation[s] == SLOT_EMPTY ? -1 : p.chara[p.formation[s]]->tp);
    return tp;
}

TEST_F(SpellTest, TiringBlowsTakeOneTpFromTheMembersTheyStrikeOnTheirLastFrame) {
    constexpr int E = SLOT_EMPTY;
    const struct {
        const char* what;
        int id, end, target;
        std::vector<int> formation, tp, after;  // slots 0-5; -1: no member
    } cases[] = {
        {"392 on TP 1", 392, 76, 1, {0, 1, 2, 3, E, E}, {3, 1, 3, 3, -1, -1}, {3, 0, 3, 3, -1, -1}},
        {"392 on TP 0", 392, 76, 1, {0, 1, 2, 3, E, E}, {3, 0, 3, 3, -1, -1}, {3, 0, 3, 3, -1, -1}},
        {"392 on an empty front slot", 392, 76, 3, {0, 1, 2, E, 4, E}, {2, 2, 2, -1, 2, -1}, {2, 2, 2, -1, 2, -1}},
        {"392 on a slot outside the front row", 392, 76, 4, {0, 1, 2, 3, 4, E}, {2, 2, 2, 2, 2, -1},
         {2, 2, 2, 2, 2, -1}},
        {"393 on TP 5, 1, 0 with a reserve member", 393, 150, 0, {0, 1, 2, E, 4, E}, {5, 1, 0, -1, 5, -1},
         {4, 0, 0, -1, 5, -1}},
        {"393 on a full front row", 393, 150, 2, {0, 1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 5, 6}},
    };
    kit::SetRasterizer(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int s = 0; s < FORMATION_SLOTS; ++s) party->formation[s] = s < SHOWN ? c.formation[s] : SLOT_EMPTY;
        for (CChara* ch : party->chara) ch->tp = 7;  // members outside the formation keep theirs
        for (int s = 0; s < SHOWN; ++s)
            if (c.tp[s] >= 0) party->chara[party->formation[s]]->tp = c.tp[s];
        battle->targetSlot = c.target;
        const std::unique_ptr<CSpell> s(Make(c.id));
        for (int f = 0; f < c.end; ++f) ASSERT_EQ(s->Animate(f), 0);
        ASSERT_EQ(TpOfSlots(*party), c.tp) << "before the last frame";
        EXPECT_EQ(s->Animate(c.end), 1);
        EXPECT_EQ(TpOfSlots(*party), c.after);
        for (int k = SHOWN; k < CHARA_COUNT; ++k) EXPECT_EQ(party->chara[k]->tp, 7) << "roster " << k;
    }
    kit::SetRasterizer(true);
}

TEST_F(SpellTest, IsoletCastsHerVortexAndHerBladesOnceAtEachMark) {
    // 173 fights alone in slot 0: below 360,000 HP the vortex (388, arcane, her gauge at
    // 1000 after it), below 120,000 the crossing blades (389, heat, her gauge emptied).
    battle->enemy[0] = EnemyFactory().Build(173, battle.get());
    ASSERT_NE(battle->enemy[0], nullptr);
    battle->actingSlot = 0;
    kit::SetRasterizer(false);
    const struct {
        int hp, element, gaugeAfter, end;
    } turns[] = {{359999, ELEMENT_ARCANE, 1000, 120}, {119999, ELEMENT_HEAT, 0, 120}};
    for (const auto& t : turns) {
        SCOPED_TRACE("at " + std::to_string(t.hp) + " HP");
        battle->enemy[0]->hp = t.hp;
        battle->enemy[0]->TakeTurn();
        ASSERT_NE(battle->spell, nullptr) << "the action is built";
        EXPECT_EQ(battle->spell->element, t.element);
        EXPECT_EQ(battle->spell->gaugeAfter, t.gaugeAfter);
        EXPECT_EQ(battle->spell->targetScope, SCOPE_ALL);
        int f = 0;
        while (battle->spell->Animate(f) == 0 && f < 1000) ++f;
        EXPECT_EQ(f, t.end);
    }
    kit::SetRasterizer(true);
}

}  // namespace

namespace {

// The frame f of action `id` alone on a cleared screen.
void DrawFrame(CSpell* s, int frame) {
    for (int f = 0; f <= frame; ++f) {
        ClearDrawTarget();
        s->Animate(f);
    }
}

TEST_F(SpellTest, TheVolleysStarsCircleOverTheTargetMembersColumn) {
    // Frame 31: fourteen stars on the line y 240 within 80 pixels of the panel's x.
    for (const auto& [target, other] : {std::pair{0, 3}, std::pair{3, 0}}) {
        SCOPED_TRACE(target);
        battle->targetSlot = target;
        const std::unique_ptr<CSpell> s(Make(387));
        DrawFrame(s.get(), 31);
        EXPECT_GT(Brightest(242 + 114 * target, 240, 8), 100);
        EXPECT_LT(Brightest(242 + 114 * other, 240, 8), 20);
        EXPECT_LT(Brightest(242 + 114 * target, 120, 8), 20) << "nothing above the line";
    }
}

TEST_F(SpellTest, TheCrossingBladesTurnTheFieldRed) {
    // Frame 50, the flames not yet there: the far corner is the red layer alone.
    const std::unique_ptr<CSpell> s(Make(389));
    DrawFrame(s.get(), 50);
    const uint32_t p = kit::FrameBuffer()[470 * SCREEN_WIDTH + 630];
    EXPECT_GT(int(p >> 16 & 0xFF), 40) << "red";
    EXPECT_EQ(int(p >> 8 & 0xFF), 0) << "green";
    EXPECT_EQ(int(p & 0xFF), 0) << "blue";
}

TEST_F(SpellTest, TheTiringStormsLightsRunAlongTheBottomEdge) {
    // Frame 31: the ring of lights lies on y 480, 120 pixels about the middle; its glow
    // reaches some 100 pixels up, and the field above it is still dark.
    const std::unique_ptr<CSpell> s(Make(393));
    DrawFrame(s.get(), 31);
    EXPECT_GT(Brightest(439, 470, 0), 200);
    EXPECT_GT(Brightest(320, 440, 0), 200);
    EXPECT_LT(Brightest(439, 350, 3), 5);
    EXPECT_LT(Brightest(320, 100, 20), 5);
}

}  // namespace

namespace {

// Which sound slot starts on which frame, for every action 387-393 but the form changes.
TEST_F(SpellTest, EnemyActionsOf387To393StartTheirSoundsOnTheirFrames) {
    ExpectCueTables(battle.get(), {
        {387, {{{30}, {0}}, {Frames(70, 100, 2), {1, 2}}, {Frames(30, 70, 5), {3}}}},
        {388, {{{30}, {0, 1, 2, 3, 4}}}},
        {389, {{{30}, {0, 1}}, {{80}, {2, 3, 4, 5}}}},
        {392, {{{30}, {0, 1, 2, 3}}}},
        // 393: sound 0 is due twice on 30 and starts twice; 4 never.
        {393, {{{30}, {0, 1, 2}}, {Frames(30, 116, 2), {3}}, {Frames(30, 85, 5), {0}}, {{50}, {5}}, {{100}, {6}}}},
    });
}

}  // namespace
