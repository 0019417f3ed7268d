#pragma once
// The bearing-beam bars of an abutment of body type "EAB", "SAB" (first arrangement) or "EFL"
// (second arrangement) in the bar-definition files (label path armadura_cargadero), written
// through the block writer of definicion_barras_est.hpp. "EC1" and "EC2" write nothing.
//
// Items of armadura.armadura_cargadero (the reader's order): [1] cercos, [2]
// longitudinal_superior, [3] longitudinal_inferior, [4] longitudinal_laterales (also the
// "(HORIZONTAL EXT)" and "(VERTICALES)" blocks), [5] piel.
//
// Order: the stirrup block (seven groups, one per stretch of the chain P1015, P1038, P1275, P1036,
// P1037, P1276, P1039, P1035; stirrups are W x H rectangles of relative points about (10, 10),
// W = Bt + entrega + junta + 0.3, H the depth of each end of the stretch below P1033 (first
// arrangement) or P1016 (second)); then, by the text under "*TIPO_CARGADERO_E<n>", the top, skin
// and side blocks of type "1" or "0"; then the bottom bars. A skin block of three or two groups
// uses as many numbers; the first arrangement's skin bars are left out (their number used) when
// Y[1027] equals Y[1024]. After every block the counter advances and the memo gets
// "Generando armadura " + counter.
//
// Bad data never leaves a block the setting-out would misread:
// - a stirrup side above 10 m (the relative values would turn negative) or a Bt that is no number
//   refuses the stirrup block: a memo line naming its position, its seven numbers still used;
// - a left wing type other than "ALE", "MVL" and "A+M" (the distribution line of the longitudinal
//   blocks depends on it) leaves those blocks out with a memo line, their numbers still used.

#include "drawings/abutments/lineas_barras_est.hpp"

// Writes the bearing-beam blocks of abutment n from the counter as it stands (21 after the wall
// family); before the first block the memo gets "Generando armadura " + counter. Other body types
// leave the counter and the memo untouched.
void escribe_barras_cargadero_est(salida_barras_est& salida, int n,
                                  const datos_geometria& geometria, const Ptos& puntos,
                                  datos_ARMADURA& armadura);
