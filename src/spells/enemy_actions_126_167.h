// What the enemy actions 126-167 share beyond spells/anim.h: the tinted glow with its
// growing rings (129, 144, 152-155) and the paralysing clouds with their sparkles (138, 145).
#pragma once

#include "spells/anim.h"

namespace enemy_actions {

// A full-screen glow of the grey screen under a tint, with the standard dimming's
// strengths (gone at frame 110), and rings (records of age, angle from work[0]) growing
// from the screen centre: on frames 30-90 divisible by `every`, record (f − 30) / 2 starts
// with a random angle 0-359 taken directly as radians.
struct Glow {
    int r, g, b, every;
};
void GlowRings(CSpell* s, int f, const Glow& glow);

// Pictures of the clouds and sparkles, then the sounds `first`, `second` (when given) and
// a crackle.
void LoadCloudAssets(CSpell* s, const char* first, const char* second);
// Clouds drifting over the lower screen (records of 4 ints from work[0], `clouds` walked)
// and sparkles (age, x, y, angle in degrees from work[5000], 200 walked) spawned on the
// frames 30-sparkLast divisible by 3 into record f − 30, at x = sparkX0 + RandomUpTo(span).
void ParalysingClouds(CSpell* s, int f, const anim::Drift& drift, int clouds, int sparkLast,
                      int sparkX0, int sparkSpan);

}  // namespace enemy_actions
