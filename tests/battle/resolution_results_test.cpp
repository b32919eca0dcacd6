// The results screen's payment (items, SkillPts, EXP) and keys, and the game over from its
// fade to the load list.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/key_input.h"
#include "app/system.h"
#include "battle/resolution_fixture.h"
#include "platform/kit_internal.h"
#include "town/town.h"

namespace {

class EndScreens : public BattleFixture {
protected:
    CKeyInput keys;
    std::unique_ptr<CSystem> system = std::make_unique<CSystem>();
    CTown town;

    void SetUp() override {
        BattleFixture::SetUp();
        keys.Clear();
        system->transitionMode = TRANSITION_NONE;
        party.SetSystem(system.get());
        b.keyInput = &keys;
        b.system = system.get();
        b.town = &town;
        town.SetKeyInput(&keys);
        town.SetParty(&party);
        town.SetSystem(system.get());
        town.SetBattle(&b);
    }
    void Press(int code) { keys.key[code - 1].fired = 1; }
    void Release() { keys.Clear(); }
    // One frame of the victory phase with the decide key pressed or not.
    void VictoryFrame(bool decide) {
        Release();
        if (decide) Press(KEY_DECIDE);
        b.UpdateVictory();
        b.DrawResults();
    }
};

}  // namespace

TEST_F(EndScreens, KeysWaitForTheBannersThenDecidePaysAndTheNextOneCovers) {
    b.phase = BATTLE_VICTORY;
    b.expPool = 10;
    for (int f = 0; f < 80; ++f) VictoryFrame(true);
    EXPECT_EQ(b.resultFrame, 80);
    EXPECT_EQ(b.expPool, 10);
    VictoryFrame(false);
    EXPECT_EQ(b.resultFrame, 80);
    VictoryFrame(true);
    EXPECT_EQ(b.resultFrame, 81);
    EXPECT_EQ(b.expPool, 0);
    EXPECT_EQ(system->transitionMode, TRANSITION_NONE);  // one key does one thing
    VictoryFrame(false);
    EXPECT_EQ(system->transitionMode, TRANSITION_NONE);
    VictoryFrame(true);
    EXPECT_EQ(system->transitionMode, TRANSITION_COVER);
    EXPECT_EQ(b.resultFrame, 81);
}

TEST_F(EndScreens, ExperienceGoesWholeToTheFormationAndEightyPercentToEveryoneElse) {
    // Member 2 fell in this battle and has left the formation; roster 4 waits in reserve.
    party.formation[2] = SLOT_EMPTY;
    const int fell = 2;
    std::vector<int> before;
    for (CChara* c : party.chara) before.push_back(c->exp);
    b.expPool = 103;
    b.resultFrame = 80;
    VictoryFrame(true);
    for (int c = 0; c < CHARA_COUNT; ++c) {
        const bool inFormation = c == 0 || c == 1 || c == 3 || c == 4;
        EXPECT_EQ(party.chara[c]->exp - before[c], inFormation ? 103 : 82)
            << "character " << c << (c == fell ? " (fell)" : "")
            << (party.joined[c] ? "" : " (not joined)");
    }
}

TEST_F(EndScreens, DroppedItemsAndSkillPtsArePaidOnce) {
    party.itemCount[7] = 255;
    party.itemKnown[7] = 0;
    party.itemCount[3] = 1;
    const int dropped[4] = {7, 3, 3, NO_ITEM};
    for (int k = 0; k < 4; ++k) b.dropItem[k] = dropped[k];
    party.skillPts = 50;
    b.skillPtsPool = 12;
    b.resultFrame = 80;
    VictoryFrame(true);
    EXPECT_EQ(party.itemKnown[7], 1);
    EXPECT_EQ(party.itemCount[7], 255);
    EXPECT_EQ(party.itemKnown[3], 1);
    EXPECT_EQ(party.itemCount[3], 3);  // dropped twice, counted twice
    EXPECT_EQ(party.skillPts, 62);
    EXPECT_EQ(b.skillPtsPool, 0);
    VictoryFrame(false);
    VictoryFrame(true);
    EXPECT_EQ(party.skillPts, 62);
    EXPECT_EQ(party.itemCount[3], 3);
}

TEST_F(EndScreens, ResultsDrawingLeavesTheBlendAsItFoundIt) {
    b.dropItem[0] = 4;
    b.dropItem[1] = 200;  // out of the table: a plate without a name
    for (int f = 0; f <= 81; ++f) {
        b.resultFrame = f;
        b.DrawResults();
        EXPECT_EQ(kit::CurrentBlendMode(), BLEND_NONE) << f;
    }
}

TEST_F(EndScreens, GameOverFadesChangesTheTuneAndReachesTheLoadList) {
    // An event tune that plays when the battle is lost.
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("quarrowen_gameover_" + std::to_string(::getpid()));
    fs::create_directories(dir / "bgm");
    const std::vector<int16_t> silence(4410, 0);
    ASSERT_TRUE(kit::WriteWav((dir / "bgm" / "Event.wav").string(), silence.data(), 4410, 1, 44100));
    SetRootDirectory(dir.string());
    b.eventBgm = LoadSound("bgm/Event.wav");
    ASSERT_GT(b.eventBgm, 0);
    StartSound(b.eventBgm, PLAY_LOOP, 1);
    town.recordsStage = RECORDS_MENU;
    town.loadCounter = 17;
    town.slotSummaryRead = 1;

    b.phase = BATTLE_GAME_OVER;
    int loadList = 0;
    for (int frame = 1; frame <= 400; ++frame) {
        Release();
        Press(KEY_DECIDE);  // held all along: ignored until the picture is fully shown
        b.UpdateGameOver();
        b.DrawGameOver();
        EXPECT_EQ(kit::CurrentBlendMode(), BLEND_NONE);
        if (frame == 119) {
            EXPECT_EQ(IsSoundPlaying(b.eventBgm), 1);
        }
        if (frame == 120) {
            EXPECT_EQ(IsSoundPlaying(b.eventBgm), 0);
        }
        if (frame == 298) {
            EXPECT_EQ(town.recordsStage, RECORDS_MENU);
        }
        if (frame == 299) {
            EXPECT_EQ(town.recordsStage, RECORDS_LOAD_LIST);
            EXPECT_EQ(town.loadCounter, 0);
            EXPECT_EQ(town.slotSummaryRead, 0);
        }
        if (frame < 300) {
            EXPECT_EQ(b.gameOverStage, 0) << frame;
        }
        if (b.gameOverStage == 1) ++loadList;
    }
    EXPECT_EQ(b.gameOverFrame, 300);
    EXPECT_EQ(b.gameOverStage, 1);
    EXPECT_EQ(loadList, 101);

    // Backing out of the list puts it back at once.
    town.recordsStage = RECORDS_MENU;
    Release();
    b.UpdateGameOver();
    EXPECT_EQ(town.recordsStage, RECORDS_LOAD_LIST);

    ReleaseSound(b.eventBgm);
    ReleaseSound(b.battleBgm);
    SetRootDirectory(".");
    fs::remove_all(dir);
}
