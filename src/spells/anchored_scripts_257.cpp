// The script the party spell 257 shares with the enemy action 397.
#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"

using namespace anim;

namespace scripts {

void LoadRisingGlows(CSpell* s) {
    LoadAll(s, {"img/Spell_Spell253_Graph3.png", "img/Spell_Spell10_Graph1.png"},
            {assets::SOUND_MAGIC_EFFECT_D, assets::SOUND_MAGIC_EFFECT_E,  // 1: never started
             assets::SOUND_MAGIC_EFFECT_B, assets::SOUND_SONIC_B, assets::SOUND_POWER_UP_B, "wav/eco00_r.wav"});
}

int RisingGlows(CSpell* s, int f, Point) {
    Dim(s, f, DimGone(120));
    Pool glows(s, 0, 100, 6);  // (age, x, y, growth, fade, angle in degrees)
    if (In(f, 30, 96)) SpawnGlow(glows.Spawn(), SCREEN_CENTRE);
    DrawGlows(glows, s->image[0]);
    Pool motes(s, 1200, 100, 6);  // (age, x, y, dx, dy, growth) from work[1200]
    if (In(f, 30, 100)) {
        if (int* r = motes.Spawn()) {
            r[1] = 320;
            r[2] = 240;
            r[3] = RandomUpTo(32) - 16;
            r[4] = RandomUpTo(32) - 16;
            r[5] = RandomUpTo(8) + 2;
        }
    }
    for (int i = 0; i < motes.count; ++i) {
        int* r = motes.Rec(i);
        const int a = r[0];
        if (a < 1) continue;
        Rot(r[1], r[2], a * r[5] / 100.0 + 0.1, 0, s->image[1], BLEND_ADD, 300 - 10 * a);
        ++r[0];
        r[1] += r[3];
        r[2] += r[4];
    }
    Cue(s, f, 30, {0, 2, 3, 4, 5});
    for (int k : {40, 50, 60}) Cue(s, f, k, {3, 4});
    return Done(f, 120);
}

}  // namespace scripts
