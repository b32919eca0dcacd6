// A battle on the headless kit, with the system pictures and the actions' pictures and
// sounds loaded from the built game folder, for the action tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/system.h"
#include "battle/battle.h"
#include "enemies/enemy.h"
#include "party/party.h"
#include "platform/kit_internal.h"
#include "spells/spell.h"
#include "spells/spell_factory.h"

class SpellTest : public ::testing::Test {
protected:
    void SetUp() override {
        kit::ResetForTests();
        SetRootDirectory(QUARROWEN_GAME_DIR);
        kit::SetDriver(std::make_unique<kit::HeadlessDriver>());
        InitPlatform();
        SetFilterMode(1);
        SeedRandom(12345);
        system = std::make_unique<CSystem>();
        party = std::make_unique<CParty>();
        battle = std::make_unique<CBattle>();
        battle->system = system.get();
        battle->party = party.get();
        for (int i = 0; i < 4; ++i) party->formation[i] = i;
        const BattlePoint pos[4] = {{320, 200}, {160, 210}, {480, 210}, {320, 90}};
        for (int i = 0; i < 4; ++i) battle->enemyPos[i] = pos[i];
        battle->actingSide = SIDE_ENEMY;
        battle->actingSlot = 0;
        battle->targetSlot = 1;
    }
    void TearDown() override {
        for (CEnemy*& e : battle->enemy) {
            delete e;
            e = nullptr;
        }
        battle.reset();
        party.reset();
        system.reset();
        ShutdownPlatform();
        kit::ResetForTests();
        SetRootDirectory(".");
    }
    // A new action of that id through the factory (null when the id has no class).
    std::unique_ptr<CSpell> Make(int id) {
        return std::unique_ptr<CSpell>(SpellFactory().Build(id, battle.get()));
    }

    std::unique_ptr<CSystem> system;
    std::unique_ptr<CParty> party;
    std::unique_ptr<CBattle> battle;
};

// The ids whose classes this group builds, with their end frames.
struct ActionEnd {
    int id;
    int end;
};
inline constexpr ActionEnd kActionEnds[] = {
    {36, 120},  {37, 160},  {38, 180},  {39, 140},  {41, 120},  {42, 152},  {43, 120},
    {44, 130},  {46, 90},   {47, 200},  {48, 180},  {49, 210},  {51, 120},  {52, 200},
    {53, 180},  {54, 180},  {56, 150},  {57, 160},  {58, 150},  {61, 140},  {62, 140},
    {63, 140},
    {0, 70},    {100, 80},  {101, 90},  {102, 120}, {103, 120}, {104, 120}, {105, 100},
    {106, 120}, {107, 90},  {108, 110}, {109, 70},  {110, 160}, {111, 50},  {112, 130},
    {113, 140}, {114, 120}, {115, 140}, {116, 108}, {117, 134}, {118, 180}, {119, 90},
    {120, 200}, {121, 180}, {122, 210}, {123, 100}, {124, 110}, {125, 110},
    {126, 70},  {127, 70},  {128, 60},  {129, 110}, {130, 80},  {131, 110}, {132, 70},
    {133, 76},  {134, 150}, {135, 160}, {136, 150}, {137, 100}, {138, 140}, {139, 90},
    {140, 130}, {141, 90},  {142, 100}, {143, 90},  {144, 110}, {145, 110}, {146, 120},
    {147, 200}, {148, 180}, {149, 120}, {150, 140}, {151, 100}, {152, 110}, {153, 110},
    {154, 110}, {155, 110}, {156, 140}, {157, 140}, {158, 140}, {159, 100}, {160, 90},
    {161, 70},  {162, 140}, {163, 80},  {164, 120}, {165, 100}, {166, 140}, {167, 140},
};

// Brightest channel in a box around (x, y) of the screen.
inline int Brightest(int x, int y, int half) {
    int best = 0;
    for (int yy = std::max(0, y - half); yy <= std::min(SCREEN_HEIGHT - 1, y + half); ++yy)
        for (int xx = std::max(0, x - half); xx <= std::min(SCREEN_WIDTH - 1, x + half); ++xx) {
            const uint32_t p = kit::FrameBuffer()[yy * SCREEN_WIDTH + xx];
            best = std::max({best, int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)});
        }
    return best;
}
// The enemy actions 168-199 and 301-322 with their end frames (323 has no class).
inline constexpr ActionEnd kActionEnds168to322[] = {
    {168, 152}, {169, 80},  {170, 80},  {171, 90},  {172, 76},  {173, 140}, {174, 110}, {175, 160},
    {176, 180}, {177, 110}, {178, 100}, {179, 100}, {180, 70},  {181, 110}, {182, 140}, {183, 120},
    {184, 150}, {185, 150}, {186, 85},  {187, 140}, {188, 100}, {189, 90},  {190, 140}, {191, 90},
    {192, 90},  {193, 80},  {194, 90},  {195, 130}, {196, 100}, {197, 100}, {198, 120}, {199, 150},
    {301, 120}, {302, 76},  {303, 70},  {304, 80},  {305, 150}, {306, 120}, {307, 90},  {308, 130},
    {309, 90},  {310, 150}, {311, 100}, {312, 150}, {313, 130}, {314, 120}, {315, 110}, {316, 100},
    {317, 120}, {318, 210}, {319, 160}, {320, 76},  {321, 200}, {322, 100},
};

// FNV-1a of the whole screen (read after whatever is recorded has been painted).
// The action the battle holds, drawn and resolved frame by frame as the battle runs it,
// through its damage and status stages, until the battle leaves the action phase.
inline void FinishAction(CBattle* b) {
    b->DrawAction();
    for (int n = 0; b->phase == BATTLE_ACTION && n < 1000; ++n) {
        b->ResolveAction();
        if (b->phase == BATTLE_ACTION) b->DrawAction();
    }
}
// `spell` handed to the battle at its first frame and played to its end (FinishAction).
inline void PlayAction(CBattle* b, CSpell* spell) {
    b->spell = spell;
    b->phase = BATTLE_ACTION;
    b->actionStage = ACTION_STAGE_ANIMATION;
    b->actionFrame = 0;
    FinishAction(b);
}

inline uint32_t ScreenHash() {
    uint32_t h = 2166136261u;
    const uint32_t* px = kit::FrameBuffer();
    for (int i = 0; i < SCREEN_WIDTH * SCREEN_HEIGHT; ++i) h = (h ^ px[i]) * 16777619u;
    return h;
}

// The screen of every frame of an action, each drawn on a cleared target, from one seed.
inline std::vector<uint32_t> FrameHashes(CSpell* s, int end) {
    std::vector<uint32_t> hashes;
    for (int f = 0; f <= end; ++f) {
        ClearDrawTarget();
        s->Animate(f);
        hashes.push_back(ScreenHash());
    }
    return hashes;
}
// The enemy actions 324-337 with their end frames.
inline constexpr ActionEnd kActionEnds324to337[] = {
    {324, 150}, {325, 100}, {326, 100}, {327, 100}, {328, 100}, {329, 90},  {330, 120},
    {331, 130}, {332, 140}, {333, 100}, {334, 110}, {335, 90},  {336, 100}, {337, 130},
};

// The enemy actions 353-360 with their end frames.
inline constexpr ActionEnd kActionEnds353to360[] = {
    {353, 105}, {354, 150}, {355, 100}, {356, 80}, {357, 100}, {358, 60}, {359, 100}, {360, 90},
};

// The enemy actions 344-352 with their end frames.
inline constexpr ActionEnd kActionEnds344to352[] = {
    {344, 110}, {345, 130}, {346, 140}, {347, 110}, {348, 120}, {349, 130}, {350, 90}, {351, 60}, {352, 100},
};

// The enemy actions 361-384 with their end frames (373, a summons, is not in this group).
inline constexpr ActionEnd kActionEnds361to384[] = {
    {361, 90},  {362, 90},  {363, 110}, {364, 110}, {365, 80},  {366, 140}, {367, 90},  {368, 100},
    {369, 90},  {370, 76},  {371, 110}, {372, 80},  {374, 110}, {375, 150}, {376, 90},  {377, 120},
    {378, 100}, {379, 90},  {380, 160}, {381, 100}, {382, 120}, {383, 140}, {384, 140},
};

// The enemy actions 338-343 with their end frames.
inline constexpr ActionEnd kActionEnds338to343[] = {
    {338, 120}, {339, 140}, {340, 90}, {341, 150}, {342, 110}, {343, 150},
};

// Selvane's spells 221-224 with their end frames.
inline constexpr ActionEnd kActionEnds221to224[] = {
    {221, 90}, {222, 150}, {223, 110}, {224, 150},
};

// The enemy actions 373 and 394-406 with their end frames.
inline constexpr ActionEnd kActionEnds373to406[] = {
    {373, 90},  {394, 110}, {395, 120}, {396, 150}, {397, 120}, {398, 100}, {399, 120},
    {400, 190}, {401, 120}, {402, 90},  {403, 150}, {404, 90},  {405, 90},  {406, 90},
};

// The enemy actions 408, 409 and 413-416 with their end frames (407 and 410-412 are summons).
inline constexpr ActionEnd kActionEnds408to416[] = {
    {408, 110}, {409, 110}, {413, 90}, {414, 100}, {415, 110}, {416, 150},
};

// The summons 407 and 410-412 with their end frames.
inline constexpr ActionEnd kActionEnds407And410to412[] = {{407, 90}, {410, 90}, {411, 90}, {412, 90}};

// The party spells 66-99 (roster 13-19) with their end frames.
inline constexpr ActionEnd kActionEnds66to99[] = {
    {66, 110}, {67, 160}, {68, 160}, {69, 180}, {71, 100}, {72, 180}, {73, 110},
    {74, 210}, {76, 140}, {77, 150}, {78, 150}, {79, 150}, {81, 140}, {82, 140},
    {83, 150}, {84, 90},  {86, 140}, {87, 120}, {88, 150}, {89, 150}, {91, 120},
    {92, 80},  {93, 120}, {94, 100}, {96, 140}, {97, 100}, {98, 90},  {99, 140},
};

// The sounds an action starts, frame by frame from 0 to its end frame: (frame, index in its
// sound slots) from the kit's sound log, each started handle mapped back to its slot (-1
// for a handle the action does not hold). With `end` below 0 it runs to the frame on which
// Animate reports the end.
using SoundCue = std::pair<int, int>;
inline std::vector<SoundCue> StartedCues(CSpell* s, int end) {
    std::vector<SoundCue> cues;
    kit::SetSoundLog(true);
    for (int f = 0; end < 0 ? f <= 1000 : f <= end; ++f) {
        kit::ClearSoundLog();
        const int done = s->Animate(f);
        for (const std::string& line : kit::SoundLog()) {
            std::istringstream in(line);  // "<frame> start <handle> <file> ..."
            std::string presented, what;
            int handle = 0;
            if (!(in >> presented >> what >> handle) || what != "start") continue;
            int slot = -1;
            for (int k = 0; k <= s->lastSound && slot < 0; ++k)
                if (s->sound[k] == handle) slot = k;
            cues.push_back({f, slot});
        }
        if (end < 0 && done) break;
    }
    kit::SetSoundLog(false);
    return cues;
}
// A row of a sound cue table: these slots start, in this order, on each of these frames.
struct CueLine {
    std::vector<int> frames;
    std::vector<int> slots;
};
// The frames from `from` to `to` in steps of `step`.
inline std::vector<int> Frames(int from, int to, int step = 1) {
    std::vector<int> frames;
    for (int f = from; f <= to; f += step) frames.push_back(f);
    return frames;
}
// A cue table as StartedCues reads it: by frame, and within a frame in the order of the rows.
inline std::vector<SoundCue> CueTable(const std::vector<CueLine>& lines) {
    std::vector<SoundCue> cues;
    for (const CueLine& line : lines)
        for (int f : line.frames)
            for (int k : line.slots) cues.push_back({f, k});
    std::stable_sort(cues.begin(), cues.end(),
                     [](const SoundCue& a, const SoundCue& b) { return a.first < b.first; });
    return cues;
}
// One action's cue table.
struct CueCase {
    int id;
    std::vector<CueLine> cues;
};
// Each action built for `battle` as it stands (an own-side action of scope self aimed at
// its caster), run from frame 0 to its end, starts the sounds of its table and no others.
inline void ExpectCueTables(CBattle* battle, const std::vector<CueCase>& cases) {
    kit::SetRasterizer(false);
    const int target = battle->targetSlot;
    for (const CueCase& c : cases) {
        const std::unique_ptr<CSpell> s(SpellFactory().Build(c.id, battle));
        ASSERT_NE(s, nullptr) << "action " << c.id;
        battle->targetSlot = s->targetScope == SCOPE_SELF ? battle->actingSlot : target;
        EXPECT_EQ(StartedCues(s.get(), -1), CueTable(c.cues)) << "action " << c.id;
    }
    battle->targetSlot = target;
    kit::SetRasterizer(true);
}
// How many sounds start on each frame that has any.
inline std::map<int, int> StartsPerFrame(CSpell* s, int end) {
    std::map<int, int> starts;
    for (const SoundCue& c : StartedCues(s, end)) ++starts[c.first];
    return starts;
}
// How many sounds start on each frame of action `id` built for `battle`.
inline std::map<int, int> StartsPerFrame(CBattle* battle, int id, int end) {
    const std::unique_ptr<CSpell> s(SpellFactory().Build(id, battle));
    return StartsPerFrame(s.get(), end);
}
// The enemy actions 387-393 with their end frames (390 and 391 change forms: their tests are
// enemy_actions_385_386_390_391_test.cpp).
inline constexpr ActionEnd kActionEnds387to393[] = {
    {387, 130}, {388, 120}, {389, 120}, {392, 76}, {393, 150},
};

// The party spells of Isolet, Ormelda and Gideral's 256 with their end frames.
inline constexpr ActionEnd kActionEnds226to256[] = {
    {226, 130}, {227, 120}, {228, 120}, {251, 100}, {252, 160}, {253, 120}, {254, 100}, {255, 120}, {256, 76},
};

// The party spells 201-215 (roster 20-22) with their end frames.
inline constexpr ActionEnd kActionEnds201to215[] = {
    {201, 100}, {202, 130}, {203, 100}, {204, 120}, {205, 120}, {206, 90},  {207, 80},  {208, 90},
    {209, 130}, {210, 110}, {211, 130}, {212, 120}, {213, 110}, {214, 100}, {215, 120},
};

// The party spells of roster 23, 26 and 27 (ids 216-240) with their end frames.
inline constexpr ActionEnd kActionEnds216to240[] = {
    {216, 80},  {217, 150}, {218, 120}, {219, 90},  {231, 100}, {232, 130}, {233, 120},
    {234, 140}, {236, 130}, {237, 90},  {238, 150}, {239, 100}, {240, 150},
};

// The party spells of roster 28, 29 and 31 (Bolvi 241-245, Nessaret 246-249, Gideral
// 257-260) with their end frames.
inline constexpr ActionEnd kActionEnds241to260[] = {
    {241, 120}, {242, 120}, {243, 120}, {244, 100}, {245, 130}, {246, 90},  {247, 120},
    {248, 130}, {249, 140}, {257, 120}, {258, 120}, {259, 150}, {260, 150},
};
