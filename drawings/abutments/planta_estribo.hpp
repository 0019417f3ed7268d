#pragma once
// The plan sheet of an abutment: the abutment seen from above, drawn in its own frame (the wall
// line parallel to x, B/c long; the skewed wings run along the road axis at the skew angle from
// the y direction; nothing is turned by the azimuth, which is only written as the axis text). The
// sheet itself is `dibuja_planta_estribo` (pasos_estribo.hpp, where the driver finds every sheet);
// this header holds its pile drawers.
//
// Conventions:
//   - Drawing units are metres; y grows from the span towards the backfill. c and s are the skew
//     cosine and sine of the abutment's entry of replanteo_1. AjustesEstribos.esviaje_en_zapata
//     skews the wall, wings, seat, transition slab and axis points; esviaje_en_estribo the footing
//     and the columns of EAB and SAB bodies; losa_transicion draws the transition slab.
//   - Wings: the plan's left end shows wing A, its right end wing B: wing records 2 and 1 for
//     abutment 1, 3 and 4 for abutment 2. The plan is drawn for abutments 1 and 2 only.
//   - Points stored: 101-131 (outline), 301-312 (seat steps; EC2 only 301-304, 306, 307, 310,
//     311), 340-344 (the last column drawn), 401-412 (copies of front-elevation points), 561-566
//     (piles), 801-804. Each point but 106, 123 and 801-804 is announced on the memo by its trace
//     text ("Procesando:Ptos[101]" …) before it is stored.
//   - Written into the sheet's copy of the records: separacion_neoprenos of abutments 1 and 2
//     (spacing of their first and last bearing) and, for EAB and SAB, Bi = Bs + (he1 − Hc)/P.
//   - Bad data (an abutment other than 1 and 2, a deck section the table does not hold, a skew
//     cosine of 0, a value read as a number that is not one, a batter P of 0): one memo line
//     naming the abutment and nothing is drawn. Bad column data (NF not a whole number of at least
//     1, SF or CF not numbers) leave the columns out, bad pile data the piles, each with its memo
//     line; the rest of the plan is drawn. A bearing count of the other abutment (1 or 2) that its
//     records do not hold leaves its spacing as it was, with a memo line.

#include "drawings/abutments/pasos_estribo.hpp"

// The pile group of abutment n under the footing with corners 112 (rear left), 113 (front left)
// and 114 (front right): up to three rows (npz; more are not drawn) of npy piles of diameter D at
// spacing dpy across and dpz between rows, the first pile at
// (xm − (npy − 1)(dpy + D/2)/2 + D, ym − (npz − 1)(dpz + D/2)/2 + D), (xm, ym) the middle of the
// footing; circles of radius D/2 on the record's layer. Points 561-566 hold the first and the last
// pile of each row. A diameter, dpy or dpz that is not a number, or npy, npz that are not whole
// numbers: a memo line naming the abutment, no pile drawn, false.
bool dibuja_pilotes_planta_estribo(TArchivoTexto& f, int n, Ptos& puntos, Reg_AtribDXF& atrib,
                                   const TGeometriaEstribos& geometria, double x112, double y112,
                                   double x113, double y113, double x114, double y114);

// The single pile row of an EFL abutment n on layer "CONTORNO OCULTO": npy piles at spacing dpy
// centred between x102 and x110 (for x102 ≤ x110), half-way between y109 and y124; points 561
// (first) and 562 (last). Bad data as above.
bool dibuja_fila_pilotes_planta_estribo(TArchivoTexto& f, int n, Ptos& puntos, Reg_AtribDXF& atrib,
                                        const TGeometriaEstribos& geometria, double x102,
                                        double y124, double y109, double x110);
