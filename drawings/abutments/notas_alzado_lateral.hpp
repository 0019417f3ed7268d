#pragma once
// The notes of the two lateral elevations of an abutment's wing walls sheet, one routine per wing
// type and elevation, called by the sheet after it has drawn the elevation and its dimensions: the
// setting-out marks (A3 and A4 for the elevation drawn first, A1 and A2 for the one drawn second),
// the foundation level, the title with "ESCALA 1:50" and the units note, the blinding-concrete
// note and the section-cut marks ("2", and "3" for "A+M").
//
// What they read of the sheet record (it stands for the view parameter list): the entity file,
// the points of `puntos` the elevation left, `atributos`, `k`, `cotas[k]` and the body type of
// `geometria[k]` ("EFL" moves the foundation-level label to another point; nothing else depends on
// it). Title: the first elevation is "ALZADO LATERAL IZQUIERDO" for abutment 1 and "ALZADO LATERAL
// DERECHO" for any other; the second elevation has the two exchanged. Text heights: the marks
// altura_texto_cotas, the title altura_texto_titulo, the other texts altura_texto_notas. The cut
// marks go on layer EJES.
//
// On return: the "ALE" routines leave the record on layer NOTAS, the others on EJES; the first
// "MVL" routine leaves the text height at 0.1, the others the height the axis-end marks leave.
// No input is validated: the points are reals and the labels are written as they stand.

#include "drawings/abutments/pasos_estribo.hpp"

// Second elevation (points 41 to 65).
void dibuja_notas_alzado_lateral_A1_ALE(datos_hoja_estribo& hoja);
void dibuja_notas_alzado_lateral_A1_MVL(datos_hoja_estribo& hoja);
void dibuja_notas_alzado_lateral_A1_AM(datos_hoja_estribo& hoja);
// First elevation (points 71 to 94).
void dibuja_notas_alzado_lateral_A3_ALE(datos_hoja_estribo& hoja);
void dibuja_notas_alzado_lateral_A3_MVL(datos_hoja_estribo& hoja);
void dibuja_notas_alzado_lateral_A3_AM(datos_hoja_estribo& hoja);
