#pragma once
// The bar-shape sketches of the schedule table's FORMA column and their dispatcher.
//
// A sketch has a fixed size: its geometry depends only on the reference point (X, Y) and the
// nominal width W and height h the table passes (0.5 and 0.15), never on the bar's real
// lengths, which appear only as labels. The sketches never change the record's layer; they set
// colour, seventh attribute integer, text angle, text height and width factor before each entity
// and leave the last values in the record. Bar lines, hooks, arcs and hoops take colour 5,
// dimension lines and labels colour 1; everything lies at z = 0.
//
// Labels: the value with two decimals and "." as separator, cut to its first 8 characters;
// text height 0.08 and width factor 1, so a label of n characters is 0.08·n long. Nothing is
// validated and nothing is reported.

#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/detailing/piezas_formas_barras.hpp"
#include "dxf/entidades_dxf.hpp"

// The sketch of shape type `tipo` at (x, y): 1 to 34 with (f, atrib, v, x, y, ancho, alto,
// anclaje), 100 from the cutting schedule of the listing `base_listado` (position `posicion` of
// the structure `numero`); any other type draws nothing.
void dibuja_forma_barra_dxf(TArchivoTexto& f, const std::string& base_listado, Reg_AtribDXF& atrib,
                            double x, double y, int tipo, double ancho, double alto,
                            const ValoresForma& v, double anclaje, const std::string& posicion,
                            int numero);

// ---- The sketches ----
// Types 1 to 19 are drawn from the shape table of formas_barras.cpp, types 20 to 34 by
// dibuja_forma_marco_dxf (formas_marco_barras.hpp).

// Type 100: the first and last bar of position `posicion` read from the cutting schedule of the
// listing `base_listado` (structure `numero`), drawn in a cell at (x, y).
void dibuja_forma_100_dxf(TArchivoTexto& f, const std::string& base_listado, Reg_AtribDXF& atrib,
                          double x, double y, const std::string& posicion, int numero);
