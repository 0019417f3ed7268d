#pragma once
// The bars of a wing wall of type "A+M" (a wing part and a wall part) in the bar-definition files:
// eleven blocks using thirteen position numbers from the current position (51-63 on the right
// wing, 65-77 on the left), written by the wing stage of barras_aleta_est.hpp with the shared
// rules of reglas_aleta_est.hpp (labels with the family word "am", hooks, anchorages, d,
// two-group blocks).
//
// Items of the wing's table (the reader's order): [11] h_cara_tierras_a, [12] h_cara_exterior_a,
// [13] cercos_verticales_a, [14] cara_superior_a, [15] cara_inferior_a, [16] v_cara_tierras_m,
// [17] v_cara_exterior_m, [18] h_cara_tierras_m, [19] h_cara_exterior_m; [20] is read but no
// block uses it.
//
// Writing order: h_cara_tierras_a (two groups), then on the right wing h_cara_exterior_a (two
// groups) and h_cara_tierras_m, on the left wing the reverse; then h_cara_exterior_m, the two
// blocks of v_cara_tierras_m, the two of v_cara_exterior_m, cercos_verticales_a, cara_superior_a,
// cara_inferior_a. Geometry lines have kind '1' except the stirrup polygons of the right wing's
// cercos_verticales_a, which have kind '4'.
//
// Points (metres): right wing 71-94 and the stirrup corners 701-708, left wing 41-64 and the
// stirrup corners 761-768, plan 101-108 and 801-804. Lengths in metres, hook angles in degrees
// counter-clockwise from +x.

#include "drawings/abutments/reglas_aleta_est.hpp"

// Writes the eleven blocks of one wing; the counter is left thirteen past where it was.
void escribe_aleta_am_est(salida_barras_est& salida, const lado_aleta_est& lado,
                          const Ptos& puntos);
