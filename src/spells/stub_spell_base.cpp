// Stand-in bodies until the action base class is written.
#include "spells/spell.h"

CSpell::CSpell() : work(new int[SPELL_WORK_SIZE]()) {}
CSpell::~CSpell() { delete[] work; }
