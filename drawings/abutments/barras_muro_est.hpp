#pragma once
// The front-wall bars of an abutment of body type "EC1" or "EC2" in the bar-definition files
// (label path armadura_muro): thirteen blocks from position 21, written through the block writer
// of definicion_barras_est.hpp. Other body types write nothing and leave the counter at 21.
//
// Items of armadura.armadura_muro (the reader's order): [1] v_cara_tierras, [2]
// espera_v_cara_tierras, [3] refuerzo_cara_tierras (its L raises the top of its bars), [4]
// espera_refuerzo_cara_tierras, [5] vertical_cara_exterior, [6] h_cara_tierras, [7]
// h_cara_exterior, [8] piel_cargadero, [9] piel_laterales.
//
// Numbering: 21-24 the earth-face bars and their starters; 25 the exterior verticals, one
// position per stretch of the front (EC1 seven, 25-31; EC2 three, 25-27); 32 the exterior
// starters; 33 and 34 the horizontal bars (the exterior face one position per group: EC1 34-36,
// EC2 34-37); then the skin bars under the bearing beam (EC1 37, 38, 39; EC2 only 40) and the side
// skin bars and their starters (EC1 40, 41; EC2 41, 42). For EC1 with equal levels at points 1027
// and 1024 the exterior verticals and horizontals are left out, each still using one number.
// After every block the counter advances and the memo gets "Generando armadura " + counter.
//
// Points come from `puntos` (metres): the front elevation (1014-1035, 1264-1276), the wing walls
// (45-60 left, 74-89 right) and the plan (102-110, 305-312). Anchorages are those of the
// abutment concrete (lee_anclaje_estribo).
//
// The typed skin bars under the bearing beam (AjustesEstribos.piel_cargadero, "Ø0a0.00" when not
// typed) replace the point-file bars of the middle skin block only; the item is restored after
// it. The side skin bars leave VECES = 2 in item [9].
//
// The wing types must be "ALE", "MVL" or "A+M"; the caller refuses an abutment with any other
// (comprueba_tipos_aleta_est). A typed text that is not a bar notation leaves "Error" and
// "Dato de armadura no válido en Armadura de piel bajo cargadero, texto: " + text on the memo and
// that block out; its number is still used.

#include "drawings/abutments/lineas_barras_est.hpp"

// Writes the wall blocks of one abutment (its geometry and reinforcement records) into both files
// of `salida`. The counter is set to 21 and, for EC1 and EC2, the memo gets "Generando armadura
// 21" before the first block; it is left past the last number used (42 for EC1, 43 for EC2).
void escribe_barras_muro_est(salida_barras_est& salida, const datos_geometria& geometria,
                             const Ptos& puntos, datos_ARMADURA& armadura);
