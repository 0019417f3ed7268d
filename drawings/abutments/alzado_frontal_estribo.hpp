#pragma once
// The front elevation sheet of an abutment: the abutment seen from the front, with the deck
// cross-section of its deck section, the body outline of its type with the deck seated on it, the
// bearings, the blinding concrete, the piles and, in the geometry drawing, its dimensions and
// notes. The sheet itself is `dibuja_alzado_frontal_estribo` (pasos_estribo.hpp, where the driver
// finds every sheet); this header holds what it works out for the routines it calls.
//
// Conventions:
//   - Drawing units are metres; the sheet origin (x0, y0) is point 1 of the cross-section and
//     point 1014 of the outline. Widths along the front are divided by the skew cosine.
//   - Bearing lines: for abutments 1 and 2 (whichever abutment is drawn) the spacing S between the
//     first and the last bearing, the slope m of the line through their seat levels ZAP, rounded to
//     thousandths (halves to even) and signed so that m > 0 raises the right end of the front:
//     abutment 1's slope is negative when its last bearing is higher than its first, abutment 2's
//     when it is lower. A zero slope is +0. S = 0 (one bearing, or first and last at the same
//     position) gives m = 0.
//   - Written into the sheet's copy of the records: separacion_neoprenos (text of S), he1, he2, he3
//     (seat heights over the foundation at the left end, the right end and their mean) and
//     angulo_peralte (atan m, radians) of abutments 1 and 2; in the geometry drawing the bearing
//     positions d of the drawn abutment as positions along the front face (once per run: a second
//     call would shift them again).
//   - Bad data reaching the sheet (a bearing count of the drawn abutment outside 1..50, a text
//     read as a number that is not one, a skew cosine of 0, a deck section the table does not
//     hold, outline data the body routines refuse) writes a memo line naming the abutment and the
//     sheet is not drawn. The other abutment's bearing line (1 or 2) is left out, with a memo line,
//     when its records hold none (a project of one abutment). A body type outside "EC1", "EC2",
//     "EAB", "SAB", "EFL" writes a memo line and leaves the cross-section alone. The run goes on.

#include "drawings/abutments/pasos_estribo.hpp"

// What the front elevation worked out of the bearing lines of abutments 1 and 2; the outline and
// deck-seating routines read the slope of the abutment they draw from it.
struct lineas_apoyo_alzado {
  double m1 = 0.0;  // slope of abutment 1's bearing line
  double m2 = 0.0;  // slope of abutment 2's bearing line
  double S1 = 0.0;  // spacing between the first and the last bearing of abutment 1
  double S2 = 0.0;
  // m1 for abutment 1, m2 for abutment 2, 0 for any other abutment (no slope is worked out for
  // them).
  double pendiente(int k) const { return k == 1 ? m1 : k == 2 ? m2 : 0.0; }
};
