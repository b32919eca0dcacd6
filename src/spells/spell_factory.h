// The action factory's registry: which class each action id builds.
//
// Each group of actions has one registration function in its own file; adding an action
// class is one line there, after the class:
//
//     void RegisterPlainAttack(SpellRegistry& r) {
//         REGISTER_SPELL(r, 0);  // builds CSpell0
//     }
//
// The registry is built on first use by calling every group's function. An id without a
// class builds nothing.
#pragma once

#include "spells/spell.h"

enum { SPELL_ID_COUNT = 417 };

using SpellMaker = CSpell* (*)(CBattle* battle);

template <class T>
CSpell* MakeSpell(CBattle* battle) {
    return new T(battle);
}

class SpellRegistry {
public:
    SpellMaker maker[SPELL_ID_COUNT] = {};
    // Records the maker of an id; 0 (and nothing recorded) for an id outside 0..416.
    int Add(int id, SpellMaker make);
    // A new action of that id, or null when the id has no class.
    CSpell* Build(int id, CBattle* battle) const;
};

#define REGISTER_SPELL(registry, N) (registry).Add((N), &MakeSpell<CSpell##N>)

SpellRegistry& SpellFactory();

// One registration function per group of actions.
void RegisterPlainAttack(SpellRegistry& r);              // 0
void RegisterPartySpells1to34(SpellRegistry& r);         // roster 0-6
void RegisterPartySpells35to99(SpellRegistry& r);        // roster 7-19
void RegisterPartySpells65to99(SpellRegistry& r);        // roster 13-19
void RegisterEnemyActions100to125(SpellRegistry& r);  // calls the next one
void RegisterEnemyActions113to125(SpellRegistry& r);
void RegisterEnemyActions126to145(SpellRegistry& r);
void RegisterEnemyActions146to167(SpellRegistry& r);
void RegisterEnemyActions168to183(SpellRegistry& r);
void RegisterEnemyActions184to199(SpellRegistry& r);
void RegisterPartySpells201to260(SpellRegistry& r);      // roster 20-31
void RegisterEnemyActions301to323(SpellRegistry& r);  // 323 has no class
void RegisterEnemyActions324to416(SpellRegistry& r);
