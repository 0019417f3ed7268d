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
#include "common/tabla.hpp"
#include "dxf/entidades_dxf.hpp"

// The shape values v[1] … v[20] of a listing row.
using ValoresForma = TablaFija<double, 1, 20>;

// The sketch of shape type `tipo` at (x, y): 1 to 34 with (f, atrib, v, x, y, ancho, alto,
// anclaje), 100 from the cutting schedule of the listing `base_listado` (position `posicion` of
// the structure `numero`); any other type draws nothing.
void dibuja_forma_barra_dxf(TArchivoTexto& f, const std::string& base_listado, Reg_AtribDXF& atrib,
                            double x, double y, int tipo, double ancho, double alto,
                            const ValoresForma& v, double anclaje, const std::string& posicion,
                            int numero);

// ---- Shared pieces of every sketch ----

// Colour and seventh attribute integer of bar lines and of dimension lines and labels.
inline constexpr int kColorBarraForma = 5;
inline constexpr int kColorCotaForma = 1;
// Text height (and advance per character, the width factor being 1) of a label.
inline constexpr double kAlturaEtiquetaForma = 0.08;

// The label of a value: two decimals, "." separator, no leading blanks, first 8 characters.
std::string texto_etiqueta_forma(double valor);
// Its length in drawing units: 0.08 per character.
double ancho_etiqueta_forma(double valor);

// Lines in bar colour (5) and in dimension colour (1), z = 0.
void linea_barra_forma(TArchivoTexto& f, Reg_AtribDXF& atrib, double x1, double y1, double x2,
                       double y2);
void linea_cota_forma(TArchivoTexto& f, Reg_AtribDXF& atrib, double x1, double y1, double x2,
                      double y2);
// Arc (angles in degrees, counter-clockwise from start to end, written as given) and circle in
// bar colour.
void arco_barra_forma(TArchivoTexto& f, Reg_AtribDXF& atrib, double xc, double yc, double radio,
                      double angulo_inicio, double angulo_fin);
void circulo_barra_forma(TArchivoTexto& f, Reg_AtribDXF& atrib, double xc, double yc,
                         double radio);

// A label starting at (x, y) with the given angle (colour 1, height 0.08, width factor 1).
void etiqueta_forma(TArchivoTexto& f, Reg_AtribDXF& atrib, double valor, double x, double y,
                    double angulo = 0.0);
// Angle 0, centred on cx (starts at cx − 0.04·n) at height y.
void etiqueta_forma_centrada_x(TArchivoTexto& f, Reg_AtribDXF& atrib, double valor, double cx,
                               double y);
// Angle 0, ending at ex (starts at ex − 0.08·n) at height y.
void etiqueta_forma_hasta_x(TArchivoTexto& f, Reg_AtribDXF& atrib, double valor, double ex,
                            double y);
// Angle 90 (reads upwards), at x, centred on cy (starts at cy − 0.04·n).
void etiqueta_forma_centrada_y(TArchivoTexto& f, Reg_AtribDXF& atrib, double valor, double x,
                               double cy);
// Along the segment (x1, y1)–(x2, y2): angle θ = arctan((y2 − y1)/(x2 − x1)) in degrees,
// replaced by 360 − |angle| when `normaliza` and negative; centred on the segment and lifted
// 0.03 in y: starts at (x1 + d cos θ, y1 + d sin θ + 0.03), d = (L − 0.08·n)/2.
void etiqueta_forma_inclinada(TArchivoTexto& f, Reg_AtribDXF& atrib, double valor, double x1,
                              double y1, double x2, double y2, bool normaliza);

// ---- The sketches ----
// Types 1 to 19 are drawn from the shape table of formas_barras.cpp, types 20 to 34 by
// dibuja_forma_marco_dxf (formas_marco_barras.hpp).

// Type 100: the first and last bar of position `posicion` read from the cutting schedule of the
// listing `base_listado` (structure `numero`), drawn in a cell at (x, y).
void dibuja_forma_100_dxf(TArchivoTexto& f, const std::string& base_listado, Reg_AtribDXF& atrib,
                          double x, double y, const std::string& posicion, int numero);
