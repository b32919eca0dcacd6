// The party spells of roster 28, 29 and 31 (Bolvi 241-245, Nessaret 246-249, Gideral
// 257-260): what they write into the battle, where they draw and how their particle pools
// fill (the contract sweep and the sound cues: action_animate_test.cpp).
#include <algorithm>
#include <array>
#include <vector>

#include "enemies/enemy_factory.h"
#include "party/chara.h"
#include "spell_fixture.h"

namespace {

int EndOf(int id) {
    for (const ActionEnd& a : kActionEnds241to260)
        if (a.id == id) return a.end;
    return -1;
}

TEST_F(SpellTest, Roster28To31SpellsWriteTheBattleOnTheirEndFrame) {
    // (spell, encounter group, caster slot, target slot, TP of the caster, enemy gauges and the
    // target member's buff row before and after the end frame; the status stage and buffs
    // the spell carries into the battle's status stage).
    struct Case {
        const char* what;
        int id, group, acting, target;
        int tp, tpAfter;
        std::array<int, 4> gauges, gaugesAfter;
        std::array<int, 12> buffs, buffsAfter;
        int status;
        std::array<int, 6> carried;
    };
    const std::array<int, 4> g = {3000, 2000, 800, 7000};
    const std::array<int, 12> raised = {40, 0, 0, 0, -20, 0, 0, 0, 0, 0, 0, 0};
    const std::array<int, 12> mixed = {40, -35, 100, -100, -20, 15, 30, -30, 0, 0, 0, 0};
    const std::array<int, 12> wiped = {0, 0, 0, 0, 0, 0, 30, -30, 0, 0, 0, 0};
    const std::array<int, 12> none = {};
    const std::array<int, 6> noBuff = {};
    const Case cases[] = {
        {"243 wipes +40 attack and -20 agility", 243, 0, 0, 2, 5, 5, g, g, raised, none, 1, noBuff},
        {"243 keeps the element entries", 243, 0, 0, 3, 5, 5, g, g, mixed, wiped, 1, noBuff},
        {"243 on the caster herself", 243, 0, 1, 1, 5, 5, g, g, mixed, wiped, 1, noBuff},
        {"246 on gauge 2000 in a random battle", 246, 0, 0, 1, 5, 5, g, {3000, 0, 800, 7000}, raised, raised, 1,
         noBuff},
        {"246 on gauge 2000 in an event battle", 246, 12, 0, 1, 5, 5, g, {3000, 1000, 800, 7000}, raised, raised,
         1, noBuff},
        {"246 on gauge 800 in an event battle", 246, 68, 0, 2, 5, 5, g, {3000, 2000, 0, 7000}, raised, raised, 1,
         noBuff},
        {"248 in a random battle", 248, 0, 0, 1, 5, 5, g, {500, 0, 0, 4500}, raised, raised, 1, noBuff},
        {"248 in an event battle", 248, 1, 0, 1, 5, 5, g, {2000, 1000, 0, 6000}, raised, raised, 1, noBuff},
        {"257 on TP 3", 257, 0, 2, 0, 3, 0, g, g, raised, raised, 1, {100, 100, 100, 100, 0, 0}},
        {"257 again on TP 0", 257, 0, 2, 0, 0, 0, g, g, raised, raised, 0, noBuff},
    };
    // Every enemy slot is empty: 248 pushes an empty slot's gauge all the same.
    battle->actingSide = SIDE_PARTY;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        battle->encounterGroup = c.group;
        battle->actingSlot = c.acting;
        battle->targetSlot = c.target;
        CChara* caster = party->chara[party->formation[c.acting]];
        caster->tp = c.tp;
        for (int k = 0; k < 4; ++k) battle->enemyGauge[k] = c.gauges[k];
        const int other = c.target == 3 ? 0 : 3;
        for (int k = 0; k < 12; ++k) {
            battle->partyBuff[c.target][k] = c.buffs[k];
            battle->partyBuff[other][k] = mixed[k];
        }
        const std::unique_ptr<CSpell> s(Make(c.id));
        caster->tp = c.tp == 0 ? 9 : c.tp;  // the TP counts when the spell is built, not later
        EXPECT_EQ(s->hasStatusStage, c.status);
        for (int k = 0; k < 6; ++k) EXPECT_EQ(s->buff[k], c.carried[k]) << "carried buff " << k;
        const int end = EndOf(c.id);
        for (int f = 0; f < end; ++f) s->Animate(f);
        for (int k = 0; k < 4; ++k) ASSERT_EQ(battle->enemyGauge[k], c.gauges[k]) << "before the end, slot " << k;
        for (int k = 0; k < 12; ++k) ASSERT_EQ(battle->partyBuff[c.target][k], c.buffs[k]) << "before the end";
        EXPECT_EQ(s->Animate(end), 1);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(battle->enemyGauge[k], c.gaugesAfter[k]) << "slot " << k;
        for (int k = 0; k < 12; ++k) {
            EXPECT_EQ(battle->partyBuff[c.target][k], c.buffsAfter[k]) << "buff " << k;
            EXPECT_EQ(battle->partyBuff[other][k], mixed[k]) << "other member's buff " << k;
        }
        EXPECT_EQ(caster->tp, c.id == 257 ? c.tpAfter : c.tp == 0 ? 9 : c.tp);
    }
}

// One whole action of a front member through the battle: animation, damage, status.
void Resolve(CBattle& b, int id) {
    b.phase = BATTLE_ACTION;
    b.actionStage = ACTION_STAGE_ANIMATION;
    b.actionFrame = 0;
    b.CreateSpell(id);
    ASSERT_NE(b.spell, nullptr);
    b.DrawAction();
    for (int n = 0; n < 600 && b.phase == BATTLE_ACTION; ++n) {
        b.ResolveAction();
        if (b.phase == BATTLE_ACTION) b.DrawAction();
    }
    ASSERT_EQ(b.phase, BATTLE_PICK);  // neither a victory nor a defeat
}

TEST_F(SpellTest, TheCommandPaysItsSpWithOrWithoutTp) {
    // Cast twice in one battle: first on TP 3 (the party's four stats +100, TP gone), then
    // on TP 0 (188 SP all the same, no buff).
    kit::SetRasterizer(false);
    battle->enemy[0] = EnemyFactory().Build(0, battle.get());  // the battle goes on after it
    for (int slot = 0; slot < 4; ++slot) party->chara[party->formation[slot]]->hp = party->chara[party->formation[slot]]->maxHp = 500;
    battle->actingSide = SIDE_PARTY;
    battle->actingSlot = 1;
    CChara& caster = *party->chara[party->formation[1]];
    caster.sp = 500;
    caster.tp = 3;
    Resolve(*battle, 257);
    EXPECT_EQ(caster.sp, 312);
    EXPECT_EQ(caster.tp, 0);
    for (int slot = 0; slot < 4; ++slot)
        for (int k : {BUFF_ATTACK, BUFF_DEFENCE, BUFF_MAGIC, BUFF_SPIRIT})
            EXPECT_EQ(battle->partyBuff[slot][k], 100) << "slot " << slot << ", buff " << k;
    for (int slot = 0; slot < 4; ++slot) battle->partyBuff[slot][BUFF_ATTACK] = 10;
    Resolve(*battle, 257);
    EXPECT_EQ(caster.sp, 124);
    EXPECT_EQ(caster.tp, 0);
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(battle->partyBuff[slot][BUFF_ATTACK], 10);
    kit::SetRasterizer(true);
}

TEST_F(SpellTest, OwnSideSpellsOfBolviLightTheChosenPanel) {
    // 243 on the chosen member's panel, 244 on the caster's own; three slots away stays dark.
    battle->actingSide = SIDE_PARTY;
    for (const auto& [id, frame] : {std::pair{243, 50}, std::pair{244, 60}}) {
        SCOPED_TRACE(id);
        battle->actingSlot = 3;
        battle->targetSlot = 3;
        const std::unique_ptr<CSpell> s(Make(id));
        for (int f = 0; f <= frame; ++f) {
            ClearDrawTarget();
            s->Animate(f);
        }
        EXPECT_GT(Brightest(242 + 114 * 3, 400, 16), 60);
        EXPECT_LT(Brightest(242, 400, 16), 30);
    }
}

// The first and last bright rows of column x, and the first and last bright columns of
// row y ({-1, -1} when none is bright).
std::pair<int, int> BrightRows(int x) {
    std::pair<int, int> r = {-1, -1};
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        if (Brightest(x, y, 0) <= 100) continue;
        if (r.first < 0) r.first = y;
        r.second = y;
    }
    return r;
}
std::pair<int, int> BrightColumns(int y) {
    std::pair<int, int> r = {-1, -1};
    for (int x = 0; x < SCREEN_WIDTH; ++x) {
        if (Brightest(x, y, 0) <= 100) continue;
        if (r.first < 0) r.first = x;
        r.second = x;
    }
    return r;
}

TEST_F(SpellTest, TheBoulderClimbs180AboveItsTargetAndFallsOntoIt) {
    // 241's boulder (a ring in the placeholder pack) over target enemy slot 1 at (160, 210):
    // centred 180 above the target on frame 50, the top of its climb (its upper rim is off
    // the screen: the row through its middle shows its radius), 80 above again on frame 70,
    // 2 below on frame 77. 245's boulder takes the same path ten frames later.
    battle->actingSide = SIDE_PARTY;
    battle->targetSlot = 1;
    const std::unique_ptr<CSpell> rock(Make(241));
    for (int f = 0; f <= 77; ++f) {
        ClearDrawTarget();
        rock->Animate(f);
        SCOPED_TRACE(f);
        if (f == 50) {
            const auto [left, right] = BrightColumns(30);
            EXPECT_NEAR((left + right) / 2, 160, 2);
            EXPECT_NEAR(BrightRows(160).second, 30 + (right - left) / 2, 2);
        }
        if (f == 70) {
            const auto [top, bottom] = BrightRows(160);
            EXPECT_NEAR((top + bottom) / 2, 130, 2);
        }
        if (f == 77) {
            const auto [top, bottom] = BrightRows(160);
            EXPECT_NEAR((top + bottom) / 2, 212, 2);
        }
    }
    // 245's boulder (y and speed in work[9996..9997], 241's in work[9998..9999]) keeps ten
    // frames behind.
    const std::unique_ptr<CSpell> first(Make(241)), second(Make(245));
    for (int f = 0; f <= 89; ++f) {
        first->Animate(f);
        second->Animate(f + 10);
        if (f >= 30 && f <= 79) {
            ASSERT_EQ(second->work[9996], first->work[9998]) << "frame " << f;
            ASSERT_EQ(second->work[9997], first->work[9999]) << "frame " << f;
        }
    }
}

TEST_F(SpellTest, TheParticlePoolsOfRoster28To31FillAsFarAsTheirScripts) {
    // (spell, frame, first int, ints a record, records, records alive after that frame)
    const struct {
        const char* what;
        int id, frame, at, size, count, alive;
    } cases[] = {
        {"242: twelve, then eight a frame to frame 90", 242, 90, 0, 6, 500, 492},
        {"242: nothing after frame 90", 242, 120, 0, 6, 500, 492},
        {"245: fourteen slashes", 245, 130, 2000, 4, 50, 14},
        {"247: the tenth wave on frame 86", 247, 86, 0, 3, 10, 10},
        {"247: nine waves before it", 247, 85, 0, 3, 10, 9},
        {"247: 60 shards of the ten waves", 247, 120, 100, 7, 250, 60},
        {"248: 76 orbits on frame 30", 248, 59, 0, 8, 300, 76},
        {"248: 120 orbits from frame 60", 248, 130, 0, 8, 300, 120},
        {"248: the second burst on frame 70", 248, 70, 3000, 6, 60, 56},
        {"249: four rings of 40 orbs", 249, 140, 300, 6, 450, 160},
        {"257: a glow a frame 30-96", 257, 120, 0, 6, 100, 67},
        {"257: a puff a frame 30-100, from work[1200]", 257, 120, 1200, 6, 100, 71},
        {"259: eight waves", 259, 150, 100, 3, 20, 8},
        {"259: 48 shards", 259, 150, 200, 7, 250, 48},
        {"259: 144 sparks", 259, 150, 2000, 7, 500, 144},
        {"260: a bloom every other frame 30-90", 260, 150, 4000, 6, 100, 31},
    };
    kit::SetRasterizer(false);
    battle->actingSide = SIDE_PARTY;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<CSpell> s(Make(c.id));
        for (int f = 0; f <= c.frame; ++f) s->Animate(f);
        int alive = 0;
        for (int i = 0; i < c.count; ++i) alive += s->work[c.at + c.size * i] > 0;
        EXPECT_EQ(alive, c.alive);
    }
    kit::SetRasterizer(true);
}

}  // namespace

namespace {

// Which sound slot starts on which frame, for the spells of Bolvi, Nessaret and Gideral.
TEST_F(SpellTest, PartySpellsOf241To260StartTheirSoundsOnTheirFrames) {
    battle->actingSide = SIDE_PARTY;
    ExpectCueTables(battle.get(), {
        {241, {{{30}, {0, 1}}, {{80}, {2, 3}}}},
        {242, {{{30}, {0, 1, 2}}}},
        {243, {{{30}, {0, 1, 2}}}},
        {244, {{{30}, {0, 1, 2}}}},
        {245, {{{30}, {0, 1}}, {Frames(30, 85, 5), {2}}, {{90}, {3, 4}}}},
        {246, {{{30}, {0, 1, 2}}}},
        {247, {{{30}, {0, 1}}, {Frames(50, 90, 4), {2}}}},  // eleven frames, 90 among them
        {248, {{{30}, {0, 1, 2, 3, 4, 5}}}},
        {249, {{{30}, {0, 1, 3}}, {{50}, {4, 5, 6}}, {{60}, {2, 5, 6, 7}}}},
        {257, {{{30}, {0, 2, 3, 4, 5}}, {{40, 50, 60}, {3, 4}}}},
        {258, {{{30}, {0, 2}}, {{50}, {3, 4, 5}}}},
        {259, {{{30}, {0, 1}}, {Frames(80, 108, 4), {2, 3, 4}}}},
        // 260: sound 0 is due twice on 30 and starts twice, as in its enemy form 393.
        {260, {{{30}, {0, 1, 2}}, {Frames(30, 116, 2), {3}}, {Frames(30, 85, 5), {0}}, {{50}, {5}}, {{100}, {6}}}},
    });
}

}  // namespace
