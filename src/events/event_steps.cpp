/*
 * Shared building blocks for scripted dungeon and town events, each driven once per frame through
 * a CEvent whose step and counter fields form a small state machine. A Run* function draws the
 * scene, then acts on the current step, and returns 1 once it has handed control back by clearing
 * the event list's activeFlag and raising the dungeon's, town's or battle's. Dialogue is data:
 * TalkPage arrays grouped into PageTables, which ShowPage looks up by step and turns on the decide
 * key. The counter usually climbs through Rise and serves as the animation parameter for slides,
 * fades and flashes. Event progress lives in eventList->state, indexed by event id, as locked,
 * armed or done.
 */
#include "events/event_steps.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <vector>

#include "app/key_input.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "party/party.h"
#include "platform/kit.h"
#include "town/town.h"

namespace ev {

namespace {

// Colour used for every piece of text drawn in this file.
constexpr unsigned kWhite = 0xFFFFFF;

// Each accessor yields null when the event has no list, so every helper below either checks the
// pointer or draws with a zero handle.
CSystem* Sys(const CEvent& e) { return e.eventList ? e.eventList->system : nullptr; }
CDungeon* Dun(const CEvent& e) { return e.eventList ? e.eventList->dungeon : nullptr; }
CParty* Par(const CEvent& e) { return e.eventList ? e.eventList->party : nullptr; }
CTown* Twn(const CEvent& e) { return e.eventList ? e.eventList->town : nullptr; }
CBattle* Bat(const CEvent& e) { return e.eventList ? e.eventList->battle : nullptr; }

// An out-of-range entry yields handle 0 instead of reading past the image array; LoadPictures also
// keeps entry 0 at 0, so 0 means "no picture".
int Img(const CEvent& e, int entry) {
    return entry >= 0 && entry < EVENT_IMAGE_COUNT ? e.image[entry] : 0;
}

// Function-local registry that every MakeTable call appends to, including tables built by Variant,
// so AllTables can list them all.
std::vector<PageTable>& TableList() {
    static std::vector<PageTable> tables;
    return tables;
}

// Guards every index into eventList->state.
bool ValidId(int id) { return id >= 0 && id < EVENT_ID_COUNT; }

}  // namespace

// Counts only the leading non-null lines: {"a", nullptr, "b"} gives 1, so a gap hides the lines
// after it.
int TalkPage::LineCount() const {
    int n = 0;
    while (n < TALK_LINES && line[n]) ++n;
    return n;
}

// Stores the pages pointer without copying the pages, so the array must live as long as the table
// is used.
PageTable MakeTable(const char* owner, const TalkPage* pages, int count, int stride, int lineGap) {
    PageTable t;
    t.owner = owner;
    t.page = pages;
    t.count = count;
    t.stride = stride;
    t.lineGap = lineGap;
    TableList().push_back(t);
    return t;
}

const std::vector<PageTable>& AllTables() { return TableList(); }

// ---------------------------------------------------------------------------------------

void LoadPictures(CEvent& e, std::initializer_list<const char*> paths, int lastImage) {
    // Pictures fill entries from 1 upward; paths beyond the image array are dropped.
    int entry = 1;
    for (const char* path : paths) {
        if (entry >= EVENT_IMAGE_COUNT) break;
        e.image[entry++] = LoadImageFile(path, 0);
    }
    e.image[0] = 0;
    // A negative lastImage means the last entry loaded: three paths fill entries 1 to 3, so
    // lastImage becomes 3. Either way the value is clamped to the array.
    const int last = lastImage >= 0 ? lastImage : entry - 1;
    e.lastImage = last < EVENT_IMAGE_COUNT ? last : EVENT_IMAGE_COUNT - 1;
}

// Indices outside the work array are skipped one by one, so a range that overhangs either end
// clears only its valid part, and a count of zero or less clears nothing.
void ClearSystemWork(CEvent& e, int first, int count) {
    CSystem* s = Sys(e);
    if (!s) return;
    constexpr int kSize = static_cast<int>(sizeof(s->work) / sizeof(s->work[0]));
    for (int i = first; i < first + count; ++i)
        if (i >= 0 && i < kSize) s->work[i] = 0;
}

// Saturating step: the counter climbs by one per call until it reaches limit and then holds; a
// counter already above limit is left as it is.
int Rise(CEvent& e, int limit) {
    if (e.counter < limit) ++e.counter;
    return e.counter;
}

void Goto(CEvent& e, int step, int counter) {
    e.step = step;
    e.counter = counter;
}

// Yields 1 only when a key input object exists and reports the decide key pressed.
int Decided(const CEvent& e) {
    return e.eventList && e.eventList->keyInput && e.eventList->keyInput->IsPressed(KEY_DECIDE) ? 1 : 0;
}

int Cancelled(const CEvent& e) {
    return e.eventList && e.eventList->keyInput && e.eventList->keyInput->IsPressed(KEY_CANCEL) ? 1 : 0;
}

// ---------------------------------------------------------------------------------------

void DrawDungeonGround(CEvent& e) {
    // Draw order matters: wallpaper, grid, then the event symbols row by row with the party symbol
    // drawn on its own row so that later rows overlap it, and finally the floor's ground image on
    // top with transparency.
    CSystem* s = Sys(e);
    CDungeon* d = Dun(e);
    DrawImage(0, 0, s ? s->wallPaper : 0, 0);
    if (!d) return;
    d->DrawMapGrid();
    for (int row = 0; row < MAP_SIZE; ++row) {
        d->DrawEventSymbols(row);
        if (row == d->y) d->DrawPartySymbol();
    }
    DrawImage(0, 0, d->floorGroundImage, 1);
}

void DrawDungeonFrame(CEvent& e) {
    CDungeon* d = Dun(e);
    if (!d) return;
    DrawImage(0, 0, d->backGroundImage, 1);
    // Encounter gauge shown with one decimal place and a percent sign.
    DrawFormattedText(74, 360, kWhite, "%.1f％", static_cast<double>(d->encounterGauge));
}

void DrawDungeonView(CEvent& e) {
    DrawDungeonGround(e);
    DrawDungeonFrame(e);
}

void DrawDungeonPanels(CEvent& e) {
    CDungeon* d = Dun(e);
    DrawDungeonPanelsAt(e, d ? EventFloorNameX(d->floor) : 0);
}

void DrawDungeonPanelsAt(CEvent& e, int nameX) {
    if (CParty* p = Par(e)) {
        p->DrawPanelBase(0, 350);
        // Front members' panels sit 114 pixels apart from x = 184.
        for (int i = 0; i < FRONT_SLOTS; ++i) p->DrawMemberPanel(i, 184 + 114 * i, 356);
    }
    if (CDungeon* d = Dun(e)) {
        DrawFormattedText(512, 14, kWhite, "%dF", d->floor);
        // Floors outside 1 to FLOOR_COUNT show the number but no name.
        if (const char* name = EventFloorName(d->floor)) DrawFormattedText(nameX, 31, kWhite, "%s", name);
    }
}

void DrawTownView(CEvent& e, int backdrop, int backdropY) {
    CSystem* s = Sys(e);
    CTown* t = Twn(e);
    DrawImage(0, 0, s ? s->wallPaper : 0, 0);
    // The town base is multiplied over the wallpaper; blending is reset before the backdrop, which
    // is drawn plainly at backdropY.
    SetBlendMode(BLEND_MULTIPLY, 0);
    DrawImage(0, 0, t ? t->backGroundBase : 0, 0);
    SetBlendMode(BLEND_NONE, 0);
    DrawImage(0, backdropY, backdrop, 1);
}

void DrawTownPanels(CEvent& e) {
    if (CParty* p = Par(e)) {
        p->DrawPanelBase(0, 350);
        for (int i = 0; i < FRONT_SLOTS; ++i) p->DrawMemberPanel(i, 184 + 114 * i, 356);
    }
}

// Returns 0 when there is no system or no transition running; otherwise it returns
// UpdateTransition's result, which RunTownScript treats as finished when it is 1.
int RunTransition(CEvent& e) {
    CSystem* s = Sys(e);
    if (!s || s->transitionMode == TRANSITION_NONE) return 0;
    return s->UpdateTransition();
}

const char* EventFloorName(int floor) {
    static const char* const kNames[FLOOR_COUNT] = {
        "大自然の支配に挑んだ路",
        "氷の妖精が迷い戸惑う通路",
        "城塞都市Castrigan",
        "全ての愛と死が集う大聖堂",
        "酒臭い湖畔の森の陰から",
        "豊穣に輝く落葉の秋",
        "地球儀へと至る道",
        "暗く静まる夜の帳",
        "死ぬがよい大迷宮",
        "希望を見失った鉄の迷宮",
        "満たんドリンクに絶望を覚えた路",
        "永遠を渇望した老人の棺",
        "二進の値に惑う転移の間",
        "挑戦迷宮19日目　256LDK",
        "底暗い影が満ちた異空窟",
        "未知の知性体と接触した不可知戦域",
        "神に連なる星々の間",
        "不可逆の螺旋軌道",
        "楽園を夢見た殉教者が力尽きた大迷宮",
        "Quarrowen",
    };
    // Floors are numbered from 1, so floor 1 reads kNames[0].
    return floor >= 1 && floor <= FLOOR_COUNT ? kNames[floor - 1] : nullptr;
}

// Per-floor x positions for the floor name; every other floor uses 410.
int EventFloorNameX(int floor) {
    switch (floor) {
        case 1: return 424;
        case 11: return 360;
        case 16: return 340;
        case 19: return 320;
        default: return 410;
    }
}

// ---------------------------------------------------------------------------------------

void DrawLines(int speaker, const char* const* lines, int count, int gap) {
    // Left-speaker text starts at x 208 and right-speaker text at 128; line i sits at y 230 + gap
    // * i, and null lines are skipped but still keep their row.
    const int x = speaker == L ? 208 : 128;
    for (int i = 0; i < count && i < TALK_LINES; ++i)
        if (lines[i]) DrawFormattedText(x, 230 + gap * i, kWhite, "%s", lines[i]);
}

// The speaking side is drawn at full colour and the other side dimmed to 170 grey; the tint is
// reset to white afterwards so later drawing is not dimmed. dx shifts both portraits together.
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

void DrawBalloon(CEvent& e, int speaker) {
    CSystem* s = Sys(e);
    const int balloon = s ? s->balloon : 0;
    // Balloon is drawn at alpha 200; for the right speaker it is mirrored and moved 80 pixels
    // left.
    SetBlendMode(BLEND_ALPHA, 200);
    if (speaker == L) DrawImage(168, 200, balloon, 1);
    else DrawImageMirrored(88, 200, balloon, 1);
    SetBlendMode(BLEND_NONE, 0);
}

void DrawHeld(CEvent& e, int left, int right, int speaker) {
    DrawHeldPortraits(e, left, right, speaker);
    DrawBalloon(e, speaker);
}

// The right portrait slides off to the right by speed pixels per counter step while the right
// speaker's lines stay shown. Returns 1 only once the counter has reached limit and decide is
// pressed.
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

// Linear search that returns the first page whose step matches, or null.
const TalkPage* FindPage(const PageTable& t, int step) {
    for (int i = 0; i < t.count; ++i)
        if (t.page[i].step == step) return &t.page[i];
    return nullptr;
}

// A next of 0 means "follow the stride", so a page cannot jump to step 0 explicitly: step 20 with
// stride 10 leads to 30.
int StepAfter(const PageTable& t, const TalkPage& page) {
    return page.next != 0 ? page.next : page.step + t.stride;
}

// The counter is kept only when the next page shows the same two portraits and speaker and is not
// an own page, so the slide-in is not replayed. PAGE_KEEP is checked before PAGE_RESET and so wins
// when both are set.
int CounterAfter(const PageTable& t, const TalkPage& page, int nextStep, int counter) {
    if (page.flags & PAGE_KEEP) return counter;
    if (page.flags & PAGE_RESET) return 0;
    const TalkPage* next = FindPage(t, nextStep);
    if (next && !(next->flags & PAGE_OWN) && next->left == page.left && next->right == page.right && next->speaker == page.speaker)
        return counter;
    return 0;
}

// Returns PAGE_NONE for a missing or own page, which the caller must handle, and PAGE_WAITING
// until decide is pressed. It returns PAGE_ENDING for end or leave pages without moving the step,
// and otherwise PAGE_TURNED after moving to the next step. A nonzero keepCounter leaves the
// counter untouched.
int ShowPage(CEvent& e, const PageTable& t, const TalkPage** turned, int keepCounter) {
    const TalkPage* page = FindPage(t, e.step);
    if (!page || (page->flags & PAGE_OWN)) return PAGE_NONE;
    Rise(e, TALK_SLIDE);
    e.DrawTalk(page->left, page->right, page->speaker, Sys(e));
    DrawLines(page->speaker, page->line, page->LineCount(), t.lineGap);
    if (!Decided(e)) return PAGE_WAITING;
    // turned is written only on the frame the page is left.
    if (turned) *turned = page;
    if (page->flags & (PAGE_END | PAGE_LEAVE)) return PAGE_ENDING;
    const int next = StepAfter(t, *page);
    if (!keepCounter) e.counter = CounterAfter(t, *page, next, e.counter);
    e.step = next;
    return PAGE_TURNED;
}

// ---------------------------------------------------------------------------------------

int ReadChoice(const CEvent& e) {
    // Decide is checked first, so pressing both keys on one frame chooses the first answer.
    if (Decided(e)) return CHOICE_FIRST;
    if (Cancelled(e)) return CHOICE_SECOND;
    return CHOICE_NONE;
}

void DrawQuestion(CSystem* s, const char* question) {
    DrawImage(160, 160, s ? s->lllChoices : 0, 1);
    DrawFormattedText(182, 162, kWhite, "%s", question ? question : "");
}

// Both plates slide right by 40 pixels per counter step: at c = 8 they sit at x 380.
void DrawPlatesFromLeft(CSystem* s, const char* first, const char* second, int c) {
    const int plate = s ? s->lChoices : 0;
    DrawImage(60 + 40 * c, 190, plate, 1);
    DrawImage(60 + 40 * c, 212, plate, 1);
    DrawFormattedText(70 + 40 * c, 192, kWhite, "%s", first ? first : "");
    DrawFormattedText(70 + 40 * c, 214, kWhite, "%s", second ? second : "");
}

// Mirror of the above: plates start at baseX and move 40 pixels left per counter step.
void DrawPlatesFromRight(CSystem* s, const char* first, const char* second, int baseX, int c) {
    const int plate = s ? s->lChoices : 0;
    DrawImage(baseX - 40 * c, 300, plate, 1);
    DrawImage(baseX - 40 * c, 324, plate, 1);
    DrawFormattedText(baseX + 12 - 40 * c, 302, kWhite, "%s", first ? first : "");
    DrawFormattedText(baseX + 12 - 40 * c, 326, kWhite, "%s", second ? second : "");
}

// The plates slide for 8 frames, but keys are read from the first frame, so an answer can arrive
// before they settle.
int QuestionStep(CEvent& e, const char* question, const char* first, const char* second) {
    const int c = Rise(e, 8);
    DrawQuestion(Sys(e), question);
    DrawPlatesFromLeft(Sys(e), first, second, c);
    return ReadChoice(e);
}

// Two phases: on any step other than answerStep the plates slide in until the counter reaches 5,
// then the event jumps to answerStep with the counter at 5. On answerStep the plates stay still,
// keys are read, and the chosen branch starts with the counter at TALK_SLIDE. In RunChest, step 4
// slides the plates and step 5 answers.
int PagePromptStep(CEvent& e, int answerStep, const char* first, const char* second, int firstStep,
                   int secondStep) {
    enum { PLATES_IN = 5 };
    const int answering = e.step == answerStep;
    const int c = answering ? PLATES_IN : Rise(e, PLATES_IN);
    DrawPlatesFromRight(Sys(e), first, second, 620, c);
    if (!answering) {
        if (c >= PLATES_IN) Goto(e, answerStep, PLATES_IN);
        return CHOICE_NONE;
    }
    const int choice = ReadChoice(e);
    if (choice == CHOICE_FIRST) Goto(e, firstStep, TALK_SLIDE);
    else if (choice == CHOICE_SECOND) Goto(e, secondStep, TALK_SLIDE);
    return choice;
}

// The lower form moves the box 20 pixels down and its text 6 pixels further right than the upper
// form.
void DrawResultBox(CSystem* s, const char* text, int form) {
    const int box = s ? s->lllChoices : 0;
    if (form == BOX_LOWER) {
        DrawImage(160, 180, box, 1);
        DrawFormattedText(188, 182, kWhite, "%s", text ? text : "");
    } else {
        DrawImage(160, 160, box, 1);
        DrawFormattedText(182, 162, kWhite, "%s", text ? text : "");
    }
}

// Opacity grows by 66 for each counter step.
void DrawNoticeRows(CSystem* s, int c, const char* const rows[4]) { DrawNoticeRowsAlpha(s, 66 * c, rows); }

void DrawNoticeRowsAlpha(CSystem* s, int alpha, const char* const rows[4]) {
    SetBlendMode(BLEND_ALPHA, alpha);
    DrawImage(80, 140, s ? s->messageBox : 0, 1);
    // A null row leaves its line empty; DrawNoticeWindow uses this to put a blank line between the
    // heading and the body.
    for (int i = 0; i < 4; ++i)
        if (rows[i]) DrawFormattedText(90, 150 + 17 * i, kWhite, "%s", rows[i]);
    SetBlendMode(BLEND_NONE, 0);
}

void DrawNoticeWindow(CSystem* s, int c, const char* heading, const char* line1, const char* line2) {
    const char* const rows[4] = {heading ? heading : "", nullptr, line1 ? line1 : "", line2 ? line2 : ""};
    DrawNoticeRows(s, c, rows);
}

// Fades the notice in over 4 frames; returns 1 only after that and a decide press.
int NoticeStep(CEvent& e, const char* const rows[4]) {
    const int c = Rise(e, 4);
    DrawNoticeRows(Sys(e), c, rows);
    return c >= 4 && Decided(e) ? 1 : 0;
}

// The fade is kept in a system work slot rather than the event counter, so it runs independently
// of the step machine and stops after 8 frames at 32 opacity per frame.
void DrawWorkNotice(CEvent& e, int slot, const char* const rows[4]) {
    enum { FADE_FRAMES = 8, FADE_STEP = 32 };
    int& fade = WorkCounter(e, slot);
    if (fade < FADE_FRAMES) ++fade;
    DrawNoticeRowsAlpha(Sys(e), FADE_STEP * fade, rows);
}

void DrawDarkness(CSystem* s, int alpha) {
    SetBlendMode(BLEND_ALPHA, alpha);
    DrawImage(0, 0, s ? s->blackScreen : 0, 0);
    SetBlendMode(BLEND_NONE, 255);
}

void DrawOverlay(int handle, int mode, int param, int transparent) {
    SetBlendMode(mode, param);
    DrawImage(0, 0, handle, transparent);
    SetBlendMode(BLEND_NONE, 0);
}

// Additive white whose strength is factor times the counter.
void DrawWhiteFlash(CSystem* s, int counter, int factor, int transparent) {
    DrawOverlay(s ? s->whiteScreen : 0, BLEND_ADD, factor * counter, transparent);
}

// Grey screen tinted blue and added at 11 per counter step; the tint is reset to white afterwards.
void DrawBlueFlash(CSystem* s, int counter) {
    SetDrawTint(0, 0, 255);
    DrawOverlay(s ? s->grayScreen : 0, BLEND_ADD, 11 * counter);
    SetDrawTint(255, 255, 255);
}

// ---------------------------------------------------------------------------------------

int WaitStep(CEvent& e, int limit, int nextStep) {
    if (Rise(e, limit) < limit) return 0;
    Goto(e, nextStep);
    return 1;
}

// Swaps the battle tune: the previous event tune is released, the new one is loaded and looped
// while the dungeon music stops, and the encounter group is set before the battle transition is
// started.
void StartEventBattle(CEvent& e, const char* tune, int group, int nextStep) {
    if (CBattle* b = Bat(e)) {
        ReleaseSound(b->eventBgm);
        b->eventBgm = LoadSound(tune, 3, -1);
        if (CDungeon* d = Dun(e)) StopSound(d->bgm);
        StartSound(b->eventBgm, PLAY_LOOP, 1);
        b->encounterGroup = group;
    }
    if (CSystem* s = Sys(e)) s->transitionMode = TRANSITION_BATTLE;
    e.step = nextStep;  // the counter runs on in the hand-over wait
}

// After BATTLE_HANDOVER frames the event list goes inactive and the battle active; the step is
// moved on so the event does not start the hand-over again.
int BattleHandOverStep(CEvent& e, int nextStep) {
    if (Rise(e, BATTLE_HANDOVER) < BATTLE_HANDOVER) return 0;
    if (e.eventList) e.eventList->activeFlag = 0;
    if (CBattle* b = Bat(e)) b->activeFlag = 1;
    Goto(e, nextStep);
    return 1;
}

int VictoryPauseStep(CEvent& e, int nextStep) { return WaitStep(e, VICTORY_PAUSE, nextStep); }

// Ids outside 0 to CHARA_COUNT are ignored. The character is loaded before its stats are
// recalculated and its experience is set from the party's JoinExp.
void Recruit(CEvent& e, int chara) {
    CParty* p = Par(e);
    if (!p || chara < 0 || chara >= CHARA_COUNT) return;
    p->joined[chara] = 1;
    p->LoadChara(chara, 0);
    if (CChara* c = p->chara[chara]) {
        c->RecalcStats(0);
        c->exp = p->JoinExp();
    }
}

// When slide is nonzero, the held portraits move left by slide pixels per counter step past
// slideFrom: slide 20, slideFrom 10 and counter 15 give dx = -100. Returns 1 after limit and a
// decide press.
int RecruitNoticeStep(CEvent& e, const TalkPage& held, const char* text, int limit, int gap, int slide,
                      int slideFrom) {
    Rise(e, limit);
    DrawHeldPortraits(e, held.left, held.right, held.speaker, slide ? -slide * (e.counter - slideFrom) : 0);
    DrawBalloon(e, held.speaker);
    DrawLines(held.speaker, held.line, held.LineCount(), gap);
    DrawResultBox(Sys(e), text, BOX_LOWER);
    return e.counter >= limit && Decided(e) ? 1 : 0;
}

// ---------------------------------------------------------------------------------------

int StateOf(const CEvent& e, int id) {
    // Without a list or with a bad id, every event reads as locked.
    return e.eventList && ValidId(id) ? e.eventList->state[id] : EVENT_LOCKED;
}

void SetState(CEvent& e, int id, int state) {
    // Writes with a bad id or without a list are dropped.
    if (e.eventList && ValidId(id)) e.eventList->state[id] = state;
}

namespace {

// Inclusive id ranges of the base event set; {200, 205} adds six ids.
constexpr int kBaseEventRanges[][2] = {
    {111, 111},   {114, 123},   {131, 132},   {200, 205},   {213, 214},   {216, 220},
    {222, 223},   {226, 226},   {300, 302},   {304, 307},   {309, 311},   {315, 321},
    {323, 324},   {400, 404},   {406, 406},   {414, 414},   {417, 425},   {427, 427},
    {500, 502},   {504, 510},   {512, 521},   {526, 526},   {600, 613},   {615, 616},
    {618, 618},   {700, 702},   {704, 760},   {762, 763},   {765, 771},   {773, 774},
    {800, 802},   {807, 809},   {812, 814},   {900, 902},   {904, 904},   {907, 915},
    {917, 917},   {1000, 1001},
};

// The constexpr constructor expands the ranges at compile time in ascending order; the
// static_assert below keeps the total equal to the array size, so the writes never overrun.
struct BaseSet {
    int id[BASE_EVENT_SET_SIZE] = {};
    constexpr BaseSet() {
        int n = 0;
        for (const auto& r : kBaseEventRanges)
            for (int v = r[0]; v <= r[1]; ++v) id[n++] = v;
    }
};
// Sums the range lengths, each being r[1] - r[0] + 1.
constexpr int BaseSetSize() {
    int n = 0;
    for (const auto& r : kBaseEventRanges) n += r[1] - r[0] + 1;
    return n;
}
static_assert(BaseSetSize() == BASE_EVENT_SET_SIZE, "the base event set has 199 ids");
constexpr BaseSet kBase{};

}  // namespace

// Copies kBase element by element: nineteen blocks of ten plus indices 190 to 198 give the 199
// entries.
const int kBaseEventSet[BASE_EVENT_SET_SIZE] = {
#define EV_B(i) kBase.id[i]
#define EV_B10(i) EV_B(i), EV_B(i + 1), EV_B(i + 2), EV_B(i + 3), EV_B(i + 4), EV_B(i + 5), \
                  EV_B(i + 6), EV_B(i + 7), EV_B(i + 8), EV_B(i + 9)
    EV_B10(0),   EV_B10(10),  EV_B10(20),  EV_B10(30),  EV_B10(40),  EV_B10(50),  EV_B10(60),
    EV_B10(70),  EV_B10(80),  EV_B10(90),  EV_B10(100), EV_B10(110), EV_B10(120), EV_B10(130),
    EV_B10(140), EV_B10(150), EV_B10(160), EV_B10(170), EV_B10(180), EV_B(190), EV_B(191),
    EV_B(192),   EV_B(193),   EV_B(194),   EV_B(195),   EV_B(196),   EV_B(197),   EV_B(198),
#undef EV_B10
#undef EV_B
};

// Arms only the ids that are still locked and returns how many changed, so ids already armed or
// done are left alone and a second call returns 0.
int ArmBaseEventSet(CEventList* list) {
    if (!list) return 0;
    int armed = 0;
    for (int id : kBaseEventSet) {
        if (list->state[id] != EVENT_LOCKED) continue;
        list->state[id] = EVENT_ARMED;
        ++armed;
    }
    return armed;
}

namespace {

// Copies only fields whose value is zero or more; a negative field keeps what Recruit's
// recalculation produced.
void WriteFields(CEvent& e, int chara, const RecruitFields& f) {
    CParty* p = Par(e);
    CChara* c = p && chara >= 0 && chara < CHARA_COUNT ? p->chara[chara] : nullptr;
    if (!c) return;
    auto put = [](int& field, int value) {
        if (value >= 0) field = value;
    };
    put(c->recoveryRate, f.recoveryRate);
    for (int i = 0; i < RESIST_ELEMENTS; ++i) put(c->elementResist[i], f.elementResist[i]);
    for (int i = 0; i < RESIST_AILMENTS; ++i) put(c->ailmentResist[i], f.ailmentResist[i]);
    put(c->deathResist, f.deathResist);
    put(c->debuffResist, f.debuffResist);
    put(c->maxTp, f.maxTp);
    put(c->tp, f.tp);
}

}  // namespace

// Recruit runs before WriteFields so the character exists when its fields are written. The arm
// list stops at the first 0, so id 0 cannot be armed this way. The deepest floor only ever rises.
void ApplyEnd(CEvent& e, const EndData& end) {
    if (end.recruit >= 0) Recruit(e, end.recruit);
    if (end.recruit >= 0 && end.fields) WriteFields(e, end.recruit, *end.fields);
    if (end.ownId >= 0) SetState(e, end.ownId, EVENT_DONE);
    for (int id : end.arm) {
        if (id == 0) break;
        SetState(e, id, EVENT_ARMED);
    }
    if (end.deepest > 0)
        if (CParty* p = Par(e))
            if (p->deepestFloor < end.deepest) p->deepestFloor = end.deepest;
    if (end.recheck)
        if (CDungeon* d = Dun(e)) d->cellChecked = 0;
    if (end.clearWork >= 0) ClearSystemWork(e, end.clearWork);
    if (end.tpCheck)
        if (CDungeon* d = Dun(e)) d->state = DUNGEON_TP_CHECK;
}

// Returns 1 so that Run* functions can return it directly as "finished".
int HandBack(CEvent& e) {
    if (e.eventList) e.eventList->activeFlag = 0;
    if (CDungeon* d = Dun(e)) d->activeFlag = 1;
    return 1;
}

int HandBackTown(CEvent& e) {
    if (e.eventList) e.eventList->activeFlag = 0;
    if (CTown* t = Twn(e)) t->activeFlag = 1;
    return 1;
}

// Applies the end effects, then hands control to the town or the dungeon according to toTown.
int Finish(CEvent& e, const EndData& end) {
    ApplyEnd(e, end);
    return end.toTown ? HandBackTown(e) : HandBack(e);
}

// Counts the ids whose state is done; with count 0, AllDone returns 1.
int CountDone(const CEvent& e, const int* ids, int count) {
    int done = 0;
    for (int i = 0; i < count; ++i) done += StateOf(e, ids[i]) == EVENT_DONE ? 1 : 0;
    return done;
}

int AllDone(const CEvent& e, const int* ids, int count) {
    return CountDone(e, ids, count) == count ? 1 : 0;
}

// Clamps the previous cell into the map: -1 becomes 0 and MAP_SIZE becomes MAP_SIZE - 1. The cell
// is then observed there.
void PushBack(CEvent& e) {
    CDungeon* d = Dun(e);
    if (!d) return;
    auto inside = [](int v) { return v < 0 ? 0 : (v >= MAP_SIZE ? MAP_SIZE - 1 : v); };
    d->x = inside(d->fromX);
    d->y = inside(d->fromY);
    d->ObserveCell(d->x, d->y);
}

// ---------------------------------------------------------------------------------------

int ExitSlide(CEvent& e, const PageTable& t) {
    // Always returns 0; once the slide finishes and decide is pressed, it only moves to the next
    // step.
    const TalkPage* page = FindPage(t, e.step);
    if (!page) return 0;
    if (ExitSlideStep(e, *page, t.lineGap)) Goto(e, StepAfter(t, *page));
    return 0;
}

// Generic per-frame script runner. It draws the ground, the title card on step 0, the underFrame
// hook, the frame and the before hook, then runs exactly one branch chosen by step. With a battle
// page, the hand-over step follows that page and the pause step follows the hand-over: battleStep
// 50, stride 10 and no next give hand-over 60, pause 70 and talk again from 80.
int RunScript(CEvent& e, const PageTable& t, const ScriptData& d) {
    DrawDungeonGround(e);
    if (d.cardTop > 0 && e.step == 0) DrawTitleCard(e, d.cardTop, d.cardBottom);
    if (d.underFrame) d.underFrame(e);
    DrawDungeonFrame(e);
    if (d.before) d.before(e);
    int waitStep = -1, pauseStep = -1;
    if (d.battleStep >= 0) {
        const TalkPage* battlePage = FindPage(t, d.battleStep);
        waitStep = battlePage ? StepAfter(t, *battlePage) : d.battleStep + t.stride;
        pauseStep = d.battlePause >= 0 ? d.battlePause : waitStep + t.stride;
    }
    // back only hands control over, leaving states as they were; end first applies the EndData and
    // the onEnd hook.
    auto back = [&]() { return d.end.toTown ? HandBackTown(e) : HandBack(e); };
    auto end = [&]() {
        ApplyEnd(e, d.end);
        if (d.onEnd) d.onEnd(e);
        return back();
    };
    // The order of the branches matters: the title card and the set check both claim step 0, and
    // the card wins.
    if (d.cardTop > 0 && e.step == 0) {
        TitleCardStep(e, d.cardNext);
    } else if (d.set && e.step == 0) {
        // The set picks which page the talk starts on.
        e.step = AllDone(e, d.set, d.setCount) ? d.setDone : d.setMissing;
    } else if (e.step == waitStep) {
        BattleHandOverStep(e, pauseStep);
    } else if (e.step == pauseStep) {
        VictoryPauseStep(e, pauseStep + t.stride);
    } else if (BattleChainStep(e, d.chain, t.stride)) {
        // a hand-over or a victory pause of the chain
    } else if (e.step == d.noticeStep) {
        // The notice keeps showing the page one stride before it.
        const TalkPage* held = FindPage(t, d.noticeStep - t.stride);
        // Empty page used when there is no earlier page, so the notice still draws.
        static const TalkPage kNobody{};
        if (RecruitNoticeStep(e, held ? *held : kNobody, d.noticeText, d.noticeLimit, t.lineGap, d.noticeSlide,
                              d.noticeSlideFrom)) {
            if (d.noticeEnds) return end();
            Goto(e, d.noticeStep + t.stride);
        }
    } else {
        const TalkPage* turned = nullptr;
        const ChainBattle* linked = ChainBattlePage(d.chain, e.step);
        // The battle page leaves the counter where it stands: the hand-over counts on from it.
        const int r = ShowPage(e, t, &turned, e.step == d.battleStep || linked);
        // A leave page hands control back without the end effects; any other ending page applies
        // them.
        if (r == PAGE_ENDING) return (turned->flags & PAGE_LEAVE) ? back() : end();
        if (r == PAGE_TURNED && turned->step == d.battleStep) {
            // ShowPage has already moved the step to the one after the battle page, so passing
            // e.step lets the hand-over run from the next frame.
            StartEventBattle(e, d.tune, d.group, e.step);
        } else if (r == PAGE_TURNED && linked) {
            StartEventBattle(e, linked->tune, linked->group, linked->step + t.stride);
        } else if (r == PAGE_TURNED && d.turn) {
            d.turn(e, *turned);
        }
        // Own pages and steps without a page go to the own hook; a return of 1 ends the event.
        if (r == PAGE_NONE && d.own && d.own(e, t) == 1) return end();
    }
    DrawDungeonPanels(e);
    if (d.overlay) d.overlay(e);
    // A negative transition means "automatic": the transition runs only when the script has a
    // battle or a chain.
    if (d.transition > 0 || (d.transition < 0 && (d.battleStep >= 0 || d.chain.count > 0))) RunTransition(e);
    return 0;
}

// ---------------------------------------------------------------------------------------

void DrawTitleCard(CEvent& e, int top, int bottom) {
    // For the first 60 frames the top image slides from x -120 to 0 and the bottom one from 180 to
    // 0 at alpha 4 per frame. After that both stand still and fade as 1200 - 8c, which reaches 0
    // at counter 150.
    const int c = e.counter;
    if (c < 60) {
        SetBlendMode(BLEND_ALPHA, 4 * c);
        DrawImage(2 * c - 120, 0, Img(e, top), 1);
        DrawImage(180 - 3 * c, 218, Img(e, bottom), 1);
    } else {
        SetBlendMode(BLEND_ALPHA, 1200 - 8 * c);
        DrawImage(0, 0, Img(e, top), 1);
        DrawImage(0, 218, Img(e, bottom), 1);
    }
    SetBlendMode(BLEND_NONE, 0);
}

// The card holds for 180 frames before the talk starts.
int TitleCardStep(CEvent& e, int next) { return WaitStep(e, 180, next); }

const char* const kRelayNotice[3] = {
    "中継ポイントを設置しました！",
    "これ以降の冒険では、このポイントから探索を",
    "再開することが可能になります。",
};

// Step 0 shows a blue flash for 24 frames. Step 1 fades in the notice; on decide, the point is
// marked done and the next id, ownId + 1, is armed.
int RunRelayPoint(CEvent& e, int ownId) {
    DrawDungeonView(e);
    if (e.step == 0) {
        // The frame on which the flash reaches 24 draws neither it nor the notice.
        if (Rise(e, 24) >= 24) {
            Goto(e, 1);
            DrawDungeonPanels(e);
            return 0;
        }
    } else {
        const char* const rows[4] = {kRelayNotice[0], nullptr, kRelayNotice[1], kRelayNotice[2]};
        if (NoticeStep(e, rows)) return Finish(e, {.ownId = ownId, .arm = {ownId + 1}});
    }
    DrawDungeonPanels(e);
    if (e.step == 0) DrawBlueFlash(Sys(e), e.counter);
    return 0;
}

// Draws one frame and hands back at once, leaving its state unchanged.
int RunRelayMarker(CEvent& e) {
    DrawDungeonView(e);
    DrawDungeonPanels(e);
    return HandBack(e);
}

// Three steps spaced by stride. At rise the counter climbs to 40; move relocates the party on a
// single frame; at fall the counter counts back to 0 and the function returns 1. With rise 10 and
// stride 10 the steps are 10, 20 and 30.
int FlashMoveStep(CEvent& e, const FlashMove& m) {
    const int move = m.rise + m.stride, fall = m.rise + 2 * m.stride;
    if (e.step == m.rise) {
        if (Rise(e, 40) >= 40) e.step = move;  // the counter stays 40
    } else if (e.step == move) {
        // pushBack returns the party to the cell it came from and ignores x and y.
        if (m.pushBack) {
            PushBack(e);
        } else if (CDungeon* d = Dun(e)) {
            d->x = m.x;
            d->y = m.y;
            if (m.observe) d->ObserveCell(m.x, m.y);
        }
        e.step = fall;
    } else if (e.step == fall) {
        if (e.counter > 0) --e.counter;
        if (e.counter <= 0) {
            e.counter = 0;
            return 1;
        }
    }
    return 0;
}

void DrawFlashMove(CEvent& e, const FlashMove& m) {
    // The flash covers all three steps of the move.
    if (e.step >= m.rise && e.step <= m.rise + 2 * m.stride) DrawWhiteFlash(Sys(e), e.counter);
}

// With no system or a slot outside work, a shared static is returned and reset to 0 on each such
// call, so writes to it are lost.
int& WorkCounter(CEvent& e, int slot) {
    static int scratch = 0;
    CSystem* s = Sys(e);
    constexpr int kSize = static_cast<int>(sizeof(CSystem::work) / sizeof(int));
    if (!s || slot < 0 || slot >= kSize) {
        scratch = 0;
        return scratch;
    }
    return s->work[slot];
}

void DrawWorkFlash(CEvent& e, int slot, int factor) {
    DrawWhiteFlash(Sys(e), WorkCounter(e, slot), factor, 1);
}

int RunTeleport(CEvent& e, const FlashMove& m) {
    // The white flash is drawn only below step 100.
    DrawDungeonView(e);
    if (FlashMoveStep(e, m)) return HandBack(e);  // stays armed
    DrawDungeonPanels(e);
    if (e.step < 100) DrawWhiteFlash(Sys(e), e.counter);
    return 0;
}

// need holds up to 8 ids, ended by the first 0. If all of them are done the flash move runs at
// steps 10, 20 and 30; otherwise step 100 shows the closed table if there is one, or else hands
// back at once.
int RunSealedCircle(CEvent& e, const CircleData& d) {
    DrawDungeonView(e);
    const FlashMove move = {.x = d.x, .y = d.y, .rise = 10, .stride = 10, .observe = d.observe};
    if (e.step == 0) {
        int n = 0;
        while (n < 8 && d.need[n] != 0) ++n;
        Goto(e, AllDone(e, d.need, n) ? 10 : 100);
    } else if (e.step < 100) {
        if (FlashMoveStep(e, move)) return HandBack(e);
    } else if (d.closed) {
        if (ShowPage(e, *d.closed) == PAGE_ENDING) return HandBack(e);
    } else {
        return HandBack(e);
    }
    DrawDungeonPanels(e);
    if (e.step > 0 && e.step < 100) DrawWhiteFlash(Sys(e), e.counter);
    return 0;
}

// Step 0 starts the battle, step 10 hands over to it, and every later step waits out the victory
// pause. The event is then marked done with a teleport check, and the achievement is granted when
// the whole set is done.
int RunRematch(CEvent& e, const RematchData& d) {
    DrawDungeonView(e);
    if (e.step == 0) {
        StartEventBattle(e, d.tune, d.group, 10);
    } else if (e.step == 10) {
        BattleHandOverStep(e, 20);
    } else if (Rise(e, VICTORY_PAUSE) >= VICTORY_PAUSE) {
        ApplyEnd(e, {.ownId = d.ownId, .tpCheck = 1});
        CParty* p = Par(e);
        if (p && d.set && d.achievement >= 0 && d.achievement < ACHIEVEMENT_COUNT &&
            AllDone(e, d.set, d.setCount))
            p->achievement[d.achievement] = 1;
        return HandBack(e);
    }
    DrawDungeonPanels(e);
    RunTransition(e);
    return 0;
}

// ---------------------------------------------------------------------------------------

int WriteObservedMap(CDungeon& dungeon, int floor) {
    // The dungeon's own working-map write: it tests its open, and the move goes on
    // without the map file when it cannot be written.
    return dungeon.WriteObservedMap(floor);
}

// Step 0 asks the question: yes starts the cover transition and moves to step 1, no hands back. In
// step 1 the counter climbs, and the floor is swapped on the one frame it becomes 36. Step 2
// counts it back down to 0 before handing back.
int RunStairs(CEvent& e, const StairsData& d) {
    static const char* const kFirst = "する…Ｚｷｰ";
    static const char* const kSecond = "しない…Ｘｷｰ";
    const char* question = d.up ? "上の階層に移動しますか？" : "下の階層に移動しますか？";
    CSystem* s = Sys(e);
    CDungeon* dun = Dun(e);
    DrawDungeonView(e);
    if (e.step == 0) {
        const int choice = QuestionStep(e, question, kFirst, kSecond);
        if (choice == CHOICE_FIRST) {
            Goto(e, 1);
            if (s) s->transitionMode = TRANSITION_COVER;
        } else if (choice == CHOICE_SECOND) {
            return HandBack(e);
        }
    } else if (e.step == 1) {
        DrawQuestion(s, question);
        DrawPlatesFromLeft(s, kFirst, kSecond, 8);
        if (Rise(e, 37) == 36) {
            if (dun) {
                // The map of the floor being left is written before floor, x and y change.
                WriteObservedMap(*dun, dun->floor);
                // Only going up resets the checked-cell flag.
                if (d.up) dun->cellChecked = 0;
                dun->floor = d.toFloor;
                dun->x = d.x;
                dun->y = d.y;
                dun->UnloadFloor();
                dun->EnterFloor(d.toFloor);
                dun->ObserveCell(d.x, d.y);
            }
            if (d.raiseDeepest)
                if (CParty* p = Par(e))
                    if (p->deepestFloor < d.toFloor) p->deepestFloor = d.toFloor;
            e.step = 2;  // the counter stays at 36
        }
    } else {
        if (--e.counter <= 0) {
            e.counter = 0;
            return HandBack(e);
        }
    }
    DrawDungeonPanels(e);
    RunTransition(e);
    return 0;
}

// ---------------------------------------------------------------------------------------

void LoadChestPictures(CEvent& e, const char* left, const char* right) {
    // Entries 1 and 2 are the left and right portraits and entry 3 is the chest, which RunChest
    // reads as Img(e, 3).
    LoadPictures(e, {left, right, CHEST_PICTURE}, 4);
}

namespace {

// Fields as read elsewhere: step, left picture, right picture, speaker, lines. Step 0 shows only
// the left portrait.
const TalkPage kChestPages[] = {
    {0, 1, 0, L, {"あら。"}},
    {2, 1, 2, R, {"宝箱だな。", "どうするんだ？"}},
    {3, 1, 2, L, {"そうねぇ…"}},
    {10, 1, 2, L, {"とりゃ。"}},
    {20, 1, 2, L, {"やめとこ。"}},
};
const PageTable kChestTable = Table("chest", kChestPages);

}  // namespace

// Step 0 talks; 1 slides the chest in from the right by 40 pixels per frame to x 220; 2 and 3
// talk; 4 and 5 prompt; 10 and 11 open the chest; 20 refuses.
int RunChest(CEvent& e, const ChestData& d) {
    CSystem* s = Sys(e);
    const int box = Img(e, 3);
    // The page at step 3, held on screen while the answer plates are shown.
    const TalkPage& hmm = kChestPages[2];
    DrawDungeonView(e);
    switch (e.step) {
        case 0:
            ShowPage(e, kChestTable);  // on to step 1
            break;
        case 1: {
            const int c = Rise(e, 10);
            DrawImage(620 - 40 * c, d.cy, box, 1);
            DrawImage(0, 30, Img(e, 1), 1);
            SetBlendMode(BLEND_ALPHA, 200);
            DrawImage(168, 200, s ? s->balloon : 0, 1);
            SetBlendMode(BLEND_NONE, 0);
            // Only the first line of page 0 is shown while the chest slides in.
            DrawLines(L, kChestPages[0].line, 1);
            if (c >= 10 && Decided(e)) Goto(e, 2);
            break;
        }
        case 2:
        case 3:
            DrawImage(220, d.cy, box, 1);
            ShowPage(e, kChestTable);  // 2 -> 3 -> 4
            break;
        case 4:
        case 5:
            DrawImage(220, d.cy, box, 1);
            DrawHeldPage(e, hmm);
            PagePromptStep(e, 5, "開ける…Ｚｷｰ", "やめる…Ｘｷｰ", 10, 20);
            break;
        case 10:
            DrawImage(220, d.cy, box, 1);
            ShowPage(e, kChestTable);  // on to step 11
            break;
        case 11: {
            const int c = Rise(e, 10);
            // The chest fades by 26 opacity per frame while the result is shown.
            SetBlendMode(BLEND_ALPHA, 255 - 26 * c);
            DrawImage(220, d.cy, box, 1);
            SetBlendMode(BLEND_NONE, 0);
            DrawHeldPage(e, kChestPages[3]);
            char text[96];
            // A caption takes precedence, then skill points when the item is negative, then the
            // item name; text longer than the buffer is cut by snprintf.
            if (d.caption) {
                std::snprintf(text, sizeof text, "%s", d.caption);
            } else if (d.item < 0) {
                std::snprintf(text, sizeof text, "SkillPts.%d%s", d.skillPts, d.verb ? d.verb : "");
            } else {
                CParty* p = Par(e);
                const char* name = p && p->equip && d.item >= 0 && d.item < ITEM_COUNT ? p->equip->name[d.item] : nullptr;
                std::snprintf(text, sizeof text, "「%s」%s", name ? name : "", d.verb ? d.verb : "");
            }
            DrawResultBox(s, text, BOX_UPPER);
            if (c >= 10 && Decided(e)) {
                if (CParty* p = Par(e)) {
                    if (d.item >= 0) p->FindItem(d.item);  // known, and one more up to 255
                    else p->AddSkillPts(d.skillPts);
                }
                return Finish(e, {.ownId = d.ownId});
            }
            break;
        }
        case 20:
            DrawImage(220, d.cy, box, 1);
            if (ShowPage(e, kChestTable) == PAGE_TURNED) return HandBack(e);  // stays armed
            break;
        default:
            break;
    }
    DrawDungeonPanels(e);
    return 0;
}

// ---------------------------------------------------------------------------------------

namespace {

// Facilities not listed use the town map backdrop; without a town the handle is 0.
int TownBackdrop(const CTown* t, int facility) {
    if (!t) return 0;
    switch (facility) {
        case FACILITY_SHRINE: return t->shrineBackGround;
        case FACILITY_LIBRARY: return t->libraryBackGround;
        case FACILITY_MANSION: return t->mansionBackGround;
        case FACILITY_RECORDS: return t->recordsBackGround;
        default: return t->mapBackGround;
    }
}

}  // namespace

// Step 0 waits 60 frames, then goes to the first page's step, or to step 1 if the table is empty.
// An ending page starts the cover transition and stops the music, and the rewards and done state
// are applied only when that transition reports 1.
int RunTownScript(CEvent& e, const PageTable& t, const TownData& d) {
    CTown* town = Twn(e);
    CSystem* s = Sys(e);
    DrawTownView(e, TownBackdrop(town, d.facility));
    if (e.step == 0) {
        // Rise returns 1 only on the first frame, so the music starts once.
        if (Rise(e, 60) == 1 && town) StartSound(town->bgm, PLAY_LOOP, 1);
        if (e.counter >= 60) Goto(e, t.count > 0 ? t.page[0].step : 1);
    } else {
        const int r = ShowPage(e, t);
        if (r == PAGE_ENDING) {
            if (s) s->transitionMode = TRANSITION_COVER;
            if (town) StopSound(town->bgm);
        } else if (r == PAGE_NONE && d.special) {
            d.special(e, t);
        }
    }
    DrawTownPanels(e);
    if (d.overlay) d.overlay(e);
    if (RunTransition(e) == 1) {
        if (d.skillPts)
            if (CParty* p = Par(e)) p->AddSkillPts(d.skillPts);
        SetState(e, d.ownId, EVENT_DONE);
        return HandBackTown(e);
    }
    return 0;
}


// ---------------------------------------------------------------------------------------
// Floors 4 to 6: the blood seal, the sake shard and the scrapbook

int RunBloodSeal(CEvent& e, const PageTable& t, const BloodSealData& d) {
    // Steps: 0 talk; 1 the seal slides in; 2 talk; 3 asks, going to 10 or to the refusal at 30; 10
    // talk; 11 the seal breaks in a white flash; 12 talk under full white, whose page starts the
    // battle; 13 hand-over; 14 pause; then talk again up to the ending.
    enum { SEAL = 4 };
    CSystem* s = Sys(e);
    const int white = s ? s->whiteScreen : 0;
    const int seal = Img(e, SEAL);
    DrawDungeonView(e);
    const int step = e.step;
    // On these steps the seal is drawn standing still at x 260.
    if (step == 2 || step == 3 || step == 10 || step == 11 || step == 30) DrawImage(260, 75, seal, 0);
    switch (step) {
        case 1: {  // the seal slides in under page 0
            const int c = Rise(e, 10);
            const TalkPage* held = FindPage(t, 0);
            if (held) DrawHeldPortraits(e, held->left, held->right, held->speaker);
            DrawImage(660 - 40 * c, 75, seal, 0);
            if (held) {
                DrawBalloon(e, held->speaker);
                DrawLines(held->speaker, held->line, held->LineCount(), t.lineGap);
            }
            // Step 2 starts with the slide already complete, so its page does not slide in again.
            if (c >= 10 && Decided(e)) Goto(e, 2, TALK_SLIDE);
            break;
        }
        case 3: {  // the question, with the plates sliding in from the right
            const TalkPage* page = FindPage(t, 3);
            const int c = Rise(e, TALK_SLIDE);
            if (page) {
                e.DrawTalk(page->left, page->right, page->speaker, s);
                DrawLines(page->speaker, page->line, page->LineCount(), t.lineGap);
            }
            DrawPlatesFromRight(s, "解く！…Ｚｷｰ", "やめる…Ｘｷｰ", 520, c);
            const int choice = ReadChoice(e);
            if (choice == CHOICE_FIRST) Goto(e, 10);
            else if (choice == CHOICE_SECOND) Goto(e, 30);
            break;
        }
        case 11:  // the seal breaks in a white flash
            Rise(e, 60);
            // Additive white at 5 per counter step, rising for 60 frames.
            DrawOverlay(white, BLEND_ADD, 5 * e.counter);
            if (const TalkPage* held = FindPage(t, 10)) DrawHeldPage(e, *held, t.lineGap);
            if (Decided(e)) Goto(e, 12);
            break;
        case 13:
            BattleHandOverStep(e, 14);
            break;
        case 14:
            VictoryPauseStep(e, 15);
            break;
        default: {
            if (step == 12) DrawOverlay(white, BLEND_ADD, 255);
            const TalkPage* turned = nullptr;
            // The battle page keeps its counter for the hand-over.
            const int r = ShowPage(e, t, &turned, step == 12);
            if (r == PAGE_TURNED && turned->step == 12) StartEventBattle(e, d.tune, d.group, 13);
            if (r == PAGE_ENDING) {
                // Only the ending page at step 21 marks the seal done; any other ending, such as
                // the refusal, hands back unchanged.
                if (step == 21) return Finish(e, {.ownId = d.ownId, .tpCheck = 1});
                return HandBack(e);  // left alone: stays armed
            }
            break;
        }
    }
    DrawDungeonPanels(e);
    RunTransition(e);
    return 0;
}

namespace {

enum { SHARD_VESSA = 1, SHARD_KELWIN = 2 };
// Pages at steps 0 to 90, ten apart, matching the table's stride of 10; the last page ends the
// event.
const TalkPage kSakeShardPages[] = {
    {0, SHARD_VESSA, 0, L, {"…ん？　何か光ってるわね。"}},
    {10, SHARD_VESSA, SHARD_KELWIN, R, {"かけらだな。焼き物の破片か？", "…うわ、酒臭っ！"}},
    {20, SHARD_VESSA, SHARD_KELWIN, L, {"あら、いい香りじゃない。", "上等なお酒の匂いよ、これ。", "徳利か何かのかけらかしら。"}},
    {30, SHARD_VESSA, SHARD_KELWIN, R, {"破片にまで染みついてるってことは、", "相当飲み込んだ器だぜ。"}},
    {40, SHARD_VESSA, SHARD_KELWIN, R, {"前にも似たようなかけらを", "見た気がするな。", "同じ器のものかもしれないぞ。"}},
    {50, SHARD_VESSA, SHARD_KELWIN, L, {"持ち主は泣いてるでしょうね。"}},
    {60, SHARD_VESSA, SHARD_KELWIN, R, {"酒好きが大事な器を割ったとなりゃ、", "そりゃもう大泣きだろうな。", "全部集めたら返してやるか。"}},
    {70, SHARD_VESSA, SHARD_KELWIN, L, {"そうね。お礼に一杯くらい", "ごちそうしてくれるかもしれないし。", "…持っていきましょ。"}},
    {80, SHARD_VESSA, SHARD_KELWIN, R, {"お前、それが目当てだろ。", "まあいい、俺が預かっとく。", "荷物の奥に入れとけば匂わないだろ。"}},
    {90, SHARD_VESSA, SHARD_KELWIN, L, {"匂いが移っても知らないわよ。", "さ、行きましょ。"}, PAGE_END},
};
const PageTable kSakeShardTable = Table("sake shard", kSakeShardPages, 10);

// Four pages ten apart; the last one ends the event.
const TalkPage kScrapbookPages[] = {
    {0, SHARD_VESSA, 0, L, {"あら、また落ちてるわ。", "このノート、見覚えがあるわね。"}},
    {10, SHARD_VESSA, SHARD_KELWIN, R, {"ゼリスのスクラップ帳だな。", "表紙に名前が書いてある。"}},
    {20, SHARD_VESSA, SHARD_KELWIN, L, {"あの記者さん、", "よくもこんなに落とせるわね。", "わざと撒いてるんじゃないかしら。"}},
    {30, SHARD_VESSA, SHARD_KELWIN, R, {"俺が預かっておくよ。", "全部そろえて突きつけてやろうぜ。"}, PAGE_END},
};
const PageTable kScrapbookTable = Table("scrapbook", kScrapbookPages, 10);

}  // namespace

int RunSakeShard(CEvent& e, int ownId) {
    // A transition of 0 keeps RunScript from running any transition.
    const ScriptData data = {.end = {.ownId = ownId}, .transition = 0};
    return RunScript(e, kSakeShardTable, data);
}

int RunScrapbook(CEvent& e, int ownId) {
    const ScriptData data = {.end = {.ownId = ownId}, .transition = 0};
    return RunScript(e, kScrapbookTable, data);
}

// ---------------------------------------------------------------------------------------
// Floors 7 and 8

int ArmLocked(CEvent& e, int first, int last) {
    int armed = 0;
    if (!e.eventList) return 0;
    for (int id = first; id <= last; ++id) {
        if (!ValidId(id) || StateOf(e, id) != EVENT_LOCKED) continue;
        SetState(e, id, EVENT_ARMED);
        ++armed;
    }
    return armed;
}

// ---------------------------------------------------------------------------------------
// Star gates

int CountStars(const CEvent& e) {
    // Counts every achievement entry above zero as one star.
    const CParty* p = Par(e);
    if (!p) return 0;
    int stars = 0;
    for (int v : p->achievement) stars += v > 0 ? 1 : 0;
    return stars;
}

const char* StarGateLine(int need) {
    static const char* const kLines[] = {"二つの星を持たぬもの、", "三つの星を持たぬもの、", "四つの星を持たぬもの、",
                                         "五つの星を持たぬもの、"};
    // need must be 2 to 5; any other value yields null, which the notice leaves as an empty row.
    return need >= 2 && need <= 5 ? kLines[need - 2] : nullptr;
}

// Step 0 fades in a notice through work slot 0 until decide moves to step 10. From there the flash
// move runs at steps 10, 20 and 30; at step 20, with too few stars, the party is pushed back and
// the flash fades out without moving to the target.
int RunStarGate(CEvent& e, const StarGateData& d) {
    DrawDungeonView(e);
    if (e.step == 0) {
        Rise(e, 4);
        if (Decided(e)) Goto(e, 10);  // the notice cannot be refused
    } else if (e.step == 20 && CountStars(e) < d.need) {
        // Back to the cell the party came from: the facing may have been turned by a key
        // on the frame the gate started, and at a gate on the map's edge it would lead off
        // the map.
        PushBack(e);
        e.step = 30;
    } else if (FlashMoveStep(e, {.x = d.x, .y = d.y, .rise = 10, .stride = 10})) {
        return Finish(e, {.clearWork = 0});  // stays armed; work[0] given back at 0
    }
    DrawDungeonPanels(e);
    if (e.step == 0) {
        const char* const rows[4] = {StarGateLine(d.need), "この先に進む事能わず……", nullptr, nullptr};
        DrawWorkNotice(e, 0, rows);
    }
    DrawWhiteFlash(Sys(e), e.counter);
    return 0;
}

// ---------------------------------------------------------------------------------------
PageTable Variant(const char* owner, const TalkPage* base, int count, int stride,
                  std::initializer_list<PageLines> lines, std::initializer_list<TalkPage> extra) {
    // Each table keeps its pages for the whole run, as the arrays of Table() do.
    static std::deque<std::vector<TalkPage>> store;
    // Each table gets its own vector in a deque, whose growth at the end never moves earlier
    // vectors, so the data pointers handed to MakeTable stay valid.
    std::vector<TalkPage>& pages = store.emplace_back(base, base + (base && count > 0 ? count : 0));
    // An extra page replaces the page with the same step or is added; the sort then restores step
    // order, keeping the order among equal steps.
    for (const TalkPage& p : extra) {
        auto at = std::find_if(pages.begin(), pages.end(), [&](const TalkPage& q) { return q.step == p.step; });
        if (at != pages.end()) *at = p;
        else pages.push_back(p);
    }
    std::stable_sort(pages.begin(), pages.end(), [](const TalkPage& a, const TalkPage& b) { return a.step < b.step; });
    // Line patches go only to pages whose step already exists, including added pages, and only
    // their non-null lines overwrite.
    for (const PageLines& l : lines) {
        auto at = std::find_if(pages.begin(), pages.end(), [&](const TalkPage& q) { return q.step == l.step; });
        if (at == pages.end()) continue;
        for (int k = 0; k < TALK_LINES; ++k)
            if (l.line[k]) at->line[k] = l.line[k];
    }
    return MakeTable(owner, pages.data(), static_cast<int>(pages.size()), stride, LINE_GAP);
}

void DrawFadingWorkFlash(CEvent& e, int slot, int from, int factor) {
    // The slot climbs on every call without limit; the flash shows while from - factor * n stays
    // positive. For example, from 200 and factor 20 draw 180, 160 and so on, down to nothing at n
    // = 10.
    int& n = WorkCounter(e, slot);
    ++n;
    const int strength = from - factor * n;
    if (strength > 0) DrawOverlay(Sys(e) ? Sys(e)->whiteScreen : 0, BLEND_ADD, strength, 1);
}

// ---------------------------------------------------------------------------------------
// Floors 10 to 12: the barrier tiles, the colour switches and the lock consoles

int RunBarrier(CEvent& e, const BarrierData& d) {
    DrawDungeonView(e);
    if (e.step == 0) {
        if (StateOf(e, d.channel) == d.passAt) return HandBack(e);  // passes: stays armed
        e.step = 10;
    } else if (FlashMoveStep(e, {.rise = 10, .stride = 10, .pushBack = 1})) {
        return HandBack(e);  // pushed back: stays armed
    }
    DrawDungeonPanels(e);
    if (e.step < 100) DrawWhiteFlash(Sys(e), e.counter);
    return 0;
}

namespace {

// SWITCH_ALL turns all three switches on rather than toggling them; a single switch toggles.
void FlipSwitch(CEvent& e, int flips) {
    if (flips == SWITCH_ALL) {
        for (int id : {SWITCH_RED, SWITCH_GREEN, SWITCH_BLUE}) SetState(e, id, 1);
        return;
    }
    // Anything but ON counts as OFF, on the state page as at the tiles.
    SetState(e, flips, StateOf(e, flips) == 1 ? 0 : 1);
}

}  // namespace

// Step 20 is redirected to 21 when the switch is already on and such a page exists. Steps 40 and
// 50 hold page 30 under the press or refuse plates, which lead to 100 or 200. An ending page flips
// the switch unless it is a leave page.
int RunColourSwitch(CEvent& e, const PageTable& t, int flips) {
    enum { PROMPT = 40, ANSWER = 50, PRESS = 100, REFUSE = 200, STATE = 20, STATE_ON = 21 };
    DrawDungeonView(e);
    if (e.step == PROMPT || e.step == ANSWER) {
        if (const TalkPage* held = FindPage(t, 30)) DrawHeldPage(e, *held, t.lineGap);
        PagePromptStep(e, ANSWER, "押す…Ｚｷｰ", "やめる…Ｘｷｰ", PRESS, REFUSE);
    } else {
        if (e.step == STATE && flips != SWITCH_ALL && StateOf(e, flips) == 1 && FindPage(t, STATE_ON))
            e.step = STATE_ON;
        const TalkPage* turned = nullptr;
        if (ShowPage(e, t, &turned) == PAGE_ENDING) {
            if (!(turned->flags & PAGE_LEAVE)) FlipSwitch(e, flips);
            return HandBack(e);  // the switch stays armed
        }
    }
    DrawDungeonPanels(e);
    return 0;
}

// Two black screens close in from both sides, each moving 10 pixels per counter step.
void DrawBlackWipe(CSystem* s, int counter) {
    const int black = s ? s->blackScreen : 0;
    DrawImage(10 * counter - SCREEN_WIDTH, 0, black, 1);
    DrawImage(SCREEN_WIDTH - 10 * counter, 0, black, 1);
}

// Closing counts up to 48; opening counts down to 0. Either way it returns 1 and changes the step
// while keeping the counter where it stands.
int WipeStep(CEvent& e, int closing, int next) {
    enum { WIPE_SHUT = 48 };
    if (closing) {
        if (Rise(e, WIPE_SHUT) < WIPE_SHUT) return 0;
    } else {
        if (e.counter > 0) --e.counter;
        if (e.counter > 0) return 0;
    }
    e.step = next;
    return 1;
}

}  // namespace ev
