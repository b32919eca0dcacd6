// The whole game built on the headless driver in a temporary game folder, for the
// dungeon's and the camp menu's tests: keys are set directly, scenes are driven by hand.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/version.h"
#include "platform/kit_internal.h"
#include "scenario/game_folder.h"

class DungeonFixture : public ::testing::Test {
protected:
    using Bytes = std::vector<unsigned char>;

    void SetUp() override {
        SetRootDirectory(folder.Path());
        SeedRandom(1);
        kit::SetRasterizer(false);
        kit::SetDriver(std::make_unique<kit::HeadlessDriver>());
        SetWindowCaption(QUARROWEN_CAPTION);
        ASSERT_EQ(StartKit(1), 0);
        game = std::make_unique<CGame>();
        g = game.get();
        d = g->dungeon.get();
        m = g->menu.get();
        g->system->gameMode = GAME_MODE_PLAY;
        g->system->transitionMode = TRANSITION_NONE;
        g->system->transitionCounter = 0;
    }
    void TearDown() override {
        if (g->eventList->current) g->eventList->DeleteCurrent();
        game.reset();
        ShutdownPlatform();
        kit::SetDriver(nullptr);
        kit::SetRasterizer(true);
        SetRootDirectory(".");
    }

    // The keys that fire in the next scene update (all others do not).
    void Press(std::initializer_list<int> codes) {
        for (auto& k : g->keyInput->key) k.fired = 0;
        for (int c : codes) g->keyInput->key[c - 1].fired = 1;
    }
    void Release() { Press({}); }

    // What the town's entry does to put the party on a floor.
    void Enter(int floor, int x, int y) {
        for (int i = 0; i < FORMATION_SLOTS; ++i) g->town->savedFormation[i] = g->party->formation[i];
        d->SetPosition(floor, x, y);
        g->town->SetActive(0);
        d->SetActive(1);
        d->EnterFloor(floor);
        g->battle->LoadResources();
        d->ObserveCell(d->GetX(), d->GetY());
    }

    // A closed map with the given cells (x, y, mask) set.
    void SetMap(std::initializer_list<std::array<int, 3>> cells) {
        for (auto& row : d->trueMap)
            for (int& v : row) v = 0;
        for (auto& row : d->observedMap)
            for (int& v : row) v = CELL_UNSEEN;
        for (const auto& c : cells) d->trueMap[c[1]][c[0]] = c[2];
    }

    int SeenCount() const {
        int n = 0;
        for (const auto& row : d->observedMap)
            for (int v : row) n += v == CELL_SEEN;
        return n;
    }

    std::filesystem::path Root() const { return folder.Path(); }
    Bytes ReadFile(const std::string& rel) const {
        std::ifstream in(Root() / rel, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    void WriteFile(const std::string& rel, const Bytes& b) const {
        std::ofstream out(Root() / rel, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    // The party's observed map of a floor, and one put in its place.
    Bytes Held(int floor) const {
        const unsigned char* m = g->party->observedMaps[floor - 1];
        return Bytes(m, m + FLOOR_CELLS);
    }
    void Hold(int floor, const Bytes& b) const {
        for (int i = 0; i < FLOOR_CELLS; ++i)
            g->party->observedMaps[floor - 1][i] = i < static_cast<int>(b.size()) ? b[i] : static_cast<unsigned char>(UNSEEN_CELL);
    }
    // The observed map as the 2,500 bytes of its file.
    Bytes ObservedBytes() const {
        Bytes b(FLOOR_CELLS);
        for (int i = 0; i < FLOOR_CELLS; ++i) b[i] = static_cast<unsigned char>(d->observedMap[i / 50][i % 50]);
        return b;
    }

    TempGameFolder folder;
    std::unique_ptr<CGame> game;
    CGame* g = nullptr;
    CDungeon* d = nullptr;
    CMenu* m = nullptr;
};
