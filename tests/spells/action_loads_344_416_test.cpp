// The pictures and sounds of the enemy actions 344-416 (without 387-393), in load order.
#include "action_loads.h"

namespace {

// Spells the ice-break sound name as UTF-8 bytes, so it matches the bytes the sound log records
// for action 403's third load. It expands to the same tokens as the header's macro of that name.
#define UTF8_ICE_BREAK "\xE6\xB0\xB7\xE7\xA0\xB4\xE5\xA3\x8A"  // 氷破壊

// Slots that the table leaves blank ("") are cut cells, blank pictures of the action's own
// (357's slot 0, 369's slots 4 and 5), slots no load fills (366's 2-8, 416's 6-8) and the
// pictures from img2/, which kImg2 checks.
const Loads kLoads[] = {
    {344, {"25/1", "4/5", "3/13"}, {"00", "power04"}},
    {345,
     {"340/0", "21/0"},
     {"role: fire sound 1", "role: fire sound 8", "01", "eco00"}},
    {346,
     {"346/0", "346/1", "346/2", "26/1", "130/1"},
     {"warp02", "crash20_c", UTF8_BAN, "gun13_a", "bosu11_a"}},
    {347,
     {"347/0", "21/4", "12/3", "81/3"},
     {"role: darkness sound 2", "role: power sound 0", "power07", "role: mind sound 0"}},
    {348, {"12/0", "83/3", "3/4"}, {"role: darkness sound 2", "noise15", "power26"}},
    {349, {"141/0", "6/2", "141/2"}, {"eco00", "fm001", "fm000"}},
    {350,
     {"33/3", "44/1", "346/2", "26/1"},
     {"swing04", "eco00", "warp02", "warp01", UTF8_BAN, "role: slash sound 3",
      "role: sonic sound 5"}},
    {351,
     {"351/0", "351/1", "48/0", "44/1", "56/0"},
     {"mizu10_b", "hit_p09", "don06", "noise18"}},
    {352, {"47/3", "5/1"}, {"role: power sound 1", "power37"}},
    {353,
     {"330/0", "4/5", "3/4", "330/3", "3/13", "8/0"},
     {"eco00", "eco00_r", "role: laser sound 0"}},
    {354, {"346/0", "346/1", "346/2", "26/1"}, {UTF8_BAN, "crash20_c", "bosu11_a"}},
    {355, {"8/0", "25/1", "11/5", "25/1"}, {"shoot08", "role: laser sound 2", "eco00_r"}},
    {356, {"33/3", "8/0"}, {"eco00", "eco00_r", "role: slash sound 3"}},
    {357,
     {"", "21/0", "11/5", "25/1"},
     {"role: metallic hit sound 0", "role: power sound 1", "power36", "01"}},
    {358,
     {"351/0", "351/1", "48/0", "44/1", "56/0"},
     {"mizu10_b", "hit_p09", "don06", "noise18"}},
    {359,
     {"48/2", "21/0", "0/0", "144/1"},
     {"role: darkness sound 1", "role: fire sound 1", "role: fire sound 8", "hit_p09", "warp02",
      "fire02"}},
    {360,
     {"360/0", "10/1", "46/0", "25/1", "74/4"},
     {"role: sonic sound 1", "role: laser sound 2", "role: laser sound 0",
      "role: metallic hit sound 1"}},
    {361,
     {"360/0", "25/1", "46/0"},
     {"role: sonic sound 1", "role: laser sound 2", "role: laser sound 0",
      "role: metallic hit sound 1"}},
    {362,
     {"362/0", "29/1", "69/2", "11/5", "74/4"},
     {"role: sonic sound 1", "role: laser sound 2", "role: laser sound 0",
      "role: metallic hit sound 1", "role: slash sound 3"}},
    {363, {"49/2", "198/2", "11/5", "25/1"}, {"noise15", "role: death sound 1"}},
    {364,
     {"48/2", "0/0", "57/2", "19/0", "44/1"},
     {"warp01_a", "hit_p09", "role: gunshot sound 2"}},
    {365, {"144/1", "130/1", "9/5", "25/1"}, {"warp01", "warp02", "cursor25", "eco00"}},
    {366,
     {"3/4", "133/2", "", "", "", "", "", "", "", "49/3", "", "", "", "", "", "", "3/13"},
     {"00", "role: power sound 1", "power19"}},
    {367,
     {"360/0", "18/1", "49/2"},
     {"role: metallic hit sound 1", "role: slash sound 3", "chari15_b", "warp02"}},
    {368,
     {"21/4", "81/3", "49/0", "330/2", "306/3"},
     {"role: mind sound 0", "role: power sound 0", "role: sonic sound 5",
      "role: metallic hit sound 1"}},
    {369,
     {"8/0", "21/0", "11/5", "25/1", "", ""},
     {"role: metallic hit sound 1", "warp01", "warp02"}},
    {370,
     {"81/0", "26/0", "48/0", "44/1", "130/1", "9/5"},
     {"freeze07", "role: slash sound 3", "role: power sound 1"}},
    {371,
     {"48/2", "0/0", "57/2", "19/0", "44/1", "9/5"},
     {"warp01_a", "hit_p09", "role: gunshot sound 2", UTF8_BAN, "warp02"}},
    {372,
     {"372/0", "69/3", "9/5", "25/1"},
     {"noise15", "gun11_r", "role: darkness sound 2"}},
    {373, {"3/13", "21/0", "11/5", "25/1"}, {"power03", "power09"}},
    {374,
     {"351/0", "351/1", "48/0", "44/1", "56/0", "26/1"},
     {"role: lightning sound 0", "don06", "noise19", "don14"}},
    {375,
     {"44/1", "351/0", "351/1", "3/13", "31/0"},
     {"warp01", "warp02", "noise18", "hit_p09", "noise19"}},
    {376, {"376/0", "376/1", "37/0"}, {"warp01_a", "role: power sound 0", "power36"}},
    {377,
     {"377/0", "377/1", "69/2", "25/1"},
     {"warp01_a", "role: power sound 0", "power36", "eco00"}},
    {378,
     {"378/0", "23/0"},
     {"role: magic sound 6", "role: power sound 1", "warp01", "power36"}},
    {379,
     {"330/0", "329/0", "342/1", "25/1", "3/13", "8/0"},
     {"shoot08", "gun11_r", "warp02"}},
    {380,
     {"8/0", "380/1", "3/13"},
     {"warp01", "warp02", "role: laser sound 0", "role: laser sound 2"}},
    {381,
     {"8/0", "380/1", "381/2", "10/1"},
     {"role: laser sound 0", "role: laser sound 2", "noise21", "role: darkness sound 1"}},
    {382,
     {"382/0", "382/1", "382/2", "382/3"},
     {"role: metallic hit sound 0", "role: metallic hit sound 1", "00"}},
    {383, {"198/2", "125/1", "11/5", "25/1"}, {"gun11", "eco00", "warp01", "noise15"}},
    {384, {"3/4", "133/2"}, {"00", "eco00", "role: power sound 0"}},
    {385, {"3/13", "21/0", "11/5", "25/1"}, {"role: magic sound 14", "role: power sound 0"}},
    {386, {"3/13", "21/0", "11/5", "25/1"}, {"role: magic sound 14", "role: power sound 0"}},
    {394, {"37/0", "="}, {"freeze03", UTF8_WIND04, "water02", "role: sonic sound 4"}},
    {395,
     {"395/0", "395/1", "395/2", "49/3", "", "", "", "", "", "", "34/0", "24/0"},
     {"01", "power34", "role: power sound 0", "00", "warp01", "warp02"}},
    {396,
     {"382/3", "49/0", "81/3", "16/1"},
     {"role: laser sound 0", "role: laser sound 2", "shoot08", "warp02", "warp01"}},
    {397,
     {"253/3", "10/1"},
     {"role: magic sound 10", "role: magic sound 11", "role: magic sound 13",
      "role: sonic sound 4", "role: power sound 0", "eco00_r"}},
    {398, {"11/5", "29/1"}, {"00", "power03", "power09"}},
    {399,
     {"377/0", "377/1", "69/2", "25/1"},
     {"warp01_a", "role: power sound 0", "power36", "eco00", "role: darkness sound 1",
      "role: magic sound 2"}},
    {400,
     {"8/0", "380/1", "3/13"},
     {"warp01", "warp02", "role: laser sound 0", "role: laser sound 2",
      "role: metallic hit sound 1"}},
    {401,
     {"12/0", "81/3", "382/3"},
     {"noise15", "warp02", "role: sonic sound 5", "role: darkness sound 1"}},
    {402,
     {"376/0", "376/1", "37/0"},
     {"warp01_a", "role: power sound 0", "power36", "eco00"}},
    {403,
     {"403/0", "403/1", "16/0", "194/0", "", "", "", ""},
     {"crash25r", "warp01_a", UTF8_ICE_BREAK, "role: magic sound 13", "role: darkness sound 2",
      "role: darkness sound 1", "freeze04_0", "role: power sound 0", "sha04",
      "role: darkness sound 1", "role: sonic sound 5", "crash22_a", "don06"}},
    {404, {"11/5", "29/1"}, {"power03", "power09"}},
    {405, {"11/5", "29/1"}, {"power03", "power09"}},
    {406, {"11/5", "29/1"}, {"power03", "power09"}},
    {407, {"11/5", "29/1"}, {"power03", "power09"}},
    {408,
     {"81/3", "81/0", "382/3"},
     {"warp01", "warp02", "warp01_a", "role: explosion sound 1"}},
    {409,
     {"3/13", "81/3", "382/3"},
     {"warp01", "warp02", "warp01_a", "role: explosion sound 1", "don14"}},
    {410, {"11/5", "29/1"}, {"power03", "power09"}},
    {411, {"11/5", "29/1"}, {"power03", "power09"}},
    {412, {"11/5", "29/1"}, {"power03", "power09"}},
    {413, {"", "29/1"}, {"role: darkness sound 2", "role: magic sound 15"}},
    {414, {"", "29/1"}, {"role: darkness sound 2", "role: magic sound 15", "eco00_r"}},
    {415,
     {"", "29/1"},
     {"role: darkness sound 2", "role: magic sound 15", "eco00_r", "role: power sound 0"}},
    {416,
     {"56/0", "9/5", "", "", "3/13", "16/1", "", "", "", "49/3", "", "", "", "", "", "", "44/1"},
     {"role: darkness sound 2", "power04", "eco00_r", "role: power sound 0", "role: fire sound 6",
      "role: magic sound 13", UTF8_WIND04, "role: laser sound 0", "00"}},
};

// The pictures that come from img2/ rather than img/.
struct Img2Slot {
    // The action number to build, and the index into its image array whose pixels are compared.
    int id, slot;
    // The full path of the file the slot must match. It goes to LoadImageFile as it stands,
    // outside the img/Spell_SpellN_Graphk naming that kLoads entries use.
    const char* path;
};
// Covers the img2/ slots that kLoads leaves blank for actions 413-416. Slot 2 of 416 must hold the
// same file as slot 0 of 413, 414 and 415, and 416's slot 3 names a file of its own.
const Img2Slot kImg2[] = {
    {413, 0, "img2/Spell_Spell413_Graph0.png"}, {414, 0, "img2/Spell_Spell413_Graph0.png"},
    {415, 0, "img2/Spell_Spell413_Graph0.png"}, {416, 2, "img2/Spell_Spell413_Graph0.png"},
    {416, 3, "img2/Spell_Spell416_Graph3.png"},
};

// The picture's pixels as one vector (empty for a bad handle), with its size in front.
std::vector<uint32_t> Pixels(int handle) {
    // Width and height start at zero, so the two size entries are defined even if the lookup does
    // not write them.
    int w = 0, h = 0;
    const uint32_t* p = kit::ImagePixels(handle, &w, &h);
    // Width and height lead the vector, so comparing two results with == also compares sizes. A
    // 4x2 and a 2x4 picture with equal bytes differ in their first two entries.
    std::vector<uint32_t> out = {static_cast<uint32_t>(w), static_cast<uint32_t>(h)};
    // The row-major count w*h is taken in size_t before the insert. When no pointer comes back,
    // only the two size entries remain, and the size check in the test relies on that.
    if (p) out.insert(out.end(), p, p + static_cast<size_t>(w) * h);
    return out;
}

}  // namespace

// Runs two passes. ExpectLoads checks every kLoads row against img/ files and the sound log. The
// loop then rebuilds each action in kImg2 and checks its img2/ slot by pixels alone, after
// ExpectLoads has already switched the sound log off.
TEST_F(ActionLoadsTest, Actions344To416LoadTheirPicturesAndSoundsInOrder) {
    // Role sounds here go through the fixture's static Roles() map. A role name met in another
    // table earlier in the same run must therefore resolve to the same file here.
    ExpectLoads(kLoads);
    for (const Img2Slot& want : kImg2) {
        // Names both the action and the slot, so a failed pixel check points at the exact kImg2
        // entry.
        SCOPED_TRACE("action " + std::to_string(want.id) + " picture " + std::to_string(want.slot));
        // Each entry builds a fresh action, so 416 is constructed once for each of its two checked
        // slots.
        const std::unique_ptr<CSpell> s(Make(want.id));
        // Loads the expected file by its full img2/ path. The handle is released at the end of the
        // iteration.
        const int file = LoadImageFile(want.path, 0);
        const std::vector<uint32_t> pixels = Pixels(file);
        // More than two entries means the file gave pixel data beyond the width and height header.
        // A missing or unreadable file therefore fails here instead of matching a slot that is
        // equally empty.
        EXPECT_GT(pixels.size(), 2u) << want.path << " is missing";
        // Equal vectors need equal width, equal height and every pixel equal. A slot with no
        // pixels yields a two-entry vector and cannot match a loaded file.
        EXPECT_TRUE(Pixels(s->image[want.slot]) == pixels) << "not " << want.path;
        // Only the reference copy is released here; the action's image handle is left to the
        // action.
        ReleaseImage(file);
    }
}
