/*
 * Helpers every event kind is built from. They load pictures into the image entries from 1 upward,
 * zero and reach CSystem::work entries through the event's list, count frames and move steps, and
 * read KEY_DECIDE and KEY_CANCEL through the list's key input. WaitStep is Rise and Goto combined.
 */
#include "events/kinds/steps.h"

#include "app/key_input.h"
#include "app/system.h"
#include "platform/kit.h"

namespace ev {

void LoadPictures(CEvent& e, std::initializer_list<const char*> paths, int lastImage) {
    LoadPictures(e, paths.begin(), static_cast<int>(paths.size()), lastImage);
}

// Entry 0 is set to 0, and pictures fill from entry 1. Once the next entry would be
// EVENT_IMAGE_COUNT, any remaining paths are dropped. For example, three paths give image[1..3]
// and lastImage 3, while lastImage 5 gives 5; both are clamped to EVENT_IMAGE_COUNT - 1.
void LoadPictures(CEvent& e, const char* const* paths, int count, int lastImage) {
    int entry = 1;
    for (int i = 0; i < count; ++i) {
        if (entry >= EVENT_IMAGE_COUNT) break;
        e.image[entry++] = LoadImageFile(paths[i], 0);
    }
    e.image[0] = 0;
    const int last = lastImage >= 0 ? lastImage : entry - 1;
    e.lastImage = last < EVENT_IMAGE_COUNT ? last : EVENT_IMAGE_COUNT - 1;
}

void ClearSystemWork(CEvent& e, int first, int count) {
    CSystem* s = Sys(e);
    if (!s) return;
    // Indices outside work are skipped, not clamped, so a range that is partly outside clears only
    // its inside part.
    constexpr int kSize = static_cast<int>(sizeof(s->work) / sizeof(s->work[0]));
    for (int i = first; i < first + count; ++i)
        if (i >= 0 && i < kSize) s->work[i] = 0;
}

int& WorkCounter(CEvent& e, int slot) {
    // Every bad slot shares this one int, and each miss resets it to 0. A write through a bad slot
    // is therefore lost at the next miss.
    static int scratch = 0;
    CSystem* s = Sys(e);
    constexpr int kSize = static_cast<int>(sizeof(CSystem::work) / sizeof(int));
    if (!s || slot < 0 || slot >= kSize) {
        scratch = 0;
        return scratch;
    }
    return s->work[slot];
}

// With limit 4 the counter goes 1, 2, 3, 4, 4, and so on. A counter already above the limit is
// left as it is.
int Rise(CEvent& e, int limit) {
    if (e.counter < limit) ++e.counter;
    return e.counter;
}

void Goto(CEvent& e, int step, int counter) {
    e.step = step;
    e.counter = counter;
}

int Decided(const CEvent& e) {
    return e.eventList && e.eventList->keyInput && e.eventList->keyInput->IsPressed(KEY_DECIDE) ? 1 : 0;
}

int Cancelled(const CEvent& e) {
    return e.eventList && e.eventList->keyInput && e.eventList->keyInput->IsPressed(KEY_CANCEL) ? 1 : 0;
}

// With limit 24 and counter 0, the 24th call sees 24, moves to nextStep with counter 0 and returns
// 1.
int WaitStep(CEvent& e, int limit, int nextStep) {
    if (Rise(e, limit) < limit) return 0;
    Goto(e, nextStep);
    return 1;
}

}  // namespace ev
