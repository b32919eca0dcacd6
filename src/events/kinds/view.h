// The views an event draws under its talk: the dungeon (wallpaper, map, symbols, the floor's
// frame, the encounter gauge, the party panels and the floor header) and the town.
//
// Worked example: a class with a shape of its own writes its Update from the kinds' smaller
// pieces in the frame order of the event view.
//
//   int CEvent117::Update() {
//       ev::DrawDungeonView(*this);                       // wallpaper, map, symbols, frame, gauge
//       if (step == 3) { ...its own step... }
//       else if (ev::ShowPage(*this, kTable) == ev::PAGE_ENDING)
//           return ev::Finish(*this, {.ownId = 117, .arm = {128, 127, 617}});
//       ev::DrawDungeonPanels(*this);                     // panels, "%dF", floor name
//       ...overlays (flashes)...
//       return 0;
//   }
#pragma once

#include "events/event_list.h"

namespace ev {

// Dungeon view: the wallpaper, the map grid, each row's event symbols with the party symbol
// on its row, and the floor's ground picture.
void DrawDungeonGround(CEvent& e);
// Then the floor's frame overlay and the encounter gauge.
void DrawDungeonFrame(CEvent& e);
// Both (what nearly every dungeon event draws first).
void DrawDungeonView(CEvent& e);
// The party panels, "%dF" and the floor's name (of CDungeon::floor).
void DrawDungeonPanels(CEvent& e);
// The panels and "%dF" with the floor's name drawn at `nameX` (the lock consoles and the
// door draw it at 424 on every floor).
void DrawDungeonPanelsAt(CEvent& e, int nameX);
// Town view: the wallpaper, the town's base layer multiplied, then a backdrop.
void DrawTownView(CEvent& e, int backdrop, int backdropY = 0);
// The party panels only.
void DrawTownPanels(CEvent& e);
// Advances a running transition (after all drawing); 1 on its covering frame.
int RunTransition(CEvent& e);

// The names the event view draws under the floor number, and where.
const char* EventFloorName(int floor);
int EventFloorNameX(int floor);

}  // namespace ev
