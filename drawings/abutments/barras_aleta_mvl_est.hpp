#pragma once
// The bars of a wing wall of type "MVL" in the bar-definition files: seven blocks of one line
// group each, from the current position (51-57 on the right wing, 65-71 on the left), written by
// the wing stage of barras_aleta_est.hpp with the shared rules of reglas_aleta_est.hpp (labels,
// hooks, anchorages, d).
//
// Items of the wing's table (the reader's order): [6] v_cara_tierras, [7] v_cara_exterior,
// [8] h_cara_tierras, [9] h_cara_exterior, [10] piel. Blocks, in writing order: h_cara_tierras,
// h_cara_exterior, v_cara_tierras twice (the straight bars, then the bars ending at P89 / P45),
// v_cara_exterior twice likewise, piel. Every geometry line has kind '1', every block the signs
// "+" "+" and the placeholder line as its final polyline.
//
// Points (metres): right wing 71-89, left wing 41-58, plan 101-108. Lengths in metres, hook
// angles in degrees counter-clockwise from +x.

#include "drawings/abutments/reglas_aleta_est.hpp"

// Writes the seven blocks of one wing; the counter is left seven past where it was.
void escribe_aleta_mvl_est(salida_barras_est& salida, const lado_aleta_est& lado,
                           const Ptos& puntos);
