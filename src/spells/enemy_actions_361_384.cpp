// Enemy actions 361-384.
#include "platform/asset_names.h"
#include "spells/anim.h"
#include "spells/spell_factory.h"

using namespace anim;
using namespace assets;

void RegisterEnemyActions361to384(SpellRegistry&) {}
