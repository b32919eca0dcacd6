// Groups of actions whose classes are not written yet: they register nothing.
// A group's own file replaces its line here.
#include "spells/spell_factory.h"

void RegisterPlainAttack(SpellRegistry&) {}
void RegisterPartySpells1to34(SpellRegistry&) {}
void RegisterPartySpells35to99(SpellRegistry&) {}
void RegisterEnemyActions100to125(SpellRegistry&) {}
void RegisterEnemyActions126to199(SpellRegistry&) {}
void RegisterPartySpells201to260(SpellRegistry&) {}
void RegisterEnemyActions301to416(SpellRegistry&) {}
