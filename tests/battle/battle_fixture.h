// A battle with its neighbours on the headless kit, and small stand-in enemies and actions
// registered in the factories for the length of a test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/key_input.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "enemies/enemy_factory.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/kit_internal.h"
#include "spells/spell_factory.h"
#include "town/town.h"

namespace battle_test {

// An enemy with plain numbers; its turn makes the action `turnSpell` aimed at slot 0.
class TestEnemy : public CEnemy {
public:
    static inline int turnSpell = 0;
    explicit TestEnemy(CBattle* b) : CEnemy(b) {
        name = "テスト魔";
        level = 5;
        hp = maxHp = 300;
        agility = 100;
        imageWidth = 96;
        imageHeight = 120;
        if (kit::RasterizerOn()) {
            std::vector<uint32_t> px(96 * 120, 0xFF40A040u);
            image = kit::ImageFromPixels(96, 120, px.data());
        }
    }
    void TakeTurn() override;
};

// Actions of each aim the command menu knows.
template <int Side, int Scope>
class TestSpell : public CSpell {
public:
    explicit TestSpell(CBattle* b) {
        battle = b;
        name = "テスト";
        targetSide = Side;
        targetScope = Scope;
        power = 100;
        gaugeAfter = 5000;
    }
    int Animate(int frame) override { return frame >= 2 ? 1 : 0; }
};
using SingleFoe = TestSpell<TARGET_OTHER_SIDE, SCOPE_SINGLE>;
using AllFoes = TestSpell<TARGET_OTHER_SIDE, SCOPE_ALL>;
using SingleAlly = TestSpell<TARGET_OWN_SIDE, SCOPE_SINGLE>;
using Self = TestSpell<TARGET_OWN_SIDE, SCOPE_SELF>;

// Replaces a factory entry for one test and puts the old one back afterwards.
class SpellEntry {
public:
    SpellEntry(int id, SpellMaker make) : id_(id), old_(SpellFactory().maker[id]) { SpellFactory().Add(id, make); }
    ~SpellEntry() { SpellFactory().Add(id_, old_); }
    SpellEntry(const SpellEntry&) = delete;
    SpellEntry& operator=(const SpellEntry&) = delete;

private:
    int id_;
    SpellMaker old_;
};
class EnemyEntry {
public:
    EnemyEntry(int id, EnemyMaker make) : id_(id), old_(EnemyFactory().maker[id]) { EnemyFactory().Add(id, make); }
    ~EnemyEntry() { EnemyFactory().Add(id_, old_); }
    EnemyEntry(const EnemyEntry&) = delete;
    EnemyEntry& operator=(const EnemyEntry&) = delete;

private:
    int id_;
    EnemyMaker old_;
};

class BattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetRootDirectory(QUARROWEN_GAME_DIR);
        kit::SetRasterizer(Painting());
        kit::SetDriver(std::make_unique<kit::HeadlessDriver>());
        InitPlatform();
        kit::ClearSoundLog();
        kit::SetSoundLog(true);
        keys.Clear();
        system = std::make_unique<CSystem>();
        party = std::make_unique<CParty>();
        party->SetSystem(system.get());
        party->MakeNewGame();
        for (int k = 0; k < CHARA_COUNT; ++k) {
            CChara* c = party->chara[k];
            c->maxHp = c->hp = 500;
            c->maxSp = c->sp = 300;
            c->maxTp = c->tp = 20;
            c->agility = 100;
            c->recoveryRate = 10;
        }
        dungeon = std::make_unique<CDungeon>();
        town = std::make_unique<CTown>();
        events = std::make_unique<CEventList>();
        battle = std::make_unique<CBattle>();
        battle->SetKeyInput(&keys);
        battle->SetSystem(system.get());
        battle->SetTown(town.get());
        battle->SetParty(party.get());
        battle->SetDungeon(dungeon.get());
        battle->SetEventList(events.get());
        system->transitionMode = TRANSITION_NONE;
        system->transitionCounter = 0;
    }
    void TearDown() override {
        battle.reset();
        events.reset();
        town.reset();
        dungeon.reset();
        party.reset();
        system.reset();
        kit::SetSoundLog(false);
        ShutdownPlatform();
        kit::SetDriver(nullptr);
        kit::SetRasterizer(true);
        SetRootDirectory(".");
    }
    virtual bool Painting() const { return false; }

    // Fires exactly these keys in the next call of the input.
    void Press(std::initializer_list<int> codes) {
        for (auto& k : keys.key) k.fired = 0;
        for (int c : codes) keys.key[c - 1].fired = 1;
    }
    // Runs one command-menu frame with these keys.
    void Input(std::initializer_list<int> codes) {
        Press(codes);
        battle->CommandInput();
        Press({});
    }
    // The handles started since the log was last cleared.
    std::vector<int> Started() const {
        std::vector<int> out;
        for (const std::string& line : kit::SoundLog()) {
            const size_t at = line.find(" start ");
            if (at != std::string::npos) out.push_back(std::stoi(line.substr(at + 7)));
        }
        return out;
    }
    // Puts a test enemy into a slot.
    void PlaceEnemy(int slot, int x = 320, int y = 180) {
        delete battle->enemy[slot];  // placing again replaces the enemy there
        battle->enemy[slot] = new TestEnemy(battle.get());
        battle->enemyId[slot] = 900 + slot;
        battle->enemyPos[slot] = {x, y};
    }
    // A front member's turn begins in the command menu.
    void StartTurn(int slot) {
        battle->phase = BATTLE_COMMAND;
        battle->actingSide = SIDE_PARTY;
        battle->actingSlot = slot;
        battle->commandStage = COMMAND_STAGE_MENU;
        battle->commandCursor = COMMAND_ATTACK;
        battle->menuFrame = 0;
        kit::ClearSoundLog();
    }
    CChara& MemberAt(int slot) { return *party->chara[party->formation[slot]]; }

    CKeyInput keys{};
    std::unique_ptr<CSystem> system;
    std::unique_ptr<CParty> party;
    std::unique_ptr<CDungeon> dungeon;
    std::unique_ptr<CTown> town;
    std::unique_ptr<CEventList> events;
    std::unique_ptr<CBattle> battle;
};

inline void TestEnemy::TakeTurn() {
    battle->CreateSpell(turnSpell);
    battle->targetSlot = 0;
}

}  // namespace battle_test
