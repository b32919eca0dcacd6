// The pairs of party spells and enemy actions that share one script (scripts::kPairs): each
// copy is its form of the script at its anchor, frame for frame, with what the script's
// loader loads; the script follows its anchor; the two copies draw the same frames wherever
// their forms agree.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "spell_fixture.h"
#include "spells/anchored_scripts.h"

namespace {

// A bare action that plays one form of a shared script at an anchor of the test's choosing.
class ScriptProbe : public CSpell {
public:
    ScriptProbe(CBattle* b, scripts::Loader load, scripts::Script script, scripts::Anchor at)
        : script_(script), at_(at) {
        Setup(b, "probe", {});
        load(this);
    }
    int Animate(int f) override { return script_(this, f, at_(this)); }

private:
    scripts::Script script_;
    scripts::Anchor at_;
};

// One copy of a pair: its action, end frame, loader, form and anchor.
struct Copy {
    int id, end;
    scripts::Loader load;
    scripts::Script form;
    scripts::Anchor at;
};
Copy PartyCopy(const scripts::Pair& p) {
    return {p.partySpell, p.partyEnd, p.partyLoad, p.party, p.partyAt};
}
Copy EnemyCopy(const scripts::Pair& p) {
    return {p.enemyAction, p.enemyEnd, p.enemyLoad, p.enemy, p.enemyAt};
}

std::vector<uint32_t> ActionFrames(CBattle* b, int id, int end) {
    SeedRandom(77);
    const std::unique_ptr<CSpell> s(SpellFactory().Build(id, b));
    return s ? FrameHashes(s.get(), end) : std::vector<uint32_t>{};
}

std::vector<uint32_t> ProbeFrames(CBattle* b, const Copy& c, scripts::Anchor at) {
    SeedRandom(77);
    ScriptProbe probe(b, c.load, c.form, at);
    return FrameHashes(&probe, c.end);
}

// The pixels of every picture an action holds, one FNV-1a each, in slot order.
std::vector<uint32_t> Pictures(const CSpell* s) {
    std::vector<uint32_t> out;
    for (int k = 0; k <= s->lastImage; ++k) {
        int w = 0, h = 0;
        const uint32_t* px = kit::ImagePixels(s->image[k], &w, &h);
        uint32_t hash = 2166136261u;
        for (int i = 0; px && i < w * h; ++i) hash = (hash ^ px[i]) * 16777619u;
        out.push_back(hash);
    }
    return out;
}

// The sound files an action loads, in order, as it names them.
std::vector<std::string> SoundFiles(CBattle* b, int id) {
    kit::SetSoundLog(true);
    kit::ClearSoundLog();
    delete SpellFactory().Build(id, b);
    std::vector<std::string> files;
    for (const std::string& line : kit::SoundLog()) {
        // "<frame> load <handle> <file>"
        const size_t what = line.find(' ') + 1;
        if (line.compare(what, 5, "load ") != 0) continue;
        files.push_back(line.substr(line.find(' ', what + 5) + 1));
    }
    kit::SetSoundLog(false);
    return files;
}

// One copy against its form of the script at its anchor: the same frames, frame for frame,
// and they show something; the loader loads every picture the copy holds, in its slots,
// and its sounds too unless the copy loads its own after it. True when the loader loads
// the sounds.
bool CheckCopy(CBattle* b, const Copy& c) {
    SCOPED_TRACE("action " + std::to_string(c.id));
    SeedRandom(77);
    const std::unique_ptr<CSpell> action(SpellFactory().Build(c.id, b));
    EXPECT_NE(action, nullptr);
    if (!action) return false;
    const std::vector<uint32_t> frames = FrameHashes(action.get(), c.end);
    EXPECT_EQ(ProbeFrames(b, c, c.at), frames);
    EXPECT_LT(std::count(frames.begin(), frames.end(), frames[10]),
              static_cast<std::ptrdiff_t>(frames.size()))
        << "the frames show something";
    const ScriptProbe probe(b, c.load, c.form, c.at);
    EXPECT_EQ(Pictures(&probe), Pictures(action.get()));
    if (probe.lastSound >= 0) {
        EXPECT_EQ(probe.lastSound, action->lastSound);
    }
    return probe.lastSound >= 0;
}

// With target slot 2 the anchors all differ: member panel 2, the enemy standing in slot 2,
// the caster in slot 0, the field's middle and the screen's centre.
TEST_F(SpellTest, EachEnemyCopyIsTheEnemyFormOfItsScriptAtItsAnchor) {
    battle->targetSlot = 2;
    for (const scripts::Pair& p : scripts::kPairs) {
        SCOPED_TRACE(p.name);
        CheckCopy(battle.get(), EnemyCopy(p));
    }
}

TEST_F(SpellTest, EachPartyCopyIsThePartyFormOfItsScriptAtItsAnchor) {
    battle->targetSlot = 2;
    for (const scripts::Pair& p : scripts::kPairs) {
        SCOPED_TRACE(p.name);
        const bool loaderSounds = CheckCopy(battle.get(), PartyCopy(p));
        // Sounds stay with the classes only where the two copies name different files.
        const auto party = SoundFiles(battle.get(), p.partySpell);
        const auto enemy = SoundFiles(battle.get(), p.enemyAction);
        EXPECT_EQ(party == enemy, loaderSounds);
    }
}

TEST_F(SpellTest, AScriptFollowsItsAnchorUnlessItDrawsAtFixedPoints) {
    battle->targetSlot = 2;
    const scripts::Anchor elsewhere = [](const CSpell*) { return anim::Point{200, 300}; };
    for (const scripts::Pair& p : scripts::kPairs) {
        SCOPED_TRACE(p.name);
        for (const Copy& c : {PartyCopy(p), EnemyCopy(p)}) {
            SCOPED_TRACE("action " + std::to_string(c.id));
            const auto there = ProbeFrames(battle.get(), c, c.at);
            const auto moved = ProbeFrames(battle.get(), c, elsewhere);
            ASSERT_EQ(moved.size(), there.size());
            EXPECT_EQ(moved[10], there[10]) << "nothing is drawn before frame 30";
            EXPECT_EQ(moved != there, c.at != scripts::Unanchored);
        }
    }
}

TEST_F(SpellTest, BothCopiesDrawTheSameFramesWhereTheirFormsAgree) {
    // The target enemy stands on the target member's panel and the acting enemy too, so
    // both copies draw about the same point. Where the forms differ, the frame they part on.
    const std::map<int, int> kFormsPart = {
        {32, 30},  // the beam and the closing rings before the burst
        {36, 30},  // the lances' timing and dimming
        {37, 30},  // the blizzard's timing and dimming
        {48, 30},  // the gale's band
        {49, 30},  // petals against rocks
        {51, 70},  // where the pillars stand
        {69, 38},  // the first shards from 40 pixels higher
        {88, 30},  // four sparks a step, rolled sign first
        {226, 79},  // the arrows come down under their own rockets
        {211, 30},  // the orbs' first x
        {247, 50},  // the party's spears two frames earlier
    };
    battle->targetSlot = 1;
    const BattlePoint panel = {242 + 114 * 1, 406};
    battle->enemyPos[1] = panel;
    battle->actingSlot = 0;
    battle->enemyPos[0] = panel;
    for (const scripts::Pair& p : scripts::kPairs) {
        SCOPED_TRACE(p.name);
        const int end = std::min(p.partyEnd, p.enemyEnd);
        const auto party = ActionFrames(battle.get(), p.partySpell, end);
        // Where the enemy's copy draws about a point the party's never reaches (the screen
        // centre against a member's panel), its form is drawn at the party's anchor instead.
        const bool apart = p.enemyAt == scripts::ScreenCentre;
        const auto enemy = apart ? ProbeFrames(battle.get(), EnemyCopy(p), p.partyAt)
                                 : ActionFrames(battle.get(), p.enemyAction, end);
        ASSERT_EQ(party.size(), enemy.size());
        int firstDiff = -1;
        for (size_t f = 0; f < party.size() && firstDiff < 0; ++f)
            if (party[f] != enemy[f]) firstDiff = static_cast<int>(f);
        const auto part = kFormsPart.find(p.partySpell);
        EXPECT_EQ(firstDiff, part == kFormsPart.end() ? -1 : part->second);
        // One function draws both where the frames agree; 86's own form differs in its cues,
        // 57's in the fade of its dimming, which a cleared screen does not show (its own
        // test reads it over a white field).
        EXPECT_EQ(p.party == p.enemy, firstDiff < 0 && p.partySpell != 86 && p.partySpell != 57);
        if (p.party == p.enemy) {
            EXPECT_EQ(p.partyEnd, p.enemyEnd);
        }
    }
}

}  // namespace
