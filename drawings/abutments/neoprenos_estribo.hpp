#pragma once
// The bearings sheet of an abutment (`dibuja_neoprenos_estribo`, declared in pasos_estribo.hpp):
// one bearing of the abutment at five times size, since all its bearings share one type. An
// elastomeric pad (tipo_definitivo "0", notched top, or "1", with its upper plinth) is drawn
// here: its elevation between the two seats of the first bearing and its plan below it, with
// their dimensions and notes (detalle_apoyo_estribo.hpp). A catalogue bearing (type 2 or more)
// is the catalogue detail's (detalle_teflon_estribo.hpp). Any other type draws nothing.
//
// Frame: the bearing's axis xc = x0 + 10; a pad value v in millimetres is drawn as v/200, its
// half as v/400; plinths overhang the pad by m = 0.25 each side; the seats slope by
// s = sin(angulo_peralte) from the axis; the lower seat on the axis is (xc, y0), the upper one
// D5 = 5·(ZNeopS − ZAP) of the first bearing above it, and the pad is centred between them.
//
// Points of `puntos` (drawing units), every one announced on the memo before it is stored:
//   elevation 201-205 and 212-220; type "1" its upper plinth 206-211; type "0" leaves in 206-209
//   the corners of the two notches right of the axis;
//   plan 230-238: the plinth's corners 230-233 and the pad's 234-237 with its centre 238 for a
//   rectangular pad; the bounding squares of the two circles, with the centre at 236, for a
//   circular one (largo 0, diameter ancho), centred on (xc, y0 − 5).
// Layers: NEOPRENOS for the outlines, EJES for the axes, CUADROS(LINEAS) for the grid of a
// rectangular type "0" pad (lines every 0.1 across and along it); a circular pad is hatched by
// a horizontal and a vertical chord every 1° (type "0") or 10° (type "1"). The record is left on
// NOTAS.
//
// Bad data (an abutment outside 1-10, a type or value that is not a number, a pad of no size, a
// pad too large to hatch) draw nothing: one memo line names the abutment and its bearing.

#include "drawings/abutments/pasos_estribo.hpp"

// Step of the grid over a rectangular pad, drawing units.
inline constexpr double kPasoRejillaNeopreno = 0.1;
// Overhang of each plinth beyond the pad in the detail, drawing units (5 × 0.05).
inline constexpr double kVueloMesetaDetalle = 0.25;
