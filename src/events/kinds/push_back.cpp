/*
 * Puts the party back on the recorded cell it came from, clamped to 0..MAP_SIZE-1 on each axis,
 * and observes that cell.
 */
#include "events/kinds/push_back.h"

#include "dungeon/dungeon.h"
#include "events/kinds/steps.h"

namespace ev {

void PushBack(CEvent& e) {
    CDungeon* d = Dun(e);
    if (!d) return;
    auto inside = [](int v) { return v < 0 ? 0 : (v >= MAP_SIZE ? MAP_SIZE - 1 : v); };
    d->x = inside(d->fromX);
    d->y = inside(d->fromY);
    d->ObserveCell(d->x, d->y);
}

}  // namespace ev
