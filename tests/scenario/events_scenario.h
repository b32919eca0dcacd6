// The fixture of the event scenarios: the whole game on the headless driver with the
// shipped data, events started the way the town and the dungeon start them, pages decided
// through, event battles fought with plain attacks.
//
// With QUARROWEN_EVENT_SHOTS set to a folder, the runs paint and save screenshots there.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/game.h"
#include "enemies/enemy.h"
#include "events/event_steps.h"
#include "platform/kit_internal.h"
#include "scenario/scenario_game.h"

class EventsScenario : public ScenarioGame {
protected:
    void SetUp() override {
        const char* shots = std::getenv("QUARROWEN_EVENT_SHOTS");
        if (shots && *shots) shotDir = shots;
        StartGame(1, !shotDir.empty());
    }

    // One frame of the game with Z held or not.
    void Frame(bool z) { Pad(z ? PAD_BUTTON1 : 0); }
    // One frame of the game with `pad` held.
    void Pad(int pad) {
        const size_t at = static_cast<size_t>(driver->frame);
        if (driver->pads.size() <= at) driver->pads.resize(at + 1, 0);
        driver->pads[at] = pad;
        game->RunFrame();
    }
    // `pad` pressed on one frame, then `rest` frames with nothing held.
    void Press(int pad, int rest) {
        Pad(pad);
        for (int i = 0; i < rest; ++i) Pad(0);
    }
    // Z pressed on every other frame (a fresh press each time) until the running event has
    // ended; returns the frames run.
    int PlayEvent(int limit = 30000, int shotStep = -1, const char* shotName = nullptr) {
        int frames = 0;
        bool shot = false;
        while (game->eventList->current && frames < limit) {
            CEvent* e = game->eventList->current;
            const bool z = frames % 2 == 1;
            if (!shot && shotName && e->step == shotStep) {  // let the page settle, then look
                Frame(false);
                if (game->eventList->current == e && e->counter >= 4) {
                    Shot(shotName);
                    shot = true;
                }
            } else {
                Frame(z);
            }
            ++frames;
            if (game->battle->activeFlag == 1) FightBattle();
            if (HasFatalFailure()) break;
        }
        return frames;
    }
    // The battle, fought with plain attacks: ATTACK decided in the command menu, the first
    // enemy decided as the target, the results decided through; keys only on the frames
    // that take them, each a fresh press. Ends when the battle has handed control back.
    void FightBattle() {
        CBattle& b = *game->battle;
        int frames = 0;
        bool held = false, resultsShot = false;
        int shownImage = -1, looks = 0;  // the first enemy's picture last shot, and how many
        while (b.activeFlag == 1 && frames++ < 20000) {
            if (battleSeam) battleSeam(b);
            int pad = 0;
            if (!held && game->system->transitionMode == TRANSITION_NONE) {
                if (b.phase == BATTLE_COMMAND && b.commandStage == COMMAND_STAGE_MENU) {
                    // The field on the first command of a battle and whenever the first
                    // enemy has changed its picture (a form change), a few times a battle.
                    if (b.enemy[0] && b.enemy[0]->image != shownImage && looks < 4 && !shotDir.empty()) {
                        shownImage = b.enemy[0]->image;
                        Shot(("battle_group" + std::to_string(b.encounterGroup) + "_" + std::to_string(looks++)).c_str());
                    }
                    EXPECT_EQ(b.commandCursor, COMMAND_ATTACK);
                    pad = PAD_BUTTON1;
                    ++attacks;
                } else if (b.phase == BATTLE_COMMAND && b.commandStage == COMMAND_STAGE_TARGET) {
                    pad = PAD_BUTTON1;
                } else if (b.phase == BATTLE_VICTORY) {
                    if (b.resultFrame == 80 && !resultsShot) {
                        Shot("battle_results");
                        resultsShot = true;
                    }
                    pad = PAD_BUTTON1;
                }
            }
            ASSERT_NE(b.phase, BATTLE_GAME_OVER);
            held = pad != 0;
            Pad(pad);
        }
        ASSERT_EQ(b.activeFlag, 0);
        ++battles;
    }
    // Up-stairs from a floor the test does not play: the party put on (x, y) of `floor` as
    // they would put it, the cell to be tested once the dungeon is idle.
    void ArriveBy(int floor, int x, int y) {
        CDungeon& d = *game->dungeon;
        d.UnloadFloor();
        d.floor = floor;
        d.x = x;
        d.y = y;
        d.EnterFloor(floor);
        d.ObserveCell(x, y);
        d.cellChecked = 0;
    }
    // Frames until the dungeon starts the event of the party's cell, which is `entry`.
    void AwaitEntry(int entry) {
        for (int i = 0; i < 120 && !game->eventList->current; ++i) Frame(false);
        ASSERT_NE(game->eventList->current, nullptr) << entry;
        ASSERT_EQ(game->dungeon->FindCellEvent(), entry);
    }
    // The arrival by the stairs up of the floor below onto `entry` on (x, y) of `floor`: the
    // dungeon starts it itself.
    void ArriveOnEntry(int floor, int x, int y, int entry) {
        ArriveBy(floor, x, y);
        game->dungeon->encounterGauge = 0.0f;
        AwaitEntry(entry);
    }
    // Frames until the dungeon is idle with no event running (a TP check done) and no screen
    // transition left to finish.
    void WaitIdle() {
        for (int i = 0; i < 300 && (game->dungeon->state != DUNGEON_IDLE || game->eventList->current ||
                                    game->system->transitionMode != TRANSITION_NONE);
             ++i)
            Frame(false);
    }
    // Floor 12 beside the trio's cell, then one step north onto it: the event that the
    // arrival starts is running.
    void OntoTheTriosCell() {
        CDungeon& d = *game->dungeon;
        WaitIdle();
        ArriveBy(12, 25, 17);
        d.encounterGauge = 0.0f;
        WaitIdle();
        ASSERT_EQ(game->eventList->current, nullptr);
        Press(PAD_UP, 23);
        ASSERT_NE(game->eventList->current, nullptr);
        EXPECT_EQ(d.y, 16);
    }
    // The town starting an event (town map or a facility).
    void StartTownEvent(int id, int facility) {
        game->town->facility = facility;
        game->town->activeFlag = 0;
        game->eventList->activeFlag = 1;
        ASSERT_EQ(game->eventList->CreateEvent(id), 1) << id;
    }
    // The dungeon starting the event of the cell the party arrived on.
    void StartCellEvent(int id, int x, int y) {
        CDungeon& d = *game->dungeon;
        d.x = x;
        d.y = y;
        ASSERT_EQ(game->eventList->state[id], EVENT_ARMED) << id;
        ASSERT_EQ(game->eventList->location[id], LocationCode(d.floor, x, y)) << id;
        d.activeFlag = 0;
        ASSERT_EQ(game->eventList->CreateEvent(id), 1) << id;
        game->eventList->activeFlag = 1;
        d.cellChecked = 1;
    }
    // From the town's map into the dungeon: the map's fourth entry, then the entry list's
    // second row (floor 1 at 19, 19); waits until the dungeon runs.
    void EnterFloorOneFromTheMap() {
        for (int i = 0; i < 3; ++i) Press(PAD_DOWN, 3);
        Press(PAD_BUTTON1, 80);
        ASSERT_EQ(game->town->facility, FACILITY_DUNGEON);
        Press(PAD_DOWN, 3);
        ASSERT_EQ(game->town->entryCursor, 1);
        Press(PAD_BUTTON1, 0);
        for (int i = 0; i < 60 && game->dungeon->activeFlag == 0; ++i) Frame(false);
        ASSERT_EQ(game->dungeon->activeFlag, 1);
    }
    // A new game through the prologue (the town's map) into floor 1, whose arrival plays
    // and arms the base event set; the facilities' first visits done, the front row trained
    // to `level` on the way.
    void NewGameOnFloorOne(int level) {
        CEventList& list = *game->eventList;
        game->system->gameMode = GAME_MODE_PLAY;
        game->party->Load(0);
        ASSERT_EQ(list.LoadState(0), 1);
        StartTownEvent(0, FACILITY_MAP);
        PlayEvent();
        ASSERT_EQ(list.state[0], EVENT_DONE);
        for (int id : {1, 2, 3, 5}) list.state[id] = EVENT_DONE;
        TrainFrontRow(level);
        if (HasFatalFailure()) return;
        for (int i = 0; i < 40; ++i) Frame(false);
        EnterFloorOneFromTheMap();
        if (HasFatalFailure()) return;
        for (int i = 0; i < 60 && !list.current; ++i) Frame(false);  // floor 1's arrival
        ASSERT_NE(list.current, nullptr);
        PlayEvent();
    }
    // The front row trained to `level` by the shrine's rule, as a player would bring it.
    void TrainFrontRow(int level) {
        CParty& p = *game->party;
        for (int k = 0; k < FRONT_SLOTS; ++k) {
            const int m = p.formation[k];
            ASSERT_GE(m, 0);
            while (p.chara[m]->level < level) {
                p.chara[m]->exp = p.ExpToNext(m);
                p.LevelUp(m);
            }
        }
    }
    // A direction tapped: the step's frames and the arrival, then the event that the
    // arrival starts, if any, played through.
    void Walk(int pad) {
        Press(pad, 23);
        PlayEvent();
    }
    // The party on `floor` as its stairs leave it, once the dungeon is idle: the floor's map
    // and pictures loaded.
    void PutOnFloor(int floor) {
        CDungeon& d = *game->dungeon;
        for (int i = 0; i < 300 && (d.state != DUNGEON_IDLE || game->eventList->current); ++i) Frame(false);
        d.UnloadFloor();
        d.floor = floor;
        d.EnterFloor(floor);
    }
    // The seam of battles that a walk does not fight at full strength: every enemy,
    // summoned ones and new forms included, left with 1 HP, no defence (a boss's defence
    // would turn every plain attack of the front row to 0), no evasion and no attack or magic
    // (worn down, the blood seal's 108 takes its true form, 109, which a front row could
    // neither hit nor outlast), and the front row out of reach of instant death (Nessaret
    // opens with her gate of the dead on every member), so a walk follows the events and the
    // battle's hand-over, not the balance of the enemies.
    static void HoldEnemiesAtOneHp(CBattle& b) {
        for (CEnemy* e : b.enemy) {
            if (!e) continue;
            if (e->hp > 1) e->hp = 1;
            e->defence = e->evasion = 0;
            e->attack = e->magic = 0;
        }
        for (int slot = 0; slot < 4; ++slot) {
            const int who = b.party->formation[slot];
            if (who >= 0 && who < CHARA_COUNT && b.party->chara[who]) b.party->chara[who]->deathResist = 100;
        }
    }
    void Shot(const char* name) {
        if (shotDir.empty()) return;
        kit::SaveScreenPng(shotDir + "/" + name + ".png");
    }
    // Frames with Z on every other one until the running event stands on `step`, `extra`
    // frames with no key, then a screenshot.
    void ShotAt(int step, const char* name, int extra = 0) {
        CEventList& list = *game->eventList;
        for (int i = 0; i < 3000 && list.current && list.current->step != step; ++i) Frame(i % 2 == 1);
        for (int i = 0; i < extra; ++i) Frame(false);
        Shot(name);
    }

    std::string shotDir;
    // A test-only seam called on every frame of a fought battle (HoldEnemiesAtOneHp);
    // null for the game's own battles.
    void (*battleSeam)(CBattle&) = nullptr;
    int battles = 0;
    int attacks = 0;
};


