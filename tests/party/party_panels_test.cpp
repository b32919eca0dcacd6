// The member panel read from the screen: the empty slot's faded face, the TP digits and the
// right-aligned HP and SP lines, one table of pixels per case; and with the game's own
// pictures, the frame's words for the rows, clear of every digit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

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

// The front row as the town draws it, with the game's own pictures.
class MemberPanelPictures : public ::testing::Test {
protected:
    void SetUp() override {
        SetRootDirectory(QUARROWEN_GAME_DIR);
        kit::SetDriver(std::make_unique<kit::HeadlessDriver>());
        ASSERT_EQ(InitPlatform(), 0);
        kit::SetRasterizer(true);
        system = std::make_unique<CSystem>();
        party = std::make_unique<CParty>();
        party->SetSystem(system.get());
        party->MakeNewGame();
        party->LoadImages();
        frame = party->charaInfoFrame;
        ASSERT_GT(frame, 0);
    }
    void TearDown() override {
        party.reset();
        system.reset();
        ShutdownPlatform();
        kit::SetDriver(nullptr);
        SetRootDirectory(".");
    }
    struct Values {
        int tp, hp, maxHp, sp, maxSp;
    };
    // The four front panels with these values, with the frame or without it; the screen.
    std::vector<uint32_t> Draw(const Values& v, bool framed, const char* shot = nullptr) {
        for (int s = 0; s < FRONT_SLOTS; ++s) {
            CChara& c = *party->chara[party->formation[s]];
            c.tp = v.tp, c.hp = v.hp, c.maxHp = v.maxHp, c.sp = v.sp, c.maxSp = v.maxSp;
        }
        party->charaInfoFrame = framed ? frame : -1;
        FillScreen(0x406080);
        party->DrawPanelBase(0, 350);
        for (int s = 0; s < FRONT_SLOTS; ++s) party->DrawMemberPanel(s, 184 + 114 * s, 356);
        // With QUARROWEN_EVENT_SHOTS set to a folder, the screen as the test reads it.
        const char* dir = std::getenv("QUARROWEN_EVENT_SHOTS");
        if (shot && dir && *dir) kit::SaveScreenPng(std::string(dir) + "/" + shot + ".png");
        return Screen();
    }
    std::unique_ptr<CSystem> system;
    std::unique_ptr<CParty> party;
    int frame = 0;
};

// At the widest values (TP 99, HP and SP 99999/99999: eleven places of 10 x 15 pixels, 8
// apart, from x 14 to 103 of the panel) and at small ones, each row's word shows in gold
// where its line leaves room: HP and SP left of x 14, TP before its two places. And the frame
// adds nothing to any place a digit or slash can take: inside its border (x 5 to 104, rows
// up to 110) those pixels are the same with the frame as without it.
TEST_F(MemberPanelPictures, TheFrameNamesEachRowAndLeavesEveryDigitAlone) {
    struct Box {
        int x, y, w, h;  // from the panel's corner
    };
    std::vector<Box> places = {{88, 72, 10, 15}, {94, 72, 10, 15}};
    for (int row : {88, 102})
        for (int p = 0; p < 11; ++p) places.push_back({94 - 8 * p, row, 10, 15});
    const struct {
        const char* word;
        Box box;
    } words[] = {{"TP", {60, 72, 28, 15}}, {"HP", {0, 88, 14, 14}}, {"SP", {0, 102, 14, 14}}};
    auto gold = [](uint32_t q) {
        const int r = (q >> 16) & 255, g = (q >> 8) & 255, b = q & 255;
        return r > 200 && g > 170 && r - b > 60;
    };
    const struct {
        const char* name;
        Values v;
    } cases[] = {{"panels_widest", {99, 99999, 99999, 99999, 99999}},
                 {"panels_small", {7, 3, 9, 0, 5}},
                 {"panels_new_game", {20, 96, 127, 40, 107}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint32_t> framed = Draw(c.v, true, c.name), bare = Draw(c.v, false);
        for (int s = 0; s < FRONT_SLOTS; ++s) {
            const int x0 = 184 + 114 * s, y0 = 356;
            SCOPED_TRACE("panel " + std::to_string(s));
            for (const auto& w : words) {
                int ink = 0, bareInk = 0;
                for (int y = y0 + w.box.y; y < y0 + w.box.y + w.box.h; ++y)
                    for (int x = x0 + w.box.x; x < x0 + w.box.x + w.box.w; ++x) {
                        ink += gold(framed[y * SCREEN_WIDTH + x]);
                        bareInk += gold(bare[y * SCREEN_WIDTH + x]);
                    }
                EXPECT_GT(ink, 20) << "no word " << w.word;
                EXPECT_EQ(bareInk, 0) << "gold under the word " << w.word;
            }
            int changed = 0, firstX = -1, firstY = -1;
            for (const Box& p : places)
                for (int y = y0 + p.y; y < y0 + std::min(p.y + p.h, 111); ++y)
                    for (int x = x0 + std::max(p.x, 5); x < x0 + std::min(p.x + p.w, 105); ++x)
                        if (framed[y * SCREEN_WIDTH + x] != bare[y * SCREEN_WIDTH + x] && changed++ == 0)
                            firstX = x - x0, firstY = y - y0;
            EXPECT_EQ(changed, 0) << "the frame marks a digit's place, first at +" << firstX << ", +" << firstY;
        }
    }
}

}  // namespace
