// Whole battles on the shipped data, played with keys on the headless driver: a new game
// walks from the town's dungeon entry into floor 1 until a random battle starts, wins it
// with plain attacks and is paid on the results screen; a second run saves in the records
// house, loses a battle to the game over and loads that save from the game-over list.
//
// With QUARROWEN_BATTLE_SHOTS set to a folder, the runs paint and save screenshots of the
// command menu, an attack, the results screen and the game over there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/game.h"
#include "app/version.h"
#include "enemies/enemy.h"
#include "platform/kit_internal.h"
#include "qrun/qrun.h"
#include "scenario/scenario_game.h"
#include "scenario/play_events.h"
#include "spells/spell.h"

namespace {

// What a placed enemy pays when it dies.
struct Reward {
    int id = -1;
    int exp = 0;
    int skillPts = 0;
    int dropItem = NO_ITEM;
};

class BattleFlowScenario : public ScenarioGame {
protected:
    void SetUp() override {
        const char* shots = std::getenv("QUARROWEN_BATTLE_SHOTS");
        if (shots && *shots) shotDir = shots;
        StartGame(1, false);
    }

    // Holds `pad` for one frame, then nothing for `rest` frames, running them all.
    void Tap(int pad, int rest) {
        const size_t from = static_cast<size_t>(driver->frame);
        driver->pads.resize(from + 1 + rest, 0);
        driver->pads[from] = pad;
        for (int i = 0; i <= rest; ++i) ASSERT_EQ(game->RunFrame(), FRAME_NEXT);
    }
    void Idle(int frames) {
        if (frames > 0) Tap(0, frames - 1);
    }
    // One frame painted and saved under the test's and `name` when screenshots are asked for.
    void ShotFrame(const char* name, int pad = 0) {
        if (!shotDir.empty()) kit::SetRasterizer(true);
        Tap(pad, 0);
        if (!shotDir.empty()) {
            const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
            kit::SaveScreenPng(shotDir + "/" + test.substr(0, 24) + "_" + name + ".png");
            kit::SetRasterizer(false);
        }
    }
    int PlayEvents() {
        return PlayEventsUntilIdle(*game, [this](int pad, int frames) { Tap(pad, frames - 1); });
    }

    // Title → NEW GAME → the prologue played through → the town's map, settled.
    void NewGameToTown() {
        Idle(240);
        Tap(PAD_BUTTON1, 0);
        for (int i = 0; i < 300 && game->system->gameMode != GAME_MODE_PLAY; ++i) Idle(1);
        ASSERT_EQ(game->system->gameMode, GAME_MODE_PLAY);
        EXPECT_GT(PlayEvents(), 0);
        Idle(40);
        ASSERT_EQ(game->eventList->state[0], EVENT_DONE);
        ASSERT_EQ(game->town->GetActive(), 1);
        ASSERT_EQ(game->town->facility, FACILITY_MAP);
        ASSERT_EQ(game->system->transitionMode, TRANSITION_NONE);
    }
    // From the town's map (cursor on the first entry): the entry `downs` steps down, and a
    // first visit's event played through.
    void EnterFacility(int downs, int facility) {
        ASSERT_EQ(game->town->mainCursor, 0);
        for (int i = 0; i < downs; ++i) Tap(PAD_DOWN, 1);
        Tap(PAD_BUTTON1, 79);
        if (PlayEvents() > 0) Idle(80);
        ASSERT_EQ(game->town->facility, facility);
        ASSERT_EQ(game->system->transitionMode, TRANSITION_NONE);
    }
    // The dungeon entry's "ダンジョンに入る！": floor 1 at (19, 19).
    void EnterFloorOne() {
        EnterFacility(3, FACILITY_DUNGEON);
        Tap(PAD_DOWN, 1);
        ASSERT_EQ(game->town->entryCursor, 1);
        Tap(PAD_BUTTON1, 39);
        CDungeon& d = *game->dungeon;
        ASSERT_EQ(d.GetActive(), 1);
        ASSERT_EQ(game->town->GetActive(), 0);
        ASSERT_EQ(d.floor, 1);
        ASSERT_EQ(d.x, 19);
        ASSERT_EQ(d.y, 19);
        for (int k = 0; k < FORMATION_SLOTS; ++k)
            ASSERT_EQ(game->town->savedFormation[k], game->party->formation[k]);
    }
    // Steps between (19, 19) and (19, 20) until a roll starts a battle; the gauge is raised
    // to `gauge` first when that is above 0. Returns with the battle-entry transition begun.
    void WalkUntilBattle(float gauge) {
        CDungeon& d = *game->dungeon;
        if (gauge > 0) d.encounterGauge = gauge;
        // The battle entry captures the screen on its first frames: paint while walking
        // when screenshots are asked for.
        if (!shotDir.empty()) kit::SetRasterizer(true);
        for (int step = 0; step < 200; ++step) {
            ASSERT_EQ(d.state, DUNGEON_IDLE);
            ASSERT_EQ(game->eventList->activeFlag, 0);
            Tap(d.y == 19 ? PAD_DOWN : PAD_UP, 0);
            for (int i = 0; i < 24; ++i) {
                if (game->system->transitionMode == TRANSITION_BATTLE) {
                    Idle(3);
                    ShotFrame("battle_entry_early");
                    Idle(30);
                    ShotFrame("battle_entry");
                    kit::SetRasterizer(false);
                    return;
                }
                Idle(1);
            }
        }
        FAIL() << "no battle after 200 steps";
    }
    // Runs the battle-entry transition until the battle's first frame has placed the group.
    void RunToBattleStart() {
        for (int i = 0; i < 100 && game->battle->GetActive() == 0; ++i) Idle(1);
        ASSERT_EQ(game->battle->GetActive(), 1);
        ASSERT_EQ(game->dungeon->GetActive(), 0);
        Idle(1);
        ASSERT_EQ(game->battle->setupDone, 1);
        Idle(10);
        ShotFrame("battle_reveal");
    }
    // Plays plain attacks on the first occupied enemy until the battle leaves its fighting
    // phases; screenshots of the first command menu and the first attack.
    void FightWithAttacks(int limitFrames) {
        CBattle& b = *game->battle;
        bool menuShot = false, attackShot = false, targetShot = false, enemyShot = false;
        for (int frames = 0; frames < limitFrames; ++frames) {
            if (b.phase == BATTLE_VICTORY || b.phase == BATTLE_GAME_OVER) return;
            if (b.phase == BATTLE_COMMAND && b.commandStage == COMMAND_STAGE_MENU) {
                ASSERT_EQ(b.commandCursor, COMMAND_ATTACK);
                if (!menuShot) {
                    Idle(8);  // the portrait and the menu slide in
                    ShotFrame("command_menu");
                    menuShot = true;
                }
                Tap(PAD_BUTTON1, 1);
                ASSERT_EQ(b.commandStage, COMMAND_STAGE_TARGET);
                ASSERT_NE(b.spell, nullptr);
                ASSERT_NE(b.enemy[b.targetSlot], nullptr);
                for (int s = 0; s < b.targetSlot; ++s) EXPECT_EQ(b.enemy[s], nullptr);
                if (!targetShot) {
                    ShotFrame("target");
                    targetShot = true;
                }
                continue;
            }
            if (b.phase == BATTLE_COMMAND && b.commandStage == COMMAND_STAGE_TARGET) {
                Tap(PAD_BUTTON1, 0);
                ASSERT_EQ(b.phase, BATTLE_ACTION);
                ASSERT_EQ(b.actingSide, SIDE_PARTY);
                if (!attackShot) {
                    Idle(9);
                    ShotFrame("attack_banner");
                    Idle(30);  // the sparks
                    ShotFrame("attack");
                    while (b.phase == BATTLE_ACTION && b.actionStage == ACTION_STAGE_ANIMATION) Idle(1);
                    Idle(10);
                    ShotFrame("attack_damage");
                    attackShot = true;
                }
                continue;
            }
            if (!enemyShot && b.phase == BATTLE_ACTION && b.actingSide == SIDE_ENEMY && b.actionFrame == 40 &&
                b.actionStage == ACTION_STAGE_ANIMATION) {
                ShotFrame("enemy_action");
                enemyShot = true;
                continue;
            }
            Idle(1);
        }
        FAIL() << "the battle did not end in " << limitFrames << " frames";
    }

    std::string shotDir;
};

// The seed for the walk and the fight: the party wins with plain attacks, and one of the
// enemies drops its item.
constexpr unsigned kWinSeed = 3;

TEST_F(BattleFlowScenario, NewGameWalksIntoARandomBattleWinsItWithAttacksAndIsPaid) {
    CGame& g = *game;
    CParty& p = *g.party;
    CBattle& b = *g.battle;
    CDungeon& d = *g.dungeon;
    NewGameToTown();
    // The first visits of the four facilities are taken as made: this run goes straight to
    // the dungeon entry, which has no first-visit event of its own.
    for (int id : {1, 2, 3, 5}) g.eventList->state[id] = EVENT_DONE;
    EnterFloorOne();

    // Floor 1's arrival scene starts on the first idle frame and is played through; it arms
    // the tutorial (at 19, 15) and the base event set, none of them on the cells walked here.
    for (int i = 0; i < 60 && g.system->transitionMode != TRANSITION_NONE; ++i) Idle(1);
    EXPECT_GT(PlayEvents(), 0);
    EXPECT_EQ(g.eventList->state[129], EVENT_DONE);
    Idle(40);
    ASSERT_EQ(d.GetActive(), 1);
    ASSERT_EQ(d.x, 19);
    ASSERT_EQ(d.y, 19);

    // What the battle will change, taken before it.
    int exp[CHARA_COUNT], battleCount[CHARA_COUNT];
    for (int c = 0; c < CHARA_COUNT; ++c) {
        exp[c] = p.chara[c]->exp;
        battleCount[c] = p.chara[c]->battleCount;
    }
    int items[ITEM_COUNT], known[ITEM_COUNT];
    for (int i = 0; i < ITEM_COUNT; ++i) {
        items[i] = p.itemCount[i];
        known[i] = p.itemKnown[i];
    }
    const int skillPts = p.skillPts;
    const int won = p.battlesWon;
    int formation[FORMATION_SLOTS];
    for (int k = 0; k < FORMATION_SLOTS; ++k) formation[k] = p.formation[k];

    SeedRandom(kWinSeed);
    WalkUntilBattle(0.0f);  // the floor's own gauge, from 0
    const int rollX = d.x, rollY = d.y;
    EXPECT_EQ(rollX, 19);
    // The roll counts the battle for every front member at once, and for no reserve member.
    for (int k = 0; k < FORMATION_SLOTS; ++k) {
        if (formation[k] == SLOT_EMPTY) continue;
        EXPECT_EQ(p.chara[formation[k]]->battleCount, battleCount[formation[k]] + (k < FRONT_SLOTS ? 1 : 0)) << k;
    }
    RunToBattleStart();
    EXPECT_EQ(d.encounterGauge, 0.0f);
    EXPECT_EQ(b.encounterGroup, ENCOUNTER_RANDOM);
    EXPECT_EQ(IsSoundPlaying(b.battleBgm), 1);
    EXPECT_EQ(IsSoundPlaying(d.bgm), 0);  // stopped by the hand-over

    // Floor 1's first region (the arrival box) holds enemies 0-2 only.
    Reward placed[ENEMY_SLOTS];
    int count = 0;
    for (int s = 0; s < ENEMY_SLOTS; ++s) {
        const CEnemy* e = b.enemy[s];
        if (!e) continue;
        ++count;
        placed[s] = {b.enemyId[s], e->exp, e->skillPts, e->dropItem};
        EXPECT_GE(b.enemyId[s], 0);
        EXPECT_LE(b.enemyId[s], 2);
        EXPECT_EQ(e->hp, e->maxHp);
        EXPECT_GT(e->image, 0) << "the enemy's picture is missing";
    }
    ASSERT_GT(count, 0);

    // qrun's dump while the battle runs: phase, gauges, enemy ids and HP.
    Idle(40);  // past the reveal: the gauges have moved
    {
        qrun::DumpWriter dump;
        qrun::DumpGame(g, qrun::Result{}, dump);
        const std::string& text = dump.Text();
        std::string ids = "battle.enemyId=", hp = "battle.enemyHp=", gauges = "battle.enemyGauge=";
        for (int s = 0; s < ENEMY_SLOTS; ++s) {
            const char* sep = s ? "," : "";
            ids += sep + std::to_string(b.enemy[s] ? b.enemyId[s] : -1);
            hp += sep + std::to_string(b.enemy[s] ? b.enemy[s]->hp : -1);
            gauges += sep + std::to_string(b.enemyGauge[s]);
        }
        std::string party = "battle.partyGauge=";
        for (int k = 0; k < FORMATION_SLOTS; ++k) party += (k ? "," : "") + std::to_string(b.partyGauge[k]);
        for (const std::string& line : {std::string("battle.active=1"), "battle.phase=" + std::to_string(b.phase), ids, hp,
                                        gauges, party})
            EXPECT_NE(text.find(line + "\n"), std::string::npos) << line << "\n" << text;
        EXPECT_NE(b.partyGauge[0], 5000);
    }

    FightWithAttacks(20000);
    ASSERT_EQ(b.phase, BATTLE_VICTORY) << "seed " << kWinSeed << " lost the battle";

    // Every placed enemy died by damage and paid into the pools; the drops that fell are
    // placed enemies' items, in the order they fell.
    int expPool = 0, skillPool = 0;
    std::vector<int> possibleDrops;
    for (const Reward& r : placed) {
        if (r.id < 0) continue;
        expPool += r.exp;
        skillPool += r.skillPts;
        if (r.dropItem != NO_ITEM) possibleDrops.push_back(r.dropItem);
    }
    EXPECT_EQ(b.expPool, expPool);
    EXPECT_EQ(b.skillPtsPool, skillPool);
    int drops[4];
    int dropped = 0;
    for (int k = 0; k < 4; ++k) {
        drops[k] = b.dropItem[k];
        if (drops[k] == NO_ITEM) continue;
        ++dropped;
        EXPECT_NE(std::find(possibleDrops.begin(), possibleDrops.end(), drops[k]), possibleDrops.end()) << drops[k];
        if (k > 0) {
            EXPECT_NE(drops[k - 1], NO_ITEM);  // filled in order
        }
    }
    EXPECT_LE(dropped, static_cast<int>(possibleDrops.size()));
    EXPECT_GT(dropped, 0) << "the seed was chosen so that something drops";
    for (int s = 0; s < ENEMY_SLOTS; ++s) EXPECT_EQ(b.enemy[s], nullptr);
    int after[FORMATION_SLOTS];  // members who fell have left the formation
    for (int k = 0; k < FORMATION_SLOTS; ++k) after[k] = p.formation[k];
    for (int k = 0; k < FRONT_SLOTS; ++k) {
        if (after[k] != SLOT_EMPTY) continue;
        EXPECT_EQ(p.chara[formation[k]]->hp, 0) << k;
    }

    // The results screen ignores keys while its banners play, then pays on a decide.
    Tap(PAD_BUTTON1, 0);
    EXPECT_EQ(IsSoundPlaying(b.victoryBgm), 1);
    EXPECT_EQ(IsSoundPlaying(b.battleBgm), 0);
    EXPECT_EQ(p.skillPts, skillPts);
    while (b.resultFrame < 80) Idle(1);
    Idle(1);
    ShotFrame("results");
    Tap(PAD_BUTTON1, 1);
    ASSERT_EQ(b.resultFrame, 81);
    ShotFrame("results_paid");
    EXPECT_EQ(b.expPool, 0);
    EXPECT_EQ(b.skillPtsPool, 0);
    EXPECT_EQ(p.skillPts, skillPts + skillPool);
    const int share = static_cast<int>(expPool * static_cast<double>(0.8f));
    for (int c = 0; c < CHARA_COUNT; ++c) {
        bool in = false;
        for (int v : after) in = in || v == c;
        EXPECT_EQ(p.chara[c]->exp, exp[c] + (in ? expPool : share)) << c;
    }
    for (int i = 0; i < ITEM_COUNT; ++i) {
        int n = 0;
        for (int v : drops) n += v == i;
        EXPECT_EQ(p.itemCount[i], std::min(255, items[i] + n)) << i;
        EXPECT_EQ(p.itemKnown[i], n > 0 ? 1 : known[i]) << i;
    }
    EXPECT_EQ(p.battlesWon, won);  // counted by the battle's end

    // The second decide closes the screen; the battle hands back to the dungeon's TP check.
    Tap(PAD_BUTTON1, 0);
    ASSERT_EQ(g.system->transitionMode, TRANSITION_COVER);
    for (int i = 0; i < 40 && b.GetActive(); ++i) Idle(1);
    ASSERT_EQ(b.GetActive(), 0);
    EXPECT_EQ(p.battlesWon, won + 1);
    for (int k = 0; k < FRONT_SLOTS; ++k) {
        if (after[k] == SLOT_EMPTY) {  // until the town restores the kept formation
            EXPECT_EQ(p.chara[formation[k]]->hp, 0) << k;
            continue;
        }
        const CChara& c = *p.chara[after[k]];
        EXPECT_EQ(c.battleCount, battleCount[after[k]] + 2) << k;  // the roll and the win
        EXPECT_EQ(c.hp, c.maxHp) << k;
    }
    EXPECT_EQ(d.GetActive(), 1);
    EXPECT_EQ(d.state, DUNGEON_TP_CHECK);
    EXPECT_EQ(b.phase, BATTLE_TICK);
    EXPECT_EQ(b.setupDone, 0);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(b.dropItem[k], NO_ITEM);
    Idle(120);
    EXPECT_EQ(d.state, DUNGEON_IDLE);
    EXPECT_EQ(d.GetActive(), 1);
    EXPECT_EQ(d.floor, 1);
    EXPECT_EQ(d.x, rollX);
    EXPECT_EQ(d.y, rollY);
    EXPECT_EQ(g.system->transitionMode, TRANSITION_NONE);
    EXPECT_EQ(IsSoundPlaying(d.bgm), 1);
    EXPECT_EQ(IsSoundPlaying(b.victoryBgm), 0);
    EXPECT_EQ(IsSoundPlaying(b.battleBgm), 0);
    // The walk goes on.
    Tap(d.y == 19 ? PAD_DOWN : PAD_UP, 24);
    EXPECT_NE(d.y, rollY);
}

// The seed of the lost battle: the front members at 1 HP cannot outlast the three enemies.
constexpr unsigned kLoseSeed = 1;

TEST_F(BattleFlowScenario, ALostBattleEndsInTheGameOverWhoseListLoadsTheSlotSavedBefore) {
    CGame& g = *game;
    CParty& p = *g.party;
    CBattle& b = *g.battle;
    CDungeon& d = *g.dungeon;
    CTown& t = *g.town;
    NewGameToTown();

    // The records house: its first visit's event, then a save into slot 1.
    EnterFacility(4, FACILITY_RECORDS);
    EXPECT_EQ(g.eventList->state[5], EVENT_DONE);
    Tap(PAD_BUTTON1, 3);  // the save list
    Tap(PAD_BUTTON1, 3);  // slot 1: the prompt
    Tap(PAD_DOWN, 3);
    Tap(PAD_BUTTON1, 3);  // saved
    ASSERT_EQ(t.saveDone, 1);
    int savedFormation[FORMATION_SLOTS];
    for (int k = 0; k < FORMATION_SLOTS; ++k) savedFormation[k] = p.formation[k];
    int savedHp[CHARA_COUNT], savedTp[CHARA_COUNT];
    for (int c = 0; c < CHARA_COUNT; ++c) {
        savedHp[c] = p.chara[c]->hp;
        savedTp[c] = p.chara[c]->tp;
    }
    const int savedStates129 = g.eventList->state[129];
    Tap(PAD_BUTTON1, 3);  // the notice closes
    Tap(PAD_BUTTON2, 3);  // the menu
    Tap(PAD_BUTTON2, 79);  // back to the map
    ASSERT_EQ(t.facility, FACILITY_MAP);

    // After the save: Bramwyn comes to the front in Ilvette's place (as the mansion would
    // do it), and floor 1's arrival scene is taken as seen, so the dungeon walks at once.
    const int images = kit::LiveImageCount(), sounds = kit::LiveSoundCount();
    std::swap(p.formation[3], p.formation[4]);
    g.eventList->state[129] = EVENT_DONE;
    EnterFloorOne();
    int keptFormation[FORMATION_SLOTS];
    for (int k = 0; k < FORMATION_SLOTS; ++k) keptFormation[k] = t.savedFormation[k];
    ASSERT_NE(keptFormation[3], savedFormation[3]);
    for (int i = 0; i < 60 && g.system->transitionMode != TRANSITION_NONE; ++i) Idle(1);

    // The front row worn down to 1 HP; a gauge past 151 makes the next arrival a battle.
    for (int k = 0; k < FRONT_SLOTS; ++k) p.chara[p.formation[k]]->hp = 1;
    SeedRandom(kLoseSeed);
    WalkUntilBattle(200.0f);
    RunToBattleStart();
    FightWithAttacks(20000);
    ASSERT_EQ(b.phase, BATTLE_GAME_OVER) << "seed " << kLoseSeed << " won the battle";
    for (int k = 0; k < FRONT_SLOTS; ++k) EXPECT_EQ(p.formation[k], SLOT_EMPTY);
    for (int s = 0; s < ENEMY_SLOTS; ++s) EXPECT_EQ(b.enemy[s], nullptr);
    EXPECT_EQ(b.spell, nullptr);

    // The field darkens, the tune changes at 120, the picture comes out of the black and
    // waits from 300 for a key; only then does the load list open.
    for (int i = 0; i < 130; ++i) Idle(1);
    EXPECT_EQ(IsSoundPlaying(b.battleBgm), 1);  // the game-over tune
    while (b.gameOverFrame < 240) Idle(1);
    ShotFrame("game_over");
    while (b.gameOverFrame < 300) Idle(1);
    EXPECT_EQ(t.recordsStage, RECORDS_LOAD_LIST);
    EXPECT_EQ(b.gameOverStage, 0);
    Tap(PAD_BUTTON1, 1);
    ASSERT_EQ(b.gameOverStage, 1);
    ASSERT_EQ(t.recordsStage, RECORDS_LOAD_LIST);
    Idle(1);
    EXPECT_EQ(t.slots.read, 1);
    EXPECT_NE(t.slots.leader[0], EMPTY_SLOT_LEADER);
    EXPECT_EQ(t.slots.leader[1], EMPTY_SLOT_LEADER);
    ShotFrame("game_over_list");
    // Backing out keeps the list open; an empty slot cannot be chosen.
    Tap(PAD_BUTTON2, 1);
    EXPECT_EQ(t.recordsStage, RECORDS_LOAD_LIST);
    EXPECT_EQ(b.GetActive(), 1);
    Tap(PAD_DOWN, 1);
    Tap(PAD_BUTTON1, 1);
    EXPECT_EQ(t.recordsStage, RECORDS_LOAD_LIST);
    Tap(PAD_UP, 1);
    EXPECT_EQ(t.slotCursor, 0);

    // Slot 1: the prompt, "ロードする", the fade; the load on its 60th frame, then the cover.
    Tap(PAD_BUTTON1, 1);
    ASSERT_EQ(t.recordsStage, RECORDS_LOAD_CONFIRM);
    Tap(PAD_DOWN, 1);
    ShotFrame("game_over_prompt");
    Tap(PAD_BUTTON1, 0);
    ASSERT_EQ(t.recordsStage, RECORDS_LOADING);
    for (int i = 0; i < 120 && b.GetActive(); ++i) Idle(1);
    ASSERT_EQ(b.GetActive(), 0);

    // In the town with the loaded slot: its formation and HP, not the kept formation.
    EXPECT_EQ(t.GetActive(), 1);
    EXPECT_EQ(t.facility, FACILITY_MAP);
    EXPECT_EQ(t.recordsStage, RECORDS_MENU);
    EXPECT_EQ(t.loadCounter, 0);
    for (int k = 0; k < FORMATION_SLOTS; ++k) EXPECT_EQ(p.formation[k], savedFormation[k]) << k;
    for (int c = 0; c < CHARA_COUNT; ++c) {
        EXPECT_EQ(p.chara[c]->hp, savedHp[c]) << c;
        EXPECT_EQ(p.chara[c]->tp, savedTp[c]) << c;
    }
    EXPECT_EQ(g.eventList->state[129], savedStates129);
    // The dungeon left behind, the battle idle with its resources freed.
    EXPECT_EQ(d.GetActive(), 0);
    EXPECT_EQ(d.floor, 0);
    EXPECT_EQ(d.state, DUNGEON_IDLE);
    EXPECT_EQ(d.encounterGauge, 0.0f);
    EXPECT_EQ(b.phase, BATTLE_TICK);
    EXPECT_EQ(b.setupDone, 0);
    EXPECT_EQ(b.gameOverStage, 0);
    EXPECT_EQ(b.gameOverFrame, 0);
    EXPECT_EQ(b.backGroundImage, 0);
    EXPECT_EQ(b.gameOverImage, 0);
    for (int h : b.battleEndImage) EXPECT_EQ(h, 0);
    EXPECT_EQ(b.battleBgmLoaded, 0);
    EXPECT_EQ(b.victoryBgmLoaded, 0);
    EXPECT_EQ(b.escapeSound, 0);
    EXPECT_EQ(b.enemyDeadSound, 0);
    for (int s = 0; s < ENEMY_SLOTS; ++s) EXPECT_EQ(b.enemy[s], nullptr);
    for (int k = 0; k < FORMATION_SLOTS; ++k) EXPECT_EQ(b.partyGauge[k], 5000);

    // The town runs on with its tune, and the dungeon can be entered again.
    Idle(60);
    EXPECT_EQ(g.system->transitionMode, TRANSITION_NONE);
    EXPECT_EQ(IsSoundPlaying(t.bgm), 1);
    ShotFrame("town_after_load");
    // Nothing of the dungeon, the battle or its enemies and actions is left loaded.
    EXPECT_EQ(kit::LiveImageCount(), images);
    EXPECT_EQ(kit::LiveSoundCount(), sounds);
    EnterFloorOne();
    EXPECT_GT(b.backGroundImage, 0);
    EXPECT_EQ(b.battleBgmLoaded, 1);
}

// An event's battle lost to the game over: the runaway's stand on floor 1 (event 113, group 1)
// with the front row at 1 HP. The game over deletes the event, which stays armed for the
// next visit, and the load list brings back a slot written with the game's own save path.
TEST_F(BattleFlowScenario, AnEventBattleLostToTheGameOverDropsTheEventAndLoadsTheSlot) {
    CGame& g = *game;
    CParty& p = *g.party;
    CBattle& b = *g.battle;
    CDungeon& d = *g.dungeon;
    CTown& t = *g.town;
    CEventList& list = *g.eventList;
    NewGameToTown();
    for (int id : {1, 2, 3, 5}) list.state[id] = EVENT_DONE;
    // The records house's save, without the walk there.
    ASSERT_EQ(p.Save(1), 1);
    ASSERT_EQ(list.SaveState(1), 1);
    for (int f = 1; f <= 20; ++f) d.SaveObservedMap(f, 1);

    // Floor 1 with the chain up to the stand done: the party arrives on the stand's cell.
    list.state[129] = EVENT_DONE;
    list.state[111] = list.state[112] = EVENT_DONE;
    list.state[113] = EVENT_ARMED;
    EnterFloorOne();
    for (int i = 0; i < 60 && g.system->transitionMode != TRANSITION_NONE; ++i) Idle(1);
    d.x = 36;
    d.y = 28;
    d.cellChecked = 0;
    Idle(2);
    ASSERT_NE(list.current, nullptr);
    ASSERT_EQ(list.activeFlag, 1);
    PlayEvents();  // its pages, up to the battle
    for (int i = 0; i < 200 && b.GetActive() == 0; ++i) Idle(1);
    ASSERT_EQ(b.GetActive(), 1);
    ASSERT_EQ(b.encounterGroup, 1);
    ASSERT_NE(list.current, nullptr);
    EXPECT_EQ(list.activeFlag, 0);
    EXPECT_EQ(IsSoundPlaying(b.eventBgm), 1);
    Idle(1);
    ASSERT_NE(b.enemy[0], nullptr);
    EXPECT_EQ(b.enemyId[0], 6);

    for (int k = 0; k < FRONT_SLOTS; ++k) p.chara[p.formation[k]]->hp = 1;
    SeedRandom(kLoseSeed);
    FightWithAttacks(20000);
    ASSERT_EQ(b.phase, BATTLE_GAME_OVER);
    while (b.gameOverFrame < 300) Idle(1);
    EXPECT_EQ(IsSoundPlaying(b.eventBgm), 0);  // stopped when the tune changed
    Tap(PAD_BUTTON1, 1);
    Tap(PAD_BUTTON1, 1);  // slot 1
    Tap(PAD_DOWN, 1);
    Tap(PAD_BUTTON1, 0);  // "ロードする"
    ASSERT_EQ(t.recordsStage, RECORDS_LOADING);
    for (int i = 0; i < 120 && b.GetActive(); ++i) Idle(1);
    ASSERT_EQ(b.GetActive(), 0);

    EXPECT_EQ(list.current, nullptr);
    EXPECT_EQ(list.activeFlag, 0);
    EXPECT_EQ(t.GetActive(), 1);
    EXPECT_EQ(d.GetActive(), 0);
    EXPECT_EQ(d.floor, 0);
    // The loaded states: the arrival scene armed again, as the slot holds it.
    EXPECT_EQ(list.state[129], EVENT_ARMED);
    EXPECT_EQ(list.state[113], EVENT_LOCKED);
    Idle(60);
    EXPECT_EQ(g.system->transitionMode, TRANSITION_NONE);
    EXPECT_EQ(t.GetActive(), 1);
    EXPECT_EQ(list.activeFlag, 0);
}

// The same stand won: the boss weakened to 1 HP on its first frame so that the party's
// plain attacks end it. The results pay its rewards, and the event resumes after the
// battle's end: the recruitment, its own state done, then the dungeon's TP check.
TEST_F(BattleFlowScenario, AWonEventBattleGoesBackToItsEventWhichRecruitsAndEnds) {
    CGame& g = *game;
    CParty& p = *g.party;
    CBattle& b = *g.battle;
    CDungeon& d = *g.dungeon;
    CEventList& list = *g.eventList;
    NewGameToTown();
    for (int id : {1, 2, 3, 5, 129, 111, 112}) list.state[id] = EVENT_DONE;
    list.state[113] = EVENT_ARMED;
    EnterFloorOne();
    for (int i = 0; i < 60 && g.system->transitionMode != TRANSITION_NONE; ++i) Idle(1);
    d.x = 36;
    d.y = 28;
    d.cellChecked = 0;
    PlayEvents();
    for (int i = 0; i < 200 && b.GetActive() == 0; ++i) Idle(1);
    ASSERT_EQ(b.GetActive(), 1);
    Idle(1);
    ASSERT_NE(b.enemy[0], nullptr);
    b.enemy[0]->hp = 1;
    const int exp = b.enemy[0]->exp, skill = b.enemy[0]->skillPts;
    const int skillPts = p.skillPts, won = p.battlesWon, vessaExp = p.chara[0]->exp;

    SeedRandom(kWinSeed);
    FightWithAttacks(20000);
    ASSERT_EQ(b.phase, BATTLE_VICTORY);
    EXPECT_EQ(b.expPool, exp);
    EXPECT_EQ(b.skillPtsPool, skill);
    EXPECT_EQ(IsSoundPlaying(b.eventBgm), 0);
    while (b.resultFrame < 80) Idle(1);
    Tap(PAD_BUTTON1, 1);
    EXPECT_EQ(p.skillPts, skillPts + skill);
    EXPECT_EQ(p.chara[0]->exp, vessaExp + exp);
    Tap(PAD_BUTTON1, 0);
    for (int i = 0; i < 40 && b.GetActive(); ++i) Idle(1);
    ASSERT_EQ(b.GetActive(), 0);
    EXPECT_EQ(p.battlesWon, won + 1);
    EXPECT_EQ(list.activeFlag, 1);
    EXPECT_EQ(d.GetActive(), 0);
    ASSERT_NE(list.current, nullptr);

    PlayEvents();
    EXPECT_EQ(list.current, nullptr);
    EXPECT_EQ(list.state[113], EVENT_DONE);
    EXPECT_EQ(p.joined[5], 1);
    for (int i = 0; i < 200 && d.state != DUNGEON_IDLE; ++i) Idle(1);
    EXPECT_EQ(d.GetActive(), 1);
    EXPECT_EQ(d.state, DUNGEON_IDLE);
    EXPECT_EQ(d.floor, 1);
    Idle(40);
    EXPECT_EQ(IsSoundPlaying(d.bgm), 1);
    EXPECT_EQ(b.GetActive(), 0);
}

}  // namespace
