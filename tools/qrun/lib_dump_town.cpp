// The dump's part for the title and the town: stages, cursors and the kept formation.
#include "app/game.h"
#include "qrun/qrun.h"

namespace qrun {

void DumpTitleAndTown(const CGame& game, DumpWriter& out) {
    // Unlike battle, dungeon and menu, title and town are dereferenced without a check, so both
    // objects must exist whenever a dump is taken.
    const CTitle& t = *game.title;
    out.Put("title.introFrame", t.introFrame);
    out.Put("title.stage", t.stage);
    out.Put("title.menuCursor", t.menuCursor);
    out.Put("title.loadCursor", t.loadCursor);
    out.Put("title.loadChosen", t.loadChosen);
    out.Put("title.newGameFade", t.newGameFade);
    out.Put("title.loadFade", t.loadFade);

    const CTown& w = *game.town;
    out.Put("town.active", w.activeFlag);
    out.Put("town.facility", w.facility);
    out.Put("town.mainCursor", w.mainCursor);
    out.Put("town.menuRequest", w.menuRequest);
    out.Put("town.shrineStage", w.shrineStage);
    out.Put("town.shrineCursor", w.shrineCursor);
    out.Put("town.shrinePage", w.shrinePage);
    out.Put("town.levelUpFrame", w.levelUpFrame);
    out.Put("town.bonusCursor", w.bonusCursor);
    out.Put("town.libraryStage", w.libraryStage);
    out.Put("town.libraryCursor", w.libraryCursor);
    out.Put("town.libraryPage", w.libraryPage);
    out.Put("town.skillCursor", w.skillCursor);
    out.Put("town.mansionStage", w.mansionStage);
    out.Put("town.formationCursor", w.formationCursor);
    out.Put("town.mansionCursor", w.mansionCursor);
    out.Put("town.mansionPage", w.mansionPage);
    out.Put("town.entryCursor", w.entryCursor);
    out.Put("town.entryLast", w.entryLast);
    // The entry list is always written in full, ENTRY_LIST_SIZE entries.
    out.PutArray("town.entryList", w.entryList, ENTRY_LIST_SIZE);
    // The kept formation is always written as twelve entries.
    out.PutArray("town.savedFormation", w.savedFormation, 12);
    out.Put("town.recordsStage", w.recordsStage);
    out.Put("town.recordsCursor", w.recordsCursor);
    out.Put("town.slotCursor", w.slotCursor);
    out.Put("town.confirmCursor", w.confirmCursor);
    out.Put("town.saveDone", w.saveDone);
    out.Put("town.loadCounter", w.loadCounter);
}

}  // namespace qrun
