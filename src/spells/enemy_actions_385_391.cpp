// Enemy actions 385-391. The form changes that rewrite their caster in place: 385 and 386
// give Ormelda her second and third picture; 390 and 391 move Gideral between his six
// element forms and his last form (HP, resistances, picture and its size). Each is a flash
// over a dimmed field with the change on one frame; the picture handle loaded then belongs
// to the enemy. Between them Isolet's three strikes on the party (387-389): a rainbow volley
// of arrows on one member, a vortex of lights over the whole field, and crossing blades
// under a red sky, each the script of one of her own spells (226-228) drawn against the
// party.
#include "enemies/enemy.h"
#include "enemies/gideral_forms.h"
#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"
#include "spells/anim.h"
#include "spells/spell_factory.h"

using namespace anim;
using namespace assets;

namespace {

// The four pictures every one of these loads (none of them is drawn).
void LoadFormPictures(CSpell* s) {
    s->LoadPicture("img/Spell_Spell3_Graph13.png");
    s->LoadPicture("img/Spell_Spell21_Graph0.png");
    s->LoadPicture("img/Spell_Spell11_Graph5.png");
    s->LoadPicture("img/Spell_Spell25_Graph1.png");
}

// The parameter row: on the caster's own side, no damage, defence and spirit buffs.
SpellParams FormParams(int scope, int buff) {
    return {.targetSide = TARGET_OWN_SIDE, .targetScope = scope, .accuracy = 999999, .hasStatusStage = 1,
            .element = ELEMENT_NONE, .gaugeAfter = 5000, .buff = Buffs{.defence = buff, .spirit = buff}};
}

// The enemy that cast the action (the one in the acting slot), or null.
CEnemy* Caster(const CSpell* s) {
    if (!s->battle || s->battle->actingSlot < 0 || s->battle->actingSlot >= ENEMY_SLOTS) return nullptr;
    return s->battle->enemy[s->battle->actingSlot];
}

// Gives the caster a new picture; the old one is released. The size fields stay unless given.
void Repicture(CEnemy& c, const char* path) {
    ReleaseImage(c.image, 0);
    c.image = LoadImageFile(path, 0);
}

// ---- Gideral's forms (enemies/gideral_forms.h holds their place in his work area) ----
using gideral::ELEMENT_FORMS;
enum { LAST_FORM_HP = 200000, FORM_WIDTH = 440, FORM_HEIGHT = 362 };

const char* const kFormPicture[ELEMENT_FORMS] = {
    "img/Enemy_BOSS_Halvick Gideral_熱.png", "img/Enemy_BOSS_Halvick Gideral_冷.png",
    "img/Enemy_BOSS_Halvick Gideral_風.png", "img/Enemy_BOSS_Halvick Gideral_自然.png",
    "img/Enemy_BOSS_Halvick Gideral_魔.png", "img/Enemy_BOSS_Halvick Gideral_霊.png",
};
constexpr const char* kLastFormPicture = "img/Enemy_BOSS_Halvick Gideral_最終.png";

// Heat, cold, wind, nature, arcane, soul: each form shrugs off its own element and fears one.
const int kFormResist[ELEMENT_FORMS][6] = {
    {500, 50, 100, 100, 100, 100}, {50, 500, 100, 100, 100, 100}, {100, 100, 500, 50, 100, 100},
    {100, 100, 50, 500, 100, 100}, {100, 100, 100, 100, 500, 50}, {100, 100, 100, 100, 50, 500},
};

bool AnyFormAvailable(const CEnemy& c) {
    for (int k = 0; k < ELEMENT_FORMS; k++)
        if (gideral::Unbeaten(c, k) == 1) return true;
    return false;
}

// Draws the next element form: a roll of 0-5, rolled again up to three times while it names
// the current form, and the whole draw again until the form is still available. -1 when no
// form is available at all (an enemy without the six flags): the draw would never end.
int DrawForm(const CEnemy& c) {
    if (!AnyFormAvailable(c)) return -1;
    const int f = gideral::Form(c);
    for (;;) {
        int k = RandomUpTo(ELEMENT_FORMS - 1);
        for (int i = 0; i < 3 && gideral::FormOf(k) == f; i++) k = RandomUpTo(ELEMENT_FORMS - 1);
        if (gideral::Unbeaten(c, k) == 1) return k;
    }
}

// Puts the caster into element form k: its pool's HP, its resistances, its picture.
void EnterForm(CEnemy& c, int k) {
    c.hp = gideral::Pool(c, k);
    gideral::Form(c) = gideral::FormOf(k);
    Repicture(c, kFormPicture[k]);
    for (int e = 0; e < 6; e++) c.elementResist[e] = kFormResist[k][e];
    c.imageWidth = FORM_WIDTH;
    c.imageHeight = FORM_HEIGHT;
}

// 385 and 386: a new picture for the caster; its size fields stay those of its first
// picture, by which the battle centres it.
class CSpellRepicture : public CSpell {
public:
    CSpellRepicture(CBattle* b, const char* picture, int changeFrame) : picture_(picture), changeFrame_(changeFrame) {
        Setup(b, "真なる姿", FormParams(SCOPE_SELF, 50));
        LoadFormPictures(this);
        LoadSoundFile(SOUND_MAGIC_14);
        LoadSoundFile(SOUND_POWER_000);
    }
    int Animate(int f) override {
        return SummonFrame(this, f, changeFrame_, [this] {
            if (CEnemy* c = Caster(this)) Repicture(*c, picture_);
        });
    }

private:
    const char* picture_;
    int changeFrame_;
};

// 390 and 391: a move between Gideral's forms on frame 60; each says what its move does.
class CSpellFormShift : public CSpell {
public:
    CSpellFormShift(CBattle* b, const char* displayName) {
        Setup(b, displayName, FormParams(SCOPE_SINGLE, 7));
        LoadFormPictures(this);
        LoadSoundFile("wav/power03.wav");
        LoadSoundFile("wav/power09.wav");
    }
    int Animate(int f) override {
        return SummonFrame(this, f, 60, [this] {
            if (CEnemy* c = Caster(this)) Change(*c);
        });
    }
    virtual void Change(CEnemy& c) = 0;

protected:
    // Into a newly drawn element form, remembered in work[0]; with none to draw, it stays.
    void EnterDrawnForm(CEnemy& c) {
        const int k = DrawForm(c);
        if (k < 0) return;
        work[0] = k;
        EnterForm(c, k);
    }
};

}  // namespace

// 385: the second picture, at the peak of the flash.
class CSpell385 : public CSpellRepicture {
public:
    explicit CSpell385(CBattle* b) : CSpellRepicture(b, "img/Enemy_BOSS_Ashtarn Ormelda2.png", 60) {}
};

// 386: the third picture, at the very start of the flash.
class CSpell386 : public CSpellRepicture {
public:
    explicit CSpell386(CBattle* b) : CSpellRepicture(b, "img/Enemy_BOSS_Ashtarn Ormelda3.png", 30) {}
};

// 387: stars circle above the target member while seven arrows rise and crash down on it.
class CSpell387 : public CSpell {
public:
    explicit CSpell387(CBattle* b) {
        Setup(b, "虹色の矢",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 250, .accuracy = 9999999,
               .element = ELEMENT_NONE, .gaugeAfter = 5000});
        scripts::LoadRainbowVolley(this);
    }
    int Animate(int f) override { return scripts::RainbowVolley(this, f, TargetPanel(this)); }
};

// 388: counter-turning rings of lights and spiralling sparks; arcane damage to everyone.
class CSpell388 : public CSpell {
public:
    explicit CSpell388(CBattle* b) {
        Setup(b, "時の渦",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .attackCoef = 100, .magicCoef = 100,
               .defenceCoef = 50, .spiritCoef = 50, .power = 100, .multiplier = 180, .accuracy = 9999999,
               .element = ELEMENT_ARCANE, .gaugeAfter = 1000});
        scripts::LoadLightVortex(this);
    }
    int Animate(int f) override { return scripts::LightVortex(this, f, SCREEN_CENTRE); }
};

// 389: the field turns red, two blades cross and flames burst; her gauge starts again from 0.
class CSpell389 : public CSpell {
public:
    explicit CSpell389(CBattle* b) {
        Setup(b, "煉獄の剣",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .attackCoef = 100, .magicCoef = 100,
               .defenceCoef = 50, .spiritCoef = 50, .power = 100, .multiplier = 225, .accuracy = 9999999,
               .element = ELEMENT_HEAT, .gaugeAfter = 0});
        scripts::LoadCrossingBlades(this);
    }
    int Animate(int f) override { return scripts::CrossingBlades(this, f, SCREEN_CENTRE); }
};

// 390: into another element form; the form it leaves keeps the HP the boss leaves it with.
class CSpell390 : public CSpellFormShift {
public:
    explicit CSpell390(CBattle* b) : CSpellFormShift(b, "相転移") {}
    void Change(CEnemy& c) override {
        if (!AnyFormAvailable(c)) return;  // no form to go to: it stays as it is
        const int f = gideral::Form(c);
        if (gideral::IsElementForm(f)) gideral::Pool(c, gideral::ElementOf(f)) = c.hp;
        gideral::TurnsInForm(c) = 0;
        EnterDrawnForm(c);
    }
};

// 391: the form it leaves is beaten; with all six beaten, the last form.
class CSpell391 : public CSpellFormShift {
public:
    explicit CSpell391(CBattle* b) : CSpellFormShift(b, "相転移・砕") { LoadSoundFile("wav/氷破壊.wav"); }
    void Change(CEnemy& c) override {
        const int f = gideral::Form(c);
        if (gideral::IsElementForm(f)) gideral::Unbeaten(c, gideral::ElementOf(f)) = 0;
        gideral::TurnsInForm(c) = 0;
        bool allBeaten = true;
        for (int k = 0; k < ELEMENT_FORMS; k++) allBeaten = allBeaten && gideral::Unbeaten(c, k) == 0;
        if (!allBeaten) return EnterDrawnForm(c);
        c.hp = LAST_FORM_HP;
        gideral::Form(c) = gideral::LAST_FORM;
        Repicture(c, kLastFormPicture);
        c.imageWidth = FORM_WIDTH;
        c.imageHeight = FORM_HEIGHT;
        for (int& r : c.elementResist) r = 150;
    }
};

void RegisterEnemyActions385to391(SpellRegistry& r) {
    REGISTER_SPELL(r, 385);
    REGISTER_SPELL(r, 386);
    REGISTER_SPELL(r, 387);
    REGISTER_SPELL(r, 388);
    REGISTER_SPELL(r, 389);
    REGISTER_SPELL(r, 390);
    REGISTER_SPELL(r, 391);
}
