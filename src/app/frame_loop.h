// One frame of the game: keys, the title or one scene, play time, presentation.
#pragma once

#include "app/key_input.h"
#include "app/system.h"
#include "platform/kit.h"

// What the loop does after a frame.
enum {
    FRAME_NEXT = 0,  // run the next frame
    FRAME_QUIT = 1,  // the title's QUIT: leave without presenting
    FRAME_END = 2,   // presented; the window is gone or Escape is down: leave
};

// `g` holds the ten objects (pointers or owning pointers) under their usual names.
// A template so that tests can run the loop over scenes of their own.
template <class Game>
int RunOneFrame(Game& g) {
    ClearDrawTarget();
    g.keyInput->Update();
    if (g.system->gameMode == GAME_MODE_TITLE) {
        if (g.title->Update() == 1) return FRAME_QUIT;
    } else if (g.system->gameMode == GAME_MODE_PLAY) {
        // Exactly one scene, the first whose flag is set; the running event only while
        // none is.
        if (g.battle->GetActive() == 1) {
            g.battle->Update();
        } else if (g.menu->GetActive() == 1) {
            g.menu->Update();
        } else if (g.dungeon->GetActive() == 1) {
            g.dungeon->Update();
        } else if (g.town->GetActive() == 1) {
            g.town->Update();
        } else if (g.eventList->activeFlag == 1 && g.eventList->current) {
            if (g.eventList->current->Update() == 1) {
                g.eventList->DeleteCurrent();  // through the event base class; current is null after
            }
        }
        // Play time runs in every play frame, whatever ran.
        if (++g.party->playFrames >= 60) {
            g.party->playFrames = 0;
            ++g.party->playSeconds;
        }
    }
    PresentFrame();
    if (ProcessMessage() == -1 || IsKeyDown(SCANCODE_ESCAPE) == 1) return FRAME_END;
    return FRAME_NEXT;
}
