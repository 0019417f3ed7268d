#pragma once
// The transverse bars of an abutment's footings, pile caps and wing-wall footings drawn cut: a row
// of circles of the bar's diameter along a line set inside a concrete edge, then its bracket label
// (dibuja_marca_posicion_llave).
//
// Units: coordinates and lengths in metres, diameters in millimetres, directions in degrees
// counter-clockwise from +x. Abutments are numbered 1 to 10; of `armaduras` only entry n's
// `recubrimiento` (cover, m) is read.
//
// The position comes from the cutting schedule BaseObra + "Med" + n + ".des" (its path without
// the extension is left in TituloObra): the data line (PHI1, S1, N1, PHI2, S2, N2), the
// transversal point-list line and the piece count of the first record after "MED".
//
// One line P1-P2 is drawn so: it is set back by d = PHI1/2000 + cover (retranquea_linea_est);
// c = trunc(L / S1) + 2 bars, L its length before the set-back; spacing
// s = |P1'P2'| / (c - 1) to whole millimetres (halves to even); c circles of radius PHI1/2000 from
// P1' along the line's direction, colour 5 in the record's layer; then the label with the face
// text. A spacing of 0 draws nothing.
//
// A position missing from the schedule: the memo line of the header check ("No existe la
// cabecera #<position>") and nothing drawn; a schedule that does not open: nothing drawn. The
// record keeps colour 5.

#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/detailing/replanteo_barras.hpp"
#include "dxf/entidades_dxf.hpp"

// Sets the line (x1, y1)-(x2, y2) back by `d`, in place. The shifts (dx, dy) are those of
// calcula_desplazamiento_vertice with a horizontal empty arriving segment and the line leaving:
// (0, d) horizontal, (d, d) vertical, (f(m), d) inclined. The tests run in order, each on the
// coordinates the previous left:
//   x2 > x1: P1 += (dx, dy), P2 += (-dx, dy);  x2 < x1: P1 -= (dx, dy), P2 += (dx, -dy);
//   x2 = x1: y2 > y1: P1 += (-dx, dy), P2 -= (dx, dy); then y2 < y1: P1 += (dx, -dy),
//   P2 += (dx, dy).
// A line drawn left to right moves up, right to left down; a vertical one drawn upwards moves d
// left and loses d at each end, downwards d right. A line too short for its change (x extent below
// 2dx, or vertical and shorter than 2dy) gets the opposite change from the next test and ends
// where it began.
void retranquea_linea_est(double& x1, double& y1, double& x2, double& y2, double d);

// Circles and a label for each line of the position's transversal point list, taken in pairs of
// fields (2, 3), (4, 5), ...: the first pair always, a later pair whose second field is j when
// j <= field count - 1. A piece count of 0 (also a block without a segment record after "MED")
// draws nothing. A pair whose fields are not points "x y" is passed over, except that a polar
// second field "L>a" puts the second point L metres from the first at a degrees.
void dibuja_barras_en_corte_despiece(TArchivoTexto& f, int posicion, int n, Reg_AtribDXF& atrib,
                                     const TArmadurasEstribos& armaduras,
                                     const std::string& texto_cara);

// Circles and a label for the line (x1, y1)-(x2, y2), whatever the piece count.
void dibuja_barras_en_corte_tramo(TArchivoTexto& f, int posicion, int n, Reg_AtribDXF& atrib,
                                  double x1, double y1, double x2, double y2,
                                  const TArmadurasEstribos& armaduras,
                                  const std::string& texto_cara);
