// The binary teleporter and its return tile (floor 13). The seven crystal switches
// CRYSTAL_FIRST .. CRYSTAL_FIRST + 6 are read as a seven-bit number, the crystal value
// (crystal k, 1 to 7, weighs 2^(k - 1); only a switch that holds exactly 1 counts), and the
// value picks the landing from an ordered table: the seven single values first, then the
// twelve ranges; the first row that matches wins. The return tile always lands one cell
// south of the teleporter. Both move under the white flash (rise on step 0, the move on
// step 10, the fall on step 20), mark the landing seen and stay armed; neither clears the
// cell test, so an event on the landing cell waits for the next step.
//
// Worked example: the teleporter in the middle of floor 13, and its return tile.
//
//   class CEvent1318 : public CEvent {
//   public:
//       explicit CEvent1318(CEventList* owner) : CEvent(owner) { lastImage = 0; }
//       int Update() override { return ev::RunBinaryTeleporter(*this); }
//   };
//   class CEvent1319 : public CEvent {
//   public:
//       explicit CEvent1319(CEventList* owner) : CEvent(owner) { lastImage = 0; }
//       int Update() override { return ev::RunBinaryReturn(*this); }
//   };
//
// With crystals 1, 3, 4 and 7 powered the value is 1 + 4 + 8 + 64 = 77, whose own row lands
// beside the stairs up at (25, 6); the range 77-87 behind it is never reached by 77.
#pragma once

#include "events/event_list.h"
#include "events/kinds/script.h"
#include "events/kinds/talk_page.h"

namespace ev {

enum { CRYSTAL_COUNT = 7, CRYSTAL_VALUES = 128 };

struct Landing {
    int x = 0, y = 0;
};
// One cell south of the teleporter, where the return tile puts the party.
inline constexpr Landing kCrystalReturn = {25, 26};

// The crystal value of the switches, 0 to 127.
int CrystalValue(const CEvent& e);
// The landing of a value; a value outside 0..127 (none can arise) lands as 0 does.
Landing CrystalLanding(int value);

int RunBinaryTeleporter(CEvent& e);
int RunBinaryReturn(CEvent& e);

}  // namespace ev
