// The member panel read from the screen: the empty slot's faded face, the TP digits and the
// right-aligned HP and SP lines, one table of pixels per case.
#include <gtest/gtest.h>

#include "app/system.h"
#include "party/party.h"
#include "screen_probe.h"

namespace {

using namespace screen_probe;

constexpr uint32_t kBackground = 0x0AC80A, kFace = 0xC02080, kEmptyFace = 0x2080C0, kSlash = 0xF0F0F0;
// Digit d in its own colour.
constexpr uint32_t Digit(int d) { return 0x200000u * static_cast<uint32_t>(d + 1) | 0x000010u; }

class MemberPanel : public ::testing::Test {
protected:
    void SetUp() override {
        kit::SetRasterizer(true);
        party.SetSystem(&system);
        party.MakeNewGame();
        for (int d = 0; d < 10; ++d) system.mFigure[d] = Solid(10, 15, Digit(d));
        system.mSlash = Solid(10, 15, kSlash);
        party.charaInfoFrame = -1;  // no frame: the probes see what lies under it
        party.emptyFace = Solid(60, 60, kEmptyFace);
        for (CChara* c : party.chara) c->lFace = Solid(60, 60, kFace);
    }
    // Draws slot 0's panel at (x, y) = (100, 100) with these numbers.
    void Draw(int tp, int hp, int maxHp, int sp, int maxSp) {
        CChara& c = *party.chara[party.formation[0]];
        c.tp = tp;
        c.hp = hp;
        c.maxHp = maxHp;
        c.sp = sp;
        c.maxSp = maxSp;
        FillScreen(kBackground);
        party.DrawMemberPanel(0, kX, kY);
    }
    static constexpr int kX = 100, kY = 100;
    // The middle of the part of place p (counted from the right) that the next place left
    // of it does not cover, on the line at y offset dy.
    static Probe Place(int p, int dy, uint32_t colour) { return {p, kX + 94 - 8 * p + 6, kY + dy + 7, colour}; }
    CSystem system;
    CParty party;
};

TEST_F(MemberPanel, AnEmptySlotShowsTheFadedFaceAndNoNumbers) {
    party.formation[0] = SLOT_EMPTY;
    FillScreen(kBackground);
    party.DrawMemberPanel(0, kX, kY);
    const Probe probes[] = {
        {0, kX + 30, kY + 30, Mix(kEmptyFace, kBackground, 127)},
        Place(0, 72, kBackground), Place(0, 88, kBackground), Place(0, 102, kBackground),
    };
    for (const Probe& p : probes) ExpectPixel(p, "place");
}

TEST_F(MemberPanel, TpShowsOneOrTwoDigits) {
    const struct {
        int tp;
        uint32_t units, tens;
    } cases[] = {{7, Digit(7), kBackground}, {10, Digit(0), Digit(1)}, {0, Digit(0), kBackground},
                 {99, Digit(9), Digit(9)}, {150, Digit(9), Digit(9)}};
    for (const auto& c : cases) {
        Draw(c.tp, 10, 10, 10, 10);
        SCOPED_TRACE("TP " + std::to_string(c.tp));
        ExpectPixel({c.tp, kX + 94 + 6, kY + 79, c.units}, "TP");
        ExpectPixel({c.tp, kX + 88 + 2, kY + 79, c.tens}, "TP");
        ExpectPixel({c.tp, kX + 30, kY + 30, kFace}, "TP");
    }
}

// HP 0 of 250: the maximum's digits right-aligned, the slash, nothing left of it; HP 5
// adds its digit one place further left. The SP line works the same, 14 pixels lower.
TEST_F(MemberPanel, ValueLinesAreRightAlignedWithTheCurrentValueLeftOfTheSlash) {
    const struct {
        int hp, maxHp, sp, maxSp;
        std::vector<Probe> places;  // the state is the place, 0 = rightmost
    } cases[] = {
        {0, 250, 40, 40,
         {Place(0, 88, Digit(0)), Place(1, 88, Digit(5)), Place(2, 88, Digit(2)), Place(3, 88, kSlash),
          Place(4, 88, kBackground), Place(0, 102, Digit(0)), Place(1, 102, Digit(4)), Place(2, 102, kSlash),
          Place(3, 102, Digit(0)), Place(4, 102, Digit(4)), Place(5, 102, kBackground)}},
        {5, 250, 0, 0,
         {Place(3, 88, kSlash), Place(4, 88, Digit(5)), Place(5, 88, kBackground), Place(0, 102, kSlash),
          Place(1, 102, kBackground)}},
        {1234, 99999, 7, 10,
         {Place(0, 88, Digit(9)), Place(4, 88, Digit(9)), Place(5, 88, kSlash), Place(6, 88, Digit(4)),
          Place(9, 88, Digit(1)), Place(10, 88, kBackground), Place(2, 102, kSlash), Place(3, 102, Digit(7))}},
    };
    for (const auto& c : cases) {
        Draw(3, c.hp, c.maxHp, c.sp, c.maxSp);
        SCOPED_TRACE("HP " + std::to_string(c.hp) + "/" + std::to_string(c.maxHp) + ", SP " + std::to_string(c.sp) +
                     "/" + std::to_string(c.maxSp));
        for (const Probe& p : c.places) ExpectPixel(p, "place");
    }
}

}  // namespace
