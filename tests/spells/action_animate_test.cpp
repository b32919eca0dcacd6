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
        case 373: case 404: case 405: case 406: case 407: case 410: case 411: case 412:
            return 60;  // the summons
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
    // 382 and 255 dim the field from frame 0 (at parameter 0 until frame 30).
    const int firstDraw = id == 118 ? 50 : id == 382 || id == 255 ? 0 : 30;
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
    for (const ActionEnd& a : kActionEnds338to343) RunContract(battle.get(), a.id, a.end);
    for (const ActionEnd& a : kActionEnds353to360) RunContract(battle.get(), a.id, a.end);
    for (const ActionEnd& a : kActionEnds387to393) RunContract(battle.get(), a.id, a.end);
    for (const ActionEnd& a : kActionEnds373to406) RunContract(battle.get(), a.id, a.end);
    for (const ActionEnd& a : kActionEnds344to352) RunContract(battle.get(), a.id, a.end);
    for (const ActionEnd& a : kActionEnds408to416) RunContract(battle.get(), a.id, a.end);
    for (const ActionEnd& a : kActionEnds407And410to412) RunContract(battle.get(), a.id, a.end);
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

TEST_F(SpellTest, TheGolemsTrueFormStartsItsSoundsOnTheirFrames) {
    battle->enemy[0] = EnemyFactory().Build(108, battle.get());
    ASSERT_NE(battle->enemy[0], nullptr);
    battle->enemyId[0] = 108;
    battle->actingSlot = 0;
    ExpectCueTables(battle.get(), {{321, {{{30}, {0, 1}}, {{70}, {2, 3}}}}});
}

TEST_F(SpellTest, PartySpellsOfRoster13To19And25To31KeepTheContractForEveryTarget) {
    // A member in slot 2 casting: 74, 93, 226-228 and 254 write on their end frames only.
    kit::SetRasterizer(false);
    battle->actingSide = SIDE_PARTY;
    battle->actingSlot = 2;
    for (int target : {1, 3, 0, 7, -2}) {
        battle->targetSlot = target;
        for (const ActionEnd& a : kActionEnds66to99) RunContract(battle.get(), a.id, a.end);
        for (const ActionEnd& a : kActionEnds226to256) RunContract(battle.get(), a.id, a.end);
    }
    kit::SetRasterizer(true);
}

TEST_F(SpellTest, PartySpells216To240KeepTheContractForEveryTarget) {
    // A member in slot 2 casting: 218, 237 and 239 write the battle on their end frames only.
    kit::SetRasterizer(false);
    battle->actingSide = SIDE_PARTY;
    battle->actingSlot = 2;
    for (int target : {1, 3, 0, 7, -2}) {
        battle->targetSlot = target;
        for (const ActionEnd& a : kActionEnds216to240) RunContract(battle.get(), a.id, a.end);
    }
    kit::SetRasterizer(true);
}

TEST_F(SpellTest, PartySpellsOfBolviNessaretAndGideralKeepTheContract) {
    // Cast from slot 2 at every front slot, a reserve slot and slots outside the tables; the
    // gauge pushes (246, 248), the buff wipe (243) and the TP drain (257) wait for the end.
    kit::SetRasterizer(false);
    battle->actingSide = SIDE_PARTY;
    battle->actingSlot = 2;
    for (int target : {1, 3, 0, 7, -2}) {
        battle->targetSlot = target;
        for (const ActionEnd& a : kActionEnds241to260) RunContract(battle.get(), a.id, a.end);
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
        for (const ActionEnd& a : kActionEnds408to416) RunContract(battle.get(), a.id, a.end);
        for (const ActionEnd& a : kActionEnds407And410to412) RunContract(battle.get(), a.id, a.end);
        for (const ActionEnd& a : kActionEnds344to352) RunContract(battle.get(), a.id, a.end);
        for (const ActionEnd& a : kActionEnds373to406) RunContract(battle.get(), a.id, a.end);
        for (const ActionEnd& a : kActionEnds387to393) RunContract(battle.get(), a.id, a.end);
        for (const ActionEnd& a : kActionEnds353to360) RunContract(battle.get(), a.id, a.end);
        for (const ActionEnd& a : kActionEnds338to343) RunContract(battle.get(), a.id, a.end);
    }
    kit::SetRasterizer(true);
}

TEST_F(SpellTest, SelvanesSpellsKeepTheContractForEveryTarget) {
    // A member in slot 1 casting on an enemy slot, the far ones too.
    kit::SetRasterizer(false);
    battle->actingSide = SIDE_PARTY;
    battle->actingSlot = 1;
    for (int target : {2, 0, 7, -2}) {
        battle->targetSlot = target;
        for (const ActionEnd& a : kActionEnds221to224) RunContract(battle.get(), a.id, a.end);
    }
    kit::SetRasterizer(true);
}

TEST_F(SpellTest, CancelledBeforeAnyFrameReleasesEverything) {
    const int images = kit::LiveImageCount(), sounds = kit::LiveSoundCount();
    std::vector<ActionEnd> all(std::begin(kActionEnds), std::end(kActionEnds));
    all.insert(all.end(), std::begin(kActionEnds168to322), std::end(kActionEnds168to322));
    all.insert(all.end(), std::begin(kActionEnds324to337), std::end(kActionEnds324to337));
    all.insert(all.end(), std::begin(kActionEnds361to384), std::end(kActionEnds361to384));
    all.insert(all.end(), std::begin(kActionEnds338to343), std::end(kActionEnds338to343));
    all.insert(all.end(), std::begin(kActionEnds221to224), std::end(kActionEnds221to224));
    all.insert(all.end(), std::begin(kActionEnds353to360), std::end(kActionEnds353to360));
    all.insert(all.end(), std::begin(kActionEnds387to393), std::end(kActionEnds387to393));
    all.insert(all.end(), std::begin(kActionEnds226to256), std::end(kActionEnds226to256));
    all.insert(all.end(), std::begin(kActionEnds344to352), std::end(kActionEnds344to352));
    all.insert(all.end(), std::begin(kActionEnds408to416), std::end(kActionEnds408to416));
    all.insert(all.end(), std::begin(kActionEnds407And410to412), std::end(kActionEnds407And410to412));
    for (const ActionEnd& a : all) {
        CSpell* s = SpellFactory().Build(a.id, battle.get());
        ASSERT_NE(s, nullptr);
        delete s;
        ASSERT_EQ(kit::LiveImageCount(), images) << a.id;
        ASSERT_EQ(kit::LiveSoundCount(), sounds) << a.id;
    }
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

// Which sound slot starts on which frame, for the plain attack and the actions 100-125.
TEST_F(SpellTest, CueTablesOfThePlainAttackAndTheActions100To125) {
    ExpectCueTables(battle.get(), {
        {0, {{{30, 35, 40}, {0}}}},
        {100, {{{30}, {0, 1}}}},
        {101, {{{20}, {0}}, {{30}, {1, 2}}}},
        {102, {{{30}, {0, 1}}}},
        {103, {{{30}, {0}}, {{60, 70, 80, 90, 100}, {1, 2}}}},
        {104, {{{30}, {0, 1}}, {{70}, {2, 3, 4}}}},
        {105, {{{30}, {0}}, {{45}, {1, 2}}}},
        {106, {{{30}, {0, 1, 2}}, {{90}, {3, 4}}}},
        {107, {{Frames(30, 70, 4), {1, 2, 3, 4}}}},  // 0 and 5 are loaded, never started
        {108, {{{30}, {0, 1, 2}}}},
        {109, {{{30}, {0, 1, 2, 3}}}},
        {110, {{{30}, {0}}, {{50}, {1, 2, 3}}, {{60, 70, 80, 90}, {2}}}},
        {111, {{{30}, {0}}}},
        {112, {{{30}, {0}}, {{50, 60, 70, 80}, {1, 2, 3}}}},
        {113, {{{30}, {0, 1}}}},
        {114, {{Frames(32, 68, 4), {0, 1}}, {Frames(60, 88, 4), {2, 3}}}},
        {115, {{{30}, {0, 1}}, {{70, 90, 110}, {2, 3}}}},
        {116, {{{30, 46, 62}, {0, 1}}, {{60, 76, 92}, {2}}}},
        {117, {{{30}, {0, 1}}, {{50, 62, 74, 86, 98}, {2, 3}}, {{80, 92, 104, 116, 128}, {4}}}},
        {118, {{{50}, {0}}, {{60, 64, 68, 72, 76}, {1, 2}}, {{120, 125, 130, 135}, {3}}}},
        {119, {{{30}, {0, 1, 2}}, {{64, 68, 72}, {3, 4}}}},  // the first impact, on 60, is silent
        {120, {{{30}, {0, 1}}, {Frames(32, 120, 4), {2, 3}}, {{120}, {4}}, {{170}, {5, 6}}}},
        {121, {{{30}, {0, 1}}, {Frames(30, 96, 6), {2, 3}}, {{100}, {4}}, {{140}, {5, 6}}}},
        {122,
         {{{30}, {1, 2}}, {{64}, {0}}, {{70}, {3}}, {{74}, {2}}, {{78}, {4}}, {{120}, {5}}, {{134}, {6}}, {{144}, {5}}}},
        {123, {{{30}, {0, 1}}, {{60}, {2}}}},
        {124, {{{30}, {0, 1}}}},
        {125, {{{20}, {2}}, {{30}, {0, 1}}}},  // 2 before anything is drawn
    });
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

TEST_F(SpellTest, CuesOf387To393AndTheSpellsOf226To256) {
    kit::SetRasterizer(false);
    std::map<int, int> volley = {{30, 1}};  // 387: arrows every fifth frame 30-70, lasers on the even 70-100
    for (int f = 30; f <= 70; f += 5) volley[f] += 1;
    for (int f = 70; f <= 100; f += 2) volley[f] += 2;
    std::map<int, int> storm = {{30, 3}, {50, 1}, {100, 1}};  // 393 (sound 4 never)
    for (int f = 30; f <= 116; f += 2) storm[f] += 1;
    for (int f = 30; f <= 85; f += 5) storm[f] += 1;
    std::map<int, int> bond = {{30, 1}, {90, 1}};  // 253: sound 1 every tenth frame, sound 2 every third
    for (int f = 30; f <= 80; f += 10) bond[f] += 1;
    for (int f = 51; f <= 90; f += 3) bond[f] += 1;
    const struct {
        int id, end;
        std::map<int, int> starts;
    } cases[] = {
        {387, 130, volley}, {388, 120, {{30, 5}}}, {389, 120, {{30, 2}, {80, 4}}}, {392, 76, {{30, 4}}},
        {393, 150, storm},  {253, 120, bond},      {254, 100, {{20, 1}, {25, 1}, {30, 1}, {40, 1}}},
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

TEST_F(SpellTest, EnemyActionCuesOf338To343) {
    kit::SetRasterizer(false);
    std::map<int, int> rings;  // 338: two every fifth frame 30-100, two more every tenth 30-80
    for (int f = 30; f <= 100; f += 5) rings[f] = f <= 80 && f % 10 == 0 ? 4 : 2;
    std::map<int, int> trails = {{30, 2}};  // 339: two every seventh frame from 40 up to 120
    for (int f = 40; f <= 120; f += 7) trails[f] = 2;
    std::map<int, int> spirals = {{30, 4}};  // 341: two on every burst frame 30-126
    for (int f = 34; f <= 126; f += 4) spirals[f] = 2;
    std::map<int, int> streaks;  // 342: three on each streak's start, two every fifth frame 30-100
    for (int f = 30; f <= 100; f += 5) streaks[f] = 2;
    for (int f = 30; f <= 62; f += 8) streaks[f] += 3;
    const struct {
        int id, end;
        std::map<int, int> starts;
    } cases[] = {
        {338, 120, rings},
        {339, 140, trails},
        {340, 90, {{30, 6}, {40, 1}}},
        {341, 150, spirals},
        {342, 110, streaks},
        {343, 150, {{30, 2}, {38, 1}, {46, 1}, {54, 1}, {62, 1}, {70, 3}, {78, 3}, {86, 3}, {94, 3}, {102, 3}, {120, 1}}},
    };
    for (const auto& c : cases) EXPECT_EQ(StartsPerFrame(battle.get(), c.id, c.end), c.starts) << "action " << c.id;
    kit::SetRasterizer(true);
}

}  // namespace

TEST_F(SpellTest, PartySpells201To215KeepTheContractForEveryTarget) {
    // A member in slot 2 casting, with two reserve slots filled: 204, 205 and 214 write
    // the reserve's buffs and the target's HP on the end frame only.
    kit::SetRasterizer(false);
    battle->actingSide = SIDE_PARTY;
    battle->actingSlot = 2;
    party->formation[5] = 20;
    party->formation[9] = 21;
    for (int target : {1, 3, 0, 7, -2}) {
        battle->targetSlot = target;
        for (const ActionEnd& a : kActionEnds201to215) RunContract(battle.get(), a.id, a.end);
    }
    kit::SetRasterizer(true);
}

TEST_F(SpellTest, PartySpellCuesOfRoster20To22) {
    kit::SetRasterizer(false);
    battle->actingSide = SIDE_PARTY;
    std::map<int, int> crossing;  // 203: four on each of its eleven comets
    for (int f = 30; f <= 80; f += 5) crossing[f] = 4;
    std::map<int, int> veil = {{30, 3}};  // 206: sound 2 again every five frames
    for (int f = 35; f <= 75; f += 5) veil[f] = 1;
    std::map<int, int> stars = {{30, 4}};  // 207: two more on the even frames
    for (int f = 32; f <= 80; f += 2) stars[f] = 2;
    std::map<int, int> orbits;  // 211: three on 30, three every seventh frame to 100
    for (int f = 30; f <= 100; f += 7) orbits[f] = 3;
    orbits[30] = 6;
    std::map<int, int> rings = {{30, 4}};  // 215: two every fifth frame to 100
    for (int f = 35; f <= 100; f += 5) rings[f] = 2;
    const struct {
        int id, end;
        std::map<int, int> starts;
    } cases[] = {
        {201, 100, {{30, 2}, {40, 2}, {50, 2}, {60, 2}}},
        {202, 130, {{30, 1}, {80, 3}}},
        {203, 100, crossing},
        {204, 120, {{30, 4}}},
        {205, 120, {{30, 4}}},
        {206, 90, veil},
        {207, 80, stars},
        {208, 90, {{30, 1}, {38, 2}}},
        {209, 130, {{30, 2}}},
        {210, 110, {{30, 3}}},
        {211, 130, orbits},
        {212, 120, {{0, 1}, {30, 1}, {40, 1}}},  // the first call, before anything shows
        {213, 110, {{30, 10}}},
        {214, 100, {{30, 3}}},
        {215, 120, rings},
    };
    for (const auto& c : cases) EXPECT_EQ(StartsPerFrame(battle.get(), c.id, c.end), c.starts) << "action " << c.id;
    kit::SetRasterizer(true);
}


TEST_F(SpellTest, PartySpellCuesOf216To240) {
    kit::SetRasterizer(false);
    battle->actingSide = SIDE_PARTY;
    std::map<int, int> rocks = {{30, 1}, {70, 1}};  // 217: two sounds as each of nine rocks rises
    for (int f = 90; f <= 114; f += 3) rocks[f] = 2;
    std::map<int, int> rings;  // 233: two every fifth frame 30-100, two more every tenth 30-80
    for (int f = 30; f <= 100; f += 5) rings[f] = f <= 80 && f % 10 == 0 ? 4 : 2;
    std::map<int, int> rush = {{30, 2}};  // 234: two every seventh frame 40-117
    for (int f = 40; f <= 120; f += 7) rush[f] = 2;
    std::map<int, int> bolts = {{110, 1}};  // 236
    for (int f = 30; f <= 100; f += 5) bolts[f] = f == 30 ? 3 : 2;
    std::map<int, int> flames;  // 238: one on 30; two more every fifth frame to 130; one every fifth
    for (int f = 30; f <= 150; f += 5) flames[f] = (f == 30) + (f <= 130 ? 2 : 0) + 1;
    std::map<int, int> barrage = {{30, 6}, {50, 3}};  // 240: one every fourth frame 30-130 besides
    for (int f = 34; f <= 130; f += 4) barrage[f] = f == 50 ? 3 : 1;
    const struct {
        int id, end;
        std::map<int, int> starts;
    } cases[] = {
        {216, 80, {{30, 2}, {50, 2}}},
        {217, 150, rocks},
        {218, 120, {{30, 1}, {90, 2}}},
        {219, 90, {{30, 3}, {40, 2}, {50, 2}, {60, 2}}},
        {231, 100, {{30, 3}, {45, 3}, {60, 3}}},
        {232, 130, {{30, 4}, {90, 2}}},
        {233, 120, rings},
        {234, 140, rush},
        {236, 130, bolts},
        {237, 90, {{30, 2}, {50, 2}}},
        {238, 150, flames},
        {239, 100, {{30, 4}}},
        {240, 150, barrage},
    };
    for (const auto& c : cases) EXPECT_EQ(StartsPerFrame(battle.get(), c.id, c.end), c.starts) << "action " << c.id;
    kit::SetRasterizer(true);
}


TEST_F(SpellTest, PartySpellCuesOfRoster28To31) {
    kit::SetRasterizer(false);
    battle->actingSide = SIDE_PARTY;
    std::map<int, int> slashes = {{30, 3}, {90, 2}};  // 245: sound 2 every fifth frame 30-85
    for (int f = 35; f <= 85; f += 5) slashes[f] = 1;
    std::map<int, int> waves = {{30, 2}};  // 247: eleven waves' cues 50-90, four apart
    for (int f = 50; f <= 90; f += 4) waves[f] = 1;
    std::map<int, int> arcane = {{30, 2}};  // 259: three sounds on each of the eight waves
    for (int f = 80; f <= 108; f += 4) arcane[f] = 3;
    std::map<int, int> ending = {{30, 5}, {50, 1}, {100, 1}};  // 260: sound 0 twice on 30
    for (int f = 32; f <= 116; f += 2) ending[f] += 1;
    for (int f = 35; f <= 85; f += 5) ending[f] += 1;
    const struct {
        int id, end;
        std::map<int, int> starts;
    } cases[] = {
        {241, 120, {{30, 2}, {80, 2}}},
        {242, 120, {{30, 3}}},
        {243, 120, {{30, 3}}},
        {244, 100, {{30, 3}}},
        {245, 130, slashes},
        {246, 90, {{30, 3}}},
        {247, 120, waves},
        {248, 130, {{30, 6}}},
        {249, 140, {{30, 3}, {50, 3}, {60, 4}}},
        {257, 120, {{30, 5}, {40, 2}, {50, 2}, {60, 2}}},
        {258, 120, {{30, 2}, {50, 3}}},
        {259, 150, arcane},
        {260, 150, ending},
    };
    for (const auto& c : cases) EXPECT_EQ(StartsPerFrame(battle.get(), c.id, c.end), c.starts) << "action " << c.id;
    kit::SetRasterizer(true);
}


TEST_F(SpellTest, EnemyActionCuesOf344To352) {
    kit::SetRasterizer(false);
    std::map<int, int> glyphs = {{30, 3}, {100, 2}};  // 346: sounds 1 and 4 every fifth frame 30-90
    for (int f = 35; f <= 90; f += 5) glyphs[f] = 2;
    std::map<int, int> vortex = {{30, 3}};  // 348: sound 2 every fifth frame 30-90
    for (int f = 35; f <= 90; f += 5) vortex[f] = 1;
    std::map<int, int> thorns;  // 349: three with each thorn, on the even frames 30-100
    for (int f = 30; f <= 100; f += 2) thorns[f] = 3;
    const struct {
        int id, end;
        std::map<int, int> starts;
    } cases[] = {
        {344, 110, {{30, 2}}},
        {345, 130, {{30, 1}, {60, 1}, {90, 3}}},
        {346, 140, glyphs},
        {347, 110, {{30, 3}, {50, 1}, {65, 1}, {80, 1}}},
        {348, 120, vortex},
        {349, 130, thorns},
        {350, 90, {{30, 2}, {50, 5}}},
        {351, 60, {{30, 4}}},
        {352, 100, {{30, 2}, {40, 1}, {50, 1}, {60, 1}, {70, 1}, {80, 1}}},
    };
    for (const auto& c : cases) EXPECT_EQ(StartsPerFrame(battle.get(), c.id, c.end), c.starts) << "action " << c.id;
    kit::SetRasterizer(true);
}


TEST_F(SpellTest, EnemyActionCuesOf408To416) {
    kit::SetRasterizer(false);
    std::map<int, int> spiral = {{30, 4}}, swelling = {{30, 5}};  // 408, 409: every fourth frame to 98
    for (int f = 34; f <= 98; f += 4) {
        spiral[f] = 2;
        swelling[f] = 3;
    }
    std::map<int, int> veil = {{30, 9}};  // 416: the ray sound with each ray, every third frame to 99
    for (int f = 33; f <= 99; f += 3) veil[f] = 1;
    const struct {
        int id, end;
        std::map<int, int> starts;
    } cases[] = {
        {408, 110, spiral}, {409, 110, swelling}, {413, 90, {{30, 2}}},
        {414, 100, {{30, 3}}}, {415, 110, {{30, 4}}}, {416, 150, veil},
    };
    for (const auto& c : cases) EXPECT_EQ(StartsPerFrame(battle.get(), c.id, c.end), c.starts) << "action " << c.id;
    kit::SetRasterizer(true);
}

