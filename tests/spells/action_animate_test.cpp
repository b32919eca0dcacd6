// The animation contract of every action: 1 exactly on the end frame, the kit left plain
// after every frame, nothing drawn before the first frame, every handle released.
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "enemies/enemy_factory.h"
#include "spell_fixture.h"

namespace {

// What an animation may change in the battle and the party: no action writes any of it
// before its end frame.
struct BattleState {
    int sp[CHARA_COUNT], hp[CHARA_COUNT];
    int partyGauge[12], enemyGauge[ENEMY_SLOTS];
    int partyBuff[12][BUFF_COUNT], enemyBuff[ENEMY_SLOTS][BUFF_COUNT];
    int partyAilment[12][AILMENT_COUNTERS], enemyAilment[ENEMY_SLOTS][AILMENT_COUNTERS];
    CEnemy* enemy[ENEMY_SLOTS];
    BattlePoint enemyPos[ENEMY_SLOTS];
    int formation[FORMATION_SLOTS], targetSlot, actingSlot;
};
BattleState Snapshot(const CBattle* b) {
    BattleState s{};
    for (int k = 0; k < CHARA_COUNT; ++k) {
        s.sp[k] = b->party->chara[k]->sp;
        s.hp[k] = b->party->chara[k]->hp;
    }
    std::memcpy(s.partyGauge, b->partyGauge, sizeof s.partyGauge);
    std::memcpy(s.enemyGauge, b->enemyGauge, sizeof s.enemyGauge);
    std::memcpy(s.partyBuff, b->partyBuff, sizeof s.partyBuff);
    std::memcpy(s.enemyBuff, b->enemyBuff, sizeof s.enemyBuff);
    std::memcpy(s.partyAilment, b->partyAilment, sizeof s.partyAilment);
    std::memcpy(s.enemyAilment, b->enemyAilment, sizeof s.enemyAilment);
    std::memcpy(s.enemy, b->enemy, sizeof s.enemy);
    std::memcpy(s.enemyPos, b->enemyPos, sizeof s.enemyPos);
    std::memcpy(s.formation, b->party->formation, sizeof s.formation);
    s.targetSlot = b->targetSlot;
    s.actingSlot = b->actingSlot;
    return s;
}
bool operator==(const BattleState& a, const BattleState& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The actions whose script changes the battle before its end frame, and the frame it does
// so on (191 calls its allies in at frame 60, 321 puts a new form into slot 0 at frame
// 100); every other action writes only on its end frame, if at all.
int FirstWriteFrame(int id, int end) {
    switch (id) {
        case 191: return 60;
        case 321: return 100;
        default: return end;
    }
}

// Runs frames 0..end of action `id`; checks the contract on every call.
void RunContract(CBattle* battle, int id, int end) {
    SCOPED_TRACE("action " + std::to_string(id));
    const int images = kit::LiveImageCount();
    const int sounds = kit::LiveSoundCount();
    const BattleState before = Snapshot(battle);
    int beforePicture[ENEMY_SLOTS] = {}, beforeId[ENEMY_SLOTS] = {};
    for (int k = 0; k < ENEMY_SLOTS; ++k) {
        if (before.enemy[k]) beforePicture[k] = before.enemy[k]->image;
        beforeId[k] = battle->enemyId[k];
    }
    CSpell* s = SpellFactory().Build(id, battle);
    ASSERT_NE(s, nullptr);
    int filled = 0;  // a slot below lastImage may stay empty (366's slots 2-8)
    for (int k = 0; k <= s->lastImage; ++k) filled += s->image[k] != 0;
    EXPECT_EQ(kit::LiveImageCount(), images + filled);
    EXPECT_EQ(kit::LiveSoundCount(), sounds + s->lastSound + 1);
    // 382 dims the field from frame 0 (at parameter 0 until frame 30).
    const int firstDraw = id == 118 ? 50 : id == 382 ? 0 : 30;
    for (int f = 0; f <= end; ++f) {
        const long calls = kit::DrawCallCount();
        const int r = s->Animate(f);
        ASSERT_EQ(r, f == end ? 1 : 0) << "frame " << f;
        if (f < firstDraw) {
            ASSERT_EQ(kit::DrawCallCount(), calls) << "drew on frame " << f;
        }
        ASSERT_EQ(kit::CurrentBlendMode(), BLEND_NONE) << "frame " << f;
        ASSERT_EQ(kit::CurrentBlendParam(), 0) << "frame " << f;
        int tr = 0, tg = 0, tb = 0;
        kit::CurrentTint(&tr, &tg, &tb);
        ASSERT_TRUE(tr == 255 && tg == 255 && tb == 255) << "frame " << f;
        if (f < FirstWriteFrame(id, end)) {
            ASSERT_TRUE(Snapshot(battle) == before) << "battle written on frame " << f;
        }
    }
    // Deleting through the base class releases every picture and sound it loaded. Enemies
    // the action called in (191, 321) are the battle's, not the action's: send them away
    // first. An enemy the action replaced (321's caster) was deleted by the action itself
    // and must not come back: its slot is left empty. An enemy is told by its id: the new
    // form may be given the very address of the one it replaced.
    delete s;
    int replacedPictures = 0;
    for (int k = 0; k < ENEMY_SLOTS; ++k) {
        if (battle->enemy[k] == before.enemy[k] && battle->enemyId[k] == beforeId[k]) continue;
        battle->DeleteEnemy(k);
        replacedPictures += before.enemy[k] && beforePicture[k] > 0;
    }
    EXPECT_EQ(kit::LiveImageCount(), images - replacedPictures);
    EXPECT_EQ(kit::LiveSoundCount(), sounds);
}

TEST_F(SpellTest, EveryActionEndsOnItsFrameAndLeavesTheKitPlain) {
    // An enemy acting on member slot 1, with all four front slots filled.
    for (const ActionEnd& a : kActionEnds) RunContract(battle.get(), a.id, a.end);
    for (const ActionEnd& a : kActionEnds168to322) RunContract(battle.get(), a.id, a.end);
    for (const ActionEnd& a : kActionEnds324to337) RunContract(battle.get(), a.id, a.end);
    for (const ActionEnd& a : kActionEnds361to384) RunContract(battle.get(), a.id, a.end);
}

TEST_F(SpellTest, TheFormChangeKeepsTheContractWhenItReplacesItsCaster) {
    // 321 deletes the enemy that casts it, in slot 0, and leaves a 109 there; run under the
    // sanitizers, nothing may touch the old object after frame 100.
    battle->enemy[0] = EnemyFactory().Build(108, battle.get());
    ASSERT_NE(battle->enemy[0], nullptr);
    battle->enemyId[0] = 108;
    battle->actingSlot = 0;
    RunContract(battle.get(), 321, 200);
    EXPECT_EQ(battle->enemy[0], nullptr);  // the sweep sent the new form away
}

TEST_F(SpellTest, PartySpells66To99KeepTheContractForEveryTarget) {
    // A member in slot 2 casting: 74 and 93 write their buffs on the end frame only.
    kit::SetRasterizer(false);
    battle->actingSide = SIDE_PARTY;
    battle->actingSlot = 2;
    for (int target : {1, 3, 0, 7, -2}) {
        battle->targetSlot = target;
        for (const ActionEnd& a : kActionEnds66to99) RunContract(battle.get(), a.id, a.end);
    }
    kit::SetRasterizer(true);
}

TEST_F(SpellTest, TheContractHoldsForAPartyActorAGapAndFarTargets) {
    kit::SetRasterizer(false);  // the draws are counted; the pixels are not needed here
    party->formation[2] = SLOT_EMPTY;
    battle->actingSide = SIDE_PARTY;
    for (int target : {3, 0, 7, -2}) {  // out-of-range slots must not read outside the tables
        battle->targetSlot = target;
        for (const ActionEnd& a : kActionEnds) RunContract(battle.get(), a.id, a.end);
        for (const ActionEnd& a : kActionEnds168to322) RunContract(battle.get(), a.id, a.end);
        for (const ActionEnd& a : kActionEnds324to337) RunContract(battle.get(), a.id, a.end);
        for (const ActionEnd& a : kActionEnds361to384) RunContract(battle.get(), a.id, a.end);
    }
    kit::SetRasterizer(true);
}

TEST_F(SpellTest, CancelledBeforeAnyFrameReleasesEverything) {
    const int images = kit::LiveImageCount(), sounds = kit::LiveSoundCount();
    std::vector<ActionEnd> all(std::begin(kActionEnds), std::end(kActionEnds));
    all.insert(all.end(), std::begin(kActionEnds168to322), std::end(kActionEnds168to322));
    all.insert(all.end(), std::begin(kActionEnds324to337), std::end(kActionEnds324to337));
    all.insert(all.end(), std::begin(kActionEnds361to384), std::end(kActionEnds361to384));
    for (const ActionEnd& a : all) {
        CSpell* s = SpellFactory().Build(a.id, battle.get());
        ASSERT_NE(s, nullptr);
        delete s;
        ASSERT_EQ(kit::LiveImageCount(), images) << a.id;
        ASSERT_EQ(kit::LiveSoundCount(), sounds) << a.id;
    }
}

// Sounds started on each frame, from the kit's sound log.
std::map<int, int> StartsPerFrame(CBattle* battle, int id, int end) {
    const std::unique_ptr<CSpell> s(SpellFactory().Build(id, battle));
    return StartsPerFrame(s.get(), end);
}

TEST_F(SpellTest, SoundCuesStartOnTheirFramesOnly) {
    kit::SetRasterizer(false);
    std::map<int, int> ice;  // 114: two sounds every fourth frame 32-68, two more on 60-88
    for (int f = 32; f <= 68; f += 4) ice[f] += 2;
    for (int f = 60; f <= 88; f += 4) ice[f] += 2;
    std::map<int, int> slashes = {{30, 2}, {170, 2}};  // 120
    for (int f = 32; f <= 120; f += 4) slashes[f] = 2;
    slashes[120] = 3;
    std::map<int, int> barrage = {{30, 1}};  // 147: sounds 1-2 on 50-138, 3-4 on 50-158
    for (int f = 50; f <= 158; f += 4) barrage[f] = f < 140 ? 4 : 2;
    const struct {
        int id;
        std::map<int, int> starts;
    } cases[] = {
        {0, {{30, 1}, {35, 1}, {40, 1}}},
        {101, {{20, 1}, {30, 2}}},
        {103, {{30, 1}, {60, 2}, {70, 2}, {80, 2}, {90, 2}, {100, 2}}},
        {107, {{30, 4}, {34, 4}, {38, 4}, {42, 4}, {46, 4}, {50, 4}, {54, 4}, {58, 4}, {62, 4}, {66, 4}, {70, 4}}},
        {114, ice},
        {119, {{30, 3}, {64, 2}, {68, 2}, {72, 2}}},
        {120, slashes},
        {122, {{30, 2}, {64, 1}, {70, 1}, {74, 1}, {78, 1}, {120, 1}, {134, 1}, {144, 1}}},
        {125, {{20, 1}, {30, 2}}},
        {126, {}},
        {132, {{25, 1}, {30, 1}, {32, 1}, {42, 1}, {47, 1}}},
        {140, {{30, 4}, {40, 2}, {50, 1}, {52, 1}, {60, 1}, {70, 1}, {80, 1}}},
        {142, {{30, 2}, {38, 1}, {46, 1}, {54, 1}, {62, 1}, {70, 1}, {78, 1}}},
        {147, barrage},
        {166, {{30, 3}, {50, 3}, {70, 3}, {90, 3}}},
    };
    for (const auto& c : cases) {
        int end = 0;
        for (const ActionEnd& a : kActionEnds)
            if (a.id == c.id) end = a.end;
        EXPECT_EQ(StartsPerFrame(battle.get(), c.id, end), c.starts) << "action " << c.id;
    }
    kit::SetRasterizer(true);
}

TEST_F(SpellTest, EnemyActionCuesOf361To384) {
    kit::SetRasterizer(false);
    std::map<int, int> stars = {{30, 4}};  // 367: slot 4 on the even frames is silent
    for (int f = 32; f <= 70; f += 2) stars[f] = 3;
    std::map<int, int> storm = {{30, 3}, {50, 1}, {54, 1}, {70, 2}};  // 375: sound 3 every frame 70-110
    for (int f = 71; f <= 110; ++f) storm[f] = 1;
    std::map<int, int> strafers;  // 380: four sounds on 17 frames
    for (int f = 30; f <= 126; f += 6) strafers[f] = 4;
    std::map<int, int> prayer = {{30, 3}};  // 384
    for (int f = 36; f <= 96; f += 6) prayer[f] = 2;
    const struct {
        int id, end;
        std::map<int, int> starts;
    } cases[] = {
        {364, 110, {{32, 3}, {40, 3}, {48, 3}, {56, 3}}},
        {365, 80, {{30, 4}}},
        {372, 80, {{30, 3}}},
        {367, 90, stars},
        {375, 150, storm},
        {376, 90, {{30, 1}, {39, 2}, {48, 2}, {57, 2}, {66, 2}, {75, 2}, {84, 2}}},
        {380, 160, strafers},
        {382, 120, {{30, 1}, {40, 2}, {50, 2}, {70, 3}}},
        {384, 140, prayer},
    };
    for (const auto& c : cases) EXPECT_EQ(StartsPerFrame(battle.get(), c.id, c.end), c.starts) << "action " << c.id;
    kit::SetRasterizer(true);
}

TEST_F(SpellTest, PartySpellCuesOfRoster13To19) {
    kit::SetRasterizer(false);
    battle->actingSide = SIDE_PARTY;
    std::map<int, int> dashes = {{25, 1}, {55, 1}, {75, 1}, {89, 1}, {99, 1}, {108, 1}, {116, 1}, {123, 1},
                                 {129, 1}, {134, 1}, {138, 1}, {130, 1}};
    for (int f : {30, 60, 80, 94, 104, 113, 121, 128, 134, 139, 143}) dashes[f] += 2;
    for (int f = 146; f <= 179; f += 3) dashes[f] = 3;
    std::map<int, int> blades;  // 92: three on the even frames 30-60, three more from 38
    for (int f = 30; f <= 60; f += 2) blades[f] = f >= 38 ? 6 : 3;
    const struct {
        int id, end;
        std::map<int, int> starts;
    } cases[] = {
        {86, 140, {{30, 4}, {50, 1}, {70, 1}}},  // the enemy's form plays 0 and 1 on 30
        {74, 210, dashes},
        {89, 150, {{20, 1}, {30, 1}, {40, 1}, {50, 3}, {80, 2}, {90, 2}, {100, 2}}},
        {92, 80, blades},
    };
    for (const auto& c : cases) EXPECT_EQ(StartsPerFrame(battle.get(), c.id, c.end), c.starts) << "action " << c.id;
    kit::SetRasterizer(true);
}

}  // namespace
