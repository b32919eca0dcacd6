// Praxel's spells 36-39: the ice lance, the blizzard, the ice age and the ice shield. All
// four cut the shard sheet into pictures of their own.
#include "platform/asset_names.h"
#include "spells/party_spells_36_63.h"
#include "spells/shared_scripts.h"

using namespace anim;
using namespace assets;

namespace party_spells {

namespace {

using shared_scripts::DrawIceShards;
using shared_scripts::SpawnIceShards;

// ---------------------------------------------------------------------------
// 36: three ice lances fly at the target enemy and shatter into shards.
class CSpell36 : public CSpell {
public:
    explicit CSpell36(CBattle* b) {
        SpellParams p{TARGET_OTHER_SIDE, SCOPE_SINGLE, 20, 150, 150, 50, 50, 130, 130, 115, 1, ELEMENT_COLD, 5000};
        p.buff[BUFF_AGILITY] = -50;
        Setup(b, "アイスランス", p);
        LoadPicture("img/Spell_Spell36_Graph0.png");
        shared_scripts::LoadIceCells(this, shared_scripts::kIceShardRects);
        LoadPicture("img/Spell_Spell10_Graph0.png");
        LoadSoundFile(SOUND_WATER_06);
        LoadSoundFile("wav/water02_0.wav");
        LoadSoundFile("wav/氷破壊.wav");
    }
    int Animate(int f) override {
        Dim(this, f, DimBlueGone(120));
        const Point e = TargetEnemy(this);
        const Point hit[3] = {{e.x - 50, e.y + 20}, {e.x, e.y - 20}, {e.x + 40, e.y + 30}};
        const Point burst[3] = {{e.x - 30, e.y + 20}, {e.x, e.y - 20}, {e.x + 30, e.y + 20}};
        for (int g = 0; g < 3; ++g) {
            const int s = 60 + 16 * g;
            if (f >= s) Rot(burst[g].x, burst[g].y, 0.3 * (f - s) + 0.3, 0, image[8], BLEND_ADD, 255 - 20 * (f - s));
        }
        Pool shards(this, 0, 30, 6);
        DrawIceShards(this, shards, 0.8, 0.1 * f, false);
        // The lances: each flies for 30 frames and would reach its point on the frame after.
        for (int g = 0; g < 3; ++g) {
            const int s = 30 + 16 * g, reach = s + 30;
            if (In(f, s, reach - 1)) {
                const int n = reach - f;
                static const int kDx[3] = {-2, 1, 4}, kDy[3] = {-3, -3, -1};
                Rot(hit[g].x + kDx[g] * n, hit[g].y + kDy[g] * n, 2 - 0.04 * (f - s), 0.3 * (g == 0 ? f : f - s),
                    image[0], BLEND_ADD, 255);
            }
            if (f == reach) SpawnIceShards(shards, 6 * g, hit[g].x, hit[g].y, 10, 4, 8, 2);
        }
        for (int g = 0; g < 3; ++g) {
            const int s = 60 + 16 * g;
            if (In(f, s, s + 15)) WhiteFlash(this, 128 - 8 * (f - s), 0);
        }
        for (int s : {30, 46, 62}) Cue(this, f, s, {0, 1});
        for (int s : {60, 76, 92}) Cue(this, f, s, {2});
        return Done(f, 120);
    }
};

// ---------------------------------------------------------------------------
// 37: rings turn at the centre while five lances strike five points of the field.
class CSpell37 : public CSpell {
public:
    explicit CSpell37(CBattle* b) {
        SpellParams p{TARGET_OTHER_SIDE, SCOPE_ALL, 40, 200, 0, 50, 0, 100, 165, 135, 1, ELEMENT_COLD, 4000};
        p.ailment[AILMENT_PARALYSIS] = 35;
        Setup(b, "ブリザード", p);
        LoadPicture("img/Spell_Spell37_Graph0.png");
        shared_scripts::LoadIceCells(this, shared_scripts::kIceShardRects);
        LoadPicture("img/Spell_Spell36_Graph0.png");
        LoadPicture("img/Spell_Spell10_Graph0.png");
        LoadSoundFile("wav/風04.wav");
        LoadSoundFile(SOUND_FIRE_06);
        LoadSoundFile("wav/water02_0.wav");
        LoadSoundFile(SOUND_WATER_06);
        LoadSoundFile("wav/氷破壊.wav");
    }
    int Animate(int f) override {
        Dim(this, f, DimBlueGone(160));
        Pool rings(this, 800, 20, 2);  // (counter, angle in degrees)
        if (f >= 30 && f < 120 && (f - 30) % 8 == 0)
            if (int* r = rings.SpawnAt((f - 30) / 8)) r[1] = RandomUpTo(360);
        for (int i = 0; i < rings.count; ++i) {
            int* r = rings.Rec(i);
            if (r[0] < 1) continue;
            Rot(320, 240, 0.15 * r[0] + 0.1, r[1] * DEG, image[0], BLEND_ADD, 20 * r[0]);
            ++r[0];
        }
        // The five strikes: burst start s, point, scale offset o.
        static const struct { int s, x, y, o; } kBurst[5] = {
            {80, 140, 270, 80}, {92, 230, 150, 88}, {104, 320, 270, 96}, {116, 410, 390, 104}, {128, 440, 300, 112}};
        for (const auto& k : kBurst)
            if (f >= k.s) Rot(k.x, k.y, 0.3 * (f - k.o) + 0.3, 0, image[9], BLEND_ADD, 255 - 20 * (f - k.s));
        Pool shards(this, 0, 100, 6);
        for (int b = 0; b < 5; ++b) {
            const int s = 50 + 12 * b;
            if (In(f, s, s + 29)) {
                const int t = f - s;
                Point at = SCREEN_CENTRE;
                switch (b) {
                    case 0: at = {620 - 6 * f, f + 190}; break;
                    case 1: at = {320 - 3 * t, 240 - 3 * t}; break;
                    case 2: at = {320, 314 - f}; break;
                    case 3: at = {320 + 3 * t, 240 + 5 * t}; break;
                    default: at = {4 * f - 72, 2 * f + 44}; break;
                }
                Rot(at.x, at.y, 0.2 + 0.06 * t, 0.3 * (b == 0 ? f : t), image[8], BLEND_ADD, 255);
            }
            if (f == kBurst[b].s) SpawnIceShards(shards, 6 * b, kBurst[b].x, kBurst[b].y, 15, 6, 12, 2);
        }
        DrawIceShards(this, shards, 2, 0.1 * f, false);
        for (const auto& k : kBurst)
            if (In(f, k.s, k.s == 128 ? 136 : k.s + 12)) WhiteFlash(this, 128 - 17 * (f - k.s), 0);
        Cue(this, f, 30, {0, 1});
        for (int s : {50, 62, 74, 86, 98}) Cue(this, f, s, {2, 3});
        for (const auto& k : kBurst) Cue(this, f, k.s, {4});
        return Done(f, 160);
    }
};

// ---------------------------------------------------------------------------
// 38: ice crystals grow out from the centre in diamond-shaped rings and burst into shards.
class CSpell38 : public CSpell {
public:
    explicit CSpell38(CBattle* b) {
        SpellParams p{TARGET_OTHER_SIDE, SCOPE_ALL, 52, 200, 200, 50, 50, 100, 135, 130, 1, ELEMENT_COLD, 2500};
        p.buff[BUFF_AGILITY] = -30;
        Setup(b, "アイスエイジ", p);
        LoadPicture("img/Spell_Spell38_Graph0.png");
        LoadPicture("img/Spell_Spell10_Graph0.png");
        LoadPicture("img/Spell_Spell37_Graph0.png");
        shared_scripts::LoadIceCells(this, shared_scripts::kIceShardRects);
        LoadSoundFile("wav/freeze04_0.wav");
        LoadSoundFile("wav/freeze02.wav");
        LoadSoundFile("wav/freeze01.wav");
        LoadSoundFile("wav/氷破壊.wav");
    }
    int Animate(int f) override { return shared_scripts::CrystalLattice(this, f); }
};

// ---------------------------------------------------------------------------
// 39: five ice pieces fly onto the caster's panel and lock into a shield.
class CSpell39 : public CSpell {
public:
    explicit CSpell39(CBattle* b) {
        SpellParams p{TARGET_OWN_SIDE, SCOPE_SELF, 36, 0, 0, 0, 0, 0, 0, 9999, 1, ELEMENT_NONE, 5000};
        p.buff[BUFF_DEFENCE] = 50;
        p.buff[BUFF_SPIRIT] = 50;
        Setup(b, "アイスシールド", p);
        shared_scripts::LoadIceCells(this, shared_scripts::kIceShieldRects);
        LoadPicture("img/Spell_Spell36_Graph0.png");
        LoadSoundFile(SOUND_MAGIC_13);
        LoadSoundFile("wav/freeze01.wav");
        LoadSoundFile(SOUND_METALHIT_000);
        LoadSoundFile(SOUND_ICE_01);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(140));
        const Point p = TargetPanel(this);
        // (image, first flight frame, rest offset from the panel, velocity); the fourth
        // piece is cut but never drawn.
        static const struct { int k, s, rx, ry, vx, vy; } kPiece[5] = {
            {1, 30, -24, -16, 1, 2}, {2, 38, 6, -24, -1, 1}, {3, 46, -22, 22, -1, -1},
            {5, 54, 12, 12, -1, -1}, {6, 62, 0, 0, 1, -1}};
        for (const auto& k : kPiece) {
            if (f < k.s) continue;
            const int rest = k.s + 30, n = f < rest ? rest - f : 0;
            Rot(p.x + k.rx - k.vx * n, p.y + k.ry - k.vy * n, 0.8, 0, image[k.k], BLEND_ADD,
                f < rest ? 15 * (f - k.s) : 255);
        }
        if (f >= 108) {
            const int x = 236 + 114 * Target(this);
            Rot(x, 406, 1.2, 0, image[7], BLEND_ADD, 255);
            Rot(x, 406, 1.2 + 0.06 * (f - 108), 0, image[7], BLEND_ADD, 255 - 8 * (f - 108));
            WhiteFlash(this, 128 - 16 * (f - 108), 0);
        }
        Cue(this, f, 30, {0, 1});
        Cue(this, f, 108, {2, 3});
        return Done(f, 140);
    }
};

}  // namespace

void RegisterPraxelSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 36);
    REGISTER_SPELL(r, 37);
    REGISTER_SPELL(r, 38);
    REGISTER_SPELL(r, 39);
}

}  // namespace party_spells
