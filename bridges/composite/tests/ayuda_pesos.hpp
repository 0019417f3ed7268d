#pragma once
// Shared builders of the deck-level tests: a half box section made by hand (kg, cm, kg/cm2,
// depths downwards from the top fibre, steel E = 2100000, concrete E = 350000, so n = 1/6) and
// the closed-form sums its properties are checked against.
//
// Half box, parts in order:
//   1 "HO" top slab at 0: b1 300, b2 100, b3 150, b4 50, e1 35, e2 25, e3 20 (a haunch 100..150,
//     the web zone 150..200, a cantilever tapering from 35 to 20 out to 300)
//   2 "RP" top layer at 5: 10 bars of 1.5 cm2 (15 cm2 at depth 5: a layer lies at its level)
//   3 "AE" top flange, kind 0: 50 × 2 at 35
//   4 "AE" web, kind 1: 1.5 thick, 200 deep at 37, 0.2 rad from the vertical
//   5 "AE" bottom flange, kind 2: 150 × 3 at 237
//   6 "HO" bottom slab at 217: 140 × 20, b3 0
//   7 "RP" bottom layer at 220: 4 bars of 2 cm2

#include <cmath>
#include <vector>

#include "bridges/composite/seccion_mixta.hpp"
#include "bridges/composite/tests/ayuda_propiedades.hpp"

inline constexpr double pesos_kEc = 350000.0;
inline constexpr double pesos_kN = pesos_kEc / propiedades_kEs;
inline constexpr double pesos_kAnguloAlma = 0.2;

inline parte_mixta pesos_losa_superior() {
  parte_mixta p = propiedades_losa(300.0, 35.0, 0.0, pesos_kEc);
  p.b2 = 100.0;
  p.b3 = 150.0;
  p.b4 = 50.0;
  p.e2 = 25.0;
  p.e3 = 20.0;
  return p;
}

inline parte_mixta pesos_losa_inferior() {
  parte_mixta p = propiedades_losa(140.0, 20.0, 217.0, pesos_kEc);
  p.b3 = 0.0;
  return p;
}

inline seccion_mixta pesos_cajon() {
  seccion_mixta s;
  propiedades_agrega(s, pesos_losa_superior());
  propiedades_agrega(s, propiedades_barras(1.5, 10.0, 5.0));
  propiedades_agrega(s, propiedades_chapa(0, 50.0, 2.0, 35.0));
  propiedades_agrega(s, propiedades_chapa(kClaseAlma, 1.5, 200.0, 37.0, pesos_kAnguloAlma));
  propiedades_agrega(s, propiedades_chapa(2, 150.0, 3.0, 237.0));
  propiedades_agrega(s, pesos_losa_inferior());
  propiedades_agrega(s, propiedades_barras(2.0, 4.0, 220.0));
  s.tiene_losa_inferior = 1;
  return s;
}

// A piece of a closed-form sum: homogenised area, depth of its centroid, own second moment.
struct pesos_pieza {
  double area, y, inercia;
};
inline pesos_pieza pesos_rectangulo(double b, double h, double yo, double n = 1.0) {
  return {n * b * h, yo + h / 2.0, n * b * h * h * h / 12.0};
}
// A reinforcement layer of n bars of area a at depth yo: its area at its level, no own term.
inline pesos_pieza pesos_capa(double a, double n, double yo) { return {a * n, yo, 0.0}; }
// A triangle with its horizontal side b at depth yo on top and its apex h below.
inline pesos_pieza pesos_triangulo(double b, double h, double yo, double n) {
  return {n * b * h / 2.0, yo + h / 3.0, n * b * h * h * h / 36.0};
}

// The top slab as rectangles and triangles.
inline std::vector<pesos_pieza> pesos_piezas_losa_superior() {
  return {pesos_rectangulo(100.0, 25.0, 0.0, pesos_kN),  // inner slab
          pesos_rectangulo(50.0, 25.0, 0.0, pesos_kN),   // haunch, above e2
          pesos_triangulo(50.0, 10.0, 25.0, pesos_kN),   // haunch, e2 to e1
          pesos_rectangulo(50.0, 35.0, 0.0, pesos_kN),   // web zone
          pesos_rectangulo(100.0, 20.0, 0.0, pesos_kN),  // cantilever, above e3
          pesos_triangulo(100.0, 15.0, 20.0, pesos_kN)};  // cantilever, e3 to e1
}

struct pesos_propiedades {
  double area = 0.0, cdg = 0.0, inercia = 0.0;
};
inline pesos_propiedades pesos_suma(const std::vector<pesos_pieza>& piezas) {
  pesos_propiedades r;
  double estatico = 0.0;
  for (const auto& p : piezas) {
    r.area += p.area;
    estatico += p.area * p.y;
  }
  r.cdg = estatico / r.area;
  for (const auto& p : piezas) r.inercia += p.inercia + p.area * (p.y - r.cdg) * (p.y - r.cdg);
  return r;
}
