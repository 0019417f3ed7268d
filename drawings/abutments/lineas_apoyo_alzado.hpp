#pragma once
// The bearing lines of abutments 1 and 2 as the front elevation works them out
// (alzado_frontal_estribo.hpp) and its body outlines read them (contornos_alzado_estribo.hpp).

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
