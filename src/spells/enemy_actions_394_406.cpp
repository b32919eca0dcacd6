// Enemy actions 394-406 of the deepest floors and the last boss: a blue glow with bursts,
// a great tree's light and leaves, a meteor shower, rings and puffs that strengthen every
// enemy, an aura on one ally, a barrier that tears four stats down, lances around the party
// row, discs and motes that strengthen one ally, the strike that stops a member's gauge,
// the visions of the end, and the last boss's three summons (404-406).
#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"
#include "spells/anim.h"
#include "spells/spell_factory.h"
#include "spells/summons.h"

using namespace anim;
using namespace assets;

// ---------------------------------------------------------------------------
// 394: the field glows blue and bursts open at the centre, each turned by its whole number
// taken as radians. Its picture is loaded twice; only the first copy is drawn.
class CSpell394 : public CSpell {
public:
    explicit CSpell394(CBattle* b) {
        Setup(b, "蒼氷の奔流",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 100, .spiritCoef = 50,
               .power = 100, .multiplier = 175, .accuracy = 9999999, .element = ELEMENT_COLD, .gaugeAfter = 3000});
        LoadAll(this, {"img/Spell_Spell37_Graph0.png", "img/Spell_Spell37_Graph0.png"},
                {"wav/freeze03.wav", "wav/風04.wav", "wav/water02.wav", SOUND_SONIC_004});
    }
    int Animate(int f) override {
        GlowRings(this, f, {0, 0, 255, 2});
        Cue(this, f, 30, {0, 1, 2, 3});
        for (int k : {50, 70, 90}) Cue(this, f, k, {0});
        return Done(f, 110);
    }
};

// ---------------------------------------------------------------------------
// 395: light pours over the field, two halos spin and glowing leaves rise and drift.
class CSpell395 : public CSpell {
public:
    explicit CSpell395(CBattle* b) {
        Setup(b, "生命の大樹",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .attackCoef = 100, .magicCoef = 100,
               .defenceCoef = 50, .spiritCoef = 50, .power = 100, .multiplier = 150, .accuracy = 9999999,
               .element = ELEMENT_NATURE, .gaugeAfter = 0});
        scripts::LoadRiftEmbers(this);
    }
    int Animate(int f) override { return scripts::RiftEmbers(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 396: fourteen beams sway at the centre, then eight shooting stars cross the screen, each
// leaving trail sparks and dust behind it from the left edge.
class CSpell396 : public CSpell {
public:
    explicit CSpell396(CBattle* b) {
        Setup(b, "流星群",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .magicCoef = 100, .spiritCoef = 50,
               .power = 100, .multiplier = 300, .accuracy = 9999999, .element = ELEMENT_ARCANE, .gaugeAfter = 2000});
        scripts::LoadShootingStars(this);
    }
    int Animate(int f) override { return scripts::ShootingStars(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 397: rings and puffs pour out of the centre; every enemy grows stronger.
class CSpell397 : public CSpell {
public:
    explicit CSpell397(CBattle* b) {
        Setup(b, "魔力の泉",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_ALL, .accuracy = 999999, .hasStatusStage = 1,
               .element = ELEMENT_NONE, .gaugeAfter = 5000,
               .buff = Buffs{.attack = 66, .defence = 66, .magic = 66, .spirit = 66}});
        scripts::LoadRisingGlows(this);
    }
    int Animate(int f) override { return scripts::RisingGlows(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 398: the rising aura on one ally, whose magic soars.
class CSpell398 : public CSpell {
public:
    explicit CSpell398(CBattle* b) {
        Setup(b, "魔力増幅",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SINGLE, .accuracy = 999999, .hasStatusStage = 1,
               .element = ELEMENT_NONE, .gaugeAfter = 2500, .buff = Buffs{.magic = 200}});
        LoadRisingAura(this);
    }
    int Animate(int f) override { return RisingAura(this, f); }
};

// ---------------------------------------------------------------------------
// 399: a fourfold barrier turns at the centre, half glowing and half dark, and throws off
// sparks; it tears down four stats of every member it strikes.
class CSpell399 : public CSpell {
public:
    explicit CSpell399(CBattle* b) {
        Setup(b, "魂喰らいの結界",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 100, .spiritCoef = 50,
               .power = 100, .multiplier = 150, .accuracy = 999999, .hasStatusStage = 1, .element = ELEMENT_SOUL,
               .gaugeAfter = 2500, .buff = Buffs{.attack = -100, .defence = -100, .magic = -100, .spirit = -100}});
        LoadAll(this,
                {"img/Spell_Spell377_Graph0.png", "img/Spell_Spell377_Graph1.png", "img/Spell_Spell69_Graph2.png",
                 "img/Spell_Spell25_Graph1.png"},
                {"wav/warp01_a.wav", SOUND_POWER_000, "wav/power36.wav", "wav/eco00.wav", SOUND_DARK_01,
                 SOUND_MAGIC_02});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(120));
        if (f >= 30) {
            const int b = f - 30;
            const int c = f < 110 ? 128 : 1448 - 12 * f;
            const double t = 9 * b * DEG;
            for (double a : {t, -t, t, -t}) Rot(320, 240, 1.5 + 0.03 * b, a, image[0], BLEND_ADD, c);
            for (double a : {t, -t}) Rot(320, 240, 1.75 + 0.03 * b, a, image[0], BLEND_ADD, c);
            for (double a : {-t, t, -t, t}) Rot(320, 240, 1 + 0.02 * b, a, image[0], BLEND_INVERT, c);
            for (double a : {-t, t}) Rot(320, 240, 1.25 + 0.02 * b, a, image[0], BLEND_INVERT, c);
        }
        Pool sparks(this, 0, 30, 6);  // (age, x, y, turn in degrees, size, growth)
        const bool sparkFrame = In(f, 35, 100) && f % 5 == 0;
        if (sparkFrame) {
            if (int* r = sparks.Spawn()) {
                r[1] = 320;
                r[2] = 240;
                r[3] = RandomUpTo(359);
                r[4] = 150;
                r[5] = 20;
            }
        }
        DrawBarrierSparks(sparks, image[1], image[2], true, false);
        Cue(this, f, 30, {5});
        if (sparkFrame) Cue(this, f, f, {0, 1, 2, 3, 4});
        return Done(f, 120);
    }
};

// ---------------------------------------------------------------------------
// 400: ten lances strike around the party row, each firing three shots: along its heading,
// across it, and to the right.
class CSpell400 : public CSpell {
public:
    explicit CSpell400(CBattle* b) {
        Setup(b, "天穿つ槍",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .magicCoef = 300, .spiritCoef = 50,
               .power = 100, .multiplier = 100, .accuracy = 999999, .element = ELEMENT_WIND, .gaugeAfter = 2500});
        LoadAll(this,
                {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell380_Graph1.png", "img/Spell_Spell3_Graph13.png"},
                {"wav/warp01.wav", "wav/warp02.wav", SOUND_LASER_000, SOUND_LASER_002, SOUND_METALHIT_001});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(190));
        Pool lances(this, 0, 10, 4);  // (age, x, y, heading in degrees)
        if (In(f, 30, 75) && f % 5 == 0) {
            if (int* r = lances.Spawn()) {
                r[1] = RandomUpTo(160) + 100;
                r[2] = RandomUpTo(160) + 160;
                r[3] = RandomUpTo(100) - 140;
            }
        }
        for (int i = 0; i < lances.count; ++i) {
            int* r = lances.Rec(i);
            if (r[0] < 1) continue;
            Lance(r[0], r[1], r[2], r[3]);
            ++r[0];
        }
        if (In(f, 30, 155) && f % 5 == 0) Cue(this, f, f, {0, 1, 2, 3, 4});
        return Done(f, 190);
    }

private:
    // One lance of age L at (x, y) with heading th: each group gathers (two copies of its
    // picture shrinking on the lance), then its shot passes through the lance.
    void Lance(int L, int x, int y, int th) {
        if (In(L, 1, 23)) Gather(x, y, 10 - 0.9 * L, th * DEG, 255 - 25 * L);
        if (In(L, 24, 43)) {
            Shot(x + StepX(th, 160.0 * (L - 30)), y + StepY(th, 160.0 * (L - 30)), 7, 2.5, th * DEG);
            Rot(x, y, 4 - 0.3 * (L - 24), th * DEG, image[0], BLEND_ADD, 735 - 20 * L);
        }
        if (In(L, 20, 43)) Gather(x, y, 10 - 0.9 * (L - 20), (th + 90) * DEG, 755 - 25 * L);
        if (In(L, 44, 63)) {
            const int across = th + 270;
            Shot(x + StepX(across, 160.0 * (L - 50)), y + StepY(across, 160.0 * (L - 50)), 7, 2.5, across * DEG);
            Rot(x, y, 4 - 0.3 * (L - 44), across * DEG, image[0], BLEND_ADD, 1135 - 20 * L);
        }
        if (In(L, 58, 81)) Gather(x, y, 15 - 1.4 * (L - 58), 0, 1705 - 25 * L);
        if (In(L, 82, 101)) {
            Shot(x + 250 * (L - 88), y, 8, 3, 0);
            Rot(x, y, 6 - 0.5 * (L - 82), 0, image[0], BLEND_ADD, 1895 - 20 * L);
        }
    }
    void Gather(int x, int y, double scale, double angle, int glow) {
        for (int k = 0; k < 2; ++k) Rot(x, y, scale, angle, image[0], BLEND_ADD, glow);
    }
    // The shot at P: its glow, then its head turned along its way.
    void Shot(int px, int py, double glowScale, double headScale, double angle) {
        Rot(px, py, glowScale, 0, image[2], BLEND_ADD, 150);
        Rot(px, py, headScale, angle, image[1], BLEND_ADD, 255);
    }
};

// ---------------------------------------------------------------------------
// 401: two flattened discs spin at the centre under a swelling halo while motes spiral up;
// one ally grows stronger in five stats.
class CSpell401 : public CSpell {
public:
    explicit CSpell401(CBattle* b) {
        Setup(b, "魔神の加護",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SINGLE, .accuracy = 999999, .hasStatusStage = 1,
               .element = ELEMENT_NONE, .gaugeAfter = 5000,
               .buff = Buffs{.attack = 50, .defence = 50, .magic = 50, .spirit = 50, .agility = 50}});
        LoadAll(this,
                {"img/Spell_Spell12_Graph0.png", "img/Spell_Spell81_Graph3.png", "img/Spell_Spell382_Graph3.png"},
                {"wav/noise15.wav", "wav/warp02.wav", SOUND_SONIC_005, SOUND_DARK_01});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(120));
        if (f >= 30) {
            const int d = f < 100 ? 10 * (f - 30) : 1455 - 12 * f;
            Quad(image[0], 140, 140, static_cast<float>(0.12 * f), 1, 0.3f, 320, 240, BLEND_ADD, d);
            Quad(image[0], 140, 140, static_cast<float>(-0.12 * f), 1.5f, 0.5f, 320, 240, BLEND_ADD, d);
            Rot(320, 240, 1 + 0.1 * (f - 30), 0, image[2], BLEND_ADD, f < 80 ? 10 * (f - 30) : 895 - 8 * f);
        }
        Pool motes(this, 0, 500, 6);  // (age, x, y, heading in degrees, rise, spread)
        if (In(f, 30, 79)) {
            for (int k = 0; k < 2; ++k) {
                int* r = motes.Spawn();
                if (!r) continue;
                const int heading = RandomUpTo(359);
                r[1] = static_cast<int>(Cosine(heading * DEG) * 50 + 320);
                r[2] = static_cast<int>(Sine(heading * DEG) * 50 / 3 + 240);
                r[3] = heading;
                r[4] = RandomUpTo(8) + 4;
                r[5] = RandomUpTo(8) + 2;
            }
        }
        for (int i = 0; i < motes.count; ++i) {
            int* r = motes.Rec(i);
            const int a = r[0];
            if (a < 1) continue;
            Rot(r[1], r[2], 0.8, 0, image[1], BLEND_ADD, 255 - 8 * a);
            const int age = ++r[0];
            const double radius = age * r[5] + 50;
            r[1] = static_cast<int>(Cosine(r[3] * DEG) * radius + 320);
            r[2] = static_cast<int>(Sine(r[3] * DEG) * radius / 3 + 240 - age * r[4]);
            r[3] += 5;
        }
        Cue(this, f, 30, {0, 1, 2, 3});
        return Done(f, 120);
    }
};

// ---------------------------------------------------------------------------
// 402: a fourfold barrier closes on one member and sparks fly off it; on the last frame the
// member's gauge drops to 0, and the strike tears five of its stats down.
class CSpell402 : public CSpell {
public:
    explicit CSpell402(CBattle* b) {
        Setup(b, "時の封印",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .magicCoef = 100, .spiritCoef = 50,
               .power = 100, .multiplier = 150, .accuracy = 999999, .hasStatusStage = 1, .element = ELEMENT_SOUL,
               .gaugeAfter = 4000,
               .buff = Buffs{.attack = -100, .defence = -100, .magic = -100, .spirit = -100, .agility = -100}});
        LoadAll(this,
                {"img/Spell_Spell376_Graph0.png", "img/Spell_Spell376_Graph1.png", "img/Spell_Spell37_Graph0.png"},
                {"wav/warp01_a.wav", SOUND_POWER_000, "wav/power36.wav", "wav/eco00.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(90));
        const Point at = TargetPanel(this);
        if (f >= 30) {
            const int b = f - 30;
            const int c = f < 80 ? 15 * b : 2255 - 25 * f;
            const double t = 5 * b * DEG;
            Rot(at.x, at.y, 1.5, t, image[0], BLEND_ADD, c);
            Rot(at.x, at.y, 1.5, -t, image[0], BLEND_ADD, c);
            Rot(at.x, at.y, 1, -t, image[0], BLEND_INVERT, c);
            Rot(at.x, at.y, 1, t, image[0], BLEND_INVERT, c);
        }
        Pool sparks(this, 0, 10, 6);  // (age, x, y, turn in degrees, size, growth)
        const bool sparkFrame = f > 30 && (f - 30) % 9 == 0;
        if (sparkFrame) {
            if (int* r = sparks.Spawn()) {
                r[1] = at.x;
                r[2] = 405;
                r[3] = RandomUpTo(359);
                r[4] = 140;
                r[5] = 14;
            }
        }
        DrawBarrierSparks(sparks, image[1], image[2], false, true);
        Cue(this, f, 30, {0});
        if (sparkFrame) Cue(this, f, f, {1, 2, 3});
        if (f == 90) EmptyPartyGauge(this, Target(this));  // after the last frame's drawing
        return Done(f, 90);
    }
};

// ---------------------------------------------------------------------------
// 403: great visions of the end appear with white flashes, and at last a crown of them
// over thirty shards bursting from the centre.
class CSpell403 : public CSpell {
public:
    explicit CSpell403(CBattle* b) {
        Setup(b, "終焉の幻影",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .attackCoef = 100, .magicCoef = 100,
               .defenceCoef = 50, .spiritCoef = 50, .power = 100, .multiplier = 100, .accuracy = 999999,
               .element = ELEMENT_ARCANE, .gaugeAfter = 4000});
        LoadAll(this,
                {"img/Spell_Spell403_Graph0.png", "img/Spell_Spell403_Graph1.png", "img/Spell_Spell16_Graph0.png",
                 "img/Spell_Spell194_Graph0.png"},
                {});
        for (int k = 0; k < 4; ++k) CutPicture(3, 120 * k, 0, 120, 200);  // the shards: 4-7
        // Sound 9 plays the file of sound 5 on a voice of its own; sound 10 is loaded and
        // never started.
        LoadAll(this, {},
                {"wav/crash25r.wav", "wav/warp01_a.wav", "wav/氷破壊.wav", SOUND_MAGIC_13, SOUND_DARK_02,
                 SOUND_DARK_01, "wav/freeze04_0.wav", SOUND_POWER_000, "wav/sha04.wav", SOUND_DARK_01,
                 SOUND_SONIC_005, "wav/crash22_a.wav", "wav/don06.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(150));
        Pool shards(this, 1200, 30, 12);  // (age, x, y, dx, dy, turn, spin, size, growth, alpha, fade, cell)
        Pool pictures(this, 0, 12, 6);    // (age, x, y, size in tenths, turn, picture)
        if (f == 106) {
            for (int i = 0; i < shards.count; ++i) Shard(shards.SpawnAt(i));
        }
        for (int i = 0; i < shards.count; ++i) {
            int* r = shards.Rec(i);
            if (r[0] < 1) continue;
            Rot(r[1], r[2], r[7] / 100.0, r[5] * DEG, image[4 + r[11]], BLEND_ADD, r[9]);
            ++r[0];
            r[1] += r[3];
            r[2] += r[4];
            r[5] += r[6];
            r[7] += r[8];
            r[9] -= r[10];
        }
        if (f == 30) {
            for (int i = 0; i < 3; ++i) Vision(pictures.SpawnAt(i));
        }
        if (f == 66) Vision(pictures.SpawnAt(3));
        if (f == 76) Vision(pictures.SpawnAt(4));
        if (f == 86) Vision(pictures.SpawnAt(5));
        if (f == 106) {
            int* r = pictures.SpawnAt(6);  // the crown's centre, under the five placed after it
            r[1] = 320;
            r[2] = 240;
            r[3] = 12;
            for (int i = 7; i < 12; ++i) Vision(pictures.SpawnAt(i));
        }
        for (int i = 0; i < pictures.count; ++i) {
            int* r = pictures.Rec(i);
            const int a = r[0];
            if (a < 1) continue;
            Rot(r[1], r[2], r[3] / 10.0, r[4] * DEG, image[r[5]], BLEND_ADD, 255);
            Rot(r[1], r[2], a + 0.5, 0, image[2], BLEND_ADD, 255 - 15 * a);
            ++r[0];
        }
        if (In(f, 30, 50)) WhiteFlash(this, 368 - 8 * f, 1);
        if (In(f, 66, 76)) WhiteFlash(this, 608 - 8 * f, 1);
        if (In(f, 76, 86)) WhiteFlash(this, 688 - 8 * f, 1);
        if (In(f, 86, 96)) WhiteFlash(this, 768 - 8 * f, 1);
        if (In(f, 106, 126)) WhiteFlash(this, 764 - 6 * f, 1);
        Cue(this, f, 30, {0, 1, 3, 4, 5});
        for (int k : {66, 76, 86}) Cue(this, f, k, {0, 1, 5});
        Cue(this, f, 106, {0, 1, 2, 5, 6, 7, 11, 8, 9, 12});
        return Done(f, 150);
    }

private:
    // A vision at a random place, size and turn: picture 0 or 1.
    static void Vision(int* r) {
        r[1] = RandomUpTo(440) + 120;
        r[2] = RandomUpTo(320) + 80;
        r[3] = RandomUpTo(5) + 5;
        r[4] = RandomUpTo(359);
        r[5] = RandomUpTo(1);
    }
    static void Shard(int* r) {
        r[1] = RandomUpTo(100) + 270;
        r[2] = RandomUpTo(100) + 190;
        r[3] = RandomUpTo(24) - 12;
        r[4] = RandomUpTo(24) - 12;
        r[5] = RandomUpTo(359);
        r[6] = RandomUpTo(12) - 6;
        r[7] = RandomUpTo(30) + 10;
        r[8] = RandomUpTo(4) + 2;
        r[9] = 255 - RandomUpTo(50);
        r[10] = RandomUpTo(10) + 5;
        r[11] = RandomUpTo(3);
    }
};

// ---------------------------------------------------------------------------
// 404-406: the last boss calls her three allies, one at each change of her phase, each into
// its own slot (left alone when taken).
class CSpell404 : public CSpellSummon {
public:
    explicit CSpell404(CBattle* b) : CSpellSummon(b, "黒曜招来", 999999, 15, kCallPictures) {}

protected:
    void Summon() override { battle->SummonEnemy(1, 180, {458, 209}); }
};

class CSpell405 : public CSpellSummon {
public:
    explicit CSpell405(CBattle* b) : CSpellSummon(b, "白銀招来", 999999, 15, kCallPictures) {}

protected:
    void Summon() override { battle->SummonEnemy(2, 181, {148, 162}); }
};

class CSpell406 : public CSpellSummon {
public:
    explicit CSpell406(CBattle* b) : CSpellSummon(b, "紅玉招来", 999999, 15, kCallPictures) {}

protected:
    void Summon() override { battle->SummonEnemy(3, 182, {308, 67}); }
};

void RegisterEnemyActions394to406(SpellRegistry& r) {
    REGISTER_SPELL(r, 394);
    REGISTER_SPELL(r, 395);
    REGISTER_SPELL(r, 396);
    REGISTER_SPELL(r, 397);
    REGISTER_SPELL(r, 398);
    REGISTER_SPELL(r, 399);
    REGISTER_SPELL(r, 400);
    REGISTER_SPELL(r, 401);
    REGISTER_SPELL(r, 402);
    REGISTER_SPELL(r, 403);
    REGISTER_SPELL(r, 404);
    REGISTER_SPELL(r, 405);
    REGISTER_SPELL(r, 406);
}
