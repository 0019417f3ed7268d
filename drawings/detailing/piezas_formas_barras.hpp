#pragma once
// The shape values of a listing row and the pieces every bar-shape sketch is drawn with (lines,
// arcs and labels in the sketches' colours and sizes, formas_barras.hpp).

#include <string>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"
#include "dxf/entidades_dxf.hpp"

// The shape values v[1] … v[20] of a listing row.
using ValoresForma = TablaFija<double, 1, 20>;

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
void circulo_barra_forma(TArchivoTexto& f, Reg_AtribDXF& atrib, double xc, double yc, double radio);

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
