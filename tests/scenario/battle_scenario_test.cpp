// A battle inside the whole game: the dungeon's hand-over, the opening reveal, the first
// party turn, flight back to the dungeon, and an event battle's end back to its event.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/game.h"
#include "app/version.h"
#include "battle/battle_fixture.h"
#include "platform/kit_internal.h"
#include "qrun/qrun.h"
#include "scenario/scenario_game.h"

namespace {

// Slow enough that the party always acts first (enemy turns belong to the action code).
class SlowEnemy : public CEnemy {
public:
    explicit SlowEnemy(CBattle* b) : CEnemy(b) {
        name = "のろま";
        hp = maxHp = 50;
        agility = 1;
    }
};

class BattleScenario : public ScenarioGame {
protected:
    void SetUp() override {
        StartGame(5);
        for (int id = 0; id < ENEMY_ID_COUNT; ++id)
            enemies.push_back(std::make_unique<battle_test::EnemyEntry>(id, &MakeEnemy<SlowEnemy>));
        game->system->gameMode = GAME_MODE_PLAY;
        game->system->transitionMode = TRANSITION_NONE;
        game->system->transitionCounter = 0;
    }
    void TearDown() override {
        game.reset();
        enemies.clear();
        StopGame();
    }
    void Hold(int pad, int frames) {
        const size_t from = static_cast<size_t>(driver->frame);
        if (driver->pads.size() < from + frames) driver->pads.resize(from + frames, 0);
        for (int i = 0; i < frames; ++i) driver->pads[from + i] = pad;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) ASSERT_EQ(game->RunFrame(), FRAME_NEXT);
    }
    // Runs frames until the battle waits for a command (at most `limit`).
    void RunToCommand(int limit) {
        for (int i = 0; i < limit && game->battle->phase != BATTLE_COMMAND; ++i) Frames(1);
        ASSERT_EQ(game->battle->phase, BATTLE_COMMAND);
    }
    // The dungeon's hand-over on the covering frame of its battle entry.
    void EnterRandomBattle(int floor, int x, int y) {
        CGame& g = *game;
        g.town->SetActive(0);
        g.dungeon->SetPosition(floor, x, y);
        g.battle->LoadResources();
        g.dungeon->SetActive(0);
        g.battle->SetEncounterGroup(ENCOUNTER_RANDOM);
        g.battle->SetActive(1);
        g.system->transitionMode = TRANSITION_BATTLE;
        g.system->transitionCounter = 60;
        g.system->UpdateTransition();  // the reveal starts with the battle's first frame
    }

    std::vector<std::unique_ptr<battle_test::EnemyEntry>> enemies;
};

TEST_F(BattleScenario, ARandomBattleIsFledBackToTheDungeonsTpCheck) {
    CGame& g = *game;
    EnterRandomBattle(1, 19, 19);
    Frames(1);
    ASSERT_EQ(g.battle->setupDone, 1);
    int placed = 0;
    for (int s = 0; s < ENEMY_SLOTS; ++s) {
        if (!g.battle->enemy[s]) continue;
        ++placed;
        EXPECT_GE(g.battle->enemyId[s], 0);  // floor 1's first region holds enemies 0-2
        EXPECT_LE(g.battle->enemyId[s], 2);
    }
    EXPECT_GT(placed, 0);
    EXPECT_EQ(g.battle->partyGauge[0], 5000);  // frozen under the reveal
    RunToCommand(400);
    EXPECT_EQ(g.battle->actingSide, SIDE_PARTY);
    EXPECT_LT(g.battle->actingSlot, FRONT_SLOTS);

    // qrun's dump shows the battle's turn, gauges and enemies.
    qrun::DumpWriter dump;
    qrun::DumpBattle(g, dump);
    const std::string& text = dump.Text();
    EXPECT_NE(text.find("battle.phase=2\n"), std::string::npos) << text;
    EXPECT_NE(text.find("battle.actingSide=0\n"), std::string::npos);
    EXPECT_NE(text.find("battle.actingSlot=" + std::to_string(g.battle->actingSlot) + "\n"), std::string::npos);
    std::string ids = "battle.enemyId=", hp = "battle.enemyHp=";
    for (int s = 0; s < ENEMY_SLOTS; ++s) {
        const char* sep = s ? "," : "";
        ids.append(sep).append(std::to_string(g.battle->enemy[s] ? g.battle->enemyId[s] : -1));
        hp.append(sep).append(g.battle->enemy[s] ? "50" : "-1");
    }
    EXPECT_NE(text.find(ids + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find(hp + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("battle.partyGauge="), std::string::npos);

    int tp[FRONT_SLOTS];
    for (int k = 0; k < FRONT_SLOTS; ++k) tp[k] = g.party->chara[g.party->formation[k]]->tp;
    Hold(PAD_UP, 1);
    Frames(2);  // the press, then a frame with nothing held
    EXPECT_EQ(g.battle->commandCursor, COMMAND_FLEE);
    Hold(PAD_BUTTON1, 1);
    Frames(1);
    ASSERT_EQ(g.system->transitionMode, TRANSITION_COVER);
    for (int i = 0; i < 40 && g.battle->GetActive(); ++i) Frames(1);
    EXPECT_EQ(g.battle->GetActive(), 0);
    EXPECT_EQ(g.dungeon->GetActive(), 1);
    EXPECT_EQ(g.dungeon->state, DUNGEON_TP_CHECK);
    for (int s = 0; s < ENEMY_SLOTS; ++s) EXPECT_EQ(g.battle->enemy[s], nullptr);
    for (int k = 0; k < FRONT_SLOTS; ++k) {
        const CChara* c = g.party->chara[g.party->formation[k]];
        EXPECT_EQ(c->tp, std::max(0, tp[k] - 3)) << k;
        EXPECT_EQ(c->hp, c->maxHp) << k;
    }
}

TEST_F(BattleScenario, AWonEventBattleResumesTheEvent) {
    CGame& g = *game;
    g.town->SetActive(0);
    g.dungeon->SetPosition(3, 10, 10);
    g.battle->LoadResources();
    g.battle->encounterGroup = 12;  // an event's fixed group
    g.battle->activeFlag = 1;
    Frames(1);
    EXPECT_EQ(g.battle->enemyId[0], 50);
    RunToCommand(400);
    // Fleeing an event battle is impossible.
    g.battle->commandCursor = COMMAND_FLEE;
    Hold(PAD_BUTTON1, 1);
    Frames(2);
    EXPECT_EQ(g.system->transitionMode, TRANSITION_NONE);
    EXPECT_EQ(g.battle->phase, BATTLE_COMMAND);

    // The results screen's closing cover ends the battle.
    const int won = g.party->battlesWon;
    g.battle->phase = BATTLE_VICTORY;
    g.battle->commandCursor = COMMAND_ATTACK;  // as every action leaves it
    g.system->transitionMode = TRANSITION_COVER;
    g.system->transitionCounter = 0;
    for (int i = 0; i < 40 && g.battle->GetActive(); ++i) Frames(1);
    EXPECT_EQ(g.battle->GetActive(), 0);
    EXPECT_EQ(g.eventList->activeFlag, 1);
    EXPECT_EQ(g.dungeon->GetActive(), 0);
    EXPECT_EQ(g.party->battlesWon, won + 1);
}

}  // namespace
