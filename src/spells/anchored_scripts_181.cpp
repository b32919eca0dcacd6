// The script the enemy action 181 shares with the enemy action 334.
#include "spells/anchored_scripts.h"

using namespace anim;

namespace scripts {

void LoadBlownFlakes(CSpell* s) {
    LoadAll(s, {"img/Spell_Spell49_Graph0.png", "img/Spell_Spell49_Graph1.png", "img/Spell_Spell49_Graph2.png"},
            {});  // 0-2, 10 and 11 are loaded, not drawn
    const int strip = s->LoadPicture("img/Spell_Spell49_Graph3.png");  // 3: cut, not drawn itself
    for (int k = 0; k < 6; ++k) s->CutPicture(strip, 40 * k, 0, 40, 40);  // 4-9
    LoadAll(s, {"img/Spell_Spell16_Graph0.png", "img/Spell_Spell49_Graph11.png", "img/Spell_Spell49_Graph12.png"},
            {"wav/風04.wav"});
}

int BlownFlakes(CSpell* s, int f, Point) {
    Dim(s, f, DimGone(110));
    Pool flakes(s, 0, 250, 6);  // (age, x, y, drift, rise, cell)
    if (f == 30) {
        for (int i = 0; i < 240; ++i) {
            int* r = flakes.SpawnAt(i);
            r[0] = RandomUpTo(5) + 1;
            r[1] = PlusMinus(-100, 60);  // -160 to -40: off the left edge
            r[2] = PlusMinus(340, 40);
            r[3] = PlusMinus(0, 20);
            r[4] = RandomUpTo(120) + 30;
            r[5] = RandomUpTo(5);
        }
    }
    Pool streaks(s, 3000, 600, 3);  // (age, speed, y)
    if (In(f, 64, 90)) {
        for (int k = 0; k < 3; ++k) {
            int* r = streaks.SpawnAt(3 * (f - 64) + k);
            r[1] = RandomUpTo(48) + 30;
            r[2] = RandomUpTo(360) + 100;
        }
    }
    // Both layers are added, so which goes first does not show.
    if (f >= 30) DrawRacingStreaks(streaks, s->image[12], BLEND_ADD, 255);
    for (int i = 0; i < flakes.count; ++i) {
        int* r = flakes.Rec(i);
        if (r[0] < 1) continue;
        Rot(r[1], r[2], 0.8, 0, s->image[4 + (In(r[5], 0, 5) ? r[5] : 0)], BLEND_ADD, 255);
        ++r[0];
        r[1] += r[3];
        r[2] -= r[4] / 10;
        r[3] += 1;  // every flake is pushed right a little more each frame
        if (r[4] > -20) r[4] -= 3;
        if (r[0] % 5 == 0 && ++r[5] >= 6) r[5] = 0;
    }
    Cue(s, f, 30, {0});
    return Done(f, 110);
}

}  // namespace scripts
