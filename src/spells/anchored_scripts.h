// The one home of the scripts a party spell and an enemy action share: the same pictures,
// sounds and frames, drawn about an anchor that the caller passes on every frame (the
// target enemy's anchor for the party's spell, the target member's panel for the enemy's
// action, the caster for the self spells, a fixed point for the scripts drawn over the
// whole screen). Each script comes with its loader, run by the constructor after Setup, and
// ends with anim::Done, so either class is one line each:
//
//     scripts::LoadFallingStar(this);                                          // constructor
//     int Animate(int f) override { return scripts::FallingStar(this, f, TargetEnemy(this)); }
//
// The loader loads the pictures, and the sounds too where both copies name the same files;
// where the two copies spell their sounds apart, each class loads its own after the loader.
// Where the copies keep other timings or points, the enemy's form is the plain name and
// the party's form ends in Party.
//
// Adding a pair: its script and loader go into the file of its party spell's range
// (anchored_scripts_29_58.cpp, anchored_scripts_66_99.cpp, or a new anchored_scripts_A_B.cpp
// named by the party spells its pairs hold; a pair of two enemy actions by the first of
// them), declared below under that file; the pair is one row of kPairs, which the pair test
// walks: each copy against its script at its anchor, frame by frame, and the two copies
// against each other.
#pragma once

#include "spells/anim.h"

namespace scripts {

using Loader = void (*)(CSpell* s);
using Script = int (*)(CSpell* s, int f, anim::Point at);
using Anchor = anim::Point (*)(const CSpell* s);

// The fixed anchors: the middle of the field above the party row, and the anchor of the
// scripts that draw at fixed points of the screen only (the classes pass SCREEN_CENTRE).
inline anim::Point FieldCentre(const CSpell*) { return {320, 180}; }
inline anim::Point Unanchored(const CSpell*) { return anim::SCREEN_CENTRE; }
// The screen centre as an anchor that a script follows (its other copy draws elsewhere).
inline anim::Point ScreenCentre(const CSpell*) { return {320, 240}; }

// ---------------------------------------------------------------------------
// Pairs with the party spells 29-58 (anchored_scripts_29_58.cpp)
// ---------------------------------------------------------------------------
// Reddish rings pulse on the anchor while streaks rise from it, over the dimming L 128
// (end frame 70); no sound of its own. Pictures: ring, streak.
void LoadWarCry(CSpell* s);
int WarCry(CSpell* s, int f, anim::Point at);

// An orb charged on the anchor spins down, bursts under four rings into thirty pieces of
// coloured debris and a white flash (end frame 120). The party's form first drops a beam
// and closes three rings onto the anchor, and its burst rings and debris grow and fade
// slower. Pictures: beam, spare, ring, debris, orb (the enemy's form draws neither of the
// first two); sounds: hit 09, magic 10, magic 14, crash 05, bom 36.
void LoadOrbBurst(CSpell* s);
int OrbBurst(CSpell* s, int f, anim::Point at);
int OrbBurstParty(CSpell* s, int f, anim::Point at);

// Three icicles fly at the anchor, each shattering into six shards under a burst and a
// flash (cues on 30/46/62 and 60/76/92 in both forms). The enemy's form: lances ten frames
// apart over a held dimming with a blue wash, short flashes (end frame 108); the party's:
// sixteen frames apart over the blue dimming, the first lance flatter (end frame 120).
// Pictures: icicle, the shard sheet and its six cuts, burst.
void LoadIceLances(CSpell* s);
int IceLances(CSpell* s, int f, anim::Point at);
int IceLancesParty(CSpell* s, int f, anim::Point at);

// Rings turning at the screen centre while five icicles fly out to five fixed points and
// shatter there. The enemy's form: eight frames apart over the held dimming, rings until
// the pool is full (end frame 134); the party's: twelve apart over the blue dimming, rings
// before frame 120, longer flashes (end frame 160). Pictures: ring, the shard sheet and
// its six cuts, icicle, burst.
void LoadBlizzard(CSpell* s);
int Blizzard(CSpell* s, int f, anim::Point at);
int BlizzardParty(CSpell* s, int f, anim::Point at);

// A lattice of crystals grows over the screen in diamond-shaped rings and shatters into
// 510 shards (end frame 180). Pictures: crystal, burst ring, ring, the shard sheet and its
// six cuts; sounds (in each class): the freeze, two cracks and the shattering.
void LoadCrystalLattice(CSpell* s);
int CrystalLattice(CSpell* s, int f, anim::Point at);

// A wide slash across the anchor, then four blade sparks around it (end frame 90).
// Pictures: blade, slash, spark, glow.
void LoadFlashCut(CSpell* s);
int FlashCut(CSpell* s, int f, anim::Point at);

// An emblem spins down on the anchor while 23 slashes strike it from eight directions,
// never one of the last three (kept in work[9996..9999]), then it bursts (end frame 200).
// Pictures: blade, slash, spark, emblem.
void LoadSlashStorm(CSpell* s);
int SlashStorm(CSpell* s, int f, anim::Point at);

// Streaks and blade bursts blow across a band of the screen, then six panels sweep along
// a row (end frame 180). The enemy's band: streaks from heights 250-480, bursts at 250-450,
// the sweep along y 360; the party's: streaks from 50-350, bursts at 120-300, the sweep
// along the middle row, y 240. Pictures: burst, sweep, ring, panel, streak; sounds (in
// each class): the wind, water 07, slash 003, the cut, magic 13, power 000, metal hit 001.
void LoadBladeGale(CSpell* s);
int BladeGale(CSpell* s, int f, anim::Point at);
int BladeGaleParty(CSpell* s, int f, anim::Point at);

// A cloud of strip pieces rises from an opening ring and blows with the wind, streaks race
// across, three small and three large bursts at three points each throw another cloud
// (end frame 210). The party's petals rise from the centre and burst at the middle of the
// screen; the enemy's rocks rise from lower points, each cloud split between its burst
// point and a higher line, and roll after the frame's streaks. Pictures: blade, burst,
// spark, the strip and its six cuts, ring, glow, streak.
void LoadDebrisStorm(CSpell* s);
int DebrisStorm(CSpell* s, int f, anim::Point at);
int DebrisStormParty(CSpell* s, int f, anim::Point at);

// A star falls onto the anchor and bursts under two pillars (end frame 120). The party's
// pillars stand 120 pixels below the anchor; the enemy's on StarPillarFootX.
void LoadFallingStar(CSpell* s);
int FallingStar(CSpell* s, int f, anim::Point at);
int FallingStarParty(CSpell* s, int f, anim::Point at);
// A pillar of image 3 over the anchor, b frames into the burst: its upper edge starts 320
// pixels above the anchor and climbs `rise` pixels a frame, its lower edge is `lowerEdge`;
// mirrored exchanges its left and right sides. Additive 255 - 7b.
void StarPillar(CSpell* s, anim::Point at, int b, int rise, bool mirrored, int lowerEdge);
// The enemies' star pillars stand on the anchor's x plus 120: the lower edge follows Q's
// x, not its y. This game keeps that quirk of its falling-star actions on purpose; the
// party's falling star stands 120 below its anchor.
inline int StarPillarFootX(anim::Point at) { return at.x + 120; }
// The fall alone, frames 30-69: it doubles its speed every five frames and lands 2 pixels
// below the anchor.
void StarFall(CSpell* s, int f, anim::Point at);

// Fifteen figures in the upper corners fire one after another (end frame 200).
void LoadCornerBarrage(CSpell* s);
int CornerBarrage(CSpell* s, int f, anim::Point at);

// Forty figures circle out from the anchor, each setting off a burst (end frame 180).
void LoadSpiralFigures(CSpell* s);
int SpiralFigures(CSpell* s, int f, anim::Point at);

// Two turning lights above and below the target, then three bursts on it (end frame 150).
void LoadTwinLights(CSpell* s);
int TwinLights(CSpell* s, int f, anim::Point at);

// Eleven flares at random points, then a collapsing and an opening flare on the anchor
// (end frame 160), over a dimming of its own whose last ten frames fade apart: the
// party's from 230, the enemy's from 220.
void LoadFlareStorm(CSpell* s);
int FlareStorm(CSpell* s, int f, anim::Point at);
int FlareStormParty(CSpell* s, int f, anim::Point at);

// Three rings that swell and shrink back through scale 0, a fourth from frame 90 and a
// closing flash (end frame 150). The party copy clears its members' debuffs on the frame
// this returns 1.
void LoadBreathingRings(CSpell* s);
int BreathingRings(CSpell* s, int f, anim::Point at);

// ---------------------------------------------------------------------------
// Pairs with the party spells 66-99 (anchored_scripts_66_99.cpp)
// ---------------------------------------------------------------------------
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

// ---------------------------------------------------------------------------
// Pairs with the party spells 221-224 (anchored_scripts_221_224.cpp)
// ---------------------------------------------------------------------------
// A head with a tail of fading copies swoops down from the anchor, turns and climbs out of
// the screen, scattering sparks, under a tall glow at the anchor's x on the middle row and
// a white flash (end frame 90).
void LoadSwoopingHead(CSpell* s);
int SwoopingHead(CSpell* s, int f, anim::Point at);
// Two counter-turning spirals of bursts from the screen centre, the first tinted green,
// under a pulsing glow (end frame 150; no anchor).
void LoadTwinBurstSpirals(CSpell* s);
int TwinBurstSpirals(CSpell* s, int f, anim::Point at);
// Five coloured streaks cross the screen from the left, each shedding sparks of its colour
// (end frame 110; no anchor).
void LoadColourStreaks(CSpell* s);
int ColourStreaks(CSpell* s, int f, anim::Point at);
// Five balls thrown in a fan from the top centre slow down and burst into fifty pieces of
// debris each, under rings turning at raw angles (end frame 150; no anchor).
void LoadBurstingBalls(CSpell* s);
int BurstingBalls(CSpell* s, int f, anim::Point at);
// Pairs with the party spells 226-228 (anchored_scripts_226_228.cpp)
// ---------------------------------------------------------------------------
// Fourteen coloured stars circle above the anchor's column (y 240) while seven coloured
// arrows rise, arc over and crash down on it (end frame 130); only the anchor's x counts.
// The enemy's form brings each arrow down under its own head picture, the party's under
// the rocket picture it flew up with. Pictures: star, rocket, head, spare.
void LoadRainbowVolley(CSpell* s);
int RainbowVolley(CSpell* s, int f, anim::Point at);
int RainbowVolleyParty(CSpell* s, int f, anim::Point at);
// Two counter-turning rings of lights, sparks spiralling up from the floor and down from
// the top, and flat discs crossing the screen (end frame 120; no anchor). The last random
// angle is kept in work[9999].
void LoadLightVortex(CSpell* s);
int LightVortex(CSpell* s, int f, anim::Point at);
// A red field; two blades cross the top of it while three bursts throw sparks, under a
// stack of five growing flares and a closing glare (end frame 120; no anchor).
void LoadCrossingBlades(CSpell* s);
int CrossingBlades(CSpell* s, int f, anim::Point at);
// ---------------------------------------------------------------------------
// Pairs with the party spells 251-256 (anchored_scripts_251_256.cpp)
// ---------------------------------------------------------------------------
// Four emitters, bright and dark, fly in from above and lay a net of strokes (end frame
// 100; no anchor).
void LoadStrokeNet(CSpell* s);
int StrokeNet(CSpell* s, int f, anim::Point at);
// Three strafers streak across the left of the field again and again (end frame 160; no
// anchor).
void LoadStrafers(CSpell* s);
int Strafers(CSpell* s, int f, anim::Point at);
// A four-fold barrier of flat rings and pillars of light under a held dimming from frame 0,
// then a white flash (end frame 120; fixed points).
void LoadFourfoldBarrier(CSpell* s);
int FourfoldBarrier(CSpell* s, int f, anim::Point at);
// A single cut on the anchor: the nine-layer spin, bursts, sixty sparks and a short flash
// (end frame 76). Sounds: metal hit 000, magic 14, slash 003, warp 02, all on frame 30.
void LoadSingleCut(CSpell* s);
int SingleCut(CSpell* s, int f, anim::Point at);
// Pairs with the party spells 206-215 (anchored_scripts_206_215.cpp)
// ---------------------------------------------------------------------------
// A glow swelling at the screen centre under a red veil, ten widening rings and 26
// spinning flares (no anchor).
void LoadRedVeil(CSpell* s);
int RedVeil(CSpell* s, int f, anim::Point at);  // end frame 90
// Six flyers leaving the screen centre in a hexagon, sowing blossoms and trails (no anchor).
void LoadSowingFlyers(CSpell* s);
int SowingFlyers(CSpell* s, int f, anim::Point at);  // end frame 80
// Two veils closing on the anchor, then shards, a star of rays, sparks and a white flash.
void LoadShatteringVeils(CSpell* s);
int ShatteringVeils(CSpell* s, int f, anim::Point at);  // end frame 90
// Clouds of gas rising all over the field and drifting sideways (no anchor).
void LoadDriftingGas(CSpell* s);
int DriftingGas(CSpell* s, int f, anim::Point at);  // end frame 130
// Ten orbs circling out from the anchor, firing pairs of red and blue shots and shedding
// sparks.
void LoadOrbitVolleys(CSpell* s);
int OrbitVolleys(CSpell* s, int f, anim::Point at);  // end frame 130
// The party's form: on the first frame each orb's x stands at 10 i degrees of its circle,
// its y at 36 i degrees.
int OrbitVolleysParty(CSpell* s, int f, anim::Point at);
// Two cold glows crossing a blue veil and a scatter of growing droplets (no anchor).
void LoadIcyVeil(CSpell* s);
int IcyVeil(CSpell* s, int f, anim::Point at);  // end frame 120
// A glow at the centre, fourteen orbs swinging across it and four widening discs (no anchor).
void LoadSweepingOrbs(CSpell* s);
int SweepingOrbs(CSpell* s, int f, anim::Point at);  // end frame 110
// A glow 400 pixels above the anchor dropping light, pink rings and rising streaks 80
// pixels below it.
void LoadHealingRain(CSpell* s);
int HealingRain(CSpell* s, int f, anim::Point at);  // end frame 100
// Ten counter-turning rings, a star, halos and eight rays at the centre, a white flash
// (no anchor).
void LoadRingStack(CSpell* s);
int RingStack(CSpell* s, int f, anim::Point at);  // end frame 120
// Pairs with the party spells 216-219 (anchored_scripts_216_219.cpp)
// ---------------------------------------------------------------------------
// A weight falls 24 pixels a frame onto the anchor and bursts into thirty pieces of debris
// under a fan of rays and a white flash (end frame 80). Pictures: weight, the debris strip
// and its six cuts, burst, rays.
void LoadRockfall(CSpell* s);
int Rockfall(CSpell* s, int f, anim::Point at);
// A glow drops to the screen centre and flares, then nine rocks shoot up in turn and stand
// until they fade (end frame 150; no anchor).
void LoadRisingRocks(CSpell* s);
int RisingRocks(CSpell* s, int f, anim::Point at);
// A glow drops onto the anchor and flares, then a hammer blow with sixty sparks (end frame
// 120). The party's copy strips the target's raised stats on the frame this returns 1.
void LoadSealingHammer(CSpell* s);
int SealingHammer(CSpell* s, int f, anim::Point at);
// A glow swells on the anchor while 24 motes flash around it (end frame 90).
void LoadDiamondGuard(CSpell* s);
int DiamondGuard(CSpell* s, int f, anim::Point at);
// ---------------------------------------------------------------------------
// Pairs with the party spells 231-240 (anchored_scripts_231_240.cpp)
// ---------------------------------------------------------------------------
// Six puffs on and around the anchor, two each on frames 30, 45 and 60, that flash, then
// swell faster and faster while they fade (end frame 100).
void LoadSwellingPuffs(CSpell* s);
int SwellingPuffs(CSpell* s, int f, anim::Point at);
// Eight motes circle the anchor, leaving rising puffs and darts aimed at it, then the
// anchor flares (end frame 130).
void LoadCirclingMotes(CSpell* s);
int CirclingMotes(CSpell* s, int f, anim::Point at);
// Six rings of eight flames spiral out from the screen centre and drift apart, leaving
// trails, while eighteen bursts of twenty needles fly out (end frame 120; no anchor).
// Enemy action 338 is the same script over the same screen.
void LoadSpiralRings(CSpell* s);
int SpiralRings(CSpell* s, int f, anim::Point at);
// Two streams of rainbow bolts from a seal at the top of the screen, with falling embers
// (end frame 130; no anchor).
void LoadRainbowBolts(CSpell* s);
int RainbowBolts(CSpell* s, int f, anim::Point at);
// Thirty stars burst from the anchor, settle and flare under a growing halo and a white
// fade (end frame 90). Each copy makes its own change to the battle when this returns 1.
void LoadStarBurst(CSpell* s);
int StarBurst(CSpell* s, int f, anim::Point at);
// Two rings of flames around a point at the top of the screen, the inner collapsing and
// the outer spreading, with shots from both upper corners (end frame 150; no anchor).
void LoadFlameRing(CSpell* s);
int FlameRing(CSpell* s, int f, anim::Point at);
// A wreath of petals at the screen centre and four whirls of red sparks turning out of it
// (end frame 100; no anchor). The party's copy cleanses its caster when this returns 1.
void LoadPetalStorm(CSpell* s);
int PetalStorm(CSpell* s, int f, anim::Point at);
// Seven rainbow orbs fire fans of bullets that turn back toward the bottom of the screen,
// under a rain of coloured shards (end frame 150; no anchor).
void LoadRainbowBarrage(CSpell* s);
int RainbowBarrage(CSpell* s, int f, anim::Point at);
// Pairs with the party spells 257-260 (anchored_scripts_257_260.cpp)
// ---------------------------------------------------------------------------
// Glows and motes burst from the screen centre under a dimming (end frame 120; no anchor).
// Sound 1 is loaded and never started.
void LoadRisingGlows(CSpell* s);
int RisingGlows(CSpell* s, int f, anim::Point at);
// Three layers of light over the field, two halos spinning at the centre and a hundred
// green embers leaping from it, turning through the six cells of the strip (end frame
// 120; no anchor). Sound 1 is loaded and never started.
void LoadRiftEmbers(CSpell* s);
int RiftEmbers(CSpell* s, int f, anim::Point at);
// Fourteen bars sway across the centre, then eight stars sweep the field from the left,
// each throwing shards and sparks from its stored x off the left edge on its first frame
// (end frame 150; no anchor).
void LoadShootingStars(CSpell* s);
int ShootingStars(CSpell* s, int f, anim::Point at);
// A seal turning under the field, fourteen lights swaying along the bottom edge, inverted
// pillars rising in a band that widens with the frame and glyphs blooming, then a white
// fade (end frame 150; no anchor). Sound 4 is loaded and never started. Each class makes
// its own change to the battle when this returns 1.
void LoadPillarStorm(CSpell* s);
int PillarStorm(CSpell* s, int f, anim::Point at);
// Pairs with the party spells 246-249 (anchored_scripts_246_249.cpp)
// ---------------------------------------------------------------------------
// Twenty-eight moths scatter from the anchor, slow, stop and fly back, over a widening glow
// and sixty sparks (end frame 90). Each class makes its own gauge change on the end frame.
void LoadScatteringMoths(CSpell* s);
int ScatteringMoths(CSpell* s, int f, anim::Point at);
// A band of light at the left throws ten spears across the field, each shedding shards
// (no anchor; end frame 120). The enemy's spears fly on frames 52, 56 ... 88; the party's
// on 50, 54 ... 86, with a last cue on 90 when all ten are out.
void LoadSoulSpears(CSpell* s);
int SoulSpears(CSpell* s, int f, anim::Point at);
int SoulSpearsParty(CSpell* s, int f, anim::Point at);
// Rings of moths turning about the screen centre, two bursts of moths thrown from it and
// a closing white flash (no anchor; end frame 130). Each class makes its own gauge change.
void LoadMothRings(CSpell* s);
int MothRings(CSpell* s, int f, anim::Point at);
// Two walls of light, embers, a spinning cross, a ring of stars and a vortex that throws
// four rings of orbs outwards (no anchor; end frame 140).
void LoadSoulGate(CSpell* s);
int SoulGate(CSpell* s, int f, anim::Point at);

// ---------------------------------------------------------------------------
// The pair of the enemy actions 181 and 334 (anchored_scripts_181.cpp)
// ---------------------------------------------------------------------------
// 240 flakes blown in from off the left edge over the party row, pushed right a little
// more each frame and turning through the six cells of the strip, with fast streaks from
// frame 64 (end frame 110; no anchor).
void LoadBlownFlakes(CSpell* s);
int BlownFlakes(CSpell* s, int f, anim::Point at);

// ---------------------------------------------------------------------------
// Pieces of these scripts that other actions use too
// ---------------------------------------------------------------------------
// Ice shards: records of (age, x, y, x speed, rise, picture index), drawn at ages 1-30,
// added at 750 − 25 × age, then moved (they rise and fall back). The angle is `angle`, or
// 0.1 × age when angleByAge.
void DrawIceShards(const CSpell* s, anim::Pool& shards, double scale, double angle, bool angleByAge);
// Six shards (pictures firstCell..firstCell + 5) from (x, y) into records first..first + 5:
// age 1-8, x speed 0 to ±spreadX, rise riseBase + 0 to riseSpread, drawn in this order.
void SpawnIceShards(anim::Pool& shards, int first, int x, int y, int spreadX, int riseBase, int riseSpread,
                    int firstCell);
// Loads the shard sheet "img/Spell_Spell36_Graph1.png" and cuts six pictures from it by
// the rectangles (x, y, w, h); returns the sheet's index.
int LoadIceCells(CSpell* s, const int (&rects)[6][4]);
// The moths' burst: 28 records of 6 ints (age, x, y, heading in degrees, speed, picture)
// from `first` at the point: twelve of image[1] every 60 degrees (speeds 12 and 15), then
// sixteen of image[0] every 45 degrees (speeds 20 and 23), the headings counted from the
// record's own number. Each is drawn added at `glow`, scale 0.8 + grow x age, turned along
// its heading; then it moves and slows by 1 (below 0 it comes back).
void SpawnMothBurst(anim::Pool& p, int first, anim::Point at);
void DrawMothBurst(const CSpell* s, anim::Pool& p, int glow, double grow);
// The cuts of the lances, the blizzard and the lattice (36-38, 116-118) and of the shield (39).
extern const int kIceShardRects[6][4];
extern const int kIceShieldRects[6][4];

// Bursts thrown out along their headings: records of (age, x, y, heading in degrees,
// speed, size), each of age 1-30 drawn added at 255, scaled size / 10 and turned along its
// heading; then its age rises, its speed by `speedUp`, and it moves one step of that speed.
void DrawHeadingBursts(anim::Pool& p, int picture, int speedUp);

// Flare sparks of 5 ints (age, x, y, size, angle in degrees): four spawned into records
// first..first + 3 at the anchor, and every record of age 1 thrown out by `reach` pixels
// along its angle before it is drawn (anim::DrawFlares).
void SpawnFlareSparks(anim::Pool& p, int first, anim::Point at);
void ThrowFlareSparks(anim::Pool& p, int reach);

// The single cut's frames without its sounds (370 cues its own).
void CutLayers(CSpell* s, int f, anim::Point at);
// Bursts swirling out of the screen centre: on each frame first-last, eight records of
// (age, x, y, heading in degrees, speed, turn) at 8 × (f − first); from frame `first`,
// each of age 1-40 is added at 255 − 5 × age, moved along its heading and turned.
void SwirlBursts(anim::Pool& p, int f, int first, int last, int picture);
// The eight rays of the ring stack and of 320's blast: strength step, base degrees and
// radians per frame.
extern const anim::Ray kStarFan[8];

// ---------------------------------------------------------------------------
// The pair table
// ---------------------------------------------------------------------------
// Every pair: its party spell and enemy action with their end frames, each copy's loader,
// each copy's form of the script and the anchor each copy draws it at. A pair of two enemy
// actions (181 and 334) puts the first of them in the party spell's columns.
struct Pair {
    const char* name;
    int partySpell, enemyAction;
    int partyEnd, enemyEnd;
    Loader partyLoad, enemyLoad;
    Script party, enemy;
    Anchor partyAt, enemyAt;
};

using anim::CasterEnemy;
using anim::TargetEnemy;
using anim::TargetPanel;

inline constexpr Pair kPairs[] = {
    // name, party spell, enemy action, their end frames, their loaders;
    //  their forms of the script, their anchors
    {"war cry",         29, 126, 70,  70,  LoadWarCry,             LoadWarCry,
     WarCry,             WarCry,         TargetPanel, TargetEnemy},
    {"orb burst",       32, 106, 120, 120, LoadOrbBurst,           LoadOrbBurst,
     OrbBurstParty,      OrbBurst,       TargetEnemy, TargetPanel},
    {"ice lances",      36, 116, 120, 108, LoadIceLances,          LoadIceLances,
     IceLancesParty,     IceLances,      TargetEnemy, TargetPanel},
    {"blizzard",        37, 117, 160, 134, LoadBlizzard,           LoadBlizzard,
     BlizzardParty,      Blizzard,       Unanchored,  Unanchored},
    {"crystal lattice", 38, 118, 180, 180, LoadCrystalLattice,     LoadCrystalLattice,
     CrystalLattice,     CrystalLattice, Unanchored,  Unanchored},
    {"flash cut",       46, 119, 90,  90,  LoadFlashCut,           LoadFlashCut,
     FlashCut,           FlashCut,       TargetEnemy, TargetPanel},
    {"slash storm",     47, 120, 200, 200, LoadSlashStorm,         LoadSlashStorm,
     SlashStorm,         SlashStorm,     TargetEnemy, TargetPanel},
    {"blade gale",      48, 121, 180, 180, LoadBladeGale,          LoadBladeGale,
     BladeGaleParty,     BladeGale,      Unanchored,  Unanchored},
    {"debris storm",    49, 122, 210, 210, LoadDebrisStorm,        LoadDebrisStorm,
     DebrisStormParty,   DebrisStorm,    Unanchored,  Unanchored},
    {"falling star",    51, 149, 120, 120, LoadFallingStar,        LoadFallingStar,
     FallingStarParty,   FallingStar,    TargetEnemy, TargetEnemy},
    {"corner barrage",  52, 147, 200, 200, LoadCornerBarrage,      LoadCornerBarrage,
     CornerBarrage,      CornerBarrage,  Unanchored,  Unanchored},
    {"spiral figures",  53, 148, 180, 180, LoadSpiralFigures,      LoadSpiralFigures,
     SpiralFigures,      SpiralFigures,  FieldCentre, FieldCentre},
    {"twin lights",     56, 134, 150, 150, LoadTwinLights,         LoadTwinLights,
     TwinLights,         TwinLights,     TargetEnemy, TargetPanel},
    {"flare storm",     57, 135, 160, 160, LoadFlareStorm,         LoadFlareStorm,
     FlareStormParty,    FlareStorm,     FieldCentre, FieldCentre},
    {"breathing rings", 58, 136, 150, 150, LoadBreathingRings,     LoadBreathingRings,
     BreathingRings,     BreathingRings, FieldCentre, FieldCentre},
    {"cross runners",   66, 174, 110, 110, LoadCrossRunners,       LoadCrossRunners,
     CrossRunners,       CrossRunners,   TargetEnemy, TargetPanel},
    {"venom ring",      67, 175, 160, 160, LoadVenomRing,          LoadVenomRing,
     VenomRing,          VenomRing,      TargetEnemy, TargetPanel},
    {"three blows",     69, 176, 180, 180, LoadThreeBlows,         LoadThreeBlows,
     ThreeBlowsParty,    ThreeBlows,     TargetEnemy, TargetPanel},
    {"turning blades",  86, 182, 140, 140, LoadTurningBladesParty, LoadTurningBlades,
     TurningBladesParty, TurningBlades,  TargetEnemy, TargetPanel},
    {"blue rain",       87, 183, 120, 120, LoadBlueRain,           LoadBlueRain,
     BlueRain,           BlueRain,       Unanchored,  Unanchored},
    {"spark spirals",   88, 184, 150, 150, LoadSparkSpirals,       LoadSparkSpirals,
     SparkSpiralsParty,  SparkSpirals,   TargetEnemy, TargetPanel},
    {"swelling rings",  89, 185, 150, 150, LoadSwellingRings,      LoadSwellingRings,
     SwellingRings,      SwellingRings,  Unanchored,  Unanchored},
    {"cold downpour",   96, 187, 140, 140, LoadColdDownpour,       LoadColdDownpour,
     ColdDownpour,       ColdDownpour,   Unanchored,  Unanchored},
    {"dart rings",      97, 188, 100, 100, LoadDartRings,          LoadDartRings,
     DartRings,          DartRings,      Unanchored,  Unanchored},
    {"guard glow",      98, 189, 90,  90,  LoadGuardGlowParty,     LoadGuardGlow,
     GuardGlow,          GuardGlow,      TargetPanel, CasterEnemy},
    {"lock-on shot",    99, 190, 140, 140, LoadLockOnShot,         LoadLockOnShot,
     LockOnShot,         LockOnShot,     TargetEnemy, TargetPanel},
    {"swooping head",   221, 340, 90, 90,  LoadSwoopingHead,       LoadSwoopingHead,
     SwoopingHead,       SwoopingHead,   TargetEnemy, TargetPanel},
    {"twin burst spirals", 222, 341, 150, 150, LoadTwinBurstSpirals, LoadTwinBurstSpirals,
     TwinBurstSpirals,   TwinBurstSpirals, Unanchored, Unanchored},
    {"colour streaks",  223, 342, 110, 110, LoadColourStreaks,     LoadColourStreaks,
     ColourStreaks,      ColourStreaks,  Unanchored,  Unanchored},
    {"bursting balls",  224, 343, 150, 150, LoadBurstingBalls,     LoadBurstingBalls,
     BurstingBalls,      BurstingBalls,  Unanchored,  Unanchored},
    {"rainbow volley",  226, 387, 130, 130, LoadRainbowVolley,     LoadRainbowVolley,
     RainbowVolleyParty, RainbowVolley,  TargetEnemy, TargetPanel},
    {"light vortex",    227, 388, 120, 120, LoadLightVortex,       LoadLightVortex,
     LightVortex,        LightVortex,    Unanchored,  Unanchored},
    {"crossing blades", 228, 389, 120, 120, LoadCrossingBlades,    LoadCrossingBlades,
     CrossingBlades,     CrossingBlades, Unanchored,  Unanchored},
    {"stroke net",      251, 381, 100, 100, LoadStrokeNet,         LoadStrokeNet,
     StrokeNet,          StrokeNet,      Unanchored,  Unanchored},
    {"strafers",        252, 380, 160, 160, LoadStrafers,          LoadStrafers,
     Strafers,           Strafers,       Unanchored,  Unanchored},
    {"fourfold barrier", 255, 382, 120, 120, LoadFourfoldBarrier,  LoadFourfoldBarrier,
     FourfoldBarrier,    FourfoldBarrier, Unanchored, Unanchored},
    {"single cut",      256, 392, 76,  76,  LoadSingleCut,         LoadSingleCut,
     SingleCut,          SingleCut,      TargetEnemy, TargetPanel},
    {"red veil",        206, 192, 90,  90,  LoadRedVeil,            LoadRedVeil,
     RedVeil,            RedVeil,        Unanchored,  Unanchored},
    {"sowing flyers",   207, 193, 80,  80,  LoadSowingFlyers,       LoadSowingFlyers,
     SowingFlyers,       SowingFlyers,   Unanchored,  Unanchored},
    {"shattering veils", 208, 194, 90, 90,  LoadShatteringVeils,    LoadShatteringVeils,
     ShatteringVeils,    ShatteringVeils, TargetEnemy, TargetPanel},
    {"drifting gas",    209, 195, 130, 130, LoadDriftingGas,        LoadDriftingGas,
     DriftingGas,        DriftingGas,    Unanchored,  Unanchored},
    {"orbit volleys",   211, 313, 130, 130, LoadOrbitVolleys,       LoadOrbitVolleys,
     OrbitVolleysParty,  OrbitVolleys,   TargetEnemy, TargetPanel},
    {"icy veil",        212, 314, 120, 120, LoadIcyVeil,            LoadIcyVeil,
     IcyVeil,            IcyVeil,        Unanchored,  Unanchored},
    {"sweeping orbs",   213, 315, 110, 110, LoadSweepingOrbs,       LoadSweepingOrbs,
     SweepingOrbs,       SweepingOrbs,   Unanchored,  Unanchored},
    {"healing rain",    214, 316, 100, 100, LoadHealingRain,        LoadHealingRain,
     HealingRain,        HealingRain,    TargetPanel, TargetEnemy},
    {"ring stack",      215, 317, 120, 120, LoadRingStack,          LoadRingStack,
     RingStack,          RingStack,      Unanchored,  Unanchored},
    {"rockfall",        216, 304, 80,  80,  LoadRockfall,           LoadRockfall,
     Rockfall,           Rockfall,       TargetEnemy, TargetPanel},
    {"rising rocks",    217, 305, 150, 150, LoadRisingRocks,        LoadRisingRocks,
     RisingRocks,        RisingRocks,    Unanchored,  Unanchored},
    {"sealing hammer",  218, 306, 120, 120, LoadSealingHammer,      LoadSealingHammer,
     SealingHammer,      SealingHammer,  TargetEnemy, TargetPanel},
    {"diamond guard",   219, 307, 90,  90,  LoadDiamondGuard,       LoadDiamondGuard,
     DiamondGuard,       DiamondGuard,   TargetPanel, TargetEnemy},
    {"swelling puffs",  231, 336, 100, 100, LoadSwellingPuffs,      LoadSwellingPuffs,
     SwellingPuffs,      SwellingPuffs,  TargetEnemy, TargetPanel},
    {"circling motes",  232, 337, 130, 130, LoadCirclingMotes,      LoadCirclingMotes,
     CirclingMotes,      CirclingMotes,  TargetEnemy, TargetPanel},
    {"rainbow bolts",   236, 308, 130, 130, LoadRainbowBolts,       LoadRainbowBolts,
     RainbowBolts,       RainbowBolts,   Unanchored,  Unanchored},
    {"star burst",      237, 309, 90,  90,  LoadStarBurst,          LoadStarBurst,
     StarBurst,          StarBurst,      TargetPanel, ScreenCentre},
    {"flame ring",      238, 310, 150, 150, LoadFlameRing,          LoadFlameRing,
     FlameRing,          FlameRing,      Unanchored,  Unanchored},
    {"petal storm",     239, 311, 100, 100, LoadPetalStorm,         LoadPetalStorm,
     PetalStorm,         PetalStorm,     Unanchored,  Unanchored},
    {"rainbow barrage", 240, 312, 150, 150, LoadRainbowBarrage,     LoadRainbowBarrage,
     RainbowBarrage,     RainbowBarrage, Unanchored,  Unanchored},
    {"spiral rings",    233, 338, 120, 120, LoadSpiralRings,        LoadSpiralRings,
     SpiralRings,        SpiralRings,    Unanchored,  Unanchored},
    {"scattering moths", 246, 329, 90, 90, LoadScatteringMoths,    LoadScatteringMoths,
     ScatteringMoths,    ScatteringMoths, TargetEnemy, TargetPanel},
    {"soul spears",     247, 330, 120, 120, LoadSoulSpears,        LoadSoulSpears,
     SoulSpearsParty,    SoulSpears,     Unanchored,  Unanchored},
    {"moth rings",      248, 331, 130, 130, LoadMothRings,         LoadMothRings,
     MothRings,          MothRings,      Unanchored,  Unanchored},
    {"soul gate",       249, 332, 140, 140, LoadSoulGate,          LoadSoulGate,
     SoulGate,           SoulGate,       Unanchored,  Unanchored},
    {"rising glows",    257, 397, 120, 120, LoadRisingGlows,       LoadRisingGlows,
     RisingGlows,        RisingGlows,    Unanchored,  Unanchored},
    {"rift embers",     258, 395, 120, 120, LoadRiftEmbers,        LoadRiftEmbers,
     RiftEmbers,         RiftEmbers,     Unanchored,  Unanchored},
    {"shooting stars",  259, 396, 150, 150, LoadShootingStars,     LoadShootingStars,
     ShootingStars,      ShootingStars,  Unanchored,  Unanchored},
    {"pillar storm",    260, 393, 150, 150, LoadPillarStorm,       LoadPillarStorm,
     PillarStorm,        PillarStorm,    Unanchored,  Unanchored},
    {"blown flakes",    181, 334, 110, 110, LoadBlownFlakes,       LoadBlownFlakes,
     BlownFlakes,        BlownFlakes,    Unanchored,  Unanchored},
};

}  // namespace scripts
