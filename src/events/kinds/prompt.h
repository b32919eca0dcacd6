// Prompts: the question box with its two answer plates, the dialogue form's plates over a
// held page, and the result box.
//
// Worked example: the stairs' question (the plates slide in over 8 frames; the keys count
// from the first frame, Z before X).
//
//   const int choice = ev::QuestionStep(*this, "上の階層に移動しますか？", "する…Ｚｷｰ", "しない…Ｘｷｰ");
//   if (choice == ev::CHOICE_FIRST) ev::Goto(*this, 1);
//   else if (choice == ev::CHOICE_SECOND) return ev::HandBack(*this);
//
// Over a held page (chests, switches): ev::DrawHeldPage, then
// ev::PagePromptStep(*this, 5, "開ける…Ｚｷｰ", "やめる…Ｘｷｰ", 10, 20).
#pragma once

#include "events/event_list.h"

namespace ev {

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

}  // namespace ev
