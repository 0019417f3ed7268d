#pragma once
// The footing bar definitions of one span of a precast type wall: the distribution bars
// (`reparto_superior`, `reparto_inferior`) and the perimeter bars (`perimetral`) of
// `armadura_zapatas_PREFABRICADO`. The principal footing bars and the wall bars are written by
// escribe_barras_murotipo (drawings/culverts/barras_murotipo.hpp), whose layout these files share.
//
// Files (created anew on every call, n written as plain decimal text):
//   - BaseObra + n + "Barra.Aux": one label line per written block;
//   - BaseObra + "Med" + n + ".tMp1": the two heading lines, then the blocks below, in this order.
//
//   p   group             tramos  written when
//   7   reparto_superior  3       always (schedule positions 7, 8, 9)
//   10  reparto_inferior  1       dy_superior > 0
//   11  reparto_inferior  1       ancho_comun - ancho_diente > 0
//   12  reparto_inferior  1       dy_inferior > 0
//   13  reparto_inferior  3       y104 != y100 of contorno_vista_6: the footing has a key
//                                 (schedule positions 13, 14, 15)
//   16..19  perimetral    1       always
//
// A skipped block writes nothing and gives its number to no other block. Every data line carries
// the sign columns "+" and "+".
//
// Points: contorno_vista_6 (plan 1..8, footing section 31..39, footing elevation 100..104) and
// contorno_vista_3 (key corners 33, 34, 35, 39), metres of the drawing; directions in degrees,
// counter-clockwise from +x. Derived values (metres):
//   dy_superior     |y1 - y6| of the plan: rise of the upper plan edge along the span;
//   ancho_comun     the smaller of |y1 - y3| and |y6 - y4|: the narrower footing end width;
//   dy_inferior     |y3 - y4|: rise of the lower plan edge;
//   ancho_diente    |x39 - x35| of contorno_vista_3: top width of the key;
//   patilla_reparto 0.75 x the distance from point 36 to point 37 (0.75 HZ), the hook of the
//                   distribution bars;
//   d_perimetral    perimetral.S1 / 2 + recubrimiento_1 when S1 > 0, else 0.1 + recubrimiento_1:
//                   the vertical inset of the perimeter bar levels.
// Anchorages are those of the upper position ("SUP") of lee_anclaje_estribo, looked up for each
// item that carries one.
//
// A spacing `reparto_inferior.S1` that is not given (-1000.0) counts as 0 in the extents of
// blocks 11 and 13, with a memo line naming the position; block 11 is still decided on
// ancho_comun - ancho_diente alone.
//
// Memo: 26 asterisks first. A file that cannot be created gives the warning box
// "File access error; Asignando Archivo barra.aux" or "... .tmp1" and the first write to it then
// ends the request with ErrorES.

#include <string>

#include "drawings/culverts/contornos_murotipo.hpp"
#include "drawings/culverts/datos_murotipo.hpp"

// Writes the footing bar definitions of wall n (1 to 5) for the span whose views were drawn last.
// The six outlines are contorno_vista_1 to contorno_vista_6 in order; only the third and the sixth
// are read, the others and `nombre_zapata` are taken for the footing pipeline's call and not used.
void escribe_barras_zapata_murotipo(const ContornoVistaMurotipo& vista_1,
                                    const ContornoVistaMurotipo& vista_2,
                                    const ContornoVistaMurotipo& vista_3,
                                    const ContornoVistaMurotipo& vista_4,
                                    const ContornoVistaMurotipo& vista_5,
                                    const ContornoVistaMurotipo& vista_6,
                                    const std::string& nombre_zapata,
                                    const datos_muros_ARMADURA_prefabricado& armadura, int n);
