#pragma once
// The piles of a pile-founded abutment under the footing of an elevation or section view: a row
// of piles spread over the footing width, or one pile centred under it (EFL bodies).
//
// Conventions:
//   - Drawing units are metres; y grows upwards. Every pile hangs kLongitudPiloteEstribo below
//     the level it starts from and has no top line (the caller's footing line closes it); its two
//     sides are continued up through the footing depth Hz in colour 8, then the colour is 0.
//   - Values read of abutment n's body record (texts): diametro (D), Hz, npz (piles in the row)
//     and dpz (the step added, with D/2, from one intermediate pile to the next).
//   - Points written (each pile overwrites them, so they hold the last pile drawn): 561/563 the
//     tops of its first and second side, 562/564 their bottoms; for the continuation inside the
//     footing the four points from `punto_empotrado` on: +2 = 561, +3 = 563, +0 and +1 those two
//     raised by Hz (575-578 in these views, 585-588 in the front elevation).
//   - The row routines set the layer "CONTORNO" on entry and leave it so.
//   - A value that is not a number (or an npz that is not a whole number): a memo line naming the
//     abutment, nothing drawn, false.
//   - The callers' other records (reinforcement flag, setting-out tables, bearings, wings, drawing
//     extents) play no part and are not passed.

#include "common/archivo_texto.hpp"
#include "drawings/abutments/datos_estribos.hpp"
#include "drawings/detailing/mediciones_despiece.hpp"
#include "dxf/entidades_dxf.hpp"

// Length of every pile below the level it hangs from, metres.
inline constexpr double kLongitudPiloteEstribo = 4.0;

// One pile with its first side at xa and its second at xb, hanging from the level yt, its sides
// continued up by Hz; on the record's layer, the three outer lines in the record's colour.
void dibuja_pilote_estribo(TArchivoTexto& f, Ptos& puntos, Reg_AtribDXF& atrib, double xa,
                           double xb, double yt, double Hz, int punto_empotrado);

// The row of piles of abutment n from the footing-bottom corner (x0, y0) to (x1, y1), laid out
// for x0 < x1: the first pile D/2 inside x0, npz − 2 intermediate piles when npz is more than 2,
// each D/2 + dpz after the previous one (independently of x1), and the last pile D/2 inside x1,
// hanging from y1. At least two piles.
bool dibuja_fila_pilotes_estribo(TArchivoTexto& f, int n, Ptos& puntos, Reg_AtribDXF& atrib,
                                 const TGeometriaEstribos& geometria, double x0, double y0,
                                 double x1, double y1);

// One pile of abutment n hanging from y0, its first side at x0 + |x1 − x0|/2 − D/2 (centred
// between x0 and x1 when x1 ≥ x0). y1 plays no part.
bool dibuja_pilote_central_estribo(TArchivoTexto& f, int n, Ptos& puntos, Reg_AtribDXF& atrib,
                                   const TGeometriaEstribos& geometria, double x0, double y0,
                                   double x1, double y1);
