// Zelis's spells 71-74: the wind dive, the cyclone, the tailwind and the gale slashes.
#include "battle/battle_rules.h"
#include "platform/asset_names.h"
#include "spells/party_spells_66_99.h"

using namespace anim;
using namespace assets;

namespace party_spells {

namespace {

// ---------------------------------------------------------------------------
// 71: a picture sinks onto the target, four layers widen there, nine turning quads stack
// up above it and the screen flashes.
class CSpell71 : public CSpell {
public:
    explicit CSpell71(CBattle* b) {
        Setup(b, "ウィンドダイブ",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 32, .attackCoef = 165,
               .defenceCoef = 50, .power = 100, .multiplier = 200, .accuracy = 115, .element = ELEMENT_WIND,
               .gaugeAfter = 6500});
        LoadAll(this,
                {"img/Spell_Spell33_Graph3.png", "img/Spell_Spell71_Graph1.png", "img/Spell_Spell6_Graph0.png",
                 "img/Spell_Spell72_Graph3.png", "img/Spell_Spell25_Graph1.png", "img/Spell_Spell54_Graph3.png"},
                {"wav/warp01.wav", "wav/warp02.wav", SOUND_SLASH_003, SOUND_FIRE_06});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(100));
        const Point a = TargetEnemy(this);
        // Over frames 30-49 the picture slides from 300 px above the target down to 15 px above
        // it. Its scale falls from 1.5 to 0.74 and its opacity climbs from 0 to 380.
        if (In(f, 30, 49))
            Rot(a.x, a.y - 300 + 15 * (f - 30), 1.5 - 0.04 * (f - 30), 0, image[2], BLEND_ADD, 20 * (f - 30));
        // b counts frames since frame 50. The first image[4] layer fades out at b = 21 and the
        // other two at b = 32. The image[5] layer starts at 400 and reaches zero at b = 40, which
        // is frame 90.
        if (f >= 50) {
            const int b = f - 50;
            Rot(a.x, a.y, 0.4 * b + 5, 0, image[4], BLEND_ADD, 255 - 12 * b);
            Rot(a.x, a.y, 0.3 * b + 3, 0, image[4], BLEND_ADD, 255 - 8 * b);
            Rot(a.x, a.y, 2.2 * b + 1, 0, image[4], BLEND_ADD, 255 - 8 * b);
            Rot(a.x, a.y, 0.4 * b + 1, 3.925, image[5], BLEND_ADD, 400 - 10 * b);
        }
        // Spawns fall on the even frames 50-66, so k runs from 0 to 8 and fills exactly these nine
        // records. Each step lifts the quad another 20 px and widens its step by 2.
        Pool quads(this, 8000, 9, 4);  // (age, lift, width step, unused)
        if (In(f, 50, 66) && (f - 50) % 2 == 0) {
            const int k = (f - 50) / 2;
            int* r = quads.SpawnAt(k);
            r[1] = 20 * k;
            r[2] = 4 + 2 * k;
        }
        for (int i = 0; i < quads.count; ++i) {
            int* r = quads.Rec(i);
            const int age = r[0];
            // An unspawned record is skipped and its age is not advanced, so it stays still until
            // spawned.
            if (age < 1) continue;
            const float step = static_cast<float>(r[2]), fa = static_cast<float>(age);
            // For k = 0 (step 4) at age 1, sx = 1.5 × (0.4 + 0.033) ≈ 0.65 and sy ≈ 0.14. Both
            // then grow with age.
            const float sx = 1.5f * (step / 10 + fa / 30), sy = step / 30 + fa / 90;
            // Opacity rises by 45 per frame to 270 at age 6. After that it follows 420 - 20 × age,
            // giving 280 at age 7 and zero at age 21.
            const int p = age <= 6 ? 45 * age : 420 - 20 * age;
            const float tx = static_cast<float>(a.x), ty = static_cast<float>(a.y - r[1]);
            // Both pictures share one transform and opacity, so they stack as a single quad.
            Quad(image[1], 100, 100, -0.5f * fa, sx, sy, tx, ty, BLEND_ADD, p);
            Quad(image[0], 100, 100, -0.5f * fa, sx, sy, tx, ty, BLEND_ADD, p);
            Blend(BLEND_NONE, 0);
            ++r[0];
        }
        // The flash falls from 200 at frame 50 to 10 at frame 69.
        if (In(f, 50, 69)) WhiteFlash(this, 200 - 10 * (f - 50), 0);
        // Sounds 0 and 1 go with the falling picture, and sounds 2 and 3 go with the impact at
        // frame 50.
        Cue(this, f, 30, {0, 1});
        Cue(this, f, 50, {2, 3});
        return Done(f, 100);
    }
};

// ---------------------------------------------------------------------------
// 72: three families of particles whirl around the screen centre.
class CSpell72 : public CSpell {
public:
    explicit CSpell72(CBattle* b) {
        Setup(b, "サイクロン",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 50, .attackCoef = 115,
               .defenceCoef = 50, .power = 100, .multiplier = 250, .accuracy = 140, .element = ELEMENT_WIND,
               .gaugeAfter = 6000});
        LoadAll(this,
                {"img/Spell_Spell71_Graph0.png", "img/Spell_Spell71_Graph1.png", "img/Spell_Spell9_Graph2.png",
                 "img/Spell_Spell72_Graph3.png"},
                {SOUND_SLASH_003, "wav/風00.wav", "wav/hit_s06.wav", "wav/warp02.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(180));
        // Spawns come every third frame from 30 to 165, giving indices 0 to 45, which fill the 46
        // records.
        Pool flecks(this, 1000, 46, 3);  // (age, size, angle)
        if (In(f, 30, 167) && (f - 30) % 3 == 0) {
            int* r = flecks.SpawnAt((f - 30) / 3);
            // When SpawnAt yields null, this frame adds no fleck.
            if (r) {
                r[1] = RandomUpTo(6) + 3;
                r[2] = RandomUpTo(359);
            }
        }
        for (int i = 0; i < flecks.count; ++i) {
            int* r = flecks.Rec(i);
            const int age = r[0];
            // A fleck shows for ages 1 to 32. Its scale is 0.1 × size × age, so a size-9 fleck
            // reaches 28.8 at age 32.
            if (!In(age, 1, 32)) continue;
            Rot(320, 240, 0.1 * (r[1] * age), r[2] * DEG, image[2], BLEND_ADD, 24 * age);
            ++r[0];
        }
        // Spawns every third frame from 30 to 147 give indices 0 to 39, one per record.
        Pool swirls(this, 2000, 40, 4);  // (age, angle, turn, size)
        if (In(f, 30, 149) && (f - 30) % 3 == 0) {
            int* r = swirls.SpawnAt((f - 30) / 3);
            r[1] = RandomUpTo(359);
            r[2] = RandomUpTo(16) + 10;
            r[3] = RandomUpTo(15);
        }
        for (int i = 0; i < swirls.count; ++i) {
            int* r = swirls.Rec(i);
            const int age = r[0];
            if (!In(age, 1, 32)) continue;
            // Opacity climbs by 12 per frame to 228 at age 19, then jumps to 240 at age 20 and
            // reaches zero at age 32, the last age drawn. The angle advances by the record's turn
            // each frame.
            Rot(320, 240, r[3] / 10.0 + 0.1 * age, r[1] * DEG, image[3], BLEND_ADD,
                age < 20 ? 12 * age : 640 - 20 * age);
            ++r[0];
            r[1] += r[2];
        }
        // Spawns on the even frames 30 to 118 give indices 0 to 44, one per record.
        Pool arcs(this, 0, 45, 5);  // (age, angle, turn, reach, direction)
        if (In(f, 30, 119) && (f - 30) % 2 == 0) {
            int* r = arcs.SpawnAt((f - 30) / 2);
            r[1] = RandomUpTo(359);
            r[2] = RandomUpTo(6) + 6;
            r[3] = RandomUpTo(4) + 2;
            r[4] = RandomUpTo(1);
        }
        for (int i = 0; i < arcs.count; ++i) {
            int* r = arcs.Rec(i);
            const int age = r[0];
            // Arcs have no age limit. Direction 0 negates the angle and reaches scale 0 at age 15.
            // The other direction shrinks half as fast and reaches scale 0 at age 30.
            if (age < 1) continue;
            const int pivot = age * r[3];
            if (r[4] == 0)
                RotAt(320, 180, pivot, pivot, 1.5 - 0.1 * age, -r[1] * DEG, image[1], BLEND_ADD, 20 * age);
            else
                RotAt(320, 180, pivot, pivot, 1.5 - 0.05 * age, r[1] * DEG, image[1], BLEND_ADD, 20 * age);
            ++r[0];
            r[1] += r[2];
        }
        // The flash is 240 at frame 30 and falls by 8 each frame to 8 at frame 59.
        if (In(f, 30, 59)) WhiteFlash(this, 480 - 8 * f, 0);
        Cue(this, f, 30, {0});
        Cue(this, f, 35, {1});
        // Sounds 2 and 3 repeat every fifth frame from 45 to 155, 23 times in all.
        if (In(f, 45, 155) && (f - 30) % 5 == 0) Cue(this, f, f, {2, 3});
        return Done(f, 180);
    }
};

// ---------------------------------------------------------------------------
// 73: eight rosy rings widen on the member's panel while streaks rise from it.
class CSpell73 : public CSpell {
public:
    explicit CSpell73(CBattle* b) {
        Setup(b, "追い風",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 28, .accuracy = 9999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 7500,
               .buff = Buffs{.agility = 50}});
        LoadAll(this, {"img/Spell_Spell73_Graph0.png", "img/Spell_Spell10_Graph1.png"},
                {SOUND_MAGIC_15, SOUND_MAGIC_14});
    }
    int Animate(int f) override {
        // The dimming is gone at frame 100, ten frames before the end.
        Dim(this, f, DimGone(100));
        const Point p = TargetPanel(this);
        // The rosy tint covers only the eight rings. It is set back to white before the streaks
        // are drawn.
        SetDrawTint(255, 180, 180);
        for (int k = 0; k < 8; ++k) {
            // Ring k starts 4 frames after ring k - 1, from frame 30 to frame 58. Ring 7 grows
            // 0.31 per frame, against 0.1 for ring 0. Each ring's opacity is gone about 26 frames
            // after it starts.
            const int s = 30 + 4 * k;
            if (f < s) continue;
            Rot(p.x, p.y, 0.5 + (0.1 + 0.03 * k) * (f - s), 0, image[0], BLEND_ADD, 255 - 10 * (f - s));
        }
        SetDrawTint(255, 255, 255);
        Pool streaks(this, 0, 50, 6);  // (age, x, y, bottom rise, top rise, width)
        // One streak per frame over frames 30-79 fills records 0 to 49, the whole pool.
        if (In(f, 30, 79)) RiseStreak(streaks.Rec(f - 30), p.x, p.y);
        if (f >= 30) DrawRiseStreaks(streaks, image[1], 10);
        Cue(this, f, 30, {0});
        Cue(this, f, 50, {1});
        return Done(f, 110);
    }
};

// ---------------------------------------------------------------------------
// 74: twenty dashes cross the target at shortening intervals, each leaving a burst; at the
// end the caster's own agility rises by 30 (up to +100).
constexpr int kDashFrames[20] = {30,  60,  80,  94,  104, 113, 121, 128, 134, 139,
                                 143, 146, 149, 152, 155, 158, 161, 164, 167, 170};

// The gaps between dashes shrink: 30, 20, 14, 10, 9, 8, 7, 6, 5, 4, and then 3 from frame 143 on.
class CSpell74 : public CSpell {
public:
    explicit CSpell74(CBattle* b) {
        Setup(b, "疾風連斬",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 70, .attackCoef = 150,
               .defenceCoef = 50, .power = 100, .multiplier = 250, .accuracy = 140, .element = ELEMENT_WIND,
               .gaugeAfter = 7000});
        LoadAll(this,
                {"img/Spell_Spell74_Graph0.png", "img/Spell_Spell10_Graph1.png", "img/Spell_Spell74_Graph2.png",
                 "img/Spell_Spell74_Graph3.png", "img/Spell_Spell74_Graph4.png"},
                {"wav/cursor25.wav", SOUND_SLASH_003, SOUND_SONIC_004, SOUND_MAGIC_13});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(210));
        Pool dashes(this, 0, 20, 4);  // (age, dx, dy, heading in degrees)
        // The count of dashes begun is kept in work[9999], not in a local, so it carries from one
        // frame to the next.
        int& started = work[9999];
        for (int s : kDashFrames) {
            // No frame appears twice in the table, so at most one dash starts per frame. The count
            // check stops spawning beyond the 20 records.
            if (f != s || started >= dashes.count) continue;
            int* r = dashes.SpawnAt(started);
            r[1] = NegateOnCoin(RandomUpTo(100));
            r[2] = NegateOnCoin(RandomUpTo(100));
            // Even dashes head within 30 degrees of 0 and odd dashes within 30 degrees of 180, so
            // successive dashes come from opposite sides.
            r[3] = RandomUpTo(60) - 30 + 180 * (started % 2);
            ++started;
        }
        const Point a = TargetEnemy(this);
        for (int i = 0; i < dashes.count; ++i) {
            int* r = dashes.Rec(i);
            const int age = r[0];
            if (!In(age, 1, 20)) continue;
            const int ox = a.x + r[1], oy = a.y + r[2];
            const double th = r[3] * DEG;
            // Each dash opens with a flash of 120 at age 1 that drops to zero at age 5.
            if (age <= 5) WhiteFlash(this, 150 - 30 * age, 1);
            if (age <= 12) {
                // The slash moves 100 px per frame along its heading. It starts 500 px behind the
                // centre at age 1, passes through it at age 6 and ends 600 px past it at age 12.
                const int x = ox + Tr(100 * (age - 6) * Cosine(th));
                const int y = oy + Tr(100 * (age - 6) * Sine(th));
                Rot(x, y, 2, th, image[0], BLEND_ADD, 255);
                Rot(x, y, 1, th, image[4], BLEND_ADD, 128 - 10 * age);
            }
            // The burst at the centre starts at age 4. Its layers open at 600 and 255 and both
            // fade to zero around age 17.
            if (age >= 4) {
                const int u = age - 4;
                Rot(ox, oy, 0.8 + 0.07 * u, 0.1 * u, image[2], BLEND_ADD, 792 - 48 * age);
                Rot(ox, oy, 0.6 + 0.1 * u, -0.1 * u, image[2], BLEND_ADD, 792 - 48 * age);
                Rot(ox, oy, 2 + 1.6 * u, th, image[1], BLEND_ADD, 335 - 20 * age);
                Rot(ox, oy, 1 + 0.6 * u, th + 1.57, image[3], BLEND_ADD, 335 - 20 * age);
            }
            ++r[0];
        }
        // The closing flash falls from 300 at frame 176 to 10 at frame 205.
        if (In(f, 176, 205)) WhiteFlash(this, 2060 - 10 * f, 0);
        // Sound 0 five frames before each of the first eleven dashes, 1 and 2 with them;
        // from frame 146 all three every third frame up to 179.
        const bool volley = In(f, 146, 179) && (f - 146) % 3 == 0;
        // The volley grid 146, 149, … 179 already contains every dash frame from 146 to 170. That
        // is why the loop only checks the first eleven dashes.
        bool warn = volley, strike = volley;
        for (int k = 0; k < 11; ++k) {
            warn = warn || f == kDashFrames[k] - 5;
            strike = strike || f == kDashFrames[k];
        }
        if (warn) Play(this, 0);
        if (strike) Cue(this, f, f, {1, 2});
        Cue(this, f, 130, {3});
        // On the last frame the acting member's agility buff is raised. Slots outside 0-3 are left
        // untouched.
        if (f == 210) {
            const int slot = battle->actingSlot;
            if (slot >= 0 && slot < 4)
                battle->partyBuff[slot][BUFF_AGILITY] = battle_rules::RaiseBuff(battle->partyBuff[slot][BUFF_AGILITY], 30);
        }
        return Done(f, 210);
    }
};

}  // namespace

void RegisterZelisSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 71);
    REGISTER_SPELL(r, 72);
    REGISTER_SPELL(r, 73);
    REGISTER_SPELL(r, 74);
}

}  // namespace party_spells
