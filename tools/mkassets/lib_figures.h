// People and monsters of the placeholder pack. A person has one look (palette, hair,
// outfit, accessory) drawn the same in the face card, the standing picture and the map
// symbol; a monster is drawn from the words of its name.
#pragma once

#include <string>

#include "mkassets/lib_paint.h"

namespace mkassets {

// Face: the roster card's; PanelFace: the member panel's, whose lower part from row
// kPanelFaceBand on is a plain dark band: the panel writes the TP, HP and SP there.
enum class PersonView { Stand, Face, PanelFace, Symbol };
constexpr int kPanelFaceBand = 66;
// who: the asset word of the person ("Vessa", "PomelineA", "Solvenna" ...); an unknown
// word gets a look from its hash.
void PaintPerson(Canvas& c, const std::string& who, PersonView view);
// The person whose colours the party's walking figure wears.
void PersonColours(const std::string& who, Rgb* hair, Rgb* cloth, Rgb* trim);

// What an enemy's picture shows, chosen by the words of its display name (code page 932):
// a person of the story whose name it carries, else a shape (-1: no word of the lists).
struct MonsterLook {
    const char* person = nullptr;  // the person's asset word ("Quillane"), or null
    int shape = -1;
    double aspect = 1;  // how wide the figure is for its height
};
MonsterLook LookOfMonster(const std::string& name);
const char* MonsterShapeName(int shape);  // "knight", ...; "none" for -1

// name: the enemy's display name as the game holds it (code page 932), may be empty; a
// name without a word of the lists gets a shape from seed. seed varies the colours a little.
// The figure is fitted into the picture (any width and height) and centred in it.
void PaintMonster(Canvas& c, const std::string& name, bool boss, uint32_t seed);

// The display name of enemy 0-216 (code page 932), its class's; empty for any other id.
const std::string& EnemyDisplayName(int id);
// The maximum HP of enemy 0-216, its class's; 0 for any other id.
int EnemyMaxHp(int id);

}  // namespace mkassets
