#pragma once
// The notes of an abutment's cross section 1-1, written by the sections sheet after its outline
// and dimensions, from the points 402 to 425 it stored:
//   - level marks with the label above: the foundation level (cotas[k]) at the middle of the toe
//     (X405 + |X406 − X405| / 2, Y409), "C0" at 425 and "A0" at 402 (text height
//     altura_texto_cotas);
//   - the title "SECCION 1-1" (altura_texto_titulo) 3.5 below 408, "ESCALA 1:50" and the units
//     note below it (altura_texto_notas, kept by every later text);
//   - the bedding mortar (leader to the strip's top corner behind 410), the drain pipe (a circle
//     of radius 0.05 over the strip) with its leader, the falls "5%" of the transition slab
//     (418-419) and "2%" of the seat (404-403) with their arrows (a level pair of points gives a
//     level arrow), the geotextile and waterproofing mark 5 above 410, and the blinding concrete
//     mark 0.1 under 407.
//
// What it reads of the sheet record: the entity file, `puntos`, `atributos` (its layer, left by
// the caller, holds for every entity), `k` and `cotas[k]`. Texts are written with
// escribe_texto_punto_dxf (the height times the drawing scale). On return the record keeps its
// layer, with the notes text height and rotation 0.

#include "drawings/abutments/pasos_estribo.hpp"

void dibuja_detalle_seccion_1_1(datos_hoja_estribo& hoja);
