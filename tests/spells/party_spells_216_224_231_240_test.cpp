// The party spells of Drusk, Tamsk and Seruvel (ids 216-219 and 231-240): what they write
// into the battle on their last frame, the poison that follows the caster's level, and where
// they draw on the party's panels; and the sound cues of these and of Selvane's 221-224.
// Their scripts are the enemies' (anchored_scripts_test.cpp).
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "enemies/enemy_factory.h"
#include "party/chara.h"
#include "spell_fixture.h"

namespace {

int EndOf(int id) {
    for (const ActionEnd& a : kActionEnds216to240)
        if (a.id == id) return a.end;
    return -1;
}

// The battle's tables an action may change.
enum Table { PARTY_GAUGE, PARTY_BUFF, PARTY_AILMENT, ENEMY_GAUGE, ENEMY_BUFF, ENEMY_AILMENT };
int& Cell(CBattle* b, Table t, int slot, int k) {
    switch (t) {
        case PARTY_GAUGE: return b->partyGauge[slot];
        case PARTY_BUFF: return b->partyBuff[slot][k];
        case PARTY_AILMENT: return b->partyAilment[slot][k];
        case ENEMY_GAUGE: return b->enemyGauge[slot];
        case ENEMY_BUFF: return b->enemyBuff[slot][k];
        case ENEMY_AILMENT: return b->enemyAilment[slot][k];
    }
    return b->partyGauge[0];
}

// Every entry of those tables, to see that nothing else moved.
struct Tables {
    int partyGauge[12], partyBuff[12][BUFF_COUNT], partyAilment[12][AILMENT_COUNTERS];
    int enemyGauge[ENEMY_SLOTS], enemyBuff[ENEMY_SLOTS][BUFF_COUNT], enemyAilment[ENEMY_SLOTS][AILMENT_COUNTERS];
};
Tables Read(const CBattle* b) {
    Tables t{};
    std::memcpy(t.partyGauge, b->partyGauge, sizeof t.partyGauge);
    std::memcpy(t.partyBuff, b->partyBuff, sizeof t.partyBuff);
    std::memcpy(t.partyAilment, b->partyAilment, sizeof t.partyAilment);
    std::memcpy(t.enemyGauge, b->enemyGauge, sizeof t.enemyGauge);
    std::memcpy(t.enemyBuff, b->enemyBuff, sizeof t.enemyBuff);
    std::memcpy(t.enemyAilment, b->enemyAilment, sizeof t.enemyAilment);
    return t;
}
bool Same(const Tables& a, const Tables& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// One entry of the setup: its value before the action and after its last frame.
struct Entry {
    Table table;
    int slot, k, before, after;
};

TEST_F(SpellTest, PartySpells216To240WriteTheBattleOnTheirLastFrameOnly) {
    struct Case {
        const char* what;
        int id, acting, target;
        std::vector<Entry> entries;  // every other entry of the tables keeps its value
    };
    const Case cases[] = {
        {"218 leaves lowered and zero stats and the elements alone", 218, 0, 1,
         {{ENEMY_BUFF, 1, BUFF_ATTACK, -30, -30}, {ENEMY_BUFF, 1, BUFF_DEFENCE, 0, 0},
          {ENEMY_BUFF, 1, BUFF_MAGIC, -1, -1}, {ENEMY_BUFF, 1, BUFF_AGILITY, -100, -100},
          {ENEMY_BUFF, 1, BUFF_EVASION, -5, -5}, {ENEMY_BUFF, 1, BUFF_ELEMENT, 40, 40},
          {ENEMY_BUFF, 2, BUFF_ATTACK, 50, 50}}},
        {"237 fills the chosen member's low gauge past the acting mark", 237, 0, 2,
         {{PARTY_GAUGE, 2, 0, 300, 11000}, {PARTY_GAUGE, 0, 0, 5000, 5000}, {PARTY_GAUGE, 5, 0, 7000, 7000},
          {ENEMY_GAUGE, 2, 0, 100, 100}}},
        {"237 chosen by the caster herself", 237, 1, 1, {{PARTY_GAUGE, 1, 0, 0, 11000}}},
        {"239 cleanses its caster, not the others", 239, 3, 1,
         {{PARTY_AILMENT, 3, AILMENT_POISON, 5, 0}, {PARTY_AILMENT, 3, AILMENT_PARALYSIS, 3, 0},
          {PARTY_AILMENT, 3, AILMENT_SILENCE, 2, 0}, {PARTY_AILMENT, 3, 4, 4, 4},
          {PARTY_BUFF, 3, BUFF_ATTACK, -20, 0}, {PARTY_BUFF, 3, BUFF_DEFENCE, 30, 30},
          {PARTY_BUFF, 3, BUFF_MAGIC, -100, 0}, {PARTY_BUFF, 3, BUFF_AGILITY, -1, 0},
          {PARTY_BUFF, 3, BUFF_EVASION, 100, 100}, {PARTY_BUFF, 3, BUFF_ELEMENT, -50, -50},
          {PARTY_AILMENT, 1, AILMENT_POISON, 5, 5}, {PARTY_BUFF, 1, BUFF_ATTACK, -20, -20},
          {ENEMY_BUFF, 1, BUFF_ATTACK, -20, -20}, {ENEMY_AILMENT, 1, AILMENT_POISON, 5, 5}}},
    };
    battle->actingSide = SIDE_PARTY;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        battle->actingSlot = c.acting;
        battle->targetSlot = c.target;
        for (const Entry& e : c.entries) Cell(battle.get(), e.table, e.slot, e.k) = e.before;
        const Tables before = Read(battle.get());
        const std::unique_ptr<CSpell> s(Make(c.id));
        ASSERT_NE(s, nullptr);
        const int end = EndOf(c.id);
        for (int f = 0; f < end; ++f) {
            s->Animate(f);
            ASSERT_TRUE(Same(Read(battle.get()), before)) << "written on frame " << f;
        }
        EXPECT_EQ(s->Animate(end), 1);
        for (const Entry& e : c.entries) {
            EXPECT_EQ(Cell(battle.get(), e.table, e.slot, e.k), e.after) << e.table << " " << e.slot << " " << e.k;
            Cell(battle.get(), e.table, e.slot, e.k) = e.before;
        }
        EXPECT_TRUE(Same(Read(battle.get()), before)) << "nothing else changes";
        for (const Entry& e : c.entries) Cell(battle.get(), e.table, e.slot, e.k) = 0;
    }
}

// 218's strip on its last frame alone (the script's records play no part in it).
std::vector<int> StripAfter(CBattle* b, uint32_t seed, const std::vector<int>& buffs) {
    for (int k = 0; k < 6; ++k) b->enemyBuff[1][k] = buffs[k];
    SeedRandom(seed);
    CSpell* s = SpellFactory().Build(218, b);
    s->Animate(120);
    delete s;
    return std::vector<int>(b->enemyBuff[1], b->enemyBuff[1] + 6);
}

TEST_F(SpellTest, TheDispellingStrikeClearsEachRaisedStatOnItsOwnRoll) {
    battle->actingSide = SIDE_PARTY;
    battle->targetSlot = 1;
    const std::vector<int> raised = {50, 50, 50, 50, 50, 50};
    int cleared[6] = {}, runs = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed, ++runs) {
        const std::vector<int> all = StripAfter(battle.get(), seed, raised);
        for (int k = 0; k < 6; ++k) {
            ASSERT_TRUE(all[k] == 0 || all[k] == 50);
            cleared[k] += all[k] == 0;
        }
        // Every stat takes its roll, raised or not: a mixed row loses its raised stats
        // exactly where the all-raised row of the same rolls lost them.
        const std::vector<int> mixed = StripAfter(battle.get(), seed, {-20, 50, 0, 50, -5, 50});
        const std::vector<int> expect = {-20, all[1], 0, all[3], -5, all[5]};
        ASSERT_EQ(mixed, expect) << "seed " << seed;
    }
    for (int k = 0; k < 6; ++k) {  // 40 chances in 100 each: 160 of 400 expected
        EXPECT_GT(cleared[k], runs * 30 / 100) << k;
        EXPECT_LT(cleared[k], runs * 50 / 100) << k;
    }
}

TEST_F(SpellTest, TheSoulFangsPoisonFollowsTheCastersLevelWhenBuilt) {
    battle->actingSide = SIDE_PARTY;
    battle->actingSlot = 1;
    CChara* caster = party->chara[party->formation[1]];
    for (const auto& [level, poison] : {std::pair{1, 45}, {10, 540}, {50, 4500}, {99, 13275}}) {
        caster->level = level;
        const auto s = Make(232);
        caster->level = 7;  // read when built, not later
        EXPECT_EQ(s->ailment[AILMENT_POISON], poison) << "level " << level;
        EXPECT_EQ(s->buff[BUFF_DEFENCE], -50);
    }
    party->formation[1] = SLOT_EMPTY;  // an empty acting slot reads no record
    EXPECT_EQ(Make(232)->ailment[AILMENT_POISON], 0);
}

TEST_F(SpellTest, OwnSideSpellsLightTheirMembersPanel) {
    // 219 draws on the caster's panel in whichever front slot it stands, 237 on the chosen
    // member's; the panel two slots away stays dark.
    battle->actingSide = SIDE_PARTY;
    const struct {
        int id, frame, acting, slot, away;
    } cases[] = {{219, 60, 3, 3, 1}, {219, 60, 0, 0, 2}, {237, 60, 1, 3, 1}, {237, 60, 3, 0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " on slot " + std::to_string(c.slot));
        battle->actingSlot = c.acting;
        battle->targetSlot = c.slot;
        const std::unique_ptr<CSpell> s(Make(c.id));
        for (int f = 0; f <= c.frame; ++f) {
            ClearDrawTarget();
            s->Animate(f);
        }
        EXPECT_GT(Brightest(242 + 114 * c.slot, 406, 12), 60);
        EXPECT_LT(Brightest(242 + 114 * c.away, 406, 12), 30);
    }
}

}  // namespace

namespace {

// The whole action as the battle plays it, from the menu's choice to the next pick.
void PlayThrough(CBattle* b, int id, int acting, int target) {
    b->spell = SpellFactory().Build(id, b);
    b->actingSide = SIDE_PARTY;
    b->actingSlot = acting;
    b->targetSlot = target;
    b->phase = BATTLE_ACTION;
    b->actionStage = ACTION_STAGE_ANIMATION;
    b->actionFrame = 0;
    b->DrawAction();
    for (int n = 0; b->phase == BATTLE_ACTION && n < 1000; ++n) {
        b->ResolveAction();
        if (b->phase == BATTLE_ACTION) b->DrawAction();
    }
}

TEST_F(SpellTest, ThePrayerOfHasteMakesItsMemberActNextAndItsCasterWaits) {
    // The status stage adds +25 to the six stats after the gauge is filled; a caster who
    // chose herself ends at her gauge after acting instead.
    kit::SetRasterizer(false);
    battle->enemy[0] = EnemyFactory().Build(0, battle.get());
    for (int k = 0; k < 4; ++k) party->chara[party->formation[k]]->hp = party->chara[party->formation[k]]->maxHp = 500;
    const struct {
        int acting, target, gauge;
    } cases[] = {{1, 3, 11000}, {2, 2, 5000}};
    for (const auto& c : cases) {
        SCOPED_TRACE("target " + std::to_string(c.target));
        for (int& g : battle->partyGauge) g = 300;
        for (auto& row : battle->partyBuff)
            for (int& v : row) v = 0;
        PlayThrough(battle.get(), 237, c.acting, c.target);
        EXPECT_EQ(battle->partyGauge[c.target], c.gauge);
        for (int k = BUFF_ATTACK; k <= BUFF_EVASION; ++k) EXPECT_EQ(battle->partyBuff[c.target][k], 25) << k;
        EXPECT_EQ(battle->partyGauge[c.acting], 5000);
        EXPECT_EQ(battle->partyGauge[0], 300);
    }
    kit::SetRasterizer(true);
}

}  // namespace

namespace {

// Which sound slot starts on which frame, for the spells of roster 23, 24, 26 and 27.
TEST_F(SpellTest, PartySpellsOf216To240StartTheirSoundsOnTheirFrames) {
    battle->actingSide = SIDE_PARTY;
    ExpectCueTables(battle.get(), {
        {216, {{{30}, {0, 1}}, {{50}, {2, 3}}}},
        {217, {{{30}, {0}}, {{70}, {1}}, {Frames(90, 114, 3), {2, 3}}}},
        {218, {{{30}, {0}}, {{90}, {1, 2}}}},
        {219, {{{30}, {0, 1, 2}}, {{40, 50, 60}, {1, 2}}}},
        {221, {{{30}, {0, 1, 2, 3, 4, 5}}, {{40}, {6}}}},
        {222, {{{30}, {0, 1}}, {Frames(30, 126, 4), {2, 3}}}},
        {223, {{{30, 38, 46, 54, 62}, {0, 1, 2}}, {Frames(30, 100, 5), {3, 4}}}},
        {224, {{{30}, {0, 1}}, {{38, 46, 54, 62}, {1}}, {{70, 78, 86, 94, 102}, {2, 3, 5}}, {{120}, {4}}}},
        {231, {{{30}, {0, 2, 3}}, {{45}, {1, 2, 3}}, {{60}, {0, 2, 3}}}},
        {232, {{{30}, {0, 1, 3, 4}}, {{90}, {2, 5}}}},
        {233, {{Frames(30, 100, 5), {0, 1}}, {Frames(30, 80, 10), {2, 3}}}},
        {234, {{{30}, {0, 1}}, {Frames(40, 117, 7), {2, 3}}}},
        {236, {{Frames(30, 100, 5), {0, 1}}, {{30}, {2}}, {{110}, {3}}}},
        {237, {{{30}, {0, 1}}, {{50}, {2, 3}}}},
        {238, {{{30}, {0}}, {Frames(30, 130, 5), {1, 2}}, {Frames(30, 150, 5), {3}}}},
        {239, {{{30}, {0, 1, 2, 3}}}},
        // 240: in index order within a frame.
        {240, {{{30}, {0, 1, 3, 4}}, {{50}, {2}}, {Frames(30, 130, 4), {5}}, {{50}, {6}}, {{30}, {7}}}},
    });
}

}  // namespace
