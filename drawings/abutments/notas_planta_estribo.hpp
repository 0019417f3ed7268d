#pragma once
// The notes and axes of an abutment's plan, written after the plan's outline and dimensions: the
// setting-out labels A1, A3, A2, A4, A0 and C0 with their leaders, the distance from point 121 to
// C0, the abutment axis through C0, the structure axis (points 130-131 of the plan), the
// alignment axis through A00 with its label and distance when A00 has a level, the title
// "PLANTA" with "ESCALA 1:50" and the units note, the labels of the transition slab, the drainage
// channel and the weep holes, and the vertical axis "1".
//
// What it reads of the sheet record: the entity file, `atributos` (the layer the caller left,
// "NOTAS", holds for the labels and the C0 distance), `puntos` (101-104, 113, 119-121, 125, 130,
// 131, 301, 303, 310, 311), `k`, the skew of the abutment `re1.punto[k]` (the axes run along
// (sen_esvi, −cos_esvi) when "Esviaje en Zapata" is ticked, vertical otherwise) and the A00 entry
// of `tabla_estribos` (its level z, "0" when there is no A00; its x offset from A1: linea_2_3 for
// abutment 1, linea_2_1 for the others).
//
// Points stored: 138 (C0), 136 (A00), 135 and 134 (the abutment axis, 4 below and above C0),
// 132 and 133 (the alignment axis, 5 below and above A00), each axis point announced on the memo
// ("Procesando:Ptos[135]" ...). On return the record is on layer EJES.
//
// An A00 level that is not a number is taken as no A00 (memo line naming the abutment).

#include "drawings/abutments/pasos_estribo.hpp"

void dibuja_notas_ejes_planta(datos_hoja_estribo& hoja);
