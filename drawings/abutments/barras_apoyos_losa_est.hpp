#pragma once
// The last three families of an abutment's bar-definition files, written for every body and
// foundation type through the block writer of definicion_barras_est.hpp:
//
// - the bearing plinths (armadura_apoyos), positions 98 and 99: [1] cercos_longitudinal and [2]
//   cercos_transversal, as closed stirrups about the base (10, 10) or, with "Armado con barras",
//   as bars (98 along the front elevation's points 1022-1025, 99 as an open U). Their VECES is
//   set afresh before writing: 98 the number of bearings with "Armado con cercos", else 1; 99 the
//   number of bearings; either doubled when 0 < SEP_V < 1. The value stays in the record. The
//   stirrup widths grow with the item's N1; an item with bars but no N1 leaves its block out with
//   "Armadura bajo apoyos: falta el número de barras de la posición <p>, no se genera" on the
//   memo, its number still used.
// - the corbel reinforcement (armadura_mensula [3] refuerzo), position 100, along the right wing.
// - the transition slab (armadura_losa_transicion [1..4]: long_sup, long_inf, trans, ancla),
//   positions 110-113 from the plan (117-120) and sections (417-422) points; trans leaves
//   VECES = 2 in the record.
//
// Every block is on "INF" with '+' on both sides; its final polyline is the placeholder line.

#include "drawings/abutments/lineas_barras_est.hpp"

// Positions 98 and 99. The counter is set to 98 and the memo gets "Generando armadura 98" twice
// before the first block; it is left at 100. `con_cercos` and `con_barras` are the states of
// "Armado con cercos" and "Armado con barras" of the data form.
void escribe_barras_apoyos_est(salida_barras_est& salida, const datos_geometria& geometria,
                               const Ptos& puntos, datos_ARMADURA& armadura, bool con_cercos,
                               bool con_barras);

// Position 100 at the current counter (which runs on from 99); the footing points of the
// distribution line follow the body type and the initial polyline the right wing type.
void escribe_refuerzo_mensula_est(salida_barras_est& salida, const Ptos& puntos,
                                  const datos_ARMADURA& armadura);

// Positions 110-113. The counter is set to 110 and the memo gets "Generando armadura 110" first;
// it is left at 114 with "Generando armadura 114" on the memo.
void escribe_barras_losa_transicion_est(salida_barras_est& salida, const Ptos& puntos,
                                        datos_ARMADURA& armadura);
