#pragma once
// Geometry helpers of the twin-girder steps: a line of a text file found by a text and its fields,
// the stretch of the deck that holds an abscissa, the girder depth law, a diaphragm profile in
// metres, the shear-lag (effective width) factors, a sort, the area and moments of a rectangle and
// the plan radius of the deck axis. They keep no state.
//
// Units: lengths in m (diaphragm profiles come in mm), azimuths in grads.

#include <string>

#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/replanteo_bj.hpp"
#include "common/tabla.hpp"

// Up to 10 points: first coordinates, then second coordinates (m). A rectangle is its four corners
// in order around it: corners 1 and 2 share the first level, corners 1 and 4 the first abscissa.
struct PuntosContorno {
  TablaFija<double, 1, 10> x{0.0};
  TablaFija<double, 1, 10> y{0.0};
};

// The rectangle x0..x1, y0..y1 (y0 the first level) in that corner order.
PuntosContorno rectangulo_bj(double x0, double x1, double y0, double y1);
// The segment (x0, y0)–(x1, y1) as points 1 and 2.
PuntosContorno segmento_bj(double x0, double y0, double x1, double y1);

// One bar end: displacements X, Y, Z then rotations X, Y, Z; true = connected.
using LibertadesBarra = TablaFija<bool, 1, 6>;

// Start or end abscissas of the stretches of a definition table (depth, slabs, plates ...).
constexpr int kMaxTramosAbscisa = 1290;
using AbscisasTramos = TablaFija<double, 1, kMaxTramosAbscisa>;

// Six reals: the values of a line, or a diaphragm profile in metres.
using SeisReales = TablaFija<double, 1, 6>;

// The tables ordena_reales_bj works on.
constexpr int kMaxRealesOrdenados = 24;
using RealesOrdenados = TablaFija<double, 1, kMaxRealesOrdenados>;

// Field `indice` (1..80) of the first line of `archivo` that contains `texto` (fields split at
// blanks). Without such a line `encontrado` is false and the field is taken from the last line
// read; a text found only on the file's last line also leaves the flag false.
void lee_campo_linea_bj(const std::string& archivo, const std::string& texto, bool& encontrado,
                        std::string& campo, int indice);
// Fields 2 to 7 of that line as reals (a field that does not read gives -1000, no message). With
// a bar listing and a bar's label: the bar's start point (X, Y, Z) and end point (X, Y, Z).
void lee_reales_linea_bj(const std::string& archivo, const std::string& texto, bool& encontrado,
                         SeisReales& valores);

void asigna_libertades_bj(bool dx, bool dy, bool dz, bool gx, bool gy, bool gz,
                          LibertadesBarra& libertades);

// The first of the stretches 1 .. vanos x divisiones that holds x, with a tolerance of 0.05 m; 0
// when none does. m1 false: both ends held. m1 true, m2 false: the start left out (a point at a
// shared end belongs to the earlier stretch). m1 true, m2 true: the end left out (it belongs to the
// later stretch).
void busca_tramo_abscisa_bj(int vanos, int divisiones, const AbscisasTramos& inicios,
                            const AbscisasTramos& finales, double x, int& indice, bool m1,
                            bool m2);
// The test of a stretch from a to b with both ends held (m1 false above).
bool abscisa_en_tramo_bj(double x, double a, double b);

// r = y0 + (y1 - y0) x / L.
void interpola_lineal_bj(double& r, double y0, double y1, double L, double x);

// Girder depth (m) of definition n at abscissa x: constant, linear, or a parabola with horizontal
// tangent at its vertex. Another type shows "Tipo de variación de canto no válido" and gives 0.
double interpola_canto_BJ(const CantoBJ& cantos, int n, double x);

// Profile j (1..4) in metres: dimensions 1, 3, 5 as they are, 2, 4, 6 spread over the division
// bars of the span (times diafragmas_vano / (divisiones - 1)). Another j writes nothing.
void convierte_perfil_diafragma_bj(int divisiones, const TablaFija<PerfilDiafragma, 1, 4>& perfiles,
                                   int j, SeisReales& salida, int diafragmas_vano);

// Shear-lag factors of the slab of half width b0 belonging to a girder: in a span of length L, at
// an interior support between spans L1 and L2, at an end support of a span L. Each is the smaller
// of the program's law and EN 1993-1-5 Table 3.1's for the same kappa and zone (span: kappa =
// b0 / 0.7 L; interior support: b0 / 0.25 (L1 + L2); end support: b0 / 0.85 L).
double calcula_beta_ancho_eficaz_vano(double b0, double L);
double calcula_beta_ancho_eficaz_apoyo(double b0, double L1, double L2);
double calcula_beta_ancho_eficaz_extremo(double b0, double L);

// Sorts entries lo..hi ascending in place; every index is checked against 1..ultimo.
void ordena_reales_bj(int lo, int hi, RealesOrdenados& valores, int ultimo);

// Rectangle (corners as PuntosContorno) times a factor: area, first moment about level 0, second
// moment about level a.
double calcula_area_rect_bj(const PuntosContorno& r, double factor);
double calcula_momento_est_rect_bj(const PuntosContorno& r, double factor);
double calcula_inercia_rect_bj(const PuntosContorno& r, double factor, double a);

// Plan radius (m) of the deck axis at station k, from the chainages and axis azimuths of stations
// k - 1 and k + 1 (k = 1 taken as 2, the last station as the one before it): arc length / turned
// angle, the turn brought into (-200, 200] grads, so its sign follows the turn; 200000 on a
// straight.
void calcula_radio_planta_bj(const TablaReplanteo& tabla, int k, int vanos, double& radio,
                             int divisiones);
