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

using TEjesAlzado = TablaFija<eje_alzado, 1, kMaxEjesAlzado>;
using TTablaPeraltes = TablaFija<std::pair<double, double>, 1, kMaxPeraltesAlzado>;

// Reads the block `cab` ("**TRAZADO_ALZADO_SUP" or "**TRAZADO_ALZADO_INF") of ArchivoDatos into
// alignments 1 .. num_ejes of `ejes` (not prepared). A count beyond its table is refused with a
// message naming the block and the limit.
void lee_trazado_alzado(const std::string& cab, int& num_ejes, TEjesAlzado& ejes);

// The grades and curve lengths of vertices 2 .. n. Vertex or cross-fall chainages that do not
// increase strictly are refused with a message naming the alignment (a halt). Fewer than two
// vertices: left unchanged.
void prepara_eje_alzado(eje_alzado& eje);

// Elevation (m) and grade (fraction) of a prepared alignment at chainage pk; -1000 for both
// beyond the last vertex, and for an alignment of fewer than two vertices; the first straight
// extended before the first vertex.
void calcula_cota_pendiente_alzado(const eje_alzado& eje, double pk, double& cota,
                                   double& pendiente);

// The cross-fall at pk interpolated in the first n (chainage, %) pairs, as a fraction; -1000 and
// not found outside the table.
double interpola_peralte(const TTablaPeraltes& tabla, int n, double pk, bool& encontrado);

// The two families of road axes of a project.
enum class FamiliaEjes { Superior, Inferior };

// The setting-out data of one point: plan axis `num_eje` (1..30) of the family at chainage pk and
// offset d (m, positive to the right), read afresh from ArchivoDatos. Plan point, azimuth (grads),
// axis elevation, elevation at the offset, grade (%), left and right cross-falls (%); a side whose
// table does not cover pk gets 0 %. Beyond the last vertex the elevations and the grade are -1000.
// An axis not read, or one naming an alignment not read or of fewer than two vertices, is refused
// with a message (a halt).
void calcula_punto_replanteo(FamiliaEjes familia, int num_eje, double pk, double d, double& x,
                             double& y, double& azimut, double& cota_eje, double& cota_d,
                             double& pendiente, double& peralte_izq, double& peralte_der);
