// A floor-1 battle on the whole game's objects in which each member of the new-game party
// (roster 0-4) casts each of its spells once: the action is built by the factory with the
// caster in the acting slot, aimed as the command menu would aim it, animated frame by
// frame to its end frame and deleted, leaving no picture or sound behind.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "app/game.h"
#include "app/version.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "enemies/enemy.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/kit_internal.h"
#include "scenario/game_folder.h"
#include "spells/spell.h"
#include "spells/spell_factory.h"

namespace {

// A plain enemy that stands in slot 0 and takes no turn.
class TestDummy : public CEnemy {
public:
    explicit TestDummy(CBattle* b) : CEnemy(b) {
        name = "訓練用のかかし";
        hp = maxHp = 500;
    }
};

// A sturdy enemy that takes no turn.
class SturdyDummy : public CEnemy {
public:
    explicit SturdyDummy(CBattle* b) : CEnemy(b) {
        name = "訓練用のかかし";
        hp = maxHp = 9999999;
        defence = spirit = 100;
        deathResist = 100;  // no spell fells it outright
    }
};

class PartySpellsScenario : public ::testing::Test {
protected:
    void SetUp() override {
        SetRootDirectory(folder.Path());
        SeedRandom(3);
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

    // The field every cast is made on: floor 1, one dummy enemy in slot 0, the battle active.
    CBattle& DummyField() {
        CBattle& battle = *game->battle;
        game->dungeon->floor = 1;
        battle.enemy[0] = new TestDummy(&battle);
        battle.enemyPos[0] = {320, 170};
        battle.SetActive(1);
        return battle;
    }

    // Four sturdy enemies that take no turn, the battle active.
    CBattle& SturdyField() {
        CBattle& battle = *game->battle;
        const BattlePoint pos[4] = {{200, 170}, {320, 150}, {440, 170}, {320, 260}};
        for (int s = 0; s < 4; ++s) {
            battle.enemy[s] = new SturdyDummy(&battle);
            battle.enemyPos[s] = pos[s];
        }
        return battle;
    }

    // The member of `roster`, standing in front slot `slot`, casts each spell of its list
    // once through the battle's own action phase: paid when the animation starts, aimed by
    // scope (the caster for a self spell, member slot 2 or enemy slot 3 for a single one,
    // the all-target scopes keep what stood before), animated to its end frame, resolved,
    // the caster's gauge set from the action, nothing left loaded. Every buff starts at 0
    // but member slot 2's attack (-40, for the cures) and every front member at full HP.
    // `afterAnimation` runs once the animation has ended, before the damage and status
    // stages; `afterResolution` once the action is gone. Returns the spells listed.
    int CastEachSpell(int roster, int slot, const std::map<int, int>& ends,
                      const std::function<void(int)>& afterAnimation,
                      const std::function<void(int)>& afterResolution) {
        CParty& party = *game->party;
        CBattle& battle = *game->battle;
        const int images = kit::LiveImageCount();
        const int sounds = kit::LiveSoundCount();
        CChara& caster = *party.chara[roster];
        int listed = 0;
        for (int i = 0; i < SPELL_SLOTS; ++i) {
            const int id = caster.spellId[i];
            if (id == NO_SPELL) continue;
            ++listed;
            SCOPED_TRACE(id);
            EXPECT_EQ(id < 200 ? (id - 1) / 5 : 20 + (id - 201) / 5, roster) << "the spell lies in its owner's block";
            for (int s = 0; s < FRONT_SLOTS; ++s) {
                CChara& m = *party.chara[party.formation[s]];
                m.hp = m.maxHp > 0 ? m.maxHp : 100;
            }
            caster.sp = caster.spellCost[i] + 40;  // the menu offers what the SP covers
            for (auto& row : battle.partyBuff)
                for (int& v : row) v = 0;
            battle.partyBuff[2][BUFF_ATTACK] = -40;
            battle.phase = BATTLE_ACTION;
            battle.actionStage = ACTION_STAGE_ANIMATION;
            battle.actionFrame = 0;
            battle.actingSide = SIDE_PARTY;
            battle.actingSlot = slot;
            battle.CreateSpell(id);
            if (!battle.spell) {
                ADD_FAILURE() << "no action";
                continue;
            }
            const CSpell& s = *battle.spell;
            EXPECT_EQ(s.spCost, caster.spellCost[i]);
            const int gaugeAfter = s.gaugeAfter;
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
            EXPECT_EQ(frames, ends.at(id));
            EXPECT_EQ(caster.sp, spBefore - caster.spellCost[i]);
            afterAnimation(id);
            for (int n = 0; n < 400 && battle.phase == BATTLE_ACTION; ++n) {
                battle.ResolveAction();
                if (battle.phase == BATTLE_ACTION) battle.DrawAction();
            }
            EXPECT_NE(battle.phase, BATTLE_ACTION);
            EXPECT_EQ(battle.spell, nullptr);
            EXPECT_EQ(battle.partyGauge[slot], gaugeAfter);
            afterResolution(id);
            EXPECT_EQ(kit::LiveImageCount(), images);
            EXPECT_EQ(kit::LiveSoundCount(), sounds);
        }
        return listed;
    }

    TempGameFolder folder;
    std::unique_ptr<CGame> game;
};

TEST_F(PartySpellsScenario, EachNewGameMemberCastsEachOfItsSpellsOnFloorOne) {
    CGame& g = *game;
    CParty& party = *g.party;
    // The new game's party: roster 0-3 in front, Bramwyn (4) in reserve slot 4.
    ASSERT_EQ(party.formation[4], 4);
    CBattle& battle = DummyField();

    const std::map<int, int> kEnd = {
        {1, 220}, {2, 150}, {3, 270}, {4, 200}, {5, 120}, {6, 130}, {7, 200}, {8, 180},
        {9, 160}, {10, 60}, {11, 196}, {12, 180}, {16, 124}, {17, 130}, {18, 120}, {19, 154},
        {20, 170}, {21, 180}, {22, 130}, {23, 120}, {24, 150}, {25, 100}};
    const int images = kit::LiveImageCount();
    const int sounds = kit::LiveSoundCount();
    int casts = 0;
    for (int roster = 0; roster <= 4; ++roster) {
        // Bramwyn swaps in for the member of front slot 3.
        if (roster == 4) std::swap(party.formation[3], party.formation[4]);
        int slot = -1;
        for (int s = 0; s < FRONT_SLOTS; ++s)
            if (party.formation[s] == roster) slot = s;
        ASSERT_GE(slot, 0) << roster;
        CChara& caster = *party.chara[roster];
        for (int i = 0; i < SPELL_SLOTS; ++i) {
            const int id = caster.spellId[i];
            if (id == NO_SPELL) continue;
            SCOPED_TRACE(id);
            // The menu offers an entry only when the SP covers its listed cost.
            caster.sp = caster.spellCost[i] + 40;
            battle.actingSide = SIDE_PARTY;
            battle.actingSlot = slot;
            battle.spell = SpellFactory().Build(id, &battle);
            ASSERT_NE(battle.spell, nullptr);
            CSpell& s = *battle.spell;
            if (s.targetScope == SCOPE_SELF)
                battle.targetSlot = slot;
            else if (s.targetScope == SCOPE_SINGLE)
                battle.targetSlot = 0;  // the dummy, or the first member for a heal
            const int spBefore = caster.sp;
            int end = -1;
            for (int f = 0; f <= 400 && end < 0; ++f) {
                if (f == 1) caster.sp -= s.spCost;  // paid at the start of the second frame
                ClearDrawTarget();
                if (s.Animate(f) == 1) end = f;
                int r = 0, gr = 0, b = 0;
                kit::CurrentTint(&r, &gr, &b);
                ASSERT_EQ(kit::CurrentBlendMode(), BLEND_NONE) << f;
                ASSERT_TRUE(r == 255 && gr == 255 && b == 255) << f;
                PresentFrame();
            }
            EXPECT_EQ(end, kEnd.at(id));
            EXPECT_EQ(caster.sp, spBefore - s.spCost);
            if (id == 9) {
                EXPECT_EQ(caster.sp, 0) << "the mana break spends every SP";
            }
            delete battle.spell;
            battle.spell = nullptr;
            EXPECT_EQ(kit::LiveImageCount(), images);
            EXPECT_EQ(kit::LiveSoundCount(), sounds);
            ++casts;
        }
    }
    EXPECT_EQ(casts, 5 + 5 + 2 + 5 + 5);
}

// Roster 7-12 join on later floors: each is placed into front slot 1 in turn (the new-game
// members keep the other slots) and casts each of its spells once on the same field.
TEST_F(PartySpellsScenario, EachLaterMemberOfRoster7To12CastsEachOfItsSpells) {
    CGame& g = *game;
    CParty& party = *g.party;
    CBattle& battle = DummyField();

    const std::map<int, int> kEnd = {
        {36, 120}, {37, 160}, {38, 180}, {39, 140}, {41, 120}, {42, 152}, {43, 120}, {44, 130},
        {46, 90},  {47, 200}, {48, 180}, {49, 210}, {51, 120}, {52, 200}, {53, 180}, {54, 180},
        {56, 150}, {57, 160}, {58, 150}, {61, 140}, {62, 140}, {63, 140}};
    const int images = kit::LiveImageCount();
    const int sounds = kit::LiveSoundCount();
    constexpr int kSlot = 1;
    int casts = 0;
    for (int roster = 7; roster <= 12; ++roster) {
        party.formation[kSlot] = roster;
        CChara& caster = *party.chara[roster];
        caster.level = 15;
        for (int i = 0; i < SPELL_SLOTS; ++i) {
            const int id = caster.spellId[i];
            if (id == NO_SPELL) continue;
            SCOPED_TRACE(id);
            caster.sp = caster.spellCost[i] + 40;
            // A lowered buff on a member: only the cleansing of 58 lifts it.
            battle.partyBuff[0][BUFF_DEFENCE] = -30;
            battle.actingSide = SIDE_PARTY;
            battle.actingSlot = kSlot;
            battle.spell = SpellFactory().Build(id, &battle);
            ASSERT_NE(battle.spell, nullptr);
            CSpell& s = *battle.spell;
            EXPECT_EQ(s.spCost, caster.spellCost[i]) << "the list shows the spell's own cost";
            if (s.targetScope == SCOPE_SELF)
                battle.targetSlot = kSlot;
            else if (s.targetScope == SCOPE_SINGLE)
                battle.targetSlot = 0;  // the dummy, or the first member for a heal or a seal
            const int spBefore = caster.sp;
            int end = -1;
            for (int f = 0; f <= 400 && end < 0; ++f) {
                if (f == 1) caster.sp -= s.spCost;
                ClearDrawTarget();
                if (s.Animate(f) == 1) end = f;
                int r = 0, gr = 0, b = 0;
                kit::CurrentTint(&r, &gr, &b);
                ASSERT_EQ(kit::CurrentBlendMode(), BLEND_NONE) << f;
                ASSERT_TRUE(r == 255 && gr == 255 && b == 255) << f;
                PresentFrame();
            }
            EXPECT_EQ(end, kEnd.at(id));
            EXPECT_EQ(caster.sp, spBefore - s.spCost);
            EXPECT_EQ(battle.partyBuff[0][BUFF_DEFENCE], id == 58 ? 0 : -30);
            delete battle.spell;
            battle.spell = nullptr;
            EXPECT_EQ(kit::LiveImageCount(), images);
            EXPECT_EQ(kit::LiveSoundCount(), sounds);
            ++casts;
        }
    }
    EXPECT_EQ(casts, 4 + 4 + 4 + 4 + 3 + 3);
}

// Roster 13-19: each caster joins the front row in slot 1 beside three of the others and
// casts each of its spells once through the battle's own action phase, over four sturdy
// enemies.
TEST_F(PartySpellsScenario, EachOfRoster13To19CastsEachOfItsSpells) {
    CParty& party = *game->party;
    CBattle& battle = SturdyField();
    const std::map<int, int> kEnd = {
        {66, 110}, {67, 160}, {68, 160}, {69, 180}, {71, 100}, {72, 180}, {73, 110},
        {74, 210}, {76, 140}, {77, 150}, {78, 150}, {79, 150}, {81, 140}, {82, 140},
        {83, 150}, {84, 90},  {86, 140}, {87, 120}, {88, 150}, {89, 150}, {91, 120},
        {92, 80},  {93, 120}, {94, 100}, {96, 140}, {97, 100}, {98, 90},  {99, 140}};
    int casts = 0;
    for (int roster = 13; roster <= 19; ++roster) {
        // The caster joins the front row in slot 1 beside three of the others.
        const int slot = 1;
        for (int s = 0; s < 4; ++s) party.formation[s] = s == slot ? roster : 13 + (roster - 13 + s + 1) % 7;
        const int listed = CastEachSpell(roster, slot, kEnd, [&](int id) {
            if (id == 74) {
                EXPECT_EQ(battle.partyBuff[slot][BUFF_AGILITY], 30);
            }
            if (id == 93) {
                EXPECT_EQ(battle.partyBuff[2][BUFF_ATTACK], 0);
            }
        }, [&](int id) {
            if (id == 69 || id == 99) {
                EXPECT_EQ(battle.partyGauge[slot], 0);
            }
        });
        EXPECT_EQ(listed, 4);
        casts += listed;
    }
    EXPECT_EQ(casts, 28);
}

// Roster 20-22: each caster stands in slot 1 beside three members of the new game's party,
// with Bramwyn in reserve slot 4, and casts each of its spells once the same way.
TEST_F(PartySpellsScenario, EachOfRoster20To22CastsEachOfItsSpells) {
    CParty& party = *game->party;
    CBattle& battle = SturdyField();
    ASSERT_EQ(party.formation[4], 4);
    const std::map<int, int> kEnd = {
        {201, 100}, {202, 130}, {203, 100}, {204, 120}, {205, 120}, {206, 90},  {207, 80},  {208, 90},
        {209, 130}, {210, 110}, {211, 130}, {212, 120}, {213, 110}, {214, 100}, {215, 120}};
    int casts = 0;
    for (int roster = 20; roster <= 22; ++roster) {
        const int slot = 1;
        party.formation[0] = 0;
        party.formation[slot] = roster;
        party.formation[2] = 2;
        party.formation[3] = 3;
        const CChara& healed = *party.chara[2];
        const int listed = CastEachSpell(roster, slot, kEnd, [&](int id) {
            // The animation's own writes, before the battle's stages.
            if (id == 204) {
                EXPECT_EQ(battle.partyBuff[4][BUFF_DEFENCE], 15);
                EXPECT_EQ(battle.partyBuff[0][BUFF_DEFENCE], 0);
            }
            if (id == 214) {
                EXPECT_EQ(healed.hp, healed.maxHp + healed.maxHp / 2);
            }
        }, [&](int id) {
            if (id == 204) {
                EXPECT_EQ(battle.partyBuff[0][BUFF_SPIRIT], 20);
                EXPECT_EQ(battle.partyBuff[4][BUFF_SPIRIT], 15);
            }
            if (id == 205) {
                EXPECT_EQ(battle.partyBuff[slot][BUFF_MAGIC], 20);
            }
            if (id == 214) {
                EXPECT_EQ(healed.hp, healed.maxHp + healed.maxHp / 2);
            }
            if (id == 215) {
                EXPECT_EQ(battle.partyGauge[slot], 0);
            }
        });
        EXPECT_EQ(listed, 5);
        casts += listed;
    }
    EXPECT_EQ(casts, 15);
}

// Roster 23-31 the same way: each caster in slot 1 beside three members of the new game's
// party, every spell of its list cast once through the battle's own stages.
TEST_F(PartySpellsScenario, EachOfRoster23To31CastsEachOfItsSpells) {
    CParty& party = *game->party;
    SturdyField();
    const std::map<int, int> kEnd = {
        {216, 80},  {217, 150}, {218, 120}, {219, 90},  {221, 90},  {222, 150}, {223, 110}, {224, 150},
        {226, 130}, {227, 120}, {228, 120}, {231, 100}, {232, 130}, {233, 120}, {234, 140}, {236, 130},
        {237, 90},  {238, 150}, {239, 100}, {240, 150}, {241, 120}, {242, 120}, {243, 120}, {244, 100},
        {245, 130}, {246, 90},  {247, 120}, {248, 130}, {249, 140}, {251, 100}, {252, 160}, {253, 120},
        {254, 100}, {255, 120}, {256, 76},  {257, 120}, {258, 120}, {259, 150}, {260, 150}};
    // The spells each lists: 220, 225, 229, 230, 235 and 250 are no spell.
    const std::map<int, int> kListed = {{23, 4}, {24, 4}, {25, 3}, {26, 4}, {27, 5},
                                        {28, 5}, {29, 4}, {30, 5}, {31, 5}};
    for (const auto& [roster, count] : kListed) {
        SCOPED_TRACE(roster);
        const int slot = 1;
        party.formation[0] = 0;
        party.formation[slot] = roster;
        party.formation[2] = 2;
        party.formation[3] = 3;
        EXPECT_EQ(CastEachSpell(roster, slot, kEnd, [](int) {}, [](int) {}), count);
    }
}

}  // namespace
