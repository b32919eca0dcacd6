// Nessaret's spells 246-249 (250 has no spell): the death touch and the death wave, which
// also push the enemies' active gauges back, the soul burst and the soul requiem.
#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"
#include "spells/party_spells_201_260.h"

using namespace anim;
using namespace assets;

namespace party_spells {

namespace {

// The gauge push on the end frame: 2500 in a random battle, 1000 in an event battle,
// never below 0. A slot outside the table is left alone.
void PushGauge(CBattle* b, int slot) {
    if (!In(slot, 0, ENEMY_SLOTS - 1)) return;
    int& gauge = b->enemyGauge[slot];
    gauge -= b->encounterGroup == ENCOUNTER_RANDOM ? 2500 : 1000;
    if (gauge < 0) gauge = 0;
}

// ---------------------------------------------------------------------------
// 246: moths scatter from the target and fly back, as enemy action 329 draws them about a
// member; the target's gauge is pushed back.
class CSpell246 : public CSpell {
public:
    explicit CSpell246(CBattle* b) {
        Setup(b, "デスタッチ",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 64, .magicCoef = 175,
               .spiritCoef = 50, .power = 100, .multiplier = 175, .accuracy = 999999, .hasStatusStage = 1,
               .element = ELEMENT_SOUL, .gaugeAfter = 3800, .deathChance = 75});
        scripts::LoadScatteringMoths(this);
    }
    int Animate(int f) override {
        const int done = scripts::ScatteringMoths(this, f, TargetEnemy(this));
        if (done) PushGauge(battle, Target(this));
        return done;
    }
};

// ---------------------------------------------------------------------------
// 247: a band of light on the left throws ten spears across the field (enemy action 330's
// script with its own cadence).
class CSpell247 : public CSpell {
public:
    explicit CSpell247(CBattle* b) {
        Setup(b, "ソウルバースト",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .spCost = 64, .magicCoef = 300,
               .spiritCoef = 50, .power = 100, .multiplier = 125, .accuracy = 125, .element = ELEMENT_SOUL,
               .gaugeAfter = 3000});
        scripts::LoadSoulSpears(this);
    }
    int Animate(int f) override { return scripts::SoulSpearsParty(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 248: rings of orbs turn about the centre, two bursts fly out, a white flash closes; every
// enemy gauge is pushed back.
class CSpell248 : public CSpell {
public:
    explicit CSpell248(CBattle* b) {
        Setup(b, "デスウェーブ",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 96, .magicCoef = 200,
               .spiritCoef = 50, .power = 100, .multiplier = 200, .accuracy = 999999, .hasStatusStage = 1,
               .element = ELEMENT_SOUL, .gaugeAfter = 1000, .deathChance = 66});
        LoadAll(this,
                {"img/Spell_Spell329_Graph0.png", "img/Spell_Spell329_Graph1.png",
                 "img/Spell_Spell308_Graph2.png"},  // 2: never drawn
                {SOUND_POWER_UP_B, SOUND_MAGIC_EFFECT_C, "wav/00.wav", "wav/warp01.wav", "wav/noise15.wav",
                 SOUND_DARKNESS_EFFECT_B});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(130));
        // (first record, records, start angle step, start radius, turn, radius step, picture):
        // the first half of a ring turns one way, the second half the other.
        struct Ring {
            int first, count, angleStep, r0, turn, grow, picture;
        };
        static constexpr Ring kFirst[4] = {
            {0, 16, 45, 75, 4, 3, 1}, {16, 20, 36, 60, 3, -5, 0}, {36, 16, 45, 20, 2, 2, 0}, {52, 24, 30, 30, 4, -7, 1}};
        static constexpr Ring kSecond[2] = {{76, 20, 36, 60, 3, -5, 0}, {96, 24, 30, 30, 4, -7, 1}};
        Pool orbs(this, 0, 300, 8);  // (age, x, y, angle, turn, radius, radius step, picture)
        auto spawn = [&orbs](const Ring& ring) {
            for (int i = ring.first; i < ring.first + ring.count; ++i) {
                int* r = orbs.SpawnAt(i);
                const int a = ring.angleStep * i;
                r[1] = Tr(Cosine(a * DEG) * ring.r0 + 320);
                r[2] = Tr(Sine(a * DEG) * ring.r0 + 240);
                r[3] = a;
                r[4] = i - ring.first < ring.count / 2 ? ring.turn : -ring.turn;
                r[5] = 75;  // every ring jumps to radius 75 after its first frame
                r[6] = ring.grow;
                r[7] = ring.picture;
            }
        };
        if (f == 30)
            for (const Ring& ring : kFirst) spawn(ring);
        if (f == 60)
            for (const Ring& ring : kSecond) spawn(ring);
        for (int i = 0; i < orbs.count; ++i) {
            int* r = orbs.Rec(i);
            if (r[0] < 1) continue;
            Rot(r[1], r[2], r[0] * 0.005 + 0.8, (r[3] + 90) * DEG, image[r[7] == 1 ? 1 : 0], BLEND_ADD, 255);
            ++r[0];
            r[1] = Tr(Cosine(r[3] * DEG) * r[5] + 320);
            r[2] = Tr(Sine(r[3] * DEG) * r[5] + 240);
            r[3] += r[4];
            r[5] += r[6];
        }
        Pool burst(this, 3000, 60, 6);  // 246's moths, twice from the centre
        if (f == 30) scripts::SpawnMothBurst(burst, 0, SCREEN_CENTRE);
        if (f == 70) scripts::SpawnMothBurst(burst, 28, SCREEN_CENTRE);
        scripts::DrawMothBurst(this, burst, 900 - 10 * f, 0.01);
        if (f >= 110) WhiteFlash(this, 12 * (f - 110), 1);
        Cue(this, f, 30, {0, 1, 2, 3, 4, 5});
        if (f == 130)
            for (int slot = 0; slot < ENEMY_SLOTS; ++slot) PushGauge(battle, slot);  // empty slots too
        return Done(f, 130);
    }
};

// ---------------------------------------------------------------------------
// 249: two walls of light, embers, a spinning cross, a ring of stars and a vortex that
// throws four rings of orbs outwards.
class CSpell249 : public CSpell {
public:
    explicit CSpell249(CBattle* b) {
        Setup(b, "ソウルレクイエム",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 188, .magicCoef = 300,
               .spiritCoef = 50, .power = 100, .multiplier = 300, .accuracy = 180, .hasStatusStage = 1,
               .element = ELEMENT_SOUL, .gaugeAfter = 4000, .deathChance = 100});
        LoadAll(this,
                {"img/Spell_Spell330_Graph0.png", "img/Spell_Spell0_Graph0.png", "img/Spell_Spell21_Graph4.png",
                 "img/Spell_Spell52_Graph3.png", "img/Spell_Spell3_Graph1.png", "img/Spell_Spell63_Graph0.png",
                 "img/Spell_Spell83_Graph3.png", "img/Spell_Spell329_Graph0.png",
                 "img/Spell_Spell329_Graph1.png"},  // 8: never drawn
                {});
        const int strip = LoadPicture("img/Spell_Spell49_Graph3.png");  // 9: cut, not drawn itself
        for (int k = 0; k < 6; ++k) CutPicture(strip, 40 * k, 0, 40, 40);  // 10-15
        LoadAll(this, {"img/Spell_Spell81_Graph3.png"},
                {"wav/don14.wav", SOUND_LASER_A, SOUND_MAGIC_EFFECT_B, SOUND_SLASH_A, "wav/warp01.wav",
                 SOUND_DARKNESS_EFFECT_A, "wav/warp02.wav", SOUND_FIRE_EFFECT_C});
        work[9998] = 10;  // the cross's spin, degrees a frame
        work[9999] = 12;  // and its angle
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(140));
        const int c = f - 30;
        if (In(f, 30, 39)) {
            Stretch(320 - 22 * c, 130, 320 + 22 * c, 350, image[0], BLEND_ADD, 255);
            Stretch(320 - 33 * c, 15, 320 + 33 * c, 345, image[0], BLEND_ADD, 100);
            Rot(320, 240, 4 * c + 0.5, 0, image[1], BLEND_ADD, 255 - 25 * c);
        } else if (f >= 40) {
            Stretch(104, 130, 536, 350, image[0], BLEND_ADD, 2800 - 20 * f);
            Stretch(-4, 15, 644, 345, image[0], BLEND_ADD, 100);
        }
        Pool embers(this, 3000, 100, 6);  // records 500-599: (age, x, y, dx, rise, cell)
        if (f == 30) {
            for (int i = 0; i < embers.count; ++i) {
                int* r = embers.SpawnAt(i);
                r[0] = RandomUpTo(5) + 1;
                r[1] = RandomUpTo(120) + 260;
                r[2] = RandomUpTo(80) + 200;
                r[3] = RandomUpTo(1) == 1 ? RandomUpTo(4) : -RandomUpTo(8);
                r[4] = RandomUpTo(120) + 30;
                r[5] = RandomUpTo(5) + 10;
            }
        }
        DrawEmbers(this, embers, f, {120, 16, 10, 255, 255, 255});
        if (In(f, 30, 59)) {
            for (int i = 0; i < 4; ++i)
                Rot(320, 240, 2, (45 * i + work[9999]) * DEG, image[2], BLEND_ADD, 1200 - 20 * f);
            work[9999] += work[9998];
            if (c % 2 == 0 && work[9998] > 0) --work[9998];
        }
        if (In(f, 30, 49)) {
            Rot(320, 240, 1, 0, image[3], BLEND_ADD, 255);
            if (f < 40) Rot(320, 240, 0.05 * c + 0.2, 0, image[4], BLEND_ADD, 255 - 25 * c);
            if (In(f, 34, 43)) Rot(320, 240, 0.05 * (f - 34) + 0.2, 0, image[4], BLEND_ADD, 255 - 25 * (f - 34));
        }
        Pool stars(this, 0, 32, 5);  // (age, x, y, heading in degrees, speed)
        if (f == 50) {
            for (int k = 0; k < 32; ++k) {
                int* r = stars.SpawnAt(k);
                r[1] = 320;
                r[2] = 240;
                r[3] = 45 * k;
                r[4] = 12 + 6 * (k / 8);
            }
        }
        for (int i = 0; i < stars.count; ++i) {
            int* r = stars.Rec(i);
            if (r[0] < 1) continue;
            Rot(r[1], r[2], r[0] * 0.04 + 1, (r[3] + 90) * DEG, image[5], BLEND_ADD, 255);
            ++r[0];
            Advance(r, r[3], r[4]);
        }
        // The vortex: four layers, each throwing a ring of orbs 20 frames after it appears.
        Pool rings(this, 300, 450, 6);  // records 50-499: (age, x, y, heading, speed, picture)
        static constexpr struct {
            int from;
            double scale, turn;
            int ringFrame, radius, turnOut;
        } kLayers[4] = {{50, 0.25, 0.1, 70, 50, -90}, {60, 0.5, -0.1, 80, 100, 90},
                        {70, 0.75, 0.1, 90, 150, -90}, {80, 1, -0.1, 100, 200, 90}};
        for (int l = 0; l < 4; ++l) {
            const auto& layer = kLayers[l];
            if (f >= layer.from) {
                const int glow = f < 120 ? 12 * (f - layer.from) : 255 - 12 * (f - 120);
                Rot(320, 240, layer.scale, layer.turn * f, image[6], BLEND_ADD, glow);
            }
            if (f != layer.ringFrame) continue;
            for (int k = 50 + 40 * l; k < 90 + 40 * l; ++k) {
                int* r = rings.SpawnAt(k - 50);
                r[1] = Tr(Cosine(36 * k * DEG) * layer.radius + 320);
                r[2] = Tr(Sine(36 * k * DEG) * layer.radius + 240);
                r[3] = 36 * k + layer.turnOut;
                r[4] = 10 + 5 * ((k - 50 - 40 * l) / 8);
                r[5] = 7;
            }
        }
        for (int i = 0; i < rings.count; ++i) {
            int* r = rings.Rec(i);
            if (r[0] < 1) continue;
            Rot(r[1], r[2], r[0] * 0.12 + 0.01, r[3] * DEG, image[7], BLEND_ADD, 2800 - 20 * f);
            ++r[0];
            Advance(r, r[3], r[4]);
        }
        Cue(this, f, 30, {0, 1, 3});
        Cue(this, f, 50, {4, 5, 6});
        Cue(this, f, 60, {2, 5, 6, 7});
        return Done(f, 140);
    }
};

}  // namespace

void RegisterNessaretSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 246);
    REGISTER_SPELL(r, 247);
    REGISTER_SPELL(r, 248);
    REGISTER_SPELL(r, 249);
}

}  // namespace party_spells
