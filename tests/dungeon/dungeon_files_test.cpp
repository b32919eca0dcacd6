// The floor's maps: taking them on entry, the observed map kept on every way of leaving a
// floor, the write into a save slot, and damaged files.
#include "dungeon/dungeon_fixture.h"
#include "dungeon/floor_info.h"

namespace {

TEST(FloorInfo, FactorsNamesAndPaths) {
    const float factor[21] = {0,    3.0f, 1.8f, 2.4f, 1.7f, 2.2f, 2.4f, 1.8f, 3.0f, 1.5f, 1.5f,
                              1.5f, 1.5f, 2.4f, 2.4f, 2.2f, 2.0f, 1.8f, 1.2f, 1.6f, 1.6f};
    for (int f = 1; f <= 20; ++f) EXPECT_EQ(FloorEncounterFactor(f), factor[f]) << f;
    EXPECT_EQ(FloorNameX(1), 424);
    EXPECT_EQ(FloorNameX(11), 360);
    EXPECT_EQ(FloorNameX(16), 340);
    EXPECT_EQ(FloorNameX(19), 320);
    EXPECT_EQ(FloorNameX(20), 410);
    EXPECT_STREQ(FloorName(20), "Quarrowen");
    EXPECT_EQ(FloorName(0), nullptr);
    EXPECT_EQ(FloorName(21), nullptr);
    for (int f = 1; f <= 20; ++f) {
        EXPECT_LE(Cp932ToCodePoints(FloorName(f)).size(), 17u) << f;
        EXPECT_EQ(FloorGroundPath(f), "img/Dungeon_FloorGround_" + std::to_string(f) + ".png");
        EXPECT_EQ(FloorPanoramaPath(f), "img/Battle_Panorama_" + std::to_string(f) + "F.png");
    }
    EXPECT_EQ(MapFilePath(MAP_FILE_TRUE, 7), "save/data/DD07.ngd");
    EXPECT_EQ(MapFilePath(MAP_FILE_SLOT, 5, 2), "save/save2/DS05.ngd");
    EXPECT_EQ(MapFilePath(MAP_FILE_SLOT, 5, 4), "");
    EXPECT_EQ(MapFilePath(MAP_FILE_TRUE, 0), "");
}

TEST_F(DungeonFixture, EnteringAFloorReadsItsMapsAndTune) {
    const Bytes dd = ReadFile("save/data/DD05.ngd");
    ASSERT_EQ(dd.size(), 2500u);
    d->facing = FACING_EAST;
    d->SetPosition(5, 3, 2);
    d->EnterFloor(5);
    EXPECT_EQ(d->facing, FACING_SOUTH);
    EXPECT_EQ(d->encounterFactor, 2.2f);
    EXPECT_GT(d->bgm, 0);
    EXPECT_GT(g->battle->panoramaImage, 0);
    for (int i = 0; i < 2500; ++i) ASSERT_EQ(d->trueMap[i / 50][i % 50], dd[i]) << i;
    EXPECT_EQ(SeenCount(), 0);
    // Observe a cell and keep the map: the cell and its open neighbours, nothing else.
    SetMap({{3, 2, PASS_NORTH | PASS_WEST}});
    d->ObserveCell(3, 2);
    ASSERT_EQ(d->WriteObservedMap(5), 1);
    Bytes want(2500, 255);
    want[103] = want[53] = want[102] = 1;
    EXPECT_EQ(Held(5), want);
    // Unloading keeps the position and clears gauge and facing.
    d->encounterGauge = 12.5f;
    d->facing = FACING_WEST;
    d->UnloadFloor();
    EXPECT_EQ(d->floor, 5);
    EXPECT_EQ(d->x, 3);
    EXPECT_EQ(d->encounterGauge, 0.0f);
    EXPECT_EQ(d->facing, FACING_SOUTH);
}

TEST_F(DungeonFixture, AMissingOrShortMapGivesClosedAndUnseenCells) {
    std::filesystem::remove(Root() / "save/data/DD04.ngd");
    Hold(4, Bytes(100, 1));
    d->SetPosition(4, 10, 10);
    d->EnterFloor(4);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            ASSERT_EQ(d->trueMap[y][x], 0);
            ASSERT_EQ(d->observedMap[y][x], y * 50 + x < 100 ? CELL_SEEN : CELL_UNSEEN);
        }
    // A map byte that is no passage mask reads as rock; a short true map is closed beyond.
    Bytes odd(60, 15);
    odd[0] = 200;
    WriteFile("save/data/DD04.ngd", odd);
    Hold(4, {});
    testing::internal::CaptureStderr();
    d->UnloadFloor();
    d->EnterFloor(4);
    EXPECT_EQ(d->trueMap[0][0], 0);
    EXPECT_EQ(d->trueMap[0][1], 15);
    EXPECT_EQ(d->trueMap[1][9], 15);
    EXPECT_EQ(d->trueMap[1][10], 0);
    EXPECT_EQ(SeenCount(), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("save/data/DD04.ngd: cells with no passage mask (1) are taken as rock"), std::string::npos)
        << said;
    // Walking and drawing on it stay safe.
    d->x = d->y = 0;
    d->SetActive(1);
    d->cellChecked = 1;
    Press({KEY_UP, KEY_LEFT});
    d->Update();
    EXPECT_EQ(d->state, DUNGEON_IDLE);
}

// A save or map file that does not hold its size, or a data file that cannot be read, is named
// once on stderr with the cause, however often it is read, and the game goes on with its
// defaults; a load of a slot with a file that cannot be read at all (here slot 2) is refused,
// said every time.
TEST_F(DungeonFixture, EveryDataFileThatCannotBeReadIsNamedOnce) {
    namespace fs = std::filesystem;
    struct Case {
        const char* file;
        int damage;  // 0 removed, 1 cut short, 2 a folder in its place
        const char* says;
        int times;  // how often two rounds of loads say it
    };
    const Case cases[] = {
        {"save/save1/A00.ngd", 1, "Cannot read save/save1/A00.ngd whole: it holds 7 bytes, not 100", 1},
        {"save/save1/B00.ngd", 1, "Cannot read save/save1/B00.ngd whole: it holds 7 bytes, not 200", 1},
        {"save/save2/C05.ngd", 2, "Loading save/save2 refused: C05.ngd: it is a folder, not a file.", 2},
        {"save/save1/DS03.ngd", 1, "Cannot read save/save1/DS03.ngd whole: it holds 7 bytes, not 2500", 1},
        {"save/save2/E00.ngd", 0, "Cannot read save/save2/E00.ngd: the file is missing", 1},
        {"save/data/DD04.ngd", 2, "Cannot read save/data/DD04.ngd: it is a folder, not a file", 1},
    };
    for (const Case& c : cases) {
        fs::remove(Root() / c.file);
        if (c.damage == 1) WriteFile(c.file, Bytes(7, 1));
        if (c.damage == 2) fs::create_directory(Root() / c.file);
    }
    kit::ForgetReportedAssetsForTests();
    testing::internal::CaptureStderr();
    for (int i = 0; i < 2; ++i) {
        g->party->Load(1);
        g->eventList->LoadState(1);
        EXPECT_EQ(g->party->Load(2), 0);
        EXPECT_EQ(g->eventList->LoadState(2), 0);
        d->SetPosition(4, 1, 1);
        d->EnterFloor(4);
        d->UnloadFloor();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    for (const Case& c : cases) {
        int times = 0;
        for (size_t at = said.find(c.says); at != std::string::npos; at = said.find(c.says, at + 1)) ++times;
        EXPECT_EQ(times, c.times) << c.says << "\n" << said;
    }
    EXPECT_EQ(g->party->chara[5]->level, 1);  // the refused load kept the character as it was
    EXPECT_EQ(d->trueMap[1][1], 0);           // the floor without its true map is rock
}

TEST_F(DungeonFixture, SaveObservedMapWritesThePartysMapAndReportsFailures) {
    Bytes held(2500, 255);
    for (int i = 0; i < 2500; i += 7) held[i] = 1;
    Hold(5, held);
    WriteFile("save/data/DT05.ngd", Bytes(2500, 255));  // a file of the folder is not what is saved
    EXPECT_EQ(d->SaveObservedMap(5, 2), 1);
    EXPECT_EQ(ReadFile("save/save2/DS05.ngd"), held);
    // Bad arguments write nothing.
    EXPECT_EQ(d->SaveObservedMap(0, 1), 0);
    EXPECT_EQ(d->SaveObservedMap(21, 1), 0);
    EXPECT_EQ(d->SaveObservedMap(5, 0), 0);
    EXPECT_EQ(d->SaveObservedMap(5, 4), 0);
    // A slot folder that is gone: the write fails and says so.
    std::filesystem::remove_all(Root() / "save/save1");
    EXPECT_EQ(d->SaveObservedMap(5, 1), 0);
    EXPECT_FALSE(std::filesystem::exists(Root() / "save/save1"));
}

TEST_F(DungeonFixture, NoFloorNoMapIsKept) {
    EXPECT_EQ(d->WriteObservedMap(0), 0);
    EXPECT_EQ(d->WriteObservedMap(21), 0);
}

// Each way of leaving a floor to the town keeps the floor's observed map byte for byte.
class LeavingWritesTheMap : public DungeonFixture {
protected:
    void Explore() {
        Enter(1, 19, 19);
        d->cellChecked = 1;
        for (int x = 10; x < 30; ++x) d->observedMap[19][x] = CELL_SEEN;
        d->observedMap[0][0] = CELL_SEEN;
        d->observedMap[49][49] = CELL_SEEN;
        expected = ObservedBytes();
    }
    void ExpectHome() {
        EXPECT_EQ(Held(1), expected);
        EXPECT_EQ(d->floor, 0);
        EXPECT_EQ(d->GetActive(), 0);
        EXPECT_EQ(m->GetActive(), 0);
        EXPECT_EQ(g->town->GetActive(), 1);
        EXPECT_GT(g->town->bgm, 0);
    }
    Bytes expected;
};

TEST_F(LeavingWritesTheMap, WhenTheTpCheckEmptiesTheFrontRow) {
    Explore();
    d->state = DUNGEON_TP_CHECK;
    d->tpStage = TP_STAGE_FRONT_EMPTY;
    d->tpCounter = 8;
    g->system->transitionMode = TRANSITION_COVER;
    g->system->transitionCounter = 35;
    d->Update();
    ExpectHome();
    EXPECT_EQ(d->state, DUNGEON_IDLE);
    EXPECT_EQ(d->tpStage, 0);
    EXPECT_EQ(d->tpCounter, 0);
}

TEST_F(LeavingWritesTheMap, WhenTheCampMenuReturns) {
    Explore();
    d->SetActive(0);
    m->SetActive(1);
    m->mode = MENU_MODE_DUNGEON;
    m->page = MENU_PAGE_RETURN;
    m->returnStage = 1;
    g->system->transitionMode = TRANSITION_COVER;
    g->system->transitionCounter = 35;
    m->Update();
    ExpectHome();
    EXPECT_EQ(m->page, MENU_PAGE_MAIN);
    EXPECT_EQ(m->returnStage, 0);
}

TEST_F(LeavingWritesTheMap, WhenARestEmptiesTheFrontRow) {
    Explore();
    d->SetActive(0);
    m->SetActive(1);
    m->mode = MENU_MODE_DUNGEON;
    m->page = MENU_PAGE_REST;
    m->restStage = 2;
    m->tpStage = TP_STAGE_FRONT_EMPTY;
    g->system->transitionMode = TRANSITION_COVER;
    g->system->transitionCounter = 35;
    m->Update();
    ExpectHome();
    EXPECT_EQ(m->tpStage, 0);
    EXPECT_EQ(m->restStage, 0);
}

}  // namespace
