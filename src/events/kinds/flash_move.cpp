/*
 * Moves the party on the same floor under a white flash over three steps. The rise step counts to
 * 40, the move step places the party on one frame, and the fall step counts back down.
 * DrawFlashMove draws the white from the counter while the step lies in that range.
 */
#include "events/kinds/flash_move.h"

#include "dungeon/dungeon.h"
#include "events/kinds/flash.h"
#include "events/kinds/push_back.h"
#include "events/kinds/steps.h"

namespace ev {

int FlashMoveStep(CEvent& e, const FlashMove& m) {
    // For example, with rise 10 and stride 10, the move is step 20 and the fall is step 30.
    const int move = m.rise + m.stride, fall = m.rise + 2 * m.stride;
    if (e.step == m.rise) {
        // The step is set directly, so the counter stays at 40 and the fall starts from full
        // white.
        if (Rise(e, 40) >= 40) e.step = move;  // the counter stays 40
    } else if (e.step == move) {
        if (m.pushBack) {
            PushBack(e);
        } else if (CDungeon* d = Dun(e)) {
            d->x = m.x;
            d->y = m.y;
            if (m.observe) d->ObserveCell(m.x, m.y);
        }
        e.step = fall;
    } else if (e.step == fall) {
        if (e.counter > 0) --e.counter;
        // At one frame down each time, a fall from 40 takes 40 frames before 1 is returned.
        if (e.counter <= 0) {
            e.counter = 0;
            return 1;
        }
    }
    return 0;
}

void DrawFlashMove(CEvent& e, const FlashMove& m) {
    if (e.step >= m.rise && e.step <= m.rise + 2 * m.stride) DrawWhiteFlash(Sys(e), e.counter);
}

}  // namespace ev
