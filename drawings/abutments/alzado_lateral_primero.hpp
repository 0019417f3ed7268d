#pragma once
// The first lateral elevation of an abutment's wing walls sheet: the abutment seen from the side of
// the wing drawn first, the body cut along the road axis at the left and the wing (or the wall
// stretch of "MVL") running to the right of the sheet origin. One construction per wing type:
// "ALE" a plain wing, "MVL" a wall whose face follows a batter, "A+M" a wing followed by a wall
// stretch. The sheet (aletas_estribo.hpp) works out the elevation's values, calls the construction
// of the wing's type and then writes the dimensions and notes from the points left here.
//
// Conventions:
//   - Drawing units are metres; y grows upwards. Point 71 is the sheet origin (hoja.x0, hoja.y0).
//   - The wing shown is hoja.aletas[v.aleta]: wing record 1 for abutment 1 and 4 for abutment 2.
//     The drawing titles abutment 1's as its left wing; the reinforcement of the abutments calls
//     the same record its right wing. Both are kept as they are.
//   - Values read of abutment hoja.k's body record: tipo, cimentacion, Hl1, Hl2, Hz, angulo_inf
//     (degrees; t = tan of it is the batter of the back face), alt_muro (SAB), Ht2, he2,
//     resguardo_longitudinal ("MVL"); of the wing: L, Ca, Cp, Cf, ba, p, ly; g3 is geometria[3] of
//     the abutment's deck section (the bearing seat lies g3 + 0.05 below the origin's level).
//   - Points written: 71 to 90 and 99; "A+M" also 92 to 94. Wing sections: 701 to 712 (rectangles
//     for "ALE" and "A+M", trapezoids for "MVL"), 721 to 732 (trapezoids, "A+M"). A trapezoid has
//     a vertical left side, a top `ba` wide and a bottom `ba` + h / p wide when p > 0 (else `ba`).
//     The piles write 561 to 564 and 575 to 578 (pilotes_estribo.hpp). Each computed point is
//     announced on the memo by its text ("Procesando:Ptos[71]" …) before it is stored, except
//     90, 99 and the 81 of "ALE".
//   - Before the dimensions, "MVL" moves point 78 to 87 and 79 to 86, and "A+M" moves 74 to 79 and
//     73 to 78; the point table keeps the moved values.
//   - Outlines go on "CONTORNO" (visible) and "CONTORNO OCULTO" (hidden edges); the blinding
//     concrete under the footing is drawn unless hoja.con_armadura, on the layer current at that
//     point. The extents of the view are written into hoja.extremos before the piles.
//   - Bad data (a body type outside "EC1", "EC2", "EAB", "SAB", "EFL", a value read as a number
//     that is not one, a deck section the table does not hold): one memo line naming the abutment,
//     nothing stored or drawn, false. Piles whose data the pile routines refuse are left out with
//     their own memo line; the elevation is still drawn.

#include "drawings/abutments/pasos_estribo.hpp"
#include "drawings/abutments/valores_alzado_lateral.hpp"

// Three wing sections on layer "CONTORNO", standing on the level y with their left sides at
// x + d, x + d + 5 and x + d + 10 and heights h[0], h[1], h[2], stored four points each from point
// `primero` on: bottom left, bottom right, top right, top left. Trapezoids when p > 0 (the bottom
// h / p wider than the top `ba`), rectangles of width `ba` otherwise. Lines: bottom, right side
// (drawn from the top), top, left side.
void dibuja_secciones_aleta_estribo(TArchivoTexto& f, Ptos& puntos, Reg_AtribDXF& atrib,
                                    int primero, double x, double d, double y, double ba,
                                    double p, const double (&h)[3]);

// "ALE": the wing with three rectangular sections of heights Ca, Cf and their mean.
bool dibuja_alzado_lateral_ale_1(datos_hoja_estribo& hoja, const valores_alzado_lateral& v);
// "MVL": the wall with three trapezoidal sections.
bool dibuja_alzado_lateral_mvl_1(datos_hoja_estribo& hoja, const valores_alzado_lateral& v);
// "A+M": the wing with its three rectangles, then the wall stretch with its three trapezoids.
bool dibuja_alzado_lateral_am_1(datos_hoja_estribo& hoja, const valores_alzado_lateral& v);
