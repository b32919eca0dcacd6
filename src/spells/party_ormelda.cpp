// Ormelda's spells 251-255: the binding chains, the gale thrust, the bond strike, the
// command and the guarding formation. Three are the scripts of her enemy form's moves
// (381, 380, 382) drawn for the party; the bond strike grows with two friends in the
// formation, and the command brings the rest of the front row to act at once.
#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"
#include "spells/party_spells_201_260.h"

using namespace anim;
using namespace assets;

namespace party_spells {

namespace {

// 251: four emitters lay a net of strokes; paralysis and an agility cut follow.
class CSpell251 : public CSpell {
public:
    explicit CSpell251(CBattle* b) {
        Setup(b, "呪縛の鎖",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 64, .magicCoef = 125,
               .spiritCoef = 50, .power = 100, .multiplier = 300, .accuracy = 180, .hasStatusStage = 1,
               .element = ELEMENT_SOUL, .gaugeAfter = 4000, .ailment = Ailments{.paralysis = 35},
               .buff = Buffs{.agility = -15}});
        scripts::LoadStrokeNet(this);
    }
    int Animate(int f) override { return scripts::StrokeNet(this, f, SCREEN_CENTRE); }
};

// 252: three strafers sweep the field.
class CSpell252 : public CSpell {
public:
    explicit CSpell252(CBattle* b) {
        Setup(b, "ゲイルスラスト",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .spCost = 64, .magicCoef = 250,
               .defenceCoef = 50, .power = 100, .multiplier = 150, .accuracy = 130, .element = ELEMENT_WIND,
               .gaugeAfter = 4000});
        scripts::LoadStrafers(this);
    }
    int Animate(int f) override { return scripts::Strafers(this, f, SCREEN_CENTRE); }
};

// 253: an orb flies onto the target, six slashes cut about it and sparks burst from it.
// Tuppa (roster 5) raises the magic and Ostrel (roster 20) the multiplier: by 100 from the
// front row, by 50 from the reserve; both in the front row make it 300 and 300.
class CSpell253 : public CSpell {
public:
    enum { TUPPA = 5, OSTREL = 20 };

    explicit CSpell253(CBattle* b) {
        Setup(b, "絆の一撃",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 100, .magicCoef = 150,
               .defenceCoef = 50, .power = 100, .multiplier = 150, .accuracy = 140, .element = ELEMENT_NONE,
               .gaugeAfter = 5000});
        FormationBonus();
        LoadAll(this,
                {"img/Spell_Spell253_Graph0.png", "img/Spell_Spell253_Graph1.png", "img/Spell_Spell376_Graph1.png",
                 "img/Spell_Spell253_Graph3.png", "img/Spell_Spell48_Graph0.png", "img/Spell_Spell26_Graph1.png"},
                {"wav/warp01_a.wav", "wav/hit_p09.wav", "wav/bosu11_a.wav", "wav/warp02.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(120));
        const Point t = TargetEnemy(this);  // read anew every frame: the cuts follow the target
        if (f >= 30) {
            Point p = t;
            if (f <= 49) p = {t.x + 25 * (50 - f), t.y - 15 * (50 - f)};  // in from the upper right
            if (f >= 90) p = {t.x - 25 * (f - 90), t.y - 15 * (f - 90)};  // away to the upper left
            Rot(p.x, p.y, 0.8, 0.2 * f, image[2], BLEND_ADD, 255);
            Rot(p.x, p.y, 1.2, 0.2 * f, image[2], BLEND_ADD, 255);
            Rot(p.x, p.y, 1, -0.25 * f, image[0], BLEND_NONE, 0);
        }
        Pool sparks(this, 0, 100, 6);   // (age, x, y, growth, fade, angle in degrees)
        Pool slashes(this, 600, 10, 4);  // (age, dx, dy, heading in degrees)
        if (In(f, 51, 90) && f % 3 == 0) {
            if (int* r = sparks.Spawn()) {
                r[1] = t.x;
                r[2] = t.y;
                r[3] = RandomUpTo(20) + 5;
                r[4] = RandomUpTo(15) + 25;
                r[5] = RandomUpTo(359);
            }
        }
        if (In(f, 30, 80) && f % 10 == 0) {
            if (int* r = slashes.Spawn()) {
                r[1] = NegateOnCoin(RandomUpTo(100));
                r[2] = NegateOnCoin(RandomUpTo(100));
                r[3] = RandomUpTo(359);
            }
        }
        for (int i = 0; i < slashes.count; ++i) {
            int* r = slashes.Rec(i);
            const int l = r[0];
            if (!In(l, 1, 20)) continue;
            const Point q = {t.x + r[1], t.y + r[2]};
            if (l <= 12) {
                const int x = q.x + StepX(r[3], (l - 6) * 60), y = q.y + StepY(r[3], (l - 6) * 60);
                Rot(x, y, 1, -0.1 * f, image[2], BLEND_ADD, 255);
                Rot(x, y, 1, 0.3 * f, image[1], BLEND_NONE, 255);
            }
            if (l >= 4) {
                Rot(q.x, q.y, 0.07 * (l - 4) + 0.8, 0.1 * (l - 4), image[4], BLEND_ADD, 792 - 48 * l);
                Rot(q.x, q.y, 0.1 * (l - 4) + 0.6, 0.1 * (4 - l), image[4], BLEND_ADD, 792 - 48 * l);
                // 90 radians on top of the heading, as the cut has always been drawn
                Rot(q.x, q.y, 0.6 * (l - 4) + 1, r[3] * DEG + 90, image[5], BLEND_ADD, 335 - 20 * l);
            }
            ++r[0];
        }
        for (int i = 0; i < sparks.count; ++i) {
            int* r = sparks.Rec(i);
            const int l = r[0];
            if (!In(l, 1, 10)) continue;
            Rot(r[1], r[2], l * r[3] / 100.0 + 0.6, r[5] * DEG, image[3], BLEND_ADD, 255 - l * r[4]);
            Rot(r[1], r[2], l * r[3] / 200.0 + 1, r[5] * DEG, image[2], BLEND_ADD, 255 - l * r[4] / 2);
            ++r[0];
        }
        Cue(this, f, 30, {0});
        if (In(f, 30, 80) && f % 10 == 0) Cue(this, f, f, {1});
        if (In(f, 51, 90) && f % 3 == 0) Cue(this, f, f, {2});
        Cue(this, f, 90, {3});
        return Done(f, 120);
    }

private:
    // Walks the whole formation when the spell is chosen; a later change of formation
    // counts from the next cast.
    void FormationBonus() {
        if (!battle || !battle->party) return;
        int tuppa = 0, ostrel = 0;  // 1 in the front row, 2 in the reserve
        for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
            const int where = slot < FRONT_SLOTS ? 1 : 2;
            if (battle->party->formation[slot] == TUPPA) tuppa = where;
            if (battle->party->formation[slot] == OSTREL) ostrel = where;
        }
        if (tuppa) magicCoef = tuppa == 1 ? 250 : 200;
        if (ostrel) multiplier = ostrel == 1 ? 250 : 200;
        if (tuppa == 1 && ostrel == 1) {
            magicCoef = 300;
            multiplier = 300;
        }
    }
};

// 254: two cyan rings turn and bursts swirl out of the centre; every other front member's
// gauge fills to the acting mark.
class CSpell254 : public CSpell {
public:
    explicit CSpell254(CBattle* b) {
        Setup(b, "号令",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_ALL, .spCost = 244, .power = 100,
               .multiplier = 100, .accuracy = 999999, .element = ELEMENT_NONE});
        LoadAll(this,
                {"img/Spell_Spell198_Graph2.png", "img/Spell_Spell125_Graph1.png", "img/Spell_Spell11_Graph5.png",
                 "img/Spell_Spell25_Graph1.png"},
                {SOUND_MIND_A, SOUND_MIND_B, "wav/noise15.wav", SOUND_MAGIC_EFFECT_B});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(100));
        if (f >= 30) {
            SetDrawTint(0, 255, 255);
            Rot(320, 240, 1, 0.2 * f, image[0], BLEND_ADD, f < 50 ? 9 * (f - 30) : 380 - 4 * f);
            if (f >= 40) Rot(320, 240, 1, -0.2 * f, image[0], BLEND_ADD, f < 60 ? 9 * (f - 40) : 420 - 4 * f);
            SetDrawTint(255, 255, 255);
        }
        Pool swirl(this, 0, 500, 6);  // (age, x, y, heading in degrees, speed, turn); 0-247 used
        scripts::SwirlBursts(swirl, f, 30, 60, image[1]);
        if (f >= 60) WhiteFlash(this, 6 * (f - 60), 1);
        Cue(this, f, 20, {1});  // the first two before the dimming begins
        Cue(this, f, 25, {0});
        Cue(this, f, 30, {2});
        Cue(this, f, 40, {3});
        if (f == 100) Rally();
        return Done(f, 100);
    }

private:
    // Every other filled front slot is ready to act; the caster's own gauge is the action's
    // to set, and the reserve is left alone.
    void Rally() const {
        for (int slot = 0; slot < FRONT_SLOTS; ++slot)
            if (slot != battle->actingSlot && battle->party->formation[slot] != SLOT_EMPTY)
                battle->partyGauge[slot] = 10000;
    }
};

// 255: the four-fold barrier; the whole party's defence and spirit rise by 50.
class CSpell255 : public CSpell {
public:
    explicit CSpell255(CBattle* b) {
        Setup(b, "守りの陣",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_ALL, .spCost = 88, .accuracy = 999999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 3000,
               .buff = Buffs{.defence = 50, .spirit = 50}});
        scripts::LoadFourfoldBarrier(this);
    }
    int Animate(int f) override { return scripts::FourfoldBarrier(this, f, SCREEN_CENTRE); }
};

}  // namespace

void RegisterOrmeldaSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 251);
    REGISTER_SPELL(r, 252);
    REGISTER_SPELL(r, 253);
    REGISTER_SPELL(r, 254);
    REGISTER_SPELL(r, 255);
}

}  // namespace party_spells
