#pragma once
// The bar-definition files of one abutment: the label file BaseObra + n + "Barra.Aux" and the
// bar-definition file BaseObra + "Med" + n + ".tMp1" that the setting-out of the detailing chain
// reads (its layout is summarised in drawings/detailing/replanteo_barras.hpp).
//
// A block is one bar position: "#<position>", the 15-column data line, one or more groups of four
// lines (distribution line, initial polyline, final polyline, hook line) and a line ".". Each
// group after the first uses one more position number. The families build their blocks with the
// item helpers of lineas_barras_est.hpp and hand them to escribe_bloque_barras_est, which also
// writes the Aux line.
//
// Formats: every real of a point or of the data line is fixed with 3 decimals right-aligned in 20
// characters; relative points are two-digit exponential values (" 9.6E+0000", "-1.9E+0001").

#include "drawings/abutments/datos_estribos.hpp"
#include "drawings/abutments/lineas_barras_est.hpp"

// ---- The generator ----

// Writes both files of abutment n (1..10) from its geometry, the point table and its
// reinforcement data, family by family: the foundation (footing or pile cap and piles, from 1), the
// wall or the bearing beam (from 21), the right and left wings (51, 65), the corbel and parapet
// (80) and the shaft, the bearing plinths and the corbel reinforcement (98-100), the transition
// slab (110-113). May change VECES of some items; the pile-cap family centres the pile-head
// points in `puntos`. A file that cannot be created raises ErrorES.
void escribe_definicion_barras_est(int n, TGeometriaEstribos geometria, TAletasEstribos aletas,
                                   Ptos& puntos, TArmadurasEstribos& armadura);
