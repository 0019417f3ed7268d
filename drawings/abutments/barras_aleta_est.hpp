#pragma once
// The wing-wall bars of an abutment in the bar-definition files: the right wing (label path
// armadura_aleta_der) from position 51, then the left wing (armadura_aleta_izq) from position 65.
// Each wing writes the block list of its type ("ALE", "MVL" or "A+M", compared exactly); any other
// text writes nothing for that wing. Only abutments 1 and 2 have wing types, and the lines that
// differ by abutment are chosen by that number; other abutments write no wing block.
//
// Items of armadura_aleta_der / armadura_aleta_izq (the reader's order): "ALE" [1..5]
// h_cara_tierras, h_cara_exterior, cercos_verticales, cara_superior, cara_inferior; "MVL" [6..10];
// "A+M" [11..20].
//
// The rules the three types share (the offset d, hooks, anchorages, two-group blocks) are in
// reglas_aleta_est.hpp.

#include "drawings/abutments/reglas_aleta_est.hpp"

// The wings of abutment n: right then left, each from its first position (51, 65). The counter is
// left one past the last position used (65 when the left wing writes nothing).
void escribe_barras_aletas_est(salida_barras_est& salida, int n, const Ptos& puntos,
                               datos_ARMADURA& armadura);

// The five "ALE" blocks of one wing from the current position (seven numbers).
void escribe_aleta_ale_est(salida_barras_est& salida, const lado_aleta_est& lado,
                           const Ptos& puntos);
