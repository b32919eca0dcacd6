/*
 * Draws the question box, the two answer plates and the result box, and turns Z and X presses into
 * CHOICE_* values. QuestionStep reads the keys from the first frame while its plates slide in from
 * the left. PagePromptStep holds the keys back until its plates from the right have settled and
 * the step has moved to answerStep.
 */
#include "events/kinds/prompt.h"

#include "app/system.h"
#include "events/kinds/steps.h"
#include "events/kinds/talk_page.h"
#include "platform/kit.h"

namespace ev {

int ReadChoice(const CEvent& e) {
    // Decide is checked first, so a frame with both keys pressed counts as the first answer.
    if (Decided(e)) return CHOICE_FIRST;
    if (Cancelled(e)) return CHOICE_SECOND;
    return CHOICE_NONE;
}

void DrawQuestion(CSystem* s, const char* question) {
    // A null CSystem draws image handle 0, and a null question draws as an empty string.
    DrawImage(160, 160, s ? s->lllChoices : 0, 1);
    DrawFormattedText(182, 162, kWhite, "%s", question ? question : "");
}

void DrawPlatesFromLeft(CSystem* s, const char* first, const char* second, int c) {
    const int plate = s ? s->lChoices : 0;
    DrawImage(60 + 40 * c, 190, plate, 1);
    DrawImage(60 + 40 * c, 212, plate, 1);
    DrawFormattedText(70 + 40 * c, 192, kWhite, "%s", first ? first : "");
    DrawFormattedText(70 + 40 * c, 214, kWhite, "%s", second ? second : "");
}

void DrawPlatesFromRight(CSystem* s, const char* first, const char* second, int baseX, int c) {
    const int plate = s ? s->lChoices : 0;
    DrawImage(baseX - 40 * c, 300, plate, 1);
    DrawImage(baseX - 40 * c, 324, plate, 1);
    DrawFormattedText(baseX + 12 - 40 * c, 302, kWhite, "%s", first ? first : "");
    DrawFormattedText(baseX + 12 - 40 * c, 326, kWhite, "%s", second ? second : "");
}

int QuestionStep(CEvent& e, const char* question, const char* first, const char* second) {
    const int c = Rise(e, 8);
    DrawQuestion(Sys(e), question);
    DrawPlatesFromLeft(Sys(e), first, second, c);
    return ReadChoice(e);
}

int PagePromptStep(CEvent& e, int answerStep, const char* first, const char* second, int firstStep,
                   int secondStep) {
    enum { PLATES_IN = 5 };
    const int answering = e.step == answerStep;
    // On answerStep the counter is not read. c stays at 5, so the plates stand at x 620 - 200 =
    // 420.
    const int c = answering ? PLATES_IN : Rise(e, PLATES_IN);
    DrawPlatesFromRight(Sys(e), first, second, 620, c);
    if (!answering) {
        // The counter is carried as 5 into answerStep, so the next frame takes the answering
        // branch with the plates already in place.
        if (c >= PLATES_IN) Goto(e, answerStep, PLATES_IN);
        return CHOICE_NONE;
    }
    const int choice = ReadChoice(e);
    if (choice == CHOICE_FIRST) Goto(e, firstStep, TALK_SLIDE);
    else if (choice == CHOICE_SECOND) Goto(e, secondStep, TALK_SLIDE);
    return choice;
}

void DrawResultBox(CSystem* s, const char* text, int form) {
    const int box = s ? s->lllChoices : 0;
    // Any form other than BOX_LOWER draws the upper form.
    if (form == BOX_LOWER) {
        DrawImage(160, 180, box, 1);
        DrawFormattedText(188, 182, kWhite, "%s", text ? text : "");
    } else {
        DrawImage(160, 160, box, 1);
        DrawFormattedText(182, 162, kWhite, "%s", text ? text : "");
    }
}

}  // namespace ev
