// Enemy actions 392 and 393, Gideral's blows that wear the party out: a single cut on one
// member (the script of his own spell 256) and a storm of pillars and glyphs over a turning
// disc. Each takes 1 TP from the members it strikes on its last frame, never below 0.
#include <cmath>

#include "party/chara.h"
#include "party/party.h"
#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"
#include "spells/spell_factory.h"

using namespace anim;
using namespace assets;

namespace {

// The member in front slot 0-3 loses 1 TP and stays at 0 or more; an empty or
// out-of-range slot is left alone.
void TireFrontMember(const CSpell* s, int slot) {
    if (!In(slot, 0, FRONT_SLOTS - 1)) return;
    const int member = s->battle->party->formation[slot];
    if (!In(member, 0, CHARA_COUNT - 1)) return;
    CChara* c = s->battle->party->chara[member];
    if (c && c->tp > 0) --c->tp;
}

// 392: nine slashes, bursts and sparks on the target member's panel.
class CSpell392 : public CSpell {
public:
    explicit CSpell392(CBattle* b) {
        Setup(b, "斬鉄",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 100, .magicCoef = 100,
               .defenceCoef = 50, .spiritCoef = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
               .element = ELEMENT_NONE, .gaugeAfter = 5000});
        scripts::LoadSingleCut(this);
    }
    int Animate(int f) override {
        const int end = scripts::SingleCut(this, f, TargetPanel(this));
        if (end) TireFrontMember(this, Target(this));
        return end;
    }
};

// 393: a turning disc, a ring of lights, inverted pillars rising over the field and glyphs
// blooming across it; every front member loses 1 TP.
class CSpell393 : public CSpell {
public:
    explicit CSpell393(CBattle* b) {
        Setup(b, "覇王絶刃",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .attackCoef = 70, .magicCoef = 70,
               .defenceCoef = 50, .spiritCoef = 50, .power = 100, .multiplier = 135, .accuracy = 9999999,
               .element = ELEMENT_NONE, .gaugeAfter = 2500});
        LoadAll(this,
                {"img/Spell_Spell203_Graph3.png", "img/Spell_Spell16_Graph1.png", "img/Spell_Spell81_Graph3.png",
                 "img/Spell_Spell260_Graph0.png", "img/Spell_Spell346_Graph0.png", "img/Spell_Spell346_Graph1.png",
                 "img/Spell_Spell346_Graph2.png"},
                {"wav/01.wav", SOUND_MAGIC_15, SOUND_SONIC_004, SOUND_MIND_001, "wav/power07.wav", "wav/00.wav",
                 SOUND_MAGIC_13});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(150));
        if (In(f, 30, 149)) {
            const float e = static_cast<float>(0.3 + 0.04 * (f - 30));
            Quad(image[3], 200, 200, 0.18f * static_cast<float>(f), e, e / 4, 320, 300, BLEND_ADD, 4 * (f - 30));
        }
        Lights(f);
        Pillars(f);
        Glyphs(f);
        if (f >= 130) WhiteFlash(this, 13 * (f - 130), 1);
        Cue(this, f, 30, {0, 1, 2});
        if (In(f, 30, 116) && f % 2 == 0) Cue(this, f, f, {3});
        if (In(f, 30, 85) && f % 5 == 0) Cue(this, f, f, {0});
        Cue(this, f, 50, {5});
        Cue(this, f, 100, {6});  // sound 4 is never started
        if (f == 150)
            for (int slot = 0; slot < FRONT_SLOTS; ++slot) TireFrontMember(this, slot);  // reserves keep theirs
        return Done(f, 150);
    }

private:
    // Fourteen lights on a ring along the bottom edge that swings narrower and then wide
    // the other way: (age, x, y, angle in degrees, spare, radius, radius step).
    void Lights(int f) {
        Pool lights(this, 0, 14, 7);
        if (f == 30) {
            for (int i = 0; i < lights.count; ++i) {
                int* r = lights.SpawnAt(i);
                r[1] = static_cast<int>(std::cos(20 * i * DEG) * 120 + 320);
                r[2] = 480;
                r[3] = 20 * i;
                r[5] = 120;
                r[6] = -4;
            }
        }
        for (int i = 0; i < lights.count; ++i) {
            int* r = lights.Rec(i);
            const int age = r[0];
            if (age < 1) continue;
            Rot(r[1], r[2], age < 70 ? 1.5 : 1.5 + 0.1 * (age - 70), 1.57, image[0], BLEND_ADD, 1500 - 10 * f);
            ++r[0];
            r[1] = static_cast<int>(std::cos(r[3] * DEG) * r[5] + 320);
            r[3] += 8;
            r[5] += r[6];
        }
    }
    // Inverted pillars rising from the lower field, in a band that widens with the frame:
    // (age, x, y, low rise, high rise, width, kind); kind 3 is a wide pillar of image 2.
    void Pillars(int f) {
        Pool pillars(this, 98, 486, 7);
        for (int n = 0; In(f, 30, 120) && n < 6; ++n) {
            const int k = pillars.FirstFree();
            if (k < 0) break;
            int* r = pillars.Rec(k);
            r[0] = RandomUpTo(10);  // an age of 0 leaves the record free: the start is lost
            r[1] = 320 + 3 * f - RandomUpTo(6 * f);
            r[2] = 480 - RandomUpTo(200);
            r[3] = 8 + RandomUpTo(8);
            r[4] = 17 + RandomUpTo(10);
            r[5] = 4 + RandomUpTo(4);
            r[6] = RandomUpTo(7) == 0 ? 3 : 1 + RandomUpTo(1);
        }
        if (!In(f, 30, 149)) return;
        for (int i = 0; i < pillars.count; ++i) {
            int* r = pillars.Rec(i);
            const int age = r[0];
            if (age < 1) continue;
            const bool wide = r[6] == 3;
            const int picture = wide ? image[2] : image[In(r[6], 1, 2) ? r[6] : 1];
            const int w = wide ? 50 : r[5];
            Stretch(r[1], r[2] - r[4] * age, r[1] + w, r[2] - r[3] * age, picture, BLEND_INVERT, 255 - 10 * age);
            ++r[0];
        }
        Blend(BLEND_NONE, 0);
    }
    // Glyphs blooming at random points, never fading before the end: (age, x, y, angle in
    // degrees, size, picture).
    void Glyphs(int f) {
        Pool glyphs(this, 3600, 100, 6);
        if (In(f, 30, 90) && f % 2 == 0) {
            if (int* r = glyphs.Spawn()) {
                r[1] = RandomUpTo(640);
                r[2] = 200 + RandomUpTo(120);
                r[3] = 180 * RandomUpTo(1);
                r[4] = 30 + RandomUpTo(120);
                r[5] = 4 + RandomUpTo(1);
            }
        }
        for (int i = 0; i < glyphs.count; ++i) {
            int* r = glyphs.Rec(i);
            const int age = r[0];
            if (age < 1) continue;
            Rot(r[1], r[2], r[4] / 100.0, r[3] * DEG, image[r[5]], BLEND_ADD, 5 * age);
            if (age >= 20) Rot(r[1], r[2], r[4] / 2000.0 * age, -1.57, image[6], BLEND_ADD, 5 * age);
            ++r[0];
        }
    }
};

}  // namespace

void RegisterEnemyActions392to393(SpellRegistry& r) {
    REGISTER_SPELL(r, 392);
    REGISTER_SPELL(r, 393);
}
