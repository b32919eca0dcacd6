// Gideral's forms (174, and his rematch 208), kept in his work area: his turn reads and
// grows them, the form changes 390 and 391 rewrite them.
//
//   work[3]        the form: FIRST_FORM, FormOf(k) for element form k, LAST_FORM
//   work[4]        the turns spent in the form (his turn counts them; a change clears it)
//   work[5 + 2k]   1 while element form k is still to be beaten, 0 once it is
//   work[6 + 2k]   element form k's HP pool: the HP he has when he takes that form
//
// The element forms are k = 0-5: heat, cold, wind, nature, arcane and soul. A form number
// (work[3]) is never used as an index: FormOf and ElementOf go between the two.
#pragma once

#include "enemies/enemy.h"

namespace gideral {

enum {
    FORM_ENTRY = 3,        // work[3]
    TURNS_IN_FORM = 4,     // work[4]
    FIRST_FORM = 0,
    ELEMENT_FORMS = 6,
    LAST_FORM = 7,
};

constexpr int FormOf(int k) { return k + 1; }
constexpr int ElementOf(int form) { return form - 1; }
constexpr bool IsElementForm(int form) { return form >= FormOf(0) && form <= FormOf(ELEMENT_FORMS - 1); }

inline int& Form(CEnemy& e) { return e.work[FORM_ENTRY]; }
inline int& TurnsInForm(CEnemy& e) { return e.work[TURNS_IN_FORM]; }
inline int& Unbeaten(CEnemy& e, int k) { return e.work[5 + 2 * k]; }
inline int& Pool(CEnemy& e, int k) { return e.work[6 + 2 * k]; }
inline int Form(const CEnemy& e) { return e.work[FORM_ENTRY]; }
inline int Unbeaten(const CEnemy& e, int k) { return e.work[5 + 2 * k]; }

// The constructor's preset: every element form unbeaten, each pool at its start.
inline void PresetForms(CEnemy& e, const int (&pools)[ELEMENT_FORMS]) {
    for (int k = 0; k < ELEMENT_FORMS; k++) {
        Unbeaten(e, k) = 1;
        Pool(e, k) = pools[k];
    }
}

}  // namespace gideral
