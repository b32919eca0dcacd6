// Pirra's spells 46-50: the flash cut, the wild slashes, the gale blade, the petal storm
// and the unlisted fifth spell.
#include "platform/asset_names.h"
#include "spells/party_spells_36_63.h"
#include "spells/shared_scripts.h"

using namespace anim;
using namespace assets;

namespace party_spells {

namespace {

// ---------------------------------------------------------------------------
// 46: a horizontal slash flashes across the target, then four bursts open around it.
class CSpell46 : public CSpell {
public:
    explicit CSpell46(CBattle* b) {
        Setup(b, "一閃", {TARGET_OTHER_SIDE, SCOPE_SINGLE, 40, 200, 0, 50, 0, 100, 200, 120, 0, ELEMENT_NONE, 4000});
        LoadPicture("img/Spell_Spell46_Graph0.png");
        LoadPicture("img/Spell_Spell46_Graph1.png");
        LoadPicture("img/Spell_Spell46_Graph2.png");
        LoadPicture("img/Spell_Spell10_Graph0.png");
        LoadSoundFile("wav/warp02.wav");
        LoadSoundFile("wav/warp01.wav");
        LoadSoundFile(SOUND_METALHIT_000);
        LoadSoundFile(SOUND_METALHIT_001);
        LoadSoundFile(SOUND_SLASH_003);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(90));
        const Point e = TargetEnemy(this);
        Pool bursts(this, 0, 10, 3);  // (age, x, y)
        if (In(f, 60, 72) && f % 4 == 0) {
            if (int* r = bursts.SpawnAt((f - 60) / 4)) {
                const int dx = RandomUpTo(50);
                r[1] = e.x + 15 + dx - RandomUpTo(100);
                const int dy = RandomUpTo(50);
                r[2] = e.y + 15 + dy - RandomUpTo(100);
            }
        }
        if (In(f, 30, 40)) {
            const int d = f - 30;
            Stretch(e.x - 100 - 150 * d, e.y - 20 - d, e.x + 100 + 150 * d, e.y + 20 + d, image[1], BLEND_ADD,
                    300 - 30 * d);
            Rot(e.x, e.y, 0.4 + 0.1 * d, 0, image[3], BLEND_ADD, 300 - 30 * d);
        }
        for (int i = 0; i < bursts.count; ++i) {
            int* r = bursts.Rec(i);
            if (r[0] < 1) continue;
            Spark(image[0], image[2], r[1], r[2] + 8, r[0]);
            ++r[0];
        }
        if (In(f, 30, 40)) WhiteFlash(this, 128 - 14 * (f - 30), 1);
        if (In(f, 60, 75)) WhiteFlash(this, 128 - 24 * ((f - 60) % 4), 1);
        Cue(this, f, 30, {0, 1, 2});
        for (int s : {64, 68, 72}) Cue(this, f, s, {3, 4});
        return Done(f, 90);
    }
};

// ---------------------------------------------------------------------------
// 47: an emblem spins down over the target while 23 slashes strike it from eight
// directions, then it bursts.
class CSpell47 : public CSpell {
public:
    explicit CSpell47(CBattle* b) {
        Setup(b, "乱れ斬り", {TARGET_OTHER_SIDE, SCOPE_SINGLE, 88, 250, 0, 50, 0, 100, 300, 150, 0, ELEMENT_NONE, 1000});
        LoadPicture("img/Spell_Spell46_Graph0.png");
        LoadPicture("img/Spell_Spell47_Graph1.png");
        LoadPicture("img/Spell_Spell46_Graph2.png");
        LoadPicture("img/Spell_Spell47_Graph3.png");
        LoadSoundFile(SOUND_MAGIC_26);
        LoadSoundFile(SOUND_MAGIC_15);
        LoadSoundFile("wav/hit34.wav");
        LoadSoundFile("wav/hit_s08_a.wav");
        LoadSoundFile(SOUND_MAGIC_13);
        LoadSoundFile(SOUND_METALHIT_001);
        LoadSoundFile(SOUND_METALHIT_000);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(200));
        const Point e = TargetEnemy(this);
        if (In(f, 30, 169)) {
            const int param = f <= 39 ? 12 * (f - 30) : (f <= 119 ? 128 : 128 + 12 * (f - 120));
            const double angle = f <= 149 ? Power(150 - f, 1.5) * 3.14 / 180 : 0;
            Rot(e.x, e.y, 1, angle, image[3], BLEND_ADD, param);
        } else if (f >= 170) {
            const int c = f - 170;
            Rot(e.x, e.y, 1.2 + 0.15 * c, 0, image[3], BLEND_ADD, 255 - 15 * c);
            Rot(e.x, e.y, 1 + 0.06 * c, 0, image[3], BLEND_ADD, 255 - 13 * c);
        }
        Pool slashes(this, 0, 200, 4);  // (age, x, y, angle in degrees)
        const bool spawn = In(f, 30, 120) && f % 4 == 0;
        if (spawn) {
            // Never the same direction as any of the last three.
            int* last = work + 9996;
            last[0] = last[1];
            last[1] = last[2];
            last[2] = last[3];
            do {
                last[3] = RandomUpTo(7);
            } while (last[3] == last[0] || last[3] == last[1] || last[3] == last[2]);
            static const int kFrom[8][2] = {{0, -100}, {66, -66}, {100, 0}, {66, 66},
                                            {0, 100},  {-66, 66}, {-100, 0}, {-66, -66}};
            if (int* r = slashes.SpawnAt(f / 2)) {
                r[1] = e.x + kFrom[last[3]][0];
                r[2] = e.y + kFrom[last[3]][1];
                r[3] = 45 * last[3];
            }
        }
        for (int i = 0; i < slashes.count; ++i) {
            int* r = slashes.Rec(i);
            const int a = r[0];
            if (!In(a, 1, 20)) continue;
            const int x = r[1], y = r[2] + 8;
            Rot(x, y, 0.4 + 0.09 * a, 0.1 * a, image[0], BLEND_ADD, 600 - 33 * a);
            Rot(x, y, 0.3 + 0.12 * a, -0.1 * a, image[0], BLEND_ADD, 600 - 40 * a);
            Rot(x, y, 1 + a, r[3] * 3.14 / 180, image[1], BLEND_ADD, 400 - 24 * a);
            Rot(x, y, 0.2 + 0.4 * a, 0, image[2], BLEND_ADD, 500 - 50 * a);
            ++r[0];
        }
        if (f >= 170) {
            const int c = f - 170;
            Rot(e.x, e.y, 2 + 1.2 * c, 90 * 3.14 / 180, image[1], BLEND_ADD, 1000 - 38 * c);
            Rot(e.x, e.y, 1.2 + 0.14 * c, 0.07 * c, image[0], BLEND_ADD, 600 - 20 * c);
            Rot(e.x, e.y, 0.9 + 0.18 * c, -0.07 * c, image[0], BLEND_ADD, 600 - 26 * c);
        }
        if (In(f, 30, 125)) WhiteFlash(this, 100 - 24 * (f % 4), 1);
        if (In(f, 170, 190)) WhiteFlash(this, 255 - 18 * (f - 170), 1);
        Cue(this, f, 30, {0, 1});
        if (spawn) Cue(this, f, f, {2, 3});
        Cue(this, f, 120, {4});
        Cue(this, f, 170, {5, 6});
        return Done(f, 200);
    }
};

// ---------------------------------------------------------------------------
// 48: wind streaks cross the screen, blade bursts open at random points and six spinning
// panels sweep the field.
class CSpell48 : public CSpell {
public:
    explicit CSpell48(CBattle* b) {
        Setup(b, "疾風剣", {TARGET_OTHER_SIDE, SCOPE_ALL, 110, 250, 0, 50, 0, 100, 250, 110, 0, ELEMENT_WIND, 0});
        LoadPicture("img/Spell_Spell48_Graph0.png");
        LoadPicture("img/Spell_Spell48_Graph1.png");
        LoadPicture("img/Spell_Spell48_Graph2.png");
        LoadPicture("img/Spell_Spell33_Graph5.png");
        LoadPicture("img/Spell_Spell23_Graph0.png");
        LoadSoundFile("wav/風02.wav");
        LoadSoundFile(SOUND_WATER_07);
        LoadSoundFile(SOUND_SLASH_003);
        LoadSoundFile("wav/hit_s08_a.wav");
        LoadSoundFile(SOUND_MAGIC_13);
        LoadSoundFile(SOUND_POWER_000);
        LoadSoundFile(SOUND_METALHIT_001);
    }
    // Streaks from heights 50-350, bursts at 120-300, the sweep along the middle row.
    int Animate(int f) override { return shared_scripts::BladeGale(this, f, {50, 300, 120, 180, 240}); }
};

// ---------------------------------------------------------------------------
// 49: a cloud of petals rises from the centre and drifts with the wind; three small and
// three large bursts follow.
class CSpell49 : public CSpell {
public:
    explicit CSpell49(CBattle* b) {
        Setup(b, "花吹雪", {TARGET_OTHER_SIDE, SCOPE_ALL, 88, 200, 0, 25, 0, 100, 200, 125, 0, ELEMENT_NATURE, 5000});
        LoadPicture("img/Spell_Spell49_Graph0.png");
        LoadPicture("img/Spell_Spell49_Graph1.png");
        LoadPicture("img/Spell_Spell49_Graph2.png");
        const int strip = LoadPicture("img/Spell_Spell49_Graph3.png");
        for (int k = 0; k < 6; ++k) CutPicture(strip, 40 * k, 0, 40, 40);
        LoadPicture("img/Spell_Spell16_Graph0.png");
        LoadPicture("img/Spell_Spell49_Graph11.png");
        LoadPicture("img/Spell_Spell49_Graph12.png");
        LoadSoundFile("wav/風02.wav");
        LoadSoundFile(SOUND_GUN_002);
        LoadSoundFile("wav/crash17.wav");
        LoadSoundFile(SOUND_SLASH_003);
        LoadSoundFile(SOUND_SLASH_003);
        LoadSoundFile("wav/freeze07.wav");
        LoadSoundFile("wav/freeze06.wav");
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(210));
        if (In(f, 30, 59)) Rot(320, 240, 1 + 0.5 * (f - 30), 0, image[10], BLEND_ADD, 600 - 10 * f);
        static const Point kP[3] = {{320, 240}, {400, 170}, {200, 280}};
        Pool petals(this, 0, 250, 6);  // (age, x, y, x step, rise, cell)
        if (f == 30) SpawnPetals(petals, 0, 100, kP[0], true);
        if (f == 120) SpawnPetals(petals, 100, 50, kP[0], false);
        if (f == 132) SpawnPetals(petals, 150, 50, kP[1], false);
        if (f == 144) SpawnPetals(petals, 200, 50, kP[2], false);
        Pool lines(this, 3000, 600, 3);  // (age, speed, y)
        if (In(f, 64, 164)) {
            for (int i = 0; i < 3; ++i) {
                if (int* r = lines.SpawnAt(3 * (f - 64) + i)) {
                    r[1] = 20 + RandomUpTo(30);
                    r[2] = 50 + RandomUpTo(300);
                }
            }
        }
        if (f >= 64) {
            for (int i = 0; i < lines.count; ++i) {
                int* r = lines.Rec(i);
                const int a = r[0];
                if (a < 1) continue;
                Stretch(r[1] * a - 140, r[2], r[1] * a + 20, r[2] + 3, image[12], BLEND_NONE, 0);
                ++r[0];
            }
        }
        for (int k = 0; k < 3; ++k) {
            const int b = f - (70 + 4 * k);
            if (!In(b, 0, 15)) continue;
            Rot(kP[k].x, kP[k].y, 0.5 + 0.6 * b, 0, image[1], BLEND_ADD, 600 - 60 * b);
            Rot(kP[k].x, kP[k].y, 0.3 + 0.1 * b, 0, image[11], BLEND_ADD, 300 - 12 * b);
        }
        for (int k = 0; k < 3; ++k) {
            const int c = f - (120 + 12 * k);
            if (c < 0) continue;
            const Point p = kP[k];
            Rot(p.x, p.y, 0.5 + 0.3 * c, 0, image[11], BLEND_ADD, 300 - 10 * c);
            Rot(p.x, p.y, 1.2 + 0.1 * c, 0.1 * c, image[0], BLEND_ADD, 600 - 32 * c);
            Rot(p.x, p.y, 0.9 + 0.14 * c, -0.1 * c, image[0], BLEND_ADD, 600 - 40 * c);
            Rot(p.x, p.y, 0.9 + 0.14 * c, 0, image[2], BLEND_ADD, 600 - 50 * c);
            Rot(p.x, p.y, 0.5 + 0.3 * c, 0, image[1], BLEND_ADD, 600 - 24 * c);
        }
        for (int i = 0; i < petals.count; ++i) {
            int* r = petals.Rec(i);
            if (r[0] < 1) continue;
            Rot(r[1], r[2], 0.8, 0, image[4 + (In(r[5], 0, 5) ? r[5] : 0)], BLEND_ADD, 255);
            ++r[0];
            r[1] += r[3];
            r[2] -= r[4] / 10;
            if (f >= 70) ++r[3];
            if (r[4] > -20) r[4] -= 3;
            if (r[0] % 5 == 0 && ++r[5] == 6) r[5] = 0;
        }
        if (In(f, 30, 39)) WhiteFlash(this, 128 - 12 * (f - 30), 0);
        if (In(f, 70, 81)) WhiteFlash(this, 70 - 20 * ((f - 70) % 4), 0);
        if (In(f, 120, 149)) WhiteFlash(this, 200 - 25 * ((f - 120) % 8), 0);
        Cue(this, f, 30, {1, 2});
        Cue(this, f, 64, {0});
        Cue(this, f, 70, {3});
        Cue(this, f, 74, {2});
        Cue(this, f, 78, {4});
        Cue(this, f, 120, {5});
        Cue(this, f, 134, {6});
        Cue(this, f, 144, {5});
        return Done(f, 210);
    }

private:
    // Petals first .. first + n − 1 around c: the opening cloud rises high and drifts
    // either way, the later ones blow to the left.
    static void SpawnPetals(Pool& petals, int first, int n, Point c, bool opening) {
        for (int i = first; i < first + n; ++i) {
            int* r = petals.SpawnAt(i);
            if (!r) continue;
            r[0] = 1 + RandomUpTo(5);
            r[1] = PlusMinus(c.x, 60);
            r[2] = PlusMinus(c.y, 40);
            if (opening) {
                r[3] = RandomUpTo(1) == 1 ? RandomUpTo(4) : -RandomUpTo(8);
                r[4] = 30 + RandomUpTo(120);
            } else {
                r[3] = -RandomUpTo(10) - 4;
                r[4] = RandomUpTo(150);
            }
            r[5] = RandomUpTo(5);
        }
    }
};

// ---------------------------------------------------------------------------
// 50: Pirra's fifth spell, never offered: a held dimming and nothing else.
class CSpell50 : public CSpell {
public:
    explicit CSpell50(CBattle* b) {
        SpellParams p{TARGET_OWN_SIDE, SCOPE_SELF, 50, 0, 0, 0, 0, 0, 0, 9999, 1, ELEMENT_NONE, 7500};
        p.buff[BUFF_ATTACK] = 50;
        p.buff[BUFF_DEFENCE] = -25;
        p.buff[BUFF_SPIRIT] = -25;
        Setup(b, "捨て身", p);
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
