#pragma once
// The road axes of the walls program, on the shared plan-axis and vertical-alignment records of
// geometry/ (`eje_planta` with its `tramo_eje` elements — the walls' "elemento_eje" —,
// `eje_alzado`): reading both groups, the element chainages, the evaluation of a plan axis at a
// chainage with its clothoid transitions, the offset point, the projection of a point, the
// intersection of two offset axes, the auxiliary straight axis, the elevation axes with their
// grades, and the general-plan data of the drawings. Helpers with the same name and definition in
// geometry/ (gira_vector, suma_vectores, interpola_peralte, calcula_cota_pendiente_alzado,
// lee_ejes_en_planta) are those.
//
// Units: m; azimuths in grads (400 to the turn) clockwise from +y; grades and superelevations as
// fractions. -1000 marks a result outside an axis.

#include <array>
#include <string>

#include "geometry/ejes_alzado.hpp"
#include "geometry/ejes_planta.hpp"
#include "geometry/lectura_ejes_planta.hpp"

namespace walls {

// The plan axes of a block (twin of lee_ejes_en_planta for the walls program, with its messages
// and halts: counts beyond 30 axes, 1291 elements or 20 associated axes, a row without side
// letter).
void lee_ejes_planta_muros(const std::string& cab, int& num_ejes, TEjesPlanta& ejes);
// Element chainages; two straights, or a straight next to a point element, meet with no
// transition. An arc shorter in radius than half its chord: "Error en tramo <n> del eje "<name>""
// and a halt.
void calcula_pk_elementos_eje(eje_planta& eje);
void calcula_pk_ejes(int num_ejes, TEjesPlanta& ejes);
// One element at distance s from its start; `azimut_punto` is a point element's azimuth.
void evalua_elemento_eje(const tramo_eje& t, double s, double azimut_punto, double& x, double& y,
                         double& azimut);
// x, y and azimuth in [0, 400]; -1000 for all three outside the axis. Between two arcs of opposite
// hand with both clothoids: on the first one's exit clothoid up to the inflection point, on the
// second one's entry clothoid after it.
void evalua_eje_planta(const eje_planta& eje, double pk, double& x, double& y, double& azimut);
void coordenadas_clotoide(double A, double L, double& u, double& v, double& tau);
double distancia_entre_puntos(double x1, double y1, double x2, double y2);
double signo_real(double x);
void punto_desplazado_eje_planta(const eje_planta& eje, double d, double pk, double& x, double& y,
                                 double& azimut);
// The chainage whose normal passes through (x, y), the axis point there, its azimuth and the
// distance; `encontrado` when the search converged. The search never leaves the axis.
void proyecta_punto_eje_planta(const eje_planta& eje, double x, double y, double& pk, double& x_eje,
                               double& y_eje, double& azimut, double& distancia, bool& encontrado);
// Where axis A offset by d_a crosses axis B offset by d_b: the chainage on each and the crossing
// point seen from each; `encontrado` when the search converged (not for axes that never cross).
void interseccion_ejes_muros(const eje_planta& eje_a, const eje_planta& eje_b, double d_a,
                             double d_b, double& pk_a, double& pk_b, double& x_a, double& y_a,
                             double& x_b, double& y_b, bool& encontrado);
// "Eje auxiliar": one straight of length 2a through (x, y) along the azimuth.
void genera_eje_auxiliar_muro(eje_planta& eje, double a, double azimut, double x, double y);
void lee_ejes_alzado(const std::string& cab, int& num_ejes, TEjesAlzado& ejes);
// Grades and curve lengths of the interior vertices (the first and last carry none, except that
// the last vertex of a two-vertex axis keeps the straight's grade, which the level evaluation
// reads). Vertex chainages that do not increase strictly are refused with a message (a halt).
void calcula_pendientes_alzado(eje_alzado& eje);

// The run's axes: both plan groups ("**DEF_EJES_PLANTA_INF", then "_SUP") and both elevation
// groups ("**TRAZADO_ALZADO_INF", then "_SUP") into EjesInferiores and EjesSuperiores, with their
// element chainages and vertex grades.
void lee_ejes_obra_muros();

// "**DATOS_PLANO_GENERAL": 14 reals then 16 integers, one a line.
struct datos_plano_general {
  std::array<double, 14> reales{};
  std::array<int, 16> enteros{};
};
void lee_datos_plano_general(datos_plano_general& datos);

}  // namespace walls
