// Random numbers, mathematics and 4 x 4 matrices (single precision, row vectors).
#include <chrono>
#include <cmath>
#include <random>

#include "platform/kit_internal.h"

namespace {
// One generator shared by RandomUpTo and SeedRandom, made on first use and seeded from the steady
// clock's tick count cut to unsigned, so runs differ until SeedRandom gives a fixed seed.
std::mt19937& Generator() {
    static std::mt19937 gen(static_cast<unsigned>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
    return gen;
}
}  // namespace

// The result lies in 0..n inclusive, so n = 3 gives one of four values, 0 to 3; n of zero or below
// returns 0 without drawing from the generator.
int RandomUpTo(int n) {
    if (n <= 0) return 0;
    std::uniform_int_distribution<int> dist(0, n);
    return dist(Generator());
}
void SeedRandom(unsigned seed) { Generator().seed(seed); }

double Sine(double x) { return std::sin(x); }
double Cosine(double x) { return std::cos(x); }
double ArcTangent2(double y, double x) { return std::atan2(y, x); }
double Power(double x, double y) { return std::pow(x, y); }

void MatrixIdentity(Matrix& out) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out.m[r][c] = r == c ? 1.0f : 0.0f;
}
Matrix MatrixIdentity() {
    Matrix m;
    MatrixIdentity(m);
    return m;
}
// Angle pi/2 gives c = 0 and s = 1, so the point (1, 0) goes to (0, 1), a counter-clockwise turn
// when y points up.
void MatrixRotationZ(Matrix& out, float angle) {
    MatrixIdentity(out);
    const float s = std::sin(angle), c = std::cos(angle);
    // Row vectors: x' = x cos - y sin, y' = x sin + y cos.
    out.m[0][0] = c;
    out.m[0][1] = s;
    out.m[1][0] = -s;
    out.m[1][1] = c;
}
Matrix MatrixRotationZ(float angle) {
    Matrix m;
    MatrixRotationZ(m, angle);
    return m;
}
void MatrixScaling(Matrix& out, float sx, float sy, float sz) {
    MatrixIdentity(out);
    out.m[0][0] = sx;
    out.m[1][1] = sy;
    out.m[2][2] = sz;
}
Matrix MatrixScaling(float sx, float sy, float sz) {
    Matrix m;
    MatrixScaling(m, sx, sy, sz);
    return m;
}
void MatrixTranslation(Matrix& out, float x, float y, float z) {
    MatrixIdentity(out);
    // The offset sits in row 3 because TransformPoint treats each point as a row vector with an
    // implied w of 1 and adds row 3 to it.
    out.m[3][0] = x;
    out.m[3][1] = y;
    out.m[3][2] = z;
}
Matrix MatrixTranslation(float x, float y, float z) {
    Matrix m;
    MatrixTranslation(m, x, y, z);
    return m;
}
void MatrixMultiply(Matrix& out, const Matrix& a, const Matrix& b) {
    // The product is built in r first so that out may be the same matrix as a or b.
    Matrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0.0f;
            // With row vectors, a point multiplied by MatrixMultiply(a, b) goes through a first
            // and then b.
            for (int k = 0; k < 4; ++k) s += a.m[i][k] * b.m[k][j];
            r.m[i][j] = s;
        }
    out = r;
}
Matrix MatrixMultiply(const Matrix& a, const Matrix& b) {
    Matrix m;
    MatrixMultiply(m, a, b);
    return m;
}
void TransformPoint(Vector& out, const Vector& v, const Matrix& m) {
    // Column 3 is never read and there is no divide by w; r is a temporary so that out may be v
    // itself.
    Vector r;
    r.x = v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0] + m.m[3][0];
    r.y = v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1] + m.m[3][1];
    r.z = v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2] + m.m[3][2];
    out = r;
}
Vector TransformPoint(const Vector& v, const Matrix& m) {
    Vector r;
    TransformPoint(r, v, m);
    return r;
}
