/*
 * Keeps the one registry that maps each action id to the function building its class. Add records
 * a maker for an id, and Build calls that maker. SpellFactory fills the registry on its first call
 * by running every group's registration function in the order listed, then returns the same
 * registry on every later call.
 */
#include "spells/spell_factory.h"

// An id outside 0..416 is refused with 0. A second Add for the same id replaces the earlier maker.
int SpellRegistry::Add(int id, SpellMaker make) {
    if (id < 0 || id >= SPELL_ID_COUNT) return 0;
    maker[id] = make;
    return 1;
}

CSpell* SpellRegistry::Build(int id, CBattle* battle) const {
    return Holds(id) ? maker[id](battle) : nullptr;
}

SpellRegistry& SpellFactory() {
    // The lambda runs once, on first use. The registry it allocates is never deleted.
    static SpellRegistry* registry = [] {
        auto* r = new SpellRegistry;
        RegisterPlainAttack(*r);
        RegisterPartySpells1to34(*r);
        RegisterPartySpells36to63(*r);
        RegisterPartySpells66to99(*r);
        RegisterEnemyActions100to112(*r);
        RegisterEnemyActions113to125(*r);
        RegisterEnemyActions126to145(*r);
        RegisterEnemyActions146to167(*r);
        RegisterEnemyActions168to183(*r);
        RegisterEnemyActions184to199(*r);
        RegisterPartySpells201to260(*r);
        RegisterEnemyActions301to322(*r);
        RegisterEnemyActions324to337(*r);
        RegisterEnemyActions338to343(*r);
        RegisterEnemyActions344to352(*r);
        RegisterEnemyActions353to360(*r);
        RegisterEnemyActions361to384(*r);
        RegisterEnemyActions385to391(*r);
        RegisterEnemyActions392to393(*r);
        RegisterEnemyActions394to406(*r);
        RegisterEnemyActions407to416(*r);
        return r;
    }();
    return *registry;
}
