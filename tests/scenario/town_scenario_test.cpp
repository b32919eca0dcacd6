// The title and the town played with keys on the headless driver: a new game, every
// facility, a save into slot 2, then a fresh start of the program that loads slot 2; and a
// walk on floor 1 whose observed map goes into slot 2 and comes back with it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/version.h"
#include "platform/kit_internal.h"
#include "scenario/scenario_game.h"
#include "scenario/play_events.h"

namespace {

// What a save keeps of the game.
struct Snapshot {
    std::vector<int> party;
    std::vector<int> states;
};

Snapshot Take(const CGame& g) {
    Snapshot s;
    const CParty& p = *g.party;
    auto add = [&](const int* v, int n) { s.party.insert(s.party.end(), v, v + n); };
    add(p.joined, CHARA_COUNT);
    add(p.formation, FORMATION_SLOTS);
    add(&p.skillPts, 1);
    add(&p.deepestFloor, 1);
    add(&p.battlesWon, 1);
    add(p.achievement, ACHIEVEMENT_COUNT);
    add(p.itemCount, ITEM_COUNT);
    add(p.itemKnown, ITEM_COUNT);
    for (int k = 0; k < CHARA_COUNT; ++k) {
        const CChara& c = *p.chara[k];
        add(&c.level, 1);
        add(&c.exp, 1);
        add(&c.maxHp, 1);
        add(&c.maxTp, 1);
        add(c.statRate, STAT_COUNT);
        add(c.elementResist, RESIST_ELEMENTS);
        add(c.skillLevel, SKILL_COUNT);
        add(c.equipSlot, EQUIP_SLOTS);
        add(&c.battleCount, 1);
    }
    s.states.assign(g.eventList->state, g.eventList->state + EVENT_ID_COUNT);
    return s;
}

class TownScenario : public ScenarioGame {
protected:
    // Presses `pad` on the next frame and runs `frames` frames in all.
    void Press(int pad, int frames = 4) {
        const size_t from = static_cast<size_t>(driver->frame);
        if (driver->pads.size() < from + frames) driver->pads.resize(from + frames, 0);
        driver->pads[from] = pad;
        for (int i = 0; i < frames; ++i) ASSERT_EQ(game->RunFrame(), FRAME_NEXT);
    }
    void Wait(int frames) { Press(0, frames); }
    int PlayEvents() {
        return PlayEventsUntilIdle(*game, [this](int pad, int frames) { Press(pad, frames); });
    }
    // Through the title's intro to the menu.
    void ToTheMenu() {
        while (game->title->introFrame < 239) Wait(1);
    }
    // From the map: the entry `downs` steps down, entered and shown.
    void EnterFacility(int downs, int facility) {
        for (int i = 0; i < downs; ++i) Press(PAD_DOWN);
        Press(PAD_BUTTON1, 80);
        // A first visit plays its event; the town then goes on in the facility.
        if (PlayEvents() > 0) Wait(80);
        ASSERT_EQ(game->town->facility, facility);
        ASSERT_EQ(game->town->GetActive(), 1);
        ASSERT_EQ(game->system->transitionMode, TRANSITION_NONE);
    }
    // The map's dungeon entry, its second row: floor 1 at (19, 19), once the reveal is over.
    void EnterFloorOne() {
        for (int i = 0; i < 3; ++i) Press(PAD_DOWN);
        Press(PAD_BUTTON1, 80);
        ASSERT_EQ(game->town->facility, FACILITY_DUNGEON);
        Press(PAD_DOWN);
        ASSERT_EQ(game->town->entryCursor, 1);
        Press(PAD_BUTTON1, 1);
        for (int i = 0; i < 100 && game->system->transitionMode != TRANSITION_NONE; ++i) Wait(1);
        ASSERT_EQ(game->dungeon->GetActive() + game->eventList->activeFlag, 1);
        ASSERT_EQ(game->dungeon->floor, 1);
    }
    // A map file of the game folder ("save/save2/DS01.ngd"), empty when it is missing.
    std::vector<unsigned char> Read(const std::string& rel) {
        std::ifstream in(std::filesystem::path(folder.Path()) / rel, std::ios::binary);
        return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
    }
    // The observed map the running game keeps of a floor.
    std::vector<unsigned char> Kept(int floor) const {
        const unsigned char* m = game->party->observedMaps[floor - 1];
        return std::vector<unsigned char>(m, m + 2500);
    }
    static std::string MapName(const char* folderAndKind, int floor) {
        char name[32];
        std::snprintf(name, sizeof name, "%s%02d.ngd", folderAndKind, floor);
        return name;
    }
    void LeaveFacility() {
        Press(PAD_BUTTON2, 80);
        ASSERT_EQ(game->town->facility, FACILITY_MAP);
        ASSERT_EQ(game->town->mainCursor, 0);
    }
};

TEST_F(TownScenario, NewGameEveryFacilitySaveThenLoadOnAFreshStart) {
    ToTheMenu();
    Press(PAD_BUTTON1, 61);  // NEW GAME and its fade
    ASSERT_EQ(game->system->gameMode, GAME_MODE_PLAY);
    // The prologue plays first; then the town goes on.
    EXPECT_GT(PlayEvents(), 0);
    Wait(40);
    EXPECT_EQ(game->eventList->state[0], EVENT_DONE);
    EXPECT_EQ(game->town->GetActive(), 1);
    EXPECT_EQ(game->eventList->activeFlag, 0);
    EXPECT_EQ(game->system->transitionMode, TRANSITION_NONE);

    // Shrine: Vessa levels up and takes the HP bonus.
    CChara& vessa = *game->party->chara[0];
    vessa.exp = game->party->ExpToNext(0);
    const int level = vessa.level, hpRate = vessa.statRate[STAT_HP];
    EnterFacility(0, FACILITY_SHRINE);
    Press(PAD_BUTTON1);  // Vessa
    Press(PAD_BUTTON1);  // confirmed: the animation
    Press(PAD_BUTTON1);  // skipped
    Press(PAD_BUTTON1);  // HP
    Press(PAD_BUTTON1);  // kept
    EXPECT_EQ(game->town->shrineStage, SHRINE_PICK);
    EXPECT_EQ(vessa.level, level + 1);
    EXPECT_EQ(vessa.statRate[STAT_HP], hpRate + 3 + 2);
    LeaveFacility();

    // Library: one purchase.
    EnterFacility(1, FACILITY_LIBRARY);  // the first visit's gift of SkillPts comes first
    game->party->skillPts = 50;
    Press(PAD_RIGHT);    // Kelwin
    Press(PAD_BUTTON1);
    Press(PAD_BUTTON1);  // his HP line
    EXPECT_EQ(game->party->chara[1]->skillLevel[SKILL_HP], 2);
    EXPECT_LT(game->party->skillPts, 50);
    Press(PAD_BUTTON2);
    LeaveFacility();

    // Mansion: Bramwyn moves from the reserve into the fourth front slot.
    EnterFacility(2, FACILITY_MANSION);
    Press(PAD_RIGHT);
    Press(PAD_RIGHT);
    Press(PAD_RIGHT);    // slot 3
    Press(PAD_BUTTON1);  // the member view
    Press(PAD_DOWN);
    Press(PAD_DOWN);     // Bramwyn's card: already in the reserve
    Press(PAD_BUTTON1);
    EXPECT_EQ(game->town->mansionStage, MANSION_IN_PARTY);
    Press(PAD_BUTTON2);  // closes the notice
    Press(PAD_BUTTON2);  // back to the formation
    EXPECT_EQ(game->town->mansionStage, MANSION_SLOT);
    LeaveFacility();

    // Dungeon entry: looked at, and left.
    EnterFacility(3, FACILITY_DUNGEON);
    EXPECT_EQ(game->town->entryLast, 1);
    LeaveFacility();
    EXPECT_EQ(game->dungeon->GetActive(), 0);

    // Records house: save into slot 2.
    game->eventList->state[203] = EVENT_DONE;  // a relay point reached
    EnterFacility(4, FACILITY_RECORDS);
    Press(PAD_BUTTON1);  // save list
    Press(PAD_DOWN);     // slot 2
    Press(PAD_BUTTON1);  // prompt
    Press(PAD_DOWN);
    Press(PAD_BUTTON1);  // saved
    ASSERT_EQ(game->town->saveDone, 1);
    const Snapshot saved = Take(*game);
    Press(PAD_BUTTON1);  // the notice closes
    Press(PAD_BUTTON2);  // the menu
    LeaveFacility();

    // A fresh start of the program: the title, LOAD GAME, slot 2.
    game.reset();
    game = std::make_unique<CGame>();
    ASSERT_EQ(game->system->gameMode, GAME_MODE_TITLE);
    EXPECT_NE(Take(*game).party, saved.party);
    ToTheMenu();
    Press(PAD_DOWN);
    Press(PAD_BUTTON1);  // the load list
    ASSERT_EQ(game->title->stage, TITLE_LOAD_LIST);
    EXPECT_EQ(game->title->slots.leader[0], EMPTY_SLOT_LEADER);
    EXPECT_NE(game->title->slots.leader[1], EMPTY_SLOT_LEADER);
    Press(PAD_BUTTON1);  // slot 1 is empty: refused
    EXPECT_EQ(game->title->loadChosen, 0);
    Press(PAD_DOWN);
    const int seconds = game->title->slots.seconds[1];
    Press(PAD_BUTTON1, 61);
    ASSERT_EQ(game->system->gameMode, GAME_MODE_PLAY);
    EXPECT_EQ(game->party->playSeconds, seconds);
    Wait(40);

    EXPECT_EQ(game->town->GetActive(), 1);
    EXPECT_EQ(game->town->facility, FACILITY_MAP);
    EXPECT_EQ(game->system->transitionMode, TRANSITION_NONE);
    const Snapshot loaded = Take(*game);
    EXPECT_EQ(loaded.party, saved.party);
    EXPECT_EQ(loaded.states, saved.states);
    EXPECT_EQ(game->eventList->state[203], EVENT_DONE);

    // The restart point saved with the game is on the entry list.
    EnterFacility(3, FACILITY_DUNGEON);
    EXPECT_EQ(game->town->entryLast, 2);
    EXPECT_EQ(game->town->entryList[2], 2);
}

TEST_F(TownScenario, FloorOneWalkSavedWithItsMapAndLoadedOnAFreshStart) {
    ToTheMenu();
    Press(PAD_BUTTON1, 61);  // NEW GAME
    ASSERT_EQ(game->system->gameMode, GAME_MODE_PLAY);
    PlayEvents();  // the prologue
    Wait(40);
    const std::vector<unsigned char> unseen(2500, 255);
    for (int f = 1; f <= 20; ++f) ASSERT_EQ(Kept(f), unseen) << f;

    // Floor 1: the arrival scene, then a few steps north and east.
    EnterFloorOne();
    PlayEvents();
    Wait(40);
    CDungeon& d = *game->dungeon;
    ASSERT_EQ(d.GetActive(), 1);
    ASSERT_EQ(game->eventList->state[129], EVENT_DONE);
    for (int pad : {PAD_UP, PAD_RIGHT, PAD_LEFT, PAD_DOWN, PAD_DOWN}) {
        Press(pad, 25);
        ASSERT_EQ(d.state, DUNGEON_IDLE);
        ASSERT_EQ(d.GetActive(), 1);
    }
    EXPECT_EQ(d.x, 19);
    EXPECT_EQ(d.y, 20);
    std::vector<unsigned char> walked(2500);
    for (int i = 0; i < 2500; ++i) walked[i] = static_cast<unsigned char>(d.observedMap[i / 50][i % 50]);
    EXPECT_NE(walked, unseen);

    // The camp menu's return to the town (its fifth entry, yes twice) keeps the floor's map.
    Press(PAD_BUTTON2, 80);
    ASSERT_EQ(game->menu->GetActive(), 1);
    Press(PAD_UP);
    ASSERT_EQ(game->menu->mainCursor, 4);
    Press(PAD_BUTTON1);
    Press(PAD_DOWN);
    Press(PAD_BUTTON1);
    Press(PAD_DOWN);
    Press(PAD_BUTTON1, 80);
    ASSERT_EQ(game->town->GetActive(), 1);
    ASSERT_EQ(game->town->facility, FACILITY_MAP);
    ASSERT_EQ(d.floor, 0);
    ASSERT_EQ(Kept(1), walked);

    // The records house: save into slot 2. Every kept map goes into the slot.
    EnterFacility(4, FACILITY_RECORDS);
    Press(PAD_BUTTON1);  // save list
    Press(PAD_DOWN);     // slot 2
    Press(PAD_BUTTON1);  // prompt
    Press(PAD_DOWN);
    Press(PAD_BUTTON1);  // saved
    ASSERT_EQ(game->town->saveDone, 1);
    const Snapshot saved = Take(*game);
    std::vector<std::vector<unsigned char>> maps;
    for (int f = 1; f <= 20; ++f) {
        maps.push_back(Kept(f));
        EXPECT_EQ(Read(MapName("save/save2/DS", f)), maps.back()) << f;
    }
    EXPECT_EQ(maps[0], walked);
    Press(PAD_BUTTON1);
    Press(PAD_BUTTON2);
    LeaveFacility();

    // A fresh start begins with unseen maps; loading slot 2 from the title brings them back.
    game.reset();
    game = std::make_unique<CGame>();
    EXPECT_EQ(Kept(1), unseen);
    ToTheMenu();
    Press(PAD_DOWN);
    Press(PAD_BUTTON1);  // the load list
    Press(PAD_DOWN);     // slot 2
    Press(PAD_BUTTON1, 61);
    ASSERT_EQ(game->system->gameMode, GAME_MODE_PLAY);
    Wait(40);
    const Snapshot loaded = Take(*game);
    EXPECT_EQ(loaded.party, saved.party);
    EXPECT_EQ(loaded.states, saved.states);
    for (int f = 1; f <= 20; ++f) {
        EXPECT_EQ(Kept(f), maps[f - 1]) << f;
        EXPECT_EQ(Read(MapName("save/save2/DS", f)), maps[f - 1]) << f;
    }

    // Back on floor 1 the walked cells are seen already; the arrival scene does not return.
    EnterFloorOne();
    Wait(10);
    ASSERT_EQ(game->dungeon->GetActive(), 1);
    EXPECT_EQ(game->eventList->current, nullptr);
    for (int i = 0; i < 2500; ++i)
        EXPECT_EQ(game->dungeon->observedMap[i / 50][i % 50], walked[i]) << i % 50 << "," << i / 50;
}

}  // namespace
