/*
 * Joins a roster member to the party, writes fixed values over its record, and draws the
 * recruitment notice over a held page.
 */
#include "events/kinds/recruit.h"

#include "events/kinds/prompt.h"
#include "events/kinds/steps.h"
#include "party/party.h"

namespace ev {

void Recruit(CEvent& e, int chara) {
    CParty* p = Par(e);
    // Without a party, or with an index outside 0..CHARA_COUNT-1, nothing is changed.
    if (!p || chara < 0 || chara >= CHARA_COUNT) return;
    p->joined[chara] = 1;
    p->LoadChara(chara, 0);
    if (CChara* c = p->chara[chara]) {
        // Stats are recomputed before the EXP is set, and only when the slot holds a record after
        // LoadChara.
        c->RecalcStats(0);
        c->exp = p->JoinExp();
    }
}

void WriteRecruitFields(CEvent& e, int chara, const RecruitFields& f) {
    CParty* p = Par(e);
    CChara* c = p && chara >= 0 && chara < CHARA_COUNT ? p->chara[chara] : nullptr;
    if (!c) return;
    // A negative value leaves the record's field as it is, so each -1 in RecruitFields keeps the
    // record's own value.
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

int RecruitNoticeStep(CEvent& e, const TalkPage& held, const char* text, int limit, int gap, int slide,
                      int slideFrom) {
    Rise(e, limit);
    // For example, with slide 3 and slideFrom 10, counter 14 shifts the portraits by -12 pixels.
    DrawHeldPortraits(e, held.left, held.right, held.speaker, slide ? -slide * (e.counter - slideFrom) : 0);
    DrawBalloon(e, held.speaker);
    DrawLines(held.speaker, held.line, held.LineCount(), gap);
    DrawResultBox(Sys(e), text, BOX_LOWER);
    return e.counter >= limit && Decided(e) ? 1 : 0;
}

}  // namespace ev
