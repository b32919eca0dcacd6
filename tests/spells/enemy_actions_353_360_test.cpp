// Enemy actions 353-360: what they write into the battle (through the battle's own stages),
// their sound cues, and the pixels they place: the captured battle screen of 357, the
// thorn burst on the target's panel, the red sky of 359. (Their particle tables are counted
// with the others' in enemy_actions_168_199_301_337_361_384_test.cpp.)
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "party/chara.h"
#include "spell_fixture.h"
#include "spells/anim.h"

namespace {

class Actions353To360 : public SpellTest {
protected:
    // Runs action `id` of the enemy in `caster` through the battle: frame 0 drawn on the
    // turn's frame, then the battle's update and drawing each frame until the action phase
    // ends (its damage and status stages included).
    void RunThroughBattle(int id, int caster) {
        battle->actingSide = SIDE_ENEMY;
        battle->actingSlot = caster;
        CSpell* spell = Make(id).release();
        ASSERT_NE(spell, nullptr);
        PlayAction(battle.get(), spell);
        ASSERT_NE(battle->phase, BATTLE_ACTION);
    }
    CEnemy* Put(int slot) {
        battle->enemy[slot] = new CEnemy(battle.get());
        battle->enemy[slot]->hp = battle->enemy[slot]->maxHp = 100000;
        battle->enemy[slot]->agility = 100;
        return battle->enemy[slot];
    }
    void SturdyFront() {
        for (int s = 0; s < 4; ++s) {
            CChara* c = battle->Member(s);
            c->hp = c->maxHp = 999999;
            c->evasion = 0;
            c->deathResist = 50;  // out of instant death's reach
        }
    }
};

// The battle after the whole action, read as a list of ints.
struct WriteCase {
    const char* what;
    int id, caster;
    std::function<void(CBattle*)> setup;
    std::function<std::vector<int>(CBattle*)> state;
    std::vector<int> after;
};

// The agility buffs of the four enemy slots, then the front members' agility buffs.
std::vector<int> Agility(CBattle* b) {
    std::vector<int> v;
    for (int s = 0; s < 4; ++s) v.push_back(b->enemyBuff[s][BUFF_AGILITY]);
    for (int s = 0; s < 4; ++s) v.push_back(b->partyBuff[s][BUFF_AGILITY]);
    return v;
}

// The caster's gauge as the action leaves it.
std::vector<int> CasterGauge(CBattle* b) { return {b->enemyGauge[b->actingSlot]}; }

// The caster's gauge as the action leaves it, then who the battle picks next: side, slot
// and whether the gauges had to grow first (1: a tick was needed).
std::vector<int> GaugeAndNextActor(CBattle* b) {
    const int gauge = b->enemyGauge[b->actingSlot];
    b->PickActor();
    return {gauge, b->actingSide, b->actingSlot, b->phase == BATTLE_TICK};
}

TEST_F(Actions353To360, WriteTheBattleAsTheActionEnds) {
    const auto agility = [](std::vector<int> enemies) {
        return [enemies](CBattle* b) {
            for (int s = 0; s < 4; ++s) b->enemyBuff[s][BUFF_AGILITY] = enemies[s];
            b->partyBuff[0][BUFF_AGILITY] = 5;
        };
    };
    const WriteCase cases[] = {
        {"360 from +80 stops at 100", 360, 0, agility({80, 7, 0, 0}), Agility, {100, 7, 0, 0, 5, 0, 0, 0}},
        {"360 from -50 reaches -20", 360, 0, agility({-50, 7, 0, 0}), Agility, {-20, 7, 0, 0, 5, 0, 0, 0}},
        {"360 raises only its caster in slot 2", 360, 2, agility({10, 10, 10, 10}), Agility,
         {10, 10, 40, 10, 5, 0, 0, 0}},
        // The caster stands above the acting level when the action ends: it acts again at
        // once, before an ally at 10100 and members at 9000.
        {"358 leaves its caster at 10200, next to act", 358, 1,
         [](CBattle* b) {
             for (int s = 0; s < 4; ++s) b->partyGauge[s] = 9000;
             b->enemyGauge[0] = 10100;
         },
         GaugeAndNextActor, {10200, SIDE_ENEMY, 1, 0}},
        {"357 empties its caster's gauge", 357, 0, [](CBattle* b) { b->enemyGauge[0] = 9999; }, CasterGauge,
         {0}},
    };
    kit::SetRasterizer(false);
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (int s = 0; s < 4; ++s) {
            delete battle->enemy[s];
            battle->enemy[s] = nullptr;
            battle->enemyGauge[s] = 0;
            party->formation[s] = s;
            for (int& v : battle->enemyBuff[s]) v = 0;
            for (int& v : battle->partyBuff[s]) v = 0;
            for (int& v : battle->partyAilment[s]) v = 0;
        }
        for (int& g : battle->partyGauge) g = 0;
        Put(0);
        Put(1);
        Put(2);
        SturdyFront();
        battle->targetSlot = 1;
        c.setup(battle.get());
        RunThroughBattle(c.id, c.caster);
        EXPECT_EQ(c.state(battle.get()), c.after);
    }
    kit::SetRasterizer(true);
}

TEST_F(Actions353To360, SoundCuesStartOnTheirFrames) {
    kit::SetRasterizer(false);
    std::map<int, int> souls, earth = {{30, 3}}, shots, blades = {{30, 2}, {50, 1}}, sky = {{30, 6}}, strikes;
    for (int f = 32; f <= 88; f += 4) souls[f] = 3;       // 353: each falling soul
    for (int f = 36; f <= 96; f += 6) earth[f] = 2;       // 354: on past the tenth sprite
    for (int f = 30; f <= 86; f += 4) shots[f] = 3;       // 355: each sprite
    for (int f = 33; f <= 69; f += 3) blades[f] += 1;     // 356: every third frame of the row
    for (int f = 33; f <= 57; f += 3) sky[f] = 2;         // 359: each burst
    for (int f = 30; f <= 63; f += 3) strikes[f] = 4;     // 360: each strike
    const struct {
        int id;
        std::map<int, int> starts;
    } cases[] = {
        {353, souls}, {354, earth}, {355, shots}, {356, blades}, {357, {{30, 4}}}, {358, {{30, 4}}},
        {359, sky},   {360, strikes},
    };
    for (const auto& c : cases) {
        int end = 0;
        for (const ActionEnd& a : kActionEnds353to360)
            if (a.id == c.id) end = a.end;
        EXPECT_EQ(StartsPerFrame(battle.get(), c.id, end), c.starts) << "action " << c.id;
    }
    kit::SetRasterizer(true);
}

// A field to capture: dark blue with two coloured blocks.
void DrawTestField(uint32_t mark) {
    ClearDrawTarget();
    DrawRect(0, 0, 640, 480, PackColor(20, 30, 90), 1);
    DrawRect(296, 36, 312, 52, mark, 1);
    DrawRect(500, 300, 540, 340, PackColor(200, 200, 40), 1);
}

TEST_F(Actions353To360, TheCaptureOf357IsTheScreenOfFrame30BeforeItsOwnLayers) {
    const std::unique_ptr<CSpell> s(Make(357));
    for (int f = 0; f < 30; ++f) s->Animate(f);
    // The screen of frame 30 as far as the action's first step, its dimming.
    DrawTestField(PackColor(255, 0, 0));
    anim::Dim(s.get(), 30, anim::DimGone(100));
    const std::vector<uint32_t> dimmed(kit::FrameBuffer(), kit::FrameBuffer() + SCREEN_WIDTH * SCREEN_HEIGHT);

    DrawTestField(PackColor(255, 0, 0));
    s->Animate(30);
    int w = 0, h = 0;
    const uint32_t* captured = kit::ImagePixels(s->image[0], &w, &h);
    ASSERT_NE(captured, nullptr);
    ASSERT_EQ(w, SCREEN_WIDTH);
    ASSERT_EQ(h, SCREEN_HEIGHT);
    int differ = 0;
    for (int i = 0; i < w * h; ++i) differ += (captured[i] & 0xFFFFFFu) != (dimmed[i] & 0xFFFFFFu);
    EXPECT_EQ(differ, 0);
    // The copies drawn after the capture brighten the screen, but not the capture.
    const uint32_t* screen = kit::FrameBuffer();
    EXPECT_NE(screen[300 * SCREEN_WIDTH + 520] & 0xFFFFFFu, captured[300 * SCREEN_WIDTH + 520] & 0xFFFFFFu);

    // Later frames keep the copy of frame 30 whatever the field shows.
    DrawTestField(PackColor(0, 255, 0));
    s->Animate(31);
    const uint32_t* again = kit::ImagePixels(s->image[0], &w, &h);
    EXPECT_EQ(again[40 * SCREEN_WIDTH + 304] & 0xFFFFFFu, dimmed[40 * SCREEN_WIDTH + 304] & 0xFFFFFFu);
}

TEST_F(Actions353To360, TheTwoCopiesOf357Slide175PixelsApartByFrame80) {
    // The red block at x 296-311 is captured on frame 30; on frame 80 the copies, at full
    // strength, stand at x 145 and 495 (175 pixels either way), over a black field.
    const std::unique_ptr<CSpell> s(Make(357));
    for (int f = 0; f < 30; ++f) s->Animate(f);
    ClearDrawTarget();
    DrawRect(296, 36, 312, 52, PackColor(255, 0, 0), 1);
    s->Animate(30);
    for (int f = 31; f <= 80; ++f) {
        ClearDrawTarget();
        s->Animate(f);
    }
    const auto red = [](int x, int y) { return int(kit::FrameBuffer()[y * SCREEN_WIDTH + x] >> 16 & 0xFF); };
    EXPECT_NEAR(red(304 - 175, 44), 238, 3);  // 255 under the dimming's 17 of frame 30
    EXPECT_NEAR(red(304 + 175, 44), 238, 3);
    EXPECT_EQ(red(304, 44), 0);
    EXPECT_EQ(red(304 - 175, 100), 0);
}

TEST_F(Actions353To360, TheThornBurstOf358BloomsOnTheTargetsPanel) {
    // Frame 45: the bloom over the target's panel (slot 2, x 470) under a fading flash.
    battle->targetSlot = 2;
    const std::unique_ptr<CSpell> s(Make(358));
    for (int f = 0; f <= 45; ++f) {
        ClearDrawTarget();
        s->Animate(f);
    }
    const int target = Brightest(470, 406, 6);
    EXPECT_GE(target, 150);
    EXPECT_LE(Brightest(128, 406, 6), 40);  // slot 0's panel: the flash only
}

TEST_F(Actions353To360, TheSkyOf359TurnsRedAndClearsOnItsLastFrame) {
    // Over a grey field the grey screen is added in red: 17 x (f - 29) on frame 31, 170 from
    // frame 38; by frame 100 nothing of it is left. The corner stays clear of the rings and
    // bursts on these frames.
    const std::unique_ptr<CSpell> s(Make(359));
    const auto corner = [] { return kit::FrameBuffer()[5 * SCREEN_WIDTH + 5]; };
    std::vector<uint32_t> at;
    for (int f = 0; f <= 100; ++f) {
        ClearDrawTarget();
        DrawRect(0, 0, 640, 480, PackColor(60, 60, 60), 1);
        s->Animate(f);
        if (f == 29 || f == 31 || f == 38) at.push_back(corner());
    }
    EXPECT_EQ(at[0] & 0xFFFFFFu, 0x3C3C3Cu);
    EXPECT_NEAR(int(at[1] >> 16 & 0xFF), 60 + 128 * 34 / 255, 2);
    EXPECT_EQ(at[1] & 0xFFFFu, 0x3C3Cu);
    EXPECT_NEAR(int(at[2] >> 16 & 0xFF), 60 + 128 * 170 / 255, 2);
    EXPECT_EQ(at[2] & 0xFFFFu, 0x3C3Cu);
}

}  // namespace

namespace {

// Which sound slot starts on which frame, for every action 353-360.
TEST_F(SpellTest, EnemyActionsOf353To360StartTheirSoundsOnTheirFrames) {
    ExpectCueTables(battle.get(), {
        {353, {{Frames(32, 88, 4), {0, 1, 2}}}},  // each falling sprite
        {354, {{{30}, {0}}, {Frames(30, 96, 6), {1, 2}}}},
        {355, {{Frames(30, 86, 4), {0, 1, 2}}}},  // each sprite
        {356, {{{30}, {0}}, {{50}, {1}}, {Frames(30, 69, 3), {2}}}},
        {357, {{{30}, {0, 1, 2, 3}}}},
        {358, {{{30}, {0, 1, 2, 3}}}},  // 351's
        {359, {{{30}, {0, 1, 2, 5}}, {Frames(30, 57, 3), {3, 4}}}},  // each burst
        {360, {{Frames(30, 63, 3), {0, 1, 2, 3}}}},  // each strike
    });
}

}  // namespace
