// The party spells of roster 20-22 (ids 201-215): what their animations write into the
// battle on the end frame, the poison read from the caster's level, where they draw, and
// a member casting them from the command menu (their copies of enemy actions:
// anchored_scripts_test.cpp; the sweep and the cues: action_animate_test.cpp).
#include <vector>

#include "battle/battle_fixture.h"
#include "dungeon/menu.h"
#include "party/chara.h"
#include "spell_fixture.h"

namespace {

int EndOf(int id) {
    for (const ActionEnd& a : kActionEnds201to215)
        if (a.id == id) return a.end;
    return 0;
}

TEST_F(SpellTest, Roster20To22WriteTheBattleOnlyOnTheirEndFrame) {
    // (spell, target slot, filled reserve slots with two buffs before and after, the
    // target's HP and maximum before and its HP after).
    struct Case {
        const char* what;
        int id, target;
        std::vector<int> reserve;
        int buffBefore, buffAfter;
        int hp, maxHp, hpAfter;
    };
    const std::vector<int> all = {4, 5, 6, 7, 8, 9, 10, 11};
    const Case cases[] = {
        {"204 stops the reserve at +100", 204, 0, all, 90, 100, 500, 500, 500},
        {"204 lifts -50 to -35", 204, 0, all, -50, -35, 500, 500, 500},
        {"205 with reserves 4 and 7 only", 205, 0, {4, 7}, 10, 25, 500, 500, 500},
        {"205 keeps +100", 205, 0, {11}, 100, 100, 500, 500, 500},
        {"214 at 900 of 1000", 214, 2, {}, 0, 0, 900, 1000, 1400},
        {"214 at 1000 of 1000 goes over the maximum", 214, 2, {}, 0, 0, 1000, 1000, 1500},
        {"214 above the maximum adds nothing", 214, 2, {}, 0, 0, 1001, 1000, 1001},
        {"214 with a maximum of 999 heals 499", 214, 2, {}, 0, 0, 999, 999, 1498},
        {"214 on a fallen member", 214, 2, {}, 0, 0, 0, 1000, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        battle->actingSide = SIDE_PARTY;
        battle->actingSlot = 1;
        battle->targetSlot = c.target;
        const int first = c.id == 204 ? BUFF_DEFENCE : BUFF_ATTACK;
        const int second = c.id == 204 ? BUFF_SPIRIT : BUFF_MAGIC;
        // Every buff of every slot holds a value of its own; the filled reserve slots hold
        // the case's value on the two buffs.
        int before[FORMATION_SLOTS][BUFF_COUNT];
        for (int s = 0; s < FORMATION_SLOTS; ++s) {
            party->formation[s] = s < FRONT_SLOTS ? s : SLOT_EMPTY;
            for (int k = 0; k < BUFF_COUNT; ++k) battle->partyBuff[s][k] = 3 * s - 2 * k - 7;
        }
        for (int s : c.reserve) {
            party->formation[s] = 10 + s;
            battle->partyBuff[s][first] = battle->partyBuff[s][second] = c.buffBefore;
        }
        for (int s = 0; s < FORMATION_SLOTS; ++s)
            for (int k = 0; k < BUFF_COUNT; ++k) before[s][k] = battle->partyBuff[s][k];
        for (CChara* m : party->chara) m->hp = m->maxHp = 500;
        CChara& target = *party->chara[party->formation[c.target]];
        target.hp = c.hp;
        target.maxHp = c.maxHp;

        const std::unique_ptr<CSpell> s(Make(c.id));
        const int end = EndOf(c.id);
        for (int f = 0; f < end; ++f) ASSERT_EQ(s->Animate(f), 0);
        EXPECT_EQ(target.hp, c.hp) << "before the end frame";
        ASSERT_EQ(s->Animate(end), 1);
        EXPECT_EQ(target.hp, c.hpAfter);
        for (int k = 0; k < CHARA_COUNT; ++k) {
            if (party->chara[k] != &target) {
                EXPECT_EQ(party->chara[k]->hp, 500) << "member " << k;
            }
        }
        for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
            const bool raised = party->formation[slot] != SLOT_EMPTY && slot >= FRONT_SLOTS;
            for (int k = 0; k < BUFF_COUNT; ++k) {
                const bool written = raised && (k == first || k == second);
                EXPECT_EQ(battle->partyBuff[slot][k], written ? c.buffAfter : before[slot][k])
                    << "slot " << slot << " buff " << k;
            }
        }
    }
}

TEST_F(SpellTest, TheHealOfAnEmptySlotWritesNothing) {
    battle->actingSide = SIDE_PARTY;
    party->formation[3] = SLOT_EMPTY;
    for (CChara* m : party->chara) m->hp = m->maxHp = 400;
    for (int target : {3, 7, -1}) {
        battle->targetSlot = target;
        const std::unique_ptr<CSpell> s(Make(214));
        for (int f = 0; f <= 100; ++f) s->Animate(f);
        for (const CChara* m : party->chara) EXPECT_EQ(m->hp, 400) << target;
    }
}

TEST_F(SpellTest, AnHpAboveTheMaximumLastsUntilTheNextRestOrTheBattlesEnd) {
    // The character files hold no HP (a load starts every member at its maximum); inside
    // the dungeon a rest, and after the battle its fatigue step, take it back down.
    battle->actingSide = SIDE_PARTY;
    battle->targetSlot = 2;
    CChara& m = *party->chara[party->formation[2]];
    m.maxHp = m.hp = 1000;
    m.maxSp = m.sp = 100;
    m.tp = 10;
    m.recoveryRate = 10;
    const auto heal = [&] {
        const std::unique_ptr<CSpell> s(Make(214));
        for (int f = 0; f <= 100; ++f) s->Animate(f);
    };
    heal();
    ASSERT_EQ(m.hp, 1500);
    RestParty(party.get());
    EXPECT_EQ(m.hp, 1000);
    heal();
    ASSERT_EQ(m.hp, 1500);
    battle->ApplyFatigue();
    EXPECT_EQ(m.hp, 1000);
}

TEST_F(SpellTest, ThePoisonMistGrowsWithTheCastersLevelWhenItIsBuilt) {
    battle->actingSide = SIDE_PARTY;
    battle->actingSlot = 1;
    CChara* caster = party->chara[party->formation[1]];
    for (const auto& [level, poison] : {std::pair{1, 45}, {10, 540}, {50, 4500}, {99, 13275}, {2, 93}}) {
        caster->level = level;
        const auto s = Make(209);
        caster->level = 30;  // read when built, not later
        s->Animate(0);
        EXPECT_EQ(s->ailment[AILMENT_POISON], poison) << "level " << level;
    }
}

TEST_F(SpellTest, Roster20To22DrawWhereTheirTargetsStand) {
    // (spell, target, frame, a box that lights and one that stays dark: x, y, half size).
    battle->actingSide = SIDE_PARTY;
    battle->actingSlot = 3;
    const struct {
        int id, target, frame;
        int litX, litY, darkX, darkY, half;
    } cases[] = {
        {214, 3, 60, 584, 220, 356, 220, 40},  // the rain over member 3's panel, not member 1's
        {210, 3, 40, 584, 356, 356, 356, 8},   // a ring about the caster's own panel
        {208, 2, 34, 550, 210, 230, 210, 8},   // a veil closing on enemy 2, not enemy 1
        {211, 1, 40, 160, 210, 480, 210, 30},  // the orbs circle enemy 1
        {204, 0, 70, 400, 60, 40, 60, 4},      // the pillar of light stands at x 400
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        battle->targetSlot = c.target;
        SeedRandom(5);
        const std::unique_ptr<CSpell> s(Make(c.id));
        for (int f = 0; f <= c.frame; ++f) {
            ClearDrawTarget();
            s->Animate(f);
        }
        EXPECT_GT(Brightest(c.litX, c.litY, c.half), 60);
        EXPECT_LT(Brightest(c.darkX, c.darkY, c.half), 30);
    }
}

// A member of roster 20-22 in front slot 0 picks each of its spells from the command menu:
// the spell is built and aimed without the error sound, and the action phase takes its
// cost from the member's SP.
class RosterMenuCast : public battle_test::BattleTest {};

TEST_F(RosterMenuCast, Roster20To22CastEverySpellFromTheMenu) {
    for (int slot = 0; slot < 4; ++slot) PlaceEnemy(slot, 140 + 120 * slot, 180);
    int casts = 0;
    for (int roster = 20; roster <= 22; ++roster) {
        party->formation[0] = roster;
        CChara& m = MemberAt(0);
        for (int i = 0; i < SPELL_SLOTS; ++i) {
            const int id = m.spellId[i];
            SCOPED_TRACE(id);
            ASSERT_EQ(id, 201 + 5 * (roster - 20) + i);
            StartTurn(0);
            battle->actionStage = ACTION_STAGE_ANIMATION;
            battle->actionFrame = 0;
            m.sp = m.spellCost[i] + 7;
            battle->commandCursor = COMMAND_SPELL;
            Input({KEY_DECIDE});
            battle->spellCursor = i;
            Input({KEY_DECIDE});
            if (battle->commandStage == COMMAND_STAGE_TARGET) Input({KEY_DECIDE});
            ASSERT_NE(battle->spell, nullptr);
            EXPECT_EQ(battle->phase, BATTLE_ACTION);
            for (int h : Started()) EXPECT_NE(h, system->errorSound);
            EXPECT_EQ(battle->spell->spCost, m.spellCost[i]);
            battle->ResolveAction();  // the first frame of the action phase pays
            EXPECT_EQ(m.sp, 7);
            ++casts;
        }
    }
    EXPECT_EQ(casts, 15);
}

}  // namespace

namespace {

// Which sound slot starts on which frame, for the spells of roster 20-22.
TEST_F(SpellTest, PartySpellsOf201To215StartTheirSoundsOnTheirFrames) {
    battle->actingSide = SIDE_PARTY;
    const std::vector<CueLine> seals = {{{30}, {0, 1, 2, 3}}};
    ExpectCueTables(battle.get(), {
        {201, {{{30, 50}, {0}}, {{40, 60}, {1}}, {{30, 40, 50, 60}, {2}}}},
        {202, {{{30}, {0}}, {{80}, {1, 2, 3}}}},
        {203, {{Frames(30, 80, 5), {0, 1, 2, 3}}}},
        {204, seals},
        {205, seals},
        {206, {{{30}, {0, 1, 2}}, {Frames(35, 75, 5), {2}}}},
        {207, {{{30}, {0, 1}}, {Frames(30, 80, 2), {2, 3}}}},
        {208, {{{30}, {0}}, {{38}, {1, 2}}}},
        {209, {{{30}, {0, 1}}}},
        {210, {{{30}, {0, 1, 2}}}},
        {211, {{{30}, {0, 1, 2, 3, 4, 5}}, {Frames(37, 100, 7), {2, 4, 5}}}},  // index order within a frame
        {212, {{{0}, {2}}, {{30}, {0}}, {{40}, {1}}}},  // 2 on the first call, before anything shows
        {213, {{{30}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}}},
        {214, {{{30}, {0, 1, 2}}}},
        {215, {{{30}, {0, 1}}, {Frames(30, 100, 5), {2, 3}}}},
    });
}

}  // namespace
