#pragma once
// The front elevation sheet of an abutment: the abutment seen from the front, with the deck
// cross-section of its deck section, the body outline of its type with the deck seated on it, the
// bearings, the blinding concrete, the piles and, in the geometry drawing, its dimensions and
// notes. The sheet itself is `dibuja_alzado_frontal_estribo` (pasos_estribo.hpp, where the driver
// finds every sheet); what it works out for the routines it calls is the record of
// lineas_apoyo_alzado.hpp.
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

#include "drawings/abutments/lineas_apoyo_alzado.hpp"
#include "drawings/abutments/pasos_estribo.hpp"
