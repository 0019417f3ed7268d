#pragma once
// The bar setting-out of a precast type wall, the step between the bar definitions and the
// cutting schedule of both reinforcement pipelines (the wall and the footing of a panel entry).
//
// BaseObra + "Med" + n + ".tMp1" (the definitions just written) becomes the setting-out file
// BaseObra + "Med" + n + ".tmp" through the work file BaseObra + "Med" + n + ".aux", which is
// removed at the end. The algorithm is the detailing chain's genera_replanteo_barras: the inner
// vertices of the longitudinal lines move by the cover towards the side of the block's data line
// (field 14 for the initial line, field 15 for the final one), the final line with the sides
// swapped. What the type walls do their own way:
//   - the cover is recubrimiento_1 for positions below 20 and recubrimiento_2 from 20 on;
//   - the directions of the final line's segments and of polar steps are whole degrees;
//   - a segment's slope carries over to the next line when a line starts with a polar step;
//   - side "-" (and "+" of the final line) moves every vertex opposite to where "+" moves it;
//   - a position line that is the last line of the file is left out;
//   - the warning "File access error; Asignando Archivo .aux" when the work file cannot be made;
//   - coordinates written right-aligned in 20 with 3 decimals, ties to even.
// Memo: "Generando replanteo #81" / "#51" for those positions, "No existe " + the position line
// for a position whose PHI1, S1 and N1 are all not given (-1000).

#include "drawings/culverts/datos_murotipo.hpp"

// Writes the setting-out file of wall n from its bar definitions.
void genera_replanteo_barras_murotipo(const datos_muros_ARMADURA_prefabricado& armadura, int n);
