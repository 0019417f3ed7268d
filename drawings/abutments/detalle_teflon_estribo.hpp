#pragma once
// The catalogue bearing (pot bearing with its PTFE slide: tipo_definitivo 2 free, 3 fixed, 4
// guided, or any other number of 2 or more, drawn as the free one) in the bearings sheet, at five
// times the sheet's size: the section "SECCION A-A" across the top plate's width ws, the section
// "SECCION B-B" along its length ls, and a plan with the plate outline, the hidden pot and the
// bolt symbols; then its dimensions and titles (notas_teflon_estribo.hpp).
//
// Frame, the bearings sheet's: the axis xc = x0 + 10 of every view, the lower seat of section
// A-A at y0, the seats sloping by s = sin(angulo_peralte) of the abutment, D5 = 5·(ZNeopS − ZAP)
// of the abutment's first bearing and the bearing centred on y0 + D5/2; plinths overhang by 0.25.
// Every catalogue value v (millimetres) is drawn as v/200. Section B-B stands at dy =
// −8 − (da/400)·s from section A-A, the plan centre at 2·dy.
//
// Points of `puntos`: section A-A 351-398 (the front elevation's bearing figure 251-298 raised by
// 100) with the guide key 550-557 (type 4), section B-B 451-498 (raised by 200; no key), the plan
// 513-535. Lines and circles go to the sheet's entity file on NEOPRENOS (the plan's hidden pot on
// CONTORNO OCULTO, its outline and bolts on CONTORNO, its axes on EJES); the dimensions are laid
// out with the dimension offset "SP_0" of the DXF settings halved, restored afterwards on every
// path (also when a dimension throws). The record is left on layer NOTAS.
//
// Bad data (a type that is not a number or below 2, a catalogue value or setting-out level that
// is not a number, a bearing whose catalogue row was not found, a band too large to hatch, an
// "SP_0" that is not a number) draw nothing: one memo line names the abutment and the bearing.

#include "drawings/abutments/pasos_estribo.hpp"

// Step of the hatch lines of the detail's band, drawing units.
inline constexpr double kPasoRayadoDetalleTeflon = 0.01;

// Draws the catalogue-bearing detail of abutment hoja.k at the sheet origin (hoja.x0, hoja.y0).
void dibuja_detalle_teflon_estribo(datos_hoja_estribo& hoja);
