// Layers shared by several enemy actions of 126-167.
#include "spells/enemy_actions_126_167.h"

using namespace anim;

namespace enemy_actions {

void GlowRings(CSpell* s, int f, const Glow& glow) {
    // From frame 30 an additive full-screen wash in the glow's tint follows the dimming strength
    // that is gone at frame 110; the blend is reset to none before the rings draw image[0].
    if (f >= 30) TintedWash(s, BLEND_ADD, DimParam(DimGone(110), f), glow.r, glow.g, glow.b, 1);
    Blend(BLEND_NONE, 0);
    CentreRings(s, f, {90, glow.every, 0.5, 255, 8}, s->image[0]);
}

void LoadCloudAssets(CSpell* s, const char* first, const char* second) {
    s->LoadPicture("img/Spell_Spell113_Graph0.png");
    s->LoadPicture("img/Spell_Spell77_Graph3.png");
    s->LoadSoundFile(first);
    if (second) s->LoadSoundFile(second);
    s->LoadSoundFile("wav/noise19.wav");
}

void ParalysingClouds(CSpell* s, int f, const Drift& drift, int clouds, int sparkLast, int sparkX0,
                      int sparkSpan) {
    // Clouds take records from work[0] and sparkles from work[5000], so the pools stay apart while
    // clouds × 4 is within 5000 ints.
    Pool cloud(s, 0, clouds, 4);
    SpawnDrift(drift, f, cloud);
    DrawDrift(drift, cloud, s->image[0]);
    Pool sparkles(s, 5000, 200, 4);
    if (In(f, 30, sparkLast) && f % 3 == 0) {
        if (int* r = sparkles.SpawnAt(f - 30)) {
            r[1] = sparkX0 + RandomUpTo(sparkSpan);
            r[2] = RandomUpTo(140) + 320;
            r[3] = RandomUpTo(359);
        }
    }
    for (int i = 0; i < sparkles.count; ++i) {
        int* r = sparkles.Rec(i);
        const int a = r[0];
        // Only ages 1-10 draw: scale grows from 0.15 to 0.6 while alpha falls from 235 to 55.
        if (!In(a, 1, 10)) continue;
        Rot(r[1], r[2], 0.05 * a + 0.1, r[3] * DEG, s->image[1], BLEND_ADD, 255 - 20 * a);
        ++r[0];
    }
    Blend(BLEND_NONE, 0);
}

}  // namespace enemy_actions
