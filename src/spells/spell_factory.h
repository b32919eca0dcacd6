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
    // Whether the id has a class: the ids the battle builds an action for.
    bool Holds(int id) const { return id >= 0 && id < SPELL_ID_COUNT && maker[id] != nullptr; }
    // A new action of that id, or null when the id has no class.
    CSpell* Build(int id, CBattle* battle) const;
};

#define REGISTER_SPELL(registry, N) (registry).Add((N), &MakeSpell<CSpell##N>)

SpellRegistry& SpellFactory();

// One registration function per file of actions, named by the ids the file holds.
void RegisterPlainAttack(SpellRegistry& r);             // 0
void RegisterPartySpells1to34(SpellRegistry& r);        // roster 0-6
void RegisterPartySpells36to63(SpellRegistry& r);       // roster 7-12
void RegisterPartySpells66to99(SpellRegistry& r);       // roster 13-19
void RegisterEnemyActions100to112(SpellRegistry& r);
void RegisterEnemyActions113to125(SpellRegistry& r);
void RegisterEnemyActions126to145(SpellRegistry& r);
void RegisterEnemyActions146to167(SpellRegistry& r);
void RegisterEnemyActions168to183(SpellRegistry& r);
void RegisterEnemyActions184to199(SpellRegistry& r);
void RegisterPartySpells201to260(SpellRegistry& r);     // roster 20-31
void RegisterEnemyActions301to322(SpellRegistry& r);    // 323 has no class
void RegisterEnemyActions324to337(SpellRegistry& r);
void RegisterEnemyActions338to343(SpellRegistry& r);
void RegisterEnemyActions344to352(SpellRegistry& r);
void RegisterEnemyActions353to360(SpellRegistry& r);
void RegisterEnemyActions361to384(SpellRegistry& r);
void RegisterEnemyActions385to391(SpellRegistry& r);
void RegisterEnemyActions392to393(SpellRegistry& r);
void RegisterEnemyActions394to406(SpellRegistry& r);
void RegisterEnemyActions407to416(SpellRegistry& r);
