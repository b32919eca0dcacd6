// Plays the events that run in a scenario: decides on every page and prompt (the first
// answer) until no event runs any more.
#pragma once

#include "app/game.h"

// press(pad, frames) holds pad on the next frame and runs `frames` frames in all.
template <class Press>
int PlayEventsUntilIdle(CGame& g, Press press, int limitFrames = 30000) {
    int frames = 0;
    // A scene starts its event on its own frame: give it a few.
    for (int i = 0; i < 4 && g.eventList->activeFlag != 1; ++i) press(0, 1);
    while (g.eventList->activeFlag == 1 && frames < limitFrames) {
        press(PAD_BUTTON1, 20);
        frames += 20;
    }
    return frames;
}
