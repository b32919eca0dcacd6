// The deep-run benchmark's slots: the state a clear leaves, written by the game's own save
// code. Built from the new-game data of the folder: the whole roster joined at level 99,
// Zelis in the front row in the fourth member's place (the deep run has Zelis cast 疾風連斬),
// every item known, every floor reached, every event armed at a game's start done, every
// restart point's relay event done (so that the town's entry list offers them all), the
// guardians of floor 19 and the last guardian beaten, and the clear recorded in the
// achievements. The finale's slot is the same with the finale armed, as the summit's
// arrival leaves it: its cell north of floor 20's restart point starts it.
#include <filesystem>

#include "events/event_list.h"
#include "mkdata/lib_mkdata.h"
#include "party/party.h"
#include "platform/kit_internal.h"
#include "town/town.h"

namespace mkdata {

namespace {

constexpr int kRosterZelis = 14;  // faster than the enemies of floor 17: the first to act there
constexpr int kFinale = 2019;

}  // namespace

bool WriteDeepRunSlot(const std::string& root, int slot, DeepRunSlot kind, std::string* err) {
    SetRootDirectory(root);
    const bool loading = kit::AssetLoadingOn();
    kit::SetAssetLoading(false);
    CParty party;
    party.Load(0);
    for (int k = 0; k < CHARA_COUNT; ++k) {
        party.joined[k] = 1;
        if (!party.chara[k]) continue;
        party.chara[k]->level = 99;
        party.chara[k]->exp = 0;
        party.chara[k]->battleCount = 300 + k;
        party.chara[k]->RecalcStats(0);
    }
    for (int i = FRONT_SLOTS; i < FORMATION_SLOTS; ++i)  // the fourth member to the reserve
        if (party.formation[i] == SLOT_EMPTY) {
            party.formation[i] = party.formation[FRONT_SLOTS - 1];
            break;
        }
    party.formation[FRONT_SLOTS - 1] = kRosterZelis;
    for (int i = 0; i < ITEM_COUNT; ++i) party.itemKnown[i] = 1;
    party.deepestFloor = 20;
    party.battlesWon = 2400;
    party.playSeconds = 40 * 3600;
    party.achievement[ACHIEVEMENT_CLEAR] = 1;
    party.achievement[ACHIEVEMENT_ALL_MEMBERS] = 1;
    party.achievement[ACHIEVEMENT_ALL_ITEMS] = 1;
    const int saved = party.Save(slot);
    CEventList events;
    events.LoadState(0);
    for (int id = 0; id < EVENT_ID_COUNT; ++id)  // the prologue, the town's first visits, floor 1's arrival
        if (events.state[id] == EVENT_ARMED) events.state[id] = EVENT_DONE;
    for (const RestartPoint& p : kRestartPoints) events.state[p.eventId] = EVENT_DONE;
    for (int id = 1903; id <= 1906; ++id) events.state[id] = EVENT_DONE;  // floor 19's guardians
    events.state[2000] = EVENT_DONE;                                      // the last guardian
    if (kind == DEEP_RUN_FINALE) events.state[kFinale] = EVENT_ARMED;
    const int stated = events.SaveState(slot);
    kit::SetAssetLoading(loading);
    SetRootDirectory(".");
    if (!saved || !stated) {
        if (err) *err = "cannot write slot " + std::to_string(slot) + " under " + root;
        return false;
    }
    return true;
}

}  // namespace mkdata
