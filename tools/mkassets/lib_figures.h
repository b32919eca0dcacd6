// People and monsters of the placeholder pack. A person has one look (palette, hair,
// outfit, accessory) drawn the same in the face card, the standing picture and the map
// symbol; a monster is drawn from the words of its name.
#pragma once

#include <string>

#include "mkassets/lib_paint.h"

namespace mkassets {

enum class PersonView { Stand, Face, Symbol };
// who: the asset word of the person ("Vessa", "PomelineA", "Solvenna" ...); an unknown
// word gets a look from its hash.
void PaintPerson(Canvas& c, const std::string& who, PersonView view);
// The person whose colours the party's walking figure wears.
void PersonColours(const std::string& who, Rgb* hair, Rgb* cloth, Rgb* trim);

// name: the enemy's display name as the game holds it (code page 932), may be empty;
// seed varies the colours a little.
void PaintMonster(Canvas& c, const std::string& name, bool boss, uint32_t seed);

}  // namespace mkassets
