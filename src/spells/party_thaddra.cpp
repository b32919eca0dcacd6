// Thaddra's spells 81-84: the death scythe, the blood rain, the cursed miasma and the
// judgement.
#include "platform/asset_names.h"
#include "spells/party_spells_66_99.h"

using namespace anim;
using namespace assets;

namespace party_spells {

namespace {

// ---------------------------------------------------------------------------
// 81: three sweeping arcs and three slashes across the target, each slash scattering
// sparks under a white flash.

// A slash at s (c frames old): the blade twice (the second widening at `wideScale`,
// turned by `wideAngle`), a copy sweeping through `sweep`, and two counter-turning flares.
void Slash(Point s, int c, double wideScale, double wideAngle, Point sweep, int blade, int flare) {
    // The blade's first copy fades from 300 by 15 for each frame of age. Both callers pass ages 0
    // to 20, so the copy reaches 0 on the last frame of its slash.
    Rot(s.x, s.y, 2, 0, blade, BLEND_ADD, 300 - 15 * c);
    Rot(s.x, s.y, wideScale, wideAngle, blade, BLEND_ADD, 300 - 15 * c);
    // This copy keeps full alpha and grows by half a unit per frame. The callers move it 100 to
    // the right per frame. In the first slash it goes from a.x-180 at c=0 to a.x+1820 at c=20.
    Rot(sweep.x, sweep.y, 0.5 * c + 1, 0, blade, BLEND_ADD, 255);
    // The two flares turn opposite ways at 0.07 per frame and fade at different rates. 300-20c is
    // gone at c=15, while 300-18c lasts to about c=17.
    Rot(s.x, s.y, 0.07 * c + 0.5, 0.07 * c, flare, BLEND_ADD, 300 - 20 * c);
    Rot(s.x, s.y, 0.09 * c + 0.7, -0.07 * c, flare, BLEND_ADD, 300 - 18 * c);
}

class CSpell81 : public CSpell {
public:
    // Setup fills in the battle figures before anything is loaded. Animate then draws image[0] to
    // image[3] and cues sounds 0 to 5, which matches the lengths of the two lists given to
    // LoadAll.
    explicit CSpell81(CBattle* b) {
        Setup(b, "デスサイズ",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 32, .attackCoef = 165,
               .defenceCoef = 50, .power = 100, .multiplier = 165, .accuracy = 110, .hasStatusStage = 1,
               .element = ELEMENT_NONE, .gaugeAfter = 4500, .deathChance = 40});
        LoadAll(this,
                {"img/Spell_Spell81_Graph0.png", "img/Spell_Spell49_Graph1.png", "img/Spell_Spell49_Graph0.png",
                 "img/Spell_Spell81_Graph3.png"},
                {"wav/swing08.wav", SOUND_SLASH_001R, "wav/swing08_e.wav", SOUND_SLASH_001, SOUND_SLASH_003,
                 SOUND_METALHIT_001});
    }
    // Animate is called with the frame number f. It draws arcs starting at 30, 45 and 60, slashes
    // at 45 and 60, and a vertical cut at 80. Done(f, 140) sets frame 140 as the end.
    int Animate(int f) override {
        Dim(this, f, DimGone(140));
        const Point a = TargetEnemy(this);
        // The arc's angle counts down 16 units per frame through DEG. Its alpha 600-10f is 300 at
        // f=30 and 0 at f=60, so it fades across exactly its window.
        if (In(f, 30, 60)) Rot(a.x + 8, a.y + 40, 1.6, (370 - 16 * f) * DEG, image[0], BLEND_ADD, 600 - 10 * f);
        if (In(f, 45, 65)) {
            const int c = f - 45;
            // The wide scale here counts from f-40, not from c. At f=45 it is already 3.5, while
            // the second slash starts its wide scale at 2.5.
            Slash({a.x + 20, a.y - 40}, c, 0.2 * (f - 40) + 2.5, -0.7326666666666668,
                  {a.x + 100 * c - 180, a.y - 40}, image[1], image[2]);
        }
        // Alpha 750-10f is 300 at f=45 and reaches 0 at f=75, the end of this arc's window.
        if (In(f, 45, 75)) Rot(a.x + 58, a.y + 80, 1.6, (560 - 16 * f) * DEG, image[0], BLEND_ADD, 750 - 10 * f);
        if (In(f, 60, 80)) {
            const int d = f - 60;
            Slash({a.x + 70, a.y + 20}, d, 0.2 * d + 2.5, -0.8722222222222223, {a.x + 100 * d - 130, a.y + 20},
                  image[1], image[2]);
        }
        // The last arc turns the other way because its angle is negated. It is larger, at 2.4, and
        // its alpha 1900-20f runs from 700 at f=60 to 0 at f=95.
        if (In(f, 60, 95)) Rot(a.x, a.y, 2.4, -(830 - 22 * f) * DEG, image[0], BLEND_ADD, 1900 - 20 * f);
        // The third cut repeats Slash's layout inline, with a vertical sweep in place of the
        // horizontal one. Everything drawn here fades by 12 per age frame.
        if (In(f, 80, 120)) {
            const int e = f - 80;
            Rot(a.x, a.y, 2, 1.5700000000000003, image[1], BLEND_ADD, 200 - 12 * e);
            Rot(a.x, a.y, 0.3 * e + 5, -2.006111111111111, image[1], BLEND_ADD, 200 - 12 * e);
            // The sweeping copy falls 150 per frame from a.y-300 and grows by one scale unit per
            // frame, e.g. at e=4 it is at a.y+300 with scale 5.
            Rot(a.x, a.y + 150 * e - 300, e + 1, 1.5700000000000003, image[1], BLEND_ADD, 255);
            Rot(a.x, a.y, 0.14 * e + 0.8, 0.07 * e, image[2], BLEND_ADD, 300 - 12 * e);
            Rot(a.x, a.y, 0.15 * e + 1, -0.07 * e, image[2], BLEND_ADD, 300 - 12 * e);
        }
        // The pool has 120 records of 7 ints. The three bursts use the ranges 0 plus 30, 30 plus
        // 30 and 60 plus 60, which fill the pool with no overlap. Each burst fires once, on a
        // slash's first frame, at that slash's centre.
        Pool sparks(this, 0, 120, 7);  // (age, x, y, vx, vy, size, fade)
        if (f == 45) SparkBurst(sparks, 0, 30, a.x + 20, a.y - 40, {8, 1, 0, 20, 15});
        if (f == 60) SparkBurst(sparks, 30, 30, a.x + 70, a.y + 20, {8, 1, 0, 20, 15});
        // The vertical cut's burst is twice as large as a slash burst, at 60 records, and its
        // second setting is 12 where the slashes use 8.
        if (f == 80) SparkBurst(sparks, 60, 60, a.x, a.y, {12, 2, 0, 20, 15});
        DrawSparks(sparks, image[3], 0);
        // Each slash flashes from 100 down to 10 over its first ten frames.
        if (In(f, 45, 54)) WhiteFlash(this, 100 - 10 * (f - 45), 0);
        if (In(f, 60, 69)) WhiteFlash(this, 100 - 10 * (f - 60), 0);
        // Alpha 800-8f is 160 at f=80 and falls to 8 at f=99.
        if (In(f, 80, 99)) WhiteFlash(this, 800 - 8 * f, 0);
        // Sound 5 goes with each cut, paired with a different swing sound each time. Sound 0 plays
        // alone with the first arc.
        Cue(this, f, 30, {0});
        Cue(this, f, 45, {1, 5, 2});
        Cue(this, f, 60, {3, 5, 0});
        Cue(this, f, 80, {4, 5});
        return Done(f, 140);
    }
};

// ---------------------------------------------------------------------------
// 82: ninety drops fly in from the left edge, each trailing rising pieces.
class CSpell82 : public CSpell {
public:
    explicit CSpell82(CBattle* b) {
        Setup(b, "ブラッドレイン",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .spCost = 48,
               .attackCoef = 150, .defenceCoef = 50, .power = 100, .multiplier = 165, .accuracy = 125,
               .hasStatusStage = 1, .element = ELEMENT_COLD, .gaugeAfter = 4000, .deathChance = 40});
        LoadAll(this,
                {"img/Spell_Spell81_Graph3.png", "img/Spell_Spell49_Graph1.png", "img/Spell_Spell49_Graph0.png",
                 "img/Spell_Spell81_Graph3.png"},
                {SOUND_DARK_01, SOUND_DARK_03, "wav/power34.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(140));
        // There are 90 drop records. Drop i is spawned on frame 30+i, so frames 30 to 119 add
        // exactly one each and fill the pool.
        Pool drops(this, 0, 90, 6);        // (age, x, y, vx, vy, vertical acceleration)
        // Pieces use their own range starting at 1000, so they never share records with the drops.
        // The search below depends on a zero age meaning the record is free.
        Pool pieces(this, 1000, 2000, 4);  // (age, x, y, rise); age 0 = free
        if (In(f, 30, 119)) {
            int* r = drops.SpawnAt(f - 30);
            // Each drop starts at x=-20, just off the left edge, at a random height. It moves
            // right at least 20 per frame, with a small vertical speed and a vertical acceleration
            // that changes that speed each frame.
            r[1] = -20;
            r[2] = RandomUpTo(480);
            r[3] = RandomUpTo(20) + 20;
            r[4] = RandomUpTo(24) - 12;
            r[5] = RandomUpTo(2) - 1;
        }
        // Nothing is freed while the drops move, so each first free record lies past the
        // one taken before it.
        int next = 0;
        for (int i = 0; i < drops.count; ++i) {
            int* r = drops.Rec(i);
            // Records that have not been spawned yet still have age 0 and are skipped.
            if (r[0] < 1) continue;
            Rot(r[1], r[2], 1, 0, image[0], BLEND_ADD, 255);
            Rot(r[1], r[2], 1, 0, image[0], BLEND_ADD, 255);
            // The drop is moved after it is drawn, so it first appears at its spawn point. The new
            // piece below is left at the moved position.
            ++r[0];
            r[1] += r[3];
            r[2] += r[4];
            r[4] += r[5];
            while (next < pieces.count && pieces.Rec(next)[0] != 0) ++next;
            // Once all 2000 piece records are taken, next stays at count. Every later drop in the
            // frame then skips the search and adds no piece.
            if (next < pieces.count) {
                int* t = pieces.Rec(next);
                // Age 1 marks the record as taken. The piece starts where the drop now is, with a
                // rise speed of at least 2.
                t[0] = 1;
                t[1] = r[1];
                t[2] = r[2];
                t[3] = RandomUpTo(6) + 2;
            }
        }
        for (int i = 0; i < pieces.count; ++i) {
            int* r = pieces.Rec(i);
            const int age = r[0];
            // Only pieces aged 1 to 19 are live. Free records (age 0) are skipped here.
            if (!In(age, 1, 19)) continue;
            // A piece rises age × rise above where it was left and fades 15 per frame. Its alpha
            // is 240 at age 1 and 0 at age 17.
            Rot(r[1], r[2] - age * r[3], 0.35, 0, image[0], BLEND_ADD, 255 - 15 * age);
            // At age 20 the whole record is zeroed, which frees it. This runs after the drop loop,
            // so no record is freed while the drops are still searching.
            if (++r[0] == 20) r[0] = r[1] = r[2] = r[3] = 0;
        }
        // Alpha 480-8f is 240 at f=30 and falls to 8 at f=59.
        if (In(f, 30, 59)) WhiteFlash(this, 480 - 8 * f, 0);
        Cue(this, f, 30, {0, 1});
        // Sound 2 repeats every third frame from 30 to 117, which is 30 plays.
        if (In(f, 30, 117) && (f - 30) % 3 == 0) Play(this, 2);
        return Done(f, 140);
    }
};

// ---------------------------------------------------------------------------
// 83: two turning quads and a swelling glow at the lower centre, streaks rising from the
// bottom; the poison grows with the caster's level.
class CSpell83 : public CSpell {
public:
    explicit CSpell83(CBattle* b) {
        // When Caster gives null, the poison value becomes 0. Otherwise it is 25 per level, e.g.
        // 100 at level 4.
        const CChara* c = Caster(b);
        Setup(b, "カースドミアズマ",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 60, .attackCoef = 50,
               .defenceCoef = 50, .power = 100, .multiplier = 100, .accuracy = 150, .hasStatusStage = 1,
               .element = ELEMENT_SOUL, .gaugeAfter = 5000,
               .ailment = Ailments{.poison = 25 * (c ? c->level : 0), .paralysis = 30}, .deathChance = 30,
               .buff = Buffs{.defence = -20, .spirit = -20, .agility = -20, .evasion = -150}});
        LoadAll(this,
                {"img/Spell_Spell83_Graph0.png", "img/Spell_Spell16_Graph1.png", "img/Spell_Spell81_Graph3.png",
                 "img/Spell_Spell83_Graph3.png"},
                {SOUND_MAGIC_02, SOUND_MAGIC_27, "wav/00.wav", SOUND_MAGIC_25});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(150));
        const bool shown = In(f, 30, 139);
        if (shown) {
            const float ff = static_cast<float>(f);
            // One quad shrinks from scale 5 by 0.1 per frame while the other grows from 0.3 by
            // 0.04. At f=80 they are at 0 and 2.3. Their y scale is a quarter of x, which flattens
            // them, and the alpha 8f-240 starts at 0 on f=30.
            for (float s : {5 - 0.1f * (ff - 30), 0.04f * (ff - 30) + 0.3f})
                Quad(image[3], 200, 200, 0.18f * ff, s, s / 4, 320, 340, BLEND_ADD, 8 * f - 240);
            // The glow grows 0.6 per frame from f=30. A second copy starts growing at f=60, a
            // third as fast.
            Rot(320, 340, 0.6 * (f - 30), 0, image[0], BLEND_ADD, 128);
            if (f >= 60) Rot(320, 340, 0.2 * (f - 60), 0, image[0], BLEND_ADD, 128);
        }
        // There are 546 records, which is six per frame for frames 30 to 120 (91 frames).
        Pool streaks(this, 0, 546, 7);  // (age, x, y, bottom rise, top rise, width, kind)
        if (In(f, 30, 120)) {
            for (int q = 0; q < 6; ++q) {
                // Frame f writes records 6(f-30) to 6(f-30)+5 directly, without a free check. At
                // f=120 the last record written is 545.
                int* r = streaks.Rec(6 * (f - 30) + q);
                // A starting age of 0 leaves the record undrawn, since the draw loop skips ages
                // below 1 and so never ages it.
                r[0] = RandomUpTo(10);
                // x lies up to 3f to either side of 320, so the spread widens as the spell goes
                // on: up to 90 at f=30 and up to 360 at f=120.
                r[1] = RandomUpTo(1) == 1 ? 320 + RandomUpTo(3 * f) : 320 - RandomUpTo(3 * f);
                r[2] = 480 - RandomUpTo(200);
                r[3] = RandomUpTo(8) + 8;
                r[4] = RandomUpTo(10) + 17;
                r[5] = RandomUpTo(4) + 4;
                // Kind 3 is drawn 50 wide with image[2]. Kind 1 uses image[1] and kind 2 uses
                // image[2], both at the record's random width.
                r[6] = RandomUpTo(7) == 0 ? 3 : RandomUpTo(1) + 1;
            }
        }
        if (shown) {
            for (int i = 0; i < streaks.count; ++i) {
                int* r = streaks.Rec(i);
                const int age = r[0];
                if (age < 1) continue;
                const int w = r[6] == 3 ? 50 : r[5];
                // The top edge climbs r[4] per frame and the bottom r[3]. With these ranges the
                // top climbs faster, so each streak lengthens as it rises. Alpha drops 10 per
                // frame of age.
                Stretch(r[1], r[2] - r[4] * age, r[1] + w, r[2] - r[3] * age, r[6] == 1 ? image[1] : image[2],
                        BLEND_ADD, 255 - 10 * age);
                // Streaks age only while shown is true, so they stop moving after frame 139.
                ++r[0];
            }
        }
        if (In(f, 30, 59)) WhiteFlash(this, 480 - 8 * f, 0);
        // This flash climbs from below zero at f=110 to 247 at f=139. The next line then takes
        // over, falling from 240 at f=140 to 24 at f=149.
        if (In(f, 110, 139)) WhiteFlash(this, 8 * f - 865, 0);
        if (In(f, 140, 149)) WhiteFlash(this, 3600 - 24 * f, 0);
        Cue(this, f, 30, {0, 1, 3});
        Cue(this, f, 100, {2});
        return Done(f, 150);
    }
};

// ---------------------------------------------------------------------------
// 84: a huge picture on the target's column shrinks, three turned layers widen below the
// target and forty shards fade around it.
class CSpell84 : public CSpell {
public:
    explicit CSpell84(CBattle* b) {
        Setup(b, "断罪",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 54, .attackCoef = 200,
               .defenceCoef = 50, .power = 100, .multiplier = 250, .accuracy = 125, .hasStatusStage = 1,
               .element = ELEMENT_SOUL, .gaugeAfter = 4000, .deathChance = 70});
        LoadAll(this,
                {"img/Spell_Spell382_Graph3.png", "img/Spell_Spell125_Graph1.png", "img/Spell_Spell81_Graph3.png",
                 "img/Spell_Spell330_Graph3.png"},
                {SOUND_METALHIT_001, SOUND_SLASH_003, SOUND_SONIC_005, "wav/freeze07.wav", "wav/chari15_a.wav",
                 "wav/warp02.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(90));
        const Point a = TargetEnemy(this);
        if (f >= 30) {
            const int d = f - 30;
            // A huge picture on the target's x, at screen y 240, shrinks from scale 36 by 0.6 per
            // frame. Its alpha 405-5f is 255 at f=30 and reaches 0 at f=81.
            Rot(a.x, 240, 36 - 0.6 * d, 0, image[0], BLEND_ADD, 405 - 5 * f);
            // The three layers widen at different rates: 0.2, 0.3 and 1 per frame. They share
            // alpha 1100-20f, which is 500 at f=30 and 0 at f=55.
            for (double s : {0.2 * d + 3, 0.3 * d + 5, d + 1.0})
                Rot(a.x, a.y + 80, s, 1.57, image[3], BLEND_ADD, 1100 - 20 * f);
        }
        Pool shards(this, 0, 50, 5);  // (age, x, y, size in tenths, fade)
        // Frames 30 to 39 each ask for four shards, 40 in all, in the 50-record pool. The loop
        // stops early if FirstFree reports no free record.
        if (In(f, 30, 39)) {
            for (int k = 0; k < 4; ++k) {
                const int j = shards.FirstFree();
                if (j < 0) break;
                int* r = shards.SpawnAt(j);
                r[1] = a.x + 200 - RandomUpTo(400);
                // The record index pushes a shard down by 15 per index. Shard 0 sits around
                // a.y-180 and shard 39 around a.y+405, each less a random amount.
                r[2] = a.y + 15 * j - 180 - RandomUpTo(240);
                // The size is stored in tenths, from 0.5 upward, and divided by 10.0 when drawn.
                r[3] = RandomUpTo(18) + 5;
                r[4] = RandomUpTo(8) + 4;
            }
        }
        for (int i = 0; i < shards.count; ++i) {
            int* r = shards.Rec(i);
            const int age = r[0];
            if (!In(age, 1, 64)) continue;
            // Each shard fades at its own rate of at least 4 per frame, e.g. a rate of 4 leaves
            // alpha 3 at age 63.
            Rot(r[1], r[2], r[3] / 10.0, 0, image[1], BLEND_ADD, 255 - age * r[4]);
            ++r[0];
        }
        // Alpha 300-6f is 120 at f=30 and falls to 6 at f=49.
        if (In(f, 30, 49)) WhiteFlash(this, 300 - 6 * f, 0);
        // All six sounds start together on frame 30.
        Cue(this, f, 30, {0, 1, 2, 3, 4, 5});
        return Done(f, 90);
    }
};

}  // namespace

// The four spell classes in this file are registered under their numbers.
void RegisterThaddraSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 81);
    REGISTER_SPELL(r, 82);
    REGISTER_SPELL(r, 83);
    REGISTER_SPELL(r, 84);
}

}  // namespace party_spells
