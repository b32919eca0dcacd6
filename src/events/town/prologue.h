// The prologue's pictures (event 0), in the order of its picture entries: the title asks for
// them to be decoded first from the title's first frame, before a new game's prologue loads them.
#pragma once

inline constexpr const char* kProloguePictures[] = {
    "img/Town_BackGround_Harrowfield.png", "img/Chara_Gideral_Stand.png", "img/Chara_Vessa_Stand.png",
    "img/Chara_Odrana_Stand.png",          "img/Chara_Ilvette_Stand.png", "img/Event_EV0_Graph6.png",
    "img/Chara_Kelwin_Stand.png",          "img/Chara_Bramwyn_Stand.png"};
