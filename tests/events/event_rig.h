// A small stage for running events frame by frame without the frame loop: the objects an
// event reaches through its list, wired, with the keys set by hand each frame.
#pragma once

#include <memory>
#include <vector>

#include "app/key_input.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/equip.h"
#include "party/party.h"
#include "platform/kit_internal.h"
#include "town/town.h"

// The fields a recruitment writes over the newcomer's record, in the order it writes them:
// recovery rate, the six element and three ailment resistances, death, debuff, max TP, TP.
inline std::vector<int> RecruitFieldsOf(const CChara& c) {
    std::vector<int> v{c.recoveryRate};
    v.insert(v.end(), c.elementResist, c.elementResist + 6);
    v.insert(v.end(), c.ailmentResist, c.ailmentResist + 3);
    v.insert(v.end(), {c.deathResist, c.debuffResist, c.maxTp, c.tp});
    return v;
}

class EventRig {
public:
    CKeyInput keys{};
    CSystem system;
    CEquip equip;
    CParty party;
    CTown town;
    CDungeon dungeon;
    CBattle battle;
    CEventList list;

    EventRig() {
        keys.Clear();
        system.transitionMode = TRANSITION_NONE;
        system.transitionCounter = 0;
        system.gameMode = GAME_MODE_PLAY;
        party.SetSystem(&system);
        party.SetEquip(&equip);
        list.SetSystem(&system);
        list.SetKeyInput(&keys);
        list.SetParty(&party);
        list.SetTown(&town);
        list.SetDungeon(&dungeon);
        dungeon.SetParty(&party);  // the floor maps a stairs event keeps
        list.SetBattle(&battle);
    }
    ~EventRig() { list.DeleteCurrent(); }

    // The dungeon wired as the game wires it, so that its own frames can run around the
    // events: its keys, system, party, town, battle and event list are the rig's.
    void WireDungeon() {
        dungeon.SetKeyInput(&keys);
        dungeon.SetSystem(&system);
        dungeon.SetParty(&party);
        dungeon.SetTown(&town);
        dungeon.SetBattle(&battle);
        dungeon.SetEventList(&list);
    }

    // Starts an event the way the dungeon does (floor >= 1) or the town does (floor 0).
    bool Start(int id) {
        list.DeleteCurrent();  // an event the test left running or ended but not dropped
        if (dungeon.floor >= 1) dungeon.activeFlag = 0;
        else town.activeFlag = 0;
        list.activeFlag = 1;
        return list.CreateEvent(id) == 1;
    }
    CEvent* Event() { return list.current; }

    // One frame with the given keys firing; returns Update's result. A finished event is
    // deleted, as the frame loop does.
    int Frame(bool decide = false, bool cancel = false) {
        keys.key[KEY_DECIDE - 1].fired = decide ? 1 : 0;
        keys.key[KEY_CANCEL - 1].fired = cancel ? 1 : 0;
        if (!list.current) return -1;
        const int r = list.current->Update();
        keys.key[KEY_DECIDE - 1].fired = 0;
        keys.key[KEY_CANCEL - 1].fired = 0;
        if (r == 1) list.DeleteCurrent();
        return r;
    }
    // Frames with no key; stops early when the event ends. Returns the frames run.
    int Idle(int frames) {
        int n = 0;
        while (n < frames && list.current) {
            ++n;
            if (Frame() == 1) break;
        }
        return n;
    }
    // Presses Z on every frame until the running event ends, winning each event battle as
    // soon as it has been handed over (the battle scene's return after a victory); returns
    // the frames run. `eventBattles` counts the battles.
    int PlayWinning(int limit = 5000) {
        int frames = 0;
        while (list.current && frames < limit) {
            Frame(true);
            ++frames;
            if (battle.activeFlag == 1) WinBattle();
        }
        return frames;
    }
    void WinBattle() {
        ++eventBattles;
        battle.activeFlag = 0;
        list.activeFlag = 1;
        system.transitionMode = TRANSITION_NONE;
        system.transitionCounter = 0;
    }
    // A lost event battle: once a slot has been loaded, the battle deletes the running event
    // through its base, without its end, and is cleared itself.
    void LoseBattle() {
        list.DeleteCurrent();
        battle.activeFlag = 0;
        system.transitionMode = TRANSITION_NONE;
        system.transitionCounter = 0;
    }
    int eventBattles = 0;
    // Presses Z on every frame until the event stands on `step` (at most `limit` frames):
    // pages turn on their first frame, waits on the frame they reach their limit.
    bool PressUntilStep(int step, int limit = 3000) {
        for (int i = 0; i < limit && list.current && list.current->step != step; ++i) Frame(true);
        return list.current && list.current->step == step;
    }
};
