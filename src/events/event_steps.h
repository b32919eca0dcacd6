// The building blocks of every event script: the event view, talk pages, held and
// continued pages, the two prompt layouts, the result box, the notice window, flashes,
// waits, the battle hand-over, the recruitment and the end of an event, and on top of them
// the recurring kinds (story, stairs, chest, hunt battle, recruit).
//
// ---------------------------------------------------------------------------------------
// How an event is written
// ---------------------------------------------------------------------------------------
// An event class CEvent<N> loads its pictures in its constructor and runs one frame per
// Update() call. `step` is the script position, `counter` the frames spent in the current
// step. Dialogue is data: a table of pages, each page one step of the script.
//
//   TalkPage = {step, left, right, speaker, {line, line, ...}, flags, next}
//     step     the step that shows the page
//     left     entry of CEvent::image shown on the left (0 = nobody)
//     right    entry shown on the right (0 = nobody)
//     speaker  L (the left portrait speaks: balloon on the right, text at x 208)
//              R (the right portrait speaks: mirrored balloon, text at x 128)
//     lines    one to four lines (each at most 22 full-width characters; 44 bytes)
//     flags    PAGE_END: its Z press ends the event (the step stays where it is)
//              PAGE_LEAVE: its Z press ends the event without the end's writes (a refusal,
//                        a closed branch: the event stays armed)
//              PAGE_KEEP: leave the counter as it is on the Z press, whatever follows
//              PAGE_RESET: reset the counter even where the run rule would keep it
//              PAGE_OWN: a step the class draws itself (an exit slide, a page under a
//                        white-out); the table only keeps its lines. ShowPage leaves it
//                        alone and the run rule treats it as "not a page".
//     next     the step after the Z press; 0 = step + the table's stride
//
//   The run rule: on a Z press the counter goes back to 0 (the next page slides its
//   portraits in over four frames) unless the next step is a page of the same table with
//   the same two portraits and the same speaker; then the counter stays at 4 and the next
//   page stands still from its first frame (a continued page). Steps that are not pages
//   (waits, held pages, flashes) always start from counter 0 unless PAGE_KEEP says so.
//
//   ev::Table("CEvent132", kPages, stride, lineGap) wraps an array of pages. The texts of
//   every table made this way are checked by the tests (line width, no empty pages).
//
// Worked example: a story event of floor 1 with two speakers, counted in tens, which arms
// one follow-up when it ends.
//
//   namespace ev132 {
//   enum { VESSA = 1, KELWIN = 2 };              // image entries, as the constructor loads them
//   using ev::L; using ev::R;
//   const TalkPage kPages[] = {
//       {0, VESSA, 0, L, {"あら、何か落ちてるわ。", "ノートかしら？"}},
//       {10, VESSA, KELWIN, R, {"どれどれ…。"}},
//       {20, VESSA, KELWIN, R, {"こいつはゼリスの", "スクラップ帳じゃないか。"}},   // continued from 10
//       {30, VESSA, KELWIN, L, {"じゃ、あんたが持ってて。"}, ev::PAGE_END},
//   };
//   const ev::PageTable kTable = ev::Table("CEvent132", kPages, 10);
//   }  // namespace ev132
//
//   class CEvent132 : public CEvent {
//   public:
//       explicit CEvent132(CEventList* owner) : CEvent(owner) {
//           ev::LoadPictures(*this, {"img/Chara_Vessa_Stand.png", "img/Chara_Kelwin_Stand.png"});
//       }
//       int Update() override {
//           static constexpr ev::ScriptData kData = {.end = {.ownId = 132, .arm = {221}}};
//           return ev::RunScript(*this, ev132::kTable, kData);
//       }
//   };
//   // and in the floor's registration function: REGISTER_EVENT(r, 132);
//
// ev::RunScript covers story events, hunts (a battle page, the 56-frame hand-over, the
// 40-frame pause after the victory) and recruitments (the notice box, the recruit
// protocol); ev::RunStairs and ev::RunChest the stairs and the chests; ev::RunTownScript
// the town's events. More ScriptData:
//
//   hunt (pages 0..60 in tens, the battle page 60; 70 hands over, 80 pauses, 90 goes on):
//     {.end = {.ownId = 130}, .battleStep = 60, .group = 12, .tune = assets::BGM_MIDBOSS_BATTLE}
//   a recruitment after it: add .noticeStep (held page = the page before it), .noticeText,
//     .noticeLimit, .noticeEnds (its Z ends the event) and .end.recruit = the roster index
//   a step or a picture of the class's own in an otherwise plain script: the hooks
//     .before (a picture under the talk), .own (a step without a page: ev::ExitSlide is
//     ready-made), .overlay (a flash over the panels), .underFrame (a title card),
//     .onEnd (state changes beyond `end`)
//
// A class with a shape of its own (branches, several battles) writes its Update from the
// smaller pieces, in the frame order of the event view (see CEvent127 and CEvent128):
//
//   int Update() override {
//       ev::DrawDungeonView(*this);                       // wallpaper, map, symbols, frame, gauge
//       if (step == 3) { ...its own step... }
//       else if (ev::ShowPage(*this, kTable) == ev::PAGE_ENDING)
//           return ev::Finish(*this, {.ownId = 117, .arm = {128, 127, 617}});
//       ev::DrawDungeonPanels(*this);                     // panels, "%dF", floor name
//       ...overlays (flashes)...
//       return 0;
//   }
//
// Every text is drawn through "%s"; a game text is never used as a format.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "events/event_list.h"
#include "events/kinds/battle_chain.h"

namespace ev {

// Speaking side of a talk page.
enum { L = 0, R = 1 };

// Page flags.
enum { PAGE_END = 1, PAGE_KEEP = 2, PAGE_RESET = 4, PAGE_OWN = 8, PAGE_LEAVE = 16 };

enum { TALK_LINES = 4, LINE_GAP = 17, TALK_SLIDE = 4 };
// One balloon line: at most 22 full-width characters (44 bytes of code page 932).
enum { LINE_MAX_BYTES = 44 };

struct TalkPage {
    int step = 0;
    int left = 0;
    int right = 0;
    int speaker = L;
    const char* line[TALK_LINES] = {};
    int flags = 0;
    int next = 0;  // 0 = step + stride

    int LineCount() const;
};

struct PageTable {
    const char* owner = "";      // the class, for the text checks
    const TalkPage* page = nullptr;
    int count = 0;
    int stride = 1;              // 1 or 10
    int lineGap = LINE_GAP;      // 17 pixels, 15 in a few classes
};

// Wraps an array of pages and records it for the text checks.
PageTable MakeTable(const char* owner, const TalkPage* pages, int count, int stride, int lineGap);
template <std::size_t N>
PageTable Table(const char* owner, const TalkPage (&pages)[N], int stride = 1, int lineGap = LINE_GAP) {
    return MakeTable(owner, pages, static_cast<int>(N), stride, lineGap);
}
// Every table made with Table() so far (the texts of all events).
const std::vector<PageTable>& AllTables();

// ---------------------------------------------------------------------------------------
// Pictures and work entries
// ---------------------------------------------------------------------------------------

// The portraits of the playable characters, by their file names.
constexpr const char* STAND_VESSA = "img/Chara_Vessa_Stand.png";
constexpr const char* STAND_KELWIN = "img/Chara_Kelwin_Stand.png";
constexpr const char* STAND_ODRANA = "img/Chara_Odrana_Stand.png";
constexpr const char* STAND_ILVETTE = "img/Chara_Ilvette_Stand.png";
constexpr const char* STAND_BRAMWYN = "img/Chara_Bramwyn_Stand.png";
constexpr const char* STAND_TUPPA = "img/Chara_Tuppa_Stand.png";
constexpr const char* STAND_TIBBANE = "img/Chara_Tibbane_Stand.png";
constexpr const char* STAND_PRAXEL = "img/Chara_Praxel_Stand.png";
constexpr const char* STAND_HAVELLE = "img/Chara_Havelle_Stand.png";
constexpr const char* STAND_GIDERAL = "img/Chara_Gideral_Stand.png";
constexpr const char* STAND_PIRRA = "img/Chara_Pirra_Stand.png";
constexpr const char* STAND_DOVESSA = "img/Chara_Dovessa_Stand.png";
constexpr const char* STAND_NIMBET = "img/Chara_Nimbet_Stand.png";
constexpr const char* STAND_ZELIS = "img/Chara_Zelis_Stand.png";
// The newcomers of floors 4 to 6.
constexpr const char* STAND_QUILLANE = "img/Chara_Quillane_Stand.png";
constexpr const char* STAND_BRAKKA = "img/Chara_Brakka_Stand.png";
constexpr const char* STAND_ZIRROW = "img/Chara_Zirrow_Stand.png";
constexpr const char* STAND_MIRROW = "img/Chara_Mirrow_Stand.png";
// The portraits of floor 12's story (the trio, Selvane, Isolet, Ostrel and Gideral's two
// forms).
constexpr const char* STAND_OSTREL = "img/Chara_Ostrel_Stand.png";
constexpr const char* STAND_CALLIX = "img/Chara_Callix_Stand.png";
constexpr const char* STAND_BERTRAVA = "img/Chara_Bertrava_Stand.png";
constexpr const char* STAND_SELVANE = "img/Chara_Selvane_Stand.png";
constexpr const char* STAND_ISOLET = "img/Chara_Isolet_Stand.png";
constexpr const char* STAND_SERUVEL = "img/Chara_Seruvel_Stand.png";
constexpr const char* STAND_GIDERAL_B = "img/Chara_GideralB_Stand.png";
constexpr const char* STAND_GORRISK = "img/Chara_Gorrisk_Stand.png";
// The speakers of floors 10 to 12.
constexpr const char* STAND_DRUSK = "img/Chara_Drusk_Stand.png";
// The newcomers and speakers of floors 13 to 16.
constexpr const char* STAND_NESSARET = "img/Chara_Nessaret_Stand.png";
constexpr const char* STAND_TAMSK = "img/Chara_Tamsk_Stand.png";
constexpr const char* STAND_BOLVI = "img/Chara_Bolvi_Stand.png";
constexpr const char* STAND_ORMELDA = "img/Chara_Ormelda_Stand.png";
constexpr const char* CHEST_PICTURE = "img/Event_TresureBox.png";
constexpr const char* SEAL_PICTURE = "img/Event_EV117_Graph4.png";


// Loads the pictures into image[1], image[2], ... and sets lastImage to the last of them,
// or to `lastImage` when that is given (an extra entry that holds 0).
void LoadPictures(CEvent& e, std::initializer_list<const char*> paths, int lastImage = -1);
// Sets CSystem::work[first .. first + count - 1] to 0: an event that counts in a shared
// work entry starts from 0 whatever the last user left there.
void ClearSystemWork(CEvent& e, int first, int count = 1);

// ---------------------------------------------------------------------------------------
// Counter and steps
// ---------------------------------------------------------------------------------------

// Raises the counter by one while it is below `limit`; returns the counter.
int Rise(CEvent& e, int limit);
// Moves to `step` with the given counter.
void Goto(CEvent& e, int step, int counter = 0);
// 1 on a frame on which KEY_DECIDE fires.
int Decided(const CEvent& e);
int Cancelled(const CEvent& e);

// ---------------------------------------------------------------------------------------
// The views
// ---------------------------------------------------------------------------------------

// Dungeon view: the wallpaper, the map grid, each row's event symbols with the party symbol
// on its row, and the floor's ground picture.
void DrawDungeonGround(CEvent& e);
// Then the floor's frame overlay and the encounter gauge.
void DrawDungeonFrame(CEvent& e);
// Both (what nearly every dungeon event draws first).
void DrawDungeonView(CEvent& e);
// The party panels, "%dF" and the floor's name (of CDungeon::floor).
void DrawDungeonPanels(CEvent& e);
// Town view: the wallpaper, the town's base layer multiplied, then a backdrop.
void DrawTownView(CEvent& e, int backdrop, int backdropY = 0);
// The party panels only.
void DrawTownPanels(CEvent& e);
// Advances a running transition (after all drawing); 1 on its covering frame.
int RunTransition(CEvent& e);

// The names the event view draws under the floor number, and where.
const char* EventFloorName(int floor);
int EventFloorNameX(int floor);

// ---------------------------------------------------------------------------------------
// Talk pages
// ---------------------------------------------------------------------------------------

// Lines at x 208 (left speaks) or 128 (right speaks) from y 230, `gap` pixels apart.
void DrawLines(int speaker, const char* const* lines, int count, int gap = LINE_GAP);
// The settled layout of a talk page (what DrawTalk shows at counter 4) without its lines.
void DrawHeld(CEvent& e, int left, int right, int speaker);
// Its two halves: the settled portraits (the listener dimmed), then the balloon at alpha 200
// (plain at (168, 200) for the left speaker, mirrored at (88, 200) for the right one).
void DrawHeldPortraits(CEvent& e, int left, int right, int speaker, int dx = 0);
void DrawBalloon(CEvent& e, int speaker);
// The settled layout with the page's lines: a page kept on screen by a step of its own.
void DrawHeldPage(CEvent& e, const TalkPage& page, int gap = LINE_GAP);

const TalkPage* FindPage(const PageTable& t, int step);

// Exit slide: the right-hand speaker runs off to the right. The counter rises to `limit`;
// the left portrait dimmed at (-16, 30), the right one at (340 + speed x counter, 30), the
// mirrored balloon and the page's lines. 1 on a Z press once the counter is `limit` (a
// flight: speed 40, limit 8 or 16).
int ExitSlideStep(CEvent& e, const TalkPage& page, int gap = LINE_GAP, int speed = 30, int limit = 12);

enum { PAGE_NONE = -1, PAGE_WAITING = 0, PAGE_TURNED = 1, PAGE_ENDING = 2 };
// One frame of the page of the current step: the counter rises to 4, the portraits, the
// balloon and the lines are drawn, and a Z press turns the page (run rule above).
// Returns PAGE_NONE when no page has the current step (a step of the class's own),
// PAGE_WAITING, PAGE_TURNED (the step has moved on; *turned = the page) or PAGE_ENDING (Z on
// a PAGE_END or PAGE_LEAVE page; the step stays, the caller ends the event).
// With keepCounter 1 the counter stays as it is whatever the run rule says (battle pages).
int ShowPage(CEvent& e, const PageTable& t, const TalkPage** turned = nullptr, int keepCounter = 0);
// The counter a page leaves for the step after it (the run rule and the page's flags).
int CounterAfter(const PageTable& t, const TalkPage& page, int nextStep, int counter);
// The step after a page.
int StepAfter(const PageTable& t, const TalkPage& page);

// ---------------------------------------------------------------------------------------
// Prompts, boxes, notices, flashes
// ---------------------------------------------------------------------------------------

enum { CHOICE_NONE = 0, CHOICE_FIRST = 1, CHOICE_SECOND = 2 };
// KEY_DECIDE takes the first answer, else KEY_CANCEL the second.
int ReadChoice(const CEvent& e);

// Question box: the one-line box at (160, 160) with the question at (182, 162).
void DrawQuestion(CSystem* s, const char* question);
// Its two answer plates sliding in from the left: c = 1..8, plates at (60 + 40c, 190) and
// (60 + 40c, 212), captions 10 pixels right of them (settled at x 380 / 390).
void DrawPlatesFromLeft(CSystem* s, const char* first, const char* second, int c);
// The dialogue form's plates sliding in from the right: plates at (baseX - 40c, 300) and
// (baseX - 40c, 324), captions 12 pixels right and 2 down (chests: baseX 620, c = 1..5).
void DrawPlatesFromRight(CSystem* s, const char* first, const char* second, int baseX, int c);
// A whole question step (stairs and the like): the counter rises to 8 while the plates
// slide in; the keys are read on every frame. Returns CHOICE_*.
int QuestionStep(CEvent& e, const char* question, const char* first, const char* second);
// The page prompt's plates under a held page the caller has drawn: on any step but
// `answerStep` the plates slide in from the right (620 - 40c, five frames, no key), then
// the step moves to `answerStep` with the counter at 5; there Z goes to `firstStep`, else X
// to `secondStep`, each with the counter at 4 so that the branch's first page stands still.
// Returns the choice taken (CHOICE_*).
int PagePromptStep(CEvent& e, int answerStep, const char* first, const char* second, int firstStep,
                   int secondStep);

// Result box: upper form at (160, 160) with the text at (182, 162) (chest results), lower
// form at (160, 180) with the text at (188, 182) (recruitment and gift notices).
enum { BOX_UPPER = 0, BOX_LOWER = 1 };
void DrawResultBox(CSystem* s, const char* text, int form);

// Notice window at (80, 140), fading in over c = 1..4; heading at (90, 150), two lines at
// (90, 184) and (90, 201).
void DrawNoticeWindow(CSystem* s, int c, const char* heading, const char* line1, const char* line2);
// The same window with its four rows (y 150, 167, 184, 201) given one by one (null: empty).
void DrawNoticeRows(CSystem* s, int c, const char* const rows[4]);
// The same at a given opacity (0..255; larger values act as 255).
void DrawNoticeRowsAlpha(CSystem* s, int alpha, const char* const rows[4]);
// A notice step over the frame: the counter rises to 4, the window fades in; 1 on a Z
// press at counter 4.
int NoticeStep(CEvent& e, const char* const rows[4]);
// The notice window fading in over 8 frames counted in CSystem::work[slot] (32 x the count;
// full from the eighth): a notice drawn over a page whose counter belongs to the page. The
// event that uses it sets the slot back to 0 when it ends.
void DrawWorkNotice(CEvent& e, int slot, const char* const rows[4]);

// The darkness veil over the map (black at alpha a, under the talk and the panels).
void DrawDarkness(CSystem* s, int alpha);

// A full-screen picture at (0, 0) under a blend, then the blend reset.
void DrawOverlay(int handle, int mode, int param, int transparent = 0);
// Teleport flash: additive white at factor x counter; the white picture drawn opaque, or
// with its own alpha (transparent 1).
void DrawWhiteFlash(CSystem* s, int counter, int factor = 7, int transparent = 0);
// Relay flash: grey tinted blue, additive at 11 x counter; the tint is reset after it.
void DrawBlueFlash(CSystem* s, int counter);

// ---------------------------------------------------------------------------------------
// Waits, battles, recruitment
// ---------------------------------------------------------------------------------------

// Counts the counter up to `limit`; on reaching it goes to `nextStep` with the counter 0
// and returns 1.
int WaitStep(CEvent& e, int limit, int nextStep);

enum { BATTLE_HANDOVER = 60, VICTORY_PAUSE = 40 };
// The battle page's Z press: the event tune into CBattle::eventBgm (the old one released),
// the floor tune stopped, the tune looped, the group set, the battle entry started, and the
// step moved on without touching the counter.
void StartEventBattle(CEvent& e, const char* tune, int group, int nextStep);
// The hand-over wait: the counter runs on to 60, then the event pauses (its list's flag 0)
// and the battle runs (its flag 1); the step moves to `nextStep` with the counter 0.
int BattleHandOverStep(CEvent& e, int nextStep);
// The 40-frame pause after a won battle.
int VictoryPauseStep(CEvent& e, int nextStep);

// The recruit protocol for roster index `chara`: joined, its record read from the
// new-game data, recomputed with full SP and TP, and its EXP set to the party's join EXP.
void Recruit(CEvent& e, int chara);
// The recruitment notice over a held page: the counter rises to `limit`, the result box
// (lower form) shows `text`; 1 on a Z press once the counter has reached the limit.
// With `slide` the two portraits move left by slide x (counter - slideFrom) pixels (the
// newcomer is led away under the unchanged balloon).
int RecruitNoticeStep(CEvent& e, const TalkPage& held, const char* text, int limit,
                      int gap = LINE_GAP, int slide = 0, int slideFrom = 0);

// ---------------------------------------------------------------------------------------
// States and the end of an event
// ---------------------------------------------------------------------------------------

int StateOf(const CEvent& e, int id);
void SetState(CEvent& e, int id, int state);

// The 199 ids of floors 1-10 that the floor-1 arrival and the tutorial arm.
enum { BASE_EVENT_SET_SIZE = 199 };
extern const int kBaseEventSet[BASE_EVENT_SET_SIZE];
// Arms the ids of the set that are still locked; done ids stay done (re-arming them would
// give a chest's reward twice or replay a recruitment). Returns how many it armed.
int ArmBaseEventSet(CEventList* list);

// What an event changes when it ends, in this order: the newcomer recruited (recruit >=
// 0), the own id done (ownId >= 0), the ids of `arm` armed (0 ends the list), then the TP
// check asked for.
// Fixed values a recruitment writes over the newcomer's record (-1: the record's own).
struct RecruitFields {
    int recoveryRate = -1;
    int elementResist[6] = {-1, -1, -1, -1, -1, -1};
    int ailmentResist[3] = {-1, -1, -1};
    int deathResist = -1;
    int debuffResist = -1;
    int maxTp = -1;
    int tp = -1;
};

struct EndData {
    int ownId = -1;
    int arm[8] = {};
    // DUNGEON_TP_CHECK on the way out: the dungeon keeps it through the event's clean-up
    // and runs its TP check, as after a won random battle. Every event with a battle whose
    // story ends it asks for it.
    int tpCheck = 0;
    int recruit = -1;
    const RecruitFields* fields = nullptr;  // written after the recruit protocol
    int deepest = 0;     // CParty::deepestFloor raised to this floor when lower
    int recheck = 0;     // 1: CDungeon::cellChecked cleared, so the cell's next armed event starts
    int clearWork = -1;  // a CSystem::work slot the event counted in, set back to 0
    int toTown = 0;      // 1: the town takes over instead of the dungeon
};
void ApplyEnd(CEvent& e, const EndData& end);

// The end protocol: the event list's flag 0, the dungeon's (or the town's) flag 1; returns 1
// for Update to return.
int HandBack(CEvent& e);
int HandBackTown(CEvent& e);
// ApplyEnd, then HandBack (or HandBackTown with end.toTown).
int Finish(CEvent& e, const EndData& end);

// The set test: 1 when every id of the set is EVENT_DONE (an empty set passes).
int AllDone(const CEvent& e, const int* ids, int count);
template <std::size_t N>
int AllDone(const CEvent& e, const int (&ids)[N]) {
    return AllDone(e, ids, static_cast<int>(N));
}
// How many ids of the set are EVENT_DONE.
int CountDone(const CEvent& e, const int* ids, int count);

// The party back on the cell it stepped from on its last arrival, observed (push-back
// tiles and gates). The cell is recorded by the dungeon at every arrival; the facing is not
// used, since a key pressed on the frame the event starts can turn it.
void PushBack(CEvent& e);

// ---------------------------------------------------------------------------------------
// Kinds
// ---------------------------------------------------------------------------------------

// A dungeon event made of pages, with an optional event battle and recruitment notice.
struct ScriptData {
    EndData end;                // applied on the Z press of the ending page or notice
    int battleStep = -1;        // the battle page; the hand-over wait and the victory pause
                                // follow it (its `next`, then + stride)
    int group = 0;              // encounter group 1..68
    const char* tune = nullptr; // the battle tune
    int noticeStep = -1;        // the recruitment notice (held page: the page before it)
    const char* noticeText = nullptr;
    int noticeLimit = 120;
    int noticeEnds = 0;         // 1: the notice's Z press ends the event
    void (*onEnd)(CEvent&) = nullptr;  // further changes at the end (after `end`)
    // Drawn between the floor's ground picture and its frame overlay (a title card).
    void (*underFrame)(CEvent&) = nullptr;
    // Drawn after the view, before the step (a picture under the talk).
    void (*before)(CEvent&) = nullptr;
    // A step of the class's own (no page, or a PAGE_OWN page); returns 1 to end the event
    // with `end`, else 0.
    int (*own)(CEvent&, const PageTable&) = nullptr;
    // Drawn after the panels and the floor header (flashes).
    void (*overlay)(CEvent&) = nullptr;
    // A floor-entry event: step 0 is the title card of image[cardTop] (upper half) and
    // image[cardBottom] (lower half), 180 frames without a key, then step cardNext.
    int cardTop = 0;
    int cardBottom = 0;
    int cardNext = 1;
    // Whether the frame ends by advancing a running screen transition: -1 when the script
    // has a battle, 0 never, 1 always.
    int transition = -1;
    // A set test on the first frame (no page is drawn, the counter stays): step 0 goes to
    // setDone when every id of `set` is done, else to setMissing. End the branch that must
    // leave the event armed with a PAGE_LEAVE page.
    const int* set = nullptr;
    int setCount = 0;
    int setDone = 0;
    int setMissing = 0;
    // Called when a page turns (the step has moved on): a branch may move it elsewhere.
    void (*turn)(CEvent&, const TalkPage& page) = nullptr;
    // The recruitment notice's portraits led away to the left (RecruitNoticeStep).
    int noticeSlide = 0;
    int noticeSlideFrom = 0;
    // Several battles in one script (events/kinds/battle_chain.h), beside or instead of
    // battleStep.
    BattleChain chain = {};
    // The victory pause after battleStep's battle, where the hand-over is a sub-step of the
    // battle page (a page's `next`); -1: one stride after the hand-over.
    int battlePause = -1;
};
// A ready `own` step: the exit slide of the PAGE_OWN page of the current step; on its Z
// press the script goes on after it.
int ExitSlide(CEvent& e, const PageTable& t);
int RunScript(CEvent& e, const PageTable& t, const ScriptData& d);

// ---------------------------------------------------------------------------------------
// The kinds of the later floors
// ---------------------------------------------------------------------------------------

// The floor's title card at the counter as it stood before this frame's count: sliding and
// fading in over 60 frames, standing, fading out from 119 and gone from 150.
void DrawTitleCard(CEvent& e, int top, int bottom);
// Its step: 180 frames, no key, then `next` with the counter 0.
int TitleCardStep(CEvent& e, int next);

// Relay point: the blue flash (24 frames), then the notice; its Z at counter 4 marks the
// point done and arms its marker (ownId + 1).
int RunRelayPoint(CEvent& e, int ownId);
// Relay marker: the view for one frame, then the dungeon; it stays armed (the map keeps
// the relay symbol).
int RunRelayMarker(CEvent& e);

// The relay notice's texts.
extern const char* const kRelayNotice[3];

// The same-floor move under a white flash: three steps (rise to 40, the move on one
// frame at full white, fall to 0). The steps and the strength factor are the mover's.
struct FlashMove {
    int x = 0, y = 0;          // the destination on the same floor
    int rise = 0;              // the rising step; the move is rise + stride, the fall + 2 x stride
    int stride = 1;            // 1 (steps 0, 1, 2) or 10 (10, 20, 30)
    int observe = 1;           // ObserveCell on the destination
    int pushBack = 0;          // 1: back to the recorded arrival cell (PushBack), not (x, y)
};
// One frame of the move's steps; 1 on the frame the fall ends (the caller ends the event).
// Steps outside the three return 0 and do nothing.
int FlashMoveStep(CEvent& e, const FlashMove& m);
// The overlay of the move (additive white at 7 x counter) while the step is one of its
// three.
void DrawFlashMove(CEvent& e, const FlashMove& m);

// A white flash counted in a CSystem::work slot (under a held page, whose counter belongs
// to the page): additive at factor x work[slot], the white picture with its alpha.
void DrawWorkFlash(CEvent& e, int slot, int factor = 6);
int& WorkCounter(CEvent& e, int slot);

// A teleport tile: the flash move from step 0, the overlay on every frame below step 100;
// the tile stays armed.
int RunTeleport(CEvent& e, const FlashMove& m);

// A sealed circle: step 0 tests the set `need`; all done: the flash move from step 10
// (10, 20, 30, the overlay on steps 1 to 99); else the pages from step 100 of `closed`
// (the last one PAGE_END). The circle changes no state: it works every time.
struct CircleData {
    int need[8] = {};          // 0 ends the list
    int x = 0, y = 0;          // the other circle
    const PageTable* closed = nullptr;
    int observe = 1;           // 0: the arrival cell is not marked seen
};
int RunSealedCircle(CEvent& e, const CircleData& d);

// A rematch: the battle starts on the first frame (no page), hands over 60 frames later,
// and 40 frames after the victory the event is done, the TP check is asked for and, when
// every id of `set` is done, the achievement is earned. A lost rematch stays armed.
struct RematchData {
    int ownId = -1;
    int group = 0;
    const char* tune = nullptr;
    const int* set = nullptr;
    int setCount = 0;
    int achievement = -1;      // CParty::achievement index earned by the whole set
};
int RunRematch(CEvent& e, const RematchData& d);

// Stairs between floors.
struct StairsData {
    int toFloor = 2;
    int x = 0, y = 0;
    int up = 1;            // up-stairs clear CDungeon::cellChecked (the arrival cell is tested)
    int raiseDeepest = 0;  // 1: CParty::deepestFloor raised to toFloor when lower
};
int RunStairs(CEvent& e, const StairsData& d);
// Writes the observed map of a floor to its working file "save/data/DTnn.ngd" (rows y,
// then x). 1 when written; a file that cannot be opened is skipped (0).
int WriteObservedMap(CDungeon& dungeon, int floor);

// Chests: image[1] the left portrait, image[2] the right one, image[3] the box
// (LoadChestPictures).
struct ChestData {
    int ownId = -1;
    int cy = 75;            // the box's row: 75, or 35 on some floors
    int item = -1;          // item id, or -1 for SkillPts
    int skillPts = 0;
    const char* caption = nullptr;  // the whole result text; null: 「item name」 + verb, or
                                    // "SkillPts." + the amount + verb for a SkillPts chest
    const char* verb = "獲得！";
};
void LoadChestPictures(CEvent& e, const char* left = STAND_VESSA, const char* right = STAND_KELWIN);
int RunChest(CEvent& e, const ChestData& d);

// Town events: step 0 starts CTown::bgm and waits 60 frames, then the pages; the ending
// page's Z press stops the tune and starts the cover, on whose covering frame the event
// ends (own id done, town active).
struct TownData {
    int ownId = -1;
    int facility = 0;         // whose backdrop: FACILITY_MAP, _SHRINE, _LIBRARY, _MANSION, _RECORDS
    int skillPts = 0;         // added on the covering frame (the library's gift)
    // A step of the class's own, drawn where the page would be; returns nothing.
    void (*special)(CEvent&, const PageTable&) = nullptr;
    // Drawn after the panels (flashes).
    void (*overlay)(CEvent&) = nullptr;
};
int RunTownScript(CEvent& e, const PageTable& t, const TownData& d);


// ---------------------------------------------------------------------------------------
// Floors 4 to 6: the kinds their events share with other floors
// ---------------------------------------------------------------------------------------

// A blood seal (a member of the blood seal set): image[1] Vessa, [2] Kelwin, [3] Bramwyn,
// [4] the seal. Page 0, the seal sliding in (step 1), the question with the plates (step
// 3), the white-out (11), the battle from page 12 (13 hands over, 14 pauses), the talk
// after it to the ending page 21 (done, TP check), or the refusal page 30 (stays armed).
struct BloodSealData {
    int ownId = -1;
    int group = 0;
    const char* tune = nullptr;
};
int RunBloodSeal(CEvent& e, const PageTable& t, const BloodSealData& d);

// The sake shard (a member of the sake shard set): the same talk on every floor, Vessa
// (image[1]) and Kelwin (image[2]); the shard is only marked done.
int RunSakeShard(CEvent& e, int ownId);

// ---------------------------------------------------------------------------------------
// Star gates (floor 9's pair and floor 20's twelve): pass with enough stars, else go back
// ---------------------------------------------------------------------------------------

// A star gate: the two-line notice over the view (fading in over 8 frames, counted in
// CSystem::work[0]), a Z press, the white flash up, then at full white the party passes to
// (x, y) when it holds at least `need` stars (achievements above 0), or goes back to the
// cell it arrived from; the flash falls and the gate ends, still armed. The gate gives
// work[0] back at 0 when it ends: other events count their flashes from it.
struct StarGateData {
    int need = 2;      // stars needed, 2 to 5 (the notice's first line names it)
    int x = 0, y = 0;  // the destination on the same floor
};
// The achievements the party holds (entries above 0).
int CountStars(const CEvent& e);
// The notice's first line for `need` stars ("二つの星を持たぬもの、" for 2), null outside 2..5.
const char* StarGateLine(int need);
int RunStarGate(CEvent& e, const StarGateData& d);

// One of Zelis's scrapbooks found on the later floors: the same four pages, Vessa and
// Kelwin; only marked done.
int RunScrapbook(CEvent& e, int ownId);

// ---------------------------------------------------------------------------------------
// Floors 7 and 8
// ---------------------------------------------------------------------------------------

// The seven chests of floor 7. The entry events of floors 8, 9, 10 and 20 arm again those
// still locked; an armed chest stays armed and an opened one stays opened (arming it
// again would give its reward twice).
enum { FLOOR7_CHEST_FIRST = 765, FLOOR7_CHEST_LAST = 771 };
// Arms the ids first..last that are EVENT_LOCKED; returns how many it armed.
int ArmLocked(CEvent& e, int first, int last);

// ---------------------------------------------------------------------------------------
// Floors 7 and 8: the newcomers' portraits, tables made from another table, and the
// white flash that fades out over a vanishing portrait
// ---------------------------------------------------------------------------------------

constexpr const char* STAND_THADDRA = "img/Chara_Thaddra_Stand.png";
constexpr const char* STAND_ORLITH = "img/Chara_Orlith_Stand.png";

// Lines of one page replaced in a table made from another (null keeps the base's line; a
// line past the base's last adds it).
struct PageLines {
    int step = 0;
    const char* line[TALK_LINES] = {};
};
// A table made from `base`: its pages with the lines of `lines` replaced and the pages of
// `extra` added (or put in place of the base's page of the same step), kept in step order.
// A member of a set that words a few lines its own way, or that adds its own ending to a
// shared beginning. The table is recorded for the text checks like every other.
PageTable Variant(const char* owner, const TalkPage* base, int count, int stride,
                  std::initializer_list<PageLines> lines, std::initializer_list<TalkPage> extra = {});
template <std::size_t N>
PageTable Variant(const char* owner, const TalkPage (&base)[N], int stride, std::initializer_list<PageLines> lines,
                  std::initializer_list<TalkPage> extra = {}) {
    return Variant(owner, base, static_cast<int>(N), stride, lines, extra);
}

// The vanishing flash: one frame more counted in CSystem::work[slot], then the white
// picture (with its alpha) added at from - factor x work[slot]; nothing once that is 0 or
// less. Set the slot to 0 when the flash starts and again when the event ends.
void DrawFadingWorkFlash(CEvent& e, int slot, int from = 255, int factor = 5);

// ---------------------------------------------------------------------------------------
// Floors 10 to 12: the barrier tiles, the colour switches and the lock consoles
// ---------------------------------------------------------------------------------------


// The panels and "%dF" with the floor's name drawn at `nameX` (the lock consoles and the
// door draw it at 424 on every floor).
void DrawDungeonPanelsAt(CEvent& e, int nameX);

// A barrier tile: on its first frame it ends at once, drawing nothing more, when the story
// switch `channel` holds exactly `passAt`; else the white flash rises (step 10), the party
// goes back to the cell it arrived from at full white (20) and the flash falls (30): 82
// frames. It never changes a state, so it tests its switch again at every arrival.
struct BarrierData {
    int channel = 0;  // SWITCH_RED, SWITCH_GREEN or SWITCH_BLUE
    int passAt = 1;
};
int RunBarrier(CEvent& e, const BarrierData& d);

// A colour switch (`flips` one story switch between 0 and 1) or the master switch
// (SWITCH_ALL: all three to 1). Pages 0-30 (image[1] left, image[2] right), the answer
// plates over page 30 held (40 slides them in, 50 reads Z/X), the pressing branch 100-110
// (its ending page flips) and the refusal 200 (PAGE_LEAVE). A colour switch's table has the
// state page twice: 20 says OFF, 21 (next 30) says ON; step 20 shows 21 while the switch
// holds 1. Both endings leave the switch event armed.
enum { SWITCH_ALL = -1 };
int RunColourSwitch(CEvent& e, const PageTable& t, int flips);
// The state page's middle line.
inline constexpr const char* kSwitchOnLine = "ON状態のようね。";
inline constexpr const char* kSwitchOffLine = "OFF状態のようね。";

// The black wipe: two black screens closing in from the left and right edges, 10 pixels a
// counter (the screen covered from 32 on).
void DrawBlackWipe(CSystem* s, int counter);
// One frame of a wipe step: closing (the counter up to 48) or opening (down to 0); on the
// frame it completes the step moves to `next` with the counter as it stands. 1 then.
int WipeStep(CEvent& e, int closing, int next);

}  // namespace ev

using ev::TalkPage;

// ---------------------------------------------------------------------------------------
// The kinds in their own files (src/events/kinds/<kind>.h, each with its worked example)
// ---------------------------------------------------------------------------------------
#include "events/kinds/binary_teleporter.h"
#include "events/kinds/black_fade.h"
#include "events/kinds/crystal_switch.h"
#include "events/kinds/memo.h"
