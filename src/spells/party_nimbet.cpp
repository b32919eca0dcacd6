// Nimbet's spells 61-63: the venom orbs, the venom mist and the spore burst.
#include <cmath>

#include "platform/asset_names.h"
#include "spells/party_spells_36_63.h"

using namespace anim;
using namespace assets;

namespace party_spells {

namespace {

// A record (age, x, y, heading in degrees, speed, turn, ...) moves by its heading, each
// step truncated toward zero, and then turns.
void MoveByHeading(int* r) {
    // The heading is in degrees, so it is scaled by DEG before the cosine and sine, and each step
    // is cut toward zero. Example: heading 45 at speed 10 gives about 7.07 on each axis, so x and
    // y each move by 7. Heading 180 at speed 5 moves x by -5 and y by 0, since the tiny sine term
    // truncates away.
    const double h = r[3] * DEG;
    r[1] += static_cast<int>(std::cos(h) * r[4]);
    r[2] += static_cast<int>(std::sin(h) * r[4]);
    // The turn is added after the move, so this frame's step still uses the old heading and the
    // new one takes effect on the next call.
    r[3] += r[5];
}

// A mote (age, x, y, heading, speed, turn, lifetime, size) rolled at a random point of the
// field: heading, speed 5-10, turn ±(2-7), the given lifetime and size 3-9.
void SpawnMote(Pool& motes, int index, int lifetime) {
    // When SpawnAt returns null, the mote is not placed and nothing is written.
    int* r = motes.SpawnAt(index);
    if (!r) return;
    r[1] = RandomUpTo(640);
    r[2] = RandomUpTo(400);
    r[3] = RandomUpTo(360);
    r[4] = 5 + RandomUpTo(5);
    r[5] = NegateOnCoin(2 + RandomUpTo(5));
    r[6] = lifetime;
    r[7] = 3 + RandomUpTo(6);
}

// Motes fly while age < lifetime (added at 7 × age), then burst for 15 frames; the burst
// is tested after the flight step on the age as it then stands.
template <class Fly, class Burst>
void DrawMotes(Pool& motes, const Fly& fly, const Burst& burst) {
    for (int i = 0; i < motes.count; ++i) {
        int* r = motes.Rec(i);
        // Records with an age below 1 are not live and are skipped.
        if (r[0] < 1) continue;
        // In flight a mote is drawn at its current spot first, then aged, then moved, so what is
        // drawn trails the move by one frame.
        if (r[0] < r[6]) {
            fly(r);
            ++r[0];
            MoveByHeading(r);
        }
        // This test reads the age the flight step just raised, so a mote bursts on the same frame
        // its flight ends. Example: with lifetime 30, age 29 flies and becomes 30, then draws
        // burst step u = 0 and becomes 31. u runs 0 to 14, and from age 45 on neither branch runs.
        if (r[0] >= r[6] && r[0] < r[6] + 15) {
            burst(r, r[0] - r[6]);
            ++r[0];
        }
    }
}

// ---------------------------------------------------------------------------
// 61: four orbs leave the target on curling paths and drop sparks that burst.
class CSpell61 : public CSpell {
public:
    explicit CSpell61(CBattle* b) {
        Setup(b, "ヴェノムオーブ",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 28, .attackCoef = 150,
               .defenceCoef = 50, .power = 100, .multiplier = 200, .accuracy = 125, .hasStatusStage = 1,
               .element = ELEMENT_NATURE, .gaugeAfter = 4500,
               .ailment = Ailments{.poison = CasterPoison(b, 100)}});
        // The order of these loads is the order of image[] below: image[0] the orb, image[1] the
        // spark glow, image[2] and image[3] the burst layers. The sounds likewise become 0 to 3
        // for Cue and Play.
        LoadPicture("img/Spell_Spell6_Graph0.png");
        LoadPicture("img/Spell_Spell10_Graph1.png");
        LoadPicture("img/Spell_Spell46_Graph0.png");
        LoadPicture("img/Spell_Spell10_Graph0.png");
        LoadSoundFile("wav/don14.wav");
        LoadSoundFile(SOUND_MAGIC_24);
        LoadSoundFile(SOUND_MAGIC_25);
        LoadSoundFile(SOUND_GUN_002);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(140));
        const Point t = TargetEnemy(this);
        Pool orbs(this, 0, 4, 6);       // (age, x, y, heading, speed, turn)
        Pool sparks(this, 100, 100, 3);  // (age, x, y)
        // All four orbs leave the target together on frame 30. Each takes a random heading at
        // speed 10 and turns ±(4-9) degrees a frame.
        if (f == 30) {
            for (int i = 0; i < orbs.count; ++i) {
                int* r = orbs.SpawnAt(i);
                r[1] = t.x;
                r[2] = t.y;
                r[3] = RandomUpTo(360);
                r[4] = 10;
                r[5] = NegateOnCoin(4 + RandomUpTo(6));
            }
        }
        // Sparks are drawn before the orbs move, so a spark spawned below first shows on the next
        // frame. Ages 1-29 glow at full size. Ages 30-44 burst with u = 0 to 14 while the alpha
        // falls 40 or 50 a step.
        for (int k = 0; k < sparks.count; ++k) {
            int* r = sparks.Rec(k);
            const int a = r[0];
            if (!In(a, 1, 44)) continue;
            if (a <= 29) {
                Rot(r[1], r[2], 1, 0, image[1], BLEND_ADD, 255);
            } else {
                const int u = a - 30;
                Rot(r[1], r[2] + 8, 0.2 + 0.06 * u, 0.1 * u, image[2], BLEND_ADD, 600 - 40 * u);
                Rot(r[1], r[2] + 8, 0.15 + 0.08 * u, -0.1 * u, image[2], BLEND_ADD, 600 - 50 * u);
                Rot(r[1], r[2] + 8, 0.15 + 0.1 * u, 0, image[3], BLEND_ADD, 600 - 40 * u);
            }
            ++r[0];
        }
        for (int i = 0; i < orbs.count; ++i) {
            int* r = orbs.Rec(i);
            if (!In(r[0], 1, 60)) continue;
            // Orbs live for ages 1 to 60, and their alpha falls from 600 by 10 per age.
            Rot(r[1], r[2], 1, r[3] * DEG, image[0], BLEND_ADD, 600 - 10 * r[0]);
            ++r[0];
            MoveByHeading(r);
            // Every fourth age an orb drops a spark where it now stands. Ages 4, 8, ..., 60 give
            // 15 sparks per orb, 60 in all.
            if (r[0] % 4 == 0) {
                // Slot r[0] + i never repeats. The four orbs share an age, so i (0-3) keeps them
                // apart, and the next drop comes 4 ages later, past that range. The highest slot
                // used is 63.
                if (int* s = sparks.SpawnAt(r[0] + i)) {
                    s[1] = r[1];
                    s[2] = r[2];
                }
            }
        }
        if (In(f, 30, 39)) WhiteFlash(this, 100 - 10 * (f - 30), 0);
        Cue(this, f, 30, {0, 1});
        Cue(this, f, 50, {2});
        // Sound 3 repeats every six frames from frame 54 to 120, twelve plays in all.
        if (In(f, 50, 120) && (f - 30) % 6 == 0) Play(this, 3);
        return Done(f, 140);
    }
};

// ---------------------------------------------------------------------------
// 62: sixty motes wander over the field and burst, under two turning lights.
class CSpell62 : public CSpell {
public:
    explicit CSpell62(CBattle* b) {
        Setup(b, "ヴェノムミスト",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 50, .attackCoef = 125,
               .defenceCoef = 50, .power = 100, .multiplier = 200, .accuracy = 110, .hasStatusStage = 1,
               .element = ELEMENT_NATURE, .gaugeAfter = 3600,
               .ailment = Ailments{.poison = CasterPoison(b, 70)}});
        LoadPicture("img/Spell_Spell6_Graph0.png");
        LoadPicture("img/Spell_Spell46_Graph0.png");
        LoadPicture("img/Spell_Spell10_Graph0.png");
        LoadPicture("img/Spell_Spell7_Graph0.png");
        LoadSoundFile(SOUND_MAGIC_03);
        LoadSoundFile("wav/power04.wav");
        LoadSoundFile("wav/hit_p09.wav");
        LoadSoundFile(SOUND_GUN_002);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(140));
        if (In(f, 30, 89)) {
            const int t = f - 30;
            // Two counter-turning lights shrink from scale 4.8 and 9.6 to 0.08 and 0.16 at t = 59,
            // while their alpha climbs by 3 a frame. Their turn follows f and their size follows
            // t.
            Rot(320, 180, 4.8 - 0.08 * t, 0.1 * f, image[3], BLEND_ADD, 3 * t);
            Rot(320, 180, 9.6 - 0.16 * t, -0.1 * f, image[3], BLEND_ADD, 3 * t);
        }
        Pool motes(this, 0, 60, 8);
        // One mote a frame fills slots 0-59, and its lifetime falls as the frame rises. Under
        // integer division, frame 30 gives 60/2 + 30 = 60 and frame 89 gives 1/2 + 30 = 30. So the
        // first mote bursts about frame 90 and the last about frame 119.
        if (In(f, 30, 89)) SpawnMote(motes, f - 30, (90 - f) / 2 + 30);
        DrawMotes(
            motes,
            [&](int* r) { Rot(r[1], r[2], r[7] / 10.0, r[3] * DEG, image[0], BLEND_ADD, 7 * r[0]); },
            [&](int* r, int u) {
                // g = size / 3, from 1 to 3 for sizes 3-9, so larger motes burst wider.
                const double g = r[7] / 3.0;
                Rot(r[1], r[2] + 8, 0.06 * u * g + 0.2, 0.1 * u, image[1], BLEND_ADD, 600 - 40 * u);
                Rot(r[1], r[2] + 8, 0.08 * u * g + 0.15, -0.1 * u, image[1], BLEND_ADD, 600 - 50 * u);
                Rot(r[1], r[2] + 8, 0.08 * u * g + 0.15, 0, image[2], BLEND_ADD, 200 - 12 * u);
            });
        if (In(f, 90, 109)) WhiteFlash(this, 255 - 12 * (f - 90), 0);
        Cue(this, f, 30, {0, 1});
        // Two hit sounds play together every third frame from 90 to 129, fourteen times.
        if (In(f, 90, 130) && (f - 30) % 3 == 0) {
            Play(this, 2);
            Play(this, 3);
        }
        return Done(f, 140);
    }
};

// ---------------------------------------------------------------------------
// 63: seventy motes wander and burst while rings unfold from the screen centre.
class CSpell63 : public CSpell {
public:
    explicit CSpell63(CBattle* b) {
        Setup(b, "スポアバースト",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 68, .attackCoef = 200,
               .defenceCoef = 50, .power = 100, .multiplier = 225, .accuracy = 140, .element = ELEMENT_NATURE,
               .gaugeAfter = 3200});
        LoadPicture("img/Spell_Spell63_Graph0.png");
        LoadPicture("img/Spell_Spell63_Graph1.png");
        LoadPicture("img/Spell_Spell10_Graph1.png");
        LoadPicture("img/Spell_Spell10_Graph0.png");
        LoadSoundFile(SOUND_MAGIC_25);
        LoadSoundFile("wav/warp01.wav");
        LoadSoundFile("wav/warp02.wav");
        LoadSoundFile(SOUND_SLASH_003);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(140));
        Pool motes(this, 0, 100, 8);
        // Motes fill slots 0-69 of a 100-slot pool, each with a fixed lifetime of 30.
        if (In(f, 30, 99)) SpawnMote(motes, f - 30, 30);
        DrawMotes(
            motes,
            [&](int* r) { Rot(r[1], r[2], r[7] * 2 / 10.0, r[3] * DEG, image[2], BLEND_ADD, 7 * r[0]); },
            [&](int* r, int u) {
                Rot(r[1], r[2] + 8, 0.08 * u * r[7] / 3.0 + 0.15, 0, image[3], BLEND_ADD, 200 - 12 * u);
            });
        Pool rings(this, 1000, 1000, 3);  // (age, turn in hundredths of a radian, kind)
        // A wave of six rings starts every fourth frame from 70 to 138, eighteen waves in all.
        // Slots 6 × (f − 70) + i lie 24 apart per wave, so waves never share a slot, and the last
        // slot is 413 of 1000.
        if (f >= 70 && f <= 138 && (f - 70) % 4 == 0) {
            for (int i = 0; i < 6; ++i) {
                if (int* r = rings.SpawnAt(6 * (f - 70) + i)) {
                    // Angles are in hundredths of a radian. A spacing of 104 spreads the six rings
                    // about evenly round the circle, and 2f − 140 turns each new wave 0.08
                    // further. Frame 70 gives 0, 104, ..., 520.
                    r[1] = 104 * i + 2 * f - 140;
                    r[2] = i % 2;
                }
            }
        }
        for (int k = 0; k < rings.count; ++k) {
            int* r = rings.Rec(k);
            const int a = r[0];
            if (a < 1) continue;
            // Kind 0 turns one way and kind 1 the other, at 0.06 radians per age. The kind also
            // picks image[0] or image[1]. Size grows 6 and scale 0.01 per age.
            const double spin = r[2] == 0 ? 0.06 * a : -0.06 * a;
            RotAt(320, 240, 6 * a + 100, 6 * a + 100, 0.5 + 0.01 * a, r[1] / 100.0 + spin, image[r[2] == 0 ? 0 : 1],
                  BLEND_ADD, 255);
            ++r[0];
        }
        if (In(f, 60, 79)) WhiteFlash(this, 255 - 12 * (f - 60), 0);
        Cue(this, f, 30, {0});
        Cue(this, f, 60, {1, 2});
        // From frame 60, the slash sound plays every third frame while (f − 30) divides by 3: 60,
        // 63, ..., 138.
        if (In(f, 60, 139) && (f - 30) % 3 == 0) Play(this, 3);
        return Done(f, 140);
    }
};

}  // namespace

void RegisterNimbetSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 61);
    REGISTER_SPELL(r, 62);
    REGISTER_SPELL(r, 63);
}

}  // namespace party_spells
