// The spells of roster 7-12 (ids 36-63): the unlisted 50, the shard sheet's cuts, the
// poison that follows the caster's level and the cleansing of 58 (the copies of the scripts
// shared with enemy actions: anchored_scripts_test.cpp).
#include <array>

#include "spell_fixture.h"
#include "spells/anchored_scripts.h"
#include "spells/party_spells_36_63.h"

namespace {

TEST_F(SpellTest, TheGapsOfRoster7To12AndSpell50BuildNothing) {
    for (int id : {35, 40, 45, 50, 55, 59, 60, 64}) EXPECT_EQ(Make(id), nullptr) << id;
    // Pirra's list never offers a fifth spell.
    for (int i = 0; i < SPELL_SLOTS; ++i) EXPECT_NE(party->chara[9]->spellId[i], 50);
}

TEST_F(SpellTest, Roster7To12ListsNameAndPriceTheirSpells) {
    for (int k = 7; k <= 12; ++k) {
        const CChara* c = party->chara[k];
        for (int i = 0; i < SPELL_SLOTS; ++i) {
            if (c->spellId[i] == NO_SPELL) continue;
            const auto s = Make(c->spellId[i]);
            ASSERT_NE(s, nullptr) << c->spellId[i];
            EXPECT_STREQ(s->name, c->spellName[i]) << c->spellId[i];
            EXPECT_EQ(s->spCost, c->spellCost[i]) << c->spellId[i];
        }
    }
}

TEST_F(SpellTest, Spell50IsAHeldDimmingWithItsOwnParameters) {
    const int images = kit::LiveImageCount();
    std::unique_ptr<CSpell> s(party_spells::MakeUnlistedSpell50(battle.get()));
    const int got[] = {s->targetSide, s->targetScope, s->spCost, s->accuracy, s->hasStatusStage,
                       s->gaugeAfter, s->buff[BUFF_ATTACK], s->buff[BUFF_DEFENCE], s->buff[BUFF_SPIRIT],
                       s->lastImage, s->lastSound, s->power};
    const int want[] = {TARGET_OWN_SIDE, SCOPE_SELF, 50, 9999, 1, 7500, 50, -25, -25, 0, -1, 0};
    for (size_t i = 0; i < std::size(got); ++i) EXPECT_EQ(got[i], want[i]) << "column " << i;
    // Over a white field: untouched before frame 30, then darkened by 128 / 255 from frame
    // 38 to the end frame, with no fade.
    for (int f = 0; f <= 60; ++f) {
        SetBlendMode(BLEND_NONE, 0);
        DrawImage(0, 0, system->whiteScreen, 0);
        ASSERT_EQ(s->Animate(f), f == 60 ? 1 : 0) << f;
        const int b = Brightest(320, 240, 4);
        if (f < 30) {
            EXPECT_EQ(b, 255) << f;
        }
        if (f >= 38) {
            EXPECT_NEAR(b, 127, 3) << f;
        }
    }
    s.reset();
    EXPECT_EQ(kit::LiveImageCount(), images);
}

TEST_F(SpellTest, TheShardCutsLieInsideTheSheet) {
    const int sheet = LoadImageFile("img/Spell_Spell36_Graph1.png", 0);
    ASSERT_GT(sheet, 0);
    int w = 0, h = 0;
    GetImageSize(sheet, &w, &h);
    for (const auto* cuts : {&scripts::kIceShardRects, &scripts::kIceShieldRects}) {
        for (const auto& c : *cuts) {
            EXPECT_TRUE(c[0] >= 0 && c[1] >= 0 && c[2] > 0 && c[3] > 0 && c[0] + c[2] <= w && c[1] + c[3] <= h)
                << c[0] << "," << c[1] << " " << c[2] << "x" << c[3] << " in " << w << "x" << h;
        }
    }
    ReleaseImage(sheet);
}

TEST_F(SpellTest, VenomPoisonFollowsTheCastersLevelInDoubles) {
    const struct { int level, k, poison; } kCases[] = {
        {1, 100, 102}, {8, 100, 927}, {10, 100, 1200}, {50, 100, 10000},
        {1, 70, 71},   {10, 70, 840}, {20, 70, 1959},
    };
    for (const auto& c : kCases) EXPECT_EQ(party_spells::VenomPoison(c.level, c.k), c.poison) << c.level;
    // Built from the member in the acting slot, read once.
    battle->actingSide = SIDE_PARTY;
    battle->actingSlot = 3;
    party->chara[party->formation[3]]->level = 20;
    auto s = Make(62);
    party->chara[party->formation[3]]->level = 1;
    EXPECT_EQ(s->ailment[AILMENT_POISON], 1959);
}

// Spell 58 on its end frame: every negative buff of an occupied front slot back to 0.
TEST_F(SpellTest, RefreshClearsTheFrontsDebuffsOnItsEndFrameOnly) {
    kit::SetRasterizer(false);
    constexpr int E = SLOT_EMPTY;
    using Row = std::array<int, BUFF_COUNT>;
    const Row mixed = {-50, 30, -1, 0, -20, 100, -10, 0, 0, 5, -50, -3};
    const Row cleared = {0, 30, 0, 0, 0, 100, 0, 0, 0, 5, 0, 0};
    const struct {
        std::array<int, 4> formation;
        Row before, after;  // the same row in every front slot
    } cases[] = {
        {{0, 1, 2, 3}, mixed, cleared},
        {{0, E, 2, E}, mixed, cleared},  // empty slots keep their rows (checked below)
        {{0, 1, 2, 3}, cleared, cleared},
    };
    for (const auto& c : cases) {
        for (int s = 0; s < 4; ++s) party->formation[s] = c.formation[s];
        for (int s = 0; s < 12; ++s)
            for (int k = 0; k < BUFF_COUNT; ++k) battle->partyBuff[s][k] = c.before[k];
        for (int k = 0; k < BUFF_COUNT; ++k) battle->enemyBuff[1][k] = -40;
        const auto spell = Make(58);
        for (int f = 0; f < 150; ++f) spell->Animate(f);
        for (int k = 0; k < BUFF_COUNT; ++k) ASSERT_EQ(battle->partyBuff[0][k], c.before[k]) << "early, " << k;
        EXPECT_EQ(spell->Animate(150), 1);
        for (int s = 0; s < 12; ++s) {
            const bool front = s < 4 && c.formation[s] != E;
            for (int k = 0; k < BUFF_COUNT; ++k)
                EXPECT_EQ(battle->partyBuff[s][k], front ? c.after[k] : c.before[k]) << "slot " << s << " buff " << k;
        }
        for (int k = 0; k < BUFF_COUNT; ++k) EXPECT_EQ(battle->enemyBuff[1][k], -40);
    }
    kit::SetRasterizer(true);
}

}  // namespace

namespace {

// 57 and its enemy copy 135 fade their own dimming out over the last ten frames apart: the
// party's from the held 230, 22 a frame; the enemy's 22 a frame down to the end frame.
// Read over a white field in a corner the flares have left by frame 156.
TEST_F(SpellTest, TheFlareStormsFadeTheirDimmingEachItsOwnWay) {
    const struct {
        int id;
        int alpha[5];  // frames 156-160
    } cases[] = {{57, {98, 76, 54, 32, 0}}, {135, {88, 66, 44, 22, 0}}};
    for (const auto& c : cases) {
        battle->actingSide = c.id < 100 ? SIDE_PARTY : SIDE_ENEMY;
        SeedRandom(12345);
        const auto s = Make(c.id);
        for (int f = 0; f <= 160; ++f) {
            std::fill(kit::FrameBuffer(), kit::FrameBuffer() + SCREEN_WIDTH * SCREEN_HEIGHT, 0x00FFFFFFu);
            s->Animate(f);
            if (f < 156) continue;
            const int red = (kit::FrameBuffer()[5 * SCREEN_WIDTH + 5] >> 16) & 0xFF;
            EXPECT_NEAR(red, 255 - c.alpha[f - 156], 2) << "action " << c.id << ", frame " << f;
        }
    }
}

}  // namespace

namespace {

// Which sound slot starts on which frame, for the spells of roster 7-12.
TEST_F(SpellTest, PartySpellsOf36To63StartTheirSoundsOnTheirFrames) {
    battle->actingSide = SIDE_PARTY;
    ExpectCueTables(battle.get(), {
        {36, {{{30, 46, 62}, {0, 1}}, {{60, 76, 92}, {2}}}},
        {37, {{{30}, {0, 1}}, {{50, 62, 74, 86, 98}, {2, 3}}, {{80, 92, 104, 116, 128}, {4}}}},
        {38, {{{50}, {0}}, {{60, 64, 68, 72, 76}, {1, 2}}, {{120, 125, 130, 135}, {3}}}},
        {39, {{{30}, {0, 1}}, {{108}, {2, 3}}}},
        {41, {{{30}, {0, 1}}, {Frames(70, 98, 4), {2, 3}}}},
        {42, {{{30}, {0, 1}}, {{40}, {2}}}},
        {43, {{{30}, {0, 1}}, {{42}, {1, 2}}, {{84}, {3}}}},
        {44, {{{30}, {0, 1, 2, 3}}}},
        {46, {{{30}, {0, 1, 2}}, {{64, 68, 72}, {3, 4}}}},
        {47, {{{30}, {0, 1}}, {Frames(32, 120, 4), {2, 3}}, {{120}, {4}}, {{170}, {5, 6}}}},
        {48, {{{30}, {0, 1}}, {Frames(30, 96, 6), {2, 3}}, {{100}, {4}}, {{140}, {5, 6}}}},
        {49,
         {{{30}, {1, 2}}, {{64}, {0}}, {{70}, {3}}, {{74}, {2}}, {{78}, {4}}, {{120}, {5}}, {{134}, {6}}, {{144}, {5}}}},
        {51, {{{30}, {0, 1, 2}}, {{70}, {3, 4}}}},
        {52, {{{30}, {0}}, {Frames(50, 138, 4), {1, 2}}, {Frames(50, 158, 4), {3, 4}}}},
        {53, {{Frames(30, 147, 3), {0, 1, 2, 3}}}},
        {54, {{{30}, {0}}, {{70}, {1, 3}}, {{90, 100, 110, 120}, {2}}}},
        {56, {{{30}, {0}}, {{85, 105}, {1, 2}}, {{120}, {1, 2, 3}}}},
        {57, {{{30}, {0}}, {Frames(32, 112, 8), {1, 2}}, {{110}, {3, 4}}}},
        {58, {{{30}, {0, 1}}, {{50, 70}, {0}}, {{90}, {2, 3}}}},
        {61, {{{30}, {0, 1}}, {{50}, {2}}, {Frames(54, 120, 6), {3}}}},
        {62, {{{30}, {0, 1}}, {Frames(90, 129, 3), {2, 3}}}},
        {63, {{{30}, {0}}, {{60}, {1, 2}}, {Frames(60, 138, 3), {3}}}},
    });
}

}  // namespace
