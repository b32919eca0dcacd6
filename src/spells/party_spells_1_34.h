// The spells of roster 0-6 (ids 1-34): what their files share.
//
// Each character's spells live in a file of their own (party_vessa.cpp ... party_tibbane.cpp)
// with one registration function; RegisterPartySpells1to34 calls all seven.
#pragma once

#include "party/chara.h"
#include "party/party.h"
#include "spells/anim.h"
#include "spells/spell_factory.h"

namespace party_spells {

// Truncation toward zero of a position or value computed in real arithmetic.
inline int Tr(double v) { return static_cast<int>(v); }

// The caster of a party action: the character in formation slot CBattle::actingSlot, or
// null when the slot is out of range or empty.
inline CChara* Caster(const CBattle* b) {
    if (!b || !b->party) return nullptr;
    const int slot = b->actingSlot;
    if (slot < 0 || slot >= FORMATION_SLOTS) return nullptr;
    const int k = b->party->formation[slot];
    if (k < 0 || k >= CHARA_COUNT) return nullptr;
    return b->party->chara[k];
}

// Poison that grows with the caster's level: trunc(level × perLevel × (level / 50 + 1)),
// the product taken in doubles (45 a level: 45 at level 1, 540 at 10, 13275 at 99).
int VenomPoison(int level, int perLevel);
// The same for the member casting from formation slot CBattle::actingSlot, read when the
// spell is built; a slot without a member counts as level 1.
int CasterPoison(const CBattle* b, int perLevel);

void RegisterVessaSpells(SpellRegistry& r);    // 1-5
void RegisterKelwinSpells(SpellRegistry& r);   // 6-10
void RegisterOdranaSpells(SpellRegistry& r);   // 11-12
void RegisterIlvetteSpells(SpellRegistry& r);  // 16-20
void RegisterBramwynSpells(SpellRegistry& r);  // 21-25
void RegisterTuppaSpells(SpellRegistry& r);    // 26-29
void RegisterTibbaneSpells(SpellRegistry& r);  // 31-34

// Spell 9's cost and multiplier from the caster's SP; spell 12's poison from its level.
int ManaBreakMultiplier(int sp);
int BloodRagePoison(int level);

}  // namespace party_spells
