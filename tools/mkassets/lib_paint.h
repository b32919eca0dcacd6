// A small software painter for the placeholder pictures: shapes with soft edges, blended
// "over" into ARGB pixels, and a blocky text font that needs no font files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mkassets {

struct Rgb {
    double r = 0, g = 0, b = 0;  // 0..255
};
Rgb HsvToRgb(double h, double s, double v);  // h in turns (0..1)
Rgb Mix(Rgb a, Rgb b, double t);
double Clamp01(double v);

// A deterministic random source (xorshift), seeded from a name.
struct Random {
    explicit Random(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    uint32_t Next();
    double Unit();                 // 0..1
    int Range(int lo, int hi);     // lo..hi inclusive
    uint32_t state;
};
uint32_t HashName(const std::string& s);

class Canvas {
public:
    Canvas(int w, int h);
    int w, h;
    std::vector<uint32_t> px;  // 0xAARRGGBB

    // Blends colour c with coverage a (0..1) over the pixel.
    void Blend(int x, int y, Rgb c, double a);
    void Fill(Rgb c, double a);
    void Rect(double x, double y, double rw, double rh, Rgb c, double a);
    void VerticalGradient(double x, double y, double rw, double rh, Rgb top, Rgb bottom, double a);
    // Rounded rectangle with a soft edge.
    void RoundRect(double x, double y, double rw, double rh, double radius, Rgb c, double a);
    void RoundRectOutline(double x, double y, double rw, double rh, double radius, double width, Rgb c,
                          double a);
    void Ellipse(double cx, double cy, double rx, double ry, Rgb c, double a);
    void Circle(double cx, double cy, double r, Rgb c, double a) { Ellipse(cx, cy, r, r, c, a); }
    void RingShape(double cx, double cy, double r, double width, Rgb c, double a);
    // Radial glow: alpha falls from a at the centre to 0 at radius r (power = sharpness).
    void Glow(double cx, double cy, double rx, double ry, Rgb c, double a, double power);
    void Line(double x1, double y1, double x2, double y2, double width, Rgb c, double a);
    // Filled convex or concave polygon (even-odd), coverage sampled 4 x 4 per pixel.
    void Polygon(const std::vector<double>& xy, Rgb c, double a);
    void Star(double cx, double cy, double rOuter, double rInner, int points, double turn, Rgb c,
              double a);

    // Blocky text (A-Z, 0-9, a few marks); scale = pixels per font dot. Outline in dark.
    static int TextWidth(const std::string& s, int scale);
    void Text(int x, int y, const std::string& s, int scale, Rgb c, bool outline);
    // The largest scale (1..maxScale) at which s fits into w x h, 0 if none.
    static int FitScale(const std::string& s, int w, int h, int maxScale);
    void TextCentered(double cx, double cy, const std::string& s, int maxW, int maxH, int maxScale, Rgb c,
                      bool outline);
    // A seven-segment digit in the box (x, y, bw, bh), segment thickness t.
    void SegmentDigit(double x, double y, double bw, double bh, double t, int digit, Rgb c, double a);
};

}  // namespace mkassets
