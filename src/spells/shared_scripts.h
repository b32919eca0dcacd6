// Scripts that a party spell and an enemy action share: the same pictures, sounds and
// layers, drawn about an anchor that differs between the two copies (the enemy anchor of
// the party's target, the centre of a member panel for the enemies' target, or a fixed
// point of the screen).
//
// Each script comes with the loader of its pictures and sounds, so both classes are
//
//     explicit CSpellN(CBattle* b) { Setup(b, "...", {...}); shared_scripts::LoadTwinLights(this); }
//     int Animate(int f) override { return shared_scripts::TwinLights(this, f, anim::TargetPanel(this)); }
//
// Every script starts with its dimming, ends with anim::Done and returns 1 on its end frame.
//
//   script           party spell   enemy action   anchor
//   WarCry           29            126            the caster's panel / the ally's position
//   FallingStar      51            149            the struck enemy's position (both)
//   CornerBarrage    52            147            none (the two upper corners)
//   SpiralFigures    53            148            the centre of the spiral, (320, 180)
//   TwinLights       56            134            the target: enemy anchor / member panel
//   FlareStorm       57            135            the closing flare, (320, 180)
//   BreathingRings   58            136            the rings, (320, 180)
//   CrystalLattice   38            118            none (the screen centre)
//   BladeGale        48            121            the rows the gale and the blades take
//   IceLances        36            116            the struck enemy's position / member panel
//   Blizzard         37            117            none (five fixed points)
//   FlashCut         46            119            the struck enemy's position / member panel
//   SlashStorm       47            120            the struck enemy's position / member panel
//   DebrisStorm      49            122            none (three fixed points each)
//
// Where the two copies keep other timings or points, the enemy's form is the plain name
// and the party's form ends in Party (as in anchored_scripts.h); their pictures load with
// the script's loader, their sounds in each class (the two copies spell some apart).
#pragma once

#include "spells/anim.h"

namespace shared_scripts {

// Reddish rings pulse on the anchor while streaks rise from it, over the dimming L 128
// (end frame 70); no sound of its own.
int WarCry(CSpell* s, int f, anim::Point anchor);

// A star falls onto the anchor and bursts under two pillars (end frame 120).
void LoadFallingStar(CSpell* s);
int FallingStar(CSpell* s, int f, anim::Point anchor);
// The fall alone, frames 30-69: it doubles its speed every five frames and lands 2 pixels
// below the anchor.
void StarFall(CSpell* s, int f, anim::Point anchor);

// Fifteen figures in the upper corners fire one after another (end frame 200).
void LoadCornerBarrage(CSpell* s);
int CornerBarrage(CSpell* s, int f);

// Forty figures circle out from the centre, each setting off a burst (end frame 180).
void LoadSpiralFigures(CSpell* s);
int SpiralFigures(CSpell* s, int f, anim::Point centre);

// Two turning lights above and below the target, then three bursts on it (end frame 150).
void LoadTwinLights(CSpell* s);
int TwinLights(CSpell* s, int f, anim::Point target);

// Eleven flares at random points, then a collapsing and an opening flare (end frame 160).
void LoadFlareStorm(CSpell* s);
int FlareStorm(CSpell* s, int f, anim::Point centre);

// Three rings that swell and shrink back through scale 0, a fourth from frame 90 and a
// closing flash (end frame 150). The party copy clears its members' debuffs on the frame
// this returns 1.
void LoadBreathingRings(CSpell* s);
int BreathingRings(CSpell* s, int f, anim::Point centre);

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
// The cuts of the lances, the blizzard and the lattice (36-38, 116-118) and of the shield (39).
extern const int kIceShardRects[6][4];
extern const int kIceShieldRects[6][4];

// A lattice of crystals grows over the screen in diamond-shaped rings and shatters into
// 510 shards (end frame 180). Pictures: crystal, burst ring, ring, the shard sheet and its
// six cuts; sounds: the freeze, two cracks and the shattering.
int CrystalLattice(CSpell* s, int f);

// Streaks and blade bursts blow across a band of the screen, then six panels sweep along
// a row (end frame 180). Pictures: burst, sweep, ring, panel, streak; sounds: the wind,
// water 07, slash 003, the cut, magic 13, power 000, metal hit 001.
struct GaleRows {
    int galeTop, galeSpan;      // where the streaks start
    int burstTop, burstSpan;    // where the bursts open
    int sweepY;                 // the row of the sweep and the panels
};
int BladeGale(CSpell* s, int f, const GaleRows& rows);
// Its five pictures, in the order the script draws them.
void LoadBladeGale(CSpell* s);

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

// A wide slash across the anchor, then four blade sparks around it (end frame 90).
// Pictures: blade, slash, spark, glow.
void LoadFlashCut(CSpell* s);
int FlashCut(CSpell* s, int f, anim::Point at);

// An emblem spins down on the anchor while 23 slashes strike it from eight directions,
// never one of the last three (kept in work[9996..9999]), then it bursts (end frame 200).
// Pictures: blade, slash, spark, emblem.
void LoadSlashStorm(CSpell* s);
int SlashStorm(CSpell* s, int f, anim::Point at);

// A cloud of strip pieces rises from an opening ring and blows with the wind, streaks race
// across, three small and three large bursts at three points each throw another cloud
// (end frame 210). The party's petals rise from the centre and burst at the middle of the
// screen; the enemy's rocks rise from lower points, each cloud split between its burst
// point and a higher line, and roll after the frame's streaks. Pictures: blade, burst,
// spark, the strip and its six cuts, ring, glow, streak.
void LoadDebrisStorm(CSpell* s);
int DebrisStorm(CSpell* s, int f, anim::Point at);
int DebrisStormParty(CSpell* s, int f, anim::Point at);

}  // namespace shared_scripts
