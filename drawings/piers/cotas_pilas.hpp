#pragma once
// The small kit the pier drawings' dimensions are built from: the attribute presets, the plane
// transforms of symbol points, the section-cut arrow, the pile extents and the generic horizontal
// dimension.
//
// A dimension between two points is, in this order unless a routine says otherwise: its TEXT, its
// LINE (running 0.2 beyond each end), the end mark at the first point and the end mark at the
// second (dibuja_marca_cota_geopil, angle pi/2 on horizontal lines, 0 on vertical ones). The end
// mark leaves colour 5 in the record: a text written after it without a preset comes out in 5.
// h is the record's text height (Real2) at the moment of writing; offsets "3h", "5h" use it.
//
// Lengths in drawing units (metres of the structure); angles passed to the end mark and the
// symbol drawers in radians; the record's text angle (Real1) in degrees.

#include <array>
#include <cstdint>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"
#include "drawings/piers/elementos_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "dxf/entidades_dxf.hpp"

// Text heights of the presets.
inline constexpr double kAlturaTextoCotaPilas = 0.18;
inline constexpr double kAlturaLetraCotaPilas = 0.35;
// Levels above a horizontal dimension line of its text when written by hand (0.07) and the
// overshoot of a dimension line beyond its end marks.
inline constexpr double kSeparacionTextoCotaPilas = 0.07;
inline constexpr double kProlongacionCotaPilas = 0.2;
// Step between stacked dimension rows: 5 text heights.
inline constexpr int kAlturasPasoCotaPilas = 5;

// The dimension preset: Entero9 = -3, Entero4 = 1, Entero2 = Entero7 = 1, Real3 = 1.0,
// Real2 = 0.18, Real1 = 0; the layer (Entero3) untouched.
void prepara_atributos_cota_pila(Reg_AtribDXF& atrib);
// The letter preset: the same with Real2 = 0.35 (section letters and view titles).
void prepara_atributos_letra_pila(Reg_AtribDXF& atrib);

// ---------------------------------------------------------------- plane transforms
// Symbol point buffer: a count, up to 80 points and one extra point that takes part in the
// transforms only when `con_extra` is non-zero.
inline constexpr int kMaxPuntosSimboloPila = 80;
struct Reg_SimboloPila {
  int cuenta = 0;  // the count field (twice the number of points of a stroke symbol)
  TablaFija<double, 1, kMaxPuntosSimboloPila> x;
  TablaFija<double, 1, kMaxPuntosSimboloPila> y;
  double x_extra = 0.0;
  double y_extra = 0.0;
  double con_extra = 0.0;
};

// Rotates points 1..n (n at most 80, ErrorRango above) about the origin by `angulo` radians,
// counter-clockwise; the extra point too when `con_extra` is non-zero.
void gira_puntos_pila(TablaFija<double, 1, kMaxPuntosSimboloPila>& x,
                      TablaFija<double, 1, kMaxPuntosSimboloPila>& y, int n, double angulo,
                      double& x_extra, double& y_extra, double con_extra);
// Adds (dx, dy) to points 1..n (n at most 80); to the extra point too when `con_extra` is non-zero.
void traslada_puntos_pila(TablaFija<double, 1, kMaxPuntosSimboloPila>& x,
                          TablaFija<double, 1, kMaxPuntosSimboloPila>& y, int n, double dx,
                          double dy, double& x_extra, double& y_extra, double con_extra);

// Rows of the transformation matrices.
inline constexpr int kMaxFilasTransformaPila = 31;
using MatrizN3Pila = std::array<std::array<double, 3>, kMaxFilasTransformaPila>;
using Matriz32Pila = std::array<std::array<double, 2>, 3>;
using MatrizN2Pila = std::array<std::array<double, 2>, kMaxFilasTransformaPila>;
// C = A x B over the first `filas` rows (at most 31) and the first `interior` (3) columns of A.
void multiplica_matrices_pila(int filas, int interior, int columnas, const MatrizN3Pila& a,
                              const Matriz32Pila& b, MatrizN2Pila& c);
// Moves points 1..n + extra (extra 0 or 1, at most 31 in all) into the frame of origin (x0, y0)
// whose axis is turned by `angulo`: x' = (x - x0) cos + (y - y0) sin,
// y' = -(x - x0) sin + (y - y0) cos. The points are 1-based tables of at least n + extra entries.
void transforma_puntos_pila(int n, int extra, TablaFija<double, 1, kMaxPuntosSimboloPila>& x,
                            TablaFija<double, 1, kMaxPuntosSimboloPila>& y, double angulo,
                            double x0, double y0);

// Adds dy to the y of points 1..n of a face's points (n at most 100).
void desplaza_poligono_y(int n, PuntosContornoPilas& puntos, double dy);

// An azimuth in grads (400 to the circle, clockwise from north) as a mathematical angle in
// radians: (100 - az) * pi / 200.
double convierte_acimut_a_radianes_pila(double acimut);

// The deck setting-out section over support n: (n - 1) * divisions per span + 1.
int indice_seccion_pila(int n);

// The pile quadruple of `extremos` from the first face of pile n (1 to 5) of a pier's pile list
// (solid handles); an empty slot (handle 0) leaves it as it was.
void calcula_extremos_pilote(const TablaFija<std::int32_t, 1, kMaxPilotesPila>& pilotes,
                             Reg_ExtremosCotaPila& extremos, int n);

// ---------------------------------------------------------------- section-cut arrow
// The 17 strokes (34 points, count 68) of the upper symbol: stem (0,0)-(0,0.8426), shaft
// (0,0.69)-(0.7288,0.69), the arrowhead with its tip at (0.7288,0.69) and its hatching. The lower
// symbol is the upper one mirrored in the x axis, strokes in reverse order.
void carga_flecha_corte_sup(Reg_SimboloPila& simbolo);
void carga_flecha_corte_inf(Reg_SimboloPila& simbolo);
// Draws the symbol turned by `angulo` (radians) about its origin and placed at (x0, y0): 17 LINE
// lines in colour 5, line type 1; leaves Entero2 = Entero7 = 5.
void dibuja_flecha_corte_sup(TArchivoTexto& f, double x0, double y0, double angulo,
                             Reg_AtribDXF& atrib);
void dibuja_flecha_corte_inf(TArchivoTexto& f, double x0, double y0, double angulo,
                             Reg_AtribDXF& atrib);

// ---------------------------------------------------------------- generic dimension
// One horizontal dimension at level y between x_izquierda and x_derecha: TEXT at
// ((xd + xi)/2 - w/2, y + h/3) (w its drawn length), LINE from xi - 0.2 to xd + 0.2, end marks at
// xd and then xi (angle pi/2, the given scale). The record is used as it stands (the marks leave
// colour 5).
void acota_horizontal_pila(TArchivoTexto& f, Reg_AtribDXF& atrib, const std::string& texto,
                           double x_derecha, double x_izquierda, double y, int escala);
