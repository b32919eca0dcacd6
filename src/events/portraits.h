// The portraits of the event scenes, by their file names: every character who speaks in an
// event, one line each. A new speaker is one more line here (and the picture's line in the
// asset manifest).
#pragma once

namespace ev {

// The playable characters.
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
// The newcomers of floors 7 and 8.
constexpr const char* STAND_THADDRA = "img/Chara_Thaddra_Stand.png";
constexpr const char* STAND_ORLITH = "img/Chara_Orlith_Stand.png";
// The speakers of floors 10 to 12.
constexpr const char* STAND_DRUSK = "img/Chara_Drusk_Stand.png";
// The newcomers and speakers of floors 13 to 16.
constexpr const char* STAND_NESSARET = "img/Chara_Nessaret_Stand.png";
constexpr const char* STAND_TAMSK = "img/Chara_Tamsk_Stand.png";
constexpr const char* STAND_BOLVI = "img/Chara_Bolvi_Stand.png";
constexpr const char* STAND_ORMELDA = "img/Chara_Ormelda_Stand.png";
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
// The people of floors 17 to 20 and the finale, and the members not named above.
constexpr const char* STAND_MAVISK = "img/Chara_Mavisk_Stand.png";
constexpr const char* STAND_POMELINE_A = "img/Chara_PomelineA_Stand.png";
constexpr const char* STAND_POMELINE_B = "img/Chara_PomelineB_Stand.png";

}  // namespace ev
