// Ostrel's spells 201-205: the falling comets, the star dust, the crossing comets, and the
// two circles of light that raise the guard (204) and the strength (205) of the whole
// formation, reserve included.
#include <cstdlib>

#include "battle/battle_rules.h"
#include "platform/asset_names.h"
#include "spells/party_spells_201_260.h"

using namespace anim;
using namespace assets;

namespace party_spells {

namespace {

// 201: four comets fall from above the screen and scatter sparks to both sides of their
// path, light and dark in turn.
class CSpell201 : public CSpell {
public:
    explicit CSpell201(CBattle* b) {
        Setup(b, "ミーティア",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 60, .magicCoef = 250,
               .spiritCoef = 50, .power = 100, .multiplier = 150, .accuracy = 174, .element = ELEMENT_SOUL,
               .gaugeAfter = 4000});
        LoadAll(this,
                {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell380_Graph1.png", "img/Spell_Spell381_Graph2.png",
                 "img/Spell_Spell10_Graph1.png", "img/Spell_Spell21_Graph4.png", "img/Spell_Spell201_Graph5.png",
                 "img/Spell_Spell201_Graph6.png", "img/Spell_Spell29_Graph1.png"},
                {"wav/cursor25.wav", "wav/gun11.wav", "wav/power36.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(100));
        CometShower(this, f, {{BLEND_ADD, 0, 1, 3, 2}, {BLEND_ADD, 4, 5, 7, 6}});
        Cue(this, f, 30, {0, 2});
        Cue(this, f, 40, {1, 2});
        Cue(this, f, 50, {0, 2});
        Cue(this, f, 60, {1, 2});
        return Done(f, 100);
    }
};

// 202: glittering motes fly in from all over the screen toward the middle, then a star
// bursts there with six rings of dots and a white flash.
class CSpell202 : public CSpell {
public:
    explicit CSpell202(CBattle* b) {
        Setup(b, "スターダスト",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 60, .magicCoef = 150,
               .spiritCoef = 50, .power = 100, .multiplier = 350, .accuracy = 174, .element = ELEMENT_ARCANE,
               .gaugeAfter = 4000});
        const int strip = LoadPicture("img/Spell_Spell49_Graph3.png");  // only its six cells are drawn
        for (int k = 0; k < 6; ++k) CutPicture(strip, 40 * k, 0, 40, 40);
        LoadAll(this, {"img/Spell_Spell69_Graph1.png", "img/Spell_Spell382_Graph3.png"},
                {SOUND_MAGIC_EFFECT_C, SOUND_GUN_A, SOUND_LASER_A, "wav/shoot08.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(130));
        if (f < 80) Motes(f);
        if (f == 80)
            for (int i = 0; i < SPELL_WORK_SIZE; ++i) work[i] = 0;
        if (f >= 80) Burst(f);
        Cue(this, f, 30, {0});
        Cue(this, f, 80, {1, 2, 3});
        return Done(f, 130);
    }

private:
    // Motes (age, x, y in hundredths of a pixel, x step, y step, heading in degrees, cell
    // 1-6) from work[0], each a twentieth of its way to the centre a frame.
    void Motes(int f) {
        Pool motes(this, 0, 300, 7);
        if (In(f, 30, 60)) {
            for (int k = 0; k < 5; ++k) {
                int* r = motes.Spawn();
                if (!r) break;
                r[1] = (RandomUpTo(840) - 100) * 100;
                r[2] = (RandomUpTo(580) - 50) * 100;
                r[6] = RandomUpTo(5) + 1;
                r[5] = static_cast<int>(ArcTangent2(24000 - r[2], 32000 - r[1]) * 180 / 3.14);
                r[3] = StepX(r[5], std::abs(r[1] - 32000) / 20);
                r[4] = StepY(r[5], std::abs(r[2] - 24000) / 20);
            }
        }
        for (int i = 0; i < motes.count; ++i) {
            int* r = motes.Rec(i);
            const int a = r[0];
            if (!In(a, 1, 20)) continue;
            const int cell = In(r[6], 1, 6) ? image[r[6]] : 0;
            Rot(r[1] / 100, r[2] / 100, 1 - 0.04 * a, r[5] * DEG, cell, BLEND_ADD, 255 - 12 * a);
            r[1] += r[3];
            r[2] += r[4];
            ++r[0];
            if (r[0] % 5 == 0 && ++r[6] == 7) r[6] = 1;  // the six cells in turn
        }
    }
    // The star, six rings of 40 dots (age, x, y, heading in degrees, speed) from work[0]
    // and a white flash.
    void Burst(int f) {
        const int g = f - 80;
        for (int i = 0; i < 20; ++i) Rot(320, 240, 5 - 0.2 * g, (9 * i + 90) * DEG, image[8], BLEND_ADD, 255 - 10 * g);
        Pool dots(this, 0, 240, 5);
        if (f == 80) {
            for (int i = 0; i < dots.count; ++i) {
                int* r = dots.SpawnAt(i);
                r[1] = 320;
                r[2] = 240;
                r[3] = 9 * i;
                r[4] = 10 + 8 * (i / 40);
            }
        }
        for (int i = 0; i < dots.count; ++i) {
            int* r = dots.Rec(i);
            if (r[0] < 1) continue;
            Rot(r[1], r[2], 1.8, 0, image[7], BLEND_ADD, 255);
            ++r[0];
            Advance(r, r[3], r[4]);
        }
        WhiteFlash(this, 150 - 10 * g, 1);
    }
};

// 203: comets cross the screen from both sides in turn, each bursting into sparks and dust
// where it enters.
class CSpell203 : public CSpell {
public:
    explicit CSpell203(CBattle* b) {
        Setup(b, "クロスコメット",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .spCost = 48, .attackCoef = 175,
               .magicCoef = 175, .defenceCoef = 50, .spiritCoef = 50, .power = 100, .multiplier = 200,
               .accuracy = 120, .element = ELEMENT_NONE, .gaugeAfter = 7000});
        LoadAll(this,
                {"img/Spell_Spell382_Graph3.png", "img/Spell_Spell330_Graph2.png", "img/Spell_Spell81_Graph3.png",
                 "img/Spell_Spell16_Graph1.png"},  // the last is loaded, not drawn
                {"wav/warp01.wav", "wav/warp02.wav", SOUND_SLASH_A, SOUND_SONIC_C});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(100));
        Pool comets(this, 0, 20, 4);    // (age, x, y, heading in degrees)
        Pool sparks(this, 100, 250, 7);  // (age, x, y, heading, speed, alpha, fade)
        Pool dust(this, 2000, 500, 7);   // the same ints
        const bool launch = In(f, 30, 80) && f % 5 == 0;
        if (launch) {
            const int i = comets.FirstFree();
            if (int* r = comets.SpawnAt(i)) {
                r[2] = 140 + RandomUpTo(200);
                const bool left = i % 2 == 0;
                r[1] = left ? -160 : 800;
                r[3] = left ? RandomUpTo(40) - 20 : RandomUpTo(40) + 160;
            }
        }
        for (int i = 0; i < comets.count; ++i) {
            int* r = comets.Rec(i);
            const int a = r[0];
            if (a < 1) continue;
            Rot(r[1], r[2], 9 - 0.4 * a, (r[3] + 90) * DEG, image[0], BLEND_ADD, 600 - 30 * a);
            Rot(r[1], r[2], 3.2, r[3] * DEG, image[1], BLEND_ADD, 255);
            ++r[0];
            Advance(r, r[3], 100);
            if (r[0] != 2) continue;  // its first frame: the burst where it enters
            for (int k = 0; k < 6; ++k) Scatter(sparks.Spawn(), r, 10, 10, 6, 6);
            for (int k = 0; k < 18; ++k) Scatter(dust.Spawn(), r, 25, 25, 8, 8);
        }
        DrawScatter(sparks, false);
        DrawScatter(dust, true);
        if (launch) Cue(this, f, f, {0, 1, 2, 3});
        return Done(f, 100);
    }

private:
    // A spark or dust record near the comet, heading its way.
    static void Scatter(int* p, const int* comet, int speedBase, int speedSpan, int fadeBase, int fadeSpan) {
        if (!p) return;
        p[1] = comet[1] + 40 - RandomUpTo(80);
        p[2] = comet[2] + 40 - RandomUpTo(80);
        p[3] = comet[3];
        p[4] = RandomUpTo(speedSpan) + speedBase;
        p[5] = 255;
        p[6] = RandomUpTo(fadeSpan) + fadeBase;
    }
    // Sparks turn and stay large; dust is small, unturned and drawn twice.
    void DrawScatter(Pool& p, bool isDust) const {
        for (int i = 0; i < p.count; ++i) {
            int* r = p.Rec(i);
            const int a = r[0];
            if (a < 1 || r[5] <= 1) continue;
            if (isDust) {
                Rot(r[1], r[2], 0.6, 0, image[2], BLEND_ADD, r[5]);
                Rot(r[1], r[2], 0.6, 0, image[2], BLEND_ADD, r[5]);
            } else {
                Rot(r[1], r[2], 2, 0.1 * a, image[2], BLEND_ADD, r[5]);
            }
            ++r[0];
            Advance(r, r[3], r[4]);
            r[5] -= r[6];
        }
    }
};

// 204 and 205: two turning discs lie flat at the foot of the screen, two seals rise from
// them under a pillar of light and motes spiral upward. On the end frame every filled
// reserve slot gains 15 on two buffs (capped at +100); the front row gets the spell's own
// +20 from the battle afterwards.
template <int First, int Second>
class ReserveCircle : public CSpell {
public:
    int Animate(int f) override {
        Dim(this, f, DimGone(120));
        if (f >= 30) Discs(f);
        if (f >= 30) Rot(400, 240, 1 + 0.1 * (f - 30), 1.57, image[2], BLEND_ADD, f < 80 ? 10 * (f - 30) : 895 - 8 * f);
        Pool motes(this, 0, 500, 6);
        SpiralMotes(this, f, motes, 5, 400, image[1]);
        Cue(this, f, 30, {0, 1, 2, 3});
        const int done = Done(f, 120);
        if (done) RaiseReserve();
        return done;
    }

private:
    void Discs(int f) const {
        const int b = f - 30;
        const float t = static_cast<float>(f), g = static_cast<float>(b);
        const int q = f < 100 ? 10 * b : 255 - 12 * (f - 100);
        Quad(image[0], 165, 165, 0.12f * t, 1, 0.3f, 400, 430, BLEND_ADD, q);
        Quad(image[0], 165, 165, -0.12f * t, 1.5f, 0.5f, 400, 400, BLEND_ADD, q);
        Quad(image[3], 120, 120, 0.12f * t, 1 + 0.02f * g, 0.3f + 0.006f * g, 400, static_cast<float>(430 - (4 * f - 120)),
             BLEND_ADD, q);
        Quad(image[3], 120, 120, -0.1f * t, 1.5f + 0.03f * g, 0.5f + 0.01f * g, 400, static_cast<float>(400 - 5 * b),
             BLEND_ADD, q);
    }
    void RaiseReserve() const {
        if (!battle || !battle->party) return;
        for (int slot = FRONT_SLOTS; slot < FORMATION_SLOTS; ++slot) {
            if (battle->party->formation[slot] == SLOT_EMPTY) continue;
            for (int k : {First, Second})
                battle->partyBuff[slot][k] = battle_rules::RaiseBuff(battle->partyBuff[slot][k], 15);
        }
    }
};

// 204: defence and spirit.
class CSpell204 : public ReserveCircle<BUFF_DEFENCE, BUFF_SPIRIT> {
public:
    explicit CSpell204(CBattle* b) {
        Setup(b, "プロテクトサークル",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_ALL, .spCost = 112, .accuracy = 99999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 4000,
               .buff = Buffs{.defence = 20, .spirit = 20}});
        LoadAll(this,
                {"img/Spell_Spell5_Graph0.png", "img/Spell_Spell3_Graph13.png", "img/Spell_Spell8_Graph0.png",
                 "img/Spell_Spell67_Graph0.png"},
                {"wav/01.wav", "wav/00.wav", SOUND_POWER_UP_A, "wav/power04.wav"});
    }
};

// 205: attack and magic.
class CSpell205 : public ReserveCircle<BUFF_ATTACK, BUFF_MAGIC> {
public:
    explicit CSpell205(CBattle* b) {
        Setup(b, "ブレイブサークル",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_ALL, .spCost = 112, .accuracy = 99999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 3500,
               .buff = Buffs{.attack = 20, .magic = 20}});
        LoadAll(this,
                {"img/Spell_Spell205_Graph0.png", "img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph4.png",
                 "img/Spell_Spell205_Graph3.png"},
                {"wav/01.wav", SOUND_FIRE_EFFECT_C, SOUND_POWER_UP_A, SOUND_FIRE_EFFECT_A});
    }
};

}  // namespace

void RegisterOstrelSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 201);
    REGISTER_SPELL(r, 202);
    REGISTER_SPELL(r, 203);
    REGISTER_SPELL(r, 204);
    REGISTER_SPELL(r, 205);
}

}  // namespace party_spells
