// Battle time: gauge gains, ailment countdowns, poison, the pick with its ties, resting
// reserve members and fading buffs.
#include "battle/battle_fixture.h"

namespace battle_test {
namespace {

using BattleGauges = BattleTest;

// Up to 200, agility counts in full. From 200 to 400 each point counts half, so 300 gives 250 and
// 201 truncates to 200. Above 400 each point counts a quarter, so 500 gives 325. The buff scales
// agility by percent first: 250 with +20 becomes 300, which gives 250.
TEST_F(BattleGauges, MembersGainLessForEachPointAboveTwoAndFourHundred) {
    const struct {
        int agility, buff, gain;
    } cases[] = {{200, 0, 200}, {300, 0, 250}, {400, 0, 300}, {500, 0, 325}, {201, 0, 200},
                 {100, 0, 100}, {250, 20, 250}, {100, -50, 50}, {0, 0, 0}};
    for (const auto& c : cases) {
        MemberAt(0).agility = c.agility;
        battle->partyBuff[0][BUFF_AGILITY] = c.buff;
        battle->partyGauge[0] = 1000;
        battle->phase = BATTLE_TICK;
        battle->TickGauges();
        EXPECT_EQ(battle->partyGauge[0] - 1000, c.gain) << c.agility << " " << c.buff;
        EXPECT_EQ(battle->phase, BATTLE_PICK);
    }
}

// An enemy gains its buffed agility with no curve: 500 with +20 % gives 600. The reserve member
// follows the same curve as the front, so 300 gives 250.
TEST_F(BattleGauges, EnemiesGainTheirWholeAgilityAndReserveMembersGainToo) {
    PlaceEnemy(1);
    battle->enemy[1]->agility = 500;
    battle->enemyBuff[1][BUFF_AGILITY] = 20;
    MemberAt(4).agility = 300;  // roster 4 waits in reserve slot 4
    battle->TickGauges();
    EXPECT_EQ(battle->enemyGauge[1], 5000 + 600);
    EXPECT_EQ(battle->partyGauge[4], 5000 + 250);
    EXPECT_EQ(battle->partyGauge[5], 5000);  // empty slot
    EXPECT_EQ(battle->enemyGauge[0], 5000);  // empty slot
}

// While the counter is non-zero, the gauge does not move, and each tick takes one off the counter.
// The enemy at 1 skips one gain and then gains 100; the member at 2 skips two.
TEST_F(BattleGauges, ParalysisStopsTheGaugeWhileItRunsDown) {
    PlaceEnemy(0);
    battle->partyAilment[0][AILMENT_PARALYSIS] = 2;
    battle->enemyAilment[0][AILMENT_PARALYSIS] = 1;
    battle->TickGauges();
    EXPECT_EQ(battle->partyGauge[0], 5000);
    EXPECT_EQ(battle->enemyGauge[0], 5000);
    EXPECT_EQ(battle->partyAilment[0][AILMENT_PARALYSIS], 1);
    EXPECT_EQ(battle->enemyAilment[0][AILMENT_PARALYSIS], 0);
    battle->TickGauges();
    EXPECT_EQ(battle->partyGauge[0], 5000);
    EXPECT_EQ(battle->enemyGauge[0], 5100);
    battle->TickGauges();
    EXPECT_EQ(battle->partyGauge[0], 5100);
}

// Damage and countdown per tick in these cases: 120 costs a member 3 HP and the counter falls by
// 1. 1200 costs an enemy 25 HP and falls by 9. 500 falls by 10, but its enemy stops at 1 HP. A
// counter of 1 or 5 runs out, dealing 0 or 1 damage.
TEST_F(BattleGauges, PoisonBitesEveryTickButNeverKills) {
    PlaceEnemy(0);
    PlaceEnemy(1);
    PlaceEnemy(2);
    battle->partyAilment[0][AILMENT_POISON] = 120;
    battle->partyAilment[1][AILMENT_POISON] = 1;
    MemberAt(1).hp = 1;
    battle->enemyAilment[0][AILMENT_POISON] = 1200;
    battle->enemyAilment[1][AILMENT_POISON] = 5;
    battle->enemyAilment[2][AILMENT_POISON] = 500;
    battle->enemy[2]->hp = 3;
    battle->TickGauges();
    EXPECT_EQ(MemberAt(0).hp, 497);
    EXPECT_EQ(battle->partyAilment[0][AILMENT_POISON], 119);
    EXPECT_EQ(MemberAt(1).hp, 1);
    EXPECT_EQ(battle->partyAilment[1][AILMENT_POISON], 0);
    EXPECT_EQ(battle->enemy[0]->hp, 275);
    EXPECT_EQ(battle->enemyAilment[0][AILMENT_POISON], 1191);
    EXPECT_EQ(battle->enemy[1]->hp, 299);
    EXPECT_EQ(battle->enemyAilment[1][AILMENT_POISON], 0);
    EXPECT_EQ(battle->enemy[2]->hp, 1);
    EXPECT_EQ(battle->enemyAilment[2][AILMENT_POISON], 490);
}

// Only the front party slot counts down; the reserve slot and the enemy slot keep 3.
TEST_F(BattleGauges, SilenceRunsDownOnlyInTheFrontRow) {
    PlaceEnemy(0);
    battle->partyAilment[0][AILMENT_SILENCE] = 3;
    battle->partyAilment[4][AILMENT_SILENCE] = 3;
    battle->enemyAilment[0][AILMENT_SILENCE] = 3;
    battle->TickGauges();
    EXPECT_EQ(battle->partyAilment[0][AILMENT_SILENCE], 2);
    EXPECT_EQ(battle->partyAilment[4][AILMENT_SILENCE], 3);
    EXPECT_EQ(battle->enemyAilment[0][AILMENT_SILENCE], 3);
}

// A gauge counts as full from 10000, and the highest full gauge acts. A member beats an enemy on a
// tie, and the lower slot wins a tie within a side.
TEST_F(BattleGauges, TheHighestFullGaugeActsAndThePartyWinsTies) {
    struct Case {
        const char* what;
        int member0, member1, enemy0, enemy2;
        int phase, side, slot;
    };
    const Case cases[] = {
        {"nobody full", 9999, 9999, 9999, 5000, BATTLE_TICK, -1, -1},
        {"exactly full", 10000, 5000, 5000, 5000, BATTLE_COMMAND, SIDE_PARTY, 0},
        {"tie member-enemy", 5000, 10500, 10500, 5000, BATTLE_COMMAND, SIDE_PARTY, 1},
        {"tie two members", 10500, 10500, 5000, 5000, BATTLE_COMMAND, SIDE_PARTY, 0},
        {"enemy one higher", 10000, 5000, 5000, 10001, BATTLE_ENEMY_TURN, SIDE_ENEMY, 2},
        {"tie two enemies", 5000, 5000, 12000, 12000, BATTLE_ENEMY_TURN, SIDE_ENEMY, 0},
    };
    PlaceEnemy(0);
    PlaceEnemy(2);
    for (const Case& c : cases) {
        // Clears the actor first, so a value left over from the previous case cannot pass.
        battle->actingSide = battle->actingSlot = -1;
        battle->partyGauge[0] = c.member0;
        battle->partyGauge[1] = c.member1;
        battle->enemyGauge[0] = c.enemy0;
        battle->enemyGauge[2] = c.enemy2;
        battle->enemyGauge[1] = 99999;  // an empty slot never counts
        battle->partyGauge[7] = 99999;
        battle->phase = BATTLE_PICK;
        battle->PickActor();
        EXPECT_EQ(battle->phase, c.phase) << c.what;
        if (c.side < 0) continue;
        EXPECT_EQ(battle->actingSide, c.side) << c.what;
        EXPECT_EQ(battle->actingSlot, c.slot) << c.what;
    }
}

// Opening the menu resets its frame, stage, cursor and focus, and starts the decision sound
// exactly once.
TEST_F(BattleGauges, APartyTurnOpensTheCommandMenuWithTheDecisionSound) {
    battle->partyGauge[2] = 10000;
    battle->menuFrame = 5;
    battle->commandStage = COMMAND_STAGE_SWAP_FRONT;
    battle->commandCursor = COMMAND_FLEE;
    battle->focusFrame = 90;
    kit::ClearSoundLog();
    battle->PickActor();
    EXPECT_EQ(battle->phase, BATTLE_COMMAND);
    EXPECT_EQ(battle->menuFrame, 0);
    EXPECT_EQ(battle->commandStage, COMMAND_STAGE_MENU);
    EXPECT_EQ(battle->commandCursor, COMMAND_ATTACK);
    EXPECT_EQ(battle->focusFrame, 0);
    EXPECT_EQ(Started(), std::vector<int>{system->decisionSound});
}

// The reserve's 11000 outranks member 0's 10500, so the reserve is picked, rests and is reset to
// 5000. The pick then runs again and reaches member 0.
TEST_F(BattleGauges, AReserveMemberRestsInsteadOfActing) {
    CChara& r = MemberAt(4);
    r.hp = 400;
    r.sp = 100;
    battle->partyGauge[4] = 11000;
    battle->partyGauge[0] = 10500;
    battle->partyBuff[4][BUFF_ATTACK] = 50;
    battle->phase = BATTLE_PICK;
    battle->PickActor();
    // trunc(500 / 100 * 10 / 2) HP and min(300 / 100 * 10, 2 * 10) SP.
    EXPECT_EQ(r.hp, 425);
    EXPECT_EQ(r.sp, 120);
    EXPECT_EQ(battle->partyGauge[4], 5000);
    EXPECT_EQ(battle->partyBuff[4][BUFF_ATTACK], 50);  // a rest does not fade buffs
    EXPECT_EQ(battle->phase, BATTLE_PICK);
    battle->PickActor();  // picks again at once: now the front member acts
    EXPECT_EQ(battle->phase, BATTLE_COMMAND);
    EXPECT_EQ(battle->actingSlot, 0);

    // Resting never lifts HP or SP above the maximum.
    r.hp = 499;
    r.sp = 295;
    battle->partyGauge[4] = 20000;
    battle->phase = BATTLE_PICK;
    battle->PickActor();
    EXPECT_EQ(r.hp, 500);
    EXPECT_EQ(r.sp, 300);
}

// The cases fit scaling by four fifths and truncating toward zero: 13 gives 10.4, so 10; -7 gives
// -5.6, so -5; 1 gives 0. The other side's buffs stay at 50.
TEST_F(BattleGauges, TheActorsBuffsFadeAtTheStartOfItsTurn) {
    const int before[] = {0, 1, 5, -1, -5, 6, 100, -6, -50, 7, -7, 13};
    const int after[] = {0, 0, 4, 0, -4, 4, 80, -4, -40, 5, -5, 10};
    PlaceEnemy(3);
    for (int side : {SIDE_PARTY, SIDE_ENEMY}) {
        int* row = side == SIDE_PARTY ? battle->partyBuff[1] : battle->enemyBuff[3];
        int* other = side == SIDE_PARTY ? battle->enemyBuff[3] : battle->partyBuff[1];
        for (int i = 0; i < BUFF_COUNT; ++i) row[i] = before[i], other[i] = 50;
        battle->partyGauge[1] = side == SIDE_PARTY ? 10000 : 5000;
        battle->enemyGauge[3] = side == SIDE_ENEMY ? 10000 : 5000;
        battle->phase = BATTLE_PICK;
        battle->PickActor();
        for (int i = 0; i < BUFF_COUNT; ++i) {
            EXPECT_EQ(row[i], after[i]) << side << " buff " << i;
            EXPECT_EQ(other[i], 50) << side << " buff " << i;
        }
    }
}

TEST_F(BattleGauges, TimeAdvancesOneTickEverySecondFrame) {
    // Agility 100 from 5000: fifty ticks, a hundred frames, then the member acts.
    for (int k = 1; k <= 4; ++k) MemberAt(k).agility = 0;
    int frames = 0;
    while (battle->phase != BATTLE_COMMAND && frames < 1000) {
        battle->Update();
        ++frames;
    }
    EXPECT_EQ(frames, 100);
    EXPECT_EQ(battle->actingSlot, 0);
}

}  // namespace
}  // namespace battle_test
