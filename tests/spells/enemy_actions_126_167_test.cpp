// Enemy actions 126-167: the battle state they write, the scripts they share with party
// spells, and the slots they draw on.
#include <algorithm>
#include <cstddef>
#include <functional>

#include "spell_fixture.h"
#include "spells/anim.h"
#include "spells/shared_scripts.h"

namespace {

// The SP of the members standing in front slots 0-3 (-1 for an empty slot).
std::array<int, 4> FrontSp(const CParty& party) {
    std::array<int, 4> sp{};
    for (int s = 0; s < 4; ++s)
        sp[s] = party.formation[s] == SLOT_EMPTY ? -1 : party.chara[party.formation[s]]->sp;
    return sp;
}

TEST_F(SpellTest, ActionsThatWriteTheBattleDoSoOnTheirEndFrame) {
    kit::SetRasterizer(false);
    constexpr int E = SLOT_EMPTY;
    const struct {
        int id, end, target;
        std::array<int, 4> formation;
        std::array<int, 4> before, after;  // front SP; -1 = empty slot
    } cases[] = {
        {143, 90, 1, {0, 1, 2, 3}, {50, 100, 50, 50}, {50, 40, 50, 50}},    // 60 SP drained
        {143, 90, 1, {0, 1, 2, 3}, {50, 40, 50, 50}, {50, 0, 50, 50}},      // never below 0
        {143, 90, 2, {0, 1, 2, 3}, {50, 50, 0, 50}, {50, 50, 0, 50}},
        {143, 90, 3, {0, 1, 2, E}, {50, 50, 50, -1}, {50, 50, 50, -1}},    // an empty slot
        {166, 140, 0, {0, 1, 2, 3}, {10, 20, 0, 99}, {0, 0, 0, 0}},        // every front member
        {166, 140, 0, {0, E, 2, E}, {10, -1, 20, -1}, {0, -1, 0, -1}},
    };
    party->formation[4] = 4;  // a reserve member keeps its SP
    for (const auto& c : cases) {
        SCOPED_TRACE("action " + std::to_string(c.id) + " target " + std::to_string(c.target));
        for (int s = 0; s < 4; ++s) {
            party->formation[s] = c.formation[s];
            if (c.formation[s] != SLOT_EMPTY) party->chara[c.formation[s]]->sp = c.before[s];
        }
        party->chara[4]->sp = 77;
        battle->targetSlot = c.target;
        const auto s = Make(c.id);
        for (int f = 0; f < c.end; ++f) s->Animate(f);
        EXPECT_EQ(FrontSp(*party), c.before) << "before the end frame";
        EXPECT_EQ(s->Animate(c.end), 1);
        EXPECT_EQ(FrontSp(*party), c.after);
        EXPECT_EQ(party->chara[4]->sp, 77);
    }
}


// A shared script driven at an anchor of the test's choosing, as a party copy would.
class ScriptProbe : public CSpell {
public:
    using Script = std::function<int(CSpell*, int, anim::Point)>;
    ScriptProbe(CBattle* b, void (*load)(CSpell*), Script script, anim::Point anchor)
        : script_(std::move(script)), anchor_(anchor) {
        Setup(b, "probe", {});
        if (load) load(this);
    }
    int Animate(int f) override { return script_(this, f, anchor_); }

private:
    Script script_;
    anim::Point anchor_;
};

std::vector<uint32_t> ProbeHashes(CBattle* b, void (*load)(CSpell*), ScriptProbe::Script script,
                                  anim::Point anchor, int end) {
    SeedRandom(77);
    ScriptProbe probe(b, load, std::move(script), anchor);
    return FrameHashes(&probe, end);
}

std::vector<uint32_t> ActionHashes(CBattle* b, int id, int end) {
    SeedRandom(77);
    std::unique_ptr<CSpell> s(SpellFactory().Build(id, b));
    return FrameHashes(s.get(), end);
}

TEST_F(SpellTest, SharedScriptsDrawTheSameFramesInBothCopies) {
    using namespace shared_scripts;
    battle->targetSlot = 2;
    const anim::Point panel = anim::PanelCentre(2), enemy = anim::EnemyAnchor(battle.get(), 2);
    auto at = [](int (*script)(CSpell*, int, anim::Point)) { return ScriptProbe::Script(script); };
    const ScriptProbe::Script barrage = [](CSpell* s, int f, anim::Point) { return CornerBarrage(s, f); };
    const auto loadWarCry = [](CSpell* s) {
        s->LoadPicture("img/Spell_Spell11_Graph5.png");
        s->LoadPicture("img/Spell_Spell29_Graph1.png");
    };
    const struct {
        int id, end;
        void (*load)(CSpell*);
        ScriptProbe::Script script;
        anim::Point anchor;  // where the enemy copy draws
        bool anchored;       // whether the frames follow the anchor
        // The party copy, checked here where it plays its own form of the script (the
        // others draw the enemy copy's frames, checked with the party spells).
        int party = 0, partyEnd = 0;
        ScriptProbe::Script partyForm = nullptr;
    } cases[] = {
        {126, 70, loadWarCry, at(WarCry), enemy, true},
        {134, 150, LoadTwinLights, at(TwinLights), panel, true},
        {135, 160, LoadFlareStorm, at(FlareStorm), {320, 180}, true},
        {136, 150, LoadBreathingRings, at(BreathingRings), {320, 180}, true},
        {147, 200, LoadCornerBarrage, barrage, {0, 0}, false},
        {148, 180, LoadSpiralFigures, at(SpiralFigures), {320, 180}, true},
        {149, 120, LoadFallingStar, at(FallingStar), enemy, true},
        {116, 108, LoadIceLances, at(IceLances), panel, true, 36, 120, at(IceLancesParty)},
        {117, 134, LoadBlizzard, at(Blizzard), {0, 0}, false, 37, 160, at(BlizzardParty)},
        {119, 90, LoadFlashCut, at(FlashCut), panel, true, 46, 90, at(FlashCut)},
        {120, 200, LoadSlashStorm, at(SlashStorm), panel, true, 47, 200, at(SlashStorm)},
        {122, 210, LoadDebrisStorm, at(DebrisStorm), {0, 0}, false, 49, 210, at(DebrisStormParty)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("action " + std::to_string(c.id));
        const auto enemyCopy = ActionHashes(battle.get(), c.id, c.end);
        EXPECT_EQ(enemyCopy, ProbeHashes(battle.get(), c.load, c.script, c.anchor, c.end));
        // The party's anchor: the enemy position of its target (the panel for 126's copy).
        const anim::Point other = c.id == 126 ? panel : c.id == 134 || c.id == 149 ? anim::Point{160, 210}
                                                                                   : anim::Point{300, 200};
        const auto partyCopy = ProbeHashes(battle.get(), c.load, c.script, other, c.end);
        ASSERT_EQ(partyCopy.size(), enemyCopy.size());
        EXPECT_EQ(partyCopy[10], enemyCopy[10]) << "nothing is drawn before frame 30";
        EXPECT_EQ(partyCopy != enemyCopy, c.anchored);
        if (!c.party) continue;
        // The party spell draws its form at the struck enemy's anchor.
        const auto partySpell = ActionHashes(battle.get(), c.party, c.partyEnd);
        EXPECT_EQ(partySpell, ProbeHashes(battle.get(), c.load, c.partyForm, enemy, c.partyEnd)) << c.party;
        EXPECT_LT(std::count(partySpell.begin(), partySpell.end(), partySpell[10]),
                  static_cast<std::ptrdiff_t>(partySpell.size()))
            << "the frames show something";
    }
    // Party spell 29 is the war cry of 126 on the caster's panel: with the ally standing on
    // that panel's centre both copies draw the same frames.
    battle->actingSide = SIDE_PARTY;
    battle->enemyPos[2] = {panel.x, panel.y};
    EXPECT_EQ(ActionHashes(battle.get(), 29, 70), ActionHashes(battle.get(), 126, 70));
}

TEST_F(SpellTest, GuardsAndBurstsDrawOnlyOnFilledSlots) {
    kit::SetRasterizer(false);
    // 131 guards every enemy that stands in a slot: one enemy, then two.
    battle->enemy[2] = new CEnemy(battle.get());
    std::unique_ptr<CSpell> guard(SpellFactory().Build(131, battle.get()));
    long calls = kit::DrawCallCount();
    guard->Animate(50);
    const long one = kit::DrawCallCount() - calls;
    battle->enemy[0] = new CEnemy(battle.get());
    calls = kit::DrawCallCount();
    guard->Animate(51);
    EXPECT_EQ(kit::DrawCallCount() - calls - one, one - 1);  // two draws per enemy, one dimming
    // 132 strikes the filled front slots only, and still plays every hit sound.
    party->formation[1] = party->formation[3] = SLOT_EMPTY;
    const auto gust = Make(132);
    for (int f = 0; f <= 70; ++f) gust->Animate(f);
    for (int k = 0; k < 12; ++k) EXPECT_EQ(gust->work[3 * k] != 0, k % 4 == 0 || k % 4 == 2) << k;
    // 166 bursts on the filled slots only.
    const auto burst = Make(166);
    for (int f = 0; f <= 140; ++f) burst->Animate(f);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(burst->work[7 * 60 * k] != 0, k == 0 || k == 2) << k;
}

TEST_F(SpellTest, StarsFallOntoTheEnemyPositionOfTheTargetsSlotNumber) {
    // 146 and 149 aim at a party member but draw at CBattle::enemyPos of the slot with the
    // same number, whichever enemy stands there (none does here). On frame 69 the star is
    // 2 pixels below that position; the other enemy positions stay dark.
    for (int id : {146, 149}) {
        for (int target : {1, 2}) {
            battle->targetSlot = target;
            const auto s = Make(id);
            for (int f = 0; f <= 68; ++f) s->Animate(f);
            ClearDrawTarget();
            s->Animate(69);
            const BattlePoint q = battle->enemyPos[target], other = battle->enemyPos[3 - target];
            EXPECT_GT(Brightest(q.x, q.y + 2, 6), 40) << id << " on slot " << target;
            EXPECT_EQ(Brightest(other.x, other.y + 2, 6), 0) << id << " on slot " << target;
        }
    }
}

}  // namespace
