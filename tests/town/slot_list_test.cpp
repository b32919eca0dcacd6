// The save-slot list that the title and the records house both draw, read from the screen:
// the dimmed screen, the panel, the lit plate under the cursor and the summary it shows; and
// with the game's own pictures, nothing of the menu beneath shows through the plates.
#include <functional>
#include <vector>

#include "screen_probe.h"
#include "town/slot_list.h"
#include "town/town_fixture.h"

using namespace screen_probe;

namespace {

constexpr uint32_t kUnder = 0x808080, kPanel = 0x204060, kPlate = 0x305070, kLeader = 0xC04020;

class SlotListScreen : public TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        kit::SetRasterizer(true);
        black = Solid(640, 480, 0x000000);
        panel = Solid(600, 180, kPanel);
        plate = Solid(200, 46, kPlate);
        g->party->chara[1]->standImage = Solid(200, 400, kLeader);
        list.read = 1;
        list.known = 1;
        list.leader[0] = EMPTY_SLOT_LEADER;
        list.leader[1] = 1;
        list.leader[2] = 1;
    }
    void Draw(int cursor) {
        FillScreen(kUnder);
        list.Draw(*g->party, black, panel, plate, cursor);
    }
    // 1 when some pixel of the box is near white (a text drawn there).
    static bool WhiteIn(int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if ((At(x, y) >> 16) > 0xC0 && ((At(x, y) >> 8) & 255) > 0xC0) return true;
        return false;
    }
    SlotList list;
    int black = 0, panel = 0, plate = 0;
};

}  // namespace

TEST_F(SlotListScreen, TheCursorsPlateIsLitAndItsSlotSummarised) {
    const uint32_t lit = 0x60A0E0;  // the plate added onto itself
    const struct {
        int cursor, read, known;
        int litPlate;
        bool leader, noData;  // the leader's picture over the panel; the "no data" text
    } cases[] = {
        {1, 1, 1, 1, true, false},
        {0, 1, 1, 0, false, true},   // an empty slot
        {2, 0, 1, 2, false, false},  // not read yet: no summary
        {1, 1, 0, 1, false, false},  // read, but the lock kept every summary out of reach
        {7, 1, 1, 0, false, true},   // a cursor outside the list shows slot 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("cursor " + std::to_string(c.cursor) + ", read " + std::to_string(c.read));
        list.read = c.read;
        list.known = c.known;
        Draw(c.cursor);
        EXPECT_TRUE(Near(At(620, 450), Mix(0x000000, kUnder, 178)));  // the dimmed screen
        EXPECT_TRUE(Near(At(590, 220), kPanel));
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(Near(At(432, 34 + 50 * i), i == c.litPlate ? lit : kPlate)) << i;
        EXPECT_TRUE(Near(At(10, 250), c.leader ? kLeader : kPanel));
        EXPECT_EQ(WhiteIn(60, 220, 200, 238), c.noData);
    }
}

namespace {

// The list with the game's own pictures over the records house and over the title.
class SlotListOverMenus : public TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        kit::SetRasterizer(true);
    }
};

}  // namespace

// Each screen drawn twice, the second time over another backdrop and with another entry of
// the menu beneath lit (the records house's entries lie under the second and third plates,
// the title's under the summary panel): inside the three plates and the panel not a pixel
// changes, while beside them the screen does.
TEST_F(SlotListOverMenus, NothingBeneathShowsThroughThePlates) {
    CTown& t = *g->town;
    CTitle& title = *g->title;
    const int white = Solid(640, 480, 0xFFFFFF), records = t.recordsBackGround, titleBack = title.titleBack;
    auto house = [&](int stage) {
        return [&, stage](bool other) {
            InTown();
            t.facility = FACILITY_RECORDS;
            t.recordsStage = stage;
            t.recordsCursor = other ? 2 : 0;
            t.recordsBackGround = other ? white : records;
            t.slots.Read();
            t.Draw();
        };
    };
    const struct {
        const char* name;
        std::function<void(bool)> draw;
    } screens[] = {
        {"records house, save list", house(RECORDS_SAVE_LIST)},
        {"records house, load list", house(RECORDS_LOAD_LIST)},
        {"title, load list",
         [&](bool other) {
             title.introFrame = 240;
             title.stage = TITLE_LOAD_LIST;
             title.menuCursor = other ? 2 : 1;
             title.titleBack = other ? white : titleBack;
             Keys();
             ClearDrawTarget();
             title.Update();
         }},
    };
    struct Box {
        int x, y, w, h;
    };
    const Box plates[] = {{430, 32, 200, 46}, {430, 82, 200, 46}, {430, 132, 200, 46}, {0, 210, 600, 180}};
    for (const auto& s : screens) {
        SCOPED_TRACE(s.name);
        s.draw(false);
        const std::vector<uint32_t> before = Screen();
        s.draw(true);
        const std::vector<uint32_t> after = Screen();
        for (const Box& b : plates) {
            int changed = 0;
            for (int y = b.y; y < b.y + b.h; ++y)
                for (int x = b.x; x < b.x + b.w; ++x) changed += before[y * SCREEN_WIDTH + x] != after[y * SCREEN_WIDTH + x];
            EXPECT_EQ(changed, 0) << "pixels of the plate at " << b.x << ", " << b.y << " follow what lies beneath";
        }
        EXPECT_NE(before[195 * SCREEN_WIDTH + 620], after[195 * SCREEN_WIDTH + 620]) << "nothing changed beneath";
    }
}
