// The dump's part for this scene; its fields are added with the scene.
#include "app/game.h"
#include "qrun/qrun.h"

namespace qrun {

void DumpBattle(const CGame& game, DumpWriter& out) {
    (void)game;
    (void)out;
}

}  // namespace qrun
