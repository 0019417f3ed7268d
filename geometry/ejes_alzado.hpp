#pragma once
// Vertical road alignments: the grades of a road joined by symmetric parabolic vertical curves at
// its vertices, with the left and right cross-fall tables. The retaining walls read one side's
// alignments (up to 30, numbered from 1) from the project data file; the road-geometry routines
// evaluate elevation and grade at a chainage.
//
// Units: chainages, elevations and lengths in m; grades as fractions (rise over run); cross-falls
// in per cent. Chainages of the vertices and of each cross-fall table increase strictly.

#include <cstdint>
#include <string>
#include <utility>

#include "common/tabla.hpp"

constexpr int kMaxVerticesAlzado = 100;
constexpr int kMaxPeraltesAlzado = 200;
constexpr int kMaxEjesAlzado = 30;

// One vertex of a vertical alignment. The last three fields are derived from the vertices (for
// vertices 2 on); those of vertex 1 are never set and never read.
struct vertice_alzado {
  double pk = 0.0;    // chainage of the vertex
  double cota = 0.0;  // elevation
  double kv = 0.0;    // parameter of the vertical curve; 0 at the first and last vertex
  double pendiente_entrada = 0.0;  // grade of the straight from the previous vertex
  double pendiente_salida = 0.0;   // grade of the straight to the next vertex
  double longitud_acuerdo = 0.0;   // length of the vertical curve
};

// One vertical alignment: vertices 1..num_vertices in order of increasing chainage and the
// (chainage, cross-fall %) pairs of each side.
struct eje_alzado {
  std::string nombre;  // the whole name line
  std::int32_t num_vertices = 0;
  TablaFija<vertice_alzado, 1, kMaxVerticesAlzado> vertices;
  std::int32_t num_peraltes_izq = 0;
  TablaFija<std::pair<double, double>, 1, kMaxPeraltesAlzado> peraltes_izq;
  std::int32_t num_peraltes_der = 0;
  TablaFija<std::pair<double, double>, 1, kMaxPeraltesAlzado> peraltes_der;
};
