#pragma once
// The shaft bars of an abutment of body type "EAB" or "SAB" in the bar-definition files, written
// through the block writer of definicion_barras_est.hpp after the corbel and parapet (from the
// counter those leave, 88). Other body types write nothing and leave the counter as it is.
//
// Items of armadura.armadura_fuste (the reader's order): [1] v_laterales, [2] v_antpost,
// [3] cercos. Blocks in the order cercos, v_laterales, v_antpost:
//   EAB: cercos 88 (one group), v_laterales 89-91, v_antpost 92-95;
//   SAB: cercos 88-89 (two groups), v_laterales 90-92, v_antpost 93-96.
// The stirrups are rectangles of CF × Bs (first bar) and CF × Bi (last bar) drawn as relative
// points about (20, 20); the vertical bars take their distribution length from the texts of Bs,
// CF, Bi and |Bs − Bi|.
//
// The shaft repeats NF times: VECES of cercos and v_antpost becomes NF, of v_laterales 2 × NF, in
// `armadura` itself. When NF is not a whole number of at least 1, or CF, Bs or Bi is not a number,
// or the left wing type is not known, the memo gets "Armadura del fuste no generada: " and the
// reason (as the sheets word it for NF and CF), no shaft block is written and the counter stays as
// it was.

#include "drawings/abutments/lineas_barras_est.hpp"

// Writes the shaft blocks of one abutment (its geometry and reinforcement records) into both files
// of `salida`.
void escribe_barras_fuste_est(salida_barras_est& salida, const datos_geometria& geometria,
                              const Ptos& puntos, datos_ARMADURA& armadura);
