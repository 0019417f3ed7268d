#pragma once
// Cambers and the simplified vibration check of a twin-girder deck ("Deformaciones" step of the
// SLS window), from the displacement texts the frame program's output was converted to, and the
// reader of the camber listing for the charts.
//
// Deck: N spans of D bars, bar b = 1 .. N·D, stations 1 .. N·D + 1; the element of girder g and
// bar b is its girder bar (etiquetas_barras_bj.hpp). Texts in K + "OUT/", K = carpeta_k4p_bj()
// + "/":
//   "DESPLAZAMIENTOS_FlechasTcero.txt"      permanent loads, time zero          (cambers)
//   "DESPLAZAMIENTOS_FlechasTinfinito.txt"  permanent loads, time infinity      (cambers)
//   "Dz_ELSSCFR.txt"                        envelope of the frequent live loads (vibration)
// An element's block starts at the first line that holds it; the vertical displacement u (mm) is
// the fourth field from the end of a line (field nc − 3 of nc); the following station lines have
// four fields or more.
//
// Cambers (BaseObra + ".CON"), per girder g and span j: the support values D_s = −u of the first
// line of the span's first bar and D_e = −u of the last station line of its last bar; at each
// interior station i = 2 .. D (start of bar (j − 1)·D + i) in both texts
//   δ = −u − (D_s + (D_e − D_s)·(i − 1)/D)       (deflection from the chord, mm)
//   Δ = δ∞ − δ0;  r = (1000·L/K)/|Δ|, K = 1500, 900, 600 for road types 1, 2, 3; r = 1 when it
//   exceeds 1 by more than 1e-5 or when Δ = 0;  camber = δ0 + r·Δ;  flag "\u00AD! " when r < 0.5.
// L and x are measured along the girder (plan distance point to point of the girder's setting-out
// coordinates). An element not found in a text shows "No se ha encontrado la barra <label>"; its
// interior point is left out of the listing (its support values count as 0).
//
// Vibration (BaseObra + ".VIB"), per span j: m = the smallest (most downward) u over every girder
// and bar of the span (the element's line and the lines after it; a line of fewer than three
// fields is passed over, two in a row or the end of the text end the scan); L = chainage
// difference of the span's supports; flagged " ! " when |m|/1000 > L/K, K = 1200 footbridge,
// 1000 otherwise.

#include "bridges/composite/listados_seccion_mixta.hpp"
#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "common/tabla.hpp"

class SalidaEstado;

// Camber per girder (1 .. 20) and bar: [g][b][1] at the start of bar b, [g][b][2] at its end (mm).
using TablaContraflechasBJ = TablaFija<TValoresBarraSeccion, 1, kMaxVigasBJ>;

// The "Deformaciones" step: writes ".CON" and ".VIB". `barra_paso` gets the step titles and
// "Posproceso acabado", `barra_accion` the sub-tasks (null: the principal status sink).
// A value that is not a number halts with "Error al leer flecha a tiempo cero en <path> en barra
// <label>" (support values of both texts, interior values of time zero), "Error al leer flecha a
// tiempo infinito en <path> en barra <label>" (interior values of time infinity) or "Error al
// leer de <path> en barra <label>" (vibration).
void posproceso_contraflechas_bj(SalidaEstado* barra_paso = nullptr,
                                 SalidaEstado* barra_accion = nullptr);

// Reads the cambers of BaseObra + ".CON" for girders 1 .. vigas and bars 1 .. vanos·divisiones:
// per girder its head ("   VIGA IZQUIERDA", "   VIGA DERECHA", "   VIGA <g + 1>"), 4 lines
// skipped, per span 2 lines skipped and D + 1 station lines, the camber read after column 65.
// Line j (1 .. D + 1) of span k is the start of bar (k − 1)·D + j (j ≤ D) and the end of bar
// (k − 1)·D + j − 1 (j ≥ 2). A missing
// ".CON" shows "ELS Deformaciones no calculado" and halts; a missing head halts (header search).
void lee_contraflechas_bj(int vanos, int divisiones, int vigas, TablaContraflechasBJ& contraflechas);
