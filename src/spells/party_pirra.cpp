// Pirra's spells 46-50: the flash cut, the wild slashes, the gale blade, the petal storm
// and the unlisted fifth spell.
#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"
#include "spells/party_spells_36_63.h"

using namespace anim;
using namespace assets;

namespace party_spells {

namespace {

// ---------------------------------------------------------------------------
// 46: a horizontal slash flashes across the target, then four bursts open around it.
class CSpell46 : public CSpell {
public:
    explicit CSpell46(CBattle* b) {
        Setup(b, "一閃",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 40, .attackCoef = 200,
               .defenceCoef = 50, .power = 100, .multiplier = 200, .accuracy = 120, .element = ELEMENT_NONE,
               .gaugeAfter = 4000});
        scripts::LoadFlashCut(this);
        LoadSoundFile("wav/warp02.wav");
        LoadSoundFile("wav/warp01.wav");
        LoadSoundFile(SOUND_METALHIT_000);
        LoadSoundFile(SOUND_METALHIT_001);
        LoadSoundFile(SOUND_SLASH_003);
    }
    int Animate(int f) override { return scripts::FlashCut(this, f, TargetEnemy(this)); }
};

// ---------------------------------------------------------------------------
// 47: an emblem spins down over the target while 23 slashes strike it from eight
// directions, then it bursts.
class CSpell47 : public CSpell {
public:
    explicit CSpell47(CBattle* b) {
        Setup(b, "乱れ斬り",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 88, .attackCoef = 250,
               .defenceCoef = 50, .power = 100, .multiplier = 300, .accuracy = 150, .element = ELEMENT_NONE,
               .gaugeAfter = 1000});
        scripts::LoadSlashStorm(this);
        LoadSoundFile(SOUND_MAGIC_26);
        LoadSoundFile(SOUND_MAGIC_15);
        LoadSoundFile("wav/hit34.wav");
        LoadSoundFile("wav/hit_s08_a.wav");
        LoadSoundFile(SOUND_MAGIC_13);
        LoadSoundFile(SOUND_METALHIT_001);
        LoadSoundFile(SOUND_METALHIT_000);
    }
    int Animate(int f) override { return scripts::SlashStorm(this, f, TargetEnemy(this)); }
};

// ---------------------------------------------------------------------------
// 48: wind streaks cross the screen, blade bursts open at random points and six spinning
// panels sweep the field.
class CSpell48 : public CSpell {
public:
    explicit CSpell48(CBattle* b) {
        Setup(b, "疾風剣",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 110, .attackCoef = 250,
               .defenceCoef = 50, .power = 100, .multiplier = 250, .accuracy = 110, .element = ELEMENT_WIND});
        scripts::LoadBladeGale(this);
        LoadSoundFile("wav/風02.wav");
        LoadSoundFile(SOUND_WATER_07);
        LoadSoundFile(SOUND_SLASH_003);
        LoadSoundFile("wav/hit_s08_a.wav");
        LoadSoundFile(SOUND_MAGIC_13);
        LoadSoundFile(SOUND_POWER_000);
        LoadSoundFile(SOUND_METALHIT_001);
    }
    int Animate(int f) override { return scripts::BladeGaleParty(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 49: a cloud of petals rises from the centre and drifts with the wind; three small and
// three large bursts follow.
class CSpell49 : public CSpell {
public:
    explicit CSpell49(CBattle* b) {
        Setup(b, "花吹雪",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 88, .attackCoef = 200,
               .defenceCoef = 25, .power = 100, .multiplier = 200, .accuracy = 125, .element = ELEMENT_NATURE,
               .gaugeAfter = 5000});
        scripts::LoadDebrisStorm(this);
        LoadSoundFile("wav/風02.wav");
        LoadSoundFile(SOUND_GUN_002);
        LoadSoundFile("wav/crash17.wav");
        LoadSoundFile(SOUND_SLASH_003);
        LoadSoundFile(SOUND_SLASH_003);
        LoadSoundFile("wav/freeze07.wav");
        LoadSoundFile("wav/freeze06.wav");
    }
    int Animate(int f) override { return scripts::DebrisStormParty(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 50: Pirra's fifth spell, never offered: a held dimming and nothing else.
class CSpell50 : public CSpell {
public:
    explicit CSpell50(CBattle* b) {
        Setup(b, "捨て身",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SELF, .spCost = 50, .accuracy = 9999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 7500,
               .buff = Buffs{.attack = 50, .defence = -25, .spirit = -25}});
        LoadPicture("img/Spell_Spell0_Graph0.png");
    }
    int Animate(int f) override {
        Dim(this, f, Dim128Held());
        return Done(f, 60);
    }
};

}  // namespace

CSpell* MakeUnlistedSpell50(CBattle* b) { return new CSpell50(b); }

void RegisterPirraSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 46);
    REGISTER_SPELL(r, 47);
    REGISTER_SPELL(r, 48);
    REGISTER_SPELL(r, 49);
}

}  // namespace party_spells
