// Drawn quirks of the actions, each read at one pixel of one frame: the quirk lights that
// pixel (or leaves it dark) where the straight drawing would not.
#include <string>

#include "spell_fixture.h"

namespace {

struct QuirkProbe {
    int id, targetSlot, frame;
    int x, y;
    bool lit;  // brighter than the frame's far-off reference point
    const char* what;
};

// A probe is lit when it stands 40 above the reference point (40, 470) of the same frame.
constexpr int kLitMargin = 40;

TEST_F(SpellTest, DrawnQuirksShowAtTheirPixels) {
    const QuirkProbe kProbes[] = {
        // Target slot 2 stands at (480, 210). The enemies' star pillars reach down to
        // x + 120 = 600, so at the burst's first frame the bright middle of the stretched
        // picture crosses 30 below the anchor; the party's pillar ends at y + 120 and its
        // middle lies higher up.
        {51, 2, 70, 480, 240, false, "51's pillar stands 120 below its anchor"},
        {146, 2, 70, 480, 240, true, "146's pillar reaches down to the anchor's x + 120"},
        {149, 2, 70, 480, 240, true, "149's pillars reach down to the anchor's x + 120"},
        // The streaks pouring in take their angle from the arc tangent with its two
        // differences exchanged (y's difference taken from the x target and the other way
        // round), so they miss their point.
        {173, 1, 40, 418, 460, true, "173's inflow angles"},
        {375, 1, 55, 416, 434, true, "375's converging streaks"},
        {383, 1, 40, 512, 476, true, "383's converging streaks"},
        // Scales drawn as computed after they pass 0: the picture shows again, turned over.
        {136, 1, 140, 412, 476, true, "136's rings shrink through scale 0 and open again"},
        {311, 1, 80, 454, 476, true, "311's leaves past age 5"},
    };
    for (const QuirkProbe& p : kProbes) {
        SCOPED_TRACE(p.what);
        battle->actingSide = p.id < 100 ? SIDE_PARTY : SIDE_ENEMY;
        battle->targetSlot = p.targetSlot;
        SeedRandom(12345);
        const auto s = Make(p.id);
        ASSERT_NE(s, nullptr);
        for (int f = 0; f <= p.frame; ++f) {
            ClearDrawTarget();
            s->Animate(f);
        }
        const int reference = Brightest(40, 470, 0);
        EXPECT_EQ(Brightest(p.x, p.y, 0) >= reference + kLitMargin, p.lit)
            << "probe " << Brightest(p.x, p.y, 0) << ", reference " << reference;
    }
}

}  // namespace
