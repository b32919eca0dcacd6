// The dump's part for the dungeon and the camp menu.
#include <cstdio>

#include "app/game.h"
#include "qrun/qrun.h"

namespace qrun {

void DumpDungeonAndMenu(const CGame& game, DumpWriter& out) {
    // The dungeon part is written only when the game holds a dungeon object; otherwise no
    // dungeon.* lines appear at all.
    if (const CDungeon* d = game.dungeon.get()) {
        // Rather than the whole map, only the number of cells equal to CELL_SEEN in the MAP_SIZE
        // by MAP_SIZE grid goes into the dump.
        int seen = 0;
        for (int y = 0; y < MAP_SIZE; ++y)
            for (int x = 0; x < MAP_SIZE; ++x)
                if (d->observedMap[y][x] == CELL_SEEN) ++seen;
        char gauge[32];
        // The gauge is formatted with one decimal and written as text, so 12.34 appears as
        // "dungeon.gauge=12.3".
        std::snprintf(gauge, sizeof gauge, "%.1f", static_cast<double>(d->encounterGauge));
        out.Put("dungeon.active", d->activeFlag);
        out.Put("dungeon.floor", d->floor);
        out.Put("dungeon.x", d->x);
        out.Put("dungeon.y", d->y);
        out.Put("dungeon.facing", d->facing);
        out.Put("dungeon.state", d->state);
        out.Put("dungeon.moveFrame", d->moveFrame);
        out.Put("dungeon.gauge", gauge);
        out.Put("dungeon.observedCells", seen);
        out.Put("dungeon.cellChecked", d->cellChecked);
        out.Put("dungeon.tpSlot", d->tpSlot);
        out.Put("dungeon.tpStage", d->tpStage);
        out.Put("dungeon.tpCounter", d->tpCounter);
    }
    // Like the dungeon part, the menu part appears only when a menu object exists. Each field is
    // copied as a plain integer.
    if (const CMenu* m = game.menu.get()) {
        out.Put("menu.active", m->activeFlag);
        out.Put("menu.mode", m->mode);
        out.Put("menu.page", m->page);
        out.Put("menu.mainCursor", m->mainCursor);
        out.Put("menu.statusStage", m->statusStage);
        out.Put("menu.statusSlot", m->statusSlot);
        out.Put("menu.statusSpell", m->statusSpell);
        out.Put("menu.formationStage", m->formationStage);
        out.Put("menu.formationFirst", m->formationFirst);
        out.Put("menu.formationSecond", m->formationSecond);
        out.Put("menu.equipStage", m->equipStage);
        out.Put("menu.equipMember", m->equipMember);
        out.Put("menu.equipSlot", m->equipSlot);
        out.Put("menu.itemRow", m->itemRow);
        out.Put("menu.itemPage", m->itemPage);
        out.Put("menu.restStage", m->restStage);
        out.Put("menu.restChoice", m->restChoice);
        out.Put("menu.restCounter", m->restCounter);
        out.Put("menu.returnStage", m->returnStage);
        out.Put("menu.returnChoice", m->returnChoice);
    }
}

}  // namespace qrun
