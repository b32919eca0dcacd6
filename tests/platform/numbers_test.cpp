#include <gtest/gtest.h>

#include "platform/kit_internal.h"

TEST(Random, StaysInRangeAndRepeatsWithASeed) {
    SeedRandom(7);
    int first[20];
    for (int& v : first) v = RandomUpTo(5);
    SeedRandom(7);
    for (int v : first) EXPECT_EQ(v, RandomUpTo(5));
    for (int i = 0; i < 1000; ++i) {
        const int v = RandomUpTo(1);
        EXPECT_TRUE(v == 0 || v == 1);
    }
    EXPECT_EQ(RandomUpTo(0), 0);
    EXPECT_EQ(RandomUpTo(-3), 0);
}

TEST(Matrix, TurnScaleMoveOnRowVectors) {
    // Turn, then scale, then move, as the quad animations build them.
    Matrix rot, scale, move, trs;
    MatrixRotationZ(rot, 3.14f / 2);
    MatrixScaling(scale, 2.0f, 0.5f, 1.0f);
    MatrixTranslation(move, 320.0f, 240.0f, 0.0f);
    MatrixIdentity(trs);
    MatrixMultiply(trs, trs, rot);
    MatrixMultiply(trs, trs, scale);
    MatrixMultiply(trs, trs, move);
    Vector p{10.0f, 0.0f, 0.0f};
    TransformPoint(p, p, trs);
    // (10, 0) turned a quarter clockwise on screen is (0, 10); scaled (0, 5); moved.
    EXPECT_NEAR(p.x, 320.0f, 0.02f);
    EXPECT_NEAR(p.y, 245.0f, 0.02f);
}
