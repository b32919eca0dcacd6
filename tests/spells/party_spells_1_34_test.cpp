// The spells of roster 0-6 (ids 1-34): parameters, names, the animation contract (end
// frame, plain state after every call, nothing left loaded) and the rules that compute
// parameters from the caster.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/system.h"
#include "battle/battle.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/kit_internal.h"
#include "spells/party_spells_1_34.h"
#include "spells/spell.h"
#include "spells/spell_factory.h"
#include "spell_fixture.h"

namespace {

// Ids 13, 14, 15 and 30 are left out on purpose: the registry test expects them to build nothing.
// The 30 entries here are also the count the spell-list test must reach.
constexpr int kIds[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 16, 17, 18,
                        19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 33, 34};

// Gives the frame on which Animate returns 1. An id outside kIds gives -1, so a loop from 0 to the
// end frame would run no frames for it.
int EndFrame(int id) {
    switch (id) {
        case 1: return 220; case 2: return 150; case 3: return 270; case 4: return 200;
        case 5: return 120; case 6: return 130; case 7: return 200; case 8: return 180;
        case 9: return 160; case 10: return 60; case 11: return 196; case 12: return 180;
        case 16: return 124; case 17: return 130; case 18: return 120; case 19: return 154;
        case 20: return 170; case 21: return 180; case 22: return 130; case 23: return 120;
        case 24: return 150; case 25: return 100; case 26: return 90; case 27: return 110;
        case 28: return 130; case 29: return 70; case 31: return 100; case 32: return 120;
        case 33: return 160; case 34: return 96;
        default: return -1;
    }
}

// Each test gets a headless platform, a system, and a party whose front four slots hold roster
// 0-3. Every character is at level 10 with 500 SP, and the battle is wired to both with four enemy
// positions and the party acting. The random seed is fixed at 5 so particle spreads repeat from
// run to run.
class PartySpells : public ::testing::Test {
protected:
    void SetUp() override {
        // SetUp points the root at the game directory so spells can load their files; TearDown
        // puts it back to "." after the platform is shut down.
        SetRootDirectory(QUARROWEN_GAME_DIR);
        // The headless driver must be installed before InitPlatform. TearDown shuts the platform
        // down before it removes the driver, in the reverse order.
        kit::SetDriver(std::make_unique<kit::HeadlessDriver>());
        InitPlatform();
        SetFilterMode(1);
        SeedRandom(5);
        system = std::make_unique<CSystem>();
        party = std::make_unique<CParty>();
        // Front slot k holds roster k. Spell 9 reads its caster through this table, which is why
        // the tests below can re-point a slot.
        for (int k = 0; k < 4; ++k) party->formation[k] = k;
        for (int k = 0; k < CHARA_COUNT; ++k) {
            party->chara[k]->level = 10;
            // With 500 SP, the rule traced in the spell 9 test gives that spell a cost of 500 and
            // a multiplier of 100 + (500 - 160) / 10 = 134.
            party->chara[k]->sp = 500;
        }
        battle = std::make_unique<CBattle>();
        battle->system = system.get();
        battle->party = party.get();
        // Enemy slot 2 stands at (440, 170), which is the point the spell 25 test reads back.
        const BattlePoint pos[4] = {{200, 170}, {320, 150}, {440, 170}, {560, 190}};
        for (int s = 0; s < 4; ++s) battle->enemyPos[s] = pos[s];
        battle->actingSide = SIDE_PARTY;
    }
    // The battle is released first because it holds raw pointers to the party and the system.
    void TearDown() override {
        battle.reset();
        party.reset();
        system.reset();
        // Logging is switched off so that no later test inherits a sound log.
        kit::SetSoundLog(false);
        ShutdownPlatform();
        kit::SetDriver(nullptr);
        SetRootDirectory(".");
    }
    std::unique_ptr<CSpell> Build(int id) {
        // The factory hands back a raw pointer, which is owned here. An unlisted id yields an
        // empty unique_ptr, and that is what the registry test compares against nullptr.
        return std::unique_ptr<CSpell>(SpellFactory().Build(id, battle.get()));
    }
    // Targets as the command menu leaves them: own slot for a self action, a member or an
    // enemy for a single one.
    void Aim(const CSpell& s, int actor, int target) {
        battle->actingSlot = actor;
        // A self-scoped spell always aims at its caster's slot, whatever target is passed.
        battle->targetSlot = s.targetScope == SCOPE_SELF ? actor : target;
    }

    // The battle points into these three objects, so the battle must not outlive them.
    std::unique_ptr<CSystem> system;
    std::unique_ptr<CParty> party;
    std::unique_ptr<CBattle> battle;
};

// ---------------------------------------------------------------------------
// The registry
TEST_F(PartySpells, EveryListedIdBuildsAndTheGapsBuildNothing) {
    for (int id : kIds) {
        auto s = Build(id);
        ASSERT_NE(s, nullptr) << id;
        // Each built spell keeps the battle it was built for.
        EXPECT_EQ(s->battle, battle.get()) << id;
    }
    for (int id : {13, 14, 15, 30}) EXPECT_EQ(Build(id), nullptr) << id;
}

// ---------------------------------------------------------------------------
// Parameters as the tables give them.
struct Row {
    // These fields follow the same order as got[] and want[] in the parameter test, so "column i"
    // in a failure message counts from side (0) to status (12).
    int id, side, scope, sp, atk, mag, def, spi, power, mult, acc, element, gauge, status;
    // An empty brace leaves all three ailments at 0. Spell 34 is the only row holding -1 in all
    // three.
    int ailment[3];
    // Only the first six buffs are listed. The parameter test requires the remaining six of the
    // spell's twelve to be 0.
    int buff[6];
    int lastImage, lastSound;
};

// Spells 9 and 12 are missing because their cost, multiplier and poison depend on the caster. They
// are checked in the tests that follow.
const Row kRows[] = {
    {1, 1, 1, 20, 150, 150, 50, 50, 100, 175, 120, ELEMENT_SOUL, 4500, 0, {}, {}, 4, 4},
    {2, 1, 2, 40, 150, 150, 50, 50, 100, 200, 140, ELEMENT_SOUL, 3800, 1, {0, 45, 0}, {}, 2, 4},
    {3, 1, 3, 60, 200, 200, 50, 50, 100, 200, 160, ELEMENT_SOUL, 3000, 0, {}, {}, 14, 3},
    {4, 0, 3, 72, 0, -66, 0, 0, 100, 100, 99999, ELEMENT_NONE, 0, 0, {}, {}, 6, 5},
    {5, 0, 3, 88, 0, 0, 0, 0, 0, 0, 9999, ELEMENT_NONE, 3000, 1, {}, {0, 50, 0, 50, 0, 0}, 3, 5},
    {6, 1, 1, 16, 0, 180, 0, 50, 100, 200, 94, ELEMENT_ARCANE, 5000, 0, {}, {}, 3, 2},
    {7, 1, 2, 32, 0, 200, 0, 50, 100, 200, 84, ELEMENT_ARCANE, 5000, 0, {}, {}, 4, 2},
    {8, 1, 3, 56, 0, 250, 0, 50, 100, 150, 180, ELEMENT_ARCANE, 2500, 0, {}, {}, 2, 3},
    {10, 0, 0, 72, 0, 0, 0, 0, 0, 0, 9999, ELEMENT_NONE, 7000, 1, {}, {0, 0, 40, 0, 0, 0}, -1, 2},
    {11, 1, 1, 24, 200, 0, 50, 0, 100, 160, 130, ELEMENT_NONE, 5000, 0, {}, {}, 5, 5},
    {16, 1, 3, 24, 150, 50, 50, 25, 100, 125, 100, ELEMENT_NONE, 4000, 0, {}, {}, 3, 4},
    {17, 1, 1, 48, 100, 0, 50, 0, 100, 550, 135, ELEMENT_NONE, 4800, 0, {}, {}, 2, 4},
    {18, 1, 3, 68, 200, 50, 50, 0, 100, 165, 99999, ELEMENT_NONE, 2500, 0, {}, {}, 2, 3},
    {19, 0, 3, 122, 0, 0, 0, 0, 0, 0, 9999, ELEMENT_NONE, 0, 1, {}, {0, 0, 0, 0, 40, 0}, 13, 4},
    {20, 0, 0, 100, 0, 0, 0, 0, 0, 0, 9999, ELEMENT_NONE, 8000, 1, {}, {0, 0, 0, 0, 100, 0}, 3, 3},
    {21, 1, 3, 52, 0, 225, 0, 50, 100, 225, 9999, ELEMENT_HEAT, 1500, 0, {}, {}, 10, 6},
    {22, 1, 3, 30, 0, 250, 0, 50, 100, 100, 140, ELEMENT_COLD, 2500, 0, {}, {}, 3, 3},
    {23, 1, 3, 30, 0, 100, 0, 50, 100, 450, 180, ELEMENT_WIND, 2500, 0, {}, {}, 1, 2},
    {24, 1, 3, 30, 0, 180, 0, 50, 100, 180, 150, ELEMENT_NATURE, 2500, 0, {}, {}, 1, 3},
    {25, 1, 1, 52, 0, 250, 0, 25, 100, 200, 120, ELEMENT_NONE, 4000, 0, {}, {}, 2, 5},
    {26, 1, 1, 18, 200, 0, 50, 0, 100, 125, 100, ELEMENT_NONE, 8500, 0, {}, {}, 2, 4},
    {27, 1, 2, 24, 165, 0, 25, 0, 100, 200, 125, ELEMENT_NONE, 6500, 0, {}, {}, 0, 2},
    {28, 0, 0, 24, 0, 0, 0, 0, 0, 0, 9999, ELEMENT_NONE, 6600, 1, {}, {0, 0, 0, 0, 0, 100}, 1, 2},
    {29, 0, 0, 48, 0, 0, 0, 0, 0, 0, 9999, ELEMENT_NONE, 9999, 1, {}, {100, -50, 0, -50, 0, 0}, 1, 2},
    {31, 1, 1, 20, 150, 0, 50, 0, 100, 300, 150, ELEMENT_SOUL, 5000, 0, {}, {}, 3, 2},
    {32, 1, 1, 20, 450, 0, 50, 0, 100, 100, 95, ELEMENT_NONE, 5000, 0, {}, {}, 4, 4},
    {33, 0, 0, 44, -120, -120, 0, 0, 100, 100, 9999, ELEMENT_NONE, 5000, 0, {}, {}, 5, 3},
    {34, 0, 1, 10, -33, -33, 0, 0, 100, 100, 99999, ELEMENT_NONE, 5000, 1, {-1, -1, -1}, {}, 2, 4},
};

TEST_F(PartySpells, ParametersMatchTheirTables) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.id);
        auto s = Build(r.id);
        ASSERT_NE(s, nullptr);
        const int got[] = {s->targetSide, s->targetScope, s->spCost, s->attackCoef, s->magicCoef,
                           s->defenceCoef, s->spiritCoef, s->power, s->multiplier, s->accuracy,
                           s->element, s->gaugeAfter, s->hasStatusStage};
        const int want[] = {r.side, r.scope, r.sp, r.atk, r.mag, r.def, r.spi, r.power, r.mult, r.acc,
                            r.element, r.gauge, r.status};
        // The count of 13 must match the length of got and want; adding a column means changing
        // all three places.
        for (int i = 0; i < 13; ++i) EXPECT_EQ(got[i], want[i]) << "column " << i;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(s->ailment[i], r.ailment[i]) << "ailment " << i;
        // No spell in the table sets a death chance or a spare status value.
        EXPECT_EQ(s->deathChance, 0);
        EXPECT_EQ(s->statusSpare, 0);
        for (int i = 0; i < 12; ++i) EXPECT_EQ(s->buff[i], i < 6 ? r.buff[i] : 0) << "buff " << i;
        EXPECT_EQ(s->lastImage, r.lastImage);
        EXPECT_EQ(s->lastSound, r.lastSound);
    }
}

// Spells 9 and 12 compute from the caster; their fixed columns still hold.
TEST_F(PartySpells, ComputedSpellsKeepTheirFixedColumns) {
    // Acting slot 1 holds roster 1, so spell 9 reads that character's 500 SP.
    battle->actingSlot = 1;
    auto s9 = Build(9);
    EXPECT_EQ(s9->targetSide, TARGET_OTHER_SIDE);
    EXPECT_EQ(s9->targetScope, SCOPE_SINGLE);
    EXPECT_EQ(s9->magicCoef, 880);
    EXPECT_EQ(s9->spiritCoef, 50);
    EXPECT_EQ(s9->accuracy, 125);
    EXPECT_EQ(s9->element, ELEMENT_ARCANE);
    EXPECT_EQ(s9->gaugeAfter, 0);
    EXPECT_EQ(s9->lastImage, 8);
    EXPECT_EQ(s9->lastSound, 5);
    // Acting slot 2 holds roster 2 at level 10, the caster that spell 12 reads.
    battle->actingSlot = 2;
    auto s12 = Build(12);
    EXPECT_EQ(s12->targetScope, SCOPE_SELF);
    EXPECT_EQ(s12->spCost, 66);
    EXPECT_EQ(s12->accuracy, 99999);
    EXPECT_EQ(s12->hasStatusStage, 1);
    EXPECT_EQ(s12->ailment[AILMENT_PARALYSIS], 500);
    // Attack, defence, magic and spirit are all raised by 60, while agility stays 0.
    for (int b : {BUFF_ATTACK, BUFF_DEFENCE, BUFF_MAGIC, BUFF_SPIRIT}) EXPECT_EQ(s12->buff[b], 60);
    EXPECT_EQ(s12->buff[BUFF_AGILITY], 0);
    EXPECT_EQ(s12->lastImage, 5);
    EXPECT_EQ(s12->lastSound, 2);
}

// The display names are the ones the characters' spell lists show.
TEST_F(PartySpells, NamesAreTheSpellListsNames) {
    // Each non-empty slot of rosters 0-6 must build and match by name. If no spell is listed
    // twice, a total of 30 means every id in kIds appears in some list.
    int checked = 0;
    for (int k = 0; k <= 6; ++k) {
        const CChara* c = party->chara[k];
        for (int i = 0; i < SPELL_SLOTS; ++i) {
            if (c->spellId[i] == NO_SPELL) continue;
            auto s = Build(c->spellId[i]);
            ASSERT_NE(s, nullptr) << c->spellId[i];
            EXPECT_STREQ(s->name, c->spellName[i]) << c->spellId[i];
            // Spell 9's cost is its caster's SP at build time, so the listed cost cannot be
            // compared for it.
            if (c->spellId[i] != 9) {
                EXPECT_EQ(s->spCost, c->spellCost[i]) << c->spellId[i];
            }
            ++checked;
        }
    }
    EXPECT_EQ(checked, static_cast<int>(std::size(kIds)));
}

// ---------------------------------------------------------------------------
// Spell 9 spends every SP; its multiplier grows by 1 per 10 SP above 160, up to 200.
TEST_F(PartySpells, ManaBreakCostAndMultiplierFollowTheCastersSp) {
    // Both 160 and 169 give 100, since no full 10 SP step lies above 160. 170 gives 101. 1160 is
    // exactly the point where 200 is reached, and 2000 stays held at 200.
    const struct { int sp, multiplier; } kCases[] = {{160, 100}, {169, 100}, {170, 101}, {1160, 200}, {2000, 200}};
    battle->actingSlot = 1;
    for (const auto& c : kCases) {
        party->chara[1]->sp = c.sp;
        auto s = Build(9);
        EXPECT_EQ(s->spCost, c.sp) << c.sp;
        EXPECT_EQ(s->multiplier, c.multiplier) << c.sp;
        // Building only reads the SP. The cast is paid later, so the character's SP is unchanged
        // here.
        EXPECT_EQ(party->chara[1]->sp, c.sp) << "the constructor pays nothing";
    }
    // The caster is the member of the acting slot, not roster 1.
    party->formation[3] = 1;
    party->chara[1]->sp = 300;
    battle->actingSlot = 3;
    EXPECT_EQ(Build(9)->spCost, 300);
    EXPECT_EQ(Build(9)->multiplier, 114);
}

// Spell 12's poison grows with the caster's level.
TEST_F(PartySpells, BloodRagePoisonGrowsWithTheLevel) {
    // The helper must agree with the value the constructor stores, from level 1 (35) up to level
    // 99 (10325).
    const struct { int level, poison; } kCases[] = {{1, 35}, {10, 420}, {20, 979}, {50, 3500}, {99, 10325}};
    battle->actingSlot = 2;
    for (const auto& c : kCases) {
        party->chara[2]->level = c.level;
        auto s = Build(12);
        EXPECT_EQ(s->ailment[AILMENT_POISON], c.poison) << c.level;
        EXPECT_EQ(party_spells::BloodRagePoison(c.level), c.poison);
    }
}

// An empty acting slot leaves nothing to read: the computed spells stay harmless.
TEST_F(PartySpells, ComputedSpellsWithoutACasterReadNothing) {
    // With no member in the acting slot, the cost and the poison stay at 0 instead of being read
    // from a character.
    party->formation[0] = SLOT_EMPTY;
    battle->actingSlot = 0;
    EXPECT_EQ(Build(9)->spCost, 0);
    EXPECT_EQ(Build(12)->ailment[AILMENT_POISON], 0);
    // Slot 40 lies past the formation, yet the build still yields a cost of 0.
    battle->actingSlot = 40;
    EXPECT_EQ(Build(9)->spCost, 0);
}

// ---------------------------------------------------------------------------
// The animation contract, for every spell.
TEST_F(PartySpells, EveryAnimationEndsOnItsEndFramePlainAndLeavesNothingLoaded) {
    // Rasterizing is switched off for the whole sweep and back on at the end, while draw calls are
    // still counted.
    kit::SetRasterizer(false);
    // These are the baseline counts. After each spell is deleted, the live images and sounds must
    // return to them, so everything a spell loads has to be released.
    const int images = kit::LiveImageCount();
    const int sounds = kit::LiveSoundCount();
    for (int id : kIds) {
        SCOPED_TRACE(id);
        const int end = EndFrame(id);
        CSpell* s = SpellFactory().Build(id, battle.get());
        ASSERT_NE(s, nullptr);
        for (int i = 0; i < SPELL_WORK_SIZE; ++i) {
            // Only these cells start non-zero. Spell 4 starts with work[9999] = 300 and work[9997]
            // = -1, and spell 25 presets work[9998].
            const bool preset = (id == 4 && (i == 9999 || i == 9997)) || (id == 25 && i == 9998);
            if (!preset) {
                ASSERT_EQ(s->work[i], 0) << "work " << i;
            }
        }
        // The caster is in slot 1 and the target in slot 2; a self spell is aimed back at slot 1.
        Aim(*s, 1, 2);
        for (int f = 0; f <= end; ++f) {
            const long before = kit::DrawCallCount();
            // Animate returns 1 on the end frame and 0 on every frame before it.
            ASSERT_EQ(s->Animate(f), f == end ? 1 : 0) << "frame " << f;
            // The blend mode, its parameter and a white tint must be back to plain after every
            // call, including calls that draw nothing.
            EXPECT_EQ(kit::CurrentBlendMode(), BLEND_NONE) << "frame " << f;
            EXPECT_EQ(kit::CurrentBlendParam(), 0) << "frame " << f;
            int r = 0, g = 0, b = 0;
            kit::CurrentTint(&r, &g, &b);
            EXPECT_TRUE(r == 255 && g == 255 && b == 255) << "frame " << f;
            // Nothing before frame 30, except the dimming drawn from frame 0 (5, 8) and the
            // first layer of spell 9 (from frame 20).
            const bool early = id == 5 || id == 8 || (id == 9 && f >= 20);
            // Draw counts are only checked below frame 30, where spells other than those listed
            // must draw nothing.
            if (f < 30 && !early) {
                EXPECT_EQ(kit::DrawCallCount(), before) << "frame " << f;
            }
        }
        delete s;  // through the base class
        EXPECT_EQ(kit::LiveImageCount(), images);
        EXPECT_EQ(kit::LiveSoundCount(), sounds);
    }
    kit::SetRasterizer(true);
}

// An action cancelled at the target choice releases everything without a frame drawn.
TEST_F(PartySpells, CancelledActionsReleaseTheirHandles) {
    // A spell that is built and deleted without a single Animate call must return the image, sound
    // and draw counts to these values.
    const int images = kit::LiveImageCount();
    const int sounds = kit::LiveSoundCount();
    const long draws = kit::DrawCallCount();
    for (int id : kIds) delete SpellFactory().Build(id, battle.get());
    EXPECT_EQ(kit::LiveImageCount(), images);
    EXPECT_EQ(kit::LiveSoundCount(), sounds);
    EXPECT_EQ(kit::DrawCallCount(), draws);
}

// ---------------------------------------------------------------------------
// Sound cues: how many sounds start on each frame that has any.
std::vector<std::pair<int, int>> CueFrames(CSpell* s, int end) {
    std::vector<std::pair<int, int>> out;
    for (int f = 0; f <= end; ++f) {
        kit::ClearSoundLog();
        s->Animate(f);
        int n = 0;
        for (const std::string& line : kit::SoundLog())
            if (line.find(" start ") != std::string::npos) ++n;
        if (n) out.push_back({f, n});
    }
    return out;
}

// Each case lists (frame, number of sounds started), for example spell 25: one sound on frame 20
// and five on frame 30.
TEST_F(PartySpells, SoundCuesFallOnTheirFrames) {
    kit::SetRasterizer(false);
    using Cues = std::vector<std::pair<int, int>>;
    const struct { int id; Cues cues; } kCases[] = {
        {1, {{30, 1}, {60, 1}, {80, 1}, {100, 2}, {120, 2}, {140, 1}, {160, 3}}},
        {3, {{30, 2}, {50, 2}, {70, 2}, {90, 2}, {110, 4}, {130, 4}, {150, 2}, {170, 2}, {190, 2}, {210, 2}}},
        {9, {{20, 1}, {30, 1}, {40, 1}, {70, 2}, {75, 1}, {90, 1}, {105, 1}, {120, 1}, {135, 1}, {150, 1}}},
        {10, {{30, 2}, {60, 1}}},
        {17, {{30, 2}, {90, 2}, {93, 1}, {95, 1}, {100, 3}, {105, 1}, {107, 1}, {110, 2}}},
        {19, {{25, 1}, {30, 2}, {44, 1}, {134, 1}}},
        {24, {{50, 3}, {55, 1}, {60, 1}, {65, 1}, {70, 1}, {75, 1}, {80, 1}, {85, 1}, {90, 2}}},
        {25, {{20, 1}, {30, 5}}},
        {29, {{20, 1}, {30, 2}}},
        {34, {{30, 5}}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.id);
        CSpell* s = SpellFactory().Build(c.id, battle.get());
        Aim(*s, 0, 1);
        // Logging is on only around CueFrames and is switched off before the spell is deleted.
        kit::SetSoundLog(true);
        EXPECT_EQ(CueFrames(s, EndFrame(c.id)), c.cues);
        kit::SetSoundLog(false);
        delete s;
    }
    // Spell 26 plays its four cut sounds on each of its eleven cut frames; sound 0 never.
    CSpell* s = SpellFactory().Build(26, battle.get());
    Aim(*s, 0, 1);
    kit::SetSoundLog(true);
    // Frame 90 is spell 26's end frame. Its eleven cut frames run 30, 34, ..., 70, matching
    // Frames(30, 70, 4) in the cue table.
    const Cues cues = CueFrames(s, 90);
    kit::SetSoundLog(false);
    ASSERT_EQ(cues.size(), 11u);
    for (size_t i = 0; i < cues.size(); ++i) EXPECT_EQ(cues[i], std::make_pair(30 + 4 * static_cast<int>(i), 4));
    delete s;
    kit::SetRasterizer(true);
}

// Which sound slot starts on which frame, in the order listed within a frame.
TEST_F(PartySpells, CueTablesGiveEachSoundItsFrames) {
    // Every spell in the table is cast from slot 0 at slot 1. Each line pairs frames with the
    // sound slots started on them, in the order they start.
    battle->actingSlot = 0;
    battle->targetSlot = 1;
    ExpectCueTables(battle.get(), {
        {1, {{{30}, {0}}, {{60, 80}, {1}}, {{100, 120}, {1, 2}}, {{140}, {2}}, {{160}, {2, 3, 4}}}},
        {2, {{{30}, {0, 3, 4}}, {{45}, {1, 3, 4}}, {{60}, {0, 3, 4}}, {{75}, {2, 3, 4}}}},
        // 3: on 110 and 130 the bursts' pair plays before the new orb's.
        {3, {{{110, 130}, {2, 3}}, {{30, 50, 70, 90, 110, 130}, {0, 1}}, {{150, 170, 190, 210}, {2, 3}}}},
        {4, {{{30}, {0, 1}}, {{80}, {2, 3, 4, 5}}}},
        {5, {{{30}, {1, 0}}, {{40}, {2}}, {{50}, {3, 4}}, {{70}, {5}}}},
        {6, {{{30, 45, 60}, {0, 1}}, {{50, 65, 80}, {2}}}},
        {7, {{Frames(60, 150, 10), {0, 1, 2}}}},
        {8, {{{30}, {0}}, {{60}, {1}}, {Frames(65, 150, 5), {2, 3}}}},
        {9, {{{20}, {0}}, {{30}, {1}}, {{40}, {2}}, {{75, 90, 105, 120, 135, 150}, {3}}, {{70}, {4, 5}}}},
        {10, {{{30}, {0, 1}}, {{60}, {2}}}},
        {11, {{{30}, {0}}, {{34}, {1, 2}}, {{58}, {0}}, {{60}, {3}}, {{62}, {1, 2}}, {{120}, {4}}, {{124}, {1, 2, 5}}}},
        {12, {{{30}, {0, 2}}, {{40}, {2}}, {{50}, {1, 2}}}},
        {16, {{{30}, {0}}, {{60, 65, 70, 75, 80, 85}, {1, 2, 3, 4}}}},
        {17, {{{30}, {0, 1}}, {{90, 100, 110}, {2}}, {{93, 100, 107}, {3}}, {{90, 95, 100, 105, 110}, {4}}}},
        {18, {{{30}, {0, 1}}, {Frames(30, 100, 2), {2, 3}}}},
        {19, {{{25}, {1}}, {{30}, {0, 2}}, {{44}, {4}}, {{134}, {3}}}},  // 1 before the dimming
        {20, {{{30}, {0, 1}}, {{40, 50, 60, 70}, {1}}, {{110}, {2, 3}}}},
        {21, {{{30}, {0, 1, 2}}, {{85}, {3, 4, 6}}, {Frames(86, 114, 4), {5}}}},
        {22, {{{50}, {0, 1, 2, 3}}, {{70, 90}, {1, 2, 3}}}},
        {23, {{{30}, {0}}, {{50, 60, 70}, {1, 2}}}},
        {24, {{Frames(50, 90, 5), {0}}, {{50}, {1, 2}}, {{90}, {3}}}},
        {25, {{{20}, {1}}, {{30}, {0, 2, 3, 4, 5}}}},
        {26, {{Frames(30, 70, 4), {1, 2, 3, 4}}}},  // 0 never
        {27, {{{30}, {0, 1, 2}}}},
        {28, {{{30}, {0}}, {{96}, {1, 2}}}},
        {29, {{{20}, {1}}, {{30}, {0, 2}}}},
        {31, {{{30}, {0}}, {{45}, {1, 2}}}},
        {32, {{{30}, {0, 1, 2}}, {{90}, {3, 4}}}},
        {33, {{{30}, {0}}, {{50}, {1, 2, 3}}, {{60, 70, 80, 90}, {2}}}},
        {34, {{{30}, {0, 1, 2, 3, 4}}}},
    });
}

// ---------------------------------------------------------------------------
// Particle and state rules that a wrong index or order would break.
TEST_F(PartySpells, HealingCircleCardReflectsAtItsEdges) {
    kit::SetRasterizer(false);
    auto s = Build(4);
    // These are the card's starting width and direction, set by the constructor before any frame
    // runs.
    EXPECT_EQ(s->work[9999], 300);
    EXPECT_EQ(s->work[9997], -1);
    for (int f = 0; f < 30; ++f) s->Animate(f);
    // The width drops by 100, 98, 96, 94, 92 and 90 on frames 30-35, then rises by 28 on frame 36
    // after the card reaches its edge.
    const int kWidths[] = {200, 102, 6, -88, -180, -270, -242};
    for (int i = 0; i < 7; ++i) {
        s->Animate(30 + i);
        EXPECT_EQ(s->work[9999], kWidths[i]) << "frame " << 30 + i;
    }
    // The direction cell has flipped from -1 to 1.
    EXPECT_EQ(s->work[9997], 1);
    EXPECT_EQ(s->work[9998], 88);
    kit::SetRasterizer(true);
}

TEST_F(PartySpells, SoulOrbSparksFillTheFirst180Records) {
    kit::SetRasterizer(false);
    auto s = Build(3);
    for (int f = 0; f <= 270; ++f) s->Animate(f);
    // Sparks are records of five cells starting at 1000. Exactly 180 of them start (first cell
    // above 0), and record 180 stays empty.
    for (int i = 0; i < 180; ++i) EXPECT_GT(s->work[1000 + 5 * i], 0) << i;
    EXPECT_EQ(s->work[1000 + 5 * 180], 0);
    // Orb records 6 to 9 never start.
    for (int i = 6; i < 10; ++i) EXPECT_EQ(s->work[5 * i], 0) << "orb " << i;
    kit::SetRasterizer(true);
}

TEST_F(PartySpells, ManaPillarPointsStartHalfALoopApart) {
    kit::SetRasterizer(false);
    auto s = Build(25);
    // The target is set after the build, so the points must come from the target slot read during
    // the frames.
    battle->targetSlot = 2;
    for (int f = 0; f <= 30; ++f) s->Animate(f);
    const BattlePoint t = battle->enemyPos[2];
    // Against enemy 2 at (440, 170), the first point starts at (440, 144) and the second set, from
    // cell 2400, at (446, 212).
    EXPECT_EQ(s->work[1], t.x + 0);
    EXPECT_EQ(s->work[2], t.y - 26);
    EXPECT_EQ(s->work[2400 + 1], t.x + 6);
    EXPECT_EQ(s->work[2400 + 2], t.y + 42);
    EXPECT_EQ(s->work[9999], 1);
    EXPECT_EQ(s->work[9998], 12);
    for (int f = 31; f <= 100; ++f) s->Animate(f);
    // 24 points each: the counters went round once and on by three.
    EXPECT_EQ(s->work[9999], 24 % 21);
    EXPECT_EQ(s->work[9998], (11 + 24) % 21);
    // Record 24 of each set, three cells in, is never written.
    EXPECT_EQ(s->work[3 * 24], 0);
    EXPECT_EQ(s->work[2400 + 3 * 24], 0);
    kit::SetRasterizer(true);
}

TEST_F(PartySpells, FirstAidCentresOnTheChosenMembersPanel) {
    kit::SetRasterizer(false);
    auto s = Build(34);
    // The caster is slot 0 and the chosen member slot 3. Records of four cells from 1000 hold the
    // drops.
    battle->actingSlot = 0;
    battle->targetSlot = 3;
    for (int f = 0; f <= 96; ++f) s->Animate(f);
    for (int d = 0; d < 6; ++d) {
        const int* r = s->work + 1000 + 4 * d;
        EXPECT_GT(r[0], 0) << d;
        // The second cell of each drop lies between 524 and 614, around 584.
        EXPECT_GE(r[1], 584 - 60);
        EXPECT_LE(r[1], 584 + 30);
        EXPECT_GE(r[3], 4);
        EXPECT_LE(r[3], 10);
    }
    // Exactly six drops are made, since record 6 stays empty.
    EXPECT_EQ(s->work[1000 + 4 * 6], 0);
    EXPECT_EQ(s->work[6 * 49], 0) << "streak 49 is never made";
    kit::SetRasterizer(true);
}

TEST_F(PartySpells, ThousandEdgesLeaveFromTheTargetSlotsPanelAndOnly150Fly) {
    kit::SetRasterizer(false);
    auto s = Build(17);
    // After frame 30, each of the 150 six-cell records has first cell 2 and second cell 356 plus
    // its fourth cell.
    battle->targetSlot = 1;
    for (int f = 0; f <= 30; ++f) s->Animate(f);
    // Drawn and moved once on frame 30, from (356, 406).
    for (int i = 0; i < 150; ++i) {
        const int* r = s->work + 6 * i;
        EXPECT_EQ(r[0], 2);
        EXPECT_EQ(r[1], 356 + r[3]);
    }
    // Record 150 stays empty, so no more than 150 edges fly.
    EXPECT_EQ(s->work[6 * 150], 0);
    kit::SetRasterizer(true);
}

// A frame drawn for real: the dimming darkens the field, and the draw leaves the kit plain.
TEST_F(PartySpells, DimmedFrameDarkensTheField) {
    // Unlike the sweep, this test keeps the rasterizer on, so pixels are really written.
    auto s = Build(1);
    Aim(*s, 0, 0);
    for (int f = 0; f < 50; ++f) s->Animate(f);
    uint32_t* px = kit::FrameBuffer();
    // The buffer is filled with a grey of 200 on each colour channel just before frame 50 draws.
    for (int i = 0; i < SCREEN_WIDTH * SCREEN_HEIGHT; ++i) px[i] = 0x00C8C8C8u;
    s->Animate(50);
    // Far from the target the field is dimmed at 170: 200 * (1 - 170/255) = 66 or so.
    const uint32_t corner = kit::FrameBuffer()[5 * SCREEN_WIDTH + 5];  // painted when read
    // 200 - 200 * 170 / 255 is 67 in integer arithmetic, and the blue byte at (5, 5) must be
    // within 3 of it.
    EXPECT_NEAR(static_cast<int>(corner & 0xFF), 200 - 200 * 170 / 255, 3);
}

}  // namespace
