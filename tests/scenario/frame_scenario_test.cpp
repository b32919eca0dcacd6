// The whole game's frame on the headless driver: the ten objects, their wiring, the title
// handing over to the town, play time and the end on Escape.
#include <gtest/gtest.h>

#include "app/game.h"
#include "app/version.h"
#include "platform/kit_internal.h"
#include "scenario/scenario_game.h"

namespace {

class FrameScenario : public ScenarioGame {
protected:
    // Holds `pad` for `frames` frames from the current one.
    void Hold(int pad, int frames) {
        // `driver->pads` is indexed by frame number, so the held input starts at whatever frame
        // the driver will run next.
        const size_t from = static_cast<size_t>(driver->frame);
        // Grows the input list with 0 (no buttons) so every frame up to `from + frames - 1` has an
        // entry. It never shrinks, so input queued for later frames is kept; e.g. frame 239 with 1
        // frame needs at least 240 entries.
        if (driver->pads.size() < from + frames) driver->pads.resize(from + frames, 0);
        // Overwrites any input already queued for those frames instead of combining with it.
        for (int i = 0; i < frames; ++i) driver->pads[from + i] = pad;
    }
};

// Each object's pointers are compared with the game's owned objects through `get()`. Gathering
// them as `const void*` lets one loop per object check every link and report the failing index.
TEST_F(FrameScenario, EveryObjectIsWiredToTheOnesItUses) {
    CGame& g = *game;
    EXPECT_EQ(g.party->system, g.system.get());
    EXPECT_EQ(g.party->equip, g.equip.get());

    EXPECT_EQ(g.title->keyInput, g.keyInput.get());
    EXPECT_EQ(g.title->party, g.party.get());
    EXPECT_EQ(g.title->system, g.system.get());
    EXPECT_EQ(g.title->eventList, g.eventList.get());

    const void* town[] = {g.town->keyInput, g.town->party, g.town->system, g.town->menu,
                          g.town->dungeon, g.town->battle, g.town->eventList};
    const void* townWant[] = {g.keyInput.get(), g.party.get(), g.system.get(), g.menu.get(),
                              g.dungeon.get(), g.battle.get(), g.eventList.get()};
    const void* dungeon[] = {g.dungeon->keyInput, g.dungeon->system, g.dungeon->party,
                             g.dungeon->town, g.dungeon->menu, g.dungeon->battle,
                             g.dungeon->eventList};
    const void* dungeonWant[] = {g.keyInput.get(), g.system.get(), g.party.get(), g.town.get(),
                                 g.menu.get(), g.battle.get(), g.eventList.get()};
    const void* menu[] = {g.menu->keyInput, g.menu->system, g.menu->party,
                          g.menu->town, g.menu->dungeon, g.menu->battle};
    const void* menuWant[] = {g.keyInput.get(), g.system.get(), g.party.get(),
                              g.town.get(), g.dungeon.get(), g.battle.get()};
    const void* battle[] = {g.battle->keyInput, g.battle->system, g.battle->town,
                            g.battle->party, g.battle->dungeon, g.battle->eventList};
    const void* battleWant[] = {g.keyInput.get(), g.system.get(), g.town.get(),
                                g.party.get(), g.dungeon.get(), g.eventList.get()};
    const void* events[] = {g.eventList->system, g.eventList->keyInput, g.eventList->party,
                            g.eventList->town, g.eventList->dungeon, g.eventList->battle};
    const void* eventsWant[] = {g.system.get(), g.keyInput.get(), g.party.get(),
                                g.town.get(), g.dungeon.get(), g.battle.get()};
    // The loop bounds 7, 7, 6, 6, 6 match the array lengths above; a link added to an array needs
    // its bound raised too.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(town[i], townWant[i]) << "town " << i;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(dungeon[i], dungeonWant[i]) << "dungeon " << i;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(menu[i], menuWant[i]) << "menu " << i;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(battle[i], battleWant[i]) << "battle " << i;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(events[i], eventsWant[i]) << "events " << i;
}

TEST_F(FrameScenario, StartsOnTheTitleWithTheTownReadyAndTheScreenCovered) {
    EXPECT_EQ(game->system->gameMode, GAME_MODE_TITLE);
    EXPECT_EQ(game->town->GetActive(), 1);
    EXPECT_EQ(game->dungeon->GetActive(), 0);
    EXPECT_EQ(game->menu->GetActive(), 0);
    EXPECT_EQ(game->battle->GetActive(), 0);
    EXPECT_EQ(game->eventList->activeFlag, 0);
    EXPECT_EQ(game->system->transitionMode, TRANSITION_REVEAL);
    EXPECT_EQ(game->system->transitionCounter, 36);
    // Thirty frames are enough to show that the counter and play time stay still on the title,
    // well before its 240-frame intro lets the menu take keys.
    for (int i = 0; i < 30; ++i) ASSERT_EQ(game->RunFrame(), FRAME_NEXT);
    // The title neither draws nor advances the opening reveal.
    EXPECT_EQ(game->system->transitionCounter, 36);
    // Play time does not count frames spent on the title.
    EXPECT_EQ(game->party->playFrames, 0);
}

TEST_F(FrameScenario, DecidingOnTheTitleStartsTheGameAndTheTownOpensWithTheReveal) {
    // The title's menu takes keys once its 240-frame intro has run.
    for (int i = 0; i < 239; ++i) ASSERT_EQ(game->RunFrame(), FRAME_NEXT);
    // The button goes on frame 239, the first frame after the 239 idle ones. The loop below then
    // runs until the mode leaves the title, capped at 400 frames so a broken title cannot hang the
    // test.
    Hold(PAD_BUTTON1, 1);
    // `frames` counts every frame run so far, which is why the driver's frame must end at `frames
    // + 120`.
    int frames = 239;
    while (game->system->gameMode == GAME_MODE_TITLE && frames < 400) {
        ASSERT_EQ(game->RunFrame(), FRAME_NEXT);
        ++frames;
    }
    ASSERT_EQ(game->system->gameMode, GAME_MODE_PLAY);
    const int seconds = game->party->playSeconds;  // as loaded
    for (int i = 0; i < 120; ++i) ASSERT_EQ(game->RunFrame(), FRAME_NEXT);
    // 120 frames adding exactly 2 seconds means play time counts 60 frames to the second.
    EXPECT_EQ(game->party->playSeconds, seconds + 2);
    // By now the town's reveal, which started at 36 on the counter, has run to its end.
    EXPECT_EQ(game->system->transitionMode, TRANSITION_NONE);
    EXPECT_EQ(driver->frame, frames + 120);
}

TEST_F(FrameScenario, EscapeEndsTheGameAfterPresentingTheFrame) {
    // Escape is read per frame: false on frames 0 to 4 and true on frame 5. The sixth `RunFrame`
    // therefore returns `FRAME_END`, yet the driver still counts that frame as presented.
    driver->escape.assign(5, false);
    driver->escape.push_back(true);
    int frames = 0, r = FRAME_NEXT;
    // The 100-frame cap ends the loop if Escape is never honoured.
    while (r == FRAME_NEXT && frames < 100) {
        r = game->RunFrame();
        ++frames;
    }
    EXPECT_EQ(r, FRAME_END);
    EXPECT_EQ(frames, 6);
    EXPECT_EQ(driver->frame, 6);
}

}  // namespace
