// The placeholder painter: soft shapes, blocky text and segment digits.
#include "mkassets/lib_paint.h"

#include <algorithm>
#include <cmath>

namespace mkassets {

double Clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

namespace {

constexpr double kPi = 3.14159265358979323846;

// 5 x 7 dots per glyph, rows top to bottom, bit 4 = left column.
struct Glyph {
    char c;
    uint8_t rows[7];
};
const Glyph kFont[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}}, {'?', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}}, {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {'/', {0x01, 0x01, 0x02, 0x04, 0x08, 0x10, 0x10}}, {'_', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1F}},
    {' ', {0, 0, 0, 0, 0, 0, 0}},
};

// Folds lower-case ASCII letters to upper case and searches the table in order; null for any other
// character, which Text leaves as an empty cell.
const Glyph* FindGlyph(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (const Glyph& g : kFont)
        if (g.c == c) return &g;
    return nullptr;
}

// Segments a-g of the digits 0-9 (bit 0 = a top, 1 = b upper right, 2 = c lower right,
// 3 = d bottom, 4 = e lower left, 5 = f upper left, 6 = g middle).
const uint8_t kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

}  // namespace

// Hue is wrapped into 0..1 first, so 1.25 and -0.75 both give 0.25; h * 6 picks one of six sectors
// i, and f is the position inside it. For h = 0.25, s = 1, v = 1: i = 1 and f = 0.5, so case 1
// gives r = 0.5, g = 1, b = 0, returned unrounded as (127.5, 255, 0).
Rgb HsvToRgb(double h, double s, double v) {
    h = h - std::floor(h);
    double i = std::floor(h * 6), f = h * 6 - i;
    double p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
    double r, g, b;
    // Should h * 6 round up to exactly 6 for an h just below 1, % 6 sends it to sector 0, the red
    // end where the hue wraps anyway.
    switch (static_cast<int>(i) % 6) {
        case 0: r = v, g = t, b = p; break;
        case 1: r = q, g = v, b = p; break;
        case 2: r = p, g = v, b = t; break;
        case 3: r = p, g = q, b = v; break;
        case 4: r = t, g = p, b = v; break;
        default: r = v, g = p, b = q; break;
    }
    return {r * 255, g * 255, b * 255};
}

Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Xorshift with shifts 13, 17 and 5; each step is invertible, so the nonzero seed the constructor
// ensures never reaches zero.
uint32_t Random::Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}
// Keeps the top 24 bits and divides by 2^24, so the result is at least 0 and below 1: the largest
// is 16777215 / 16777216.
double Random::Unit() { return (Next() >> 8) / 16777216.0; }
// Reduces Next by remainder to hi - lo + 1 values: Range(1, 6) takes Next() % 6, giving 0..5, then
// adds 1.
int Random::Range(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }

uint32_t HashName(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

// Every pixel starts at 0, fully transparent; the size is multiplied in size_t rather than int.
Canvas::Canvas(int w_, int h_) : w(w_), h(h_), px(static_cast<size_t>(w_) * h_, 0) {}

// Composites c over the pixel with colour stored unpremultiplied: the new alpha is a + da(1 - a),
// and each channel is the alpha-weighted sum divided by it. Over an empty pixel with a = 0.5 and
// red 255, oa = 0.5 and r = 255, so the colour stays full and only the alpha, lround(127.5) = 128,
// records the coverage.
void Canvas::Blend(int x, int y, Rgb c, double a) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    a = Clamp01(a);
    // Returning on zero coverage also keeps oa above 0, which over a transparent pixel would
    // otherwise be 0 and divide by zero.
    if (a <= 0) return;
    uint32_t& d = px[static_cast<size_t>(y) * w + x];
    double da = (d >> 24) / 255.0;
    double dr = (d >> 16 & 255), dg = (d >> 8 & 255), db = (d & 255);
    double oa = a + da * (1 - a);
    double r = (c.r * a + dr * da * (1 - a)) / oa;
    double g = (c.g * a + dg * da * (1 - a)) / oa;
    double b = (c.b * a + db * da * (1 - a)) / oa;
    auto q = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 255.0))); };
    d = q(oa * 255) << 24 | q(r) << 16 | q(g) << 8 | q(b);
}

void Canvas::Fill(Rgb c, double a) { Rect(0, 0, w, h, c, a); }

// Takes every pixel the rectangle touches, floor of its start to ceil of its end clipped to the
// canvas, weighted by the fraction inside in x times in y: with x = 0.5 and rw = 2, pixels 0, 1
// and 2 get 0.5, 1 and 0.5.
void Canvas::Rect(double x, double y, double rw, double rh, Rgb c, double a) {
    int x0 = std::max(0, static_cast<int>(std::floor(x))), y0 = std::max(0, static_cast<int>(std::floor(y)));
    int x1 = std::min(w, static_cast<int>(std::ceil(x + rw))), y1 = std::min(h, static_cast<int>(std::ceil(y + rh)));
    for (int py = y0; py < y1; ++py) {
        double cy = std::min<double>(py + 1, y + rh) - std::max<double>(py, y);
        for (int px_ = x0; px_ < x1; ++px_) {
            double cx = std::min<double>(px_ + 1, x + rw) - std::max<double>(px_, x);
            Blend(px_, py, c, a * Clamp01(cx) * Clamp01(cy));
        }
    }
}

void Canvas::VerticalGradient(double x, double y, double rw, double rh, Rgb top, Rgb bottom, double a) {
    // Row by row of pixels, each blended once with the part of it the band covers: a band
    // that starts or ends inside a row leaves no row half covered twice.
    const int y0 = std::max(0, static_cast<int>(std::floor(y))), y1 = std::min(h, static_cast<int>(std::ceil(y + rh)));
    for (int py = y0; py < y1; ++py) {
        const double cover = std::min<double>(py + 1, y + rh) - std::max<double>(py, y);
        // The colour runs from top at row y to bottom at row y + rh - 1; a band of height 1 or
        // less uses top alone, so nothing is divided by zero. The one-row Rect keeps the partial
        // cover at the band's left and right edges.
        Rect(x, py, rw, 1, Mix(top, bottom, rh > 1 ? Clamp01((py - y) / (rh - 1)) : 0), a * Clamp01(cover));
    }
}

namespace {
// Signed distance to a rounded rectangle (negative inside).
double RoundRectDistance(double px_, double py, double x, double y, double rw, double rh, double r) {
    double cx = x + rw / 2, cy = y + rh / 2;
    // Folds the point into one corner quarter and measures it against the box shrunk by r:
    // outside, the distance to that box minus r; inside, the larger of qx, qy minus r. For a 10 x
    // 10 box at 0,0 with r = 2, the centre gives qx = qy = -3 and -5.
    double qx = std::fabs(px_ - cx) - (rw / 2 - r), qy = std::fabs(py - cy) - (rh / 2 - r);
    double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
}
}  // namespace

void Canvas::RoundRect(double x, double y, double rw, double rh, double radius, Rgb c, double a) {
    radius = std::min(radius, std::min(rw, rh) / 2);
    // The scan starts one pixel outside the box to reach the half-pixel soft edge; each pixel is
    // sampled at its centre, and 0.5 - d ramps it from full at d = -0.5 to none at d = 0.5.
    for (int py = std::max(0, static_cast<int>(y) - 1); py < std::min(h, static_cast<int>(y + rh) + 1); ++py)
        for (int px_ = std::max(0, static_cast<int>(x) - 1); px_ < std::min(w, static_cast<int>(x + rw) + 1); ++px_) {
            double d = RoundRectDistance(px_ + 0.5, py + 0.5, x, y, rw, rh, radius);
            Blend(px_, py, c, a * Clamp01(0.5 - d));
        }
}

void Canvas::RoundRectOutline(double x, double y, double rw, double rh, double radius, double width, Rgb c,
                              double a) {
    radius = std::min(radius, std::min(rw, rh) / 2);
    for (int py = std::max(0, static_cast<int>(y) - 1); py < std::min(h, static_cast<int>(y + rh) + 1); ++py)
        for (int px_ = std::max(0, static_cast<int>(x) - 1); px_ < std::min(w, static_cast<int>(x + rw) + 1); ++px_) {
            double d = RoundRectDistance(px_ + 0.5, py + 0.5, x, y, rw, rh, radius);
            // The product keeps only the band reaching width inward from the edge: with width 2, d
            // = -1 gives full cover, and d = -3 gives 1 x -0.5, clamped to 0.
            double cover = Clamp01(0.5 - d) * Clamp01(d + width + 0.5);
            Blend(px_, py, c, a * cover);
        }
}

void Canvas::Ellipse(double cx, double cy, double rx, double ry, Rgb c, double a) {
    if (rx <= 0 || ry <= 0) return;
    int x0 = std::max(0, static_cast<int>(cx - rx) - 1), x1 = std::min(w, static_cast<int>(cx + rx) + 2);
    int y0 = std::max(0, static_cast<int>(cy - ry) - 1), y1 = std::min(h, static_cast<int>(cy + ry) + 2);
    double m = std::min(rx, ry);
    for (int py = y0; py < y1; ++py)
        for (int px_ = x0; px_ < x1; ++px_) {
            double dx = (px_ + 0.5 - cx) / rx, dy = (py + 0.5 - cy) / ry;
            double d = (std::sqrt(dx * dx + dy * dy) - 1) * m;
            Blend(px_, py, c, a * Clamp01(0.5 - d));
        }
}

void Canvas::RingShape(double cx, double cy, double r, double width, Rgb c, double a) {
    int x0 = std::max(0, static_cast<int>(cx - r - width) - 1), x1 = std::min(w, static_cast<int>(cx + r + width) + 2);
    int y0 = std::max(0, static_cast<int>(cy - r - width) - 1), y1 = std::min(h, static_cast<int>(cy + r + width) + 2);
    for (int py = y0; py < y1; ++py)
        for (int px_ = x0; px_ < x1; ++px_) {
            // Alpha falls as 1 - t² with t the distance from the centre circle over half the
            // width: with width 4, a pixel 1 away gets 0.75 and one 2 away none.
            double d = std::fabs(std::hypot(px_ + 0.5 - cx, py + 0.5 - cy) - r);
            double t = d / (width / 2);
            Blend(px_, py, c, a * Clamp01(1 - t * t));
        }
}

void Canvas::Glow(double cx, double cy, double rx, double ry, Rgb c, double a, double power) {
    if (rx <= 0 || ry <= 0) return;
    int x0 = std::max(0, static_cast<int>(cx - rx)), x1 = std::min(w, static_cast<int>(cx + rx) + 1);
    int y0 = std::max(0, static_cast<int>(cy - ry)), y1 = std::min(h, static_cast<int>(cy + ry) + 1);
    for (int py = y0; py < y1; ++py)
        for (int px_ = x0; px_ < x1; ++px_) {
            double dx = (px_ + 0.5 - cx) / rx, dy = (py + 0.5 - cy) / ry;
            double d = std::sqrt(dx * dx + dy * dy);
            if (d >= 1) continue;
            // Alpha is a(1 - d)^power: power 1 falls linearly, power 2 gives a quarter of a at d =
            // 0.5; pixels at d >= 1 are skipped.
            Blend(px_, py, c, a * std::pow(1 - d, power));
        }
}

void Canvas::Line(double x1, double y1, double x2, double y2, double width, Rgb c, double a) {
    double minx = std::min(x1, x2) - width, maxx = std::max(x1, x2) + width;
    double miny = std::min(y1, y2) - width, maxy = std::max(y1, y2) + width;
    double vx = x2 - x1, vy = y2 - y1, len2 = vx * vx + vy * vy;
    for (int py = std::max(0, static_cast<int>(miny)); py < std::min(h, static_cast<int>(maxy) + 1); ++py)
        for (int px_ = std::max(0, static_cast<int>(minx)); px_ < std::min(w, static_cast<int>(maxx) + 1); ++px_) {
            double qx = px_ + 0.5 - x1, qy = py + 0.5 - y1;
            // Projects the pixel centre onto the segment and clamps to its ends, so the stroke has
            // round caps; a zero-length line becomes a dot of diameter width at (x1, y1).
            double t = len2 > 0 ? std::clamp((qx * vx + qy * vy) / len2, 0.0, 1.0) : 0;
            double d = std::hypot(qx - t * vx, qy - t * vy);
            Blend(px_, py, c, a * Clamp01(width / 2 + 0.5 - d));
        }
}

void Canvas::Polygon(const std::vector<double>& xy, Rgb c, double a) {
    // xy holds x, y pairs; an odd last value is ignored, and fewer than three points draw nothing.
    size_t n = xy.size() / 2;
    if (n < 3) return;
    double minx = xy[0], maxx = xy[0], miny = xy[1], maxy = xy[1];
    for (size_t i = 0; i < n; ++i) {
        minx = std::min(minx, xy[2 * i]), maxx = std::max(maxx, xy[2 * i]);
        miny = std::min(miny, xy[2 * i + 1]), maxy = std::max(maxy, xy[2 * i + 1]);
    }
    auto inside = [&](double x, double y) {
        bool in = false;
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            double xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
            // Toggles for each edge crossed to the right of the point, the even-odd rule. The
            // half-open test counts a shared vertex once and skips horizontal edges, so yj - yi is
            // never zero in the division.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
    };
    for (int py = std::max(0, static_cast<int>(miny)); py < std::min(h, static_cast<int>(maxy) + 1); ++py)
        for (int px_ = std::max(0, static_cast<int>(minx)); px_ < std::min(w, static_cast<int>(maxx) + 1); ++px_) {
            int hits = 0;
            // Sixteen samples at the centres of a 4 x 4 grid: 8 hits give half coverage, and
            // pixels with none stay untouched.
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    if (inside(px_ + (sx + 0.5) / 4, py + (sy + 0.5) / 4)) ++hits;
            if (hits) Blend(px_, py, c, a * hits / 16.0);
        }
}

void Canvas::Star(double cx, double cy, double rOuter, double rInner, int points, double turn, Rgb c,
                  double a) {
    std::vector<double> xy;
    // Alternates outer and inner radii over 2 x points vertices, each half a point apart; turn is
    // in turns, and -pi/2 puts vertex 0 straight above the centre, y growing downwards. Five
    // points place a vertex every 36 degrees.
    for (int i = 0; i < points * 2; ++i) {
        double r = i % 2 ? rInner : rOuter;
        double ang = (turn + i / (2.0 * points)) * 2 * kPi - kPi / 2;
        xy.push_back(cx + r * std::cos(ang));
        xy.push_back(cy + r * std::sin(ang));
    }
    Polygon(xy, c, a);
}

int Canvas::TextWidth(const std::string& s, int scale) {
    // Each character takes 6 dots, 5 columns and a gap, and the last gap is dropped: "AB" at scale
    // 2 is 2 x 6 x 2 - 2 = 22 pixels. Length counts bytes, so every byte, drawn or not, is one
    // cell.
    return s.empty() ? 0 : static_cast<int>(s.size()) * 6 * scale - scale;
}

void Canvas::Text(int x, int y, const std::string& s, int scale, Rgb c, bool outline) {
    Rgb dark{16, 16, 24};
    // With outline, pass 0 stamps each lit dot one pixel larger on every side in dark, and pass 1
    // draws the colour over it, leaving a one-pixel dark border; without, only pass 1 runs.
    for (int pass = outline ? 0 : 1; pass < 2; ++pass) {
        int cx = x;
        for (char ch : s) {
            const Glyph* g = FindGlyph(ch);
            if (g) {
                for (int r = 0; r < 7; ++r)
                    for (int col = 0; col < 5; ++col) {
                        if (!(g->rows[r] >> (4 - col) & 1)) continue;
                        int gx = cx + col * scale, gy = y + r * scale;
                        if (pass == 0)
                            Rect(gx - 1, gy - 1, scale + 2, scale + 2, dark, 1);
                        else
                            Rect(gx, gy, scale, scale, c, 1);
                    }
            }
            cx += 6 * scale;
        }
    }
}

int Canvas::FitScale(const std::string& s, int bw, int bh, int maxScale) {
    // Tries scales from maxScale down; the + 2 leaves room for the outline pixel on each side.
    // "OK" in 30 x 20 with maxScale 4: scale 4 needs 46, 3 needs 35, 2 needs 24 wide and 16 high,
    // so 2.
    for (int sc = maxScale; sc >= 1; --sc)
        if (TextWidth(s, sc) + 2 <= bw && 7 * sc + 2 <= bh) return sc;
    return 0;
}

void Canvas::TextCentered(double cx, double cy, const std::string& s, int maxW, int maxH, int maxScale, Rgb c,
                          bool outline) {
    int sc = FitScale(s, maxW, maxH, maxScale);
    if (sc == 0) return;
    Text(static_cast<int>(cx - TextWidth(s, sc) / 2.0), static_cast<int>(cy - 7 * sc / 2.0), s, sc, c, outline);
}

void Canvas::SegmentDigit(double x, double y, double bw, double bh, double t, int digit, Rgb c, double a) {
    if (digit < 0 || digit > 9) return;
    uint8_t seg = kSegments[digit];
    // Segment ends are inset by half the thickness so strokes of width t stay inside the box;
    // segments share end points, where the round caps of Line join them.
    double l = x + t / 2, r = x + bw - t / 2, top = y + t / 2, mid = y + bh / 2, bot = y + bh - t / 2;
    struct S {
        double x1, y1, x2, y2;
    } segs[7] = {{l, top, r, top}, {r, top, r, mid}, {r, mid, r, bot}, {l, bot, r, bot},
                 {l, mid, l, bot}, {l, top, l, mid}, {l, mid, r, mid}};
    for (int i = 0; i < 7; ++i)
        if (seg >> i & 1) Line(segs[i].x1, segs[i].y1, segs[i].x2, segs[i].y2, t, c, a);
}

}  // namespace mkassets
