// Praxel's spells 36-39: the ice lance, the blizzard, the ice age and the ice shield. All
// four cut the shard sheet into pictures of their own.
#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"
#include "spells/party_spells_36_63.h"

using namespace anim;
using namespace assets;

namespace party_spells {

namespace {

// ---------------------------------------------------------------------------
// 36: three ice lances fly at the target enemy and shatter into shards.
class CSpell36 : public CSpell {
public:
    explicit CSpell36(CBattle* b) {
        Setup(b, "アイスランス",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 20, .attackCoef = 150,
               .magicCoef = 150, .defenceCoef = 50, .spiritCoef = 50, .power = 130, .multiplier = 130,
               .accuracy = 115, .hasStatusStage = 1, .element = ELEMENT_COLD, .gaugeAfter = 5000,
               .buff = Buffs{.agility = -50}});
        scripts::LoadIceLances(this);
        LoadSoundFile(SOUND_WATER_06);
        LoadSoundFile("wav/water02_0.wav");
        LoadSoundFile("wav/氷破壊.wav");
    }
    int Animate(int f) override { return scripts::IceLancesParty(this, f, TargetEnemy(this)); }
};

// ---------------------------------------------------------------------------
// 37: rings turn at the centre while five lances strike five points of the field.
class CSpell37 : public CSpell {
public:
    explicit CSpell37(CBattle* b) {
        Setup(b, "ブリザード",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 40, .attackCoef = 200,
               .defenceCoef = 50, .power = 100, .multiplier = 165, .accuracy = 135, .hasStatusStage = 1,
               .element = ELEMENT_COLD, .gaugeAfter = 4000, .ailment = Ailments{.paralysis = 35}});
        scripts::LoadBlizzard(this);
        LoadSoundFile("wav/風04.wav");
        LoadSoundFile(SOUND_FIRE_06);
        LoadSoundFile("wav/water02_0.wav");
        LoadSoundFile(SOUND_WATER_06);
        LoadSoundFile("wav/氷破壊.wav");
    }
    int Animate(int f) override { return scripts::BlizzardParty(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 38: ice crystals grow out from the centre in diamond-shaped rings and burst into shards.
class CSpell38 : public CSpell {
public:
    explicit CSpell38(CBattle* b) {
        Setup(b, "アイスエイジ",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 52, .attackCoef = 200,
               .magicCoef = 200, .defenceCoef = 50, .spiritCoef = 50, .power = 100, .multiplier = 135,
               .accuracy = 130, .hasStatusStage = 1, .element = ELEMENT_COLD, .gaugeAfter = 2500,
               .buff = Buffs{.agility = -30}});
        scripts::LoadCrystalLattice(this);
        LoadSoundFile("wav/freeze04_0.wav");
        LoadSoundFile("wav/freeze02.wav");
        LoadSoundFile("wav/freeze01.wav");
        LoadSoundFile("wav/氷破壊.wav");
    }
    int Animate(int f) override { return scripts::CrystalLattice(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 39: five ice pieces fly onto the caster's panel and lock into a shield.
class CSpell39 : public CSpell {
public:
    explicit CSpell39(CBattle* b) {
        Setup(b, "アイスシールド",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SELF, .spCost = 36, .accuracy = 9999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 5000,
               .buff = Buffs{.defence = 50, .spirit = 50}});
        scripts::LoadIceCells(this, scripts::kIceShieldRects);
        LoadPicture("img/Spell_Spell36_Graph0.png");
        LoadSoundFile(SOUND_MAGIC_13);
        LoadSoundFile("wav/freeze01.wav");
        LoadSoundFile(SOUND_METALHIT_000);
        LoadSoundFile(SOUND_ICE_01);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(140));
        const Point p = TargetPanel(this);
        // (image, first flight frame, rest offset from the panel, velocity); the fourth
        // piece is cut but never drawn.
        static const struct { int k, s, rx, ry, vx, vy; } kPiece[5] = {
            {1, 30, -24, -16, 1, 2}, {2, 38, 6, -24, -1, 1}, {3, 46, -22, 22, -1, -1},
            {5, 54, 12, 12, -1, -1}, {6, 62, 0, 0, 1, -1}};
        for (const auto& k : kPiece) {
            if (f < k.s) continue;
            const int rest = k.s + 30, n = f < rest ? rest - f : 0;
            Rot(p.x + k.rx - k.vx * n, p.y + k.ry - k.vy * n, 0.8, 0, image[k.k], BLEND_ADD,
                f < rest ? 15 * (f - k.s) : 255);
        }
        if (f >= 108) {
            const int x = 236 + 114 * Target(this);
            Rot(x, 406, 1.2, 0, image[7], BLEND_ADD, 255);
            Rot(x, 406, 1.2 + 0.06 * (f - 108), 0, image[7], BLEND_ADD, 255 - 8 * (f - 108));
            WhiteFlash(this, 128 - 16 * (f - 108), 0);
        }
        Cue(this, f, 30, {0, 1});
        Cue(this, f, 108, {2, 3});
        return Done(f, 140);
    }
};

}  // namespace

void RegisterPraxelSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 36);
    REGISTER_SPELL(r, 37);
    REGISTER_SPELL(r, 38);
    REGISTER_SPELL(r, 39);
}

}  // namespace party_spells
