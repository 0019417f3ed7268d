#pragma once
// Plan road axes: chains of straights and circular arcs in the plan (X, Y), their evaluation at a
// chainage, the one-straight auxiliary axes and the intersection of two axes.
//
// Conventions: coordinates, chainages and radii in metres (any consistent unit works for the
// straights: the section engine uses these axes as straight lines in its (N, M) plane). An
// azimuth is measured from +Y toward +X, in grads (400 to the turn); its direction is
// (sin t, cos t). A radius of 0 is a straight, a positive radius turns clockwise. An offset is
// positive to the right of the direction of increasing chainage. -1000 marks a missing result.

#include <cstdint>
#include <string>
#include <vector>

#include "common/tabla.hpp"

constexpr int kMaxTramosEje = 1291;
constexpr int kMaxEjesAsociados = 20;
constexpr double kSinResultadoEje = -1000.0;

// One element of an axis.
struct tramo_eje {
  double pk_inicio = 0.0;
  double pk_fin = 0.0;
  double x_inicio = 0.0;
  double y_inicio = 0.0;
  double x_fin = 0.0;
  double y_fin = 0.0;
  double radio = 0.0;  // 0 for a straight
  // Entry spiral parameter of a curve; for a straight whose two points coincide, the azimuth
  // (grads) of that zero-length straight.
  double a_entrada = 0.0;
  double a_salida = 0.0;  // exit spiral parameter of a curve
  bool operator==(const tramo_eje&) const = default;
};

// One plan axis: elements 1..num_tramos of `tramos` are used.
struct eje_planta {
  std::string nombre;  // at most 80 characters
  int32_t num_tramos = 0;
  double pk_inicial = 0.0;
  TablaFija<tramo_eje, 1, kMaxTramosEje> tramos;
  int32_t alzado_asociado = 0;  // number of the vertical alignment that goes with the axis
  int32_t num_ejes_asociados = 0;
  TablaFija<double, 1, kMaxEjesAsociados> d_as{0.0};  // distance of each associated axis
  TablaFija<double, 1, kMaxEjesAsociados> d_pa{0.0};  // distance of its elevation axis
  TablaFija<char, 1, kMaxEjesAsociados> lado_peralte{' '};  // 'D', 'I', 'd' or 'i'
  bool operator==(const eje_planta&) const = default;
};

// Start and end chainage of every element: element 1 starts at the axis start chainage, each next
// one after the spiral that joins it to the element before. An arc whose radius is below half its
// chord shows "Error en tramo <i> del eje "<name>"" and halts (Detencion).
void calcula_pk_tramos_eje(eje_planta& eje);

// Local clothoid coordinates at distance L from the point of zero curvature (x along the tangent
// there, turning counter-clockwise) and the tangent angle tau (grads), by the Fresnel series
// summed to convergence. A parameter of 0 shows its message and is taken as 10.
void calcula_clotoide(double A, double L, double& x, double& y, double& tau);

// The vector (x, y) turned by `angulo` grads from +X toward +Y.
void gira_vector(double angulo, double x, double y, double& x_girado, double& y_girado);

// x = x1 + x2, y = y1 + y2.
void suma_vectores(double x1, double y1, double x2, double y2, double& x, double& y);

// Point and azimuth of one element at distance s from its start. `campo_8` is the element's
// eighth field (the stored azimuth of a zero-length straight).
void evalua_tramo_eje(double& x, double& y, double& azimut, double x_inicio, double y_inicio,
                      double x_fin, double y_fin, double radio, double campo_8, double s);

// Point and azimuth of the axis at chainage pk; -1000 for all three outside the axis (or on an arc
// whose radius is below half its chord). A chainage between two elements lies on the clothoid
// transition joining them; between curves of opposite signs with both spirals, on the first
// curve's exit spiral up to the inflection point, on the second's entry spiral after it.
void evalua_eje_pk(const eje_planta& eje, double pk, double& x, double& y, double& azimut);

// Point at chainage pk moved by the offset d normal to the axis, and the azimuth there; -1000 for
// all three outside the axis.
void calcula_punto_eje(const eje_planta& eje, double pk, double d, double& x, double& y,
                       double& azimut);

// One-straight axis "Eje auxiliar" of length 2h centred on (x, y) along the azimuth (grads): (x, y)
// lies at chainage h.
void genera_eje_auxiliar_azimut(eje_planta& eje, double x, double y, double azimut, double h);

// One-straight axis "Eje auxiliar" through (x1, y1) and (x2, y2), extended by e beyond both points
// (start chainage 0, so the first point lies at chainage e). Two coincident points define no
// direction: ErrorCalculo, with the axis left as it was.
void genera_eje_auxiliar(eje_planta& eje, double x1, double y1, double x2, double y2, double e);

// A plan point.
struct PuntoPlano {
  double x = 0.0;
  double y = 0.0;
};

// The n + 1 points of the axis offset by d at lo, lo + (hi - lo)/n, ..., hi (the last one exactly
// at hi, so that rounding never carries it past the end of the axis).
void puntos_division(const eje_planta& eje, double d, double lo, double hi, int n,
                     std::vector<PuntoPlano>& puntos);
// Narrows [lo, hi] to its k-th of n equal pieces (the last piece ends exactly at hi).
void estrecha_intervalo(double& lo, double& hi, int k, int n);

// Intersection of axis A offset by d_a with axis B offset by d_b: the chainage of the meeting point
// on each axis, the point computed on each (in the axes' coordinate order) and the azimuth of each
// axis there. `encontrado` when the two points are less than 0.001 apart; otherwise the outputs
// hold the points of the last attempt.
void calcula_interseccion_ejes(const eje_planta& eje_a, const eje_planta& eje_b, double d_a,
                               double d_b, double& pk_a, double& pk_b, double& x_a, double& y_a,
                               double& x_b, double& y_b, double& azimut_a, double& azimut_b,
                               bool& encontrado);
