#pragma once
// Weld stresses and seam checks of the directional method for fillet welds (EN 1993-1-8 4.5.3.2).
// The stress routines are methods of the weld groups (soldaduras.hpp); here are the plain ones.
// Units: MPa.

#include "section/soldaduras.hpp"

// The correlation factor beta_w of the joined steel, interpolated by fy (MPa) in the table
// 235: 0.80, 275: 0.85, 355: 0.90, 420: 1.00, 460: 1.00 (the first value below, the last above).
double calcula_beta_w_soldadura(double fy);

// Design strength of the weld fu / gamma_M2 / beta_w (MPa).
double calcula_resistencia_soldadura(double fu, double beta_w, double gamma_m2);

// Verdict of a seam: the equivalent stress within fu / (beta_w gamma_M2) and |sigma_perp| within
// 0.9 fu / gamma_M2. Equality passes.
bool cumple_cordon(double tension_comparacion, double sigma_perp, double fu, double beta_w,
                   double gamma_m2);
