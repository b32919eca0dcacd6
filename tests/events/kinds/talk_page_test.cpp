// Talk pages: the run rule, held steps that take a key only at their limit, and the texts
// of every table of the game.
#include <gtest/gtest.h>

#include <cstring>

#include "events/event_steps.h"
#include "events/kinds/kind_fixture.h"

using ev::L;
using ev::R;

namespace {

// A script: two pages of one run, a page with other portraits, a kept page into a step of
// its own, and the end.
const TalkPage kPages[] = {
    {0, 1, 2, L, {"a"}},
    {1, 1, 2, L, {"b"}},                       // same portraits and speaker: continued from 0
    {2, 1, 2, R, {"c"}},                       // other speaker: slides in
    {3, 1, 2, R, {"d"}, ev::PAGE_RESET},       // would be continued; reset asked for
    {4, 1, 2, R, {"e"}},
    {5, 2, 1, L, {"f"}, ev::PAGE_KEEP},        // into step 6, not a page
    {7, 2, 1, L, {"g"}, 0, 20},                // jump
    {20, 2, 1, L, {"h"}, ev::PAGE_END},
    {30, 2, 1, L, {"i"}, ev::PAGE_OWN},
};
const ev::PageTable kTable = ev::Table("test", kPages);

class PageEvent : public CEvent {
public:
    explicit PageEvent(CEventList* owner) : CEvent(owner) {}
    int last = ev::PAGE_WAITING;
    int Update() override {
        last = ev::ShowPage(*this, kTable);
        return 0;
    }
};

class TalkPageTest : public KindTest {};

}  // namespace

TEST_F(TalkPageTest, TalkPagesSlideInAndTurnByTheRunRule) {
    auto* e = new PageEvent(&rig.list);
    Use(e);
    // The first frame draws one step into the slide; the counter stops at 4.
    for (int want : {1, 2, 3, 4, 4}) {
        rig.Frame();
        EXPECT_EQ(e->counter, want);
        EXPECT_EQ(e->last, ev::PAGE_WAITING);
    }
    struct Case {
        int from, to, counterAfter;
    };
    // Z on a settled page (counter 4): continued pages keep 4, the others start at 0.
    const Case cases[] = {{0, 1, 4}, {1, 2, 0}, {2, 3, 4}, {3, 4, 0}, {4, 5, 0}, {5, 6, 4}};
    for (const Case& c : cases) {
        e->step = c.from;
        e->counter = 4;
        rig.Frame(true);
        EXPECT_EQ(e->last, ev::PAGE_TURNED) << c.from;
        EXPECT_EQ(e->step, c.to) << c.from;
        EXPECT_EQ(e->counter, c.counterAfter) << c.from;
    }
    // A continued page shows no slide: its first frame already stands at 4.
    e->step = 0;
    e->counter = 4;
    rig.Frame(true);
    rig.Frame();
    EXPECT_EQ(e->step, 1);
    EXPECT_EQ(e->counter, 4);
    // The key is read also while the portraits slide: a press on the first frame turns.
    e->step = 1;
    e->counter = 0;
    rig.Frame(true);
    EXPECT_EQ(e->step, 2);
    // A jump, the ending page (the step stays), a step without a page, and an own page.
    e->step = 7;
    rig.Frame(true);
    EXPECT_EQ(e->step, 20);
    rig.Frame(true);
    EXPECT_EQ(e->last, ev::PAGE_ENDING);
    EXPECT_EQ(e->step, 20);
    for (int step : {6, 30}) {
        e->step = step;
        e->counter = 0;
        rig.Frame(true);
        EXPECT_EQ(e->last, ev::PAGE_NONE) << step;
        EXPECT_EQ(e->counter, 0) << step;
    }
}

TEST_F(TalkPageTest, StepsWithALimitIgnoreKeysBeforeIt) {
    // Each helper is pressed on every frame; it may take the key only on its limit frame.
    struct Case {
        const char* what;
        int limit;
        int (*step)(CEvent&);
    };
    static const TalkPage page = {0, 1, 2, R, {"x"}};
    const Case cases[] = {
        {"exit slide", 12, [](CEvent& e) { return ev::ExitSlideStep(e, page); }},
        {"recruit notice", 120, [](CEvent& e) { return ev::RecruitNoticeStep(e, page, "x", 120); }},
        {"short notice", 30, [](CEvent& e) { return ev::RecruitNoticeStep(e, page, "x", 30); }},
    };
    for (const Case& c : cases) {
        CEvent e(&rig.list);
        int taken = 0, frame = 0;
        rig.keys.key[KEY_DECIDE - 1].fired = 1;
        while (!taken && frame < 500) {
            ++frame;
            taken = c.step(e);
        }
        rig.keys.key[KEY_DECIDE - 1].fired = 0;
        EXPECT_EQ(frame, c.limit) << c.what;
        // Without a key nothing is taken at the limit either.
        EXPECT_EQ(c.step(e), 0) << c.what;
    }
}

TEST_F(TalkPageTest, EveryTextFitsTheBalloon) {
    // Every page table of the game: one to four lines, none empty, none over 22 full-width
    // characters (44 bytes of code page 932), and continued or own pages where they belong.
    ASSERT_FALSE(ev::AllTables().empty());
    int pages = 0;
    for (const ev::PageTable& t : ev::AllTables()) {
        for (int i = 0; i < t.count; ++i) {
            const TalkPage& p = t.page[i];
            ++pages;
            const int n = p.LineCount();
            EXPECT_GE(n, 1) << t.owner << " step " << p.step;
            for (int k = 0; k < n; ++k) {
                const size_t len = std::strlen(p.line[k]);
                EXPECT_GT(len, 0u) << t.owner << " step " << p.step;
                EXPECT_LE(len, static_cast<size_t>(ev::LINE_MAX_BYTES))
                    << t.owner << " step " << p.step << " line " << k;
            }
            for (int k = n; k < ev::TALK_LINES; ++k) EXPECT_EQ(p.line[k], nullptr);
            EXPECT_TRUE(p.speaker == L || p.speaker == R) << t.owner << " step " << p.step;
            if (i > 0) {
                EXPECT_LT(t.page[i - 1].step, p.step) << t.owner;
            }
        }
    }
    EXPECT_GT(pages, 500);
}
