// The battle's frame: its idle state, resources and tunes, the gauge bar, fatigue, the
// three ends of a battle and turns that have no action.
#include <algorithm>

#include "battle/battle_fixture.h"
#include "platform/asset_names.h"

namespace battle_test {
namespace {

using BattleFrame = BattleTest;

// Reports whether any sound-log line has the verb set off by spaces, such as " load ", and also
// names the asset anywhere in the line; the first matching line ends the scan.
bool Logged(const std::string& what, const std::string& name) {
    for (const std::string& line : kit::SoundLog())
        if (line.find(" " + what + " ") != std::string::npos && line.find(name) != std::string::npos) return true;
    return false;
}

// A battle built on its own, with no neighbours attached. Every gauge starts at 5000, which is
// half of the 10000 that the pick tests treat as full.
TEST_F(BattleFrame, StartsIdle) {
    CBattle b;
    EXPECT_EQ(b.activeFlag, 0);
    EXPECT_EQ(b.phase, BATTLE_TICK);
    EXPECT_EQ(b.setupDone, 0);
    EXPECT_EQ(b.swapReserveCursor, 4);
    EXPECT_EQ(b.spell, nullptr);
    for (int s = 0; s < FORMATION_SLOTS; ++s) EXPECT_EQ(b.partyGauge[s], 5000);
    for (int s = 0; s < ENEMY_SLOTS; ++s) {
        EXPECT_EQ(b.enemyGauge[s], 5000);
        EXPECT_EQ(b.enemy[s], nullptr);
        EXPECT_EQ(b.dropItem[s], NO_ITEM);
    }
}

// The cases put the boundary between floors 11 and 12. Floors 1 and 11 load the upper tune, and 12
// and 20 load the deep one. The victory tune is loaded on every pass as well.
TEST_F(BattleFrame, TheBattleTuneFollowsTheFloorOfEntryAndLoadsOnce) {
    const struct {
        int floor;
        const char* tune;
    } cases[] = {{1, assets::BGM_BATTLE_UPPER}, {11, assets::BGM_BATTLE_UPPER}, {12, assets::BGM_BATTLE_DEEP},
                 {20, assets::BGM_BATTLE_DEEP}};
    for (const auto& c : cases) {
        dungeon->floor = c.floor;
        kit::ClearSoundLog();
        battle->LoadResources();
        EXPECT_TRUE(Logged("load", c.tune)) << c.floor;
        EXPECT_TRUE(Logged("load", assets::BGM_VICTORY));
        EXPECT_GT(battle->battleBgm, 0);
        EXPECT_EQ(battle->battleBgmLoaded, 1);
        EXPECT_GT(battle->backGroundImage, 0);
        // A second load in the same stay keeps the tunes.
        kit::ClearSoundLog();
        // Jumps to a floor on the other side of the boundary. If the tune were chosen again, a
        // "bgm/" load would show up in the log. Since none does, the loaded flag keeps the first
        // tune until FreeResources clears both flags for the next case.
        dungeon->floor = c.floor < 12 ? 15 : 2;
        battle->LoadResources();
        EXPECT_FALSE(Logged("load", "bgm/"));
        battle->FreeResources();
        EXPECT_EQ(battle->battleBgmLoaded, 0);
        EXPECT_EQ(battle->victoryBgmLoaded, 0);
    }
}

// Cases against a maximum of 500 HP. Full HP costs 1 TP. 499 down to 380 costs 2, 376 down to 256
// costs 3, 251 down to 131 costs 4, and 126 down to 0 costs 5. HP above the maximum, such as 600,
// costs 2 rather than 1. After each call the member's HP is back at 500.
TEST_F(BattleFrame, FatigueTakesTpByTheHpLeft) {
    const struct {
        int hp, loss;
    } cases[] = {{500, 1}, {499, 2}, {380, 2}, {376, 3}, {375, 3}, {256, 3}, {251, 4}, {250, 4},
                 {131, 4}, {126, 5}, {125, 5}, {0, 5}, {600, 2}};
    for (const auto& c : cases) {
        CChara& m = MemberAt(1);
        m.hp = c.hp;
        m.tp = 10;
        battle->ApplyFatigue();
        EXPECT_EQ(m.tp, 10 - c.loss) << c.hp;
        EXPECT_EQ(m.hp, 500) << c.hp;
    }
    // Member 2 at 10 HP would lose 5 TP but stops at 0. Member 3 with a zero maximum must not
    // crash the call. Member 4 sits in reserve.
    MemberAt(2).tp = 1;
    MemberAt(2).hp = 10;
    MemberAt(3).maxHp = 0;  // never divides by zero
    MemberAt(4).tp = 10;    // the reserve is not touched
    battle->ApplyFatigue();
    EXPECT_EQ(MemberAt(2).tp, 0);
    EXPECT_EQ(MemberAt(4).tp, 10);
}

// The cases fit lastLit = trunc(gauge * 57 / 10000): 5000 gives 28.5, so 28, and 11000 gives 62.7,
// so 62. The bar is white below 10000 and 0x7F7FFF from 10000 up. At zero or below nothing is lit.
TEST_F(BattleFrame, DrawsTheGaugeBarByItsValue) {
    // The fixture starts with the rasterizer off, and the frame buffer is read only once it is on.
    kit::SetRasterizer(true);
    const struct {
        int gauge;
        int lastLit;  // last lit column after x, 0 = none
        unsigned colour;
    } cases[] = {{10000, 57, 0x7F7FFF}, {9999, 56, 0xFFFFFF}, {5000, 28, 0xFFFFFF},
                 {0, 0, 0}, {-300, 0, 0}, {11000, 62, 0x7F7FFF}};
    const int x = 100, y = 100;
    for (const auto& c : cases) {
        // Paints the screen a known green, PackColor(10, 200, 10), which reads back as 0x0AC80A.
        // Untouched pixels can then be told apart from the black frame and the bar.
        DrawRect(0, 0, 640, 480, PackColor(10, 200, 10), 1);
        battle->partyGauge[0] = c.gauge;
        battle->DrawGauge(SIDE_PARTY, 0, x, y);
        const uint32_t* fb = kit::FrameBuffer();
        auto at = [&](int px, int py) { return fb[py * SCREEN_WIDTH + px] & 0xFFFFFF; };
        EXPECT_EQ(at(x, y), 0u) << c.gauge;            // the black frame
        EXPECT_EQ(at(x + 58, y + 6), 0u) << c.gauge;
        EXPECT_EQ(at(x + 59, y), 0x0AC80Au) << c.gauge;
        if (c.lastLit) {
            EXPECT_EQ(at(x + 1, y + 3), c.colour) << c.gauge;
            EXPECT_EQ(at(x + c.lastLit, y + 5), c.colour) << c.gauge;
            EXPECT_NE(at(x + c.lastLit + 1, y + 3), c.colour) << c.gauge;
        } else {
            EXPECT_EQ(at(x + 1, y + 3), 0u) << c.gauge;
        }
    }
}

// Loads the floor-3 resources and arms a battle whose gauges, buffs, ailments, exp pool and drop
// hold non-starting values. ExpectReset can then see each one go back.
class BattleEnd : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        dungeon->floor = 3;
        battle->LoadResources();
        Arm();
    }
    // A battle in progress.
    void Arm() {
        battle->activeFlag = 1;
        dungeon->activeFlag = 0;
        dungeon->state = DUNGEON_IDLE;
        events->activeFlag = 0;
        battle->setupDone = 1;
        PlaceEnemy(0);
        PlaceEnemy(2);
        battle->partyGauge[3] = 9000;
        battle->enemyGauge[2] = 100;
        battle->partyBuff[1][BUFF_ATTACK] = 40;
        battle->enemyAilment[0][AILMENT_POISON] = 40;
        battle->expPool = 77;
        battle->dropItem[0] = 12;
        // All five members, reserve included, start from 10 TP, so each loss can be read off
        // directly.
        for (int k = 0; k < 5; ++k) MemberAt(k).tp = 10;
    }
    // These are the starting values from StartsIdle plus the cleared pool, drops and cursor. Every
    // way a battle ends must return the battle to them.
    void ExpectReset() {
        EXPECT_EQ(battle->activeFlag, 0);
        EXPECT_EQ(battle->phase, BATTLE_TICK);
        EXPECT_EQ(battle->setupDone, 0);
        EXPECT_EQ(battle->partyGauge[3], 5000);
        EXPECT_EQ(battle->enemyGauge[2], 5000);
        EXPECT_EQ(battle->partyBuff[1][BUFF_ATTACK], 0);
        EXPECT_EQ(battle->enemyAilment[0][AILMENT_POISON], 0);
        EXPECT_EQ(battle->expPool, 0);
        EXPECT_EQ(battle->dropItem[0], NO_ITEM);
        EXPECT_EQ(battle->commandCursor, COMMAND_ATTACK);
        for (int s = 0; s < ENEMY_SLOTS; ++s) EXPECT_EQ(battle->enemy[s], nullptr);
    }
};

// Member 0 at full HP loses the fatigue of 1 plus 2, so 7 TP are left. Member 1 at 300 HP loses 3
// plus 2, leaving 5. The reserve keeps 10. Every member, the reserve at 20 HP too, is healed to
// 500. The cover takes 36 frames.
TEST_F(BattleEnd, FlightCostsTheFatigueAndTwoTpMoreAndHealsTheFormation) {
    StartTurn(0);
    MemberAt(1).hp = 300;  // 60 %
    MemberAt(4).hp = 20;   // reserve
    battle->commandCursor = COMMAND_FLEE;
    Input({KEY_DECIDE});
    ASSERT_EQ(system->transitionMode, TRANSITION_COVER);
    int frames = 0;
    // The frame cap makes a battle that never ends fail the test rather than hang it.
    while (battle->activeFlag == 1 && frames < 100) {
        battle->Update();
        ++frames;
    }
    EXPECT_EQ(frames, 36);
    ExpectReset();
    EXPECT_EQ(MemberAt(0).tp, 7);
    EXPECT_EQ(MemberAt(1).tp, 5);
    EXPECT_EQ(MemberAt(4).tp, 10);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(MemberAt(k).hp, 500) << k;
    EXPECT_EQ(dungeon->activeFlag, 1);
    EXPECT_EQ(dungeon->state, DUNGEON_TP_CHECK);
    EXPECT_EQ(party->battlesWon, 0);
    EXPECT_EQ(events->activeFlag, 0);
}

// With the cursor on flee, EndBattle takes the flight path. That would cost this full-HP member 3
// TP, but the member has only 2.
TEST_F(BattleEnd, TpNeverFallsBelowZero) {
    MemberAt(0).tp = 2;
    battle->commandCursor = COMMAND_FLEE;
    battle->EndBattle();
    EXPECT_EQ(MemberAt(0).tp, 0);
}

// A victory costs only the fatigue. Member 2 at 100 HP loses 5 and member 0 at full HP loses 1.
// The battle count rises for a front member but not for the reserve. A random group gives control
// back to the dungeon at its TP check; group 12 gives it to the event list.
TEST_F(BattleEnd, VictoryCountsTheBattleAndHandsBackToTheDungeonOrTheEvent) {
    for (int group : {int(ENCOUNTER_RANDOM), 12}) {
        // The previous EndBattle emptied the battle, so it is armed again with fresh enemies and
        // values.
        Arm();
        battle->encounterGroup = group;
        battle->phase = BATTLE_VICTORY;
        MemberAt(2).hp = 100;
        const int count0 = MemberAt(0).battleCount, count4 = MemberAt(4).battleCount;
        kit::ClearSoundLog();
        battle->EndBattle();
        ExpectReset();
        EXPECT_EQ(party->battlesWon, 1);
        EXPECT_EQ(MemberAt(0).battleCount, count0 + 1);
        EXPECT_EQ(MemberAt(4).battleCount, count4);
        EXPECT_EQ(MemberAt(2).tp, 5);
        EXPECT_EQ(MemberAt(0).tp, 9);
        EXPECT_EQ(MemberAt(2).hp, 500);
        EXPECT_EQ(dungeon->activeFlag, group == ENCOUNTER_RANDOM ? 1 : 0) << group;
        EXPECT_EQ(dungeon->state, group == ENCOUNTER_RANDOM ? DUNGEON_TP_CHECK : DUNGEON_IDLE);
        EXPECT_EQ(events->activeFlag, group == ENCOUNTER_RANDOM ? 0 : 1) << group;
        EXPECT_TRUE(Logged("stop", assets::BGM_VICTORY));
        // Clears the win count so the next pass again expects exactly one win.
        party->battlesWon = 0;
    }
}

// The first Update in the victory phase starts the victory tune under the cover. Once the battle
// goes inactive, the tune has stopped.
TEST_F(BattleEnd, TheVictoryTuneLoopsThroughTheClosingCover) {
    battle->phase = BATTLE_VICTORY;
    system->transitionMode = TRANSITION_COVER;
    system->transitionCounter = 0;
    battle->Update();
    EXPECT_EQ(IsSoundPlaying(battle->victoryBgm), 1);
    // Keeps the handle so it can still be checked after the battle ends.
    const int tune = battle->victoryBgm;
    while (battle->activeFlag == 1) battle->Update();
    EXPECT_EQ(IsSoundPlaying(tune), 0);
}

// Counts its own destructions, so the test can see whether EndBattle deleted the current event.
class EventInBattle : public CEvent {
public:
    static inline int deleted = 0;
    ~EventInBattle() override { ++deleted; }
};

// An event battle's game over deletes the event exactly once and unloads the floor to 0. It frees
// the tune and background, clears the game-over counters, and activates the town on its map with
// the records stage back at its menu.
TEST_F(BattleEnd, GameOverUnloadsTheFloorDeletesTheEventAndOpensTheTown) {
    battle->encounterGroup = 12;
    events->current = new EventInBattle;
    EventInBattle::deleted = 0;
    town->SetActive(0);
    town->facility = FACILITY_RECORDS;
    town->recordsStage = RECORDS_LOAD_LIST;
    dungeon->activeFlag = 0;
    battle->phase = BATTLE_GAME_OVER;
    battle->gameOverStage = 1;
    battle->gameOverFrame = 300;
    battle->EndBattle();
    ExpectReset();
    EXPECT_EQ(battle->gameOverStage, 0);
    EXPECT_EQ(battle->gameOverFrame, 0);
    EXPECT_EQ(battle->battleBgmLoaded, 0);
    EXPECT_EQ(battle->backGroundImage, 0);
    EXPECT_EQ(EventInBattle::deleted, 1);
    EXPECT_EQ(events->current, nullptr);
    EXPECT_EQ(dungeon->floor, 0);
    EXPECT_EQ(dungeon->activeFlag, 0);
    EXPECT_EQ(town->GetActive(), 1);
    EXPECT_EQ(town->facility, FACILITY_MAP);
    EXPECT_EQ(town->recordsStage, RECORDS_MENU);

    // A random battle's game over deletes no event.
    Arm();
    battle->encounterGroup = ENCOUNTER_RANDOM;
    events->current = new EventInBattle;
    EventInBattle::deleted = 0;
    battle->phase = BATTLE_GAME_OVER;
    battle->EndBattle();
    EXPECT_EQ(EventInBattle::deleted, 0);
    // The battle left the event in place, so the test deletes it itself.
    delete events->current;
    events->current = nullptr;
}

// Id 13 is one of the ids that build nothing, so TakeTurn leaves the spell null. The action phase
// then goes straight back to the pick, with the actor's gauge reset to 5000 and the action frame
// at 0.
TEST_F(BattleFrame, ATurnWithoutAnActionPassesInsteadOfResolving) {
    PlaceEnemy(1);
    TestEnemy::turnSpell = 13;  // an id that builds nothing
    battle->actingSide = SIDE_ENEMY;
    battle->actingSlot = 1;
    battle->enemyGauge[1] = 10400;
    battle->enemy[1]->TakeTurn();
    EXPECT_EQ(battle->spell, nullptr);
    battle->phase = BATTLE_ACTION;
    battle->Update();
    EXPECT_EQ(battle->phase, BATTLE_PICK);
    EXPECT_EQ(battle->enemyGauge[1], 5000);
    EXPECT_EQ(battle->actionFrame, 0);
    // turnSpell is static and shared by every test, so it is put back to 0.
    TestEnemy::turnSpell = 0;
}

// With setup marked done, each Update during the 36-frame reveal only counts down the transition.
// Once the reveal has ended, the next Update ticks the gauges: member 0 at agility 100 goes to
// 5100 and the phase moves to the pick.
TEST_F(BattleFrame, NoPhaseRunsWhileATransitionRuns) {
    battle->setupDone = 1;
    system->transitionMode = TRANSITION_REVEAL;
    system->transitionCounter = 36;
    for (int f = 0; f < 36; ++f) {
        battle->Update();
        EXPECT_EQ(battle->phase, BATTLE_TICK);
        EXPECT_EQ(battle->partyGauge[0], 5000);
    }
    battle->Update();  // the reveal's last call ends it
    EXPECT_EQ(system->transitionMode, TRANSITION_NONE);
    battle->Update();
    EXPECT_EQ(battle->phase, BATTLE_PICK);
    EXPECT_EQ(battle->partyGauge[0], 5100);
}

}  // namespace
}  // namespace battle_test
