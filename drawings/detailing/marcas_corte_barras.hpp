#pragma once
// The labels of a set of bars seen in section (a row of small circles): the description text
// (how many bars of which diameter, or which diameter at which spacing) and one circled position
// mark per piece letter of the position. The texts are built as the point labels build them
// (etiquetas_barras.hpp). Coordinates in drawing units (metres of the drawn element).
//
// The common label inputs, in order: PHI1 (diameter, mm), S1 (spacing, m), N1 (number of bars),
// PHI2, S2 (a negative spacing: no second group), N2 (not used), the caller's record, the
// position number, the piece letter (the callers pass it empty; each mark puts letter i of
// obten_letra_pieza in it, so the caller sees the last one), the number of pieces and the code
// (face code "INT"/"EXT"/"" or a stirrup shape code "C", "1C", "2C", "1U", "2U").
//
// Both drawers write with the caller's record and leave it changed (see each). A number of pieces
// below 1 draws no marks. Settings that are not numbers throw the conversion error to the caller
// with the entities already written left in the file.

#include <string>

#include "common/archivo_texto.hpp"
#include "dxf/entidades_dxf.hpp"

// The section label of the row (x1, y1)–(x2, y2) (its first and last bar; coordinates rounded to
// 0.001 first): leader lines from both ends to an apex, a stem, a shoulder carrying the
// description text and the circled marks beside its free end. Sizes from the DXF settings, each
// times EscalaDibujo: apex distance A Edit473, stem B Edit474, shoulder run C Edit475, gap D
// Edit476, circle radius R Edit477 ((Edit477 + h/2)·S with two pieces or more and a position of
// 10 or more), text height h Edit465; lines and texts in colour Edit463, circles in Edit464.
//   A horizontal row is labelled above when it runs left to right (or is a single bar with
//   `marca_arriba`), below otherwise; any other row beside its midpoint. `marcas_izquierda` puts
//   the shoulder and the marks on the left. `sin_descripcion` leaves the description text out
//   (the shoulder keeps the run of an empty text, 0.9 h).
// Marks: the first at the shoulder's end, the second 2R + 0.05 further out, and each later one
// another 2R + 0.05 further.
// On return `sin_descripcion` and `marca_arriba` are false (`marcas_izquierda` is the caller's to
// reset); the record keeps colour Edit464, text height Edit465·S and text angle 0.
// `factor_texto` multiplies the text height (and with it the circles sized from it).
void dibuja_marca_barras_en_corte(TArchivoTexto& f, const std::string& phi1,
                                  const std::string& s1, double x1, double x2, double y1,
                                  double y2, double no_usado, const std::string& n1,
                                  const std::string& phi2, const std::string& s2,
                                  const std::string& n2, Reg_AtribDXF& atrib, int posicion,
                                  std::string& letra, int numero_piezas, const std::string& codigo,
                                  bool& marcas_izquierda, bool& sin_descripcion,
                                  bool& marca_arriba, double factor_texto = 1.0);

// The bracket label of the row (x1, y1)–(x2, y2) (swapped first when `invierte_extremos`, which
// the routine leaves as it is): the description text centred on the row with a leading blank,
// leader lines bracketing the row (two lines to the midpoint when the row is 0.3 long or less),
// and the circled marks after it. θ is the text direction in degrees (the callers pass 0). Text
// height Edit456 (not scaled), 0.06 for the marks of a position of several pieces; fixed sizes
// otherwise (circle radius 0.11). No colour is set: everything takes the record's colour. A row
// of one point gets no marks. The record keeps text angle 0 and its last text height.
void dibuja_marca_posicion_llave(TArchivoTexto& f, const std::string& phi1, const std::string& s1,
                                 double x1, double x2, double y1, double y2, double theta,
                                 const std::string& n1, const std::string& phi2,
                                 const std::string& s2, const std::string& n2,
                                 Reg_AtribDXF& atrib, int posicion, std::string& letra,
                                 int numero_piezas, const std::string& codigo,
                                 bool& invierte_extremos);
