// The records house: saving, loading, the lists' refusals and a save that cannot be written.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "town/town_fixture.h"

namespace {

namespace fs = std::filesystem;

std::vector<char> ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class RecordsTest : public TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        InTown();
        g->party->Load(0);
        g->eventList->LoadState(0);
        for (int id : {0, 1, 2, 3, 5}) g->eventList->state[id] = EVENT_DONE;  // no first visits here
        Enter(4);
    }
    fs::path Slot(int slot) const { return fs::path(folder.Path()) / "save" / ("save" + std::to_string(slot)); }
    // From the records menu: save into slot 1-3 and close the notice.
    void SaveInto(int slot) {
        g->town->recordsCursor = 0;
        Town({KEY_DECIDE});
        Town();
        g->town->slotCursor = slot - 1;
        Town({KEY_DECIDE});  // the prompt
        Town({KEY_DOWN});    // "セーブする"
        Town({KEY_DECIDE});
    }
    // From the records menu: load slot 1-3 and run its fade and cover to the end.
    void LoadFrom(int slot) {
        g->town->recordsCursor = 1;
        Town({KEY_DECIDE});
        Town();
        g->town->slotCursor = slot - 1;
        Town({KEY_DECIDE});
        Town({KEY_DOWN});
        Town({KEY_DECIDE});
        for (int i = 0; i < 60; ++i) Town();
        TownUntilIdle();
    }
    // A party and event states that differ from the new game everywhere a save reaches.
    void ChangeTheGame() {
        CParty& p = *g->party;
        p.joined[9] = 1;
        p.formation[0] = 9;
        p.formation[7] = 0;
        p.skillPts = 4321;
        p.deepestFloor = 6;
        p.battlesWon = 77;
        p.playSeconds = 3725;
        p.achievement[ACHIEVEMENT_SEAL] = 1;
        p.itemCount[17] = 5;
        p.itemKnown[17] = 1;
        p.chara[9]->level = 12;
        p.chara[9]->exp = 345;
        p.chara[9]->battleCount = 40;
        p.chara[1]->skillLevel[SKILL_WIND] = 6;
        p.Equip(9, 1, 17);
        for (int id : {203, 302, 764, 1227, 2099}) g->eventList->state[id] = EVENT_DONE;
        g->eventList->state[115] = EVENT_ARMED;
    }
};

TEST_F(RecordsTest, ASaveInSlotTwoLoadsBackByteForByte) {
    ChangeTheGame();
    int states[EVENT_ID_COUNT];
    for (int id = 0; id < EVENT_ID_COUNT; ++id) states[id] = g->eventList->state[id];
    CParty& p = *g->party;
    const int formation0 = p.formation[0], skillPts = p.skillPts, level9 = p.chara[9]->level;

    SaveInto(2);
    EXPECT_EQ(g->town->saveDone, 1);
    EXPECT_EQ(g->town->recordsStage, RECORDS_SAVING);
    Town({KEY_DECIDE});  // closes the notice; the list shows the new summary
    EXPECT_EQ(g->town->recordsStage, RECORDS_SAVE_LIST);
    EXPECT_EQ(g->town->slotCursor, 1);
    Town();
    EXPECT_EQ(g->town->slots.leader[1], 9);  // the member with the most battles
    EXPECT_EQ(g->town->slots.level[1], 12);
    EXPECT_EQ(g->town->slots.seconds[1], 3725);
    Town({KEY_CANCEL});
    EXPECT_EQ(g->town->recordsStage, RECORDS_MENU);

    // Everything back to the new game, then slot 2.
    p.Load(0);
    g->eventList->LoadState(0);
    ASSERT_NE(p.skillPts, skillPts);
    LoadFrom(2);
    EXPECT_EQ(g->town->facility, FACILITY_MAP);
    EXPECT_EQ(p.formation[0], formation0);
    EXPECT_EQ(p.skillPts, skillPts);
    EXPECT_EQ(p.chara[9]->level, level9);
    EXPECT_EQ(p.chara[9]->equipSlot[1], 17);
    for (int id = 0; id < EVENT_ID_COUNT; ++id) ASSERT_EQ(g->eventList->state[id], states[id]) << id;

    // Saved again into slot 3, the loaded game writes the very same files.
    Enter(4);
    SaveInto(3);
    ASSERT_EQ(g->town->saveDone, 1);
    std::vector<std::string> files = {"A00.ngd", "B00.ngd", "E00.ngd"};
    for (int k = 0; k < CHARA_COUNT; ++k)
        if (p.joined[k] == 1) files.push_back((k < 10 ? "C0" : "C") + std::to_string(k) + ".ngd");
    for (const auto& f : files) {
        const auto a = ReadAll(Slot(2) / f), b = ReadAll(Slot(3) / f);
        EXPECT_FALSE(a.empty()) << f;
        EXPECT_EQ(a, b) << f;
    }
}

TEST_F(RecordsTest, LoadingTakesTheSlotsObservedMaps) {
    SaveInto(2);
    Town({KEY_DECIDE});
    Town({KEY_CANCEL});
    // The slot's maps (written here the way the dungeon's copy will write them).
    for (int floor = 1; floor <= FLOOR_COUNT; ++floor) {
        std::vector<char> cells(FLOOR_CELLS);
        for (int i = 0; i < FLOOR_CELLS; ++i) cells[i] = static_cast<char>(i % 7 == floor % 7 ? 1 : 255);
        char name[16];
        std::snprintf(name, sizeof name, "DS%02d.ngd", floor);
        std::ofstream(Slot(2) / name, std::ios::binary).write(cells.data(), FLOOR_CELLS);
    }
    LoadFrom(2);
    for (int floor = 1; floor <= FLOOR_COUNT; ++floor) {
        char ds[16];
        std::snprintf(ds, sizeof ds, "DS%02d.ngd", floor);
        const unsigned char* held = g->party->observedMaps[floor - 1];
        const auto file = ReadAll(Slot(2) / ds);
        ASSERT_EQ(file.size(), static_cast<size_t>(FLOOR_CELLS));
        EXPECT_TRUE(std::equal(file.begin(), file.end(), held, [](auto a, unsigned char b) {
            return static_cast<unsigned char>(a) == b;
        })) << floor;
    }
}

TEST_F(RecordsTest, ASaveThatCannotBeWrittenIsNotReportedAsDone) {
    kit::SetFileFaultForTests(kit::FileFault::ReadOnly);  // nowhere to write
    kit::ClearSoundLog();
    SaveInto(2);
    kit::SetFileFaultForTests(kit::FileFault::None);
    EXPECT_TRUE(Started(g->system->errorSound));
    EXPECT_EQ(g->town->saveDone, 0);
    EXPECT_EQ(g->town->recordsStage, RECORDS_SAVE_LIST);
    EXPECT_EQ(g->town->confirmCursor, 0);
    EXPECT_EQ(g->town->slotCursor, 1);
    Town();
    EXPECT_EQ(g->town->slots.leader[1], EMPTY_SLOT_LEADER);
    // The other slots still save.
    g->town->slotCursor = 0;
    Town({KEY_DECIDE});
    Town({KEY_DOWN});
    Town({KEY_DECIDE});
    EXPECT_EQ(g->town->saveDone, 1);
}

TEST_F(RecordsTest, TheLoadListIgnoresAnEmptySlotAndLoadsOnTheSixtiethFrame) {
    SaveInto(3);
    Town({KEY_CANCEL});
    Town({KEY_CANCEL});
    ASSERT_EQ(g->town->recordsStage, RECORDS_MENU);
    g->party->skillPts = 55;  // changed after the save

    g->town->recordsCursor = 1;
    Town({KEY_DECIDE});
    ASSERT_EQ(g->town->recordsStage, RECORDS_LOAD_LIST);
    kit::ClearSoundLog();
    Town({KEY_DECIDE});  // slot 1: empty
    EXPECT_EQ(g->town->recordsStage, RECORDS_LOAD_LIST);
    EXPECT_FALSE(Started(g->system->errorSound));
    Town({KEY_DECIDE, KEY_CANCEL});  // the cancel still acts
    EXPECT_EQ(g->town->recordsStage, RECORDS_MENU);

    Town({KEY_DECIDE});
    Town({KEY_UP});  // slot 3
    Town({KEY_DECIDE});
    ASSERT_EQ(g->town->recordsStage, RECORDS_LOAD_CONFIRM);
    EXPECT_EQ(g->town->confirmCursor, 0);
    Town({KEY_DECIDE});  // "ロードしない"
    EXPECT_EQ(g->town->recordsStage, RECORDS_LOAD_LIST);
    Town({KEY_DECIDE});
    Town({KEY_UP});
    Town({KEY_DECIDE});  // "ロードする"
    EXPECT_EQ(g->town->loadCounter, 1);
    for (int i = 2; i <= 60; ++i) {
        Town();
        ASSERT_EQ(g->town->loadCounter, i);
        ASSERT_EQ(g->party->skillPts, 55);
    }
    Town();
    EXPECT_EQ(g->party->skillPts, 0);
    EXPECT_EQ(g->system->transitionMode, TRANSITION_COVER);
    EXPECT_EQ(g->town->loadCounter, 60);
    g->party->skillPts = 55;
    g->town->UpdateLoadMenu();  // called again under the cover (the game over does): no second load
    EXPECT_EQ(g->party->skillPts, 55);
    TownUntilIdle();
    EXPECT_EQ(g->town->facility, FACILITY_MAP);
    EXPECT_EQ(g->town->recordsStage, RECORDS_MENU);
    EXPECT_EQ(g->town->loadCounter, 0);
    EXPECT_EQ(g->town->recordsCursor, 0);
    EXPECT_EQ(g->town->slotCursor, 0);
}

TEST_F(RecordsTest, RefusingOrCancellingThePromptWritesNothing) {
    const auto before = ReadAll(Slot(1) / "A00.ngd");
    Town({KEY_DECIDE});  // save list
    Town({KEY_DECIDE});  // prompt on slot 1
    Town({KEY_DECIDE});  // "セーブしない"
    EXPECT_EQ(g->town->recordsStage, RECORDS_SAVE_LIST);
    Town({KEY_DECIDE});
    Town({KEY_DOWN});
    Town({KEY_CANCEL});
    EXPECT_EQ(g->town->recordsStage, RECORDS_SAVE_LIST);
    EXPECT_EQ(g->town->confirmCursor, 0);
    EXPECT_EQ(ReadAll(Slot(1) / "A00.ngd"), before);
}

}  // namespace
