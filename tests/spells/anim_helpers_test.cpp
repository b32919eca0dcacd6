// The animation helpers: dimming profiles, transformed quads, particle pools, random
// fields and the base class's loaders.
#include <cmath>

#include "spell_fixture.h"
#include "spells/anim.h"

namespace {

using namespace anim;

// Each case pairs frames with the parameter DimParam must return. The 170 profiles rise by 17 a
// frame from frame 30 and hold from 38. DimGone(150) then falls by 17 a frame from 140: 85 at 145,
// 0 at 150 and -34 at 152, so values past the end are not clamped. Dim128FromZero is likewise
// negative before its rise.
TEST(AnimDimming, ProfilesGiveTheirParameterOnEveryFrame) {
    const struct {
        const char* name;
        Dimming d;
        std::vector<std::pair<int, int>> frames;  // frame, parameter
    } cases[] = {
        {"L 170 gone at 150", DimGone(150),
         {{30, 17}, {37, 136}, {38, 170}, {139, 170}, {140, 170}, {145, 85}, {150, 0}, {152, -34}}},
        {"L 170 held", Dim170Held(), {{30, 17}, {37, 136}, {38, 170}, {500, 170}}},
        {"L 128 held", Dim128Held(), {{30, 13}, {37, 104}, {38, 128}, {300, 128}}},
        {"L 128 from frame 0", Dim128FromZero(), {{0, -348}, {29, 0}, {30, 12}, {39, 120}, {40, 128}}},
        {"rise 17, fade from 40", DimFade(40), {{37, 136}, {38, 170}, {39, 170}, {40, 170}, {50, 0}}},
    };
    for (const auto& c : cases)
        for (const auto& [f, p] : c.frames) EXPECT_EQ(DimParam(c.d, f), p) << c.name << " frame " << f;
}

// Dim runs frames 0 to 40 for each profile. The two Gone profiles make no draw call up to frame
// 29, while Dim128FromZero draws from frame 0. After every call the blend mode must be none and
// the tint full white, so the blue profile leaves no tint behind.
TEST_F(SpellTest, DimmingDrawsFromItsFirstFrameAndBlueDimmingRestoresTheTint) {
    CSpell s;
    s.battle = battle.get();
    const struct {
        Dimming d;
        int silentUpTo;
    } cases[] = {{DimGone(100), 29}, {DimBlueGone(100), 29}, {Dim128FromZero(), -1}};
    for (const auto& c : cases) {
        for (int f = 0; f <= 40; ++f) {
            const long calls = kit::DrawCallCount();
            Dim(&s, f, c.d);
            EXPECT_EQ(kit::DrawCallCount() - calls, f <= c.silentUpTo ? 0 : 1) << f;
            EXPECT_EQ(kit::CurrentBlendMode(), BLEND_NONE);
            int r, g, b;
            kit::CurrentTint(&r, &g, &b);
            EXPECT_EQ(r + g + b, 3 * 255);
        }
    }
    // The dimming darkens a white field by its parameter: 170 of 255 at the hold.
    kit::SetRasterizer(true);
    // The whole frame buffer is filled white so the darkening shows as a loss in the red channel.
    std::fill(kit::FrameBuffer(), kit::FrameBuffer() + SCREEN_WIDTH * SCREEN_HEIGHT, 0x00FFFFFFu);
    Dim(&s, 60, DimGone(100));
    // This takes the red byte (bits 16 to 23) of pixel (100, 100). At the hold the parameter is
    // 170, so 255 - 170 = 85 is expected, give or take 2.
    const int red = (kit::FrameBuffer()[100 * SCREEN_WIDTH + 100] >> 16) & 0xFF;
    EXPECT_NEAR(red, 255 - 170, 2);
}

// Width 200 and height 100 place the corners 200 and 100 from the centre (320, 240). They run
// top-left, top-right, bottom-right, bottom-left.
TEST(AnimQuad, UnturnedUnscaledQuadIsTheRectangleAroundItsCentre) {
    const QuadCorners q = QuadAt(200, 100, 0.0f, 1.0f, 1.0f, 320, 240);
    const int want[4][2] = {{120, 140}, {520, 140}, {520, 340}, {120, 340}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(q.x[i], want[i][0]) << i;
        EXPECT_EQ(q.y[i], want[i][1]) << i;
    }
}

TEST(AnimQuad, TurnsThenSquashesThenMoves) {
    // A quarter turn (clockwise on screen) takes the top-left corner to the top-right,
    // then the squash halves y: (−100, −50) -> (50, −100) -> (50·2, −100·0.5) + (10, 20).
    const QuadCorners q = QuadAt(100, 50, 1.5707964f, 2.0f, 0.5f, 10, 20);
    EXPECT_EQ(q.x[0], 110);
    EXPECT_EQ(q.y[0], -30);
    // Corners are truncated toward zero, not rounded down.
    const QuadCorners t = QuadAt(0.5f, 0.5f, 0.0f, 1.0f, 1.0f, 0.25f, -0.25f);
    EXPECT_EQ(t.x[0], 0);   // -0.25
    EXPECT_EQ(t.y[0], 0);   // -0.75
    EXPECT_EQ(t.x[1], 0);   // 0.75
    EXPECT_EQ(t.y[2], 0);   // 0.25
}

// The pool covers five records of 3 ints from work[100], so Rec(i) is work + 100 + 3i. Each Spawn
// returns the record FirstFree reports, with its first int set to 1. Once all five are taken,
// Spawn returns null, and so does SpawnAt for an index outside 0 to 4.
TEST_F(SpellTest, PoolsSpawnIntoTheFirstFreeRecordAndStayInsideTheWorkArea) {
    CSpell s;
    Pool p(&s, 100, 5, 3);
    ASSERT_EQ(p.count, 5);
    EXPECT_EQ(p.Rec(0), s.work + 100);
    EXPECT_EQ(p.Rec(2), s.work + 106);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(p.FirstFree(), i);
        int* r = p.Spawn();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r[0], 1);
        r[0] = 61;  // used records are never free again, whatever their age
    }
    EXPECT_EQ(p.Spawn(), nullptr);
    EXPECT_EQ(p.SpawnAt(5), nullptr);
    EXPECT_EQ(p.SpawnAt(-1), nullptr);
    // A pool that would run past the end is cut to fit; one past it has no records.
    EXPECT_EQ(Pool(&s, SPELL_WORK_SIZE - 10, 100, 6).count, 1);
    EXPECT_EQ(Pool(&s, SPELL_WORK_SIZE, 10, 2).count, 0);
    EXPECT_EQ(Pool(&s, -5, 10, 2).count, 0);
}

// PlusMinus rolls the coin with RandomUpTo(1) and then the size, so replaying the seed predicts
// it. NegateOnCoin gets its value first, because its argument is evaluated before the call, and
// rolls the coin after.
TEST(AnimRandom, SignRollComesFirstAndEachSideHasItsHalf) {
    // PlusMinus draws the coin, then the size: replaying the same seed by hand agrees.
    for (unsigned seed : {1u, 2u, 3u, 99u}) {
        SeedRandom(seed);
        const int coin = RandomUpTo(1);
        const int v = RandomUpTo(40);
        SeedRandom(seed);
        EXPECT_EQ(PlusMinus(100, 40), coin == 1 ? 100 + v : 100 - v);
        SeedRandom(seed);
        const int value = RandomUpTo(10);
        const int c2 = RandomUpTo(1);
        SeedRandom(seed);
        EXPECT_EQ(NegateOnCoin(RandomUpTo(10)), c2 == 1 ? -value : value);
    }
    // A size of 0 gives 0 whichever way the coin falls, so fewer than half of the 2000 results are
    // positive. The bounds leave room for that and for chance.
    SeedRandom(7);
    int above = 0;
    for (int i = 0; i < 2000; ++i) above += PlusMinus(0, 5) > 0;
    EXPECT_GT(above, 700);
    EXPECT_LT(above, 1100);
}

// Loads and cuts take handle slots in order from 0, failed ones included. Once all SPELL_HANDLES
// slots are used, both return -1. When s leaves scope, the live image and sound counts must be
// back where they started.
TEST_F(SpellTest, LoadersFillFromZeroAndStopAtTheTable) {
    const int images = kit::LiveImageCount(), sounds = kit::LiveSoundCount();
    {
        CSpell s;
        EXPECT_EQ(s.lastImage, -1);
        EXPECT_EQ(s.lastSound, -1);
        EXPECT_EQ(s.LoadPicture("img/Spell_Spell36_Graph1.png"), 0);
        EXPECT_EQ(s.CutPicture(0, 0, 0, 72, 76), 1);
        EXPECT_EQ(s.LoadPicture("img/no_such_picture.png"), 2);
        EXPECT_EQ(s.image[2], -1);  // a failed load keeps the failure handle
        EXPECT_EQ(s.CutPicture(2, 0, 0, 4, 4), 3);
        EXPECT_EQ(s.image[3], -1);  // and so does a cut of it
        for (int k = 4; k < SPELL_HANDLES; ++k) EXPECT_EQ(s.LoadPicture("img/Spell_Spell0_Graph0.png"), k);
        EXPECT_EQ(s.LoadPicture("img/Spell_Spell0_Graph0.png"), -1);
        EXPECT_EQ(s.CutPicture(0, 0, 0, 1, 1), -1);
        EXPECT_EQ(s.lastImage, SPELL_HANDLES - 1);
        EXPECT_EQ(s.LoadSoundFile("wav/hit_p00_b.wav"), 0);
        EXPECT_GT(s.sound[0], 0);
    }
    EXPECT_EQ(kit::LiveImageCount(), images);
    EXPECT_EQ(kit::LiveSoundCount(), sounds);
}

// The status fields are preset to 7 so that zeroing by Setup shows. Of the 12 buffs, only the one
// the row names (spirit, 50) may be non-zero.
TEST_F(SpellTest, SetupClearsTheStatusPartBeforeTheRow) {
    CSpell s;
    for (int& a : s.ailment) a = 7;
    for (int& b : s.buff) b = 7;
    s.deathChance = s.statusSpare = 7;
    s.Setup(battle.get(), "テスト",
            {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_ALL, .spCost = 12, .attackCoef = 1,
             .magicCoef = 2, .defenceCoef = 3, .spiritCoef = 4, .power = 5, .multiplier = 6, .accuracy = 7,
             .hasStatusStage = 1, .element = ELEMENT_WIND, .gaugeAfter = 900, .buff = Buffs{.spirit = 50}});
    EXPECT_EQ(s.battle, battle.get());
    EXPECT_EQ(s.targetSide, TARGET_OWN_SIDE);
    EXPECT_EQ(s.gaugeAfter, 900);
    EXPECT_EQ(s.deathChance + s.statusSpare + s.ailment[0] + s.ailment[1] + s.ailment[2], 0);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(s.buff[i], i == BUFF_SPIRIT ? 50 : 0) << i;
}

// With slot 2, the enemy stands at x 480 and the panel at x 242 + 114·2 = 470, y 406. Slot 9 reads
// enemy slot 0's position. FrontFilled is false for an empty formation slot and for indexes 4 and
// -1.
TEST_F(SpellTest, AnchorsReadTheBattleAndStayInsideItsTables) {
    CSpell s;
    s.battle = battle.get();
    battle->targetSlot = 2;
    EXPECT_EQ(TargetEnemy(&s).x, 480);
    EXPECT_EQ(TargetPanel(&s).x, 242 + 228);
    EXPECT_EQ(TargetPanel(&s).y, 406);
    battle->targetSlot = 9;
    EXPECT_EQ(TargetEnemy(&s).x, battle->enemyPos[0].x);
    party->formation[1] = SLOT_EMPTY;
    EXPECT_TRUE(FrontFilled(&s, 0));
    EXPECT_FALSE(FrontFilled(&s, 1));
    EXPECT_FALSE(FrontFilled(&s, 4));
    EXPECT_FALSE(FrontFilled(&s, -1));
}

}  // namespace
