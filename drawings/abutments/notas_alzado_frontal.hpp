#pragma once
// The notes of an abutment's front elevation, one routine per body type, called by the front
// elevation sheet after it has filled the points and rewritten the bearing positions along the
// front face: the setting-out marks A1, A3, A0 and C0, the foundation level, the title "ALZADO
// FRONTAL" with "ESCALA 1:50" and the units note, the blinding-concrete note, the upper (Zi.SUP)
// and seat (Zi.INF) levels of the bearings with the bearings themselves, and the mark of section
// cut "1".
//
// What they read of the sheet record (it stands for the view parameter list: file, frame, points,
// attribute record, origin, setting-out tables, abutment number, foundation levels, geometry and
// bearing records): the entity file, `extremos.y_min` (the lower edge of the view frame), the
// front-view points of `puntos`, `atributos`, `k`, `cotas[k]`, `apoyos[k]` (count N, positions
// d1..dN from point 1014, the cross-fall angle α in radians) and, per bearing, the second upper
// (ZNMB) and the lower (ZAP) setting-out values of `tabla_apoyos` (bearing height hs = |ZNMB − ZAP|).
//
// Bearing i stands at x = X1014 + d_i; on the cross-fall line through (X[r], Y[s]) its level is
// (d_i − |X1014 − X[r]|)·tan α + Y[s]: the seat mark (INF) at that level with the body type's
// r_inf, the upper mark (SUP) at the level with r_sup plus hs. Labels "Z" + i + ".SUP" and
// "Z" + i + ".INF". Text heights: the marks altura_texto_cotas (the EFL seat labels the notes
// height left by the scale lines), the title altura_texto_titulo, the other texts
// altura_texto_notas. Bearings are drawn on layer NEOPRENOS, everything else on the layer the
// caller set (NOTAS); the cut mark on EJES.
//
// On return the record is on layer EJES with the height the axis-end marks leave. Bad bearing data
// (a count that is no whole number or outside 1..15, a position or setting-out value that is not a
// number) writes a memo line naming the abutment and no note at all; the run goes on.

#include "drawings/abutments/pasos_estribo.hpp"

void dibuja_notas_alzado_frontal_EC1(datos_hoja_estribo& hoja);
void dibuja_notas_alzado_frontal_EC2(datos_hoja_estribo& hoja);
void dibuja_notas_alzado_frontal_EAB(datos_hoja_estribo& hoja);
void dibuja_notas_alzado_frontal_SAB(datos_hoja_estribo& hoja);
void dibuja_notas_alzado_frontal_EFL(datos_hoja_estribo& hoja);
