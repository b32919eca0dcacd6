// A battle on the whole game's objects in which each of roster 13-19 casts each of its
// spells once through the battle's own action phase: paid when the animation starts,
// aimed as the command menu aims by scope, animated to its end frame, resolved, and the
// caster's gauge set from the action; nothing loaded is left behind.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "app/game.h"
#include "app/version.h"
#include "battle/battle.h"
#include "enemies/enemy.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/kit_internal.h"
#include "scenario/game_folder.h"
#include "spells/spell.h"
#include "spells/spell_factory.h"

namespace {

// A sturdy enemy that takes no turn.
class Dummy : public CEnemy {
public:
    explicit Dummy(CBattle* b) : CEnemy(b) {
        name = "訓練用のかかし";
        hp = maxHp = 9999999;
        defence = spirit = 100;
    }
};

class PartySpells65to99Scenario : public ::testing::Test {
protected:
    void SetUp() override {
        SetRootDirectory(folder.Path());
        SeedRandom(5);
        kit::SetRasterizer(false);
        kit::SetDriver(std::make_unique<kit::HeadlessDriver>());
        SetWindowCaption(QUARROWEN_CAPTION);
        ASSERT_EQ(StartKit(1), 0);
        game = std::make_unique<CGame>();
    }
    void TearDown() override {
        if (game) {
            CBattle& b = *game->battle;
            delete b.spell;
            b.spell = nullptr;
            for (CEnemy*& e : b.enemy) {
                delete e;
                e = nullptr;
            }
        }
        game.reset();
        ShutdownPlatform();
        kit::SetDriver(nullptr);
        kit::SetRasterizer(true);
        SetRootDirectory(".");
    }

    TempGameFolder folder;
    std::unique_ptr<CGame> game;
};

TEST_F(PartySpells65to99Scenario, EachOfRoster13To19CastsEachOfItsSpells) {
    CParty& party = *game->party;
    CBattle& battle = *game->battle;
    const BattlePoint pos[4] = {{200, 170}, {320, 150}, {440, 170}, {320, 260}};
    for (int s = 0; s < 4; ++s) {
        battle.enemy[s] = new Dummy(&battle);
        battle.enemyPos[s] = pos[s];
    }
    const std::map<int, int> kEnd = {
        {66, 110}, {67, 160}, {68, 160}, {69, 180}, {71, 100}, {72, 180}, {73, 110},
        {74, 210}, {76, 140}, {77, 150}, {78, 150}, {79, 150}, {81, 140}, {82, 140},
        {83, 150}, {84, 90},  {86, 140}, {87, 120}, {88, 150}, {89, 150}, {91, 120},
        {92, 80},  {93, 120}, {94, 100}, {96, 140}, {97, 100}, {98, 90},  {99, 140}};
    const int images = kit::LiveImageCount();
    const int sounds = kit::LiveSoundCount();
    int casts = 0;
    for (int roster = 13; roster <= 19; ++roster) {
        // The caster joins the front row in slot 1 beside three of the others.
        const int slot = 1;
        for (int s = 0; s < 4; ++s) party.formation[s] = s == slot ? roster : 13 + (roster - 13 + s + 1) % 7;
        for (int s = 0; s < 4; ++s) {
            CChara& m = *party.chara[party.formation[s]];
            m.hp = m.maxHp > 0 ? m.maxHp : 100;
        }
        CChara& caster = *party.chara[roster];
        int listed = 0;
        for (int i = 0; i < SPELL_SLOTS; ++i) {
            const int id = caster.spellId[i];
            if (id == NO_SPELL) continue;
            ++listed;
            SCOPED_TRACE(id);
            ASSERT_EQ(id / 5, roster) << "the spell lies in its owner's block";
            caster.sp = caster.spellCost[i] + 40;  // the menu offers what the SP covers
            for (auto& row : battle.partyBuff)
                for (int& v : row) v = 0;
            battle.partyBuff[2][BUFF_ATTACK] = -40;  // for the cure's clearing
            battle.phase = BATTLE_ACTION;
            battle.actionStage = ACTION_STAGE_ANIMATION;
            battle.actionFrame = 0;
            battle.actingSide = SIDE_PARTY;
            battle.actingSlot = slot;
            battle.CreateSpell(id);
            ASSERT_NE(battle.spell, nullptr);
            const CSpell& s = *battle.spell;
            EXPECT_EQ(s.spCost, caster.spellCost[i]);
            const int gaugeAfter = s.gaugeAfter;
            // Aimed by scope: the caster for a self spell, member slot 2 or enemy slot 3
            // for a single one, and the all-target scopes keep what stood before.
            if (s.targetScope == SCOPE_SELF)
                battle.targetSlot = slot;
            else if (s.targetScope == SCOPE_SINGLE)
                battle.targetSlot = s.targetSide == TARGET_OWN_SIDE ? 2 : 3;
            const int spBefore = caster.sp;
            battle.DrawAction();  // frame 0, in the frame the phase began
            int frames = 0;
            while (battle.phase == BATTLE_ACTION && battle.actionStage == ACTION_STAGE_ANIMATION && frames < 400) {
                battle.ResolveAction();
                if (battle.phase == BATTLE_ACTION) battle.DrawAction();
                ++frames;
            }
            EXPECT_EQ(frames, kEnd.at(id));
            EXPECT_EQ(caster.sp, spBefore - caster.spellCost[i]);
            if (id == 74) {
                EXPECT_EQ(battle.partyBuff[slot][BUFF_AGILITY], 30);
            }
            if (id == 93) {
                EXPECT_EQ(battle.partyBuff[2][BUFF_ATTACK], 0);
            }
            for (int n = 0; n < 400 && battle.phase == BATTLE_ACTION; ++n) {
                battle.ResolveAction();
                if (battle.phase == BATTLE_ACTION) battle.DrawAction();
            }
            EXPECT_NE(battle.phase, BATTLE_ACTION);
            EXPECT_EQ(battle.spell, nullptr);
            EXPECT_EQ(battle.partyGauge[slot], gaugeAfter);
            if (id == 69 || id == 99) {
                EXPECT_EQ(battle.partyGauge[slot], 0);
            }
            EXPECT_EQ(kit::LiveImageCount(), images);
            EXPECT_EQ(kit::LiveSoundCount(), sounds);
            ++casts;
        }
        EXPECT_EQ(listed, 4);
    }
    EXPECT_EQ(casts, 28);
}

}  // namespace
