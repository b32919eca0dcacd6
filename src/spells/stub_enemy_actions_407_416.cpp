// Stand-in for the actions 407-416, which have no classes yet: whoever writes some of them
// puts them into a file named by their ids and leaves here only the ids still missing.
#include "spells/spell_factory.h"

void RegisterEnemyActions407to416(SpellRegistry&) {}
