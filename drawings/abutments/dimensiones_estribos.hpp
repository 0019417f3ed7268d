#pragma once
// The dimensions of abutments 1 and 2 that follow from levels rather than from the data, computed
// once the setting-out table of the abutments (replanteo_estribos.hpp) and the deck sections are
// there. For abutment n, with Z(P) the level of point P of the setting-out table, C its foundation
// level and w the first geometry value of the deck's first section (abutment 1) or last section
// (abutment 2), all in metres:
//   Hm = Z(CO) - C, Ht = Z(AO) - Z(CO), Ht1 = Z(A1) - C, Ht2 = Z(A3) - C, Ht3 = Z(AO) - C,
//   bl = the transition-slab thickness of the data window's settings (AjustesEstribos.bl) as typed,
//   Bz = 2 · resguardo_transversal + w when taken from the deck (Bz "CPA", always for EFL),
//   Hl1 = Hl; Hl2 = Ht3 - Hm - Hl1 + Hc (EAB, SAB) or Ht3 - Hl (EFL); Bs = bl + Bt + entrega +
//   junta (EFL), and an EFL body then has its footing texts and both clearances set to 0.
// The body type selects the rules (exact text "EC1", "EC2", "EAB", "SAB" or "EFL"; any other
// leaves the abutment as read). Every text written is normalised by convierte_formato_dato under a
// name, each step announced on the menu memo; Ht1 to Ht3 are kept unrounded. The data window's
// geometry grid (StringGrid1 / StringGrid2, column 1) gets Bz (row 8), Hm (16), Ht (18) and bl (29)
// as normalised (three decimals: the general format they are worked out in, up to 15 digits, does
// not fit the cell). Abutments 3 to 10 are never touched. An empty text reads as 0 with a memo line
// (real_replanteo).

#include "drawings/abutments/datos_estribos.hpp"

// Completes geometria[1] and geometria[2]; ends with the memo line "Proceso de lectura de datos :
// Concluida" twice and muestra_tabla_replanteo_estribos.
void calcula_dimensiones_estribo(TGeometriaEstribos& geometria,
                                 const tabla_replanteo_estribos& tabla,
                                 const TCotasCimentacion& cotas,
                                 const TSeccionesTableroEst& secciones);
