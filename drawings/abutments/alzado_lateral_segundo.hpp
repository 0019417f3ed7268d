#pragma once
// The second lateral elevation of an abutment's wing walls sheet, drawn 50 to the right of the
// first: the abutment seen from the side of the wing the sheet hands it (hoja.aletas[v.aleta]:
// wing record 2 for abutment 1, record 3 for abutment 2; the drawings call abutment 1's record 2
// its right wing, while the reinforcement treats that record as the left one). It mirrors the first elevation: the wing
// lies at the left, starting at the sheet origin, and the body at the right. One construction per
// wing type: "ALE" (a plain wing), "MVL" (a wall whose face follows a batter) and "A+M" (a wing
// followed by a wall stretch).
//
// Conventions:
//   - Drawing units are metres; y grows upwards. Point k is (puntos.Ptos_x[k], puntos.Ptos_y[k]).
//     The constructions write points 41 to 60, 62 to 65 and 69 ("ALE"), 41 to 60 and 69 ("MVL"),
//     41 to 64 and 69 ("A+M"); the wing sections 741 to 752 (and 761 to 772 for "A+M"); the piles
//     561 to 564 and 575 to 578. A point a construction does not set keeps its value.
//   - The wing tip is lowered by dzA12 (z of A1 minus z of A2) after the points are worked out.
//   - Each point is announced on the memo ("Procesando:Ptos[41]" …) before it is computed.
//   - Every LINE is written with the attribute record as it stands (layer "CONTORNO", hidden
//     edges of the body on "CONTORNO OCULTO", colour 0). The blinding concrete under the footing
//     is left out of the reinforcement drawing.
//   - hoja.extremos receives the view's box; with a pile foundation ("PIL") the piles are drawn
//     (one centred pile for "EFL" bodies, a row under the footing for the others).
//   - "A+M" moves point 51 onto 57 and 50 onto 49 at the end, for the dimensions that follow.
//   - What the values of `v` need (wing and body data read as numbers, the deck section's depth)
//     is checked before anything is drawn: a text that is not a number, a body type outside
//     "EC1", "EC2", "EAB", "SAB", "EFL" or a deck section the table does not hold gives one memo
//     line naming the abutment, nothing is stored or drawn and the routine returns false.
//   - Dimensions and notes are the sheet's (dibuja_aletas_estribo).

#include "drawings/abutments/pasos_estribo.hpp"
#include "drawings/abutments/valores_alzado_lateral.hpp"

bool dibuja_alzado_lateral_ale_2(datos_hoja_estribo& hoja, const valores_alzado_lateral& v);
bool dibuja_alzado_lateral_mvl_2(datos_hoja_estribo& hoja, const valores_alzado_lateral& v);
bool dibuja_alzado_lateral_am_2(datos_hoja_estribo& hoja, const valores_alzado_lateral& v);
