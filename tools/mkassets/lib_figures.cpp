// People and monsters of the placeholder pack.
#include "mkassets/lib_figures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "enemies/enemy_factory.h"
#include "platform/kit_internal.h"

namespace mkassets {
namespace {

// Used for every angle in radians here: the blade wheel and the boss stars step by kPi / 6 (30
// degrees), and the plant's petals fan round -kPi / 2, straight up.
constexpr double kPi = 3.14159265358979323846;
// Shared colours: kDark for pupils, outlines and antennae, kGold for crowns, halos and ornaments,
// kWhite and kBlack as the ends that Mix lightens or darkens toward.
const Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0}, kDark{20, 20, 30}, kGold{255, 214, 90};
// Splits a 0xRRGGBB number into its three channels by shifting and masking with 255; 0x102030
// gives 16, 32 and 48.
Rgb Hex(int v) { return {double(v >> 16 & 255), double(v >> 8 & 255), double(v & 255)}; }

// --- people ------------------------------------------------------------------

enum Hair { Short, Long, Twin, Pony, Bob, Spiky, Bun, Wavy, Braids };
// Each outfit has its own case in DrawPersonAt's switch; Dress, Maid and Coat also get the collar
// drawn after the arms.
enum Outfit { Dress, Robe, Maid, Armour, Coat, Hakama, Casual, Gown };
// Accessories are read in two places: DrawHead draws those worn on the head (and the ice wings
// behind it), DrawPersonAt those carried behind or held; CatEars appears in both, as ears and as a
// tail.
enum Acc {
    Ribbon, TopHat, Parasol, Headdress, Book, Bundle, Cap, IceWings, Scarf, Blade, Doll, DarkOrb, Antennae,
    Fists, Camera, Headband, Lantern, FrogHat, Scroll, Wisp, Glasses, Claws, HealStaff, Butterfly, Bone, Bomb,
    CatEars, Fan, Gourd, Scepter, Crown, DarkStaff, Halo, Horns, Wand, Quill
};

// hair, eyes, cloth and trim are 0xRRGGBB numbers turned into Rgb by Hex; small shrinks the body
// to 0.8 round the feet.
struct Look {
    const char* who;
    int hair, eyes, cloth, trim;
    Hair style;
    Outfit outfit;
    Acc acc;
    bool small, male;
};

// One look per person: no two share both a hair colour and a clothing colour, and the
// accessory says what they do (a swordswoman carries a blade, a maid wears an apron ...).
const Look kLooks[] = {
    {"Vessa", 0x3A2418, 0xB02030, 0xC8283C, 0xFFFFFF, Long, Dress, Ribbon, false, false},
    {"Kelwin", 0xF0D060, 0xD0A020, 0x2A2A34, 0xFFFFFF, Spiky, Coat, TopHat, false, true},
    {"Odrana", 0xB8C4E8, 0xD02040, 0xF0A0C0, 0xC02040, Bob, Gown, Parasol, false, false},
    {"Ilvette", 0xD8DCE4, 0x4060C0, 0x283C80, 0xFFFFFF, Bob, Maid, Headdress, false, false},
    {"Bramwyn", 0x8050A0, 0x8050C0, 0xB890D0, 0x6040A0, Long, Robe, Book, false, false},
    {"Tuppa", 0xF09030, 0x6040A0, 0x80B050, 0xF0E0B0, Twin, Dress, Bundle, true, false},
    {"Tibbane", 0xD03028, 0x40A060, 0x40A060, 0xF0D040, Long, Casual, Cap, false, false},
    {"Praxel", 0x80C8F0, 0x2060C0, 0x3070D0, 0xFFFFFF, Short, Dress, IceWings, true, false},
    {"Havelle", 0x30A0A0, 0x206060, 0xF4F0E8, 0x30A0A0, Wavy, Coat, Scarf, false, false},
    {"Pirra", 0xE8E8F0, 0x305030, 0x408048, 0xE8E0D0, Bob, Casual, Blade, false, false},
    {"Quillane", 0xF8E070, 0x3050A0, 0x4060B0, 0xFFFFFF, Short, Dress, Doll, false, false},
    {"Dovessa", 0xF0E8A0, 0xC02020, 0x181820, 0xD03030, Short, Dress, DarkOrb, true, false},
    {"Nimbet", 0x50B050, 0x30A030, 0xF0F0F0, 0x202020, Short, Coat, Antennae, false, false},
    {"Brakka", 0xA04020, 0xC06020, 0xE0A040, 0xC02020, Pony, Casual, Fists, false, false},
    {"Zelis", 0x202028, 0xC03030, 0xF8F8F8, 0x202028, Bob, Casual, Camera, false, false},
    {"Zirrow", 0xF07820, 0x805020, 0x8A6030, 0xF0D060, Spiky, Casual, Headband, false, false},
    {"Thaddra", 0x2C5A40, 0x5A8060, 0xF0F0F0, 0x405070, Pony, Hakama, Lantern, false, false},
    {"Mirrow", 0x70C870, 0x4090F0, 0x60A0E0, 0xF0E060, Bob, Dress, FrogHat, true, false},
    {"Orlith", 0xF090B0, 0xC04090, 0x8050B0, 0xF0D0F0, Twin, Dress, Scroll, false, false},
    {"Gorrisk", 0xC8B8E0, 0x8070B0, 0xE8E4F4, 0x9080C0, Long, Robe, Wisp, false, false},
    {"Ostrel", 0x283C78, 0x3060A0, 0xF0F0F0, 0x283C78, Long, Coat, Glasses, false, false},
    {"Callix", 0xF0B040, 0xA02020, 0xB02828, 0x282020, Pony, Casual, Claws, false, false},
    {"Bertrava", 0xF0A8C8, 0xD04080, 0xFFFFFF, 0xE050A0, Long, Robe, HealStaff, false, false},
    {"Drusk", 0xC02890, 0xE0A020, 0x602878, 0xF0C040, Wavy, Coat, Butterfly, false, false},
    {"Selvane", 0x806040, 0x408040, 0x50A060, 0xF0E8D0, Spiky, Casual, Bone, false, false},
    {"Isolet", 0xF8E880, 0xE02020, 0xE03028, 0xFFFFFF, Pony, Dress, Bomb, true, false},
    {"Tamsk", 0x282030, 0xE0A020, 0x305838, 0x181818, Braids, Dress, CatEars, false, false},
    {"Seruvel", 0xF8C0D0, 0xD06080, 0xA8D8F0, 0xF8C0D0, Bob, Hakama, Fan, false, false},
    {"Bolvi", 0xB07838, 0x804020, 0xE8E0D0, 0x8040A0, Long, Casual, Gourd, true, false},
    {"Nessaret", 0x409048, 0x2050A0, 0x203868, 0xE0B040, Bob, Robe, Scepter, false, false},
    {"Ormelda", 0xF0C850, 0x9020A0, 0x581C70, 0xF0C850, Wavy, Gown, Crown, false, false},
    {"GideralB", 0x909498, 0xB02020, 0x202028, 0xA02020, Short, Armour, DarkStaff, false, true},
    {"Gideral", 0x909498, 0xB02020, 0x202028, 0xA02020, Short, Armour, DarkStaff, false, true},
    {"Mavisk", 0xF0F0F0, 0x6080C0, 0x18181C, 0x6080C0, Short, Coat, Glasses, false, true},
    {"PomelineA", 0xF8F0C0, 0xE0A020, 0xFFF8E8, 0xF0C040, Long, Gown, Halo, true, false},
    {"PomelineB", 0xF8F0C0, 0xC01818, 0x501020, 0xF0C040, Wavy, Gown, Horns, false, false},
    {"Solvenna", 0x202020, 0x8B4513, 0xFFFFFF, 0xD02020, Long, Hakama, Wand, false, false},
    {"Dwombel", 0x98A0A8, 0x506070, 0x706050, 0xE8D8B0, Bun, Coat, Quill, false, false},
};

// A name in kLooks gets its fixed look by exact string comparison; any other name gets a look
// drawn from a generator seeded with the name's hash, so the made-up look follows from the name
// alone.
Look FindLook(const std::string& who) {
    for (const Look& l : kLooks)
        if (who == l.who) return l;
    Random rnd(HashName(who));
    // A braced initialiser evaluates its elements left to right, so the draws happen in field
    // order (hair colour, clothing colour, style, outfit, accessory); reordering the fields would
    // change every made-up look.
    Look l{"", int(rnd.Next() & 0xFFFFFF), 0x404040, int(rnd.Next() & 0xFFFFFF), 0xF0F0F0, Hair(rnd.Range(0, 8)),
           Outfit(rnd.Range(0, 6)), Acc(rnd.Range(0, 3)), false, false};
    // "Empty" replaces the drawn look with a fixed grey one; the random draws above are still made
    // and then discarded.
    if (who == "Empty") l = {"", 0x787880, 0x505058, 0x787880, 0x909098, Short, Casual, Scarf, false, false};
    return l;
}

// The figure in units: head centre (0, 12), radius 9; feet at y 100. P maps units to pixels.
struct Pen {
    // A reference: the pen must not outlive the canvas it draws on.
    Canvas& c;
    double ox, oy, s, headBoost;  // pixels = o + unit * s; the head is drawn headBoost larger
    // Units to pixels: with ox 64 and s 2, unit -10 maps to pixel 44.
    double X(double u) const { return ox + u * s; }
    double Y(double u) const { return oy + u * s; }
    // Only the centre goes through X and Y; the radii are lengths and are scaled by s alone,
    // without the offset.
    void Ell(double x, double y, double rx, double ry, Rgb col, double a = 1) { c.Ellipse(X(x), Y(y), rx * s, ry * s, col, a); }
    // Takes the points by value as x, y pairs in units and rewrites that copy in place to pixels,
    // so the vector must have an even length.
    void Poly(std::vector<double> xy, Rgb col, double a = 1) {
        for (size_t i = 0; i < xy.size(); i += 2) xy[i] = X(xy[i]), xy[i + 1] = Y(xy[i + 1]);
        c.Polygon(xy, col, a);
    }
    void Ln(double x1, double y1, double x2, double y2, double w, Rgb col, double a = 1) {
        // The width is clamped to at least one pixel so fine strokes such as the parasol's handle
        // still show on small pictures.
        c.Line(X(x1), Y(y1), X(x2), Y(y2), std::max(1.0, w * s), col, a);
    }
    // x and y are the top-left corner; width, height and corner radius are scaled as lengths.
    void Box(double x, double y, double w, double h, double r, Rgb col, double a = 1) {
        c.RoundRect(X(x), Y(y), w * s, h * s, r * s, col, a);
    }
};

// The pen of a standing picture: feet near the bottom, the figure filling the height (a
// child stands shorter).
Pen StandingPen(Canvas& c) {
    // The height holds 118 units, y from -18 to 100: with a height of 256, s = 240 / 118 ≈ 2.03,
    // the soles land 12 pixels above the bottom and unit -18 lands at pixel 4.
    const double s = (c.h - 16) / 118.0;
    // Centred across; oy is chosen so that Y(100), the soles, equals c.h - 12, just above the
    // shadow PaintPerson draws at c.h - 14.
    return Pen{c, c.w / 2.0, c.h - 12 - 100 * s, s, 1.0};
}

// Draws one head centred at (hx, hy) with radius r in units; the painting order is the layering:
// back hair and ice wings, then the face, eyes and mouth, then the fringe and style extras, and
// headwear last so it covers the hair.
void DrawHead(Pen& p, const Look& l, double hx, double hy, double r) {
    const Rgb hair = Hex(l.hair), skin{250, 224, 200}, eyes = Hex(l.eyes), trim = Hex(l.trim), cloth = Hex(l.cloth);
    // Hair behind the head is 30% toward black so the front hair stands out against it.
    const Rgb hairDark = Mix(hair, kBlack, 0.3);
    // Behind the head.
    switch (l.style) {
        // Long hair is a tall rounded box hanging 4.6 radii down from above the ears; the face and
        // the body drawn later cover most of it.
        case Long: p.Box(hx - r * 1.2, hy - r * 0.6, r * 2.4, r * 4.6, r * 0.8, hairDark); break;
        case Wavy:
            // A trapezoid widening from 2.2 radii at the top to 3.6 at the bottom, so the hair
            // flares out.
            p.Poly({hx - r * 1.1, hy - r * 0.5, hx + r * 1.1, hy - r * 0.5, hx + r * 1.8, hy + r * 4.2, hx - r * 1.8, hy + r * 4.2}, hairDark);
            break;
        case Twin:
            p.Ell(hx - r * 1.35, hy + r * 1.4, r * 0.5, r * 1.8, hairDark);
            p.Ell(hx + r * 1.35, hy + r * 1.4, r * 0.5, r * 1.8, hairDark);
            break;
        case Pony: p.Ell(hx + r * 0.9, hy + r * 1.2, r * 0.45, r * 1.9, hairDark); break;
        case Braids:
            // Four small ellipses on each side, 0.7 radii apart, stacked down from just below the
            // head centre.
            for (double sx : {-1.0, 1.0})
                for (int k = 0; k < 4; ++k) p.Ell(hx + sx * r * 0.95, hy + r * (0.6 + 0.7 * k), r * 0.3, r * 0.38, hairDark);
            break;
        case Bob: p.Box(hx - r * 1.15, hy - r * 0.7, r * 2.3, r * 1.9, r * 0.6, hairDark); break;
        // Short, Spiky and Bun have nothing behind the head; their shapes are added in front
        // further down.
        default: break;
    }
    // Three feather-like triangles on each side, each next one 1.1 radii lower and reaching 0.3
    // radii further out; drawn before the face so the head covers their roots.
    if (l.acc == IceWings)
        for (double sx : {-1.0, 1.0})
            for (int k = 0; k < 3; ++k)
                p.Poly({hx + sx * r * 0.8, hy + r * 2.4, hx + sx * r * (2.6 + 0.3 * k), hy + r * (0.8 + 1.1 * k),
                        hx + sx * r * (2.0 + 0.3 * k), hy + r * (1.6 + 1.1 * k)},
                       {150, 220, 255}, 0.9);
    // The face is 5% taller than wide.
    p.Ell(hx, hy, r, r * 1.05, skin);
    // Eyes: large, in the person's own colour.
    for (double sx : {-1.0, 1.0}) {
        // Each eye is four layers: white, iris in the look's eye colour, pupil and a small
        // highlight; each inner layer is nudged down so the iris rests low in the white.
        p.Ell(hx + sx * r * 0.38, hy + r * 0.12, r * 0.2, r * 0.27, kWhite);
        p.Ell(hx + sx * r * 0.38, hy + r * 0.16, r * 0.15, r * 0.22, eyes);
        p.Ell(hx + sx * r * 0.38, hy + r * 0.18, r * 0.07, r * 0.1, kDark);
        // The highlight sits a little toward the centre line and above the pupil.
        p.Ell(hx + sx * r * 0.33, hy + r * 0.05, r * 0.05, r * 0.05, kWhite);
    }
    // The mouth: a short line in a fixed reddish colour below the eyes.
    p.Ln(hx - r * 0.12, hy + r * 0.58, hx + r * 0.12, hy + r * 0.58, r * 0.07, {170, 70, 70});
    // Hair in front: the fringe, and the crown by style.
    p.Poly({hx - r * 1.08, hy + r * 0.1, hx - r * 1.0, hy - r * 0.7, hx, hy - r * 1.2, hx + r * 1.0, hy - r * 0.7,
            hx + r * 1.08, hy + r * 0.1, hx + r * 0.7, hy - r * 0.35, hx + r * 0.3, hy - r * 0.1, hx, hy - r * 0.4,
            hx - r * 0.35, hy - r * 0.05, hx - r * 0.7, hy - r * 0.35},
           hair);
    // Five spikes from k = -2 to 2, 0.4 radii apart at the base and 0.55 apart at the tips, so the
    // outer ones lean outward.
    if (l.style == Spiky)
        for (int k = -2; k <= 2; ++k)
            p.Poly({hx + k * r * 0.4 - r * 0.3, hy - r * 0.8, hx + k * r * 0.55, hy - r * 1.55, hx + k * r * 0.4 + r * 0.3, hy - r * 0.8}, hair);
    // A bun is an ellipse set on top of the crown of the head.
    if (l.style == Bun) p.Ell(hx, hy - r * 1.25, r * 0.5, r * 0.45, hair);
    // Twin tails get a tie on each side in the trim colour, over the fringe.
    if (l.style == Twin)
        for (double sx : {-1.0, 1.0}) p.Ell(hx + sx * r * 1.05, hy - r * 0.35, r * 0.25, r * 0.25, trim);
    // Long, wavy and bob styles add a lock down each side of the face in the front hair colour.
    if (l.style == Long || l.style == Wavy || l.style == Bob)
        for (double sx : {-1.0, 1.0}) p.Box(hx + sx * r * 1.05 - r * 0.2, hy - r * 0.3, r * 0.4, r * 1.6, r * 0.2, hair);
    // Things worn on the head.
    switch (l.acc) {
        // Two trim bows with smaller clothing-coloured bows inside them, and a knot at their
        // shared point on top of the head.
        case Ribbon:
            p.Poly({hx, hy - r * 1.05, hx - r * 1.2, hy - r * 1.7, hx - r * 1.1, hy - r * 0.6}, trim);
            p.Poly({hx, hy - r * 1.05, hx + r * 1.2, hy - r * 1.7, hx + r * 1.1, hy - r * 0.6}, trim);
            p.Poly({hx, hy - r * 1.05, hx - r * 0.95, hy - r * 1.5, hx - r * 0.9, hy - r * 0.75}, cloth);
            p.Poly({hx, hy - r * 1.05, hx + r * 0.95, hy - r * 1.5, hx + r * 0.9, hy - r * 0.75}, cloth);
            p.Ell(hx, hy - r * 1.05, r * 0.22, r * 0.22, trim);
            break;
        // Brim, then the crown above it, then a red band over the crown's lower edge; the band
        // must come after the crown to show.
        case TopHat:
            p.Ell(hx, hy - r * 0.85, r * 1.4, r * 0.25, {30, 30, 36});
            p.Box(hx - r * 0.75, hy - r * 2.3, r * 1.5, r * 1.5, r * 0.1, {30, 30, 36});
            p.Box(hx - r * 0.75, hy - r * 1.2, r * 1.5, r * 0.25, 0, {200, 40, 50});
            break;
        case Headdress: p.Box(hx - r * 0.9, hy - r * 1.2, r * 1.8, r * 0.35, r * 0.15, kWhite); break;
        case Cap:
            p.Ell(hx, hy - r * 0.8, r * 1.05, r * 0.55, trim);
            p.Poly({hx - r * 0.3, hy - r * 1.1, hx, hy - r * 1.45, hx + r * 0.3, hy - r * 1.1}, {240, 240, 120});
            break;
        // Two stalks from the top of the head, each ending in a ball.
        case Antennae:
            for (double sx : {-1.0, 1.0}) {
                p.Ln(hx + sx * r * 0.3, hy - r * 1.0, hx + sx * r * 0.9, hy - r * 2.0, r * 0.08, kDark);
                p.Ell(hx + sx * r * 0.9, hy - r * 2.0, r * 0.15, r * 0.15, kDark);
            }
            break;
        case Headband: p.Box(hx - r * 1.05, hy - r * 0.6, r * 2.1, r * 0.3, r * 0.1, trim); break;
        // A cap with two eyes on top of it.
        case FrogHat:
            p.Ell(hx, hy - r * 0.95, r * 1.0, r * 0.55, trim);
            for (double sx : {-1.0, 1.0}) {
                p.Ell(hx + sx * r * 0.45, hy - r * 1.45, r * 0.3, r * 0.3, kWhite);
                p.Ell(hx + sx * r * 0.45, hy - r * 1.45, r * 0.14, r * 0.14, kDark);
            }
            break;
        // The pen has no ring helper, so the rings go straight to the canvas: centres through X
        // and Y, radius and stroke width multiplied by s by hand, the width kept at one pixel or
        // more as in Ln.
        case Glasses:
            for (double sx : {-1.0, 1.0})
                p.c.RingShape(p.X(hx + sx * r * 0.38), p.Y(hy + r * 0.15), r * 0.3 * p.s, std::max(1.0, r * 0.07 * p.s), kDark, 1);
            break;
        // On each side an outer ear in the hair colour with a pink inner ear over it.
        case CatEars:
            for (double sx : {-1.0, 1.0}) {
                p.Poly({hx + sx * r * 0.25, hy - r * 0.9, hx + sx * r * 0.75, hy - r * 1.75, hx + sx * r * 1.0, hy - r * 0.6}, hair);
                p.Poly({hx + sx * r * 0.45, hy - r * 0.9, hx + sx * r * 0.75, hy - r * 1.45, hx + sx * r * 0.85, hy - r * 0.8}, {240, 150, 170});
            }
            break;
        // A seven-point gold outline with three peaks, and a red jewel at its middle.
        case Crown:
            p.Poly({hx - r * 0.7, hy - r * 1.0, hx - r * 0.8, hy - r * 1.7, hx - r * 0.4, hy - r * 1.3, hx, hy - r * 1.85,
                    hx + r * 0.4, hy - r * 1.3, hx + r * 0.8, hy - r * 1.7, hx + r * 0.7, hy - r * 1.0},
                   kGold);
            p.Ell(hx, hy - r * 1.3, r * 0.15, r * 0.15, {200, 30, 60});
            break;
        // Like the glasses, the ring is drawn on the canvas in pixels; it floats 1.5 radii above
        // the head centre.
        case Halo: p.c.RingShape(p.X(hx), p.Y(hy - r * 1.5), r * 0.8 * p.s, std::max(1.0, r * 0.18 * p.s), kGold, 1); break;
        // Two dark horns angled up and out from the top of the head.
        case Horns:
            for (double sx : {-1.0, 1.0})
                p.Poly({hx + sx * r * 0.4, hy - r * 0.8, hx + sx * r * 1.3, hy - r * 2.0, hx + sx * r * 0.9, hy - r * 0.6}, {60, 40, 40});
            break;
        default: break;
    }
}

// The body from the shoulders down, then the head on top (headBoost enlarges it).
void DrawPersonAt(Pen& p, const Look& l) {
    // Lays out the whole person in units round x 0 with the soles at y 100: things behind, legs,
    // outfit, arms, collar, things held, and the head last on top.
    const Rgb cloth = Hex(l.cloth), trim = Hex(l.trim), skin{250, 224, 200};
    const Rgb clothDark = Mix(cloth, kBlack, 0.35), legs = Mix(cloth, kBlack, 0.6);
    const double k = l.small ? 0.8 : 1.0;  // a child is smaller: the body scales round the feet
    // Moves a y position toward the feet: with k 0.8 the shoulders at 25 move to 100 - 75 * 0.8 =
    // 40; with k 1 every y is unchanged. x positions are multiplied by k separately.
    auto Y = [&](double y) { return 100 - (100 - y) * k; };
    const double sw = 11 * k, ww = 8 * k;  // shoulder and waist half widths
    // Things carried behind the body.
    if (l.acc == Bundle) p.Ell(9 * k, Y(40), 10 * k, 9 * k, {180, 150, 100});
    // The parasol's x positions and widths are not multiplied by k, so it keeps its full size
    // beside a child.
    if (l.acc == Parasol) {
        p.Ln(-16, Y(68), -16, Y(8), 1.2, {120, 80, 60});
        p.Poly({-34, Y(14), -16, Y(2), 2, Y(14)}, trim);
    }
    // Two pairs of wings, larger above and smaller below, behind the body at 90% opacity.
    if (l.acc == Butterfly)
        for (double sx : {-1.0, 1.0}) {
            p.Ell(sx * 16, Y(28), 9, 7, {240, 160, 40}, 0.9);
            p.Ell(sx * 13, Y(40), 6, 5, {250, 200, 60}, 0.9);
        }
    // The tail: a thick line from the hip out to the right in the hair colour, drawn before the
    // legs.
    if (l.acc == CatEars) p.Ln(8 * k, Y(72), 20 * k, Y(52), 2.4 * k, Hex(l.hair));
    // Legs and shoes.
    for (double sx : {-1.0, 1.0}) {
        // Legs show bare skin under dresses and maid uniforms, and the darkened clothing colour
        // under every other outfit.
        p.Ln(sx * 4 * k, Y(70), sx * 4.5 * k, Y(96), 4.2 * k, l.outfit == Dress || l.outfit == Maid ? skin : legs);
        // Shoes are centred at y 97.5 and end near the soles at 100.
        p.Ell(sx * 5 * k, Y(97.5), 4 * k, 2.2 * k, {60, 40, 40});
    }
    // The outfit.
    switch (l.outfit) {
        // A bodice narrowing from the shoulders to the waist, a skirt flaring out to y 78 and a
        // trim band along its hem; the maid shares this and adds an apron and a bib.
        case Dress: case Maid:
            p.Poly({-sw, Y(25), sw, Y(25), ww, Y(50), -ww, Y(50)}, cloth);
            p.Poly({-ww, Y(48), ww, Y(48), 19 * k, Y(78), -19 * k, Y(78)}, cloth);
            p.Poly({-18.2 * k, Y(75), 18.2 * k, Y(75), 19 * k, Y(78), -19 * k, Y(78)}, trim);
            if (l.outfit == Maid) {
                p.Poly({-6 * k, Y(50), 6 * k, Y(50), 10 * k, Y(74), -10 * k, Y(74)}, kWhite);
                p.Box(-4.5 * k, Y(30), 9 * k, 16 * k, 2 * k, kWhite);
            }
            break;
        // The gown's skirt reaches y 97, covering the legs, with three thin trim bands across its
        // lower part.
        case Gown:
            p.Poly({-sw, Y(25), sw, Y(25), ww, Y(48), -ww, Y(48)}, cloth);
            p.Poly({-ww, Y(46), ww, Y(46), 24 * k, Y(97), -24 * k, Y(97)}, cloth);
            for (int i = 0; i < 3; ++i) p.Poly({-22 * k + i * 0.6, Y(85 + i * 4), 22 * k, Y(85 + i * 4), 22.6 * k, Y(86.5 + i * 4), -22.6 * k, Y(86.5 + i * 4)}, trim, 0.9);
            break;
        case Robe:
            // The robe runs from the shoulders to y 96 in one piece, with a trim strip down its
            // middle.
            p.Poly({-sw, Y(25), sw, Y(25), 17 * k, Y(96), -17 * k, Y(96)}, cloth);
            p.Poly({-2.5 * k, Y(26), 2.5 * k, Y(26), 3.5 * k, Y(96), -3.5 * k, Y(96)}, trim);
            break;
        case Coat:
            // Trousers first, then the coat over them; the coat's outline notches up to (0, Y(40))
            // between hem points at plus and minus 3k, so the trousers show through the split.
            p.Poly({-ww * 0.9, Y(45), ww * 0.9, Y(45), 6 * k, Y(72), -6 * k, Y(72)}, legs);
            p.Poly({-sw, Y(25), sw, Y(25), 14 * k, Y(86), 3 * k, Y(86), 0, Y(40), -3 * k, Y(86), -14 * k, Y(86)}, cloth);
            p.Poly({-3 * k, Y(25), 3 * k, Y(25), 0, Y(40)}, trim);
            break;
        case Armour:
            // A cloak in the trim colour behind the breastplate, a little wider than the
            // shoulders.
            p.Poly({-sw - 2, Y(24), sw + 2, Y(24), 16 * k, Y(92), -16 * k, Y(92)}, trim, 0.95);  // cloak
            p.Poly({-sw, Y(25), sw, Y(25), ww + 1, Y(55), -ww - 1, Y(55)}, {120, 124, 136});
            p.Poly({-ww - 1, Y(54), ww + 1, Y(54), 10 * k, Y(70), -10 * k, Y(70)}, cloth);
            // Pauldrons on both shoulders, after the breastplate so they sit over it.
            for (double sx : {-1.0, 1.0}) p.Ell(sx * sw, Y(27), 5 * k, 4 * k, {150, 154, 166});
            break;
        case Hakama:
            p.Poly({-sw, Y(25), sw, Y(25), ww, Y(50), -ww, Y(50)}, cloth);
            // The hakama's wide trousers in the trim colour, from the waist to y 95.
            p.Poly({-ww, Y(48), ww, Y(48), 15 * k, Y(95), -15 * k, Y(95)}, trim);
            p.Poly({-3 * k, Y(25), 3 * k, Y(25), 0, Y(36)}, Mix(trim, kWhite, 0.3));
            break;
        case Casual:
            // Trousers first, then the top over them, then a trim belt along the top's lower edge.
            p.Poly({-ww, Y(48), ww, Y(48), 9 * k, Y(66), -9 * k, Y(66)}, legs);
            p.Poly({-sw, Y(25), sw, Y(25), ww + 1, Y(52), -ww - 1, Y(52)}, cloth);
            p.Poly({-ww - 1, Y(49), ww + 1, Y(49), ww + 1, Y(52), -ww - 1, Y(52)}, trim);
            break;
    }
    // Arms: sleeves in the outfit's colour, the hands in front.
    const bool armourArm = l.outfit == Armour;
    // Each arm runs from just inside the shoulder down and out to the hand at Y(54); armour gets a
    // metal grey sleeve instead of the darkened cloth.
    for (double sx : {-1.0, 1.0}) {
        p.Ln(sx * (sw - 1), Y(27), sx * (sw + 4 * k), Y(52), 5 * k, armourArm ? Rgb{120, 124, 136} : clothDark);
        p.Ell(sx * (sw + 4 * k), Y(54), 2.6 * k, 2.6 * k, skin);
    }
    // A V collar at the neck for these three outfits: white on the maid, trim on the others.
    if (l.outfit == Maid || l.outfit == Coat || l.outfit == Dress)
        p.Poly({-5 * k, Y(24), 5 * k, Y(24), 0, Y(30)}, l.outfit == Maid ? kWhite : trim);
    // Things held.
    const double hx = sw + 4 * k, hy = Y(54);
    // hx, hy is the right hand; -hx is the left hand, so the doll, the scroll, the bone, the bomb,
    // the fan and the gourd are held on the left.
    switch (l.acc) {
        // A book held at the chest with a gold band across its top.
        case Book: p.Box(-7 * k, Y(36), 14 * k, 10 * k, 1, {120, 40, 60}); p.Box(-6 * k, Y(37), 12 * k, 1.5 * k, 0, kGold); break;
        case Scarf: p.Poly({-sw, Y(23), sw, Y(23), sw, Y(28), 4, Y(28), 6, Y(44), 1, Y(44), -1, Y(28), -sw, Y(28)}, trim); break;
        case Blade:
            p.Ln(hx, hy + 2, hx + 10, hy - 34, 1.8, {210, 220, 235});
            p.Ln(hx - 3, hy - 1, hx + 3, hy + 1.2, 1.6, kGold);
            break;
        case Doll:
            p.Ell(-hx - 1, hy - 4, 3, 3, {250, 224, 200});
            p.Ell(-hx - 1, hy - 6.5, 3.4, 1.8, kGold);
            p.Poly({-hx - 4.5, hy + 7, -hx + 2.5, hy + 7, -hx - 1, hy - 1}, {200, 40, 60});
            break;
        // The orb's glow goes on the canvas in pixels first, then its dark core in units over the
        // glow.
        case DarkOrb: p.c.Glow(p.X(-hx - 2), p.Y(hy - 6), 9 * p.s, 9 * p.s, {40, 0, 60}, 0.9, 1.2); p.Ell(-hx - 2, hy - 6, 4, 4, {20, 10, 30}); break;
        case Fists: for (double sx : {-1.0, 1.0}) p.Ell(sx * hx, hy, 4.2 * k, 4.2 * k, {200, 40, 40}); break;
        case Camera: p.Box(-6, Y(36), 12, 8, 1.5, {40, 40, 48}); p.Ell(0, Y(40), 2.8, 2.8, {120, 170, 230}); break;
        case Lantern:
            p.Ln(hx, hy, hx, hy + 6, 0.8, kDark);
            p.Box(hx - 3.5, hy + 6, 7, 9, 2, {250, 200, 90});
            p.c.Glow(p.X(hx), p.Y(hy + 10), 9 * p.s, 9 * p.s, {255, 220, 120}, 0.5, 1.2);
            break;
        case Scroll: p.Box(-hx - 3, hy - 10, 5, 14, 2, {240, 230, 200}); break;
        case Wisp: p.c.Glow(p.X(hx + 6), p.Y(hy - 20), 8 * p.s, 10 * p.s, {180, 200, 255}, 0.9, 1.4); break;
        case Claws: for (int i = -1; i <= 1; ++i) p.Ln(hx, hy, hx + 6, hy + 6 + i * 3, 0.9, {220, 220, 230}); break;
        // The four staves share a pole from the feet up to y 18, or only to y 40 for the shorter
        // wand; ty is the height the staff's head is drawn at.
        case HealStaff: case Scepter: case DarkStaff: case Wand: {
            const Rgb pole = l.acc == DarkStaff ? Rgb{50, 40, 50} : Rgb{150, 110, 60};
            p.Ln(hx, Y(96), hx, Y(l.acc == Wand ? 40 : 18), 1.3, pole);
            const double ty = Y(l.acc == Wand ? 40 : 18);
            // The healer's staff ends in a red cross, the wand in three white pennants, the other
            // two in a ball, red for DarkStaff and gold for the sceptre.
            if (l.acc == HealStaff) {
                p.Box(hx - 1.2, ty - 8, 2.4, 10, 0.5, {240, 60, 80});
                p.Box(hx - 4, ty - 5, 8, 2.4, 0.5, {240, 60, 80});
            } else if (l.acc == Wand) {
                for (int i = 0; i < 3; ++i) p.Poly({hx, ty + i * 3, hx + 5, ty + 2 + i * 3, hx, ty + 3 + i * 3}, kWhite);
            } else {
                p.Ell(hx, ty - 2, 3.5, 3.5, l.acc == DarkStaff ? Rgb{200, 20, 40} : kGold);
            }
            break;
        }
        case Bone: p.Ln(-hx, hy, -hx - 4, hy - 9, 2, {240, 230, 210}); p.Ell(-hx - 4, hy - 9, 4, 3.5, {170, 80, 50}); break;
        case Bomb:
            p.Ell(-hx - 2, hy - 2, 4.5, 4.5, {30, 30, 40});
            p.Ln(-hx - 2, hy - 6, -hx + 1, hy - 9, 0.8, {200, 160, 80});
            p.Ell(-hx + 1, hy - 9.5, 1.5, 1.5, {255, 180, 40});
            break;
        case Fan: p.Poly({-hx, hy, -hx - 9, hy - 9, -hx + 2, hy - 12}, trim); break;
        case Gourd: p.Ell(-hx - 1, hy + 2, 3.5, 4, {210, 150, 60}); p.Ell(-hx - 1, hy - 3.5, 2.4, 2.4, {210, 150, 60}); break;
        case Quill: p.Ln(hx, hy, hx + 5, hy - 12, 1.4, kWhite); break;
        default: break;
    }
    // The head: boosted for the map symbol, round its neck.
    const double r = 9 * k * p.headBoost, hy0 = Y(21) - r * 1.0;
    // The head's centre is one radius above the neck at Y(21), so a larger head grows upward from
    // the neck: with k 1 and headBoost 1.7, r = 15.3 and the centre sits at 21 - 15.3 = 5.7.
    DrawHead(p, l, 0, hy0, r);
}

}  // namespace

// Gives the hair, clothing and trim colours FindLook chooses, including the made-up ones for a
// name not in kLooks.
void PersonColours(const std::string& who, Rgb* hair, Rgb* cloth, Rgb* trim) {
    Look l = FindLook(who);
    *hair = Hex(l.hair), *cloth = Hex(l.cloth), *trim = Hex(l.trim);
}

// Each view runs the same DrawPersonAt with its own pen, so the figure is the same and only its
// scale and placement change.
void PaintPerson(Canvas& c, const std::string& who, PersonView view) {
    const Look l = FindLook(who);
    const double W = c.w, H = c.h;
    switch (view) {
        case PersonView::Stand: {
            // A soft shadow under the feet, drawn before the figure.
            c.Ellipse(W / 2, H - 14, W * 0.28, 7, kBlack, 0.3);
            Pen p = StandingPen(c);
            DrawPersonAt(p, l);
            break;
        }
        case PersonView::Face:
        case PersonView::PanelFace: {
            // The background mixes the clothing with 30% of the hair colour and darkens it by 55%,
            // giving each person's face picture its own tint.
            const Rgb cloth = Hex(l.cloth), hair = Hex(l.hair), ground = Mix(Mix(cloth, hair, 0.3), kBlack, 0.55);
            const bool panel = view == PersonView::PanelFace;
            c.RoundRect(0, 0, W, H, 6, ground, 1);
            // The same figure, close on the head (a child's head sits lower in the frame); on
            // the member panel smaller and higher, above the band.
            const double s = std::min(W, H) * (panel ? 0.27 : 0.34) / 9.0, k = l.small ? 0.8 : 1.0;
            // With k 1 this is 100 - 79 - 9 = 12, the head centre; with k 0.8 it is 100 - 63.2 -
            // 7.2 = 29.6, which is why a child's head needs its own offset.
            const double headY = 100 - (100 - 21) * k - 9 * k;  // the head centre in units
            // The head centre lands at 52% of the height, or 30% on the panel; s makes a grown
            // person's 9-unit head radius 34% (27% on the panel) of the shorter side, so a 100 by
            // 100 face gets a head about 34 pixels in radius.
            Pen p{c, W / 2, H * (panel ? 0.3 : 0.52) - headY * s, s, 1.0};
            DrawPersonAt(p, l);
            // Eight one-pixel rows above kPanelFaceBand ramp the band's opacity from 1/9 to 8/9,
            // then the band is solid down to the bottom.
            if (panel) {  // the band: plain and dark, a soft edge above it
                const Rgb dark = Mix(ground, kBlack, 0.5);
                for (int y = kPanelFaceBand - 8; y < kPanelFaceBand; ++y)
                    c.Rect(0, y, W, 1, dark, (y - (kPanelFaceBand - 9)) / 9.0);
                c.Rect(0, kPanelFaceBand, W, H - kPanelFaceBand, dark, 1);
            }
            // A border lighter than the clothing, inset half a pixel so the stroke is not cut by
            // the edge, at least 1.5 pixels wide.
            c.RoundRectOutline(0.5, 0.5, W - 1, H - 1, 6, std::max(1.5, W / 50), Mix(cloth, kWhite, 0.5), 1);
            break;
        }
        case PersonView::Symbol: {
            // The map symbol fits 130 units in the height and draws the head 1.7 times larger on a
            // body of the usual size.
            const double s = H / 130.0;
            c.Ellipse(W / 2, H - 4, W * 0.3, 3, kBlack, 0.35);
            Pen p{c, W / 2, H - 3 - 100 * s, s, 1.7};
            DrawPersonAt(p, l);
            break;
        }
    }
}

// --- monsters ----------------------------------------------------------------

namespace {

// ShapeCount sizes every per-shape table below, and the enum's order is the index into them.
enum Shape { Slime, Rat, Bat, Bird, Insect, Plant, Dragon, DollShape, Golem, Fairy, Demon, Mage, Knight, Brute, Beast, Ghost, Turret, ShapeCount };
// The names MonsterShapeName gives, in the order of the Shape enum.
const char* const kShapeNames[ShapeCount] = {"slime", "rat",   "bat",    "bird", "insect", "plant", "dragon", "doll",
                                             "golem", "fairy", "demon", "mage", "knight", "brute", "beast",  "ghost",
                                             "turret"};
// How wide each shape is for its height (its drawing spans -50a..50a units across, 0..100 down).
const double kShapeAspect[ShapeCount] = {0.72, 0.95, 0.95, 0.92, 0.8, 0.85, 0.97, 0.5,
                                         0.95, 0.68, 1.0,  0.74, 0.78, 0.92, 1.0, 0.76, 0.96};
// The aspect reported for a monster that is a person: the standing figure is half as wide as tall.
constexpr double kPersonAspect = 0.5;

// Words of a name (as the game holds it) and what they choose: a shape, or a colour.
struct Word {
    // The word as the game stores it, turned into code points by WordLists.
    const char* text;
    // A Shape in kShapeWords, a 0xRRGGBB colour in kColourWords.
    int value;
};
// The word that ends last in a name decides its shape: the head of a compound comes last
// ("ゴーストナイト" is a knight, "ナイトメアバット" a bat); of two that end together the
// longer one ("術兵" over "兵").
const Word kShapeWords[] = {
    {"スライム", Slime}, {"ゼリー", Slime}, {"ウーズ", Slime}, {"ネズミ", Rat}, {"ラット", Rat}, {"鼠", Rat},
    {"バット", Bat}, {"コウモリ", Bat}, {"蝙蝠", Bat}, {"バード", Bird}, {"鳥", Bird}, {"ハーピー", Bird},
    {"グリフォン", Bird}, {"ホーク", Bird}, {"クロウ", Bird}, {"鴉", Bird}, {"フェニックス", Bird}, {"ガルーダ", Bird},
    {"ビー", Insect}, {"蜂", Insect}, {"アント", Insect}, {"蟻", Insect}, {"スパイダー", Insect}, {"蜘蛛", Insect},
    {"ワーム", Insect}, {"蝶", Insect}, {"バタフライ", Insect}, {"マンティス", Insect}, {"ビートル", Insect},
    {"虫", Insect}, {"蟲", Insect}, {"スコーピオン", Insect}, {"マンドラ", Plant}, {"キノコ", Plant}, {"茸", Plant},
    {"マイコニド", Plant}, {"トレント", Plant}, {"フラワー", Plant}, {"花", Plant}, {"プラント", Plant},
    {"マンイーター", Plant}, {"樹", Plant}, {"ドラゴン", Dragon}, {"ドレイク", Dragon}, {"竜", Dragon},
    {"龍", Dragon}, {"ワイバーン", Dragon}, {"人形", DollShape}, {"ドール", DollShape}, {"マリオネット", DollShape},
    {"メイデン", DollShape}, {"ゴーレム", Golem}, {"ガーゴイル", Golem}, {"像", Golem}, {"センチネル", Golem},
    {"ピクシー", Fairy}, {"フェアリー", Fairy}, {"妖精", Fairy}, {"シルフ", Fairy}, {"天使", Fairy},
    {"エンジェル", Fairy}, {"魔神", Demon}, {"デーモン", Demon}, {"悪魔", Demon}, {"デビル", Demon},
    {"ヴァンパイア", Demon}, {"イフリート", Demon}, {"魔導", Mage}, {"術師", Mage}, {"術兵", Mage},
    {"召喚師", Mage}, {"ウィザード", Mage}, {"メイジ", Mage}, {"魔女", Mage}, {"ウィッチ", Mage}, {"女王", Mage},
    {"司祭", Mage}, {"ビショップ", Mage}, {"リッチ", Mage}, {"ネクロマンサー", Mage}, {"ソーサラー", Mage},
    {"エルフ", Mage}, {"ナイト", Knight}, {"騎士", Knight}, {"番人", Knight}, {"ソルジャー", Knight},
    {"兵", Knight}, {"戦士", Knight}, {"剣士", Knight}, {"ガード", Knight}, {"デュラハン", Knight},
    {"暗殺者", Knight}, {"オーガ", Brute}, {"トロル", Brute}, {"トロール", Brute}, {"巨人", Brute}, {"巨神", Brute},
    {"オーク", Brute}, {"ゴブリン", Brute}, {"コボルト", Brute}, {"ミノタウロス", Brute}, {"ジャイアント", Brute},
    {"ベルセルク", Brute}, {"サイクロプス", Brute}, {"タイタン", Brute}, {"ギガンテス", Brute}, {"ボア", Beast},
    {"ウルフ", Beast}, {"狼", Beast}, {"ハウンド", Beast}, {"番犬", Beast}, {"タイガー", Beast}, {"ベア", Beast},
    {"熊", Beast}, {"リザード", Beast}, {"タートル", Beast}, {"シェル", Beast}, {"ガエル", Beast}, {"カエル", Beast},
    {"蛙", Beast}, {"サーペント", Beast}, {"獣", Beast}, {"キマイラ", Beast}, {"キメラ", Beast}, {"猫", Beast},
    {"ベヒーモス", Beast}, {"ゴースト", Ghost}, {"ウィスプ", Ghost}, {"霊", Ghost}, {"スピリット", Ghost},
    {"ファントム", Ghost}, {"影", Ghost}, {"レイス", Ghost}, {"エレメント", Ghost}, {"バンシー", Ghost},
    {"シェイド", Ghost}, {"ストーカー", Ghost}, {"ソウルイーター", Ghost}, {"スペクター", Ghost}, {"死神", Ghost},
    {"リーパー", Ghost}, {"エレメンタル", Ghost}, {"ドルイド", Mage}, {"タランチュラ", Insect}, {"ドライアド", Plant},
    {"剣鬼", Knight}, {"バーサーカー", Brute}, {"ソードマスター", Knight}, {"セラフィム", Fairy}, {"アサシン", Knight},
    {"守護者", Golem}, {"ギガント", Brute}, {"アストラルアイ", Ghost}, {"コロッサス", Golem},
    {"インフェルノロード", Demon}, {"術士", Mage}, {"砲台", Turret}, {"砲", Turret},
};
// The first colour word of a name (the modifier comes first) colours it.
const Word kColourWords[] = {
    {"紅", 0xD02030}, {"赤", 0xD02030}, {"緋", 0xC81828}, {"レッド", 0xD02030}, {"ファイア", 0xF06020},
    {"炎", 0xF06020}, {"火", 0xF06020}, {"フレイム", 0xF06020}, {"インフェルノ", 0xE04818}, {"煉獄", 0xC03818},
    {"ヘル", 0xC03018}, {"血", 0xA01020}, {"ブラッド", 0xA01020}, {"熱", 0xF06020}, {"ブルー", 0x3060E0},
    {"蒼", 0x3060E0}, {"青", 0x3060E0}, {"水", 0x3080E0}, {"アクア", 0x30A0E0}, {"氷", 0x90D8F8},
    {"アイス", 0x90D8F8}, {"フロスト", 0xA0E0FF}, {"冷", 0x90D8F8}, {"雪", 0xE0F0FF}, {"晶", 0xA0E0FF},
    {"翠", 0x30A050}, {"緑", 0x30A050}, {"グリーン", 0x30A050}, {"自然", 0x50A040}, {"森", 0x3A8040},
    {"フォレスト", 0x3A8040}, {"ガイア", 0x6A8A40}, {"毒", 0x8040A0}, {"ポイズン", 0x8040A0}, {"金", 0xE8B830},
    {"ゴールド", 0xE8B830}, {"最終", 0xE8C040}, {"聖", 0xF0E090}, {"光", 0xF0E090}, {"天", 0xF0E8B0},
    {"エンジェル", 0xF0E8B0}, {"ダーク", 0x402050}, {"暗黒", 0x301840}, {"闇", 0x301840}, {"黒", 0x282830},
    {"ブラック", 0x282830}, {"ナイトメア", 0x302048}, {"シャドウ", 0x3A2A50}, {"ヴォイド", 0x281838},
    {"虚", 0x2A2040}, {"冥", 0x302838}, {"深淵", 0x281838}, {"カオス", 0x582868}, {"ケイオス", 0x582868},
    {"呪", 0x502060}, {"魔", 0x5A2A80}, {"ミスリル", 0xB8D0E8}, {"白銀", 0xD8E0E8}, {"鋼", 0x8890A0},
    {"鉄", 0x8890A0}, {"アイアン", 0x8890A0}, {"メタル", 0x98A0B0}, {"アダマン", 0x708898}, {"オリハルコン", 0xD0A040},
    {"アーマー", 0x8A8A70}, {"ストーン", 0x8A8278}, {"石", 0x8A8278}, {"岩", 0x8A7868}, {"ロック", 0x8A7868},
    {"金剛", 0xC8C8D8}, {"黒曜", 0x202028}, {"ボーン", 0xE8E0C8}, {"スケルトン", 0xE8E0C8}, {"リッチ", 0xC8C0A8},
    {"風", 0x90D890}, {"ウィンド", 0x90D890}, {"ストーム", 0x70A8C8}, {"テンペスト", 0x70A8C8}, {"疾風", 0x90D890},
    {"雷", 0xF0E040}, {"サンダー", 0xF0E040}, {"眠り", 0xB0A0E0}, {"ワイルド", 0x8A5A30}, {"霊", 0xD8E0F8},
    {"星", 0xB0B8F0}, {"白", 0xF0F0F0}, {"キラー", 0xE0C020}, {"紅玉", 0xD01840},
};
// The body colour of each shape, in Shape order, used when the name holds no colour word.
const int kShapeColour[ShapeCount] = {0x40C060, 0x9A9090, 0x503868, 0x906040, 0xD0B020, 0x50A040, 0xC03828,
                                      0xE090B0, 0x8A8278, 0xF0A0D0, 0x801828, 0x6A3A98, 0x8890A0, 0x708040,
                                      0x8A5A30, 0xC8D8F0, 0x707880};

// The people a boss can be: the asset word of the person's look and the name the game
// gives the person in its texts.
struct Person {
    // The key into kLooks that PaintPerson finds the figure by.
    const char* who;
    // The name as the game writes it, searched for in monster names by PersonOf.
    const char* name;
};
// Searched in this order; the first person found standing on its own in a name is the one used.
const Person kPeople[] = {
    {"Vessa", "ヴェッサ"},      {"Kelwin", "ケルウィン"},   {"Odrana", "オドラーナ"},   {"Ilvette", "イルヴェット"},
    {"Bramwyn", "ブラムウィン"}, {"Tuppa", "トゥッパ"},      {"Tibbane", "ティバーネ"},   {"Praxel", "プラクセル"},
    {"Havelle", "ハヴェル"},    {"Pirra", "ピラ"},          {"Quillane", "クィレイン"}, {"Dovessa", "ドヴェッサ"},
    {"Nimbet", "ニンベット"},   {"Brakka", "ブラッカ"},     {"Zelis", "ゼリス"},         {"Zirrow", "ズィロウ"},
    {"Thaddra", "タドラ"},      {"Mirrow", "ミロウ"},       {"Orlith", "オーリス"},      {"Gorrisk", "ゴリスク"},
    {"Ostrel", "オストレル"},   {"Callix", "カリクス"},     {"Bertrava", "ベルトラーヴァ"}, {"Drusk", "ドラスク"},
    {"Selvane", "セルヴァン"},  {"Isolet", "イゾレット"},   {"Tamsk", "タムスク"},       {"Seruvel", "セルーヴェル"},
    {"Bolvi", "ボルヴィ"},      {"Nessaret", "ネッサレット"}, {"Ormelda", "オルメルダ"},  {"Gideral", "ギデラル"},
    {"Mavisk", "マヴィスク"},   {"PomelineB", "ポムリーヌ"}, {"Solvenna", "ソルヴェンナ"}, {"Dwombel", "ドゥオンベル"},
};

// Names and words are held as CP932 bytes; the searching here works on code points, so a
// multi-byte character is not matched in part.
std::u32string Points(const char* cp932) { return Cp932ToCodePoints(cp932); }
// U+30A1 to U+30FA covers the katakana letters but not the middle dot U+30FB or the long-vowel
// mark U+30FC, so a name followed by either still counts as standing on its own.
bool Katakana(char32_t c) { return c >= 0x30A1 && c <= 0x30FA; }

// The word lists as code points, converted once.
struct Lists {
    // Each entry pairs a word's code points with what it selects, in the order of its table.
    std::vector<std::pair<std::u32string, int>> shapes, colours;
    std::vector<std::pair<std::u32string, const char*>> people;
    Lists() {
        for (const Word& w : kShapeWords) shapes.emplace_back(Points(w.text), w.value);
        for (const Word& w : kColourWords) colours.emplace_back(Points(w.text), w.value);
        for (const Person& p : kPeople) people.emplace_back(Points(p.name), p.who);
    }
};
// A function-local static, built on the first call and kept for the program's life; C++ runs its
// construction once even when several threads call first.
const Lists& WordLists() {
    static const Lists lists;
    return lists;
}

// The person a name names: the person's name stands on its own in it (not inside a longer
// word: "ドヴェッサ" is not "ヴェッサ"), as in "クィレインVer.2" or "ハルヴィック・ギデラル".
const char* PersonOf(const std::u32string& name) {
    // Tries every occurrence of each person's name, not only the first: if the first sits inside a
    // longer katakana word, a later one may still stand on its own.
    for (const auto& [word, who] : WordLists().people)
        for (size_t at = name.find(word); at != std::u32string::npos; at = name.find(word, at + 1)) {
            const size_t end = at + word.size();
            // The character before and the one after must not be katakana: in "ドヴェッサ" the word
            // "ヴェッサ" is found at index 1, but index 0 is katakana, so it is refused.
            if ((at == 0 || !Katakana(name[at - 1])) && (end == name.size() || !Katakana(name[end]))) return who;
        }
    // nullptr when no person is named; the caller then treats the name as a monster's.
    return nullptr;
}

// Returns the Shape of the word that ends furthest right, or -1 when no word is found.
int ShapeOf(const std::u32string& name) {
    int shape = -1;
    size_t bestEnd = 0, bestLength = 0;
    for (const auto& [word, value] : WordLists().shapes)
        for (size_t at = name.find(word); at != std::u32string::npos; at = name.find(word, at + 1)) {
            const size_t end = at + word.size();
            // A later end wins outright; at the same end the longer word wins, so a two-character
            // word ending at 4 beats a one-character word ending at 4 whatever their order in the
            // table.
            if (end > bestEnd || (end == bestEnd && word.size() > bestLength))
                shape = value, bestEnd = end, bestLength = word.size();
        }
    return shape;
}

// The colour of the word that starts first, -1 for none.
int ColourOf(const std::u32string& name) {
    // -1 means no colour word; PaintMonster then falls back to the shape's own colour.
    int colour = -1;
    size_t first = std::u32string::npos, length = 0;
    for (const auto& [word, value] : WordLists().colours) {
        // Only each word's first occurrence matters, since the earliest start is what is sought.
        const size_t at = name.find(word);
        if (at == std::u32string::npos) continue;
        // An earlier start wins; at the same start the longer word wins, so "紅玉" beats "紅" found
        // at the same place.
        if (at < first || (at == first && word.size() > length)) colour = value, first = at, length = word.size();
    }
    return colour;
}

// Converts the word on each call; used for the few checks of particular words inside one shape's
// drawing.
bool HasWord(const std::u32string& name, const char* cp932) { return name.find(Points(cp932)) != std::u32string::npos; }

// The forms a person takes in battle, named by the word that ends the picture's name
// (Gideral's elements and his last form); each form reshapes the figure's outline.
enum Form { NoForm, Flames, Ice, Wings, Tree, Fiend, Shroud, Blades };
// Pairs a word with the form it picks.
struct FormWord {
    const char* text;
    Form form;
};
const FormWord kFormWords[] = {{"熱", Flames}, {"冷", Ice},     {"風", Wings},  {"自然", Tree},
                               {"魔", Fiend},  {"霊", Shroud}, {"最終", Blades}};

// A form is picked only when the name ends with the word and is longer than it, so the bare word
// on its own gives NoForm; the first match in table order wins.
Form FormOf(const std::u32string& name) {
    for (const FormWord& f : kFormWords) {
        // Converted on each call, up to seven conversions per name.
        const std::u32string w = Points(f.text);
        if (name.size() > w.size() && name.compare(name.size() - w.size(), w.size(), w) == 0) return f.form;
    }
    return NoForm;
}

// What a form adds round the standing figure, in the figure's units (Pen): behind it, or
// in front when front is set.
void DrawForm(Pen& p, Form form, Rgb aura, bool front) {
    // dark and light are the aura 45% toward black and toward white; pieces alternate between
    // these and the aura so neighbours stay apart.
    const Rgb dark = Mix(aura, kBlack, 0.45), light = Mix(aura, kWhite, 0.45);
    switch (form) {
        case Flames:  // tongues of flame rising from the shoulders in a wide V
            // Flames add nothing in front of the figure.
            if (front) break;
            for (int k = 0; k < 9; ++k) {
                // k runs 0 to 8, so x runs from -60 to 60 in steps of 15; the tip is at -14 in the
                // middle and at 10 for the outermost (y grows downward), which makes the V.
                const double x = (k - 4) * 15.0, tip = -14 + std::fabs(k - 4.0) * 6;
                // Each tongue starts narrow at y 70 near the body (x halved) and reaches out to x
                // * 1.1 at its tip; odd ones are yellow, even ones the aura mixed with orange.
                p.Poly({x * 0.5 - 9, 70, x - 8, tip + 30, x * 1.1, tip, x + 8, tip + 26, x * 0.5 + 9, 70},
                       k % 2 ? Rgb{255, 200, 60} : Mix(aura, {255, 90, 20}, 0.5));
            }
            break;
        case Ice:  // a cluster of crystals underfoot and shards jutting out at the shoulders
            // Behind: two shards per side from the shoulders, the second lower down, in the aura
            // and then in light.
            if (!front) {
                for (double sx : {-1.0, 1.0})
                    for (int k = 0; k < 2; ++k)
                        p.Poly({sx * 16, 32.0 + 10 * k, sx * (56 + 12 * k), 22.0 + 14 * k, sx * (74 - 6 * k), 30.0 + 14 * k,
                                sx * (56 + 12 * k), 38.0 + 14 * k, sx * 16, 42.0 + 10 * k},
                               k ? light : aura);
                break;
            }
            // In front: nine crystals along the feet, from y 104 up to tops at 76 in the middle
            // and 92 at the ends, covering the figure's feet.
            for (int k = 0; k < 9; ++k) {
                const double x = (k - 4) * 15.0, top = 76 + std::fabs(k - 4.0) * 4;
                p.Poly({x - 8, 104, x - 7, top + 6, x, top, x + 7, top + 6, x + 8, 104}, k % 2 ? light : aura);
            }
            break;
        case Wings:  // feathered wings spread level from the shoulders
            if (front) break;
            // Six feathers per side, each a five-point shape from the shoulder reaching lower and
            // further out as k grows, alternating aura and light.
            for (double sx : {-1.0, 1.0})
                for (int k = 0; k < 6; ++k)
                    p.Poly({sx * 10, 30, sx * (30 + 8 * k), 14.0 + 2 * k, sx * (40 + 7 * k), 20.0 + 4 * k,
                            sx * (34 + 6 * k), 40.0 + 6 * k, sx * 12, 44},
                           k % 2 ? light : aura);
            break;
        case Tree:  // branches rising from the head like antlers, roots spreading at the feet
            // In front, three roots per side from the feet, longer and thinner as k grows (widths
            // 5, 4 and 3).
            if (front) {
                for (double sx : {-1.0, 1.0})
                    for (int k = 0; k < 3; ++k)
                        p.Ln(sx * 6, 96, sx * (26 + 18 * k), 100.0 + 2 * k, 5 - k, {110, 80, 50});
                break;
            }
            // Behind, a branching limb per side rising from the head, with five leaves at its
            // joints and tips.
            for (double sx : {-1.0, 1.0}) {
                p.Ln(sx * 4, 20, sx * 20, -4, 5, {110, 80, 50});
                p.Ln(sx * 20, -4, sx * 46, -14, 4, {110, 80, 50});
                p.Ln(sx * 20, -4, sx * 30, 18, 3.5, {110, 80, 50});
                p.Ln(sx * 34, -10, sx * 44, 6, 3, {110, 80, 50});
                const double leaves[5][2] = {{20, -6}, {34, -12}, {46, -14}, {44, 6}, {30, 18}};
                for (int k = 0; k < 5; ++k)
                    p.Ell(sx * leaves[k][0], leaves[k][1], 7, 6, k % 2 ? light : Mix(aura, {40, 120, 50}, 0.5));
            }
            break;
        case Fiend:  // membrane wings raised high with a scalloped edge, and horns
            // In front only the horns, over the head; behind, the scalloped wings.
            if (front) {
                for (double sx : {-1.0, 1.0}) p.Poly({sx * 4, 2, sx * 16, -16, sx * 9, 4}, {60, 40, 40});
                break;
            }
            for (double sx : {-1.0, 1.0})
                p.Poly({sx * 8, 30, sx * 30, -4, sx * 60, -16, sx * 56, 16, sx * 48, 8, sx * 44, 34, sx * 34, 24,
                        sx * 28, 50, sx * 20, 40, sx * 12, 56},
                       dark);
            break;
        case Shroud:  // a wide spectral shroud, ragged at the hem, and wisps round it
            // In front, four wisps alternating left and right, each 16 units lower and 8 further
            // out than the one before.
            if (front) {
                for (int k = 0; k < 4; ++k)
                    p.Ell((k % 2 ? 1 : -1) * (40 + 8 * k), 20.0 + 16 * k, 5, 7, light);
                break;
            }
            // One polygon from the shoulders down to a zigzag hem between y 90 and 104, 112 units
            // wide at the bottom.
            p.Poly({-14, -6, 14, -6, 30, 40, 56, 100, 44, 90, 34, 102, 22, 92, 10, 104, 0, 94, -10, 104, -22, 92,
                    -34, 102, -44, 90, -56, 100, -30, 40},
                   Mix(aura, {60, 70, 100}, 0.4));
            break;
        case Blades:  // a wheel of great blades behind him
            if (front) break;
            // Twelve blades every 30 degrees round (0, 46): each base sits on a circle of 18 units
            // and each tip on an ellipse 72 across and 56 high; the base is widened 4 units each
            // way at right angles to the blade, along (-sin, cos).
            for (int k = 0; k < 12; ++k) {
                const double a = k * kPi / 6, ca = std::cos(a), sa = std::sin(a);
                const double bx = ca * 18, by = 46 + sa * 18, tx = ca * 72, ty = 46 + sa * 56;
                p.Poly({bx - sa * 4, by + ca * 4, tx, ty, bx + sa * 4, by - ca * 4}, k % 2 ? kGold : light);
            }
            break;
        // No form adds nothing.
        case NoForm: break;
    }
}

// A character who is a boss: the person's standing figure over a ring of light in the
// colour of the name's word (Gideral's elements, Ormelda's darkness), or the person's own,
// and what the form the name ends with adds round the figure.
void PaintPersonBoss(Canvas& c, const char* who, int colour, Form form) {
    // Filled by PersonColours from the person's look.
    Rgb hair, cloth, trim;
    PersonColours(who, &hair, &cloth, &trim);
    // A colour word in the monster's name wins; otherwise the aura mixes the clothing with 30% of
    // the trim.
    const Rgb aura = colour >= 0 ? Hex(colour) : Mix(cloth, trim, 0.3);
    // The ring's radius is 46% of the width or 40% of the height, whichever is smaller, so it fits
    // both ways.
    const double W = c.w, H = c.h, r = std::min(W * 0.46, H * 0.4);
    c.Glow(W / 2, H * 0.45, W * 0.5, H * 0.45, Mix(aura, {120, 0, 40}, 0.3), 0.6, 1.3);
    c.RingShape(W / 2, H * 0.45, r, std::max(2.0, r * 0.03), kGold, 0.6);
    // The same pen PaintPerson builds for the standing view, so the form's units line up with the
    // figure drawn between the two calls.
    Pen p = StandingPen(c);
    // The order is the layering: the form's back parts, the person, then the form's front parts
    // over the figure.
    DrawForm(p, form, aura, false);
    PaintPerson(c, who, PersonView::Stand);
    DrawForm(p, form, aura, true);
}

}  // namespace

// Reads the name's code points for the person it names and the shape word that ends last; the
// aspect is 0.5 for a person, the shape's own when a shape word was found, and 1 otherwise. An
// empty name returns the default MonsterLook at once.
MonsterLook LookOfMonster(const std::string& name) {
    MonsterLook look;
    if (name.empty()) return look;
    const std::u32string points = Points(name.c_str());
    look.person = PersonOf(points);
    look.shape = ShapeOf(points);
    look.aspect = look.person ? kPersonAspect : look.shape >= 0 ? kShapeAspect[look.shape] : 1.0;
    return look;
}

// "none" for -1 and for any other number outside the enum.
const char* MonsterShapeName(int shape) { return shape >= 0 && shape < ShapeCount ? kShapeNames[shape] : "none"; }

// A named person goes to PaintPersonBoss; otherwise the shape, colour and details come from the
// name's words, and the seed decides what the name leaves open.
void PaintMonster(Canvas& c, const std::string& name, bool boss, uint32_t seed) {
    // The draws come in a fixed order (the shape when no word gives one, the hue for an empty
    // name, the small tint), so the seed and the name together decide each of them.
    Random rnd(seed);
    const MonsterLook look = LookOfMonster(name);
    const std::u32string points = Points(name.c_str());
    // A person skips everything below, the shape drawing and the boss ornaments included; the boss
    // flag is not passed on.
    if (look.person) {
        PaintPersonBoss(c, look.person, ColourOf(points), FormOf(points));
        return;
    }
    int shape = look.shape;
    // Ghostly names are drawn at 75% opacity whatever their shape.
    const bool ghostly = HasWord(points, "ゴースト") || HasWord(points, "霊") || HasWord(points, "ファントム");
    // A name with no shape word becomes a demon or a mage for a boss, and any shape otherwise.
    if (shape < 0) shape = boss ? (rnd.Next() % 2 ? Demon : Mage) : static_cast<int>(rnd.Next() % ShapeCount);
    const int colour = ColourOf(points);
    // A colour word in the name overrides the shape's own colour.
    Rgb body = Hex(colour >= 0 ? colour : kShapeColour[shape]);
    // An empty name has no word to go by, so its colour is a random hue.
    if (name.empty()) body = HsvToRgb(rnd.Unit(), 0.5, 0.75);
    // An 8% mix toward a random hue, so monsters sharing one word come out in slightly different
    // colours.
    body = Mix(body, HsvToRgb(rnd.Unit(), 0.6, 0.8), 0.08);  // kinds of one word differ a little
    const Rgb dark = Mix(body, kBlack, 0.45), light = Mix(body, kWhite, 0.45);
    // The drawing spans -50a..50a units across and 0..100 down, fitted into the picture and
    // centred in it.
    const double W = c.w, H = c.h, u = std::min(W / (100 * kShapeAspect[shape]), H / 100.0), cx = W / 2;
    // When the width is the tighter fit the drawing is shorter than the picture and y0 centres it;
    // in the slime example y0 is 0.
    const double y0 = (H - 100 * u) / 2;
    const double alpha = ghostly ? 0.75 : 1.0;
    auto Y = [&](double y) { return y0 + y * u; };
    // E, P and L work like the pen's helpers, in units with x measured from cx, and multiply each
    // opacity by alpha; L scales its width with no one-pixel minimum.
    auto E = [&](double x, double y, double rx, double ry, Rgb col, double a = 1) {
        c.Ellipse(cx + x * u, Y(y), rx * u, ry * u, col, a * alpha);
    };
    auto P = [&](std::vector<double> xy, Rgb col, double a = 1) {
        for (size_t i = 0; i < xy.size(); i += 2) xy[i] = cx + xy[i] * u, xy[i + 1] = Y(xy[i + 1]);
        c.Polygon(xy, col, a * alpha);
    };
    auto L = [&](double x1, double y1, double x2, double y2, double w, Rgb col) {
        c.Line(cx + x1 * u, Y(y1), cx + x2 * u, Y(y2), w * u, col, alpha);
    };
    auto Has = [&](const char* word) { return HasWord(points, word); };
    // Bosses: a ring of dark light behind them, and gold ornament.
    if (boss) {
        // 44% of the shorter side; the twelve small stars sit on the ring every 30 degrees.
        const double r = std::min(W, H) * 0.44;
        c.Glow(cx, H * 0.5, W * 0.5, H * 0.5, Mix(body, {120, 0, 40}, 0.5), 0.55, 1.3);
        c.RingShape(cx, H * 0.5, r, std::max(2.0, r * 0.027), kGold, 0.7);
        for (int k = 0; k < 12; ++k) {
            const double a = k * kPi / 6;
            c.Star(cx + std::cos(a) * r, H * 0.5 + std::sin(a) * r, r * 0.057, r * 0.023, 4, 0, kGold, 0.8);
        }
    }
    // A shadow on the ground at y 92, under every shape.
    E(0, 92, 30, 5, kBlack, 0.35);  // shadow
    // Default eye height, half spacing and radius; each shape sets its own, and an eyeR of 0 means
    // the shape drew its own eyes or has none.
    double eyeY = 50, eyeX = 7, eyeR = 5;
    switch (shape) {
        case Slime:
            // A dome from a point at y 26 down to a flat base at 90, with a translucent highlight
            // on its left.
            P({-34, 90, -30, 62, -14, 36, 0, 26, 14, 36, 30, 62, 34, 90}, body, 0.92);
            E(-12, 50, 7, 10, light, 0.6);
            eyeY = 62;
            break;
        case Rat:
            // The rat faces left: tail on the right, head and nose toward negative x.
            L(26, 82, 46, 66, 2.5, dark);  // tail
            E(4, 70, 28, 18, body);
            E(-22, 60, 14, 12, body);
            E(-26, 46, 7, 8, light);
            E(-12, 46, 7, 8, light);
            E(-35, 62, 3, 3, {240, 140, 150});
            eyeY = 58, eyeX = 4, eyeR = 3.5;
            // Two legs, 20 units apart.
            for (int k = 0; k < 2; ++k) L(-4 + k * 20, 84, -6 + k * 20, 92, 4, dark);
            break;
        case Bat:
            // Wings first, so the body and the ears go over them.
            for (double sx : {-1.0, 1.0})
                P({sx * 8, 46, sx * 46, 26, sx * 40, 44, sx * 44, 56, sx * 32, 54, sx * 26, 66, sx * 8, 60}, dark);
            E(0, 52, 13, 15, body);
            P({-10, 40, -7, 24, -2, 38}, body), P({10, 40, 7, 24, 2, 38}, body);
            eyeY = 48, eyeX = 5, eyeR = 3.5;
            break;
        case Bird:
            // Wings behind a round body, a smaller head above it, a yellow beak and two legs.
            P({-6, 50, -44, 28, -30, 60}, dark), P({6, 50, 44, 28, 30, 60}, dark);
            E(0, 58, 18, 22, body);
            E(0, 34, 12, 12, body);
            P({-4, 36, 4, 36, 0, 46}, {240, 180, 40});
            for (double sx : {-1.0, 1.0}) L(sx * 6, 78, sx * 8, 90, 2, {200, 150, 40});
            eyeY = 31, eyeX = 5, eyeR = 3;
            break;
        case Insect:
            // Translucent wings and three legs per side first, then the striped abdomen, the
            // thorax, the head and two antennae.
            for (double sx : {-1.0, 1.0}) {
                E(sx * 20, 40, 18, 10, Mix(light, kWhite, 0.4), 0.6);
                for (int k = 0; k < 3; ++k) L(sx * 6, 56 + k * 7, sx * 26, 66 + k * 9, 2, kDark);
            }
            E(0, 72, 12, 18, body);
            for (int k = 0; k < 3; ++k) E(0, 66 + k * 7, 11.5, 1.6, kDark, 0.8);
            E(0, 52, 10, 9, dark);
            E(0, 38, 10, 9, body);
            for (double sx : {-1.0, 1.0}) L(sx * 4, 30, sx * 14, 14, 1.5, kDark);
            eyeY = 37, eyeX = 5, eyeR = 3.5;
            break;
        case Plant: {
            // Names with one of these three words get a cap on a stem; every other plant becomes a
            // flower on a stalk.
            const bool mushroom = Has("キノコ") || Has("茸") || Has("マイコニド");
            if (mushroom) {
                E(0, 72, 14, 20, {240, 230, 210});
                P({-36, 56, -30, 34, -12, 22, 12, 22, 30, 34, 36, 56}, body);
                for (int k = 0; k < 5; ++k) E(-24 + k * 12, 36 + (k % 2) * 8, 4, 3.5, light);
                eyeY = 70;
            } else {
                for (int k = 0; k < 5; ++k) {
                    // Five petals fanned 0.5 radians apart round straight up (-pi / 2), each a
                    // four-point shape from the centre at (0, 40) out to 40 units.
                    const double a = -kPi / 2 + (k - 2) * 0.5;
                    P({0, 40, std::cos(a - 0.2) * 34, 40 + std::sin(a - 0.2) * 30, std::cos(a) * 40, 40 + std::sin(a) * 36,
                       std::cos(a + 0.2) * 34, 40 + std::sin(a + 0.2) * 30},
                      Mix(body, kWhite, 0.15));
                }
                P({-18, 90, -20, 60, 0, 44, 20, 60, 18, 90}, {170, 120, 80});
                for (double sx : {-1.0, 1.0}) L(sx * 10, 66, sx * 30, 78, 3.5, {150, 100, 70});
                eyeY = 64;
            }
            break;
        }
        case Dragon:
            // Tail and wings first, then the body, neck and head over them; the dragon faces left.
            L(18, 78, 44, 60, 6, dark);  // tail
            P({-4, 50, -46, 14, -32, 52}, dark), P({10, 50, 40, 8, 34, 50}, dark);  // wings
            E(2, 68, 22, 20, body);
            L(-6, 56, -18, 34, 10, body);  // neck
            E(-22, 28, 13, 9, body);
            P({-20, 20, -16, 6, -12, 22}, light);
            E(-14, 74, 10, 12, light, 0.7);
            for (double sx : {-1.0, 1.0}) L(2 + sx * 10, 84, 2 + sx * 12, 92, 5, dark);
            eyeY = 26, eyeX = 4, eyeR = 3;
            // A nostril dot near the snout, drawn on the canvas in pixels.
            c.Ellipse(cx - 30 * u, Y(30), 1.5 * u, 1.5 * u, kDark, alpha);
            break;
        case DollShape:
            P({-20, 88, -10, 48, 10, 48, 20, 88}, body);
            P({-20, 84, 20, 84, 21, 88, -21, 88}, kWhite);
            E(0, 34, 15, 15, {250, 230, 215});
            P({-18, 32, -14, 16, 0, 14, 14, 16, 18, 32, 12, 24, 0, 22, -12, 24}, Mix(body, kGold, 0.5));
            for (double sx : {-1.0, 1.0}) L(sx * 10, 52, sx * 18, 70, 4, body);
            // Thin strings from above the head, as on a marionette.
            for (double sx : {-1.0, 1.0}) L(sx * 8, 8, sx * 3, 16, 0.6, {200, 200, 220});  // strings
            eyeY = 35, eyeX = 6, eyeR = 3.5;
            break;
        case Golem:
            // The guardians of one floor are told apart by their build, not only their colour:
            // the soaring one by its wings, the star reader by its robe and ring of stars, the
            // one of the abyss by its arms spread low, the flame-armoured one by its armour.
            if (Has("天翔")) {
                // Five feathers per side, each reaching lower and a little further out than the
                // last.
                for (double sx : {-1.0, 1.0})
                    for (int k = 0; k < 5; ++k)  // five long feathers fanning out from the shoulder
                        P({sx * 14, 34, sx * (26 + 4 * k), 4.0 + 11 * k, sx * (47 - k), 8.0 + 13 * k, sx * 18, 46}, k % 2 ? light : dark);
                P({-18, 30, 18, 30, 12, 62, 0, 84, -12, 62}, body);  // a body tapering to a point: it hovers
                E(0, 22, 11, 10, body);
                for (double sx : {-1.0, 1.0}) L(sx * 16, 36, sx * 22, 58, 5, dark);
                eyeY = 22, eyeX = 5, eyeR = 3;
            } else if (Has("星詠")) {
                P({-8, 26, 8, 26, 36, 92, -36, 92}, body);  // a long robe down to the ground
                P({-36, 88, 36, 88, 38, 92, -38, 92}, light);
                E(0, 22, 10, 10, body);
                P({-10, 18, 0, 2, 10, 18}, dark);  // a pointed hood
                for (double sx : {-1.0, 1.0}) L(sx * 8, 34, sx * 30, 20, 4.5, dark);  // arms raised to the stars
                c.RingShape(cx, Y(40), 44 * u, std::max(2.0, 3 * u), light, alpha);
                // Seven stars along the upper half of the ring, from 0.08 pi to 0.92 pi; ring and
                // stars go on the canvas in pixels.
                for (int k = 0; k < 7; ++k) {
                    const double a = kPi * (0.08 + k / 6.0 * 0.84);
                    c.Star(cx - std::cos(a) * 44 * u, Y(40 - std::sin(a) * 44), 6 * u, 2.5 * u, 5, 0, kGold, alpha);
                }
                eyeY = 22, eyeX = 4, eyeR = 2.5;
            } else if (Has("深淵")) {
                for (int k = 0; k < 6; ++k) {  // arms that spread low over the ground
                    // k / 2 is integer division, so t is 0, 0, 1, 1, 2, 2: each left and right
                    // pair of arms shares a reach, and lower pairs are thinner.
                    const double sx = k % 2 ? 1 : -1, t = k / 2;
                    L(sx * 16, 62 + 4 * t, sx * (34 + 4 * t), 74 + 6 * t, 7 - t, dark);
                    L(sx * (34 + 4 * t), 74 + 6 * t, sx * (46 - 2 * t), 62 + 12 * t, 5 - t, dark);
                }
                E(0, 64, 30, 22, body);  // a hunched mass
                E(0, 74, 18, 8, kDark);  // its maw
                for (int k = -2; k <= 2; ++k) P({k * 6.0 - 2, 68, k * 6.0 + 2, 68, k * 6.0, 74}, kWhite);
                // eyeR 0 leaves the shared eyes out: this build has one eye of its own, red on a
                // boss.
                eyeY = 54, eyeX = 0, eyeR = 0;
                E(0, 54, 8, 8, kWhite);  // one eye
                E(0, 55, 4, 5, boss ? Rgb{220, 20, 20} : kDark);
            } else if (Has("焔鎧")) {
                // Five flame points over the helm, alternating heights and colours.
                for (int k = -2; k <= 2; ++k)  // a crest of flame over the helm
                    P({k * 6.0 - 5, 16, k * 7.0, k % 2 ? 4.0 : -2.0, k * 6.0 + 5, 16}, k % 2 ? Rgb{255, 200, 60} : Rgb{240, 90, 30});
                P({-32, 30, 32, 30, 24, 70, -24, 70}, body);  // a broad breastplate
                for (double sx : {-1.0, 1.0}) {
                    P({sx * 20, 28, sx * 46, 14, sx * 44, 40, sx * 30, 44}, dark);  // spiked pauldrons
                    L(sx * 36, 42, sx * 38, 66, 10, dark);
                    P({sx * 6, 70, sx * 26, 70, sx * 28, 92, sx * 4, 92}, dark);  // heavy greaves
                }
                L(44, 92, 44, 36, 4, {220, 225, 235});  // a great blade planted beside it
                L(36, 44, 52, 44, 4, kGold);
                E(0, 22, 13, 12, Mix(body, kBlack, 0.2));
                E(0, 23, 9, 1.8, kDark);  // the visor
                // The visor stands in for the eyes, so eyeR is 0.
                eyeY = 22, eyeX = 4, eyeR = 0;
            } else {
                P({-26, 30, 26, 30, 30, 72, -30, 72}, body);
                E(0, 24, 14, 12, body);
                for (double sx : {-1.0, 1.0}) {
                    P({sx * 26, 32, sx * 42, 36, sx * 40, 70, sx * 30, 68}, dark);
                    P({sx * 6, 70, sx * 24, 70, sx * 24, 90, sx * 6, 90}, dark);
                }
                L(-10, 44, 6, 60, 1.5, Mix(body, kBlack, 0.6));
                eyeY = 24, eyeX = 6, eyeR = 3;
                // A name with this word adds wings to the plain build.
                if (Has("ガーゴイル"))
                    P({-14, 36, -46, 12, -30, 48}, dark), P({14, 36, 46, 12, 30, 48}, dark);
            }
            break;
        case Turret: {  // a gun emplacement: a stone base, a turning housing and a long barrel
            // The stone is a fixed colour; the body colour only tints the housing, barrel and
            // muzzle.
            const Rgb stone{120, 116, 110};
            P({-44, 92, -36, 70, 36, 70, 44, 92}, Mix(stone, kBlack, 0.2));  // the base
            for (int k = 0; k < 4; ++k) L(-34 + k * 22, 74, -36 + k * 22, 90, 1.2, Mix(stone, kBlack, 0.5));
            P({-30, 72, -26, 50, 26, 50, 30, 72}, dark);  // the turning ring
            E(0, 50, 26, 20, body);  // the housing
            P({-4, 40, 8, 50, 48, 12, 38, 4}, dark);  // the barrel, raised to the right
            P({36, 2, 50, 14, 48, 16, 34, 4}, light);  // its muzzle band
            c.Glow(cx + 44 * u, Y(8), 8 * u, 8 * u, light, 0.9, 1.2);
            for (int k = 0; k < 5; ++k) E(-18 + k * 9, 60, 2, 2, Mix(body, kWhite, 0.6));  // rivets
            // No shared eyes: a sighting lens stands in for them, red on a boss.
            eyeY = 46, eyeX = 0, eyeR = 0;
            E(-10, 44, 5, 5, kDark);  // the sighting lens
            E(-10, 44, 2.5, 2.5, boss ? Rgb{220, 20, 20} : Rgb{255, 120, 60});
            break;
        }
        case Fairy:
            // Two pairs of pale translucent wings behind a small body.
            for (double sx : {-1.0, 1.0}) {
                E(sx * 16, 40, 16, 10, Mix(light, kWhite, 0.5), 0.55);
                E(sx * 12, 58, 10, 7, Mix(light, kWhite, 0.5), 0.55);
            }
            P({-10, 76, 0, 48, 10, 76}, body);
            E(0, 38, 10, 10, {250, 225, 210});
            E(0, 32, 11, 7, dark);
            eyeY = 40, eyeX = 4, eyeR = 2.5;
            break;
        case Demon: case Mage: case Knight: case Brute: {
            // Four humanoid shapes share one frame: a robe for the mage, armour for the knight,
            // and a wider build (sw 26 against 18) for the brute and the demon.
            const bool robe = shape == Mage, armour = shape == Knight, big = shape == Brute || shape == Demon;
            const double sw = big ? 26 : 18;
            if (shape == Demon) P({-10, 40, -48, 16, -36, 60}, dark), P({10, 40, 48, 16, 36, 60}, dark);
            // A robe reaches the ground at y 90; the others get a shorter torso and two legs.
            if (robe) P({-sw, 34, sw, 34, 28, 90, -28, 90}, body);
            else {
                P({-sw, 34, sw, 34, sw - 6, 66, -sw + 6, 66}, armour ? Rgb{150, 156, 170} : body);
                for (double sx : {-1.0, 1.0}) L(sx * 8, 66, sx * 10, 88, 9, dark);
            }
            for (double sx : {-1.0, 1.0}) L(sx * sw, 38, sx * (sw + 8), 64, big ? 10 : 7, armour ? Rgb{130, 136, 150} : dark);
            // The head: a dark face inside the mage's hood, a steel helm on the knight, the body
            // colour otherwise.
            E(0, 24, big ? 13 : 11, big ? 13 : 12, robe ? Rgb{40, 30, 50} : armour ? Rgb{150, 156, 170} : body);
            if (robe) {
                P({-15, 22, 0, -2, 15, 22}, dark);  // pointed hood
                // The mage's staff on its right, with a glow at the top.
                L(sw + 8, 90, sw + 8, 14, 2.5, {120, 90, 60});
                c.Glow(cx + (sw + 8) * u, Y(14), 8 * u, 8 * u, light, 0.9, 1.2);
            }
            if (armour) {
                // The knight holds a blade on its left and a shield on its right.
                L(-(sw + 8), 64, -(sw + 8), 14, 3, {220, 225, 235});  // blade
                P({sw + 2, 40, sw + 18, 40, sw + 16, 70, sw + 10, 76, sw + 4, 70}, body);  // shield
                P({-2, 8, 2, 8, 0, 14}, Mix(body, {200, 40, 40}, 0.5));
                E(0, 25, 9, 1.8, kDark);
            }
            if (shape == Brute) L(sw + 8, 64, sw + 16, 24, 6, {130, 90, 60});  // club
            // Two pale horns on the demon's head.
            if (shape == Demon)
                for (double sx : {-1.0, 1.0}) P({sx * 6, 16, sx * 18, 0, sx * 12, 18}, {230, 220, 200});
            // The knight's helm hides its eyes.
            eyeY = 25, eyeX = 4.5, eyeR = armour ? 0 : 3;
            break;
        }
        case Beast: {
            // The first set of words is tested before the second, so a name holding words of both
            // is drawn with the shell.
            const bool frog = Has("ガエル") || Has("カエル") || Has("蛙");
            const bool turtle = Has("タートル") || Has("シェル");
            if (turtle) {
                P({-34, 70, -26, 44, 0, 34, 26, 44, 34, 70}, dark);
                for (double k = 0; k < 3; ++k) P({-20 + k * 14, 62, -14 + k * 14, 48, -8 + k * 14, 62}, body);
                E(-38, 64, 10, 8, light);
                eyeY = 62, eyeX = 3, eyeR = 2.5;
                for (double sx : {-1.0, 1.0}) E(sx * 22, 76, 7, 6, light);
                // The eyes sit on the head.
                for (double s : {-1.0, 1.0}) E(-38 + s * 3, 62, 2.2, 2.2, kWhite), E(-38 + s * 3, 62, 1.2, 1.2, kDark);
                // The shelled beast has drawn its eyes on its own head, out to the left, so the
                // shared eyes are skipped.
                eyeR = 0;
            } else if (frog) {
                E(0, 68, 30, 20, body);
                for (double sx : {-1.0, 1.0}) E(sx * 14, 46, 8, 8, body), E(sx * 26, 84, 10, 6, dark);
                E(0, 76, 20, 10, light, 0.7);
                // This beast keeps the shared eyes, set wide and high on its two bumps.
                eyeY = 46, eyeX = 14, eyeR = 5;
            } else {
                // Any other beast: four legs, facing left, with eyes of its own; one name word
                // adds a tusk.
                L(28, 62, 44, 48, 4, dark);  // tail
                E(4, 64, 30, 17, body);
                for (int k = 0; k < 4; ++k) L(-18 + k * 13, 74, -19 + k * 13, 90, 6, dark);
                E(-26, 48, 15, 13, body);
                P({-34, 40, -30, 26, -24, 38}, dark), P({-22, 38, -16, 26, -14, 40}, dark);
                E(-37, 54, 7, 5, light);
                if (Has("ボア")) L(-38, 58, -44, 48, 2, {240, 235, 220});
                eyeY = 46, eyeX = 4, eyeR = 3;
                for (double s : {-1.0, 1.0}) E(-26 + s * 5, 46, 3, 3, kWhite), E(-26 + s * 5, 46, 1.6, 1.6, boss ? Rgb{220, 20, 20} : kDark);
                eyeR = 0;
            }
            break;
        }
        // Ghost is the only shape left for this case.
        default:  // a ghost or an elemental wisp: a floating, fading shape
            c.Glow(cx, Y(46), 36 * u, 40 * u, body, 0.5, 1.2);
            P({-22, 40, -20, 22, 0, 12, 20, 22, 22, 40, 26, 80, 16, 72, 8, 84, 0, 74, -8, 84, -16, 72, -26, 80}, Mix(body, kWhite, 0.3), 0.8);
            eyeY = 38, eyeX = 8, eyeR = 4.5;
            break;
    }
    // A name with this word gets one large eye in the middle instead of two, unless the shape drew
    // its own eyes.
    if (eyeR > 0 && Has("サイクロプス")) {  // one great eye in the middle
        E(0, eyeY, eyeR * 1.6, eyeR * 1.7, kWhite);
        E(0, eyeY + eyeR * 0.15, eyeR * 0.9, eyeR, boss ? Rgb{220, 20, 20} : kDark);
    } else if (eyeR > 0)
        for (double s : {-1.0, 1.0}) {
            E(s * eyeX, eyeY, eyeR, eyeR * 1.1, kWhite);
            // Pupils are red on a boss.
            E(s * eyeX, eyeY + eyeR * 0.1, eyeR * 0.55, eyeR * 0.6, boss ? Rgb{220, 20, 20} : kDark);
        }
    if (boss) {  // a gold crown over the head
        // The crown sits 26 units above the eyes but no higher than y 5: eyes at 25 give 5 instead
        // of -1, eyes at 62 give 36.
        const double top = std::max(5.0, eyeY - 26);
        P({-12, top + 12, -14, top, -6, top + 6, 0, top - 3, 6, top + 6, 14, top, 12, top + 12}, kGold);
        E(0, top + 6, 2, 2, {200, 30, 60});
    }
}

namespace {

// One enemy's display name and maximum HP.
struct EnemyInfo {
    std::string name;
    int maxHp = 0;
};

// Every enemy's name and strength, read once from its class.
const std::vector<EnemyInfo>& Enemies() {
    // Built once by the lambda on the first call and shared afterwards.
    static const std::vector<EnemyInfo> all = [] {
        // Only the names and numbers are wanted: the enemies load no pictures (which the
        // pack may be about to write).
        std::vector<EnemyInfo> out(ENEMY_ID_COUNT);
        // Asset loading is switched off while the enemies are built and then set back to what it
        // was.
        const bool loading = kit::AssetLoadingOn();
        kit::SetAssetLoading(false);
        for (int k = 0; k < ENEMY_ID_COUNT; ++k) {
            // Each id is built with a null second argument; an id that builds nothing keeps an
            // empty name and 0 HP.
            CEnemy* e = EnemyFactory().Build(k, nullptr);
            EnemyInfo& info = out[static_cast<size_t>(k)];
            // The name is copied into the string, so the enemy can be deleted right after.
            if (e && e->name) info.name = e->name;
            if (e) info.maxHp = e->maxHp;
            delete e;
        }
        kit::SetAssetLoading(loading);
        return out;
    }();
    return all;
}

}  // namespace

// An id out of range gets a reference to a static empty string, so the returned reference stays
// valid.
const std::string& EnemyDisplayName(int id) {
    static const std::string none;
    return id >= 0 && id < ENEMY_ID_COUNT ? Enemies()[static_cast<size_t>(id)].name : none;
}

// 0 for an id out of range.
int EnemyMaxHp(int id) { return id >= 0 && id < ENEMY_ID_COUNT ? Enemies()[static_cast<size_t>(id)].maxHp : 0; }

}  // namespace mkassets
