// The whole game on the headless driver in a temporary game folder: the base of the
// scenario tests. The rasterizer is off (draw calls are counted, nothing is painted).
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/game.h"
#include "app/version.h"
#include "party/party.h"
#include "platform/kit_internal.h"
#include "scenario/game_folder.h"

class ScenarioGame : public ::testing::Test {
protected:
    void SetUp() override { StartGame(); }
    void TearDown() override { StopGame(); }

    // Builds the ten objects with a seeded generator; `paint` keeps the rasterizer on.
    void StartGame(unsigned seed = 1, bool paint = false) {
        SetRootDirectory(folder.Path());
        SeedRandom(seed);
        kit::SetRasterizer(paint);
        auto d = std::make_unique<kit::HeadlessDriver>();
        driver = d.get();
        kit::SetDriver(std::move(d));
        SetWindowCaption(QUARROWEN_CAPTION);
        ASSERT_EQ(StartKit(1), 0);
        game = std::make_unique<CGame>();
    }
    void StopGame() {
        game.reset();
        ShutdownPlatform();
        kit::SetDriver(nullptr);
        kit::SetRasterizer(true);
        SetRootDirectory(".");
    }
    // The town's dungeon entry, straight to (x, y) of `floor`.
    void EnterDungeon(int floor, int x, int y) {
        CGame& g = *game;
        g.town->SetActive(0);
        g.dungeon->SetPosition(floor, x, y);
        g.dungeon->SetActive(1);
        g.dungeon->EnterFloor(floor);
        g.battle->LoadResources();
        g.dungeon->ObserveCell(x, y);
    }

    TempGameFolder folder;
    kit::HeadlessDriver* driver = nullptr;
    std::unique_ptr<CGame> game;
};

// The seen cells of the observed map the party keeps of a floor (what a save stores).
inline int KeptSeenCells(const CParty& party, int floor) {
    int seen = 0;
    for (unsigned char cell : party.observedMaps[floor - 1]) seen += cell == SEEN_CELL;
    return seen;
}
