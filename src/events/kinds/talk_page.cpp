/*
 * Draws and turns talk pages. MakeTable records each table in a list that AllTables exposes.
 * ShowPage finds the page of the current step, raises the counter toward TALK_SLIDE and draws
 * through CEvent::DrawTalk and DrawLines. On a KEY_DECIDE press it takes the next step from
 * StepAfter and the next counter from CounterAfter. The held and exit-slide drawers redraw the
 * settled layout for steps the class draws itself.
 */
#include "events/kinds/talk_page.h"

#include "app/system.h"
#include "events/kinds/steps.h"
#include "platform/kit.h"

namespace ev {

namespace {

// A function-local static is built on first use, so tables made by static initialisers in any file
// can register whatever their order.
std::vector<PageTable>& TableList() {
    static std::vector<PageTable> tables;
    return tables;
}

}  // namespace

// Counting stops at the first null, so a null in the middle hides every line after it.
int TalkPage::LineCount() const {
    int n = 0;
    while (n < TALK_LINES && line[n]) ++n;
    return n;
}

PageTable MakeTable(const char* owner, const TalkPage* pages, int count, int stride, int lineGap) {
    PageTable t;
    t.owner = owner;
    t.page = pages;
    t.count = count;
    t.stride = stride;
    t.lineGap = lineGap;
    // Each call appends, so wrapping the same array twice records it twice.
    TableList().push_back(t);
    return t;
}

const std::vector<PageTable>& AllTables() { return TableList(); }

void DrawLines(int speaker, const char* const* lines, int count, int gap) {
    // Any speaker value other than L takes x 128.
    const int x = speaker == L ? 208 : 128;
    for (int i = 0; i < count && i < TALK_LINES; ++i)
        if (lines[i]) DrawFormattedText(x, 230 + gap * i, kWhite, "%s", lines[i]);
}

// The listener is tinted 170 and the tint is put back to 255 right after, so later drawing is
// untinted. With L, the right portrait sits at 356 + dx; with R, the left one sits at -16 + dx and
// the right at 340 + dx.
void DrawHeldPortraits(CEvent& e, int left, int right, int speaker, int dx) {
    if (speaker == L) {
        DrawImage(dx, 30, Img(e, left), 1);
        SetDrawTint(170, 170, 170);
        DrawImage(356 + dx, 30, Img(e, right), 1);
        SetDrawTint(255, 255, 255);
    } else {
        SetDrawTint(170, 170, 170);
        DrawImage(-16 + dx, 30, Img(e, left), 1);
        SetDrawTint(255, 255, 255);
        DrawImage(340 + dx, 30, Img(e, right), 1);
    }
}

// Without a system, picture 0 is drawn. The blend is reset to none so that later drawing is
// opaque.
void DrawBalloon(CEvent& e, int speaker) {
    CSystem* s = Sys(e);
    const int balloon = s ? s->balloon : 0;
    SetBlendMode(BLEND_ALPHA, 200);
    if (speaker == L) DrawImage(168, 200, balloon, 1);
    else DrawImageMirrored(88, 200, balloon, 1);
    SetBlendMode(BLEND_NONE, 0);
}

void DrawHeld(CEvent& e, int left, int right, int speaker) {
    DrawHeldPortraits(e, left, right, speaker);
    DrawBalloon(e, speaker);
}

// With speed 30 and limit 12, a counter of 12 puts the right portrait at 340 + 360 = 700. Z
// presses before the counter reaches the limit are ignored.
int ExitSlideStep(CEvent& e, const TalkPage& page, int gap, int speed, int limit) {
    const int c = Rise(e, limit);
    SetDrawTint(170, 170, 170);
    DrawImage(-16, 30, Img(e, page.left), 1);
    SetDrawTint(255, 255, 255);
    DrawImage(340 + speed * c, 30, Img(e, page.right), 1);
    DrawBalloon(e, R);
    DrawLines(R, page.line, page.LineCount(), gap);
    return c >= limit && Decided(e) ? 1 : 0;
}

void DrawHeldPage(CEvent& e, const TalkPage& page, int gap) {
    DrawHeld(e, page.left, page.right, page.speaker);
    DrawLines(page.speaker, page.line, page.LineCount(), gap);
}

// This is a linear search, so when two pages share a step the first one wins.
const TalkPage* FindPage(const PageTable& t, int step) {
    for (int i = 0; i < t.count; ++i)
        if (t.page[i].step == step) return &t.page[i];
    return nullptr;
}

// With next 0, step 20 in a stride-10 table goes to 30.
int StepAfter(const PageTable& t, const TalkPage& page) {
    return page.next != 0 ? page.next : page.step + t.stride;
}

// KEEP is tested before RESET, so a page with both keeps its counter. For example, page 10 (VESSA,
// KELWIN, R) turning to page 20 with the same portraits and speaker keeps 4. A missing or PAGE_OWN
// next step gives 0.
int CounterAfter(const PageTable& t, const TalkPage& page, int nextStep, int counter) {
    if (page.flags & PAGE_KEEP) return counter;
    if (page.flags & PAGE_RESET) return 0;
    const TalkPage* next = FindPage(t, nextStep);
    if (next && !(next->flags & PAGE_OWN) && next->left == page.left && next->right == page.right && next->speaker == page.speaker)
        return counter;
    return 0;
}

int ShowPage(CEvent& e, const PageTable& t, const TalkPage** turned, int keepCounter) {
    const TalkPage* page = FindPage(t, e.step);
    if (!page || (page->flags & PAGE_OWN)) return PAGE_NONE;
    Rise(e, TALK_SLIDE);
    e.DrawTalk(page->left, page->right, page->speaker, Sys(e));
    DrawLines(page->speaker, page->line, page->LineCount(), t.lineGap);
    if (!Decided(e)) return PAGE_WAITING;
    if (turned) *turned = page;
    // Ending pages return before the step changes, so the caller still sees the ending page's
    // step, with *turned already set.
    if (page->flags & (PAGE_END | PAGE_LEAVE)) return PAGE_ENDING;
    const int next = StepAfter(t, *page);
    if (!keepCounter) e.counter = CounterAfter(t, *page, next, e.counter);
    e.step = next;
    return PAGE_TURNED;
}

}  // namespace ev
