#pragma once
// The drawn marks shared by the deck drawings: the end mark of a dimension line, a bracket with its
// dimension (one width or two side by side), the fitting of a text to a width, six predefined
// symbols held as segment lists, the ascending sort of a list of reals and the release of three
// deck records.
//
// Conventions
//  - Everything is drawn through the CDL writer with the attribute record the caller passes; the
//    routines set some of its attributes (Entero2 colour, Entero4 line type, Entero7 always equal
//    to the colour, Entero9 -3 before texts, AnguloTexto, AlturaTexto, FactorAncho, Radio) and
//    leave them so.
//  - Angles in radians, counter-clockwise. Lengths in drawing units.
//  - A symbol lives in the point record `Reg_Simbolos`: its count is twice the number of segments,
//    points 2k-1 and 2k are segment k (arrays indexed from 1), and its last three reals an optional
//    circle (centre x, centre y, radius; radius 0 means none). The record is a working buffer:
//    every symbol routine fills it, and leaves it holding the untransformed definition.

#include <cstdint>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "dxf/entidades_dxf.hpp"

// The lowest factor the text fitting goes down to: below it a text is unreadable, so a text that
// still does not fit is written at this factor and overflows its width.
inline constexpr double kFactorAnchoMinimoTexto = 0.1;

// End mark of a dimension line at (x, y) on a line of angle a. Size code k: 2, 3, 4, 5 or any other
// value (the largest mark). A stroke along the line in colour 1, then a short one at |pi/4 - a| in
// colour 5; the record stays at colour 5.
void dibuja_trazo_cota(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y, double a,
                       double codigo_tamano);

// A bracket of width w centred at x, hanging 0.04 under y; with `con_cota` its dimension under the
// lowest y of the drawing extents (0.4 below it), written with two decimals.
void dibuja_ancho_con_cota(TArchivoTexto& f, Reg_AtribDXF& atrib,
                           const Reg_ExtremosDibujo& extremos, double x, double y, double w,
                           double angulo, double codigo_tamano, bool con_cota);
// A bracket from d - b to d + a with the dividing point d; with `con_cota` the two dimensions b
// and a.
void dibuja_dos_anchos_con_cota(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                const Reg_ExtremosDibujo& extremos, double d, double y, double b,
                                double a, double angulo, double codigo_tamano, bool con_cota);

// Fits a text (counted up to 12 characters) into the available width: from the text width t and
// the factor f, lowers f by 0.01 and recomputes t = characters x character width x f while t is not
// below the available width less 0.02. Stops at kFactorAnchoMinimoTexto; an empty text is not
// narrowed (width 0). Stores the factor in FactorAncho and returns the fitted width.
double ajusta_factor_ancho_texto(const std::string& texto, Reg_AtribDXF& atrib, double ancho_texto,
                                 double ancho_disponible, double factor, double ancho_caracter);

// Fill the point record with a symbol's definition.
void define_simbolo_flecha(Reg_Simbolos& simbolos);          // code 1, arrowhead
void define_simbolo_trazo(Reg_Simbolos& simbolos);           // code 2, stroke
void define_simbolo_flecha_circulo(Reg_Simbolos& simbolos);  // code 5, arrowhead with circle
void define_simbolo_flecha_gruesa(Reg_Simbolos& simbolos);   // block arrow
void define_simbolo_bandera_arriba(Reg_Simbolos& simbolos);
void define_simbolo_bandera_abajo(Reg_Simbolos& simbolos);

// The attributes of a bar label: colour 1 (Entero2 and Entero7), solid line, horizontal texts 0.1
// high at width factor 1, and the given circle radius (the mark circle or the dot).
void fija_atributos_rotulo_tablero(Reg_AtribDXF& atrib, double radio);

// The symbol of code 1, 2 or 5 turned by `angulo` about its origin and moved to (x, y): its
// segments as LINEs in colour 6, line type 1, then its circle when it has one. Another code
// throws ErrorRango.
void dibuja_simbolo_codigo(TArchivoTexto& f, double angulo, double x, double y,
                           Reg_Simbolos& simbolos, Reg_AtribDXF& atrib, int codigo);
// The block arrow moved to (x, y) (not turned); the flags turned by `angulo` and moved to (x, y).
// Segments 1 to 30 in colour 5, the rest in colour 1, line type 1.
void dibuja_flecha_gruesa(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_Simbolos& simbolos, double x,
                          double y);
void dibuja_bandera_arriba(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_Simbolos& simbolos, double x,
                           double y, double angulo);
void dibuja_bandera_abajo(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_Simbolos& simbolos, double x,
                          double y, double angulo);

// Turn about the origin, or move, points 1..n (and the circle centre when the radius is not 0).
void gira_puntos_simbolo(double& cx, double& cy, int n, double angulo, double radio,
                         TablaFija<double, 1, kMaxPuntosSimbolos>& x,
                         TablaFija<double, 1, kMaxPuntosSimbolos>& y);
void traslada_puntos_simbolo(double& cx, double& cy, int n, double dx, double dy, double radio,
                             TablaFija<double, 1, kMaxPuntosSimbolos>& x,
                             TablaFija<double, 1, kMaxPuntosSimbolos>& y);

// Sorts entries 1..n of a list indexed from 0 ascending (entry 0 untouched; equal values are not
// exchanged). Any list of reals with operator[] (TablaFija, std::vector, std::array).
template <class Lista>
void ordena_valores_ascendente(Lista& valores, int n) {
  for (int i = 1; i < n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      if (valores[i] > valores[j]) {
        const double v = valores[i];
        valores[i] = valores[j];
        valores[j] = v;
      }
    }
  }
}

// Releases: the heap arrays of sections 1..n; every bearing block and pier block of the supports
// (supports 1..count, rows 1..rows, bearings 1..bearings); the plate width and height set to 0.
void libera_tabla_puntos_seccion(int n, Reg_TablaPuntosSeccion& tabla);
void libera_apoyos_tablero(Reg_ApoyosTablero& apoyos, int num_apoyos, int filas, int apoyos_fila);
void libera_tabla_placas(Reg_PlacasTablero& placas);
