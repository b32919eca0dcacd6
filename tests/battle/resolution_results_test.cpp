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
#include "screen_probe.h"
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
    town.slots.read = 1;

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
            EXPECT_EQ(town.slots.read, 0);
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

namespace {

using namespace screen_probe;

// The end screens read back from the frame buffer, over a plain background, with pictures
// of one colour each.
class EndScreenPixels : public EndScreens {
protected:
    void SetUp() override {
        EndScreens::SetUp();
        kit::SetRasterizer(true);
        b.battleEndImage[0] = Solid(640, 84, kBanner1);
        b.battleEndImage[1] = Solid(640, 20, kBanner2);
        b.battleEndImage[2] = Solid(100, 12, kBanner3);
        b.gameOverImage = Solid(640, 480, kPicture);
        system->lllChoices = Solid(300, 20, kPlate);
        system->blackScreen = Solid(640, 480, 0x000000);
    }
    static void Background() { FillScreen(kBackground); }
    static constexpr uint32_t kBackground = 0x0AC80A, kBanner1 = 0xC03030, kBanner2 = 0x3030C0,
                              kBanner3 = 0xC0C030, kPicture = 0xE0E0E0, kPlate = 0x30A0A0;
};

}  // namespace

// Banner 1 grows, opens and stands; the drop plates fade in from frame 25; the member
// plates slide in and stop; the stripes of banner 2 open on their lines.
TEST_F(EndScreenPixels, TheResultsScreenFrameByFrame) {
    b.dropItem[0] = 4;
    party.formation[1] = SLOT_EMPTY;  // no plate for slot 1
    const Probe probes[] = {
        {4, 300, 90, kBanner1},  {4, 330, 90, kBackground},  {4, 300, 94, kBackground},
        {10, 600, 60, kBanner1}, {10, 600, 57, kBackground}, {12, 600, 131, kBanner1},
        {12, 600, 133, kBackground}, {12, 600, 47, kBackground},
        {25, 280, 160, kBackground}, {28, 280, 160, Mix(kPlate, kBackground, 105)}, {33, 280, 160, kPlate},
        {80, 280, 160, kPlate},
        {35, 50, 338, kBanner3},       // all plates slide in together: x = 8
        {41, 50, 338, kBackground},    {41, 183, 338, kBanner3}, {41, 282, 338, kBanner3},
        {53, 300, 338, kBackground},   // slot 1 holds nobody
        {53, 410, 338, kBanner3},      {53, 524, 338, kBanner3}, {52, 623, 338, kBackground},
        {20, 300, 257, kBackground},   // stripe 0 grows while everything from here is invisible
        {30, 300, 320, Mix(kBanner2, kBackground, 175)},  // stripe 2: u = 20, 320 wide
        {30, 330, 320, kBackground},   {35, 600, 311, kBanner2},  // u = 25: (c - 8)..(c + 9)
        {35, 600, 327, kBanner2},      {35, 600, 328, kBackground},  {35, 600, 309, kBackground},
        {33, 600, 245, kBanner2},      {33, 600, 264, kBanner2},     {33, 600, 244, kBackground},
    };
    for (const Probe& p : probes) {
        Background();
        b.resultFrame = p.state;
        b.DrawResults();
        ExpectPixel(p, "frame");
    }
}

// The game over: the battlefield darkens to black by frame 120, stays black, and the
// picture comes out of the black from frame 180 to 300.
TEST_F(EndScreenPixels, TheGameOverVeil) {
    const int x = 320, y = 20;  // where the results screen draws nothing at its frame 0
    const Probe probes[] = {
        {0, x, y, Mix(0, kBackground, 15)},  {50, x, y, Mix(0, kBackground, 115)}, {119, x, y, Mix(0, kBackground, 253)},
        {120, x, y, 0},                      {179, x, y, 0},                       {180, x, y, Mix(0, kPicture, 240)},
        {250, x, y, Mix(0, kPicture, 100)},  {299, x, y, Mix(0, kPicture, 2)},     {300, x, y, kPicture},
    };
    for (const Probe& p : probes) {
        Background();
        b.gameOverFrame = p.state;
        b.DrawGameOver();
        ExpectPixel(p, "frame");
    }
}
