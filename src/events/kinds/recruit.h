// Recruitment: the recruit protocol, the fixed values written over the newcomer's record,
// and the recruitment notice over a held page.
//
// Worked example: in a script, the notice step and the recruit of the end (script.h);
// Brakka joins with 25 TP and her box takes the key from its first frame.
//
//   constexpr ev::RecruitFields kFields = {.maxTp = 25, .tp = 25};
//   static constexpr ev::ScriptData kData = {
//       .end = {.ownId = 512, .tpCheck = 1, .recruit = 13, .fields = &kFields}, ...,
//       .noticeStep = 270, .noticeText = "Brakkaが仲間に加わった！", .noticeLimit = 1, .noticeEnds = 1};
#pragma once

#include "events/event_list.h"
#include "events/kinds/talk_page.h"

namespace ev {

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

// The recruit protocol for roster index `chara`: joined, its record read from the
// new-game data, recomputed with full SP and TP, and its EXP set to the party's join EXP.
void Recruit(CEvent& e, int chara);
// The fixed values of `f` written over the record of roster index `chara`.
void WriteRecruitFields(CEvent& e, int chara, const RecruitFields& f);
// The recruitment notice over a held page: the counter rises to `limit`, the result box
// (lower form) shows `text`; 1 on a Z press once the counter has reached the limit.
// With `slide` the two portraits move left by slide x (counter - slideFrom) pixels (the
// newcomer is led away under the unchanged balloon).
int RecruitNoticeStep(CEvent& e, const TalkPage& held, const char* text, int limit,
                      int gap = LINE_GAP, int slide = 0, int slideFrom = 0);

}  // namespace ev
