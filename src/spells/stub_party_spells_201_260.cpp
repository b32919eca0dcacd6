// Stand-in for the party spells 201-260, which have no classes yet: whoever writes some of
// them puts them into a file named by their ids and leaves here only the ids still missing.
#include "spells/spell_factory.h"

void RegisterPartySpells201to260(SpellRegistry&) {}
