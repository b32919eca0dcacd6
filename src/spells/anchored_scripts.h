// Scripts that a party spell and an enemy action share: the same pictures, sounds and
// frames, drawn at an anchor that the caller passes on every frame (the target enemy's
// anchor for the party's spell, the target member's panel for the enemy's action, the
// caster for the self spells). Each script is a loader, run by the constructor after
// Setup, and an Animate that ends with anim::Done, so either class is one line each:
//
//     LoadThreeBlows(this);                                    // in the constructor
//     int Animate(int f) override { return ThreeBlows(this, f, TargetPanel(this)); }
#pragma once

#include "spells/anim.h"

namespace scripts {

using Loader = void (*)(CSpell* s);
using Script = int (*)(CSpell* s, int f, anim::Point at);

// Four runners circling out from the target leave trails that flare, then a fan of blades.
void LoadCrossRunners(CSpell* s);
int CrossRunners(CSpell* s, int f, anim::Point at);  // end frame 110
// A ring turning over the target, flattened as seen from the side, closing at the end.
void LoadVenomRing(CSpell* s);
int VenomRing(CSpell* s, int f, anim::Point at);  // end frame 160
// Three blows (frames 38, 68 and 128) with shards, sparks and a fan of blades.
void LoadThreeBlows(CSpell* s);
int ThreeBlows(CSpell* s, int f, anim::Point at);  // end frame 180
// The party's form: the first wave's shards start 40 pixels above the anchor, like the second's.
int ThreeBlowsParty(CSpell* s, int f, anim::Point at);
// Six turning blades on the target and a seventh that shrinks through nothing.
void LoadTurningBlades(CSpell* s);
void LoadTurningBladesParty(CSpell* s);  // without the spare picture the enemy's form loads
int TurningBlades(CSpell* s, int f, anim::Point at);  // end frame 140
// The same pictures with the party's cues (sounds 0-3 on frame 30, sound 0 on 50 and 70).
int TurningBladesParty(CSpell* s, int f, anim::Point at);
// Ice streaks and spray falling over a blue veil (the anchor is not used).
void LoadBlueRain(CSpell* s);
int BlueRain(CSpell* s, int f, anim::Point at);  // end frame 120
// Two spirals of sparks from the target that slow down and burst.
void LoadSparkSpirals(CSpell* s);
int SparkSpirals(CSpell* s, int f, anim::Point at);  // end frame 150
// The party's form: four sparks per emitter step into the first free records, each speed
// rolled sign first.
int SparkSpiralsParty(CSpell* s, int f, anim::Point at);
// Counter-turning rings swelling at the screen centre, then three bursts (no anchor).
void LoadSwellingRings(CSpell* s);
int SwellingRings(CSpell* s, int f, anim::Point at);  // end frame 150
// Streaks, drops and splashes falling over the whole screen (no anchor).
void LoadColdDownpour(CSpell* s);
int ColdDownpour(CSpell* s, int f, anim::Point at);  // end frame 140
// Four rings of darts shot out from the screen centre (no anchor).
void LoadDartRings(CSpell* s);
int DartRings(CSpell* s, int f, anim::Point at);  // end frame 100
// Two counter-turning pictures on the caster and a white fade.
void LoadGuardGlow(CSpell* s);
void LoadGuardGlowParty(CSpell* s);  // without the spare picture the enemy's form loads
int GuardGlow(CSpell* s, int f, anim::Point at);  // end frame 90
// Four rings locking onto the target, a falling shot and a burst of rays and sparks.
void LoadLockOnShot(CSpell* s);
int LockOnShot(CSpell* s, int f, anim::Point at);  // end frame 140

// Flare sparks of 5 ints (age, x, y, size, angle in degrees): four spawned into records
// first..first + 3 at the anchor, and every record of age 1 thrown out by `reach` pixels
// along its angle before it is drawn (anim::DrawFlares).
void SpawnFlareSparks(anim::Pool& p, int first, anim::Point at);
void ThrowFlareSparks(anim::Pool& p, int reach);

// The shared scripts with the party spell and the enemy action that play each, for the
// tests that hash the frames of both.
struct AnchoredScript {
    const char* name;
    int partySpell;
    int enemyAction;
    int endFrame;
    Loader load;
    Script animate;  // the enemy's form
    Script party;    // the party's form (the same script where the two agree)
};
extern const AnchoredScript kAnchoredScripts[11];

}  // namespace scripts
