// Stand-in: this group of actions has no classes yet; its own file replaces this one.
#include "spells/spell_factory.h"

void RegisterPartySpells65to99(SpellRegistry&) {}
