// A battle with a new game's party and small stand-in actions and enemies whose numbers
// the tests set, for the action stages, the status effects, the display and the results.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "battle/battle.h"
#include "enemies/enemy.h"
#include "party/equip.h"
#include "party/party.h"
#include "platform/kit.h"
#include "spells/spell.h"

// Seeds that make the next RandomUpTo(max) give each of its rolls: entry r is the first seed
// whose first draw is r. Seeding with entry r just before a step hands that step roll r.
inline std::vector<unsigned> SeedsForEveryRoll(int max) {
    std::vector<unsigned> seeds(static_cast<size_t>(max) + 1, 0);
    int found = 0;
    for (unsigned s = 1; found <= max; ++s) {
        SeedRandom(s);
        const int r = RandomUpTo(max);
        if (seeds[static_cast<size_t>(r)] == 0) {
            seeds[static_cast<size_t>(r)] = s;
            ++found;
        }
    }
    return seeds;
}

// An action whose animation lasts until frame `endFrame` and can do something on a frame.
class TestSpell : public CSpell {
public:
    int endFrame = 3;
    std::function<void(int)> onFrame;

    TestSpell() {
        name = "テスト";
        targetSide = TARGET_OTHER_SIDE;
        targetScope = SCOPE_SINGLE;
        attackCoef = 100;
        power = 100;
        multiplier = 100;
        accuracy = 9999999;
        gaugeAfter = 5000;
    }
    int Animate(int frame) override {
        if (onFrame) onFrame(frame);
        return frame >= endFrame ? 1 : 0;
    }
};

// An enemy whose turn runs a test's function.
class TestEnemy : public CEnemy {
public:
    std::function<void()> turn;
    static inline int alive = 0;

    explicit TestEnemy(CBattle* b) : CEnemy(b) {
        ++alive;
        name = "テスト敵";
        level = 10;
        hp = maxHp = 500;
        attack = 100;
        defence = 0;
        imageWidth = 80;
        imageHeight = 60;
    }
    ~TestEnemy() override { --alive; }
    void TakeTurn() override {
        if (turn) turn();
    }
};

class BattleFixture : public ::testing::Test {
protected:
    CEquip equip;
    CParty party;
    CBattle b;

    void SetUp() override {
        SeedRandom(7);
        TestEnemy::alive = 0;
        party.SetEquip(&equip);
        party.MakeNewGame();
        b.party = &party;
        for (int k = 0; k < 4; ++k) {
            b.enemyPos[k].x = 120 + 130 * k;
            b.enemyPos[k].y = 200;
        }
        for (int& g : b.partyGauge) g = 5000;
        for (int& g : b.enemyGauge) g = 5000;
    }
    void TearDown() override {
        delete b.spell;
        b.spell = nullptr;
        for (CEnemy*& e : b.enemy) {
            delete e;
            e = nullptr;
        }
    }

    CChara& Member(int slot) { return *party.chara[party.formation[slot]]; }

    TestEnemy* AddEnemy(int slot) {
        auto* e = new TestEnemy(&b);
        b.enemy[slot] = e;
        return e;
    }

    // A new action for the actor on a side's slot, entering the action phase.
    TestSpell* Start(int side, int slot, int target = 0) {
        auto* s = new TestSpell();
        b.spell = s;
        b.actingSide = side;
        b.actingSlot = slot;
        b.targetSlot = target;
        b.phase = BATTLE_ACTION;
        b.actionStage = ACTION_STAGE_ANIMATION;
        b.actionFrame = 0;
        return s;
    }

    // One frame of the action phase as the battle's frame runs it: logic, then drawing.
    void Frame() {
        if (b.phase == BATTLE_ACTION) b.ResolveAction();
        if (b.phase == BATTLE_ACTION) b.DrawAction();
    }

    // Frames until the action phase ends (at most `limit`); the number of frames run.
    int RunAction(int limit = 1000) {
        int n = 0;
        // The frame on which the phase was entered draws first.
        b.DrawAction();
        while (b.phase == BATTLE_ACTION && n < limit) {
            Frame();
            ++n;
        }
        return n;
    }
};
