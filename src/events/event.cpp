/*
 * Clean-up and drawing shared by every event: the destructor releases the pictures and sounds up
 * to the last entries the event loaded and hands the dungeon back, and DrawTalk draws a talk
 * page's two portraits sliding in with the step counter.
 */
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "platform/kit.h"

namespace {

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

CEvent::~CEvent() {
    // Clamping keeps both loops inside the arrays: a lastImage of 40 releases entries 0..31, and
    // -1 releases none.
    const int images = Clamp(lastImage, -1, EVENT_IMAGE_COUNT - 1);
    for (int i = 0; i <= images; ++i) ReleaseImage(image[i], 0);
    const int sounds = Clamp(lastSound, -1, EVENT_SOUND_COUNT - 1);
    for (int i = 0; i <= sounds; ++i) ReleaseSound(sound[i]);
    CDungeon* dungeon = eventList ? eventList->dungeon : nullptr;
    if (dungeon) {
        // A TP check asked for as the event's last act stays, so it runs next.
        if (dungeon->state != DUNGEON_TP_CHECK) dungeon->state = DUNGEON_IDLE;
        dungeon->moveFrame = 0;
    }
}

void CEvent::DrawTalk(int leftImage, int rightImage, int speaker, CSystem* system) const {
    const int left = leftImage >= 0 && leftImage < EVENT_IMAGE_COUNT ? image[leftImage] : 0;
    const int right = rightImage >= 0 && rightImage < EVENT_IMAGE_COUNT ? image[rightImage] : 0;
    const int balloon = system ? system->balloon : 0;
    const int c = counter;
    // The speaking portrait is drawn in full colour and the listener tinted grey; the portraits
    // move 4 pixels per frame of counter, so at counter 5 the left one sits at x = 4.
    if (speaker == 0) {
        DrawImage(4 * c - 16, 30, left, 1);
        SetDrawTint(170, 170, 170);
        DrawImage(4 * c + 340, 30, right, 1);
        SetDrawTint(255, 255, 255);
        SetBlendMode(BLEND_ALPHA, 200);
        DrawImage(168, 200, balloon, 1);
        SetBlendMode(BLEND_NONE, 0);
    } else if (speaker == 1) {
        SetDrawTint(170, 170, 170);
        DrawImage(-4 * c, 30, left, 1);
        SetDrawTint(255, 255, 255);
        DrawImage(356 - 4 * c, 30, right, 1);
        SetBlendMode(BLEND_ALPHA, 200);
        DrawImageMirrored(88, 200, balloon, 1);
        SetBlendMode(BLEND_NONE, 0);
    }
}
