// Generating the placeholder files: pictures painted from their recipe, effects and tunes
// synthesised. Everything is seeded from the file's name, so a run is repeatable.
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "enemies/enemy_factory.h"
#include "events/event_steps.h"
#include "mkassets/lib_figures.h"
#include "mkassets/lib_music.h"
#include "mkassets/lib_paint.h"
#include "mkassets/lib_record.h"
#include "mkassets/manifest.h"
#include "platform/asset_names.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"

namespace mkassets {
namespace {

constexpr double kPi = 3.14159265358979323846;
const Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0}, kDark{20, 20, 30}, kGold{255, 214, 90};

Rgb FromHex(int v) { return {double(v >> 16 & 255), double(v >> 8 & 255), double(v & 255)}; }

// The colour of a name: a hue from its hash.
Rgb NameColour(const std::string& name, double s, double v, double shift = 0) {
    return HsvToRgb((HashName(name) % 360) / 360.0 + shift, s, v);
}

bool Contains(const std::string& s, const char* word) { return s.find(word) != std::string::npos; }

// --- pictures -------------------------------------------------------------

void PaintBackdrop(Canvas& c, const Asset& a) {
    Random rnd(HashName(a.path));
    switch (a.variant) {
        case 1: {  // wallpaper: dark stone blocks
            c.Fill({22, 26, 44}, 1);
            for (int y = 0; y < c.h; y += 24)
                for (int x = ((y / 24) % 2) * 24; x < c.w + 48; x += 48) {
                    double v = 0.8 + 0.2 * rnd.Unit();
                    c.RoundRect(x - 46, y + 1, 46, 22, 3, {34 * v, 40 * v, 66 * v}, 1);
                }
            return;
        }
        case 2: {  // title: night sky, stars and a tower
            c.VerticalGradient(0, 0, c.w, c.h, {10, 12, 40}, {70, 40, 90}, 1);
            for (int i = 0; i < 120; ++i) c.Circle(rnd.Unit() * c.w, rnd.Unit() * c.h * 0.7, 0.6 + rnd.Unit(), kWhite, 0.8);
            c.Circle(540, 210, 36, {250, 240, 200}, 1);
            c.Polygon({280, 480, 300, 180, 320, 150, 340, 180, 360, 480}, {20, 16, 30}, 1);
            c.Rect(0, 420, c.w, 60, {16, 12, 24}, 1);
            c.TextCentered(c.w / 2.0, 100, a.label, c.w - 40, 80, 8, kGold, true);
            return;
        }
        case 3:  // menu
            c.VerticalGradient(0, 0, c.w, c.h, {30, 34, 60}, {12, 14, 26}, 1);
            for (int i = 0; i < 8; ++i) c.RingShape(560, 400, 40.0 + i * 40, 2, {80, 90, 140}, 0.3);
            return;
        case 4:  // game over
            c.VerticalGradient(0, 0, c.w, c.h, {40, 0, 0}, {0, 0, 0}, 1);
            c.TextCentered(c.w / 2.0, c.h / 2.0, a.label, c.w - 60, 120, 10, {230, 40, 40}, true);
            return;
        default: {  // a town place
            Rgb sky = NameColour(a.path, 0.35, 0.95), ground = NameColour(a.path, 0.4, 0.45, 0.3);
            c.VerticalGradient(0, 0, c.w, 300, Mix(sky, kWhite, 0.3), sky, 1);
            c.VerticalGradient(0, 300, c.w, 180, ground, Mix(ground, kBlack, 0.5), 1);
            for (int i = 0; i < 9; ++i) {
                double bw = 50 + rnd.Unit() * 60, bh = 80 + rnd.Unit() * 140, bx = i * 72 - 10 + rnd.Unit() * 20;
                Rgb wall = NameColour(a.path, 0.25, 0.55 + 0.3 * rnd.Unit(), 0.5 + 0.1 * i);
                c.Rect(bx, 300 - bh, bw, bh, wall, 1);
                c.Polygon({bx - 6, 300 - bh, bx + bw / 2, 300 - bh - 30, bx + bw + 6, 300 - bh}, Mix(wall, kBlack, 0.4), 1);
                for (int wy = 0; wy < 3; ++wy)
                    c.Rect(bx + bw / 2 - 6, 300 - bh + 20 + wy * 30, 12, 14, {250, 230, 150}, 0.8);
            }
            if (Contains(a.path, "Town_BackGround_Veyland")) {  // the board behind the map menu
                c.RoundRect(8, 56, 248, 168, 10, {18, 22, 44}, 0.92);  // a dark ground: its entry is added on it
                c.RoundRectOutline(8.5, 56.5, 247, 167, 10, 2, {120, 110, 90}, 1);
            }
            c.TextCentered(c.w / 2.0, 40, a.label, c.w - 40, 50, 5, kWhite, true);
        }
    }
}

// A line of the game's own text (code page 932) as coverage, drawn with the kit's fonts.
struct TextMask {
    int w = 0, h = 0;
    std::vector<uint8_t> cover;
};
TextMask GameText(const char* text, int maxSize, int maxWidth);

// Blends a line of text at (x, y) in colour ink over a dark edge one pixel wide.
void DrawTextMask(Canvas& c, const TextMask& m, int x, int y, Rgb ink) {
    auto at = [&](int mx, int my) {
        return mx < 0 || my < 0 || mx >= m.w || my >= m.h ? 0 : m.cover[static_cast<size_t>(my) * m.w + mx];
    };
    for (int my = -1; my <= m.h; ++my)
        for (int mx = -1; mx <= m.w; ++mx) {
            int edge = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) edge = std::max(edge, at(mx + dx, my + dy));
            if (edge) c.Blend(x + mx, y + my, kDark, edge / 255.0);
        }
    for (int my = 0; my < m.h; ++my)
        for (int mx = 0; mx < m.w; ++mx)
            if (at(mx, my)) c.Blend(x + mx, y + my, ink, at(mx, my) / 255.0);
}

// The status panel's bare values and their words: the game writes each value at (x, y)
// from the panel's corner (the picture lies one pixel up and left of it), and the word
// stands right before it, on the value's line. The words are the game's own: the elements
// as the skill lines name them, the states as the battle names them.
struct StatusWord {
    const char* word;
    int x, y;         // the value's place
    int roomLeft;     // where the word may begin: after the value before it on its row
};
const StatusWord kStatusWords[] = {
    {"毒", 52, 88, 6},    {"麻痺", 112, 88, 82},  {"熱", 190, 88, 150},  {"冷", 266, 88, 222},
    {"沈黙", 58, 108, 6}, {"即死", 118, 108, 88}, {"風", 195, 108, 152}, {"然", 271, 108, 227},
    {"弱化", 122, 128, 6}, {"魔", 200, 128, 154},  {"霊", 276, 128, 232}, {"回復率", 120, 151, 74},
};
constexpr int kStatusWordSize = 13;  // a little smaller than the values (the game's 15)

// The words drawn once, before the workers start.
const std::vector<TextMask>& StatusWords() {
    static const std::vector<TextMask> words = [] {
        std::vector<TextMask> all;
        for (const StatusWord& w : kStatusWords) all.push_back(GameText(w.word, kStatusWordSize, w.x - 4 - w.roomLeft));
        return all;
    }();
    return words;
}

// The status panel. The eight stats on a plate 240 pixels wide (the shrine writes the EXP
// lines beside it), on rows slanting right as the game's columns do (7 pixels a row). Below,
// the resistances on rows slanting 5 pixels a row: the states on the left, the elements on
// the right, each value with its word before it; the recovery rate on a tab of its own under
// them, reaching past its line. Wide enough for four digits at the right column and no
// wider: the camp menu's equipment page sets its item list 10 pixels right of the panel.
void PaintStatusBase(Canvas& c) {
    const Rgb plate{20, 34, 86}, stripe{32, 50, 112}, rim{170, 200, 255}, ink{236, 206, 130};
    const double statsBottom = 76, resTop = 80, resBottom = 148, tabLeft = 70, tabRight = 170;
    // The shapes opaque first, then the whole picture at 0.85: where the tab meets the plate
    // there is no seam.
    c.RoundRect(0, 0, 240, statsBottom, 8, plate, 1);
    c.RoundRect(0, resTop, c.w, resBottom - resTop, 8, plate, 1);
    c.RoundRect(tabLeft, resTop + 20, tabRight - tabLeft, c.h - resTop - 20, 8, plate, 1);
    // Slanted rows: every second row a lighter stripe, its ends along the rows' slant.
    auto band = [&](double top, double bottom, double left, double right, double slant, Rgb col) {
        const double shift = (bottom - top) * slant;
        c.Polygon({left, top, right, top, right + shift, bottom, left + shift, bottom}, col, 1);
    };
    for (int row = 0; row < 4; row += 2) band(1 + 18.0 * row, 19 + 18.0 * row, 4 + 7.0 * row, 232, 7 / 18.0, stripe);
    band(87, 107, 4, c.w - 4, 0.25, stripe);
    band(127, 147, 4, c.w - 4, 0.25, stripe);
    c.Line(148, 87, 163, 147, 1.5, Mix(plate, rim, 0.45), 1);  // states | elements
    c.VerticalGradient(2, 2, 236, statsBottom / 2 - 2, {70, 100, 180}, {30, 50, 120}, 0.35);
    // A light rim round the outline of the shapes together, and the plate let through a little.
    const std::vector<uint32_t> shape = c.px;
    auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < c.w && y < c.h && shape[static_cast<size_t>(y) * c.w + x] >> 24 == 255;
    };
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            uint32_t& p = c.px[static_cast<size_t>(y) * c.w + x];
            if (!(p >> 24)) continue;
            bool edge = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) edge |= !solid(x + dx, y + dy);
            p = static_cast<uint32_t>(std::lround((p >> 24) * 0.85)) << 24 | (p & 0xFFFFFFu);
            if (edge) c.Blend(x, y, rim, 0.9);
        }
    const std::vector<TextMask>& words = StatusWords();
    for (size_t i = 0; i < words.size(); ++i) {
        const TextMask& m = words[i];
        if (m.w == 0) continue;  // no font: the plate stays bare
        const StatusWord& w = kStatusWords[i];
        DrawTextMask(c, m, w.x + 1 - 4 - m.w, w.y + 1 + (15 - m.h) / 2, ink);
    }
}

void PaintPlate(Canvas& c, const Asset& a) {
    if (Contains(a.path, "Town_BackGroundBase")) {  // drawn multiplied: a warm paper tone
        Random rnd(HashName(a.path));
        c.Fill({236, 222, 196}, 1);
        for (int i = 0; i < 400; ++i) c.Circle(rnd.Unit() * c.w, rnd.Unit() * c.h, 1 + rnd.Unit() * 3, {200, 180, 150}, 0.3);
        return;
    }
    if (Contains(a.path, "StatusInfoBase")) {  // two plates: the eight stats, the resistances below
        PaintStatusBase(c);
        return;
    }
    double r = std::min(8.0, std::min(c.w, c.h) / 3.0);
    // The save slots' plates and their summary panel lie over the records house's menu and
    // the title's: opaque, on a dark ground in the corners. The other plates let a little through.
    const bool opaque = Contains(a.path, "System_Data");
    if (opaque) c.Fill({8, 10, 24}, 1);
    c.RoundRect(0, 0, c.w, c.h, r, {20, 34, 86}, opaque ? 1 : 0.85);
    c.VerticalGradient(2, 2, c.w - 4, c.h / 2.0 - 2, {70, 100, 180}, {30, 50, 120}, 0.5);
    c.RoundRectOutline(0.5, 0.5, c.w - 1, c.h - 1, r, 1.5, {170, 200, 255}, 0.9);
    if (!a.label.empty()) c.TextCentered(c.w / 2.0, c.h / 2.0, a.label, c.w - 8, c.h - 8, 3, {200, 210, 240}, false);
}

// The member panel's words. CParty::DrawMemberPanel writes on its frame, from the corner:
// the TP as up to two places at x 88 and 94 of row 72, the HP and SP lines on rows 88 and
// 102, right-aligned to x 104, a place every 8 pixels leftwards, each 10 wide. Five-digit
// values (99999/99999, eleven places) reach x 14: the widest line that stays on the frame
// (a six-digit maximum at full HP runs past its left edge). Each word keeps to what its line
// leaves free at its widest: HP and SP between the frame's edge (which the cursor's frame
// covers up to x 2) and x 14, TP just before its two places (the battle lays the time gauge
// over x 3-62 of that row). All lie on the face's plain band, below the head.
struct PanelWord {
    const char* word;
    int x, y;  // the corner of its letters (5 x 7 dots, 6 apart)
};
const PanelWord kPanelWords[] = {{"TP", 75, 76}, {"HP", 3, 92}, {"SP", 3, 106}};
constexpr int kPanelValuesLeft = 14;  // the first column of the widest HP and SP lines

// Each word in light gold on a dark tag, which hides the face's light rim and the frame's
// inner line under it; a tag left of the lines ends where they may begin.
void PaintPanelWords(Canvas& c, Rgb edge) {
    const Rgb tag = Mix(edge, kBlack, 0.6), ink{236, 206, 130};
    for (const PanelWord& w : kPanelWords) {
        const int left = std::max(w.x - 1, 3), end = w.x + Canvas::TextWidth(w.word, 1) + 1;
        const int right = w.x < kPanelValuesLeft ? std::min(end, kPanelValuesLeft) : end;
        c.Rect(left, w.y - 2, right - left, 11, tag, 1);
        c.Text(w.x, w.y, w.word, 1, ink, false);
    }
}

void PaintOverlay(Canvas& c, const Asset& a) {
    bool select = Contains(a.path, "Select");
    double t = std::max(3.0, std::min(c.w, c.h) / 40.0);
    if (select) {
        c.RoundRectOutline(1, 1, c.w - 2, c.h - 2, 6, 4, {255, 230, 120}, 1);
        return;
    }
    Rgb edge = Contains(a.path, "Battle") ? Rgb{90, 40, 40} : Contains(a.path, "Dungeon") ? Rgb{60, 50, 40} : Rgb{50, 60, 110};
    c.Rect(0, 0, c.w, t, edge, 1);
    c.Rect(0, c.h - t, c.w, t, edge, 1);
    c.Rect(0, 0, t, c.h, edge, 1);
    c.Rect(c.w - t, 0, t, c.h, edge, 1);
    c.RoundRectOutline(t, t, c.w - 2 * t, c.h - 2 * t, 4, 1.5, Mix(edge, kWhite, 0.6), 1);
    for (double cx : {t, c.w - t})
        for (double cy : {t, c.h - t}) c.Circle(cx, cy, t * 0.9, Mix(edge, kGold, 0.6), 1);
    if (Contains(a.path, "Party_CharaInfoFrame")) PaintPanelWords(c, edge);
}

void PaintVignette(Canvas& c, const Asset& a) {
    Rgb tint = HsvToRgb(a.variant / 20.0, 0.5, 0.25);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            double dx = (x + 0.5) / c.w * 2 - 1, dy = (y + 0.5) / c.h * 2 - 1;
            double d = std::max(std::fabs(dx), std::fabs(dy));
            if (d > 0.7) c.Blend(x, y, tint, (d - 0.7) / 0.3 * 0.8);
        }
}

void PaintPanorama(Canvas& c, const Asset& a) {
    Rgb hue = HsvToRgb(a.variant / 20.0, 0.45, 0.7);
    c.VerticalGradient(0, 0, c.w, c.h * 0.55, Mix(hue, kBlack, 0.7), Mix(hue, kWhite, 0.2), 1);
    c.VerticalGradient(0, c.h * 0.55, c.w, c.h * 0.45 + 1, Mix(hue, kBlack, 0.4), Mix(hue, kBlack, 0.8), 1);
    Random rnd(HashName(a.path));
    for (int i = 0; i < 6; ++i) {
        double x = 30 + i * 100 + rnd.Unit() * 30, pw = 20 + rnd.Unit() * 14;
        c.Rect(x, 20 + rnd.Unit() * 30, pw, c.h * 0.55, Mix(hue, kBlack, 0.55), 1);
    }
    c.Text(8, c.h - 20, a.label, 2, Mix(hue, kWhite, 0.5), true);
}

void PaintBalloon(Canvas& c, const Asset&) {
    double tail = 18;
    c.RoundRect(tail, 4, c.w - tail - 4, c.h - 8, 22, {250, 250, 255}, 0.95);
    c.Polygon({tail + 2, 24, 0, 8, tail + 2, 46}, {250, 250, 255}, 0.95);
    c.RoundRectOutline(tail, 4, c.w - tail - 4, c.h - 8, 22, 2, {60, 60, 90}, 1);
}

void PaintDigits(Canvas& c, const Asset& a) {
    double t = a.cellHeight >= 15 ? 2.2 : 1.8;
    for (int k = 0; k < 10; ++k) {
        double x = k * a.cellWidth + 1.5, bw = a.cellWidth - 3, bh = a.cellHeight - 3;
        if (k == 1) {  // a stem in the middle of its cell with a flag and a foot, not a bar at the right
            const double mx = k * a.cellWidth + a.cellWidth / 2.0 + 0.5, top = 1.5 + t / 2, foot = 1.5 + bh - t / 2;
            for (int pass = 0; pass < 2; ++pass) {
                const double w = pass ? t : t + 1.6;
                const Rgb col = pass ? kWhite : kDark;
                c.Line(mx, top, mx, foot, w, col, 1);
                c.Line(mx, top, mx - bw * 0.32, top + bh * 0.22, w, col, 1);
                c.Line(mx - bw * 0.3, foot, mx + bw * 0.3, foot, w, col, 1);
            }
            continue;
        }
        c.SegmentDigit(x, 1.5, bw, bh, t + 1.6, k, kDark, 1);
        c.SegmentDigit(x, 1.5, bw, bh, t, k, kWhite, 1);
    }
}

void PaintSlash(Canvas& c, const Asset&) {
    c.Line(1.5, c.h - 2.0, c.w - 2.0, 1.5, 3.4, kDark, 1);
    c.Line(1.5, c.h - 2.0, c.w - 2.0, 1.5, 1.8, kWhite, 1);
}

void PaintLetters(Canvas& c, const Asset& a) {
    for (int k = 0; k < a.cellsAcross && k < static_cast<int>(a.label.size()); ++k) {
        double cx = k * a.cellWidth + a.cellWidth / 2.0, cy = a.cellHeight / 2.0;
        c.Glow(cx, cy, a.cellWidth / 2.0, a.cellHeight / 2.0, {255, 200, 80}, 0.5, 1.5);
        c.TextCentered(cx, cy, std::string(1, a.label[k]), a.cellWidth, a.cellHeight, 5, kGold, true);
    }
}

void PaintMenuStrip(Canvas& c, const Asset& a) {
    const char* labels[] = {"SHRINE", "LIBRARY", "MANSION", "DUNGEON", "RECORDS"};
    for (int k = 0; k < a.cellsDown; ++k) {
        double y = k * a.cellHeight;
        c.RoundRect(1, y + 1, a.cellWidth - 2, a.cellHeight - 2, 6, {30, 60, 120}, 0.9);
        c.RoundRectOutline(1, y + 1, a.cellWidth - 2, a.cellHeight - 2, 6, 1.5, {180, 210, 255}, 1);
        c.TextCentered(a.cellWidth / 2.0, y + a.cellHeight / 2.0, labels[k % 5], a.cellWidth - 8, a.cellHeight - 4,
                       2, kWhite, true);
    }
}

// Tile k of the map: the openings of passage mask k.
void PaintMapTiles(Canvas& c, const Asset& a, bool mini) {
    int cw = a.cellWidth, ch = a.cellHeight;
    for (int k = 0; k < 16; ++k) {
        double y0 = k * ch;
        if (k == 0) {
            c.Rect(0, y0, cw, ch, mini ? Rgb{40, 40, 48} : Rgb{46, 40, 36}, mini ? 0.0 : 1);
            if (!mini)
                for (int i = 0; i < 6; ++i) c.Line(i * 18, y0 + 2, i * 18 + 12, y0 + ch - 2, 1, {66, 58, 50}, 1);
            continue;
        }
        if (mini) {
            c.Rect(0, y0, cw, ch, {200, 200, 210}, 0.9);
            Rgb wall{30, 30, 40};
            if (!(k & 8)) c.Rect(0, y0, cw, 1, wall, 1);
            if (!(k & 2)) c.Rect(0, y0 + ch - 1, cw, 1, wall, 1);
            if (!(k & 1)) c.Rect(0, y0, 1, ch, wall, 1);
            if (!(k & 4)) c.Rect(cw - 1, y0, 1, ch, wall, 1);
            continue;
        }
        Rgb floor{150, 140, 120}, wall{70, 60, 52}, top{110, 96, 80};
        c.Rect(0, y0, cw, ch, floor, 1);
        // The walkway: a light path from the middle out through every open side.
        Rgb path = Mix(floor, kWhite, 0.35);
        double px0 = cw * 0.35, px1 = cw * 0.65, py0 = y0 + ch * 0.3, py1 = y0 + ch * 0.7;
        c.Rect(px0, py0, px1 - px0, py1 - py0, path, 1);
        if (k & 8) c.Rect(px0, y0, px1 - px0, py0 - y0, path, 1);
        if (k & 2) c.Rect(px0, py1, px1 - px0, y0 + ch - py1, path, 1);
        if (k & 1) c.Rect(0, py0, px0, py1 - py0, path, 1);
        if (k & 4) c.Rect(px1, py0, cw - px1, py1 - py0, path, 1);
        double tw = 8, th = 6;  // wall thickness across and down
        if (!(k & 8)) c.Rect(0, y0, cw, th, wall, 1), c.Rect(0, y0, cw, 2, top, 1);
        if (!(k & 2)) c.Rect(0, y0 + ch - th, cw, th, wall, 1), c.Rect(0, y0 + ch - th, cw, 2, top, 1);
        if (!(k & 1)) c.Rect(0, y0, tw, ch, wall, 1), c.Rect(0, y0, 2, ch, top, 1);
        if (!(k & 4)) c.Rect(cw - tw, y0, tw, ch, wall, 1), c.Rect(cw - 2, y0, 2, ch, top, 1);
        for (double px : {0.0, cw - tw})  // corner pillars
            for (double py : {y0, y0 + ch - th}) c.Rect(px, py, tw, th, Mix(wall, kBlack, 0.3), 1);
    }
}

void PaintWalker(Canvas& c, const Asset& a) {
    Rgb hairCol, clothCol, trimCol;  // the lead's colours, as on her face and standing picture
    PersonColours("Vessa", &hairCol, &clothCol, &trimCol);
    // Row r is facing r: 0 west, 1 south, 2 east, 3 north.
    const double dirs[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    for (int r = 0; r < 4; ++r)
        for (int col = 0; col < 3; ++col) {
            double x0 = col * a.cellWidth, y0 = r * a.cellHeight, cx = x0 + 25, cy = y0 + 25;
            double step = (col - 1) * 3.0;
            c.Ellipse(cx, y0 + 44, 14, 4, kBlack, 0.35);  // shadow
            c.Rect(cx - 7 + step * 0.5, y0 + 34, 5, 10, {60, 50, 90}, 1);
            c.Rect(cx + 2 - step * 0.5, y0 + 34, 5, 10, {60, 50, 90}, 1);
            if (r != 3) c.RoundRect(cx - 10, y0 + 6, 20, 22, 6, Mix(hairCol, kBlack, 0.3), 1);  // long hair behind
            c.RoundRect(cx - 10, y0 + 18, 20, 18, 5, clothCol, 1);
            c.Rect(cx - 10, y0 + 32, 20, 3, trimCol, 1);
            c.Circle(cx, y0 + 13, 9, {250, 220, 190}, 1);
            c.Ellipse(cx, y0 + 8, 10, 5, hairCol, 1);
            if (r == 3) c.Ellipse(cx, y0 + 13, 10, 9, hairCol, 1);  // seen from behind
            c.Polygon({cx, y0 + 5, cx - 9, y0, cx - 8, y0 + 8}, clothCol, 1);  // the ribbon
            c.Polygon({cx, y0 + 5, cx + 9, y0, cx + 8, y0 + 8}, clothCol, 1);
            double ex = dirs[r][0], ey = dirs[r][1];
            if (ey >= 0) {
                c.Circle(cx - 3 + ex * 4, y0 + 14, 1.4, kDark, 1);
                c.Circle(cx + 3 + ex * 4, y0 + 14, 1.4, kDark, 1);
            }
            c.Polygon({cx + ex * 22, cy + ey * 22, cx + ex * 14 - ey * 5, cy + ey * 14 - ex * 5, cx + ex * 14 + ey * 5,
                       cy + ey * 14 + ex * 5},
                      {255, 240, 120}, 1);
        }
}

void PaintSymbol(Canvas& c, const Asset& a) {
    double cx = c.w / 2.0, cy = c.h / 2.0, r = c.w / 2.0 - 2;
    switch (a.variant) {
        case 1: c.Circle(cx, cy, r, {250, 210, 40}, 1), c.TextCentered(cx, cy + 1, "!", c.w, c.h, 3, kDark, false); break;
        case 2:
            c.Circle(cx, cy, r, {40, 170, 80}, 1);
            c.Polygon({cx, cy - r + 4, cx + r - 5, cy + 2, cx - r + 5, cy + 2}, kWhite, 1);
            c.Rect(cx - 4, cy, 8, r - 4, kWhite, 1);
            break;
        case 3:
            c.Circle(cx, cy, r, {50, 90, 200}, 1);
            c.Polygon({cx, cy + r - 4, cx + r - 5, cy - 2, cx - r + 5, cy - 2}, kWhite, 1);
            c.Rect(cx - 4, cy - r + 4, 8, r - 4, kWhite, 1);
            break;
        case 4:
            c.Star(cx, cy, r, r * 0.55, 8, 0, {200, 30, 30}, 1);
            c.TextCentered(cx, cy + 1, "B", c.w, c.h, 2, kWhite, true);
            break;
        case 5: c.Polygon({cx, cy - r, cx + r, cy, cx, cy + r, cx - r, cy}, {60, 220, 230}, 1); break;
        case 6: c.RingShape(cx, cy, r - 4, 6, {190, 90, 255}, 1), c.Glow(cx, cy, r, r, {220, 160, 255}, 0.6, 1.5); break;
        case 7: case 9:
            c.RoundRect(3, 3, c.w - 6, c.h - 6, 4, a.variant == 7 ? Rgb{230, 40, 40} : Rgb{40, 200, 60}, 1);
            break;
        case 8: case 10: case 12:
            c.RoundRectOutline(3, 3, c.w - 6, c.h - 6, 4, 4,
                               a.variant == 8 ? Rgb{230, 40, 40} : a.variant == 10 ? Rgb{40, 200, 60} : Rgb{60, 110, 255}, 1);
            break;
        default: c.Star(cx, cy, r, r * 0.45, 5, 0, kGold, 1); break;
    }
}

// The person a face or standing picture shows: the word between "Chara_" (or the town
// place) and the picture's kind.
std::string PersonWord(const std::string& path) {
    std::string stem = path.substr(path.rfind('/') + 1);
    stem = stem.substr(0, stem.rfind('.'));
    if (stem.rfind("Chara_", 0) == 0) {
        stem = stem.substr(6);
        return stem.substr(0, stem.rfind('_'));
    }
    return stem.substr(stem.rfind('_') + 1);  // Town_DunmereShrine_Solvenna -> Solvenna
}

// Faces and standing pictures: one look per person, and no text: the battle writes the
// actor's name and action over the top of the member panel's face, and the TP, HP and SP
// on its lower part, a plain dark band. The talks, the camp menu, the battle and the town
// stand these pictures at y 30, where the party's panel strip begins 320 rows down: the
// figure fades out above that row, leaving the strip's left box (the encounter gauge) clear.
void PaintFigure(Canvas& c, const Asset& a, bool face) {
    const bool panel = face && Contains(a.path, "_LFace");
    PaintPerson(c, PersonWord(a.path), panel ? PersonView::PanelFace : face ? PersonView::Face : PersonView::Stand);
    if (face) return;
    const int strip = 320, fade = 40;
    for (int y = strip - fade; y < c.h; ++y) {
        const double keep = y >= strip ? 0.0 : (strip - y) / static_cast<double>(fade);
        for (int x = 0; x < c.w; ++x) {
            uint32_t& p = c.px[static_cast<size_t>(y) * c.w + x];
            p = static_cast<uint32_t>(std::lround((p >> 24) * keep)) << 24 | (p & 0xFFFFFFu);
        }
    }
}

void PaintEnemy(Canvas& c, const Asset& a) {
    PaintMonster(c, EnemyPictureName(a), Contains(a.path, "BOSS"),
                 HashName(a.path) ^ static_cast<uint32_t>(a.variant * 7919));
}

void PaintSpell(Canvas& c, const Asset& a) {
    Random rnd(HashName(a.path));
    Rgb col = HsvToRgb(rnd.Unit(), 0.6, 1.0), core = Mix(col, kWhite, 0.7);
    double W = c.w, H = c.h, cx = W / 2, cy = H / 2;
    switch (a.style) {
        case Style::Ring:  // thin: rings grow over the whole screen, and only the band is paid for
            c.RingShape(cx, cy, W * 0.38, W * 0.08, col, 0.9);
            c.RingShape(cx, cy, W * 0.38, W * 0.03, core, 1);
            break;
        case Style::Spark:
            c.Glow(cx, cy, W / 2, H / 2, col, 0.7, 2);
            c.Star(cx, cy, W * 0.48, W * 0.08, 4 + 2 * static_cast<int>(rnd.Next() % 3), rnd.Unit(), core, 1);
            break;
        case Style::Streak:
            c.Glow(cx, cy, W / 2, H / 2, col, 0.9, 1.2);
            c.Glow(cx, cy, W * 0.45, H * 0.2, core, 1, 1);
            break;
        case Style::Mist:
            c.Glow(cx, cy, W / 2, H / 2, Mix(col, kWhite, 0.3), 0.8, 1.4);
            break;
        case Style::Whirl: {  // two arms, each turning two thirds round as it leaves the core
            // In the middle of the picture and thin: a whirl is grown over the whole screen,
            // and the renderer pays only for the pixels near texels that show.
            const double R = std::min(W, H) * 0.27, kTurn = 4 * kPi / 3;
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x) {
                    const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, r = std::hypot(dx, dy);
                    if (r >= R) continue;
                    const double t = r / R;
                    double off = std::atan2(dy, dx) - kTurn * t;  // against the arm at angle 0
                    off = std::remainder(off, kPi);                  // the nearer of the two
                    // The distance to the arm, measured outwards.
                    const double across = std::fabs(off) * R / kTurn, half = 0.9 * (1 - 0.3 * t);
                    const double a = Clamp01(1.5 * (1 - across / half)) * std::sqrt(1 - t);
                    if (a > 0.02) c.Blend(x, y, Mix(core, col, t), a);
                }
            c.Glow(cx, cy, R * 0.2, R * 0.2, core, 1, 1);
            break;
        }
        case Style::Beam:  // brightest along the middle row, fading to nothing at the ends
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x) {
                    const double across = std::fabs(y + 0.5 - cy) / std::max(1.0, H * 0.06);
                    const double along = std::fabs(x + 0.5 - cx) / (W / 2);
                    const double a = Clamp01(1 - across / 2) * Clamp01(1 - along * along);
                    if (a > 0.02) c.Blend(x, y, Mix(col, core, Clamp01(1 - across)), a);
                }
            break;
        case Style::Flare: {  // four long rays and four short ones round a small core
            const double R = std::min(W, H) / 2, turn = rnd.Unit() * kPi / 4;
            for (int k = 0; k < 8; ++k) {
                const double ang = turn + k * kPi / 4, len = R * (k % 2 ? 0.55 : 0.97);
                c.Line(cx, cy, cx + std::cos(ang) * len, cy + std::sin(ang) * len, 1.2, k % 2 ? col : core, 0.8);
            }
            c.Glow(cx, cy, R * 0.3, R * 0.3, core, 1, 1.2);
            break;
        }
        default:
            c.Glow(cx, cy, W / 2, H / 2, col, 0.95, 1.6);
            c.Glow(cx, cy, W * 0.25, H * 0.25, core, 1, 1);
            for (int i = 0; i < 6; ++i) {
                double ang = rnd.Unit() * 2 * kPi, d = rnd.Unit() * W * 0.3;
                c.Circle(cx + std::cos(ang) * d, cy + std::sin(ang) * d, 1.5 + rnd.Unit() * 2, core, 0.9);
            }
    }
}

void PaintShardSheet(Canvas& c, const Asset&) {
    // Slim shards in the middle of the rectangles that the actions cut (they overlap, which
    // is fine). Hundreds of shards fly at once, so each keeps to a slim diamond.
    const int rects[6][2] = {{0, 73}, {73, 40}, {113, 66}, {179, 30}, {209, 31}, {240, 40}};
    for (auto& r : rects) {
        const double cx = r[0] + r[1] * 0.5, half = std::min(r[1] * 0.25, 7.0);
        c.Polygon({cx, 16, cx + half, c.h * 0.56, cx, c.h - 16.0, cx - half, c.h * 0.5}, {150, 210, 255}, 0.8);
        c.Line(cx, 18, cx, c.h - 18.0, 1.5, kWhite, 0.9);
    }
}

void PaintCellStrip(Canvas& c, const Asset& a) {
    for (int k = 0; k < a.cellsAcross; ++k) {
        double x0 = k * a.cellWidth, cw = a.cellWidth, ch = a.cellHeight, cx = x0 + cw / 2, cy = ch / 2;
        if (cw == 40) {  // rocks
            Random rnd(HashName(a.path) + k);
            std::vector<double> xy;
            for (int i = 0; i < 7; ++i) {
                double ang = i * 2 * kPi / 7, r = 12 + rnd.Unit() * 6;
                xy.push_back(cx + std::cos(ang) * r);
                xy.push_back(cy + std::sin(ang) * r);
            }
            c.Polygon(xy, {130 + 10.0 * k, 100, 70}, 1);
            c.Circle(cx - 4, cy - 4, 3, {190, 160, 120}, 1);
        } else if (cw == 120) {  // pillars of light
            c.Glow(cx, cy, cw * 0.45, ch * 0.5, {120, 200, 255}, 0.8, 0.8);
            c.Rect(cx - 10 - 4 * k, 0, 20 + 8 * k, ch, {230, 245, 255}, 0.7);
        } else {  // blast frames, growing
            double r = cw * (0.15 + 0.06 * k);
            c.Glow(cx, cy, r * 1.6, r * 1.6, {255, 120, 30}, 0.9, 1.2);
            c.Circle(cx, cy, r, {255, 220, 120}, 1.0 - 0.12 * k);
        }
    }
}

// The line drawn at the largest font size up to maxSize whose width fits; empty without a
// font. Uses the kit's screen: called before the workers start, and leaves it cleared.
TextMask GameText(const char* text, int maxSize, int maxWidth) {
    TextMask m;
    const bool raster = kit::RasterizerOn();
    kit::SetRasterizer(true);
    SetBlendMode(BLEND_NONE, 0);
    SetDrawTint(255, 255, 255);
    SetDefaultFontStyle(2);  // antialiased, no edge: the picture draws its own
    int size = maxSize;
    for (SetDefaultFontSize(size); size > 8 && MeasureText(text) > maxWidth;) SetDefaultFontSize(--size);
    ClearDrawTarget();
    DrawFormattedText(0, 0, PackColor(255, 255, 255), "%s", text);
    const uint32_t* fb = kit::FrameBuffer();
    int right = 0, bottom = 0;
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x)
            if (fb[y * SCREEN_WIDTH + x] & 0xFF) right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
    m.w = right, m.h = bottom;
    m.cover.resize(static_cast<size_t>(m.w) * m.h);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) m.cover[static_cast<size_t>(y) * m.w + x] = fb[y * SCREEN_WIDTH + x] & 0xFF;
    ClearDrawTarget();
    kit::FinishDrawing();
    SetDefaultFontSize(15);  // the game's defaults
    SetDefaultFontStyle(3);
    kit::SetRasterizer(raster);
    return m;
}

// The place names of the floors as the events name them, drawn once.
const std::vector<TextMask>& FloorNames() {
    static const std::vector<TextMask> names = [] {
        std::vector<TextMask> all(21);
        for (int floor = 1; floor <= 20; ++floor)
            if (const char* name = ev::EventFloorName(floor)) all[static_cast<size_t>(floor)] = GameText(name, 24, 436);
        return all;
    }();
    return names;
}

// The floor's title card: the upper half at the top of the screen shows the floor's
// number, the lower half (at y 218) its place name. The game writes the place name again in
// the dungeon's corner, over the card, from its column of the view (x 320 and on, y 31 to
// 50): the number keeps to the left of it.
void PaintTitleCard(Canvas& c, const Asset& a) {
    Rgb hue = HsvToRgb(a.variant / 20.0, 0.5, 0.8), ink = Mix(hue, kWhite, 0.7);
    c.RoundRect(0, 0, c.w, c.h, 10, Mix(hue, kBlack, 0.6), 0.85);
    c.RoundRectOutline(2, 2, c.w - 4, c.h - 4, 8, 2, Mix(hue, kWhite, 0.5), 1);
    const bool upper = a.label.rfind("FLOOR", 0) == 0;
    if (upper) {
        const int right = std::min(c.w, ev::EventFloorNameX(a.variant)) - 16;
        c.TextCentered(right / 2.0 + 8, c.h / 2.0 + 4, a.label, right - 16, 60, 7, ink, true);
        return;
    }
    const TextMask* place = a.variant >= 1 && a.variant <= 20 ? &FloorNames()[static_cast<size_t>(a.variant)] : nullptr;
    if (!place || place->w == 0) return;  // no font: the band stays plain
    // The place name in the middle of the band, on a dark edge.
    DrawTextMask(c, *place, (c.w - place->w) / 2, (c.h - place->h) / 2, kWhite);
}

void PaintChest(Canvas& c, const Asset&) {
    double W = c.w, H = c.h;
    c.Ellipse(W / 2, H - 10, W * 0.45, 8, kBlack, 0.3);
    c.RoundRect(W * 0.1, H * 0.4, W * 0.8, H * 0.5, 6, {140, 80, 30}, 1);
    c.RoundRect(W * 0.1, H * 0.15, W * 0.8, H * 0.3, 18, {170, 100, 40}, 1);
    for (double x : {0.22, 0.72}) c.Rect(W * x, H * 0.15, W * 0.06, H * 0.75, kGold, 1);
    c.Rect(W * 0.1, H * 0.42, W * 0.8, 6, kGold, 1);
    c.RoundRect(W * 0.45, H * 0.38, W * 0.1, H * 0.14, 3, {240, 230, 200}, 1);
}

void PaintBanner(Canvas& c, const Asset& a) {
    Rgb col = NameColour(a.label, 0.6, 0.7);
    c.RoundRect(0, 0, c.w, c.h, std::min(c.h / 3.0, 12.0), Mix(col, kBlack, 0.5), 0.9);
    c.RoundRectOutline(1, 1, c.w - 2, c.h - 2, std::min(c.h / 3.0, 12.0), 2, kGold, 1);
    c.TextCentered(c.w / 2.0, c.h / 2.0, a.label, c.w - 8, c.h - 6, 6, kWhite, true);
}

void PaintScene(Canvas& c, const Asset& a) {
    Random rnd(HashName(a.path));
    Rgb col = NameColour(a.path, 0.5, 0.6);
    if (Contains(a.path, "EV117")) {  // the seal
        c.Fill({60, 56, 60}, 1);
        c.RingShape(c.w / 2.0, c.h / 2.0, c.w * 0.35, 6, {200, 20, 30}, 1);
        c.Star(c.w / 2.0, c.h / 2.0, c.w * 0.33, c.w * 0.13, 5, 0, {200, 20, 30}, 1);
        return;
    }
    if (Contains(a.path, "EV205")) {  // the frozen figure
        c.RoundRect(10, 10, c.w - 20, c.h - 20, 12, {170, 220, 255}, 0.8);
        c.Circle(c.w / 2.0, c.h * 0.3, c.w * 0.14, {120, 130, 160}, 1);
        c.RoundRect(c.w * 0.32, c.h * 0.42, c.w * 0.36, c.h * 0.45, 12, {120, 130, 160}, 1);
        return;
    }
    (void)col;
    // Scenes by what the event shows: the prologue's manor by night, the console screen
    // of the locked door, the ending's dawn and its three pictures (forest, hall, gate).
    enum { Night, Console, Dawn, Forest, Hall, Gate };
    int kind = Contains(a.path, "EV0_") ? Night : Contains(a.path, "EV1221") ? Console
             : Contains(a.path, "Graph18") ? Dawn : Contains(a.path, "Graph19") ? Forest
             : Contains(a.path, "Graph20") ? Hall : Contains(a.path, "Graph21") ? Gate : int(rnd.Next() % 6);
    // The scenes are drawn full screen: an opaque ground under everything, and the horizon
    // on a whole row, so that no row is left half covered between sky and ground.
    c.Fill(kBlack, 1);
    const double W = c.w, H = c.h, ground = std::round(H * 0.72);
    auto stars = [&](int count) {
        for (int i = 0; i < count; ++i)
            c.Circle(rnd.Unit() * W, rnd.Unit() * ground * 0.8, 0.5 + rnd.Unit() * 1.2, kWhite, 0.5 + 0.5 * rnd.Unit());
    };
    auto tower = [&](double x, double w, double top, Rgb col, bool lit) {
        c.Rect(x - w / 2, top, w, ground - top + 2, col, 1);
        c.Polygon({x - w * 0.7, top, x, top - w * 1.2, x + w * 0.7, top}, Mix(col, kBlack, 0.3), 1);
        if (lit)
            for (int k = 0; k < 4; ++k) c.RoundRect(x - 4, top + 20 + k * 40, 8, 14, 3, {255, 220, 130}, 0.9);
    };
    switch (kind) {
        case Night:
            c.VerticalGradient(0, 0, W, ground, {8, 10, 34}, {40, 34, 80}, 1);
            stars(160);
            c.Glow(W * 0.8, H * 0.18, 70, 70, {200, 210, 255}, 0.35, 1.5);
            c.Circle(W * 0.8, H * 0.18, 30, {245, 240, 215}, 1);
            c.Rect(0, ground, W, H - ground, {14, 14, 24}, 1);
            // The manor: a long hall between two towers, windows lit.
            c.Rect(W * 0.22, ground - 120, W * 0.5, 122, {24, 22, 38}, 1);
            c.Polygon({W * 0.2, ground - 120, W * 0.47, ground - 190, W * 0.74, ground - 120}, {30, 26, 44}, 1);
            for (int k = 0; k < 8; ++k) c.RoundRect(W * 0.25 + k * W * 0.058, ground - 90, 12, 22, 5, {255, 210, 120}, 0.85);
            tower(W * 0.2, 46, ground - 230, {20, 18, 32}, true);
            tower(W * 0.74, 40, ground - 200, {20, 18, 32}, true);
            for (int i = 0; i < 14; ++i) {  // trees along the ground
                const double x = i * W / 13 + rnd.Unit() * 10, h = 40 + rnd.Unit() * 40;
                c.Polygon({x - 18, ground + 4, x, ground - h, x + 18, ground + 4}, {10, 20, 18}, 1);
            }
            break;
        case Console:
            c.Fill({10, 14, 20}, 1);
            for (int x = 0; x < W; x += 32) c.Rect(x, 0, 1, H, {20, 60, 60}, 1);
            for (int y = 0; y < H; y += 32) c.Rect(0, y, W, 1, {20, 60, 60}, 1);
            c.RoundRect(W * 0.12, H * 0.15, W * 0.76, H * 0.7, 16, {14, 34, 40}, 0.95);
            c.RoundRectOutline(W * 0.12, H * 0.15, W * 0.76, H * 0.7, 16, 3, {60, 220, 200}, 1);
            for (int k = 0; k < 4; ++k) {  // the four locks
                const double x = W * (0.24 + k * 0.173), y = H * 0.45;
                c.RingShape(x, y, 34, 5, {60, 220, 200}, 1);
                c.RoundRect(x - 12, y - 4, 24, 26, 4, {60, 220, 200}, 0.9);
                c.RingShape(x, y - 8, 9, 4, {60, 220, 200}, 0.9);
            }
            for (int k = 0; k < 12; ++k) c.Rect(W * 0.18 + k * W * 0.053, H * 0.68, W * 0.04, 6, {60, 220, 200}, 0.4 + 0.05 * k);
            break;
        case Dawn:
            c.VerticalGradient(0, 0, W, ground, {60, 90, 170}, {250, 190, 140}, 1);
            c.Glow(W * 0.5, ground, W * 0.4, H * 0.3, {255, 230, 170}, 0.9, 1.2);
            c.Circle(W * 0.5, ground - 40, 40, {255, 240, 200}, 1);
            c.VerticalGradient(0, ground, W, H - ground, {70, 90, 80}, {30, 40, 40}, 1);
            for (int i = 0; i < 10; ++i) {
                const double bw = 40 + rnd.Unit() * 40, bh = 30 + rnd.Unit() * 60, bx = i * W / 10;
                c.Rect(bx, ground - bh, bw, bh, {60, 56, 70}, 1);
                c.Polygon({bx - 4, ground - bh, bx + bw / 2, ground - bh - 20, bx + bw + 4, ground - bh}, {50, 44, 60}, 1);
            }
            tower(W * 0.5, 50, ground - 260, {56, 50, 66}, false);
            for (int i = 0; i < 5; ++i) c.Ellipse(rnd.Unit() * W, H * 0.1 + rnd.Unit() * H * 0.25, 60, 10, kWhite, 0.4);
            break;
        case Forest:
            c.VerticalGradient(0, 0, W, H, {120, 170, 140}, {30, 60, 40}, 1);
            for (int layer = 0; layer < 3; ++layer)
                for (int i = 0; i < 12; ++i) {
                    const double x = i * W / 11 + rnd.Unit() * 30 - 15, w = 40 + layer * 16, top = H * (0.1 + 0.12 * layer);
                    const Rgb g = Mix({40, 90, 60}, {10, 30, 20}, layer / 2.0);
                    c.Rect(x - 5 - layer * 2, top + w, 10 + layer * 4, H - top, Mix({90, 60, 40}, kBlack, layer * 0.25), 1);
                    for (int k = 0; k < 3; ++k)
                        c.Polygon({x - w + k * 8, top + w + k * 34, x, top + k * 34, x + w - k * 8, top + w + k * 34}, g, 1);
                }
            for (int i = 0; i < 5; ++i)  // shafts of light
                c.Polygon({W * (0.1 + 0.2 * i), 0.0, W * (0.16 + 0.2 * i), 0.0, W * (0.3 + 0.2 * i), H, W * (0.22 + 0.2 * i), H},
                          {255, 250, 200}, 0.12);
            break;
        case Hall:
            c.VerticalGradient(0, 0, W, H, {60, 40, 50}, {20, 14, 20}, 1);
            c.Polygon({W * 0.3, ground, W * 0.7, ground, W, H, 0, H}, {120, 30, 40}, 1);  // the carpet
            for (int k = 0; k < 5; ++k)
                for (double side : {-1.0, 1.0}) {  // columns receding
                    const double x = W / 2 + side * (W * 0.46 - k * W * 0.07), w = 40 - k * 6, top = H * (0.05 + 0.05 * k);
                    c.Rect(x - w / 2, top, w, ground + (4 - k) * 20 - top, Mix({200, 190, 170}, kBlack, 0.15 * k), 1);
                }
            for (int k = 0; k < 3; ++k) c.Glow(W * (0.3 + 0.2 * k), H * 0.12, 40, 30, {255, 220, 140}, 0.6, 1.5);
            c.RoundRect(W * 0.44, H * 0.3, W * 0.12, H * 0.22, 10, {200, 170, 60}, 1);  // the throne
            c.RoundRect(W * 0.46, H * 0.4, W * 0.08, H * 0.14, 6, {140, 30, 40}, 1);
            break;
        default:  // Gate
            c.VerticalGradient(0, 0, W, ground, {150, 170, 210}, {230, 220, 210}, 1);
            c.VerticalGradient(0, ground, W, H - ground, {120, 110, 90}, {70, 60, 50}, 1);
            c.Rect(W * 0.15, H * 0.2, W * 0.7, ground - H * 0.2 + 2, {140, 130, 120}, 1);
            for (int k = 0; k < 8; ++k) c.Rect(W * 0.15 + k * W * 0.0875, H * 0.16, W * 0.05, H * 0.05, {140, 130, 120}, 1);
            c.Polygon({W * 0.38, ground, W * 0.38, H * 0.42, W * 0.5, H * 0.32, W * 0.62, H * 0.42, W * 0.62, ground},
                      {40, 30, 30}, 1);
            for (int k = 0; k < 5; ++k) c.Rect(W * 0.39 + k * W * 0.055, H * 0.36, 4, ground - H * 0.36, {90, 90, 100}, 1);
            tower(W * 0.15, 60, H * 0.12, {130, 120, 112}, false);
            tower(W * 0.85, 60, H * 0.12, {130, 120, 112}, false);
            c.Polygon({W * 0.5, ground, W * 0.4, H, W * 0.6, H}, {170, 160, 130}, 1);  // the road in
            break;
    }
}

Canvas PaintPicture(const Asset& a) {
    Canvas c(a.width, a.height);
    switch (a.style) {
        case Style::Solid: c.Fill(FromHex(a.variant), 1); break;
        case Style::FadeBlock: c.Fill(kBlack, 1); break;
        case Style::Backdrop: PaintBackdrop(c, a); break;
        case Style::Overlay: PaintOverlay(c, a); break;
        case Style::Vignette: PaintVignette(c, a); break;
        case Style::Panorama: PaintPanorama(c, a); break;
        case Style::Plate: PaintPlate(c, a); break;
        case Style::Balloon: PaintBalloon(c, a); break;
        case Style::Digits: PaintDigits(c, a); break;
        case Style::Slash: PaintSlash(c, a); break;
        case Style::Letters: PaintLetters(c, a); break;
        case Style::MenuStrip: PaintMenuStrip(c, a); break;
        case Style::MapTiles: PaintMapTiles(c, a, false); break;
        case Style::MiniTiles: PaintMapTiles(c, a, true); break;
        case Style::Walker: PaintWalker(c, a); break;
        case Style::Marker:
            c.Circle(c.w / 2.0, c.h / 2.0, c.w / 2.0, kDark, 1);
            c.Circle(c.w / 2.0, c.h / 2.0, c.w / 2.0 - 1.2, FromHex(a.variant), 1);
            break;
        case Style::Symbol: PaintSymbol(c, a); break;
        case Style::Portrait: PaintFigure(c, a, false); break;
        case Style::Face: PaintFigure(c, a, true); break;
        case Style::Enemy: PaintEnemy(c, a); break;
        case Style::Glow: case Style::Ring: case Style::Spark: case Style::Streak: case Style::Mist:
        case Style::Whirl: case Style::Beam: case Style::Flare: PaintSpell(c, a); break;
        case Style::ShardSheet: PaintShardSheet(c, a); break;
        case Style::CellStrip: PaintCellStrip(c, a); break;
        case Style::TitleCard: PaintTitleCard(c, a); break;
        case Style::Chest: PaintChest(c, a); break;
        case Style::Banner: PaintBanner(c, a); break;
        case Style::Cursor:
            c.Polygon({3, 2, c.w - 2.0, c.h / 2.0, 3, c.h - 2.0}, kDark, 1);
            c.Polygon({5, 5, c.w - 6.0, c.h / 2.0, 5, c.h - 5.0}, kWhite, 1);
            break;
        case Style::Arrow:
            c.Polygon({2, c.h * 0.3, c.w * 0.6, c.h * 0.3, c.w * 0.6, 2, c.w - 2.0, c.h / 2.0, c.w * 0.6, c.h - 2.0,
                       c.w * 0.6, c.h * 0.7, 2, c.h * 0.7},
                      {255, 200, 60}, 1);
            break;
        case Style::Scene: PaintScene(c, a); break;
        default: c.Fill({255, 0, 255}, 1); break;
    }
    return c;
}

// --- sounds ----------------------------------------------------------------

constexpr int kRate = 22050;

// The ASCII-lowercased stem; a few Japanese names get a word.
std::string SoundWord(const std::string& path) {
    std::string stem = path.substr(path.rfind('/') + 1);
    std::string out;
    for (char ch : stem) out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (Contains(stem, "\xE9\xA2\xA8")) out += " wind";          // 風
    if (Contains(stem, "\xE6\xB0\xB7")) out += " ice crash";     // 氷
    if (Contains(stem, "\xE3\x81\x8C\xE3\x82\x89")) out += " rattle";  // がら
    if (Contains(stem, "\xE3\x83\x90\xE3\x83\xB3")) out += " gun";     // バン
    return out;
}

std::vector<int16_t> SynthEffect(const Asset& a) {
    const std::string w = SoundWord(a.path);
    Random rnd(HashName(a.path));
    int n = a.millis * kRate / 1000;
    std::vector<double> s(n, 0.0);
    double base = 200 + rnd.Unit() * 600;
    auto env = [&](int i, double attack, double decay) {
        double t = double(i) / kRate;
        double e = t < attack ? t / attack : std::exp(-(t - attack) / decay);
        double tail = double(n - i) / (kRate * 0.01);  // fade the last 10 ms
        return e * std::min(1.0, tail);
    };
    double phase = 0, phase2 = 0, lp = 0, noiseHold = 0;
    auto noise = [&]() { return rnd.Unit() * 2 - 1; };
    enum Kind { Blip, Chime, Sweep, Fall, Noise, Boom, Metal, Shimmer, Bubble, Wind, Laser, Rattle, Buzz };
    Kind k = Blip;
    if (Contains(w, "system_select") || Contains(w, "cursor") || Contains(w, "chari")) k = Blip;
    else if (Contains(w, "decision") || Contains(w, "skillup") || Contains(w, "rest") || Contains(w, "coin") ||
             Contains(w, "eco") || Contains(w, "event_ev")) k = Chime;
    else if (Contains(w, "cancel") || Contains(w, "escape") || Contains(w, "death")) k = Fall;
    else if (Contains(w, "error")) k = Buzz;
    else if (Contains(w, "warp") || Contains(w, "power") || Contains(w, "fm")) k = Sweep;
    else if (Contains(w, "bom") || Contains(w, "explosion") || Contains(w, "don") || Contains(w, "crash") ||
             Contains(w, "enemydead")) k = Boom;
    else if (Contains(w, "metal") || Contains(w, "mecha") || Contains(w, "hit")) k = Metal;
    else if (Contains(w, "magic") || Contains(w, "mind") || Contains(w, "dark") || Contains(w, "ice") ||
             Contains(w, "freeze") || Contains(w, "spell") || Contains(w, "lightning")) k = Shimmer;
    else if (Contains(w, "water") || Contains(w, "mizu")) k = Bubble;
    else if (Contains(w, "wind") || Contains(w, "sonic") || Contains(w, "swing") || Contains(w, "slash") ||
             Contains(w, "saku") || Contains(w, "sha")) k = Wind;
    else if (Contains(w, "laser") || Contains(w, "beam") || Contains(w, "gun") || Contains(w, "shoot") ||
             Contains(w, "shot")) k = Laser;
    else if (Contains(w, "rattle") || Contains(w, "noise")) k = Rattle;
    else if (Contains(w, "fire")) k = Noise;
    for (int i = 0; i < n; ++i) {
        double t = double(i) / kRate, u = double(i) / n, v = 0;
        switch (k) {
            case Blip: phase += 2 * kPi * (base * 2) / kRate; v = (std::sin(phase) > 0 ? 0.5 : -0.5) * env(i, 0.002, 0.03); break;
            case Chime: {
                double f = base * 2 * (u < 0.5 ? 1.0 : 1.5);
                phase += 2 * kPi * f / kRate;
                v = std::sin(phase) * env(i, 0.003, 0.12);
                break;
            }
            case Sweep: phase += 2 * kPi * (base * (0.5 + 1.5 * u)) / kRate; v = std::sin(phase + 2 * std::sin(phase * 0.5)) * env(i, 0.02, 0.2) * 0.7; break;
            case Fall: phase += 2 * kPi * (base * (1.5 - u)) / kRate; v = (std::sin(phase) > 0 ? 0.4 : -0.4) * env(i, 0.003, 0.08); break;
            case Buzz: phase += 2 * kPi * 110 / kRate; v = (std::fmod(phase, 2 * kPi) / kPi - 1) * 0.5 * env(i, 0.003, 0.15); break;
            case Boom:
                lp += (noise() - lp) * 0.08;
                phase += 2 * kPi * (60 + 80 * (1 - u)) / kRate;
                v = (lp * 2.5 + std::sin(phase) * 0.6) * env(i, 0.002, 0.12);
                break;
            case Metal:
                phase += 2 * kPi * base * 1.7 / kRate;
                phase2 += 2 * kPi * base * 2.76 / kRate;
                v = (std::sin(phase) + std::sin(phase2) * 0.7 + noise() * 0.3) * 0.45 * env(i, 0.001, 0.06);
                break;
            case Shimmer:
                phase += 2 * kPi * base * 2 / kRate;
                phase2 += 2 * kPi * (base * 2 * 1.01 + 6) / kRate;
                v = (std::sin(phase + 1.5 * std::sin(phase2 * 0.5)) * 0.5 + std::sin(phase2) * 0.3) * env(i, 0.02, 0.15);
                break;
            case Bubble: phase += 2 * kPi * base * (1 + 0.5 * std::sin(t * 60)) / kRate; v = std::sin(phase) * 0.5 * env(i, 0.005, 0.1); break;
            case Wind: lp += (noise() - lp) * (0.05 + 0.3 * std::sin(kPi * u)); v = lp * 2.0 * std::sin(kPi * u); break;
            case Laser: phase += 2 * kPi * (base * 4 * (1 - 0.8 * u)) / kRate; v = (std::sin(phase) > 0 ? 0.35 : -0.35) * env(i, 0.001, 0.1); break;
            case Rattle:
                if (i % 400 == 0) noiseHold = 0.5 + 0.5 * rnd.Unit();
                v = noise() * noiseHold * 0.5 * (std::sin(t * 2 * kPi * 25) > 0 ? 1 : 0.3) * env(i, 0.002, 0.2);
                break;
            case Noise: lp += (noise() - lp) * 0.2; v = lp * (0.6 + 0.4 * noise()) * env(i, 0.01, 0.15); break;
        }
        s[i] = v;
    }
    std::vector<int16_t> out(n);
    for (int i = 0; i < n; ++i) out[i] = static_cast<int16_t>(std::lround(std::clamp(s[i], -1.0, 1.0) * 20000));
    return out;
}

void (*g_makeDirsHook)(const std::string& folder) = nullptr;

// Makes a folder and those above it. The workers make the folders of mkassets-replaced/ at
// once: a folder another worker made between the look and the mkdir counts as made.
bool MakeDirs(const std::string& path) {
    for (size_t i = 1; i <= path.size(); ++i)
        if (i == path.size() || path[i] == '/') {
            std::string part = path.substr(0, i);
            struct stat st;
            if (stat(part.c_str(), &st) == 0) continue;
            if (g_makeDirsHook) g_makeDirsHook(part);
            if (mkdir(part.c_str(), 0755) != 0 &&
                !(errno == EEXIST && stat(part.c_str(), &st) == 0 && S_ISDIR(st.st_mode)))
                return false;
        }
    return true;
}

}  // namespace

void SetMakeDirsHookForTests(void (*hook)(const std::string& folder)) { g_makeDirsHook = hook; }

bool GenerateOne(const Asset& a, const std::string& utf8Path) {
    switch (a.kind) {
        case Kind::Picture:
        case Kind::Strip: {
            Canvas c = PaintPicture(a);
            return kit::SavePng(utf8Path, c.w, c.h, c.px.data());
        }
        case Kind::Sound: {
            std::vector<int16_t> s = a.recipe.rfind("loop", 0) == 0 ? ComposeAmbience(a, kRate) : SynthEffect(a);
            return kit::WriteWav(utf8Path, s.data(), static_cast<int>(s.size()), 1, kRate);
        }
        case Kind::Tune:
            return WriteTune(a, utf8Path);
    }
    return false;
}

bool WriteContactSheet(const std::string& utf8Path) {
    // Rows of people: face, standing picture (halved) and symbol; then every enemy picture at
    // half its size (so that sizes compare as on the battle field), with its enemy id.
    std::vector<std::string> people;
    for (const Asset& a : Manifest())
        if (a.style == Style::Portrait && a.path.rfind("img/Chara_", 0) == 0) people.push_back(PersonWord(a.path));
    std::vector<const Asset*> enemies;
    for (const Asset& a : Manifest())
        if (a.style == Style::Enemy) enemies.push_back(&a);
    const int cellW = 250, cellH = 220, perRow = 8, enemyCellW = 160, enemyCellH = 172, enemiesPerRow = 12;
    const int peopleRows = (static_cast<int>(people.size()) + perRow - 1) / perRow;
    const int enemyRows = (static_cast<int>(enemies.size()) + enemiesPerRow - 1) / enemiesPerRow;
    Canvas sheet(perRow * cellW, peopleRows * cellH + enemyRows * enemyCellH + 10);
    sheet.Fill({70, 74, 88}, 1);
    auto paste = [&](const Canvas& from, int x0, int y0, int scaleDown) {
        for (int y = 0; y < from.h / scaleDown; ++y)
            for (int x = 0; x < from.w / scaleDown; ++x) {
                double r = 0, g = 0, b = 0, al = 0;
                for (int dy = 0; dy < scaleDown; ++dy)
                    for (int dx = 0; dx < scaleDown; ++dx) {
                        uint32_t p = from.px[static_cast<size_t>(y * scaleDown + dy) * from.w + x * scaleDown + dx];
                        double pa = (p >> 24) / 255.0;
                        r += (p >> 16 & 255) * pa, g += (p >> 8 & 255) * pa, b += (p & 255) * pa, al += pa;
                    }
                if (al > 0) sheet.Blend(x0 + x, y0 + y, {r / al, g / al, b / al}, al / (scaleDown * scaleDown));
            }
    };
    for (size_t i = 0; i < people.size(); ++i) {
        const int x0 = static_cast<int>(i % perRow) * cellW, y0 = static_cast<int>(i / perRow) * cellH;
        Canvas face(106, 112), stand(260, 420), symbol(50, 50);
        PaintPerson(face, people[i], PersonView::Face);
        PaintPerson(stand, people[i], PersonView::Stand);
        PaintPerson(symbol, people[i], PersonView::Symbol);
        paste(face, x0 + 4, y0 + 4, 1);
        paste(stand, x0 + 112, y0 + 4, 2);
        paste(symbol, x0 + 30, y0 + 130, 1);
        sheet.Text(x0 + 4, y0 + 200, people[i], 1, kWhite, true);
    }
    const int ey0 = peopleRows * cellH + 10;
    for (size_t i = 0; i < enemies.size(); ++i) {
        const Asset& a = *enemies[i];
        Canvas pic = PaintPicture(a);
        const int scale = std::max(2, (std::max(a.width, a.height) + enemyCellW - 11) / (enemyCellW - 10));
        const int x0 = static_cast<int>(i % enemiesPerRow) * enemyCellW, y0 = ey0 + static_cast<int>(i / enemiesPerRow) * enemyCellH;
        sheet.Rect(x0 + 4, y0 + 4, enemyCellW - 8, enemyCellW - 8, {58, 62, 76}, 1);
        paste(pic, x0 + (enemyCellW - a.width / scale) / 2, y0 + (enemyCellW - a.height / scale) / 2, scale);
        const std::string label = a.variant < 300 ? std::to_string(a.variant)
                                  : a.variant < 310 ? "ORMELDA " + std::to_string(a.variant - 298)
                                                    : "GIDERAL " + std::to_string(a.variant - 309);
        sheet.Text(x0 + 6, y0 + enemyCellW, label, 1, kWhite, true);
    }
    return kit::SavePng(utf8Path, sheet.w, sheet.h, sheet.px.data());
}

GenerateStats Generate(const std::string& root, bool keep, const std::vector<const Asset*>& entries) {
    GenerateStats stats;
    std::string base = root.empty() ? "." : root;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    for (const char* dir : {"img", "img2", "wav", "bgm"}) MakeDirs(base + "/" + dir);
    Record record;
    const bool recorded = ReadRecord(base, &record);
    // What each entry's file needs. Write: it is missing (or every file is written).
    // Refresh: the pack wrote it from other sources; rewritten if it still has the bytes the
    // pack wrote. Adopt: a folder laid out before the record: rewritten, the old file moved
    // into ROOT/mkassets-replaced/ if the new one differs; also a file the record keeps as
    // not written (one an earlier run could not replace). Keep: up to date, or a file the
    // player put where the pack had written none.
    enum class Do { Keep, Write, Refresh, Adopt };
    struct Job {
        const Asset* a;
        Do what;
        uint64_t madeFrom;
    };
    std::vector<Job> jobs;
    for (const Asset* a : entries) {
        const uint64_t made = MadeFrom(*a);
        struct stat st;
        Do what = Do::Write;
        if (keep && stat((base + "/" + a->path).c_str(), &st) == 0) {
            auto it = record.find(a->path);
            what = it != record.end() ? (!it->second.bytes                ? Do::Adopt
                                         : it->second.madeFrom == made ? Do::Keep
                                                                       : Do::Refresh)
                   : recorded      ? Do::Keep
                                   : Do::Adopt;
        }
        jobs.push_back({a, what, made});
    }
    // Every core takes entries in turn; the tunes, the slowest, go first.
    std::stable_partition(jobs.begin(), jobs.end(), [](const Job& j) { return j.a->kind == Kind::Tune; });
    // The game's words on the floors' title cards and the status panel are drawn with the
    // kit's text, before the workers start: only when such a picture may be written.
    for (const Job& j : jobs)
        if (j.what != Do::Keep && (j.a->style == Style::TitleCard || Contains(j.a->path, "StatusInfoBase"))) {
            FloorNames();
            StatusWords();
            break;
        }
    const Record before = record;
    std::vector<Written> wrote(jobs.size());  // what each job leaves in the record; 0 bytes: nothing
    std::atomic<size_t> next{0};
    std::atomic<int> written{0}, refreshed{0}, kept{0}, failed{0}, moved{0};
    auto work = [&] {
        for (size_t i; (i = next++) < jobs.size();) {
            const Job& j = jobs[i];
            const std::string path = base + "/" + j.a->path;
            uint64_t now = 0;
            const bool theirs =
                j.what == Do::Refresh && (!HashFile(path, &now) || now != before.at(j.a->path).bytes);
            if (j.what == Do::Keep || theirs) {
                ++kept;  // up to date, or the player's own
                continue;
            }
            // Written beside the target and renamed, so an interrupted run leaves no half file
            // for a later --keep run to keep.
            const std::string temp = path + ".part";
            uint64_t bytes = 0;
            if (!GenerateOne(*j.a, temp) || !HashFile(temp, &bytes)) {
                ++failed;
                std::remove(temp.c_str());
                std::fprintf(stderr, "mkassets: cannot write %s\n", path.c_str());
                continue;
            }
            wrote[i] = {j.madeFrom, bytes};
            if (j.what == Do::Adopt && !HashFile(path, &now)) now = ~bytes;
            if (j.what != Do::Write && now == bytes) {  // the same bytes as before
                std::remove(temp.c_str());
                ++kept;
                continue;
            }
            bool ok = true;
            if (j.what == Do::Adopt) {
                const std::string aside = base + "/mkassets-replaced/" + j.a->path;
                ok = MakeDirs(aside.substr(0, aside.rfind('/'))) && std::rename(path.c_str(), aside.c_str()) == 0;
                if (ok) ++moved;
            }
            if (ok && std::rename(temp.c_str(), path.c_str()) == 0) {
                ++(j.what == Do::Write ? written : refreshed);
            } else {
                ++failed;
                wrote[i] = {};
                std::remove(temp.c_str());
                std::fprintf(stderr, "mkassets: cannot write %s\n", path.c_str());
            }
        }
    };
    unsigned cores = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned k = 1; k < cores; ++k) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    bool changed = !recorded;
    for (size_t i = 0; i < jobs.size(); ++i)
        if (wrote[i].bytes) {
            Written& w = record[jobs[i].a->path];
            changed |= w.madeFrom != wrote[i].madeFrom || w.bytes != wrote[i].bytes;
            w = wrote[i];
        } else if (struct stat st; jobs[i].what != Do::Keep && !record.count(jobs[i].a->path) &&
                                   stat((base + "/" + jobs[i].a->path).c_str(), &st) == 0) {
            // A file without an entry that this run was to replace but did not (it failed)
            // is not the player's own: kept as not written, so that the next run replaces it.
            record[jobs[i].a->path] = {};
            changed = true;
        }
    if (changed && !WriteRecord(base, record)) {
        ++failed;
        std::fprintf(stderr, "mkassets: cannot write %s\n", RecordPath(base).c_str());
    }
    stats.written = written;
    stats.refreshed = refreshed;
    stats.kept = kept;
    stats.failed = failed;
    stats.moved = moved;
    return stats;
}

}  // namespace mkassets
