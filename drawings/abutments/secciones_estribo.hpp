#pragma once
// The cross section 1-1 of an abutment (dibuja_secciones_estribo, declared with the other steps in
// pasos_estribo.hpp): the back wall with the bearing seat, the front face down to the footing, the
// footing, the lower back face sloped by angulo_inf, the bracket with the transition slab resting
// on it at a 5 % fall, the strip and the waterproofing line along the back face, the piles of a
// pile foundation, and in the geometry drawing the break line under the footing, the dimensions
// (vista_cotas_estribo::secciones) and the notes (dibuja_detalle_seccion_1_1).
//
// Layout (drawing units = metres, y up), whatever origin the caller passed: x0 is set to 400 and
// the caller sees it; point 401, the top of the back wall at its back face, stands at (x0 + 10,
// y0). Points stored in `puntos`:
//   401-402 top of the back wall (Bt wide), 403 the seat below 402 (|Ht3 − he3| down), 404 the
//   front edge of the seat (entrega_mas_junta + excentricidad further), 425 the end of
//   entrega_mas_junta on it; 414 the back face Hl1 below 401, 413 the bracket's back corner bl
//   behind it, 412 Hl2 below 413; 411 the foot of the sloped face: x Bs behind 404 (EC2: Bs +
//   entrega_mas_junta + excentricidad), y below 412 by |tan(angulo_inf) · r| with r the run left
//   between 412 and 411 (0 for EFL, whose lower back face is level); 415-422 the transition slab
//   and its bed on the bracket (417-420 the slab, falling 5 % away from the wall); 405-410 the
//   footing (405 under 404, or Bi in front of 411 for EAB and SAB; Lp toe, |Hz| deep, Lt heel);
//   426 the break of the EAB and SAB front face at the level of 411; 423 (EC2) Bi behind 410.
//
// Records written into the drawing's copies: separacion_neoprenos of abutments 1 and 2 (last minus
// first bearing position, general format) and, for EAB and SAB, Bi of the abutment
// (Bs + (he1 − Hc) / P, general format) before the points are worked out.
//
// Bad data (a field that is not a number, P of 0 for EAB and SAB) draws nothing and writes no
// record: one memo line "Sección del estribo n no dibujada: " + why. A bearing count of either
// abutment outside 1..50, or a position that is not a number, leaves that abutment's
// separacion_neoprenos as it was, with a memo line, and the section is drawn.
//
// On return the record is on layer "NOTAS" with the notes text height; the outline takes the
// colour of its layer.

#include "drawings/abutments/pasos_estribo.hpp"

// Fall of the transition slab away from the wall (5 %).
inline constexpr double kPendienteLosaTransicion = 0.05;
