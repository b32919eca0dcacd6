// The whole game on the headless driver in a temporary game folder, with keys set directly
// on the key input, for tests that drive the title and the town one call at a time.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/game.h"
#include "app/version.h"
#include "platform/kit_internal.h"
#include "scenario/game_folder.h"

class TownFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SetRootDirectory(folder.Path());
        SeedRandom(1);
        kit::SetRasterizer(false);
        kit::SetDriver(std::make_unique<kit::HeadlessDriver>());
        SetWindowCaption(QUARROWEN_CAPTION);
        ASSERT_EQ(StartKit(1), 0);
        game = std::make_unique<CGame>();
        g = game.get();
        kit::SetSoundLog(true);
        kit::ClearSoundLog();
    }
    void TearDown() override {
        kit::SetSoundLog(false);
        kit::ClearSoundLog();
        game.reset();
        ShutdownPlatform();
        kit::SetDriver(nullptr);
        kit::SetRasterizer(true);
        SetRootDirectory(".");
    }

    // The keys that fire on the next call (every other key does not).
    void Keys(std::initializer_list<int> codes = {}) {
        for (auto& k : g->keyInput->key) k.fired = 0;
        for (int c : codes) g->keyInput->key[c - 1].fired = 1;
    }
    // One town frame with these keys.
    void Town(std::initializer_list<int> codes = {}) {
        Keys(codes);
        g->town->Update();
    }
    // Town frames without keys until the running transition has ended.
    void TownUntilIdle(int limit = 200) {
        Keys();
        for (int i = 0; i < limit && g->system->transitionMode != TRANSITION_NONE; ++i) g->town->Update();
    }
    // The town in the game: play mode, no transition running.
    void InTown() {
        g->system->gameMode = GAME_MODE_PLAY;
        g->system->transitionMode = TRANSITION_NONE;
        g->system->transitionCounter = 0;
    }
    // Enters facility 0-4 of the map menu (shrine .. records house) and lets it open.
    void Enter(int mainEntry) {
        g->town->mainCursor = mainEntry;
        Town({KEY_DECIDE});
        TownUntilIdle();
    }
    // 1 when the sound handle was started since the log was last cleared.
    bool Started(int handle) const {
        const std::string needle = " start " + std::to_string(handle) + " ";
        const auto& log = kit::SoundLog();
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& line) { return line.find(needle) != std::string::npos; });
    }
    bool AnySoundStarted() const {
        const auto& log = kit::SoundLog();
        return std::any_of(log.begin(), log.end(),
                           [](const std::string& line) { return line.find(" start ") != std::string::npos; });
    }

    TempGameFolder folder;
    std::unique_ptr<CGame> game;
    CGame* g = nullptr;
};
